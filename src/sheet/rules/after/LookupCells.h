#pragma once
// The value and after-table rules of the destination, station group and number-list sheets, which
// their groups register.
#include "sheet/rules/AfterEditRules.h"

// MMC 607, 732 and 733: range checks, destination entries and their type cells, MMC 732's short code.
void DestinationCells607(AfterEditContext &context);
void DestinationCells732(AfterEditContext &context);
void DestinationCells733(AfterEditContext &context);
// MMC 6011: the group name, type, settings and members of a group column.
void GroupColumns(AfterEditContext &context);
// MMC 7141: unique numbers packed to the top of column 1, the count of column 6.
void NumberList(AfterEditContext &context);
