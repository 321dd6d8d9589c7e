#pragma once
// Every MMC group's loaders, savers and rules, registered in the order the program starts them.
void RegisterMmcGroups();

// What the program registers at start for the sheets: the editing rules (the rule tables, the value
// rules, the rules after the rule table) and every MMC group with the cell checks it adds.
void RegisterSheetRulesAndGroups();
