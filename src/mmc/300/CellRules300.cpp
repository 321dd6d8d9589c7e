// The cell rules of the group's sheets.
#include "mmc/300/Mmc300Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "shell/common/LangText.h"

#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"

namespace mmc300 {
namespace {

// Looks up the text of column 2 in table 724, in the number field of the sheet's tenant, and
// answers 2 when the device of the first row found is in the list below, else 0. The tenant counts
// from 0 but the field names from 1, so tenant 0 searches tenant1_no.
std::optional<int> Mmc306Rule(CellView &v, qint16 tenant)
{
    dao::Recordset rs = OpenSheetRows(724, QStringLiteral("tenant") + QString::number(tenant + 1) + QStringLiteral("_no = ") +
                                               dao::SqlString(v.Text(2)));
    if (!rs.IsOpen())
        return 0; // a device that cannot be read leaves the cell locked
    bool editable = false;
    // A number without a row, or a row whose device is Null, leaves the cell locked. EOF is tested
    // first because there is no field to read without a row.
    if (!rs.EOF() && !dao::IsNull(rs.Value(QStringLiteral("device")))) {
        const int d = runtime::CInt(rs.Value(QStringLiteral("device")));
        editable = Between(d, 7, 11) || In(d, {21, 23, 24, 30, 36, 43, 48}) || Between(d, 103, 105) || Between(d, 112, 114);
    }
    rs.Close();
    return editable ? 2 : 0;
}

std::optional<int> EditableRule(CellView &v, qint16, qint16 tenant)
{
    if (v.mmc == 306 && v.col == 3)
        return Mmc306Rule(v, tenant);
    return std::nullopt;
}

// Entries are separated by '|'. The new texts go in front without one after them, so the list
// passed in has to begin with its own.
void ChangeComboList(CellView &v, int kind, QString &list)
{
    switch (v.mmc) {
    case 308:
        // The station list opens with "None".
        if (kind == 1)
            list.prepend(GetLangText(10000));
        break;
    case 309:
    case 408:
        // The station list opens with "None" and "All".
        if (kind == 1)
            list.prepend(GetLangText(10000) + QLatin1Char('|') + GetLangText(10001));
        break;
    default: break;
    }
}

std::optional<bool> CellChoiceExtras(CellChoices &choices)
{
    switch (choices.Sheet().MmcNumber()) {
    case 306:
        if (choices.Col() == 2)
            return choices.ExtraPort() >= 0 && choices.OfferPort(choices.ExtraPort());
        break;
    case 303: {
        // Values already used in the sheet are not offered again.
        grid::FlexGrid &g = *choices.Sheet().grdForm;
        const int col = choices.Col();
        const int row = choices.Row();
        QStringList &entries = choices.Entries();
        QStringList unused;
        // For column 0 an entry is dropped when any of columns 0 to 4 holds it. For a member
        // column it is dropped when column 0 holds it, or when another member column holds it from
        // the edited row on, the same start Mmc303 uses after an edit.
        for (const QString &e : std::as_const(entries)) {
            bool used = false;
            if (col == 0) {
                for (int c = 0; c <= 4 && !used && c < g.Cols(); ++c)
                    used = g.FindRow(e, -1, c) >= 0;
            } else {
                used = g.FindRow(e, -1, 0) >= 0;
                for (int c = 0; c <= 4 && !used && c < g.Cols(); ++c)
                    if (c != col)
                        used = g.FindRow(e, row, c) >= 0;
            }
            if (!used)
                unused << e;
        }
        // The reference reaches the list inside choices, so this assignment is what changes the
        // offer.
        entries = unused;
        return false;
    }
    default: break;
    }
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({300, 310}, {.editable = EditableRule,
                                        .comboListChanges = ChangeComboList,
                                        .kindFourKeys = OthersOnSheets({306}, QStringLiteral("#*PFCpfc[]")),
                                        .cellChoices = CellChoiceExtras});
}

} // namespace mmc300
