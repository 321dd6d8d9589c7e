// The cleared-cell rules, by MMC.
#include "sheet/rules/ClearedCells.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/CellRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/PortRules.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QSet>

#include <algorithm>

namespace {

// Refused at every position. Not 434: its empty cell is the trunk's "none", which its Save stores.
const QSet<qint16> kAlwaysPutBack = {100, 103, 109, 110, 119, 120, 121, 122, 206, 207, 208,  210,  218,  221, 223, 300,
                                     304, 312, 314, 317, 318, 400, 401, 402, 403, 407, 410,  411,  412,  413, 414, 415,
                                     417, 418, 419, 422, 424, 427, 429, 431, 433, 436, 505,  611,  612,  701, 704, 731,
                                     737, 740, 741, 744, 746, 749, 751, 752, 753, 756, 757,  802,  805,  807, 808, 809,
                                     810, 811, 812, 816, 821, 822, 826, 830, 852, 853, 1031, 3141, 8071, 8511};

// Refused at some positions only: true when (row, col) of the MMC is put back.
bool PutBackAt(qint16 mmc, qint32 row, qint32 col, qint32 cols)
{
    Q_UNUSED(cols);
    switch (mmc) {
    case 125:
    case 416:
    case 506: return col == 2;
    case 209:
    case 316:
    case 824:
    case 8202: return col == 3;
    case 219:
    case 511: return col == 0;
    case 425: return Between(col, 3, 6);
    case 4251: return Between(col, 3, 5);
    case 430: return Between(col, 2, 5) || Between(col, 24, 26);
    case 601: return In(row, {3, 4, 9, 10, 11});
    case 6011: return row == 3 || row == 4;
    case 603: return row == 2;
    case 615:
    case 6000: return row == 1;
    case 726: return Between(row, 1, 5);
    case 743: return col == 4;
    case 761:
    case 997:
    case 2101: return col == 1;
    case 7141: return col == 5;
    case 804: return col != 6 && col != 8;
    case 831: return col == 17;
    case 8301: return row == 4;
    case 8311: return col == 7 || col == 8;
    case 8321: return col == 9; // an emptied name is the entry's none, stored as Null
    case 834: return In(row, {1, 2}) || Between(row, 4, 9) || Between(row, 16, 20);
    case 8341: return Between(row, 2, 7) || row == 9 || Between(row, 11, 14);
    case 835: return Between(row, 1, 5) || row == 10;
    case 8351: return Between(row, 1, 5) || In(row, {9, 16, 17, 19});
    case 836: return row == 2 || row == 3 || Between(row, 10, 13);
    case 8361: return Between(row, 1, 4) || Between(row, 11, 14) || row == 16;
    case 839: return col == 4 || col == 5;
    case 840: return col == 6 || col == 7;
    case 841: return In(row, {12, 36, 37, 39}) || Between(row, 18, 20);
    default: return false;
    }
}

class Cleared {
public:
    Cleared(AfterEditContext &c, const QString &raw) : c_(c), g_(*c.sheet.grdForm), raw_(raw) {}

    void Run()
    {
        const qint16 mmc = c_.mmc;
        const qint32 row = c_.row;
        const qint32 col = c_.col;
        if (kAlwaysPutBack.contains(mmc) || PutBackAt(mmc, row, col, g_.Cols())) {
            PutBack();
            return;
        }
        switch (mmc) {
        case 305:
        case 319:
        case 435:
        case 823:
            if (runtime::Trim(raw_).isEmpty())
                PutBack();
            return;
        case 224:
            if (col == 2 && raw_.isEmpty())
                PutBack();
            return;
        case 102:
        case 1021:
            if ((col == 4 || col == 5) && GetItemCode(c_.items, Text(2)) == 4)
                g_.SetTextMatrix(row, 2, GetItemText(c_.items, 0));
            else if (col == 2)
                PutBack();
            return;
        case 115:
        case 1151:
            if (col == 2)
                Empty(3);
            else if (col % 3 == 1)
                EmptyRange(col, col + 2);
            else
                PutBack();
            return;
        case 426:
            if (In(col, {7, 9, 11, 13, 15, 17}))
                Empty(col - 1);
            else if (col == 18 || col == 19)
                PutBack();
            return;
        case 504:
            if (col == 1)
                PutBack();
            return;
        case 513:
        case 854:
        case 707:
            if (col == 1)
                Empty(2);
            else if (col == 2 && !Text(1).isEmpty())
                PutBack();
            return;
        case 607:
            if (col == 6)
                Empty(7);
            else if (col == 15 || col == 18)
                Empty(col + 1);
            else if (col == 16 || col == 19)
                Empty(col - 1);
            else if (In(col, {11, 12, 14, 17}))
                PutBack();
            return;
        case 702:
        case 703:
            if (col == 1)
                EmptyRange(2, g_.Cols() - 1);
            else
                PutBack();
            return;
        case 710:
            if (col == 1)
                EmptyRange(2, 3);
            else if (col == 3 && !Text(1).isEmpty())
                PutBack();
            return;
        case 711:
            if (col % 3 == 1)
                Empty(col + 1);
            else if (col % 3 == 2 && !Text(col - 1).isEmpty())
                PutBack();
            return;
        case 714:
            if (In(col, {3, 5, 7, 9, 11, 13}))
                Empty(col - 1);
            return;
        case 722:
        case 723:
        case 728:
        case 730:
            if (col == 1)
                Empty(2);
            return;
        case 732:
            if (col == 1 || col == 2)
                EmptyRange(2, 3);
            return;
        case 733:
            if (In(col, {10, 13, 16, 19}))
                EmptyRange(col, col + 1);
            else if (col == 22)
                PutBack();
            return;
        case 760:
            if (col == 1)
                EmptyRange(2, 9);
            else if (Between(col, 2, 9))
                PutBack();
            return;
        case 217:
            // A partner cleared frees the other side of the pair too.
            FreeFormerPartner(c_, runtime::Trim(OldCellText));
            return;
        case 724:
            if (col == 5 || col == 6) {
                const double port = runtime::Val(g_.TextMatrix(row, 0));
                if (port >= 0 && port < Mmc724Ports.size()) {
                    Mmc724Port &p = Mmc724Ports[int(port)];
                    (col == 5 ? p.tenant1_no : p.tenant2_no).clear();
                }
            }
            return;
        default:
            if (const ValueRule rule = AfterEditRuleProcedures().clearedCellRules.value(mmc))
                rule(c_);
            return;
        }
    }

private:
    QString Text(int col) const { return runtime::Trim(g_.TextMatrix(c_.row, col)); }
    void Empty(int col) { g_.SetTextMatrix(c_.row, col, QString()); }
    void EmptyRange(int from, int to)
    {
        for (int col = from; col <= to; ++col)
            if (col < g_.Cols())
                Empty(col);
    }
    // The clearing is refused: the old text back, silently; the sheet is not marked modified. A text
    // the cell's own list offers ("None" of 414, 704 and 834 rows 19 and 20) is no clearing but that
    // entry's value: it stands.
    void PutBack()
    {
        if (IsListedItemText(c_.sheet, c_.mmc, c_.row, c_.col, runtime::Trim(raw_)))
            return;
        rules::RefuseEdit(c_.sheet, c_.row, c_.col);
    }

    AfterEditContext &c_;
    grid::FlexGrid &g_;
    QString raw_;
};

} // namespace

void ClearedCellRules(AfterEditContext &context, const QString &rawText)
{
    Cleared(context, rawText).Run();
}
