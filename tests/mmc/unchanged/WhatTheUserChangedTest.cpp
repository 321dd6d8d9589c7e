// Saves that follow an edit, on the files of the save net: what the user changed is written, and
// nothing else moves, also at a second Save of the same sheet and where the file holds what no sheet
// writes itself (a port listed twice, a group whose first block is missing, keys beyond the rows a
// station shows and keys of other stations).
#include "sheet/rules/AfterEditRules.h"
#include "platform/runtime/Convert.h"
#include "shell/common/ItemText.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/CellRule.h"
#include "support/CellValues.h"

#include <QDialog>
#include <QRegularExpression>

#include <algorithm>

namespace {

class ChangedSaveTest : public UnusualFilesTest {
protected:
    frmChild *OpenSheet(qint16 mmc)
    {
        LangIndex = 0;
        SetLanguageTables(0);
        scripted().Clear();
        return Open(mmc);
    }
    void Save(frmChild *sheet)
    {
        quint8 save = FnSave;
        sheet->ExcutetbrChildFunction(save);
        EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    }
};

// The list of trunks holds a port twice. Taking off one of its two rows, saving, then taking
// off another port's row and saving again removes one record each time, whichever rows the sheet
// shows first.
TEST_P(ChangedSaveTest, TrunkListTakesOffOneRecordPerRowAtEverySave)
{
    Execute(QStringLiteral(R"(INSERT INTO "407" SELECT port_no FROM "724" WHERE trim(tenant1_no) <> ''
                               AND port_no IN (SELECT port_no FROM "407") ORDER BY port_no DESC LIMIT 1)"));
    frmChild *sheet = OpenSheet(407);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    int twice = -1, other = -1;
    for (int r = g.FixedRows(); r < g.Rows() && twice < 0; ++r)
        for (int s = r + 1; s < g.Rows(); ++s)
            if (g.TextMatrix(s, 0) == g.TextMatrix(r, 0))
                twice = r;
    ASSERT_GT(twice, 0) << "the file lists no port twice";
    for (int r = g.Rows() - 1; r >= g.FixedRows() && other < 0; --r)
        if (g.TextMatrix(r, 0) != g.TextMatrix(twice, 0))
            other = r;
    const QString repeated = g.TextMatrix(twice, 0), single = g.TextMatrix(other, 0);
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));

    dao::Recordset items = OpenItemRows(407);
    const QString notListed = GetItemText(items, 0);
    items.Close();
    ASSERT_TRUE(g.SimulateEdit(twice, 2, notListed));
    Save(sheet);
    ASSERT_TRUE(g.SimulateEdit(other, 2, notListed));
    Save(sheet);
    const Snapshot after = Take(file_, file_ + QStringLiteral(".after"));
    const QStringList others = Differences(before, after, {}, {QStringLiteral("407")});
    EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char('\n')).toStdString();
    int added = 0;
    const QStringList lost = LostRows(before.Rows(QStringLiteral("407")), after.Rows(QStringLiteral("407")), &added);
    EXPECT_EQ(added, 0);
    ASSERT_EQ(lost.size(), 2) << lost.join(QLatin1Char('|')).toStdString();
    // A stored number's bytes are its decimal text.
    QStringList lostPorts;
    for (const QString &row : lost)
        lostPorts << QString::fromLatin1(QByteArray::fromHex(row.section(QLatin1Char('/'), 1, 1).toLatin1()));
    lostPorts.sort();
    QStringList expected{repeated, single};
    expected.sort();
    EXPECT_EQ(lostPorts, expected);

    sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sheet = OpenSheet(407);
    ASSERT_NE(sheet, nullptr);
    int shown = 0;
    for (int r = sheet->grdForm->FixedRows(); r < sheet->grdForm->Rows(); ++r)
        shown += sheet->grdForm->TextMatrix(r, 0) == repeated ? 1 : 0;
    EXPECT_EQ(shown, 1) << "port " << repeated.toStdString() << " is still listed once";
}

// Groups whose first block is missing, with blocks in the middle and beyond the last. Two Saves without an edit keep them as stored.
TEST_P(ChangedSaveTest, GroupsWithoutTheirFirstBlockStayAsStored)
{
    Execute(QStringLiteral(R"(DELETE FROM "615" WHERE group_no IN (1, 2) AND seq_no = 0)"));
    Execute(QStringLiteral(R"(INSERT INTO "615"(group_no, seq_no, code, member_count, member1) VALUES
                               (2, 32767, 65535, -1, 255), (1, 2, 3, 40, 4))"));
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));
    frmChild *sheet = OpenSheet(615);
    ASSERT_NE(sheet, nullptr);
    Save(sheet);
    Save(sheet);
    const QStringList changed = Differences(before, Take(file_, file_ + QStringLiteral(".after")), {});
    EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char('\n')).toStdString();
}

// The keys of the stations on the first ports as a system may hold them: key 1 a feature without an
// extra value (Null), key 2 one whose extra value is 32767, key 31 (beyond the rows of any station)
// without a feature (Null).
const QStringList StationKeys = {
    QStringLiteral(R"(DELETE FROM "722" WHERE port_no BETWEEN 0 AND 40 AND key_no IN (0, 1, 30))"),
    QStringLiteral(R"(INSERT INTO "722" SELECT DISTINCT port_no, 0, 4, NULL FROM "724" WHERE port_no BETWEEN 0 AND 40)"),
    QStringLiteral(R"(INSERT INTO "722" SELECT DISTINCT port_no, 1, 7, 32767 FROM "724" WHERE port_no BETWEEN 0 AND 40)"),
    QStringLiteral(R"(INSERT INTO "722" SELECT DISTINCT port_no, 30, NULL, NULL FROM "724" WHERE port_no BETWEEN 0 AND 40)"),
};

// The row of the first station's grid that shows a feature by name other than the first row's; -1
// when none does.
int OtherFeatureRow(const grid::FlexGrid &g)
{
    for (int r = g.FixedRows() + 1; r < g.Rows(); ++r) {
        bool number = false;
        g.TextMatrix(r, 1).toInt(&number);
        if (!g.TextMatrix(r, 1).trimmed().isEmpty() && !number && g.TextMatrix(r, 1) != g.TextMatrix(g.FixedRows(), 1))
            return r;
    }
    return -1;
}

class StationKeysTest : public ChangedSaveTest {};

// One key of the first station is changed: only that key's record changes. The station's keys beyond
// the rows it shows, and every other station's keys (Null and 32767 values included), stay as stored.
TEST_P(StationKeysTest, AStationSaveWritesItsChangedKeyOnly)
{
    for (const QString &sql : StationKeys)
        Execute(sql);
    // What the saver writes is tested, not the key rules: these refuse a typed feature that another key
    // of the station shows (text 2038) unless it takes an extra value.
    AfterEditRuleProcedures().valueRules.remove(722);
    frmChild *sheet = OpenSheet(722);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    // A feature another key of the station shows by its name.
    const int from = OtherFeatureRow(g);
    ASSERT_GT(from, 0) << "no key of the first station shows a feature by name";
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));
    g.SimulateEdit(g.FixedRows(), 1, g.TextMatrix(from, 1));
    g.SimulateEdit(g.FixedRows(), 2, QString());
    Save(sheet);
    Save(sheet);
    const Snapshot after = Take(file_, file_ + QStringLiteral(".after"));
    const QStringList others = Differences(before, after, {}, {QStringLiteral("722")});
    EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char('\n')).toStdString();
    int added = 0;
    const QStringList lost = LostRows(before.Rows(QStringLiteral("722")), after.Rows(QStringLiteral("722")), &added);
    EXPECT_LE(lost.size(), 1) << lost.join(QLatin1Char('|')).left(600).toStdString();
    EXPECT_EQ(added, 1);
}

INSTANTIATE_TEST_SUITE_P(EditedFiles, ChangedSaveTest, ::testing::Values(NetCase{0, 0, 0, 12, 0, FileKind::Unusual}),
                         NetCaseName);
INSTANTIATE_TEST_SUITE_P(EditedFiles, StationKeysTest,
                         ::testing::Values(NetCase{0, 0, 0, 12, 0, FileKind::Unusual}, NetCase{0, 0, 0, 9, 0, FileKind::Unusual},
                                           NetCase{0, 0, 0, 13, 0, FileKind::Unusual},
                                           NetCase{0, 0, 0, 12, 0, FileKind::FromSystem}),
                         NetCaseName);

} // namespace

namespace {

// ---------------------------------------------------------------- a value the cell takes

// How many cells that take an edit the nets try, at most, for one that takes another value.
constexpr int CellsTried = 24;

// A cell changed through its editor: where, the text it showed and the text it shows after.
struct CellEdit {
    int row = -1;
    int col = -1;
    QString was;
    QString now;
};

// The ends of the range a refusal names ("... from 301 to 500."), as values to try.
QStringList RangeNamedIn(const QString &refusal)
{
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    QList<int> ends;
    for (auto it = number.globalMatch(refusal); it.hasNext();)
        ends << it.next().captured().toInt();
    if (ends.size() != 2 || ends[0] >= ends[1])
        return {};
    return {QString::number(ends[0]), QString::number(ends[0] + 1), QString::number(ends[1])};
}

bool Hidden(const grid::FlexGrid &g, int row, int col)
{
    return g.RowHidden(row) || g.RowHeight(row) == 0 || g.ColHidden(col) || g.ColWidth(col) == 0;
}

// Gives the cell of `edit` the text it showed again through its editor: that text, or the entry of its
// list that shows it (an empty cell is often chosen as "none").
bool ChangeBack(frmChild &sheet, ui::ScriptedService &ui, const CellEdit &edit)
{
    grid::FlexGrid &g = ShownGrid(sheet);
    QStringList ways{runtime::Trim(edit.was)};
    GoToCell(sheet, g, edit.row, edit.col);
    g.EditCell();
    if (g.IsEditing()) {
        ways << g.ComboEntries();
        g.CancelEdit();
    }
    for (const QString &way : ways) {
        QString refusal;
        const bool stood = EditThrough(sheet, ui, edit.row, edit.col, way, &refusal);
        if (stood && runtime::Trim(g.TextMatrix(edit.row, edit.col)) == runtime::Trim(edit.was))
            return true;
    }
    return false;
}

// Gives the first cell the user sees (row by row, of the first cells that take an edit) that takes
// another value one, through its editor, and that value; nothing when none does. A value the cell took
// is also put to `accepted` (the Save of the sheet, which refuses what its own checks refuse and then
// writes nothing): when it refuses, the next value is tried, and a cell that took none gets its text
// back. `refused` receives why each value was refused at that point.
std::optional<CellEdit> ChangeOneCell(frmChild &sheet, ui::ScriptedService &ui,
                                      const std::function<bool(const CellEdit &)> &accepted, QStringList *refused = nullptr)
{
    grid::FlexGrid &g = ShownGrid(sheet);
    int cells = 0;
    for (int r = g.FixedRows(); r < g.Rows() && cells < CellsTried; ++r)
        for (int c = g.FixedCols(); c < g.Cols() && cells < CellsTried; ++c) {
            if (Hidden(g, r, c))
                continue;
            const QString was = g.TextMatrix(r, c);
            QStringList values = OtherValuesOf(sheet, r, c);
            cells += values.isEmpty() ? 0 : 1;
            bool rangeTried = false;
            for (qsizetype i = 0; i < values.size(); ++i) {
                const QString value = values[i];
                QString refusal;
                const bool stood = EditThrough(sheet, ui, r, c, value, &refusal);
                // A refusal that names the cell's range: its ends are tried next.
                if (!stood && !rangeTried && !RangeNamedIn(refusal).isEmpty()) {
                    rangeTried = true;
                    const QStringList ends = RangeNamedIn(refusal);
                    for (qsizetype k = 0; k < ends.size(); ++k)
                        values.insert(i + 1 + k, ends[k]);
                }
                if (!stood || runtime::Trim(g.TextMatrix(r, c)) == runtime::Trim(was))
                    continue;
                const CellEdit edit{r, c, was, g.TextMatrix(r, c)};
                if (accepted(edit))
                    return edit;
                if (refused)
                    *refused << QStringLiteral("cell %1,%2 \"%3\": %4")
                                    .arg(r)
                                    .arg(c)
                                    .arg(edit.now, ui.MsgBoxTexts().join(QLatin1Char('|')));
            }
            if (g.TextMatrix(r, c) != was && !ChangeBack(sheet, ui, CellEdit{r, c, was, g.TextMatrix(r, c)}))
                return std::nullopt; // a cell that cannot be put back: nothing more is tried
        }
    return std::nullopt;
}

// The position of the group selector's entry beside the one it shows, when the selector is a setting of
// the sheet (choosing another entry marks the sheet changed, where a view would load another view);
// -1 when it is not. The selector shows its entry again afterwards.
int OtherSetting(frmChild &sheet)
{
    QComboBox *box = sheet.cboGroup;
    const int shown = box->currentIndex();
    if (!box->isEnabled() || box->count() < 2 || shown < 0)
        return -1;
    const int other = shown > 0 ? shown - 1 : shown + 1;
    const qint16 modified = sheet.Modified;
    sheet.Modified = vbFalse;
    box->setCurrentIndex(other);
    const bool setting = sheet.Modified == vbTrue && box->currentIndex() == other;
    box->setCurrentIndex(shown);
    sheet.Modified = modified;
    return setting ? other : -1;
}

// Why no cell of the sheet took a value.
std::string NoChangeText(const grid::FlexGrid &g)
{
    return g.Rows() <= g.FixedRows() ? "the sheet shows no data row"
                                     : "no cell of the first rows takes another value that its Save takes";
}

// A Save in which the user changed one cell writes that cell's record only: the rows (or columns) left
// as loaded get no record and keep theirs, in every built sheet, on the unusual file and on the file
// as the simulated system holds it. The first cell that takes another value gets one as the user
// gives it, through its editor; a sheet where no cell can be tested is listed with its reason.
class OneCellChangedTest : public UnusualFilesTest {};

// The sheet of a case by its MMC, and by its MMC and selection (tenant and group index, "304/1").
QStringList SheetNames(const NetCase &c)
{
    return {QString::number(c.mmc), QStringLiteral("%1/%2").arg(c.mmc).arg(c.tenant + c.group)};
}

// The table a sheet's cells are stored in: the table of its MMC's number, but for these.
const QMap<QString, QString> TableOfSheet = {
    {"709/1", "7091"}, {"709/2", "7092"}, {"8370", "837"}, {"8371", "837"},
    {"8372", "837"},   {"8373", "837"},   {"8374", "837"}, {"8375", "837"},
};

// Records besides the changed cell's own that a sheet's Save rightly writes: in `table`, at most
// `records` records (0: any number), all of which agree in the fields `same` (the part of the table
// the sheet saves: a tenant's list, a group's blocks).
struct WritesMore {
    QStringList sheets;
    QString table;
    int records;
    QList<int> same;
    const char *reason;
};
const QList<WritesMore> OneCellWritesMore = {
    {{"217", "425", "426", "4251", "4261"}, "", 2, {}, "a row is a pair of ports: both ports' records take the change"},
    {{"427"}, "427", 2, {}, "a row is a pair of ports: both ports' records take the change"},
    {{"427"}, "724", 2, {}, "a pair's kind sets the device of both its ports"},
    {{"427"}, "9991", 2, {}, "a pair's kind sets the device of both its ports"},
    {{"512"}, "", 0, {0}, "the tenant's list is stored packed, one record for every row"},
    {{"515"}, "", 0, {}, "the list is stored packed, one record for every row"},
    {{"606/20"}, "105", 0, {0}, "a station's blocks set the size of its speed-dial list"},
    {{"615"}, "", 0, {0}, "a group's mode is stored in every block record of the group"},
    {{"701/30"}, "", 0, {2}, "the \"all classes\" entry writes the feature of every class"},
    {{"823/30"}, "", 0, {}, "the \"all classes\" entry writes the feature of every class"},
    {{"3141/300"}, "", 0, {}, "the \"ALL\" entry writes every entry"},
    {{"730"}, "", 0, {1}, "the tenant's list is stored packed: entries without a name are dropped"},
    {{"732"}, "", 0, {0, 1}, "the table is stored packed: entries without a text are dropped"},
    {{"765"}, "", 0, {}, "the list is stored packed: entries without a text are dropped"},
    {{"731"}, "", 0, {}, "the list holds the positions in use: a record of no position is dropped"},
    {{"740"}, "", 0, {}, "the table holds a record only while the flag is set"},
    {{"756", "757"}, "", 0, {}, "the table holds one record: a further one is dropped"},
    {{"760"}, "", 0, {0}, "the tenant's entries are stored as the sheet lists them: a record of no entry is dropped"},
    {{"833"}, "", 0, {0}, "the list is stored as the sheet shows it: a record of no entry is dropped"},
    {{"736", "737", "751"}, "", 0, {}, "the table is stored as the sheet lists the cards: a record of no listed card is dropped"},
    {{"723"}, "722", 0, {}, "a key set's Save gives its keys to every station of its telephone type"},
    {{"999"}, "724", 0, {}, "a card put into a slot gives its ports their devices"},
    {{"999"}, "9991", 0, {}, "a card put into a slot gives its ports their devices"},
    {{"218", "822"}, "724", 1, {}, "a port's kind is its device, a door phone's number its number in tenant 1"},
    {{"218", "822"}, "9991", 1, {}, "a port's kind is its device"},
};

// Sheets that cannot be tested on a file ("Unusual", "FromSystem"), with why. A sheet is named by its
// MMC (every selection) or its MMC and selection (tenant and group index, "304/1"), on the models
// listed (every model when none is). A listed sheet that is tested after all fails, so that the lists
// stay true.
struct Untestable {
    QString file;
    QStringList sheets;
    const char *reason;
    QList<quint8> models = {};
};

const QList<quint8> Models9To12 = {9, 10, 11, 12};

// The sheets that show no data row on a file: nothing to change there.
const QList<Untestable> NoRow = {
    {"Unusual",
     {"207", "304", "314", "400", "401", "402", "403",   "404", "405", "406",  "408", "410", "411",
      "412", "413", "414", "415", "416", "417", "418",   "419", "421", "422",  "425", "428", "430",
      "433", "434", "435", "436", "437", "503", "614/1", "741", "803", "4251", "7511"},
     "the sheet shows no data row on this file"},
    {"FromSystem",
     {"125", "407", "607", "705", "731", "740", "752", "753", "852", "7531"},
     "the sheet shows no data row on this file"},
    {"", {"219", "609", "830", "8301"}, "the sheet shows no data row on this file", Models9To12},
};

// Why no cell of a sheet can be changed, beside a sheet without a data row; shared with the road of a
// change taken back.
const QList<Untestable> NoChangeWhy = {
    {"FromSystem",
     {"507", "512", "513"},
     "an entry is a pair of numbers: one number alone is refused, and the file has no entry"},
    {"Unusual", {"515"}, "each entry of the file lacks one of its numbers: the Save refuses the sheet until they are completed"},
    {"FromSystem", {"833"}, "an address takes its four parts at once, and the file has none"},
    {"Unusual", {"601", "603"}, "the sheet shows no data column on this file"},
    {"Unusual",
     {"6031"},
     "no group of the file has a number in the tenant: every column is empty, and a value put there has no group"},
    {"", {"810/1", "8351", "9991"}, "no cell of this view takes an edit on this file"},
    {"FromSystem", {"816"}, "with the second choice of its selector (no record) no cell takes an edit"},
    {"Unusual", {"217", "306/0"}, "the cell takes a station not in use yet, and every station of the file is in use"},
    {"FromSystem", {"722", "723"}, "a key takes a feature picked from the list its letters open: no typed value stands alone"},
};

// What a sheet needs of a file to show a data row where neither file has one, given before the sheet
// opens, by MMC: a station enabled for messages or conference groups, a port the message list marks,
// a card of the kind the sheet lists (in slot 7 of cabinet 1, a free slot of both files), a numbered
// port among the kinds' ports or of the IP phone's device, a port with a state, a complete entry.
const QString NumberedStation =
    QStringLiteral(R"((SELECT max(port_no) FROM "724" WHERE device = 0 AND trim(coalesce(tenant1_no, '')) <> ''))");
const QString FirstStation = QStringLiteral(R"((SELECT min(port_no) FROM "724" WHERE device = 0))");
QString CardInSlot7(int card)
{
    return QStringLiteral(R"(INSERT INTO "999" VALUES (0, 6, %1, 0))").arg(card);
}
const QMap<qint16, QStringList> RowsGiven = {
    {117,
     {QStringLiteral(R"(DELETE FROM "611" WHERE port_no = %1)").arg(NumberedStation),
      QStringLiteral(R"(INSERT INTO "611" VALUES (%1, 1))").arg(NumberedStation)}},
    {118,
     {QStringLiteral(R"(DELETE FROM "612" WHERE port_no = %1)").arg(NumberedStation),
      QStringLiteral(R"(INSERT INTO "612" VALUES (%1, 1))").arg(NumberedStation)}},
    // A port the sheet lists (type 1), and the first station, numbered 201, as a port of type 5, whose
    // number the cell takes.
    {222,
     {QStringLiteral(R"(UPDATE "724" SET tenant1_no = '201' WHERE port_no = %1 AND trim(coalesce(tenant1_no, '')) = '')")
          .arg(FirstStation),
      QStringLiteral(R"(DELETE FROM "221" WHERE port_no IN (%1, %2))").arg(NumberedStation, FirstStation),
      QStringLiteral(R"(INSERT INTO "221" VALUES (%1, 1), (%2, 5))").arg(NumberedStation, FirstStation)}},
    {218, {CardInSlot7(3)}},
    {737, {CardInSlot7(3)}},
    {736,
     {CardInSlot7(3), QStringLiteral(R"(DELETE FROM "9991" WHERE port_no = 59)"),
      QStringLiteral(R"(INSERT INTO "9991" VALUES (59, 15, 0, 6, 3))")}},
    {431, {CardInSlot7(35)}},
    {751, {CardInSlot7(24)}},
    {808, {CardInSlot7(33)}},
    {831, {CardInSlot7(31)}},
    {8311, {CardInSlot7(31)}},
    {836, {CardInSlot7(31)}},
    {822, {QStringLiteral(R"(UPDATE "724" SET tenant1_no = '4119' WHERE port_no = 119)")}},
    {840, {QStringLiteral(R"(UPDATE "724" SET device = 58 WHERE port_no = %1)").arg(NumberedStation)}},
    {846, {QStringLiteral(R"(UPDATE "724" SET device = 58 WHERE port_no = %1)").arg(NumberedStation)}},
    {853, {QStringLiteral(R"(INSERT INTO "853" VALUES (%1, 0, 0))").arg(NumberedStation)}},
    // An entry takes its five numbers at once: a file without entries gets one.
    {515, {QStringLiteral(R"(INSERT INTO "515" SELECT 0, 26, 3, 29, 10, 25 WHERE NOT EXISTS (SELECT 1 FROM "515"))")}},
};

// The statements that give the case's sheet its rows: those of RowsGiven, and on the file as the
// simulated system holds it, whose factory numbering has no port in the second tenant, the same
// numbers in the second tenant as in the first for a sheet shown in the second tenant.
QStringList RowsGivenFor(const NetCase &c)
{
    QStringList statements = RowsGiven.value(c.mmc);
    if (c.kind == FileKind::FromSystem && c.tenant != 0)
        statements << QStringLiteral(R"(UPDATE "724" SET tenant2_no = tenant1_no WHERE trim(coalesce(tenant1_no, '')) <> '')");
    return statements;
}

// The reason `list` gives why a case cannot be tested; nothing when it is not listed.
std::optional<QString> ListedReason(const QList<Untestable> &list, const NetCase &c)
{
    static const char *const kinds[] = {"Unusual", "FileNew", "FromSystem", "Downloaded", "Upgraded"};
    for (const Untestable &u : list)
        if ((u.file.isEmpty() || u.file == QLatin1String(kinds[int(c.kind)])) &&
            (u.models.isEmpty() || u.models.contains(c.model)) &&
            (u.sheets.contains(QString::number(c.mmc)) ||
             u.sheets.contains(QStringLiteral("%1/%2").arg(c.mmc).arg(c.tenant + c.group))))
            return QString::fromLatin1(u.reason);
    return std::nullopt;
}

// Why a case cannot be tested: a sheet without a data row on its file, or a listed reason.
std::optional<QString> UntestableReason(const NetCase &c, const QList<Untestable> &why)
{
    if (const std::optional<QString> reason = ListedReason(NoRow, c))
        return reason;
    return ListedReason(why, c);
}

TEST_P(OneCellChangedTest, OnlyThatCellsRecordIsWritten)
{
    const NetCase &c = GetParam();
    RegisterSheetRulesAndGroups(); // a value is typed: the editing rules as the program has them
    const std::optional<QString> listed = UntestableReason(c, NoChangeWhy);
    AddPortsTheCardsLack();
    for (const QString &sql : RowsGivenFor(c))
        Execute(sql);
    frmChild *sheet = OpenCase(c);
    ASSERT_NE(sheet, nullptr);
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));
    // A value the Save refuses writes nothing: the next is tried.
    quint8 save = FnSave;
    QStringList refused;
    const std::optional<CellEdit> edit = ChangeOneCell(
        *sheet, scripted(),
        [&](const CellEdit &) {
            scripted().Clear();
            sheet->ExcutetbrChildFunction(save);
            // A question the user answers Yes to go on (a key set that replaces keys stations hold of
            // their own) refuses nothing; any other message does.
            const QList<ui::Question> &asked = scripted().Questions();
            return std::all_of(asked.begin(), asked.end(), [](const ui::Question &q) {
                return q.kind == ui::QuestionKind::MsgBox && (q.style & 0x70) == ui::vbQuestion;
            });
        },
        &refused);
    if (!edit) {
        if (listed)
            GTEST_SKIP() << listed->toStdString();
        FAIL() << "MMC " << c.mmc << ": " << NoChangeText(ShownGrid(*sheet)) << ", and the sheet is not listed."
               << (refused.isEmpty() ? "" : " The Save refused:\n") << refused.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(listed) << "listed as untestable, but cell " << edit->row << "," << edit->col << " took \""
                         << edit->now.toStdString() << "\": " << listed.value_or(QString()).toStdString();
    const Snapshot after = Take(file_, file_ + QStringLiteral(".after"));
    QString own = QString::number(c.mmc);
    for (const QString &name : SheetNames(c))
        own = TableOfSheet.value(name, own);
    QMap<QString, WritesMore> more;
    for (const WritesMore &w : OneCellWritesMore)
        for (const QString &name : SheetNames(c))
            if (w.sheets.contains(name))
                more.insert(w.table.isEmpty() ? own : w.table, w);
    QSet<QString> written{own};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        written.insert(it.key());
    QStringList problems = Differences(before, after, {}, written);
    bool changeWritten = false;
    for (const QString &table : written) {
        int added = 0;
        const QStringList lost = LostRows(before.Rows(table), after.Rows(table), &added);
        const QStringList gained = LostRows(after.Rows(table), before.Rows(table));
        changeWritten = changeWritten || added > 0 || !lost.isEmpty();
        const QString first = (lost + gained).value(0);
        const QString example = first.left(160);
        if (!more.contains(table)) {
            if (added > 1 || lost.size() > 1)
                problems << QStringLiteral("table %1: %2 records added, %3 changed or deleted, e.g. %4")
                                .arg(table)
                                .arg(added)
                                .arg(lost.size())
                                .arg(example);
            continue;
        }
        const WritesMore &w = more.value(table);
        if (w.records > 0 && std::max(int(lost.size()), added) > w.records)
            problems << QStringLiteral("table %1: %2 records added, %3 changed or deleted, where %4 may be (%5), e.g. %6")
                            .arg(table)
                            .arg(added)
                            .arg(lost.size())
                            .arg(w.records)
                            .arg(QLatin1String(w.reason), example);
        for (int f : w.same)
            for (const QString &row : lost + gained)
                if (row.section(QLatin1Char(' '), f, f) != first.section(QLatin1Char(' '), f, f)) {
                    problems << QStringLiteral("table %1: field %2 differs among the records written (%3): %4 and %5")
                                    .arg(table)
                                    .arg(f)
                                    .arg(QLatin1String(w.reason), example, row.left(160));
                    break;
                }
    }
    if (!changeWritten)
        problems << QStringLiteral("the change was not written");
    EXPECT_TRUE(problems.isEmpty()) << "MMC " << c.mmc << ", cell " << edit->row << "," << edit->col << " \""
                                    << edit->was.toStdString() << "\" -> \"" << edit->now.toStdString() << "\":\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

// Each sheet and selection in English on the unusual file and on the file as the simulated system holds
// it, where most rows have no record: on `model`, or the first model the sheet shows on when it does
// not show on that one; with `everyModel` on every model it shows on.
QList<NetCase> EachSheetOnce(quint8 model, bool everyModel)
{
    const QMap<qint16, QList<quint8>> shownOn = SheetModels(true);
    QList<NetCase> unusual, fromSystem;
    QSet<QString> seen;
    for (const NetCase &c : NetCases()) {
        const QString key = QStringLiteral("%1/%2/%3").arg(c.mmc).arg(c.tenant).arg(c.group);
        if (c.kind != FileKind::Unusual || seen.contains(key))
            continue;
        seen.insert(key);
        const QList<quint8> models = shownOn.value(c.mmc);
        const QList<quint8> chosen = everyModel ? models : QList<quint8>{models.contains(model) ? model : models.value(0)};
        for (quint8 m : chosen) {
            NetCase one = c;
            one.language = 0;
            one.model = m;
            unusual << one;
            one.kind = FileKind::FromSystem;
            fromSystem << one;
        }
    }
    return unusual + fromSystem;
}

// The nets of a changed cell: CI on model 13, ORVIK_SAVE_NET=full on every model.
QList<NetCase> OneCellCases()
{
    return EachSheetOnce(13, FullMatrix());
}

INSTANTIATE_TEST_SUITE_P(OneCell, OneCellChangedTest, ::testing::ValuesIn(OneCellCases()), NetCaseName);

// ---------------------------------------------------------------- a byte of two halves

// The sheets that show one byte as two halves, with the field and the column of its lower half (the
// half every country shows where the sheet shows one at all).
struct HalvesSheet {
    int field;
    int lowCol;
    qint16 lowBase;
};
const QMap<qint16, HalvesSheet> HalvesSheets = {{425, {22, 24, 30}}, {4251, {20, 22, 20}}, {430, {24, 25, 30}}};

// The value of column `col` of a row of Snapshot::Rows (rowid first): Null, or its stored bytes as text.
QString HalvesFieldOf(const QString &row, int col)
{
    const QString value = row.section(QLatin1Char(' '), col + 2, col + 2);
    if (value.section(QLatin1Char('/'), 0, 0) == QLatin1String("5"))
        return QStringLiteral("Null");
    return QString::fromLatin1(QByteArray::fromHex(value.section(QLatin1Char('/'), 1, 1).toLatin1()));
}

class HalvesNetTest : public UnusualFilesTest {};

// The lower half of every row is given another entry of its list and saved: each record written keeps
// the upper half's bits (where its byte was set) and every other field, whatever the upper half holds
// (the file gives some a code without a text).
TEST_P(HalvesNetTest, AChangedHalfLeavesTheOtherHalfAsStored)
{
    const NetCase &c = GetParam();
    const HalvesSheet halves = HalvesSheets.value(c.mmc);
    RegisterSheetRulesAndGroups();
    // Numbered ports of the sheets' devices, whose records the file gives the bytes of ports 1 and 3 of
    // every four: pairs 32-33 and 34-35 of device 24, 36-37 and 38-39 of device 32, ports 69 to 71 of
    // device 30.
    QStringList numbered;
    for (int port = 32; port <= 71; ++port) {
        const int device = port <= 35 ? 24 : port <= 39 ? 32 : port >= 69 ? 30 : -1;
        if (device >= 0)
            numbered << QStringLiteral("(%1, %2, '%3', NULL)").arg(port).arg(device).arg(4000 + port);
    }
    Execute(QStringLiteral("DELETE FROM \"724\" WHERE port_no BETWEEN 32 AND 39 OR port_no BETWEEN 69 AND 71;"
                           "INSERT INTO \"724\" VALUES ") +
            numbered.join(QStringLiteral(", ")));
    frmChild *sheet = OpenCase(c);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    ASSERT_GT(g.Rows(), g.FixedRows()) << "the file gives the sheet no row";
    const QString table = QString::number(c.mmc);
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));
    dao::Recordset items = OpenItemRows(c.mmc);
    const QString first = GetItemText(items, qint16(halves.lowBase + 1)), second = GetItemText(items, qint16(halves.lowBase + 2));
    items.Close();
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        ASSERT_TRUE(g.SimulateEdit(r, halves.lowCol, runtime::Trim(g.TextMatrix(r, halves.lowCol)) == first ? second : first));
    scripted().Clear();
    quint8 save = FnSave;
    sheet->ExcutetbrChildFunction(save);
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    const Snapshot after = Take(file_, file_ + QStringLiteral(".after"));
    const QStringList others = Differences(before, after, {}, {table});
    EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char('\n')).toStdString();
    const QStringList was = before.Rows(table), is = after.Rows(table);
    ASSERT_GE(is.size(), was.size());
    QStringList problems;
    int written = 0;
    for (qsizetype i = 0; i < was.size(); ++i) {
        if (was[i] == is[i])
            continue;
        ++written;
        const int fields = int(was[i].count(QLatin1Char(' '))) - 1;
        for (int f = 0; f < fields; ++f) {
            const QString old = HalvesFieldOf(was[i], f), now = HalvesFieldOf(is[i], f);
            if (f != halves.field && old != now)
                problems << QStringLiteral("field %1: %2 -> %3 in %4").arg(f).arg(old, now, was[i].left(60));
            else if (f == halves.field && old != QLatin1String("Null") && old != QLatin1String("255") &&
                     (old.toInt() >> 4) != (now.toInt() >> 4))
                problems << QStringLiteral("the upper half: byte %1 -> %2 in %3").arg(old, now, was[i].left(60));
        }
    }
    EXPECT_GT(written, 0) << "no record was written";
    EXPECT_TRUE(problems.isEmpty()) << "MMC " << c.mmc << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
}

// On the unusual file in English: CI on model 13, ORVIK_SAVE_NET=full on every model.
QList<NetCase> HalvesCases()
{
    QList<NetCase> cases;
    for (const NetCase &c : OneCellCases())
        if (HalvesSheets.contains(c.mmc) && c.kind == FileKind::Unusual)
            cases << c;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Halves, HalvesNetTest, ::testing::ValuesIn(HalvesCases()), NetCaseName);

} // namespace
