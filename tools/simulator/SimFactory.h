#pragma once
// The numbering a system of models 9 to 16 comes with from the factory, for a system database that
// pbx-sim has just made from the template: a person trying the program on line then finds stations
// and lines on the port sheets. Tests start from an empty numbering and give the rows they need.
#include <QString>

namespace sim {

// Fills table 724 of the database file when it holds no row: ports 0-15 keysets 201-216, ports 16-23
// single line phones 217-224, ports 64-71 analog trunks 701-708, station groups 500-503 on ports
// 182-185 and trunk group 800 on port 202 (tenant 1 only). Models outside 9 to
// 16 are left alone. False, with the reason, when the file cannot be written.
bool FillFactoryNumbering(const QString &systemDb, int model, QString *error);

} // namespace sim
