/*
 * Checks a station number right after it is typed into a cell of sheets 420, 428 or 4261. The
 * registered procedure first works out whether the edited cell holds a station and for which
 * tenant, then looks up its port. If none is found, it shows a message and refuses the edit.
 */
#include "mmc/420/Cells420.h"

#include "mmc/400/PortRows.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/LangText.h"

namespace mmc420 {
namespace {

constexpr qint16 TextCellRefusedTitle = 2024;

// Where the save of each sheet says the station stands (a place, or the station of the entry's row),
// and the tenant it looks the number up in.
struct StationCell {
    qint16 tenant;
    QString where;
    // True for 428 only, where the place is the station in column 1 of the row; it selects the
    // other message wording.
    bool entryStation = false;
};

// Nullopt means the cell takes no station: an edit in column 3 of sheet 420 ends the check
// silently.
std::optional<StationCell> StationCellOf(const AfterEditContext &c)
{
    const grid::FlexGrid &g = *c.sheet.grdForm;
    switch (c.mmc) {
    case 420:
        if (c.col == 0)
            return StationCell{c.tenantIndex, tenantcells::Where(420)};
        break;
    case 428:
        if (c.col == 2)
            return StationCell{c.tenantIndex, runtime::Trim(g.TextMatrix(c.row, 1)), true};
        break;
    case 4261:
        // Both columns are looked up under tenant 0, whatever tenant the sheet shows.
        if (c.col == 5 || c.col == 6)
            return StationCell{0, mmc400::RowWhere(4261, g, c.row)};
        break;
    default: break;
    }
    return std::nullopt;
}

void StationCheck(AfterEditContext &c)
{
    const std::optional<StationCell> cell = StationCellOf(c);
    if (!cell || portsheet::PortOfStation(c.editedText, cell->tenant))
        return;
    const QString text = cell->entryStation ? MissingStationOfEntryText(c.editedText, cell->tenant, cell->where)
                                            : MissingStationText(c.editedText, cell->tenant, cell->where);
    ui::MsgBox(text, ui::vbCritical, GetLangText(TextCellRefusedTitle));
    rules::RefuseEdit(c.sheet, c.row, c.col);
}

} // namespace

void RegisterStationChecks()
{
    for (qint16 mmc : {420, 428, 4261})
        AfterEditRuleProcedures().cellChecks[mmc].insert(QStringLiteral("station"), StationCheck);
}

} // namespace mmc420
