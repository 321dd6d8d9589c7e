// Where each field of an MMC's tables shows on its sheet, found by changing the field in the file and
// seeing which cell of the reopened sheet changes: the caption of that cell's column (or row, where a
// sheet lays a record out down a column) is the caption a failure message names the field by. The
// rows of field_caption must agree with what the sheets show.
//
// CI checks a few sheets; ORVIK_SAVE_NET=full checks every sheet. ORVIK_FIELD_CAPTIONS=<file> writes
// the rows found for every sheet into that file instead of checking them (the source of
// refdata/SheetInfo/field_caption.sql).
#include "sheet/dispatch/SetSheet.h"
#include "sheet/window/SheetLayout.h"
#include "support/StoredField.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The sheets CI checks: a list of records with texts, a record laid out down a column, a masked
// passcode, the numbering of both tenants, a tenant's record down a column.
const QList<qint16> CheckedInCi = {832, 841, 101, 724, 202};

// Tables whose records are of different kinds, each shown by a sheet of its own: a field's caption
// depends on the record, so these fields are named by their place.
const QMap<qint16, const char *> RecordDecidesCaption = {
    {837, "the item of a record (SIP options, URI, server options, server URIs) decides what its bytes are"},
    {845, "the ZUB card's record and the base stations' records hold different settings"},
};

QString CaptionsFile()
{
    return QString::fromLocal8Bit(qgetenv("ORVIK_FIELD_CAPTIONS"));
}

using Grid = QList<QStringList>;

Grid Cells(grid::FlexGrid &g)
{
    Grid cells;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < g.Cols(); ++c)
            row << g.TextMatrix(r, c);
        cells << row;
    }
    return cells;
}

// A caption as one line: line ends and runs of blanks become one blank.
QString OneLine(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}

struct Found {
    QList<QPair<int, int>> cells; // (row, col) of grdForm that changed
};

// The cells of a grid that differ from what it showed before, (row, col) in row order; a grid of
// another size (a sheet that did not open) differs nowhere.
QList<QPair<int, int>> ChangedCells(const Grid &shown, const Grid &now)
{
    QList<QPair<int, int>> cells;
    if (now.size() == shown.size())
        for (int r = 0; r < now.size(); ++r)
            for (int col = 0; col < now[r].size() && col < shown[r].size(); ++col)
                if (now[r][col] != shown[r][col])
                    cells.append({r, col});
    return cells;
}

bool OneColumn(const Found &f)
{
    return std::all_of(f.cells.begin(), f.cells.end(), [&](const auto &cell) { return cell.second == f.cells.first().second; });
}
bool OneRow(const Found &f)
{
    return std::all_of(f.cells.begin(), f.cells.end(), [&](const auto &cell) { return cell.first == f.cells.first().first; });
}
// Two values of a field changed cells in one place: the same column, the same row or the same cell.
bool SamePlace(const Found &a, const Found &b)
{
    return a.cells == b.cells || (OneColumn(a) && OneColumn(b) && a.cells.first().second == b.cells.first().second) ||
           (OneRow(a) && OneRow(b) && a.cells.first().first == b.cells.first().first);
}

class WhereEachFieldShowsTest : public UnusualFilesTest {
protected:
    frmChild *Reopen(const NetCase &c)
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scripted().Clear();
        return OpenCase(c);
    }
    // The case's sheet opened afresh once every row it shows has its records (a Save with every cell
    // counted as changed), so that a field changed in the file shows whichever keys the file's own
    // records have; nullptr when it does not open.
    frmChild *ReopenWithEveryRowRecorded(const NetCase &c)
    {
        frmChild *sheet = Reopen(c);
        if (!sheet)
            return nullptr;
        ForgetLoad(*sheet->grdForm);
        quint8 save = FnSave;
        sheet->ExcutetbrChildFunction(save);
        return Reopen(c);
    }
    // The cells of the case's sheet, opened afresh; none when it does not open.
    Grid ReopenedCells(const NetCase &c)
    {
        frmChild *sheet = Reopen(c);
        return sheet ? Cells(*sheet->grdForm) : Grid();
    }

    // Rows of a query on the file's own connection, so that values the database layer would refuse
    // are read as stored.
    QList<QStringList> Query(const QString &sql) { return QueryFile(file_, sql); }

    // The statements that put `column` of every record of `table` back exactly as it is stored now;
    // "" when the table holds no record.
    QString RestoreOf(const QString &table, const QString &column)
    {
        const QList<QStringList> stored = Query(QStringLiteral("SELECT rowid, quote(%1) FROM \"%2\"").arg(column, table));
        if (stored.isEmpty())
            return QString();
        QString restore = QStringLiteral("BEGIN;");
        for (const QStringList &row : stored)
            restore += QStringLiteral("UPDATE \"%1\" SET %2 = %3 WHERE rowid = %4;").arg(table, column, row[1], row[0]);
        return restore + QStringLiteral("COMMIT;");
    }

    // The caption numbers of an MMC's mmc_text rows by their English text as one line.
    static QMap<QString, qint16> CaptionIds(qint16 mmc)
    {
        QMap<QString, qint16> ids;
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = %1").arg(mmc));
        QList<qint16> numbers;
        for (; !rs.EOF(); rs.MoveNext())
            if (!numbers.contains(qint16(rs.Value(1).toInt())))
                numbers << qint16(rs.Value(1).toInt());
        std::sort(numbers.begin(), numbers.end());
        for (qint16 id : numbers) {
            qint16 number = id, oneLine = 0, none = 0;
            const QString text = OneLine(GetHeaderText(rs, number, oneLine, none));
            if (!text.isEmpty() && !ids.contains(text))
                ids.insert(text, id);
        }
        rs.Close();
        return ids;
    }
};

// The caption of a cell: the lowest fixed row's text above it, or the rightmost fixed column's text
// beside it.
QString ColumnCaption(const Grid &g, int fixedRows, int col)
{
    for (int r = fixedRows - 1; r >= 0; --r)
        if (!g[r][col].trimmed().isEmpty())
            return g[r][col];
    return QString();
}
QString RowCaption(const Grid &g, int fixedCols, int row)
{
    for (int c = fixedCols - 1; c >= 0; --c)
        if (!g[row][c].trimmed().isEmpty())
            return g[row][c];
    return QString();
}

TEST_P(WhereEachFieldShowsTest, FieldCaptionRowsAgreeWithTheSheet)
{
    const NetCase &c = GetParam();
    const bool writing = !CaptionsFile().isEmpty();
    if (!writing && !FullMatrix() && !CheckedInCi.contains(c.mmc))
        GTEST_SKIP() << "checked with ORVIK_SAVE_NET=full";
    AddPortsTheCardsLack();
    frmChild *sheet = ReopenWithEveryRowRecorded(c);
    ASSERT_NE(sheet, nullptr);
    const Grid shown = Cells(*sheet->grdForm);
    const int fixedRows = sheet->grdForm->FixedRows(), fixedCols = sheet->grdForm->FixedCols();
    QList<qint16> tables = UploadTablesOf(c.mmc);
    if (c.mmc == 709 && c.group > 0)
        tables = {qint16(7090 + c.group)};

    // The MMC whose captions the sheet shows.
    const qint16 captionMmc = LayoutMmcOf(c.mmc, c.group);
    const QMap<QString, qint16> ids = CaptionIds(captionMmc);

    QStringList rows, problems, shownAs;
    for (qint16 table : tables) {
        if (RecordDecidesCaption.contains(table))
            continue;
        const QString name = QString::number(table);
        const QList<dao::FieldDef> defs = SystemDb.TableFields(name);
        QMap<int, Found> found;
        for (int k = 0; k < defs.size(); ++k) {
            // Another value stored in every record, in turn; the stored values are put back exactly.
            StoredField stored(file_, name, defs[k].name);
            if (!stored.HasRecords())
                continue;
            // A field shows where two values change the same cells; a key field moves its records to
            // other rows with each value (a field named as a key counts on one value only when no
            // second value changes anything).
            QList<Found> seen;
            for (const QString &other : OtherValues(defs[k].type)) {
                stored.Store(other);
                const Grid now = ReopenedCells(c);
                stored.PutBack();
                Found f;
                f.cells = ChangedCells(shown, now);
                // A text shows where the cell holds what was stored (another cell may change with it,
                // as a class shown only beside a code); a masked text changes its cell only.
                static const QRegularExpression written(QStringLiteral("^[QW][0-9]"));
                QList<QPair<int, int>> holding;
                for (const auto &[r, col] : f.cells)
                    if (written.match(now[r][col].trimmed()).hasMatch())
                        holding.append({r, col});
                if (!holding.isEmpty())
                    f.cells = holding;
                if (!f.cells.isEmpty())
                    seen << f;
                if (seen.size() == 2)
                    break;
            }
            const bool key = IsKeyField(defs[k].name);
            if (seen.size() == 2 ? SamePlace(seen[0], seen[1]) && (!key || seen[0].cells.size() > 1) : seen.size() == 1 && !key)
                found.insert(k, seen.first());
        }
        // A sheet lists records down its rows, a field to a column (a field changed in every record
        // changes cells of one column), or lays a record down a column, a field to a row (it changes
        // cells of one row). Each field of the table votes, a field that changed one cell as the cells
        // of the table's other such fields lie; a field that changed cells of the other kind (a key
        // that moves the records) is named by its place, and so is one whose caption is not the
        // table's way (a row caption that is an item text and no caption of the sheet).
        QSet<int> cols, rowsUsed;
        int single = 0, listVotes = 0, recordVotes = 0;
        for (const Found &f : found)
            if (f.cells.size() == 1) {
                cols.insert(f.cells.first().second);
                rowsUsed.insert(f.cells.first().first);
                ++single;
            } else if (OneColumn(f)) {
                ++listVotes;
            } else if (OneRow(f)) {
                ++recordVotes;
            }
        (cols.size() >= rowsUsed.size() ? listVotes : recordVotes) += single;
        const bool list = listVotes >= recordVotes;
        // A key changed in every record shows other records' values where another field shows: it is
        // not shown there itself (a key shown in a place of its own, as a month or a slot, keeps it).
        QSet<int> dataPlaces;
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            if (!IsKeyField(defs[it.key()].name))
                dataPlaces.insert(list ? it.value().cells.first().second : it.value().cells.first().first);
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            const Found &f = it.value();
            if (f.cells.size() > 1 && !(list ? OneColumn(f) : OneRow(f)))
                continue;
            if (IsKeyField(defs[it.key()].name) && dataPlaces.contains(list ? f.cells.first().second : f.cells.first().first))
                continue;
            const auto [r, col] = f.cells.first();
            const QString caption = list ? (r >= fixedRows ? ColumnCaption(shown, fixedRows, col) : QString())
                                         : (col >= fixedCols ? RowCaption(shown, fixedCols, r) : QString());
            if (qEnvironmentVariableIsSet("ORVIK_FIELD_DEBUG"))
                qInfo() << table << it.key() << f.cells.size() << f.cells.first() << caption;
            qint16 id = -1, second = -1;
            if (ids.contains(OneLine(caption))) {
                id = ids.value(OneLine(caption));
            } else {
                const QStringList parts = caption.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
                if (parts.size() == 2 && ids.contains(OneLine(parts[0])) && ids.contains(OneLine(parts[1]))) {
                    id = ids.value(OneLine(parts[0]));
                    second = ids.value(OneLine(parts[1]));
                }
            }
            if (id < 0 || !OneLine(caption).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                continue;
            rows << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(table)
                        .arg(it.key())
                        .arg(captionMmc)
                        .arg(id)
                        .arg(second < 0 ? QStringLiteral("NULL") : QString::number(second));
            shownAs << OneLine(caption);
        }
    }
    if (writing) {
        QFile out(CaptionsFile());
        ASSERT_TRUE(out.open(QIODevice::Append | QIODevice::Text));
        for (qsizetype i = 0; i < rows.size(); ++i)
            out.write((rows[i] + QLatin1Char('|') + shownAs[i] + QLatin1Char('\n')).toUtf8());
        return;
    }
    // A field_caption row of a field this sheet shows names the caption the sheet shows it under (a
    // field with no row, or one another selection shows under another caption, is named by place).
    if (CheckedInCi.contains(c.mmc)) {
        EXPECT_FALSE(rows.isEmpty()) << "the sheet showed no field of its tables changing";
    }
    for (const QString &row : rows) {
        const QStringList v = row.split(QLatin1Char('|'));
        dao::Recordset rs = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM field_caption WHERE mmc_no = %1 AND field_no = %2").arg(v[0], v[1]));
        if (!rs.EOF()) {
            const QString stored = QStringLiteral("%1|%2|%3|%4|%5")
                                       .arg(v[0], v[1])
                                       .arg(rs.Value(2).toInt())
                                       .arg(rs.Value(3).toInt())
                                       .arg(dao::IsNull(rs.Value(4)) ? QStringLiteral("NULL") : rs.Value(4).toString());
            if (stored != row)
                problems << QStringLiteral("the sheet shows it as %1, field_caption has %2").arg(row, stored);
        }
        rs.Close();
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Each sheet and selection in English on the unusual file and, in its first tenant, on the file as the
// simulated system holds it (where the numbering has the trunks and stations a factory system has).
QList<NetCase> FieldCases()
{
    QList<NetCase> cases = EachSheetOnce(12, false);
    cases.removeIf([](const NetCase &c) { return c.kind == FileKind::FromSystem && c.tenant != 0; });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EverySheet, WhereEachFieldShowsTest, ::testing::ValuesIn(FieldCases()), NetCaseName);

} // namespace
