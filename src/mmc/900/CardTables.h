#pragma once
// The card and port tables of the system database (999: the card of every cabinet and slot; 9991:
// the device of every port) and their working copies SlotCards and PortDevices, which the card
// configuration sheet (MMC 999) shows and edits. SlotCards holds a card at its held slot
// (HeldSlotOf, CardPlaces.h).
//
// LoadSlotPortTables brings both tables up to the full set of rows of the system model, adding every
// missing slot and port row with its default and repairing a slot whose card is Null, and fills the
// working copies from them. Stored values are never changed and rows outside the model are neither
// read nor removed. Before each load both copies are set to 255 (none), so nothing of an earlier file
// or model survives. The load runs in one transaction of SystemDb: when a step fails the tables are
// left as they were, the copies hold 255 and CardTablesComplete() is false until a load succeeds, so
// that the card configuration sheet cannot write half-filled copies back.
//
// Table 999:  0 cabinet_no, 1 slot_no, 2 card_id (255 or Null: none), 3 the slot's action flag.
// Table 9991: 0 port_no, 1 device_id (255 or Null: none), 2 cabinet, 3 slot, 4 port.
#include "mmc/900/ModelCardRows.h"
#include "shell/common/CardPlaces.h"

#include <QList>
#include <QVariant>

#include <array>
#include <exception>

class frmChild;

// card_id of the card in every cabinet 0..2 and slot 0..11; 255 when none. Filled when the card
// configuration sheet loads.
extern std::array<std::array<quint8, 12>, 3> SlotCards;
// device_id of the device on every port 0..671; 255 when none. Filled when the card configuration
// sheet loads, written back into table 9991 when it is saved.
extern std::array<quint8, 672> PortDevices;

namespace cards {

// The card sheet's window remembers the working copies as cells of its own (StoredCells.h): the card
// of every cabinet and slot and the device of every port, as they are once the copies are loaded
// (RememberCardCopies) and after every Save that succeeded (RememberShownCardCopies). Its save writes
// only the slots and ports changed since.
void RememberCardCopies(frmChild &sheet);
void RememberShownCardCopies(frmChild &sheet);
bool SlotCardChanged(const frmChild &sheet, int cabinet, int slot);
bool PortDeviceChanged(const frmChild &sheet, int port);

// The last port of the model held in PortDevices (-1 for a model without a card loader).
int LastMainPort(int model);

// Completes tables 999 and 9991 of SystemDb for SystemModel and fills SlotCards and PortDevices.
// The family argument is the loader family of SystemModel (as the group list passes it); a family that
// does not match the model loads nothing. Throws the first error after rolling back.
void LoadSlotPortTables(int family);

// True after a load of the current model's card tables that went through completely.
bool CardTablesComplete();
// Why the last load of the card tables failed: the error it threw, which the card configuration
// sheet's load counts as its own failed step; null after a load that went through and before any.
std::exception_ptr CardTablesFailure();

} // namespace cards
