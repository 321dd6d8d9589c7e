#include "sheet/dispatch/PortGrid.h"

#include "sheet/dispatch/StoredCells.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"

#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"

#include <QComboBox>

#include <algorithm>

std::array<std::array<quint8, 12>, 3> SlotCards = [] {
    std::array<std::array<quint8, 12>, 3> cards{};
    for (auto &cabinet : cards)
        cabinet.fill(255);
    return cards;
}();

std::array<quint8, 672> PortDevices = [] {
    std::array<quint8, 672> devices{};
    devices.fill(255);
    return devices;
}();

namespace {

bool IsCountSheet(qint16 mmc) { return mmc == 807 || mmc == 8071; }

using rules::RowApplies;

// The card in the slot whose ports the grid shows.
quint8 SelectedCard(const frmChild &sheet)
{
    int cabinet = sheet.cboGroup->currentIndex();
    if (cabinet < 0 || sheet.cboGroup->currentText().isEmpty())
        cabinet = 0;
    if (cabinet > 2 || sheet.CardSlotIndex > 11)
        return 255;
    return SlotCards[cabinet][sheet.CardSlotIndex];
}

// The keys the card sheet's window remembers the working copies under: a slot's card, a port's device.
constexpr int FirstPortKey = 1000;
int SlotKey(int cabinet, int slot) { return cabinet * 12 + slot; }

// What a cell of the copies shows now: the card's or the device's number.
QString CopyText(int key)
{
    if (key >= FirstPortKey) {
        const int port = key - FirstPortKey;
        return port < int(PortDevices.size()) ? QString::number(PortDevices[size_t(port)]) : QString();
    }
    return QString::number(SlotCards[size_t(key / 12)][size_t(key % 12)]);
}

} // namespace

void RememberCardCopies(frmChild &sheet)
{
    for (int cabinet = 0; cabinet < int(SlotCards.size()); ++cabinet)
        for (int slot = 0; slot < int(SlotCards[0].size()); ++slot) {
            const quint8 card = SlotCards[size_t(cabinet)][size_t(slot)];
            RememberStored(sheet, SlotKey(cabinet, slot), QString::number(card), QVariant(card));
        }
    for (int port = 0; port < int(PortDevices.size()); ++port)
        RememberStored(sheet, FirstPortKey + port, QString::number(PortDevices[size_t(port)]),
                       QVariant(PortDevices[size_t(port)]));
}

void RememberShownCardCopies(frmChild &sheet)
{
    RememberShownTexts(sheet, CopyText);
}

bool SlotCardChanged(const frmChild &sheet, int cabinet, int slot)
{
    return CellChanged(sheet, SlotKey(cabinet, slot), CopyText(SlotKey(cabinet, slot)));
}

bool PortDeviceChanged(const frmChild &sheet, int port)
{
    return CellChanged(sheet, FirstPortKey + port, CopyText(FirstPortKey + port));
}

PortCellRule CardPortRule(quint8 model, quint8 c, int row)
{
    auto rule = [](bool editable, PortDeviceList list) { return PortCellRule{true, editable, list}; };
    const PortCellRule none = rule(false, PortDeviceList::None);
    if ((model >= 1 && model <= 8) || (model >= 30 && model <= 37)) {
        if (c == 0 || c == 23)
            return rule(true, PortDeviceList::Devices);
        if (c == 5)
            return row == 8 ? rule(true, PortDeviceList::AaMoh) : none;
        if (c == 24 || c == 29)
            return rule(true, PortDeviceList::ModuMoh);
        if (c == 52)
            return rule(false, PortDeviceList::ModuMoh);
        return none;
    }
    if (model >= 9 && model <= 16) {
        if (c == 0 || c == 4 || c == 5)
            return rule(true, PortDeviceList::Devices);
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
    return PortCellRule{};
}

QString DeviceListText()
{
    QString list = QStringLiteral("None");
    SqlText = QStringLiteral("SELECT * FROM device_define WHERE kind = 1");
    dao::Recordset rs = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext())
        if (RowApplies(rs))
            list += QLatin1Char('|') + rs.Value(1).toString();
    rs.Close();
    return list;
}

namespace {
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
} // namespace

QString DeviceNameOf(quint8 device)
{
    if (device == 255)
        return QString();
    SqlText = QStringLiteral("SELECT * FROM device_define");
    dao::Recordset rs = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    const QString name = DeviceName(rs, device);
    rs.Close();
    return name;
}

void ListSlotPorts(frmChild &sheet, int cabinet, int slot, int fallbackFirst)
{
    grid::FlexGrid &g = *sheet.grdToll;
    g.SetRows(1);
    if (cabinet < 0 || cabinet > 2 || slot < 0 || slot > 11)
        return;
    const quint8 card = SlotCards[size_t(cabinet)][size_t(slot)];
    if (card == 255)
        return;
    int first = fallbackFirst;
    SqlText = QStringLiteral("SELECT * FROM port_info WHERE syskind = ") + QString::number(SystemKindOf(SystemModel));
    dao::Recordset ranges = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    ranges.FindFirst(QStringLiteral("cabinet = %1 and slot = %2").arg(cabinet).arg(slot));
    if (!ranges.NoMatch() && !dao::IsNull(ranges.Value(4)))
        first = runtime::CInt(ranges.Value(4));
    ranges.Close();
    if (first < 0)
        return;

    SqlText = QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKindOf(SystemModel));
    dao::Recordset cards = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    cards.FindFirst(QStringLiteral("card_id = ") + QString::number(card));
    int count = 0;
    if (!cards.NoMatch() && !dao::IsNull(cards.Value(2)))
        count = runtime::CInt(cards.Value(2));
    cards.Close();
    const int row = slot + 1;
    if ((card == 13 || card == 15) && (row == 7 || row == 8) && ActiveVersion >= 301 && count > 0)
        --count;
    count = std::min(count, 32);
    SqlText = QStringLiteral("SELECT * FROM device_define");
    dao::Recordset devices = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    const QString noneName = SystemModel == 21 && card == 47 ? DeviceName(devices, 255) : QString();
    g.SetRows(count + 1);
    for (int i = 1; i <= count; ++i) {
        const int port = first + i - 1;
        g.SetTextMatrix(i, 0, QString::number(port));
        g.SetTextMatrix(i, 1, QString::number(i));
        QString name;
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
    case PortDeviceList::Devices:
        return DeviceListText();
    case PortDeviceList::AaMoh:
        return QStringLiteral("AA|MOH");
    case PortDeviceList::ModuMoh:
        return QStringLiteral("MOLDU|MOH");
    case PortDeviceList::Model21:
        return ActiveVersion >= 211 ? QStringLiteral("KADU|Vusk-400|Plover-36K|Vemo 28D|Vemo 18D|Vemo 8D")
                                    : QStringLiteral("KADU|Vusk-400|Plover-36K");
    case PortDeviceList::None:
        break;
    }
    return QString();
}

void grdToll_Click(frmChild &sheet)
{
    grid::FlexGrid &g = *sheet.grdToll;
    const int row = g.Row();
    const int col = g.Col();
    OldCellText = g.TextMatrix(row, col);
    const qint16 mmc = sheet.MmcNumber();
    if (IsCountSheet(mmc)) {
        g.SetEditable(col == 1 && row >= g.FixedRows() && row < g.Rows() ? 2 : 0);
    } else if (mmc == 999) {
        const PortCellRule rule = CardPortRule(SystemModel, SelectedCard(sheet), row);
        if (rule.known)
            g.SetEditable(rule.editable ? 2 : 0);
    }
}

void grdToll_DblClick(frmChild &sheet)
{
    if (sheet.grdToll->Editable() == 2)
        sheet.grdToll->EditCell();
}

void grdToll_KeyDown(frmChild &sheet)
{
    if (IsCountSheet(sheet.MmcNumber())) {
        const grid::FlexGrid &g = *sheet.grdToll;
        OldCellText = runtime::Trim(g.TextMatrix(g.Row(), g.Col()));
    }
}

void grdToll_BeforeEdit(frmChild &sheet, int col)
{
    grid::FlexGrid &g = *sheet.grdToll;
    g.SetComboList(QString());
    if (sheet.MmcNumber() != 999 || col != 2)
        return;
    const PortCellRule rule = CardPortRule(SystemModel, SelectedCard(sheet), g.Row());
    g.SetComboList(PortListText(rule.list));
}

void grdToll_KeyPressEdit(frmChild &sheet, int row, int &keyAscii)
{
    const qint16 mmc = sheet.MmcNumber();
    if (IsCountSheet(mmc)) {
        if (keyAscii == 13 || keyAscii == 8)
            return;
        const int limit = row == 2 ? 3 : 2;
        if (keyAscii >= '0' && keyAscii <= '9' && sheet.grdToll->EditTextWithKey(QChar(keyAscii)).size() <= limit)
            return;
        keyAscii = 0;
    } else if (mmc == 999) {
        if (keyAscii != 13)
            keyAscii = 0;
    } else {
        keyAscii = 0;
    }
}

void grdToll_AfterEdit(frmChild &sheet, int row, int col)
{
    grid::FlexGrid &g = *sheet.grdToll;
    const QString text = runtime::Trim(g.TextMatrix(row, col));
    if (text == OldCellText)
        return;
    CellEditAccepted = vbTrue;
    const qint16 mmc = sheet.MmcNumber();
    if (mmc == 999 && col == 2) {
        const int port = runtime::CInt(runtime::Val(g.TextMatrix(row, 0)));
        if (port < 0 || port >= int(PortDevices.size())) {
            // not a port row of the card sheet: nothing to record
        } else if (text.isEmpty() || text == QLatin1String("None")) {
            PortDevices[port] = 255;
        } else {
            SqlText = QStringLiteral("SELECT * FROM device_define");
            dao::Recordset rs = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
            const QString criteria = QStringLiteral("name =") + dao::SqlString(text);
            for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria))
                if (RowApplies(rs))
                    PortDevices[port] = runtime::CByte(rs.Value(0));
            rs.Close();
        }
    }
    if (IsCountSheet(mmc)) {
        const int maximum = row == 2 ? 16 : 8;
        if (text.isEmpty()) {
            g.SetTextMatrix(row, col, OldCellText);
        } else {
            const double value = runtime::Val(text);
            if (value < 1 || value > maximum) {
                ui::MsgBox(GetLangText(2025) + QStringLiteral(" 1 ") + GetLangText(2026) + QLatin1Char(' ') +
                               QString::number(maximum) + GetLangText(2027),
                           ui::vbCritical, GetLangText(2028));
                g.SetTextMatrix(row, col, OldCellText);
                CellEditAccepted = vbFalse;
            }
        }
    }
    sheet.Modified = vbTrue;
}

void WirePortGridEvents(frmChild &sheet)
{
    // A handler that fails (a missing reference table) ends there; the grid goes on.
    grid::FlexGrid *g = sheet.grdToll;
    frmChild *w = &sheet;
    g->Click = [w] { runtime::SkipOnError([&] { grdToll_Click(*w); }); };
    g->DblClick = [w] { runtime::SkipOnError([&] { grdToll_DblClick(*w); }); };
    g->KeyDown = [w](int &, int) { runtime::SkipOnError([&] { grdToll_KeyDown(*w); }); };
    g->BeforeEdit = [w](int, int col, bool &) { runtime::SkipOnError([&] { grdToll_BeforeEdit(*w, col); }); };
    g->KeyPressEdit = [w](int row, int, int &key) { runtime::SkipOnError([&] { grdToll_KeyPressEdit(*w, row, key); }); };
    g->AfterEdit = [w](int row, int col) { runtime::SkipOnError([&] { grdToll_AfterEdit(*w, row, col); }); };
}
