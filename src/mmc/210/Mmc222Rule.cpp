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

namespace mmc210 {
namespace {

constexpr int MessageStationType = 5;
constexpr qint16 TextNotAMessageStation = 11814;

bool IsMessageStation(const QString &station, qint16 tenantIndex)
{
    bool found = false;
    runtime::SkipOnError([&] {
        dao::Recordset rs = OpenSheetRows(221, QStringLiteral("type = %1").arg(MessageStationType));
        if (!rs.IsOpen())
            return; // not found: the edit is refused
        for (; !rs.EOF() && !found; rs.MoveNext())
            found = runtime::Trim(tenantcells::PortShown(rs.Value(0), tenantIndex)) == station;
        rs.Close();
    });
    return found;
}

void MessageStationRule(AfterEditContext &c)
{
    if (c.col != 2)
        return;
    const QString station = runtime::Trim(c.editedText);
    if (station.isEmpty() || IsMessageStation(station, c.tenantIndex))
        return;
    QString text = GetLangTextOr(TextNotAMessageStation, QStringLiteral("Station %1 is not a message station (MMC 221)."));
    ui::MsgBox(text.arg(station), ui::vbCritical, GetLangText(2024));
    rules::RefuseEdit(c.sheet, c.row, c.col);
}

} // namespace

void RegisterMmc222Rule()
{
    AfterEditRuleProcedures().valueRules.insert(222, MessageStationRule);
}

} // namespace mmc210
