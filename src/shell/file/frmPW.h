#pragma once
// The passcode dialog frmPW: every opening of a telephone system's programming passes through it.
// Off line it reads the identity of the file DbPath (country, model, version, passcode) read-only,
// asks for the passcode (three wrong entries end the program) and only then opens the file as
// SystemDb in program mode 2 with its MMC tree. On line it reads the connected system's identity from
// the connection's scratch database and logs in; with a whole-database transfer pending it checks the
// file against the system and hands over to the transfer dialogs.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The model family of a model (1-4, 5-8, 9-12, 13-16, 17-18, 19-20, 21, 30-33, 34-37 are families 1
// to 9); 0 for a model of no family.
int ModelFamily(quint8 model);

class frmPW : public QDialog {
    Q_OBJECT
public:
    explicit frmPW(QWidget *parent = nullptr);
    ~frmPW() override;

    QLineEdit *txtPassword = nullptr;
    QLabel *lblLabels1 = nullptr; // "lblLabels(1)"
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Event handlers. Form_Load unloads the dialog at once (after telling the user why) when there is
    // nothing to ask for: a file that cannot be read, or an older file that cannot be upgraded.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void txtPassword_KeyDown(int keyCode); // Enter (13) acts as OK
    void cmdOk_Click();
    void cmdCancel_Click();

    bool IsUnloaded() const { return unloaded_; }
    quint8 TryCount() const { return tryCount_; }
    qint16 FileVersion() const { return fileVersion_; }
    quint8 FileCountry() const { return fileCountry_; }
    quint8 FileModel() const { return fileModel_; }

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override; // Escape asks like Cancel

private:
    bool ReadFile();
    void ReadSystemOldProtocol();
    void ReadSystemNewProtocol();
    bool OpenFileOffLine();
    bool OnlineLogIn();
    void TransferCheck();
    void RefuseTransfer();
    void EndLink();
    bool AdminHasMmcs();

    bool loaded_ = false;
    bool unloaded_ = false;
    quint8 tryCount_ = 0;
    qint16 fileVersion_ = 0;
    quint8 fileCountry_ = 1;
    quint8 fileModel_ = 1;
    QString storedPasscode_;
    // Table 860 of the file or system, taken over into Mmc860Flag5 and Mmc860Flag25 only when the
    // passcode is accepted (-2: not read).
    qint16 flag5_ = -2;
    qint16 flag25_ = -2;
};

// Loads frmPW and, unless its loading refused the file, shows it modally (ShowModal).
void ShowPasscodeDialog();
