/*
 * Compares the cards and ports in the work database with those in the user's file and lists the
 * differences, so the user can go on to the item selection or give up. The constructor builds the
 * dialog and Form_Load opens the data and does the comparison, so the result is known before
 * anything is shown. ShowCompareDialog uses that to skip the dialog when nothing differs. The
 * buttons, Escape and closing the window all end in cmdButton_Click, which acts once and releases
 * the database handles before it starts the next step.
 */
#include "transfer/frmCompare.h"

#include "transfer/frmSelectItem.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Forms.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// This dialog's index in DialogOpenFlags; the calls that report it loaded and unloaded must use
// the same one.
constexpr int DialogIndex = 2;

const ui::FormRegistration compareForm{frmCompare::staticMetaObject, nullptr,
                                       [](QWidget *opener) { return ui::SizedToContents(new frmCompare(opener)); }};
// Must equal the number of fixed rows set in FormatGrid. A list without differences is cut to this
// many rows, and NothingDiffers recognises it by that.
constexpr int FirstDataRow = 2;

// Runs one step and drops a RuntimeError, so the steps after it still run. The rest of the failed
// step is lost, which is why independent steps each get their own call. Other exception types pass
// through.
template <typename F>
void Skip(F &&step)
{
    try {
        step();
    } catch (const runtime::RuntimeError &) {
    }
}

void FormatGrid(grid::FlexGrid *g, int rows, int width0, int head0, int head12)
{
    g->SetCols(3);
    g->SetRows(rows);
    g->SetFixedRows(2);
    g->SetFixedCols(1);
    g->SetMergeCells(grid::MergeFree);
    g->SetMergeRow(0, true);
    g->SetMergeCol(0, true);
    g->SetRowHeight(0, 350);
    g->SetRowHeight(1, 350);
    g->SetColWidth(0, width0);
    g->SetColWidth(1, 1700);
    g->SetColWidth(2, 1700);
    for (int c = 0; c < 3; ++c)
        g->SetColAlignment(c, grid::AlignCenterCenter);
    // The same text goes into both heading rows of column 0, and into columns 1 and 2 of row 0, so
    // that the merging set above joins them into one tall and one wide heading.
    g->SetTextMatrix(0, 0, GetLangText(qint16(head0)));
    g->SetTextMatrix(1, 0, GetLangText(qint16(head0)));
    g->SetTextMatrix(0, 1, GetLangText(qint16(head12)));
    g->SetTextMatrix(0, 2, GetLangText(qint16(head12)));
    g->SetTextMatrix(1, 1, GetLangText(352));
    g->SetTextMatrix(1, 2, GetLangText(9144));
}

bool IsEmptyId(const QVariant &id)
{
    return IsNotSetByte(id);
}

// A port of table 9991 as the card sheet names it, by its card's cabinet and slot and its position on
// the card (fields 2 to 4); its number in the system (field 0) where the row does not say where it sits.
QString PortPlace(const dao::Recordset &ports)
{
    // The field count is tested first, so fields 2 to 4 are read only when the row has them.
    if (ports.FieldCount() > 4 && !IsNotSetByte(ports.Value(2)) && !IsNotSetByte(ports.Value(3)) && !IsNotSetByte(ports.Value(4)))
        return CardPortPlace(SystemModel, ports.Value(2).toInt(), ports.Value(3).toInt(), ports.Value(4).toInt());
    return QString::number(ports.Value(0).toInt());
}

} // namespace

// With these window flags Qt asks for a title bar without a close button.
frmCompare::frmCompare(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCompare"));
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    auto *grids = new QHBoxLayout;
    grdCard = new grid::FlexGrid(this);
    grdCard->setObjectName(QStringLiteral("grdCard"));
    grdPort = new grid::FlexGrid(this);
    grdPort->setObjectName(QStringLiteral("grdPort"));
    grdCard->setMinimumSize(4600 / 15, 300);
    grdPort->setMinimumSize(4300 / 15, 300);
    grids->addWidget(grdCard);
    grids->addWidget(grdPort);
    layout->addLayout(grids);
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setStyleSheet(QStringLiteral("color: red; background-color: #FFFFE0;"));
        // The tags are set before Form_Load runs, as it calls TranslateForm on the finished
        // dialog.
        SetTag(Label1[i], 201 + i);
        layout->addWidget(Label1[i]);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton(%1)").arg(i));
        SetTag(cmdButton[i], 205 + i);
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
        buttons->addWidget(cmdButton[i]);
    }
    layout->addLayout(buttons);
    Form_Load();
    // Each list as wide as its columns, so that no caption or value of them is cut.
    for (grid::FlexGrid *g : {grdCard, grdPort})
        g->setMinimumWidth(std::max(g->minimumWidth(), g->ShownColumnsWidth()));
}

// After a button the handles are already closed and the dialog is already reported as unloaded.
// CloseHandles then runs a second time, and the flag keeps the report from being repeated.
frmCompare::~frmCompare()
{
    CloseHandles();
    if (DialogOpenFlags[DialogIndex] == vbTrue)
        DialogFormUnloaded(DialogIndex);
}

// Recordsets are closed before the databases they were opened on. The two definition recordsets
// belong to SheetInfoDb, which stays open because other code shares it.
void frmCompare::CloseHandles()
{
    for (dao::Recordset *rs : {&sysCards_, &sysPorts_, &fileCards_, &filePorts_, &cardDefs_, &deviceDefs_})
        rs->Close();
    workDb_.Close();
    fileDb_.Close();
}

// Opens both databases, then compares only if all four lists can be read. The override cursor is
// stacked by Qt, so each of the two ways out has to restore it exactly once.
void frmCompare::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(GetLangText(200));
    TranslateForm(this);
    // The order matters: CompareCards and ComparePorts walk the two sides in step and pair rows by
    // position.
    const QString cards = QStringLiteral("SELECT * FROM 999 ORDER BY cabinet_no,slot_no");
    const QString ports = QStringLiteral("SELECT * FROM 9991 ORDER BY port_no");
    // The two databases are only read here.
    Skip([&] { workDb_ = dao::Database::Open(runtime::ScratchFile(QStringLiteral("workdb.mdb")), dao::ReadOnly); });
    Skip([&] { fileDb_ = dao::Database::Open(QString(DbPath).replace(QLatin1Char('\\'), QLatin1Char('/')), dao::ReadOnly); });
    Skip([&] { sysCards_ = workDb_.OpenRecordset(cards, dao::Snapshot); });
    Skip([&] { sysPorts_ = workDb_.OpenRecordset(ports, dao::Snapshot); });
    Skip([&] { fileCards_ = fileDb_.OpenRecordset(cards, dao::Snapshot); });
    Skip([&] { filePorts_ = fileDb_.OpenRecordset(ports, dao::Snapshot); });
    Skip([&] {
        cardDefs_ = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKind()), dao::Snapshot);
    });
    Skip([&] { deviceDefs_ = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Snapshot); });
    // Room for 36 cards and 600 ports below the two heading rows. The comparisons add rows when
    // that is not enough and cut the unused ones at the end.
    Skip([&] { FormatGrid(grdCard, 38, 1200, 8384, 9143); });
    Skip([&] { FormatGrid(grdPort, 602, 900, 8382, 9145); });

    // An empty list counts as unreadable too. The definition recordsets are not tested, because
    // without them the names fall back to the numbers.
    bool readable = true;
    for (dao::Recordset *rs : {&sysCards_, &sysPorts_, &fileCards_, &filePorts_}) {
        try {
            if (!rs->IsOpen() || rs->EOF())
                readable = false;
        } catch (const runtime::RuntimeError &) {
            readable = false;
        }
    }
    if (!readable) {
        // Nothing could be compared: say so, and offer only Close.
        Skip([&] { grdCard->SetRows(grdCard->FixedRows()); });
        Skip([&] { grdPort->SetRows(grdPort->FixedRows()); });
        for (int i = 1; i <= 3; ++i)
            Label1[i]->setText(QString());
        Label1[1]->setText(GetLangText(9146));
        Label1[2]->setText(GetLangText(9147));
        cmdButton[0]->setEnabled(false);
        QApplication::restoreOverrideCursor();
        DialogFormLoaded(DialogIndex, this);
        return;
    }
    CompareCards();
    ComparePorts();
    compared_ = true;
    QApplication::restoreOverrideCursor();
    DialogFormLoaded(DialogIndex, this);
}

QString frmCompare::CardName(const QVariant &id)
{
    if (IsEmptyId(id))
        return GetLangText(10000);
    // The definition that applies to the connected system's country, model and version; a card
    // without one, or one without a name, shows its number.
    QString name = id.toString();
    Skip([&] {
        const QString criteria = QStringLiteral("card_id =") + QString::number(id.toInt());
        // Several definitions can share a card id. Those that do not apply are passed over, and
        // the first that applies ends the search even when its name is empty.
        for (cardDefs_.FindFirst(criteria); !cardDefs_.NoMatch(); cardDefs_.FindNext(criteria)) {
            if (IsItemApplicable(cardDefs_.Value(QStringLiteral("country")).toString().trimmed(),
                                 cardDefs_.Value(QStringLiteral("System")).toString().trimmed(),
                                 cardDefs_.Value(QStringLiteral("Version")).toString().trimmed()) != vbTrue)
                continue;
            const QString defined = cardDefs_.Value(1).toString().trimmed();
            if (!defined.isEmpty())
                name = defined;
            break;
        }
    });
    return name;
}

// Takes the first definition with this id, without the test for country, system and version that
// CardName makes. A definition that is found replaces the number even if its name is empty.
QString frmCompare::DeviceName(const QVariant &id)
{
    if (IsEmptyId(id))
        return GetLangText(10000);
    QString name = id.toString();
    Skip([&] {
        deviceDefs_.FindFirst(QStringLiteral("device_id =") + QString::number(id.toInt()));
        if (!deviceDefs_.NoMatch())
            name = deviceDefs_.Value(1).toString();
    });
    return name;
}

void frmCompare::CompareCards()
{
    int next = FirstDataRow;
    Skip([&] {
        // With different card counts the rows cannot be paired by position. The return leaves only
        // the lambda, and the blank rows it keeps make NothingDiffers false.
        const int count = fileCards_.RecordCount();
        if (count != sysCards_.RecordCount())
            return; // the card grid keeps its blank rows: the dialog waits for the user
        fileCards_.MoveFirst();
        sysCards_.MoveFirst();
        for (int k = 1; k <= count; ++k, fileCards_.MoveNext(), sysCards_.MoveNext()) {
            const QVariant fileId = fileCards_.Value(2), sysId = sysCards_.Value(2);
            // A Null on either side is not counted as a difference.
            if (dao::IsNull(fileId) || dao::IsNull(sysId) || fileId.toInt() == sysId.toInt())
                continue;
            if (next >= grdCard->Rows())
                grdCard->SetRows(next + 1);
            // Column 1 shows the system's card and column 2 the file's. With id 15 in the system
            // and 12 in the file, the row names card 15 first, then card 12.
            grdCard->SetTextMatrix(next, 1, CardName(sysId));
            grdCard->SetTextMatrix(next, 0, CardSlotName(SystemModel, fileCards_.Value(0).toInt(), fileCards_.Value(1).toInt()));
            grdCard->SetTextMatrix(next, 2, CardName(fileId));
            ++next;
        }
        // Reached only when the walk has finished; with no differences next is still 2 and only
        // the headings remain. After an error the blank rows stay, so a broken comparison does not
        // pass as equal.
        grdCard->SetRows(next);
    });
}

// Walks the ports of the file and takes the system's rows alongside. Unlike the cards, different
// counts do not stop it: with 10 ports in the file and 8 in the system, ports 9 and 10 are listed
// with the text for an empty id on the system's side.
void frmCompare::ComparePorts()
{
    int next = FirstDataRow;
    Skip([&] {
        const int count = filePorts_.RecordCount();
        filePorts_.MoveFirst();
        sysPorts_.MoveFirst();
        for (int k = 1; k <= count; ++k, filePorts_.MoveNext()) {
            const QVariant fileId = filePorts_.Value(1);
            const bool sysRow = !sysPorts_.EOF();
            const QVariant sysId = sysRow ? sysPorts_.Value(1) : QVariant();
            // Without a system row the port differs by definition; otherwise the rule for cards
            // applies, and Null is no difference.
            const bool differs = sysRow ? !(dao::IsNull(fileId) || dao::IsNull(sysId) || fileId.toInt() == sysId.toInt()) : true;
            if (differs) {
                if (next >= grdPort->Rows())
                    grdPort->SetRows(next + 1);
                grdPort->SetTextMatrix(next, 1, sysRow ? DeviceName(sysId) : GetLangText(10000));
                grdPort->SetTextMatrix(next, 0, PortPlace(filePorts_));
                grdPort->SetTextMatrix(next, 2, DeviceName(fileId));
                ++next;
            }
            // Not moved once it is at the end, while the file's list goes on.
            if (sysRow)
                sysPorts_.MoveNext();
        }
        grdPort->SetRows(next);
    });
}

// Compares row counts only, which works because both comparisons cut their grid to the rows they
// filled.
bool frmCompare::NothingDiffers() const
{
    return compared_ && grdCard->Rows() == grdCard->FixedRows() && grdPort->Rows() == grdPort->FixedRows();
}

void frmCompare::cmdButton_Click(int index)
{
    // Hiding or closing the dialog can lead here again before it is deleted; only the first answer
    // counts.
    if (answered_)
        return;
    answered_ = true;
    // Comes before the steps below, because Close opens workdb.mdb again as SystemDb and this
    // dialog still holds it read-only.
    CloseHandles();
    hide();
    DialogFormUnloaded(DialogIndex);
    // The call may come from the clicked signal of one of the dialog's own buttons, so deletion
    // waits until control is back in the event loop.
    deleteLater();
    if (index == 0) {
        ShowSelectItemDialog();
        return;
    }
    // Any index but 0 gives up the transfer: SystemDb is taken off its present database and set to
    // the work database. Index 0 returns above and leaves SystemDb as it is.
    TransferKind = 0;
    try {
        SystemDb.Close();
        SystemDb = dao::Database::Open(runtime::ScratchFile(QStringLiteral("workdb.mdb")));
    } catch (const runtime::RuntimeError &) {
    }
}

void frmCompare::closeEvent(QCloseEvent *event)
{
    // Closed without a button (its title-bar X where a window manager draws one, the end of the link):
    // the upload is abandoned as Close abandons it, so the user's file does not stay the open
    // database of an on-line program.
    event->accept();
    cmdButton_Click(1);
}

// Qt calls this for Escape. The base version would only hide the dialog and leave the handles open
// and SystemDb unchanged.
void frmCompare::reject()
{
    cmdButton_Click(1);
}

frmCompare *ShowCompareDialog()
{
    auto *dialog = ui::MakeForm<frmCompare>(MainForm).release();
    // The constructor has already compared, so this can be asked before show. The dialog was never
    // visible and none of its signals is running, so it is deleted directly, and the item
    // selection follows as if the first button had been pressed.
    if (dialog->NothingDiffers()) {
        dialog->CloseHandles();
        DialogFormUnloaded(DialogIndex);
        delete dialog;
        ShowSelectItemDialog();
        return nullptr;
    }
    dialog->show();
    return dialog;
}
