/*
 * Turns stored field values into cell text and cell text back into stored values for the sheets of
 * this group, and supplies the port lookups, row layout and messages they share. The show
 * functions decide first whether a value is set and only then apply a shift or offset, which the
 * matching save function takes off again. Text that cannot be stored is refused with a message and
 * leaves its field unwritten. PortsOfDevices feeds LayOutPortPairs, which pairs ports purely by
 * their place in the list, so the port order fixes which ports share a row.
 */
#include "mmc/420/Cells420.h"

#include "mmc/400/PortRows.h"
#include "mmc/common/CellForms.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <algorithm>

namespace mmc420 {
namespace {
constexpr qint16 StationNotFoundText = 2476;    // no station %1 in tenant %2 (entry of station %3)
constexpr qint16 StationNotFoundAtText = 12609; // no station %1 in tenant %2 (%3: the sheet and row)
} // namespace

QString NumberCellText(const fieldcells::Cell &cell, dao::Recordset &items, dao::Recordset &defaults, const QVariant &stored)
{
    if (fieldcells::IsNotSet(cell, {stored}))
        return fieldcells::FillText(cell.shown, items, defaults);
    // A counted cell storing 0 shows "1". The not-set test has to come first, or a none marker
    // would be shown as a number.
    return QString::number(runtime::CLng(stored) + (cell.kind == fieldcells::Kind::Counted ? 1 : 0));
}

void SaveNumber(qint16 mmc, dao::Recordset &record, const fieldcells::Cell &cell, grid::FlexGrid &g, int row)
{
    const int shift = cell.kind == fieldcells::Kind::Counted ? 1 : 0;
    portsheet::SaveCell(record, cell.field, g, row, cell.at, [&] {
        const QString text = runtime::Trim(g.TextMatrix(row, cell.at));
        if (text.isEmpty()) {
            // The blank value is stored as it is, without shift or range check, so it may be a
            // none marker outside low to high.
            records::SetField(record, cell.field, cell.empty.value);
            return;
        }
        bool ok = false;
        const int number = text.toInt(&ok);
        // The limits apply to the stored number: a counted cell with low 0 and high 9 accepts 1 to
        // 10, and typing 8 stores 7. The refusal adds the shift back so that its message names the
        // limits as the user types them. Text that is no whole number, or too large for an int,
        // leaves ok false.
        if (!ok || number - shift < cell.low || number - shift > cell.high) {
            mmc400::RefuseNumber(mmc, g, row, cell.at, cell.low + shift, cell.high + shift);
            return;
        }
        records::SetField(record, cell.field, number - shift);
    });
}

std::optional<qint16> ChoiceOf(qint16 mmc, dao::Recordset &items, const QString &text, int col, qint16 offset,
                               const QString &where)
{
    const QString trimmed = runtime::Trim(text);
    if (portsheet::IsItemText(items, trimmed)) {
        const qint16 code = GetItemCode(items, trimmed);
        const std::optional<portsheet::CodeRange> codes = portsheet::ColumnCodes(mmc, col);
        // With offset 20, item code 21 returns 1 and code 19 is refused, since it would give a
        // negative result. A column without a code range accepts every item code from the offset
        // up.
        if ((!codes || codes->Contains(code)) && code >= offset)
            return qint16(code - offset);
    }
    tenantcells::RefuseChoice(trimmed, where);
    return std::nullopt;
}

void ShowCode(grid::FlexGrid &g, int row, int col, dao::Recordset &items, const QVariant &stored, qint16 offset,
              const QString &noneText)
{
    // Null and 255 are settled before the offset comes in, so 255 is not looked up as a code.
    const QString text = IsNotSetByte(stored) ? noneText : portsheet::CodedTextAt(row, col, items, stored, 0, offset);
    portsheet::ShowStored(g, row, col, text, stored);
}

QString DefaultOf(dao::Recordset &defaults, int col, bool emptyFor255)
{
    const QString text = GetDefaultText(defaults, qint16(col), 1, 1, 0);
    return emptyFor255 && text == QStringLiteral("255") ? QString() : text;
}

fieldcells::CodeRange HalfCodes(qint16 mmc, const fieldcells::Cell &half)
{
    // Base 10 and span 16 give 10 to 25; a column list of 12 to 30 narrows that to 12 to 25. Where
    // the two do not meet, first ends up above last.
    fieldcells::CodeRange own{half.base, qint16(half.base + half.span - 1)};
    if (const std::optional<portsheet::CodeRange> listed = portsheet::ColumnCodes(mmc, half.at)) {
        own.first = std::max(own.first, listed->first);
        own.last = std::min(own.last, listed->last);
    }
    return own;
}

QString HalfCellText(const fieldcells::Cell &half, const fieldcells::CodeRange &codes, dao::Recordset &items,
                     dao::Recordset &defaults, const QVariant &stored)
{
    fieldcells::Cell listed = half;
    listed.codes = codes;
    fieldcells::Sources from{items, defaults, 0};
    return fieldcells::TextsOf(listed, {stored}, from).value(0);
}

void SaveHalves(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults, dao::Recordset &record, const fieldcells::Cell &low,
                const fieldcells::Cell &high, grid::FlexGrid &g, int row)
{
    if (portsheet::KeepsStoredValue(g, row, low.at) && portsheet::KeepsStoredValue(g, row, high.at)) {
        // Both halves name the same field, so one call for the low cell covers the whole byte.
        portsheet::SaveCell(record, low.field, g, row, low.at, [] {});
        return;
    }
    // An unchanged half keeps its bits of the record's own byte, else of the byte the row showed.
    QVariant own;
    // EditMode 1 is an edit of an existing record. A record being added has no byte of its own
    // yet, so own stays empty and the shown byte is used. The read must come before the field is
    // written below.
    SaveStep([&] { own = record.EditMode() == 1 ? record.Value(low.field) : QVariant(); });
    const auto half = [&](const fieldcells::Cell &cell) -> std::optional<int> {
        if (const std::optional<QVariant> shown = portsheet::StoredValue(g, row, cell.at)) {
            const QVariant &kept = !fieldcells::IsNotSet(cell, {own}) ? own : *shown;
            // The cell's size is the bit position of its half: byte 82 (0x52) gives 2 at size 0
            // and 5 at size 4.
            if (!fieldcells::IsNotSet(cell, {kept}))
                return int((runtime::CLng(kept) >> cell.size) & 0x0F);
        }
        const QString text = runtime::Trim(g.TextMatrix(row, cell.at));
        if (text.isEmpty())
            return cell.empty.value.toInt();
        fieldcells::Cell listed = cell;
        listed.codes = HalfCodes(mmc, cell);
        fieldcells::Sources from{items, defaults, 0};
        const fieldcells::Typed typed = fieldcells::ValuesOf(listed, {text}, from);
        // ValuesOf returns the half already at its bit position; shifting it back gives the plain
        // code, as the other branches return.
        if (const auto *bits = std::get_if<QVariantList>(&typed))
            return int(runtime::CLng(bits->value(0)) >> cell.size);
        tenantcells::RefuseChoice(text, mmc400::RowWhere(mmc, g, row));
        return std::nullopt;
    };
    // Both halves are worked out before either is tested, so a wrong text in each gets its own
    // refusal. One refusal keeps the whole byte unwritten. Codes 5 (high, size 4) and 2 (low, size
    // 0) combine to 82.
    const std::optional<int> lowCode = half(low);
    const std::optional<int> highCode = half(high);
    if (lowCode && highCode)
        records::SetField(record, low.field, (*highCode << high.size) | (*lowCode << low.size));
}

bool LastColumnHiddenElsewhere()
{
    const int m = SystemModel;
    const bool bigCountry = CountryCode == 13 || CountryCode == 21 || CountryCode == 23;
    // Up to model 16 the column shows only from version 206 on in the three countries above:
    // country 13 at version 206 gives false, country 14 true.
    if (m <= 16)
        return !(ActiveVersion >= 206 && bigCountry);
    if (m <= 30)
        return true;
    // Above model 30 the version decides, and country 0 keeps the column hidden at any version.
    return ActiveVersion < 206 || CountryCode == 0;
}

QString StationOf(qint16 port, qint16 tenantIndex)
{
    return runtime::Trim(portsheet::StationOfPort(port, tenantIndex));
}

QList<qint16> PortsOfDevices(const QList<int> &devices)
{
    QList<qint16> ports;
    LoadStep([&] {
        // The terms form the whole WHERE condition, so devices needs at least one entry; 24 and 32
        // give "device = 24 or device = 32".
        QStringList terms;
        for (int d : devices)
            terms << QStringLiteral("device = ") + QString::number(d);
        dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 724 WHERE ") + terms.join(QStringLiteral(" or ")) +
                                          QStringLiteral(" ORDER BY port_no"));
        if (!rs.IsOpen())
            return;
        // A Null port is left out and takes no place in the list, so it does not shift the pairing
        // of the ports after it.
        for (; !rs.EOF(); rs.MoveNext())
            if (!dao::IsNull(rs.Value(0)))
                ports << qint16(runtime::CLng(rs.Value(0)));
        rs.Close();
    });
    return ports;
}

QList<PortPairRow> LayOutPortPairs(grid::FlexGrid &g, const QList<qint16> &ports)
{
    LoadStep([&] {
        g.Clear(1);
        // Adding 1 rounds an odd count up: five ports make three rows.
        g.SetRows(g.FixedRows() + int((ports.size() + 1) / 2));
    });
    QList<PortPairRow> rows;
    for (int i = 0; i < ports.size(); i += 2) {
        const int row = g.FixedRows() + i / 2;
        // Stops at the rows the grid really has, which may be fewer than were asked for.
        if (row >= g.Rows())
            break;
        // First ports sit at even places in the list; with one fixed row, ports[4] of five goes to
        // row 3 with no second port. SaveMembers finds a row's second port by the same even-place
        // rule, so the two must change together.
        rows.append({row, ports[i], i + 1 < ports.size() ? std::optional<qint16>(ports[i + 1]) : std::nullopt});
    }
    return rows;
}

QString RowAt(qint16 mmc, const grid::FlexGrid &g, int row, int labelCol)
{
    return tenantcells::Where(mmc, runtime::Trim(g.TextMatrix(row, labelCol)));
}

QString MissingStationText(const QString &station, qint16 tenantIndex, const QString &where)
{
    QString text = GetLangTextOr(StationNotFoundAtText,
                                 QStringLiteral("There is no station %1 in tenant %2 (%3). Choose a station that exists."));
    // One arg call fills all three places in a single pass, so a "%2" inside the typed station is
    // not replaced in turn. Tenants are counted from 1 in messages, from 0 in the code.
    return text.arg(runtime::Trim(station), QString::number(tenantIndex + 1), where);
}

QString MissingStationOfEntryText(const QString &station, qint16 tenantIndex, const QString &entryStation)
{
    QString text =
        GetLangTextOr(StationNotFoundText,
                      QStringLiteral("There is no station %1 in tenant %2 (entry of station %3). Choose a station that exists."));
    return text.arg(runtime::Trim(station), QString::number(tenantIndex + 1), entryStation);
}

void RefuseStation(const QString &station, qint16 tenantIndex, const QString &where)
{
    SaveFailure(MissingStationText(station, tenantIndex, where));
}

int CellNumber(const grid::FlexGrid &g, int row, int col)
{
    return int(runtime::Val(g.TextMatrix(row, col)));
}

} // namespace mmc420
