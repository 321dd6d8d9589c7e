/*
 * Turns edited grid cells into the values their records store, and shows stored ports as station
 * numbers. The single-cell functions first ask StoredValue and look at the text only when the cell
 * has changed. Member lists go through three steps that share one Members result: PackMembers
 * collects the ports, PutMembers writes them, and ShowPackedWhenSaved redraws the cells after the
 * save. An unchanged or refused list passes through the last two steps without effect.
 */
#include "mmc/common/GroupCells.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace groupcells {
namespace {

constexpr qint16 TextTooManyMembers = 11450; // %1: at most %2 members, %3 are filled

bool Blank(const grid::FlexGrid &g, int row, int col)
{
    return runtime::Trim(g.TextMatrix(row, col)).isEmpty();
}

} // namespace

void Refuse(qint16 textNumber, const char *fallback, const QStringList &args)
{
    // Each arg() call fills the lowest-numbered marker left in the text, so the order of `args`
    // decides which one becomes %1, %2 and so on.
    QString text = GetLangTextOr(textNumber, fallback);
    for (const QString &arg : args)
        text = text.arg(arg);
    SaveFailure(text);
}

std::optional<QVariant> PortValue(const grid::FlexGrid &g, int row, int col, qint16 tenantIndex, const QString &where)
{
    // An unchanged cell returns before any lookup, so a stored port that has no number in the
    // tenant is kept and not refused.
    if (const std::optional<QVariant> stored = StoredValue(g, row, col))
        return stored;
    const SavingCell cell(g, row, col);
    return tenantcells::PortToStore(g.TextMatrix(row, col), tenantIndex, where);
}

std::optional<QVariant> CodeValue(dao::Recordset &items, const grid::FlexGrid &g, int row, int col, qint16 offset,
                                  const QVariant &emptyValue, const QString &where)
{
    if (const std::optional<QVariant> stored = StoredValue(g, row, col))
        return stored;
    const QString text = runtime::Trim(g.TextMatrix(row, col));
    if (text.isEmpty())
        return emptyValue;
    // The text is checked before GetItemCode is asked, so an unknown text ends as a refusal and
    // never as a code. With `offset` 1, an item code of 5 is stored as 4.
    if (!portsheet::IsItemText(items, text)) {
        const SavingCell cell(g, row, col);
        tenantcells::RefuseChoice(text, where);
        return std::nullopt;
    }
    return QVariant(qint16(GetItemCode(items, text) - offset));
}

std::optional<QVariant> NumberValue(const grid::FlexGrid &g, int row, int col, const QVariant &emptyValue)
{
    if (const std::optional<QVariant> stored = StoredValue(g, row, col))
        return stored;
    // A blank has to be caught before Val, which reads it as 0 and would hide `emptyValue`.
    if (Blank(g, row, col))
        return emptyValue;
    return QVariant(runtime::Val(g.TextMatrix(row, col)));
}

std::optional<QVariant> TextValue(const grid::FlexGrid &g, int row, int col, quint8 maxBytes)
{
    if (const std::optional<QVariant> stored = StoredValue(g, row, col))
        return stored;
    return QVariant(LeftBytes(runtime::Trim(g.TextMatrix(row, col)), maxBytes));
}

Members PackMembers(const grid::FlexGrid &g, const QList<Cell> &cells, qint16 lookupTenant, int capacity, const QString &where)
{
    Members m;
    // One changed cell is enough to repack the whole list, because closing a gap moves the members
    // after it. If the second of three members is cleared, the third moves into its place. An
    // empty list of cells counts as unchanged.
    for (const Cell &cell : cells)
        if (!KeepsStoredValue(g, cell.first, cell.second))
            m.unchanged = false;
    if (m.unchanged)
        return m;
    for (const Cell &cell : cells) {
        if (const std::optional<QVariant> stored = StoredValue(g, cell.first, cell.second)) {
            // A stored member no member field can take (65535) names no port: it goes with the packing.
            if (!IsNotSetWord(*stored) && FitsWord(*stored))
                m.ports.append(*stored);
            continue;
        }
        const QString text = runtime::Trim(g.TextMatrix(cell.first, cell.second));
        // A cleared cell adds nothing; a 32767 appended for it would take up a member's place and
        // count towards `capacity`.
        if (text.isEmpty())
            continue;
        // A refusal does not end the loop, so the remaining cells are still looked up. `ports` is
        // then incomplete and must not be used while `refused` is set.
        const std::optional<QVariant> port = tenantcells::PortToStore(text, lookupTenant, where);
        if (port)
            m.ports.append(*port);
        else
            m.refused = true;
    }
    if (m.ports.size() > capacity) {
        Refuse(TextTooManyMembers, "%1: at most %2 members can be stored, %3 are filled. Remove the extra members.",
               {where, QString::number(capacity), QString::number(m.ports.size())});
        m.refused = true;
    }
    return m;
}

void PutMembers(dao::Recordset &rs, int firstField, int capacity, const Members &members)
{
    // Past this check there are at most `capacity` ports, since PackMembers marks a longer list as
    // refused. With `capacity` 4 and two ports, the last two fields get 32767.
    if (members.unchanged || members.refused)
        return;
    for (int i = 0; i < capacity; ++i)
        records::SetField(rs, firstField + i, i < members.ports.size() ? members.ports[i] : QVariant(qint16(32767)));
}

void ShowPackedWhenSaved(grid::FlexGrid &g, const QList<Cell> &cells, const Members &members, qint16 tenantIndex)
{
    SaveContext *save = SaveContext::Current();
    if (!save || members.unchanged || members.refused)
        return;
    // This runs later, when the caller's locals may be gone, so the cells and ports are captured
    // by value. The grid is captured by reference and has to outlive the save.
    save->WhenSaved([&g, cells, ports = members.ports, tenantIndex] {
        for (qsizetype i = 0; i < cells.size(); ++i)
            ShowPortCell(g, cells[i].first, cells[i].second, i < ports.size() ? ports[i] : QVariant(qint16(32767)), tenantIndex);
    });
}

void ShowPortCell(grid::FlexGrid &g, int row, int col, const QVariant &stored, qint16 tenantIndex, bool trimmed)
{
    ShowStored(g, row, col, tenantcells::PortShown(stored, tenantIndex, trimmed), stored);
}

QString StationIn(dao::Recordset &numbering, const QVariant &port, qint16 tenantIndex, bool trimmed)
{
    if (IsNotSetWord(port))
        return QString();
    QString text;
    ReadStep([&] { // a numbering whose rows cannot be read fails the load or save, never shows "no station"
        // The row count is checked first because MoveFirst fails on a recordset without rows. Each
        // early return in this step leaves `text` empty.
        if (!numbering.IsOpen() || numbering.RecordCount() == 0)
            return;
        numbering.MoveFirst();
        numbering.FindFirst(QStringLiteral("port_no = ") + dao::SqlNumber(runtime::CLng(port)));
        if (numbering.NoMatch())
            return;
        // The tenants' numbers start at field 2: `tenantIndex` 0 reads field 2, 1 reads field 3.
        const QVariant number = numbering.Value(tenantIndex + 2);
        if (IsBlankText(number))
            return;
        text = trimmed ? runtime::Trim(runtime::CStr(number)) : runtime::CStr(number);
    });
    return text;
}

} // namespace groupcells
