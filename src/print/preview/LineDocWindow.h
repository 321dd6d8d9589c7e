#pragma once
// A window that shows a document of plain text lines as pages of a print preview: a page header, the
// footer "dd-mmm-yy" date at the left and "Page n" at the right, the lines in the fixed-pitch face,
// zoom 98. Its menu prints the document through the print dialog, may open the page set-up (which lays
// the same lines out on the new paper), and closes the window (Cancel, also by Escape). It opens
// showing the page's whole width. The reports, the upgrade log viewer and
// the conversion's check list show their documents in it; a window of its own derives from it and
// keeps its own caption, menu texts and form entry.
#include "platform/printer/PrintDoc.h"

#include <QDate>
#include <QPrinter>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QPrintPreviewWidget;

namespace preview {

// "dd-mmm-yy" with English month abbreviations whatever the system's locale: 03-Feb-26.
QString FooterDate(const QDate &day);
// The running footer of a line document: the date at the left, " Page %d " at the right.
QString LineDocFooter(const QDate &day);
// Shows the print dialog (frmPrint::PrintDialogHook) and prints every page of `doc` on `printer`.
// Nothing happens for a document without pages or when the user cancels; a printer that does not
// start gets a message.
void PrintLineDoc(const printer::PrintDoc &doc, QPrinter &printer, QWidget *parent);
// The page set-up of a document (LineDocWindow::PageSetupHook): it opens on the paper and the margins
// the pages print with, and on OK the document takes the paper and the margins typed. Whether the
// user accepted it.
bool PageSetupOf(printer::PrintDoc &doc, QPrinter &printer, QWidget *parent);

// Brings a print preview to the top left of its first page once its window stands. The preview
// centres a page taller than the window and lays its pages out again when it is first shown and
// resized; a document is read from its top. The first time, the window is also widened to show the
// page's whole width (and centred again); where the screen is too narrow for that, the page is
// zoomed to the width of the window instead.
class PreviewTop : public QObject {
public:
    PreviewTop(QPrintPreviewWidget *preview, QWidget *window);
    void Request();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Widens the window to the page's width; whether it changed the window's size.
    bool ShowPageWidth();

    QPrintPreviewWidget *preview_;
    QWidget *window_;
    bool pending_ = false;
    bool widthShown_ = false;
};

} // namespace preview

class LineDocWindow : public QWidget {
    Q_OBJECT

public:
    // Menu item 1: Page Setup, or a separator line for the viewers that offer none.
    enum class Item1 { PageSetup, Separator };

    explicit LineDocWindow(Item1 item1, QWidget *parent = nullptr);
    ~LineDocWindow() override;

    QMenuBar *menuBar = nullptr;
    QMenu *mnuPrint0 = nullptr;
    std::array<QAction *, 3> mnuPrint1{}; // Print, Page Setup or separator, Cancel
    QPrintPreviewWidget *vpPrint = nullptr;
    printer::PrintDoc Doc;

    // The window caption and the menu texts (the menu, Print, Page Setup, Cancel).
    void SetTexts(const QString &caption, const QString &menu, const QString &print, const QString &pageSetup,
                  const QString &cancel);
    // The page header of the documents that follow.
    void SetHeader(const QString &header);
    // Replaces the document by `lines`, footer dated `day`, and shows its first page at zoom 98.
    void SetLines(const QStringList &lines, const QDate &day = QDate::currentDate());
    // Shows the window (made to fit the screen and centred as it appears); ShowModal blocks the other
    // windows of the program while it is open.
    void ShowWindow();
    void ShowModal();

    // Runs menu item `index` of mnuPrint1: 0 Print, 1 Page Setup, 2 Cancel.
    void mnuPrint1_Click(int index);

    // How Page Setup asks for the paper: shows the page set-up dialog for `printer` and returns whether
    // the user accepted it. Tests replace it.
    static std::function<bool(QPrinter &printer, QWidget *parent)> &PageSetupHook();
    QPrinter &Printer() { return printer_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void PageSetup();

    preview::PreviewTop *top_ = nullptr;
    Item1 item1_;
    QPrinter printer_;
};
