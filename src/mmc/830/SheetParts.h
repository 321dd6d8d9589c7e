#pragma once
// The files of the sheets added by AddSheets830 (Sheets830.cpp).
#include "mmc/830/Mmc830Group.h"

namespace mmc830 {

void AddCardSheets(SheetTable &table); // 831, 8311, 836 (SheetsCards.cpp)
void AddListSheets(SheetTable &table); // 832, 8321, 833 (SheetsLists.cpp)

} // namespace mmc830
