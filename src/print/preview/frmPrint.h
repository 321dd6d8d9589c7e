#pragma once
// The print preview window of a sheet. When it opens it copies the sheet's grid, caption and selectors
// once; every later build (after a range selection) works on that copy, whatever sheet is active by
// then. It opens at the top of the first page. Its menu prints the document, opens the page set-up
// (which lays the same lines out on the new paper and margins), narrows the print to chosen rows or columns, and closes the window
// (Cancel, also by Escape). It opens showing the page's whole width. One window at a time.
#include "platform/printer/PrintDoc.h"
#include "print/preview/PreviewLines.h"

#include <QPrinter>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QPrintPreviewWidget;
class frmChild;

namespace preview {
class PreviewTop;
class RangeSelection;
} // namespace preview

class frmPrint : public QWidget {
    Q_OBJECT

public:
    explicit frmPrint(preview::PreviewInput input, QWidget *parent = nullptr);
    ~frmPrint() override;

    // The open preview window, or nullptr.
    static frmPrint *Current();

    QMenuBar *menuBar = nullptr;
    QMenu *mnuPrint0 = nullptr;
    std::array<QAction *, 6> mnuPrint1{}; // Print, -, Page Setup, Select Range, -, Cancel
    QPrintPreviewWidget *vpPrint = nullptr;
    printer::PrintDoc Doc;
    preview::PreviewInput Input; // Input.grid is the grid copy grdPrint

    // Builds the document anew from the grid copy.
    void PrintForEachMMC();
    // Runs menu item `index` of mnuPrint1.
    void mnuPrint1_Click(int index);
    // Hides what the selection did not choose and builds the document again (OK of Select Range).
    void ApplySelection(const preview::RangeSelection &selection);

    // How Print reaches a printer: shows the print dialog for `printer` and returns whether the user
    // went on. Tests replace it.
    static std::function<bool(QPrinter &printer, QWidget *parent)> &PrintDialogHook();
    QPrinter &Printer() { return printer_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PrintDocument();
    void PageSetup();
    void SelectRange();

    QPrinter printer_;
    preview::PreviewTop *top_ = nullptr;
};

// The sheet's Print for every sheet that is previewed: shows the open preview again unchanged, or
// opens one for the active sheet window.
void ShowPrintPreview();
