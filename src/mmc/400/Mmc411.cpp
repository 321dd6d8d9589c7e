// MMC 411 (the line kind of each port and its sub-setting) and MMC 416 (a ring setting and a number
// of each trunk and line port).
//
// Table 411: see PortRows.h. The sheet shows the line kind in column 2 (a port without a record:
// item text 4) and the sub-setting in column 3 through item text 10 + n or 20 + n:
//   countries 0 and 1: 10 + n for every line kind; only kinds 2 and 3 keep a sub-setting when saved;
//   other countries:   kind 0 10 + n, kinds 2 and 3 20 + n; other kinds have none (shown empty).
// A kind without a sub-setting stores 255; a kind that takes one with an empty cell stores 0.
//
// Table 416: 0 port_no, 1 an item code of MMC 416 (Null or 255: item text 0), 2 a number (Null or
// 255: 0). Rows: the ports of the MMC's LineType row, the ports of the card cardRows the model selects
// (cards 22 or 26, or cabinet 20) and the line ports of table 411, each port once, each only with a
// station number in the tenant.
#include "mmc/400/Mmc400Group.h"

#include "mmc/400/PortRows.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QSet>

namespace mmc400 {
namespace {

bool CountryZeroOrOne() { return CountryCode == 0 || CountryCode == 1; }

// The offset of the sub-setting shown for a line-kind text; nothing when column 3 shows empty.
std::optional<qint16> ShownOffset(dao::Recordset &items, const QString &kindText)
{
    const QString kind = runtime::Trim(kindText);
    if (CountryZeroOrOne())
        return qint16(10);
    if (kind == GetItemText(items, 0))
        return qint16(10);
    if (kind == GetItemText(items, 2) || kind == GetItemText(items, 3))
        return qint16(20);
    return std::nullopt;
}

// The offset of the sub-setting saved for a line-kind text; nothing when the kind keeps none (255).
std::optional<qint16> SavedOffset(dao::Recordset &items, const QString &kindText)
{
    const QString kind = runtime::Trim(kindText);
    if (kind == GetItemText(items, 2) || kind == GetItemText(items, 3))
        return qint16(CountryZeroOrOne() ? 10 : 20);
    if (!CountryZeroOrOne() && kind == GetItemText(items, 0))
        return qint16(10);
    return std::nullopt;
}

constexpr int HighestRingNumber = 254;

} // namespace

void Load411(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = portsheet::OpenTable(LineKindTable);
    qint16 mmc = LineKindTable;
    SetPortRows(mmc, index1);
    portsheet::LoadPortRows(*g, table, [&](dao::Recordset *record, int row) {
        if (!record) {
            g->SetTextMatrix(row, 2, GetItemText(SetSheetItemRs, 4));
            g->SetTextMatrix(row, 3, QString());
            return;
        }
        const QVariant line = record->Value(1);
        portsheet::ShowStored(*g, row, 2, portsheet::IsUnsetByte(line) ? QString() : portsheet::CodedText(SetSheetItemRs, line, 0), line);
        const QVariant sub = record->Value(2);
        QString shown;
        if (!portsheet::IsUnsetByte(sub))
            if (const std::optional<qint16> offset = ShownOffset(SetSheetItemRs, g->TextMatrix(row, 2)))
                shown = portsheet::CodedText(SetSheetItemRs, sub, 0, *offset);
        portsheet::ShowStored(*g, row, 3, shown, sub);
    });
    LoadStep([&] { table.Close(); });
}

void Save411()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = portsheet::OpenTable(LineKindTable);
    if (!table.IsOpen()) {
        SaveStep([&] { SystemDb.OpenRecordset(SqlText, dao::Dynaset); }); // records why
        return;
    }
    portsheet::SavePortRows(*g, table, g->FixedRows(), [&](dao::Recordset &record, int row) {
        SaveCodedCell(LineKindTable, record, *g, row, 2, 1);
        if (portsheet::IsUnchanged(*g, row, 2) && portsheet::IsUnchanged(*g, row, 3))
            return;
        const std::optional<qint16> offset = SavedOffset(SaveSheetItemRs, g->TextMatrix(row, 2));
        if (!offset) {
            portsheet::SetField(record, 2, 255);
            return;
        }
        if (runtime::Trim(g->TextMatrix(row, 3)).isEmpty()) {
            portsheet::SetField(record, 2, 0);
            return;
        }
        const QString text = runtime::Trim(g->TextMatrix(row, 3));
        const qint16 code = GetItemCode(SaveSheetItemRs, text);
        if (!portsheet::IsItemText(SaveSheetItemRs, text) || code < *offset || code > *offset + 9) {
            tenantcells::RefuseChoice(text, RowWhere(LineKindTable, *g, row));
            return;
        }
        portsheet::SetField(record, 2, qint16(code - *offset));
    });
    SaveStep([&] { table.Close(); });
}

void Load416(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const int m = SystemModel;
    QString cards;
    int kind = 0;
    if (m >= 1 && m <= 8) { cards = QStringLiteral("card_id = 22"); kind = m <= 4 ? 1 : 2; }
    else if (m >= 9 && m <= 16) { cards = QStringLiteral("card_id = 26"); kind = 3; }
    else if (m == 17 || m == 18) { cards = QStringLiteral("cabinet_no = 20"); kind = 4; }
    else if (m == 19 || m == 20) { cards = QStringLiteral("cabinet_no = 20"); kind = 5; }
    else if (m == 21) { cards = QStringLiteral("cabinet_no = 20"); kind = 6; }
    else if (m >= 30 && m <= 33) { cards = QStringLiteral("card_id = 22"); kind = 7; }
    else if (m >= 34 && m <= 37) { cards = QStringLiteral("card_id = 22"); kind = 8; }

    dao::Recordset table = portsheet::OpenTable(416);
    qint16 mmc = 416;
    SetPortRows(mmc, index1);
    QSet<qint16> listed;
    for (int row = g->FixedRows(); row < g->Rows(); ++row)
        listed.insert(qint16(runtime::Val(g->TextMatrix(row, 0))));
    // A port of the other two sources joins below the port rows when it has a number in the tenant.
    const auto append = [&](qint16 port) {
        if (listed.contains(port))
            return;
        const QString station = runtime::Trim(portsheet::StationOfPort(port, index1));
        if (station.isEmpty())
            return;
        listed.insert(port);
        const int row = g->Rows();
        g->SetRows(row + 1);
        g->SetTextMatrix(row, 0, QString::number(port));
        g->SetTextMatrix(row, 1, station);
    };
    if (kind != 0) {
        LoadStep([&] {
            SqlText = QStringLiteral("SELECT * FROM 999 WHERE ") + cards;
            dao::Recordset cardRows = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
            dao::Recordset layout = SheetInfoDb.OpenRecordset(
                QStringLiteral("SELECT * FROM port_info WHERE syskind = ") + QString::number(kind), dao::Dynaset);
            for (; !cardRows.EOF(); cardRows.MoveNext()) {
                LoadStep([&] {
                    layout.FindFirst(QStringLiteral("cabinet = %1 and slot = %2")
                                         .arg(runtime::CLng(cardRows.Value(0)))
                                         .arg(runtime::CLng(cardRows.Value(1))));
                    if (layout.NoMatch())
                        return;
                    for (qint32 port = runtime::CLng(layout.Value(4)); port <= runtime::CLng(layout.Value(5)); ++port)
                        append(qint16(port));
                });
            }
            cardRows.Close();
            layout.Close();
        });
    }
    for (qint16 port : LinePorts())
        LoadStep([&] { append(port); });

    const QString none = GetItemText(SetSheetItemRs, 0);
    portsheet::LoadPortRows(*g, table, [&](dao::Recordset *record, int row) {
        if (!record) {
            g->SetTextMatrix(row, 2, none);
            g->SetTextMatrix(row, 3, QStringLiteral("0"));
            return;
        }
        const QVariant setting = record->Value(1);
        portsheet::ShowStored(*g, row, 2, portsheet::IsUnsetByte(setting) ? none : portsheet::CodedText(SetSheetItemRs, setting, 0), setting);
        const QVariant number = record->Value(2);
        portsheet::ShowStored(*g, row, 3, portsheet::IsUnsetByte(number) ? QStringLiteral("0") : runtime::CStr(number), number);
    });
    LoadStep([&] { table.Close(); });
}

void Save416()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = portsheet::OpenTable(416);
    if (!table.IsOpen()) {
        SaveStep([&] { SystemDb.OpenRecordset(SqlText, dao::Dynaset); }); // records why
        return;
    }
    portsheet::SavePortRows(*g, table, g->FixedRows(), [&](dao::Recordset &record, int row) {
        SaveCodedCell(416, record, *g, row, 2, 1);
        portsheet::SaveCell(record, 2, *g, row, 3, [&] {
            const QString text = runtime::Trim(g->TextMatrix(row, 3));
            bool ok = text.isEmpty();
            const int number = ok ? 0 : text.toInt(&ok);
            if (!ok || number < 0 || number > HighestRingNumber) {
                RefuseNumber(416, *g, row, 3, 0, HighestRingNumber);
                return;
            }
            portsheet::SetField(record, 2, number);
        });
    });
    SaveStep([&] { table.Close(); });
}

} // namespace mmc400
