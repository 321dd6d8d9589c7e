#pragma once
// frmFileUpload, the program file dialog: the system's file storage (sizes and stored files, Refresh,
// Delete) and the upload of a program file "*.pgm" of a folder "Program": the user's own (beside
// DB_USER) or the one under the program's folder, with the upload mode (upload and restart, upload only, restart only) and the write reports.
//
// Before it lists, deletes or uploads, the dialog sends the link's connect message and checks the
// passcode the user types (PasscodePrompt) against the system's, as going on line does; on line over
// the serial link that check was made when the program went on line. The typed passcode is kept
// only while the dialog is loaded.
#include "transfer/pgm/ProgramFileLink.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
namespace grid {
class FlexGrid;
}
namespace ui {
class PathLabel;
}

namespace pgm {

// Asks the user for the system's passcode; "" after Cancel. Tests replace it.
std::function<QString()> &PasscodePrompt();

class frmFileUpload : public QDialog {
    Q_OBJECT
public:
    explicit frmFileUpload(QWidget *parent = nullptr);
    ~frmFileUpload() override;

    // Public operations.
    qint16 RequestFileUploadConnect();
    qint16 RequestFileUploadRefresh();
    void DispFileListIntoGrid();
    void FetchUploadFile(QString &name);
    qint16 UploadToSystemForProgFile();

    // Event handlers.
    void Form_Activate();
    void cmdOpen_Click();
    void cmdUpload_Click();
    void cmdDelete_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();
    void fraInfo_MouseDown(int button);
    void mnuSelect1_Click(int index);
    void grdList_Click();
    void grdList_DblClick();

    // Controls.
    QGroupBox *fraInfo = nullptr;
    std::array<QLabel *, 4> lblFile{};
    ui::PathLabel *lblPath = nullptr; // the chosen file's path (Path), shown with its name whole
    QLabel *lblName = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblTemp = nullptr;
    QPushButton *cmdOpen = nullptr;
    QPushButton *cmdUpload = nullptr;
    QPushButton *cmdClose = nullptr;
    QGroupBox *fraList = nullptr;
    QLabel *lblTotal = nullptr;
    QLabel *lblUsed = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdDelete = nullptr;
    grid::FlexGrid *grdList = nullptr;
    QMenu *mnuSelect = nullptr;
    std::array<QAction *, 4> mnuSelect1{};
    ProgramFileLink *link = nullptr;

    // Form-level state.
    quint8 FileKind = 0;
    quint8 UploadMode = 2;
    quint8 UploadSystemType = 0;
    bool ModeMenuAllowed = false;
    double ProgramFileLength = 0;
    qint64 StorageSize = -1; // the total size of the system's storage in the list; -1 without a list
    QByteArray UploadRequest;
    bool FirstActivation = true;
    std::array<QString, 9> WriteErrorTexts;

    static QString KindName(int systemType, int kind);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    // The list's columns as wide as their texts, and the list as wide as its columns: the tick
    // column lies inside its right edge. The window takes the size its controls then need, on the
    // screen.
    void FitListColumns();
    // The window whole on its screen, clear of its edges.
    void KeepOnScreen();
    // The connect exchange and the passcode check (three tries; the typed passcode is kept for a
    // fresh connection); false when the user cancels, the system refuses or the passcode is wrong
    // (a message has been shown).
    bool LogIn();
    bool DeleteStoredFile(const QString &name);
    bool WaitWriteProgress(qint64 *writtenAt = nullptr);
    // The program file of lblPath, when it lies in the Program folder and can be read whole.
    bool ReadChosenFile(QByteArray &data);

    QString passcode_;
    bool loggedIn_ = false;
    bool placed_ = false; // centred on its first show, once its layout has its size
};

// The one dialog while it is loaded.
frmFileUpload *FileUploadForm(bool load = true);
void UnloadFileUpload();
// The folder "Program" under the program's folder, where program files come with the program.
QString ProgramFolder();
// The folder "Program" in the user's folder (beside DB_USER), where the user puts program files;
// made when missing.
QString UserProgramFolder();
// True when path names a file inside one of the two Program folders (links resolved).
bool InProgramFolder(const QString &path);

// Registers RequestFileUploadConnect, ShowFileUpload and UnloadFileUpload in the main window's
// services.
void RegisterFileUploadServices();

} // namespace pgm
