// MMC 714 and 7141, the DID translation tables of a tenant.
//
// Table 714: 0 entry_no, 1 tenant_no, 2 digits to delete, 3 incom_digit (16 bytes; Null: no entry),
// 4 separate destination (a port, 2000 tone, 32767 none), 5 to 10 destination numbers, 11 to 16 their
// kinds (0 none, 1 a port, 2 a station group, 3 a trunk group, 4 "B", 5 a port of device 104 or 105,
// 8 "D", 9 a port of device 101, 10 of device 100), 17 ring plan (item code - 19), 18 name (11 bytes),
// 19 call count, 20 priority. Grid row r shows entry r - FixedRows; column 2k + 1 destination k with
// its kind in the hidden column 2k, then 14 name, 15 ring plan, 16 separate destination, 17 digits to
// delete, 18 call count, 19 priority.
//
// Table 7141 (model 18): 0 entry_no, 1 tenant_no, 2 digits to delete, 3 incom_digit, 4 and 5 two
// destination ports (137 "B"), 6 ring plan (item code), 7 name. Stations are those of tenant 1.
//
// A save keeps the entries whose digits are filled, numbered again from 0; a destination the user did
// not touch keeps its stored number and kind, a typed number must be one the tenant has.
#include "mmc/700/Mmc700Group.h"
#include "mmc/700/Sheet700.h"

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

namespace mmc700 {
namespace {

using portsheet::SheetGrid;

// The stored ring plan counts from 0 and its item texts from this code, so code 21 is stored as 2.
// The lower codes of the same item texts serve the destination kinds.
constexpr int FirstKindCode = 19; // the ring plan's item texts
constexpr int MarkB = 137;        // "B" as a 7141 destination

QString Station(const QVariant &port, qint16 tenantIndex)
{
    return portsheet::StationOfPort(port, tenantIndex);
}

// The port and the device of the numbering row that carries `number` in the tenant.
struct NumberedPort {
    int port = 0;
    int device = -1; // -1: Null
};
// Table 724 has one number column for each tenant, and its name counts from 1: tenantIndex 0
// searches tenant1_no. The first matching row wins. The result is empty both when no row matches
// and when the rows could not be opened, so callers treat the two alike.
std::optional<NumberedPort> PortOfNumber(const QString &number, qint16 tenantIndex)
{
    std::optional<NumberedPort> found;
    ReadStep([&] {
        dao::Recordset rs = OpenSheetRows(724, QStringLiteral("tenant") + QString::number(tenantIndex + 1) +
                                                   QStringLiteral("_no = ") + dao::SqlString(number));
        if (!rs.IsOpen())
            return;
        // Field 0 is the port and field 1 its device. A Null device becomes -1, which
        // DidDestinationOf treats as an ordinary port of kind 1.
        if (!rs.EOF())
            found =
                NumberedPort{int(runtime::CLng(rs.Value(0))), dao::IsNull(rs.Value(1)) ? -1 : int(runtime::CLng(rs.Value(1)))};
        rs.Close();
    });
    return found;
}

// "b" and "d" are the letters "B" and "D".
QString Mark(const QString &text)
{
    // Any text other than the two single letters gives an empty result, so callers can test the
    // mark without looking at the text again.
    const QString upper = runtime::Trim(text).toUpper();
    return upper == QLatin1String("B") || upper == QLatin1String("D") ? upper : QString();
}

// What destination k shows for its stored number and kind.
QString DestinationShown(const QVariant &number, const QVariant &kind, const QString &kindText, qint16 tenantIndex)
{
    // The marks are stored with number 32767, so the letter can only come from the text of the
    // kind. Any other kind without a number shows nothing.
    if (IsNotSetWord(number))
        return Mark(kindText);
    // Without a kind the number is taken as a plain port.
    if (IsNotSetByte(kind))
        return Station(number, tenantIndex);
    const int k = int(runtime::CLng(kind));
    // Kind 0 means no destination, so a number left in the field is not shown.
    if (k == 0)
        return QString();
    // Groups are stored relative to the base of their pseudo-ports, which must be added back
    // before the lookup. With a trunk base of 600, a stored 3 is looked up as port 603. This is
    // the reverse of the subtraction in DidDestinationOf.
    if (k == 2 || k == 3) {
        const GroupBases bases = GroupBasesOf(SystemModel);
        if (!bases.Known())
            return QString();
        return Station(runtime::CLng(number) + (k == 2 ? bases.station : bases.trunk), tenantIndex);
    }
    return Station(number, tenantIndex);
}

// Destination k of a saved 714 row from its cell.
void SaveDestination(dao::Recordset &rs, const grid::FlexGrid &g, int row, int k, qint16 tenantIndex)
{
    const int col = 2 * k + 1;
    // Load714 puts the stored number and kind behind the destination cell as a list of two. When
    // that list is still there, both fields are written back unchanged, without looking the shown
    // text up again. The order, number first and kind second, must match the one used in Load714.
    const std::optional<QVariant> stored = StoredValue(g, row, col);
    if (stored && stored->metaType().id() == QMetaType::QVariantList) {
        const QVariantList pair = stored->toList();
        records::SetField(rs, 4 + k, pair.value(0));
        records::SetField(rs, 10 + k, pair.value(1));
        return;
    }
    const QString text = CellText(g, row, col);
    const std::optional<DidDestination> destination = DidDestinationOf(text, tenantIndex);
    // A number that no port carries is refused, and neither field of this destination is written.
    if (!destination) {
        RefuseStation(text, tenantIndex, Where(714, g, col));
        return;
    }
    // For a group on a model without bases only the kind can be told, so the number field is left
    // alone.
    if (destination->numberKnown)
        records::SetField(rs, 4 + k, destination->number);
    records::SetField(rs, 10 + k, destination->kind);
}

} // namespace

// An empty cell passes through all branches and returns the defaults, number 32767 and kind 0. An
// empty result is therefore kept for a number that was typed but not found, and callers must not
// read it as "no destination".
std::optional<DidDestination> DidDestinationOf(const QString &cellText, qint16 tenantIndex)
{
    const QString text = runtime::Trim(cellText);
    const QString mark = Mark(text);
    DidDestination destination;
    if (mark == QLatin1String("B")) {
        destination.kind = 4;
    } else if (mark == QLatin1String("D")) {
        destination.kind = 8;
    } else if (!text.isEmpty()) {
        const std::optional<NumberedPort> port = PortOfNumber(text, tenantIndex);
        if (!port)
            return std::nullopt;
        const GroupBases bases = GroupBasesOf(SystemModel);
        destination.number = port->port;
        // The device of the port decides the kind; the port itself is the number except for groups
        // and device 255.
        switch (port->device) {
        case 100: destination.kind = 10; break;
        case 101: destination.kind = 9; break;
        // Station groups are stored less their base: port 512 with a base of 500 gives 12. Without
        // bases the base is -1 and the difference has no meaning, which is why numberKnown must be
        // checked before the number is used.
        case 102:
            destination.kind = 2;
            destination.numberKnown = bases.Known();
            destination.number -= bases.station;
            break;
        case 103:
            destination.kind = 3;
            destination.numberKnown = bases.Known();
            destination.number -= bases.trunk;
            break;
        case 104:
        case 105: destination.kind = 5; break;
        // Device 255 counts as no destination, so the result equals that of an empty cell and the
        // number is accepted without a refusal.
        case 255:
            destination.kind = 0;
            destination.number = 32767;
            break;
        default: destination.kind = 1; break;
        }
    }
    return destination;
}

std::optional<int> DidSeparateDestinationOf(const QString &cellText, qint16 tenantIndex)
{
    const QString text = runtime::Trim(cellText);
    // The two language texts are compared before the number lookup, since they stand for fixed
    // values and not for numbers of the tenant.
    if (text.isEmpty() || text == GetLangText(10000))
        return 32767;
    if (text == GetLangText(10001))
        return 2000;
    if (const std::optional<NumberedPort> port = PortOfNumber(text, tenantIndex))
        return port->port;
    return std::nullopt;
}

std::optional<int> DidRingPlanOf(dao::Recordset &items, const QString &cellText)
{
    const QString text = runtime::Trim(cellText);
    if (text.isEmpty())
        return 0;
    // "B" is stored as 2 directly, whatever the item texts hold.
    if (text == QLatin1String("B"))
        return 2;
    // Codes below 19 are turned down because the item texts also hold the destination kinds; code
    // 4 would otherwise be stored as -15.
    if (portsheet::IsItemText(items, text) && GetItemCode(items, text) >= FirstKindCode)
        return GetItemCode(items, text) - FirstKindCode;
    return std::nullopt;
}

bool DidPriorityShown()
{
    return SystemModel < 30 && ActiveVersion >= 206;
}

QString DidCellText(const QVariantList &record, int col, dao::Recordset &items, qint16 tenantIndex)
{
    // Integer division pairs the columns: 6 and 7 both give k = 3, with the number in field 7 and
    // the kind in field 13. The even column shows the text of the kind, the odd one the
    // destination.
    if (col >= 2 && col <= 13) {
        const int k = col / 2;
        const QVariant kind = record.value(10 + k);
        const QString kindText = IsNotSetOrZero(kind) ? QString() : portsheet::CodedText(items, kind, 0);
        return col % 2 == 0 ? kindText : DestinationShown(record.value(4 + k), kind, kindText, tenantIndex);
    }
    switch (col) {
    case 15: {
        const QVariant plan = record.value(17);
        return IsNotSetByte(plan) ? QString() : portsheet::CodedText(items, plan, 0, FirstKindCode);
    }
    case 16: {
        const QVariant separate = record.value(4);
        return IsNotSetWord(separate)            ? QString()
               : runtime::CLng(separate) == 2000 ? GetLangText(10001)
                                                 : Station(separate, tenantIndex);
    }
    // A value that is not set shows 0 digits to delete here, and 10 calls and priority 1 below.
    // Save714 passes the same three numbers to SaveNumber, so they should be changed together.
    case 17: return IsNotSetByte(record.value(2)) ? QStringLiteral("0") : runtime::CStr(record.value(2));
    case 18: return IsNotSetByte(record.value(19)) ? QStringLiteral("10") : runtime::CStr(record.value(19));
    case 19: {
        // A table without field 20 gives a shorter record, so its size is checked before the
        // priority is read.
        if (record.size() <= 20 || !DidPriorityShown())
            return QString();
        const QVariant priority = record.value(20);
        return IsNotSetByte(priority) ? QStringLiteral("1") : runtime::CStr(priority);
    }
    // Columns 1 and 14, the digits and the name, come out empty here because Load714 shows them
    // straight from the record.
    default: return QString();
    }
}

bool DidColumnShown(int col)
{
    switch (col) {
    // This leaves the separate destination visible on models 5 to 8 and from 30 up.
    case 16: return !(SystemModel <= 4 || (SystemModel >= 9 && SystemModel <= 29));
    // Models from 30 up need version 206, the others 131: version 200 shows the call count on
    // model 20 but hides it on model 30.
    case 18: return ActiveVersion >= 131 && !(ActiveVersion <= 205 && SystemModel >= 30);
    case 19: return DidPriorityShown();
    default: return true;
    }
}

int DidEntriesShown(int layoutEntries)
{
    // Entries beyond those of the model (400 on models 1-4, 500 on 9-29) have hidden rows.
    if (SystemModel <= 4)
        return std::min(layoutEntries, 400);
    // The limit only cuts: on model 20 a layout of 600 entries shows 500, and one of 300 keeps its
    // 300.
    if (SystemModel >= 9 && SystemModel <= 29)
        return std::min(layoutEntries, 500);
    return layoutEntries;
}

// ------------------------------------------------------------------ 714

void Load714(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    // All rows of the tenant are read once, and each grid row then searches them by entry number,
    // so their order in the table does not matter.
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 714 WHERE tenant_no =") + QString::number(index1));
    g->Clear(1); // an empty cell must not keep what another tenant's row had behind it
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        g->SetTextMatrix(r, 0, QString::number(r));
        // A missing record and one with Null digits are treated alike: the row is emptied and its
        // other fields are not shown.
        if (!FindRecord(rs, QStringLiteral("entry_no = ") + QString::number(r - g->FixedRows())) || dao::IsNull(rs.Value(3))) {
            EmptyCells(*g, r, g->FixedCols(), g->Cols() - 1);
            continue;
        }
        LoadStep([&] {
            const QVariantList record = portsheet::FieldsOf(rs, 0, rs.FieldCount());
            portsheet::ShowText(*g, r, 1, rs.Value(3), false);
            for (int k = 1; k <= 6; ++k) {
                ShowStored(*g, r, 2 * k, DidCellText(record, 2 * k, items, index1), rs.Value(10 + k));
                // Both fields go behind the visible cell, because SaveDestination needs number and
                // kind together to write an untouched destination back.
                ShowStored(*g, r, 2 * k + 1, DidCellText(record, 2 * k + 1, items, index1),
                           QVariantList{rs.Value(4 + k), rs.Value(10 + k)});
            }
            portsheet::ShowText(*g, r, 14, rs.Value(18));
            ShowStored(*g, r, 15, DidCellText(record, 15, items, index1), rs.Value(17));
            ShowStored(*g, r, 16, DidCellText(record, 16, items, index1), rs.Value(4));
            ShowStored(*g, r, 17, DidCellText(record, 17, items, index1), rs.Value(2));
            ShowStored(*g, r, 18, DidCellText(record, 18, items, index1), rs.Value(19));
            // Where the priority is not offered the hidden cell still keeps the stored value.
            if (rs.FieldCount() > 20)
                ShowStored(*g, r, 19, DidCellText(record, 19, items, index1), rs.Value(20));
        });
    }
    Close(rs);

    // The kind columns stay filled but get width 0.
    for (int c = 2; c <= 12; c += 2)
        g->SetColWidth(c, 0);
    // The minimum height is lifted first, as it could otherwise keep the rows below from shrinking
    // to 0.
    g->SetRowHeightMin(0);
    // With one fixed row and 500 entries shown, row 501 is the first hidden one. Hidden rows were
    // loaded like the others, so Save714 still includes them in its test for changes.
    const int firstHidden = g->FixedRows() + DidEntriesShown(g->Rows() - g->FixedRows());
    for (int r = firstHidden; r < g->Rows(); ++r)
        g->SetRowHeight(r, 0);
    for (int c : {16, 18, 19})
        if (!DidColumnShown(c))
            g->SetColWidth(c, 0);
}

void Save714(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *sheet = SheetGrid();
    // The test runs over every row and column from 1 on, hidden ones included. Without a change
    // the function returns before the table is touched.
    if (!sheet || !AnyCellChanged(*sheet, {sheet->FixedRows(), sheet->Rows() - 1, 1, sheet->Cols() - 1}))
        return;
    grid::FlexGrid &g = *sheet;
    // RewriteList gets the table, the filter for this tenant, the first row and the column range,
    // then two callbacks. The first fills a record from grid row r under the number entry, which
    // can differ from the row's old number: if rows 1, 2 and 4 are filled, they become entries 0,
    // 1 and 2.
    RewriteList(g, {714, QStringLiteral("tenant_no = ") + QString::number(index1), g.FixedRows(), 1, g.Cols() - 1,
                    [&](dao::Recordset &rs, int r, int entry) {
                        records::SetField(rs, 0, entry);
                        records::SetField(rs, 1, index1);
                        // The range ends at 254 because 255 in a byte field means not set.
                        SaveNumber(rs, 2, g, r, 17, 0, 0, Range{0, 254}, 714);
                        SaveText(rs, 3, g, r, 1, 16, QVariant());
                        SaveCell(rs, 4, g, r, 16, [&] {
                            const QString text = CellText(g, r, 16);
                            if (const std::optional<int> port = DidSeparateDestinationOf(text, index1))
                                records::SetField(rs, 4, *port);
                            else
                                RefuseStation(text, index1, Where(714, g, 16));
                        });
                        // Destination k fills fields 4 + k and 10 + k, so the six of them cover
                        // fields 5 to 16.
                        for (int k = 1; k <= 6; ++k)
                            SaveDestination(rs, g, r, k, index1);
                        SaveCell(rs, 17, g, r, 15, [&] {
                            const QString text = CellText(g, r, 15);
                            if (const std::optional<int> plan = DidRingPlanOf(items, text))
                                records::SetField(rs, 17, *plan);
                            else
                                tenantcells::RefuseChoice(text, Where(714, g, 15));
                        });
                        SaveText(rs, 18, g, r, 14, 11, QVariant());
                        // The field count is checked before fields 19 and 20 are written, since a
                        // table may end before them.
                        if (rs.FieldCount() > 19)
                            SaveNumber(rs, 19, g, r, 18, 10, 0, Range{0, 254}, 714);
                        if (rs.FieldCount() > 20) {
                            if (DidPriorityShown())
                                SaveNumber(rs, 20, g, r, 19, 1, 0, Range{0, 254}, 714);
                            else // not offered: the hidden cell keeps what was stored
                                SaveCell(rs, 20, g, r, 19, [] {});
                        }
                    },
                    [&](dao::Recordset &rs) {
                        // This record has no destinations and no digits written. Load714 shows a
                        // record whose digits are Null as an empty row.
                        records::SetField(rs, 0, 0);
                        records::SetField(rs, 1, index1);
                        records::SetField(rs, 2, 0);
                        records::SetField(rs, 4, 32767);
                        for (int k = 1; k <= 6; ++k) {
                            records::SetField(rs, 4 + k, 32767);
                            records::SetField(rs, 10 + k, 0);
                        }
                        records::SetField(rs, 17, 0);
                    }});
}

// ------------------------------------------------------------------ 7141

void Load7141(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 7141 WHERE tenant_no =") + QString::number(index1));
    g->Clear(1); // an empty cell must not keep what another tenant's row had behind it
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        g->SetTextMatrix(r, 0, QString::number(r));
        // Here blank digits count as no entry too, while Load714 tests for Null only.
        if (!FindRecord(rs, QStringLiteral("entry_no = ") + QString::number(r - g->FixedRows())) ||
            StoredText(rs.Value(3)).isEmpty()) {
            EmptyCells(*g, r, g->FixedCols(), g->Cols() - 1);
            continue;
        }
        LoadStep([&] {
            const QVariantList record = portsheet::FieldsOf(rs, 0, rs.FieldCount());
            portsheet::ShowText(*g, r, 1, rs.Value(3), false);
            for (int k = 0; k <= 1; ++k) {
                const QVariant v = rs.Value(4 + k);
                // 137 must be recognised before the lookup, or it would be shown as the station of
                // a port with that number.
                const QString shown = IsNotSetWord(v)             ? QString()
                                      : runtime::CLng(v) == MarkB ? QStringLiteral("B")
                                                                  : runtime::Trim(Station(v, 0));
                ShowStored(*g, r, 2 + k, shown, v);
            }
            portsheet::ShowText(*g, r, 4, rs.Value(7));
            portsheet::ShowCoded(*g, r, 5, items, rs.Value(6), 0);
            const QVariant number = rs.Value(2);
            // The cell shows "0" for an empty field but keeps the stored value itself behind it.
            ShowStored(*g, r, 6, StoredText(number).isEmpty() ? QStringLiteral("0") : runtime::CStr(number), number);
        });
    }
    Close(rs);
}

void Save7141(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *sheet = SheetGrid();
    if (!sheet || !AnyCellChanged(*sheet, {sheet->FixedRows(), sheet->Rows() - 1, 1, sheet->Cols() - 1}))
        return;
    grid::FlexGrid &g = *sheet;
    // This works like Save714, with two destination ports and no kinds. Column 1 holds the digits,
    // and entry replaces the old entry number.
    RewriteList(g, {7141, QStringLiteral("tenant_no = ") + QString::number(index1), g.FixedRows(), 1, g.Cols() - 1,
                    [&](dao::Recordset &rs, int r, int entry) {
                        records::SetField(rs, 0, entry);
                        records::SetField(rs, 1, index1);
                        SaveNumber(rs, 2, g, r, 6, 0, 0, Range{0, 254}, 7141);
                        SaveText(rs, 3, g, r, 1, 16, QVariant());
                        for (int k = 0; k <= 1; ++k) {
                            const int col = 2 + k;
                            // The order of the tests matters: an empty cell and "B" have fixed
                            // values and must be settled before the text is looked up as a
                            // station. The variable unread stays in scope for the last branch,
                            // which can so tell an unknown station from a failed read.
                            SaveCell(rs, 4 + k, g, r, col, [&] {
                                const QString text = CellText(g, r, col);
                                if (text.isEmpty())
                                    records::SetField(rs, 4 + k, 32767);
                                else if (text == QLatin1String("B"))
                                    records::SetField(rs, 4 + k, MarkB);
                                else if (bool unread = false;
                                         const std::optional<qint16> port = portsheet::PortOfStation(text, 0, &unread))
                                    records::SetField(rs, 4 + k, *port);
                                else if (!unread) // a numbering that could not be read refuses the save by itself
                                    RefuseStation(text, 0, Where(7141, g, col));
                            });
                        }
                        // Grid and table differ in order here: column 5 goes to field 6, column 4
                        // to field 7 and column 6 to field 2, just as Load7141 shows them.
                        SaveCode(rs, 6, g, r, 5, items, 0, 0, 7141);
                        SaveText(rs, 7, g, r, 4, 11, QString());
                    },
                    [&](dao::Recordset &rs) {
                        // Both destinations are set to 32767, which Load7141 shows as empty, and
                        // no digits are written.
                        records::SetField(rs, 0, 0);
                        records::SetField(rs, 1, index1);
                        records::SetField(rs, 2, 0);
                        records::SetField(rs, 4, 32767);
                        records::SetField(rs, 5, 32767);
                        records::SetField(rs, 6, 0);
                    }});
}

} // namespace mmc700
