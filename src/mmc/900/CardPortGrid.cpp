// The port grid of the card configuration sheet (see CardPortGrid.h).
#include "mmc/900/CardPortGrid.h"

#include "mmc/900/CardTables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/PortGrid.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

#include <QComboBox>

#include <algorithm>

namespace cards {
namespace {

using rules::RowApplies;

// The card in the slot whose ports the grid shows.
quint8 SelectedCard(const frmChild &sheet)
{
    int cabinet = sheet.cboGroup->currentIndex();
    // With no cabinet chosen the first one is used.
    if (cabinet < 0 || sheet.cboGroup->currentText().isEmpty())
        cabinet = 0;
    // 255 means no card; CardPortRule then answers with a read-only row for the models it knows.
    if (cabinet > 2 || sheet.CardSlotIndex > 11)
        return 255;
    return SlotCards[cabinet][sheet.CardSlotIndex];
}

// The caller opens and closes the recordset, so ListSlotPorts can name many ports from one. The
// search ends at the first applicable row even if its name is Null, which gives an empty name.
QString DeviceName(dao::Recordset &rs, quint8 device)
{
    const QString criteria = QStringLiteral("device_id =") + QString::number(device);
    QString name;
    for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria)) {
        if (RowApplies(rs)) {
            name = dao::IsNull(rs.Value(1)) ? QString() : runtime::Trim(rs.Value(1).toString());
            break;
        }
    }
    return name;
}

void PortClick(frmChild &sheet)
{
    // The rule depends on the row as well as the card, so it is worked out again on each click:
    // with model 9 and card 13, row 2 is read-only and row 3 can be edited.
    const PortCellRule rule = CardPortRule(SystemModel, SelectedCard(sheet), sheet.grdToll->Row());
    if (rule.known)
        sheet.grdToll->SetEditable(rule.editable ? 2 : 0);
}

void PortBeforeEdit(frmChild &sheet, int col)
{
    if (col != 2)
        return;
    grid::FlexGrid &g = *sheet.grdToll;
    const PortCellRule rule = CardPortRule(SystemModel, SelectedCard(sheet), g.Row());
    // Set even for an unknown model, whose rule has no list, so the choices of a row edited
    // earlier do not linger.
    g.SetComboList(PortListText(rule.list));
}

// Only Enter passes: a device is chosen from the list.
void PortKeyPressEdit(frmChild &, int, int &keyAscii)
{
    if (keyAscii != 13)
        keyAscii = 0;
}

// The device chosen for a port goes into PortDevices.
void PortAfterEdit(frmChild &sheet, int row, int col, const QString &text)
{
    if (col != 2)
        return;
    // Column 0 holds the index into PortDevices that ListSlotPorts wrote, not the number on the
    // card: if the slot starts at port 16, row 3 holds 18.
    const int port = runtime::CInt(runtime::Val(sheet.grdToll->TextMatrix(row, 0)));
    if (port < 0 || port >= int(PortDevices.size()))
        return; // not a port row of the card sheet: nothing to record
    // Both forms of "no device" are stored as 255, the value ListSlotPorts reads back as none.
    if (text.isEmpty() || text == QLatin1String("None")) {
        PortDevices[port] = 255;
        return;
    }
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
    const QString criteria = QStringLiteral("name =") + dao::SqlString(text);
    // The fixed texts such as "MOH" pass through this lookup too, so they need an applicable row
    // of that name. Without one the port keeps its device; with several, the last one decides.
    for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria))
        if (RowApplies(rs))
            PortDevices[port] = runtime::CByte(rs.Value(0));
    rs.Close();
}

} // namespace

// The model range is tested first, then the card, then the row where only some ports may change.
// The same card number can follow different rules: card 23 takes the Devices list for model 1 but
// ModuMoh for model 9.
PortCellRule CardPortRule(quint8 model, quint8 c, int row)
{
    auto rule = [](bool editable, PortDeviceList list) { return PortCellRule{true, editable, list}; };
    // A known model with a read-only cell. This differs from the default PortCellRule at the end,
    // which leaves the grid's editable state untouched.
    const PortCellRule none = rule(false, PortDeviceList::None);
    if ((model >= 1 && model <= 8) || (model >= 30 && model <= 37)) {
        if (c == 0 || c == 23)
            return rule(true, PortDeviceList::Devices);
        if (c == 5)
            return row == 8 ? rule(true, PortDeviceList::AaMoh) : none;
        if (c == 24 || c == 29)
            return rule(true, PortDeviceList::ModuMoh);
        // The one rule that names a list but still keeps the cell read-only.
        if (c == 52)
            return rule(false, PortDeviceList::ModuMoh);
        return none;
    }
    if (model >= 9 && model <= 16) {
        if (c == 0 || c == 4 || c == 5)
            return rule(true, PortDeviceList::Devices);
        // Rows 1 and 2 stay fixed because CardSlotRule gives these cards set devices on their
        // first two ports: 7 for card 13 and 9 for card 15.
        if (c == 13 || c == 15)
            return row >= 3 ? rule(true, PortDeviceList::Devices) : none;
        if (c == 3 || c == 42)
            return row == 4 ? rule(true, PortDeviceList::AaMoh) : none;
        if (c == 23 || c == 29)
            return rule(true, PortDeviceList::ModuMoh);
        return none;
    }
    if (model == 17 || model == 18)
        return c == 1 ? rule(true, PortDeviceList::Devices) : none;
    if (model == 21) {
        if (c == 0 || c == 32)
            return rule(true, PortDeviceList::Model21);
        if (c == 38)
            return row == 4 ? rule(true, PortDeviceList::AaMoh) : none;
        return none;
    }
    // A model outside the ranges above: known stays false, so PortClick does nothing.
    return PortCellRule{};
}

QString DeviceListText()
{
    // "None" comes first so that a port can be freed from the list; PortAfterEdit turns it back
    // into 255.
    QString list = QStringLiteral("None");
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define WHERE kind = 1"), dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext())
        if (RowApplies(rs))
            list += QLatin1Char('|') + rs.Value(1).toString();
    rs.Close();
    return list;
}

QString DeviceNameOf(quint8 device)
{
    // Answered without a query, so a device_define row for 255 is not consulted here, although
    // ListSlotPorts does read one for model 21 with card 47.
    if (device == 255)
        return QString();
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
    const QString name = DeviceName(rs, device);
    rs.Close();
    return name;
}

QList<int> ListedSlotPorts(int cabinet, int slot, quint8 card, int fallbackFirst)
{
    if (cabinet < 0 || cabinet > 2 || slot < 0 || slot > 11 || card == 255)
        return {};
    // A first port found in port_info replaces the fallback. When the row is missing or its value
    // is Null the fallback stands, and a negative one ends in an empty list.
    int first = fallbackFirst;
    dao::Recordset ranges = SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = ") + QString::number(SystemKindOf(SystemModel)), dao::Dynaset);
    ranges.FindFirst(QStringLiteral("cabinet = %1 and slot = %2").arg(cabinet).arg(slot));
    if (!ranges.NoMatch() && !dao::IsNull(ranges.Value(4)))
        first = runtime::CInt(ranges.Value(4));
    ranges.Close();
    if (first < 0)
        return {};

    dao::Recordset cards = SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKindOf(SystemModel)), dao::Dynaset);
    cards.FindFirst(QStringLiteral("card_id = ") + QString::number(card));
    // A card without a card_define row, or with a Null count, has no ports and so gives an empty
    // list.
    int count = 0;
    if (!cards.NoMatch() && !dao::IsNull(cards.Value(2)))
        count = runtime::CInt(cards.Value(2));
    cards.Close();
    const int row = slot + 1;
    // The test uses grid rows, one above the slot: slots 6 and 7 are rows 7 and 8. CardSlotRule
    // sets the sixth port of these cards to 255 under the same row and version test. The check on
    // count keeps it from going below zero.
    if ((card == 13 || card == 15) && (row == 7 || row == 8) && ActiveVersion >= 301 && count > 0)
        --count;
    // No more than 32 ports are listed, whatever card_define says. A first port of 16 and a count
    // of 8 give 16 to 23.
    count = std::min(count, 32);
    QList<int> ports;
    for (int i = 0; i < count; ++i)
        ports << first + i;
    return ports;
}

void ListSlotPorts(frmChild &sheet, int cabinet, int slot, int fallbackFirst)
{
    grid::FlexGrid &g = *sheet.grdToll;
    // Cut down to the header before the checks, so each early return leaves no ports of the slot
    // shown before.
    g.SetRows(1);
    if (cabinet < 0 || cabinet > 2 || slot < 0 || slot > 11)
        return;
    const quint8 card = SlotCards[size_t(cabinet)][size_t(slot)];
    const QList<int> ports = ListedSlotPorts(cabinet, slot, card, fallbackFirst);
    if (ports.isEmpty())
        return;
    dao::Recordset devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
    // Only model 21 with card 47 shows a name for a port without a device; elsewhere the cell
    // stays empty.
    const QString noneName = SystemModel == 21 && card == 47 ? DeviceName(devices, 255) : QString();
    g.SetRows(int(ports.size()) + 1);
    for (int i = 1; i <= ports.size(); ++i) {
        const int port = ports[i - 1];
        g.SetTextMatrix(i, 0, QString::number(port));
        g.SetTextMatrix(i, 1, QString::number(i));
        QString name;
        // A port beyond the end of PortDevices still gets its row, with an empty name.
        if (port >= 0 && port < int(PortDevices.size())) {
            const quint8 device = PortDevices[size_t(port)];
            name = device == 255 ? noneName : DeviceName(devices, device);
        }
        g.SetTextMatrix(i, 2, name);
    }
    devices.Close();
}

QString PortListText(PortDeviceList list)
{
    switch (list) {
    case PortDeviceList::Devices: return DeviceListText();
    case PortDeviceList::AaMoh: return QStringLiteral("AA|MOH");
    case PortDeviceList::ModuMoh: return QStringLiteral("MOLDU|MOH");
    case PortDeviceList::Model21:
        // The last three choices depend on the version: 210 still offers three entries, 211 offers
        // six.
        return ActiveVersion >= 211 ? QStringLiteral("KADU|Vusk-400|Plover-36K|Vemo 28D|Vemo 18D|Vemo 8D")
                                    : QStringLiteral("KADU|Vusk-400|Plover-36K");
    case PortDeviceList::None: break;
    }
    return QString();
}

void RegisterCardPortGrid()
{
    SecondGridRules rules;
    rules.click = PortClick;
    rules.beforeEdit = PortBeforeEdit;
    rules.keyPressEdit = PortKeyPressEdit;
    rules.afterEdit = PortAfterEdit;
    // Entering a slot lists the ports of its card.
    rules.rowEntered = [](frmChild &sheet, int group, int row) { ListSlotPorts(sheet, group, row - 1); };
    // After a save the copies as they stand become the new basis for SlotCardChanged and
    // PortDeviceChanged; otherwise saved cells would keep counting as changed.
    rules.saved = RememberShownCardCopies;
    RegisterSecondGridRules(999, std::move(rules));
}

} // namespace cards
