#pragma once
// frmLink, the link set-up dialog: the link kind (direct serial, modem, LAN), the COM port and baud
// rate, the modem model, and the current site of a modem or LAN link, chosen among the stored sites
// of table comm_info (LinkInfoDb) that the lower half of the dialog keeps.
//
// OK copies the choice into the shared link settings (CurrentLinkKind, SerialPortNo, SerialBaud,
// SerialBaudCopy, RemoteTelNo, ModemModel, IpAddress) and writes COMMSETUP; Close does so only when
// the user confirms. The dialog never opens or closes a link. Three site operations act on the shared
// numbers at once: filling the list of a kind with no stored site empties its number, Add with "use
// it now" sets it, and Delete of the current site empties it and its registry value.
//
// Every handler is a public procedure, so tests drive the dialog without a display.
#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

// The entries of cboSelectModem, in order.
QStringList ModemModelNames();
// The baud rate of a typed rate text: the number it begins with (leading blanks skipped, reading
// stops at the first character that cannot continue a number; none gives 0), rounded half to even;
// 0 when it does not fit a 32-bit number.
qint32 BaudOfText(const QString &text);

class frmLink : public QDialog {
    Q_OBJECT
public:
    explicit frmLink(QWidget *parent = nullptr);
    ~frmLink() override;

    // ---- upper half (object names as given: "optLink(0)", "Label1(0)", ...)
    QGroupBox *fraLink = nullptr;
    std::array<QRadioButton *, 3> optLink{}; // DIRECT (SIO), MODEM, LAN
    std::array<QLabel *, 2> Label1{};        // "COM Port", "Baud Rate"
    QComboBox *cboPort = nullptr;            // "COM 1" .. "COM 16", editable
    QComboBox *cboRate = nullptr;            // 1200 .. 38400, editable
    QLabel *Label2 = nullptr;                // "bps"
    QLabel *lblSelectModem = nullptr;
    QComboBox *cboSelectModem = nullptr; // editable
    QLabel *Label3 = nullptr;            // "Site"
    QLabel *lblAddr = nullptr;           // name of the current site
    QLabel *Label4 = nullptr;            // caption of the number: text 210 or 216
    QLabel *lblTel = nullptr;            // number of the current site
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdClose = nullptr;

    // ---- lower half: the stored sites
    QGroupBox *fraTel = nullptr;
    grid::FlexGrid *grdModem = nullptr; // the list of stored sites (both kinds)
    QPushButton *cmdSelect = nullptr;   // Apply
    QPushButton *cmdFind = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdDelete = nullptr;
    std::array<QLabel *, 2> lblTemp{}; // name and number of the list row under the cursor (hidden)
    QGroupBox *fraLan = nullptr;
    std::array<QLabel *, 2> lblHelp{}; // the two help lines on pauses in a dialled number
    grid::FlexGrid *grdLan = nullptr;  // the entry of a new site (both kinds)
    QPushButton *cmdAdd = nullptr;

    // ---- state of the dialog
    quint8 DialogLinkKind = 0;                // 0 direct, 1 modem, 2 LAN
    std::array<QString, 3> CurrentSiteNumber; // [1] modem number, [2] IP address of the current site
    QString OldSiteCellText;                  // restored into a list cell whose edit is refused
    qint16 NewSiteValid = -1;                 // 0 after a new IP address with a group above 255
    std::array<qint16, 4> NewSiteOctets{};    // the groups of the new IP address from its last test

    // ---- upper half handlers
    void Form_Load();
    void optLink_Click(int index);
    void cmdOk_Click();
    void cmdClose_Click();
    // The COM port as the dialog reads it: the cboPort entry whose text is the box's text, + 1; 0 when
    // the text is no entry.
    qint16 SelectedPortNo() const;

    // ---- lower half handlers
    void FillSiteList();
    void cmdSelect_Click(); // Apply: the list row under the cursor becomes the current site
    void cmdAdd_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdFind_Click();
    void grdModem_Click();
    void grdModem_DblClick();
    void grdModem_KeyDown(int &keyCode, int shift);
    void grdModem_KeyUp(int &keyCode, int shift);
    void grdModem_BeforeEdit(int row, int col, bool &cancel);
    void grdModem_KeyPressEdit(int row, int col, int &keyAscii);
    void grdModem_AfterEdit(int row, int col);
    void grdLan_BeforeEdit(int row, int col, bool &cancel);
    void grdLan_KeyPressEdit(int row, int col, int &keyAscii);
    void grdLan_AfterEdit(int row, int col);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Escape and the title-bar X close as Close does: a changed setting is asked about, not dropped.
    void reject() override;

private:
    void BuildUpperHalf();
    void BuildLowerHalf();
    void LayOutSiteGrids();
    void SetSiteButtons(bool enabled);
    // The hidden name and number labels show list row `row`, and the text of its cell `col` is the
    // one a refused edit restores.
    void FollowSiteCell(int row, int col);
    void EnableSerialControls(bool serial, bool modem);
    void Unload();
    // The shared number of a link kind: RemoteTelNo (1), IpAddress (2).
    QString &SharedNumber(quint8 linkKind);
    // The registry value of that number: RMTTELNO, "IP_Addr".
    static QString NumberValueName(quint8 linkKind);
    // Checks the new IP address of entry cell (1, 1); empties the cell when it is not complete or
    // has a group above 255 (message), setting NewSiteValid to 0 in that case.
    void CheckNewSiteAddress();
    // The site kind of the selected option (2 MODEM, 1 LAN, 0 direct).
    quint8 SelectedSiteKind() const;
    void ShowSiteError(const QString &description);
};

// Shows the link set-up dialog modally (the Link menu's CommSetup item).
void ShowLinkSetup();
