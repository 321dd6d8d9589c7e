// MMC 103 and MMC 104: one value per station port, one row per port.
//
// Table 103, one record per port:         Table 104, one record per port:
//   0 port_no  the port                     0 port_no  the port
//   1 setting  item code of MMC 103;        1 name     text of up to 11 bytes; Null or blank: none
//              Null or 255: code 0
#include "mmc/100/Mmc100Group.h"

#include "mmc/common/PortSheet.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc100 {
namespace {

constexpr int ColValue = 2;
constexpr int FieldValue = 1;
constexpr qint16 DefaultCode = 0;   // MMC 103
constexpr quint8 NameBytes = 11;    // MMC 104

} // namespace

void Load103(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = portsheet::OpenTable(mmc);
    SetPortRows(mmc, index1);
    portsheet::LoadPortRows(*grid, table, [&](dao::Recordset *record, int row) {
        const QVariant stored = record ? record->Value(FieldValue) : QVariant();
        if (mmc == 103) {
            grid->SetTextMatrix(row, ColValue, portsheet::CodedText(SetSheetItemRs, stored, DefaultCode));
        } else {
            const QString name = portsheet::StoredText(stored, false); // shown as stored
            grid->SetTextMatrix(row, ColValue, runtime::Trim(name).isEmpty() ? QString() : name);
        }
    });
    LoadStep([&] { table.Close(); });
}

void Save103(qint16 mmc, qint16)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = portsheet::OpenTable(mmc);
    portsheet::SavePortRows(*grid, table, grid->FixedRows(), [&](dao::Recordset &record, int row) {
        const QString text = runtime::Trim(grid->TextMatrix(row, ColValue));
        if (mmc == 104) {
            portsheet::SetField(record, FieldValue, LeftBytes(text, NameBytes));
            return;
        }
        if (!text.isEmpty() && !portsheet::IsItemText(SaveSheetItemRs, text)) {
            // A text that is not one of the choices is never stored as a made-up code.
            SaveFailure(QStringLiteral("Station %1 (port %2), %3: \"%4\" is not one of the choices.")
                            .arg(runtime::Trim(grid->TextMatrix(row, 1)), runtime::Trim(grid->TextMatrix(row, 0)),
                                 runtime::Trim(grid->TextMatrix(0, ColValue)), text));
            return;
        }
        portsheet::SetField(record, FieldValue, portsheet::CodedValue(SaveSheetItemRs, text));
    });
    SaveStep([&] { table.Close(); });
}

} // namespace mmc100
