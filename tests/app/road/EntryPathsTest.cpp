// One rule judges a value for a cell, however it enters: typed into the editor, pasted from the
// toolbar or through the editor's own menu, filled over a selection, counted up by Repeat,
// imported from a workbook, or found changed at Save. Each case is a real sheet of a new file
// with its own rules; every road must give the same verdict, and a refused value is never stored.
#include "shell/file/FileFixture.h"

#include "dbtools/import/ImportRun.h"
#include "mmc/100/Mmc100Group.h"
#include "mmc/210/Mmc210Group.h"
#include "mmc/common/MmcGroups.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "shell/common/ItemText.h"
#include "shell/main/MmcTree.h"
#include "shell/startup/StartWindow.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/SheetBehaviour.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/rules/values/DuplicateDialog.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "support/StoredNull.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <functional>
#include <optional>

namespace {

// The scripted answers of the running test (the Repeat road types its start value into them).
ui::ScriptedService *entryAnswers = nullptr;

class EntryPathsTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterSheetServices();
        InstallEditRules();
        RegisterAfterTableRules();
        RegisterMmc100Group();
        RegisterMmc210Group();
        RegisterSheetRulesAndGroups(); // as the program starts
        entryAnswers = &scripted();
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        for (int port = 0; port < 4; ++port)
            SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
        // Two analogue pairs (the rows of 426 and 428): ports 4 to 7.
        for (int port = 4; port < 8; ++port)
            SystemDb.Execute(
                QStringLiteral("UPDATE 724 SET device = 24, tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        FileRoadTest::TearDown();
    }

    // The text of field `field` of the record of `table` that matches `where`, read beside the
    // program's own connection ("" for none or Null).
    QString Stored(const QString &table, const QString &where, int field)
    {
        dao::Database db = dao::Database::Open(DbPath, dao::ReadOnly);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), dao::Snapshot);
        const QVariant v = rs.EOF() ? Null : rs.Value(field);
        rs.Close();
        db.Close();
        return dao::IsNull(v) ? QString() : runtime::Trim(v.toString());
    }
};

struct Road {
    const char *name;
    // Puts `value` into cell (row, col) of the sheet's grid, rows row and row + 1 for a fill.
    std::function<void(frmChild &, int row, int col, const QString &value)> put;
    // Whether the road can carry the value at all (all when empty).
    std::function<bool(const QString &value)> carries = {};
    // A road that writes the file without the sheet (the workbook import) instead: the result of
    // writing `value` for the row's station, or nothing when the road does not serve the MMC.
    std::function<std::optional<dbimport::ImportResult>(qint16 mmc, const QString &station, const QString &value)> write = {};
};

// The workbook import of one row: the station and the value of the cell (104: the name).
bool ImportServes(qint16 mmc)
{
    return mmc == 104;
}

std::optional<dbimport::ImportResult> ImportOneRow(qint16 mmc, const QString &station, const QString &value)
{
    if (!ImportServes(mmc))
        return std::nullopt;
    dbimport::ImportRequest request;
    request.mmc = mmc;
    request.rows = {{station, value}};
    request.columns = {0, 1};
    request.captions = {QStringLiteral("Station"), QStringLiteral("Name")};
    return dbimport::ImportIntoTables(request, [](const QString &, bool) { return dbimport::AnswerYes; });
}

// Repeat counts up from a number, after an optional prefix ending in "-".
bool RepeatCarries(const QString &value)
{
    const QString number = value.mid(value.indexOf(QLatin1Char('-')) + 1);
    bool digits = !number.isEmpty();
    for (const QChar ch : number)
        digits = digits && ch.isDigit();
    return digits;
}

// The editor of the current cell as the user has it: open, with its own line of text.
QLineEdit *OpenEditorLine(frmChild &s, int r, int c)
{
    grid::FlexGrid &g = *s.grdForm;
    g.Select(r, c);
    g.EditCell();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // editors of earlier cells
    const QList<QLineEdit *> lines = g.View()->findChildren<QLineEdit *>();
    return g.IsEditing() && !lines.isEmpty() ? lines.last() : nullptr;
}

// Runs the editor's context-menu entry of that caption ("Paste"), as a click on it does.
void RunEditorMenuAction(QLineEdit &edit, const QString &caption)
{
    QMenu *menu = edit.createStandardContextMenu();
    bool found = false;
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == caption) {
            found = true;
            action->trigger();
        }
    }
    delete menu;
    ASSERT_TRUE(found) << caption.toStdString();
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
    {"Repeat",
     [](frmChild &s, int r, int c, const QString &v) {
         s.grdForm->Select(r, c, r + 1, c);
         s.SetActiveGrid(s.grdForm);
         entryAnswers->AnswerInputBox(v);
         s.ExcutetbrChildFunction(FnRepeat);
     },
     RepeatCarries},
    // Select All and Paste of the open editor's own menu, then Enter.
    {"editor paste",
     [](frmChild &s, int r, int c, const QString &v) {
         QGuiApplication::clipboard()->setText(v);
         QLineEdit *edit = OpenEditorLine(s, r, c);
         ASSERT_NE(edit, nullptr);
         RunEditorMenuAction(*edit, QStringLiteral("Select All"));
         RunEditorMenuAction(*edit, QStringLiteral("Paste"));
         QCoreApplication::processEvents(); // a refusal is told once the editor has its text back
         if (s.grdForm->IsEditing())
             s.grdForm->CommitEdit();
     }},
    // A value that reached the cell without the editor (as a rule may put it) is judged when the
    // sheet is saved.
    {"saved",
     [](frmChild &s, int r, int c, const QString &v) {
         s.grdForm->SetTextMatrix(r, c, v);
         s.Modified = SheetModified = vbTrue;
     },
     nullptr},
    {"imported", nullptr, {}, ImportOneRow},
};

TEST_F(EntryPathsTest, EveryRoadIntoACellGivesTheSameVerdict)
{
    const struct {
        const char *rule;
        qint16 mmc;
        int row, col;
        QString value;
        bool stands;
        QString beside = {}; // put first into the cell to the left of the rows (a date's month needs its "/")
    } cases[] = {
        {"characters: a name takes any character", 104, 2, 2, "Desk 7#", true},
        {"characters: a passcode takes digits only", 101, 2, 2, "12a4", false},
        {"byte length: eleven bytes fit a name", 104, 2, 2, "ABCDEFGHIJK", true},
        {"byte length: twelve do not (never cut)", 104, 2, 2, "ABCDEFGHIJKL", false},
        {"code page: no Korean under the Western code page", 104, 2, 2, "\uD55C\uAD6D", false},
        {"item list: an entry", 103, 2, 2, "", true},
        {"item list: a text the list lacks", 103, 2, 2, "Foo", false},
        {"item list: a number where no rule of the cell takes one", 300, 2, 2, "5", false},
        {"characters: a passcode with a dash", 101, 2, 2, "12-34", false},
        {"byte length: a counted name of eleven bytes", 104, 2, 2, "ABCDEFGH-12", true},
        {"byte length: a counted name of twelve bytes", 104, 2, 2, "ABCDEFGHI-12", false},
        {"range: a ring tone of 1-8", 111, 2, 2, "7", true},
        {"range: a ring tone beyond 8", 111, 2, 2, "9", false},
        {"range: a list number of 0-254 (255 is none)", 713, 1, 1, "200", true},
        {"range: a list number of 255, which the field keeps for none", 713, 1, 1, "255", false},
        {"range: a number per port beyond 254 (255 is none)", 748, 2, 2, "255", false},
        {"station look-up: a station of the tenant", 428, 2, 2, "202", true},
        {"station look-up: a number no port carries", 428, 2, 2, "250", false},
        {"number look-up: a number the numbering does not hold", 724, 2, 5, "370", true},
        {"number look-up: a number another port holds", 724, 2, 5, "203", false},
        {"rate: two decimals, as the cell shows a rate", 761, 2, 2, "12.50", true},
        {"rate: three decimals (never rounded)", 761, 2, 2, "12.345", false},
        {"item list: a month beside a date's mark", 115, 2, 5, "", true, "/"},
        {"item list: a number is no month", 115, 2, 5, "12", false, "/"},
        {"item list: the text a cell shows for no setting", 209, 2, 3, "No", true},
        {"item list: a group the rows' default pairs reach", 826, 13, 1, "4", true},
        {"item list: a group beyond them", 826, 13, 1, "11", false},
        {"range: a 16-bit timer", 837, 13, 1, "32000", true},
        {"range: a timer beyond 16 bits", 837, 13, 1, "65536", false},
    };
    for (const auto &c : cases) {
        for (const Road &road : kRoads) {
            // A pick-only list is not typed into: a key picks the next entry that begins with it.
            if (c.value.isEmpty() && QString(road.name) == QLatin1String("typed"))
                continue;
            if (road.carries && !road.carries(c.value))
                continue;
            if (road.write && !ImportServes(c.mmc))
                continue;
            // A fill puts one number into two rows of the numbering: the second always holds it twice.
            if (c.mmc == 724 && c.stands && QString(road.name) == QLatin1String("fill"))
                continue;
            SCOPED_TRACE(std::string(c.rule) + " / " + road.name);
            frmChild *s = OpenSheetOf(c.mmc);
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
            if (!c.beside.isEmpty()) {
                g.SetTextMatrix(c.row, c.col - 1, c.beside);
                g.SetTextMatrix(c.row + 1, c.col - 1, c.beside);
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
            const auto closeSheet = [s] {
                s->Modified = vbFalse;
                SheetModified = vbFalse;
                s->ExcutetbrChildFunction(FnClose);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            };
            // A sheet whose toolbar offers no Paste (the numbering) is not pasted into from it.
            const bool toolbarPaste =
                QString(road.name) == QLatin1String("toolbar paste") || QString(road.name) == QLatin1String("fill");
            if (toolbarPaste && !s->ButtonEnabled(FnPaste)) {
                closeSheet();
                continue;
            }
            // A pick-only list has no line of text to paste into, and a key typed there picks the next
            // entry that begins with it.
            if (QString(road.name) == QLatin1String("editor paste") || QString(road.name) == QLatin1String("typed")) {
                g.Select(c.row, c.col);
                g.EditCell();
                const bool pickOnly = !g.ComboEntries().isEmpty() && !g.ComboEditable();
                g.CancelEdit();
                if (pickOnly) {
                    closeSheet();
                    continue;
                }
            }
            const QString before = g.TextMatrix(c.row, c.col);
            const QString beforeBelow = g.TextMatrix(c.row + 1, c.col);
            ASSERT_NE(before, value);
            scripted().Clear();
            // The duplicate-number question is answered Cancel, as a user keeping the other port's number does.
            int duplicateQuestions = 0;
            QTimer cancelDuplicate;
            cancelDuplicate.setInterval(5);
            QObject::connect(&cancelDuplicate, &QTimer::timeout, [&] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *d = qobject_cast<frmDuplicate *>(w); d && d->isVisible()) {
                        ++duplicateQuestions;
                        d->cmdCancel->click();
                    }
            });
            cancelDuplicate.start();
            road.put(*s, c.row, c.col, value);
            cancelDuplicate.stop();
            s->ExcutetbrChildFunction(FnSave);
            if (c.stands) {
                EXPECT_EQ(g.TextMatrix(c.row, c.col), value);
                EXPECT_EQ(s->Modified, vbFalse);
                EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join('|').toStdString();
                EXPECT_EQ(duplicateQuestions, 0);
                // What the file holds now: the port's number; the rate in hundredths.
                if (c.mmc == 724) {
                    EXPECT_EQ(Stored(QStringLiteral("724"), QStringLiteral("port_no = ") + runtime::Trim(g.TextMatrix(c.row, 0)),
                                     c.col - 3),
                              value);
                }
                if (c.mmc == 761) {
                    EXPECT_EQ(Stored(QStringLiteral("761"), QStringLiteral("tenant_no = 0 AND entry_no = %1").arg(c.row - 1), 3),
                              "1250");
                }
                // The file as it was, for the next road (the numbering keeps its ports in step through
                // its rules, so its numbers go back as typed).
                if (c.mmc == 724) {
                    g.SimulateEdit(c.row, c.col, before);
                    g.SimulateEdit(c.row + 1, c.col, beforeBelow);
                } else {
                    g.SetTextMatrix(c.row, c.col, before);
                    g.SetTextMatrix(c.row + 1, c.col, beforeBelow);
                }
                s->ExcutetbrChildFunction(FnSave);
            } else {
                // Refused: the cell is not stored. A key the filter drops is dropped silently as the
                // user types (the cell never shows the whole value); the other roads tell: the paste
                // and fill put the old text back, the save names the cell and writes nothing.
                if (QString(road.name) == QLatin1String("typed")) {
                    EXPECT_NE(g.TextMatrix(c.row, c.col), value);
                    // A list that takes typing tells why the text did not stand, and keeps the old one.
                    if (c.mmc == 300) {
                        EXPECT_EQ(scripted().MsgBoxTexts().value(0), GetLangText(2012));
                        EXPECT_EQ(g.TextMatrix(c.row, c.col), before);
                    }
                } else if (QString(road.name) == QLatin1String("saved")) {
                    // A text is refused by its cell's rule, named; a number by its saver.
                    ASSERT_FALSE(scripted().MsgBoxTexts().isEmpty());
                    EXPECT_EQ(s->Modified, vbTrue);
                    EXPECT_EQ(g.TextMatrix(c.row, c.col), value);
                    if (c.mmc == 104) {
                        EXPECT_TRUE(scripted().MsgBoxTexts().last().contains(QStringLiteral("\"%1\"").arg(value)))
                            << scripted().MsgBoxTexts().last().toStdString();
                    }
                } else {
                    EXPECT_FALSE(scripted().MsgBoxTexts().isEmpty() && duplicateQuestions == 0);
                    EXPECT_EQ(g.TextMatrix(c.row, c.col), before);
                }
            }
            closeSheet();
        }
    }
}

// What a cell shows, put back into it, stands on every road: a copy pasted back, a Repeat from it, the
// text retyped, a Save with it. Each cell here shows a value of a new file: a default pair beyond the
// first three groups, a timer's default above 9999, an entry shown off.
TEST_F(EntryPathsTest, ShownValuesPutBackStandOnEveryRoad)
{
    const struct {
        const char *what;
        qint16 mmc;
        int row, col;
        const char *shown;
    } cases[] = {
        {"826 default pair of entry 9", 826, 10, 1, "4"},
        {"837 Timer B", 837, 14, 1, "32000"},
        {"847 an entry that is off", 847, 1, 1, "None"},
    };
    for (const auto &c : cases) {
        for (const Road &road : kRoads) {
            if (road.write || (road.carries && !road.carries(QString::fromUtf8(c.shown))))
                continue;
            SCOPED_TRACE(std::string(c.what) + " / " + road.name);
            // 847 lays its entries across: the cell below an entry's state is another setting.
            if (c.mmc == 847 && QString(road.name) == QLatin1String("fill"))
                continue;
            frmChild *s = OpenSheetOf(c.mmc);
            ASSERT_NE(s, nullptr);
            grid::FlexGrid &g = *s->grdForm;
            ASSERT_EQ(g.TextMatrix(c.row, c.col), QString::fromUtf8(c.shown));
            if (QString(road.name) == QLatin1String("editor paste")) {
                g.Select(c.row, c.col);
                g.EditCell();
                const bool pickOnly = !g.ComboEntries().isEmpty() && !g.ComboEditable();
                g.CancelEdit();
                if (pickOnly) { // no line of text to paste into
                    s->ExcutetbrChildFunction(FnClose);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    continue;
                }
            }
            scripted().Clear();
            road.put(*s, c.row, c.col, g.TextMatrix(c.row, c.col));
            s->ExcutetbrChildFunction(FnSave);
            EXPECT_EQ(g.TextMatrix(c.row, c.col), QString::fromUtf8(c.shown));
            EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join('|').toStdString();
            EXPECT_EQ(s->Modified, vbFalse);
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
        frmChild *s = OpenSheetOf(218);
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

// Under Korean a text is stored in the double-byte code page: a byte limit counts a Hangul syllable
// as two bytes on every road, and a value over the limit is refused whole with the cell's message,
// never cut or emptied.
TEST_F(EntryPathsTest, KoreanTextsAreCountedInTheirStoredBytesOnEveryRoad)
{
    SetLanguageTables(1);
    struct Western {
        ~Western() { SetLanguageTables(0); }
    } western;
    const QString ga(QChar(0xAC00)), han(QChar(0xD55C));
    const struct {
        const char *what;
        QString value;
        bool stands;
    } cases[] = {
        {"eleven ASCII bytes", "ABCDEFGHIJK", true},
        {"five syllables: ten bytes", han.repeated(5), true},
        {"six syllables: twelve bytes", han.repeated(6), false},
        {"mixed at the limit: a letter and five syllables", "A" + ga.repeated(5), true},
        {"mixed one over: the last syllable's second byte", "AB" + ga.repeated(5), false},
        {"mixed one over: a letter after five syllables", han.repeated(5) + "AB", false},
    };
    const int row = 2, col = 2; // the 104 name of a station: eleven bytes
    for (const auto &c : cases) {
        for (const Road &road : kRoads) {
            // The import has its own Korean cases; Repeat needs a number to count up from.
            if (!road.put || (road.carries && !road.carries(c.value)))
                continue;
            SCOPED_TRACE(std::string(c.what) + " / " + road.name);
            frmChild *s = OpenSheetOf(104);
            ASSERT_NE(s, nullptr);
            grid::FlexGrid &g = *s->grdForm;
            const QString port = runtime::Trim(g.TextMatrix(row, 0));
            const QString before = g.TextMatrix(row, col);
            const QString beforeBelow = g.TextMatrix(row + 1, col);
            scripted().Clear();
            road.put(*s, row, col, c.value);
            s->ExcutetbrChildFunction(FnSave);
            const QString stored = Stored(QStringLiteral("104"), QStringLiteral("port_no = ") + port, 1);
            if (c.stands) {
                EXPECT_EQ(g.TextMatrix(row, col), c.value);
                EXPECT_EQ(stored, c.value);
                EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join('|').toStdString();
            } else {
                EXPECT_NE(stored, c.value);
                EXPECT_LE(StoredBytes(stored), 11);
                if (QString(road.name) == QLatin1String("typed")) {
                    // The key that would pass the limit is dropped: the cell keeps what fits.
                    EXPECT_TRUE(c.value.startsWith(g.TextMatrix(row, col))) << g.TextMatrix(row, col).toStdString();
                    EXPECT_LE(StoredBytes(g.TextMatrix(row, col)), 11);
                } else {
                    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1) << scripted().MsgBoxTexts().join('|').toStdString();
                    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(c.value)) << scripted().MsgBoxTexts()[0].toStdString();
                    // A refused Save leaves the value in the cell for the user to mend; the other
                    // roads put the old text back.
                    if (QString(road.name) == QLatin1String("saved"))
                        EXPECT_EQ(g.TextMatrix(row, col), c.value);
                    else
                        EXPECT_EQ(g.TextMatrix(row, col), before);
                    EXPECT_EQ(stored, runtime::Trim(before));
                }
            }
            g.SetTextMatrix(row, col, before);
            g.SetTextMatrix(row + 1, col, beforeBelow);
            s->Modified = vbTrue;
            s->ExcutetbrChildFunction(FnSave);
            s->Modified = vbFalse;
            SheetModified = vbFalse;
            s->ExcutetbrChildFunction(FnClose);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Repeat numbers its start down the selection through the same rule: four syllables, "-" and a
    // digit fit in eleven bytes, five do not.
    const struct {
        QString start;
        bool stands;
    } repeats[] = {{han.repeated(4) + "-1", true}, {han.repeated(5) + "-1", false}};
    for (const auto &c : repeats) {
        SCOPED_TRACE(c.start.toStdString());
        frmChild *s = OpenSheetOf(104);
        ASSERT_NE(s, nullptr);
        grid::FlexGrid &g = *s->grdForm;
        const QString before = g.TextMatrix(row, col);
        scripted().Clear();
        scripted().AnswerInputBox(c.start);
        g.Select(row, col, row + 1, col);
        s->SetActiveGrid(s->grdForm);
        s->ExcutetbrChildFunction(FnRepeat);
        if (c.stands) {
            EXPECT_EQ(g.TextMatrix(row + 1, col), han.repeated(4) + "-2");
            EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join('|').toStdString();
        } else {
            EXPECT_EQ(g.TextMatrix(row, col), before);
            ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
            EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(c.start)) << scripted().MsgBoxTexts()[0].toStdString();
        }
        s->Modified = vbFalse;
        SheetModified = vbFalse;
        s->ExcutetbrChildFunction(FnClose);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

namespace {

// A station cell of the 420 group judges its number as it is typed, with the message the Save gives
// for the same number: a number no port carries in the tenant is refused and the cell keeps its text.
TEST_F(EntryPathsTest, StationCellsRefuseAnUnknownStationAsItIsTyped)
{
    const struct {
        qint16 mmc;
        int row, col;
    } cases[] = {{420, 1, 0}, {428, 2, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mmc);
        frmChild *s = OpenSheetOf(c.mmc);
        ASSERT_NE(s, nullptr);
        grid::FlexGrid &g = *s->grdForm;
        ASSERT_GT(g.Rows(), c.row);
        // What the Save says of the number when it reaches the cell without the rules.
        const QString before = g.TextMatrix(c.row, c.col);
        g.SetTextMatrix(c.row, c.col, QStringLiteral("250"));
        s->Modified = vbTrue;
        SheetModified = vbTrue;
        scripted().Clear();
        s->ExcutetbrChildFunction(FnSave);
        ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
        const QString saved = scripted().MsgBoxTexts()[0];
        g.SetTextMatrix(c.row, c.col, before);

        scripted().Clear();
        g.SimulateEdit(c.row, c.col, QStringLiteral("250"));
        ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
        const QString typed = scripted().MsgBoxTexts()[0];
        EXPECT_TRUE(typed.contains(QStringLiteral("250")));
        EXPECT_TRUE(saved.contains(typed)) << saved.toStdString() << " | " << typed.toStdString();
        EXPECT_EQ(g.TextMatrix(c.row, c.col), before);

        scripted().Clear();
        g.SimulateEdit(c.row, c.col, QStringLiteral("203"));
        EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join('|').toStdString();
        EXPECT_EQ(g.TextMatrix(c.row, c.col), "203");
        s->Modified = vbFalse;
        SheetModified = vbFalse;
        s->ExcutetbrChildFunction(FnClose);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With the rules registered as the program registers them, each sheet keeps the rules it means: the
// digit count of 420 follows its DNIS/ANI cell, and a coded cell of 426 keeps a text of its list
// beside the member rules of its own.
TEST_F(EntryPathsTest, EachSheetIsJudgedByItsOwnRulesWhateverTheRegistrationOrder)
{
    frmChild *s = OpenSheetOf(420);
    ASSERT_NE(s, nullptr);
    grid::FlexGrid &g = *s->grdForm;
    scripted().Clear();
    g.SimulateEdit(1, 3, QStringLiteral("5"));
    EXPECT_EQ(g.TextMatrix(1, 3), "5");
    g.SimulateEdit(1, 2, QStringLiteral("Station number"));
    EXPECT_EQ(g.TextMatrix(1, 2), "Station number");
    EXPECT_EQ(g.TextMatrix(1, 3), "") << "a new kind clears its digit count";
    g.SimulateEdit(1, 2, QStringLiteral("ANI"));
    g.SimulateEdit(1, 3, QStringLiteral("11"));
    EXPECT_EQ(g.TextMatrix(1, 3), "") << "ANI counts 1 to 10 digits";
    EXPECT_EQ(scripted().MsgBoxTexts().size(), 1);
    g.SimulateEdit(1, 3, QStringLiteral("10"));
    EXPECT_EQ(g.TextMatrix(1, 3), "10");
    EXPECT_EQ(scripted().MsgBoxTexts().size(), 1);
    g.SimulateEdit(1, 2, QStringLiteral("DNIS"));
    EXPECT_EQ(g.TextMatrix(1, 2), "DNIS");
    g.SimulateEdit(1, 3, QStringLiteral("8"));
    EXPECT_EQ(g.TextMatrix(1, 3), "") << "DNIS counts 1 to 7 digits";
    EXPECT_EQ(scripted().MsgBoxTexts().size(), 2);
    g.SimulateEdit(1, 3, QStringLiteral("7"));
    EXPECT_EQ(g.TextMatrix(1, 3), "7");
    EXPECT_EQ(scripted().MsgBoxTexts().size(), 2);
    s->Modified = vbFalse;
    SheetModified = vbFalse;
    s->ExcutetbrChildFunction(FnClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    s = OpenSheetOf(426);
    ASSERT_NE(s, nullptr);
    grid::FlexGrid &pairs = *s->grdForm;
    ASSERT_GT(pairs.Rows(), pairs.FixedRows());
    const int row = pairs.FixedRows();
    const QString before = pairs.TextMatrix(row, 18);
    QGuiApplication::clipboard()->setText(QStringLiteral("Foo"));
    s->CopiedRowSpan = s->CopiedColSpan = 0;
    pairs.Select(row, 18);
    s->SetActiveGrid(s->grdForm);
    scripted().Clear();
    s->ExcutetbrChildFunction(FnPaste);
    EXPECT_EQ(pairs.TextMatrix(row, 18), before);
    EXPECT_EQ(scripted().MsgBoxTexts().size(), 1);
    s->Modified = vbFalse;
    SheetModified = vbFalse;
    s->ExcutetbrChildFunction(FnClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
