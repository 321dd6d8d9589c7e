#pragma once
// The port grid grdToll of a sheet window: on the card configuration sheet (MMC 999) the ports of
// the selected slot, each with its device chosen from a list; on the MMC 807 and 8071 sheets one small
// number per row. The in-memory card tables of the card configuration sheet live here too.
#include <QString>

#include <array>

class frmChild;

// card_id of the card in every cabinet 0..2 and slot 0..11; 255 when none. Filled when the card
// configuration sheet loads.
extern std::array<std::array<quint8, 12>, 3> SlotCards;
// device_id of the device on every port 0..671; 255 when none. Filled when the card configuration
// sheet loads, written back into table 9991 when it is saved.
extern std::array<quint8, 672> PortDevices;

// The card sheet's window remembers the working copies as cells of its own (StoredCells.h): the card
// of every cabinet and slot and the device of every port, as they are once the copies are loaded
// (RememberCardCopies) and after every Save that succeeded (RememberShownCardCopies). Its save writes
// only the slots and ports changed since.
void RememberCardCopies(frmChild &sheet);
void RememberShownCardCopies(frmChild &sheet);
bool SlotCardChanged(const frmChild &sheet, int cabinet, int slot);
bool PortDeviceChanged(const frmChild &sheet, int port);

// What the card sheet allows in the port grid for one cell.
enum class PortDeviceList {
    None,        // no list: a plain editor (the cell is read-only anyway)
    Devices,     // "None" and the applicable devices of kind 1 (DeviceListText)
    AaMoh,       // "AA", "MOH"
    ModuMoh,     // "MOLDU", "MOH"
    Model21,     // "KADU", "Vusk-400", "Plover-36K" (and from version 211 the three "Vemo" sets)
};
struct PortCellRule {
    bool known = false;     // false: a model without rules; Editable is left as it is
    bool editable = false;
    PortDeviceList list = PortDeviceList::None;  // the list of the device column (column 2)
};
// The rule of the card sheet's port grid for SystemModel, the card in the slot and the grid row.
PortCellRule CardPortRule(quint8 model, quint8 cardId, int row);
// The list text of a rule ("" for none), entries joined by "|".
QString PortListText(PortDeviceList list);
// "None" followed by "|" and the name of every applicable device_define row of kind 1, in table order.
QString DeviceListText();

// The name of a device as the card sheet shows it: the name of the first applicable device_define row
// of the device; "" for 255 (none) or a device without an applicable row.
QString DeviceNameOf(quint8 device);

// The card sheet (MMC 999): fills grdToll with the ports of slot `slot` of `cabinet` (the slot as
// SlotCards holds it): only the header row when the slot has no card or port_info has no range for
// it; else one row per port of the card (card_define port_cnt; one fewer for cards 13 and 15 in slots
// 6 and 7 from version 3.01), each with the port's index into PortDevices (column 0, hidden), its
// number on the card from 1 (column 1) and its device's name (column 2). `fallbackFirst` is the first
// port used when port_info has no range for the slot (-1: show the header row only).
void ListSlotPorts(frmChild &sheet, int cabinet, int slot, int fallbackFirst = -1);

// The event handlers of grdToll (see WirePortGridEvents).
void grdToll_Click(frmChild &sheet);
void grdToll_DblClick(frmChild &sheet);
void grdToll_KeyDown(frmChild &sheet);
void grdToll_BeforeEdit(frmChild &sheet, int col);
void grdToll_KeyPressEdit(frmChild &sheet, int row, int &keyAscii);
void grdToll_AfterEdit(frmChild &sheet, int row, int col);

// Connects the events of the sheet window's grdToll to the handlers above.
void WirePortGridEvents(frmChild &sheet);
