#pragma once
// The check list's viewer: the check list of the last conversion run, read once when the window opens,
// as pages of header "Conversion Check List" with the dated footer; Print and Cancel. It is the tool window of entry 16,
// which the upgrade log viewer uses as well.
#include "print/preview/LineDocWindow.h"

class frmResult : public LineDocWindow {
    Q_OBJECT

public:
    // Shows the check list file at `checkListPath` (a missing or empty file: an empty document).
    explicit frmResult(const QString &checkListPath, QWidget *parent = nullptr);
    ~frmResult() override;

protected:
    void closeEvent(QCloseEvent *event) override;
};

namespace conversion {

// Shows the check list of the last conversion (CheckListPath) modally and returns when the user has
// closed it.
void ShowCheckList(QWidget *parent);

} // namespace conversion

// Lets the conversion window show its check list in the viewer after the runs that write one.
void RegisterCheckListViewer();
