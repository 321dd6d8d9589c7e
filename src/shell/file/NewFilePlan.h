#pragma once
// The starting dial-number plan of a new system database: table 724 gets a row for every port of the
// model's numbering ranges (port_info, cabinet 200 and above, of the country) and for every applicable
// MMC 724 item (item_info); the fixed devices of the model are set; models 17 and 18 get their card
// tables 999 and 9991, model 21 the slots of table 999. File New writes it into the new file
// (InitialDialNumberPlan, DialNumberPlan.h); the simulated telephone system starts from it too.
#include "platform/dao/Dao.h"

#include <QtGlobal>

// The port number of MMC 724 item 0 on a model (an item's port is its id plus this base); -1 for a
// model without items (22 to 29, 0, above 37).
qint16 ItemPortBase(quint8 model);
// The port of the last MMC 724 item a numbering carries (ids 0 to 150), the model's last feature port;
// -1 for a model without items.
qint16 LastItemPort(quint8 model);

// Fills `system` for the model and country from the reference rows of `sheetInfo`, testing the items'
// applicability against `version`. Traps nothing: a failing database operation reaches the caller. A
// fixed port that the plan lacks is left out; no other row is edited in its place.
void FillDialNumberPlan(dao::Database &system, dao::Database &sheetInfo, quint8 model, quint8 country, qint16 version);
