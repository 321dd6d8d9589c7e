// The station overviews: the MMC 108 sheet and the two views of the MMC 1081 window, opened through
// the real sheet window on a copy of the template, laid out by the reference rows, and never saved.
#include "sheet/window/SheetTestSupport.h"
#include "support/StoredNull.h"

#include "mmc/100/Mmc100Group.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/rules/InstallEditRules.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <map>

namespace {

using Fields = std::map<int, QVariant>;

class StationOverviewTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // A system file made from the template, so the tables are the ones a new file gets.
        SystemDb.Close();
        const QString path = QDir(folder.DbUser()).filePath(QStringLiteral("stations.zvk"));
        ASSERT_TRUE(QFile::copy(folder.Db100() + QStringLiteral("/daruzez.mdb"), path));
        SystemDb = dao::Database::Open(path);
        RegisterMmc100Group();
        registeredGroups_.append(100);
        InstallEditRules();
        SystemModel = 12;
        CountryCode = 1;
    }

    void Number(int port, const QVariant &tenant1, const QVariant &tenant2 = Null)
    {
        Insert(QStringLiteral("724"), 4, {{0, port}, {1, 0}, {2, tenant1}, {3, tenant2}});
    }
    // A record with every field Null except those given.
    void Insert(const QString &table, int fieldCount, const Fields &values)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
        ASSERT_EQ(rs.FieldCount(), fieldCount) << table.toStdString();
        rs.AddNew();
        for (const auto &[field, value] : values)
            rs.SetValue(field, value);
        rs.Update();
        rs.Close();
    }
    void Station108(const Fields &values) { Insert(QStringLiteral("108"), 34, values); }
    void Station1081(const Fields &values) { Insert(QStringLiteral("1081"), 37, values); }

    grid::FlexGrid &Grid() { return *ActiveSheet()->grdForm; }
    QStringList Column(int col)
    {
        QStringList texts;
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            texts.append(Grid().TextMatrix(r, col));
        return texts;
    }
    int RowOf(const QString &station)
    {
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            if (Grid().TextMatrix(r, 0) == station)
                return r;
        return -1;
    }
    QList<int> HiddenColumns()
    {
        QList<int> hidden;
        for (int c = 0; c < Grid().Cols(); ++c)
            if (Grid().ColWidth(c) == 0)
                hidden.append(c);
        return hidden;
    }
    static QList<int> Range(int from, int to)
    {
        QList<int> list;
        for (int c = from; c <= to; ++c)
            list.append(c);
        return list;
    }
    int Count(const QString &table)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
        return rs.RecordCount();
    }
    // The group selector of the MMC 1081 window, as the user picks an entry.
    void ChooseView(int index) { ActiveSheet()->cboGroup->setCurrentIndex(index); }
};

// One station with every kind of cell set, one with nothing set, and the stations that get no row.
TEST_F(StationOverviewTest, Mmc108CellsFollowTheStoredValues)
{
    Number(10, "201");
    Number(11, "", "305");    // only a tenant-2 number
    Number(12, "202", "306"); // both: tenant 1 wins
    Number(13, "  ");         // no number at all
    Number(14, "208");        // the music source's port
    Station108({{0, 10}, {1, 0},  {2, 0},   {3, 4},  {4, 7},    {5, 1},     {6, " Reception "}, {7, 0},  {8, 1},  {9, 2},
                {10, 3}, {11, 4}, {12, 29}, {13, 9}, {14, 12},  {15, 2000}, {16, 14},           {17, 2}, {18, 0}, {19, 25},
                {20, 3}, {21, 4}, {22, 0},  {23, 1}, {24, 255}, {27, 129},  {28, 255},          {33, 64}});
    Station108({{0, 13}, {1, 5}}); // port without a station number: no row
    Station108({{0, 99}, {1, 5}}); // port the numbering table lacks: no row
    Station108({{0, 11}});         // nothing set
    Station108({{0, 12}, {1, 250}, {14, 99}, {15, 99}, {16, 32767}, {18, 10}, {33, 63}});

    frmChild *sheet = Open(108);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = Grid();
    ASSERT_EQ(g.Cols(), 77);
    ASSERT_EQ(g.FixedRows(), 2);
    EXPECT_EQ(Column(0), (QStringList{"201", "202", "305"})); // sorted by station number

    const int full = RowOf("201");
    const std::pair<int, QString> cells[] = {{1, "Digital Keyset"},
                                             {2, "1"},
                                             {3, "5"},
                                             {4, "8"},
                                             {5, "2"},
                                             {6, "Reception"},
                                             {7, "1"},
                                             {12, "30"},
                                             {13, "10"},
                                             {14, "202"},
                                             {15, GetLangText(10001)},
                                             {16, "208"},
                                             {17, "3"},
                                             {18, "Korean"},
                                             {19, "250"},
                                             {20, "3"},
                                             {21, "4"},
                                             {22, "No"},
                                             {23, "Yes"},
                                             {24, "No"},
                                             {26, "No"},
                                             {27, "Yes"},
                                             {28, "No"},
                                             {33, "No"},
                                             {34, "Yes"},
                                             {35, "Yes"},
                                             {42, "Yes"},
                                             {75, "No"},
                                             {76, "Yes"}};
    for (const auto &[col, text] : cells)
        EXPECT_EQ(g.TextMatrix(full, col), text) << "column " << col;

    const int empty = RowOf("305");
    const std::pair<int, QString> defaults[] = {
        {1, GetLangText(394)},    {2, ""},  {5, ""},  {6, ""},   {7, ""},  {13, ""},   {14, ""},   {15, GetLangText(10000)},
        {16, GetLangText(10000)}, {17, ""}, {18, ""}, {19, "0"}, {20, ""}, {22, "No"}, {27, "No"}, {76, "No"}};
    for (const auto &[col, text] : defaults)
        EXPECT_EQ(g.TextMatrix(empty, col), text) << "column " << col;

    // A device without an applicable catalogue row, ports without a station number, language 10, field
    // 33 = 63.
    const int other = RowOf("202");
    EXPECT_EQ(g.TextMatrix(other, 1), "");
    EXPECT_EQ(g.TextMatrix(other, 14), "");
    EXPECT_EQ(g.TextMatrix(other, 15), "");
    EXPECT_EQ(g.TextMatrix(other, 16), GetLangText(10000));
    EXPECT_EQ(g.TextMatrix(other, 18), "10") << "a language beyond the languages' texts (item 10 is the paging texts' No)";
    EXPECT_EQ(g.TextMatrix(other, 75), "No");
    EXPECT_EQ(g.TextMatrix(other, 76), "No");

    // A view: Save stays off, Print (the export) on.
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));
    EXPECT_TRUE(sheet->ButtonEnabled(FnPrint));
}

// The name is the one table 104 holds for the port (given since the overview was fetched, by an
// import or the 104 sheet), the record's own where 104 has no record of the port; both overviews.
TEST_F(StationOverviewTest, NamesComeFromTheStationNameTable)
{
    Number(10, "201");
    Number(11, "202");
    Number(12, "203");
    for (int port : {10, 11, 12}) {
        const Fields fields{{0, port}, {6, port == 10 ? "Fetched" : port == 11 ? "Kept" : "Cleared"}};
        Station108(fields);
        Station1081(fields);
    }
    Insert(QStringLiteral("104"), 2, {{0, 10}, {1, "Front desk"}});
    Insert(QStringLiteral("104"), 2, {{0, 12}, {1, Null}});
    for (qint16 mmc : {108, 1081}) {
        ASSERT_NE(Open(mmc), nullptr) << mmc;
        EXPECT_EQ(Column(6), (QStringList{"Front desk", "Kept", ""})) << mmc;
    }
}

TEST_F(StationOverviewTest, Mmc108LayoutByModel)
{
    struct Case {
        int model;
        QList<int> hidden;
        bool dayNight;
    };
    const QList<int> model17 = QList<int>{2, 3, 5} + Range(9, 12) + QList<int>{20, 21} + Range(37, 76);
    const Case cases[] = {
        {1, Range(57, 76), false}, {31, Range(57, 76), false}, {12, Range(47, 76), false}, {17, model17, true}, {5, {}, false},
        {35, {}, false},
    };
    Number(10, "201");
    Station108({{0, 10}, {1, 0}, {2, 0}, {3, 1}, {5, 0}, {9, 0}, {20, 1}, {21, 2}});
    for (const Case &c : cases) {
        SystemModel = c.model;
        Open(108);
        grid::FlexGrid &g = Grid();
        EXPECT_EQ(HiddenColumns(), c.hidden) << "model " << c.model;
        // Hidden columns still hold their values.
        EXPECT_EQ(g.TextMatrix(2, 2), "1") << "model " << c.model;
        EXPECT_EQ(g.TextMatrix(2, 21), "2") << "model " << c.model;
        EXPECT_EQ(g.TextMatrix(1, 7), c.dayNight ? GetLangText(9222) : "1") << "model " << c.model;
        EXPECT_EQ(g.TextMatrix(1, 8), c.dayNight ? GetLangText(8342) : "2") << "model " << c.model;
        EXPECT_EQ(g.TextMatrix(0, 19), c.dayNight ? GetLangText(9223) : "Blocks") << "model " << c.model;
        EXPECT_EQ(g.TextMatrix(0, 0), "Station");
        EXPECT_EQ(g.TextMatrix(1, 27), "0");
        EXPECT_EQ(g.TextMatrix(1, 76), "49");
    }
}

// Model 21 names its 8-button keyset by the catalogue rows of 53; other models by those of 39.
TEST_F(StationOverviewTest, DeviceNameByModel)
{
    info.Execute(QStringLiteral("UPDATE device_define SET name = 'Keyset 8 Button (21)' WHERE device_id = 53"));
    Number(10, "201");
    Station108({{0, 10}, {1, 39}});
    const std::pair<int, QString> cases[] = {{21, "Keyset 8 Button (21)"}, {12, "Keyset 8 Button"}};
    for (const auto &[model, name] : cases) {
        SystemModel = model;
        Open(108);
        EXPECT_EQ(Grid().TextMatrix(2, 1), name) << "model " << model;
    }
}

TEST_F(StationOverviewTest, EmptyTableShowsHeadersAndSaysSo)
{
    SystemModel = 12;
    frmChild *sheet = Open(108);
    EXPECT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(HiddenColumns(), Range(47, 76));
    EXPECT_TRUE(scripted().MsgBoxTexts().contains(GetLangText(2247)));
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));
    EXPECT_FALSE(sheet->ButtonEnabled(FnPrint));
}

// Both views of the MMC 1081 window: the station columns with "None" / "Tone", then the group view.
TEST_F(StationOverviewTest, Mmc1081WindowShowsStationsThenGroups)
{
    SystemModel = 17; // the station view keeps every column on every model
    Number(10, "201");
    Number(11, "200");
    Number(12, "", "300");
    Station1081({{0, 10}, {1, 5}, {2, 0}, {15, 2000}, {16, 32767}, {19, 3}, {22, 2}, {27, 5}, {36, 128}});
    Station1081({{0, 98}, {1, 5}}); // no numbering row: left out
    Station1081({{0, 11}, {27, 255}, {28, 0}});
    Station1081({{0, 12}, {15, 11}});
    // A paging value beyond the reference texts shows item text value + 10.
    AddRow(QStringLiteral("item_english"), {{"mmc_no", 1081},
                                            {"text_id", 12},
                                            {"text", "Paging 2"},
                                            {"country", AllCountries},
                                            {"System", AllModels},
                                            {"Version", AllVersions}});

    frmChild *sheet = Open(1081);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->cboGroup->count(), 2);
    EXPECT_EQ(sheet->cboGroup->currentText(), "Station");
    EXPECT_EQ(sheet->lblGroup->text(), "View");
    grid::FlexGrid &g = Grid();
    ASSERT_EQ(g.Cols(), 27);
    EXPECT_EQ(HiddenColumns(), QList<int>{});
    EXPECT_EQ(Column(0), (QStringList{"200", "201", "300"}));
    const int r = RowOf("201");
    EXPECT_EQ(g.TextMatrix(r, 1), "Single Line Phone");
    EXPECT_EQ(g.TextMatrix(r, 2), "1");
    EXPECT_EQ(g.TextMatrix(r, 15), "Tone");
    EXPECT_EQ(g.TextMatrix(r, 16), "None");
    EXPECT_EQ(g.TextMatrix(r, 19), "30");
    EXPECT_EQ(g.TextMatrix(r, 22), "Paging 2");
    EXPECT_EQ(g.TextMatrix(r, 23), "No");
    EXPECT_EQ(g.TextMatrix(RowOf("300"), 15), "200");
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));

    ChooseView(1);
    ASSERT_EQ(g.Cols(), 81);
    EXPECT_EQ(g.TextMatrix(0, 0), "Station");
    EXPECT_EQ(g.TextMatrix(0, 1), "0");
    EXPECT_EQ(g.TextMatrix(0, 80), "79");
    EXPECT_EQ(Column(0), (QStringList{"201", "200", "300"})); // table order, not sorted
    QStringList first;
    for (int c = 1; c <= 8; ++c)
        first.append(g.TextMatrix(1, c));
    EXPECT_EQ(first, (QStringList{"No", "No", "No", "No", "No", "Yes", "No", "Yes"})); // 5
    EXPECT_EQ(g.TextMatrix(1, 73), "Yes");                                             // field 36 = 128
    EXPECT_EQ(g.TextMatrix(1, 74), "No");
    EXPECT_EQ(g.TextMatrix(2, 1), "Yes"); // 255: all eight
    EXPECT_EQ(g.TextMatrix(2, 8), "Yes");
    EXPECT_EQ(g.TextMatrix(2, 9), "No"); // 0
    EXPECT_EQ(g.TextMatrix(3, 1), "No"); // Null
    EXPECT_EQ(HiddenColumns(), QList<int>{});
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));

    ChooseView(0);
    EXPECT_EQ(g.Cols(), 27);
    EXPECT_EQ(Column(0), (QStringList{"200", "201", "300"}));
}

TEST_F(StationOverviewTest, GroupViewHidesGroupsFrom40OnSmallModels)
{
    for (int model : {30, 33, 12}) {
        SystemModel = model;
        Open(1081);
        ChooseView(1);
        EXPECT_EQ(HiddenColumns(), model == 12 ? QList<int>{} : Range(41, 80)) << "model " << model;
        EXPECT_EQ(Grid().TextMatrix(0, 80), "79"); // numbered without data too
    }
}

// No cell of either window takes an edit, and nothing can save them.
TEST_F(StationOverviewTest, ViewsAreNeverEditedOrSaved)
{
    Number(10, "201");
    Station108({{0, 10}, {6, "Desk"}});
    Station1081({{0, 10}, {6, "Desk"}, {27, 0}});
    struct Case {
        qint16 mmc;
        int view;
        int col;
    };
    for (const Case &c : {Case{108, 0, 6}, Case{1081, 0, 6}, Case{1081, 1, 3}}) {
        Open(c.mmc);
        if (c.view == 1)
            ChooseView(1);
        const int row = Grid().FixedRows();
        const QString before = Grid().TextMatrix(row, c.col);
        ASSERT_FALSE(before.isEmpty());
        Grid().SimulateEdit(row, c.col, QStringLiteral("Changed"));
        EXPECT_EQ(Grid().TextMatrix(row, c.col), before) << c.mmc << " view " << c.view;
        EXPECT_FALSE(ActiveSheet()->ButtonEnabled(FnSave)) << c.mmc << " view " << c.view;
    }
    for (qint16 mmc : {108, 1081, 1082}) {
        EXPECT_FALSE(HasSheetSaver(mmc)) << mmc;
        qint16 m = mmc, t = 0, g = 0;
        EXPECT_FALSE(SaveForEachMMC(m, t, g).Done) << mmc;
    }
    EXPECT_EQ(Count("108"), 1);
    EXPECT_EQ(Count("1081"), 1);
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 108"));
    EXPECT_EQ(rs.Value(6).toString(), "Desk");
}

} // namespace
