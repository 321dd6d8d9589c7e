// AfterEditCell: entry, the two stages, the dispatch by MMC, and the AfterEdit rule table.
#include "sheet/rules/AfterEditRules.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/events/EditRules.h"
#include "sheet/rules/CellRules.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <optional>

namespace {

// The stage of cell (row, col) as the MMC's group registered it.
ValueStage DispatchOf(qint16 mmc, qint32 row, qint32 col)
{
    // The lookup is repeated on each call; a group that registered no stage gives an empty
    // function, which must not be called.
    const ValueStageRule stage = ValueStages().For(mmc);
    return stage ? stage(mmc, row, col) : ValueStage::RuleTable;
}

// The kind and parameter of the AfterEdit rule of cell (row, col): kind 0 where none applies.
struct AfterEditCellRule {
    int kind = 0;
    QString param;
};

AfterEditCellRule AfterEditRuleAt(qint16 mmc, qint32 row, qint32 col)
{
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM AfterEdit WHERE ") + criteria, dao::Dynaset);
    int position = 0;
    int kind = 0;
    for (rs.FindFirst(criteria); !rs.NoMatch() && kind == 0; rs.FindNext(criteria)) {
        if (rules::RowApplies(rs)) {
            position = rules::RulePosition(rs, row, col);
            kind = position <= 255 ? rules::RuleKind(rs, position) : 0;
        }
    }
    AfterEditCellRule rule{kind, kind > 0 ? rules::RuleParam(rs, position) : QString()};
    rs.Close();
    return rule;
}

// A text a list of item texts does not take: one the list lacks, and a number where no rule of the
// cell judges numbers, unless it is the code the cell holds stored (a code without a text shows as
// its number). The list takes typing to find an entry, not to make up a new one.
bool RefusedByItemList(frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &text)
{
    if (IsUnlistedItemText(sheet, mmc, row, col, text))
        return true;
    // Numbers are left to the table when it has a rule for the cell. The tests short-circuit, so
    // the AfterEdit table is opened just for texts that are item list numbers.
    if (!IsItemListNumber(sheet, mmc, row, col, text) || AfterEditRuleAt(mmc, row, col).kind > 0)
        return false;
    const std::optional<QVariant> stored = StoredValue(*sheet.grdForm, row, col);
    // A number passes if it is the stored one: with 57 stored, "57" may be typed again but "58" is
    // refused. A cell with nothing stored refuses both.
    return !stored || StoredText(*stored) != text;
}

void RunRegistered(const QHash<qint16, ValueRule> &table, AfterEditContext &c)
{
    const auto it = table.constFind(c.mmc);
    // An entry may exist and still hold an empty function, which would throw when called, so both
    // are tested.
    if (it != table.constEnd() && *it)
        (*it)(c);
}

// The cell checks of the MMC, in name order, while the value stands.
bool PassesCellChecks(AfterEditContext &c)
{
    const auto it = AfterEditRuleProcedures().cellChecks.constFind(c.mmc);
    if (it == AfterEditRuleProcedures().cellChecks.constEnd())
        return true;
    // The QMap iterates by key, which gives the name order whatever the order of registration.
    for (const ValueRule &check : *it) {
        if (check)
            check(c);
        // Checks return nothing and report through CellEditAccepted, so it is read after each one.
        // Going on would run the next check on c.editedText although that value has been refused.
        if (CellEditAccepted == vbFalse)
            return false;
    }
    return true;
}

void RunAfterTableRules(AfterEditContext &c)
{
    if (CellEditAccepted == vbFalse)
        return; // a refused value reaches no later rule
    // RuleTable comes here from two places: after the rule of the cell, and for cells without a
    // rule that the MMC names in afterTableCells.
    RunRegistered(AfterEditRuleProcedures().afterTableRules, c);
}

void TooShortMessage(const QString &param)
{
    ui::MsgBox(GetLangText(2033) + QLatin1Char(' ') + param + QLatin1Char(' ') + GetLangText(2034), ui::vbCritical,
               GetLangText(2024));
}

// The too-long question; true for Yes.
bool CutQuestion(const QString &param, bool blanks)
{
    const QString gap = blanks ? QStringLiteral(" ") : QString();
    const QString text = GetLangText(2392) + gap + param + gap + GetLangText(2393) + QStringLiteral("\r\n") + GetLangText(2394);
    return ui::MsgBox(text, ui::vbYesNo | ui::vbQuestion) == ui::vbYes;
}

// The rule of the AfterEdit table for the cell, then the rules after the table.
void RuleTable(AfterEditContext &c)
{
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(c.mmc);
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM AfterEdit WHERE ") + criteria, dao::Dynaset);
    int position = 0;
    int kind = 0;
    rs.FindFirst(criteria);
    while (!rs.NoMatch()) {
        if (rules::RowApplies(rs)) {
            position = rules::RulePosition(rs, c.row, c.col);
            // A position above 255 counts as no rule in this record, and the search goes on to the
            // next one.
            kind = position <= 255 ? rules::RuleKind(rs, position) : 0;
            // Leaving at once keeps the recordset on the record that holds the rule; RuleParam
            // reads from that record further down.
            if (kind > 0)
                break;
        }
        rs.FindNext(criteria);
    }
    if (kind == 0) {
        rs.Close();
        // Without a rule the cell normally ends here. value() gives an empty function for an MMC
        // that has no entry, hence the test before the call.
        const auto cells = AfterEditRuleProcedures().afterTableCells.value(c.mmc);
        if (cells && cells(c.row, c.col))
            RunAfterTableRules(c);
        return;
    }
    // The parameter is copied out before the recordset closes; the message boxes and registered
    // procedures below then run with it closed.
    const QString param = rules::RuleParam(rs, position);
    rs.Close();
    const double n = runtime::Val(param);
    grid::FlexGrid *g = c.sheet.grdForm;
    // This is the text as the grid holds it, blanks included, while c.editedText is trimmed. The
    // length kinds below measure this one.
    const QString cellText = g->TextMatrix(c.row, c.col);
    switch (kind) {
    case rules::ListKind: {
        const double list = runtime::RoundHalfEven(n);
        // The list number is limited to the 16-bit range before the cast, which would be undefined
        // for a larger double.
        ShowCellSelection(c.sheet, qint16(qBound(-32768.0, list, 32767.0)), c.editedText, c.row, c.col);
        break;
    }
    case rules::RangeKind: {
        // The parameter packs both bounds at fixed width, four characters each: "00100099" gives a
        // low of 10 and a high of 99.
        const double low = rules::WholeValue(param.left(4));
        const double high = rules::WholeValue(param.mid(4, 4));
        // The bounds are kept in the context so that the rules after the table can use them; they
        // are set before the check, but a refused value stops those rules anyway.
        c.hasRange = true;
        c.rangeMin = qint16(qBound(-32768.0, low, 32767.0));
        c.rangeMax = qint32(high);
        CheckCellRangeOf(c.sheet, c.rangeMin, c.rangeMax, rules::WholeValue(c.editedText), c.row, c.col);
        break;
    }
    case rules::AtLeastKind:
        // A parameter of 4 refuses "ABC" and accepts "ABCD". A parameter without a leading number
        // reads as 0, so nothing would be too short.
        if (cellText.size() < n) {
            TooShortMessage(param);
            rules::RefuseEdit(c.sheet, c.row, c.col);
        }
        break;
    case rules::AtMostKind:
        if (cellText.size() > n) {
            if (CutQuestion(param, true)) {
                g->SetTextMatrix(c.row, c.col, cellText.left(int(n)));
                // The context still holds the long text at this point; it is read back from the
                // grid so that the rules after the table judge the shortened one.
                c.editedText = g->TextMatrix(c.row, c.col);
            } else {
                rules::RefuseEdit(c.sheet, c.row, c.col);
            }
        }
        break;
    case rules::ExactlyKind:
        if (cellText.size() < n) {
            TooShortMessage(param);
            rules::RefuseEdit(c.sheet, c.row, c.col);
        } else if (cellText.size() > n) {
            if (CutQuestion(param, false))
                g->SetTextMatrix(c.row, c.col, cellText.left(int(n)));
            else
                rules::RefuseEdit(c.sheet, c.row, c.col);
        }
        break;
    case rules::PortCellKind:
        // The text is turned into its item code for the port checks. With no procedure registered
        // the value stands and goes on to the rules after the table.
        if (AfterEditRuleProcedures().portChecks)
            AfterEditRuleProcedures().portChecks(c, param, GetItemCode(c.items, c.editedText));
        break;
    default: // no check of its own
        break;
    }
    RunAfterTableRules(c);
}

} // namespace

AfterEditRuleTables &AfterEditRuleProcedures()
{
    // A function-local static is built on the first call, so a group that registers during
    // start-up finds the tables ready whatever the order of static initialisation. Callers share
    // this one instance and change it through the reference.
    static AfterEditRuleTables tables;
    return tables;
}

bool DispatchesToValueRule(qint16 mmc, qint32 row, qint32 col, bool *noRuleAtAll)
{
    const ValueStage d = DispatchOf(mmc, row, col);
    // The pointer may be null. When given, it is written in both cases, so the caller need not
    // preset it.
    if (noRuleAtAll)
        *noRuleAtAll = d == ValueStage::NoRule;
    return d == ValueStage::ValueRule;
}

void AfterEditCell(frmChild &sheet, qint16 mmc, qint32 row, qint32 col)
{
    // The item texts are opened here for the whole call, so each way out below has to close them,
    // the early returns included.
    AfterEditContext c{sheet,
                       mmc,
                       row,
                       col,
                       rules::SelectorIndex(sheet.cboTenant),
                       rules::SelectorIndex(sheet.cboGroup),
                       rules::OpenItemTexts(mmc),
                       dao::Recordset(),
                       QString(),
                       false,
                       0,
                       0};
    // A system kind of 0 leaves portInfo as the default recordset made above, and the Close calls
    // below still run on it.
    if (const quint8 kind = SystemKind()) {
        c.portInfo = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM port_info WHERE syskind = ") + QString::number(kind),
                                               dao::Dynaset);
    }
    const QString raw = sheet.grdForm->TextMatrix(row, col);
    const QString text = runtime::Trim(raw);
    // Text 10000 in the current language counts as a cleared cell, just like blanks. The
    // cleared-cell rules get the untrimmed text, and c.editedText stays empty for them.
    if (text.isEmpty() || text == GetLangText(10000)) {
        RunClearedCellRules(c, raw);
    } else {
        c.editedText = text;
        // The list takes typing to find an entry, not to make up a new one; the value rules of their
        // MMCs look typed names up themselves.
        if (DispatchOf(mmc, row, col) == ValueStage::RuleTable && RefusedByItemList(sheet, mmc, row, col, text)) {
            ui::MsgBox(GetLangText(2012), ui::vbCritical, GetLangText(2024));
            rules::RefuseEdit(sheet, row, col);
            c.items.Close();
            c.portInfo.Close();
            return;
        }
        // These checks come before the dispatch, so they also cover cells whose stage is NoRule.
        // After a refusal the value rules must not see c.editedText, hence the early end.
        if (!PassesCellChecks(c)) {
            c.items.Close();
            c.portInfo.Close();
            return;
        }
        switch (DispatchOf(mmc, row, col)) {
        case ValueStage::ValueRule: RunRegistered(AfterEditRuleProcedures().valueRules, c); break;
        case ValueStage::RuleTable: RuleTable(c); break;
        case ValueStage::NoRule: break;
        }
    }
    c.items.Close();
    c.portInfo.Close();
}

bool JudgeCellValueRules(frmChild &sheet, qint16 mmc, qint32 row, qint32 col, const QString &value, QString &why)
{
    const QString text = runtime::Trim(value);
    // A cleared value stands without further tests, and why is left untouched.
    if (text.isEmpty() || text == GetLangText(10000))
        return true;
    // An address cell reads its value as typing does, whichever rule its edits go to.
    if (KeyRuleKind(mmc, row, col) == rules::AddressKeys) {
        QString dotted;
        const rules::AddressFault fault = rules::ReadAddress(text, dotted);
        if (fault == rules::AddressFault::PartAbove255)
            why = RangeMessageText(0, 255);
        else if (fault != rules::AddressFault::None)
            why = rules::AddressFaultText(fault);
        // A good address does not end the judging: it still goes through the stage of its cell
        // below.
        if (fault != rules::AddressFault::None)
            return false;
    }
    if (DispatchOf(mmc, row, col) == ValueStage::ValueRule) {
        const auto judge = AfterEditRuleProcedures().valueJudges.value(mmc);
        // An MMC with a value rule but no judge passes here. A registered judge gets the trimmed
        // text and fills in the reason itself.
        return !judge || judge(sheet, row, col, text, why);
    }
    if (DispatchOf(mmc, row, col) != ValueStage::RuleTable)
        return true;
    if (RefusedByItemList(sheet, mmc, row, col, text)) {
        why = GetLangText(2012);
        return false;
    }
    const auto [kind, param] = AfterEditRuleAt(mmc, row, col);
    const double n = runtime::Val(param);
    switch (kind) {
    case rules::RangeKind: {
        const double low = rules::WholeValue(param.left(4));
        const double high = rules::WholeValue(param.mid(4, 4));
        const double v = rules::WholeValue(text);
        // The comparison stays in double, so a number far beyond 32 bits is found to be above the
        // high bound instead of wrapping into the range.
        if (v < qBound(-32768.0, low, 32767.0) || v > high) {
            why = RangeMessageText(qint32(qBound(-32768.0, low, 32767.0)), qint32(high));
            return false;
        }
        break;
    }
    case rules::AtLeastKind:
    case rules::ExactlyKind:
        if (text.size() < n) {
            why = GetLangText(2033) + QLatin1Char(' ') + param + QLatin1Char(' ') + GetLangText(2034);
            return false;
        }
        // ExactlyKind shares the too-short test with AtLeastKind and adds this one; for
        // AtLeastKind a long text stands.
        if (kind == rules::ExactlyKind && text.size() > n) {
            why = GetLangText(2392) + QLatin1Char(' ') + param + QLatin1Char(' ') + GetLangText(2393);
            return false;
        }
        break;
    case rules::AtMostKind:
        if (text.size() > n) {
            why = GetLangText(2392) + QLatin1Char(' ') + param + QLatin1Char(' ') + GetLangText(2393);
            return false;
        }
        break;
    // The list and port kinds end up here and pass, because ShowCellSelection and the port checks
    // are not run when judging.
    default: break;
    }
    return true;
}

void CheckCellRange(frmChild &sheet, qint16 minimum, qint32 maximum, qint32 value, qint32 row, qint32 col)
{
    // A double holds each 32-bit integer exactly, so widening the value cannot move it across a
    // bound.
    CheckCellRangeOf(sheet, minimum, maximum, double(value), row, col);
}

void CheckCellRangeOf(frmChild &sheet, qint16 minimum, qint32 maximum, double value, qint32 row, qint32 col)
{
    // Both bounds belong to the range. The test asks for being inside, not outside, so a NaN fails
    // it and is refused.
    if (double(minimum) <= value && value <= double(maximum))
        return;
    // The message comes before the restore, so the refused text is still in the cell while the
    // user reads why.
    ui::MsgBox(RangeMessageText(minimum, maximum), ui::vbCritical, GetLangText(2028));
    rules::RefuseEdit(sheet, row, col);
}
