#pragma once
// What a system of models 9 to 16 holds when it comes from the factory, for a system database that
// pbx-sim has just made from the template: the numbering a new file of the model gets (File New's
// plan, NewFilePlan.h), the cards fitted in the factory with their ports, and the numbers a person
// trying the program on line then finds on the port sheets. Tests start from an empty numbering and
// give the rows they need.
#include "SimTables.h"

#include "platform/dao/Dao.h"

#include <QMap>
#include <QString>

namespace sim {
class PbxSimulator;
}

namespace sim {

// Fills table 724 of the database file when it holds no row, for models 9 to 16: the rows File New
// writes for the model and country (every port of the numbering ranges with its device, every
// applicable MMC 724 item as a feature code), the ports of the factory cards with the cards' devices,
// and the numbers: the stations of the cards from 201 in port order, their trunks from 701, the first
// four station groups 500-503, the first trunk group 800, every feature code its factory number. The
// MMC 724 items are tested against the identity's country, model and version. Other models are left
// alone (their feature codes come with the factory records, SimTables::FillFactoryRecords). False,
// with the reason, when a file cannot be opened or written.
bool FillFactoryNumbering(const QString &systemDb, const QString &sheetInfoDb, const Identity &identity, QString *error);

// The factory number of every applicable MMC 724 item of a system, by the port it sits on (the item
// port base of the model plus its id; the last applicable row of an id names it): item_info field 5,
// Null when blank.
QMap<int, QVariant> FactoryFeatureNumbers(dao::Database &sheetInfo, const Identity &identity);

// Makes the system of pbx (started, its database just made from the template) factory-fresh: the
// numbering, the card configuration, the boards' software and the factory records of every table
// (SimTables::FillFactoryRecords), in this order. False, with the reason, when a step fails.
bool MakeFactoryFresh(PbxSimulator &pbx, QString *error);

} // namespace sim
