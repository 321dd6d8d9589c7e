/*
 * Shows a modal box with the version and a notice, built, filled and centred in the constructor
 * and deleted after exec returns. Escape, Enter, Return and the OK button all meet in Form_KeyDown
 * with code 27, which reports the unload and ends the dialog. Loading and unloading are reported
 * under AboutFlagIndex; the unload is reported there and again in the destructor, so repeating it
 * must do no harm.
 */
#include "shell/display/frmAbout.h"

#include "platform/ui/Forms.h"
#include "platform/ui/TitleRoom.h"
#include "shell/common/DialogForms.h"
#include "shell/common/LangText.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {
constexpr int AboutFlagIndex = 0;
constexpr qint16 TextOk = 205;
const ui::FormRegistration aboutForm{frmAbout::staticMetaObject, nullptr, ui::WithParent<frmAbout>};
} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAbout"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    Label1 = new QLabel(QStringLiteral("Version"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblMajor = new QLabel(QStringLiteral("V3.04  2005. 08. 09"), this);
    lblMajor->setObjectName(QStringLiteral("lblMajor"));
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    QPalette whiteLine = line->palette();
    whiteLine.setColor(QPalette::WindowText, Qt::white);
    line->setPalette(whiteLine);
    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    QPalette darkRed = lblDisclaimer->palette();
    darkRed.setColor(QPalette::WindowText, QColor(64, 0, 0));
    lblDisclaimer->setPalette(darkRed);
    lblDisclaimer->setMinimumWidth(360);
    // Without a button the box could only be left by Escape, which nothing on it told.
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    connect(cmdOk, &QPushButton::clicked, this, [this] { Form_KeyDown(27, 0); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1);
    layout->addWidget(lblMajor, 0, 2);
    layout->addWidget(line, 2, 0, 1, 3);
    layout->addWidget(lblDisclaimer, 3, 0, 1, 3);
    layout->addWidget(cmdOk, 4, 0, 1, 3, Qt::AlignRight);

    // Comes last, because Form_Load writes into the labels and the button made above.
    Form_Load();
}

frmAbout::~frmAbout()
{
    // Also covers a box destroyed without passing through Form_KeyDown.
    DialogFormUnloaded(AboutFlagIndex);
}

void frmAbout::Form_Load()
{
    setWindowTitle(GetLangText(130));
    lblDisclaimer->setText(GetLangText(131));
    Label1->setText(GetLangText(132));
    cmdOk->setText(GetLangText(TextOk));
    // Widening comes before the centring, which uses the final width and height.
    ui::WidenToTitle(*this);
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    DialogFormLoaded(AboutFlagIndex, this);
}

void frmAbout::Form_KeyDown(int keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode == 27) {
        DialogFormUnloaded(AboutFlagIndex);
        done(0);
    }
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // The window sees every key first: Escape, Enter and Return leave it, as its OK button does.
    const bool leaves = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Qt::Key_Escape is 0x01000000, not 27, so the leaving keys are translated; another key goes
    // through unchanged and does nothing in Form_KeyDown.
    Form_KeyDown(leaves ? 27 : event->key(), int(event->modifiers()));
    // QDialog's own key handling is not called: its Escape would go to reject and skip
    // Form_KeyDown.
    event->accept();
}

void ShowAbout(QWidget *parent)
{
    const std::unique_ptr<frmAbout> form = ui::MakeForm<frmAbout>(parent);
    // exec returns once done has run; form is then destroyed at the end of the scope, which runs
    // the destructor's report.
    form->exec();
}
