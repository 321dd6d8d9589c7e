// The link set-up dialog: its controls, loading, the choice of the link kind, OK and Close. The
// stored sites of its lower half are in frmLinkSites.cpp.
#include "link/setup/frmLink.h"

#include "platform/grid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using runtime::SkipOnError;

namespace {

// A tag of 0 means that no tag is set. Label4 is made that way because Form_Load chooses its text
// by link kind.
QLabel *MakeLabel(QWidget *parent, const QString &name, int tag = 0)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    if (tag != 0)
        SetTag(label, tag);
    return label;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, int tag)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    button->setAutoDefault(false);
    SetTag(button, tag);
    return button;
}

QComboBox *MakeCombo(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    // The user may type a value that is not in the list. NoInsert keeps such text in the edit
    // field without adding it as an item, so the item positions stay fixed, which SelectedPortNo
    // relies on.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

} // namespace

QStringList ModemModelNames()
{
    return {QStringLiteral("U.S. Robotics 56K Faxmodem"), QStringLiteral("Hayes ACCURA External V.92"),
            QStringLiteral("Zoom/Fax Modem 56Kx"), QStringLiteral("Internal Modem")};
}

qint32 BaudOfText(const QString &text)
{
    const double rounded = runtime::RoundHalfEven(runtime::Val(text));
    // Converting a double outside the qint32 range is undefined in C++, so such values, infinity
    // and NaN become 0 before the cast. A text like "9600" passes through unchanged.
    if (!std::isfinite(rounded) || rounded > std::numeric_limits<qint32>::max() || rounded < std::numeric_limits<qint32>::min())
        return 0;
    return qint32(rounded);
}

frmLink::frmLink(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmLink"));
    setModal(true);
    // Both halves have to be built before the layouts below, which take fraTel, fraLan and the
    // other controls by pointer.
    BuildUpperHalf();
    BuildLowerHalf();

    auto *upper = new QGridLayout();
    upper->addWidget(fraLink, 0, 0, 4, 1);
    upper->addWidget(Label1[0], 0, 1);
    upper->addWidget(cboPort, 0, 2);
    upper->addWidget(Label1[1], 1, 1);
    upper->addWidget(cboRate, 1, 2);
    upper->addWidget(Label2, 1, 3);
    upper->addWidget(lblSelectModem, 2, 1);
    upper->addWidget(cboSelectModem, 2, 2, 1, 2);
    upper->addWidget(Label3, 3, 1);
    upper->addWidget(lblAddr, 3, 2, 1, 2);
    upper->addWidget(Label4, 4, 1);
    upper->addWidget(lblTel, 4, 2, 1, 2);
    auto *buttons = new QVBoxLayout();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    upper->addLayout(buttons, 0, 4, 5, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addWidget(fraTel);
    layout->addWidget(fraLan);

    // Loading comes last because it fills and switches controls of both halves.
    Form_Load();
}

frmLink::~frmLink() = default;

void frmLink::BuildUpperHalf()
{
    fraLink = new QGroupBox(this);
    fraLink->setObjectName(QStringLiteral("fraLink"));
    auto *kinds = new QVBoxLayout(fraLink);
    const char *captions[3] = {"DIRECT (SIO)", "MODEM", "LAN"};
    // The index of a button is also its link kind: 0 direct, 1 modem, 2 LAN. The clicked signal
    // fires for the user's click but not for setChecked, which is why Form_Load calls
    // optLink_Click itself.
    for (int i = 0; i < 3; ++i) {
        optLink[i] = new QRadioButton(QString::fromLatin1(captions[i]), fraLink);
        optLink[i]->setObjectName(QStringLiteral("optLink(%1)").arg(i));
        SetTag(optLink[i], 193 + i);
        connect(optLink[i], &QRadioButton::clicked, this, [this, i] { optLink_Click(i); });
        kinds->addWidget(optLink[i]);
    }

    Label1[0] = MakeLabel(this, QStringLiteral("Label1(0)"), 196);
    Label1[0]->setText(QStringLiteral("COM  Port"));
    Label1[1] = MakeLabel(this, QStringLiteral("Label1(1)"), 197);
    Label1[1]->setText(QStringLiteral("Baud Rate"));
    cboPort = MakeCombo(this, QStringLiteral("cboPort"));
    // The ports are added in order from 1, so a port's item index is its number less one.
    // SelectedPortNo and Form_Load both count on this.
    for (int port = 1; port <= 16; ++port)
        cboPort->addItem(QStringLiteral("COM %1").arg(port));
    cboRate = MakeCombo(this, QStringLiteral("cboRate"));
    for (const char *rate : {"1200", "2400", "4800", "9600", "19200", "38400"})
        cboRate->addItem(QString::fromLatin1(rate));
    Label2 = MakeLabel(this, QStringLiteral("Label2"));
    Label2->setText(QStringLiteral("bps"));
    lblSelectModem = MakeLabel(this, QStringLiteral("lblSelectModem"), 208);
    lblSelectModem->setText(QStringLiteral("Select Modem"));
    cboSelectModem = MakeCombo(this, QStringLiteral("cboSelectModem"));
    Label3 = MakeLabel(this, QStringLiteral("Label3(0)"), 199);
    Label3->setText(QStringLiteral("Site"));
    lblAddr = MakeLabel(this, QStringLiteral("lblAddr"));
    lblAddr->setFrameShape(QFrame::Panel);
    lblAddr->setFrameShadow(QFrame::Sunken);
    Label4 = MakeLabel(this, QStringLiteral("Label4(0)"));
    Label4->setText(QStringLiteral("IP Address"));
    lblTel = MakeLabel(this, QStringLiteral("lblTel"));
    lblTel->setFrameShape(QFrame::Panel);
    lblTel->setFrameShadow(QFrame::Sunken);
    cmdOk = MakeButton(this, QStringLiteral("cmdOk"), 191);
    cmdOk->setText(QStringLiteral("OK"));
    cmdClose = MakeButton(this, QStringLiteral("cmdClose"), 192);
    cmdClose->setText(QStringLiteral("Close"));
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmLink::Form_Load()
{
    // A built-in title is set first, so the window has one even if the text lookup that follows
    // raises an error.
    setWindowTitle(QStringLiteral("Communication  Link  Setup"));
    SkipOnError([&] {
        setWindowTitle(GetLangText(190));
        TranslateForm(this);
    });
    SkipOnError([&] { Label4->setText(GetLangText(CurrentLinkKind == 2 ? 216 : 210)); });
    // The array is indexed by link kind: the direct kind has no number, 1 holds the telephone
    // number and 2 the IP address.
    CurrentSiteNumber[0].clear();
    CurrentSiteNumber[2] = IpAddress;
    CurrentSiteNumber[1] = RemoteTelNo;

    // A stored kind the dialog cannot show counts as the direct kind.
    DialogLinkKind = CurrentLinkKind <= 2 ? CurrentLinkKind : 0;
    optLink[DialogLinkKind]->setChecked(true);
    optLink_Click(DialogLinkKind);

    // A stored port outside 1 to 16 selects no item; port 3 selects index 2, "COM 3".
    cboPort->setCurrentIndex(SerialPortNo >= 1 && SerialPortNo <= 16 ? SerialPortNo - 1 : -1);
    // Set as text rather than by index, so a stored rate that is missing from the list is shown as
    // well.
    cboRate->setEditText(QString::number(SerialBaudCopy));
    cboSelectModem->addItems(ModemModelNames());
    // Filling an empty combo box makes its first item current, so the stored model has to be
    // written after the items are added.
    cboSelectModem->setEditText(ModemModel);

    if (CurrentLinkKind == 2)
        EnableSerialControls(false, false);
    else if (CurrentLinkKind == 0)
        EnableSerialControls(true, false);

    LayOutSiteGrids();
    NewSiteValid = -1;

    // The size is settled before the move, since centring needs the final width and height.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// The direct kind uses (true, false), a modem (true, true) and LAN (false, false).
void frmLink::EnableSerialControls(bool serial, bool modem)
{
    for (QWidget *w : {static_cast<QWidget *>(Label1[0]), static_cast<QWidget *>(Label1[1]), static_cast<QWidget *>(cboPort),
                       static_cast<QWidget *>(cboRate), static_cast<QWidget *>(Label2)})
        w->setEnabled(serial);
    lblSelectModem->setEnabled(modem);
    cboSelectModem->setEnabled(modem);
}

void frmLink::optLink_Click(int index)
{
    // Form_Load calls this as well as the radio buttons. The choice changes only DialogLinkKind;
    // CurrentLinkKind follows when cmdOk_Click has stored it.
    if (index < 0 || index > 2)
        return;
    fraTel->setEnabled(index != 0);
    fraLan->setEnabled(index != 0);
    // The hint on pauses while dialling concerns a modem's telephone number only.
    for (QLabel *help : lblHelp)
        help->setVisible(index == 1);
    if (index == 2)
        EnableSerialControls(false, false);
    else
        EnableSerialControls(true, index == 1);
    DialogLinkKind = quint8(index);
    FillSiteList();
}

qint16 frmLink::SelectedPortNo() const
{
    // The port is found by its text, because the box is editable and the current index need not
    // match what was typed. "COM 3" is at index 2 and gives 3; "COM3" is not found, and -1 + 1
    // gives 0.
    const int index = cboPort->findText(cboPort->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return qint16(index + 1);
}

QString &frmLink::SharedNumber(quint8 linkKind)
{
    // Returns a reference to the global itself, so an assignment to the result changes the setting
    // in use. Every kind other than 2 gets RemoteTelNo, the direct kind included.
    return linkKind == 2 ? IpAddress : RemoteTelNo;
}

QString frmLink::NumberValueName(quint8 linkKind)
{
    // These names have to stay the same as those cmdOk_Click writes, or the number would be kept
    // under two different values.
    return linkKind == 2 ? QStringLiteral("IP_Addr") : QStringLiteral("RMTTELNO");
}

void frmLink::cmdOk_Click()
{
    // The settings of the chosen kind are stored together, or none: a store that cannot take them has
    // told why, and the dialog stays with the choice in it; the link settings in use stay as they were.
    const QString number = runtime::Trim(lblTel->text());
    const qint16 port = SelectedPortNo();
    const qint32 baud = BaudOfText(cboRate->currentText());
    // Only the values that belong to the chosen kind are gathered. For LAN these are LINKKIND and
    // IP_Addr, and the stored port and baud rate remain; the direct kind adds BAUDRATE and
    // COMPORT; a modem adds its number and model to those.
    QList<registry::Value> values{{COMMSETUP, QStringLiteral("LINKKIND"), QString::number(DialogLinkKind)}};
    if (DialogLinkKind == 2) {
        values.append({COMMSETUP, QStringLiteral("IP_Addr"), number});
    } else {
        values.append({COMMSETUP, QStringLiteral("BAUDRATE"), QString::number(baud)});
        values.append({COMMSETUP, QStringLiteral("COMPORT"), QString::number(port)});
        if (DialogLinkKind == 1) {
            values.append({COMMSETUP, QStringLiteral("RMTTELNO"), number});
            values.append({COMMSETUP, QStringLiteral("SELECTMODEM"), cboSelectModem->currentText()});
        }
    }
    // A true result means the store failed. The globals are assigned only after this point, so the
    // settings in use never run ahead of the stored ones.
    if (SetRegistryValues(HKEY_LOCAL_MACHINE, values))
        return;
    CurrentLinkKind = DialogLinkKind;
    if (DialogLinkKind == 2) {
        IpAddress = number;
    } else {
        SerialPortNo = port;
        SerialBaud = baud;
        if (DialogLinkKind == 1) {
            RemoteTelNo = number;
            ModemModel = cboSelectModem->currentText();
        }
        // Form_Load shows the copy while cmdClose_Click compares with SerialBaud, so the two have
        // to agree or an untouched dialog would seem changed.
        SerialBaudCopy = SerialBaud;
    }
    Unload();
}

void frmLink::cmdClose_Click()
{
    // The number is trimmed just as cmdOk_Click trims it before storing, so outer blanks do not
    // count as a change. Rates are compared as numbers for the same reason. For the direct kind no
    // number is compared.
    const QString shown = runtime::Trim(lblTel->text());
    bool unchanged = DialogLinkKind == CurrentLinkKind && BaudOfText(runtime::Trim(cboRate->currentText())) == SerialBaud &&
                     SelectedPortNo() == SerialPortNo;
    if (unchanged && DialogLinkKind == 1)
        unchanged = shown == RemoteTelNo;
    else if (unchanged && DialogLinkKind == 2)
        unchanged = shown == IpAddress;
    if (unchanged) {
        Unload();
        return;
    }
    // Cancel (Escape) keeps the window and the changes in it.
    const int answer = ui::MsgBox(GetLangText(2010), ui::vbYesNoCancel | ui::vbQuestion, GetLangText(2011));
    // Yes takes the normal OK path, so if the settings cannot be stored the dialog stays open.
    if (answer == ui::vbYes)
        cmdOk_Click();
    else if (answer == ui::vbNo)
        Unload();
}

void frmLink::Unload()
{
    // Closes without a question. It calls done and not reject, because reject is overridden to run
    // cmdClose_Click and would ask again.
    done(0);
}

void frmLink::closeEvent(QCloseEvent *event)
{
    // For a visible dialog the base class calls reject, so the title bar's close button ends up in
    // cmdClose_Click. If the window is still visible afterwards, the base class ignores the event
    // and the dialog stays.
    QDialog::closeEvent(event);
}

void frmLink::reject()
{
    // Escape and the close button both arrive here, so neither can drop changes without the
    // question.
    cmdClose_Click();
}

void frmLink::keyPressEvent(QKeyEvent *event)
{
    // Enter does not close the dialog: OK does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // Other keys keep their usual effect; Escape, for one, reaches reject through the base class.
    QDialog::keyPressEvent(event);
}
