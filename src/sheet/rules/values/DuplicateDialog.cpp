// The duplicate-number dialog of the numbering sheet (MMC 724).
#include "sheet/rules/values/DuplicateDialog.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Ui.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/file/NewFilePlan.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// Opens over the numbering sheet whose typed number clashes.
const ui::FormRegistration duplicateForm{frmDuplicate::staticMetaObject, &frmChild::staticMetaObject,
                                         ui::WithParent<frmDuplicate>};

// 1440 twips make an inch, so 15 twips to a pixel corresponds to 96 pixels an inch.
constexpr int kTwipsPerPixel = 15;

// Converts a rectangle in twips to pixels. The division drops any remainder, so measures should be
// multiples of 15: 4605 gives 307.
QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

} // namespace

// Builds the window and its empty list. The caller then runs PrepareList, AddClash for each
// number, and shows the dialog. Form_Load comes last because it works on the widgets created here.
frmDuplicate::frmDuplicate(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDuplicate"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(4680 / kTwipsPerPixel, 3660 / kTwipsPerPixel);
    // The grey panel is created first, so the buttons and the grid, its later siblings, are
    // stacked above it.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips(30, 30, 4605, 3585));
    Picture1->setAutoFillBackground(true);
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Picture1->setPalette(pal);
    lblInfo2 = new QLabel(QStringLiteral("Below data are duplication."), Picture1);
    lblInfo2->setObjectName(QStringLiteral("lblInfo2"));
    // The labels are children of Picture1, which starts at 30, 30, so that offset is taken off.
    // Buttons and grid belong to the dialog and use its coordinates directly.
    lblInfo2->setGeometry(Twips(180 - 30, 240 - 30, 3150, 225)); // up to the buttons
    SetTag(lblInfo2, 231);
    lblInfo3 = new QLabel(QStringLiteral("Do you want to [OverWrite] ? "), Picture1);
    lblInfo3->setObjectName(QStringLiteral("lblInfo3"));
    lblInfo3->setGeometry(Twips(180 - 30, 510 - 30, 3150, 225));
    SetTag(lblInfo3, 232);
    cmdSave = new QPushButton(QStringLiteral("OverWrite"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setGeometry(Twips(3360, 180, 975, 315));
    SetTag(cmdSave, 233);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(Twips(3360, 540, 975, 315));
    SetTag(cmdCancel, 144);
    grdData = new grid::FlexGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->setGeometry(Twips(240, 900, 4125, 2475));
    grdData->SetCols(3);
    grdData->SetRows(1);
    grdData->SetFixedRows(1);
    grdData->SetFixedCols(0);
    connect(cmdSave, &QPushButton::clicked, this, &frmDuplicate::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDuplicate::cmdCancel_Click);
    Form_Load();
}

// Sets what does not depend on the clashes: position, texts, column widths and two headings. The
// heading of column 2 names the tenant and waits for PrepareList.
void frmDuplicate::Form_Load()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    setWindowTitle(GetLangText(230));
    TranslateForm(this);
    grdData->SetColWidth(0, 1000);
    grdData->SetColWidth(1, 1800);
    grdData->SetColWidth(2, 1000);
    grdData->SetTextMatrix(0, 0, GetLangText(8382));
    grdData->SetTextMatrix(0, 1, GetLangText(9001));
    for (int col = 0; col < 3; ++col)
        grdData->SetColAlignment(col, 4);
}

// Must run before AddClash, since it drops the clashes already gathered. Shrinking the grid to its
// fixed rows keeps the header row.
void frmDuplicate::PrepareList(int tenant)
{
    tenant_ = tenant;
    clashes_.clear();
    grdData->SetRows(grdData->FixedRows());
    grdData->SetTextMatrix(0, 2, GetLangText(8000) + QString::number(tenant));
}

void frmDuplicate::AddClash(const Clash &clash)
{
    clashes_.append(clash);
    // The old row count is the index of the new row: with only the header present, the first clash
    // goes to row 1. Column 1 stays blank until Form_Activate looks up the device name.
    const int row = grdData->Rows();
    grdData->SetRows(row + 1);
    grdData->SetTextMatrix(row, 0, QString::number(clash.port));
    grdData->SetTextMatrix(row, 2, clash.number);
}

void frmDuplicate::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The names are looked up at the first show only, so clashes have to be added before it; rows
    // added later get no device name from here.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

// Fills column 1 with a device name for each listed port. The port is read back from column 0, so
// that column must keep the plain port index.
void frmDuplicate::Form_Activate()
{
    dao::Recordset devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
    dao::Recordset items = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724"), dao::Dynaset);
    const int base = ItemPortBase(SystemModel);
    for (int row = grdData->FixedRows(); row < grdData->Rows(); ++row) {
        const int port = int(runtime::Val(grdData->TextMatrix(row, 0)));
        // A port outside the table has no device to look up; its row stays in the list without a
        // name.
        if (port < 0 || port >= Mmc724Ports.size())
            continue;
        const quint8 device = Mmc724Ports[port].device;
        QString name;
        // Device 104 takes its name from the item texts of MMC 724, by the port's distance from
        // the base: port 130 with base 100 looks for id 30. A negative base leaves the name empty.
        // The other devices are found by number in device_define.
        if (device == 104) {
            if (base >= 0) {
                items.FindFirst(QStringLiteral("id = ") + QString::number(port - base));
                if (!items.NoMatch() && !dao::IsNull(items.Value(2)))
                    name = runtime::Trim(items.Value(2).toString());
            }
        } else {
            devices.FindFirst(QStringLiteral("device_id = ") + QString::number(device));
            if (!devices.NoMatch() && !dao::IsNull(devices.Value(1)))
                name = devices.Value(1).toString();
        }
        grdData->SetTextMatrix(row, 1, name);
    }
    devices.Close();
    items.Close();
}

// Works from clashes_ and not from the grid texts, and checks the port index again before it is
// used on Mmc724Ports. CellEditAccepted is left as it is, so the typed number is not refused here.
void frmDuplicate::cmdSave_Click()
{
    for (const Clash &clash : clashes_)
        if (clash.port >= 0 && clash.port < Mmc724Ports.size())
            Mmc724Number(Mmc724Ports[clash.port], tenant_).clear();
    accept();
}

void frmDuplicate::cmdCancel_Click()
{
    // The call reaches the override below, so the button and Escape share one path.
    reject();
}

void frmDuplicate::reject()
{
    // The flag is set before the base class ends the dialog, so code that resumes after a modal
    // call already sees the refusal.
    CellEditAccepted = vbFalse;
    QDialog::reject();
}
