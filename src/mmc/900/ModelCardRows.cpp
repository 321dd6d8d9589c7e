/*
 * Builds the slot rows and port rows of a model, each with its default card or device. Both public
 * functions switch on the loader family of the model and return an empty list for a family without
 * a case. Main ports are numbered from 0 and get their slot and position by calculation; the extra
 * ports are appended behind them, so the port numbers ascend without gaps. Nothing is kept between
 * calls.
 */
#include "mmc/900/ModelCardRows.h"

#include "shell/common/ModelKeys.h"

#include <QPair>

namespace cards {
namespace {

// Slot and position of main port r (0..199 of a cabinet) on models 1-8 and 30-37.
QPair<int, int> BigModelPosition(int r)
{
    // Slots 0 to 2 take 32 ports each: port 40 is slot 1, position 8.
    if (r <= 95)
        return {r / 32, r % 32};
    // Slots 3 to 8 take 16 ports each. Subtracting 48 makes port 96 start slot 3 (48 / 16); port
    // 191 ends slot 8 at position 15.
    if (r <= 191)
        return {(r - 48) / 16, r % 16};
    // The last eight ports take positions 0 to 7 of slot 10; the two extra ports of cabinet 0
    // follow there at 8 and 9.
    return {10, r - 192};
}

// Slot and position of main port n on models 9-16.
QPair<int, int> MidModelPosition(int n)
{
    // First port of each slot. The numbers must ascend, because the loop keeps the last slot whose
    // first port is not above n: port 25 gives slot 2, position 3.
    static const int firsts[] = {0, 18, 22, 32, 40, 48, 56, 64, 72, 88};
    int slot = 0;
    for (int s = 0; s < 10; ++s)
        if (n >= firsts[s])
            slot = s;
    return {slot, n - firsts[slot]};
}

// Takes the place as QVariants so that a caller can leave a column Null, as family 4 does with the
// position.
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
    const bool threeCabinets = SlotPortFamilyOf(model) == 2;
    if (!large) {
        // 14 ports, or 70 with three cabinets, in slot 12 with positions from 0.
        for (int n = first; n < first + 14 + (threeCabinets ? 56 : 0); ++n)
            ports.append(Extra(n, 19, 0, 12, n - first));
        return;
    }
    const int stations = threeCabinets ? 38 : 22;   // device 5
    const int phones = threeCabinets ? 80 : 40;     // device 58
    const int virtuals = threeCabinets ? 240 : 120; // device 65
    // The positions in slot 12 run on across both devices. With first = 202 and one cabinet, ports
    // 202 to 223 get device 5 and 224 to 263 device 58.
    for (int n = first; n < first + stations + phones; ++n)
        ports.append(Extra(n, n < first + stations ? 5 : 58, 0, 12, n - first));
    const int second = first + stations + phones;
    // Positions wrap after 32, so ports share places in slot 11: with second = 264, ports 264 and
    // 296 both get position 0. The port number alone tells them apart.
    for (int n = second; n < second + virtuals; ++n)
        ports.append(Extra(n, 65, 0, 11, (n - second) % 32));
}

int Family(int model)
{
    return SlotPortFamilyOf(model);
}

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
            // The remainder repeats the one-cabinet layout in each cabinet: port 437 is cabinet 2,
            // port 37 within it, so slot 1, position 5.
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
        // Main ports 88 to 117 fill positions 0 to 29 of slot 9, so these two continue at 30 and
        // 31.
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
            // These four ports share one fixed place. Without the early continue they would fall
            // into slot 5, whose first port is 30.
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

} // namespace cards
