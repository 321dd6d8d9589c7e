#pragma once
// The wait window frmDispMsg: two lines of text, a progress bar, an animation and a Cancel button,
// shown modeless while the main window is disabled. ShowWaitMessage and HideWaitMessage put it up and
// take it down; parts that run long transfers write its first line and its progress bar directly.
//
// The animation is the clip "filemove.gif" of the program's folder when it is there, else a running
// busy bar; a missing clip is not an error.
#include <QDialog>

class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;

class frmDispMsg : public QDialog {
    Q_OBJECT
public:
    explicit frmDispMsg(QWidget *parent = nullptr);
    ~frmDispMsg() override;

    // Controls (object names as given: "aniMessage", "lblDispMsg(0)", "prgLoad", "lblDispMsg(1)",
    // "cmdCancel"). cmdCancel starts invisible at each loading; the parts that offer Cancel show it.
    QLabel *aniMessage = nullptr;
    QProgressBar *aniBusy = nullptr; // stands in for the clip when there is none
    QLabel *lblDispMsg[2] = {nullptr, nullptr};
    QProgressBar *prgLoad = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Opens the clip of the program's folder and starts it; CloseClip stops and closes it.
    void OpenClip();
    void CloseClip();
    bool ClipOpen() const { return clipOpen_; }

    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    QMovie *movie_ = nullptr;
    bool clipOpen_ = false;
};

// The wait window, loaded (Form_Load: centred, Cancel caption text 144) on the first touch.
frmDispMsg *DispMsgForm();
// True while the wait window is loaded.
bool IsDispMsgLoaded();
// Unloads it (the main window is enabled again).
void UnloadDispMsg();

// Unless a whole-database transfer is pending (TransferKind 1 or 2) while no upgrade runs
// (VersionUpRunning not -1): enables Cancel when on line, disables the main window, sets the progress
// bar to 0, shows two blanks and each line in the two labels, opens the clip, shows the window
// modeless and lets pending events run once.
void ShowWaitMessage(const QString &line1, const QString &line2);
// Enables the main window; then, with the same exception, closes the clip, sets the progress bar to 0
// and unloads the window.
void HideWaitMessage();
