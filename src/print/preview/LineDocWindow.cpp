#include "print/preview/LineDocWindow.h"

#include "platform/ui/Ui.h"
#include "print/preview/frmPrint.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace preview {

QString FooterDate(const QDate &day)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!day.isValid())
        return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(months[day.month() - 1]))
        .arg(day.year() % 100, 2, 10, QLatin1Char('0'));
}

QString LineDocFooter(const QDate &day) { return FooterDate(day) + QStringLiteral("|| Page %d "); }

void PrintLineDoc(const printer::PrintDoc &doc, QPrinter &printer, QWidget *parent)
{
    if (doc.PageCount() <= 0 || !frmPrint::PrintDialogHook() || !frmPrint::PrintDialogHook()(printer, parent))
        return;
    if (!doc.PaintAll(printer))
        ui::MsgBox(QStringLiteral("The document could not be printed: the printer could not be started."), ui::vbCritical);
}

} // namespace preview

namespace {
constexpr double LineDocZoom = 0.98;
}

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
    setAttribute(Qt::WA_DeleteOnClose);
    resize(815, 612); // 12225 x 9180 twips

    menuBar = new QMenuBar(this);
    mnuPrint0 = menuBar->addMenu(QString());
    mnuPrint1[0] = mnuPrint0->addAction(QString());
    mnuPrint1[1] = item1 == Item1::PageSetup ? mnuPrint0->addAction(QString()) : mnuPrint0->addSeparator();
    mnuPrint1[2] = mnuPrint0->addAction(QString());
    for (int i = 0; i < 3; ++i) {
        if (i == 1 && item1 == Item1::Separator)
            continue;
        connect(mnuPrint1[i], &QAction::triggered, this, [this, i] { mnuPrint1_Click(i); });
    }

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

void LineDocWindow::SetHeader(const QString &header) { Doc.Header = header; }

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
    vpPrint->setCurrentPage(1);
}

void LineDocWindow::ShowWindow()
{
    if (!isVisible()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->availableGeometry();
            move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
        }
    }
    show();
    raise();
    activateWindow();
}

void LineDocWindow::ShowModal()
{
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto &hook = PageSetupHook();
    QApplication::restoreOverrideCursor();
    if (!hook || !hook(printer_, this))
        return;
    Doc.SetPageLayout(printer_.pageLayout());
    vpPrint->updatePreview();
}
