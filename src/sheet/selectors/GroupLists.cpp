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
#include "shell/common/ModelKeys.h"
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

GroupListServices &GroupListHooks()
{
    static GroupListServices services;
    return services;
}

namespace {

QString TenantField(qint16 tenantIndex)
{
    return QStringLiteral("tenant%1_no").arg(tenantIndex + 1);
}

} // namespace

namespace grouplist {

// Applicability by the named fields, trimmed.
bool Applicable(const dao::Recordset &rs)
{
    return IsItemApplicable(StoredText(rs.Value(QStringLiteral("country"))), StoredText(rs.Value(QStringLiteral("System"))),
                            StoredText(rs.Value(QStringLiteral("Version")))) == vbTrue;
}

bool IsModel(int first, int last)
{
    return SystemModel >= first && SystemModel <= last;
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

void AddTexts(QComboBox *box, std::initializer_list<const char *> texts)
{
    for (const char *t : texts)
        box->addItem(QString::fromLatin1(t));
}

// "... WHERE device = d and tenantT_no <> Null and tenantT_no <> ''" on table 724.
QString StationsOfDevice(int device, qint16 tenantIndex)
{
    const QString f = TenantField(tenantIndex);
    return QStringLiteral("SELECT * FROM 724 WHERE device = ") + dao::SqlNumber(device) + QStringLiteral(" and ") + f +
           QStringLiteral(" <> Null and ") + f + QStringLiteral(" <> ''");
}

} // namespace grouplist

namespace {

using grouplist::AddNumber;
using grouplist::Applicable;
using grouplist::StationsOfDevice;
using runtime::CInt;
using runtime::Trim;
using runtime::Val;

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

// The number in characters start .. start + 2 of a six-digit range text.
int RangePart(const QString &text, int start)
{
    return int(Val(runtime::Mid(text, start, 3)));
}

// Kind 1: the station numbers of the tenant whose device is one of the MMC's line types, sorted as
// text in cboSort, then copied into cboGroup (or listed as the sheet's group lists them).
void StationList(frmChild &sheet, qint16 mmc, qint16 tenantIndex)
{
    // A table 724 that cannot be read offers no station.
    const QStringList stations = SheetStations(mmc, tenantIndex).value_or(QStringList());
    sheet.cboSort->clear();
    sheet.cboSort->addItems(stations);

    if (const auto listed = GroupListRules().For(mmc).stations) {
        listed(sheet, mmc, tenantIndex, stations);
    } else {
        for (const QString &s : stations)
            sheet.cboGroup->addItem(s);
    }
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

std::optional<QStringList> SheetStations(qint16 mmc, qint16 tenantIndex)
{
    const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
    dao::Recordset lineTypes =
        SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM LineType WHERE ") + criteria, dao::Dynaset);
    const bool found = FindApplicable(lineTypes, criteria);
    const int n = found && !dao::IsNull(lineTypes.Value(1)) ? CInt(lineTypes.Value(1)) : 0;

    QStringList stations;
    for (int k = 1; k <= n; ++k) {
        const QVariant dv = lineTypes.Value(k + 1);
        if (dao::IsNull(dv))
            continue;
        const std::optional<int> d = NumberingDeviceOf(SystemModel, CInt(dv));
        if (!d)
            continue;
        dao::Recordset ports = OpenSheetRows(StationsOfDevice(*d, tenantIndex));
        if (!ports.IsOpen()) {
            lineTypes.Close();
            return std::nullopt;
        }
        for (; !ports.EOF(); ports.MoveNext())
            stations.append(StoredTextAsIs(ports.Value(tenantIndex + 2)));
        ports.Close();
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
    dao::Recordset devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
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
    dao::Recordset rules = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM excep_info "), dao::Dynaset);
    std::optional<std::pair<int, int>> numbers;
    if (FindApplicable(rules, QStringLiteral("mmc_no = ") + QString::number(mmc)) && !dao::IsNull(rules.Value(1)) &&
        CInt(rules.Value(1)) == GroupListRange) {
        const QString range = StoredTextAsIs(rules.Value(2));
        numbers = std::make_pair(RangePart(range, 1), RangePart(range, 4));
        if (const auto own = GroupListRules().For(mmc).range)
            numbers = own(mmc).value_or(*numbers);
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
        items = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = ") + QString::number(mmc),
                                          dao::Dynaset);
        captions = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ") + QString::number(mmc),
                                             dao::Dynaset);
        rules = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM excep_info "), dao::Dynaset);
        if (!FindApplicable(rules, QStringLiteral("mmc_no = ") + QString::number(mmc)))
            return;
        ruleParam = rules.Value(2);
        const QString range = StoredTextAsIs(ruleParam);
        const int kind = dao::IsNull(rules.Value(1)) ? -1 : CInt(rules.Value(1));
        switch (kind) {
        case GroupListRange: {
            const auto [first, last] = GroupRangeOf(mmc).value_or(std::make_pair(0, -1));
            const auto entry = GroupListRules().For(mmc).rangeEntry;
            for (int i = first; i <= last; ++i)
                AddNumber(box, entry ? entry(mmc, i) : i);
            break;
        }
        case GroupListStations: StationList(sheet, mmc, tenantIndex); break;
        case GroupListGridRows: GridRows(sheet, items); break;
        case GroupListItemTexts: ItemTexts(sheet, mmc, range); break;
        default: break;
        }
    });

    const SheetGroupList own = GroupListRules().For(mmc);
    const bool ownPath = own.clicksFirstEntry && own.clicksFirstEntry(mmc);
    if (own.entries)
        LoadStep([&] { own.entries(sheet, mmc, tenantIndex, groupIndex, ruleParam, captions); });
    rules.Close();
    items.Close();
    captions.Close();
    sheet.ListUnreadTables = listing->UnreadTables();
    listing.reset();
    if (ownPath) {
        // Selecting the first entry raises the group click, which loads the entry's data.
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
