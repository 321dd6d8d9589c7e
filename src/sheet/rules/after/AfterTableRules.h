#pragma once
// The rules that follow the AfterEdit rule table for particular MMCs, the port checks of rule kind 7,
// and the feature-name look-up of the key sheets with the other sheets it serves:
//   - after the rule table: MMC 112, 115, 1151, 217, 301, 303, 306, 310, 316, 420, 430, 512, 601 (row 6),
//     604, 605, 707, 710, 711, 761, 807, 8071, 837, 8341, 8361, 8370, 840, 846 and 854, and the hand-over of
//     MMC 7141, 841, 8372, 8450 and 8451 to FeatureListLookup;
//   - the port checks of MMC 100, 102, 301, 310 and 743 with the copy to the paired port of table 217;
//   - FeatureListLookup as the value rule of MMC 501, 607, 722, 723, 732, 733 and 6011.
// These rules see only values that still stand: a refused value reaches none of them (AfterEditCell).
#include "sheet/rules/AfterEditRules.h"

#include <optional>
#include <utility>

// Puts every procedure above into AfterEditRuleProcedures(). Call once at program start, next to
// InstallEditRules().
void RegisterAfterTableRules();

// Kind 7 of the rule table: the checks by MMC, then the accepted value copied into the partner port's
// row. A cut of the length question replaces context.editedText.
void AfterEditPortChecks(AfterEditContext &context, const QString &param, qint16 code);

// The look-up of what was typed into a cell of the key sheets (feature names and extra values) and
// the after-edit checks of the timer, destination, address, group and number-list sheets.
void FeatureListLookup(AfterEditContext &context);

// MMC 420: the digit count a number cell takes beside the kind shown to its left ("DNIS" 1-7, "ANI"
// 1-10); nullopt for any other kind (the cell's own range then holds).
std::optional<std::pair<int, int>> Mmc420DigitCountRange(const QString &kind);
