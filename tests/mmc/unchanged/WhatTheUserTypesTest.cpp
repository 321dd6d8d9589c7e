// Two values typed at once into a row of every sheet, as the user types them: the first into a cell,
// Tab, the second, Return, the Save. Tab ends the edit and goes to the next cell of the row that takes
// one, so each value lands in its own cell and is stored in its own field: the file holds what the
// same two edits made through the grid's editor hold, every table compared.
//
// Every sheet and selection of the save net whose first rows have a cell typed into (a cell whose
// editor is a list is picked from) from which Tab goes to another cell of its row that is typed into,
// once the first cell holds its value; on the unusual file and on the file as the simulated system
// holds it. The values are the first of those the save net's one-cell road tries that the cells' rules
// and the Save take. A sheet where no such pair of values stands is listed with its reason.

#include "support/EditorKeys.h"

#include <QTableView>
#include <QTest>

namespace {

// How many rows of a sheet are looked at for a cell typed into.
constexpr int RowsLookedAt = 12;
// How many cells typed into are tried as the first of the pair.
constexpr int FirstCellsTried = 6;
// How many values of the first cell are tried with the values of the second.
constexpr int FirstValuesTried = 3;

// The sheets where no pair of values typed into a row with Tab between them stands on a file, with why.
// A listed sheet where a pair stands after all fails, so that the list stays true.
const QList<Untestable> NoPairWhy = {
    {"Unusual", {"105"}, "the cell after the name takes an entry of its list, and that list is empty on this file"},
    {"Unusual", {"515"}, "each entry of the file lacks one of its numbers: the Save refuses the sheet until they are completed"},
    {"Unusual",
     {"705", "712"},
     "the second cell takes a station of the tenant, and no value tried is one: the file numbers its ports with the "
     "generator's unusual values"},
    {"Unusual",
     {"714", "1021"},
     "every cell typed into takes none of the values tried: its rule empties the typed text, or keeps the stored one, "
     "without a message"},
    {"",
     {"6031"},
     "no group of the file has a number in the tenant: a value put into a column has no group, and the Save refuses it"},
    {"FromSystem", {"833"}, "an address takes its four parts at once, and the file has none"},
};

// The cells typed into (x the column, y the row) of the sheet's first shown rows, row by row, in the
// rows with two cells or more that take an edit, but for the last of its row.
QList<QPoint> CellsTypedInto(frmChild &sheet)
{
    QList<QPoint> cells;
    grid::FlexGrid &g = *sheet.grdForm;
    for (int r = g.FixedRows(), looked = 0; r < g.Rows() && looked < RowsLookedAt; ++r) {
        if (g.RowHidden(r) || g.RowHeight(r) == 0)
            continue;
        ++looked;
        QList<int> editable;
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            if (Hidden(g, r, c) || g.MergedRange(r, c).topLeft() != QPoint(c, r))
                continue;
            g.Select(r, c);
            if (g.Editable() != 0)
                editable << c;
        }
        for (qsizetype i = 0; i + 1 < editable.size(); ++i)
            if (TakesTyping(sheet, r, editable[i]))
                cells << QPoint(editable[i], r);
    }
    return cells;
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

// A copy of the file as it stands now.
QString CopyOf(const QString &file, const QString &copy)
{
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(file, copy)) << "cannot copy " << file.toStdString();
    return copy;
}

// Whether two copies of a file hold the same bytes, but for the header's counters of changes, which
// every commit counts up: then they hold the same rows.
bool SameBytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    QByteArray x = fa.readAll(), y = fb.readAll();
    if (x.size() != y.size() || x.size() < 100)
        return false;
    // The file change counter (bytes 24 to 27) and the version valid for it (92 to 95).
    for (const int at : {24, 92}) {
        x.replace(at, 4, QByteArray(4, '\0'));
        y.replace(at, 4, QByteArray(4, '\0'));
    }
    return x == y;
}

// What differs between two copies of the file, every table compared.
QStringList FileDifferences(const QString &a, const QString &b)
{
    if (SameBytes(a, b))
        return {};
    return Differences(Take(a, a + QStringLiteral(".rows")), Take(b, b + QStringLiteral(".rows")), {});
}

// The two values of a row, typed with Tab between them, and what their cells show once typed.
struct TypedPair {
    int row = -1;
    int first = -1;
    int next = -1;
    QString a, b, shownA, shownB;
};

class TypedRowTest : public UnusualFilesTest {
protected:
    // The file as it was before the case opened its sheet, back in place, and the case's sheet on it.
    frmChild *ReopenOn(const QString &before, const NetCase &c)
    {
        UnloadSheets();
        SystemDb.Close();
        QFile::remove(file_);
        EXPECT_TRUE(QFile::copy(before, file_));
        QFile(file_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(file_);
        return OpenCase(c);
    }

    // Gives cell `from` and the cell Tab goes to from it, once `from` holds a value, two values through
    // the grid's editor and saves them: the values when the Save took them; nothing, with why in `why`,
    // when no pair stood. `typedNext` is set when Tab went to a cell typed into. The sheet keeps what
    // was tried.
    std::optional<TypedPair> SavedPair(frmChild &sheet, const QPoint &from, QStringList &why, bool &typedNext)
    {
        grid::FlexGrid &g = *sheet.grdForm;
        const int row = from.y(), col = from.x();
        const QString at = QStringLiteral("cell %1,%2").arg(row).arg(col);
        int firstTried = 0;
        QStringList refused;
        for (const QString &a : OtherValuesOf(sheet, row, col)) {
            if (firstTried >= FirstValuesTried)
                break;
            const QString wasFirst = g.TextMatrix(row, col);
            QString refusal;
            if (runtime::Trim(a).isEmpty())
                continue;
            if (!EditThrough(sheet, scripted(), row, col, a, &refusal, false) ||
                runtime::Trim(g.TextMatrix(row, col)) == runtime::Trim(wasFirst)) {
                refused << QStringLiteral("\"%1\": %2")
                               .arg(a, refusal.isEmpty() ? QStringLiteral("shows \"%1\"").arg(g.TextMatrix(row, col)) : refusal);
                continue;
            }
            ++firstTried;
            const QString shownA = g.TextMatrix(row, col);
            // Where Tab goes once the cell holds its value (a cell may take an edit only once another
            // of its row has one).
            const std::optional<QPoint> next = CellTabGoesTo(g, row, col);
            if (!next || next->y() != row) {
                why << at + QStringLiteral(": Tab goes on to another row");
                return std::nullopt;
            }
            if (!TakesTyping(sheet, row, next->x())) {
                why << at + QStringLiteral(": Tab goes to cell %1,%2, a list picked from").arg(row).arg(next->x());
                return std::nullopt;
            }
            typedNext = true;
            for (const QString &b : OtherValuesOf(sheet, row, next->x())) {
                const QString wasNext = g.TextMatrix(row, next->x());
                refusal.clear();
                if (runtime::Trim(b).isEmpty())
                    continue;
                if (!EditThrough(sheet, scripted(), row, next->x(), b, &refusal) ||
                    runtime::Trim(g.TextMatrix(row, next->x())) == runtime::Trim(wasNext)) {
                    if (!refusal.isEmpty())
                        why << QStringLiteral("%1 \"%2\", cell %3,%4 \"%5\": %6")
                                   .arg(at, a)
                                   .arg(row)
                                   .arg(next->x())
                                   .arg(b, refusal);
                    continue;
                }
                if (g.TextMatrix(row, col) != shownA) {
                    why << QStringLiteral("%1 \"%2\": cell %3,%4 \"%5\" changed it to \"%6\"")
                               .arg(at, a)
                               .arg(row)
                               .arg(next->x())
                               .arg(b, g.TextMatrix(row, col));
                    continue;
                }
                scripted().Clear();
                quint8 save = FnSave;
                sheet.ExcutetbrChildFunction(save);
                if (!SavedWithoutRefusal(scripted())) {
                    // The Save refused the pair: nothing was written.
                    why << QStringLiteral("%1 \"%2\", cell %3,%4 \"%5\": the Save: %6")
                               .arg(at, a)
                               .arg(row)
                               .arg(next->x())
                               .arg(b, scripted().MsgBoxTexts().join(QLatin1Char('|')));
                    continue;
                }
                return TypedPair{row, col, next->x(), a, b, shownA, g.TextMatrix(row, next->x())};
            }
        }
        if (firstTried == 0)
            why << at + QStringLiteral(": no value stands (%1)").arg(refused.join(QLatin1String(", ")));
        return std::nullopt;
    }
};

TEST_P(TypedRowTest, TabTakesTheSecondValueToTheNextCell)
{
    const NetCase &c = GetParam();
    RegisterSheetRulesAndGroups(); // values are typed: the editing rules as the program has them
    AddPortsTheCardsLack();
    for (const QString &sql : RowsGivenFor(c))
        Execute(sql);
    const QString before = CopyOf(file_, file_ + QStringLiteral(".before"));
    frmChild *sheet = OpenCase(c);
    ASSERT_NE(sheet, nullptr);
    if (&ShownGrid(*sheet) != sheet->grdForm)
        GTEST_SKIP() << "the sheet shows its second grid, which has no row of typed values";
    const QList<QPoint> cells = CellsTypedInto(*sheet);
    if (cells.isEmpty())
        GTEST_SKIP() << "no row of the sheet's first rows has a cell typed into before another that takes an edit";

    // The two values, made through the grid's editor and saved: the file as it should be.
    std::optional<TypedPair> pair;
    QStringList why;
    bool tried = false, typedNext = false;
    for (qsizetype i = 0; i < cells.size() && i < FirstCellsTried && !pair; ++i) {
        // What the cells tried before were given is undone.
        if (tried)
            sheet = ReopenOn(before, c);
        ASSERT_NE(sheet, nullptr);
        tried = true;
        pair = SavedPair(*sheet, cells[i], why, typedNext);
    }
    const std::optional<QString> listed = ListedReason(NoPairWhy, c);
    if (!pair && !typedNext)
        GTEST_SKIP() << "Tab goes from no cell typed into to another typed into (" << why.join(QLatin1String("; ")).toStdString()
                     << ")";
    if (!pair) {
        if (listed)
            GTEST_SKIP() << listed->toStdString();
        FAIL() << "MMC " << c.mmc << ": no pair of values typed into a row stands, and the sheet is not listed:\n"
               << why.mid(0, 12).join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(listed) << "listed, but cells " << pair->row << "," << pair->first << " \"" << pair->a.toStdString() << "\" and "
                         << pair->row << "," << pair->next << " \"" << pair->b.toStdString()
                         << "\" stand: " << listed.value_or(QString()).toStdString();
    const QString edited = CopyOf(file_, file_ + QStringLiteral(".edited"));

    // The same values typed with Tab between them, on the file as it was.
    sheet = ReopenOn(before, c);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &typed = *sheet->grdForm;
    const int row = pair->row;
    // The user works in the sheet's window, in front, with its grid holding the keyboard.
    sheet->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet->window()));
    typed.View()->setFocus();
    typed.SimulateClick(row, pair->first);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(typed.View()));
    TypeKeys(pair->a);
    Key(Qt::Key_Tab);
    EXPECT_FALSE(typed.IsEditing());
    EXPECT_EQ(std::make_pair(typed.Row(), typed.Col()), std::make_pair(row, pair->next)) << "where Tab went";
    TypeKeys(pair->b);
    EXPECT_TRUE(typed.IsEditing());
    EXPECT_EQ(std::make_pair(typed.EditRow(), typed.EditCol()), std::make_pair(row, pair->next)) << "where the keys went";
    Key(Qt::Key_Return);
    scripted().Clear();
    Key(Qt::Key_F2);
    EXPECT_TRUE(SavedWithoutRefusal(scripted())) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(typed.TextMatrix(row, pair->first), pair->shownA);
    EXPECT_EQ(typed.TextMatrix(row, pair->next), pair->shownB);
    const QString after = CopyOf(file_, file_ + QStringLiteral(".typed"));
    const QStringList differences = FileDifferences(edited, after);
    EXPECT_TRUE(differences.isEmpty()) << "cells " << row << "," << pair->first << " \"" << pair->a.toStdString() << "\" and "
                                       << row << "," << pair->next << " \"" << pair->b.toStdString()
                                       << "\": the typed file differs from the edited one:\n"
                                       << differences.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(FileDifferences(before, after).isEmpty()) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(TypedRow, TypedRowTest, ::testing::ValuesIn(OneCellCases()), NetCaseName);

} // namespace
