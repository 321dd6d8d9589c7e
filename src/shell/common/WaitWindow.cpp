/*
 * Puts up and takes down a single modeless wait window while the main window is disabled.
 * ShowWaitMessage loads it through DispMsgForm, fills it and starts the clip; HideWaitMessage
 * resets it and ends in UnloadDispMsg, which deletes it. The pointer kept by Instance is the one
 * record of whether it is loaded, and the next DispMsgForm call after an unload builds a new one.
 * TransferQuiet makes both the showing and the hiding skip the window.
 */
#include "shell/common/WaitWindow.h"

#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include "platform/clock/Clock.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPointer<frmDispMsg> &Instance()
{
    static QPointer<frmDispMsg> form;
    return form;
}

const ui::FormRegistration waitForm{frmDispMsg::staticMetaObject, nullptr, ui::WithParent<frmDispMsg>};

bool TransferQuiet()
{
    // With TransferKind 1 the result is true for VersionUpRunning 0 and false for -1; with
    // TransferKind 0 it is false either way.
    return VersionUpRunning != -1 && (TransferKind == 1 || TransferKind == 2);
}

void CentreOnScreen(QWidget *window)
{
    // The size must be settled first, as the move uses it: a 420 by 200 window in an area of 1920
    // by 1040 at 0,0 has the centre 959,519 and goes to 749,419.
    window->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}

} // namespace

frmDispMsg::frmDispMsg(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDispMsg"));
    setModal(false);
    // The window tells, it takes no keys: the keyboard stays with the window behind it, so that a key
    // typed meanwhile is not lost with this window when it goes (a sheet that opens takes what was
    // typed while it was built).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(420);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    auto *grid = new QGridLayout(frame);

    aniMessage = new QLabel(frame);
    aniMessage->setObjectName(QStringLiteral("aniMessage"));
    aniMessage->setFixedSize(64, 48);
    aniBusy = new QProgressBar(frame);
    aniBusy->setObjectName(QStringLiteral("aniBusy"));
    aniBusy->setRange(0, 0);
    aniBusy->setTextVisible(false);
    aniBusy->setFixedSize(64, 12);
    aniBusy->hide();

    for (int i = 0; i < 2; ++i) {
        lblDispMsg[i] = new QLabel(frame);
        lblDispMsg[i]->setObjectName(QStringLiteral("lblDispMsg(%1)").arg(i));
        lblDispMsg[i]->setWordWrap(true);
    }
    prgLoad = new QProgressBar(frame);
    prgLoad->setObjectName(QStringLiteral("prgLoad"));
    prgLoad->setRange(0, 100);
    prgLoad->setValue(0);
    cmdCancel = new QPushButton(frame);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setVisible(false);

    grid->addWidget(aniMessage, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    // Shares cell 0,0 with the clip; OpenClip shows one and hides the other.
    grid->addWidget(aniBusy, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(lblDispMsg[0], 1, 0, 1, 2);
    grid->addWidget(prgLoad, 2, 0, 1, 2);
    grid->addWidget(lblDispMsg[1], 3, 0, 1, 2);
    grid->addWidget(cmdCancel, 4, 1, Qt::AlignRight);

    connect(cmdCancel, &QPushButton::clicked, this, &frmDispMsg::cmdCancel_Click);
    Form_Load();
}

frmDispMsg::~frmDispMsg()
{
    // The child widgets still exist here, since the base class deletes them after this body, so
    // CloseClip may touch them.
    CloseClip();
    if (MainForm)
        MainForm->setEnabled(true);
}

void frmDispMsg::Form_Load()
{
    cmdCancel->setText(GetLangText(144));
    CentreOnScreen(this);
    osclock::DoEvents();
}

void frmDispMsg::OpenClip()
{
    CloseClip();
    const QString clip = runtime::AppFile(QStringLiteral("\\filemove.gif"));
    if (QFileInfo::exists(clip)) {
        movie_ = new QMovie(clip, QByteArray(), this);
        if (movie_->isValid()) {
            aniMessage->setMovie(movie_);
            aniMessage->show();
            aniBusy->hide();
            movie_->start();
            clipOpen_ = true;
            return;
        }
        // A file that exists but is no readable movie is dropped, and the busy bar below takes its
        // place.
        delete movie_;
        movie_ = nullptr;
    }
    aniMessage->hide();
    aniBusy->show();
    clipOpen_ = true;
}

void frmDispMsg::CloseClip()
{
    if (movie_) {
        movie_->stop();
        aniMessage->setMovie(nullptr);
        delete movie_;
        movie_ = nullptr;
    }
    if (aniBusy)
        aniBusy->hide();
    clipOpen_ = false;
}

void frmDispMsg::cmdCancel_Click()
{
    // The click only raises a flag and stops nothing itself; the button then stays disabled until
    // it is enabled again, as ShowWaitMessage does when OnlineFlag is -1.
    CancelRequested = -1;
    cmdCancel->setEnabled(false);
}

void frmDispMsg::closeEvent(QCloseEvent *event)
{
    // The window has no control box; only the program unloads it.
    event->ignore();
}

namespace {

// A message or question never shows over the wait window: whatever put the window up, it comes down
// (and the main window is enabled again) before the message box opens.
void TakeDownWaitWindowBeforeMessage()
{
    UnloadDispMsg();
}

} // namespace

frmDispMsg *DispMsgForm()
{
    if (!Instance()) {
        ui::SetBeforeMessage(&TakeDownWaitWindowBeforeMessage);
        // release hands the window to Instance alone, so UnloadDispMsg has to delete it.
        Instance() = ui::MakeForm<frmDispMsg>().release();
    }
    return Instance();
}

bool IsDispMsgLoaded()
{
    return !Instance().isNull();
}

void UnloadDispMsg()
{
    if (frmDispMsg *form = Instance()) {
        // Cleared before hide and delete, so that code running during them finds no loaded window.
        // The form is deleted rather than closed because closeEvent ignores the request.
        Instance() = nullptr;
        form->hide();
        delete form; // Form_Unload: the destructor enables the main window
    }
}

void ShowWaitMessage(const QString &line1, const QString &line2)
{
    if (TransferQuiet())
        return;
    frmDispMsg *form = DispMsgForm();
    if (OnlineFlag == -1)
        form->cmdCancel->setEnabled(true);
    if (MainForm)
        MainForm->setEnabled(false);
    form->prgLoad->setValue(0);
    form->lblDispMsg[0]->setText(QStringLiteral("  ") + line1);
    form->lblDispMsg[1]->setText(QStringLiteral("  ") + line2);
    form->OpenClip();
    form->show();
    osclock::DoEvents();
}

void HideWaitMessage()
{
    // Done before the quiet test, so the main window is enabled even when the wait window is left
    // alone.
    if (MainForm)
        MainForm->setEnabled(true);
    if (TransferQuiet())
        return;
    // Instance is read directly, as DispMsgForm would load a window just to hide it.
    if (frmDispMsg *form = Instance()) {
        form->CloseClip();
        form->prgLoad->setValue(0);
    }
    UnloadDispMsg();
}
