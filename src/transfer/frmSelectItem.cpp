/*
 * Lets the user pick which entries of the shared TransferList take part in a transfer, shown one
 * hundred at a time, and then starts or ends the run. Form_Load loads the list, FillItemGrid shows
 * the part belonging to the chosen hundred, and ticks made in the grid go straight back into
 * TransferList, so they survive a change of hundred. The buttons and reject() all lead to
 * cmdButton_Click, which closes the dialog before it transfers, verifies or cleans up.
 */
#include "transfer/frmSelectItem.h"

#include "transfer/TransferRun.h"
#include "transfer/TransferState.h"
#include "transfer/frmLoad.h"

#include "platform/grid/FlexGrid.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/ShellProcedures.h"
#include "shell/file/FileDialog.h"
#include "shell/main/MmcTree.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int SelectItemDialogIndex = 15;

const ui::FormRegistration selectItemForm{frmSelectItem::staticMetaObject, nullptr,
                                          [](QWidget *opener) { return ui::SizedToContents(new frmSelectItem(opener)); }};

// Gives the whole number at the start of the name, not its hundred: "215 Pump" gives 215 and "21
// Fan" gives 21. A name without a number gives 0, which no choice in cboKinds covers, as these
// start at 100.
int HundredOf(const QString &name)
{
    bool ok = false;
    const int n = name.left(3).trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

frmSelectItem::frmSelectItem(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSelectItem"));
    auto *layout = new QGridLayout(this);
    lblKinds = new QLabel(this);
    lblKinds->setObjectName(QStringLiteral("lblKinds"));
    SetTag(lblKinds, 431);
    cboKinds = new QComboBox(this);
    cboKinds->setObjectName(QStringLiteral("cboKinds"));
    chkAll = new QCheckBox(this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    SetTag(chkAll, 432);
    chkUpload = new QCheckBox(this);
    chkUpload->setObjectName(QStringLiteral("chkUpload"));
    SetTag(chkUpload, 438);
    grdMMC = new grid::FlexGrid(this);
    grdMMC->setObjectName(QStringLiteral("grdMMC"));
    // The sum is in twips, 15 to the pixel: 5700 / 15 = 380 pixels. Form_Load sets this minimum
    // again once the names are known.
    grdMMC->setMinimumSize((800 + 3700 + 800 + 400) / 15, 320);
    for (int i = 0; i < 2; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton(%1)").arg(i));
    }
    SetTag(cmdButton[1], 435);
    layout->addWidget(lblKinds, 0, 0);
    layout->addWidget(cboKinds, 0, 1);
    layout->addWidget(chkAll, 0, 2);
    layout->addWidget(grdMMC, 1, 0, 1, 3);
    layout->addWidget(chkUpload, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdButton[0]);
    buttons->addWidget(cmdButton[1]);
    layout->addLayout(buttons, 3, 0, 1, 3);

    // Must run before the signals are connected: adding the first item to cboKinds already changes
    // its index and would fill the grid before TransferList is loaded. The FillItemGrid call at
    // the end makes up for the missed signal.
    Form_Load();

    connect(cboKinds, &QComboBox::currentIndexChanged, this, [this] { FillItemGrid(); });
    connect(chkAll, &QCheckBox::clicked, this, [this] { chkAll_Click(); });
    connect(chkUpload, &QCheckBox::clicked, this, [this] { VerifyAfterUpload = chkUpload->isChecked() ? vbTrue : vbFalse; });
    connect(cmdButton[0], &QPushButton::clicked, this, [this] { cmdButton_Click(0); });
    connect(cmdButton[1], &QPushButton::clicked, this, [this] { cmdButton_Click(1); });
    // Makes the grid editable only while the current column is the tick column; grdMMC_DblClick
    // relies on this setting.
    grdMMC->Click = [this] { grdMMC->SetEditable(grdMMC->Col() == 3 ? 2 : 0); };
    grdMMC->AfterEdit = [this](int row, int col) { grdMMC_AfterEdit(row, col); };
    grdMMC->DblClick = [this] { grdMMC_DblClick(); };
    FillItemGrid();
}

frmSelectItem::~frmSelectItem()
{
    // Pairs with DialogFormLoaded at the end of Form_Load; both must use the same index.
    DialogFormUnloaded(SelectItemDialogIndex);
}

void frmSelectItem::Form_Load()
{
    setWindowTitle(GetLangText(430));
    TranslateForm(this);
    // Kind 1 takes text 433, kind 2 text 434.
    cmdButton[0]->setText(GetLangText(qint16(432 + TransferKind)));
    const int top = UserMode == 1 ? 700 : 900;
    for (int h = 100; h <= top; h += 100)
        cboKinds->addItem(QString::number(h));
    chkUpload->setEnabled(TransferKind == 1);
    chkUpload->setChecked(false);
    VerifyAfterUpload = vbFalse;
    // Sets the box alone. The clicked signal does not come from setChecked, so chkAll_Click does
    // not run and the entries keep the state they were loaded with.
    chkAll->setChecked(true);

    grdMMC->SetCols(4);
    grdMMC->SetRows(1);
    grdMMC->SetFixedRows(1);
    grdMMC->SetFixedCols(2);
    grdMMC->SetRowHeight(0, 400);
    // Column 0 has no width because it holds each row's index in TransferList, which the user need
    // not see.
    const int widths[4] = {0, 800, 3700, 800};
    for (int c = 0; c < 4; ++c)
        grdMMC->SetColWidth(c, widths[c]);
    grdMMC->SetColAlignment(1, grid::AlignCenterCenter);
    grdMMC->SetColAlignment(2, grid::AlignLeftCenter);
    grdMMC->SetColAlignment(3, grid::AlignCenterCenter);
    grdMMC->SetTextMatrix(0, 1, "KMMC");
    grdMMC->SetTextMatrix(0, 2, QStringLiteral("MMC ") + GetLangText(8338));
    grdMMC->SetTextMatrix(0, 3, GetLangText(437));
    for (int c : {2, 3}) {
        grdMMC->SetRow(0);
        grdMMC->SetCol(c);
        grdMMC->SetCellAlignment(grid::AlignCenterCenter);
    }
    LoadMmcList(TransferKind == 1 ? 4 : 8, TransferList);
    // The name column is as wide as the longest name of any hundred, so that no name is cut and the
    // column keeps its width when another hundred is chosen.
    const QFontMetrics metrics(grdMMC->font());
    int nameWidth = widths[2];
    for (const MmcEntry &entry : TransferList)
        nameWidth = std::max(nameWidth, (metrics.horizontalAdvance(entry.EntryName) + 12) * grid::TwipsPerPixel);
    grdMMC->SetColWidth(2, nameWidth);
    grdMMC->setMinimumWidth((widths[1] + nameWidth + widths[3] + 400) / grid::TwipsPerPixel);
    cboKinds->setCurrentIndex(0);
    DialogFormLoaded(SelectItemDialogIndex, this);
}

void frmSelectItem::FillItemGrid()
{
    // Going down to the heading row first discards the rows of the previous hundred. The grid then
    // gets room for the whole list and is cut to the rows really used at the end.
    grdMMC->SetRows(1);
    grdMMC->SetRows(int(TransferList.size()) + 1);
    const int h = cboKinds->currentText().toInt();
    int r = 1;
    for (int i = 0; i < TransferList.size(); ++i) {
        const MmcEntry &entry = TransferList[i];
        const int n = HundredOf(entry.EntryName);
        if (n < h || n >= h + 100)
            continue;
        // Rows and list positions differ once entries are skipped: with names 105, 110 and 201 and
        // hundred 200, row 1 stands for index 2.
        grdMMC->SetTextMatrix(r, 0, QString::number(i));
        grdMMC->SetTextMatrix(r, 1, QString::number(n));
        grdMMC->SetTextMatrix(r, 2, entry.EntryName);
        grdMMC->SetCellCheckedAt(r, 3, entry.Checked == 0 ? grid::Unchecked : grid::Checked);
        ++r;
    }
    grdMMC->SetRows(r);
}

void frmSelectItem::chkAll_Click()
{
    const quint8 value = chkAll->isChecked() ? 255 : 0;
    // Reaches the entries of every hundred, not just those on show.
    for (MmcEntry &entry : TransferList)
        entry.Checked = value;
    FillItemGrid();
}

void frmSelectItem::grdMMC_AfterEdit(int row, int col)
{
    if (col != 3 || row < 1 || row >= grdMMC->Rows())
        return;
    const int index = grdMMC->TextMatrix(row, 0).toInt();
    if (index < 0 || index >= TransferList.size())
        return;
    // A state that is neither of the two below leaves the entry unchanged.
    const int state = grdMMC->CellCheckedAt(row, 3);
    if (state == grid::Checked)
        TransferList[index].Checked = 255;
    else if (state == grid::Unchecked)
        TransferList[index].Checked = 0;
}

void frmSelectItem::grdMMC_DblClick()
{
    if (grdMMC->Editable() != 2)
        return;
    grdMMC->EditCell();
    // Reads all rows back after the edit, so TransferList agrees with the grid whichever tick was
    // changed.
    for (int r = 1; r < grdMMC->Rows(); ++r)
        grdMMC_AfterEdit(r, 3);
}

void frmSelectItem::cmdButton_Click(int index)
{
    // Closes the dialog first, so that it is out of the way during the run. The object itself must
    // stay alive until this method returns.
    done(index == 0 ? QDialog::Accepted : QDialog::Rejected);
    EnableLinkTimers(vbFalse);
    if (MainForm)
        MainForm->setEnabled(false);
    if (index != 0 || (TransferKind != 1 && TransferKind != 2)) {
        EndRunCleanUp();
        return;
    }
    if (TransferKind == 1)
        UnloadLoadForm();
    // With verification chosen, a newly loaded frmLoad takes over the upload and the check, so
    // RunTransfer must not run as well.
    if (TransferKind == 1 && VerifyAfterUpload == vbTrue) {
        UnloadLoadForm();
        frmLoad *form = LoadForm();
        form->show();
        form->UploadAndVerify();
        return;
    }
    RunTransfer();
}

// Cannot call itself again, since done() in cmdButton_Click does not go through reject().
void frmSelectItem::reject()
{
    // Closing the window any other way than its buttons would leave the run half begun: on line the
    // user's file would stay the open database and the link's timers stopped.
    cmdButton_Click(1);
}

void ShowSelectItemDialog()
{
    // Owns the dialog until ShowModal has returned; its destructor then reports the form as
    // unloaded.
    const std::unique_ptr<frmSelectItem> dialog = ui::MakeForm<frmSelectItem>(MainForm);
    ShowModal(dialog.get());
}
