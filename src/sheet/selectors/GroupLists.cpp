// The group selector lists of the sheets: the excep_info rule of the MMC, then the MMC's own branch.
#include "sheet/selectors/GroupLists.h"

#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/PortBits.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

QList<Mmc724Port> Mmc724Ports;
QList<Mmc724Port> Mmc724PortsAsRead;
bool Mmc724PortsUnread = false;
QList<KeyListEntry> StationKeyList;
QList<KeyListEntry> KeysetList;

QList<QPair<QString, KeyListEntry>> KeysetsOfModel()
{
    QString sql;
    if (SystemModel == 21) {
        sql = ActiveVersion >= 211
                  ? QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223 and (id = 320 or (id >= 327 and id <= 329))")
                  : QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223 and id = 320");
    } else {
        sql = QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and (id >= 320 and id <= 333)) ORDER BY id");
    }
    QList<QPair<QString, KeyListEntry>> sets;
    SqlText = sql;
    dao::Recordset rs = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    for (; !rs.EOF(); rs.MoveNext()) {
        if (IsItemApplicable(StoredTextAsIs(rs.Value(3)), StoredTextAsIs(rs.Value(4)), StoredTextAsIs(rs.Value(6))) != vbTrue)
            continue;
        const QString data = StoredTextAsIs(rs.Value(5));
        KeyListEntry entry;
        entry.owner_no = qint16(runtime::CInt(rs.Value(1)) - 320);
        entry.device = runtime::CByte(runtime::Val(runtime::Mid(data, 4, 3)));
        entry.key_count = runtime::CByte(runtime::Val(runtime::Mid(data, 1, 3)));
        sets.append({StoredText(rs.Value(2)), entry});
    }
    rs.Close();
    return sets;
}

GroupListServices &GroupListHooks()
{
    static GroupListServices services;
    return services;
}

namespace {

using runtime::CInt;
using runtime::Trim;
using runtime::Val;

// Applicability by the named fields, trimmed.
bool Applicable(const dao::Recordset &rs)
{
    return IsItemApplicable(StoredText(rs.Value(QStringLiteral("country"))), StoredText(rs.Value(QStringLiteral("System"))),
                            StoredText(rs.Value(QStringLiteral("Version")))) == vbTrue;
}

// Walks the matches of a criterion from the first to the first applicable one; false when none.
bool FindApplicable(dao::Recordset &rs, const QString &criteria)
{
    rs.FindFirst(criteria);
    while (!rs.NoMatch()) {
        if (Applicable(rs))
            return true;
        rs.FindNext(criteria);
    }
    return false;
}

bool IsModel(int first, int last)
{
    return SystemModel >= first && SystemModel <= last;
}

// The number in characters start .. start + 2 of a six-digit range text.
int RangePart(const QString &text, int start)
{
    return int(Val(runtime::Mid(text, start, 3)));
}

void AddNumber(QComboBox *box, int n)
{
    box->addItem(QString::number(n));
}

void AddRange(QComboBox *box, int first, int last)
{
    for (int i = first; i <= last; ++i)
        AddNumber(box, i);
}

QString TenantField(qint16 tenantIndex)
{
    return QStringLiteral("tenant%1_no").arg(tenantIndex + 1);
}

// "... WHERE device = d and tenantT_no <> Null and tenantT_no <> ''" on table 724.
QString StationsOfDevice(int device, qint16 tenantIndex)
{
    const QString f = TenantField(tenantIndex);
    return QStringLiteral("SELECT * FROM 724 WHERE device = ") + dao::SqlNumber(device) + QStringLiteral(" and ") + f +
           QStringLiteral(" <> Null and ") + f + QStringLiteral(" <> ''");
}

// Kind 1: the station numbers of the tenant whose device is one of the MMC's line types, sorted as
// text in cboSort, then copied into cboGroup (MMC 117 and 118 only those enabled in table 611 / 612).
void StationList(frmChild &sheet, qint16 mmc, qint16 tenantIndex)
{
    // A table 724 that cannot be read offers no station.
    const QStringList stations = SheetStations(mmc, tenantIndex).value_or(QStringList());
    sheet.cboSort->clear();
    sheet.cboSort->addItems(stations);

    if (mmc == 117 || mmc == 118) {
        sheet.cboGroup->addItems(EnabledStations(mmc, tenantIndex, stations).value_or(QStringList()));
    } else {
        for (const QString &s : stations)
            sheet.cboGroup->addItem(s);
        // The entries follow the list: a station the list lacks has none left from an earlier list.
        if (mmc == 722)
            StationKeyList = StationKeyEntries(stations, tenantIndex).value_or(QList<KeyListEntry>());
    }
    if (mmc == 304 || mmc == 314 || mmc == 433)
        sheet.cboGroup->addItem(GetLangText(8612));
}

// Kind 2: one grid row per applicable item row of the MMC (id in column 0, name in column 1).
void GridRows(frmChild &sheet, dao::Recordset &items)
{
    grid::FlexGrid *g = sheet.grdForm;
    g->Clear(1);
    int r = g->FixedRows();
    int count = 0;
    if (!items.EOF()) {
        items.MoveLast();
        count = items.RecordCount();
        items.MoveFirst();
    }
    g->SetRows(r + count);
    for (; !items.EOF(); items.MoveNext()) {
        if (!Applicable(items))
            continue;
        g->SetTextMatrix(r, 0, StoredTextAsIs(items.Value(1)));
        g->SetTextMatrix(r, 1, StoredTextAsIs(items.Value(2)));
        ++r;
    }
    g->SetRows(r);
    if (g->Rows() > 1 && g->Cols() > 1) {
        g->Select(1, 1, g->Rows() - 1, 1);
        g->SetFillStyle(1);
        g->SetCellAlignment(grid::AlignLeftCenter);
    }
}

void ItemTexts(frmChild &sheet, qint16 mmc, const QString &range)
{
    dao::Recordset texts = OpenItemRows(mmc);
    for (int id = RangePart(range, 1); id <= RangePart(range, 4); ++id) {
        const QString t = GetItemText(texts, qint16(id));
        if (!t.isEmpty())
            sheet.cboGroup->addItem(t);
    }
    texts.Close();
}

bool Mmc606WideRange()
{
    return (IsModel(5, 8) && ActiveVersion >= 206 && CountryCode != 1) ||
           (IsModel(30, 37) && ActiveVersion >= 206 && Mmc860Flag25 == vbTrue);
}

PortBitEntry &PortBitAt(int port)
{
    if (port < 0 || port >= PortBits.size())
        throw runtime::RuntimeError(runtime::ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return PortBits[port];
}

// MMC 304, 314, 433: PortBits sized by the rule's port index, `listed` set for the ports the sheet lists.
void PortBitList(qint16 mmc, qint16 tenantIndex, const QVariant &bound)
{
    PortBits.clear();
    if (bound.isValid())
        PortBits.resize(int(Val(StoredTextAsIs(bound))) + 1);
    SqlText =
        QStringLiteral("SELECT * FROM LineType WHERE mmc_no = ") + (mmc == 314 ? QStringLiteral("314") : QStringLiteral("400"));
    SetSheetTableRs = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    if (OnlineFlag != 0) {
        LoadBitmaskRow(mmc, 2000);
    } else if (!SetSheetTableRs.EOF()) {
        const int n = dao::IsNull(SetSheetTableRs.Value(1)) ? 0 : CInt(SetSheetTableRs.Value(1));
        for (int k = 1; k <= n; ++k) {
            const QVariant d = SetSheetTableRs.Value(k + 1);
            if (dao::IsNull(d))
                continue;
            dao::Recordset ports = OpenSheetRows(StationsOfDevice(CInt(d), tenantIndex));
            for (; ports.IsOpen() && !ports.EOF(); ports.MoveNext())
                PortBitAt(CInt(ports.Value(0))).listed = 1;
            ports.Close();
        }
    }
    SetSheetTableRs.Close();
}

int Mmc724ItemOffset()
{
    if (IsModel(1, 4))
        return 337;
    if (IsModel(5, 8))
        return 1028;
    if (IsModel(9, 16))
        return 221;
    if (IsModel(17, 18))
        return 64;
    if (IsModel(19, 21))
        return 53;
    if (IsModel(30, 33))
        return 742;
    if (IsModel(34, 37))
        return 1622;
    return 0;
}

Mmc724Port &PortAt(int port)
{
    if (port < 0 || port >= Mmc724Ports.size())
        throw runtime::RuntimeError(runtime::ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return Mmc724Ports[port];
}

// The stored rows of table 724 (open in SetSheetTableRs) into Mmc724Ports.
void ReadNumbers()
{
    for (; !SetSheetTableRs.EOF(); SetSheetTableRs.MoveNext()) {
        const QVariant portNo = SetSheetTableRs.Value(0);
        if (dao::IsNull(portNo) || CInt(portNo) < 0)
            continue;
        if (CInt(portNo) >= Mmc724Ports.size()) // a stored port beyond the groups is kept as well
            Mmc724Ports.resize(CInt(portNo) + 1);
        Mmc724Port &port = PortAt(CInt(portNo));
        const QVariant device = SetSheetTableRs.Value(1);
        port.device = dao::IsNull(device) ? 255 : runtime::CByte(device);
        port.tenant1_no = StoredText(SetSheetTableRs.Value(2));
        port.tenant2_no = StoredText(SetSheetTableRs.Value(3));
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
    SqlText = groups;
    dao::Recordset rs = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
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

    SqlText = QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724");
    SetSheetTableRs = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    SqlText = QStringLiteral("SELECT * FROM port_info WHERE (syskind = %1 and cabinet >= 200 and type <= 120) ORDER BY cabinet")
                  .arg(kind);
    dao::Recordset ranges = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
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
                SetSheetTableRs.FindFirst(criteria);
                while (!SetSheetTableRs.NoMatch()) {
                    if (Applicable(SetSheetTableRs))
                        port.device = 104;
                    SetSheetTableRs.FindNext(criteria);
                }
            } else {
                port.device = quint8(type);
            }
            port.present = vbTrue;
        }
    }
    ranges.Close();
    SetSheetTableRs.Close();

    // A table 724 that cannot be read leaves the ports without the numbers it could not read; the copy
    // as read is what was read all the same, so that a Save compares with what the sheet showed.
    SetSheetTableRs = OpenSheetRows(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"));
    Mmc724PortsUnread = !SetSheetTableRs.IsOpen() || !runtime::SkipOnError([] { ReadNumbers(); });
    SetSheetTableRs.Close();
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

// MMC 701: an empty table 701 gets a row per class and applicable feature, written as one whole, so a
// file's class-of-service table is filled once and its rows are never overwritten. A table that
// cannot be read is left as it is.
void FillClassOfService()
{
    const int lastClass = IsModel(17, 18) ? 3 : IsModel(19, 29) ? 9 : 29;
    const int marker = IsModel(30, 37) ? 248 : 240;
    dao::Recordset table = OpenSheetRows(701);
    if (!table.IsOpen() || !table.EOF()) {
        table.Close();
        return;
    }
    SqlText = QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 701");
    dao::Recordset items = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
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
                table.SetValue(3, id != marker ? 1 : (c == lastClass ? 7 : 0));
                table.Update();
            }
        }
        SystemDb.CommitTrans();
    } catch (...) {
        SystemDb.Rollback();
        table.Close();
        throw;
    }
    table.Close();
}

// MMC 803: the occupied slots of cabinet 0; selecting the first entry raises the group click.
void SlotList(frmChild &sheet, qint16 tenantIndex)
{
    // Only the card configuration (MMC 999) completes the card table: this list reads it as it is.
    SetSheetTableRs = OpenSheetRows(QStringLiteral("SELECT * FROM 999")); // unreadable: no slot offered
    bool added = false;
    if (SetSheetTableRs.IsOpen() && !SetSheetTableRs.EOF()) {
        sheet.cboGroup->clear();
        for (int s = 0; s <= 8; ++s) {
            if ((IsModel(5, 8) || IsModel(34, 37)) && tenantIndex == 0 && s == 8)
                break;
            SetSheetTableRs.FindFirst(QStringLiteral("cabinet_no = 0 and slot_no = ") + QString::number(s));
            if (SetSheetTableRs.NoMatch())
                continue;
            const QVariant card = SetSheetTableRs.Value(2);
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
    SetSheetTableRs.Close();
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

void CardPortList(frmChild &sheet, qint16 groupIndex)
{
    const int family = SlotPortFamilyOf(SystemModel);
    if (family != 0)
        GroupListHooks().LoadSlotPortTables(sheet, family);
    AddRange(sheet.cboGroup, 1, 3);
    grid::FlexGrid *g = sheet.grdToll;
    g->SetRows(33);
    g->SetCols(3);
    g->SetFixedRows(1);
    g->SetFixedCols(2);
    g->SetColWidth(0, 0);
    g->SetColWidth(1, 1100);
    g->SetColWidth(2, 2200);
    g->SetTextMatrix(0, 1, GetLangText(8382));
    g->SetTextMatrix(0, 2, GetLangText(8180));
    g->SetColAlignment(1, grid::AlignCenterCenter);
    g->SetColAlignment(2, grid::AlignCenterCenter);
    for (int row = 1; row <= 32; ++row)
        g->SetTextMatrix(row, 1, QString::number(groupIndex * 200 + row - 1));
    g->SetVisible(true);
}

void AddTexts(QComboBox *box, std::initializer_list<const char *> texts)
{
    for (const char *t : texts)
        box->addItem(QString::fromLatin1(t));
}

// The branch of the MMC (MMC 803 ends the procedure on its own path).
void RunBranch(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex, const QVariant &ruleBound,
               dao::Recordset &captions)
{
    QComboBox *box = sheet.cboGroup;
    if (mmc == 1081) {
        AddTexts(box, {"Station", "STN Group"});
    } else if (mmc == 304 || mmc == 314 || mmc == 433) {
        PortBitList(mmc, tenantIndex, ruleBound);
    } else if (mmc == 3041) {
        AddRange(box, 1, ActiveVersion >= 133 ? 300 : 400);
        box->addItem(GetLangText(8612));
    } else if (mmc == 3141) {
        AddRange(box, 1, 300);
        box->addItem(GetLangText(8612));
    } else if (mmc == 4331) {
        AddRange(box, 301, 500);
        box->addItem(GetLangText(8612));
    } else if (mmc == 614) {
        box->addItem(GetLangText(9000));
        box->addItem(GetLangText(8516));
    } else if (mmc == 701) {
        AddTexts(box, {"Features", "STN Group", "TRK Group", "MOLDU", "Toll Type"});
        FillClassOfService();
    } else if (mmc == 709 || mmc == 7091 || mmc == 7092) {
        AddTexts(box, {"PBX Access", "Special"});
        if (SystemModel <= 16 || IsModel(30, 37))
            box->addItem(QStringLiteral("Emergency"));
    } else if (mmc == 723) {
        KeysetEntries(sheet);
    } else if (mmc == 724) {
        NumberingList(sheet);
    } else if (mmc == 803) {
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
    } else if (mmc == 8321) {
        AddTexts(box, {"Out", "In"});
    } else if (mmc == 8351) {
        if (ActiveVersion >= 203)
            AddTexts(box, {"DOB 3", "DOB 2", "DOB 1"});
    } else if (mmc >= 8370 && mmc <= 8375) {
        AddTexts(box, {"SIP Option", "SIP URI", "SVR Option", "SVR URI 1", "SVR URI 2"});
    } else if (mmc == 8450 || mmc == 8451) {
        box->addItem(QStringLiteral("ZUB"));
        for (int i = 1; i <= 8; ++i)
            box->addItem(QStringLiteral("QOF %1").arg(i));
    } else if (mmc == 847) {
        dao::Recordset texts = OpenItemRows(847);
        for (qint16 id : {qint16(0), qint16(1)}) {
            const QString t = GetItemText(texts, id);
            if (!t.isEmpty())
                box->addItem(t);
        }
        texts.Close();
    } else if (mmc == 8480) {
        AddTexts(box, {"IP Address", "Mac Address"});
    } else if (mmc == 997) {
        AddTexts(box, {"Restart", "S/W Exception"});
    } else if (mmc == 999) {
        CardPortList(sheet, groupIndex);
    }
}

// Shows entry 0 as the selector's text (and selected entry) without raising a click.
void ShowFirstEntry(QComboBox *box)
{
    if (box->count() > 0) {
        box->setCurrentIndex(0);
        box->setEditText(box->itemText(0));
    } else {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

} // namespace

std::optional<QStringList> EnabledStations(qint16 mmc, qint16 tenantIndex, const QStringList &stations)
{
    QStringList enabled;
    const QString tenantField = TenantField(tenantIndex);
    const QString table = mmc == 117 ? QStringLiteral("611") : QStringLiteral("612");
    for (const QString &s : stations) {
        dao::Recordset port =
            OpenSheetRows(QStringLiteral("SELECT * FROM 724 WHERE ") + tenantField + QStringLiteral(" = ") + dao::SqlString(s));
        if (!port.IsOpen())
            return std::nullopt;
        if (!port.EOF()) {
            SetSheetTableRs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE port_no =") +
                                            dao::SqlNumber(port.Value(0)));
            if (!SetSheetTableRs.IsOpen()) {
                port.Close();
                return std::nullopt;
            }
            if (!SetSheetTableRs.EOF() && !dao::IsNull(SetSheetTableRs.Value(1)) &&
                Val(StoredTextAsIs(SetSheetTableRs.Value(1))) == 1)
                enabled.append(s);
            SetSheetTableRs.Close();
        }
        port.Close();
    }
    return enabled;
}

std::optional<QStringList> SheetStations(qint16 mmc, qint16 tenantIndex)
{
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
    SqlText = QStringLiteral("SELECT * FROM LineType WHERE ") + criteria;
    dao::Recordset lineTypes = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    const bool found = FindApplicable(lineTypes, criteria);
    const int n = found && !dao::IsNull(lineTypes.Value(1)) ? CInt(lineTypes.Value(1)) : 0;

    QStringList stations;
    for (int k = 1; k <= n; ++k) {
        const QVariant dv = lineTypes.Value(k + 1);
        if (dao::IsNull(dv))
            continue;
        int d = CInt(dv);
        if (SystemModel == 21 && d == 39)
            continue;
        if (SystemModel == 21 && d == 53)
            d = 39;
        SetSheetTableRs = OpenSheetRows(StationsOfDevice(d, tenantIndex));
        if (!SetSheetTableRs.IsOpen()) {
            lineTypes.Close();
            return std::nullopt;
        }
        for (; !SetSheetTableRs.EOF(); SetSheetTableRs.MoveNext())
            stations.append(StoredTextAsIs(SetSheetTableRs.Value(tenantIndex + 2)));
        SetSheetTableRs.Close();
    }
    // The order of a sorted list box: as text, without regard to case ("1000" before "201").
    std::stable_sort(stations.begin(), stations.end(),
                     [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    lineTypes.Close();
    return stations;
}

std::optional<QList<KeyListEntry>> StationKeyEntries(const QStringList &stations, qint16 tenantIndex)
{
    QList<KeyListEntry> entries;
    dao::Recordset ports = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    if (!ports.IsOpen())
        return std::nullopt;
    SqlText = QStringLiteral("SELECT * FROM device_define");
    dao::Recordset devices = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    for (const QString &s : stations) {
        KeyListEntry entry;
        ports.FindFirst(TenantField(tenantIndex) + QStringLiteral(" = ") + dao::SqlString(s));
        if (!ports.NoMatch()) {
            entry.owner_no = CInt(ports.Value(0));
            entry.device = runtime::CByte(ports.Value(1));
        }
        entry.key_count = 255;
        const QString criteria = QStringLiteral("device_id = ") + QString::number(entry.device);
        if (FindApplicable(devices, criteria))
            entry.key_count = runtime::CByte(devices.Value(5));
        entries.append(entry);
    }
    ports.Close();
    devices.Close();
    return entries;
}

std::optional<std::pair<int, int>> GroupRangeOf(qint16 mmc)
{
    SqlText = QStringLiteral("SELECT * FROM excep_info ");
    dao::Recordset rules = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    std::optional<std::pair<int, int>> numbers;
    if (FindApplicable(rules, QStringLiteral("mmc_no = ") + QString::number(mmc)) && !dao::IsNull(rules.Value(1)) &&
        CInt(rules.Value(1)) == GroupListRange) {
        const QString range = StoredTextAsIs(rules.Value(2));
        numbers = std::make_pair(RangePart(range, 1), RangePart(range, 4));
        if (mmc == 606 && Mmc606WideRange())
            numbers = std::make_pair(0, 95);
    }
    rules.Close();
    return numbers;
}

void SetGroupList(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    QComboBox *box = sheet.cboGroup;
    std::optional<QSignalBlocker> quiet(box); // building the list raises no click
    box->clear();
    sheet.cboSort->clear();

    // The rule's list and the branch each offer what they could read: a table that cannot be read adds
    // nothing, and the list is shown as far as it got. A table of the file it could not read is kept
    // with the sheet, whose loads name it and refuse its Save (SetSheet.h): the list lacks what the
    // file holds.
    std::optional<LoadContext> listing(std::in_place);
    dao::Recordset items, captions, rules;
    QVariant ruleParam;
    LoadStep([&] {
        SqlText = QStringLiteral("SELECT * FROM item_info WHERE mmc_no = ") + QString::number(mmc);
        items = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
        SqlText = QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ") + QString::number(mmc);
        captions = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
        SqlText = QStringLiteral("SELECT * FROM excep_info ");
        rules = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
        if (!FindApplicable(rules, QStringLiteral("mmc_no = ") + QString::number(mmc)))
            return;
        ruleParam = rules.Value(2);
        const QString range = StoredTextAsIs(ruleParam);
        const int kind = dao::IsNull(rules.Value(1)) ? -1 : CInt(rules.Value(1));
        switch (kind) {
        case GroupListRange: {
            const auto [first, last] = GroupRangeOf(mmc).value_or(std::make_pair(0, -1));
            for (int i = first; i <= last; ++i)
                AddNumber(box, mmc == 802 ? i * 100 : i);
            break;
        }
        case GroupListStations: StationList(sheet, mmc, tenantIndex); break;
        case GroupListGridRows: GridRows(sheet, items); break;
        case GroupListItemTexts: ItemTexts(sheet, mmc, range); break;
        default: break;
        }
    });

    const bool ownPath = mmc == 803;
    LoadStep([&] { RunBranch(sheet, mmc, tenantIndex, groupIndex, ruleParam, captions); });
    rules.Close();
    items.Close();
    captions.Close();
    sheet.ListUnreadTables = listing->UnreadTables();
    listing.reset();
    if (ownPath) {
        // MMC 803: selecting the first slot raises the group click, which loads the slot's data.
        box->setCurrentIndex(-1);
        quiet.reset();
        box->setCurrentIndex(0);
        return;
    }
    ShowFirstEntry(box);
}

void SetGroupList(qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    if (frmChild *sheet = ActiveSheet())
        SetGroupList(*sheet, mmc, tenantIndex, groupIndex);
}
