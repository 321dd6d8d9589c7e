/*
 * Lets the user preview a range of a workbook, map its columns to the fields of an MMC and hand
 * both to the import run. Choosing a workbook fills the sheet list. Import then copies the range
 * into the preview grid and records where it came from. Create builds its request from that grid
 * and record, without opening the workbook again, so a preview must have been read first. While
 * the run lasts, its overwrite questions come back through a callback that waits in a nested event
 * loop, and a running flag keeps the dialog from closing or starting a second run.
 */
#include "dbtools/import/frmImport.h"

#include "platform/excel/WorkbookReader.h"
#include "platform/grid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/FreedMemory.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/common/DialogForms.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "shell/file/FileDialog.h"
#include "shell/file/FileTexts.h"
#include "shell/main/MainHooks.h"
#include "shell/startup/StartUp.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QElapsedTimer>
#include <QPalette>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

namespace {

// The constructor and the destructor report the dialog under this same index, so the two calls
// must keep agreeing.
constexpr int ImportFormIndex = 8;
const ui::FormRegistration importForm{frmImport::staticMetaObject, nullptr, ui::WithParent<frmImport>};
// Checked against the range asked for, before any cell is read. With the caption row on top the
// grid gets at most 32,767 rows.
constexpr int MaxPreviewRows = 32766;
constexpr int MaxPreviewCols = 255;
// The most cells the preview holds, from the range's first cell to its last value: a preview of a
// million cells takes about 40 MB; a list of 32,766 rows by 30 columns fits.
constexpr qint64 MaxPreviewCells = 1000000;
constexpr int PreviewColWidth = 1500; // twips: names of a dozen characters show whole
constexpr int CaptionMarginPx = 10;   // beside a caption in its cell
const QString ImportPathValue = QStringLiteral("IMPORT_FILE_PATH");

// Integer division at 15 twips to the pixel, the rest dropped: 5400 twips give 360 pixels, 2895
// give 193.
constexpr int Px(int twips)
{
    return twips / 15;
}

// "[2174]caption[2175]" and the like: language texts joined without separators.
QString Joined(std::initializer_list<QString> parts)
{
    QString text;
    for (const QString &part : parts)
        text += part;
    return text;
}

void Tell(qint16 text, int icon, qint16 title = 2024)
{
    ui::MsgBox(GetLangText(text), ui::vbOKOnly | icon, GetLangText(title));
}

// The hourglass while something runs; the normal pointer again on every way out.
struct Hourglass {
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore. Code that
    // lifts the hourglass for a while must put one back before this object ends.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

// While the workbook reader runs: after a moment a progress window names the workbook, with Cancel;
// the program's windows keep painting. Cancel stops the reader, and the dialog stays as it was.
class ReadingProgress {
public:
    // The waiter holds a pointer to this object, so the object must live as long as the reading
    // does. That is also why it cannot be copied.
    ReadingProgress(QWidget *parent, const QString &path)
    {
        clock_.start();
        excel::SetReaderWaiter([this, parent, path] {
            // A workbook read within 400 ms shows no window at all, which avoids a flicker for
            // small files.
            if (!window_ && clock_.elapsed() >= 400) {
                // Minimum and maximum both 0 make the bar a busy indicator, as the length of the
                // reading is not known. The window's own delay is set to 0 below because the 400
                // ms have already passed.
                window_ = std::make_unique<QProgressDialog>(GetLangText(12790).arg(path), GetLangText(144), 0, 0, parent);
                window_->setObjectName(QStringLiteral("ReadingProgress"));
                window_->setWindowTitle(parent->windowTitle());
                window_->setWindowModality(Qt::WindowModal);
                window_->setMinimumDuration(0);
                window_->show();
            }
            if (!window_)
                return true; // nothing to click yet: no event is taken before the window shows
            // Without this call the click on Cancel would not be delivered and wasCanceled() would
            // stay false. Returning false tells the reader to stop.
            QApplication::processEvents();
            return !window_->wasCanceled();
        });
    }
    // Takes the waiter away on every way out, an exception included; left in place it would point
    // to a dead object at the next reading.
    ~ReadingProgress() { excel::SetReaderWaiter(nullptr); }
    ReadingProgress(const ReadingProgress &) = delete;
    ReadingProgress &operator=(const ReadingProgress &) = delete;

private:
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> window_;
};

} // namespace

// Builds the widgets, connects them, then loads captions and the remembered workbook. The loading
// part calls the same methods as the user's clicks, so it has to come after all widgets exist.
frmImport::frmImport(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // ---- Frame1: the workbook and the range
    Frame1 = new QGroupBox(QStringLiteral("Select File"), this);
    SetTag(Frame1, 281);
    auto *label2File = new QLabel(QStringLiteral("File  Path"), Frame1);
    SetTag(label2File, 282);
    lblFile = new QLabel(Frame1);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->setAutoFillBackground(true);
    QPalette grey = lblFile->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    lblFile->setPalette(grey);
    lblFile->setMargin(2);
    lblFile->setMinimumWidth(Px(5400));
    cmdFile = new QPushButton(QStringLiteral("...."), Frame1);
    cmdFile->setObjectName(QStringLiteral("cmdFile"));
    cmdFile->setAutoDefault(false); // Enter in a box of the dialog chooses no workbook
    auto *label2Sheet = new QLabel(QStringLiteral("Sheet "), Frame1);
    SetTag(label2Sheet, 283);
    cboSheet = new QComboBox(Frame1);
    cboSheet->setObjectName(QStringLiteral("cboSheet"));
    cboSheet->setEditable(true);
    cboSheet->setMinimumWidth(Px(2400));
    QLabel *label3[2];
    for (int i = 0; i < 2; ++i) {
        label3[i] = new QLabel(i == 0 ? QStringLiteral("Start  Cell") : QStringLiteral("End  Cell"), Frame1);
        label3[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetTag(label3[i], 284 + i);
        txtCell[i] = new QLineEdit(Frame1);
        txtCell[i]->setObjectName(QStringLiteral("txtCell%1").arg(i));
        txtCell[i]->setMaximumWidth(Px(1200));
    }
    const char *buttonTexts[3] = {"Import", "Create", "Close"};
    for (int i = 0; i < 3; ++i) {
        cmdButton[i] = new QPushButton(QLatin1String(buttonTexts[i]), Frame1);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        cmdButton[i]->setAutoDefault(false);
        SetTag(cmdButton[i], 286 + i);
    }
    // Import becomes available once a workbook with sheets is chosen, Create once a range has been
    // previewed.
    cmdButton[0]->setEnabled(false);
    cmdButton[1]->setEnabled(false);
    auto *top = new QGridLayout(Frame1);
    top->addWidget(label2File, 0, 0);
    top->addWidget(lblFile, 0, 1, 1, 4);
    top->addWidget(cmdFile, 0, 5);
    top->addWidget(cmdButton[0], 0, 6);
    top->addWidget(label2Sheet, 1, 0);
    top->addWidget(cboSheet, 1, 1);
    top->addWidget(label3[0], 1, 2);
    top->addWidget(txtCell[0], 1, 3);
    top->addWidget(label3[1], 1, 4);
    top->addWidget(txtCell[1], 1, 5);
    top->addWidget(cmdButton[1], 1, 6);
    top->addWidget(cmdButton[2], 1, 7);
    top->setColumnStretch(1, 1);

    // ---- the preview
    grdFile = new grid::FlexGrid(this);
    grdFile->setObjectName(QStringLiteral("grdFile"));
    grdFile->SetRows(20);
    grdFile->SetCols(6);
    grdFile->SetFixedRows(1);
    grdFile->SetFixedCols(0);
    grdFile->SetEditable(0);
    grdFile->SetRowHeightMin(350);
    grdFile->setMinimumSize(Px(7575), Px(7125));

    // ---- Frame2: the MMC, the tenant and the field map
    Frame2 = new QGroupBox(QStringLiteral("Select Database Field "), this);
    SetTag(Frame2, 289);
    auto *label1 = new QLabel(QStringLiteral("MMC"), Frame2);
    cboMmc = new QComboBox(Frame2);
    cboMmc->setObjectName(QStringLiteral("cboMmc"));
    cboMmc->setEditable(true);
    // A number typed and confirmed with Enter is not added to the list, which keeps showing just
    // the MMCs the import serves.
    cboMmc->setInsertPolicy(QComboBox::NoInsert);
    for (qint16 mmc : dbimport::ImportMmcs())
        cboMmc->addItem(QString::number(mmc));
    fraTenant = new QGroupBox(QStringLiteral("Tenant"), Frame2);
    SetTag(fraTenant, 8000);
    auto *tenantRow = new QHBoxLayout(fraTenant);
    for (int i = 0; i < 2; ++i) {
        optTenant[i] = new QRadioButton(QString::number(i + 1), fraTenant);
        optTenant[i]->setObjectName(QStringLiteral("optTenant%1").arg(i));
        tenantRow->addWidget(optTenant[i]);
    }
    // Checking a button from code emits no clicked signal, so optTenant_Click does not run here;
    // ImportTenantIndex gets its matching 0 further down.
    optTenant[0]->setChecked(true);
    grdDatabase = new grid::FlexGrid(Frame2);
    grdDatabase->setObjectName(QStringLiteral("grdDatabase"));
    grdDatabase->SetRows(5);
    grdDatabase->SetCols(2);
    grdDatabase->SetFixedRows(1);
    grdDatabase->SetFixedCols(1);
    grdDatabase->SetEditable(2);
    grdDatabase->SetRowHeightMin(300);

    fraMsg = new QFrame(Frame2);
    fraMsg->setObjectName(QStringLiteral("fraMsg"));
    fraMsg->setAutoFillBackground(true);
    QPalette blue = fraMsg->palette();
    blue.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    fraMsg->setPalette(blue);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8.25);
    fraMsg->setFont(small);
    auto *label6 = new QLabel(fraMsg);
    SetTag(label6, 296);
    label6->setWordWrap(true);
    lblMsg = new QLabel(fraMsg);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    auto *label5 = new QLabel(fraMsg);
    SetTag(label5, 292);
    label5->setWordWrap(true);
    chkAll = new QCheckBox(QStringLiteral("All"), fraMsg);
    SetTag(chkAll, 293);
    cmdYes = new QPushButton(QStringLiteral("Yes"), fraMsg);
    SetTag(cmdYes, 294);
    cmdNo = new QPushButton(QStringLiteral("No"), fraMsg);
    SetTag(cmdNo, 295);
    cmdYes->setAutoDefault(false);
    cmdNo->setAutoDefault(false);
    auto *msgLayout = new QVBoxLayout(fraMsg);
    msgLayout->addWidget(label6);
    msgLayout->addWidget(lblMsg);
    msgLayout->addWidget(label5);
    auto *answers = new QHBoxLayout;
    answers->addWidget(chkAll);
    answers->addWidget(cmdYes);
    answers->addWidget(cmdNo);
    msgLayout->addLayout(answers);
    fraMsg->setMinimumHeight(Px(2000)); // the wrapped first line needs two lines of the small font
    fraMsg->hide();

    auto *right = new QVBoxLayout(Frame2);
    auto *mmcRow = new QHBoxLayout;
    mmcRow->addWidget(label1);
    mmcRow->addWidget(cboMmc, 1);
    right->addLayout(mmcRow);
    right->addWidget(fraTenant);
    right->addWidget(grdDatabase);
    right->addSpacing(Px(100));
    right->addWidget(fraMsg);
    right->addStretch(1);

    auto *lower = new QHBoxLayout;
    lower->addWidget(grdFile, 1);
    lower->addWidget(Frame2);
    auto *form = new QVBoxLayout(this);
    form->addWidget(Frame1);
    form->addLayout(lower, 1);

    // ---- events
    connect(cboMmc, qOverload<int>(&QComboBox::activated), this, [this](int) { cboMmc_Click(); });
    // The signal is clicked, not toggled: a click reports the button chosen and not also the one
    // that lost its mark.
    for (int i = 0; i < 2; ++i)
        connect(optTenant[i], &QRadioButton::clicked, this, [this, i] { optTenant_Click(i); });
    connect(cmdFile, &QPushButton::clicked, this, [this] { cmdFile_Click(); });
    for (int i = 0; i < 3; ++i)
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    connect(cmdYes, &QPushButton::clicked, this, [this] { cmdYes_Click(); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { cmdNo_Click(); });
    grdDatabase->DblClick = [this] {
        if (grdDatabase->Col() == 1 && grdDatabase->Row() >= 1)
            grdDatabase->EditCell();
    };
    // Captions and the header row stay read-only; editing is let through for column 1 from row 1
    // down.
    grdDatabase->BeforeEdit = [](int row, int col, bool &cancel) { cancel = row < 1 || col != 1; };
    // At most two digits; Backspace always.
    grdDatabase->KeyPressEdit = [this](int, int, int &keyAscii) {
        if (keyAscii == 8)
            return;
        // Setting the key to 0 drops it. With "12" in the cell a further "3" would make three
        // characters and is dropped.
        if (keyAscii < '0' || keyAscii > '9' || grdDatabase->EditTextWithKey(QChar(keyAscii)).size() > 2)
            keyAscii = 0;
    };

    // ---- Load
    setWindowTitle(GetLangText(280));
    TranslateForm(this);
    // The caption column is as wide as the widest caption of every MMC the import serves (1700 twips
    // at least), so that no caption is cut and the field map keeps its width whatever the MMC.
    int captionWidth = 1700;
    // Text widths come in pixels and grid columns take twips, so each width, margin included, is
    // converted before it is compared with the 1700 minimum.
    const QFontMetrics metrics(grdDatabase->font());
    for (qint16 mmc : dbimport::ImportMmcs())
        for (const dbimport::ImportField &field : dbimport::ImportFields(mmc))
            captionWidth = qMax(captionWidth, (metrics.horizontalAdvance(field.caption) + CaptionMarginPx) * grid::TwipsPerPixel);
    grdDatabase->SetColWidth(0, captionWidth);
    grdDatabase->SetColWidth(1, 1100);
    // 1100 is the width of the column beside the captions, 95 a margin. With the least caption
    // width the grid gets Px(2895) = 193 pixels and the frame around it Px(3075) + 20 = 225.
    grdDatabase->setFixedWidth(Px(captionWidth + 1100 + 95));
    Frame2->setFixedWidth(Px(captionWidth + 1100 + 275) + 20);
    grdDatabase->SetColAlignment(1, grid::AlignCenterCenter);
    grdDatabase->SetTextMatrix(0, 0, GetLangText(290));
    grdDatabase->SetTextMatrix(0, 1, GetLangText(291));
    // Choosing an entry from code does not emit activated, so the slot is called by hand to fill
    // the field map.
    cboMmc->setCurrentIndex(0);
    cboMmc_Click();
    // The remembered workbook is opened only if it still is a file, so one that was moved or
    // deleted is forgotten without a message. One that exists but cannot be read is reported by
    // ReadSheetNames and then forgotten too.
    ImportFilePath = ReadSetting(FORMDEF, ImportPathValue);
    if (!ImportFilePath.isEmpty() && !(QFileInfo(ImportFilePath).isFile() && ReadSheetNames(ImportFilePath)))
        ImportFilePath.clear();
    // ApplyEnablingRules reads the path from this label, so the label is set first.
    lblFile->setText(ImportFilePath);
    ApplyEnablingRules();
    ImportTenantIndex = 0;
    // The size has to be final before the move, which centres the dialog by its width and height.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    DialogFormLoaded(ImportFormIndex, this);
}

frmImport::~frmImport()
{
    // The boxes are deleted after the dialog's own members: no signal of theirs may reach the dialog
    // then (the editable MMC box says it was activated when it loses the focus, and its slot would
    // fill the field map the dialog no longer holds).
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    DialogFormUnloaded(ImportFormIndex);
}

// Reads the sheet names of a workbook into cboSheet; a file that is no workbook is reported and the
// list stays as it was.
bool frmImport::ReadSheetNames(const QString &path)
{
    // The names go into a local list first. The combo box is cleared only after the reading
    // succeeded, so a failure leaves the old names usable.
    QStringList names;
    try {
        // Lives inside the try block so that the progress window and the waiter are gone before a
        // handler shows its message.
        ReadingProgress progress(this, path);
        names = excel::WorkbookReader::Open(path).SheetNames();
    } catch (const excel::ExcelError &e) {
        // The user cancelled and knows it, so no message follows; the caller still gets false and
        // keeps its state.
        if (e.Number() == excel::ErrReadCancelled)
            return false;
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbCritical, GetLangText(2024));
        return false;
    }
    cboSheet->clear();
    cboSheet->addItems(names);
    return true;
}

// Run after the sheet list or the path label changed. It can switch Create off but never on,
// because only ImportRange knows that a preview exists.
void frmImport::ApplyEnablingRules()
{
    if (cboSheet->count() == 0) {
        cboSheet->setEnabled(false);
        cmdButton[0]->setEnabled(false);
        cmdButton[1]->setEnabled(false);
    } else {
        // Goes back to the first sheet, which replaces a sheet name typed for the workbook before.
        cboSheet->setCurrentIndex(0);
        cboSheet->setEnabled(true);
    }
    if (!lblFile->text().isEmpty() && cboSheet->count() > 0) {
        cmdButton[0]->setEnabled(true);
    } else {
        cmdButton[0]->setEnabled(false);
        cmdButton[1]->setEnabled(false);
    }
}

void frmImport::cboMmc_Click()
{
    // The box is editable, so the text may be anything. Val reads the number at its start and
    // gives 0 for a text without one, for which the field map gets no new captions.
    const qint16 mmc = qint16(runtime::Val(cboMmc->currentText()));
    // The tenant choice is only disabled, not reset: ImportTenantIndex keeps its value and applies
    // again when another MMC is picked. SetRunning repeats this rule when it enables the controls
    // again.
    fraTenant->setEnabled(mmc != 705 && mmc != 728);
    FillImportFieldGrid(mmc);
}

void frmImport::optTenant_Click(int index)
{
    if (optTenant[index]->isChecked())
        ImportTenantIndex = qint16(index);
}

void frmImport::FillImportFieldGrid(qint16 mmc)
{
    const QList<dbimport::ImportField> fields = dbimport::ImportFields(mmc);
    // For an MMC the import does not serve, the rows and captions of the one before stay. The
    // column numbers are cleared below in either case, since they were typed for another choice.
    if (!fields.isEmpty()) {
        fields_ = fields;
        grdDatabase->SetRows(fields.size() + 1);
        for (int r = 0; r < fields.size(); ++r)
            grdDatabase->SetTextMatrix(r + 1, 0, fields[r].caption);
    }
    // Tall enough for all rows without scrolling: five rows of 300 twips plus 100 make 1600 twips,
    // or 106 pixels.
    grdDatabase->setFixedHeight(Px(grdDatabase->Rows() * 300 + 100));
    for (int r = 1; r < grdDatabase->Rows(); ++r)
        grdDatabase->SetTextMatrix(r, 1, QString());
}

void frmImport::cmdFile_Click()
{
    ui::FileDialogOptions options;
    options.fileName = QString();
    options.flags = ui::cdlOFNHideReadOnly;
    options.filter =
        GetLangText(2151) + QStringLiteral(" (*.*)|*.*| ") + GetLangText(9187) + QStringLiteral("(*.xls;*.xlsx)|*.xls;*.xlsx|");
    options.filterIndex = 1;
    const QString name = ui::Current().GetOpenFileName(options);
    // Cancelled, no file (told), or a file that cannot be read (told): the dialog stays as it was, a
    // typed sheet name too.
    if (name.isEmpty() || RefusedAsNotAFile(name, GetLangText(2024)) || !ReadSheetNames(name))
        return;
    // Reached only when the sheet names were read, so path, label and sheet list change together.
    // A preview already in the grid stays and keeps its own record of sheet and place.
    ImportFilePath = name;
    lblFile->setText(name);
    ApplyEnablingRules();
}

void frmImport::cmdButton_Click(int index)
{
    // Message boxes and the overwrite prompt run event loops of their own, through which a click
    // could arrive during a run. This stops a second run, or a new reading, from starting inside
    // the first.
    if (running_)
        return;
    switch (index) {
    case 0:
        ImportRange();
        runtime::GiveBackFreedMemory(); // what the reading took beside the preview
        break;
    case 1: Create(); break;
    case 2: close(); break;
    default: break;
    }
}

// Reads the range into local variables and checks it completely before it touches the grid. Every
// return before that point leaves the earlier preview and its record intact.
void frmImport::ImportRange()
{
    // Both boxes are checked for content first, which makes it certain that at(0) in the next loop
    // has a character to read.
    for (int i = 0; i < 2; ++i)
        if (runtime::Trim(txtCell[i]->text()).isEmpty()) {
            Tell(qint16(2170 + i), ui::vbInformation);
            txtCell[i]->setFocus();
            return;
        }
    for (int i = 0; i < 2; ++i) {
        // A quick check of the first character only: "12" or a leading blank is refused here. What
        // passes may still fail in the reader as an invalid reference, which has its own message
        // below.
        const QChar first = txtCell[i]->text().at(0).toUpper();
        if (first < QLatin1Char('A') || first > QLatin1Char('Z')) {
            Tell(qint16(2172 + i), ui::vbCritical);
            txtCell[i]->clear();
            txtCell[i]->setFocus();
            return;
        }
    }
    Hourglass hourglass;
    const QString sheet = runtime::Trim(cboSheet->currentText());
    QList<excel::Cell> cells;
    excel::CellRange range;
    try {
        ReadingProgress progress(this, ImportFilePath);
        const excel::WorkbookReader book = excel::WorkbookReader::Open(ImportFilePath);
        range = book.Range(sheet, txtCell[0]->text().toUpper(), txtCell[1]->text().toUpper());
        // Tested before ReadCells, so an oversized range is refused without its values being
        // loaded.
        if (range.Rows() > MaxPreviewRows || range.Cols() > MaxPreviewCols) {
            ui::MsgBox(QStringLiteral("The range has %1 rows and %2 columns; the preview takes at most %3 rows and %4 "
                                      "columns. Choose a smaller range.")
                           .arg(range.Rows())
                           .arg(range.Cols())
                           .arg(MaxPreviewRows)
                           .arg(MaxPreviewCols),
                       ui::vbOKOnly | ui::vbCritical, GetLangText(2024));
            return;
        }
        // No more is taken than the import can use: texts as long as the longest cell of its sheets,
        // as many values as the preview holds.
        cells = book.ReadCells(sheet, range, {dbimport::ImportLongestText(), MaxPreviewCells});
    } catch (const excel::ExcelError &e) {
        if (e.Number() == excel::ErrReadCancelled)
            return;
        if (e.Number() == excel::ErrInvalidReference)
            Tell(2180, ui::vbCritical);
        else
            ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbCritical, GetLangText(2024));
        return;
    }
    // The preview runs from the range's first cell to its last row and its last column that hold a
    // value: what lies beyond them is empty and costs nothing.
    const QString rangeName = excel::CellName(range.topLeft.row, range.topLeft.col) + QLatin1Char(':') +
                              excel::CellName(range.bottomRight.row, range.bottomRight.col);
    if (cells.isEmpty()) {
        ui::MsgBox(QStringLiteral("The range %1 of worksheet \"%2\" holds no value.").arg(rangeName, sheet),
                   ui::vbOKOnly | ui::vbExclamation, GetLangText(2024));
        return;
    }
    // Counts from the range's first cell, not from the top of the sheet: in a range that starts at
    // B2, a last value in D5 gives 4 rows and 3 columns.
    int rows = 0;
    int cols = 0;
    for (const excel::Cell &cell : cells) {
        rows = qMax(rows, cell.row - range.topLeft.row + 1);
        cols = qMax(cols, cell.col - range.topLeft.col + 1);
    }
    // A range within both limits can still be too large: 32,766 rows by 255 columns are 8,355,330
    // cells. The test uses the extent of the values, so a wide range with few filled columns
    // passes.
    if (qint64(rows) * cols > MaxPreviewCells) {
        ui::MsgBox(QStringLiteral("The values of the range %1 of worksheet \"%2\" reach cell %3: %4 rows by %5 columns, "
                                  "%6 cells; the preview takes at most %7. Choose a smaller range.")
                       .arg(rangeName, sheet, excel::CellName(range.topLeft.row + rows - 1, range.topLeft.col + cols - 1))
                       .arg(rows)
                       .arg(cols)
                       .arg(QLocale(QLocale::English).toString(qint64(rows) * cols))
                       .arg(QLocale(QLocale::English).toString(MaxPreviewCells)),
                   ui::vbOKOnly | ui::vbCritical, GetLangText(2024));
        return;
    }
    // Painting is off while the grid is filled and must come on again at the end, so nothing in
    // between may return.
    grdFile->SetRedraw(false);
    // Going down to the header row first drops the old data rows. Only cells that hold a value are
    // written below, so old texts would otherwise remain in the empty ones.
    grdFile->SetRows(1);
    grdFile->SetCols(cols);
    grdFile->SetRows(rows + 1);
    for (int c = 0; c < cols; ++c) {
        // The header shows the 1-based numbers that the user types into the field map.
        grdFile->SetTextMatrix(0, c, QString::number(c + 1));
        grdFile->SetColAlignment(c, grid::AlignGeneral);
        grdFile->SetColWidth(c, PreviewColWidth);
    }
    for (int c = 0; c < cols; ++c) {
        grdFile->Select(0, c);
        grdFile->SetCellAlignment(grid::AlignCenterCenter);
    }
    // Emptied with the old preview, since the marks are positions in the grid and would otherwise
    // fall on cells of the new one.
    previewErrors_.clear();
    previewCut_.clear();
    for (const excel::Cell &cell : cells) {
        // A text longer than the import takes shows its beginning, and that it goes on.
        grdFile->SetTextMatrix(cell.row - range.topLeft.row + 1, cell.col - range.topLeft.col,
                               cell.cut ? cell.text + QChar(0x2026) : cell.text);
        // The marks count data rows from 0, the grid counts its header too. In a range from B2 the
        // cell B3 stands in grid row 2, column 0, and is marked as row 1, column 0.
        if (cell.error)
            previewErrors_.insert({cell.row - range.topLeft.row, cell.col - range.topLeft.col});
        if (cell.cut)
            previewCut_.insert({cell.row - range.topLeft.row, cell.col - range.topLeft.col});
    }
    if (grdFile->Rows() > 1)
        grdFile->Select(1, 0);
    grdFile->SetRedraw(true);
    // Recorded for Create, because the sheet and cell boxes can be changed after the preview was
    // read and must not alter where messages point.
    previewSheet_ = sheet;
    previewTopLeft_ = range.topLeft;
    // The width of the range asked for, which may be more than the columns previewed; Create takes
    // it as the limit for column numbers.
    previewRangeCols_ = range.Cols();
    cmdButton[1]->setEnabled(true);
    // Stored only after a range was read successfully, so the dialog next opens with a workbook
    // that has worked. The constructor reads it back under the same name.
    SetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, ImportPathValue, ImportFilePath);
}

// Checks the field map, turns it into 0-based columns, copies the preview into a request and runs
// the import. A failed check returns before the run starts, so the tables are not touched.
void frmImport::Create()
{
    // A number still being typed is not in the cell yet; it is committed first so that the checks
    // below see it.
    if (grdDatabase->IsEditing())
        grdDatabase->CommitEdit();
    grdDatabase->Select(0, 0);
    const QString mmcText = runtime::Trim(cboMmc->currentText());
    // Both helpers give an empty text for a row the grid lacks, so a required row missing from the
    // grid counts as not filled in.
    const auto caption = [&](int row) {
        return row < grdDatabase->Rows() ? runtime::Trim(grdDatabase->TextMatrix(row, 0)) : QString();
    };
    const auto cell = [&](int row) {
        return row < grdDatabase->Rows() ? runtime::Trim(grdDatabase->TextMatrix(row, 1)) : QString();
    };

    // These are grid rows, so they depend on the order in which ImportFields lists the fields: 105
    // needs rows 1, 2 and 5, 705 needs 1 and 4. If that order changes, these numbers must follow.
    QList<int> required{1};
    if (QStringList({"104", "105", "404", "405", "714"}).contains(mmcText))
        required << 2;
    if (mmcText == QLatin1String("105"))
        required << 5;
    if (mmcText == QLatin1String("705"))
        required << 4;
    for (int row : required)
        if (cell(row).isEmpty()) {
            ui::MsgBox(Joined({GetLangText(2174), caption(row), GetLangText(2175)}), ui::vbOKOnly | ui::vbInformation,
                       GetLangText(2024));
            if (row < grdDatabase->Rows())
                grdDatabase->Select(row, 1);
            return;
        }

    // Gets one entry per field row, unmapped ones included, so that entry r - 1 belongs to grid
    // row r.
    ImportColumnMap.clear();
    const int cols = grdFile->Cols();
    // The range's columns after the last one that holds a value are not previewed, but a field may
    // name one: its cells are empty.
    const int rangeCols = qMax(cols, previewRangeCols_);
    for (int r = 1; r < grdDatabase->Rows(); ++r) {
        const QString text = cell(r);
        if (text.isEmpty()) {
            ImportColumnMap << dbimport::NotMapped;
            continue;
        }
        const double v = runtime::Val(text);
        // For a range A1:F10 with its last value in column D the preview has 4 columns, yet 6 is
        // accepted and 7 refused. An accepted column past the preview gives an index beyond the
        // cells of the request's rows.
        if (v > rangeCols || v < 1) {
            ui::MsgBox(Joined({GetLangText(2176), caption(r), GetLangText(2177), QStringLiteral("\r\n"), GetLangText(2178),
                               QString::number(rangeCols), GetLangText(2179)}),
                       ui::vbOKOnly | ui::vbCritical, GetLangText(2024));
            grdDatabase->SetTextMatrix(r, 1, QString());
            return;
        }
        ImportColumnMap << int(v) - 1;
    }
    // No two fields may share a column. Unmapped fields are left out of the comparison, as they
    // all hold the same -1.
    for (int i = 0; i < ImportColumnMap.size(); ++i)
        for (int j = i + 1; j < ImportColumnMap.size(); ++j)
            if (ImportColumnMap[i] != dbimport::NotMapped && ImportColumnMap[i] == ImportColumnMap[j]) {
                ui::MsgBox(Joined({QStringLiteral("["), runtime::Trim(grdDatabase->TextMatrix(0, 1)), QStringLiteral("]  "),
                                   GetLangText(9185)}),
                           ui::vbOKOnly | ui::vbCritical, GetLangText(9186));
                return;
            }

    dbimport::ImportRequest request;
    request.mmc = qint16(runtime::Val(mmcText));
    request.tenantIndex = ImportTenantIndex;
    request.columns = ImportColumnMap;
    for (int r = 1; r < grdDatabase->Rows(); ++r)
        request.captions << caption(r);
    request.worksheet = previewSheet_;
    request.errorCells = previewErrors_;
    request.cutCells = previewCut_;
    request.firstRow = previewTopLeft_.row;
    request.firstCol = previewTopLeft_.col;
    // Starts below the header, so row 0 of the request is grid row 1 and the error and cut marks
    // fit without conversion.
    for (int r = grdFile->FixedRows(); r < grdFile->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row << grdFile->TextMatrix(r, c);
        // A cut cell carries the ellipsis added for display, so its text is not what the workbook
        // holds; cutCells tells the run which cells these are.
        request.rows << row;
    }

    dbimport::ImportResult result;
    {
        // The block ends the hourglass before the result is shown.
        Hourglass hourglass;
        SetRunning(true);
        // The run calls this in the middle of its work and waits for the answer. The hourglass is
        // lifted so that the prompt has a normal pointer, then set again to keep the cursor stack
        // balanced. AskOverwrite returns nothing; the answer is read from the member it leaves
        // set.
        result = dbimport::ImportIntoTables(request, [this](const QString &message, bool allEnabled) {
            QApplication::restoreOverrideCursor();
            AskOverwrite(message, allEnabled);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return OverwriteAnswer;
        });
        SetRunning(false);
    }
    // A run can commit without writing a row, for instance when all were passed over; the
    // exclamation icon then sets that end apart from a real import.
    if (result.committed)
        ui::MsgBox(dbimport::ImportEndText(result, request),
                   ui::vbOKOnly | (result.written > 0 ? ui::vbInformation : ui::vbExclamation), GetLangText(2160));
    else
        ui::MsgBox(dbimport::ImportFailureText(result, request), ui::vbOKOnly | ui::vbCritical, GetLangText(2024));
}

// While a run lasts only the prompt takes input.
void frmImport::SetRunning(bool running)
{
    running_ = running;
    // Frame2 itself is not in the list: disabling it would disable the prompt inside it too, and
    // the run would wait for an answer nobody could give. Its other controls are therefore named
    // one by one.
    for (QWidget *w : std::initializer_list<QWidget *>{Frame1, grdFile, cboMmc, fraTenant, grdDatabase})
        w->setEnabled(!running && (w != fraTenant || !(cboMmc->currentText() == QLatin1String("705") ||
                                                       cboMmc->currentText() == QLatin1String("728"))));
}

// Shows the prompt and returns only when OverwriteAnswer is set. OverwriteAnswered is 0 while the
// question is open and -1 after a click.
void frmImport::AskOverwrite(const QString &message, bool allEnabled)
{
    OverwriteAnswered = 0;
    chkAll->setChecked(false);
    chkAll->setEnabled(allEnabled);
    lblMsg->setText(message);
    fraMsg->show();
    fraMsg->raise();
    // Sleeps until an event arrives instead of spinning, then looks at the flag again. The
    // visibility test ends the wait if the dialog is hidden without an answer.
    while (OverwriteAnswered == 0 && isVisible())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (OverwriteAnswered == 0) { // the dialog went away: keep what is stored
        OverwriteAnswer = dbimport::AnswerNo;
        fraMsg->hide();
    }
}

void frmImport::cmdYes_Click()
{
    // For the question about a whole list the box is unchecked and disabled, so the answer can
    // only be the plain Yes.
    OverwriteAnswer = chkAll->isChecked() ? dbimport::AnswerYesToAll : dbimport::AnswerYes;
    fraMsg->hide();
    OverwriteAnswered = -1;
}

void frmImport::cmdNo_Click()
{
    OverwriteAnswer = chkAll->isChecked() ? dbimport::AnswerNoToAll : dbimport::AnswerNo;
    fraMsg->hide();
    OverwriteAnswered = -1;
}

// Refuses to close during a run, since the callback still uses this dialog and its prompt. The
// Close button comes this way too, as it calls close().
void frmImport::closeEvent(QCloseEvent *event)
{
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape in a dialog calls reject() without a close event, so the same guard is needed here.
void frmImport::reject()
{
    if (!running_)
        QDialog::reject();
}

// The inner block destroys the dialog, and the preview with it, before the freed memory is given
// back.
void ShowImport()
{
    {
        const std::unique_ptr<frmImport> window = ui::MakeForm<frmImport>(QApplication::activeWindow());
        ShowModal(window.get());
    }
    runtime::GiveBackFreedMemory(); // what the preview held
}

void RegisterImportServices()
{
    // Puts the dialog behind a hook, so callers need only the service table and not this class.
    // The hook has to be registered before it is first called.
    Services().ShowImport = [] { ShowImport(); };
}
