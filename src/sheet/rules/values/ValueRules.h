#pragma once
// The value rules of the numbering, network and group sheets, registered with the after-edit
// rules (AfterEditRules.h) for the MMCs the dispatch hands to them:
//   - 222, 426, 601, 603, 606, 608, 609, 611, 612, 614, 615 (GroupValueRules.cpp)
//   - 702, 703, 708, 709, 7091, 7092, 714, 715, 718, 760, 848, 8480, 853 (EntryValueRules.cpp)
//   - 724, the station numbers and the duplicate-number dialog (NumberingRules.cpp)
//   - 801 to 8311 and the address cells (NetworkValueRules.cpp, AddressRule.cpp)
// Call once at program start, next to InstallEditRules().
void RegisterValueRules();
