// MMC 222, column 2: only a station that table 221 marks as a message station (type 5) in the sheet's
// tenant is taken when typed; any other number is refused and the cell keeps its old text.
#include "mmc/210/Mmc210Group.h"

#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <optional>

namespace mmc210 {
namespace {

constexpr int MessageStationType = 5;
constexpr qint16 TextNotAMessageStation = 11814;

// Whether the station is one of the message stations of table 221; nothing when the table cannot be
// read, which the user is told, naming it: a station the rule could not look up is no "not a message
// station".
std::optional<bool> IsMessageStation(const QString &station, qint16 tenantIndex)
{
    LoadContext reading; // what the look-up could not read, by table
    bool found = false;
    dao::Recordset rs = OpenSheetRows(221, QStringLiteral("type = %1").arg(MessageStationType));
    if (rs.IsOpen())
        ReadStep([&] {
            for (; !rs.EOF() && !found; rs.MoveNext())
                found = runtime::Trim(tenantcells::PortShown(rs.Value(0), tenantIndex)) == station;
        });
    runtime::SkipOnError([&] { rs.Close(); });
    if (reading.FailedSteps() == 0)
        return found;
    ui::MsgBox(TablesNotReadText(reading.UnreadTables()), ui::vbCritical, GetLangText(2024));
    return std::nullopt;
}

void MessageStationRule(AfterEditContext &c)
{
    if (c.col != 2)
        return;
    const QString station = runtime::Trim(c.editedText);
    if (station.isEmpty())
        return;
    const std::optional<bool> message = IsMessageStation(station, c.tenantIndex);
    if (message == true)
        return;
    if (message == false) {
        QString text = GetLangTextOr(TextNotAMessageStation, QStringLiteral("Station %1 is not a message station (MMC 221)."));
        ui::MsgBox(text.arg(station), ui::vbCritical, GetLangText(2024));
    }
    rules::RefuseEdit(c.sheet, c.row, c.col);
}

} // namespace

void RegisterMmc222Rule()
{
    AfterEditRuleProcedures().valueRules.insert(222, MessageStationRule);
}

} // namespace mmc210
