/*
 * Builds the start window, preselects the user level and carries the start through to the main
 * window or to the program's end. A button press and the timer's tick both lead to
 * cmdButtons_Click, where confirmed_ lets only the first one through. Confirming runs
 * ConfirmStart, then shows the notices held since Main and opens the main window; cancelling or a
 * RuntimeError drops those notices and ends the program.
 */
#include "shell/startup/frmStart.h"

#include "shell/common/Globals.h"
#include "shell/common/ShellProcedures.h"
#include "shell/main/mdiOrvik.h"
#include "shell/startup/StartUp.h"
#include "shell/startup/StartWindow.h"

#include "platform/clock/Timer.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The start window opens before any other window.
const ui::FormRegistration startForm{frmStart::staticMetaObject, nullptr, ui::WithParent<frmStart>};
} // namespace

// The window hints leave a title bar without a close button. Form_Load comes last because it sizes
// the finished layout and uses the combo box, timer and labels made here.
frmStart::frmStart(QWidget *parent) : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Orvik"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setPalette(white);
    Picture1->setMinimumSize(420, 180);
    // A heavy, narrow face for the model and version: the condensed bold DejaVu Sans that the set-up
    // installs (fonts-dejavu-extra), else the plain DejaVu Sans, bold.
    QFont impact;
    impact.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    impact.setStretch(QFont::Condensed);
    impact.setWeight(QFont::Bold);
    impact.setPointSizeF(15.75);
    QPalette darkBlue = white;
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(Picture1);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setFont(impact);
        Label1[i]->setPalette(darkBlue);
    }
    Label1[0]->setText(QStringLiteral("V3.04  2005.08.09"));
    // Holds the place until Form_Load sets StartModelText.
    Label1[1]->setText(QStringLiteral("Vemo 100"));
    auto *pictureLayout = new QVBoxLayout(Picture1);
    pictureLayout->addStretch();
    pictureLayout->addWidget(Label1[1], 0, Qt::AlignRight);
    pictureLayout->addWidget(Label1[0], 0, Qt::AlignRight);

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    Picture2->setPalette(grey);
    Label2 = new QLabel(QStringLiteral("User Mode"), Picture2);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    cboUser = new QComboBox(Picture2);
    cboUser->setObjectName(QStringLiteral("cboUser"));
    // The order carries meaning: the item's index is the user level itself, SUPER 0 and ADMIN 1,
    // both in Form_Load and in ConfirmStart.
    cboUser->addItems({QStringLiteral("SUPER"), QStringLiteral("ADMIN")});
    cmdButtons[0] = new QPushButton(QStringLiteral("OK"), Picture2);
    cmdButtons[1] = new QPushButton(QStringLiteral("Cancel"), Picture2);
    for (int i = 0; i < 2; ++i) {
        cmdButtons[i]->setObjectName(QStringLiteral("cmdButtons(%1)").arg(i));
        connect(cmdButtons[i], &QPushButton::clicked, this, [this, i] { cmdButtons_Click(i); });
    }
    auto *barLayout = new QHBoxLayout(Picture2);
    barLayout->addWidget(Label2);
    barLayout->addWidget(cboUser);
    barLayout->addStretch();
    barLayout->addWidget(cmdButtons[0]);
    barLayout->addWidget(cmdButtons[1]);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Picture1);
    layout->addWidget(Picture2);

    tmrWait = new osclock::Timer(1000, this);
    tmrWait->setObjectName(QStringLiteral("tmrWait"));
    connect(tmrWait, &osclock::Timer::Tick, this, &frmStart::tmrWait_Timer);

    Form_Load();
}

// A window destroyed unconfirmed still ends the holding of notices; otherwise TellUser would go on
// storing texts that nobody shows.
frmStart::~frmStart()
{
    if (!confirmed_)
        TakeStartNotices();
}

void frmStart::Form_Load()
{
    // Sized first, since the centring uses width() and height(): a 420 x 230 window on a 1920 x
    // 1040 area at 0,0 has its corner moved to 749,404.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // Provisional: ConfirmStart sets UserMode again from the level selected at that moment.
    UserMode = ReadUserMode();
    cboUser->setCurrentIndex(UserMode);
    tmrWait->SetEnabled(true);
    Label1[1]->setText(StartModelText());
}

void frmStart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    cmdButtons[0]->setFocus(); // Form_Activate
}

void frmStart::tmrWait_Timer()
{
    // Stopped before confirming, so that the wait ends in a single confirmation, with whatever
    // level the combo box then shows.
    tmrWait->SetEnabled(false);
    cmdButtons_Click(0);
}

void frmStart::cmdButtons_Click(int index)
{
    if (confirmed_)
        return;
    // Set before any work, because the message boxes below run an event loop in which another
    // click could arrive.
    confirmed_ = true;
    tmrWait->SetEnabled(false);
    // Cancel ends the program before ConfirmStart, so neither language nor level is stored.
    if (index != 0) {
        TakeStartNotices();
        hide();
        deleteLater();
        EndProgram();
        return;
    }
    try {
        ConfirmStart(cboUser->currentIndex());
    } catch (const runtime::RuntimeError &error) {
        // A reference database that cannot be opened or created stops the program: that alone is
        // told, not what the start would have said of a program that runs.
        TakeStartNotices();
        hide();
        ui::MsgBox(CannotStartText(error.Description()), ui::vbOKOnly | ui::vbCritical);
        deleteLater();
        EndProgram();
        return;
    }
    // Taken only after ConfirmStart, so a failed write of the language or level is told in the
    // same box as the earlier notices.
    if (const QStringList notices = TakeStartNotices(); !notices.isEmpty())
        ui::MsgBox(notices.join(runtime::CrLf + runtime::CrLf), ui::vbOKOnly | ui::vbExclamation);
    // The start window goes away and the main window takes over; hidden first so that the program
    // does not count as having no window left.
    hide();
    ShowMainWindow();
    // A main window already recorded in MainForm is kept.
    if (!MainForm)
        MainForm = MainWindow();
    // Deferred, as this may be running inside the clicked signal of a button the window owns;
    // hide() alone does not trigger WA_DeleteOnClose.
    deleteLater();
}
