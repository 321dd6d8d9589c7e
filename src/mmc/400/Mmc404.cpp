// MMC 404 and 405 (a text of each trunk), 406 (six stations of each trunk) and 419 (numbers of each
// trunk): port sheets, one record per port keyed by port_no.
//
// Tables 404 and 405: 0 port_no, 1 the text (at most 11 bytes; Null or blanks: none). Shown as stored,
//   saved trimmed and cut to 11 bytes (a double-byte character is never split); an emptied cell
//   stores an empty text.
// Table 406: 0 port_no, 1 to 6 the ports of grid columns 2 to 7 (Null or 32767: none). Shown by the
//   port's number in tenant 1, or in tenant 2 when it has none there, whatever the sheet's tenant; a
//   typed number is looked up the same way. Day/night header on models 17 to 29.
// Table 419: 0 port_no, 1 to the last field a number counted from 0 (Null or 255: none, "F-STN"),
//   shown counted from 1.
#include "mmc/400/Mmc400Group.h"

#include "mmc/400/PortRows.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace mmc400 {
namespace {

constexpr quint8 TextBytes = 11;
constexpr qint16 NoSuchStationText = 11813; // There is no station %1 (%2). ...
const QString NotSetNumber = QStringLiteral("F-STN");
constexpr int HighestNumber = 254; // shown from 1 to 254, stored 0 to 253

// 406: the number of a stored port in tenant 1, else in tenant 2, trimmed; "" for none.
QString StationOfEitherTenant(const QVariant &port)
{
    for (qint16 tenant : {0, 1}) {
        const QString number = runtime::Trim(portsheet::StationOfPort(port, tenant));
        if (!number.isEmpty())
            return number;
    }
    return QString();
}

} // namespace

QString Shown419(const QVariant &stored)
{
    if (IsNotSetByte(stored))
        return NotSetNumber;
    return QString::number(runtime::CLng(stored) + 1);
}

void Load404(qint16 mmc, qint16 index1)
{
    portsheet::LoadSheetRows(mmc, index1, [](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record)
            g.SetTextMatrix(row, 2, QString());
        else
            portsheet::ShowText(g, row, 2, record->Value(1), false);
    });
}

void Save404(qint16 mmc)
{
    portsheet::SaveSheetRows(
        mmc, [](grid::FlexGrid &g, dao::Recordset &record, int row) { portsheet::SaveTextCell(record, g, row, 2, 1, TextBytes); },
        {.blankAfterEquals = true});
}

void Load406(qint16 index1)
{
    grid::FlexGrid *shown = portsheet::LoadSheetRows(406, index1, [](grid::FlexGrid &g, dao::Recordset *record, int row) {
        const int fields = record ? FieldCount(*record) : 0;
        for (int col = 2; col < g.Cols(); ++col) {
            if (!record || col - 1 >= fields) {
                g.SetTextMatrix(row, col, QString());
                continue;
            }
            const QVariant stored = record->Value(col - 1);
            portsheet::ShowStored(g, row, col, StationOfEitherTenant(stored), stored);
        }
    });
    if (shown)
        portsheet::DayNightHeader(*shown, 2);
}

void Save406()
{
    portsheet::SaveSheetRows(406, [](grid::FlexGrid &g, dao::Recordset &record, int row) {
        const int fields = FieldCount(record);
        for (int col = 2; col < g.Cols() && col - 1 < fields; ++col) {
            portsheet::SaveCell(record, col - 1, g, row, col, [&] {
                const QString station = runtime::Trim(g.TextMatrix(row, col));
                if (station.isEmpty()) {
                    records::SetField(record, col - 1, 32767);
                } else if (const std::optional<qint16> port = tenantcells::PortOfStationAnyTenant(station)) {
                    records::SetField(record, col - 1, *port);
                } else {
                    QString text = GetLangTextOr(NoSuchStationText,
                                                 QStringLiteral("There is no station %1 (%2). Choose a station that exists."));
                    SaveFailure(text.arg(station, RowWhere(406, g, row)));
                }
            });
        }
    });
}

void Load419(qint16 index1)
{
    portsheet::LoadSheetRows(419, index1, [](grid::FlexGrid &g, dao::Recordset *record, int row) {
        const int fields = record ? FieldCount(*record) : 0;
        for (int col = g.FixedCols(); col < g.Cols(); ++col) {
            if (!record || col - 1 >= fields) {
                g.SetTextMatrix(row, col, NotSetNumber);
                continue;
            }
            const QVariant stored = record->Value(col - 1);
            portsheet::ShowStored(g, row, col, Shown419(stored), stored);
        }
    });
}

void Save419()
{
    portsheet::SaveSheetRows(419, [](grid::FlexGrid &g, dao::Recordset &record, int row) {
        const int fields = FieldCount(record);
        for (int col = g.FixedCols(); col < g.Cols() && col - 1 < fields; ++col) {
            portsheet::SaveCell(record, col - 1, g, row, col, [&] {
                const QString text = runtime::Trim(g.TextMatrix(row, col));
                if (text.isEmpty() || text.compare(NotSetNumber, Qt::CaseInsensitive) == 0) {
                    records::SetField(record, col - 1, 255);
                    return;
                }
                bool ok = false;
                const int number = text.toInt(&ok);
                if (!ok || number < 1 || number > HighestNumber) {
                    RefuseNumber(419, g, row, col, 1, HighestNumber);
                    return;
                }
                records::SetField(record, col - 1, number - 1);
            });
        }
    });
}

} // namespace mmc400
