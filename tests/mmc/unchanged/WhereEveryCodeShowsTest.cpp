// A stored code outside its column's own list shows as its number, on every coded cell of every sheet
// that lists its cells (SheetBehaviour::cells: the maps its loader and saver walk), and a Save without
// an edit keeps it. A coded cell showed the item text of any code + base: "Tone", a dial mode's
// text, in the column of the signal mode, whose own list ends before it; a user who saw it could not
// tell what the system holds.
//
// For each coded cell (an item code, or one half of a byte of two) of each map, on the simulated
// system's file and on that file given unusual values (every row the sheet shows given its record, the
// ports of the pairs and of device 30 added; a file that holds no record of a sheet's coded cells skips
// it): the cells that show the field are found by storing two of its codes in every record of the map's table; the codes the cell's own list offers are those
// its editor offers; a code outside them (one with another column's item text where there is one) is
// stored, and every cell of the field must show its number. CI runs model 13; ORVIK_SAVE_NET=full every
// model 9 to 16.
#include "link/codec/RecordKeys.h"
#include "print/file/PrintFile.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/ItemText.h"
#include "support/StoredField.h"

#include <QComboBox>
#include <QRegularExpression>

namespace {

// The sheets that list their cells, from the groups' registrations: each MMC of the tree (the sheet
// it is drawn as) whose behaviour gives cells, on the models of the run.
QList<NetCase> CodedSheetCases()
{
    return WithGroupsRegistered([] {
        QList<NetCase> cases;
        const bool full = FullMatrix();
        const QMap<qint16, QList<quint8>> models = SheetModels(true);
        for (auto it = models.cbegin(); it != models.cend(); ++it) {
            const QList<qint16> drawnAs = BehaviourOf(it.key()).drawnAs;
            const QList<qint16> numbers = drawnAs.isEmpty() ? QList<qint16>{it.key()} : drawnAs;
            if (std::none_of(numbers.begin(), numbers.end(), [](qint16 mmc) { return bool(BehaviourOf(mmc).cells); }))
                continue;
            for (quint8 model : it.value())
                for (FileKind kind : {FileKind::FromSystem, FileKind::Unusual})
                    if (full || model == 13)
                        cases.append({it.key(), 0, 0, model, 0, kind});
        }
        return cases;
    });
}

// The MMCs whose editing rules give some cell a list of item texts (a BeforeEdit position of kind 2),
// from the reference data.
QSet<qint16> MmcsWithCodeLists()
{
    QSet<qint16> mmcs;
    sqlite3 *db = nullptr;
    const QByteArray path = (QStringLiteral(ORVIK_BUILD_DB100) + QStringLiteral("/SheetInfo.mdb")).toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT DISTINCT mmc_no FROM BeforeEdit WHERE KindDigits LIKE '%2%'", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            mmcs.insert(qint16(sqlite3_column_int(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return mmcs;
}

// The sheets that list no cells of their own but whose rules give a cell a list of item codes: each MMC
// of the tree whose own number, the numbers it is drawn as or its entries' rule numbers have such a
// list, on the models of the run.
QList<NetCase> ListedCodeSheetCases()
{
    return WithGroupsRegistered([] {
        QList<NetCase> cases;
        const bool full = FullMatrix();
        const QSet<qint16> listed = MmcsWithCodeLists();
        const QMap<qint16, QList<quint8>> models = SheetModels(true);
        for (auto it = models.cbegin(); it != models.cend(); ++it) {
            const SheetBehaviour behaviour = BehaviourOf(it.key());
            const QList<qint16> numbers = behaviour.drawnAs.isEmpty() ? QList<qint16>{it.key()} : behaviour.drawnAs;
            if (std::any_of(numbers.begin(), numbers.end(), [](qint16 mmc) { return bool(BehaviourOf(mmc).cells); }))
                continue;
            QList<qint16> rules = numbers;
            for (qint16 mmc : numbers)
                rules += BehaviourOf(mmc).entryRules;
            if (std::none_of(rules.begin(), rules.end(), [&](qint16 mmc) { return listed.contains(mmc); }))
                continue;
            if (!HasSheetSaver(it.key() == 845 ? qint16(8450) : it.key()))
                continue;
            for (quint8 model : it.value())
                for (FileKind kind : {FileKind::FromSystem, FileKind::Unusual})
                    if (full || model == 13)
                        cases.append({it.key(), 0, 0, model, 0, kind});
        }
        return cases;
    });
}

// A map's cells that hold a code: an item code, or one half of a byte of two.
bool Coded(const fieldcells::Cell &cell)
{
    return cell.kind == fieldcells::Kind::Code || cell.kind == fieldcells::Kind::Half;
}

// Two maps list the same cells.
bool SameCells(const QList<fieldcells::SheetMap> &a, const QList<fieldcells::SheetMap> &b)
{
    const auto key = [](const QList<fieldcells::SheetMap> &maps) {
        QStringList cells;
        for (const fieldcells::SheetMap &map : maps)
            for (const fieldcells::Cell &cell : map.cells)
                cells << QStringLiteral("%1/%2/%3/%4/%5")
                             .arg(map.mmc)
                             .arg(cell.at)
                             .arg(cell.field)
                             .arg(int(cell.kind))
                             .arg(cell.base);
        return cells;
    };
    return key(a) == key(b);
}

// The unusual file of these tests: the system's file (its numbering, groups and cards) given unusual
// values, made once per model. A file made new numbers no group and holds no trunk, so that the sheets
// of most coded cells would show no row on it.
QString UnusualSystemFile(quint8 model)
{
    static QTemporaryDir dir;
    static QMap<quint8, QString> made;
    if (made.contains(model))
        return made.value(model);
    const QString path = dir.filePath(QStringLiteral("unusual-system-%1.zvk").arg(model));
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(BaseFile(FileKind::FromSystem, model), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    FillEveryTable(path);
    made.insert(model, path);
    return path;
}

// The print file's section of an MMC as the file stands; what a failing writer wrote of it.
QString PrintedSection(qint16 mmc)
{
    try {
        return printfile::MmcBody(mmc);
    } catch (const printfile::PartialBody &partial) {
        return partial.lines;
    } catch (...) {
        return {};
    }
}

// How often a text stands in a section as a word of its own.
qsizetype Occurrences(const QString &section, const QString &text)
{
    const QRegularExpression word(QStringLiteral("(?<![\\w])%1(?![\\w])").arg(QRegularExpression::escape(text)));
    qsizetype count = 0;
    for (auto it = word.globalMatch(section); it.hasNext(); it.next())
        ++count;
    return count;
}

// A code from `first` to `last` (item code `base` + code) outside the texts a cell's editor offers: one
// with an item text of the MMC, another list's, where there is one (the code whose text the cell would
// take for its own), else one without a text; and that other list's text. `skip` leaves out codes the
// field cannot hold as a setting.
struct Outside {
    std::optional<int> code;
    QString otherText;
};
Outside OutsideCode(dao::Recordset &items, int base, int first, int last, const QStringList &offered,
                    const std::function<bool(int)> &skip = {})
{
    std::optional<int> withoutText;
    for (int code = first; code <= last; ++code) {
        if (skip && skip(code))
            continue;
        const QString text = GetItemText(items, qint16(base + code));
        if (text.isEmpty() && !withoutText)
            withoutText = code;
        else if (!text.isEmpty() && !offered.isEmpty() && !offered.contains(text))
            return {code, text};
    }
    return {withoutText, QString()};
}

class WhereEveryCodeShowsTest : public WhereEachFieldShowsTest {
protected:
    void SetUp() override
    {
        WhereEachFieldShowsTest::SetUp();
        if (HasFatalFailure() || GetParam().kind != FileKind::Unusual)
            return;
        SystemDb.Close();
        QFile::remove(file_);
        ASSERT_TRUE(QFile::copy(UnusualSystemFile(GetParam().model), file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file_);
    }

    // The view of the case's sheet: its group selector at `group` (a selector that shows a setting of the
    // sheet is left as loaded), the sheet loaded again.
    void Show(frmChild &sheet, int group)
    {
        ActivateSheet(&sheet);
        if (!RemembersCells(*sheet.cboGroup) && sheet.cboGroup->currentIndex() != group)
            sheet.cboGroup->setCurrentIndex(group);
        qint16 mmc = sheet.MmcNumber(), tenant = sheet.TenantIndex(), index = sheet.GroupIndex();
        LoadSheet(sheet, mmc, tenant, index);
    }

    // The number the view is drawn as (its cells): the sheet's own, or the sub-sheet of the group entry;
    // and the number whose rules and item texts its cells have (the entry's own, where entries have
    // rules of their own).
    static qint16 DrawnAs(frmChild &sheet, int group)
    {
        const QList<qint16> drawnAs = BehaviourOf(sheet.MmcNumber()).drawnAs;
        return drawnAs.isEmpty() ? sheet.MmcNumber() : drawnAs.value(group == 0 ? 0 : 1);
    }
    static qint16 RulesOf(frmChild &sheet, int group)
    {
        const qint16 drawn = DrawnAs(sheet, group);
        return BehaviourOf(drawn).entryRules.value(group, drawn);
    }

    // The texts the editor of cell (row, col) offers; none for a cell without a list.
    static QStringList EditorEntries(grid::FlexGrid &g, int row, int col)
    {
        g.Select(row, col);
        if (g.Editable() == 0)
            return {};
        g.EditCell();
        if (!g.IsEditing())
            return {};
        QStringList entries = g.ComboEntries();
        g.CancelEdit();
        entries.removeAll(QString());
        return entries;
    }

    // The shape of a view: its rows and columns, and which of them are hidden. Views of one shape draw a
    // field in the same cells or in none (the entries of a selector of stations, each the same rows of
    // ports): a field none of whose cells one view showed is not looked for in the others.
    static QString Shape(grid::FlexGrid &g)
    {
        QString shape = QStringLiteral("%1x%2:").arg(g.Rows()).arg(g.Cols());
        for (int r = 0; r < g.Rows(); ++r)
            shape += g.RowHeight(r) == 0 ? QLatin1Char('-') : QLatin1Char('r');
        for (int c = 0; c < g.Cols(); ++c)
            shape += g.ColWidth(c) == 0 ? QLatin1Char('-') : QLatin1Char('c');
        return shape;
    }
    // The fields (" table T field F") that showed in no cell of a view, by the view's shape.
    QHash<QString, QSet<QString>> unseen_;

    // What the check of one cell found: its faults, or why the view shows nothing of it.
    struct Checked {
        QStringList faults;
        QString notShown;
    };
    // What the checks of a case found: their faults, how many checked something, and why the others
    // did not.
    struct Tally {
        QStringList faults, notShown;
        int checked = 0;
        void Add(const Checked &found)
        {
            faults << found.faults;
            if (found.notShown.isEmpty())
                ++checked;
            else
                notShown << found.notShown;
        }
    };
    Checked CheckCell(frmChild &sheet, int group, const fieldcells::SheetMap &map, const fieldcells::Cell &cell);
    Checked CheckField(frmChild &sheet, int group, const QString &table, const QString &column);

    // The views of the case's sheet to check: each entry of its group selector, or the one it shows.
    static int Views(frmChild &sheet)
    {
        return sheet.cboGroup->isHidden() || RemembersCells(*sheet.cboGroup) ? 1 : std::max(1, int(sheet.cboGroup->count()));
    }
    // The fields found to pack several settings (" table T field F"), checked in no other view; and those
    // a view showed in cells none of which has a list of codes: the views of a sheet draw a field's cells
    // alike, so that no other view is checked for them either.
    QSet<QString> packed_, settled_;
    // The print file's sections of the sheet, of the number its view is drawn as and of the field's table,
    // printed with a code of the cell's list (`listed`) stored and then with `code`, whose item text
    // `text` is another list's: no section may print that text for it, as the cell does not show it.
    QStringList PrintKeeps(const QList<qint16> &sections, const QString &where, StoredField &field, int listed, int code,
                           const QString &text);
    // An unchanged Save, which must keep `code` in every record of the field: its faults.
    QStringList SaveKeeps(frmChild &sheet, const QString &where, const QString &table, const QString &column, int code);
};

QStringList WhereEveryCodeShowsTest::PrintKeeps(const QList<qint16> &sections, const QString &where, StoredField &field,
                                                int listed, int code, const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    QList<qint16> numbers;
    for (qint16 mmc : sections)
        if (!numbers.contains(mmc))
            numbers << mmc;
    QList<qsizetype> before;
    field.Store(QString::number(listed));
    for (qint16 mmc : numbers)
        before << Occurrences(PrintedSection(mmc), text.trimmed());
    field.Store(QString::number(code));
    QStringList faults;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        if (Occurrences(PrintedSection(numbers[i]), text.trimmed()) > before[i])
            faults << QStringLiteral("%1: stored code %2 prints as \"%3\" in the print file's section of %4")
                          .arg(where)
                          .arg(code)
                          .arg(text.trimmed())
                          .arg(numbers[i]);
    return faults;
}

QStringList WhereEveryCodeShowsTest::SaveKeeps(frmChild &sheet, const QString &where, const QString &table, const QString &column,
                                               int code)
{
    QStringList faults;
    if (!sheet.ButtonEnabled(FnSave))
        return faults;
    scripted().Clear();
    quint8 save = FnSave;
    sheet.ExcutetbrChildFunction(save);
    if (!scripted().MsgBoxTexts().isEmpty())
        faults << QStringLiteral("%1: the Save without an edit says \"%2\"")
                      .arg(where, scripted().MsgBoxTexts().join(QLatin1Char('|')));
    const QList<QStringList> changed =
        QueryFile(file_, QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" IS NOT %3").arg(table, column).arg(code));
    if (changed.value(0).value(0) != QStringLiteral("0"))
        faults << QStringLiteral("%1: the Save without an edit changed %2 records of code %3")
                      .arg(where, changed.value(0).value(0))
                      .arg(code);
    return faults;
}

// The faults of one field of a sheet without a map of its cells, in the view `group`: the cells that show
// it are those that two of its values show apart; of them, those whose editor offers item texts and which
// show an item text of the rule MMC for one of the two values (the code of a text less the value is the
// cell's offset). A code outside the texts the editor offers (another list's where there is one) is
// stored, and every such cell must show its number.
WhereEveryCodeShowsTest::Checked WhereEveryCodeShowsTest::CheckField(frmChild &sheet, int group, const QString &table,
                                                                     const QString &column)
{
    const QString where =
        QStringLiteral("MMC %1 view %2, table %3 field %4").arg(sheet.MmcNumber()).arg(group).arg(table, column);
    // A field that packs several settings in one view does so in every view.
    if (packed_.contains(where.section(QLatin1Char(','), 1)))
        return {{}, where + QStringLiteral(": the field packs several settings")};
    if (settled_.contains(where.section(QLatin1Char(','), 1)))
        return {{}, where + QStringLiteral(": another view showed it in no cell of a list of codes")};
    if (unseen_.value(Shape(*sheet.grdForm)).contains(where.section(QLatin1Char(','), 1)))
        return {{}, where + QStringLiteral(": a view of the same shape showed no cell of it")};
    StoredField field(file_, table, column);
    grid::FlexGrid &g = *sheet.grdForm;
    field.Store(QStringLiteral("0"));
    Show(sheet, group);
    const Grid first = Cells(g);
    field.Store(QStringLiteral("1"));
    Show(sheet, group);
    const Grid second = Cells(g);
    dao::Recordset items = OpenItemRows(sheet.RuleMmc());
    const auto codeOf = [&](const QString &text) -> std::optional<int> {
        const QString shown = text.trimmed();
        if (shown.isEmpty() || shown == QStringLiteral("0") || shown == QStringLiteral("1"))
            return std::nullopt;
        for (int code = 0; code <= 400; ++code)
            if (GetItemText(items, qint16(code)).trimmed() == shown)
                return code;
        return std::nullopt;
    };
    // The coded cells of the field: (row, col), the offset and the texts its editor offers.
    struct Coded {
        int row, col, offset;
        QStringList offered;
    };
    QList<Coded> coded;
    const QList<QPair<int, int>> changed = ChangedCells(first, second);
    if (changed.isEmpty())
        unseen_[Shape(g)].insert(where.section(QLatin1Char(','), 1));
    for (const auto &[r, c] : changed) {
        if (r < g.FixedRows() || c < g.FixedCols() || g.RowHeight(r) == 0 || g.ColWidth(c) == 0)
            continue;
        std::optional<int> offset;
        if (const std::optional<int> code = codeOf(second[r][c]))
            offset = *code - 1;
        else if (const std::optional<int> zero = codeOf(first[r][c]))
            offset = *zero;
        if (!offset)
            continue;
        const QStringList offered = EditorEntries(g, r, c);
        if (offered.isEmpty() || !offered.contains(GetItemText(items, qint16(*offset + (codeOf(second[r][c]) ? 1 : 0)))))
            continue;
        coded.append({r, c, *offset, offered});
    }
    if (coded.isEmpty()) {
        items.Close();
        if (!changed.isEmpty())
            settled_.insert(where.section(QLatin1Char(','), 1));
        return {{}, where + QStringLiteral(": no cell of it shows a code of a list")};
    }
    // A code with another list's item text, else one without a text, outside what the first cell offers.
    const Coded &cell = coded.first();
    const auto [code, otherText] = OutsideCode(items, cell.offset, 2, 254, cell.offered);
    items.Close();
    if (!code)
        return {};
    Checked checked;
    checked.faults << PrintKeeps({sheet.MmcNumber(), DrawnAs(sheet, group), qint16(table.toInt())}, where, field, 0, *code,
                                 otherText);
    field.Store(QString::number(*code));
    Show(sheet, group);
    // A field of bits or of halves (a mask of ports, two settings in a byte) shows a part of the value in
    // each cell: its third value changes cells its first two did not.
    // A field whose value decides the rows the sheet lists is no cell's code.
    const Grid third = Cells(g);
    if (third.size() != first.size())
        return {{}, where + QStringLiteral(": its value changes the rows the sheet shows")};
    const QList<QPair<int, int>> changedBefore = ChangedCells(first, second);
    for (const auto &[r, c] : ChangedCells(first, third))
        if (!changedBefore.contains(QPair<int, int>(r, c))) {
            packed_.insert(where.section(QLatin1Char(','), 1));
            return {{}, where + QStringLiteral(": the field packs several settings")};
        }
    for (const Coded &c : coded)
        if (g.TextMatrix(c.row, c.col).trimmed() != QString::number(*code))
            checked.faults << QStringLiteral("%1: stored code %2 shows \"%3\" at row %4, column %5, where its list offers %6")
                                  .arg(where)
                                  .arg(*code)
                                  .arg(g.TextMatrix(c.row, c.col), QString::number(c.row), QString::number(c.col))
                                  .arg(c.offered.join(QStringLiteral(", ")));
    checked.faults << SaveKeeps(sheet, where, table, column, *code);
    return checked;
}

// The faults of one coded cell of a map in the view `group` of the sheet; a cell the view shows no
// record of is said so (it checks nothing).
WhereEveryCodeShowsTest::Checked WhereEveryCodeShowsTest::CheckCell(frmChild &sheet, int group, const fieldcells::SheetMap &map,
                                                                    const fieldcells::Cell &cell)
{
    const qint16 drawn = DrawnAs(sheet, group);
    const QString where = QStringLiteral("MMC %1 view %2, table %3 field %4 (at %5)")
                              .arg(drawn)
                              .arg(group)
                              .arg(map.mmc)
                              .arg(cell.field)
                              .arg(cell.at);
    const QString table = QString::number(map.mmc);
    const QList<dao::FieldDef> defs = SystemDb.TableFields(table);
    if (cell.field >= defs.size())
        return {{}, where + QStringLiteral(": the table has no such field")};
    const bool half = cell.kind == fieldcells::Kind::Half;
    // The byte that holds `code` (from the cell's base) in the cell's place.
    const auto stored = [&](int code) { return half ? code << cell.size : code; };
    StoredField field(file_, table, defs[cell.field].name);
    if (!field.HasRecords())
        return {{}, where + QStringLiteral(": the table holds no record")};

    // The cells that show the field: those that two of its codes show apart, at the cell's place (its
    // column where the settings run across, its row where they run down).
    grid::FlexGrid &g = *sheet.grdForm;
    field.Store(QString::number(stored(0)));
    Show(sheet, group);
    const Grid first = Cells(g);
    field.Store(QString::number(stored(1)));
    Show(sheet, group);
    QList<QPair<int, int>> shows;
    for (const auto &[r, c] : ChangedCells(first, Cells(g)))
        if ((r == cell.at || c == cell.at) && g.RowHeight(r) != 0 && g.ColWidth(c) != 0)
            shows.append({r, c});
    // A view without rows, or whose column (or row) of the cell the model or version hides, shows nothing
    // of it.
    if (shows.isEmpty())
        return {{}, where + QStringLiteral(": the view shows no cell of it")};

    // A code outside the texts the cell's editor offers (OutsideCode).
    dao::Recordset items = OpenItemRows(RulesOf(sheet, group));
    const QStringList offered = EditorEntries(g, shows.first().first, shows.first().second);
    const auto [code, otherText] = OutsideCode(items, cell.base, 0, half ? 15 : 254, offered,
                                               [&](int c) { return fieldcells::IsNotSet(cell, {stored(c)}); });
    items.Close();
    if (!code)
        return {};

    Checked checked;
    QStringList &faults = checked.faults;
    // The print file's section says what the cell says (a half keeps its other half as stored).
    faults << PrintKeeps({sheet.MmcNumber(), drawn, map.mmc}, where, field, stored(0), stored(*code), otherText);
    field.Store(QString::number(stored(*code)));
    Show(sheet, group);
    for (const auto &[r, c] : shows)
        if (g.TextMatrix(r, c).trimmed() != QString::number(*code))
            faults << QStringLiteral("%1: stored code %2 shows \"%3\" at row %4, column %5, where its list offers %6")
                          .arg(where)
                          .arg(*code)
                          .arg(g.TextMatrix(r, c), QString::number(r), QString::number(c))
                          .arg(offered.isEmpty() ? QStringLiteral("no text") : offered.join(QStringLiteral(", ")));

    // An unchanged Save keeps it.
    faults << SaveKeeps(sheet, where, table, defs[cell.field].name, stored(*code));
    return checked;
}

TEST_P(WhereEveryCodeShowsTest, ACodeOutsideItsListShowsAsItsNumber)
{
    const NetCase &c = GetParam();
    AddPortsTheCardsLack();
    LangIndex = 0;
    SetLanguageTables(0);
    frmChild *sheet = ReopenWithEveryRowRecorded(c);
    ASSERT_NE(sheet, nullptr);

    Tally tally;
    int coded = 0;
    QList<fieldcells::SheetMap> before;
    const int groups = Views(*sheet);
    for (int group = 0; group < groups; ++group) {
        Show(*sheet, group);
        const qint16 drawn = DrawnAs(*sheet, group);
        const auto cells = BehaviourOf(drawn).cells;
        if (!cells)
            continue;
        // A view whose cells another showed already is not checked again.
        const QList<fieldcells::SheetMap> maps = cells(drawn, qint16(group));
        if (group > 0 && SameCells(maps, before))
            continue;
        before = maps;
        for (const fieldcells::SheetMap &map : maps)
            for (const fieldcells::Cell &cell : map.cells) {
                if (!Coded(cell) || !fieldcells::Applies(cell))
                    continue;
                ++coded;
                tally.Add(CheckCell(*sheet, group, map, cell));
            }
    }
    EXPECT_TRUE(tally.faults.isEmpty()) << tally.faults.join(QLatin1Char('\n')).toStdString();
    // What the file gives the sheet nothing to show of (a table without records, a view without rows).
    if (tally.checked == 0 && coded > 0)
        GTEST_SKIP() << "this file holds no record of a coded cell the sheet shows:\n"
                     << tally.notShown.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(SystemAndUnusualFiles, WhereEveryCodeShowsTest, ::testing::ValuesIn(CodedSheetCases()), NetCaseName);

class WhereEveryListedCodeShowsTest : public WhereEveryCodeShowsTest {};

// A sheet without a map of its cells: every field of the tables it shows (UploadTablesOf) that shows in
// a cell whose editor offers item texts.
TEST_P(WhereEveryListedCodeShowsTest, ACodeOutsideItsListShowsAsItsNumber)
{
    const NetCase &c = GetParam();
    if (BehaviourOf(c.mmc).cells)
        GTEST_SKIP() << "a sheet that lists its cells is checked by the maps";
    AddPortsTheCardsLack();
    LangIndex = 0;
    SetLanguageTables(0);
    frmChild *sheet = ReopenWithEveryRowRecorded(c);
    ASSERT_NE(sheet, nullptr);
    Tally tally;
    // The number fields of the tables the sheet shows that hold records, by table; the fields by which
    // the sheet finds a record (the table's record key) are no settings.
    QList<QPair<QString, QStringList>> fields;
    for (qint16 table : UploadTablesOf(c.mmc)) {
        const QString name = QString::number(table);
        if (QueryFile(file_, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(name)).value(0).value(0).toInt() == 0) {
            tally.notShown << QStringLiteral("table %1: the table holds no record").arg(name);
            continue;
        }
        QSet<QString> keys;
        if (const auto key = linkcodec::FindRecordKey(SheetInfoDb, table, CountryCode, SystemModel, ActiveVersion))
            for (const linkcodec::KeyField &k : key->fields)
                keys.insert(k.name);
        QStringList numbers;
        for (const dao::FieldDef &def : SystemDb.TableFields(name))
            if (!IsKeyField(def.name) && !keys.contains(def.name) &&
                (def.type == dao::Byte || def.type == dao::Integer || def.type == dao::Long))
                numbers << def.name;
        fields.append({name, numbers});
    }
    for (int group = 0; group < Views(*sheet) && !fields.isEmpty(); ++group) {
        Show(*sheet, group);
        for (const auto &[name, numbers] : fields) {
            for (const QString &column : numbers)
                tally.Add(CheckField(*sheet, group, name, column));
        }
    }
    EXPECT_TRUE(tally.faults.isEmpty()) << tally.faults.join(QLatin1Char('\n')).toStdString();
    if (tally.checked == 0)
        GTEST_SKIP() << "no field of this file shows in a cell of a list of codes:\n"
                     << tally.notShown.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(SystemAndUnusualFiles, WhereEveryListedCodeShowsTest, ::testing::ValuesIn(ListedCodeSheetCases()),
                         NetCaseName);

} // namespace
