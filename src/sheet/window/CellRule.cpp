#include "sheet/window/CellRule.h"

#include "shell/common/Passcodes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "platform/runtime/RuntimeError.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "sheet/dispatch/CellLabels.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/events/EditRules.h"
#include "sheet/window/SheetWindow.h"

#include <QComboBox>

#include <algorithm>

namespace {

// Language texts of a refused value: "%1" the value, %2 the row, %3 the column (%4 the rule's reason).
constexpr qint16 TextKeysRefused = 12520;
constexpr qint16 TextNotAChoice = 12521;
constexpr qint16 TextRuleRefused = 12613;

// One read transaction on a database for as long as it lives: the rules of many cells read the
// reference tables and the file statement after statement, and each statement outside a transaction
// takes and gives back the file's lock. Nothing is written in it.
class ReadTransaction {
public:
    explicit ReadTransaction(dao::Database &db) : db_(db)
    {
        runtime::SkipOnError([&] {
            if (db_.IsOpen()) {
                db_.BeginTrans();
                level_ = db_.TransactionLevel();
            }
        });
    }
    ~ReadTransaction()
    {
        runtime::SkipOnError([&] {
            if (level_ > 0 && db_.IsOpen() && db_.TransactionLevel() == level_)
                db_.CommitTrans();
        });
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    dao::Database &db_;
    int level_ = 0;
};

} // namespace

CellVerdict TypeCellValue(grid::FlexGrid &g, int row, int col, const QString &value)
{
    // Entering the cell records its old text and decides whether it may be edited.
    g.Select(row, col);
    if (g.Editable() == 0)
        return CellVerdict::NotEditable;
    g.EditCell(); // BeforeEdit: the cell's pick list
    if (!g.IsEditing() || g.EditRow() != row || g.EditCol() != col)
        return CellVerdict::NotEditable; // the cell refused the editor
    // An entry of the cell's list is picked, as the user picks it; a list that takes typing as well
    // lets another text through the key filter.
    if (g.ComboEntries().contains(value)) {
        g.SetEditText(value);
        return CellVerdict::Stands;
    }
    if (!g.ComboEntries().isEmpty() && !g.ComboEditable()) {
        g.CancelEdit();
        return CellVerdict::NotAChoice;
    }
    // A value that is neither an entry of the cell's list nor typed is not one of its choices.
    const CellVerdict keyRefused = g.ComboEntries().isEmpty() ? CellVerdict::KeyRefused : CellVerdict::NotAChoice;
    g.SetEditText(QString());
    for (const QChar ch : value) {
        if (!g.IsEditing())
            return keyRefused;
        if (!g.TypeEditKey(ch.unicode())) {
            g.CancelEdit();
            return keyRefused;
        }
    }
    return g.IsEditing() ? CellVerdict::Stands : keyRefused;
}

CellVerdict JudgeCellValue(frmChild &sheet, int row, int col, const QString &value, QString &why)
{
    grid::FlexGrid &g = *sheet.grdForm;
    const int row1 = g.Row(), col1 = g.Col(), row2 = g.RowSel(), col2 = g.ColSel();
    const QString oldText = OldCellText;
    const qint16 accepted = CellEditAccepted;
    CellVerdict verdict = CellVerdict::NotEditable;
    try {
        verdict = TypeCellValue(g, row, col, value);
        if (verdict == CellVerdict::Stands) {
            g.CancelEdit();
            const auto judge = EditRules().JudgeValue;
            if (judge && !judge(sheet, sheet.RuleMmc(), row, col, value, why))
                verdict = CellVerdict::RuleRefused;
        }
    } catch (const runtime::RuntimeError &error) {
        // A value whose rule could not read what it looks up is not judged to stand: refused, naming
        // the table of the file that could not be read.
        verdict = CellVerdict::RuleRefused;
        why = ReadFailureText(error);
        LoadFailure(error);
    }
    if (g.IsEditing())
        g.CancelEdit();
    runtime::SkipOnError([&] {
        if (row1 >= 0 && col1 >= 0 && row1 < g.Rows() && col1 < g.Cols())
            g.Select(row1, col1, qBound(0, row2, g.Rows() - 1), qBound(0, col2, g.Cols() - 1));
    });
    OldCellText = oldText;
    CellEditAccepted = accepted;
    return verdict;
}

QString CellRefusalText(const grid::FlexGrid &g, int row, int col, const QString &value, CellVerdict verdict, const QString &why)
{
    // A passcode is never shown, not even refused: a masked cell is named with its bullets.
    const bool masked = g.ColMasked(col) || g.RowMasked(row);
    const QString shown = masked ? QString(value.size(), QChar(0x2022)) : value;
    const qint16 text = verdict == CellVerdict::NotAChoice    ? TextNotAChoice
                        : verdict == CellVerdict::RuleRefused ? TextRuleRefused
                                                              : TextKeysRefused;
    QString message = GetLangText(text).arg(shown, CellRowLabel(g, row), CellColumnLabel(g, col));
    if (verdict == CellVerdict::RuleRefused)
        message = message.arg(why);
    return message;
}

int EditorBytesWithKey(const grid::FlexGrid &g, int keyAscii)
{
    return std::min(StoredBytes(g.EditTextWithKey(QChar(char16_t(keyAscii)))) - 1, 255);
}

QStringList JudgeChangedCells(frmChild &sheet)
{
    QStringList problems;
    const grid::FlexGrid &g = *sheet.grdForm;
    if (!LoadRemembered(g))
        return problems;
    const ReadTransaction references(SheetInfoDb), file(SystemDb);
    // What the rules could not read of the file, whether they said so or went on without it: a value
    // judged without what its rule looks up is no value that stands.
    LoadContext reading;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            if (!CellChanged(g, r, c))
                continue;
            // A cell emptied is the cleared-cell rules' matter, as when typed.
            const QString value = runtime::Trim(g.TextMatrix(r, c));
            if (value.isEmpty())
                continue;
            // A masked cell showing the mark of a stored passcode holds nothing typed (its keys are
            // digits): only a passcode the user typed is judged, as typed.
            if ((g.ColMasked(c) || g.RowMasked(r)) && value == PasscodeMark)
                continue;
            QString why;
            const CellVerdict verdict = JudgeCellValue(sheet, r, c, value, why);
            if (verdict != CellVerdict::Stands && verdict != CellVerdict::NotEditable)
                problems.append(CellRefusalText(g, r, c, value, verdict, why));
        }
    }
    if (reading.FailedSteps() > 0) {
        const QString notRead = TablesNotReadText(reading.UnreadTables());
        if (std::none_of(problems.cbegin(), problems.cend(), [&](const QString &p) { return p.contains(notRead); }))
            problems.append(notRead);
    }
    return problems;
}

void TellCellRefused(const grid::FlexGrid &g, int row, int col, const QString &value, CellVerdict verdict)
{
    ui::MsgBox(CellRefusalText(g, row, col, value, verdict), ui::vbExclamation);
}
