#pragma once
// Installs the cell editing rules into the slots the sheet window calls (sheet/events/EditRules.h).
// Called once at program start, before the first sheet window opens.
void InstallEditRules();
