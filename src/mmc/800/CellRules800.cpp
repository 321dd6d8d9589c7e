// The cell rules of the group's sheets.
#include "mmc/800/Mmc800Group.h"
#include "sheet/rules/GroupCellRules.h"

#include <QComboBox>
#include <algorithm>

#include "shell/common/Globals.h"

namespace mmc800 {
namespace {

// An empty result means the group makes no ruling for the cell. Sheets 804, 807 and 8071 reach it
// through break whenever their special condition does not apply.
std::optional<int> EditableRule(CellView &v, qint16 group, qint16)
{
    switch (v.mmc) {
    case 804:
        // The column is not tested, so this covers the whole "Orvik" row while online on a link
        // kind other than 2.
        if (v.Text(1) == QLatin1String("Orvik") && OnlineFlag == vbTrue && CurrentLinkKind != 2)
            return 0;
        break;
    case 807:
        if (v.row == 11)
            return Exactly(runtime::Val(v.At(0, v.col)) == 10 || SystemModel == 21 || v.col == 11 ||
                           (ActiveVersion >= 300 && v.col == 4));
        break;
    case 8071:
        if (v.row == 11)
            return Exactly(runtime::Val(v.At(0, v.col)) >= 10 || SystemModel == 21);
        break;
    case 810:
        if (group == 2)
            return Exactly(v.col == 3 && !v.Text(2).isEmpty());
        return Exactly(v.col == 1);
    case 816: return Exactly(group != 1);
    case 824: return v.OnceColumnOneFilled(v.col >= 3);
    default: break;
    }
    return std::nullopt;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    switch (mmc) {
    case 805:
        // Item 0 is listed even when its text is empty, items 1 to 7 only when they have one.
        // Other rows get an empty list, and Mmc805 checks the number typed there.
        if (c.row < 65 || c.row == 74 || c.row == 75) {
            QStringList e{c.T(0)};
            for (qint16 k = 1; k <= 7; ++k) {
                const QString t = c.T(k);
                if (!t.isEmpty())
                    e.append(t);
            }
            return Join(e);
        }
        return QString();
    case 810: {
        const int group = c.sheet.cboGroup->currentIndex();
        // The same column that EditableRule opens for the group, so the two have to change
        // together.
        const int listCol = group == 2 ? 3 : 1;
        return c.col == listCol ? Items(c, {0, 1}) : QString();
    }
    case 823:
        if (c.col == 2) {
            const double n = c.Number(c.row, 0);
            // Feature 50 must be tested before the wider limit: 50 offers item texts, 48 and the
            // others above it plain numbers, 47 and below items 10 and 11.
            if (n == 50)
                return ItemSpan(c, 0, 3);
            if (n >= 48)
                return QStringLiteral("0|1|2|3");
            return Items(c, {10, 11});
        }
        return std::nullopt;
    case 826:
        if (c.col == 1) {
            // 1, 2 and 3, and further groups as far as the default pairs of the sheet's rows reach
            // (entry e without a record shows group e / 3 + 1), so a shown group is a choice of its own.
            const int lastEntry = c.sheet.grdForm->Rows() - 2;
            QStringList groups;
            // Whole-number division: 14 rows give lastEntry 12 and 12 / 3 + 1 = 5, so 1 to 5 are
            // offered; 8 rows give 6 and the minimum of 3.
            for (int group = 1; group <= std::max(3, lastEntry / 3 + 1); ++group)
                groups.append(QString::number(group));
            groups.append(QStringLiteral("SELF"));
            return Join(groups);
        }
        // Has to contain 1, which Mmc826 writes here when column 1 leaves SELF.
        if (c.col == 2)
            return QStringLiteral("1|2|3|4|5|6|7|8|9|SELF");
        return QString();
    default: return std::nullopt;
    }
}

void ChangeComboList(CellView &v, int, QString &list)
{
    if (v.mmc == 804) {
        if (v.col == 1 && v.row == v.Grid().Rows() - 1) {
            // Outside models 9 to 16 the last row offers only items 0, 1 and 30 in column 1.
            if (!Between(SystemModel, 9, 16))
                list = v.Items({0, 1, 30});
        }
    }
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({800, 810}, {.editable = EditableRule, .pickList = PickList, .comboListChanges = ChangeComboList});
}

} // namespace mmc800
