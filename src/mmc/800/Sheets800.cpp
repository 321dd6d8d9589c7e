/*
 * Carries values between the cells of a sheet's grid and the records behind them, in both
 * directions. On a load the shown text is made from the stored value, which is remembered with the
 * cell; on a save CellValue takes that remembered value first and only a changed text is
 * converted, by CodeOf or NumberOf. SaveRowsByKey converts all rows into Fields lists before it
 * opens the recordset, then RewriteByKey pairs rows with records. In a Fields list the position is
 * the record's field number, and an absent value leaves that field alone.
 */
#include "mmc/800/Sheets800.h"

#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

#include <cmath>

namespace sheets800 {

grid::FlexGrid *Toll()
{
    frmChild *sheet = ActiveSheet();
    return sheet ? sheet->grdToll : nullptr;
}

QComboBox *GroupBox()
{
    frmChild *sheet = ActiveSheet();
    return sheet ? sheet->cboGroup : nullptr;
}

QString GroupText(qint16 index)
{
    QComboBox *box = GroupBox();
    if (!box || index < 0 || index >= box->count())
        return QString();
    return runtime::Trim(box->itemText(index));
}

QString ColumnCaption(const grid::FlexGrid &g, int col)
{
    return CellText(g, 0, col).simplified();
}

// With 2 fixed columns the caption is read from column 1, and from column 0 when that cell is
// blank; without fixed columns it is column 0 from the start. simplified() folds line breaks into
// single blanks, so the caption fits into a message.
QString RowCaption(const grid::FlexGrid &g, int row)
{
    const QString caption = CellText(g, row, g.FixedCols() > 0 ? g.FixedCols() - 1 : 0).simplified();
    return caption.isEmpty() ? CellText(g, row, 0).simplified() : caption;
}

std::optional<QVariant> CellValue(const grid::FlexGrid &g, int row, int col,
                                  const std::function<std::optional<QVariant>()> &convert)
{
    // A remembered Null is still a value here: the optional is filled, so convert() is not run and
    // cannot refuse a cell nobody touched.
    if (const std::optional<QVariant> stored = StoredValue(g, row, col))
        return *stored;
    return convert();
}

std::optional<QVariant> CodeOf(dao::Recordset &items, const QString &text, const QString &where, qint16 offset,
                               const std::optional<portsheet::CodeRange> &codes)
{
    const QString t = runtime::Trim(text);
    const qint16 code = GetItemCode(items, t);
    // The code counts only when IsItemText accepts the text as well. `codes` is tested against the
    // code before the offset is taken off, and code >= offset keeps the result from going
    // negative: with offset 1, code 3 gives 2 and code 0 is refused.
    if (!t.isEmpty() && portsheet::IsItemText(items, t) && code >= offset && (!codes || codes->Contains(code)))
        return QVariant(qint16(code - offset));
    SaveFailure(GetLangText(NotAChoiceText).arg(where, t));
    return std::nullopt;
}

std::optional<QVariant> NumberOf(const QString &text, const QString &where, int lowest, int highest, int shift)
{
    const QString t = runtime::Trim(text);
    bool ok = false;
    const int n = t.toInt(&ok);
    // toInt takes the whole trimmed text or fails, so "12a" is refused like a number out of range.
    // The bounds apply to the typed number, before the shift: for 1 to 10 with shift 1, "10" gives
    // 9 and "0" is refused.
    if (ok && n >= lowest && n <= highest)
        return QVariant(n - shift);
    SaveFailure(GetLangText(NumberRangeText).arg(where, t).arg(lowest).arg(highest));
    return std::nullopt;
}

// Records no failure itself, so the caller has to report an empty result. Blanks around a part are
// dropped, while "10.0.0" fails on the number of parts and "10..0.1" on its empty second part.
std::optional<std::array<int, 4>> SplitAddress(const QString &text)
{
    const QStringList parts = runtime::Trim(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || numbers[i] < 0 || numbers[i] > 255)
            return std::nullopt;
    }
    return numbers;
}

QString AddressOf(dao::Recordset &rs, int first)
{
    QStringList parts;
    for (int f = first; f < first + 4; ++f) {
        const QVariant v = FieldOf(rs, f);
        if (dao::IsNull(v))
            return QString();
        parts << QString::number(qint64(std::llround(v.toDouble())));
    }
    return parts.join(QLatin1Char('.'));
}

// Pairs each row with the first record that has the same key and is not yet taken. With record
// keys 1, 1, 2 and rows 1, 2, the rows go to the first and third record; a second row with key 1
// would get the second record instead of overwriting the first.
void RewriteByKey(dao::Recordset &rs, const QList<int> &keyFields, const QList<Fields> &rows, const QList<int> &gridRows)
{
    struct Stored {
        QVariant mark;
        QVariantList key;
    };
    // Keys and bookmarks are collected before any write, because the writes below move the current
    // record and can add new ones. On an empty set the list stays empty and every row counts as
    // unmatched.
    QList<Stored> records;
    SaveStep([&] {
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
            QVariantList key;
            for (int f : keyFields)
                key << rs.Value(f);
            records.append({rs.Bookmark(), key});
        }
    });
    QList<bool> taken(records.size(), false);
    for (qsizetype n = 0; n < rows.size(); ++n) {
        const Fields &fields = rows[n];
        int match = -1;
        for (int i = 0; i < records.size() && match < 0; ++i) {
            if (taken[i])
                continue;
            bool same = true;
            for (int k = 0; k < keyFields.size() && same; ++k) {
                const int f = keyFields[k];
                // A key field for which the row gives no value does not match; the size test comes
                // first because a row's list may be shorter than the key's field number.
                same = f < fields.size() && fields[f] && records::SameValue(records[i].key[k], *fields[f]);
            }
            if (same)
                match = i;
        }
        if (match >= 0) {
            taken[match] = true;
            // When the move to the matched record fails the row is skipped; going on would write
            // it into whichever record happens to be current.
            if (!SaveStep([&] { rs.SetBookmark(records[match].mark); }))
                continue;
        }
        // A row left as loaded gets no record.
        writes::WriteFound(
            rs, match >= 0, {},
            [&](dao::Recordset &record, bool) {
                for (int f = 0; f < fields.size(); ++f)
                    if (fields[f])
                        records::SetField(record, f, *fields[f]);
            },
            n >= gridRows.size() || RowChangedSinceLoad(gridRows[n]));
    }
}

void SaveRowsByKey(const QString &sql, const QList<int> &keyFields,
                   const std::function<Fields(grid::FlexGrid &g, int row)> &record)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    // The two lists grow in step, since RewriteByKey looks up the grid row of rows[n] as
    // gridRows[n].
    QList<Fields> rows;
    QList<int> gridRows;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        rows.append(record(*g, r));
        gridRows.append(r);
    }
    dao::Recordset rs = OpenSheetRows(sql);
    if (!rs.IsOpen())
        return;
    RewriteByKey(rs, keyFields, rows, gridRows);
    SaveStep([&] { rs.Close(); });
}

void WriteFirst(dao::Recordset &rs, const Fields &fields, bool userChanged)
{
    writes::WriteRecord(
        rs, QString(), {},
        [&](dao::Recordset &record, bool) {
            for (int f = 0; f < fields.size(); ++f)
                if (fields[f])
                    records::SetField(record, f, *fields[f]);
        },
        userChanged);
}

// The conditions go into the SQL text as they are, so they must be complete expressions without
// WHERE. Model 12 reads table 999 with cards9To16, model 5 or 33 with cardsOther, and model 20 the
// whole of `table`. The order is appended in each case, so `table` needs the columns cabinet_no
// and slot_no too.
QString CardSheetQuery(qint16 table, const QString &cards9To16, const QString &cardsOther)
{
    QString query = QStringLiteral("SELECT * FROM ") + QString::number(table);
    if (Between(SystemModel, 9, 16))
        query = QStringLiteral("SELECT * FROM 999 WHERE ") + cards9To16;
    else if (Between(SystemModel, 1, 8) || Between(SystemModel, 30, 37))
        query = QStringLiteral("SELECT * FROM 999 WHERE ") + cardsOther;
    return query + QStringLiteral(" ORDER BY cabinet_no, slot_no");
}

LayoutRows LayoutRowsOf(qint16 mmc)
{
    LayoutRows layout;
    // The result lives outside the guarded step, so after a failed read the caller still gets the
    // defaults, or the values set up to that point.
    runtime::SkipOnError([&] {
        dao::Recordset draw = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM sheet_draw WHERE mmc_no = ") + QString::number(mmc), dao::Snapshot);
        for (; !draw.EOF(); draw.MoveNext()) {
            if (!IsItemApplicable(runtime::Trim(draw.Value(QStringLiteral("country")).toString()),
                                  runtime::Trim(draw.Value(QStringLiteral("System")).toString()),
                                  runtime::Trim(draw.Value(QStringLiteral("Version")).toString())))
                continue;
            layout.fixedRows = runtime::CInt(draw.Value(QStringLiteral("fixed_rows")));
            layout.rows = runtime::CInt(draw.Value(QStringLiteral("rows")));
            layout.cols = runtime::CInt(draw.Value(QStringLiteral("cols")));
            const QString selectors = dao::IsNull(draw.Value(QStringLiteral("selectors")))
                                          ? QString()
                                          : draw.Value(QStringLiteral("selectors")).toString();
            // Only the first character counts: "1" or "25" turns the selector on, "0" or a letter
            // leaves it off. The empty test comes first since at(0) needs a character.
            layout.tenantSelector = !selectors.isEmpty() && selectors.at(0).isDigit() && selectors.at(0).digitValue() >= 1;
            break;
        }
        draw.Close();
    });
    return layout;
}

void ShowCode(grid::FlexGrid &g, int row, int col, dao::Recordset &items, const QVariant &stored, qint16 defaultCode,
              qint16 offset)
{
    portsheet::ShowCoded(g, row, col, items, stored, defaultCode, offset);
}

QString NumberText(const QVariant &stored, const QString &unsetText, int shift, bool word)
{
    // Whether the field is unset is decided on the stored value, before the shift. With shift 1 a
    // stored 4 shows as 5 and a byte 255 as unsetText, but with `word` set 255 is an ordinary
    // number and shows as 256.
    const bool unset = word ? IsNotSetWord(stored) : IsNotSetByte(stored);
    return unset ? unsetText : QString::number(qint64(std::llround(stored.toDouble())) + shift);
}

void ShowNumber(grid::FlexGrid &g, int row, int col, const QVariant &stored, const QString &unsetText, int shift, bool word)
{
    // The unshifted stored value is remembered beside the text, so saving an untouched cell needs
    // no conversion back.
    ShowStored(g, row, col, NumberText(stored, unsetText, shift, word), stored);
}

} // namespace sheets800
