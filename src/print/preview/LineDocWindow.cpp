/*
 * Shows a document made of text lines in a print preview window whose menu prints it, changes its
 * page setup or closes it. SetLines rebuilds Doc, and the preview paints from Doc whenever it asks
 * for pages, so a changed layout or text shows after updatePreview. PreviewTop widens the window
 * to the page and scrolls to the start, delayed until the window is visible and laid out. Printing
 * and page setup reach their dialogs through replaceable hooks.
 */
#include "print/preview/LineDocWindow.h"

#include "platform/ui/TitleRoom.h"
#include "platform/ui/Ui.h"
#include "print/preview/frmPrint.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QEvent>
#include <QGraphicsView>
#include <QScreen>
#include <QShowEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace preview {

// The fixed month names keep the date the same in every locale: 5 March 2024 gives "05-Mar-24".
// The validity check must come first, because an invalid date has month 0 and would index before
// the array.
QString FooterDate(const QDate &day)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!day.isValid())
        return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(months[day.month() - 1]))
        .arg(day.year() % 100, 2, 10, QLatin1Char('0'));
}

QString LineDocFooter(const QDate &day)
{
    return FooterDate(day) + QStringLiteral("|| Page %d ");
}

void PrintLineDoc(const printer::PrintDoc &doc, QPrinter &printer, QWidget *parent)
{
    // The dialog runs last in this condition, so it does not appear for a document without pages.
    // If it returns false, the call ends without a message.
    if (doc.PageCount() <= 0 || !frmPrint::PrintDialogHook() || !frmPrint::PrintDialogHook()(printer, parent))
        return;
    if (!doc.PaintAll(printer))
        ui::MsgBox(QStringLiteral("The document could not be printed: the printer could not be started."), ui::vbCritical);
}

bool PageSetupOf(printer::PrintDoc &doc, QPrinter &printer, QWidget *parent)
{
    const auto &hook = LineDocWindow::PageSetupHook();
    if (!hook)
        return false;
    // The printer takes over the document's layout first, so the dialog starts from the current
    // settings. The document receives the result only after the hook returned true; otherwise its
    // layout stays as it was.
    printer.setFullPage(true);
    printer.setPageLayout(doc.PageLayout());
    if (!hook(printer, parent))
        return false;
    doc.SetPageLayout(printer.pageLayout());
    return true;
}

PreviewTop::PreviewTop(QPrintPreviewWidget *preview, QWidget *window) : QObject(window), preview_(preview), window_(window)
{
    // A resize of the viewport shows that the pages are being laid out anew, which would spoil a
    // scroll position set too early.
    if (auto *view = preview_->findChild<QGraphicsView *>())
        view->viewport()->installEventFilter(this);
}

// The work runs from the event loop, after the calling code has returned. Several requests may
// queue up; the first one to finish clears pending_ and the rest then do nothing.
void PreviewTop::Request()
{
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        // For a hidden window pending_ stays set, so the request is not lost: a later resize or
        // ShowWindow takes it up again.
        if (!pending_ || !window_->isVisible())
            return;
        // The flag is set before the attempt, so the window is widened at most once and a size the
        // user chooses later is kept.
        if (!widthShown_) {
            widthShown_ = true;
            if (ShowPageWidth()) {
                Request(); // once the pages are laid out in the new width
                return;
            }
        }
        pending_ = false;
        preview_->setCurrentPage(1);
        if (auto *view = preview_->findChild<QGraphicsView *>()) {
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        }
    });
}

bool PreviewTop::ShowPageWidth()
{
    auto *view = preview_->findChild<QGraphicsView *>();
    if (!view || !view->scene())
        return false;
    // The pages with their shadow and the space around them, at the zoom shown, beside a vertical
    // scroll bar.
    const int pages = int(std::ceil(view->sceneRect().width() * view->transform().m11()));
    // For example, pages 800 pixels wide with a frame of 1 and a scroll bar of 15 need 817; a view
    // of 797 makes the window 20 wider.
    const int needed = pages + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    const int extra = needed - view->width();
    if (extra <= 0)
        return false;
    const int width = window_->width() + extra;
    window_->resize(width, window_->height());
    ui::FitOnScreen(*window_);
    // The window did not keep the width asked for, so the pages are shrunk to fit instead.
    if (window_->width() < width)
        preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    return true;
}

bool PreviewTop::eventFilter(QObject *watched, QEvent *event)
{
    // Each resize during a pending request schedules another pass. The event itself is not
    // consumed.
    if (pending_ && event->type() == QEvent::Resize)
        Request();
    return QObject::eventFilter(watched, event);
}

} // namespace preview

namespace {
constexpr double LineDocZoom = 0.98;
}

// Returned by reference so that the dialog can be replaced; with an empty function PageSetupOf
// returns false.
std::function<bool(QPrinter &, QWidget *)> &LineDocWindow::PageSetupHook()
{
    static std::function<bool(QPrinter &, QWidget *)> hook = [](QPrinter &printer, QWidget *parent) {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    return hook;
}

LineDocWindow::LineDocWindow(Item1 item1, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), item1_(item1),
      printer_(QPrinter::HighResolution)
{
    // The window deletes itself when closed, so it must be created with new, and a pointer to it
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(815, 612); // 12225 x 9180 twips
    // Narrow side margins: the widest report line (93 characters) fits A4 portrait.
    Doc.MarginLeft = Doc.MarginRight = 500;

    menuBar = new QMenuBar(this);
    mnuPrint0 = menuBar->addMenu(QString());
    mnuPrint1[0] = mnuPrint0->addAction(QString());
    // The middle entry exists in both variants, which keeps Cancel at index 2 for mnuPrint1_Click.
    mnuPrint1[1] = item1 == Item1::PageSetup ? mnuPrint0->addAction(QString()) : mnuPrint0->addSeparator();
    mnuPrint1[2] = mnuPrint0->addAction(QString());
    // Escape runs Cancel, as in the program's dialogs; the menu shows the key beside it.
    mnuPrint1[2]->setShortcut(QKeySequence(Qt::Key_Escape));
    mnuPrint1[2]->setShortcutContext(Qt::WindowShortcut);
    for (int i = 0; i < 3; ++i) {
        if (i == 1 && item1 == Item1::Separator)
            continue;
        connect(mnuPrint1[i], &QAction::triggered, this, [this, i] { mnuPrint1_Click(i); });
    }

    // The margins set above must already be in Doc here, as the preview takes its page from this
    // printer.
    printer_.setFullPage(true);
    printer_.setPageLayout(Doc.PageLayout());
    vpPrint = new QPrintPreviewWidget(&printer_, this);
    vpPrint->setObjectName(QStringLiteral("vpPrint"));
    connect(vpPrint, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *p) { Doc.PaintAll(*p); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->setMenuBar(menuBar);
    layout->addWidget(vpPrint);
    top_ = new preview::PreviewTop(vpPrint, this);
}

LineDocWindow::~LineDocWindow() = default;

void LineDocWindow::SetTexts(const QString &caption, const QString &menu, const QString &print, const QString &pageSetup,
                             const QString &cancel)
{
    setWindowTitle(caption);
    mnuPrint0->setTitle(menu);
    mnuPrint1[0]->setText(print);
    if (item1_ == Item1::PageSetup)
        mnuPrint1[1]->setText(pageSetup);
    mnuPrint1[2]->setText(cancel);
}

void LineDocWindow::SetHeader(const QString &header)
{
    Doc.Header = header;
}

// Each call also resets the zoom to 98 % and asks for the top of page 1. Before the window is
// shown, that request waits.
void LineDocWindow::SetLines(const QStringList &lines, const QDate &day)
{
    Doc.Flags = 7;
    Doc.Footer = preview::LineDocFooter(day);
    Doc.StartDoc();
    for (const QString &line : lines)
        Doc.AddParagraph(line);
    Doc.EndDoc();
    vpPrint->updatePreview();
    vpPrint->setZoomMode(QPrintPreviewWidget::CustomZoom);
    vpPrint->setZoomFactor(LineDocZoom);
    top_->Request();
}

void LineDocWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
    // Needed even after SetLines, whose own request cannot finish while the window is hidden.
    top_->Request();
}

// Each time the window appears it fits the screen with its frame, in the middle.
void LineDocWindow::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; the user's size and place are then kept.
    if (!event->spontaneous())
        ui::FitOnScreen(*this);
    QWidget::showEvent(event);
}

void LineDocWindow::ShowModal()
{
    // Modality has to be set before the window is shown to take effect. The call returns at once
    // and does not wait for the window to close.
    setWindowModality(Qt::ApplicationModal);
    ShowWindow();
}

void LineDocWindow::mnuPrint1_Click(int index)
{
    switch (index) {
    case 0: preview::PrintLineDoc(Doc, printer_, this); break;
    case 1:
        if (item1_ == Item1::PageSetup)
            PageSetup();
        break;
    case 2: close(); break;
    default: break;
    }
}

void LineDocWindow::PageSetup()
{
    if (preview::PageSetupOf(Doc, printer_, this))
        vpPrint->updatePreview();
}
