#pragma once
// The port grid grdToll of the card configuration sheet (MMC 999): the ports of the selected slot,
// each with its device chosen from a list. It shows and edits the working copies of CardTables.h.
#include <QList>
#include <QString>

class frmChild;

namespace cards {

// What the card sheet allows in the port grid for one cell.
enum class PortDeviceList {
    None,    // no list: a plain editor (the cell is read-only anyway)
    Devices, // "None" and the applicable devices of kind 1 (DeviceListText)
    AaMoh,   // "AA", "MOH"
    ModuMoh, // "MOLDU", "MOH"
    Model21, // "KADU", "Vusk-400", "Plover-36K" (and from version 211 the three "Vemo" sets)
};
struct PortCellRule {
    bool known = false; // false: a model without rules; Editable is left as it is
    bool editable = false;
    PortDeviceList list = PortDeviceList::None; // the list of the device column (column 2)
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

// The ports the port grid lists for slot `slot` of `cabinet` (the slot as SlotCards holds it) when
// the slot holds card `card`: their indexes into PortDevices (port_no of table 9991) in the grid's
// order, the first being the card's port 1. None for no card (255), and where port_info has no range
// for the slot and `fallbackFirst` is -1; else the card's ports (card_define port_cnt; one fewer for
// cards 13 and 15 in slots 6 and 7 from version 3.01) from the range's first port.
QList<int> ListedSlotPorts(int cabinet, int slot, quint8 card, int fallbackFirst = -1);

// Fills grdToll with the ports of slot `slot` of `cabinet` (the slot as SlotCards holds it): only the
// header row when the slot has no card or port_info has no range for it; else one row per port of
// the card (card_define port_cnt; one fewer for cards 13 and 15 in slots 6 and 7 from version 3.01),
// each with the port's index into PortDevices (column 0, hidden), its number on the card from 1
// (column 1) and its device's name (column 2). `fallbackFirst` is the first port used when port_info
// has no range for the slot (-1: show the header row only).
void ListSlotPorts(frmChild &sheet, int cabinet, int slot, int fallbackFirst = -1);

// Gives the sheet framework the card sheet's port grid: its events, the slot entered in the main
// grid (its ports listed) and the copies remembered after a Save.
void RegisterCardPortGrid();

} // namespace cards
