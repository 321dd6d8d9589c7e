// The call forward sheets MMC 102, 1021, 1022 and the settings sheet 1031, opened through the shell
// on the built reference databases and a copy of the template: port rows, stored values and their
// defaults, columns hidden by model and country, the save from the first data row, a station number
// that no port carries, tenant 2, and the way from one sheet to its sub-sheets.
#include "sheet/window/SheetTestSupport.h"
#include "support/StoredNull.h"

#include "mmc/100/Mmc100Group.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Ansi.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/EditRules.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetHooks.h"
#include "sheet/window/SheetLayout.h"
#include "sheet/window/SheetNavigation.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/file/FileHooks.h"
#include "shell/main/MainHooks.h"
#include "shell/main/MmcTree.h"
#include "shell/startup/StartWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {
constexpr int None = 32767;

class Mmc102Test : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        InstallEditRules();
        RegisterMmc100Group();
        registeredGroups_.append(100);
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 300;
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("group.zvk")).isEmpty());

        // Three stations (the third without a tenant-2 number), a line and a station group.
        Add("724", {10, 0, "201", "501"});
        Add("724", {11, 5, "202", "502"});
        Add("724", {12, 26, "203", Null});
        Add("724", {40, 7, "701", "801"});
        Add("724", {60, 101, "400", "600"});
        LoadMmcList(ListBitTree, MmcList);
    }

    static void Add(const char *table, const QVariantList &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
        rs.Close();
    }

    // The fields of the record of a port, Null shown as "Null"; empty when the port has none.
    static QStringList Record(qint16 table, int port)
    {
        QStringList fields;
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = %2").arg(table).arg(port));
        if (!rs.EOF())
            for (int i = 0; i < rs.FieldCount(); ++i)
                fields << (dao::IsNull(rs.Value(i)) ? QStringLiteral("Null") : rs.Value(i).toString());
        rs.Close();
        return fields;
    }
    static QStringList Fields(const QVariantList &values)
    {
        QStringList fields;
        for (const QVariant &v : values)
            fields << v.toString();
        return fields;
    }
    static int Count(qint16 table)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(table), dao::Snapshot);
        const int n = rs.RecordCount();
        rs.Close();
        return n;
    }

    // Opens the sheet from the MMC list, as the tree does.
    frmChild *Open(qint16 mmc)
    {
        for (const MmcEntry &e : MmcList)
            if (e.mmc_no == mmc)
                SelectedMmc = QString::number(e.EntryIndex);
        OpenMmcSheet();
        return ActiveSheet();
    }
    // Lays the open sheet out and loads it again for a tenant.
    void Reload(qint16 mmc, qint16 tenant = 0)
    {
        qint16 group = 0;
        DrawSheet(mmc, tenant, group);
    }
    SaveOutcome Save(qint16 mmc, qint16 tenant = 0)
    {
        qint16 group = 0;
        return SaveForEachMMC(mmc, tenant, group);
    }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    int RowOf(const QString &station)
    {
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            if (Grid().TextMatrix(r, 1) == station)
                return r;
        return -1;
    }
    QStringList Cells(int row, int from)
    {
        QStringList cells;
        for (int c = from; c < Grid().Cols(); ++c)
            cells << Grid().TextMatrix(row, c);
        return cells;
    }
};

struct SheetCase {
    qint16 mmc;
    QStringList emptyRow;     // columns 2 onward of a port without a record
    QVariantList savedRecord; // what saving that row as shown stores for port 10
};

TEST_F(Mmc102Test, PortsWithoutRecordShowDefaultsAndSavingStoresThemBelowTheCaptionRows)
{
    const QString e;
    const QList<SheetCase> cases = {
        {102,
         {"Off", e, e, e, e, e, e, e, e, e, e, e, e, e},
         {10, None, None, None, None, None, None, e, None, e, None, e, None, e, 0}},
        {1021, {"Off", e, e, e, e, e, e, e, e, e}, {10, None, e, None, e, None, e, None, e, None, 0}},
        {1022, {"Off", e, e, e, e, e, e}, {10, None, None, None, None, None, e, 0}},
        {1031, {"Off", "On"}, {10, 0, 1}},
    };
    for (const SheetCase &c : cases) {
        SCOPED_TRACE(c.mmc);
        Open(c.mmc);
        ASSERT_EQ(Grid().Rows() - Grid().FixedRows(), 3);
        EXPECT_EQ(Cells(RowOf("201"), 2), c.emptyRow);
        EXPECT_TRUE(ActiveSheet()->ButtonEnabled(FnSave));

        EXPECT_TRUE(Save(c.mmc).Done);
        EXPECT_EQ(Count(c.mmc), 0) << "nothing changed: nothing written";
        // Every row changed: each gets a record of what it shows.
        CountEveryCellChanged();
        EXPECT_TRUE(Save(c.mmc).Done);
        EXPECT_EQ(Record(c.mmc, 10), Fields(c.savedRecord));
        // One record per port row; no caption row was taken for a port.
        EXPECT_EQ(Count(c.mmc), 3);
        EXPECT_FALSE(Record(c.mmc, 11).isEmpty());
        EXPECT_FALSE(Record(c.mmc, 12).isEmpty());
        EXPECT_TRUE(Record(c.mmc, 0).isEmpty());
    }
}

struct StoredCase {
    qint16 mmc;
    QVariantList record; // of port 10
    QStringList row;     // columns 2 onward of its row
};

TEST_F(Mmc102Test, StoredValuesShowAsItemTextsStationNumbersAndDigits)
{
    const QString e;
    const QList<StoredCase> cases = {
        // Forward type 255: the text of code 0. Destinations: a station, Null, 32767, a hidden entry,
        // a station group, a line, a port without a numbering row. Digits are shown as stored, blanks
        // alone as empty.
        {102,
         {10, 11, Null, None, 12, 60, 40, " 0123 ", 99, "   ", Null, Null, 11, "P9", 255},
         {"Off", "202", e, e, "203", "400", "701", " 0123 ", e, e, e, e, "202", "P9"}},
        // 1021 trims its digits.
        {1021,
         {10, 12, " 55 ", Null, Null, None, e, 60, "7", 11, 4},
         {"Busy / No Answer", "203", "55", e, e, e, e, "400", "7", "202"}},
        {1022, {10, 11, 12, None, 60, 40, " 9 ", 6}, {"Outside", "202", "203", e, "400", "701", " 9 "}},
        // 1031: a setting not set shows its own default (Off, On).
        {1031, {10, 255, Null}, {"Off", "On"}},
        {1031, {10, 1, 0}, {"On", "Off"}},
    };
    for (const StoredCase &c : cases) {
        SCOPED_TRACE(c.mmc);
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        Add(QByteArray::number(c.mmc).constData(), c.record);
        Open(c.mmc);
        EXPECT_EQ(Cells(RowOf("201"), 2), c.row);
    }
}

struct VisibilityCase {
    quint8 model;
    quint8 country;
    bool outsideForwards2To4;   // columns 10 to 15
    QString caption0, caption1; // rows 0 and 1 of column 7
};

TEST_F(Mmc102Test, ColumnsAndCaptionsFollowModelAndCountry)
{
    const QList<VisibilityCase> cases = {
        {1, 1, false, "Forward Destination", "Follow Me"},  {2, 1, true, "Forward Destination", "Follow Me"},
        {9, 1, false, "Forward Destination", "Follow Me"},  {12, 1, true, "Forward Destination", "Follow Me"},
        {17, 1, false, "Forward Destination", "Follow Me"}, {31, 1, true, "Forward Destination", "Follow Me"},
        {36, 1, false, "Forward Destination", "Follow Me"}, {37, 1, true, "Forward Destination", "Follow Me"},
        {12, 0, true, "Extra Entry", "Do Not Disturb"},     {12, 2, true, "Forward Destination", "Follow Me"},
    };
    for (const VisibilityCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("model %1 country %2").arg(c.model).arg(c.country).toStdString());
        SystemModel = c.model;
        CountryCode = c.country;
        Open(102);
        for (int col = 10; col <= 15; ++col)
            EXPECT_EQ(Grid().ColWidth(col) > 0, c.outsideForwards2To4) << col;
        EXPECT_EQ(Grid().ColWidth(6), 0);
        EXPECT_GT(Grid().ColWidth(9), 0);
        EXPECT_EQ(Grid().TextMatrix(0, 7), c.caption0);
        EXPECT_EQ(Grid().TextMatrix(1, 7), c.caption1);
    }

    // 1022 offers its extra destination on country code 1 only; hidden, it keeps its value.
    for (quint8 country : {0, 1, 2}) {
        SCOPED_TRACE(country);
        CountryCode = country;
        SystemDb.Execute(QStringLiteral("DELETE FROM 1022"));
        Add("1022", {10, None, None, None, 12, None, "", 0});
        Open(1022);
        EXPECT_EQ(Grid().ColWidth(6) > 0, country == 1);
        EXPECT_EQ(Grid().TextMatrix(RowOf("201"), 6), "203");
        ASSERT_TRUE(Save(1022).Done);
        EXPECT_EQ(Record(1022, 10)[4], "12");
    }
}

TEST_F(Mmc102Test, EachDigitsColumnNamesTheForwardItBelongsTo)
{
    // One caption row: a caption shown twice cannot tell its columns apart.
    Open(1021);
    EXPECT_EQ(CaptionsShownTwice(Grid()), QStringList());
    EXPECT_EQ(Grid().TextMatrix(0, 3), "All Calls");
    EXPECT_EQ(Grid().TextMatrix(0, 4), "All Calls Digits");
    EXPECT_EQ(Grid().TextMatrix(0, 10), "Follow Me Digits");
}

TEST_F(Mmc102Test, EditsThroughTheEditingRulesSurviveSaveAndReload)
{
    Add("102", {11, 10, Null, Null, 12, Null, Null, Null, Null, Null, Null, Null, Null, Null, 1});
    frmChild *sheet = Open(102);
    grid::FlexGrid &g = Grid();
    const int row = RowOf("201");

    // The forward type is picked from its list of item texts; typing is not taken.
    g.SetRow(row);
    g.SetCol(2);
    g.EditCell();
    ASSERT_TRUE(g.IsEditing());
    EXPECT_EQ(g.ComboEntries(), QStringList({"Off", "All Calls", "Busy", "No Answer", "Busy / No Answer", "Do Not Disturb",
                                             "Outside", "Follow Me"}));
    EXPECT_FALSE(g.TypeEditKey('B'));
    g.SetComboIndex(g.ComboEntries().indexOf("Busy / No Answer"));
    EXPECT_TRUE(g.CommitEdit());

    EXPECT_TRUE(g.SimulateEdit(row, 4, "203"));
    EXPECT_TRUE(g.SimulateEdit(row, 5, "20x2")); // the letter is filtered out
    EXPECT_TRUE(g.SimulateEdit(row, 8, "701"));
    EXPECT_TRUE(g.SimulateEdit(row, 9, "9P0123456789012345678")); // 18 bytes at most
    EXPECT_EQ(g.TextMatrix(row, 5), "202");
    EXPECT_EQ(g.TextMatrix(row, 9), "9P0123456789012345");
    EXPECT_EQ(SheetModified, vbTrue);

    // Texts put into the grid directly are trimmed when saved; one longer than its 18 bytes (a
    // double-byte character counts two) is refused with its text, never cut, and nothing is written.
    ASSERT_TRUE(runtime::SetAnsiCodePage(QStringLiteral("CP949")));
    const QString wide = QStringLiteral("a") + QString(9, QChar(0xAC00));
    g.SetTextMatrix(row, 11, "  12345678901234567890  ");
    g.SetTextMatrix(row, 13, wide);
    const auto before = Record(102, 10);
    const SaveOutcome refused = Save(102);
    EXPECT_FALSE(refused.Done);
    const QString told = refused.Problems.join('\n');
    EXPECT_TRUE(told.contains(GetLangText(2534).arg("12345678901234567890", "18"))) << told.toStdString();
    EXPECT_TRUE(told.contains(GetLangText(2534).arg(wide, "18"))) << told.toStdString();
    EXPECT_EQ(Record(102, 10), before);
    g.SetTextMatrix(row, 11, "  123456789012345678  ");
    g.SetTextMatrix(row, 13, wide.left(9));
    ASSERT_TRUE(Save(102).Done);
    EXPECT_EQ(Record(102, 10), Fields({10, None, 12, 11, None, None, 40, "9P0123456789012345", None, "123456789012345678", None,
                                       wide.left(9), None, "", 4}));
    // The other rows keep what they held, Null included: nobody changed them.
    const QString null = QStringLiteral("Null");
    EXPECT_EQ(Record(102, 11), Fields({11, 10, null, null, 12, null, null, null, null, null, null, null, null, null, 1}));

    Reload(102);
    EXPECT_EQ(Cells(RowOf("201"), 2), QStringList({"Busy / No Answer", "", "203", "202", "", "", "701", "9P0123456789012345", "",
                                                   "123456789012345678", "", wide.left(9), "", ""}));
    EXPECT_EQ(Grid().TextMatrix(RowOf("202"), 6), "203");
    (void)sheet;
}

struct UnknownStationCase {
    qint16 mmc;
    QVariantList record; // of port 10
    int column;          // the port column given a number that no station carries
};

TEST_F(Mmc102Test, AStationNumberThatNoPortCarriesRefusesTheSaveAndKeepsTheStoredPort)
{
    const QList<UnknownStationCase> cases = {
        {102, {10, 11, None, None, None, None, 40, "55", None, "", None, "", None, "", 1}, 3},
        {102, {10, 11, None, None, None, None, 40, "55", None, "", None, "", None, "", 1}, 8},
        {1021, {10, 11, "", None, "", None, "", None, "", None, 1}, 3},
        {1022, {10, 11, None, None, None, 40, "55", 6}, 7},
    };
    for (const UnknownStationCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 column %2").arg(c.mmc).arg(c.column).toStdString());
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        Add(QByteArray::number(c.mmc).constData(), c.record);
        SheetModified = 0;
        Open(c.mmc);
        scripted().Clear();
        SheetModified = vbTrue;
        Grid().SetTextMatrix(RowOf("201"), c.column, "9999");
        Grid().SetTextMatrix(RowOf("201"), 2, "Off");

        const SaveOutcome outcome = Save(c.mmc);
        EXPECT_FALSE(outcome.Done);
        ASSERT_EQ(outcome.Problems.size(), 1) << outcome.Problems.join(" | ").toStdString();
        EXPECT_TRUE(outcome.Problems[0].contains("9999")) << outcome.Problems[0].toStdString();
        EXPECT_TRUE(outcome.Problems[0].contains("201")) << outcome.Problems[0].toStdString();
        ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
        EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains("9999"));
        EXPECT_EQ(SheetModified, vbTrue);
        // Nothing was written: the stored record, the forward type included, and no new records.
        EXPECT_EQ(Record(c.mmc, 10), Fields(c.record));
        EXPECT_EQ(Count(c.mmc), 1);
        EXPECT_EQ(Grid().TextMatrix(RowOf("201"), c.column), "9999");
    }
}

TEST_F(Mmc102Test, Tenant2ShowsAndTakesItsOwnStationNumbers)
{
    Add("102", {10, 11, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, 2});
    Add("1021", {10, 12, "", 11, "", Null, Null, Null, Null, Null, 2});
    Open(102);
    Reload(102, 1);
    // Port 12 has no number in tenant 2: no row.
    EXPECT_EQ(Grid().Rows() - Grid().FixedRows(), 2);
    const int row = RowOf("501");
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cells(row, 2).mid(0, 3), QStringList({"Busy", "502", ""}));
    Grid().SetTextMatrix(row, 4, "501");
    ASSERT_TRUE(Save(102, 1).Done);
    EXPECT_EQ(Record(102, 10).mid(1, 2), QStringList({"11", "10"}));

    // A tenant-1 number is no tenant-2 station.
    Open(1021);
    Reload(1021, 1);
    EXPECT_EQ(Grid().TextMatrix(RowOf("501"), 3), ""); // port 12 has no tenant-2 number
    EXPECT_EQ(Grid().TextMatrix(RowOf("501"), 5), "502");
    Grid().SetTextMatrix(RowOf("501"), 3, "203");
    EXPECT_FALSE(Save(1021, 1).Done);
    EXPECT_EQ(Record(1021, 10)[1], "12");

    // Left empty, the cell keeps the port that tenant 2 cannot show; a cleared destination is cleared.
    Grid().SetTextMatrix(RowOf("501"), 3, "");
    Grid().SetTextMatrix(RowOf("501"), 5, "");
    ASSERT_TRUE(Save(1021, 1).Done);
    EXPECT_EQ(Record(1021, 10).mid(1, 3), QStringList({"12", "", "32767"}));
}

TEST_F(Mmc102Test, TheSubSheetsFollowTheirParentsInTheMmcList)
{
    QList<qint16> order;
    for (const MmcEntry &e : MmcList)
        if (QList<qint16>({102, 103, 1021, 1022, 1031}).contains(e.mmc_no))
            order << e.mmc_no;
    EXPECT_EQ(order, QList<qint16>({102, 1021, 1022, 103, 1031}));

    Add("1021", {10, 11, "", Null, Null, Null, Null, Null, Null, Null, 1});
    Add("1022", {10, Null, Null, Null, Null, Null, Null, 6});
    Open(102);
    GotoMmc(FnNext);
    ASSERT_EQ(ActiveSheet()->MmcNumber(), 1021);
    EXPECT_EQ(Cells(RowOf("201"), 2).mid(0, 2), QStringList({"All Calls", "202"}));
    GotoMmc(FnNext);
    ASSERT_EQ(ActiveSheet()->MmcNumber(), 1022);
    EXPECT_EQ(Grid().TextMatrix(RowOf("201"), 2), "Outside");

    ActiveSheet()->txtMmcGo->setText("1031");
    GotoMmc(30);
    ASSERT_EQ(ActiveSheet()->MmcNumber(), 1031);
    EXPECT_EQ(Cells(RowOf("201"), 2), QStringList({"Off", "On"}));
}

} // namespace
