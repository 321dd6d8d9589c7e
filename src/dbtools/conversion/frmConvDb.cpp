/*
 * Runs the window that converts a database file to another model. A chosen file first passes
 * through the passcode step, where it is read, upgraded in a scratch copy if its version is old,
 * and checked table by table; only then do the targets open up. The path in lblSource marks the
 * accepted source, while SourcePath may already name a candidate that can still be refused, in
 * which case the earlier source's state is put back. The target choices and the card grid fill
 * TargetModel and CardMoves, and Start hands them to RunConversion in one request.
 */
#include "dbtools/conversion/frmConvDb.h"

#include "dbtools/conversion/ConvRun.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/file/FileCheck.h"
#include "shell/file/FileDialog.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"
#include "shell/file/PasscodeBox.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/main/MainHooks.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

using conversion::Family;

namespace {

const ui::FormRegistration convDbForm{frmConvDb::staticMetaObject, nullptr, ui::WithParent<frmConvDb>};

// The width of the window in twips.
constexpr int ConvWidth = 7740;

// New texts of the window.
constexpr qint16 TextThreeWrongPasscodes = 12450;
constexpr qint16 TextNotAFileName = 12451;
constexpr qint16 TextTargetIsSource = 12452;
constexpr qint16 TextConversionFailed = 12453;
constexpr qint16 TextSourceTableUnreadable = 12454; // names the table (%1)
constexpr qint16 TextSourceFieldUnreadable = 2571;  // names the table (%1) and the field (%2)
constexpr qint16 TextTemplateMissing = 9340;
// The closing message of a conversion that leaves nothing on the check list (within one family).
constexpr qint16 TextNothingToCheck = 12761;
constexpr qint16 TextPasscodeFrame = 2637; // the frame that asks for the source's passcode

// The order is shared: the first five names match the numeric values of Family and the labels in
// lblSystem, and all six match the option buttons, whose index decides the target model. The sixth
// can only be a target, so it has no label.
const char *const ConvFamilyNames[] = {"Vemo100 MEM3", "Vemo100 MEM4", "Vemo500M", "Vemo500L", "Vemo500MP", "Vemo500LP"};
// The position of a kind is its distance from the first model of a family. With the base 9,
// "Hotel" at position 2 stands for model 11.
const char *const ConvKindNames[] = {"Standard", "Enhanced", "Hotel", "All"};

constexpr quint32 ConvCyan = 0xFFFF00;
constexpr quint32 ConvGrey = 0xC0C0C0;

// The colour numbers hold blue in the high byte and red in the low one, the reverse of QColor's
// argument order. 0xFFFF00 thus has red 0, green 255 and blue 255, which is cyan.
QString ConvColour(quint32 bgr)
{
    const QColor c(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    return QStringLiteral("QLabel { background-color: %1; color: black; border: 1px solid gray; }").arg(c.name());
}

int ConvPixels(int twips)
{
    return twips / grid::TwipsPerPixel;
}

// Ties the wait pointer to a scope, so that each early return of cmdStart_Click takes it down
// again. Override cursors form a stack in Qt, and one left behind would stay on the whole
// application.
class ConvBusyPointer {
public:
    ConvBusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ConvBusyPointer() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Builds three frames in one column. The selection and passcode frames take turns, and the card
// frame below them shows only when SetTall asks for it. Form_Load comes last because it translates
// and fills the controls made here.
frmConvDb::frmConvDb(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConvDb"));
    setWindowTitle(QStringLiteral("Database Conversion"));
    SetTag(this, 220);

    auto *outer = new QVBoxLayout(this);
    // The fixed size constraint makes the window follow its layout's size hint, so it shrinks and
    // grows as frames are hidden and shown, and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(ConvPixels(ConvWidth));

    // The selection frame.
    fraSelect = new QGroupBox(QStringLiteral("Select  database  file"), this);
    SetTag(fraSelect, 9326);
    auto *select = new QGridLayout(fraSelect);
    auto *sourceLabel = new QLabel(QStringLiteral("Source"), fraSelect);
    SetTag(sourceLabel, 222);
    lblSource = new QLabel(fraSelect);
    lblSource->setFrameShape(QFrame::Panel);
    lblSource->setFrameShadow(QFrame::Sunken);
    lblSource->setMinimumWidth(300);
    // With the Ignored policy a long path does not widen the window; it is cut off at the label's
    // edge, and the tooltip set on acceptance carries it in full.
    lblSource->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cmdSource = new QPushButton(QStringLiteral("..."), fraSelect);
    cmdSource->setFixedWidth(30);
    select->addWidget(sourceLabel, 0, 0);
    select->addWidget(lblSource, 0, 1, 1, 4);
    select->addWidget(cmdSource, 0, 5);
    auto *labels = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        lblSystem[i] = new QLabel(QString::fromLatin1(ConvFamilyNames[i]), fraSelect);
        lblSystem[i]->setAlignment(Qt::AlignCenter);
        lblSystem[i]->setStyleSheet(ConvColour(ConvGrey));
        labels->addWidget(lblSystem[i]);
    }
    select->addLayout(labels, 1, 0, 1, 6);
    prgConv = new QProgressBar(fraSelect);
    prgConv->setTextVisible(false);
    prgConv->hide();
    select->addWidget(prgConv, 2, 0, 1, 6);

    fraSystem = new QGroupBox(fraSelect);
    auto *system = new QGridLayout(fraSystem);
    for (int i = 0; i < 6; ++i) {
        optSystem[i] = new QRadioButton(QString::fromLatin1(ConvFamilyNames[i]), fraSystem);
        system->addWidget(optSystem[i], i / 3, i % 3);
        // `clicked` answers the user only. ShowConversionTargets checks a button from code, which
        // does not run optSystem_Click, so it has to set the target model itself.
        connect(optSystem[i], &QRadioButton::clicked, this, [this, i] { optSystem_Click(i); });
    }
    auto *kindLabel = new QLabel(QStringLiteral("System Kind"), fraSystem);
    SetTag(kindLabel, 2137);
    cboSystem = new QComboBox(fraSystem);
    for (const char *kind : ConvKindNames)
        cboSystem->addItem(QString::fromLatin1(kind));
    cboSystem->setEnabled(false);
    system->addWidget(kindLabel, 2, 0);
    system->addWidget(cboSystem, 2, 1);
    // `activated` is likewise sent for a user's choice and not for setCurrentIndex, so code that
    // changes the index must set TargetKind or call cboSystem_Click itself.
    connect(cboSystem, &QComboBox::activated, this, [this](int) { cboSystem_Click(); });
    select->addWidget(fraSystem, 3, 0, 1, 6);

    auto *targetLabel = new QLabel(QStringLiteral("Target"), fraSelect);
    SetTag(targetLabel, 223);
    txtName = new QLineEdit(fraSelect);
    cmdStart = new QPushButton(QStringLiteral("Start"), fraSelect);
    SetTag(cmdStart, 224);
    cmdClose = new QPushButton(QStringLiteral("Close"), fraSelect);
    SetTag(cmdClose, 102);
    select->addWidget(targetLabel, 4, 0);
    select->addWidget(txtName, 4, 1, 1, 3);
    select->addWidget(cmdStart, 4, 4);
    select->addWidget(cmdClose, 4, 5);
    outer->addWidget(fraSelect);

    // The passcode frame, in place of the selection frame while it shows.
    fraPassword = new QGroupBox(QStringLiteral("Passcode of the Database File"), this);
    SetTag(fraPassword, TextPasscodeFrame);
    auto *password = new QGridLayout(fraPassword);
    auto *passcodeLabel = new QLabel(QStringLiteral("Passcode"), fraPassword);
    SetTag(passcodeLabel, 353);
    password->addWidget(passcodeLabel, 0, 0);
    txtPassword = new QLineEdit(fraPassword);
    MakePasscodeBox(txtPassword);
    password->addWidget(txtPassword, 0, 1);
    cmdButtons[0] = new QPushButton(QStringLiteral("OK"), fraPassword);
    SetTag(cmdButtons[0], 205);
    cmdButtons[1] = new QPushButton(QStringLiteral("Cancel"), fraPassword);
    SetTag(cmdButtons[1], 225);
    password->addWidget(cmdButtons[0], 1, 0);
    password->addWidget(cmdButtons[1], 1, 1);
    password->setRowStretch(2, 1);
    fraPassword->hide();
    // Taking the selection frame's size as its minimum keeps the window from shrinking when the
    // passcode frame replaces it.
    fraPassword->setMinimumSize(fraSelect->sizeHint());
    outer->addWidget(fraPassword);

    // The card relocation frame.
    fraMove = new QGroupBox(QStringLiteral("Move the card from Vemo500M System to Vemo500L System"), this);
    fraMove->setEnabled(false);
    auto *move = new QVBoxLayout(fraMove);
    grdCard = new grid::FlexGrid(fraMove);
    // Room for the four columns and six rows of the layout, without scroll bars.
    grdCard->setFixedSize(ConvPixels(600 + 2600 + 1800 + 2400) + 4, ConvPixels(6 * 350) + 6);
    move->addWidget(grdCard);
    outer->addWidget(fraMove);

    connect(cmdSource, &QPushButton::clicked, this, [this] { cmdSource_Click(); });
    connect(cmdButtons[0], &QPushButton::clicked, this, [this] { cmdButtons_Click(0); });
    connect(cmdButtons[1], &QPushButton::clicked, this, [this] { cmdButtons_Click(1); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] { txtPassword_KeyDown(13); });
    connect(txtName, &QLineEdit::returnPressed, this, [this] { txtName_KeyDown(13); });
    grdCard->Click = [this] { grdCard_Click(); };
    // A key press prepares the cell just as a click does, so a cell reached by keyboard gets its
    // own editable state and not that of the cell clicked before.
    grdCard->KeyDown = [this](int &, int) {
        CardCellText = runtime::Trim(grdCard->TextMatrix(grdCard->Row(), grdCard->Col()));
        grdCard_Click();
    };
    grdCard->DblClick = [this] {
        if (grdCard->Editable() != 0)
            grdCard->EditCell();
    };
    grdCard->BeforeEdit = [this](int row, int col, bool &cancel) { grdCard_BeforeEdit(row, col, cancel); };
    grdCard->AfterEdit = [this](int row, int col) { grdCard_AfterEdit(row, col); };

    Form_Load();
}

frmConvDb::~frmConvDb()
{
    // The scratch copy lives as long as the window, because both the card lists and the conversion
    // read it; here it goes whichever way the window was closed.
    DropUpgradedCopy();
}

// ---------------------------------------------------------------- load and looks

void frmConvDb::Form_Load()
{
    setWindowTitle(GetLangText(220));
    TranslateForm(this);
    SourcePath.clear();
    conversion::LayoutCardGrid(*grdCard);
    SetTall(false);
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    cboSystem->setCurrentIndex(0);
    // Called by hand because setCurrentIndex does not send `activated`. It gives TargetKind a
    // start value of 0 before any source exists.
    cboSystem_Click();
    // The targets stay closed until a source has been accepted; BackToSelection opens them.
    fraSystem->setEnabled(false);
}

void frmConvDb::SetTall(bool tall)
{
    // The window takes the size its frames need: the card grid's frame shows only when tall.
    tall_ = tall;
    fraMove->setVisible(tall);
    adjustSize();
}

QString frmConvDb::KindText(int index) const
{
    // An index outside the list gives an empty text, so a model that does not fit the assumed
    // family yields a name without a kind instead of a bad access.
    return index >= 0 && index < cboSystem->count() ? cboSystem->itemText(index) : QString();
}

bool frmConvDb::IsMpSource() const
{
    // The answer follows SourceModel, which an upgrade can replace and ShowAgain puts back;
    // callers that depend on it must run after those assignments.
    return conversion::FamilyOf(SourceModel) == Family::MP500;
}

void frmConvDb::UpdateCaption(const QString &from, const QString &to)
{
    // Only what is known: no source chosen yet, the title names none.
    QString title = GetLangText(220);
    if (!from.isEmpty())
        title += QStringLiteral(" From [") + from + QStringLiteral("]");
    if (!from.isEmpty() && !to.isEmpty())
        title += QStringLiteral(" To [") + to + QStringLiteral("]");
    setWindowTitle(title);
}

void frmConvDb::keyPressEvent(QKeyEvent *event)
{
    // Enter belongs to the boxes that take it; it does not close the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // Escape in the passcode step gives the passcode up, as its Cancel does: back to the selection,
    // the source accepted before still chosen.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !fraPassword->isHidden()) {
        // Without this branch Escape would reach QDialog, which closes the whole window.
        cmdButtons_Click(1);
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------- the source

void frmConvDb::cmdSource_Click()
{
    // The window is disabled while the file dialog is open and enabled again before the result is
    // looked at, so a cancelled choice leaves it usable.
    setEnabled(false);
    ui::FileDialogOptions options;
    options.title = GetLangText(9163);
    options.flags = 4;
    options.filter = GetLangText(2141) + QStringLiteral("(*.*)|*.*|") + GetLangText(2143) + QStringLiteral("(*.ZVK)|*.ZVK|");
    options.filterIndex = 2;
    options.initDir = runtime::UserFolder(QStringLiteral("\\DB_USER"));
    options.hides = IsProvenLeftover;
    // Leftovers are tidied before the dialog lists the folder; the `hides` filter keeps those that
    // remain out of the list.
    TidyLeftovers(options.initDir);
    const QString name = ui::Current().GetOpenFileName(options);
    setEnabled(true);
    if (name.isEmpty())
        return;
    const QString source = name.contains(QLatin1Char('.')) ? name : name + QStringLiteral(".zvk");
    if (RefusedAsNotAFile(source))
        return;
    SourcePath = source;
    DbPath = SourcePath;
    TidyLeftoversOf(SourcePath);
    if (!QFileInfo::exists(SourcePath)) {
        ui::MsgBox(GetLangText(9151), ui::vbInformation);
        return;
    }
    // The count of wrong passcodes belongs to one choice of file, so it starts again here.
    wrongTries_ = 0;
    SetTall(false);
    fraSelect->hide();
    fraPassword->show();
    txtPassword->setFocus();
}

void frmConvDb::txtPassword_KeyDown(int keyCode)
{
    if (keyCode == 13)
        cmdButtons_Click(0);
}

void frmConvDb::txtName_KeyDown(int keyCode)
{
    if (keyCode == 13)
        cmdStart_Click();
}

void frmConvDb::BackToSelection()
{
    ClearPasscodeBox(txtPassword);
    fraPassword->hide();
    fraSelect->show();
    // The targets and the card grid belong to the accepted source: a passcode given up or refused
    // brings back what that source showed, and offers nothing while none is accepted.
    const bool accepted = !lblSource->text().isEmpty();
    fraSystem->setEnabled(accepted);
    SetTall(accepted && IsMpSource());
    txtName->setFocus();
}

QString frmConvDb::ReadPath() const
{
    // The label and the copy change together in ShowConversionTargets, so this path belongs to the
    // accepted source and not to a candidate still being checked.
    return upgradedCopy_.isEmpty() ? lblSource->text() : runtime::ScratchFile(upgradedCopy_);
}

void frmConvDb::DropUpgradedCopy()
{
    if (upgradedCopy_.isEmpty())
        return;
    // The file is removed before the name is cleared, as the name is the only record of which
    // scratch file to remove. A second call finds it empty and does nothing.
    runtime::RemoveScratchFile(upgradedCopy_);
    upgradedCopy_.clear();
}

// Takes the candidate from passcode to acceptance in a fixed order: file check, reading of
// file_info, passcode, model and country, upgrade if needed, then the targets. The members that
// describe the source are not touched until the passcode is right, and from there a refusal
// restores them through `shown`.
void frmConvDb::cmdButtons_Click(int index)
{
    const QString typed = runtime::Trim(txtPassword->text());
    // Button 1 is Cancel; OK with nothing typed is treated the same way and does not count as a
    // wrong passcode.
    if (index != 0 || typed.isEmpty()) {
        BackToSelection();
        return;
    }
    // The file is only read until its passcode is accepted: the shell's read-only check, no repair.
    const FileCheck check = CheckSystemFile(SourcePath);
    if (check != FileCheck::Sound) {
        ClearPasscodeBox(txtPassword);
        ui::MsgBox(FileCheckMessage(check, SourcePath), ui::vbCritical);
        BackToSelection();
        return;
    }
    QVariant passcode, model, country, countryName;
    qint16 version = 0;
    qint16 hotel = 0; // field 5 of table 860: the upgrade's steps ask for it
    try {
        dao::Database file = dao::Database::Open(SourcePath, dao::ReadOnly);
        dao::Recordset rs = file.OpenRecordset(QStringLiteral("SELECT * FROM file_info"), dao::Snapshot);
        // The older layout of ten fields holds the model in its first field.
        const bool oldLayout = rs.FieldCount() == 10;
        rs.FindFirst(QStringLiteral("use = true"));
        // A file without a row in use is raised as an error on purpose, so that it ends in the
        // same catch as a file that cannot be read and gets the same message.
        if (rs.NoMatch())
            throw runtime::RuntimeError(runtime::ErrNoCurrentRecord, QStringLiteral("No current record."));
        passcode = rs.Value(QStringLiteral("passcode"));
        model = oldLayout ? rs.Value(0) : rs.Value(QStringLiteral("System_id"));
        country = rs.Value(QStringLiteral("country_id"));
        countryName = rs.Value(QStringLiteral("country_name"));
        // The version becomes one number, field 1 times 100 plus field 2: 3 and 2 give 302, which
        // is upgraded below, while 3 and 3 give 303, which is not.
        version = qint16(runtime::Val(runtime::CStr(rs.Value(1))) * 100 + runtime::Val(runtime::CStr(rs.Value(2))));
        rs.Close();
        if (file.TableExists(QStringLiteral("860"))) {
            dao::Recordset flags = file.OpenRecordset(QStringLiteral("SELECT * FROM 860"), dao::Snapshot);
            // The table may be absent, empty or too short for field 5; in each of these cases
            // `hotel` keeps its 0. The value -1 is the database's form of true.
            if (!flags.EOF() && flags.FieldCount() > 5) {
                const QVariant five = flags.Value(5);
                hotel = IsNotSetOrZero(five) ? 0 : -1;
            }
            flags.Close();
        }
        file.Close();
    } catch (const runtime::RuntimeError &) {
        ClearPasscodeBox(txtPassword);
        ui::MsgBox(FileCheckMessage(FileCheck::Damaged, SourcePath), ui::vbCritical);
        BackToSelection();
        return;
    }
    if (dao::IsNull(passcode)) {
        ui::MsgBox(GetLangText(9150), ui::vbCritical);
        return;
    }
    QString stored = runtime::Trim(runtime::CStr(passcode));
    const bool right = PasscodesMatch(typed, stored);
    stored.fill(QChar(0));
    ClearPasscodeBox(txtPassword);
    if (!right) {
        // The first two wrong passcodes leave the frame open for another try, and the third goes
        // back to the selection.
        if (++wrongTries_ >= 3) {
            wrongTries_ = 0;
            ui::MsgBox(GetLangText(TextThreeWrongPasscodes), ui::vbCritical);
            BackToSelection();
            return;
        }
        ui::MsgBox(GetLangText(2226), ui::vbCritical, GetLangText(2024));
        txtPassword->setFocus();
        return;
    }
    wrongTries_ = 0;
    // Tested before the conversion of the two values to bytes below, so that an unset model or
    // country is refused and never taken for a number.
    if (IsNotSetByte(model) || IsNotSetByte(country)) {
        ui::MsgBox(GetLangText(9148), ui::vbCritical);
        return;
    }
    // The snapshot must be taken before the assignments that follow. Taken later, it would hold
    // the candidate's values and a refusal would bring back the wrong source.
    const ShownSource shown = Shown();
    // BackToSelection comes first and ShowAgain second: the former decides by SourceModel, which
    // still belongs to the refused file, and the latter then corrects the size of the window and
    // the enabled states.
    const auto refused = [&] {
        BackToSelection();
        ShowAgain(shown);
    };
    SourceModel = quint8(runtime::CLng(model));
    SourceCountry = quint8(runtime::CLng(country));
    SourceCountryText = StoredText(countryName);
    sourcePasscode_ = runtime::Trim(runtime::CStr(passcode));
    SystemModel = SourceModel;
    SourceVersion = version;
    ActiveVersion = SourceVersion;

    QString copy;
    if (SourceVersion < 303) {
        // The source stays as the user left it: its copy in the scratch folder is upgraded, and the
        // conversion reads that. The upgrade decides by the file's own country and hotel switch; no
        // file is open meanwhile.
        copy = QStringLiteral("convsource%1.mdb").arg(++copies_);
        QString copyError;
        if (!runtime::FileReplacement::CopyToWork(SourcePath, runtime::ScratchFile(copy), &copyError)) {
            runtime::RemoveScratchFile(copy);
            ui::MsgBox(copyError, ui::vbCritical);
            refused();
            return;
        }
        // These two settings belong to the rest of the program. They are lent to the upgrade with
        // the file's own values and put back before its result is looked at, so success and
        // failure both leave them as they were.
        const quint8 country = CountryCode;
        const qint16 flag5 = Mmc860Flag5;
        CountryCode = SourceCountry;
        Mmc860Flag5 = hotel;
        const bool upgraded = Services().UpgradeCopy(ActiveVersion, runtime::ScratchFile(copy), SourcePath);
        CountryCode = country;
        Mmc860Flag5 = flag5;
        if (!upgraded) {
            runtime::RemoveScratchFile(copy);
            refused();
            return;
        }
        // SystemModel was set from the file before the upgrade; reading it back lets a model
        // number changed by the upgrade decide the family and the targets.
        SourceModel = SystemModel;
    }
    // newCopy_ passes the copy to ShowConversionTargets. On acceptance that method moves the name
    // to upgradedCopy_ and leaves newCopy_ empty, so a name still present afterwards belongs to a
    // refused source.
    newCopy_ = copy;
    const bool accepted = ShowConversionTargets();
    // A source refused after its upgrade leaves no copy behind.
    if (!newCopy_.isEmpty())
        runtime::RemoveScratchFile(std::exchange(newCopy_, QString()));
    if (!accepted) {
        refused();
        return;
    }
    // By now lblSource names the new source, so this call also enables the targets and shows the
    // card grid if the source has one.
    BackToSelection();
}

// Records what a refused candidate may overwrite. The target kind and model are not part of it,
// because ShowConversionTargets changes them only after its last refusal.
frmConvDb::ShownSource frmConvDb::Shown() const
{
    ShownSource shown;
    shown.model = SourceModel;
    shown.country = SourceCountry;
    shown.systemModel = SystemModel;
    shown.countryText = SourceCountryText;
    shown.passcode = sourcePasscode_;
    shown.sourceVersion = SourceVersion;
    shown.activeVersion = ActiveVersion;
    shown.cards = CardMoves;
    // The texts of the grid are saved cell by cell, headings included, since a refusal can come
    // after the grid has been given the candidate's headings and cards.
    for (int r = 0; r < grdCard->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grdCard->Cols(); ++c)
            row << grdCard->TextMatrix(r, c);
        shown.cardTexts << row;
    }
    shown.cardTitle = fraMove->title();
    shown.kindEnabled = cboSystem->isEnabled();
    shown.systemEnabled = fraSystem->isEnabled();
    return shown;
}

// Counterpart of Shown. SourceModel has to be restored before SetTall, because IsMpSource reads it
// to decide whether the card grid comes back.
void frmConvDb::ShowAgain(const ShownSource &shown)
{
    SourceModel = shown.model;
    SourceCountry = shown.country;
    SystemModel = shown.systemModel;
    SourceCountryText = shown.countryText;
    sourcePasscode_ = shown.passcode;
    SourceVersion = shown.sourceVersion;
    ActiveVersion = shown.activeVersion;
    CardMoves = shown.cards;
    for (int r = 0; r < shown.cardTexts.size(); ++r)
        for (int c = 0; c < shown.cardTexts.at(r).size(); ++c)
            grdCard->SetTextMatrix(r, c, shown.cardTexts.at(r).at(c));
    fraMove->setTitle(shown.cardTitle);
    // The card grid is in view again for a source that has one (choosing a file put it away).
    SetTall(IsMpSource());
    cboSystem->setEnabled(shown.kindEnabled);
    fraSystem->setEnabled(shown.systemEnabled);
}

// Accepts or refuses the candidate. All checks come first and are chained through `refusal`: a
// step runs only while that text is empty, so the user sees the first cause alone. The default
// target and the labels are set after the last refusal, and the change of lblSource near the end
// makes the source the accepted one.
bool frmConvDb::ShowConversionTargets()
{
    const Family family = conversion::FamilyOf(SourceModel);
    if (family == Family::None || family == Family::LP500) {
        ui::MsgBox(GetLangText(9149), ui::vbCritical);
        ClearPasscodeBox(txtPassword);
        fraPassword->hide();
        fraSelect->show();
        return false;
    }
    // Every table a conversion of the source may carry is read before the source is accepted: a
    // table that cannot be read is named now, never converted as one without rows.
    const QString readPath = newCopy_.isEmpty() ? SourcePath : runtime::ScratchFile(newCopy_);
    QString refusal;
    dao::Database source, templ;
    try {
        source = dao::Database::Open(readPath, dao::ReadOnly);
    } catch (const runtime::RuntimeError &) {
        refusal = FileCheckMessage(FileCheck::Damaged, SourcePath);
    }
    if (refusal.isEmpty()) {
        try {
            templ = dao::Database::Open(TemplateDatabasePath(), dao::ReadOnly);
        } catch (const runtime::RuntimeError &) {
            refusal =
                GetLangText(TextTemplateMissing) + QStringLiteral("\r\n") + QDir::toNativeSeparators(TemplateDatabasePath());
        }
    }
    if (refusal.isEmpty()) {
        try {
            // The result tells two cases apart: without a field name the whole table could not be
            // read, otherwise the message names the table and the field.
            if (const auto unreadable = conversion::UnreadableSourceTable(source, templ, SheetInfoDb, SourceModel, SourceCountry))
                refusal = (unreadable->field.isEmpty()
                               ? GetLangText(TextSourceTableUnreadable).arg(unreadable->name)
                               : GetLangText(TextSourceFieldUnreadable).arg(unreadable->name, unreadable->field)) +
                          QStringLiteral("\r\n") + QDir::toNativeSeparators(SourcePath);
        } catch (const runtime::RuntimeError &error) {
            refusal = error.Description();
        }
    }
    // Only these two families have cards to place. FillCardGrid needs the source still open, so
    // this comes before the databases are closed.
    if (refusal.isEmpty() && (family == Family::M500 || family == Family::MP500)) {
        try {
            const bool mp = family == Family::MP500;
            fraMove->setTitle(GetLangText(mp ? 9327 : 9328));
            conversion::CardGridHeadings(*grdCard, mp);
            conversion::FillCardGrid(*grdCard, source, SheetInfoDb, mp, CardMoves);
        } catch (const runtime::RuntimeError &) {
            refusal = FileCheckMessage(FileCheck::Damaged, SourcePath);
        }
    }
    templ.Close();
    source.Close();
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbCritical);
        return false;
    }
    // From here each family turns the model into a kind by taking off its first model number, and
    // proposes a target. Model 3, for example, is in the family with base 1, so its kind is 2 and
    // the proposed target is again 2 + 1 = 3.
    const int s = SourceModel;
    QList<int> enabled;
    int selected = 0;
    bool kindEnabled = true;
    QString from, to;
    switch (family) {
    case Family::Mem3:
        TargetKind = quint8(s - 9);
        enabled = {0, 1};
        selected = 0;
        TargetModel = quint8(TargetKind + 9);
        from = QStringLiteral("Vemo100 MEM3_") + KindText(s - 9);
        to = QStringLiteral("Vemo100 MEM3_") + KindText(TargetKind);
        fraMove->setEnabled(false);
        break;
    case Family::Mem4:
        TargetKind = quint8(s - 13);
        enabled = {1};
        selected = 1;
        TargetModel = quint8(TargetKind + 13);
        from = QStringLiteral("Vemo100 MEM4_") + KindText(s - 13);
        to = QStringLiteral("Vemo100 MEM4_") + KindText(TargetKind);
        fraMove->setEnabled(false);
        break;
    case Family::M500:
        TargetKind = quint8(s - 1);
        enabled = {2, 3, 4, 5};
        selected = 2;
        TargetModel = quint8(TargetKind + 1);
        from = QStringLiteral("Vemo500M_") + KindText(s - 1);
        to = QStringLiteral("Vemo500M_") + KindText(TargetKind);
        fraMove->setEnabled(true);
        break;
    case Family::L500:
        TargetKind = quint8(s - 5);
        enabled = {3, 5};
        selected = 3;
        TargetModel = quint8(TargetKind + 5);
        from = QStringLiteral("Vemo500L_") + KindText(s - 5);
        to = QStringLiteral("Vemo500L_") + KindText(TargetKind);
        break;
    default: // 500MP
        TargetKind = 0;
        enabled = {5};
        selected = 5;
        // This family has one possible target and no choice of kind; the model moves up by 4, so
        // 33 becomes 37.
        TargetModel = quint8(s + 4);
        kindEnabled = false;
        from = QStringLiteral("Vemo500MP");
        to = QStringLiteral("Vemo500LP");
        fraMove->setEnabled(true);
        break;
    }
    // Setting the index does not run cboSystem_Click, so the TargetModel chosen in the switch
    // stays in place.
    cboSystem->setCurrentIndex(TargetKind);
    for (int i = 0; i < 6; ++i)
        optSystem[i]->setEnabled(enabled.contains(i));
    optSystem[selected]->setChecked(true);
    cboSystem->setEnabled(kindEnabled);
    UpdateCaption(from, to);
    const int highlighted = int(family);
    for (int i = 0; i < 5; ++i)
        lblSystem[i]->setStyleSheet(ConvColour(i == highlighted ? ConvCyan : ConvGrey));
    // The conversion reads the upgraded copy of this source from now on; an earlier source's is done with.
    DropUpgradedCopy();
    upgradedCopy_ = std::exchange(newCopy_, QString());
    lblSource->setText(QDir::toNativeSeparators(SourcePath));
    lblSource->setToolTip(lblSource->text());
    return true;
}

// ---------------------------------------------------------------- the target

void frmConvDb::optSystem_Click(int index)
{
    const int k = TargetKind, s = SourceModel;
    const Family family = conversion::FamilyOf(s);
    QString from, to;
    bool tall = false, kindEnabled = true;
    switch (index) {
    case 0:
        TargetModel = quint8(k + 9);
        from = QStringLiteral("Vemo100 MEM3_") + KindText(s - 9);
        to = QStringLiteral("Vemo100 MEM3_") + KindText(k);
        break;
    case 1:
        TargetModel = quint8(k + 13);
        from = family == Family::Mem3 ? QStringLiteral("Vemo100 MEM3_") + KindText(s - 9)
                                      : QStringLiteral("Vemo100 MEM4_") + KindText(s - 13);
        to = QStringLiteral("Vemo100 MEM4_") + KindText(k);
        break;
    case 2:
        TargetModel = quint8(k + 1);
        from = QStringLiteral("Vemo500M_") + KindText(s - 1);
        to = QStringLiteral("Vemo500M_") + KindText(k);
        break;
    case 3:
        // The kind is carried over to the new family: kind 2 gives 2 + 5 = model 7.
        TargetModel = quint8(k + 5);
        from = family == Family::L500 ? QStringLiteral("Vemo500L_") + KindText(s - 5)
                                      : QStringLiteral("Vemo500M_") + KindText(s - 1);
        to = QStringLiteral("Vemo500L_") + KindText(k);
        // Cards need a new place only when the source is of another family, so a 500L source keeps
        // the grid hidden.
        tall = family != Family::L500;
        break;
    case 4:
        TargetModel = 33;
        from = QStringLiteral("Vemo500M_") + KindText(s - 1);
        to = QStringLiteral("Corvane 500M");
        kindEnabled = false;
        break;
    default:
        // This target has one fixed model, so the kind plays no part in it and the kind list is
        // disabled below.
        TargetModel = 37;
        if (family == Family::M500)
            from = QStringLiteral("Vemo500M_") + KindText(s - 1);
        else if (family == Family::L500)
            from = QStringLiteral("Vemo500L_") + KindText(s - 5);
        else
            from = QStringLiteral("Corvane 500M");
        to = QStringLiteral("Corvane 500L");
        tall = family != Family::L500;
        kindEnabled = false;
        break;
    }
    UpdateCaption(from, to);
    SetTall(tall);
    cboSystem->setEnabled(kindEnabled);
}

void frmConvDb::cboSystem_Click()
{
    const int index = cboSystem->currentIndex();
    // No selection counts as kind 0, which keeps TargetKind within the range the sums below
    // expect.
    TargetKind = quint8(index < 0 || cboSystem->currentText().isEmpty() ? 0 : index);
    const Family family = conversion::FamilyOf(SourceModel);
    QString from;
    if (family == Family::Mem3 || family == Family::Mem4 || family == Family::M500 || family == Family::L500)
        from = runtime::Trim(lblSystem[int(family)]->text()) + QStringLiteral("_") +
               KindText(SourceModel - conversion::FamilyBase(family));
    else if (family == Family::MP500)
        from = runtime::Trim(lblSystem[4]->text());
    QString to;
    for (int i = 0; i < 6; ++i) {
        if (!optSystem[i]->isChecked())
            continue;
        to = optSystem[i]->text() + QStringLiteral("_") + KindText(TargetKind);
        // The bases are in the order of the first four buttons. With kind 1 the second button
        // gives 1 + 13 = 14; the last two buttons take 33 and 37 whatever the kind is.
        static const int bases[] = {9, 13, 1, 5};
        TargetModel = quint8(i < 4 ? TargetKind + bases[i] : i == 4 ? 33 : 37);
    }
    // Without a source `from` is empty and the caption names neither side, as happens on the call
    // from Form_Load.
    UpdateCaption(from, to);
}

void frmConvDb::cmdClose_Click()
{
    reject();
}

// ---------------------------------------------------------------- the card grid

void frmConvDb::grdCard_Click()
{
    // The text is kept before an edit can start, because grdCard_AfterEdit writes it back when the
    // choice is not accepted.
    CardCellText = runtime::Trim(grdCard->TextMatrix(grdCard->Row(), grdCard->Col()));
    // Column 3 holds the target place and is the only one the user can change, and then only in
    // rows that CardRowMovable allows.
    const bool editable = grdCard->Col() == 3 && conversion::CardRowMovable(*grdCard, grdCard->Row());
    grdCard->SetEditable(editable ? 2 : 0);
}

void frmConvDb::grdCard_BeforeEdit(int row, int col, bool &cancel)
{
    // Emptied first, so that an edit cancelled below leaves no list of another row for
    // grdCard_AfterEdit to pick from.
    cardList_.clear();
    if (col != 3 || !conversion::CardRowMovable(*grdCard, row)) {
        grdCard->SetComboList(QString());
        cancel = true;
        return;
    }
    try {
        dao::Database source = dao::Database::Open(ReadPath(), dao::ReadOnly);
        // The list is built anew for each edit from the card text in column 2 and the source file.
        // cardList_ is kept beside the combo texts because the index chosen there is used to look
        // up the place here.
        cardList_ = conversion::CardTargetList(grdCard->TextMatrix(row, 2), IsMpSource(), source);
        source.Close();
    } catch (const runtime::RuntimeError &) {
        cancel = true;
        return;
    }
    grdCard->SetComboList(conversion::CardComboList(cardList_));
}

void frmConvDb::grdCard_AfterEdit(int row, int col)
{
    if (col != 3 || row < 2 || row > 5)
        return;
    const int index = grdCard->ComboIndex();
    if (index < 0 || index >= cardList_.size()) {
        // Not an entry of the list: the row keeps its place.
        grdCard->SetTextMatrix(row, col, CardCellText);
        return;
    }
    // Rows 2 to 5 of the grid stand for entries 0 to 3 of CardMoves, so row 4 changes entry 2.
    // When the choice is turned down, the user is told and the cell gets its earlier text back, so
    // that grid and moves agree.
    if (!conversion::ChooseCardTarget(CardMoves, row - 2, cardList_.at(index))) {
        ui::MsgBox(GetLangText(9158), ui::vbInformation);
        grdCard->SetTextMatrix(row, col, CardCellText);
        return;
    }
    // The new text becomes the one to return to if a later choice in this cell is turned down.
    CardCellText = runtime::Trim(grdCard->TextMatrix(row, col));
}

// ---------------------------------------------------------------- Start

void frmConvDb::cmdStart_Click()
{
    setEnabled(false);
    ConvBusyPointer busy;
    // Common exit for the refusals: it shows the reason and enables the window again. It returns
    // nothing, which lets the callers write `return tell(...)`.
    const auto tell = [this](const QString &text) {
        ui::MsgBox(text, ui::vbInformation);
        cboSystem->setEnabled(false);
        setEnabled(true);
    };
    const QString accepted = lblSource->text();
    if (accepted.isEmpty())
        return tell(GetLangText(9152));
    // The user's own file is tested even when a scratch copy will be read, and the target path is
    // derived from it too, so the result does not land in the scratch folder.
    if (!QFileInfo::exists(accepted))
        return tell(GetLangText(9153));
    conversion::TargetRefusal refusal = conversion::TargetRefusal::None;
    const QString target = conversion::TargetPathFor(accepted, txtName->text(), &refusal);
    switch (refusal) {
    case conversion::TargetRefusal::Empty: return tell(GetLangText(9154));
    case conversion::TargetRefusal::NotPlain: return tell(GetLangText(TextNotAFileName));
    case conversion::TargetRefusal::IsSource: return tell(GetLangText(TextTargetIsSource));
    case conversion::TargetRefusal::None: break;
    }
    if (const QString refusal = ReplaceRefusal(target); !refusal.isEmpty())
        return tell(refusal);
    // The user declined, so there is nothing to report; the window only has to be enabled again.
    if (!AgreesToReplace(target, QString(), GetLangText(9155) + QStringLiteral("\r\n") + GetLangText(9156))) {
        setEnabled(true);
        return;
    }

    conversion::ConvRequest request;
    // For an upgraded source this is the scratch copy; the model passed below is the one read back
    // after the upgrade, so the two belong together.
    request.sourcePath = ReadPath();
    request.targetPath = target;
    request.templatePath = TemplateDatabasePath();
    request.checkListPath = conversion::CheckListPath();
    request.sheetInfo = SheetInfoDb;
    request.sourceModel = SourceModel;
    request.sourceCountry = SourceCountry;
    request.sourceCountryText = SourceCountryText;
    request.sourcePasscode = sourcePasscode_;
    request.targetModel = TargetModel;
    request.cards = CardMoves;
    request.progress = [this](int done, int total) {
        prgConv->setMaximum(total);
        prgConv->setValue(done);
        // Lets the bar repaint while the conversion runs in this same thread. User input is held
        // back, so no click or key can start a handler in the middle of the run.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    prgConv->setValue(0);
    prgConv->show();
    const conversion::ConvOutcome outcome = conversion::RunConversion(request);
    prgConv->hide();
    if (!outcome.ok) {
        // After a failure the window stays open with source, target name and card moves unchanged,
        // so the user can try again.
        ui::MsgBox(GetLangText(TextConversionFailed) + QStringLiteral("\r\n") + outcome.error, ui::vbCritical);
        setEnabled(true);
        return;
    }
    madeFile_ = target;
    // The viewer is a replaceable hook and may be empty, in which case only the closing message
    // appears.
    if (outcome.checkList && conversion::CheckListViewer())
        conversion::CheckListViewer()(this);
    ui::MsgBox(GetLangText(outcome.checkList ? 9157 : TextNothingToCheck), ui::vbInformation);
    lblSource->clear();
    txtName->clear();
    SetTall(false);
    fraSystem->setEnabled(false);
    setEnabled(true);
    accept();
}

void ShowConvDb()
{
    const std::unique_ptr<frmConvDb> window = ui::MakeForm<frmConvDb>(QApplication::activeWindow());
    // The window is owned here and destroyed when the function ends, after the modal loop; its
    // destructor then removes the scratch copy.
    ShowModal(window.get());
}

void RegisterConvDbServices()
{
    // The window is offered through Services, so callers can open it without including this form.
    Services().ShowConvDb = [] { ShowConvDb(); };
}
