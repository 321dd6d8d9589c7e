#pragma once
// The drop-down list a sheet cell offers when its editor opens (grdForm_BeforeEdit): the list a
// group's rule gives for the cell (PickListRules), else the one the BeforeEdit rule table names.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/GroupHooks.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/ItemText.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>

// The item texts of one MMC and the cell being edited.
struct PickListCell {
    frmChild &sheet;
    dao::Recordset &items;
    int row;
    int col;

    QString T(qint16 k) const { return GetItemText(items, k); }
    QString Text(int r, int c) const { return runtime::Trim(sheet.grdForm->TextMatrix(r, c)); }
    double Number(int r, int c) const { return runtime::Val(sheet.grdForm->TextMatrix(r, c)); }
};

// The entries of a list joined as a drop-down takes them ("a|b|c").
inline QString Join(const QStringList &entries)
{
    return entries.join(QLatin1Char('|'));
}

// The item texts of the codes `ids`, in that order.
inline QString Items(const PickListCell &c, const QList<qint16> &ids)
{
    QStringList e;
    for (qint16 k : ids)
        e.append(c.T(k));
    return Join(e);
}

// The item texts of the codes first to last.
inline QString ItemSpan(const PickListCell &c, qint16 first, qint16 last)
{
    QStringList e;
    for (qint16 k = first; k <= last; ++k)
        e.append(c.T(k));
    return Join(e);
}

// The list the fixed rule of the cell's grid row gives (RowRuleComboList) on a sheet of MMC `mmc`
// that uses row rules; nothing on one that does not.
std::optional<QString> RowRulePickList(qint16 mmc, const PickListCell &c);

// A group's list for a cell of its sheet of MMC `mmc` (the rule MMC), "" for a cell that offers
// none; nothing when the cell goes on to the BeforeEdit rule table.
using PickListProc = std::function<std::optional<QString>(qint16 mmc, const PickListCell &c)>;
inline constexpr auto PickListRules = GroupHooks<PickListProc>::Of<struct PickListRulesTag>;
