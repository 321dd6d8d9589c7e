#pragma once
// The files of the sheets Sheets830 (Sheets830.cpp) lists.
#include "mmc/830/Mmc830Group.h"

namespace mmc830 {

QList<GroupSheet> CardSheets(); // 831, 8311, 836 (SheetsCards.cpp)
QList<GroupSheet> ListSheets(); // 832, 8321, 833 (SheetsLists.cpp)

} // namespace mmc830
