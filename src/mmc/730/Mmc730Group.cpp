/*
 * Ties the sheets of groups 730, 740 and 750 to the sheet framework when RegisterMmc730Group is
 * called. Each entry joins one sheet number, or two that share their code, to a load call, a save
 * call where the sheet can be saved, and its button, Find and row settings; the small lambdas pick
 * what each call needs out of SheetArgs. The same function then registers the caption function,
 * the after-edit rules, the cell rules and the print routes. The captions of 733 and 734 are built
 * here, with some texts joined from two caption numbers.
 */
#include "mmc/730/Mmc730Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/window/SheetLayout.h"

namespace {

// 733 and 734: captions of their own, some of two lines.
bool Captions730(grid::FlexGrid &g, qint16 mmc, dao::Recordset &rs)
{
    // Returning false leaves the grid untouched for the other sheets of the three groups, for
    // which this function is registered too.
    if (mmc != 733 && mmc != 734)
        return false;
    const int cols = g.Cols();
    // Counts the title cells row by row, so n is r * cols + c and serves as the caption number. It
    // must advance for every cell, or all later captions shift.
    int n = 0;
    for (int r = 0; r < g.FixedRows(); ++r) {
        for (int c = 0; c < cols; ++c, ++n) {
            QString text;
            if (mmc == 733) {
                // With the 26 columns of 733, n = 1 is the upper title cell of column 1 and n = 27
                // the lower one. Both ask for the pair 1 and 27, so the two cells get the same
                // text; columns 8 and 21 to 25 work alike. The numbers in the next branch hold
                // only for this column count.
                if (n == 1 || n == 8 || (n >= 21 && n <= 25))
                    text = SheetCaptionPair(rs, n, cols + n);
                else if (n == 27 || n == 34 || (n >= 47 && n <= 51))
                    text = SheetCaptionPair(rs, n - cols, n);
                else
                    text = SheetCaption(rs, n);
            } else {
                // The same pairing for column 0 of 734, where six columns put the lower cell at n
                // = 6: both cells ask for the pair 0 and 6.
                if (n == 0)
                    text = SheetCaptionPair(rs, 0, cols);
                else if (n == 6)
                    text = SheetCaptionPair(rs, 6 - cols, 6);
                else
                    text = SheetCaption(rs, n);
            }
            SetCaption(g, r, c, text);
        }
    }
    return true;
}

} // namespace

// 738, 739, 742, 758, 759, 763, 764 and 766 to 799 have no sheet; 754 and 755 are views, never saved.
void RegisterMmc730Group()
{
    using namespace mmc730;
    using A = const SheetArgs &;
    // Nothing to print.
    const SheetBehaviour noPrint = {.buttonsOff = PrintOff};
    // Find searches column 0.
    const SheetBehaviour foundByColumn0 = {.findButton = true, .findIn = FindIn::Column0};
    // Rows sorted by column 1, which Find searches.
    const SheetBehaviour rowsByColumn1 = {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1};
    // Here index1 is the tenant for the sheets kept per tenant, and index2 is the table number,
    // which 732 alone needs. 731 is not kept per tenant and takes only the item texts.
    RegisterSheetTable(730,
                       {
                           {{730},
                            [](A a) { Load730(a.index1); },
                            [](A a) { Save730(a.index1); },
                            {.findButton = true, .findIn = FindIn::Column1StepsFrom0}},
                           {{731}, [](A a) { Load731(a.items); }, [](A a) { Save731(a.items); }, noPrint},
                           {{732},
                            [](A a) { Load732(a.index1, a.index2, a.items); },
                            [](A a) { Save732(a.index1, a.index2, a.items); },
                            {.groupList = true, .findButton = true, .findIn = FindIn::Column1StepsFrom0}},
                           {{733}, [](A a) { Load733(a.index1, a.items, a.defaults); }, [](A a) { Save733(a.index1, a.items); }},
                           {{734}, [](A a) { Load734(a.index1); }, [](A a) { Save734(a.index1); }, foundByColumn0},
                           {{735},
                            [](A a) { Load735(a.index1); },
                            [](A a) { Save735(a.index1); },
                            {.sortKeyColumn = 1, .portRows = PortRowsType3Groups}},
                           {{736}, [](A) { Load736(); }, [](A) { Save736(); }, {.hint = 12584}},
                           {{737}, [](A a) { Load737(a.items); }, [](A a) { Save737(a.items); }},
                       });
    // 748 and 749 share one load and one save, which are given the sheet number to tell them
    // apart.
    RegisterSheetTable(
        740,
        {
            {{740}, [](A a) { Load740(a.items); }, [](A a) { Save740(a.items); }, noPrint},
            {{741},
             [](A a) { Load741(a.index1, a.items); },
             [](A a) { Save741(a.index1, a.items); },
             {.sortKeyColumn = 1, .portRows = PortRowsNoType4Groups, .findButton = true, .findIn = FindIn::Column1}},
            {{743}, [](A a) { Load743(a.index1, a.items); }, [](A a) { Save743(a.index1, a.items); }, rowsByColumn1},
            {{744}, [](A a) { Load744(a.index1, a.items); }, [](A a) { Save744(a.index1, a.items); }},
            {{745}, [](A) { Load745(); }, [](A) { Save745(); }},
            {{746}, [](A a) { Load746(a.index1, a.items); }, [](A a) { Save746(a.index1, a.items); }, noPrint},
            {{747}, [](A a) { Load747(a.index1); }, [](A a) { Save747(a.index1); }},
            {{748, 749}, [](A a) { Load748(a.mmc, a.index1, a.items); }, [](A a) { Save748(a.mmc, a.items); }, rowsByColumn1},
        });
    // 754 and 755 have an empty save call, so Save is switched off for them along with Cut, Copy
    // and Paste. A sheet given a save call here would need its SaveOff removed as well. 752 and
    // 753 share their code by sheet number.
    RegisterSheetTable(
        750, {
                 {{750}, [](A) { Load750(); }, [](A) { Save750(); }, {.uploadTables = {899, 750}}},
                 {{751}, [](A a) { Load751(a.items, a.defaults); }, [](A a) { Save751(a.items); }},
                 {{752, 753}, [](A a) { Load752(a.mmc, a.items); }, [](A a) { Save752(a.mmc, a.items); }},
                 {{754}, [](A a) { Load754(a.items); }, {}, {.buttonsOff = SaveOff | CutOff | CopyOff | PasteOff}},
                 {{755}, [](A) { Load755(); }, {}, {.buttonsOff = SaveOff | CutOff | CopyOff | PasteOff}},
                 {{756}, [](A a) { Load756(a.items); }, [](A a) { Save756(a.items); }},
                 {{757}, [](A a) { Load757(a.items); }, [](A a) { Save757(a.items); }},
                 {{760}, [](A a) { Load760(a.index1, a.items); }, [](A a) { Save760(a.index1, a.items); }, foundByColumn0},
                 {{761}, [](A a) { Load761(a.index1, a.items); }, [](A a) { Save761(a.index1, a.items); }, {.hint = 12485}},
                 {{762}, [](A) { Load762(); }, [](A) { Save762(); }},
                 {{765}, [](A) { Load765(); }, [](A) { Save765(); }},
                 {{7511}, [](A a) { Load7511(a.index1, a.items); }, [](A a) { Save7511(a.items); }},
                 {{7531}, [](A) { Load7531(); }, [](A) { Save7531(); }},
             });
    // Sheets are registered under three group numbers, so the caption function has to be
    // registered for each of them.
    for (const qint16 group : {730, 740, 750})
        CaptionRules().Register(group, Captions730);
    mmc730::RegisterAfterEditRules();
    mmc730::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(730, 734), {.preview = 720, .file = 730, .rangeKeyColumn = 0});
    // No range key column is named here, unlike for 730 to 734, whose print range goes by column
    // 0.
    RegisterPrintRoute(SheetNumbers(735, 739), {.preview = 720, .file = 730});
    RegisterPrintRoute(SheetNumbers(740, 749), {.preview = 740, .file = 740});
    // The range leaves out 760 and 761 because they get a route of their own below, with column 0
    // as the range key.
    RegisterPrintRoute(SheetNumbers(750, 759) + SheetNumbers(762, 799), {.preview = 740, .file = 750});
    RegisterPrintRoute({760, 761}, {.preview = 740, .file = 750, .rangeKeyColumn = 0});
    // 7511 (a trunk's port settings) and 7531 (card position flags) preview what their sheets show
    // beside the sheets of their range.
    RegisterPrintRoute({7511, 7531}, {.preview = 740, .file = 900});
}
