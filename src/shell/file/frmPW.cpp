/*
 * Asks for the passcode of a system file or of the connected system and, once it matches, carries
 * the program on into off-line work, on-line work or a whole-database transfer. Loading the form
 * reads the expected passcode with the country, model and version, from the file at DbPath or from
 * tables in SystemDb. OK compares the entry and picks one of three paths, which set the shared
 * globals (SystemDb, CountryCode, SystemModel, the versions) that the rest of the program works
 * with. Form_Unload wipes the passcode and may run once only, so the paths call it at whatever
 * point suits them.
 */
#include "shell/file/frmPW.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TitleRoom.h"
#include "platform/ui/Ui.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/common/ShellProcedures.h"
#include "shell/common/WaitWindow.h"
#include "shell/file/FileDialog.h"
#include "shell/file/FileHooks.h"
#include "shell/file/FileInfo.h"
#include "shell/file/FileTexts.h"
#include "shell/file/PasscodeBox.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/main/MainHooks.h"
#include "shell/main/MmcTree.h"
#include "shell/main/ProgramMode.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PWFormIndex = 13;
// Loaded as it shows: its title, texts and what it read of the file (or the system).
const ui::FormRegistration passcodeForm{frmPW::staticMetaObject, nullptr, [](QWidget *opener) {
                                            // Form_Load runs before the form is returned, so the
                                            // form may come back already unloaded when its file
                                            // cannot be read; the opener has to test IsUnloaded
                                            // before showing it.
                                            auto *form = new frmPW(opener);
                                            form->Form_Load();
                                            return form;
                                        }};
using runtime::CrLf;
// Differs from both switch values, 0 and -1. A flag that still holds it is not copied to
// Mmc860Flag5 or Mmc860Flag25, so the global keeps its value.
constexpr qint16 NotRead = -2;

// A switch of table 860: 0, 255 or Null off (0), any other value on (-1).
qint16 SwitchOf(const QVariant &value)
{
    return IsNotSetOrZero(value) ? vbFalse : vbTrue;
}

// Fields 5 and 25 of the first row of table 860; an empty table clears both. flag25 is read only for
// models 30 and above at version 2.06 and above, and is 0 otherwise. A table that cannot be read
// leaves both as they were.
void ReadTable860(dao::Database &db, quint8 model, qint16 version, qint16 &flag5, qint16 &flag25)
{
    runtime::SkipOnError([&] {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 860"), dao::Snapshot);
        // Both results are gathered in locals and handed over only after the last read, so an
        // error halfway cannot change one flag and not the other.
        qint16 five = vbFalse;
        qint16 twentyFive = vbFalse;
        if (!rs.EOF()) {
            five = SwitchOf(rs.Value(5));
            if (model >= 30 && version >= 206)
                twentyFive = SwitchOf(rs.Value(25));
        }
        rs.Close();
        flag5 = five;
        flag25 = twentyFive;
    });
}

// The passcode of tenant 1 (table 201, tenant_no 0, field 1) in the scratch database; "" when none.
QString TenantPasscode()
{
    QString passcode;
    runtime::SkipOnError([&] {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 201 WHERE tenant_no = 0"), dao::Snapshot);
        if (!rs.EOF() && !dao::IsNull(rs.Value(1)))
            passcode = runtime::Trim(runtime::CStr(rs.Value(1)));
        rs.Close();
    });
    return passcode;
}

} // namespace

// Groups the models whose databases may be exchanged in a transfer: 13 and 16 both give 4, while
// 12 gives 3. Numbers outside the ranges, such as 0, 22 to 29 or 38, give 0, which callers must
// treat as no family and not as a family of its own.
int ModelFamily(quint8 model)
{
    if (model >= 1 && model <= 4)
        return 1;
    if (model >= 5 && model <= 8)
        return 2;
    if (model >= 9 && model <= 12)
        return 3;
    if (model >= 13 && model <= 16)
        return 4;
    if (model == 17 || model == 18)
        return 5;
    if (model == 19 || model == 20)
        return 6;
    if (model == 21)
        return 7;
    if (model >= 30 && model <= 33)
        return 8;
    if (model >= 34 && model <= 37)
        return 9;
    return 0;
}

frmPW::frmPW(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPW"));
    // With CustomizeWindowHint only the named hints apply, so the title bar has no close button
    // and the user leaves through the two buttons or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    lblLabels1 = new QLabel(QStringLiteral("Password"), this);
    lblLabels1->setObjectName(QStringLiteral("lblLabels(1)"));
    SetTag(lblLabels1, 382);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    MakePasscodeBox(txtPassword);
    row->addWidget(lblLabels1);
    row->addWidget(txtPassword);
    layout->addLayout(row);

    auto *buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    SetTag(cmdOk, 383);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    SetTag(cmdCancel, 384);
    for (QPushButton *button : {cmdOk, cmdCancel}) {
        // Neither button may react to Enter by itself: the dialog would click it after
        // returnPressed had already run cmdOk_Click, and one Enter would count as two
        // confirmations, the second with an emptied box.
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(txtPassword, &QLineEdit::returnPressed, this, [this] { txtPassword_KeyDown(Qt::Key_Return); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmPW::~frmPW()
{
    // Covers a form destroyed while still loaded, so that the passcode is wiped and
    // DialogFormUnloaded is told in that case too.
    if (loaded_ && !unloaded_)
        Form_Unload();
}

// ---------------------------------------------------------------- loading

void frmPW::Form_Load()
{
    loaded_ = true;
    DialogFormLoaded(PWFormIndex, this);
    // A transfer asks for the file's passcode although the program is on line: the title names
    // the passcode the box asks for.
    const bool fileAsked = OnlineFlag != vbTrue || TransferKind != 0;
    setWindowTitle(GetLangText(fileAsked ? 381 : 380));
    ui::WidenToTitle(*this);
    TranslateForm(this);
    tryCount_ = 0;

    if (fileAsked) {
        // ReadFile has already told the user why it failed. Unloading here keeps
        // ShowPasscodeDialog from showing a form that has no passcode to compare with.
        if (!ReadFile()) {
            Form_Unload();
            return;
        }
    } else {
        if (OldProtocol == vbTrue)
            ReadSystemOldProtocol();
        else
            ReadSystemNewProtocol();
        // The system's passcode is held by the dialog only, not in the scratch database.
        if (FileHooks().ForgetSystemPasscodes)
            FileHooks().ForgetSystemPasscodes();
    }
}

// The identity of the file DbPath, read without writing to it. False (after telling the user) when
// the file cannot be read.
bool frmPW::ReadFile()
{
    // The check comes before the file is opened, so the message can name the particular trouble;
    // errors after it get the general text 9334.
    const FileCheck check = CheckSystemFile(DbPath);
    if (check != FileCheck::Sound) {
        ui::MsgBox(FileCheckMessage(check, DbPath), ui::vbCritical);
        return false;
    }
    try {
        // This handle is only for reading the identity and is closed again before the dialog
        // shows. The file is opened anew as SystemDb once the passcode is accepted.
        dao::Database db = dao::Database::Open(DbPath, dao::ReadOnly);
        const FileIdentity id = ReadFileIdentity(db);
        fileModel_ = id.FileModel;
        fileCountry_ = id.FileCountry;
        fileVersion_ = id.FileVersion;
        storedPasscode_ = id.StoredPasscode;
        ReadTable860(db, fileModel_, fileVersion_, flag5_, flag25_);
        db.Close();
    } catch (const runtime::RuntimeError &) {
        ui::MsgBox(GetLangText(9334), ui::vbCritical);
        return false;
    }
    return true;
}

// Each table is read in its own SkipOnError block: one that cannot be read leaves its globals as
// they were and the next is still tried. A missing row or Null gives a default instead: country
// 255, 5 minutes, version 100. SystemModel is not read here but must already be set, since it
// chooses the timer row.
void frmPW::ReadSystemOldProtocol()
{
    runtime::SkipOnError([] {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 812"), dao::Snapshot);
        CountryCode = rs.EOF() || dao::IsNull(rs.Value(0)) ? 255 : runtime::CByte(rs.Value(0));
        rs.Close();
    });
    runtime::SkipOnError([] {
        const bool small = SystemModel == 17 || SystemModel == 18;
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 501 WHERE timer_no = ") +
                                                       (small ? QStringLiteral("48") : QStringLiteral("51")),
                                                   dao::Snapshot);
        LockOutMinutes = rs.EOF() || dao::IsNull(rs.Value(2)) ? 5 : runtime::CByte(rs.Value(2));
        rs.Close();
    });
    runtime::SkipOnError([] {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 727 WHERE index = 0"), dao::Snapshot);
        qint16 version = 100;
        // Fields 5 and 6 are the two halves of the version: 2 and 6 give 2 * 100 + 6 = 206. If
        // either is Null the default 100 stays.
        if (!rs.EOF() && !dao::IsNull(rs.Value(5)) && !dao::IsNull(rs.Value(6)))
            version = qint16(runtime::CLng(rs.Value(5)) * 100 + runtime::CLng(rs.Value(6)));
        SystemVersion = version;
        SourceVersion = version;
        rs.Close();
    });
    // The user mode decides whose passcode is asked for: tenant 1's from table 201 when it is not
    // 0, otherwise the one in table 801.
    if (UserMode != 0) {
        storedPasscode_ = TenantPasscode();
    } else {
        runtime::SkipOnError([this] {
            dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 801"), dao::Snapshot);
            storedPasscode_ = rs.EOF() || dao::IsNull(rs.Value(0)) ? QString() : runtime::Trim(runtime::CStr(rs.Value(0)));
            rs.Close();
        });
    }
}

// Takes everything but the switches from the one row of table 20000. Values that are not set
// become country 255, model 1 and 5 minutes.
void frmPW::ReadSystemNewProtocol()
{
    runtime::SkipOnError([this] {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 20000"), dao::Snapshot);
        if (rs.EOF()) {
            rs.Close();
            // Leaves only the lambda: without a row the globals keep their values, and table 860
            // is still read below.
            return;
        }
        CountryCode = !IsNotSetByte(rs.Value(3)) ? runtime::CByte(rs.Value(3)) : 255;
        SystemModel = !IsNotSetByte(rs.Value(0)) ? runtime::CByte(rs.Value(0)) : 1;
        LockOutMinutes = !IsNotSetByte(rs.Value(5)) ? runtime::CByte(rs.Value(5)) : 5;
        const auto number = [](const QVariant &v) { return dao::IsNull(v) ? 0.0 : runtime::Val(runtime::CStr(v)); };
        SystemVersion = qint16(number(rs.Value(1)) * 100 + number(rs.Value(2)));
        // The source version counts only when both halves are set; otherwise it is taken to equal
        // the system version. With fields 1 and 2 at 3 and 10 and field 7 not set, both versions
        // are 310.
        if (!IsNotSetByte(rs.Value(6)) && !IsNotSetByte(rs.Value(7)))
            SourceVersion = qint16(number(rs.Value(6)) * 100 + number(rs.Value(7)));
        else
            SourceVersion = SystemVersion;
        if (UserMode != 0)
            storedPasscode_ = TenantPasscode();
        else
            storedPasscode_ = dao::IsNull(rs.Value(4)) ? QString() : runtime::Trim(runtime::CStr(rs.Value(4)));
        rs.Close();
    });
    // Has to follow the block above, because the model and source version found there decide
    // whether field 25 is read.
    ReadTable860(SystemDb, SystemModel, SourceVersion, flag5_, flag25_);
}

void frmPW::Form_Activate()
{
    txtPassword->setFocus();
}

// Safe to call repeatedly, as the flag is set before anything else happens. The result is Rejected
// even after a right passcode, so it does not tell whether the log-in succeeded. The file's
// country, model, version and flags stay in the object, and TransferCheck still uses them
// afterwards.
void frmPW::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    ClearPasscodeBox(txtPassword);
    // Overwrites the characters first, since clear() alone would let the buffer go with the
    // passcode still in it.
    storedPasscode_.fill(QChar(0));
    storedPasscode_.clear();
    DialogFormUnloaded(PWFormIndex);
    done(QDialog::Rejected);
    hide();
}

void frmPW::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// QDialog calls this for Escape; passing it on makes Escape ask the same question as Cancel and
// end the link in the same cases.
void frmPW::reject()
{
    cmdCancel_Click();
}

void frmPW::txtPassword_KeyDown(int keyCode)
{
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == 13)
        cmdOk_Click();
}

// ---------------------------------------------------------------- OK

void frmPW::cmdOk_Click()
{
    if (unloaded_)
        return;
    // An empty box is only pointed out and does not count as a try.
    if (txtPassword->text().isEmpty()) {
        ui::MsgBox(GetLangText(2220), ui::vbInformation, GetLangText(2024));
        txtPassword->setFocus();
        return;
    }
    // The comparison must come before the box is cleared; the box is then emptied whether the
    // entry was right or wrong.
    const bool right = PasscodesMatch(txtPassword->text(), storedPasscode_);
    ClearPasscodeBox(txtPassword);
    if (!right) {
        // The count starts at 0 and goes up after each wrong entry, so the first two wrong entries
        // leave it at 1 and 2, and the third finds 2 and ends the program.
        if (tryCount_ >= 2) {
            Form_Unload();
            ui::MsgBox(GetLangText(2203), ui::vbCritical, GetLangText(2201));
            if (OnlineFlag == vbTrue)
                EndLink();
            else
                SystemDb.Close();
            SheetInfoDb.Close();
            EndProgram();
            return;
        }
        ui::MsgBox(GetLangText(2226), ui::vbCritical, GetLangText(2024));
        txtPassword->setFocus();
        ++tryCount_;
        return;
    }
    // Only hidden, not unloaded: the steps below may still show messages, and each path unloads
    // the form itself.
    hide();

    if (OnlineFlag != vbFalse && (TransferKind == 1 || TransferKind == 2)) {
        TransferCheck();
        return;
    }
    if (OnlineFlag != vbFalse) {
        // On false, OnlineLogIn and OpenFileOffLine have already unloaded the form and dealt with
        // the user and the link, so nothing is left to do here.
        if (!OnlineLogIn())
            return;
    } else if (!OpenFileOffLine()) {
        return;
    }

    // No MMC tree to show: the link ends, or the file closes again.
    const auto giveUp = [this](const QString &text, int style) {
        ui::MsgBox(text, style);
        Form_Unload();
        if (OnlineFlag == vbTrue)
            EndLink();
        else
            SetProgramMode(ModeClosed);
    };
    // Must come after the log-in or the opening of the file, because table 802 is looked up in the
    // SystemDb they leave behind.
    if (UserMode != 0 && !AdminHasMmcs()) {
        giveUp(GetLangText(9331) + CrLf + GetLangText(9332), ui::vbInformation);
        return;
    }
    try {
        LoadMmcList(ListBitTree, MmcList);
        ShowMmcTree();
    } catch (const runtime::RuntimeError &error) {
        giveUp(error.Description(), ui::vbCritical);
        return;
    }
    Form_Unload();
}

// The passcode of a file was accepted off line: the file becomes SystemDb, opened for writing, and
// the program goes into mode 2 with the file's country, model and version.
bool frmPW::OpenFileOffLine()
{
    try {
        if (SystemDb.IsOpen())
            SystemDb.Close();
        SystemDb = dao::Database::Open(DbPath);
    } catch (const runtime::RuntimeError &) {
        ui::MsgBox(FileMessage(TextUnreadableFile, DbPath), ui::vbCritical);
        Form_Unload();
        return false;
    }
    CountryCode = fileCountry_;
    SystemModel = fileModel_;
    SourceVersion = fileVersion_;
    SystemVersion = fileVersion_;
    // Copied only now, so that a file whose passcode was never accepted does not change the
    // program's switches.
    if (flag5_ != NotRead)
        Mmc860Flag5 = flag5_;
    if (flag25_ != NotRead)
        Mmc860Flag25 = flag25_;
    SetProgramMode(ModeOffline);
    // Said once, now, rather than found out at the first Save.
    const QString noSave = SystemDb.IsOpen() ? NoSaveMessage(DbPath, SystemDb.IsReadOnly()) : QString();
    if (!noSave.isEmpty())
        ui::MsgBox(noSave, ui::vbExclamation);
    return true;
}

// True when table 802 has at least one row with tenant1 = 1. A table that cannot be read counts as
// having none, which makes cmdOk_Click give up.
bool frmPW::AdminHasMmcs()
{
    bool has = false;
    runtime::SkipOnError([&] {
        dao::Recordset rs =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 802 WHERE tenant1 = 1 ORDER BY mmc_no"), dao::Snapshot);
        has = !rs.EOF();
        rs.Close();
    });
    return has;
}

// Ends the link through the link's own procedure.
void frmPW::EndLink()
{
    Services().DisconnectFromSystem();
}

// The passcode of the connected system was accepted: the log-in requests, then mode 4.
bool frmPW::OnlineLogIn()
{
    const MainServices &services = Services();
    ActiveVersion = services.MapSystemVersion();
    // A system newer than this program's database version is used only if the user agrees; any
    // other answer ends the link before a log-in request is sent.
    if (ActiveVersion > CurrentDbVersion) {
        const int answer =
            ui::MsgBox(GetLangText(2229) + CrLf + GetLangText(2230) + CrLf + GetLangText(2231), ui::vbYesNo + ui::vbQuestion);
        if (answer != ui::vbYes) {
            Form_Unload();
            EndLink();
            return false;
        }
    }

    // The link timers rest while the log-in tables are requested and start again only after mode 4
    // is set; the other ways out leave with the link ended.
    EnableLinkTimers(vbFalse);
    ShowWaitMessage(GetLangText(6029), GetLangText(6020));
    // The wait window's Cancel button shows only while the requests run. The window may be gone by
    // the time they end, so it is tested again before it is touched.
    if (IsDispMsgLoaded())
        DispMsgForm()->cmdCancel->setVisible(true);
    const LogInEnd end = FileHooks().RequestLogInTables();
    if (IsDispMsgLoaded())
        DispMsgForm()->cmdCancel->setVisible(false);
    HideWaitMessage();
    switch (end) {
    case LogInEnd::Done: break;
    case LogInEnd::Refused:
        // The link has logged off in order and said why.
        Form_Unload();
        return false;
    case LogInEnd::Cancelled:
        // Still on line: the link ends with the log-off message, and the box says so.
        Form_Unload();
        EndLink();
        ui::MsgBox(GetLangText(TextLoggedOff), ui::vbInformation, GetLangText(2280));
        return false;
    case LogInEnd::Failed:
        // Cleared before the form unloads and the message shows, so that whatever runs meanwhile
        // already finds the program off line.
        OnlineFlag = vbFalse;
        Form_Unload();
        ui::MsgBox(GetLangText(2227), ui::vbCritical, GetLangText(2228));
        EndLink();
        return false;
    }
    if (flag5_ != NotRead)
        Mmc860Flag5 = flag5_;
    if (flag25_ != NotRead)
        Mmc860Flag25 = flag25_;
    SetProgramMode(ModeOnline);
    EnableLinkTimers(vbTrue);
    return true;
}

// A whole-database transfer is pending: the file must belong to the connected system's country and
// model family and be of the current version; then the transfer dialogs take over with the file as
// SystemDb.
void frmPW::TransferCheck()
{
    Form_Unload();
    if (CountryCode != fileCountry_) {
        ui::MsgBox(GetLangText(2221), ui::vbCritical, GetLangText(2222));
        RefuseTransfer();
        return;
    }
    // The test for 0 is needed by itself: two models without a family, say 22 and 25, would
    // otherwise compare as equal and pass.
    if (ModelFamily(SystemModel) == 0 || ModelFamily(SystemModel) != ModelFamily(fileModel_)) {
        ui::MsgBox(GetLangText(2223) + CrLf + GetLangText(2224), ui::vbCritical, GetLangText(2225));
        RefuseTransfer();
        return;
    }
    // A download replaces the file: one the user may not replace is refused before anything is asked.
    if (const QString refusal = TransferKind == 2 ? ReplaceRefusal(DbPath) : QString(); !refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation);
        RefuseTransfer();
        return;
    }
    const MainServices &services = Services();
    const std::function<void()> next = TransferKind == 1 ? FileHooks().ShowCompare : FileHooks().ShowSelectItem;
    const bool upgrade = fileVersion_ < CurrentDbVersion;
    try {
        // An older file is brought up to date before it is opened as SystemDb. VersionUpRunning is
        // on only around the upgrade and is cleared in the catch as well, since an error can leave
        // the block early.
        if (upgrade) {
            VersionUpRunning = vbTrue;
            SystemDb.Close();
            const bool upgraded = services.UpgradeDatabase(fileVersion_);
            VersionUpRunning = vbFalse;
            if (!upgraded) {
                RefuseTransfer();
                return;
            }
        } else {
            SystemDb.Close();
        }
        SystemDb = dao::Database::Open(DbPath);
    } catch (const runtime::RuntimeError &) {
        VersionUpRunning = vbFalse;
        ui::MsgBox(FileMessage(TextUnreadableFile, DbPath), ui::vbCritical);
        RefuseTransfer();
        return;
    }
    // Called outside the try, so an error in the transfer's own dialog is not reported as an
    // unreadable file.
    next();
}

// The file does not go to the transfer: the connection's scratch database is SystemDb again.
void frmPW::RefuseTransfer()
{
    const QString scratch = runtime::ScratchFile(QStringLiteral("workdb.mdb"));
    runtime::SkipOnError([&] {
        // Both paths are cleaned before comparing, so a different spelling such as a doubled slash
        // does not cause a needless reopening. A database that is already the scratch one stays
        // open.
        if (!SystemDb.IsOpen() || QDir::cleanPath(SystemDb.Path()) != QDir::cleanPath(scratch)) {
            SystemDb.Close();
            SystemDb = dao::Database::Open(scratch);
        }
    });
    // Stands outside the skipped block, so the pending transfer ends even if the scratch database
    // could not be opened.
    TransferKind = 0;
}

// ---------------------------------------------------------------- Cancel

void frmPW::cmdCancel_Click()
{
    if (ui::MsgBox(GetLangText(2200), ui::vbYesNo + ui::vbQuestion, GetLangText(2201)) != ui::vbYes)
        return;
    Form_Unload();
    // With a transfer pending, only the dialog goes away and the connection stays up; off line
    // there is no link to end.
    if (OnlineFlag == vbTrue && TransferKind == 0)
        EndLink();
}

void ShowPasscodeDialog()
{
    const std::unique_ptr<frmPW> dialog = ui::MakeForm<frmPW>(MainForm);
    if (!dialog->IsUnloaded())
        ShowModal(dialog.get());
    // Catches a form that stopped showing without being unloaded; after this the destructor finds
    // nothing left to do.
    if (!dialog->IsUnloaded())
        dialog->Form_Unload();
}
