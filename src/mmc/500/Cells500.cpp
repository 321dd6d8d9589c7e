/*
 * Turns stored fields into cell text and typed text back into fields, so that loaders and savers
 * treat unset values and ranges alike. On a load, ShowNumber hands both the text and the stored
 * value to ShowStored; on a save, SaveCell runs the conversion passed to it. A cell that cannot be
 * converted is reported through SaveFailure and its field is not written, while the calling loop
 * goes on. A load and its save must use the same offset.
 */
#include "mmc/500/Cells500.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

namespace mmc500 {
namespace {
// Numbers of language texts. Each call also carries an English fallback, and the arguments are
// filled in by position, so both wordings must keep the same placeholders.
constexpr qint16 TextNotANumber = 11401; // "%1" is not a number from %2 to %3 (%4).
constexpr qint16 TextPairHalf = 11402;   // Only one number of a pair is given (%1). Type both or clear both.
} // namespace

bool Blank(const QString &text)
{
    return runtime::Trim(text).isEmpty();
}

QString TenantWhere(qint16 index1)
{
    return QStringLiteral("tenant_no = ") + QString::number(index1);
}

// The mark is compared before the offset is added: with mark 255 and offset 2000, a stored 25
// shows 2025 and a stored 255 shows the unset text.
QString NumberShown(const QVariant &stored, int mark, const QString &unsetText, int offset)
{
    return IsNullOrNumber(stored, mark) ? unsetText : QString::number(qint64(runtime::CLng(stored)) + offset);
}

void ShowNumber(grid::FlexGrid &g, int row, int col, const QVariant &stored, int mark, const QString &unsetText, int offset)
{
    LoadStep([&] { ShowStored(g, row, col, NumberShown(stored, mark, unsetText, offset), stored); });
}

QString ColumnCaption(const grid::FlexGrid &g, int col)
{
    QString caption;
    runtime::SkipOnError([&] {
        // Searches upward from the lowest header row, so a blank cell there falls back to the row
        // above. If all are blank, the column number stands in.
        for (int r = g.FixedRows() - 1; r >= 0 && caption.isEmpty(); --r)
            caption = runtime::Trim(g.TextMatrix(r, col));
    });
    return caption.isEmpty() ? QString::number(col) : caption;
}

void FailRow(int row, const QString &problem)
{
    const SavingRow saving(row);
    SaveFailure(problem);
}

std::optional<int> CellNumber(const grid::FlexGrid &g, int row, int col, int low, int high)
{
    const QString text = runtime::Trim(g.TextMatrix(row, col));
    bool ok = false;
    const int value = text.toInt(&ok);
    // The flag matters because a failed conversion yields 0, which would pass as a real entry
    // wherever the range starts at 0.
    if (ok && value >= low && value <= high)
        return value;
    FailRow(row, GetLangTextOr(TextNotANumber, "\"%1\" is not a number from %2 to %3 (%4).")
                     .arg(text)
                     .arg(low)
                     .arg(high)
                     .arg(ColumnCaption(g, col)));
    return std::nullopt;
}

void SaveNumberCell(dao::Recordset &record, int field, const grid::FlexGrid &g, int row, int col, int low, int high,
                    const QVariant &blankValue, int offset)
{
    SaveCell(record, field, g, row, col, [&] {
        if (Blank(g.TextMatrix(row, col))) {
            // The blank value is stored as given, without range check or offset, so the caller
            // passes it in stored form: 25 for the year 2025. An invalid one leaves the field
            // untouched.
            if (blankValue.isValid())
                records::SetField(record, field, blankValue);
            return;
        }
        // The range applies to the number as typed, before the offset is taken off: 2025 is
        // checked against 2000 to 2254, then stored as 25.
        if (const std::optional<int> n = CellNumber(g, row, col, low, high))
            records::SetField(record, field, *n - offset);
    });
}

void SaveCodeCell(dao::Recordset &record, int field, const grid::FlexGrid &g, int row, int col, dao::Recordset &items, qint16 mmc,
                  const QVariant &blankCode)
{
    SaveCell(record, field, g, row, col, [&] {
        if (const std::optional<QVariant> code = tenantcells::CodeToStore(items, g.TextMatrix(row, col), blankCode,
                                                                          tenantcells::Where(mmc, ColumnCaption(g, col))))
            records::SetField(record, field, *code);
    });
}

QString ItemData(qint16 mmc, int id, bool last)
{
    QString data;
    runtime::SkipOnError([&] {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM item_info WHERE mmc_no = ") + QString::number(mmc), dao::Dynaset);
        const QString criteria = QStringLiteral("id=") + QString::number(id);
        for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria)) {
            const QString country = runtime::Trim(runtime::CStr(rs.Value(QStringLiteral("country"))));
            const QString system = runtime::Trim(runtime::CStr(rs.Value(QStringLiteral("System"))));
            const QString version = runtime::Trim(runtime::CStr(rs.Value(QStringLiteral("Version"))));
            if (IsItemApplicable(country, system, version) != vbTrue)
                continue;
            // Each applicable row overwrites the one before, so without the break the last one
            // wins. With two such rows, the first is returned when last is false and the second
            // when it is true.
            data = StoredText(rs.Value(5));
            if (!last)
                break;
        }
        rs.Close();
    });
    return data;
}

QString PairHalfText(const grid::FlexGrid &g, int col1, int col2)
{
    return GetLangTextOr(TextPairHalf, "Only one number of a pair is given (%1). Type both or clear both.")
        .arg(ColumnCaption(g, col1) + QStringLiteral(" / ") + ColumnCaption(g, col2));
}

void LeftAlignColumn0(grid::FlexGrid &g)
{
    LoadStep([&] {
        // Without data rows the selection would end above its start. The fill style is set before
        // the alignment so that the alignment reaches the whole selection, not just the current
        // cell.
        if (g.Rows() > g.FixedRows()) {
            g.Select(g.FixedRows(), 0, g.Rows() - 1, 0);
            g.SetFillStyle(1);
            g.SetCellAlignment(grid::AlignLeftCenter);
        }
    });
}

bool IsSmallModel()
{
    return SystemModel == 17 || SystemModel == 18;
}

} // namespace mmc500
