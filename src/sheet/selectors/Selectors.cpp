// The tenant and group selectors of a sheet window and the reduced layout RedrawSheet.
#include "sheet/selectors/Selectors.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/EditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetHooks.h"
#include "sheet/window/SheetLayout.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/common/WaitWindow.h"
#include "shell/main/MainHooks.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace {

using runtime::SkipOnError;
using runtime::Trim;
using runtime::Val;

// The busy pointer on the sheet window while a handler works, the normal one on every way out.
struct BusyPointer {
    explicit BusyPointer(frmChild &s) : sheet(s) { sheet.setCursor(Qt::WaitCursor); }
    ~BusyPointer() { sheet.unsetCursor(); }
    frmChild &sheet;
};

// The index a hidden label holds; a blank label counts as 0.
qint16 IndexOf(const QLabel *label)
{
    return qint16(Val(label->text()));
}
void SetIndex(QLabel *label, int index)
{
    label->setText(QString::number(index));
}

bool NoChoice(const QComboBox *box)
{
    return box->currentText().isEmpty() || box->currentIndex() < 0;
}

// The item code of a text among the item texts of MMC 853.
qint16 Mmc853Code(const QString &text)
{
    dao::Recordset items = OpenItemRows(853);
    const qint16 code = GetItemCode(items, text);
    items.Close();
    return code;
}

// The group index the data of the chosen entry are loaded with.
qint16 GroupIndexOf(const frmChild &sheet, qint16 mmc)
{
    if (mmc == 803)
        return qint16(Val(sheet.cboGroup->currentText()) - 1);
    if (mmc == 853)
        return Mmc853Code(Trim(sheet.cboGroup->currentText()));
    return qint16(sheet.cboGroup->currentIndex());
}

// Selects an entry from code while the window's own code changes the selector (no click served).
void Reselect(frmChild &sheet, QComboBox *box, int position)
{
    const qint16 before = sheet.SelectorUpdating;
    sheet.SelectorUpdating = vbTrue;
    box->setCurrentIndex(position);
    sheet.SelectorUpdating = before;
}

// The list position of the data in the grid (for a choice that is taken back).
int ShownGroupPosition(const frmChild &sheet, qint16 mmc)
{
    const qint16 g = IndexOf(sheet.lblIndex2);
    if (mmc == 803)
        return sheet.cboGroup->findText(QString::number(g + 1));
    if (mmc == 853) {
        for (int i = 0; i < sheet.cboGroup->count(); ++i) {
            if (Mmc853Code(Trim(sheet.cboGroup->itemText(i))) == g)
                return i;
        }
        return -1;
    }
    return g;
}

enum class SaveWay { Toolbar, Direct };

// The save question. Returns false when the user answered Cancel, or chose to save and the save did
// not succeed: the caller then takes the choice back and changes nothing. Otherwise SheetModified ends at 0.
bool AskToSave(frmChild &sheet, SaveWay way, qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    const int answer = sheet.Modified == vbTrue ? AskSaveChanges() : ui::vbNo;
    if (answer == ui::vbCancel)
        return false; // neither saved nor dropped: the choice is taken back
    if (answer == ui::vbYes) {
        if (way == SaveWay::Toolbar) {
            sheet.ExcutetbrChildFunction(FnSave);
            if (sheet.Modified == vbTrue)
                return false; // the toolbar Save reported what it could not save
        } else {
            const SaveOutcome outcome = SaveForEachMMC(mmc, tenantIndex, groupIndex);
            if (!outcome.Done) {
                sheet.Modified = vbTrue;
                return false;
            }
            SheetUploaded = vbFalse;
        }
    }
    sheet.Modified = vbFalse;
    return true;
}

void Load(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    LoadSheet(sheet, mmc, tenantIndex, groupIndex);
}

// MMC 1081 and its second table 1082: the group (or, from the tenant selector, the group index) picks
// the table; txtMmc names the table the grid shows, so a later Save writes that table.
void SwitchStationSheet(frmChild &sheet, qint16 tenantIndex, qint16 groupIndex)
{
    const qint16 target = groupIndex == 0 ? 1081 : 1082;
    if (RedrawSheet(sheet, target, tenantIndex, groupIndex))
        sheet.txtMmc->setText(QString::number(target));
}

void Mmc606Check(frmChild &sheet)
{
    CellEditAccepted = vbTrue;
    grid::FlexGrid *g = sheet.grdForm;
    qint32 sum = 0;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        if (g->Cols() > 3)
            sum += qint32(Val(g->TextMatrix(r, 3)));
    }
    sum = std::clamp<qint32>(sum, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    const int position = sheet.cboGroup->currentIndex();
    // The group choice is no cell edit: the range message is shown without writing into the grid.
    EditRules().CheckCellRange(sheet, 0, Mmc606Limit(SystemModel) - sum, position, -1, -1);
    if (CellEditAccepted == vbTrue) {
        sheet.Modified = vbTrue;
        SetIndex(sheet.lblIndex2, position);
    } else {
        sheet.cboGroup->setCurrentIndex(IndexOf(sheet.lblIndex2));
    }
}

// MMC 709, 7091, 7092: the chosen sub-sheet is fetched on line, laid out and loaded. When the fetch or
// the layout fails, the window goes on naming the sub-sheet whose data it shows.
void SwitchSubSheet(frmChild &sheet, qint16 tenantIndex)
{
    const qint16 shownMmc = sheet.MmcNumber();
    const QString shownText = sheet.txtMmc->text();
    const QString shownIndex2 = sheet.lblIndex2->text();
    const int shownPosition = IndexOf(sheet.lblIndex2);
    if (!AskToSave(sheet, SaveWay::Toolbar, shownMmc, tenantIndex, IndexOf(sheet.lblIndex2))) {
        Reselect(sheet, sheet.cboGroup, shownPosition);
        return;
    }
    const int p = sheet.cboGroup->currentIndex();
    static const qint16 numbers[] = {709, 7091, 7092};
    static const quint8 codes[] = {112, 113, 114};
    if (p < 0 || p > 2)
        return;
    const qint16 target = numbers[p];
    SetIndex(sheet.lblIndex2, p);
    sheet.txtMmc->setText(QString::number(target));

    auto restore = [&] {
        sheet.txtMmc->setText(shownText);
        sheet.lblIndex2->setText(shownIndex2);
        Reselect(sheet, sheet.cboGroup, shownPosition);
    };
    if (OnlineFlag == vbTrue) {
        Services().RequestFromSystem(codes[p], 255, QString());
        if (LinkState == 0) {
            HideWaitMessage();
            ui::MsgBox(GetLangText(2309), ui::vbCritical, GetLangText(2308));
            restore();
            return;
        }
        if (LinkState == 4) {
            HideWaitMessage();
            ui::MsgBox(GetLangText(2247), ui::vbCritical);
            SelectedMmc.clear();
            restore();
            return;
        }
    }
    if (!RedrawSheet(sheet, target, tenantIndex, 0)) {
        restore();
        return;
    }
    Reselect(sheet, sheet.cboGroup, p);
}

// MMC 803: the slots of cabinet t that hold a card; the selector shows the first without a click.
qint16 CabinetSlots(frmChild &sheet, qint16 cabinet)
{
    dao::Recordset rs = OpenSheetRows(999);
    QComboBox *box = sheet.cboGroup;
    const QSignalBlocker quiet(box);
    box->clear();
    const bool eightSlots = (SystemModel >= 5 && SystemModel <= 8) || (SystemModel >= 34 && SystemModel <= 37);
    // A table 999 that cannot be read offers no slot (the sheet's load then tells why).
    for (int s = 0; s <= 8 && rs.IsOpen(); ++s) {
        if (eightSlots && cabinet == 0 && s == 8)
            break;
        rs.FindFirst(QStringLiteral("cabinet_no =") + QString::number(cabinet) + QStringLiteral(" and slot_no = ") +
                     QString::number(s));
        if (rs.NoMatch())
            continue;
        const QVariant card = rs.Value(2);
        if (!IsNotSetByte(card))
            box->addItem(QString::number(s + 1));
    }
    if (box->count() == 0) {
        box->addItem(QStringLiteral("1"));
        box->setEnabled(false);
    } else {
        box->setEnabled(true);
    }
    box->setCurrentIndex(0);
    box->setEditText(box->itemText(0));
    const qint16 g = qint16(Val(box->currentText()) - 1);
    SetIndex(sheet.lblIndex2, g);
    if (rs.IsOpen())
        rs.Close();
    return g;
}

// Enter in the group selector's text reaches cboGroup_KeyDown instead of the box's own matching; the
// keys leaving its text for another control of the window end the typing (cboGroup_TypingEnded). The
// box's own list taking them, or another window, does not.
class GroupKeyFilter : public QObject {
public:
    GroupKeyFilter(frmChild &sheet) : QObject(&sheet), sheet_(sheet) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && (watched == sheet_.cboGroup || watched == sheet_.cboGroup->lineEdit())) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                cboGroup_TypingEnded(sheet_);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cboGroup_KeyDown(sheet_, 13, 0);
            return true;
        }
        return false;
    }

private:
    frmChild &sheet_;
};

} // namespace

int Mmc606Limit(int model)
{
    if ((model >= 1 && model <= 4) || (model >= 9 && model <= 16) || (model >= 30 && model <= 33))
        return 150;
    if ((model >= 5 && model <= 8) || (model >= 34 && model <= 37))
        return 250;
    if (model == 17 || model == 18)
        return 30;
    return 50;
}

void ConnectSelectorEvents(frmChild &sheet)
{
    frmChild *s = &sheet;
    for (QComboBox *box : {sheet.cboTenant, sheet.cboGroup})
        box->setInsertPolicy(QComboBox::NoInsert);
    // A list emptied by code has no entry chosen; only a chosen entry is a click.
    QObject::connect(sheet.cboGroup, &QComboBox::currentIndexChanged, s, [s](int index) {
        if (index >= 0)
            cboGroup_Click(*s);
    });
    QObject::connect(sheet.cboTenant, &QComboBox::currentIndexChanged, s, [s](int index) {
        if (index >= 0)
            cboTenant_Click(*s);
    });
    auto *filter = new GroupKeyFilter(sheet);
    sheet.cboGroup->installEventFilter(filter);
    if (sheet.cboGroup->lineEdit())
        sheet.cboGroup->lineEdit()->installEventFilter(filter);
}

void cboGroup_Click(frmChild &sheet)
{
    const qint16 mmc = sheet.MmcNumber();
    if (sheet.SaveRunning) {
        // An entry committed while the sheet is being saved (the wait window took the focus from a
        // typed entry) is taken back: the save goes on with the data in the grid.
        Reselect(sheet, sheet.cboGroup, ShownGroupPosition(sheet, mmc));
        return;
    }
    if (sheet.SelectorUpdating == vbTrue && mmc != 803)
        return;
    const BusyPointer busy(sheet);
    if (NoChoice(sheet.cboTenant))
        sheet.lblIndex1->setText(QStringLiteral("0"));
    const qint16 t = IndexOf(sheet.lblIndex1);
    if (NoChoice(sheet.cboGroup))
        sheet.lblIndex2->setText(QStringLiteral("0"));

    switch (mmc) {
    case 1081:
    case 1082: {
        const int p = sheet.cboGroup->currentIndex();
        const int shown = sheet.MmcNumber() == 1081 ? 0 : 1;
        if (!AskToSave(sheet, SaveWay::Toolbar, mmc, t, IndexOf(sheet.lblIndex2))) {
            Reselect(sheet, sheet.cboGroup, shown);
            return;
        }
        SwitchStationSheet(sheet, t, qint16(p < 0 ? 0 : p));
        return;
    }
    case 512:
    case 816:
    case 847: sheet.Modified = vbTrue; return; // the choice is a setting of the sheet itself
    case 606: Mmc606Check(sheet); return;
    case 709:
    case 7091:
    case 7092: SwitchSubSheet(sheet, t); return;
    case 845: {
        const int shownPosition = IndexOf(sheet.lblIndex2);
        if (!AskToSave(sheet, SaveWay::Toolbar, mmc, t, IndexOf(sheet.lblIndex2))) {
            Reselect(sheet, sheet.cboGroup, shownPosition);
            return;
        }
        const qint16 p = qint16(sheet.cboGroup->currentIndex());
        SetIndex(sheet.lblIndex2, p);
        DrawSheet(845, t, p);
        Reselect(sheet, sheet.cboGroup, p);
        return;
    }
    default: {
        const int shownPosition = ShownGroupPosition(sheet, mmc);
        if (!AskToSave(sheet, SaveWay::Direct, mmc, t, IndexOf(sheet.lblIndex2))) {
            Reselect(sheet, sheet.cboGroup, shownPosition);
            return;
        }
        const qint16 g = GroupIndexOf(sheet, mmc);
        SetIndex(sheet.lblIndex2, g);
        Load(sheet, mmc, t, g);
        return;
    }
    }
}

void cboTenant_Click(frmChild &sheet)
{
    if (sheet.SaveRunning) {
        Reselect(sheet, sheet.cboTenant, IndexOf(sheet.lblIndex1));
        return;
    }
    if (sheet.SelectorUpdating == vbTrue)
        return;
    const BusyPointer busy(sheet);
    const qint16 mmc = sheet.MmcNumber();
    qint16 g = 0;
    if (!NoChoice(sheet.cboGroup))
        g = GroupIndexOf(sheet, mmc);
    const QString shownIndex2 = sheet.lblIndex2->text();
    SetIndex(sheet.lblIndex2, g);
    if (NoChoice(sheet.cboTenant))
        sheet.lblIndex1->setText(QStringLiteral("0"));
    const qint16 oldTenant = IndexOf(sheet.lblIndex1);

    const bool toolbar = mmc == 709 || mmc == 7091 || mmc == 7092;
    if (!AskToSave(sheet, toolbar ? SaveWay::Toolbar : SaveWay::Direct, mmc, oldTenant, g)) {
        sheet.lblIndex2->setText(shownIndex2);
        Reselect(sheet, sheet.cboTenant, oldTenant);
        return;
    }
    const int chosen = sheet.cboTenant->currentIndex();
    const qint16 t = qint16(chosen < 0 ? 0 : chosen);
    SetIndex(sheet.lblIndex1, t);

    switch (mmc) {
    case 1081:
    case 1082: SwitchStationSheet(sheet, t, g); return;
    case 105:
    case 117: // the stations of the chosen tenant, as for 105
    case 118:
    case 304:
    case 314:
    case 433:
    case 3141: {
        qint16 m = mmc;
        qint16 tenant = IndexOf(sheet.lblIndex1);
        qint16 group = IndexOf(sheet.lblIndex2);
        SkipOnError([&] { SetGroupList(sheet, m, tenant, group); });
        break;
    }
    case 803: g = CabinetSlots(sheet, t); break;
    default: break;
    }
    Load(sheet, mmc, t, g);
}

namespace {

// The sheets whose group selector lists stations that the user may type.
bool TypesStations(qint16 mmc)
{
    return mmc == 105 || mmc == 304 || mmc == 314 || mmc == 433 || mmc == 722 || mmc == 3141;
}

} // namespace

void cboGroup_TypingEnded(frmChild &sheet)
{
    static bool telling = false; // the message takes the keys from the box as well
    QComboBox *box = sheet.cboGroup;
    if (telling || sheet.SaveRunning || sheet.IsUnloaded() || !TypesStations(sheet.MmcNumber()) || !box->isEditable())
        return;
    const int shown = box->currentIndex();
    const QString shownText = shown >= 0 ? box->itemText(shown) : QString();
    const QString typed = Trim(box->currentText());
    if (typed == Trim(shownText))
        return;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == typed) {
            box->setCurrentIndex(i);
            box->setEditText(box->itemText(i));
            return;
        }
    }
    box->setEditText(shownText);
    if (typed.isEmpty())
        return;
    telling = true;
    ui::MsgBox(GetLangText(2012), ui::vbCritical, GetLangText(2024));
    telling = false;
}

void cboGroup_KeyDown(frmChild &sheet, int keyCode, int)
{
    const qint16 mmc = sheet.MmcNumber();
    if (keyCode != 13)
        return;
    if (!TypesStations(mmc))
        return;
    const QString typed = Trim(sheet.cboGroup->currentText());
    if (typed.isEmpty()) {
        sheet.cboGroup->setFocus();
        return;
    }
    for (int i = 0; i < sheet.cboGroup->count(); ++i) {
        if (sheet.cboGroup->itemText(i) == typed) {
            sheet.cboGroup->setCurrentIndex(i);
            sheet.cboGroup->setEditText(sheet.cboGroup->itemText(i));
            return;
        }
    }
    ui::MsgBox(GetLangText(2012), ui::vbInformation, GetLangText(2013));
    sheet.cboGroup->setFocus();
}

bool RedrawSheet(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
    SqlText = QStringLiteral("SELECT * FROM sheet_draw WHERE ") + criteria;
    dao::Recordset layout = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    auto text = [&layout](const char *name) {
        const QVariant v = layout.Value(QString::fromLatin1(name));
        return StoredText(v);
    };
    bool found = false;
    layout.FindFirst(criteria);
    while (!layout.NoMatch()) {
        if (IsItemApplicable(text("country"), text("System"), text("Version")) == vbTrue) {
            found = true;
            break;
        }
        layout.FindNext(criteria);
    }
    if (!found) {
        ui::MsgBox(GetLangText(2340), ui::vbInformation, GetLangText(2341));
        layout.Close();
        return false;
    }
    dao::Recordset captions;
    SkipOnError([&] {
        SqlText = QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ") + QString::number(mmc);
        captions = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    });

    grid::FlexGrid *g = sheet.grdForm;
    auto field = [&layout](int index) { return layout.Value(index); };
    auto number = [&](int index, int nullValue) {
        const QVariant v = field(index);
        return dao::IsNull(v) ? nullValue : int(runtime::CLng(v));
    };
    int fixedCols = 0;
    int fixedRows = 0;
    SkipOnError([&] { fixedCols = number(2, 0); });
    SkipOnError([&] { fixedRows = number(3, 0); });
    SkipOnError([&] { g->SetCols(std::max(number(4, fixedCols), fixedCols)); });
    SkipOnError([&] { g->SetRows(std::max(number(5, fixedRows), fixedRows)); });
    SkipOnError([&] { g->SetFixedCols(fixedCols); });
    SkipOnError([&] { g->SetFixedRows(fixedRows); });
    SkipOnError([&] { g->SetCols(number(4, fixedCols)); });
    SkipOnError([&] { g->SetRows(number(5, fixedRows)); });

    SkipOnError([&] {
        const QVariant merge = field(8);
        if (!dao::IsNull(merge))
            ApplyMergeString(*g, merge);
    });

    // Captions: a running number through the fixed rows, then through the fixed columns of later rows.
    SkipOnError([&] {
        qint16 n = 0;
        qint16 oneLine = 0;
        qint16 none = 0;
        for (int r = 0; r < g->Rows(); ++r) {
            const int lastCol = r < g->FixedRows() ? g->Cols() : g->FixedCols();
            for (int c = 0; c < lastCol; ++c) {
                qint16 number = n;
                SkipOnError([&] { g->SetTextMatrix(r, c, GetHeaderText(captions, number, oneLine, none)); });
                ++n;
            }
        }
    });

    for (int c = 0; c < g->Cols(); ++c) {
        SkipOnError([&] {
            const bool own = c <= 20 && !dao::IsNull(field(10 + c));
            g->SetColWidth(c, own ? int(runtime::CLng(field(10 + c))) : number(6, 0));
        });
        SkipOnError([&] { g->SetColAlignment(c, grid::AlignCenterCenter); });
    }
    for (int r = 0; r < g->Rows(); ++r) {
        if (r < g->FixedRows()) {
            SkipOnError([&] { g->SetRowHeightMin(mmc == 601 || mmc == 603 ? 0 : 350); });
            SkipOnError([&] {
                const bool own = r <= 4 && !dao::IsNull(field(31 + r));
                g->SetRowHeight(r, own ? int(runtime::CLng(field(31 + r))) : number(7, 0));
            });
        } else {
            SkipOnError([&] { g->SetRowHeight(r, number(7, 0)); });
        }
    }
    layout.Close();
    SkipOnError([&] { captions.Close(); });

    if (mmc != 1081 && mmc != 1082)
        SkipOnError([&] { SetGroupList(sheet, mmc, tenantIndex, groupIndex); });
    Load(sheet, mmc, tenantIndex, groupIndex);
    return true;
}

void RedrawSheet(qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    if (frmChild *sheet = ActiveSheet())
        RedrawSheet(*sheet, mmc, tenantIndex, groupIndex);
}
