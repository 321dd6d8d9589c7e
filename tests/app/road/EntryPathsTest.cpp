// One rule judges a value for a cell, however it enters: typed into the editor, pasted from the
// toolbar, filled over a selection, found changed at Save, or imported from a workbook. Each case is a
// real sheet of a new file with its own rules; every road must give the same verdict, and a refused
// value is never stored.
#include "shell/file/FileFixture.h"

#include "dbtools/import/ImportRun.h"
#include "mmc/100/Mmc100Group.h"
#include "mmc/210/Mmc210Group.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "shell/main/MmcTree.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/SheetRouting.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/rules/values/StationValueRules.h"
#include "sheet/rules/values/ValueRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <functional>
#include <optional>

namespace {

class EntryPathsTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterSheetServices();
        InstallEditRules();
        RegisterStationValueRules();
        RegisterValueRules();
        RegisterAfterTableRules();
        RegisterMmc100Group();
        RegisterMmc210Group();
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        for (int port = 0; port < 4; ++port)
            SystemDb.Execute(
                QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
    }
    void TearDown() override
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FileRoadTest::TearDown();
    }

    frmChild *OpenSheet(qint16 mmc)
    {
        for (const MmcEntry &entry : MmcList)
            if (entry.mmc_no == mmc) {
                SelectedMmc = QString::number(entry.EntryIndex);
                OpenMmcSheet();
                return ActiveSheet();
            }
        return nullptr;
    }

    // The text of field `field` of the record of `table` that matches `where`, read beside the
    // program's own connection ("" for none or Null).
    QString Stored(const QString &table, const QString &where, int field)
    {
        dao::Database db = dao::Database::Open(DbPath, dao::ReadOnly);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), dao::Snapshot);
        const QVariant v = rs.EOF() ? QVariant() : rs.Value(field);
        rs.Close();
        db.Close();
        return dao::IsNull(v) ? QString() : runtime::Trim(v.toString());
    }
};

struct Road {
    const char *name;
    // Puts `value` into cell (row, col) of the sheet's grid, rows row and row + 1 for a fill.
    std::function<void(frmChild &, int row, int col, const QString &value)> put;
    // A road that writes the file without the sheet (the workbook import) instead: the result of
    // writing `value` for the row's station, or nothing when the road does not serve the MMC.
    std::function<std::optional<dbimport::ImportResult>(qint16 mmc, const QString &station, const QString &value)> write;
};

// The workbook import of one row: the station and the value of the cell (104: the name).
std::optional<dbimport::ImportResult> ImportOneRow(qint16 mmc, const QString &station, const QString &value)
{
    if (mmc != 104)
        return std::nullopt;
    dbimport::ImportRequest request;
    request.mmc = mmc;
    request.rows = {{station, value}};
    request.columns = {0, 1};
    request.captions = {QStringLiteral("Station"), QStringLiteral("Name")};
    return dbimport::ImportIntoTables(request, [](const QString &, bool) { return dbimport::AnswerYes; });
}

const Road kRoads[] = {
    {"typed", [](frmChild &s, int r, int c, const QString &v) { s.grdForm->SimulateEdit(r, c, v); }},
    {"toolbar paste",
     [](frmChild &s, int r, int c, const QString &v) {
         QGuiApplication::clipboard()->setText(v);
         s.CopiedRowSpan = s.CopiedColSpan = 0;
         s.grdForm->Select(r, c);
         s.SetActiveGrid(s.grdForm);
         s.ExcutetbrChildFunction(FnPaste);
     }},
    {"fill",
     [](frmChild &s, int r, int c, const QString &v) {
         QGuiApplication::clipboard()->setText(v);
         s.CopiedRowSpan = s.CopiedColSpan = 0;
         s.grdForm->Select(r, c, r + 1, c);
         s.SetActiveGrid(s.grdForm);
         s.ExcutetbrChildFunction(FnPaste);
     }},
    // A value that reached the cell without the editor (as a rule may put it) is judged when the
    // sheet is saved.
    {"saved",
     [](frmChild &s, int r, int c, const QString &v) {
         s.grdForm->SetTextMatrix(r, c, v);
         s.Modified = SheetModified = vbTrue;
     },
     nullptr},
    {"imported", nullptr, ImportOneRow},
};

TEST_F(EntryPathsTest, EveryRoadIntoACellGivesTheSameVerdict)
{
    const struct {
        const char *rule;
        qint16 mmc;
        int row, col;
        QString value;
        bool stands;
    } cases[] = {
        {"characters: a name takes any character", 104, 2, 2, "Desk 7#", true},
        {"characters: a passcode takes digits only", 101, 2, 2, "12a4", false},
        {"byte length: eleven bytes fit a name", 104, 2, 2, "ABCDEFGHIJK", true},
        {"byte length: twelve do not (never cut)", 104, 2, 2, "ABCDEFGHIJKL", false},
        {"code page: no Korean under the Western code page", 104, 2, 2, "\uD55C\uAD6D", false},
        {"item list: an entry", 103, 2, 2, "", true},
        {"item list: a text the list lacks", 103, 2, 2, "Foo", false},
    };
    for (const auto &c : cases) {
        for (const Road &road : kRoads) {
            // A pick-only list is not typed into: a key picks the next entry that begins with it.
            if (c.value.isEmpty() && QString(road.name) == QLatin1String("typed"))
                continue;
            SCOPED_TRACE(std::string(c.rule) + " / " + road.name);
            frmChild *s = OpenSheet(c.mmc);
            ASSERT_NE(s, nullptr);
            grid::FlexGrid &g = *s->grdForm;
            ASSERT_GT(g.Rows(), c.row + 1);
            if (road.write) {
                // Written without the sheet: the station of the row gets the value or keeps its own,
                // and a refused value names the workbook row and column.
                const QString station = runtime::Trim(g.TextMatrix(c.row, 1));
                s->ExcutetbrChildFunction(FnClose);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const QString port = Stored(QStringLiteral("724"), QStringLiteral("tenant1_no = '%1'").arg(station), 0);
                ASSERT_FALSE(port.isEmpty()) << station.toStdString();
                const QString where = QStringLiteral("port_no = ") + port;
                const QString before = Stored(QString::number(c.mmc), where, 1);
                const std::optional<dbimport::ImportResult> result = road.write(c.mmc, station, c.value);
                if (!result)
                    continue;
                if (c.stands) {
                    EXPECT_TRUE(result->committed) << result->problem.toStdString();
                    EXPECT_EQ(Stored(QString::number(c.mmc), where, 1), c.value);
                    SystemDb.Execute(QStringLiteral("UPDATE %1 SET name = Null WHERE %2").arg(c.mmc).arg(where));
                } else {
                    EXPECT_FALSE(result->committed);
                    EXPECT_EQ(result->sheetRow, 1);
                    EXPECT_EQ(result->column, 2);
                    EXPECT_EQ(Stored(QString::number(c.mmc), where, 1), before);
                }
                continue;
            }
            // The item list's first entry, as the cell's editor offers it.
            QString value = c.value;
            if (value.isEmpty()) {
                g.Select(c.row, c.col);
                g.EditCell();
                ASSERT_FALSE(g.ComboEntries().isEmpty());
                value = g.ComboEntries().value(1, g.ComboEntries().value(0));
                g.CancelEdit();
            }
            const QString before = g.TextMatrix(c.row, c.col);
            const QString beforeBelow = g.TextMatrix(c.row + 1, c.col);
            ASSERT_NE(before, value);
            scripted().Clear();
            road.put(*s, c.row, c.col, value);
            s->ExcutetbrChildFunction(FnSave);
            if (c.stands) {
                EXPECT_EQ(g.TextMatrix(c.row, c.col), value);
                EXPECT_EQ(s->Modified, vbFalse);
                EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join('|').toStdString();
                // The file as it was, for the next road.
                g.SetTextMatrix(c.row, c.col, before);
                g.SetTextMatrix(c.row + 1, c.col, beforeBelow);
                s->ExcutetbrChildFunction(FnSave);
            } else {
                // Refused: the cell is not stored. A key the filter drops is dropped silently as the
                // user types (the cell never shows the whole value); the other roads tell: the paste
                // and fill put the old text back, the save names the cell and writes nothing.
                if (QString(road.name) == QLatin1String("typed")) {
                    EXPECT_NE(g.TextMatrix(c.row, c.col), value);
                } else if (QString(road.name) == QLatin1String("saved")) {
                    // A text is refused by its cell's rule, named; a number by its saver.
                    ASSERT_FALSE(scripted().MsgBoxTexts().isEmpty());
                    EXPECT_EQ(s->Modified, vbTrue);
                    EXPECT_EQ(g.TextMatrix(c.row, c.col), value);
                    if (c.mmc == 104)
                        EXPECT_TRUE(scripted().MsgBoxTexts().last().contains(QStringLiteral("\"%1\"").arg(value)))
                            << scripted().MsgBoxTexts().last().toStdString();
                } else {
                    EXPECT_FALSE(scripted().MsgBoxTexts().isEmpty());
                    EXPECT_EQ(g.TextMatrix(c.row, c.col), before);
                }
            }
            s->Modified = vbFalse;
            SheetModified = vbFalse;
            s->ExcutetbrChildFunction(FnClose);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The door-phone number of 218 joins the numbering: a number another port has is refused, and a port
// the numbering lacks says so instead of losing the number in silence.
TEST_F(EntryPathsTest, DoorPhoneNumberIsCheckedAgainstTheNumbering)
{
    // A door-phone card: ports 28 to 30 (on the models a new file is made for).
    dao::Recordset cards = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"));
    cards.AddNew();
    cards.SetValue(0, 0);
    cards.SetValue(1, 9);
    cards.SetValue(2, 3);
    cards.Update();
    cards.Close();
    const struct {
        const char *what;
        QString number;
        bool dropRow;
        bool stored;
    } cases[] = {
        {"a free number", "370", false, true},
        {"a station's number", "201", false, false},
        {"no numbering row for the port", "371", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString port = QStringLiteral("28");
        if (c.dropRow)
            SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE port_no = 28"));
        frmChild *s = OpenSheet(218);
        ASSERT_NE(s, nullptr);
        grid::FlexGrid &g = *s->grdForm;
        int row = g.FixedRows();
        while (row < g.Rows() && runtime::Trim(g.TextMatrix(row, 0)) != port)
            ++row;
        ASSERT_LT(row, g.Rows());
        scripted().Clear();
        g.SetTextMatrix(row, 1, c.number);
        s->Modified = vbTrue;
        SheetModified = vbTrue;
        s->ExcutetbrChildFunction(FnSave);
        if (c.stored) {
            EXPECT_EQ(Stored(QStringLiteral("724"), QStringLiteral("tenant1_no = '%1'").arg(c.number), 0), port);
            EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join('|').toStdString();
        } else {
            EXPECT_EQ(s->Modified, vbTrue);
            ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
            EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(c.number)) << scripted().MsgBoxTexts()[0].toStdString();
            EXPECT_EQ(Stored(QStringLiteral("724"), QStringLiteral("port_no = 0"), 2), "201");
            EXPECT_EQ(Stored(QStringLiteral("724"), QStringLiteral("tenant1_no = '%1'").arg(c.number), 0),
                      c.number == "201" ? "0" : "");
        }
        s->Modified = vbFalse;
        SheetModified = vbFalse;
        s->ExcutetbrChildFunction(FnClose);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
