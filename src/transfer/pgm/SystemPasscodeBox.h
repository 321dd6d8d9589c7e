#pragma once
// The box Program File Upload asks the system's passcode in before it logs in to the system: a
// prompt, a passcode box and OK / Cancel, wide enough for its title.
#include <QDialog>

class QLineEdit;

namespace pgm {

class SystemPasscodeBox : public QDialog {
    Q_OBJECT

public:
    explicit SystemPasscodeBox(QWidget *parent = nullptr);

    // What the user typed; the box is emptied when it goes.
    QLineEdit *txtPasscode = nullptr;
};

} // namespace pgm
