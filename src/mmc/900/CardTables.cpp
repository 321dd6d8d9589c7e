// The card and port tables and their loaders (see CardTables.h).
#include "mmc/900/CardTables.h"

#include "mmc/common/WriteStyles.h"
#include "platform/dao/Dao.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <QHash>

// Filled with 255 because 0 is a card number in its own right (CardPortRule has rules for it), so
// a zeroed table would read as full of cards.
std::array<std::array<quint8, 12>, 3> SlotCards = [] {
    std::array<std::array<quint8, 12>, 3> cards{};
    for (auto &cabinet : cards)
        cabinet.fill(255);
    return cards;
}();

// Starts at 255 for the same reason: device 0 is a real value, which CardSlotRule assigns to
// ports.
std::array<quint8, 672> PortDevices = [] {
    std::array<quint8, 672> devices{};
    devices.fill(255);
    return devices;
}();

namespace cards {
namespace {

// True only once a load has run to its end; each load sets it back to false first.
bool complete = false;
std::exception_ptr lastFailure;

int Family(int model)
{
    return SlotPortFamilyOf(model);
}

// The keys the card sheet's window remembers the working copies under: a slot's card, a port's device.
constexpr int FirstPortKey = 1000;
// Cabinet 2, slot 5 gives 29. Slot keys run from 0 to 35 and so stay clear of the port keys from
// 1000; CopyText undoes the sum with / and %.
int SlotKey(int cabinet, int slot)
{
    return cabinet * 12 + slot;
}

// What a cell of the copies shows now: the card's or the device's number.
QString CopyText(int key)
{
    if (key >= FirstPortKey) {
        // Key 1005 is port 5. A key past the last port gives an empty text instead of reading
        // outside the array.
        const int port = key - FirstPortKey;
        return port < int(PortDevices.size()) ? QString::number(PortDevices[size_t(port)]) : QString();
    }
    return QString::number(SlotCards[size_t(key / 12)][size_t(key % 12)]);
}

} // namespace

void RememberCardCopies(frmChild &sheet)
{
    for (int cabinet = 0; cabinet < int(SlotCards.size()); ++cabinet)
        for (int slot = 0; slot < int(SlotCards[0].size()); ++slot) {
            const quint8 card = SlotCards[size_t(cabinet)][size_t(slot)];
            // The text is the plain number, the same form CopyText gives, because SlotCardChanged
            // later hands that text over for comparison.
            RememberStored(sheet, SlotKey(cabinet, slot), QString::number(card), QVariant(card));
        }
    for (int port = 0; port < int(PortDevices.size()); ++port)
        RememberStored(sheet, FirstPortKey + port, QString::number(PortDevices[size_t(port)]),
                       QVariant(PortDevices[size_t(port)]));
}

void RememberShownCardCopies(frmChild &sheet)
{
    // CopyText is passed as the way to read each key's present text, so the basis comes from the
    // working copies and not from a grid.
    RememberShownTexts(sheet, CopyText);
}

bool SlotCardChanged(const frmChild &sheet, int cabinet, int slot)
{
    return CellChanged(sheet, SlotKey(cabinet, slot), CopyText(SlotKey(cabinet, slot)));
}

bool PortDeviceChanged(const frmChild &sheet, int port)
{
    return CellChanged(sheet, FirstPortKey + port, CopyText(FirstPortKey + port));
}

int LastMainPort(int model)
{
    // Family 5 falls under the default, in line with LoadSlotPortTables, which fills no ports for
    // it.
    switch (Family(model)) {
    case 1: return 199;
    case 2: return 599;
    case 3: return 117;
    case 4: return 15;
    case 6: return 37;
    default: return -1;
    }
}

// Works in three steps: reads the stored rows into two hashes, walks the model's default slots and
// ports adding what is missing, and fills the copies on the way. SystemModel must already be set,
// as the defaults and the family check depend on it.
void LoadSlotPortTables(int family)
{
    // Reset before the family check, so a call with the wrong family leaves empty copies and an
    // incomplete state, but no recorded failure.
    for (auto &cabinet : SlotCards)
        cabinet.fill(255);
    PortDevices.fill(255);
    complete = false;
    lastFailure = nullptr;
    const int model = SystemModel;
    if (family != Family(model))
        return;
    // Neither table is read for this family; the load counts as complete with both copies at 255.
    if (family == 5) {
        complete = true;
        return;
    }

    // Begun outside the try, so the Rollback below runs only for a transaction that was really
    // started.
    SystemDb.BeginTrans();
    try {
        dao::Recordset slotRows = OpenSheetRows(QStringLiteral("SELECT * FROM 999 ORDER BY cabinet_no,slot_no"));
        dao::Recordset ports = OpenSheetRows(QStringLiteral("SELECT * FROM 9991 ORDER BY port_no"));
        // The lists are made outside a load: the failure is kept for the sheet's load, naming the table.
        if (!slotRows.IsOpen() || !ports.IsOpen())
            throw dao::DaoError(
                runtime::ErrTableNotFound, GetLangText(2473),
                dao::TableConcerned{SystemDb.Path(), slotRows.IsOpen() ? QStringLiteral("9991") : QStringLiteral("999")});

        // The rows present, first row of a key only (as a find would take it).
        QHash<int, QVariant> storedCards; // cabinet * 100 + slot -> card_id
        for (; !slotRows.EOF(); slotRows.MoveNext()) {
            const QVariant c = slotRows.Value(0), s = slotRows.Value(1);
            if (dao::IsNull(c) || dao::IsNull(s))
                continue;
            // Cabinet 2, slot 5 becomes 205; the default rows below build their key in the same
            // way, and the two must agree.
            const int key = runtime::CInt(c) * 100 + runtime::CInt(s);
            if (!storedCards.contains(key))
                storedCards.insert(key, slotRows.Value(2));
        }
        QHash<int, QVariant> storedDevices; // port_no -> device_id
        for (; !ports.EOF(); ports.MoveNext()) {
            const QVariant p = ports.Value(0);
            // Rows without a port number are passed over, and a repeated port keeps its first row.
            if (!dao::IsNull(p) && !storedDevices.contains(runtime::CInt(p)))
                storedDevices.insert(runtime::CInt(p), ports.Value(1));
        }

        // Three cases for each slot: no row adds one with the default card, a Null card is
        // replaced by the default, and a stored card is taken over as it is. In the first two the
        // copy gets the default.
        for (const SlotDefault &d : ModelSlots(model)) {
            const int key = d.cabinet * 100 + d.slot;
            quint8 card = d.card;
            if (!storedCards.contains(key)) {
                slotRows.AddNew();
                slotRows.SetValue(0, d.cabinet);
                slotRows.SetValue(1, d.slot);
                slotRows.SetValue(2, d.card);
                writes::StoreOrThrow(slotRows);
            } else if (dao::IsNull(storedCards.value(key))) {
                // The search asks for the Null again, so that with several rows for one slot the
                // edit lands on one that has no card.
                slotRows.FindFirst(
                    QStringLiteral("cabinet_no =%1 and slot_no =%2 and card_id Is Null").arg(d.cabinet).arg(d.slot));
                if (!slotRows.NoMatch()) {
                    slotRows.Edit();
                    slotRows.SetValue(2, d.card);
                    writes::StoreOrThrow(slotRows);
                }
            } else {
                card = runtime::CByte(storedCards.value(key));
            }
            // The table's slot number is not always the index used in SlotCards, so HeldSlotOf
            // translates it; rows are written with d.slot, the copy with the held slot.
            SlotCards[size_t(d.cabinet)][size_t(HeldSlotOf(model, d.cabinet, d.slot))] = card;
        }

        for (const PortDefault &d : ModelPorts(model)) {
            quint8 device = d.device;
            if (!storedDevices.contains(d.port)) {
                ports.AddNew();
                ports.SetValue(0, d.port);
                ports.SetValue(1, d.device);
                // Cabinet, slot and position are set only where the default has a value; otherwise
                // the new row's fields are left alone.
                if (d.cabinet.isValid())
                    ports.SetValue(2, d.cabinet);
                if (d.slot.isValid())
                    ports.SetValue(3, d.slot);
                if (d.position.isValid())
                    ports.SetValue(4, d.position);
                writes::StoreOrThrow(ports);
            } else {
                const QVariant stored = storedDevices.value(d.port);
                // Unlike a Null card, a Null device is not repaired in the table; it just reads as
                // 255.
                device = dao::IsNull(stored) ? 255 : runtime::CByte(stored);
            }
            // Ports not marked main get their row in table 9991 but are not taken into
            // PortDevices.
            if (d.main && d.port < int(PortDevices.size()))
                PortDevices[size_t(d.port)] = device;
        }
        slotRows.Close();
        ports.Close();
        SystemDb.CommitTrans();
    } catch (...) {
        SystemDb.Rollback();
        // The loops may have filled part of the copies already, and the rollback covers only the
        // database, so they are emptied by hand.
        for (auto &cabinet : SlotCards)
            cabinet.fill(255);
        PortDevices.fill(255);
        // Kept for CardTablesFailure as well as thrown on, so the reason can still be asked for
        // after the caller has handled the error.
        lastFailure = std::current_exception();
        throw;
    }
    // Set only after the commit, so a failing commit leaves it false too.
    complete = true;
}

bool CardTablesComplete()
{
    return complete;
}

std::exception_ptr CardTablesFailure()
{
    return lastFailure;
}

} // namespace cards
