/*
 * Lets the user tick MMCs by hundred, choose a text file and write the ticked ones to it through
 * the printfile functions. PrintFileList holds the entries and their ticks; the grid shows just
 * the part of it that belongs to the hundred chosen in cboKinds, and edits in the grid are copied
 * back to the list. The start button therefore works from the list and also writes ticked entries
 * of hundreds not on show. A run opens the file, hands over the ticked entries one by one in list
 * order, closes the file and then reports the result.
 */
#include "print/file/frmPrintFile.h"

#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"

#include "print/file/PrintFile.h"

#include "platform/grid/FlexGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/common/DialogForms.h"
#include "shell/common/LangText.h"
#include "shell/file/FileDialog.h"
#include "shell/file/FileTexts.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/main/MainHooks.h"
#include "shell/main/MmcTree.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The constructor's Form_Load and the destructor report the dialog as loaded and unloaded under
// this same number, so both must use it.
constexpr int PrintDialogIndex = 12;

const ui::FormRegistration printFileForm{frmPrintFile::staticMetaObject, nullptr,
                                         [](QWidget *opener) { return ui::SizedToContents(new frmPrintFile(opener)); }};

// The grid has three columns: 0 holds the entry's index in PrintFileList, 1 its name, 2 its check
// box.
constexpr int CheckColumn = 2;
// The print dialog's list is not kept by a byte index: every catalogue entry fits.
constexpr int PrintListLimit = 1 << 15;

// Shown under hundred K: K to K + 99, and the four-digit numbers 10K to 10K + 999.
bool InHundred(int mmcNo, int hundred)
{
    // With hundred 800 this takes 800 to 899 and 8000 to 8999, so 831 and 8311 appear together
    // while 9000, the excluded upper bound (800 + 100) * 10, falls under 900.
    return (mmcNo >= hundred && mmcNo < hundred + 100) || (mmcNo >= hundred * 10 && mmcNo < (hundred + 100) * 10);
}

} // namespace

QString DefaultPrintFilePath()
{
    // Where the program keeps the files it writes for this user.
    return runtime::UserFile(QStringLiteral("Database.txt"));
}

frmPrintFile::frmPrintFile(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPrintFile"));
    auto *layout = new QGridLayout(this);
    lblPath = new QLabel(this);
    lblPath->setObjectName(QStringLiteral("lblPath"));
    lblPath->setWordWrap(true);
    lblPath->setMinimumWidth(5145 / 15);
    cmdPath = new QPushButton(QStringLiteral("...."), this);
    cmdPath->setObjectName(QStringLiteral("cmdPath"));
    lblKinds = new QLabel(QStringLiteral("MMC"), this);
    lblKinds->setObjectName(QStringLiteral("lblKinds"));
    cboKinds = new QComboBox(this);
    cboKinds->setObjectName(QStringLiteral("cboKinds"));
    chkAll = new QCheckBox(this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    SetTag(chkAll, 371);
    for (int i = 0; i < 2; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton(%1)").arg(i));
        SetTag(cmdButton[i], 372 + i);
    }
    grdMMC = new grid::FlexGrid(this);
    grdMMC->setObjectName(QStringLiteral("grdMMC"));
    // Wide enough for the longest MMC names without cutting them.
    grdMMC->setMinimumSize((5600 + 900) / 15 + 30, 3975 / 15);
    lblMmc = new QLabel(this);
    lblMmc->setObjectName(QStringLiteral("lblMmc"));
    lblMmc->setStyleSheet(QStringLiteral("color: blue"));
    prgTotal = new QProgressBar(this);
    prgTotal->setObjectName(QStringLiteral("prgTotal"));
    prgTotal->setVisible(false);
    prgTotal->setTextVisible(false);
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));

    layout->addWidget(lblPath, 0, 0, 1, 4);
    layout->addWidget(cmdPath, 0, 4, 1, 2);
    layout->addWidget(lblKinds, 1, 0);
    layout->addWidget(cboKinds, 1, 1);
    layout->addWidget(chkAll, 1, 2);
    layout->addWidget(cmdButton[0], 1, 3);
    layout->addWidget(cmdButton[1], 1, 4, 1, 2);
    layout->addWidget(grdMMC, 2, 0, 1, 6);
    layout->addWidget(lblMmc, 3, 0, 1, 6);
    layout->addWidget(prgTotal, 4, 0, 1, 5);
    layout->addWidget(lblCount, 4, 5);

    // Runs before the signals are connected: filling cboKinds changes its index, which would
    // otherwise call FillMmcGrid while the grid has no columns and the list is not loaded.
    Form_Load();

    connect(cboKinds, &QComboBox::currentIndexChanged, this, [this] { FillMmcGrid(); });
    connect(chkAll, &QCheckBox::clicked, this, [this] { chkAll_Click(); });
    connect(cmdPath, &QPushButton::clicked, this, [this] { cmdPath_Click(); });
    connect(cmdButton[0], &QPushButton::clicked, this, [this] { cmdButton_Click(0); });
    connect(cmdButton[1], &QPushButton::clicked, this, [this] { cmdButton_Click(1); });
    // Editing is switched on only while the check column is current; grdMMC_DblClick relies on
    // this state to ignore double clicks on a name.
    grdMMC->Click = [this] { grdMMC->SetEditable(grdMMC->Col() == CheckColumn ? 2 : 0); };
    grdMMC->AfterEdit = [this](int row, int col) { grdMMC_AfterEdit(row, col); };
    grdMMC->DblClick = [this] { grdMMC_DblClick(); };
    // Check cells take no typed text.
    grdMMC->KeyPressEdit = [](int, int, int &keyAscii) {
        if (keyAscii != ' ')
            keyAscii = 0;
    };
}

frmPrintFile::~frmPrintFile()
{
    DialogFormUnloaded(PrintDialogIndex);
}

void frmPrintFile::Form_Load()
{
    setWindowTitle(GetLangText(370));
    TranslateForm(this);
    lblPath->setText(DefaultPrintFilePath());
    // User mode 0 gets the hundreds 100 to 900, the other modes stop at 700.
    const int top = UserMode == 0 ? 900 : 700;
    for (int h = 100; h <= top; h += 100)
        cboKinds->addItem(QString::number(h));
    cboKinds->setCurrentIndex(0);

    grdMMC->SetCols(3);
    grdMMC->SetRows(1);
    grdMMC->SetFixedRows(1);
    grdMMC->SetFixedCols(2);
    // Width 0 hides the index column, which must stay in the grid because grdMMC_AfterEdit reads
    // it. The other two widths are the ones the grid's minimum size is computed from: (5600 + 900)
    // / 15 + 30 = 463.
    const int widths[3] = {0, 5600, 900};
    for (int c = 0; c < 3; ++c)
        grdMMC->SetColWidth(c, widths[c]);
    grdMMC->SetColAlignment(1, grid::AlignLeftCenter);
    grdMMC->SetColAlignment(CheckColumn, grid::AlignCenterCenter);
    grdMMC->SetTextMatrix(0, 1, QStringLiteral("MMC ") + GetLangText(8338));
    grdMMC->SetTextMatrix(0, CheckColumn, GetLangText(372));
    for (int c : {1, CheckColumn}) {
        grdMMC->SetRow(0);
        grdMMC->SetCol(c);
        grdMMC->SetCellAlignment(grid::AlignCenterCenter);
    }
    try {
        // If loading fails the dialog still opens, with an empty list and only the heading row;
        // starting a run then ends at the message for nothing chosen.
        LoadMmcList(ListBitPrintFile, PrintFileList, PrintListLimit);
    } catch (const std::exception &) {
        PrintFileList.clear();
    }
    // Ticks are cleared at each opening, so a run covers only what is ticked in this dialog.
    for (MmcEntry &entry : PrintFileList)
        entry.Checked = 0;
    FillMmcGrid();
    // The first click on a check box ticks it.
    grdMMC->SetEditable(2);
    DialogFormLoaded(PrintDialogIndex, this);
}

void frmPrintFile::FillMmcGrid()
{
    // Cutting back to the heading first drops the rows of the hundred shown before; the grid then
    // gets room for the whole list and is trimmed at the end to the rows really filled.
    grdMMC->SetRows(1);
    grdMMC->SetRows(int(PrintFileList.size()) + 1);
    const int hundred = cboKinds->currentText().toInt();
    int r = 1;
    for (int i = 0; i < PrintFileList.size(); ++i) {
        const MmcEntry &entry = PrintFileList[i];
        if (!InHundred(entry.mmc_no, hundred))
            continue;
        // Rows are numbered within the hundred, entries within the whole list, so the row carries
        // its entry's index for the way back.
        grdMMC->SetTextMatrix(r, 0, QString::number(i));
        grdMMC->SetTextMatrix(r, 1, entry.EntryName);
        grdMMC->SetCellCheckedAt(r, CheckColumn, entry.Checked != 0 ? grid::Checked : grid::Unchecked);
        ++r;
    }
    // r is one past the last filled row; when no entry matches it is still 1 and only the heading
    // remains.
    grdMMC->SetRows(r);
}

void frmPrintFile::chkAll_Click()
{
    // Applies to the whole list, including entries of hundreds not on show. Ticked must be exactly
    // 255, the value cmdButton_Click tests for.
    const quint8 value = chkAll->isChecked() ? 255 : 0;
    for (MmcEntry &entry : PrintFileList)
        entry.Checked = value;
    FillMmcGrid();
}

void frmPrintFile::grdMMC_AfterEdit(int row, int col)
{
    if (col != CheckColumn || row < 1 || row >= grdMMC->Rows())
        return;
    bool ok = false;
    const int index = grdMMC->TextMatrix(row, 0).toInt(&ok);
    if (!ok || index < 0 || index >= PrintFileList.size())
        return;
    // A state that is neither checked nor unchecked leaves the entry as it was.
    const int state = grdMMC->CellCheckedAt(row, CheckColumn);
    if (state == grid::Checked)
        PrintFileList[index].Checked = 255;
    else if (state == grid::Unchecked)
        PrintFileList[index].Checked = 0;
}

void frmPrintFile::grdMMC_DblClick()
{
    if (grdMMC->Editable() != 2)
        return;
    grdMMC->EditCell();
    // Copies every shown row back, not just the edited one; a row that did not change stores the
    // value it already had.
    for (int r = 1; r < grdMMC->Rows(); ++r)
        grdMMC_AfterEdit(r, CheckColumn);
}

void frmPrintFile::cmdPath_Click()
{
    ui::FileDialogOptions options;
    options.title = GetLangText(9190);
    options.flags = ui::cdlOFNHideReadOnly;
    options.filter = GetLangText(2212) + QStringLiteral(" (*.*)|*.*|") + GetLangText(2213) + QStringLiteral("(*.txt)|*.txt|");
    options.filterIndex = 2;
    options.initDir = QFileInfo(lblPath->text().trimmed()).absolutePath();
    const QString chosen = ui::Current().GetSaveFileName(options);
    // A cancelled dialog gives an empty name. The tests run left to right, so the replace question
    // comes only for a usable name, and any refusal keeps the former path.
    if (chosen.trimmed().isEmpty() || RefusedAsNotAFile(chosen) || !MayWrite(chosen, false))
        return;
    // Remembers the agreement for this one path, so that the start button does not ask twice. For
    // a file that did not exist it stays empty: if one appears there before the start, the
    // question is asked then.
    replaceAgreed_ = QFileInfo::exists(chosen) ? chosen : QString();
    lblPath->setText(chosen);
}

bool frmPrintFile::MayWrite(const QString &path, bool asked)
{
    if (!QFileInfo::exists(path))
        return true;
    // Tested even when the user has already agreed, since the file may have changed since the
    // choice.
    if (const QString refusal = ReplaceRefusal(path); !refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation, GetLangText(2111));
        return false;
    }
    // The question names the file, and what the new file could not keep of it.
    return asked || AgreesToReplace(path, GetLangText(2111), FileMessage(2110, path));
}

void frmPrintFile::cmdButton_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    const QString path = lblPath->text().trimmed();
    if (path.isEmpty()) {
        ui::MsgBox(GetLangText(9188), ui::vbInformation);
        return;
    }
    // Serves as the maximum of the progress bar and the second number of the count.
    int total = 0;
    for (const MmcEntry &entry : PrintFileList)
        total += entry.Checked == 255 ? 1 : 0;
    if (total == 0) {
        // Nothing chosen: no file is touched and the dialog stays for a choice.
        ui::MsgBox(GetLangText(12400), ui::vbInformation, GetLangText(2211));
        return;
    }
    // The default path replaces a file there only after the same question as a chosen one.
    if (!MayWrite(path, path == replaceAgreed_))
        return;
    // The user's documents folder of the default path may not exist yet.
    if (path == DefaultPrintFilePath())
        QDir().mkpath(QFileInfo(path).absolutePath());
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    prgTotal->setMaximum(total);
    prgTotal->setValue(0);
    prgTotal->setVisible(true);
    // If opening fails, the loop and the close are skipped and the failure is reported below.
    bool written = printfile::OpenPrintFile(path);
    if (written) {
        int done = 0;
        for (const MmcEntry &entry : PrintFileList) {
            if (entry.Checked != 255)
                continue;
            // Counted before the entry is written, so the first of three reads "1/3" while in
            // work; the bar moves only after it is done.
            ++done;
            lblMmc->setText(QStringLiteral("  ") + entry.EntryName + QStringLiteral("     ") + GetLangText(9189));
            // The loop does not return to the event loop, so the labels are drawn at once instead
            // of waiting for a paint event.
            lblMmc->repaint();
            lblCount->setText(QString::number(done) + QStringLiteral("/") + QString::number(total));
            lblCount->repaint();
            printfile::PrintFileForEachMMC(entry.mmc_no, entry.EntryName);
            prgTotal->setValue(done);
        }
        // The result of closing replaces that of opening, so a failure reported at the end counts
        // as a file not written.
        written = printfile::ClosePrintFile();
    }
    // The run is over: no MMC is being written any more (the count says how far it went).
    lblMmc->clear();
    // Cursor and dialog are restored before a message box appears, on the failing path as well.
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (!written) {
        // Returns without accept, so the dialog stays open with its path and ticks for another
        // try.
        ui::MsgBox(UnwrittenFileMessage(path, printfile::PrintFileError(), printfile::PrintFileNoRoom()), ui::vbExclamation,
                   GetLangText(2211));
        return;
    }
    // The file was written, but single MMCs may have failed; they are listed one a line, and the
    // dialog closes in either case.
    const QStringList failed = printfile::FailedMmcs();
    if (failed.isEmpty())
        ui::MsgBox(GetLangText(2210), ui::vbInformation, GetLangText(2211));
    else
        ui::MsgBox(GetLangText(12402) + QStringLiteral("\r\n") + failed.join(QStringLiteral("\r\n")), ui::vbExclamation,
                   GetLangText(2211));
    accept();
}

void ShowPrintFileDialog()
{
    const std::unique_ptr<frmPrintFile> dialog = ui::MakeForm<frmPrintFile>(MainForm);
    ShowModal(dialog.get());
}

void RegisterPrintFileServices()
{
    // Callers reach the dialog through this hook, so this must have run before the dialog is asked
    // for.
    Services().ShowPrintFile = ShowPrintFileDialog;
}
