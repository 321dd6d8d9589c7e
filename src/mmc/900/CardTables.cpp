// The card and port tables and their loaders (see CardTables.h).
#include "mmc/900/CardTables.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/PortGrid.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <QHash>
#include <QPair>

namespace cards {
namespace {

bool complete = false;
// The working copies as the last load left them.
std::array<std::array<quint8, 12>, 3> loadedCards = [] {
    std::array<std::array<quint8, 12>, 3> a{};
    for (auto &c : a)
        c.fill(255);
    return a;
}();
std::array<quint8, 672> loadedDevices = [] {
    std::array<quint8, 672> a{};
    a.fill(255);
    return a;
}();


// Slot and position of main port r (0..199 of a cabinet) on models 1-8 and 30-37.
QPair<int, int> BigModelPosition(int r)
{
    if (r <= 95)
        return {r / 32, r % 32};
    if (r <= 191)
        return {(r - 48) / 16, r % 16};
    return {10, r - 192};
}

// Slot and position of main port n on models 9-16.
QPair<int, int> MidModelPosition(int n)
{
    static const int firsts[] = {0, 18, 22, 32, 40, 48, 56, 64, 72, 88};
    int slot = 0;
    for (int s = 0; s < 10; ++s)
        if (n >= firsts[s])
            slot = s;
    return {slot, n - firsts[slot]};
}

PortDefault Main(int port, quint8 device, QVariant cabinet, QVariant slot, QVariant position)
{
    return PortDefault{port, device, std::move(cabinet), std::move(slot), std::move(position), true};
}
PortDefault Extra(int port, quint8 device, int cabinet, int slot, int position)
{
    return PortDefault{port, device, cabinet, slot, position, false};
}

// The virtual ports of models 1-8 and 30-37, from `first` on.
void AddVirtualPorts(QList<PortDefault> &ports, int model, int first)
{
    const bool large = model >= 30;
    if (!large) {
        for (int n = first; n < first + 14 + (ThreeCabinets(model) ? 56 : 0); ++n)
            ports.append(Extra(n, 19, 0, 12, n - first));
        return;
    }
    const int stations = ThreeCabinets(model) ? 38 : 22;  // device 5
    const int phones = ThreeCabinets(model) ? 80 : 40;    // device 58
    const int virtuals = ThreeCabinets(model) ? 240 : 120; // device 65
    for (int n = first; n < first + stations + phones; ++n)
        ports.append(Extra(n, n < first + stations ? 5 : 58, 0, 12, n - first));
    const int second = first + stations + phones;
    for (int n = second; n < second + virtuals; ++n)
        ports.append(Extra(n, 65, 0, 11, (n - second) % 32));
}

int Family(int model) { return SlotPortFamilyOf(model); }

} // namespace

QList<SlotDefault> ModelSlots(int model)
{
    QList<SlotDefault> slotRows;
    switch (Family(model)) {
    case 1:
        for (int s = 0; s <= 11; ++s)
            slotRows.append({0, s, 255});
        break;
    case 2:
        for (int c = 0; c <= 2; ++c)
            for (int s = 0; s <= 11; ++s)
                slotRows.append({c, s, 255});
        break;
    case 3:
        for (int s = 0; s <= 11; ++s)
            slotRows.append({0, s, quint8(s == 0 ? 0 : 255)});
        break;
    case 4:
        for (int s = 0; s <= 3; ++s)
            slotRows.append({0, s, quint8(s)});
        break;
    case 6: {
        const quint8 defaults[] = {0, 32, 33, 47, 255, 255};
        for (int s = 0; s <= 5; ++s)
            slotRows.append({0, s, defaults[s]});
        break;
    }
    default: break;
    }
    return slotRows;
}

QList<PortDefault> ModelPorts(int model)
{
    QList<PortDefault> ports;
    switch (Family(model)) {
    case 1:
        for (int n = 0; n <= 199; ++n) {
            const auto [slot, pos] = BigModelPosition(n);
            ports.append(Main(n, 255, 0, slot, pos));
        }
        ports.append(Extra(200, 15, 0, 10, 8));
        ports.append(Extra(201, 34, 0, 10, 9));
        AddVirtualPorts(ports, model, 202);
        break;
    case 2:
        for (int n = 0; n <= 599; ++n) {
            const auto [slot, pos] = BigModelPosition(n % 200);
            ports.append(Main(n, 255, n / 200, slot, pos));
        }
        ports.append(Extra(600, 15, 0, 10, 8));
        ports.append(Extra(601, 34, 0, 10, 9));
        AddVirtualPorts(ports, model, 602);
        break;
    case 3:
        for (int n = 0; n <= 117; ++n) {
            const quint8 device = n <= 15 ? 0 : n == 16 ? 15 : n == 17 ? 12 : 255;
            const auto [slot, pos] = MidModelPosition(n);
            ports.append(Main(n, device, 0, slot, pos));
        }
        ports.append(Extra(118, 255, 0, 9, 30));
        ports.append(Extra(119, 34, 0, 9, 31));
        for (int i = 0; i <= 13; ++i)
            ports.append(Extra(120 + i, 19, 0, 10, i));
        break;
    case 4:
        // The ports of these models carry no cabinet (255) and no position on their card.
        for (int n = 0; n <= 15; ++n) {
            const quint8 device = n <= 3 ? 7 : n <= 7 ? 26 : n <= 11 ? 5 : n == 12 ? 15 : n <= 14 ? 12 : 255;
            ports.append(Main(n, device, 255, n / 4, QVariant()));
        }
        break;
    case 6:
        for (int n = 0; n <= 37; ++n) {
            const quint8 device = n <= 11 ? 39 : n <= 15 ? 5 : n <= 17 ? 255 : n == 18 ? 15 : n <= 20 ? 12 : 255;
            static const int firsts[] = {0, 8, 12, 16, 22, 30};
            if (n >= 34) {
                ports.append(Main(n, device, 1, 15, 31));
                continue;
            }
            int slot = 0;
            for (int s = 0; s < 6; ++s)
                if (n >= firsts[s])
                    slot = s;
            ports.append(Main(n, device, 0, slot, n - firsts[slot]));
        }
        break;
    default: break;
    }
    return ports;
}

int HeldSlotOf(int model, int cabinet, int tableSlot)
{
    if (!ThreeCabinets(model) || cabinet != 0 || tableSlot < 8)
        return tableSlot;
    return tableSlot == 8 ? 11 : tableSlot - 1;
}

int TableSlotOf(int model, int cabinet, int heldSlot)
{
    if (!ThreeCabinets(model) || cabinet != 0 || heldSlot < 8)
        return heldSlot;
    return heldSlot == 11 ? 8 : heldSlot + 1;
}

int LastMainPort(int model)
{
    switch (Family(model)) {
    case 1: return 199;
    case 2: return 599;
    case 3: return 117;
    case 4: return 15;
    case 6: return 37;
    default: return -1;
    }
}

void LoadSlotPortTables(int family)
{
    for (auto &cabinet : SlotCards)
        cabinet.fill(255);
    PortDevices.fill(255);
    loadedCards = SlotCards;
    loadedDevices = PortDevices;
    complete = false;
    const int model = SystemModel;
    if (family != Family(model))
        return;
    if (family == 5) {
        complete = true;
        return;
    }

    SystemDb.BeginTrans();
    try {
        SqlText = QStringLiteral("SELECT * FROM 999 ORDER BY cabinet_no,slot_no");
        dao::Recordset slotRows = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
        SqlText = QStringLiteral("SELECT * FROM 9991 ORDER BY port_no");
        dao::Recordset ports = SystemDb.OpenRecordset(SqlText, dao::Dynaset);

        // The rows present, first row of a key only (as a find would take it).
        QHash<int, QVariant> storedCards;    // cabinet * 100 + slot -> card_id
        for (; !slotRows.EOF(); slotRows.MoveNext()) {
            const QVariant c = slotRows.Value(0), s = slotRows.Value(1);
            if (dao::IsNull(c) || dao::IsNull(s))
                continue;
            const int key = runtime::CInt(c) * 100 + runtime::CInt(s);
            if (!storedCards.contains(key))
                storedCards.insert(key, slotRows.Value(2));
        }
        QHash<int, QVariant> storedDevices;  // port_no -> device_id
        for (; !ports.EOF(); ports.MoveNext()) {
            const QVariant p = ports.Value(0);
            if (!dao::IsNull(p) && !storedDevices.contains(runtime::CInt(p)))
                storedDevices.insert(runtime::CInt(p), ports.Value(1));
        }

        for (const SlotDefault &d : ModelSlots(model)) {
            const int key = d.cabinet * 100 + d.slot;
            quint8 card = d.card;
            if (!storedCards.contains(key)) {
                slotRows.AddNew();
                slotRows.SetValue(0, d.cabinet);
                slotRows.SetValue(1, d.slot);
                slotRows.SetValue(2, d.card);
                slotRows.Update();
            } else if (dao::IsNull(storedCards.value(key))) {
                slotRows.FindFirst(QStringLiteral("cabinet_no =%1 and slot_no =%2 and card_id Is Null").arg(d.cabinet).arg(d.slot));
                if (!slotRows.NoMatch()) {
                    slotRows.Edit();
                    slotRows.SetValue(2, d.card);
                    slotRows.Update();
                }
            } else {
                card = runtime::CByte(storedCards.value(key));
            }
            SlotCards[size_t(d.cabinet)][size_t(HeldSlotOf(model, d.cabinet, d.slot))] = card;
        }

        for (const PortDefault &d : ModelPorts(model)) {
            quint8 device = d.device;
            if (!storedDevices.contains(d.port)) {
                ports.AddNew();
                ports.SetValue(0, d.port);
                ports.SetValue(1, d.device);
                if (d.cabinet.isValid())
                    ports.SetValue(2, d.cabinet);
                if (d.slot.isValid())
                    ports.SetValue(3, d.slot);
                if (d.position.isValid())
                    ports.SetValue(4, d.position);
                ports.Update();
            } else {
                const QVariant stored = storedDevices.value(d.port);
                device = dao::IsNull(stored) ? 255 : runtime::CByte(stored);
            }
            if (d.main && d.port < int(PortDevices.size()))
                PortDevices[size_t(d.port)] = device;
        }
        slotRows.Close();
        ports.Close();
        SystemDb.CommitTrans();
    } catch (...) {
        SystemDb.Rollback();
        for (auto &cabinet : SlotCards)
            cabinet.fill(255);
        PortDevices.fill(255);
        loadedCards = SlotCards;
        loadedDevices = PortDevices;
        throw;
    }
    loadedCards = SlotCards;
    loadedDevices = PortDevices;
    complete = true;
}

bool LoadSlotPortTablesReported(int family)
{
    try {
        LoadSlotPortTables(family);
        return true;
    } catch (const runtime::RuntimeError &error) {
        ui::MsgBox(GetLangText(2471) + QStringLiteral("\n\n") + error.Description(), ui::vbCritical, GetLangText(2250));
        return false;
    }
}

bool CardTablesComplete() { return complete; }

quint8 LoadedSlotCard(int cabinet, int heldSlot)
{
    if (cabinet < 0 || cabinet >= int(loadedCards.size()) || heldSlot < 0 || heldSlot >= int(loadedCards[0].size()))
        return 255;
    return loadedCards[size_t(cabinet)][size_t(heldSlot)];
}

quint8 LoadedPortDevice(int port)
{
    return port >= 0 && port < int(loadedDevices.size()) ? loadedDevices[size_t(port)] : 255;
}

} // namespace cards
