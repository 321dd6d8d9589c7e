// The per-row rules of the MMC 8351 sheet (the media settings of the DOB cards) from version 203 on:
// they depend on the group index (the DOB card chosen) and, for some rows, on whether ActiveVersion
// is below 213.
#include "mmc/830/Mmc830Group.h"

#include "mmc/common/RowRuleParts.h"
#include "shell/common/Globals.h"

namespace mmc830 {

namespace {

using namespace rowrules;

// Rules for group index 1, whose rows are those BuildPage1 lays out. Rows 3 and 8, display rows
// there, have no case and get a default RowRule.
RowRule Mmc8351Group1(int row, bool v213)
{
    switch (row) {
    case 1: return NotEmptyList(v213 ? K::Refused : K::Any, {1, 3});
    case 2:
        // Span(117, 124) is the item range Codec1 reads back in SaveCodec, so the two must change
        // together.
        return v213 ? Rule(K::Digits, 2, C::NotEmpty, 0, 0, L::EditableItems, Span(117, 124))
                    : Rule(K::Digits, 2, C::Range, 2, 9);
    case 4: return Rule(K::ZeroOne, 9, C::Exactly8);
    case 5:
    case 6: return Rule(K::Digits, 4, C::Range, 0, 300);
    case 7: return NotEmptyList(v213 ? K::Refused : K::Any, {10, 11});
    default: return RowRule{};
    }
}

// Rows sit one place higher than in group 1 from the bit row on: the eight-bit row is 3 here and 4
// there.
RowRule Mmc8351Group2(int row, bool v213)
{
    switch (row) {
    // From 213 BuildPage2 makes row 1 a display row, hence a rule with no item list. Below that it
    // is a number from 2 to 9.
    case 1: return v213 ? Rule(K::Refused, 0, C::NotEmpty, 0, 0, L::None, {}, false) : Rule(K::Digits, 2, C::Range, 2, 9);
    case 3: return Rule(K::ZeroOne, 9, C::Exactly8);
    case 4:
    case 5: return Rule(K::Digits, 4, C::Range, 0, 300);
    case 6: return NotEmptyList(v213 ? K::Refused : K::Any, {10, 11});
    default: return RowRule{};
    }
}

RowRule Mmc8351Other(int row, bool v213)
{
    // A row without a case keeps the default rule but still leaves with editable set.
    RowRule r;
    switch (row) {
    case 1: r = NotEmptyList(K::Any, Span(1, 4)); break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 16:
    case 17: r = NotEmptyList(K::Any, {10, 11}); break;
    case 6:
    case 7: r = Rule(K::Digits, 3, C::Range, 0, 63); break;
    case 8:
        // The span equals the first and last items of Codec0, the limits SaveCodec uses to turn
        // the chosen text back into a code.
        r = v213 ? Rule(K::Refused, 0, C::NotEmpty, 0, 0, L::EditableNonEmptyItems, Span(132, 172))
                 : Rule(K::Digits, 2, C::Range, 1, 9);
        break;
    case 10: r = Rule(K::Digits, 3, C::Range, 0, 12); break;
    case 11:
    case 12: r = Rule(K::Digits, 4, C::Range, 0, 300); break;
    case 13: r = Rule(K::Digits, 4, C::Range, 500, 700); break;
    case 14:
    case 15: r = Rule(K::Digits, 3, C::Range, 0, 25); break;
    case 18: r = Rule(K::Digits, 3, C::Range, 0, 16); break;
    case 19: r = NotEmptyList(K::Any, Span(30, 33)); break;
    case 20: r = Rule(K::ZeroOne, 9, C::Exactly8); break;
    case 21: r = Rule(K::Digits, 2, C::Range, 0, 4); break;
    default: break;
    }
    r.editable = true; // every row of these groups is editable on click
    return r;
}

// Any group index other than 1 or 2 takes the rules of page 0. The version is read on each call,
// not kept.
RowRule Mmc8351(qint16 mmc, int groupIndex, int row)
{
    if (mmc == 8351) {
        const bool v213 = ActiveVersion >= 213;
        if (groupIndex == 1)
            return Mmc8351Group1(row, v213);
        if (groupIndex == 2)
            return Mmc8351Group2(row, v213);
        return Mmc8351Other(row, v213);
    }
    return RowRule{};
}

} // namespace

SheetRowRules RowRules830()
{
    SheetRowRules rules;
    // Below 203 the sheet has one 30-row page with other row meanings, so these row numbers would
    // not fit it.
    rules.uses = [](qint16 mmc) { return mmc == 8351 && ActiveVersion >= 203; };
    rules.ruleOf = Mmc8351;
    return rules;
}

// The factor turns a count into time: in group 0 a count of 2 means 60 ms for G723.1 and 40 ms
// otherwise, in the other groups 20 ms. From 213 the hint is empty.
QString Hint8351(qint16 groupIndex)
{
    if (ActiveVersion >= 213)
        return QString();
    if (groupIndex == 0)
        return QStringLiteral(" in [Multiframe Counter] field, G723.1: X 30ms, others: X 20ms  ");
    return QStringLiteral(" in [Multiframe Counter] field, X 10ms  ");
}

} // namespace mmc830
