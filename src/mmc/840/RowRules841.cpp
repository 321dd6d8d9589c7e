// The per-row rules of the MMC 841 sheet (the system's IP settings) from version 206 on.
#include "mmc/840/Mmc840Group.h"

#include "mmc/common/RowRuleParts.h"
#include "shell/common/Globals.h"

namespace mmc840 {

namespace {

using namespace rowrules;

// Looks up the editing rule of a grid row, which RowRules840 passes on together with the test for
// when these rules apply. The two span tests come before the switch, so a case for a row inside a
// span would never be reached: row 6 has its own case only because the spans stop at 5 and start
// again at 7. A row named nowhere gets a default RowRule.
RowRule Mmc841(int row)
{
    if ((row >= 1 && row <= 5) || (row >= 7 && row <= 10))
        return Rule(K::Digits, 8, C::Version, 0, 9999);
    if ((row >= 58 && row <= 78) || (row >= 89 && row <= 112))
        return Rule(K::Digits, 3, C::Range, 0, 63);
    switch (row) {
    case 6: return Rule(K::Digits, 8, C::RangeNumber, 0, 254);
    case 21: return Rule(K::DigitsAndDots, 15, C::Address);
    case 27: return NotEmptyList(K::Any, Span(10, 12));
    case 28:
    case 34: return Rule(K::AnyBelow, 9, C::AtMost8);
    case 35: return Rule(K::Digits, 4, C::Range, 0, 250);
    case 41:
    case 42: return NotEmptyList(K::Any, {50, 51});
    case 43: return Rule(K::Digits, 5, C::Interval, 30, 1800);
    case 49: return NotEmptyList(K::Any, Span(21, 24));
    case 50: return NotEmptyList(K::Any, Span(21, 29));
    case 51: return Rule(K::ZeroOne, 9, C::Exactly8);
    case 52: return NotEmptyList(K::Any, {40, 41});
    case 84: return NotEmptyList(K::Any, Span(60, 62));
    case 85: return Rule(K::Digits, 3, C::Range, 0, 23);
    case 86: return Rule(K::Digits, 3, C::Range, 0, 59);
    case 87: return Rule(K::Digits, 3, C::ZeroOrRange, 5, 99);
    case 88: return Rule(K::Digits, 3, C::EmptyOrRange, 0, 99);
    default: return RowRule{};
    }
}

} // namespace

SheetRowRules RowRules840()
{
    // ruleOf checks the sheet but not the version, so the version limit rests on uses alone.
    SheetRowRules rules;
    rules.uses = [](qint16 mmc) { return mmc == 841 && ActiveVersion >= 206; };
    rules.ruleOf = [](qint16 mmc, int, int row) { return mmc == 841 ? Mmc841(row) : RowRule{}; };
    return rules;
}

} // namespace mmc840
