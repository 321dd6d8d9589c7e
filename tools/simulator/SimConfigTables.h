#pragma once
// The card configuration of the simulated system: the card in every slot (table 999) and the device
// on every port (table 9991) of its system database, which the program fetches when it goes on line
// and compares with a file before an upload.
#include "SimTables.h"

#include "platform/dao/Dao.h"

#include <QList>
#include <QMap>
#include <QString>

namespace sim {

struct CardSlot {
    int cabinet = 0;  // from 0
    int slot = 0;     // from 0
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

// A card the factory fits in cabinet 0 beside the base card of slot 0, by its card_define id of card
// kind 2 (models 9 to 16); its ports are stations or trunks.
struct FactoryCard {
    int slot = 0;
    int cardId = 255;
    bool trunks = false;
};
// A single line card SLI8 in the first universal slot (3) and an analog trunk card TRK8 in universal
// slot 7.
QList<FactoryCard> FactoryCards();

// The ports of the cards of a factory-fresh system of models 9 to 16, where the model's port table
// (cards::ModelPorts, the rows the program's card loader completes) puts them: the base card's and the
// fitted cards' ports up to each card's port count (card_define of the model's card kind, the first row
// that applies to the identity). The base card's ports keep the devices the model gives them; the
// fitted cards' ports take their card's device.
struct FactoryPorts {
    QList<int> stations;    // in port order
    QList<int> trunks;      // in port order
    QMap<int, int> devices; // port of a fitted card -> its card's device
};
FactoryPorts FactoryCardPorts(dao::Database &sheetInfo, const Identity &identity);

// The factory configuration for models 9 to 16, written when table 999 holds no row: every slot and
// port row of the model as the program's card loader makes them (twelve slots of cabinet 0, the base
// card BASE in slot 0; ports 0-133 with their cabinet, slot and number on the card, and their default
// devices), the factory cards (FactoryCards) in their slots and their ports with the cards' devices.
bool FillFactoryConfiguration(const QString &systemDb, const QString &sheetInfoDb, const Identity &identity, QString *error);

// The software of the boards (table 727) of a system that has just been made, written when the table
// holds no row: the main processor's at position 0 with the system's software version (139: 1.39),
// and each card in slots 0 to 6 of table 999 with version 1.00 at positions 3 to 9 (slot + 3).
bool FillFactoryBoards(const QString &systemDb, int softwareVersion, QString *error);

} // namespace sim
