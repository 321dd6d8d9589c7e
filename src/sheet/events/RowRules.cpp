// The per-row rules of the MMC 841 and 8351 sheets.
#include "sheet/events/RowRules.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/events/EditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

#include <limits>

namespace {

using K = RowKeyRule;
using C = RowCheckRule;
using L = RowListRule;

using runtime::CrLf;

QList<qint16> Span(qint16 first, qint16 last)
{
    QList<qint16> ids;
    for (qint16 k = first; k <= last; ++k)
        ids.append(k);
    return ids;
}

RowRule Rule(K key, int limit, C check, qint32 low = 0, qint32 high = 0, L list = L::None, QList<qint16> items = {},
             bool editable = true)
{
    RowRule r;
    r.editable = editable;
    r.key = key;
    r.keyLimit = limit;
    r.check = check;
    r.low = low;
    r.high = high;
    r.list = list;
    r.items = std::move(items);
    return r;
}

RowRule NotEmptyList(K key, QList<qint16> items)
{
    return Rule(key, 0, C::NotEmpty, 0, 0, L::Items, std::move(items));
}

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

RowRule Mmc8351Group1(int row, bool v213)
{
    switch (row) {
    case 1: return NotEmptyList(v213 ? K::Refused : K::Any, {1, 3});
    case 2:
        return v213 ? Rule(K::Digits, 2, C::NotEmpty, 0, 0, L::EditableItems, Span(117, 124))
                    : Rule(K::Digits, 2, C::Range, 2, 9);
    case 4: return Rule(K::ZeroOne, 9, C::Exactly8);
    case 5:
    case 6: return Rule(K::Digits, 4, C::Range, 0, 300);
    case 7: return NotEmptyList(v213 ? K::Refused : K::Any, {10, 11});
    default: return RowRule{};
    }
}

RowRule Mmc8351Group2(int row, bool v213)
{
    switch (row) {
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

qint16 SheetMmc(const frmChild &sheet)
{
    return sheet.MmcNumber();
}
int SheetGroupIndex(const frmChild &sheet)
{
    return sheet.cboGroup->currentIndex();
}

// The numeric value of a text: its leading decimal number, rounded half to even; 0 when none.
qint32 NumericValue(const QString &text)
{
    const double v = runtime::RoundHalfEven(runtime::Val(text));
    if (!(v == v))
        return 0;
    if (v > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (v < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}

// Puts the edited cell's old text back and refuses the edit.
void RefuseCellEdit(frmChild &sheet, qint32 row, qint32 col)
{
    sheet.grdForm->SetTextMatrix(row, col, OldCellText);
    CellEditAccepted = vbFalse;
}

void ShowLengthMessage(int length)
{
    ui::MsgBox(GetLangText(2033) + QStringLiteral(" (%1) ").arg(length) + GetLangText(2034), ui::vbCritical, GetLangText(2024));
}

// The cut question for a text longer than 8 characters: Yes keeps the first 8, No refuses.
void AskCut(frmChild &sheet, qint32 row, qint32 col, const QString &text)
{
    const QString q = GetLangText(2392) + QStringLiteral(" (8) ") + GetLangText(2393) + CrLf + GetLangText(2394);
    if (ui::MsgBox(q, ui::vbYesNo | ui::vbQuestion) == ui::vbYes)
        sheet.grdForm->SetTextMatrix(row, col, text.left(8));
    else
        RefuseCellEdit(sheet, row, col);
}

bool CheckRange(frmChild &sheet, qint32 low, qint32 high, qint32 value, qint32 row, qint32 col)
{
    EditRules().CheckCellRange(sheet, qint16(low), high, value, row, col);
    return CellEditAccepted != vbFalse;
}

void VersionRule(frmChild &sheet, const RowRule &rule, qint32 row, qint32 col, const QString &text)
{
    if (!CheckRange(sheet, rule.low, rule.high, NumericValue(text), row, col))
        return;
    const QString s = runtime::Trim(text);
    if (s.size() < 3) {
        sheet.grdForm->SetTextMatrix(row, col, OldCellText); // still counts as accepted
    } else if (s.size() == 3) {
        sheet.grdForm->SetTextMatrix(row, col, QStringLiteral("V") + s.left(1) + QLatin1Char('.') + s.mid(1, 2));
    } else {
        sheet.grdForm->SetTextMatrix(row, col, QStringLiteral("V") + s.left(2) + QLatin1Char('.') + s.mid(2, 2));
    }
}

void AddressRule(frmChild &sheet, qint32 row, qint32 col, const QString &text)
{
    // The trimmed text is read, so blanks around the digits cannot make up for missing digits and
    // shift the groups. An emptied cell is no address, which the Save stores as such.
    if (runtime::Trim(text).isEmpty())
        return;
    QString dotted;
    const rules::AddressFault fault = rules::ReadAddress(runtime::Trim(text), dotted);
    if (fault == rules::AddressFault::PartAbove255) {
        ui::MsgBox(GetLangText(2025) + QStringLiteral(" 0 ") + GetLangText(2026) + QStringLiteral(" 255 ") + GetLangText(2027),
                   ui::vbCritical, GetLangText(2028));
        RefuseCellEdit(sheet, row, col);
        return;
    }
    if (fault != rules::AddressFault::None) {
        ui::MsgBox(rules::AddressFaultText(fault), ui::vbCritical, GetLangText(2024));
        RefuseCellEdit(sheet, row, col);
        return;
    }
    sheet.grdForm->SetTextMatrix(row, col, dotted);
}

} // namespace

bool UsesRowRules(qint16 mmc)
{
    return (mmc == 841 && ActiveVersion >= 206) || (mmc == 8351 && ActiveVersion >= 203);
}

RowRule RowRuleOf(qint16 mmc, int groupIndex, int row)
{
    if (mmc == 841)
        return Mmc841(row);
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

void RowRuleClick(frmChild &sheet, qint32 row)
{
    const RowRule r = RowRuleOf(SheetMmc(sheet), SheetGroupIndex(sheet), row);
    sheet.grdForm->SetEditable(r.editable ? 2 : 0);
}

void RowRuleKeyPress(frmChild &sheet, qint32 row, int n, int &keyAscii)
{
    const RowRule r = RowRuleOf(SheetMmc(sheet), SheetGroupIndex(sheet), row);
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    bool pass = false;
    switch (r.key) {
    case K::Any: pass = true; break;
    case K::AnyBelow: pass = n < r.keyLimit; break;
    case K::Digits: pass = digit && n < r.keyLimit; break;
    case K::DigitsAndDots: pass = (digit || keyAscii == '.') && n < r.keyLimit; break;
    case K::ZeroOne: pass = (keyAscii == '0' || keyAscii == '1') && n < r.keyLimit; break;
    case K::Refused: pass = false; break;
    }
    if (!pass)
        keyAscii = 0;
}

void RowRuleAfterEdit(frmChild &sheet, qint32 row, qint32 col)
{
    const RowRule r = RowRuleOf(SheetMmc(sheet), SheetGroupIndex(sheet), row);
    const QString text = sheet.grdForm->TextMatrix(row, col);
    switch (r.check) {
    case C::None: break;
    case C::Range: CheckRange(sheet, r.low, r.high, NumericValue(text), row, col); break;
    case C::RangeNumber:
        if (CheckRange(sheet, r.low, r.high, NumericValue(text), row, col))
            sheet.grdForm->SetTextMatrix(row, col, QString::number(NumericValue(text)));
        break;
    case C::NotEmpty:
        if (runtime::Trim(text).isEmpty())
            sheet.grdForm->SetTextMatrix(row, col, OldCellText);
        break;
    case C::AtMost8:
        if (text.size() > 8)
            AskCut(sheet, row, col, text);
        break;
    case C::Exactly8:
        if (text.size() > 8)
            AskCut(sheet, row, col, text);
        else if (text.size() < 8) {
            ShowLengthMessage(8);
            RefuseCellEdit(sheet, row, col);
        }
        break;
    case C::Version: VersionRule(sheet, r, row, col, text); break;
    case C::Address: AddressRule(sheet, row, col, text); break;
    case C::Interval: {
        const qint32 v = NumericValue(text);
        if (v == 0)
            break;
        if (!CheckRange(sheet, r.low, r.high, v, row, col))
            break;
        if (v % 10 != 0) {
            // The old text comes back, but the edit still counts (the sheet is marked modified).
            ui::MsgBox(GetLangText(2039), ui::vbCritical, GetLangText(2024));
            sheet.grdForm->SetTextMatrix(row, col, OldCellText);
        }
        break;
    }
    case C::ZeroOrRange: {
        const qint32 v = NumericValue(text);
        if (v != 0)
            CheckRange(sheet, r.low, r.high, v, row, col);
        break;
    }
    case C::EmptyOrRange:
        if (!runtime::Trim(text).isEmpty())
            CheckRange(sheet, r.low, r.high, NumericValue(text), row, col);
        break;
    }
}

QString RowRuleComboList(frmChild &sheet, dao::Recordset &items, qint32 row)
{
    const RowRule r = RowRuleOf(SheetMmc(sheet), SheetGroupIndex(sheet), row);
    QString list;
    switch (r.list) {
    case L::None: break;
    case L::Items: {
        QStringList entries;
        for (qint16 k : r.items)
            entries.append(GetItemText(items, k));
        list = entries.join(QLatin1Char('|'));
        break;
    }
    case L::EditableItems:
        for (qint16 k : r.items)
            list += QLatin1Char('|') + GetItemText(items, k);
        break;
    case L::EditableNonEmptyItems:
        for (qint16 k : r.items) {
            const QString t = GetItemText(items, k);
            if (!t.isEmpty())
                list += QLatin1Char('|') + t;
        }
        break;
    }
    return list;
}
