#pragma once
// The new-file dialog frmNewPW ("Create a New File"): the user picks a country and a system model and
// types a 4-character passcode twice; a copy of the template is made at DbPath, its dial-number plan
// filled and its own file_info row marked, and the new file is opened off line (program mode 2).
// On line (a download into a new file) the country and model are those of the connected system and
// the new file, still a working copy beside DbPath (NewFileWork), goes to the transfer's item dialog:
// the download fills it, and it takes the place of DbPath only when the download has ended whole.
#include "platform/dao/Dao.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The models offered for a country code: 0 and 1 get 9, 10, 11, 13, 14, 15; 23 gets 16; any other
// code 9 and 16.
QList<quint8> ModelsForCountry(quint8 countryCode);

// Makes the new system database file at `path` for SystemModel and CountryCode: checks that the
// template has a file_info row of the model whose country mask holds the country, copies the template
// (CreateDatabaseFromTemplate) to a temporary file beside `path` (beside the file a link names),
// fills its dial-number plan and marks that row (country_id, country_name, passcode, use) in one
// transaction, and only then puts it in place of that file (runtime::FileReplacement: the mode of a
// file it replaces, the user's alone when new) and opens it as SystemDb. `version` gets the marked
// row's version. A read-only file at `path` is refused.
// On any failure it tells the user (naming the file, or saying how much room a full disk lacks), leaves
// no new file behind, keeps a file that was at `path`, opens the database that was open before again,
// and returns false.
bool MakeNewSystemFile(const QString &path, const QString &countryName, const QString &passcode, qint16 &version);
// MakeNewSystemFile up to the step that puts the new file in place: the new file, filled and marked,
// is a working copy beside `path` (on the record of working copies), open as SystemDb; its path, or
// "" after the same failures, told in the same way.
QString MakeNewSystemFileCopy(const QString &path, const QString &countryName, const QString &passcode, qint16 &version);
// Removes a copy of MakeNewSystemFileCopy that did not take its file's place (with its journal, off
// the record). When SystemDb is open on it, it is closed, the pending transfer ends (TransferKind 0)
// and on line the connection's scratch database is SystemDb again.
void DropNewFileCopy(const QString &copy);
// The room on its disk that a new system database file needs: the template's size and what its
// dial-number plan adds.
qint64 NewFileRoom();

class frmNewPW : public QDialog {
    Q_OBJECT
public:
    explicit frmNewPW(QWidget *parent = nullptr);
    ~frmNewPW() override;

    // Controls, named as in the window's design.
    QComboBox *cboCountry = nullptr;
    QComboBox *cboSystem = nullptr;
    QLineEdit *txtPassword = nullptr;
    QLineEdit *txtConfirm = nullptr;
    QLabel *lblLabels[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Event handlers. The passcode boxes' Enter key (13) moves on and confirms.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void cboCountry_Click();
    void txtPassword_KeyDown(int keyCode);
    void txtConfirm_KeyDown(int keyCode);
    void cmdOk_Click();
    void cmdCancel_Click();

    bool IsUnloaded() const { return unloaded_; }
    // The country code the lists show (the choice is taken over into CountryCode only by OK).
    quint8 ChosenCountry() const { return chosenCountry_; }

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override; // Escape asks like Cancel

private:
    void FillModelList(quint8 countryCode);

    dao::Recordset countries_;
    dao::Recordset models_;
    bool loading_ = false;
    bool loaded_ = false;
    bool unloaded_ = false;
    quint8 chosenCountry_ = 1;
};

// Loads frmNewPW and shows it modally (ShowModal).
void ShowNewFileDialog();
