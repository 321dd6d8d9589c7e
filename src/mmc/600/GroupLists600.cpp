/*
 * Reads station groups and ports for the lists cells offer, and applies the edit rules of a 6011
 * column. The two meet in the list kind: GroupColumns6011 builds a number from the column's type
 * and opens that list, and ListKinds600 ties the numbers to the code that fills them.
 * StationGroups answers the plain query for group numbers by tenant and type.
 */
#include "mmc/600/Mmc600Group.h"

#include "mmc/common/Destinations.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace {

// The pseudo ports of the groups of the tenant whose type meets `condition`.
ListKindRule GroupsOfType(const QString &condition)
{
    // The condition is captured by value because the rule is run after this function has returned.
    return {.values = [condition](CellChoices &c) -> std::optional<bool> { return c.OfferGroups(condition); }};
}

// The list of the members of a group of type 1 (6011): the ports table 207 marks with 1.
std::optional<bool> MembersOfType1(CellChoices &c)
{
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 207 ORDER BY port_no"));
    if (!rs.IsOpen())
        return false;
    // A row with Null in either field is passed over; the first true from OfferPort ends the walk
    // and is handed on.
    for (; !rs.EOF(); rs.MoveNext())
        if (!dao::IsNull(rs.Value(1)) && runtime::Val(rs.Value(1).toString()) == 1 && !dao::IsNull(rs.Value(0)) &&
            c.OfferPort(runtime::CInt(rs.Value(0))))
            return true;
    return false;
}

} // namespace

// Nothing means the table could not be opened; an empty list means no group matches. The brackets
// keep an "or" inside the condition from escaping the tenant filter.
std::optional<QList<int>> mmc600::StationGroups(qint16 tenantIndex, const QString &typeCondition)
{
    // Models 17 and 18 keep their groups in table 6011, every other model in 601.
    const QString table = Between(SystemModel, 17, 18) ? QStringLiteral("6011") : QStringLiteral("601");
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE tenant_no = ") +
                                      QString::number(tenantIndex) + QStringLiteral(" and (") + typeCondition + QLatin1Char(')'));
    if (!rs.IsOpen())
        return std::nullopt;
    QList<int> groups;
    for (; !rs.EOF(); rs.MoveNext())
        if (!dao::IsNull(rs.Value(1)))
            ReadStep([&] { groups << runtime::CInt(rs.Value(1)); });
    rs.Close();
    return groups;
}

void mmc600::GroupColumns6011(AfterEditContext &c)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    if (c.row == 2) {
        afterrules::AskCut(c, 11);
    } else if (c.row == 3) {
        const QString type = afterrules::Cell(c, 3, c.col);
        if (type == GetItemText(c.items, 3) || type == GetItemText(c.items, 4))
            afterrules::SetCell(c, 4, c.col, GetItemText(c.items, 10));
    } else if (c.row == 5 || c.row == 6) {
        afterrules::Range(c, 0, 250, afterrules::WholeOf(c.editedText));
    } else if (c.row == 7) {
        ShowCellSelection(c.sheet, 601, c.editedText, c.row, c.col);
    } else if (c.row >= 8) {
        // The type in row 3 decides the list: code 1 gives "6011", the kind MembersOfType1 fills.
        // Code 10 would give 60110, too large for qint16, so it is refused before the cast, as is
        // a negative code.
        const qint16 type = GetItemCode(c.items, afterrules::Cell(c, 3, c.col));
        // The member list of a group type is kind 601 followed by the type code.
        const int kind = QString(QStringLiteral("601") + QString::number(type)).toInt();
        if (type < 0 || kind > 32767) {
            afterrules::Refuse(c, GetLangText(2023));
            return;
        }
        ShowCellSelection(c.sheet, qint16(kind), c.editedText, c.row, c.col);
        if (!afterrules::Accepted())
            return;
        const QString member = afterrules::Cell(c, c.row, c.col);
        // A member may stand only once in a column, compared by its text from row 8 down. An empty
        // cell skips the loop, so several blanks are allowed.
        for (int r = 8; r < g.Rows() && !member.isEmpty(); ++r) {
            if (r != c.row && afterrules::Cell(c, r, c.col) == member) {
                afterrules::Refuse(c, GetLangText(2038));
                return;
            }
        }
    }
}

QList<std::pair<qint16, ListKindRule>> mmc600::ListKinds600()
{
    const ListKindRule type4 = {
        .extras = [](CellChoices &c) -> std::optional<bool> { return c.OfferGroups(QStringLiteral("type = 4")); }};
    return {{55, GroupsOfType(QStringLiteral("(type = 1 or type = 4)"))},
            {74, GroupsOfType(QStringLiteral("type = 2"))},
            {224, GroupsOfType(QStringLiteral("type = 3"))},
            {87, type4},
            {17, type4},
            {6011, {.values = MembersOfType1}},
            // 607's destinations: its stations, then the paging entries.
            {607, {.extras = [](CellChoices &c) -> std::optional<bool> {
                 c.Entries() << destinations::PagingEntries();
                 // As in MembersOfType1, false follows once everything has been added.
                 return false;
             }}}};
}
