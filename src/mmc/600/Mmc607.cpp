// MMC 607: the settings of the tenant's station groups of type 2 (table 601, or 6011 on models 17 and
// 18), one grid row per group, one record of table 607 per tenant and group.
//
// Table 607 (by position): 0 tenant_no, 1 grp_no, 2 and 3 shown plus 1, 4 and 5 shown as stored (5:
// 10 "*", 11 "#"), 6 the destination and 7 its kind (2 a station group, 6 a number shown P01..., any
// other a port), 8-10 numbers, 11 and 12 options (item text 20 + code), 13 a port or 2000, 14-16 and
// 17-19 an option and two numbers each, 20 and 21 options, 22 a number. Small fields are empty at 255
// or Null, fields 6 and 13 at 32767 or Null.
//
// Saving updates or adds the record of every listed group; a cell left as loaded keeps its stored
// value (unset fields stay unset); a blank row and a group listed twice are not stored. The records of
// groups the sheet does not list (no longer of type 2, or without a number) are kept as they are.
#include "mmc/600/Mmc600Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QRegularExpression>
#include <QSet>

using namespace groupcells;

namespace mmc600 {
namespace {

constexpr qint16 TextNone = 10000;
constexpr qint16 TextTone = 10001;
constexpr qint16 TextGroupTwice = 11453;   // group listed twice
constexpr qint16 TextNotAPosition = 11454; // not P01 to P99
constexpr qint16 TextNotAGroup = 11458;    // station %1 is not a station group of the tenant
constexpr qint16 KindGroup = 2;
constexpr qint16 KindPosition = 6;

bool ConditionA()
{
    return (ActiveVersion >= 107 && (Between(SystemModel, 1, 8) || Between(SystemModel, 30, 37))) ||
           (ActiveVersion >= 212 && Between(SystemModel, 9, 16));
}
bool ConditionB()
{
    return CountryCode != 1 && Between(SystemModel, 9, 16) && ActiveVersion >= 212;
}

QString GroupTable()
{
    return SystemModel == 17 || SystemModel == 18 ? QStringLiteral("6011") : QStringLiteral("601");
}

using portsheet::FieldOf;
using records::SetField;

QString Number(const QVariant &v, int plus = 0)
{
    return QString::number(runtime::CLng(v) + plus);
}

QString Item(dao::Recordset &items, qint32 code)
{
    return code < -32768 || code > 32767 ? QString() : GetItemText(items, qint16(code));
}

// A code of column `col`: the item text of code + offset among the codes the column's list offers,
// else the stored number.
QString ItemOrNumber(dao::Recordset &items, const QVariant &v, int offset, int col)
{
    return portsheet::CodedText(items, v, qint16(offset), qint16(offset), portsheet::ColumnCodes(607, col));
}

// The station number of a port among the tenant's stations, trimmed; text 10000 when none carries it.
QString StationOrNone(dao::Recordset &stations, qint32 port, qint16 t, bool trimmed)
{
    const QString text = StationIn(stations, port, t, trimmed);
    return text.isEmpty() ? GetLangText(TextNone) : text;
}

QString DestinationShown(dao::Recordset &stations, const QVariant &kind, const QVariant &dest, qint16 t)
{
    if (IsNotSetOrZero(kind))
        return QString();
    const qint32 k = runtime::CLng(kind);
    if (k == KindPosition) {
        const qint32 n = runtime::CLng(dest);
        return QStringLiteral("P%1").arg(n + 1, 2, 10, QLatin1Char('0'));
    }
    if (IsNotSetWord(dest))
        return GetLangText(TextNone);
    const qint32 port = runtime::CLng(dest) + (k == KindGroup ? GroupPortBase() : 0);
    return StationOrNone(stations, port, t, true);
}

void ShowStoredRow(grid::FlexGrid &g, int r, dao::Recordset &rs, dao::Recordset &items, dao::Recordset &stations, qint16 t)
{
    for (int c = 2; c < g.Cols(); ++c)
        if (Shows607Column(c))
            LoadStep([&] { ShowStored(g, r, c, Shown607(c, rs, items, stations, t), FieldOf(rs, FieldOf607Column(c))); });
}

QString RowWhere(grid::FlexGrid &g, int r)
{
    return GroupWhere(607, runtime::Trim(g.TextMatrix(r, 1)));
}

bool Blank(grid::FlexGrid &g, int r, int c)
{
    return c >= g.Cols() || runtime::Trim(g.TextMatrix(r, c)).isEmpty();
}

// A number cell: its number plus `delta`, `whenBlank` for a blank cell, the stored value when unchanged.
std::optional<QVariant> Num(grid::FlexGrid &g, int r, int c, const QVariant &whenBlank, int delta = 0)
{
    if (c >= g.Cols())
        return whenBlank;
    if (const std::optional<QVariant> stored = StoredValue(g, r, c))
        return stored;
    if (Blank(g, r, c))
        return whenBlank;
    return QVariant(runtime::Val(g.TextMatrix(r, c)) + delta);
}

std::optional<QVariant> Code(dao::Recordset &items, grid::FlexGrid &g, int r, int c, const QVariant &whenBlank,
                             const QString &where)
{
    if (c >= g.Cols())
        return whenBlank;
    return CodeValue(items, g, r, c, 20, whenBlank, where);
}

// Fields 7 and 6 from cells 6 and 7: kind and destination.
void PutDestination(dao::Recordset &rs, dao::Recordset &items, grid::FlexGrid &g, int r, qint16 t, const QString &where)
{
    if (KeepsStoredValue(g, r, 6) && KeepsStoredValue(g, r, 7)) {
        SetField(rs, 7, StoredValue(g, r, 6));
        SetField(rs, 6, StoredValue(g, r, 7));
        return;
    }
    const QString kindText = runtime::Trim(g.TextMatrix(r, 6));
    const QString destText = runtime::Trim(g.TextMatrix(r, 7));
    if (kindText.isEmpty() || kindText == GetLangText(TextNone) || destText.isEmpty() || destText == GetLangText(TextNone)) {
        qint16 kind = 0;
        if (!kindText.isEmpty() && kindText != GetLangText(TextNone)) {
            const std::optional<QVariant> code = CodeValue(items, g, r, 6, 0, 0, where);
            if (!code)
                return;
            kind = qint16(runtime::CLng(*code));
        }
        SetField(rs, 7, kind);
        SetField(rs, 6, qint16(32767));
        return;
    }
    if (!portsheet::IsItemText(items, kindText)) {
        const SavingCell cell(g, r, 6);
        tenantcells::RefuseChoice(kindText, where);
        return;
    }
    const qint16 kind = GetItemCode(items, kindText);
    QVariant dest;
    if (kind == KindPosition) {
        static const QRegularExpression position(QStringLiteral("^P(\\d\\d)$"), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = position.match(destText);
        if (!m.hasMatch() || m.captured(1).toInt() < 1) {
            Refuse(TextNotAPosition, "\"%1\" is not a position from P01 to P99 (%2).", {destText, where});
            return;
        }
        dest = qint16(m.captured(1).toInt() - 1);
    } else {
        const std::optional<QVariant> port = tenantcells::PortToStore(destText, t, where);
        if (!port)
            return;
        dest = *port;
        if (kind == KindGroup) {
            const std::optional<qint16> group = GroupOfPort(runtime::CLng(*port), GroupPortBase());
            if (!group) {
                Refuse(TextNotAGroup, "Station %1 is not a station group of the tenant (%2).", {destText, where});
                return;
            }
            dest = *group;
        }
    }
    SetField(rs, 7, kind);
    SetField(rs, 6, dest);
}

std::optional<QVariant> Port13(grid::FlexGrid &g, int r, qint16 t, const QString &where)
{
    if (13 >= g.Cols())
        return QVariant(qint16(32767));
    if (const std::optional<QVariant> stored = StoredValue(g, r, 13))
        return stored;
    const QString text = runtime::Trim(g.TextMatrix(r, 13));
    if (text.isEmpty() || text == GetLangText(TextNone))
        return QVariant(qint16(32767));
    if (text == GetLangText(TextTone))
        return QVariant(qint16(2000));
    return tenantcells::PortToStore(text, t, where);
}

} // namespace

QString GroupsOf607(qint16 t)
{
    return QStringLiteral("SELECT * FROM %1 WHERE type = 2 and tenant_no =%2").arg(GroupTable()).arg(t);
}

QString StationsOf607(qint16 t)
{
    return QStringLiteral("SELECT * FROM 724 WHERE tenant%1_no <> Null and tenant%1_no <> ''").arg(t + 1);
}

QString GroupStation607(dao::Recordset &stations, qint32 group, qint16 t)
{
    return StationOrNone(stations, group + GroupPortBase(), t, true);
}

int FieldOf607Column(int c)
{
    return c == 6 ? 7 : c == 7 ? 6 : c;
}

bool Shows607Column(int c)
{
    if (c == 20)
        return ConditionA();
    if (c == 22)
        return ConditionB();
    return c >= 2 && c <= 21;
}

QString Shown607(int c, dao::Recordset &rs, dao::Recordset &items, dao::Recordset &stations, qint16 t)
{
    const QVariant v = FieldOf(rs, FieldOf607Column(c));
    switch (c) {
    case 2:
    case 3: return IsNotSetByte(v) ? QString::number(59 + c) : Number(v, 1);
    case 4: return IsNotSetByte(v) ? QString() : Number(v);
    case 5:
        if (IsNotSetByte(v))
            return QString();
        return runtime::CLng(v) == 10 ? QStringLiteral("*") : runtime::CLng(v) == 11 ? QStringLiteral("#") : Number(v);
    case 6: return IsNotSetOrZero(v) ? QString() : ItemOrNumber(items, v, 0, c);
    case 7: return DestinationShown(stations, FieldOf(rs, 7), v, t);
    case 11:
    case 12:
    case 14:
    case 17: return IsNotSetByte(v) ? Item(items, 21) : ItemOrNumber(items, v, 20, c);
    case 13:
        if (IsNotSetWord(v))
            return GetLangText(TextNone);
        if (runtime::CLng(v) == 2000)
            return GetLangText(TextTone);
        return StationOrNone(stations, runtime::CLng(v), t, false);
    case 20:
    case 21: return IsNotSetByte(v) ? Item(items, 20) : ItemOrNumber(items, v, 20, c);
    default: // 8-10, 15, 16, 18, 19, 22: numbers
        return IsNotSetByte(v) ? QString() : Number(v);
    }
}

void Load607(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const qint16 t = index1;
    dao::Recordset groups = OpenSheetRows(GroupsOf607(t));
    dao::Recordset settings = OpenSheetRows(QStringLiteral("SELECT * FROM 607 WHERE tenant_no =%1").arg(t));
    dao::Recordset stations = OpenSheetRows(StationsOf607(t));
    LoadStep([&] { g->Clear(1); });
    int r = g->FixedRows();
    LoadStep([&] { g->SetRows(g->FixedRows()); });
    LoadStep([&] { // a group that cannot be read fails the load, never leaves the rows after it unshown
        for (; groups.IsOpen() && !groups.EOF(); groups.MoveNext()) {
            const QVariant grp = FieldOf(groups, 1);
            if (IsNotSetByte(grp))
                continue;
            const qint32 group = runtime::CLng(grp);
            LoadStep([&] { g->SetRows(r + 1); });
            LoadStep([&] { g->SetTextMatrix(r, 0, QString::number(group)); });
            LoadStep([&] { g->SetTextMatrix(r, 1, GroupStation607(stations, group, t)); });
            bool found = false;
            ReadStep([&] { // a search that cannot be made is no group without settings: counted
                if (settings.IsOpen() && settings.RecordCount() > 0) {
                    settings.MoveFirst();
                    settings.FindFirst(QStringLiteral("grp_no =%1").arg(group));
                    found = !settings.NoMatch();
                }
            });
            if (found) {
                ShowStoredRow(*g, r, settings, items, stations, t);
            } else {
                for (int c = g->FixedCols(); c < g->Cols(); ++c)
                    LoadStep([&] { g->SetTextMatrix(r, c, GetDefaultText(defaults, qint16(c), 1, 1, 0)); });
            }
            ++r;
        }
    });
    LoadStep([&] { groups.Close(); });
    LoadStep([&] { settings.Close(); });
    LoadStep([&] { stations.Close(); });
}

void Save607(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const qint16 t = index1;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 607 WHERE tenant_no =%1").arg(t));
    if (!rs.IsOpen())
        return;
    QSet<qint32> listed;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        if (Blank(*g, r, 0))
            continue; // a row without a group is not stored
        const qint32 group = qint32(runtime::Val(g->TextMatrix(r, 0)));
        const QString where = RowWhere(*g, r);
        if (listed.contains(group)) {
            Refuse(TextGroupTwice, "Group %1 is listed more than once (%2); a group has one row.",
                   {QString::number(group), where});
            continue;
        }
        listed.insert(group);
        if (!writes::EditOrAdd(rs, QStringLiteral("grp_no = %1").arg(group), {{0, t}, {1, group}}, RowChangedSinceLoad(r)))
            continue;
        SetField(rs, 2, Num(*g, r, 2, 61, -1));
        SetField(rs, 3, Num(*g, r, 3, 62, -1));
        SetField(rs, 4, Num(*g, r, 4, 99));
        std::optional<QVariant> five = StoredValue(*g, r, 5);
        if (!five) {
            const QString text = runtime::Trim(g->TextMatrix(r, 5));
            five = text.isEmpty()               ? QVariant(255)
                   : text == QLatin1String("*") ? QVariant(10)
                   : text == QLatin1String("#") ? QVariant(11)
                                                : QVariant(runtime::Val(text));
        }
        SetField(rs, 5, five);
        PutDestination(rs, items, *g, r, t, where);
        for (int f : {8, 9, 10})
            SetField(rs, f, Num(*g, r, f, 10));
        for (int f : {11, 12, 14, 17})
            SetField(rs, f, Code(items, *g, r, f, 0, where));
        SetField(rs, 13, Port13(*g, r, t, where));
        for (int f : {15, 16, 18, 19})
            SetField(rs, f, Num(*g, r, f, 255));
        if (ConditionA())
            SetField(rs, 20, Code(items, *g, r, 20, 255, where));
        SetField(rs, 21, Code(items, *g, r, 21, 255, where));
        if (ConditionB())
            SetField(rs, 22, Num(*g, r, 22, 0));
        writes::Store(rs);
    }
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc600
