#pragma once
// frmLoad: the progress window of a whole-database transfer. It lists the messages of the run, marks
// the one in progress and shows the progress of the MMC and of the run; for an upload with
// verification (UploadAndVerify) also the result grid and the grid of the three steps; that window
// has a caption and grows as wide as the names and steps it lists.
#include "platform/ui/PaintPacer.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
namespace grid {
class FlexGrid;
}
namespace dao {
class Database;
}

class frmLoad : public QWidget {
    Q_OBJECT
public:
    explicit frmLoad(QWidget *parent = nullptr);
    ~frmLoad() override;

    QWidget *Picture1 = nullptr;
    QListWidget *lstLoad = nullptr;
    grid::FlexGrid *grdMMC = nullptr;
    QProgressBar *prgMmc = nullptr;
    QProgressBar *prgAll = nullptr;
    QLabel *lblCount = nullptr;
    QLabel *lblLoad = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *cmdCancel = nullptr;
    grid::FlexGrid *grdStatus = nullptr;

    // Cancel: asks the run to stop after the MMC in progress (the transaction in flight is not cut);
    // Close once a verification has ended: unloads the window. Escape does what the button does.
    void cmdCancel_Click();
    // After a verification, however it ended: the button closes the window and says so.
    void OfferClose();
    bool CancelPressed() const { return cancelPressed_; }

    // Selects line k of n, sets the overall bar and the counter. While the window is paced, the three
    // follow at its next paint: the list then moves to the newest line in one go (scrolled only when
    // that line is out of view) instead of a line at every message.
    void ShowStep(int k, int n);

    // While a run moves the bars, the list and the counter message by message, the window is painted
    // about four times a second instead of at every change; ending it shows and paints the final state.
    void BeginPacedPaint() { pacer_.Start(this); }
    void EndPacedPaint() { pacer_.Stop(); }

    // Whether a run uses the window. Meanwhile its close button acts as Cancel and the window stays
    // until the run has ended (during the comparison, where Cancel has no effect, it just stays).
    void SetRunning(bool on) { running_ = on; }
    bool Running() const { return running_; }

    // The upload with verification (three steps, result grid, "Verify.txt").
    void UploadAndVerify();
    // Double-click of the result grid: the difference viewer of the row's table.
    void grdMMC_DblClick();

    // Counts of the last verification.
    int SameCount() const { return same_; }
    int NotSameCount() const { return notSame_; }
    int NoDataCount() const { return noData_; }
    int NotComparedCount() const { return notCompared_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    // Widens the columns of the result and step grids to their texts, and the window with them.
    void FitVerifyTexts();
    void SetResult(int row, const QString &result);
    void ShowPendingStep();
    ui::PaintPacer pacer_;
    int step_ = 0, steps_ = 0;
    bool stepPending_ = false;
    bool cancelPressed_ = false;
    bool running_ = false;
    bool closes_ = false; // the button closes the window
    int same_ = 0, notSame_ = 0, noData_ = 0, notCompared_ = 0;
};

// The progress window, loaded (Form_Load) on the first touch.
frmLoad *LoadForm();
bool IsLoadFormLoaded();
// Unloads it; the main window is enabled.
void UnloadLoadForm();
