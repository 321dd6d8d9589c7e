#pragma once
// What the rules after the rule table share, and the rule of the timer sheet that its group registers
// (each group registers its sheets' rules after the table and value rules with
// AfterEditRuleProcedures, in mmc/<group>/AfterEdit<group>.cpp):
//   - the port checks of rule kind 7 with the copy to the paired port of table 217;
//   - TimerValue, the value rule of MMC 501.
// These rules see only values that still stand: a refused value reaches none of them (AfterEditCell).
#include "sheet/rules/AfterEditRules.h"

// Puts the port checks into AfterEditRuleProcedures(). Call once at program start, next to
// InstallEditRules().
void RegisterAfterTableRules();

// Kind 7 of the rule table: the checks the sheet's group registered (PortCellChecks, PortRules.h), then
// the accepted value copied into the partner port's row. A cut of a length question replaces
// context.editedText.
void AfterEditPortChecks(AfterEditContext &context, const QString &param, qint16 code);

// MMC 501: the range of the timer of the edited row, by model.
void TimerValue(AfterEditContext &context);
