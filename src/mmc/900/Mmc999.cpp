// MMC 999: the card configuration. The slot grid grdForm shows one row per slot of the cabinet chosen
// (column 0 the slot's caption, column 1 the card's name, column 2 the slot's action flag from version
// 2.09 on); the port grid grdToll the ports of the selected slot's card with their devices. Both show
// the working copies SlotCards and PortDevices, which the card loaders fill when the sheet's group
// list is built (CardTables.h) and the editing rules change; the save writes them back into tables 999,
// 9991 and 724 (position 1, `device`): only the cards and devices the user changed since the load or
// the last Save (the sheet's window remembers the copies, CardTables.h), and of those only the stored
// values that differ. A port whose stored devices disagree (724 and 9991, or a port of two overlapping
// ranges) keeps them until the user changes its card or device.
#include "mmc/900/CardPortGrid.h"
#include "mmc/900/CardSlotRules.h"
#include "mmc/900/CardTables.h"
#include "mmc/900/Mmc900Group.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/ReferenceNames.h"
#include "mmc/common/WriteStyles.h"

#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>
#include <QHash>
#include <QSet>

namespace mmc900 {
namespace {

// The models whose slot grid carries the action flag (from version 2.09).
bool HasActionFlags()
{
    return (Between(SystemModel, 1, 16) || Between(SystemModel, 30, 37)) && ActiveVersion >= 209;
}

// The name of a card; "" for no card or a card without an applicable card_define row.
QString CardName(dao::Recordset &cards, quint8 card)
{
    return ReferenceName(cards, "card_id", card);
}

int Cabinet(qint16 index2)
{
    return ThreeCabinets() && index2 >= 0 && index2 <= 2 ? index2 : 0;
}

} // namespace

int CabinetsListed999()
{
    return ThreeCabinets() ? 3 : 1;
}

int SlotsListed999()
{
    return Between(SystemModel, 9, 16) ? 10 : 12;
}

void Load999(qint16 index2, dao::Recordset &items)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet)
        return;
    grid::FlexGrid &g = *sheet->grdForm;
    cards::DiscardPendingStationClears(*sheet);
    // The card tables were read when the sheet's lists were made: a failure there fails this load
    // (the dispatcher names the table and refuses the Save). A model without card tables of its own
    // shows nothing to save.
    if (const std::exception_ptr failure = cards::CardTablesFailure()) {
        LoadStep([&] { std::rethrow_exception(failure); });
    } else if (!cards::CardTablesComplete()) {
        if (LoadContext *load = LoadContext::Current())
            load->SaveOff();
    }
    const int cabinet = Cabinet(index2);
    if (!ThreeCabinets())
        sheet->cboGroup->setEnabled(false);

    dao::Recordset cardRows = SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKindOf(SystemModel)), dao::Dynaset);

    // The stored action flags of the cabinet's slots, by table slot.
    QHash<int, QVariant> flags;
    if (HasActionFlags()) {
        LoadStep([&] {
            dao::Recordset slotRows =
                OpenSheetRows(QStringLiteral("SELECT * FROM 999 WHERE cabinet_no = ") + QString::number(cabinet));
            if (!slotRows.IsOpen())
                return;
            if (slotRows.FieldCount() > 3)
                for (; !slotRows.EOF(); slotRows.MoveNext())
                    if (!dao::IsNull(slotRows.Value(1)) && !flags.contains(runtime::CLng(slotRows.Value(1))))
                        flags.insert(runtime::CLng(slotRows.Value(1)), slotRows.Value(3));
            slotRows.Close();
        });
    }

    // A sheet laid out with more rows than a cabinet has slots shows the twelve slots only. Models 9 to
    // 16 have ten card slots, as their card view shows: their table slots 10 and 11 take no card (the
    // virtual ports sit on slot 10), so they get no rows to choose one in.
    const int slotRows = SlotsListed999();
    if (g.Rows() > slotRows + 1)
        g.SetRows(slotRows + 1);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const int slot = r - 1;
        g.SetTextMatrix(r, 0, SlotRowCaption(SystemModel, cabinet, slot));
        g.SetTextMatrix(r, 1, CardName(cardRows, SlotCards[size_t(cabinet)][size_t(slot)]));
        if (HasActionFlags() && g.Cols() > 2) {
            const QVariant stored = flags.value(TableSlotOf(SystemModel, cabinet, slot));
            const qint16 code = !dao::IsNull(stored) && runtime::CLng(stored) == 1 ? 1 : 0;
            ShowStored(g, r, 2, GetItemText(items, code), stored);
        }
    }
    // The flag column shows only on line from version 2.09, where the system acts on it.
    if (g.Cols() > 2 && (!HasActionFlags() || OnlineFlag == 0))
        g.SetColWidth(2, 0);
    cardRows.Close();

    cards::ListSlotPorts(*sheet, cabinet, 0, cabinet * 200);
    sheet->CardSlotIndex = 0;
}

void Save999(qint16 index2, dao::Recordset &items)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet)
        return;
    const int model = SystemModel;
    const QList<cards::SlotDefault> modelSlots = cards::ModelSlots(model);
    const int lastPort = cards::LastMainPort(model);
    if (modelSlots.isEmpty() || lastPort < 0)
        return; // a model without a card configuration of its own
    if (!cards::CardTablesComplete()) {
        SaveFailure(GetLangText(2472));
        return;
    }

    // Table 999: the cards of the model's slots the user changed, edited in place; a missing slot row
    // is added.
    SaveStep([&] {
        dao::Recordset slotRows = OpenSheetRows(QStringLiteral("SELECT * FROM 999"));
        if (!slotRows.IsOpen())
            return;
        for (const cards::SlotDefault &d : modelSlots) {
            const int held = HeldSlotOf(model, d.cabinet, d.slot);
            const quint8 card = SlotCards[size_t(d.cabinet)][size_t(held)];
            if (!cards::SlotCardChanged(*sheet, d.cabinet, held))
                continue; // not changed since the load or the last Save
            writes::WriteRecord(
                slotRows, QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(d.cabinet).arg(d.slot),
                {{0, d.cabinet}, {1, d.slot}},
                [&](dao::Recordset &record, bool added) {
                    // A stored Null already reads as no card (255).
                    const QVariant stored = record.Value(2);
                    if (!added &&
                        ((dao::IsNull(stored) && card == 255) || (!dao::IsNull(stored) && runtime::CLng(stored) == card)))
                        return;
                    records::SetField(record, 2, card);
                },
                writes::AddMissing); // the slot whose card the user changed
        }
        slotRows.Close();
    });

    // Tables 9991 and 724: the device of every port of the model the user changed, where it differs; no
    // row is added.
    const auto writeDevices = [&](const QString &table) {
        SaveStep([&] {
            dao::Recordset ports = OpenSheetRows(QStringLiteral("SELECT * FROM ") + table);
            if (!ports.IsOpen())
                return;
            QSet<int> seen;
            for (; !ports.EOF(); ports.MoveNext()) {
                const QVariant key = ports.Value(0);
                if (dao::IsNull(key))
                    continue;
                const int port = runtime::CLng(key);
                if (port < 0 || port > lastPort || seen.contains(port))
                    continue;
                seen.insert(port);
                const quint8 device = PortDevices[size_t(port)];
                if (!cards::PortDeviceChanged(*sheet, port))
                    continue; // not changed since the load or the last Save
                const QVariant stored = ports.Value(1);
                if ((dao::IsNull(stored) && device == 255) || (!dao::IsNull(stored) && runtime::CLng(stored) == device))
                    continue;
                writes::WriteFound(
                    ports, true, {}, [&](dao::Recordset &record, bool) { records::SetField(record, 1, device); }, false);
            }
            ports.Close();
        });
    };
    writeDevices(QStringLiteral("9991"));
    writeDevices(QStringLiteral("724"));

    // The action flags of the cabinet shown, from version 2.09.
    grid::FlexGrid &g = *sheet->grdForm;
    if (HasActionFlags() && g.Cols() > 2) {
        const int cabinet = Cabinet(index2);
        SaveStep([&] {
            dao::Recordset slotRows = OpenSheetRows(QStringLiteral("SELECT * FROM 999"));
            if (!slotRows.IsOpen())
                return;
            if (slotRows.FieldCount() <= 3) {
                slotRows.Close();
                return; // a file whose card table has no flags
            }
            for (int r = g.FixedRows(); r < g.Rows() && r <= 12; ++r) {
                if (KeepsStoredValue(g, r, 2))
                    continue; // the flag as stored
                const QString text = runtime::Trim(g.TextMatrix(r, 2));
                const qint16 code = text.isEmpty() ? 0 : GetItemCode(items, text);
                if ((!text.isEmpty() && GetItemText(items, code) != text) || (code != 0 && code != 1)) {
                    SaveFailure(GetLangText(2474).arg(runtime::Trim(g.TextMatrix(r, 0)), text));
                    continue;
                }
                const int slot = TableSlotOf(model, cabinet, r - 1);
                SaveStep([&] {
                    slotRows.FindFirst(QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(cabinet).arg(slot));
                    if (slotRows.NoMatch())
                        return;
                    const QVariant stored = slotRows.Value(3);
                    if ((dao::IsNull(stored) && code == 0) || (!dao::IsNull(stored) && runtime::CLng(stored) == code))
                        return;
                    writes::WriteFound(
                        slotRows, true, {}, [&](dao::Recordset &record, bool) { records::SetField(record, 3, code); }, false);
                });
            }
            slotRows.Close();
        });
    }

    // The station numbers of the ports that a card change left without a device.
    SaveStep([&] { cards::ApplyPendingStationClears(*sheet); });
}

} // namespace mmc900
