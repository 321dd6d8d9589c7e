// What the 800 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/800/Mmc800Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace mmc800 {

namespace {

using namespace grouplist;
using runtime::Val;
using selectors::SetIndex;

bool KeyPressEdit(frmChild &sheet, qint16 mmc, int row, int col, int n, int &keyAscii)
{
    const bool digit = IsDigitKey(keyAscii);
    if (mmc == 804 && col == 8) {
        const bool own = runtime::Trim(sheet.grdForm->TextMatrix(row, 1)) == QStringLiteral("Orvik");
        RefuseKeyUnless(keyAscii, digit && n < (own ? 4 : 5));
        return true;
    }
    if (mmc == 805 && row >= 65) {
        RefuseKeyUnless(keyAscii, digit && n == 0);
        return true;
    }
    return false;
}

// MMC 803: the occupied slots of cabinet 0; selecting the first entry raises the group click.
void SlotList(frmChild &sheet, qint16 tenantIndex)
{
    // Only the card configuration (MMC 999) completes the card table: this list reads it as it is.
    dao::Recordset cards = OpenSheetRows(QStringLiteral("SELECT * FROM 999")); // unreadable: no slot offered
    bool added = false;
    if (cards.IsOpen() && !cards.EOF()) {
        sheet.cboGroup->clear();
        for (int s = 0; s <= 8; ++s) {
            if ((IsModel(5, 8) || IsModel(34, 37)) && tenantIndex == 0 && s == 8)
                break;
            cards.FindFirst(QStringLiteral("cabinet_no = 0 and slot_no = ") + QString::number(s));
            if (cards.NoMatch())
                continue;
            const QVariant card = cards.Value(2);
            if (!IsNotSetByte(card)) {
                AddNumber(sheet.cboGroup, s + 1);
                added = true;
            }
        }
    }
    if (!added) {
        sheet.cboTenant->setEnabled(false);
        sheet.cboGroup->addItem(QStringLiteral("1"));
        sheet.cboGroup->setEnabled(false);
    }
    cards.Close();
}

void CaptionTable(frmChild &sheet, dao::Recordset &captions)
{
    grid::FlexGrid *g = sheet.grdToll;
    g->SetRows(9);
    g->SetCols(2);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetColWidth(0, 1800);
    g->SetColWidth(1, 1100);
    g->SetTextMatrix(0, 0, GetLangText(8289));
    g->SetTextMatrix(0, 1, GetLangText(8546));
    g->SetColAlignment(0, grid::AlignCenterCenter);
    g->SetColAlignment(1, grid::AlignCenterCenter);
    for (int row = 1; row <= 8; ++row)
        g->SetTextMatrix(row, 0, GetItemText(captions, qint16(row + 39)));
}

void Entries(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16, const QVariant &, dao::Recordset &captions)
{
    QComboBox *box = sheet.cboGroup;
    if (mmc == 803) {
        SlotList(sheet, tenantIndex);
    } else if (mmc == 807 || mmc == 8071) {
        AddTexts(box, {"ALL", "FX"});
        CaptionTable(sheet, captions);
    } else if (mmc == 810) {
        if (IsModel(5, 8) || IsModel(34, 37))
            AddTexts(box, {"System Halt", "Rack Halt", "Card Halt"});
        else
            AddTexts(box, {"System Halt", "Card Halt"});
    } else if (mmc == 816) {
        box->addItem(GetLangText(295));
        box->addItem(GetLangText(294));
    } else if (mmc == 823) {
        AddRange(box, 1, 30);
        box->addItem(GetLangText(8612));
    }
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
    sheet.ShownGroupIndex = g;
    if (rs.IsOpen())
        rs.Close();
    return g;
}

// 803 lists the slot numbers (1 up) of the cabinet chosen with the tenant selector.
qint16 GroupIndexOf(const frmChild &sheet, qint16 mmc)
{
    if (mmc == 803)
        return qint16(runtime::Val(sheet.cboGroup->currentText()) - 1);
    return qint16(sheet.cboGroup->currentIndex());
}

int PositionOf(const frmChild &sheet, qint16 mmc, qint16 g)
{
    if (mmc == 803)
        return sheet.cboGroup->findText(QString::number(g + 1));
    return int(g);
}

std::optional<qint16> TenantChosen(frmChild &sheet, qint16 mmc, qint16 t, qint16 g)
{
    if (mmc == 803)
        return CabinetSlots(sheet, t);
    return g;
}

} // namespace

void RegisterSheetEvents()
{
    for (const qint16 group : {800, 810}) {
        CellEventRules().Register(group, {.keyPressEdit = KeyPressEdit});
        GroupListRules().Register(group,
                                  {
                                      .entries = Entries,
                                      // 802 lists its range in hundreds.
                                      .rangeEntry = [](qint16 mmc, int number) { return mmc == 802 ? number * 100 : number; },
                                      // 803 loads the data of its first slot as the list shows it.
                                      .clicksFirstEntry = [](qint16 mmc) { return mmc == 803; },
                                  });
        SelectorRules().Register(group, {
                                            .groupIndexOf = GroupIndexOf,
                                            .positionOf = PositionOf,
                                            // The group choice of 816 is a setting of the sheet itself.
                                            .choiceIsSetting = [](qint16 mmc) { return mmc == 816; },
                                            .tenantChosen = TenantChosen,
                                        });
    }
}

} // namespace mmc800
