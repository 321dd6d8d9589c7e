/*
 * Lets the user move keys between two lists and reports whether the choice was confirmed. The
 * choice itself lives in selection_; the list widgets only display it and are filled again after
 * each move. Row i of a list is therefore item i of Input() or Output(), and button clicks pass
 * these row numbers back to selection_. The caller reads the result after the dialog has ended.
 */
#include "print/preview/frmSelect.h"

#include "shell/common/DialogForms.h"
#include "shell/common/LangText.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int SelectDialogIndex = 14;
}

frmSelect::frmSelect(qint16 mmc, const preview::GridCopy &grid, QWidget *parent) : QDialog(parent), selection_(mmc, grid)
{
    setObjectName(QStringLiteral("frmSelect"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(346, 299); // 5190 x 4485 twips
    auto *layout = new QHBoxLayout(this);
    lstInput = new QListWidget(this);
    lstInput->setObjectName(QStringLiteral("lstInput"));
    lstInput->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstOutput = new QListWidget(this);
    lstOutput->setObjectName(QStringLiteral("lstOutput"));
    lstOutput->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *buttons = new QVBoxLayout;
    const int tags[6] = {414, 415, 416, 417, 418, 419};
    for (int i = 0; i < 6; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        SetTag(cmdButton[i], tags[i]);
        // The stretch pushes OK and Cancel to the bottom, away from the four buttons that move
        // keys.
        if (i == 4)
            buttons->addStretch();
        buttons->addWidget(cmdButton[i]);
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    }
    layout->addWidget(lstInput, 1);
    layout->addLayout(buttons);
    layout->addWidget(lstOutput, 1);
    connect(lstInput, &QListWidget::itemDoubleClicked, this, [this] { cmdButton_Click(1); });
    connect(lstOutput, &QListWidget::itemDoubleClicked, this, [this] { cmdButton_Click(3); });

    setWindowTitle(GetLangText(410));
    TranslateForm(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    Refill();
    DialogFormLoaded(SelectDialogIndex, this);
}

frmSelect::~frmSelect()
{
    DialogFormUnloaded(SelectDialogIndex);
}

// Walks the list from the top, so the positions come out in ascending order whatever order the
// user clicked in.
QList<int> frmSelect::SelectedRows(QListWidget *list) const
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            rows.append(i);
    return rows;
}

// Clearing the lists also drops the highlighted rows, so nothing is selected after a move.
void frmSelect::Refill()
{
    lstInput->clear();
    lstInput->addItems(selection_.Input());
    lstOutput->clear();
    lstOutput->addItems(selection_.Output());
}

// Cases that change the choice break and reach Refill; OK and Cancel return, as the dialog is
// closing. With 201, 202 and 203 on the left and rows 0 and 2 selected, Add leaves 202 there and
// shows 201 and 203 on the right.
void frmSelect::cmdButton_Click(int index)
{
    switch (index) {
    case 0: selection_.AddAll(); break;
    case 1:
        if (lstInput->currentRow() < 0 && SelectedRows(lstInput).isEmpty())
            return;
        selection_.Add(SelectedRows(lstInput));
        break;
    case 2: selection_.DeleteAll(); break;
    case 3:
        if (lstOutput->currentRow() < 0 && SelectedRows(lstOutput).isEmpty())
            return;
        selection_.Delete(SelectedRows(lstOutput));
        break;
    case 4:
        accepted_ = true;
        accept();
        return;
    case 5: reject(); return;
    default: return;
    }
    Refill();
}
