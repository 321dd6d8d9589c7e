#pragma once
// The value rules of the station sheets, registered with the after-edit rules (AfterEditRules.h):
//   - MMC 101 (station passcodes): a passcode must have 4 characters. A shorter one is refused with
//     the too-short message; a longer one is cut to 4 after asking, or refused.
//   - MMC 411, column 2: the choice decides the text of column 3 of the row, by the country.
//   - MMC 100, 103 and 109, a cell check before the other rules: a cell whose pick list holds item
//     texts keeps only one of those texts; any other text is refused with a message.
#include <QtGlobal>

#include <initializer_list>

// Call once at program start, next to InstallEditRules().
void RegisterStationValueRules();

// The same choice check for the coded cells of other MMCs (their groups register it). It is a cell
// check (AfterEditRuleTables::cellChecks): it runs beside the MMC's value or after-table rule, never
// in its place.
void RegisterChoiceRule(std::initializer_list<qint16> mmcs);
