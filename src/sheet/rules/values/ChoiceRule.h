#pragma once
// The choice check of the coded cells, registered with the after-edit rules (AfterEditRules.h) by the
// groups whose sheets have them: a cell whose pick list holds item texts keeps only one of those
// texts; any other text is refused with a message.
#include <QtGlobal>

#include <initializer_list>

// The choice check for the coded cells of `mmcs`. It is a cell check (AfterEditRuleTables::cellChecks):
// it runs beside the MMC's value or after-table rule, never in its place.
void RegisterChoiceRule(std::initializer_list<qint16> mmcs);
