#pragma once
// The conversions of a 500M, 500L or 500MP file to the 500LP model. Each fills run.ports with its
// model pair's blocks, copies every table of run.mmcs from run.source into run.target (the tables of
// another shape through CopyRestructuredTable), renumbers their port fields, reshapes the numbering
// (724), card (999) and port (9991) tables for the 500LP's three cabinets, and appends to
// run.checkList what the user must look at before an upload (500MP: nothing).
//
// A failing step raises ConvFailure naming the MMC and the step; the driver discards the target.
#include "dbtools/conversion/ConvTypes.h"

namespace conversion {

// 500M (models 1 to 4) to 500LP: seven blocks from 200-479 to 600 and up; the cards of source slots
// 8 to 11 move as run.cards says, the ports 176 to 191 with the slot-8 card.
void Convert500MTo500LP(ConvRun &run);
// 500L (models 5 to 8) to 500LP: seven blocks from 600-1263 to 600 and up; trunk groups 31-50 and
// BRI S0 ports 49-64 have no place; no card moves.
void Convert500LTo500LP(ConvRun &run);
// 500MP (models 30 to 33) to 500LP: thirteen blocks from 200-999 to 600 and up; cards move as for the
// 500M; nothing goes into the check list.
void Convert500MPTo500LP(ConvRun &run);

// The blocks of each pair, in the order they are applied.
PortRenumbering Blocks500MTo500LP();
PortRenumbering Blocks500LTo500LP();
PortRenumbering Blocks500MPTo500LP();

} // namespace conversion
