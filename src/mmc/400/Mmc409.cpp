// MMC 409: the trunk overview, shown and never saved. One row per record of table 409 whose port has
// a station number (tenant 1's, else tenant 2's):
//
//   field   column   shows
//   0       0        the trunk's station number
//   1       1        the device's name (device_define)
//   2-5     2-5      cabinet, slot, port, tenant counted from 1 (Null or 255: empty)
//   6       6        PBX line: item text 10 + code      7    7   dial type: item text 20 + code
//                    (a coded column shows a code beyond its ten item codes as its number)
//   8-13    8-13     toll types: item text 30 + code   14-15 14-15 name and number, trimmed: those
//                    tables 404 and 405 hold for the port when they have a record of it (a name or
//                    number given since the overview was fetched), else the record's own
//   16      16       CID type: item text 40 + code (hidden outside countries 0 and 1)
//   17-22   17-22    ring destinations: station numbers of the ports
//   23      23       MOH port: station number; 2000 "TONE" (10001); Null or 32767 "None" (10000)
//   24-29   24-29    DISA statuses: the item text of the code (Null or 255: item text 0)
//   30-35   30-77    trunk groups 0 to 47, eight per byte from bit 7 down: item text 1 member, 0 not
//   36      78-79    trunk groups 48 and 49 (bits 7 and 6)
//
// Columns are hidden by model (trunk groups beyond what the model has; on models 17 to 29 also the
// cabinet, slot, tenant and the third to sixth toll types, ring destinations and DISA statuses, and
// the captions of the two of each that stay read "Day" and "Night").
#include "mmc/400/Mmc400Group.h"

#include "mmc/common/PortSheet.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "sheet/rules/RuleSupport.h"

namespace mmc400 {
namespace {

constexpr qint16 NoMohText = 10000;
constexpr qint16 ToneMohText = 10001;
constexpr int ToneMohPort = 2000;
constexpr int FirstGroupColumn = 30;
constexpr int LastGroupBytes = 36;

// The station number of a port: tenant 1's trimmed, else tenant 2's; nothing without either.
std::optional<QString> StationOf(dao::Recordset &numbering, const QVariant &port)
{
    if (dao::IsNull(port) || !numbering.IsOpen())
        return std::nullopt;
    numbering.FindFirst(QStringLiteral("port_no =") + QString::number(runtime::CLng(port)));
    if (numbering.NoMatch())
        return std::nullopt;
    for (int field : {2, 3}) {
        const QString number = StoredText(numbering.Value(field));
        if (!number.isEmpty())
            return number;
    }
    return std::nullopt;
}

QString DeviceName(dao::Recordset &devices, const QVariant &code)
{
    if (dao::IsNull(code) || !devices.IsOpen())
        return QString();
    const QString criteria = QStringLiteral("device_id = ") + QString::number(runtime::CLng(code));
    for (devices.FindFirst(criteria); !devices.NoMatch(); devices.FindNext(criteria))
        if (rules::RowApplies(devices))
            return StoredText(devices.Value(1));
    return QString();
}

QString Counted(const QVariant &v)
{
    return IsNotSetByte(v) ? QString() : QString::number(runtime::CLng(v) + 1);
}

// A coded column's texts are the item texts of its own ten codes from `offset`: a code beyond them
// (another column's text, or none) shows as its number.
QString Coded(dao::Recordset &items, const QVariant &v, qint16 offset)
{
    return portsheet::CodedText(items, v, offset, offset, portsheet::CodeRange{offset, qint16(offset + 9)});
}

// The member texts of `count` trunk groups from the bits of one byte, bit 7 first.
void GroupBits(grid::FlexGrid &g, dao::Recordset &items, int row, int firstCol, const QVariant &v, int count)
{
    const int bits = dao::IsNull(v) ? 0 : runtime::CLng(v);
    const QString member = GetItemText(items, 1);
    const QString notMember = GetItemText(items, 0);
    for (int i = 0; i < count; ++i)
        g.SetTextMatrix(row, firstCol + i, ((bits >> (7 - i)) & 1) ? member : notMember);
}

// The trunk names (404) and numbers (405) by port.
struct TrunkTexts {
    QHash<int, QVariant> names = portsheet::PortTexts(404);
    QHash<int, QVariant> numbers = portsheet::PortTexts(405);
};

void FillRow(grid::FlexGrid &g, int row, dao::Recordset &trunk, dao::Recordset &numbering, dao::Recordset &devices,
             dao::Recordset &items, const TrunkTexts &texts)
{
    const auto value = [&](int field) { return trunk.Value(field); };
    LoadStep([&] { g.SetTextMatrix(row, 1, DeviceName(devices, value(1))); });
    for (int col = 2; col <= 5; ++col)
        LoadStep([&] { g.SetTextMatrix(row, col, Counted(value(col))); });
    LoadStep([&] { g.SetTextMatrix(row, 6, Coded(items, value(6), 10)); });
    LoadStep([&] { g.SetTextMatrix(row, 7, Coded(items, value(7), 20)); });
    for (int col = 8; col <= 13; ++col)
        LoadStep([&] { g.SetTextMatrix(row, col, Coded(items, value(col), 30)); });
    for (int col = 14; col <= 15; ++col)
        LoadStep([&] {
            const QHash<int, QVariant> &held = col == 14 ? texts.names : texts.numbers;
            g.SetTextMatrix(row, col, StoredText(portsheet::PortTextOr(held, value(0), value(col))));
        });
    LoadStep([&] { g.SetTextMatrix(row, 16, Coded(items, value(16), 40)); });
    for (int col = 17; col <= 22; ++col)
        LoadStep([&] {
            const QVariant port = value(col);
            g.SetTextMatrix(row, col, IsNotSetWord(port) ? QString() : StationOf(numbering, port).value_or(QString()));
        });
    LoadStep([&] {
        const QVariant moh = value(23);
        if (IsNotSetWord(moh))
            g.SetTextMatrix(row, 23, GetLangText(NoMohText));
        else if (runtime::CLng(moh) == ToneMohPort)
            g.SetTextMatrix(row, 23, GetLangText(ToneMohText));
        else
            g.SetTextMatrix(row, 23, StationOf(numbering, moh).value_or(QString()));
    });
    for (int col = 24; col <= 29; ++col)
        LoadStep([&] { g.SetTextMatrix(row, col, Coded(items, value(col), 0)); });
    for (int field = FirstGroupColumn; field <= LastGroupBytes; ++field) {
        const int first = FirstGroupColumn + 8 * (field - FirstGroupColumn);
        LoadStep([&] { GroupBits(g, items, row, first, value(field), field == LastGroupBytes ? 2 : 8); });
    }
}

void HideFrom(grid::FlexGrid &g, int first)
{
    for (int col = first; col < g.Cols(); ++col)
        LoadStep([&] { g.SetColWidth(col, 0); });
}

void ModelColumns(grid::FlexGrid &g)
{
    const int m = SystemModel;
    if (Between(m, 1, 4) || Between(m, 9, 16)) {
        HideFrom(g, 41);
    } else if (Between(m, 30, 37)) {
        HideFrom(g, 60);
    } else if (Between(m, 17, 29)) {
        for (int col : {2, 3, 5, 10, 11, 12, 13, 19, 20, 21, 22, 26, 27, 28, 29})
            LoadStep([&] { g.SetColWidth(col, 0); });
        HideFrom(g, 34);
        for (int col : {8, 17, 24}) {
            LoadStep([&] { g.SetTextMatrix(1, col, GetLangText(9222)); });
            LoadStep([&] { g.SetTextMatrix(1, col + 1, GetLangText(8342)); });
        }
    }
    if (CountryCode != 0 && CountryCode != 1)
        LoadStep([&] { g.SetColWidth(16, 0); });
}

} // namespace

void Load409(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset trunks = OpenSheetRows(409);
    dao::Recordset devices;
    LoadStep([&] { devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset); });
    dao::Recordset numbering = OpenSheetRows(724);
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] { g->SetRows(g->FixedRows()); });
    int next = g->FixedRows();
    const TrunkTexts texts;
    if (trunks.IsOpen() && g->Cols() >= 80) {
        for (; !trunks.EOF(); trunks.MoveNext()) {
            std::optional<QString> station;
            LoadStep([&] { station = StationOf(numbering, trunks.Value(0)); });
            if (!station)
                continue;
            const int row = next;
            LoadStep([&] { g->SetRows(row + 1); });
            LoadStep([&] { g->SetTextMatrix(row, 0, *station); });
            FillRow(*g, row, trunks, numbering, devices, items, texts);
            ++next;
        }
    }
    ModelColumns(*g);
    LoadStep([&] { trunks.Close(); });
    LoadStep([&] { numbering.Close(); });
    LoadStep([&] { devices.Close(); });
}

} // namespace mmc400
