/*
 * Makes a new system file from the template and runs the dialog that asks for its country, system
 * and passcode. The dialog's choices go into the shared CountryCode and SystemModel, which the
 * making of the file reads; they are put back when no file comes of it. The file is built as a
 * working copy, with SystemDb open on it, and filled in one transaction. Offline, the copy then
 * takes the file's name and is opened there. Online, the copy is handed to the download through
 * NewFileWork and dropped afterwards unless it has taken the file's place.
 */
#include "shell/file/frmNewPW.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/WorkingCopies.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/file/DialNumberPlan.h"
#include "shell/file/FileDialog.h"
#include "shell/file/FileHooks.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"
#include "shell/file/PasscodeBox.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/main/MmcTree.h"
#include "shell/main/ProgramMode.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// Loading and unloading must report the same index.
constexpr int NewPWFormIndex = 10;
// Loaded as it shows: its title, texts and what it read of the file (or the system).
const ui::FormRegistration newFileForm{frmNewPW::staticMetaObject, nullptr, [](QWidget *opener) {
                                           auto *form = new frmNewPW(opener);
                                           form->Form_Load();
                                           return form;
                                       }};
// What the dial-number plan and the file's own row add to the template's copy while they are written,
// at most: the pages they fill (a whole download of every table adds 11 pages of 4 KB) and the
// engine's journal of the pages they change.
constexpr qint64 NewFilePlanRoom = 128 * 1024;

// Qt turns backslashes into slashes only on Windows, so they are replaced by hand first.
QString LocalPath(const QString &path)
{
    return QDir::fromNativeSeparators(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// The hourglass pointer while a command runs, the normal pointer on every way out.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override pointers on a stack, one restore for each set. A copied object would
    // restore twice, so copying is ruled out.
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// The first row of "SELECT * FROM file_info WHERE system_id =" model whose country mask has "1" at
// the country's position, as the recordset's current row; false when there is none.
bool FindOwnFileInfoRow(dao::Recordset &rs, quint8 country)
{
    // An empty recordset has no row for MoveLast to go to, so it is answered first.
    if (rs.EOF())
        return false;
    rs.MoveLast();
    rs.MoveFirst();
    for (; !rs.EOF(); rs.MoveNext()) {
        const QVariant mask = rs.Value(QStringLiteral("country_mask"));
        // Country 23 reads the 24th character. A Null mask, or one too short for the code, doesn't
        // match.
        if (!dao::IsNull(mask) && runtime::CStr(mask).mid(country, 1) == QLatin1String("1"))
            return true;
    }
    return false;
}

// Major and minor make one number: major "3" and minor "15" give 315.
qint16 RowVersion(const dao::Recordset &rs)
{
    return qint16(runtime::Val(runtime::CStr(rs.Value(QStringLiteral("ver_major")))) * 100 +
                  runtime::Val(runtime::CStr(rs.Value(QStringLiteral("ver_minor")))));
}

QString FileInfoQuery(quint8 model)
{
    return QStringLiteral("SELECT * FROM file_info WHERE system_id =") + QString::number(model);
}

// The version of the template's row for the model and country; nullopt when the template has no such
// row. Raises when the template cannot be read.
std::optional<qint16> TemplateRowVersion(quint8 model, quint8 country)
{
    dao::Database templ = dao::Database::Open(TemplateDatabasePath(), dao::ReadOnly);
    dao::Recordset rs = templ.OpenRecordset(FileInfoQuery(model), dao::Snapshot);
    std::optional<qint16> version;
    if (FindOwnFileInfoRow(rs, country))
        version = RowVersion(rs);
    rs.Close();
    templ.Close();
    return version;
}

// Marks the new file's own row in SystemDb; raises when the file has none.
qint16 MarkOwnFileInfoRow(const QString &countryName, const QString &passcode)
{
    // The row is looked up by the shared SystemModel and CountryCode, so both must hold the new
    // file's values before this is called.
    dao::Recordset rs = SystemDb.OpenRecordset(FileInfoQuery(SystemModel), dao::Dynaset);
    // Raising, rather than returning, takes the caller to its handler, which rolls back the plan
    // written before this.
    if (!FindOwnFileInfoRow(rs, CountryCode))
        throw runtime::RuntimeError(runtime::ErrNoCurrentRecord, FileText(TextNoFileInfoRow));
    rs.Edit();
    rs.SetValue(QStringLiteral("country_id"), CountryCode);
    rs.SetValue(QStringLiteral("country_name"), countryName);
    rs.SetValue(QStringLiteral("passcode"), passcode);
    rs.SetValue(QStringLiteral("use"), true);
    rs.Update();
    const qint16 version = RowVersion(rs);
    rs.Close();
    return version;
}

// The shared state that OK changes before the file exists; put back when the file is not made.
struct NewFileState {
    // The members take the shared values at the moment the object is made, so it must be made
    // before the first of them changes.
    quint8 country = CountryCode;
    quint8 model = SystemModel;
    qint16 flag5 = Mmc860Flag5;
    void Restore() const
    {
        CountryCode = country;
        SystemModel = model;
        Mmc860Flag5 = flag5;
    }
};

} // namespace

// The order counts: the dialog selects the first model of the list.
QList<quint8> ModelsForCountry(quint8 countryCode)
{
    if (countryCode == 0 || countryCode == 1)
        return {9, 10, 11, 13, 14, 15};
    if (countryCode == 23)
        return {16};
    return {9, 16};
}

// A template of 1,048,576 bytes asks for 1,179,648, the plan's 131,072 included.
qint64 NewFileRoom()
{
    return QFileInfo(LocalPath(TemplateDatabasePath())).size() + NewFilePlanRoom;
}

// Returns the path of the finished copy, with SystemDb open on it and nothing yet changed at
// `path`, or "" after a failure. CountryCode and SystemModel must be set beforehand. The caller
// owns the copy: it has to put it in place or remove it.
QString MakeNewSystemFileCopy(const QString &path, const QString &countryName, const QString &passcode, qint16 &version)
{
    // The template must describe the model in the country; a missing or unreadable template is
    // reported by the copy below.
    std::optional<qint16> templateVersion;
    // Tells a template that could not be read from one that was read but lacks the row. Both leave
    // `templateVersion` empty, but only the second is reported here.
    bool templateRead = false;
    try {
        templateVersion = TemplateRowVersion(SystemModel, CountryCode);
        templateRead = true;
    } catch (const runtime::RuntimeError &) {
    }
    if (templateRead && !templateVersion) {
        ui::MsgBox(FileMessage(TextNoFileInfoRow, path), ui::vbCritical);
        return {};
    }

    // The refusal and the room are checked before a copy is made, so these two ways out leave
    // nothing to remove.
    const runtime::FileReplacement replacing(path);
    if (const QString refusal = ReplaceRefusal(path); !refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation);
        return {};
    }
    if (!HasRoomBeside(path, NewFileRoom()))
        return {};
    // Noted before SystemDb moves to the copy, since a failure further down opens this file again.
    const QString previousPath = SystemDb.IsOpen() ? SystemDb.Path() : QString();
    TidyLeftoversOf(replacing.Target());
    const QString temp = replacing.CreateWork(QStringLiteral("%1.XXXXXX.new"));
    if (temp.isEmpty()) {
        ui::MsgBox(GetLangText(9341) + QStringLiteral("\r\n") + QDir::toNativeSeparators(path), ui::vbCritical);
        return {};
    }
    if (!CreateDatabaseFromTemplate(temp)) {
        QFile::remove(temp);
        return {};
    }

    // ActiveVersion is shared by the whole program, so it is lent to the plan only for the time of
    // the writing and put back on both ways out.
    const qint16 savedActiveVersion = ActiveVersion;
    try {
        // The items of the plan are those of the new file's version.
        if (templateVersion)
            ActiveVersion = *templateVersion;
        // The plan and the file's own row go in together. Without the commit neither stays.
        SystemDb.BeginTrans();
        InitialDialNumberPlan();
        version = MarkOwnFileInfoRow(countryName, passcode);
        SystemDb.CommitTrans();
        ActiveVersion = savedActiveVersion;
        return temp;
    } catch (const runtime::RuntimeError &error) {
        ActiveVersion = savedActiveVersion;
        if (SystemDb.IsOpen()) {
            // Open levels are rolled back before the close, and the file is closed before it is
            // removed.
            while (SystemDb.TransactionLevel() > 0)
                runtime::SkipOnError([] { SystemDb.Rollback(); });
            SystemDb.Close();
        }
        QFile::remove(LocalPath(temp));
        // An error in opening the earlier file is passed over, so that the message below tells the
        // reason the new file failed.
        if (!previousPath.isEmpty())
            runtime::SkipOnError([&] { SystemDb = dao::Database::Open(previousPath); });
        // The disk filled while the plan was written.
        const runtime::NoRoom noRoom{NewFileRoom(), runtime::FreeDiskSpace(replacing.Folder()),
                                     QDir::toNativeSeparators(replacing.Folder())};
        ui::MsgBox(error.Number() == runtime::ErrDiskFull
                       ? NoRoomMessage(noRoom)
                       : error.Description() + QStringLiteral("\r\n") + QDir::toNativeSeparators(path),
                   ui::vbCritical);
        return {};
    }
}

bool MakeNewSystemFile(const QString &path, const QString &countryName, const QString &passcode, qint16 &version)
{
    // Must be read before the copy is made: afterwards SystemDb stands on the copy, and its path
    // would no longer lead back to the user's earlier file.
    const QString previousPath = SystemDb.IsOpen() ? SystemDb.Path() : QString();
    const QString temp = MakeNewSystemFileCopy(path, countryName, passcode, version);
    if (temp.isEmpty())
        return false;
    try {
        // The copy is closed before it takes the file's name, and SystemDb is then opened under
        // the final path, so that later saves go to the file and not to a name that is gone.
        SystemDb.Close();
        // A refused commit is raised as an error to share the clean-up below with a failed open.
        if (!runtime::FileReplacement(path).Commit(temp))
            throw runtime::RuntimeError(runtime::ErrCannotOpenFile, GetLangText(9341));
        SystemDb = dao::Database::Open(path);
        return true;
    } catch (const runtime::RuntimeError &error) {
        SystemDb.Close();
        QFile::remove(LocalPath(temp));
        if (!previousPath.isEmpty())
            runtime::SkipOnError([&] { SystemDb = dao::Database::Open(previousPath); });
        ui::MsgBox(error.Description() + QStringLiteral("\r\n") + QDir::toNativeSeparators(path), ui::vbCritical);
        return false;
    }
}

void DropNewFileCopy(const QString &copy)
{
    const bool open = SystemDb.IsOpen() && QFileInfo(SystemDb.Path()) == QFileInfo(copy);
    // After a whole download the copy has taken the file's name: nothing stands under the old name
    // and SystemDb is open elsewhere, so there is nothing to do. An open SystemDb is still closed
    // when its file has vanished.
    if (copy.isEmpty() || (!open && !QFileInfo::exists(copy)))
        return;
    if (open) {
        SystemDb.Close();
        TransferKind = 0;
        // While online the program goes on with its scratch database as SystemDb. Failing to open
        // it is passed over, and SystemDb then stays closed.
        if (OnlineFlag == vbTrue)
            runtime::SkipOnError([] { SystemDb = dao::Database::Open(runtime::ScratchFile(QStringLiteral("workdb.mdb"))); });
    }
    for (const QString &file : {copy, copy + QStringLiteral("-journal")})
        QFile::remove(file);
    // The record goes last. A run killed before this line leaves the copy on record, so a later
    // tidy can still prove it the program's and remove it.
    runtime::ForgetWorkingCopy(copy);
}

// ---------------------------------------------------------------- the window

frmNewPW::frmNewPW(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNewPW"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Create a New File "));

    auto *grid = new QGridLayout(this);
    const char *labelNames[4] = {"lblLabels(0)", "lblLabels(1)", "lblLabels(2)", "lblLabels(3)"};
    const char *labelTexts[4] = {"Country", "System", "Password", "Confirm"};
    for (int i = 0; i < 4; ++i) {
        lblLabels[i] = new QLabel(QString::fromLatin1(labelTexts[i]), this);
        lblLabels[i]->setObjectName(QString::fromLatin1(labelNames[i]));
        // The labels get tags 351 to 354 in row order and the buttons 355 and 356. They must be
        // set before Form_Load has the form translated; the English texts are only the start.
        SetTag(lblLabels[i], 351 + i);
        grid->addWidget(lblLabels[i], i, 0);
    }
    cboCountry = new QComboBox(this);
    cboCountry->setObjectName(QStringLiteral("cboCountry"));
    cboSystem = new QComboBox(this);
    cboSystem->setObjectName(QStringLiteral("cboSystem"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtConfirm = new QLineEdit(this);
    txtConfirm->setObjectName(QStringLiteral("txtConfirm"));
    MakePasscodeBox(txtPassword);
    MakePasscodeBox(txtConfirm);
    grid->addWidget(cboCountry, 0, 1);
    grid->addWidget(cboSystem, 1, 1);
    grid->addWidget(txtPassword, 2, 1);
    grid->addWidget(txtConfirm, 3, 1);

    auto *buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    SetTag(cmdOk, 355);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    SetTag(cmdCancel, 356);
    for (QPushButton *button : {cmdOk, cmdCancel}) {
        // A dialog presses its default button when Return is typed in a box. Turned off here,
        // because Return in the first box only moves on to the second, and in the second it runs
        // OK through the connection below.
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(cboCountry, &QComboBox::currentIndexChanged, this, [this] { cboCountry_Click(); });
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] { txtPassword_KeyDown(Qt::Key_Return); });
    connect(txtConfirm, &QLineEdit::returnPressed, this, [this] { txtConfirm_KeyDown(Qt::Key_Return); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmNewPW::~frmNewPW()
{
    // Covers a form destroyed without being closed; the flags keep a form from being unloaded
    // twice, or before it was loaded.
    if (loaded_ && !unloaded_)
        Form_Unload();
}

void frmNewPW::Form_Load()
{
    // Filling the country box changes its index and so fires cboCountry_Click. The flag makes that
    // handler do nothing until both lists are ready.
    loading_ = true;
    loaded_ = true;
    DialogFormLoaded(NewPWFormIndex, this);
    setWindowTitle(GetLangText(350));
    TranslateForm(this);

    countries_ = OpenItemRows(812);
    models_ = OpenItemRows(1000);

    // Online the new file is for the connected system, so the boxes show its country and model and
    // can't be changed.
    if (OnlineFlag == vbTrue) {
        chosenCountry_ = CountryCode;
        cboCountry->addItem(GetItemText(countries_, CountryCode));
        cboSystem->addItem(GetItemText(models_, SystemModel));
        cboCountry->setCurrentIndex(0);
        cboSystem->setCurrentIndex(0);
        cboCountry->setEnabled(false);
        cboSystem->setEnabled(false);
    } else {
        // The country list sorts itself alphabetically.
        for (int code = 0; code <= 46; ++code) {
            const QString name = GetItemText(countries_, qint16(code));
            if (name.isEmpty())
                continue;
            int at = 0;
            // Each name goes before the first one that sorts after it, whatever the case: "Italy"
            // between "France" and "Spain" lands at 1. Equal names keep the order of their codes.
            while (at < cboCountry->count() && cboCountry->itemText(at).compare(name, Qt::CaseInsensitive) <= 0)
                ++at;
            cboCountry->insertItem(at, name);
        }
        // The country of code 1 is offered first, with its models.
        const int preselected = cboCountry->findText(GetItemText(countries_, 1), Qt::MatchExactly);
        cboCountry->setCurrentIndex(preselected >= 0 ? preselected : (cboCountry->count() > 0 ? 0 : -1));
        // The change handler is silent while loading, so the country and its models are set by
        // hand.
        chosenCountry_ = quint8(GetItemCode(countries_, runtime::Trim(cboCountry->currentText())));
        FillModelList(chosenCountry_);
    }
    loading_ = false;
}

void frmNewPW::Form_Activate()
{
    txtPassword->setFocus();
}

// May be called more than once: OK, Cancel, the destructor and ShowNewFileDialog all end here, and
// only the first call acts. The passcode boxes are emptied on this way too, so a cancelled dialog
// keeps no typed secret.
void frmNewPW::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    countries_.Close();
    models_.Close();
    ClearPasscodeBox(txtPassword);
    ClearPasscodeBox(txtConfirm);
    DialogFormUnloaded(NewPWFormIndex);
    done(QDialog::Rejected);
    hide();
}

// The box holds only the models' texts. OK turns the chosen text back into its code, so two models
// of one country need different texts.
void frmNewPW::FillModelList(quint8 countryCode)
{
    cboSystem->clear();
    for (quint8 model : ModelsForCountry(countryCode))
        cboSystem->addItem(GetItemText(models_, model));
    cboSystem->setCurrentIndex(cboSystem->count() > 0 ? 0 : -1);
}

void frmNewPW::cboCountry_Click()
{
    if (loading_ || !loaded_)
        return;
    // The code is found again from the shown name, because the sorted list no longer follows the
    // codes.
    chosenCountry_ = quint8(GetItemCode(countries_, runtime::Trim(cboCountry->currentText())));
    FillModelList(chosenCountry_);
}

void frmNewPW::txtPassword_KeyDown(int keyCode)
{
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == 13)
        txtConfirm->setFocus();
}

void frmNewPW::txtConfirm_KeyDown(int keyCode)
{
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == 13)
        cmdOk_Click();
}

void frmNewPW::cmdOk_Click()
{
    if (unloaded_)
        return;
    // Held in an optional so that the hourglass can end before a message box opens. It is built in
    // place because the class can't be copied.
    std::optional<BusyPointer> busy(std::in_place);

    // A passcode of exactly 4 characters, not all blank (blanks around it are not stored).
    const QString typed = txtPassword->text();
    const QString passcode = runtime::Trim(typed);
    // The length is tested on the text as typed, blankness on the trimmed one: "ab" with two
    // blanks passes and is stored as "ab", while "abc" and four blanks are refused.
    if (typed.size() != 4 || passcode.isEmpty()) {
        busy.reset();
        ui::MsgBox(GetLangText(2202), ui::vbInformation, GetLangText(2024));
        ClearPasscodeBox(txtPassword);
        ClearPasscodeBox(txtConfirm);
        txtPassword->setFocus();
        return;
    }
    // Both sides are compared without the blanks around them, in the form that is stored, so "ab"
    // confirms "ab" with two blanks.
    if (passcode != runtime::Trim(txtConfirm->text())) {
        busy.reset();
        ui::MsgBox(GetLangText(2204), ui::vbCritical, GetLangText(2024));
        ClearPasscodeBox(txtConfirm);
        txtConfirm->setFocus();
        return;
    }

    const bool online = OnlineFlag != vbFalse;
    // Only hidden, not unloaded: the boxes and the item rows are still read below.
    hide();

    // Taken before the shared values change, so that a failure can put back the country and model
    // of the file that was open.
    const NewFileState saved;
    const QString countryName = runtime::Trim(cboCountry->currentText());
    if (!online) {
        CountryCode = quint8(GetItemCode(countries_, countryName));
        SystemModel = quint8(GetItemCode(models_, runtime::Trim(cboSystem->currentText())));
        Mmc860Flag5 = vbFalse;
    }
    ClearPasscodeBox(txtPassword);
    ClearPasscodeBox(txtConfirm);

    qint16 version = 0;
    if (online) {
        // The download fills the new file, made beside the file it is to replace: it takes that file's
        // place only when the download has ended whole, and goes on every other way out (Cancel at
        // the list of items, a refused or lost download, a window closed).
        const QString copy = MakeNewSystemFileCopy(DbPath, countryName, passcode, version);
        busy.reset();
        if (copy.isEmpty()) {
            saved.Restore();
            Form_Unload();
            return;
        }
        // Set only while the item list and its download run, and cleared before the copy is
        // dropped, so that it doesn't go on naming a file that is gone.
        NewFileWork = copy;
        FileHooks().ShowSelectItem();
        NewFileWork.clear();
        DropNewFileCopy(copy);
        Form_Unload();
        return;
    }

    const bool made = MakeNewSystemFile(DbPath, countryName, passcode, version);
    busy.reset();
    if (!made) {
        saved.Restore();
        Form_Unload();
        return;
    }

    // The mode first, so that the MMC list is built for the new file's version.
    SourceVersion = version;
    try {
        SetProgramMode(ModeOffline);
        LoadMmcList(ListBitTree, MmcList);
        ShowMmcTree();
    } catch (const runtime::RuntimeError &error) {
        ui::MsgBox(error.Description(), ui::vbCritical);
        SetProgramMode(ModeClosed);
    }
    Form_Unload();
}

void frmNewPW::cmdCancel_Click()
{
    if (ui::MsgBox(GetLangText(2200), ui::vbYesNo + ui::vbQuestion, GetLangText(2201)) == ui::vbYes)
        Form_Unload();
}

void frmNewPW::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// Escape arrives here. It asks the same question as Cancel, and as the base class isn't called,
// the answer No leaves the dialog open.
void frmNewPW::reject()
{
    cmdCancel_Click();
}

void ShowNewFileDialog()
{
    const std::unique_ptr<frmNewPW> dialog = ui::MakeForm<frmNewPW>(MainForm);
    // Loading may already have ended the form, so it is tested before showing. The second test
    // catches a dialog that was closed without OK or Cancel having unloaded it.
    if (!dialog->IsUnloaded())
        ShowModal(dialog.get());
    if (!dialog->IsUnloaded())
        dialog->Form_Unload();
}
