/*
 * Lets the user search the grid of one open sheet and puts its cursor on the hit. The sheet's
 * number selects a find mode through BehaviourOf, and that mode decides both what the column list
 * offers on showing and how the search runs, so the two switches on it must agree. A search ends
 * in one of two ways: it closes the dialog, or it reports no match and leaves the dialog open for
 * another value. The grid is read live through the sheet's reference and only its selection and
 * scroll position are changed.
 */
#include "sheet/window/frmFind.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/common/LangText.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/window/SheetWindow.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <initializer_list>

namespace {
// The cast is unchecked: it relies on the opener being a frmChild, the class named as the second
// argument.
const ui::FormRegistration findForm{frmFind::staticMetaObject, &frmChild::staticMetaObject,
                                    [](QWidget *opener) { return new frmFind(*static_cast<frmChild *>(opener)); }};

// Trimmed text of a heading cell. A read that raises an error leaves the result empty, so a grid
// with too few rows or columns yields an empty caption instead of stopping the caller.
QString Header(const grid::FlexGrid &g, int row, int col)
{
    QString text;
    runtime::SkipOnError([&] { text = runtime::Trim(g.TextMatrix(row, col)); });
    return text;
}

} // namespace

// Without a parent the dialog becomes a child of the sheet. With another parent the sheet must
// still outlive the dialog, because sheet_ is a plain reference.
frmFind::frmFind(frmChild &sheet, QWidget *parent) : QDialog(parent ? parent : &sheet), sheet_(sheet)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // At 15 twips per pixel this gives 321 by 84 pixels.
    setFixedSize(4815 / grid::TwipsPerPixel, 960 / grid::TwipsPerPixel + 20);
    setWindowTitle(GetLangText(300));

    Label1[0] = new QLabel(this);
    Label1[0]->setObjectName(QStringLiteral("Label1(0)"));
    SetTag(Label1[0], 301);
    Label1[0]->setGeometry(8, 6, 70, 20);
    cboFind = new QComboBox(this);
    cboFind->setObjectName(QStringLiteral("cboFind"));
    cboFind->setGeometry(80, 4, 150, 22);
    Label1[1] = new QLabel(this);
    Label1[1]->setObjectName(QStringLiteral("Label1(1)"));
    SetTag(Label1[1], 302);
    Label1[1]->setGeometry(8, 34, 70, 20);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setGeometry(80, 32, 150, 22);
    txtFind->installEventFilter(this);
    cmdFind = new QPushButton(this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    SetTag(cmdFind, 300);
    cmdFind->setGeometry(240, 18, 70, 26);
    // An auto-default button would also be clicked by Enter pressed elsewhere in the dialog; here
    // Enter starts a search only from txtFind, through the event filter.
    cmdFind->setAutoDefault(false);
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    TranslateForm(this);

    // On a 1920 x 1080 screen at the origin, a 321 x 84 window lands at (959 - 160, 539 - 41) =
    // (799, 498). With no screen the position is left alone.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

// The column list is rebuilt on each show, so it follows the grid's present columns and widths.
void frmFind::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

bool frmFind::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtFind_KeyDown(13);
            // Consuming the key keeps QDialog from handling the same Enter again after the search,
            // which may already have closed the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFind::Form_Activate()
{
    const grid::FlexGrid &g = *sheet_.grdForm;
    cboFind->clear();
    cboFind->setEnabled(true);
    // With no column beyond the fixed ones there is nothing to choose, so the list shows a single
    // text and is disabled.
    if (g.Cols() <= g.FixedCols()) {
        cboFind->addItem(GetLangText(10000));
        cboFind->setEnabled(false);
    } else {
        switch (BehaviourOf(sheet_.MmcNumber()).findIn) {
        case FindIn::Column1:
        case FindIn::Column1StepsFrom1:
        case FindIn::Column1StepsFrom0: cboFind->addItem(Header(g, 0, 1)); break;
        case FindIn::Column0: cboFind->addItem(Header(g, 0, 0)); break;
        case FindIn::ColumnCaptions: cboFind->addItem(Header(g, 1, 0)); break;
        case FindIn::ShownColumnsRow1:
            for (int c = 0; c < g.Cols(); ++c)
                if (g.ColWidth(c) != 0)
                    cboFind->addItem(Header(g, 1, c));
            break;
        case FindIn::ShownColumns:
            for (int c = 0; c < g.Cols(); ++c)
                if (g.ColWidth(c) != 0)
                    cboFind->addItem(Header(g, 0, c));
            break;
        case FindIn::Column2: cboFind->addItem(Header(g, 0, 2)); break;
        case FindIn::Nothing: break;
        }
    }
    if (cboFind->count() > 0)
        cboFind->setCurrentIndex(0);
    txtFind->setFocus();
}

void frmFind::txtFind_KeyDown(int keyCode)
{
    if (keyCode == 13)
        cmdFind_Click();
}

void frmFind::Finish()
{
    // Set before accept(), which ends the dialog's exec().
    unloaded_ = true;
    accept();
}

void frmFind::NotFound()
{
    ui::MsgBox(GetLangText(2247), ui::vbInformation, GetLangText(2013));
    txtFind->clear();
    txtFind->setFocus();
}

// Walks the rows whose column 1 contains the value, ignoring case, and asks about each: Yes moves
// on to the next hit, any other answer takes this one. There is no wrap-around. With 12 rows and
// hits in 4 and 9, Yes at 4 restarts at 5 and finds 9; Yes there restarts at 10 and ends in
// NotFound.
void frmFind::StepwiseSearch(const QString &value, bool columnsOneTwo)
{
    grid::FlexGrid &g = *sheet_.grdForm;
    // Row 0 is skipped as the heading.
    int start = 1;
    for (;;) {
        int row = -1;
        for (int r = start; r < g.Rows() && row < 0; ++r)
            if (g.TextMatrix(r, 1).contains(value, Qt::CaseInsensitive))
                row = r;
        if (row < 0) {
            NotFound();
            return;
        }
        // First of the two columns quoted in the question; the cursor goes to the second. True
        // quotes columns 1 and 2, false quotes 0 and 1.
        const int a = columnsOneTwo ? 1 : 0;
        const QString question =
            g.TextMatrix(row, a) + QStringLiteral(" : ") + g.TextMatrix(row, a + 1) + QStringLiteral("\r\n") + GetLangText(2251);
        if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
            start = row + 1;
            // Yes on the last row leaves nothing to search.
            if (start >= g.Rows()) {
                NotFound();
                return;
            }
            continue;
        }
        // An error while moving the cursor is swallowed, so the dialog still closes.
        runtime::SkipOnError([&] {
            g.Select(row, a + 1);
            g.ShowCell(row, a + 1);
        });
        Finish();
        return;
    }
}

void frmFind::cmdFind_Click()
{
    const QString value = runtime::Trim(txtFind->text());
    if (value.isEmpty())
        return;
    grid::FlexGrid &g = *sheet_.grdForm;
    const FindIn findIn = BehaviourOf(sheet_.MmcNumber()).findIn;

    if (findIn == FindIn::Column1StepsFrom1) {
        StepwiseSearch(value, true);
        return;
    }
    if (findIn == FindIn::Column1StepsFrom0) {
        StepwiseSearch(value, false);
        return;
    }
    // Here the value is a column caption: it must equal the trimmed text in row 1 exactly, case
    // included, and the cursor goes to the first non-fixed row of that column.
    if (findIn == FindIn::ColumnCaptions) {
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            if (Header(g, 1, c) == value) {
                runtime::SkipOnError([&] {
                    g.Select(g.FixedRows(), c);
                    g.ShowCell(g.FixedRows(), c);
                });
                Finish();
                return;
            }
        }
        NotFound();
        return;
    }

    const bool row1 = findIn == FindIn::ShownColumnsRow1;
    // Must be the row from which Form_Activate took the captions, or the chosen one cannot be
    // found again.
    const int headerRow = row1 ? 1 : 0;
    const QString header = runtime::Trim(cboFind->currentText());
    int col = -1;
    // The list holds only text, so the column is found by its caption; of equal captions the
    // leftmost wins.
    for (int c = 0; c < g.Cols() && col < 0; ++c)
        if (Header(g, headerRow, c) == header)
            col = c;
    if (col < 0) {
        Finish();
        return;
    }
    const int row = row1 ? g.FindRow(value, -1, col) : g.FindRow(value, -1, col, false);
    if (row < 0) {
        NotFound();
        return;
    }
    // A hit in a fixed column moves the cursor to the first non-fixed one of the same row: with
    // one fixed column, column 0 becomes 1 while column 3 stays 3.
    const int target = col < g.FixedCols() ? g.FixedCols() : col;
    runtime::SkipOnError([&] {
        g.Select(row, target);
        g.ShowCell(row, target);
    });
    Finish();
}

// Modal: the call returns only when the dialog has been closed, by a finished search or by the
// user.
void ShowFind(frmChild &sheet)
{
    ui::MakeForm<frmFind>(&sheet)->exec();
}
