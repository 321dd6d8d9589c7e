// What the 700 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/700/Mmc700Group.h"

#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/WaitWindow.h"
#include "shell/main/MainHooks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace mmc700 {

namespace {

using namespace grouplist;
using runtime::CInt;
using namespace selectors;

// Returns true for 715 from row 26 on and for the whole of 716, even where no key was refused, and
// false for the rest. Only RefuseKeyUnless touches keyAscii.
bool KeyPressEdit(frmChild &sheet, qint16 mmc, int row, int col, int n, int &keyAscii)
{
    const bool digit = IsDigitKey(keyAscii);
    if (mmc == 715 && row >= 26) {
        RefuseKeyUnless(keyAscii, n < 9);
        return true;
    }
    if (mmc == 716) {
        // Only column 1 of groups 1 and 2 is restricted; with another group, or no selection (-1),
        // the key passes unchanged.
        const int group = sheet.cboGroup->currentIndex();
        if (group == 1 && col == 1)
            RefuseKeyUnless(keyAscii, digit && n < 4);
        else if (group == 2 && col == 1)
            RefuseKeyUnless(keyAscii, digit && n < 10);
        return true;
    }
    return false;
}

// MMC 701: an empty table 701 gets a row per class and applicable feature, written as one whole, so a
// file's class-of-service table is filled once and its rows are never overwritten. A table that
// cannot be read is left as it is.
void FillClassOfService()
{
    // The highest class number, one less than ClassCount() in Sheets701To712.cpp gives for the
    // same model; marker likewise has to agree with TollFeature().
    const int lastClass = IsModel(17, 18) ? 3 : IsModel(19, 29) ? 9 : 29;
    const int marker = IsModel(30, 37) ? 248 : 240;
    dao::Recordset table = OpenSheetRows(701);
    if (!table.IsOpen() || !table.EOF()) {
        table.Close();
        return;
    }
    dao::Recordset items = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 701"), dao::Dynaset);
    // The feature list is read in full and its recordset closed before the transaction starts, so
    // only the writes to 701 run inside it.
    QList<int> features;
    for (; !items.EOF(); items.MoveNext()) {
        if (Applicable(items))
            features.append(CInt(items.Value(1)));
    }
    items.Close();
    SystemDb.BeginTrans();
    try {
        for (int c = 0; c <= lastClass; ++c) {
            for (int id : features) {
                table.AddNew();
                table.SetValue(0, 0);
                table.SetValue(1, c);
                table.SetValue(2, id);
                // Same values as DefaultSetting(). On model 19, feature 240 gets 0 for classes 0
                // to 8 and 7 for class 9, while other features get 1 in each class.
                table.SetValue(3, id != marker ? 1 : (c == lastClass ? 7 : 0));
                table.Update();
            }
        }
        SystemDb.CommitTrans();
    } catch (...) {
        // After the rollback the table is empty again, so the next call finds EOF and fills it
        // anew instead of stopping at a half-filled table.
        SystemDb.Rollback();
        table.Close();
        throw;
    }
    table.Close();
}

void Entries(frmChild &sheet, qint16 mmc, qint16, qint16, const QVariant &, dao::Recordset &)
{
    QComboBox *box = sheet.cboGroup;
    if (mmc == 701) {
        AddTexts(box, {"Features", "STN Group", "TRK Group", "MOLDU", "Toll Type"});
        FillClassOfService();
    } else if (mmc == 709 || mmc == 7091 || mmc == 7092) {
        // The order is binding: SwitchSubSheet uses the position in this list as index into its
        // sheet numbers and request codes.
        AddTexts(box, {"PBX Access", "Special"});
        // On other models the list ends at position 1, so 7092 cannot be picked from it.
        if (SystemModel <= 16 || IsModel(30, 37))
            box->addItem(QStringLiteral("Emergency"));
    }
}

// MMC 709, 7091, 7092: the chosen sub-sheet is fetched on line, laid out and loaded. When the fetch or
// the layout fails, the window goes on naming the sub-sheet whose data it shows.
void SwitchSubSheet(frmChild &sheet, qint16 tenantIndex)
{
    const qint16 shownMmc = sheet.MmcNumber();
    const QString shownText = sheet.txtMmc->text();
    const qint16 shownIndex2 = sheet.ShownGroupIndex;
    const int shownPosition = sheet.ShownGroupIndex;
    // A refusal only puts the list back on the shown entry; the title and ShownGroupIndex have not
    // been touched yet.
    if (!AskToSave(sheet, SaveWay::Toolbar, shownMmc, tenantIndex, sheet.ShownGroupIndex)) {
        Reselect(sheet, sheet.cboGroup, shownPosition);
        return;
    }
    const int p = sheet.cboGroup->currentIndex();
    static const qint16 numbers[] = {709, 7091, 7092};
    static const quint8 codes[] = {112, 113, 114};
    // Without a selection currentIndex() is -1, which must not reach the arrays below.
    if (p < 0 || p > 2)
        return;
    const qint16 target = numbers[p];
    // Index and title change before the fetch and the redraw, so each failure path from here on
    // has to call restore().
    sheet.ShownGroupIndex = qint16(p);
    sheet.txtMmc->setText(QString::number(target));

    auto restore = [&] {
        sheet.txtMmc->setText(shownText);
        sheet.ShownGroupIndex = shownIndex2;
        Reselect(sheet, sheet.cboGroup, shownPosition);
    };
    if (OnlineFlag == vbTrue) {
        // Both arrays run in step: position 1 means sheet 7091 and request code 113. Off line this
        // fetch is skipped.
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
    // Selects the new entry again, in case the redraw moved the list's selection.
    Reselect(sheet, sheet.cboGroup, p);
}

// True means the choice belonged to one of these sheets, also when the switch was refused or
// failed.
bool GroupChosen(frmChild &sheet, qint16 mmc, qint16 t)
{
    if (mmc != 709 && mmc != 7091 && mmc != 7092)
        return false;
    SwitchSubSheet(sheet, t);
    return true;
}

} // namespace

void RegisterSheetEvents()
{
    // Both groups share the same handlers, which is why each handler tests the sheet number
    // itself.
    for (const qint16 group : {700, 710}) {
        CellEventRules().Register(group, {.keyPressEdit = KeyPressEdit});
        GroupListRules().Register(group, {.entries = Entries});
        SelectorRules().Register(group,
                                 {
                                     .groupChosen = GroupChosen,
                                     .savesThroughToolbar = [](qint16 mmc) { return mmc == 709 || mmc == 7091 || mmc == 7092; },
                                 });
    }
}

} // namespace mmc700
