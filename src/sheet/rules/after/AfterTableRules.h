#pragma once
// The port checks of rule kind 7 (one procedure for all MMCs): the checks the groups register for
// their sheets (mmc/<group>/AfterEdit<group>.cpp).
// These rules see only values that still stand: a refused value reaches none of them (AfterEditCell).
#include "sheet/rules/AfterEditRules.h"

// Puts the port checks into AfterEditRuleProcedures(). Call once at program start, next to
// InstallEditRules().
void RegisterAfterTableRules();

// Kind 7 of the rule table: the checks the sheet's group registered (PortCellChecks, PortRules.h). A
// cut of a length question replaces context.editedText.
void AfterEditPortChecks(AfterEditContext &context, const QString &param, qint16 code);
