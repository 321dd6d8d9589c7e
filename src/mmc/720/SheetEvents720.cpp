// What the 720 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/720/Mmc720Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QComboBox>

namespace mmc720 {

namespace {

using namespace grouplist;
using runtime::CInt;

// The offset of MMC 724's item texts for each range of system models; 0 for the others.
struct ModelItemOffset {
    int firstModel;
    int lastModel;
    int offset;
};
constexpr ModelItemOffset kMmc724ItemOffsets[] = {{1, 4, 337},  {5, 8, 1028},  {9, 16, 221},  {17, 18, 64},
                                                  {19, 21, 53}, {30, 33, 742}, {34, 37, 1622}};

int Mmc724ItemOffset()
{
    for (const ModelItemOffset &m : kMmc724ItemOffsets) {
        if (IsModel(m.firstModel, m.lastModel))
            return m.offset;
    }
    return 0;
}

Mmc724Port &PortAt(int port)
{
    if (port < 0 || port >= Mmc724Ports.size())
        throw runtime::RuntimeError(runtime::ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return Mmc724Ports[port];
}

// The stored rows of table 724 (open in `numbers`) into Mmc724Ports.
void ReadNumbers(dao::Recordset &numbers)
{
    for (; !numbers.EOF(); numbers.MoveNext()) {
        const QVariant portNo = numbers.Value(0);
        if (dao::IsNull(portNo) || CInt(portNo) < 0)
            continue;
        if (CInt(portNo) >= Mmc724Ports.size()) // a stored port beyond the groups is kept as well
            Mmc724Ports.resize(CInt(portNo) + 1);
        Mmc724Port &port = PortAt(CInt(portNo));
        const QVariant device = numbers.Value(1);
        port.device = dao::IsNull(device) ? 255 : runtime::CByte(device);
        port.tenant1_no = StoredText(numbers.Value(2));
        port.tenant2_no = StoredText(numbers.Value(3));
        port.present = vbTrue;
    }
}

// MMC 724: the special port groups as entries, and Mmc724Ports from port_info, item_info and table 724.
void NumberingList(frmChild &sheet)
{
    const int kind = SystemKind();
    // A list that cannot be built leaves no copy: a Save then writes no number.
    Mmc724Ports.clear();
    Mmc724PortsAsRead.clear();
    Mmc724PortsUnread = false;
    if (kind == 0)
        return; // no port layout is known for this model
    const QString groups =
        QStringLiteral("SELECT * FROM port_info WHERE (syskind = %1 and cabinet >= 200) ORDER BY cabinet").arg(kind);
    dao::Recordset rs = SheetInfoDb.OpenRecordset(groups, dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString countries = StoredTextAsIs(rs.Value(6));
        if (runtime::Mid(countries, CountryCode + 1, 1) != QStringLiteral("1"))
            continue;
        if (SystemModel == 17 && !dao::IsNull(rs.Value(3)) && CInt(rs.Value(3)) == 101)
            continue;
        sheet.cboGroup->addItem(StoredText(rs.Value(7)));
    }
    // The copy reaches the highest port of every group of the system kind, whatever their order.
    int last = -1;
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    for (; !rs.EOF(); rs.MoveNext())
        if (!dao::IsNull(rs.Value(5)))
            last = std::max(last, int(CInt(rs.Value(5))));
    rs.Close();
    Mmc724Ports = QList<Mmc724Port>(last + 1);

    dao::Recordset itemInfo =
        SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724"), dao::Dynaset);
    dao::Recordset ranges = SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE (syskind = %1 and cabinet >= 200 and type <= 120) ORDER BY cabinet")
            .arg(kind),
        dao::Dynaset);
    const int offset = Mmc724ItemOffset();
    for (; !ranges.EOF(); ranges.MoveNext()) {
        const int type = CInt(ranges.Value(3));
        const int first = CInt(ranges.Value(4));
        const int lastPort = CInt(ranges.Value(5));
        for (int p = first; p <= lastPort; ++p) {
            Mmc724Port &port = PortAt(p);
            if (type == 106 && p == first) {
                port.device = 107;
            } else if (type == 106 && p == first + 1) {
                port.device = 108;
            } else if (type == 104) {
                port.device = 255;
                const QString criteria = QStringLiteral("id =") + QString::number(p - offset);
                itemInfo.FindFirst(criteria);
                while (!itemInfo.NoMatch()) {
                    if (Applicable(itemInfo))
                        port.device = 104;
                    itemInfo.FindNext(criteria);
                }
            } else {
                port.device = quint8(type);
            }
            port.present = vbTrue;
        }
    }
    ranges.Close();
    itemInfo.Close();

    // A table 724 that cannot be read leaves the ports without the numbers it could not read; the copy
    // as read is what was read all the same, so that a Save compares with what the sheet showed.
    dao::Recordset numbers = OpenSheetRows(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"));
    Mmc724PortsUnread = !numbers.IsOpen() || !runtime::SkipOnError([&] { ReadNumbers(numbers); });
    numbers.Close();
    Mmc724PortsAsRead = Mmc724Ports;
}

// MMC 723: the key sets of the model as entries, and KeysetList.
void KeysetEntries(frmChild &sheet)
{
    const QList<QPair<QString, KeyListEntry>> sets = KeysetsOfModel();
    for (const auto &[name, entry] : sets)
        sheet.cboGroup->addItem(name);
    if (!sets.isEmpty()) {
        KeysetList.clear();
        for (const auto &set : sets)
            KeysetList.append(set.second);
    }
    sheet.cboGroup->setEnabled(true);
}

void Entries(frmChild &sheet, qint16 mmc, qint16, qint16, const QVariant &, dao::Recordset &)
{
    if (mmc == 723) {
        KeysetEntries(sheet);
    } else if (mmc == 724) {
        NumberingList(sheet);
    }
}

void Stations(frmChild &sheet, qint16 mmc, qint16 tenantIndex, const QStringList &stations)
{
    sheet.cboGroup->addItems(stations);
    // The entries follow the list: a station the list lacks has none left from an earlier list.
    if (mmc == 722)
        StationKeyList = StationKeyEntries(stations, tenantIndex).value_or(QList<KeyListEntry>());
}

} // namespace

void RegisterSheetEvents()
{
    CellEventRules().Register(720, {// The key sheets: an emptied feature empties its extra value too, as an edit to "" does.
                                    .deleteEmpties = [](qint16 mmc) { return mmc == 722 || mmc == 723; }});
    GroupListRules().Register(720, {
                                       .entries = Entries,
                                       .stations = Stations,
                                   });
    SelectorRules().Register(720, {// Enter in the station list of the key sheet picks the station typed.
                                   .picksTypedEntry = [](qint16 mmc) { return mmc == 722; }});
}

} // namespace mmc720
