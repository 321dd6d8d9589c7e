#pragma once
// The About box: the program's version and a fixed notice. Its OK button, Enter and Escape close it.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;        // text 132 ("Version")
    QLabel *lblMajor = nullptr;      // "V3.04  2005. 08. 09", not translated
    QLabel *lblDisclaimer = nullptr; // text 131
    QPushButton *cmdOk = nullptr;    // text 205

    void Form_Load();
    void Form_KeyDown(int keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Shows the About box modally (the Help menu's About item and the toolbar's About button).
void ShowAbout(QWidget *parent = nullptr);
