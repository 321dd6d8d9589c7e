#pragma once
// The starting dial-number plan of a new system database file: table 724 gets a row for every port
// of the model's numbering ranges (port_info, cabinet 200 and above, of the country) and for every
// applicable MMC 724 item (item_info); the fixed devices of the model are set; models 17 and 18 get
// their card tables 999 and 9991, model 21 the slots of table 999.
#include <QtGlobal>

// The port number of MMC 724 item 0 on a model (an item's port is its id plus this base); -1 for a
// model without items (22 to 29, 0, above 37).
qint16 ItemPortBase(quint8 model);

// Fills SystemDb (the new file) for SystemModel and CountryCode, testing the items with
// IsItemApplicable as ActiveVersion stands. Traps nothing: a failing database operation reaches the
// caller. A fixed port that the plan lacks is left out; no other row is edited in its place.
void InitialDialNumberPlan();
