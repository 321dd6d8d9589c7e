// The per-row rules of the sheets whose groups register them, and what they decide.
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
    // Val gives a double and the half rounds to the even neighbour, so "2.5" counts as 2 and "3.5"
    // as 4.
    const double v = runtime::RoundHalfEven(runtime::Val(text));
    // NaN is the one value unequal to itself; converting it to an integer would be undefined.
    if (!(v == v))
        return 0;
    // The bounds are tested while the value is still a double, because casting one outside 32 bits
    // is undefined: "99999999999" becomes 2147483647 and then goes through the range check as a
    // large number.
    if (v > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (v < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}

// Puts the edited cell's old text back and refuses the edit.
void RefuseCellEdit(frmChild &sheet, qint32 row, qint32 col)
{
    // The two steps belong together: the flag alone would leave the refused text showing, and the
    // old text alone would still count as an accepted edit.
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
    // After Yes, CellEditAccepted keeps its value, so the shortened text counts as the edit:
    // "ABCDEFGHIJ" is kept as "ABCDEFGH".
    if (ui::MsgBox(q, ui::vbYesNo | ui::vbQuestion) == ui::vbYes)
        sheet.grdForm->SetTextMatrix(row, col, text.left(8));
    else
        RefuseCellEdit(sheet, row, col);
}

bool CheckRange(frmChild &sheet, qint32 low, qint32 high, qint32 value, qint32 row, qint32 col)
{
    // The verdict comes back through the global CellEditAccepted, which must not be 0 on entry or
    // a good value would look refused. The low bound is narrowed to 16 bits, so a rule's low has
    // to lie within -32768..32767.
    EditRules().CheckCellRange(sheet, qint16(low), high, value, row, col);
    return CellEditAccepted != vbFalse;
}

void VersionRule(frmChild &sheet, const RowRule &rule, qint32 row, qint32 col, const QString &text)
{
    // The bare number is judged before the cell is rewritten; after a refusal the cell already
    // holds the old text, which must not be formatted.
    if (!CheckRange(sheet, rule.low, rule.high, NumericValue(text), row, col))
        return;
    const QString s = runtime::Trim(text);
    // Fewer than three characters cannot fill one digit before the point and two after it.
    if (s.size() < 3) {
        sheet.grdForm->SetTextMatrix(row, col, OldCellText); // still counts as accepted
    } else if (s.size() == 3) {
        sheet.grdForm->SetTextMatrix(row, col, QStringLiteral("V") + s.left(1) + QLatin1Char('.') + s.mid(1, 2));
    } else {
        // Characters 1-2 go before the point and 3-4 after it; a fifth would be dropped, so the
        // rule's high bound should stay within four digits.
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
    // The result is split in two: the fault says whether the text is an address, and dotted is
    // used further down when there is no fault.
    const rules::AddressFault fault = rules::ReadAddress(runtime::Trim(text), dotted);
    // A part that is too large gets the range message with the bounds 0 and 255; the other faults
    // bring their own text from AddressFaultText.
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
    const SheetRowRules rules = RowRules().For(mmc);
    // An MMC without registered rules has an empty uses function, and calling an empty
    // std::function throws, so it is tested first.
    return rules.uses && rules.uses(mmc);
}

RowRule RowRuleOf(qint16 mmc, int groupIndex, int row)
{
    const SheetRowRules rules = RowRules().For(mmc);
    return rules.ruleOf ? rules.ruleOf(mmc, groupIndex, row) : RowRule{};
}

void RowRuleClick(frmChild &sheet, qint32 row)
{
    const RowRule r = RowRuleOf(SheetMmc(sheet), SheetGroupIndex(sheet), row);
    // Editable belongs to the whole grid, not to a row, so a click on a fixed row must set 0
    // explicitly; otherwise the 2 from an earlier click would stay in force.
    sheet.grdForm->SetEditable(r.editable ? 2 : 0);
}

void RowRuleKeyPress(frmChild &sheet, qint32 row, int n, int &keyAscii)
{
    const RowRule r = RowRuleOf(SheetMmc(sheet), SheetGroupIndex(sheet), row);
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    bool pass = false;
    // The length is taken before the key is added: with a keyLimit of 4 the fourth key passes at n
    // = 3 and the fifth is refused at n = 4.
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
        // The number is written back after acceptance alone, since a refusal has just restored the
        // old text. A typed "007" becomes "7".
        if (CheckRange(sheet, r.low, r.high, NumericValue(text), row, col))
            sheet.grdForm->SetTextMatrix(row, col, QString::number(NumericValue(text)));
        break;
    case C::NotEmpty:
        if (runtime::Trim(text).isEmpty())
            sheet.grdForm->SetTextMatrix(row, col, OldCellText);
        break;
    case C::AtMost8:
        // The length is that of the untrimmed cell text, so blanks at either end count towards the
        // 8.
        if (text.size() > 8)
            AskCut(sheet, row, col, text);
        break;
    case C::Exactly8:
        if (text.size() > 8)
            AskCut(sheet, row, col, text);
        else if (text.size() < 8) {
            // An emptied cell has length 0 and lands here too; exactly 8 characters pass both
            // tests without a message.
            ShowLengthMessage(8);
            RefuseCellEdit(sheet, row, col);
        }
        break;
    case C::Version: VersionRule(sheet, r, row, col, text); break;
    case C::Address: AddressRule(sheet, row, col, text); break;
    case C::Interval: {
        const qint32 v = NumericValue(text);
        // Zero skips both the range and the step test. An empty cell, or a text that does not
        // start with a number, also reads as 0.
        if (v == 0)
            break;
        // The range goes first, so a value gets one message at most: with bounds 30 and 1800, 2005
        // stops here, while 35 passes and fails the step test with remainder 5.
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
        // Without this test an emptied cell would read as 0 and fail a range starting above 0.
        // Unlike ZeroOrRange, a typed "0" is still checked against the bounds.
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
        // Each entry brings its own bar, so texts A and B give "|A|B" where Items gives "A|B"; the
        // leading bar tells the grid that the cell can also be typed into. An empty item text
        // remains as a blank entry.
        for (qint16 k : r.items)
            list += QLatin1Char('|') + GetItemText(items, k);
        break;
    case L::EditableNonEmptyItems:
        for (qint16 k : r.items) {
            const QString t = GetItemText(items, k);
            // Empty texts are dropped here, and if none is left the result is "", the same as for
            // a row without a list.
            if (!t.isEmpty())
                list += QLatin1Char('|') + t;
        }
        break;
    }
    return list;
}
