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

namespace selectors {

qint16 IndexOf(const QLabel *label)
{
    return qint16(runtime::Val(label->text()));
}

void SetIndex(QLabel *label, int index)
{
    label->setText(QString::number(index));
}

// Setting the index runs the connected click handler before setCurrentIndex returns, so the flag
// must be up around that one call. The earlier value is put back instead of 0, so a call made
// while other code already holds the flag leaves it held.
void Reselect(frmChild &sheet, QComboBox *box, int position)
{
    const qint16 before = sheet.SelectorUpdating;
    sheet.SelectorUpdating = vbTrue;
    box->setCurrentIndex(position);
    sheet.SelectorUpdating = before;
}

bool AskToSave(frmChild &sheet, SaveWay way, qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    // An unmodified sheet takes the path of a No without the question being shown.
    const int answer = sheet.Modified == vbTrue ? AskSaveChanges() : ui::vbNo;
    if (answer == ui::vbCancel)
        return false; // neither saved nor dropped: the choice is taken back
    if (answer == ui::vbYes) {
        if (way == SaveWay::Toolbar) {
            sheet.ExcutetbrChildFunction(FnSave);
            // The toolbar call hands back no result here, so a Modified flag that is still set is
            // the sign of a failed save.
            if (sheet.Modified == vbTrue)
                return false; // the toolbar Save reported what it could not save
        } else {
            const SaveOutcome outcome = SaveForEachMMC(mmc, tenantIndex, groupIndex);
            if (!outcome.Done) {
                // Set explicitly, so the sheet counts as modified whatever the failed save left in
                // the flag.
                sheet.Modified = vbTrue;
                return false;
            }
            SheetUploaded = vbFalse;
        }
    }
    // Reached after a No, a finished save, or with nothing to save. After a No the edits are still
    // in the grid with their mark gone, so the caller must go on to replace them.
    sheet.Modified = vbFalse;
    return true;
}

} // namespace selectors

namespace {

using runtime::SkipOnError;
using runtime::Trim;
using runtime::Val;
using selectors::AskToSave;
using selectors::IndexOf;
using selectors::Reselect;
using selectors::SaveWay;
using selectors::SetIndex;

// The busy pointer on the sheet window while a handler works, the normal one on every way out.
struct BusyPointer {
    explicit BusyPointer(frmChild &s) : sheet(s) { sheet.setCursor(Qt::WaitCursor); }
    ~BusyPointer() { sheet.unsetCursor(); }
    frmChild &sheet;
};

bool NoChoice(const QComboBox *box)
{
    // Text typed into the box while no entry is selected has index -1 and counts as no choice, and
    // so does a selected entry whose text is empty.
    return box->currentText().isEmpty() || box->currentIndex() < 0;
}

// The group index the data of the chosen entry are loaded with.
qint16 GroupIndexOf(const frmChild &sheet, qint16 mmc)
{
    if (const auto own = SelectorRules().For(mmc).groupIndexOf)
        return own(sheet, mmc);
    // With nothing selected this is -1, which is why cboTenant_Click asks NoChoice first and keeps
    // 0 in that case.
    return qint16(sheet.cboGroup->currentIndex());
}

// The list position of the data in the grid (for a choice that is taken back).
int ShownGroupPosition(const frmChild &sheet, qint16 mmc)
{
    // Read from the window and not from the box, because the box already shows the new entry by
    // the time a click handler runs.
    const qint16 g = sheet.ShownGroupIndex;
    if (const auto own = SelectorRules().For(mmc).positionOf)
        return own(sheet, mmc, g);
    return g;
}

void Load(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    LoadSheet(sheet, mmc, tenantIndex, groupIndex);
}

// Enter in the group selector's text reaches cboGroup_KeyDown instead of the box's own matching; the
// keys leaving its text for another control of the window end the typing (cboGroup_TypingEnded). The
// box's own list taking them, or another window, does not.
class GroupKeyFilter : public QObject {
public:
    // The window is the filter's parent and deletes it, so ConnectSelectorEvents need not keep the
    // pointer.
    GroupKeyFilter(frmChild &sheet) : QObject(&sheet), sheet_(sheet) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Either the box or its line edit can be the watched object. A box that is not editable
        // has a null line edit, which matches nothing.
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
            // The key is consumed on every sheet, also where cboGroup_KeyDown does nothing with
            // it.
            return true;
        }
        return false;
    }

private:
    frmChild &sheet_;
};

} // namespace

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
    // A click raised while the window's own code changes the selector is served only where the sheet's
    // list raises it to load the entry it shows.
    const auto listClicks = GroupListRules().For(mmc).clicksFirstEntry;
    if (sheet.SelectorUpdating == vbTrue && !(listClicks && listClicks(mmc)))
        return;
    const BusyPointer busy(sheet);
    // The label is reset before it is read below, so without a chosen tenant the save question and
    // the load both use tenant 0.
    if (NoChoice(sheet.cboTenant))
        sheet.lblIndex1->setText(QStringLiteral("0"));
    const qint16 t = IndexOf(sheet.lblIndex1);
    if (NoChoice(sheet.cboGroup))
        sheet.ShownGroupIndex = 0;

    const SheetSelectors own = SelectorRules().For(mmc);
    // This comes before groupChosen and the save question: a choice that is itself an edit must
    // neither ask to save nor reload over the grid. ShownGroupIndex keeps its value.
    if (own.choiceIsSetting && own.choiceIsSetting(mmc)) {
        sheet.Modified = vbTrue;
        return;
    }
    if (own.groupChosen && own.groupChosen(sheet, mmc, t))
        return;
    // Up to here ShownGroupIndex still names the old data. With no index rule of its own, a sheet
    // showing group 2 where the user picks 5 saves under 2. A refusal selects position 2 again,
    // otherwise 5 is stored and loaded.
    const int shownPosition = ShownGroupPosition(sheet, mmc);
    if (!AskToSave(sheet, SaveWay::Direct, mmc, t, sheet.ShownGroupIndex)) {
        Reselect(sheet, sheet.cboGroup, shownPosition);
        return;
    }
    const qint16 g = GroupIndexOf(sheet, mmc);
    sheet.ShownGroupIndex = g;
    Load(sheet, mmc, t, g);
}

void cboTenant_Click(frmChild &sheet)
{
    if (sheet.SaveRunning) {
        // lblIndex1 is rewritten only after the save question is passed, so during a save it still
        // names the tenant in the grid.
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
    // The index moves to the box's group before the question, because a save run by it may read
    // the window's field. The old value is kept so that a refusal can restore it.
    const qint16 shownIndex2 = sheet.ShownGroupIndex;
    sheet.ShownGroupIndex = g;
    if (NoChoice(sheet.cboTenant))
        sheet.lblIndex1->setText(QStringLiteral("0"));
    // The label still holds the previous tenant while the box shows the new one. With label 1 and
    // a pick of 3, the save is for tenant 1 and a refusal reselects 1; otherwise 3 goes into the
    // label.
    const qint16 oldTenant = IndexOf(sheet.lblIndex1);

    const SheetSelectors own = SelectorRules().For(mmc);
    const bool toolbar = own.savesThroughToolbar && own.savesThroughToolbar(mmc);
    if (!AskToSave(sheet, toolbar ? SaveWay::Toolbar : SaveWay::Direct, mmc, oldTenant, g)) {
        sheet.ShownGroupIndex = shownIndex2;
        Reselect(sheet, sheet.cboTenant, oldTenant);
        return;
    }
    const int chosen = sheet.cboTenant->currentIndex();
    const qint16 t = qint16(chosen < 0 ? 0 : chosen);
    // The choice can no longer be taken back from here on, so the label now names the chosen
    // tenant.
    SetIndex(sheet.lblIndex1, t);

    // The list is rebuilt before tenantChosen runs, since that rule may answer with the entry the
    // new list shows.
    if (own.listsTenantGroups && own.listsTenantGroups(mmc))
        SkipOnError([&] { SetGroupList(sheet, mmc, t, g); });
    if (own.tenantChosen) {
        const std::optional<qint16> group = own.tenantChosen(sheet, mmc, t, g);
        // The test is for an absent value, not for zero: group 0 is a valid answer and is loaded.
        if (!group)
            return; // the sheet was loaded as it switched
        g = *group;
    }
    Load(sheet, mmc, t, g);
}

namespace {

// The sheets whose group selector lists stations that the user may type (their group's selector rules).
bool TypesStations(qint16 mmc)
{
    const auto picksTyped = SelectorRules().For(mmc).picksTypedEntry;
    return picksTyped && picksTyped(mmc);
}

} // namespace

void cboGroup_TypingEnded(frmChild &sheet)
{
    static bool telling = false; // the message takes the keys from the box as well
    QComboBox *box = sheet.cboGroup;
    if (telling || sheet.SaveRunning || sheet.IsUnloaded() || !TypesStations(sheet.MmcNumber()) || !box->isEditable())
        return;
    // Typing changes the box's text but not its current index, so the entry at that index is what
    // the typed text is measured against. With no current entry the reference text is empty.
    const int shown = box->currentIndex();
    const QString shownText = shown >= 0 ? box->itemText(shown) : QString();
    const QString typed = Trim(box->currentText());
    // Equal text means nothing was really typed, so merely leaving the box neither loads nor
    // complains.
    if (typed == Trim(shownText))
        return;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == typed) {
            // A different index raises cboGroup_Click, so the save question and the load run
            // inside this call.
            box->setCurrentIndex(i);
            box->setEditText(box->itemText(i));
            return;
        }
    }
    // Restored before the emptiness test, so a cleared box gets its entry back without a message,
    // and an unknown text is gone before the message appears.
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
    // An empty text is no error here: the focus stays in the box and no message is shown.
    if (typed.isEmpty()) {
        sheet.cboGroup->setFocus();
        return;
    }
    for (int i = 0; i < sheet.cboGroup->count(); ++i) {
        if (sheet.cboGroup->itemText(i) == typed) {
            // If the typed entry is already the current one, no index change is signalled and the
            // sheet is not loaded again.
            sheet.cboGroup->setCurrentIndex(i);
            sheet.cboGroup->setEditText(sheet.cboGroup->itemText(i));
            return;
        }
    }
    // Unlike cboGroup_TypingEnded, this path does not put the old entry back; the focus returns to
    // the box so the text can be corrected.
    ui::MsgBox(GetLangText(2012), ui::vbInformation, GetLangText(2013));
    sheet.cboGroup->setFocus();
}

bool RedrawSheet(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex, bool listGroups)
{
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
    dao::Recordset layout = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM sheet_draw WHERE ") + criteria, dao::Dynaset);
    auto text = [&layout](const char *name) {
        const QVariant v = layout.Value(QString::fromLatin1(name));
        return StoredText(v);
    };
    // One mmc may have several rows for different countries, systems and versions; the first
    // applicable one is used. The grid has not been touched yet, so giving up below leaves the
    // window as it was.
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
    // If the captions cannot be opened, the layout still goes on; each later caption lookup is
    // guarded on its own.
    SkipOnError([&] {
        captions = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ") + QString::number(mmc),
                                             dao::Dynaset);
    });

    grid::FlexGrid *g = sheet.grdForm;
    // Fields are read by position, so the layout depends on the column order of sheet_draw: 2 and
    // 3 fixed columns and rows, 4 and 5 totals, 6 and 7 default width and height, 8 merging, 10 to
    // 30 column widths, 31 to 35 row heights.
    auto field = [&layout](int index) { return layout.Value(index); };
    auto number = [&](int index, int nullValue) {
        const QVariant v = field(index);
        return dao::IsNull(v) ? nullValue : int(runtime::CLng(v));
    };
    int fixedCols = 0;
    int fixedRows = 0;
    SkipOnError([&] { fixedCols = number(2, 0); });
    SkipOnError([&] { fixedRows = number(3, 0); });
    // The totals are first raised to at least the fixed counts, so the fixed counts fit when they
    // are set, whatever size the previous layout left. The stored totals are applied unraised
    // afterwards. Each step is guarded separately, so one bad field does not stop the others.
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
        // With 2 fixed rows, 1 fixed column, 4 columns and 5 rows, the first row takes captions 0
        // to 3, the second 4 to 7, and the first cells of the remaining rows 8, 9 and 10.
        qint16 n = 0;
        qint16 oneLine = 0;
        qint16 none = 0;
        for (int r = 0; r < g->Rows(); ++r) {
            const int lastCol = r < g->FixedRows() ? g->Cols() : g->FixedCols();
            for (int c = 0; c < lastCol; ++c) {
                // GetHeaderText gets a copy, and n advances outside the guard, so neither the call
                // nor a failed caption can shift the numbers of later cells.
                qint16 number = n;
                SkipOnError([&] { g->SetTextMatrix(r, c, GetHeaderText(captions, number, oneLine, none)); });
                ++n;
            }
        }
    });

    for (int c = 0; c < g->Cols(); ++c) {
        SkipOnError([&] {
            // Column 3 reads field 13 and column 20 reads field 30. Beyond that the fields hold
            // row heights, so later columns, like those with a null field, take the default width.
            const bool own = c <= 20 && !dao::IsNull(field(10 + c));
            g->SetColWidth(c, own ? int(runtime::CLng(field(10 + c))) : number(6, 0));
        });
        SkipOnError([&] { g->SetColAlignment(c, grid::AlignCenterCenter); });
    }
    for (int r = 0; r < g->Rows(); ++r) {
        if (r < g->FixedRows()) {
            SkipOnError([&] { g->SetRowHeightMin(350); });
            SkipOnError([&] {
                // Fixed rows 0 to 4 read fields 31 to 35; further fixed rows and null fields take
                // the default height.
                const bool own = r <= 4 && !dao::IsNull(field(31 + r));
                g->SetRowHeight(r, own ? int(runtime::CLng(field(31 + r))) : number(7, 0));
            });
        } else {
            SkipOnError([&] { g->SetRowHeight(r, number(7, 0)); });
        }
    }
    // Closed only now because the width and height steps above still read its fields.
    layout.Close();
    SkipOnError([&] { captions.Close(); });

    if (listGroups)
        SkipOnError([&] { SetGroupList(sheet, mmc, tenantIndex, groupIndex); });
    // Not guarded, unlike the layout steps: an error from the load reaches the caller. It comes
    // after the group list, so the list is already rebuilt when the data arrive.
    Load(sheet, mmc, tenantIndex, groupIndex);
    return true;
}

void RedrawSheet(qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    // Without an active sheet window nothing happens. The result is dropped, so a caller of this
    // form does not learn that no layout row applied.
    if (frmChild *sheet = ActiveSheet())
        RedrawSheet(*sheet, mmc, tenantIndex, groupIndex);
}
