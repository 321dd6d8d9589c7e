// The value rule of the timer sheet (MMC 501): the range of each timer, by model.
#include "mmc/500/Mmc500Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace mmc500 {
namespace {

using grouplist::IsModel;

// A row does not own its timer numbers: the array behind an initializer_list lasts only until the
// end of the full expression that holds the braced table. Pass such a table straight to RangeOf; a
// stored one would dangle.
struct TimerRange {
    std::initializer_list<int> timers;
    int low;
    int high;
};

// The range of a timer: the first row naming it, else 0 to 250.
std::pair<int, int> RangeOf(std::initializer_list<TimerRange> table, double timer)
{
    for (const TimerRange &t : table) {
        // The int entries are compared with a double, so a timer number with a fraction matches no
        // row and gets the default range.
        if (std::find(t.timers.begin(), t.timers.end(), timer) != t.timers.end())
            return {t.low, t.high};
    }
    // A timer missing from the table is not refused: timer 11 on models 17 and 18 ends here with 0
    // to 250.
    return {0, 250};
}

} // namespace

// Looks up the edited row's timer in the table for the current model and hands the bounds to the
// range rule. The tables are not interchangeable: timer 40 runs 1 to 8 on models 17 and 18 but 1
// to 15 elsewhere, timer 44 the reverse.
void TimerValue(AfterEditContext &c)
{
    // The key is the number in column 0, not the row's position.
    const double timer = runtime::Val(c.sheet.grdForm->TextMatrix(c.row, 0));
    std::pair<int, int> range;
    if (IsModel(17, 18)) {
        range =
            RangeOf({{{0, 2, 9, 10, 15, 18, 25, 26, 33, 46}, 1, 25},
                     {{1, 3, 4, 5, 7, 8, 13, 19, 21, 22, 23, 24, 27, 30, 34, 35, 36, 38, 39, 41, 43, 45, 50, 52, 53, 57}, 1, 250},
                     {{6, 49}, 1, 99},
                     {{29}, 1, 255},
                     {{31, 32}, 2, 250},
                     {{37}, 10, 250},
                     {{40}, 1, 8},
                     {{42}, 0, 255},
                     {{44}, 1, 15},
                     {{48}, 1, 60}},
                    timer);
    } else {
        const bool to16 = IsModel(1, 16);
        const bool to21 = IsModel(19, 21);
        // Affects timers 75 and 76 alone: both get 0 to 120 when it holds, otherwise 0 to 10 and 1
        // to 250.
        const bool mid = IsModel(9, 16);
        // to16 is tested before to21; when neither holds, timers 73 and 74 both get 0 to 120.
        const std::pair<int, int> t73 = to16 ? std::pair{0, 10} : to21 ? std::pair{1, 255} : std::pair{0, 120};
        const std::pair<int, int> t74 = to16 ? std::pair{1, 255} : to21 ? std::pair{0, 255} : std::pair{0, 120};
        range =
            RangeOf({{{0, 1, 4, 6, 14, 15, 20, 22, 29, 30, 49, 71}, 1, 25},
                     {{2}, 0, 25},
                     {{5, 7, 8, 9, 11, 12, 13, 18, 23, 25, 26, 27, 28, 31, 33, 38, 39, 42, 43, 46, 47, 48, 59, 61, 62}, 1, 250},
                     {{34, 35, 36, 37}, 2, 250},
                     {{40}, 1, 15},
                     {{41}, 10, 250},
                     {{44}, 1, 8},
                     {{45}, 1, 10},
                     {{51}, 1, 60},
                     {{52}, 3, 99},
                     {{53, 72}, 1, 99},
                     {{65, 66}, 0, 99},
                     {{67}, 5, 15},
                     {{69}, 1, 255},
                     {{70}, 2, 255},
                     {{73}, t73.first, t73.second},
                     {{74}, t74.first, t74.second},
                     {{75}, 0, mid ? 120 : 10},
                     {{76}, mid ? 0 : 1, mid ? 120 : 250}},
                    timer);
    }
    afterrules::Range(c, range.first, range.second, afterrules::WholeOf(c.editedText));
}

} // namespace mmc500
