// The slot edits of the card configuration sheet (MMC 999).
#include "mmc/900/CardSlotRules.h"

#include "mmc/900/CardPortGrid.h"
#include "mmc/900/CardTables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QObject>
#include <QSet>

#include <algorithm>

namespace cards {
namespace {

// Pending finds the object by this name, so the constructor and the lookup must use the same
// constant.
const char *const PendingName = "PendingStationClears";

// The pending change, a child of the sheet window so that it lives and dies with it.
class PendingClears : public QObject {
public:
    explicit PendingClears(QObject *parent) : QObject(parent) { setObjectName(QLatin1String(PendingName)); }
    // A set, since several edits of one slot can name the same port again.
    QSet<int> ports;
};

PendingClears *Pending(const frmChild &sheet)
{
    // Null until AddPendingClear has made the object, and again once it has been discarded. Only
    // direct children are searched, as the object is created right under the sheet.
    return sheet.findChild<PendingClears *>(QLatin1String(PendingName), Qt::FindDirectChildrenOnly);
}

void AddPendingClear(frmChild &sheet, int port)
{
    PendingClears *pending = Pending(sheet);
    if (!pending)
        pending = new PendingClears(&sheet);
    pending->ports.insert(port);
}

void SetDevice(int port, quint8 device)
{
    // Ports outside PortDevices are ignored, so the rules below can pass on computed port numbers
    // without testing each one.
    if (port >= 0 && port < int(PortDevices.size()))
        PortDevices[size_t(port)] = device;
}

// Null counts as 0, so an empty database field does not need its own case.
int Number(const QVariant &v)
{
    return dao::IsNull(v) ? 0 : v.toInt();
}

// What one edit works with: first and last are the slot's inclusive port range from portInfo, the
// rest comes from card_define. With first 16, last 23 and portCount 4, ports 16 to 19 belong to
// the card and 20 to 23 are spare.
struct Slot {
    int first = 0; // F
    int last = 0;  // L
    int cardId = 0;
    int portCount = 0; // N
    quint8 device = 255;
};

// Applies a newly entered card: finds the slot's port range, refuses a clashing option module,
// records the card in SlotCards and then sets the devices in PortDevices by model, card and row.
// From the range lookup on, each exit goes through done, which closes the recordset and lists the
// ports again.
void CardSlotRule(AfterEditContext &c)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    const int kind = CardKindOf(SystemModel);
    if (kind == 0 || !c.portInfo.IsOpen())
        return;
    const int cabinet = c.groupIndex;
    // Row 0 is the header, so grid row 1 is slot 0.
    const int slotNo = c.row - 1;
    if (c.col != 1 || cabinet < 0 || cabinet > 2 || slotNo < 0 || slotNo > 11)
        return;
    dao::Recordset cards = SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(kind), dao::Dynaset);
    // Whatever the edit did, the port grid then shows the slot's ports as they now are.
    const auto done = [&] {
        cards.Close();
        ListSlotPorts(c.sheet, cabinet, slotNo);
    };

    c.portInfo.FindFirst(QStringLiteral("cabinet = %1 and slot = %2").arg(cabinet).arg(slotNo));
    const QString name = runtime::Trim(g.TextMatrix(c.row, c.col));
    // An unchanged name must stop here, since going on would reset devices chosen by hand to the
    // card's defaults.
    if (c.portInfo.NoMatch() || name == OldCellText)
        return done();
    Slot s;
    s.first = Number(c.portInfo.Value(4));
    s.last = Number(c.portInfo.Value(5));

    // A successful search also writes SlotCards, so it must run only after a clash has been ruled
    // out. A name missing from card_define changes neither copy.
    const auto findCard = [&]() {
        cards.FindFirst(QStringLiteral("name = ") + dao::SqlString(name));
        if (cards.NoMatch())
            return false;
        s.cardId = Number(cards.Value(0));
        s.portCount = Number(cards.Value(2));
        s.device = quint8(Number(cards.Value(5)));
        SlotCards[size_t(cabinet)][size_t(slotNo)] = quint8(s.cardId);
        return true;
    };
    const auto cardPortsDefault = [&] {
        for (int p = s.first; p < s.first + s.portCount; ++p)
            SetDevice(p, s.device);
    };
    // Starts right after the card's own ports and includes the slot's last one; it does nothing
    // when the card fills the slot.
    const auto sparePortsNone = [&] {
        for (int p = s.first + s.portCount; p <= s.last; ++p)
            SetDevice(p, 255);
    };
    // Hands out the devices in order from the slot's first port; ports past the end of the list
    // keep what they have.
    const auto setPorts = [&](std::initializer_list<quint8> devices) {
        int p = s.first;
        for (quint8 d : devices)
            SetDevice(p++, d);
    };

    if (SystemModel >= 9 && SystemModel <= 16) {
        if (!findCard())
            return done();
        // From version 301 the sixth port of cards 13 and 15 has no device in rows 7 and 8, where
        // ListedSlotPorts lists one port fewer.
        const quint8 fifth = (ActiveVersion >= 301 && (c.row == 7 || c.row == 8)) ? 255 : 0;
        switch (s.cardId) {
        case 3:
        case 42: setPorts({18, 18, 18, 18, 15, 12, 255, 255, 255, 16}); break;
        case 13:
            setPorts({7, 7, 0, 0, 0, fifth});
            sparePortsNone();
            break;
        case 14:
            setPorts({7, 7, 19, 19, 19, 19});
            sparePortsNone();
            break;
        case 15:
            setPorts({9, 9, 0, 0, 0, fifth});
            sparePortsNone();
            break;
        default:
            cardPortsDefault();
            sparePortsNone();
            break;
        }
        return done();
    }
    if (SystemModel == 21) {
        if (!findCard())
            return done();
        cardPortsDefault();
        sparePortsNone();
        return done();
    }

    // Option rows: a module once per cabinet, and never "YUX" beside "ZOJ".
    const bool earlyOptions =
        cabinet == 0 && ((SystemModel >= 5 && SystemModel <= 8) || (SystemModel >= 34 && SystemModel <= 37));
    // Rows 9 to 12 are option rows in cabinet 0 of models 5 to 8 and 34 to 37, otherwise rows 10
    // to 12. Models 9 to 16 and 21 have already returned.
    const int firstOption = earlyOptions ? 9 : 10;
    if (c.row >= firstOption && c.row <= 12) {
        const QString yux = QStringLiteral("YUX"), zoj = QStringLiteral("ZOJ");
        for (ChildRow = qint16(firstOption); ChildRow <= 12; ++ChildRow) {
            if (ChildRow == c.row || ChildRow >= g.Rows())
                continue;
            const QString other = runtime::Trim(g.TextMatrix(ChildRow, c.col));
            // "YUX" and "ZOJ" count as one module: entering "YUX" clashes with either of them in
            // another option row. Other names clash only with themselves.
            const bool clash = (name == yux || name == zoj) ? (other == yux || other == zoj) : other == name;
            if (clash) {
                ui::MsgBox(GetLangText(2038), ui::vbCritical, GetLangText(2024));
                // Refused before findCard runs, so SlotCards and PortDevices still hold the former
                // card and done lists its ports.
                rules::RefuseEdit(c.sheet, c.row, c.col);
                return done();
            }
        }
    }
    if (!findCard())
        return done();
    // Card 40 has its own set of devices whatever its row, so it is tested before the rows.
    if (s.cardId == 40) {
        setPorts({15, 15, 12, 14, 13, 12, 12, 255});
    } else if (c.row == 10 || c.row == 11) {
        // Rows 10 and 11 lose the devices of eight ports unless another of rows 10 to 12 holds
        // "MISC". Row 12 changes no devices here; only its card has been recorded.
        bool misc = false;
        for (int r : {10, 11, 12})
            if (r != c.row && r < g.Rows() && runtime::Trim(g.TextMatrix(r, c.col)) == QLatin1String("MISC"))
                misc = true;
        if (!misc)
            setPorts({255, 255, 255, 255, 255, 255, 255, 255});
    } else if (c.row < 10) {
        cardPortsDefault();
        // The spare ports lose their devices now and their station numbers when the sheet is saved.
        for (int p = s.first + s.portCount; p <= s.last; ++p) {
            AddPendingClear(c.sheet, p);
            SetDevice(p, 255);
        }
        // The card's last port takes device 15 instead of the default: port 23 for first 16 and
        // portCount 8. This must follow cardPortsDefault, which would overwrite it.
        if (s.cardId == 26)
            SetDevice(s.first + s.portCount - 1, 15);
    }
    done();
}

} // namespace

void ClearCardSlot(AfterEditContext &c)
{
    if (c.col != 1)
        return;
    grid::FlexGrid &g = *c.sheet.grdForm;
    const int cabinet = c.groupIndex;
    const int slotNo = c.row - 1;
    if (cabinet < 0 || cabinet > 2 || slotNo < 0 || slotNo > 11)
        return;
    g.SetTextMatrix(c.row, c.col, QString());
    SlotCards[size_t(cabinet)][size_t(slotNo)] = 255;
    // Without an open portInfo the range is unknown, so only the card is removed and the devices
    // stay.
    if (c.portInfo.IsOpen()) {
        c.portInfo.FindFirst(QStringLiteral("cabinet = %1 and slot = %2").arg(cabinet).arg(slotNo));
        if (!c.portInfo.NoMatch())
            for (int p = Number(c.portInfo.Value(4)); p <= Number(c.portInfo.Value(5)); ++p)
                SetDevice(p, 255);
    }
    ListSlotPorts(c.sheet, cabinet, slotNo);
}

QList<int> PendingStationClears(const frmChild &sheet)
{
    const PendingClears *pending = Pending(sheet);
    QList<int> ports = pending ? QList<int>(pending->ports.begin(), pending->ports.end()) : QList<int>();
    // The set has no order of its own, so the list is sorted to give the ascending order callers
    // are promised.
    std::sort(ports.begin(), ports.end());
    return ports;
}

void ApplyPendingStationClears(frmChild &sheet)
{
    const QList<int> ports = PendingStationClears(sheet);
    if (ports.isEmpty())
        return;
    // If table 724 cannot be opened the pending ports are kept, so a later save can still apply
    // them.
    dao::Recordset rs = OpenSheetRows(724);
    if (!rs.IsOpen())
        return; // counted in the save
    for (int port : ports) {
        rs.FindFirst(QStringLiteral("port_no =") + dao::SqlNumber(port));
        if (rs.NoMatch())
            continue;
        const auto blank = [&rs](const char *field) {
            const QVariant v = rs.Value(QLatin1String(field));
            return IsBlankText(v);
        };
        // A row with both numbers blank already is skipped, so it is not written needlessly.
        if (blank("tenant1_no") && blank("tenant2_no"))
            continue;
        rs.Edit();
        if (!blank("tenant1_no"))
            rs.SetValue(QStringLiteral("tenant1_no"), QVariant());
        if (!blank("tenant2_no"))
            rs.SetValue(QStringLiteral("tenant2_no"), QVariant());
        rs.Update();
    }
    rs.Close();
    // Forgotten only after the loop has finished, so an error thrown on the way leaves the ports
    // pending.
    DiscardPendingStationClears(sheet);
}

void DiscardPendingStationClears(frmChild &sheet)
{
    // Deleting the object also takes it off the sheet's children, and deleting null does nothing,
    // so this may be called with nothing pending.
    delete Pending(sheet);
}

void RegisterCardSlotRules()
{
    AfterEditRuleProcedures().valueRules.insert(999, CardSlotRule);
}

} // namespace cards
