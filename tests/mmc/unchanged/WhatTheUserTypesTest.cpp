// Two values typed at once into a row of every sheet, as the user types them: the first into a cell,
// Tab, the second, Return, the Save. Tab ends the edit and goes to the next cell of the row that takes
// one, so each value lands in its own cell and is stored in its own field: the file holds what the
// same two edits made through the grid's editor hold, every table compared.
//
// Every sheet and selection of the save net whose first rows have a row with two cells that take an
// edit and are typed into (a cell whose editor is a list is picked from), on the unusual file and on the file as the
// simulated system holds it; the values are the first of those the save net's one-cell road tries that
// the cells' rules and the Save take.

#include "support/EditorKeys.h"

#include <QTableView>
#include <QTest>

namespace {

// How many rows of a sheet are looked at for one with two cells that take an edit.
constexpr int RowsLookedAt = 12;
// How many values of the first cell are tried with the values of the second.
constexpr int FirstValuesTried = 3;

// A row with two cells that take an edit: the first and the one Tab goes to from it.
struct TwoCells {
    int row = -1;
    int first = -1;
    int next = -1;
};

// The first shown row (of the first RowsLookedAt) with two cells that take an edit, the first of them
// and the next one typed into (a cell whose editor is a list is picked from, not typed into).
std::optional<TwoCells> RowWithTwoCells(frmChild &sheet)
{
    grid::FlexGrid &g = *sheet.grdForm;
    for (int r = g.FixedRows(), looked = 0; r < g.Rows() && looked < RowsLookedAt; ++r) {
        if (g.RowHidden(r) || g.RowHeight(r) == 0)
            continue;
        ++looked;
        QList<int> cols;
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            if (Hidden(g, r, c) || g.MergedRange(r, c).topLeft() != QPoint(c, r))
                continue;
            g.Select(r, c);
            if (g.Editable() != 0)
                cols << c;
        }
        for (qsizetype i = 0; i + 1 < cols.size(); ++i)
            if (TakesTyping(sheet, r, cols[i]) && TakesTyping(sheet, r, cols[i + 1]))
                return TwoCells{r, cols[i], cols[i + 1]};
    }
    return std::nullopt;
}

// A key of the window system into the widget that holds the keyboard, as the user presses it.
void Key(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

void UnloadSheets()
{
    for (frmChild *open : OpenSheets())
        open->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A question the user answers Yes to go on (a key set that replaces keys stations hold of their own)
// refuses nothing; any other message does.
bool SavedWithoutRefusal(ui::ScriptedService &ui)
{
    const QList<ui::Question> &asked = ui.Questions();
    return ui.MsgBoxTexts().isEmpty() || std::all_of(asked.begin(), asked.end(), [](const ui::Question &q) {
               return q.kind == ui::QuestionKind::MsgBox && (q.style & 0x70) == ui::vbQuestion;
           });
}

class TypedRowTest : public UnusualFilesTest {
protected:
    // The file as it was before the case opened its sheet, back in place, and the case's sheet on it.
    frmChild *ReopenOn(const Snapshot &before, const NetCase &c)
    {
        UnloadSheets();
        SystemDb.Close();
        QFile::remove(file_);
        EXPECT_TRUE(QFile::copy(before.path, file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file_);
        return OpenCase(c);
    }
};

TEST_P(TypedRowTest, TabTakesTheSecondValueToTheNextCell)
{
    const NetCase &c = GetParam();
    RegisterSheetRulesAndGroups(); // values are typed: the editing rules as the program has them
    AddPortsTheCardsLack();
    for (const QString &sql : RowsGivenFor(c))
        Execute(sql);
    const Snapshot before = Take(file_, file_ + QStringLiteral(".before"));
    frmChild *sheet = OpenCase(c);
    ASSERT_NE(sheet, nullptr);
    if (&ShownGrid(*sheet) != sheet->grdForm)
        GTEST_SKIP() << "the sheet shows its second grid, which has no row of typed values";
    const std::optional<TwoCells> cells = RowWithTwoCells(*sheet);
    if (!cells)
        GTEST_SKIP() << "no row of the sheet's first rows has two cells side by side that are typed into";
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = cells->row;

    // The two values, made through the grid's editor and saved: the file as it should be.
    QString first, second;
    std::optional<Snapshot> edited;
    quint8 save = FnSave;
    int firstTried = 0;
    for (const QString &a : OtherValuesOf(*sheet, row, cells->first)) {
        if (edited || firstTried >= FirstValuesTried)
            break;
        const QString wasFirst = g.TextMatrix(row, cells->first);
        if (runtime::Trim(a).isEmpty() || !EditThrough(*sheet, scripted(), row, cells->first, a, nullptr, false) ||
            runtime::Trim(g.TextMatrix(row, cells->first)) == runtime::Trim(wasFirst))
            continue;
        ++firstTried;
        const QString shownFirst = g.TextMatrix(row, cells->first);
        for (const QString &b : OtherValuesOf(*sheet, row, cells->next)) {
            const QString wasNext = g.TextMatrix(row, cells->next);
            if (runtime::Trim(b).isEmpty() || !EditThrough(*sheet, scripted(), row, cells->next, b) ||
                runtime::Trim(g.TextMatrix(row, cells->next)) == runtime::Trim(wasNext) ||
                g.TextMatrix(row, cells->first) != shownFirst)
                continue;
            scripted().Clear();
            sheet->ExcutetbrChildFunction(save);
            if (!SavedWithoutRefusal(scripted()))
                continue; // the Save refused the pair: nothing was written
            first = a;
            second = b;
            edited = Take(file_, file_ + QStringLiteral(".edited"));
            break;
        }
    }
    if (!edited)
        GTEST_SKIP() << "no pair of values of cells " << row << "," << cells->first << " and " << row << "," << cells->next
                     << " stands and is saved without a question";
    const QString shownFirst = g.TextMatrix(row, cells->first), shownNext = g.TextMatrix(row, cells->next);

    // The same values typed with Tab between them, on the file as it was.
    sheet = ReopenOn(before, c);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &typed = *sheet->grdForm;
    // The user works in the sheet's window, in front, with its grid holding the keyboard.
    sheet->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet->window()));
    typed.View()->setFocus();
    typed.SimulateClick(row, cells->first);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(typed.View()));
    TypeKeys(first);
    Key(Qt::Key_Tab);
    EXPECT_FALSE(typed.IsEditing());
    EXPECT_EQ(std::make_pair(typed.Row(), typed.Col()), std::make_pair(row, cells->next)) << "where Tab went";
    TypeKeys(second);
    EXPECT_TRUE(typed.IsEditing());
    EXPECT_EQ(std::make_pair(typed.EditRow(), typed.EditCol()), std::make_pair(row, cells->next)) << "where the keys went";
    Key(Qt::Key_Return);
    scripted().Clear();
    Key(Qt::Key_F2);
    EXPECT_TRUE(SavedWithoutRefusal(scripted())) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(typed.TextMatrix(row, cells->first), shownFirst);
    EXPECT_EQ(typed.TextMatrix(row, cells->next), shownNext);
    const Snapshot after = Take(file_, file_ + QStringLiteral(".typed"));
    const QStringList differences = Differences(*edited, after, {});
    EXPECT_TRUE(differences.isEmpty()) << "cells " << row << "," << cells->first << " \"" << first.toStdString() << "\" and "
                                       << row << "," << cells->next << " \"" << second.toStdString()
                                       << "\": the typed file differs from the edited one:\n"
                                       << differences.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Differences(before, after, {}).isEmpty()) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(TypedRow, TypedRowTest, ::testing::ValuesIn(OneCellCases()), NetCaseName);

} // namespace
