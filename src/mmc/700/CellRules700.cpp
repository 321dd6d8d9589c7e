// The cell rules of the group's sheets.
#include "mmc/700/Mmc700Group.h"

#include "sheet/rules/GroupCellRules.h"

#include "shell/common/LangText.h"

#include <QComboBox>

#include "shell/common/Globals.h"

namespace mmc700 {
namespace {

// An empty result means this group has no ruling for the cell, which differs from 0.
std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 707: return v.OnceColumnOneFilled(v.col == 2);
    case 715:
        if (v.row > 24)
            return 2;
        break;
    case 702:
    case 703: return v.OnceColumnOneFilled(v.col >= 2);
    case 710: return v.OnceColumnOneFilled(v.col == 2 || v.col == 3);
    case 711:
        // The second column of each group of three depends on the entry to its left, the same
        // pairing that Mmc711 fills after an edit.
        if (v.col % 3 == 2)
            return Exactly(!v.Left().isEmpty());
        break;
    case 714:
        // Nothing from column 3 on opens before column 1 is filled. The even columns 4 to 12 stay
        // closed even then, because they show the types that Mmc714 writes.
        if (v.col >= 3)
            return v.Text(1).isEmpty() ? 0 : Exactly(!In(v.col, {4, 6, 8, 10, 12}));
        break;
    default: break;
    }
    return std::nullopt;
}

bool EveryCellEditable(qint16 mmc)
{
    return mmc == 716;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    switch (mmc) {
    case 701:
        if (c.col == 2) {
            // One row is recognised by its number in column 0, and that number depends on the
            // model: 248 for models 30 to 37, otherwise 240. It offers items 10 to 17, the other
            // rows only items 0 and 1.
            const double marker = (SystemModel >= 30 && SystemModel <= 37) ? 248 : 240;
            return c.Number(c.row, 0) == marker ? ItemSpan(c, 10, 17) : Items(c, {0, 1});
        }
        return std::nullopt;
    case 716:
        // A combo box without a selection reports -1 and is treated like its first entry. Choices
        // not handled here return an empty list, which is still an answer, unlike nullopt.
        switch (c.sheet.cboGroup->currentIndex()) {
        case -1:
        case 0: return Items(c, {10, 11});
        case 1: return c.col == 2 ? ItemSpan(c, 20, 23) : QString();
        case 3: return QStringLiteral("1|2|3|4");
        default: return QString();
        }
    default: return std::nullopt;
    }
}

void ChangeComboList(CellView &v, int kind, QString &list)
{
    // The station list opens with "None" and "All".
    if (v.mmc == 714 && kind == 1)
        list.prepend(GetLangText(10000) + QLatin1Char('|') + GetLangText(10001));
}

// Letters are listed in both cases because the keys are matched as typed; for 714, Mmc714 turns b
// and d into capitals afterwards.
KindFourKeys KeyCharacters(qint16 mmc)
{
    switch (mmc) {
    case 705: return {.others = QStringLiteral("#*PFCpfc[]")};
    case 702:
    case 703: return {.others = QStringLiteral("*XYZExyze")};
    case 713: return {.others = QStringLiteral("#*Pp")};
    case 714: return {.others = QStringLiteral("#*BbDd")};
    default: return {};
    }
}

std::optional<bool> CellChoiceExtras(CellChoices &c)
{
    // The sign test must stay first, so that OfferPort is not asked about a negative port.
    if (c.Sheet().MmcNumber() == 705 && c.Col() == 2)
        return c.ExtraPort() >= 0 && c.OfferPort(c.ExtraPort());
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({700, 710}, {.editable = EditableRule,
                                        .everyCellEditable = EveryCellEditable,
                                        .pickList = PickList,
                                        .comboListChanges = ChangeComboList,
                                        .kindFourKeys = KeyCharacters,
                                        .cellChoices = CellChoiceExtras,
                                        .listKinds = ListKinds700()});
}

} // namespace mmc700
