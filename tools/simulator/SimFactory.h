#pragma once
// The numbering a system of models 9 to 16 comes with from the factory, for a system database that
// pbx-sim has just made from the template: a person trying the program on line then finds stations
// and lines on the port sheets. Tests start from an empty numbering and give the rows they need.
#include <QString>

namespace sim {
class PbxSimulator;
}

namespace sim {

// Fills table 724 of the database file when it holds no row, on the ports of the factory cards
// (SimConfigTables.h): ports 0-15 keysets 201-216, ports 16-17 single line phones 217-218, ports
// 32-39 single line phones 219-226, ports 64-71 analog trunks 701-708, station groups 500-503 on
// ports 182-185 and trunk group 800 on port 202 (tenant 1 only). Models outside 9 to 16 are left
// alone (the feature codes come with the factory records, SimTables::FillFactoryRecords). False,
// with the reason, when the file cannot be written.
bool FillFactoryNumbering(const QString &systemDb, int model, QString *error);

// Makes the system of pbx (started, its database just made from the template) factory-fresh: the
// numbering, the card configuration, the boards' software and the factory records of every table
// (SimTables::FillFactoryRecords), in this order. False, with the reason, when a step fails.
bool MakeFactoryFresh(PbxSimulator &pbx, QString *error);

} // namespace sim
