#pragma once
// The card configuration of the simulated system: the card in every slot (table 999) and the device
// on every port (table 9991) of its system database, which the program fetches when it goes on line
// and compares with a file before an upload.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>

namespace sim {

struct CardSlot {
    int cabinet = 0; // from 0
    int slot = 0;    // from 0
    int cardId = 255; // 255: empty slot
};

struct PortDevice {
    int port = 0;
    int deviceId = 255; // 255: no device
    // Where the port sits: its card's cabinet and slot and its number on the card (from 0); 255: not said.
    int cabinet = 255;
    int slot = 255;
    int position = 255;
};

// Replace the rows of table 999 or 9991 with these, in one transaction. False, with the reason,
// when the table cannot be written.
bool SetCardTable(dao::Database &db, const QList<CardSlot> &cards, QString *error = nullptr);
bool SetPortTable(dao::Database &db, const QList<PortDevice> &ports, QString *error = nullptr);

// The factory configuration beside the factory numbering (SimFactory.h) for models 9 to 16, written
// when table 999 holds no row: cabinet 0 with the base card BASE in slot 0 (ports 0-17: keysets on
// 0-15, single line phones on 16 and 17), an SLI8 single line card in the first universal slot 3
// (ports 32-39), a TRK8 trunk card in universal slot 7 (ports 64-71) and no card in the other slots of
// the twelve; every port of those cards with its device, cabinet, slot and number on the card.
bool FillFactoryConfiguration(const QString &systemDb, int model, QString *error);

// The software of the boards (table 727) of a system that has just been made, written when the table
// holds no row: the main processor's at position 0 with the system's software version (139: 1.39),
// and each card in slots 0 to 6 of table 999 with version 1.00 at positions 3 to 9 (slot + 3).
bool FillFactoryBoards(const QString &systemDb, int softwareVersion, QString *error);

} // namespace sim
