#pragma once
// Every MMC group's loaders, savers and rules, registered in the order the program starts them.
void RegisterMmcGroups();
