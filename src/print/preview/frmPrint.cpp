/*
 * Shows a sheet's print pages and sends them to a printer. Input holds the copied sheet,
 * PrintForEachMMC turns it into the pages of Doc, and the preview widget has Doc paint them
 * whenever it needs a picture. Choosing a range changes the sizes in Input.grid and builds Doc
 * again, while the page set-up works on the existing Doc. Preview, page set-up and print dialog
 * share the one printer_, so a setting made in one is seen by the others.
 */
#include "print/preview/frmPrint.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "print/preview/LineDocWindow.h"
#include "print/preview/OpenOnce.h"
#include "print/preview/PreviewDispatch.h"
#include "print/preview/PreviewSource.h"
#include "print/preview/RangeSelection.h"
#include "print/preview/frmSelect.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/DialogForms.h"
#include "shell/common/LangText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>

namespace {

constexpr int PrintDialogIndex = 11;
using PreviewWindow = preview::OpenOnce<frmPrint, PrintDialogIndex>;
// The preview of the sheet it opens from, a window of its own.
const ui::FormRegistration printForm{frmPrint::staticMetaObject, &frmChild::staticMetaObject, [](QWidget *opener) {
                                         return new frmPrint(preview::PreviewInputOf(*static_cast<frmChild *>(opener)));
                                     }};
// Hands over the preview's current grid copy and makes the preview the dialog's parent.
const ui::FormRegistration selectForm{frmSelect::staticMetaObject, &frmPrint::staticMetaObject, [](QWidget *opener) {
                                          auto *preview = static_cast<frmPrint *>(opener);
                                          return new frmSelect(preview->Input.mmc, preview->Input.grid, preview);
                                      }};
constexpr double PreviewZoom = 0.98;

// Shown when the pages could not reach the printer.
const QString PrintFailedText = QStringLiteral("The document could not be printed: the printer could not be started.");

} // namespace

// The hook is a local static returned by reference, so a function assigned to it stays in force
// for later calls. The key label window asks for its printer through the same hook.
std::function<bool(QPrinter &, QWidget *)> &frmPrint::PrintDialogHook()
{
    static std::function<bool(QPrinter &, QWidget *)> hook = [](QPrinter &printer, QWidget *parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    return hook;
}

frmPrint *frmPrint::Current()
{
    return PreviewWindow::Current();
}

frmPrint::frmPrint(preview::PreviewInput input, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Input(std::move(input)),
      printer_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("frmPrint"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(815, 612); // 12225 x 9180 twips
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a 1920 x 1080 screen the 815 x 612 window goes to (552, 234).
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    setWindowTitle(GetLangText(360));

    menuBar = new QMenuBar(this);
    mnuPrint0 = menuBar->addMenu(GetLangText(25));
    // A 0 stands for a separator. Positions in this table are the indexes that mnuPrint1_Click
    // switches on, so the two must be changed together.
    const qint16 texts[6] = {25, 0, 362, 363, 0, 356};
    for (int i = 0; i < 6; ++i) {
        if (texts[i] == 0) {
            mnuPrint1[i] = mnuPrint0->addSeparator();
            continue;
        }
        mnuPrint1[i] = mnuPrint0->addAction(GetLangText(texts[i]));
        connect(mnuPrint1[i], &QAction::triggered, this, [this, i] { mnuPrint1_Click(i); });
    }
    mnuPrint1[3]->setEnabled(false);
    // Escape runs Cancel, as in the line document viewers; the menu shows the key beside it.
    mnuPrint1[5]->setShortcut(QKeySequence(Qt::Key_Escape));
    mnuPrint1[5]->setShortcutContext(Qt::WindowShortcut);

    printer_.setFullPage(true);
    printer_.setPageLayout(Doc.PageLayout());
    vpPrint = new QPrintPreviewWidget(&printer_, this);
    vpPrint->setObjectName(QStringLiteral("vpPrint"));
    // The widget does not get finished pages: each updatePreview leads to this signal, and Doc
    // paints itself again.
    connect(vpPrint, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) { Doc.PaintAll(*printer); });
    vpPrint->move(0, menuBar->sizeHint().height() + 2);
    top_ = new preview::PreviewTop(vpPrint, this);

    // Needs vpPrint and top_, so it must follow their creation.
    PrintForEachMMC();
    // Decided once, from the first build. A range that leaves a single page does not disable the
    // item again, so the user can still choose other rows.
    if (Doc.PageCount() > 1)
        mnuPrint1[3]->setEnabled(true);
    vpPrint->setZoomMode(QPrintPreviewWidget::CustomZoom);
    vpPrint->setZoomFactor(PreviewZoom);
    top_->Request();
    PreviewWindow::Loaded(this);
}

frmPrint::~frmPrint()
{
    PreviewWindow::Unloaded(this);
}

// Builds from Input as it stands, with today's date taken anew each time. The preview:: prefix is
// needed because the plain name would find this method.
void frmPrint::PrintForEachMMC()
{
    preview::PrintForEachMMC(Doc, Input, QDate::currentDate());
    vpPrint->updatePreview();
    top_->Request();
}

void frmPrint::ApplySelection(const preview::RangeSelection &selection)
{
    selection.Apply(Input.grid);
    PrintForEachMMC();
}

void frmPrint::mnuPrint1_Click(int index)
{
    switch (index) {
    case 0: PrintDocument(); break;
    case 2: PageSetup(); break;
    case 3: SelectRange(); break;
    case 5: close(); break;
    default: break;
    }
}

// Does nothing for a document without pages or when the dialog is cancelled.
void frmPrint::PrintDocument()
{
    if (Doc.PageCount() <= 0)
        return;
    if (!PrintDialogHook()(printer_, this))
        return;
    const bool printed = Doc.PaintAll(printer_);
    // The dialog may have changed printer_, which the preview draws from, so the preview is drawn
    // again even if printing failed.
    vpPrint->updatePreview();
    if (!printed)
        ui::MsgBox(PrintFailedText, ui::vbCritical);
}

void frmPrint::PageSetup()
{
    // New paper or margins need only a repaint here; the lines are not built again from the grid.
    if (preview::PageSetupOf(Doc, printer_, this))
        vpPrint->updatePreview();
}

void frmPrint::SelectRange()
{
    // The pointer owns the dialog and deletes it when this method ends, so the selection must be
    // applied before then.
    const std::unique_ptr<frmSelect> dialog = ui::MakeForm<frmSelect>(this);
    dialog->exec();
    if (dialog->Accepted())
        ApplySelection(dialog->Selection());
}

void frmPrint::closeEvent(QCloseEvent *event)
{
    DialogFormUnloaded(PrintDialogIndex);
    event->accept();
}

void frmPrint::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before the constructor has made the preview widget. The menu bar is made
    // earlier, so this one test covers both.
    if (!vpPrint)
        return;
    menuBar->resize(width(), menuBar->sizeHint().height());
    const int top = vpPrint->y();
    // The preview takes what lies below its top edge: with height 612 and top 24 it gets 588. A
    // very low window gives 0, not a negative size.
    vpPrint->resize(std::max(0, width()), std::max(0, height() - top));
}

void ShowPrintPreview()
{
    PreviewWindow::Show();
}
