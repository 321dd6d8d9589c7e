#pragma once
// The start window: the splash with the user level. It confirms itself one second after it loads;
// its confirmation sets up the program's run (ConfirmStart, StartWindow.h) and shows the main
// window, after one box with what the start held to tell (StartUp.h, TellUser); a confirmation that
// fails says only why the program cannot start, and ends it. Cancel ends the program. Its captions are fixed English: the language texts are not yet
// open when it loads.
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace osclock {
class Timer;
}

class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(QWidget *parent = nullptr);
    // A start window that goes without its confirmation ends the start: what the start held is dropped.
    ~frmStart() override;

    // Controls (object names as given).
    QWidget *Picture1 = nullptr;
    QLabel *Label1[2] = {nullptr, nullptr}; // "Label1(0)" version and date, "Label1(1)" model
    QWidget *Picture2 = nullptr;
    QLabel *Label2 = nullptr;                        // "User Mode"
    QComboBox *cboUser = nullptr;                    // "SUPER", "ADMIN"
    QPushButton *cmdButtons[2] = {nullptr, nullptr}; // "cmdButtons(0)" OK, "cmdButtons(1)" Cancel
    osclock::Timer *tmrWait = nullptr;               // 1000 ms

    void Form_Load();
    void tmrWait_Timer();
    // 0 confirms, any other index ends the program.
    void cmdButtons_Click(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool confirmed_ = false;
};
