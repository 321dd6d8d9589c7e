#include "mmc/common/PortSheet.h"

#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/RowRules.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "sheet/rules/RuleSupport.h"
#include "shell/common/NotSet.h"

#include <QComboBox>
#include <QHash>

#include <algorithm>
#include <limits>
#include <utility>

namespace portsheet {

grid::FlexGrid *SheetGrid()
{
    frmChild *sheet = ActiveSheet();
    return sheet ? sheet->grdForm : nullptr;
}

QHash<int, QVariant> PortTexts(qint16 table)
{
    QHash<int, QVariant> texts;
    dao::Recordset rs = OpenSheetRows(table);
    if (!rs.IsOpen())
        return texts;
    ReadStep([&] {
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant port = rs.Value(0);
            if (!dao::IsNull(port) && !texts.contains(int(runtime::CLng(port))))
                texts.insert(int(runtime::CLng(port)), rs.Value(1));
        }
    });
    runtime::SkipOnError([&] { rs.Close(); });
    return texts;
}

QVariant PortTextOr(const QHash<int, QVariant> &texts, const QVariant &port, const QVariant &fallback)
{
    if (IsNotSetWord(port))
        return fallback;
    return texts.value(int(runtime::CLng(port)), fallback);
}

QString CellText(const grid::FlexGrid &g, int row, int col)
{
    QString text;
    runtime::SkipOnError([&] {
        if (row >= 0 && col >= 0 && row < g.Rows() && col < g.Cols())
            text = runtime::Trim(g.TextMatrix(row, col));
    });
    return text;
}

QVariant FieldOf(const dao::Recordset &rs, int field)
{
    QVariant value;
    runtime::SkipOnError([&] {
        if (field >= 0 && field < rs.FieldCount())
            value = rs.Value(field);
    });
    return value;
}

QVariantList FieldsOf(const dao::Recordset &rs, int first, int count)
{
    QVariantList values;
    for (int f = first; f < first + count; ++f)
        values << FieldOf(rs, f);
    return values;
}

QString PortCriterion(const QString &portText, bool blankAfterEquals)
{
    const double port = runtime::Val(portText);
    return QStringLiteral("port_no =") + (blankAfterEquals ? QStringLiteral(" ") : QString()) + dao::SqlNumber(port);
}

bool FindPort(dao::Recordset &table, const QString &portText, bool blankAfterEquals)
{
    // A search that cannot be made counts as a failed read of the load or save that runs: never a port
    // without a record, which a save would add.
    return FindRecord(table, PortCriterion(portText, blankAfterEquals));
}

namespace {

using rules::ListRule;

// The applicable BeforeEdit rows of an MMC (rules::ListRulesOf). A load reads them once (every coded
// cell of a sheet asks them); outside a load they are read at each call. Rows that cannot be read give
// no list.
QList<ListRule> ListRules(qint16 mmc)
{
    struct Read {
        quint64 load = 0;
        qint16 mmc = 0;
        QList<ListRule> rules;
    };
    static Read read;
    const LoadContext *load = LoadContext::Current();
    if (load && read.load == load->Serial() && read.mmc == mmc)
        return read.rules;
    QList<ListRule> rows;
    runtime::SkipOnError([&] { rows = rules::ListRulesOf(mmc); });
    if (load)
        read = {load->Serial(), mmc, rows};
    return rows;
}

// The item codes of the list at `position` of the MMC's rules, as the cell's editor finds it
// (rules::ItemRangeOf).
std::optional<CodeRange> ListedCodes(qint16 mmc, const std::function<int(const ListRule &rule)> &position)
{
    if (const auto range = rules::ItemRangeOf(ListRules(mmc), position))
        return CodeRange{range->first, range->second};
    return std::nullopt;
}

// Whether the sheet of the MMC has row rules (RowRules.h); a program that registered no group (a
// report made alone) has none.
bool HasRowRules(qint16 mmc)
{
    return AnyGroupRegistered() && UsesRowRules(mmc);
}

// The codes of the list a row rule gives grid row `row` of a sheet with row rules (RowRules.h); nothing
// for a row without a list.
std::optional<CodeRange> RowRuleCodes(qint16 mmc, int groupIndex, int row)
{
    const RowRule rule = RowRuleOf(mmc, groupIndex, row);
    if (rule.list == RowListRule::None || rule.items.isEmpty())
        return std::nullopt;
    const auto [low, high] = std::minmax_element(rule.items.begin(), rule.items.end());
    return CodeRange{*low, *high, rule.items};
}

} // namespace

std::optional<CodeRange> ColumnCodes(qint16 mmc, int col)
{
    return ListedCodes(mmc, [&](const ListRule &rule) { return rule.byColumn ? col + 1 : 1; });
}

std::optional<CodeRange> CellCodes(qint16 mmc, int at)
{
    if (HasRowRules(mmc))
        return RowRuleCodes(mmc, -1, at);
    return ListedCodes(mmc, [&](const ListRule &) { return at + 1; });
}

std::optional<CodeRange> ListedCodesOf(qint16 ruleMmc, int row, int col, int groupIndex)
{
    if (HasRowRules(ruleMmc))
        return RowRuleCodes(ruleMmc, groupIndex, row);
    return ListedCodes(ruleMmc, [&](const ListRule &rule) { return (rule.byColumn ? col : row) + 1; });
}

std::optional<CodeRange> ListedCodesAt(int row, int col)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet)
        return std::nullopt;
    if (HasRowRules(sheet->MmcNumber()))
        return RowRuleCodes(sheet->MmcNumber(), sheet->cboGroup->currentIndex(), row);
    return ListedCodesOf(sheet->RuleMmc(), row, col);
}

QString CodedTextAt(int row, int col, dao::Recordset &items, const QVariant &stored, qint16 defaultCode, qint16 offset)
{
    return CodedText(items, stored, defaultCode, offset, ListedCodesAt(row, col));
}

QString CodedText(dao::Recordset &items, const QVariant &stored, qint16 defaultCode, qint16 offset,
                  const std::optional<CodeRange> &codes)
{
    if (IsNotSetByte(stored))
        return GetItemText(items, defaultCode);
    const qint64 code = qint64(runtime::CLng(stored)) + offset;
    QString text;
    if (code >= -32768 && code <= 32767 && (!codes || codes->Contains(qint16(code))))
        text = GetItemText(items, qint16(code));
    return text.isEmpty() ? runtime::CStr(stored) : text;
}

qint16 CodedValue(dao::Recordset &items, const QString &cellText, qint16 offset)
{
    return qint16(GetItemCode(items, runtime::Trim(cellText)) - offset);
}

bool IsItemText(dao::Recordset &items, const QString &cellText)
{
    const QString text = runtime::Trim(cellText);
    try {
        if (!items.IsOpen() || items.RecordCount() == 0)
            return false;
        const QString criteria = QStringLiteral("text = ") + dao::SqlString(text);
        items.MoveFirst();
        items.FindFirst(criteria);
        while (!items.NoMatch()) {
            const QString country = runtime::Trim(runtime::CStr(items.Value(QStringLiteral("country"))));
            const QString system = runtime::Trim(runtime::CStr(items.Value(QStringLiteral("System"))));
            const QString version = runtime::Trim(runtime::CStr(items.Value(QStringLiteral("Version"))));
            if (IsItemApplicable(country, system, version) == vbTrue)
                return true;
            items.FindNext(criteria);
        }
    } catch (const runtime::RuntimeError &) {
    }
    return false;
}

namespace {

// The numbering as one load sees it: table 724 does not change while a sheet loads, so a load that
// shows many ports reads it once (the first row of each port, as the query by port finds it) instead
// of once for every cell.
struct LoadNumbering {
    quint64 load = 0;                                     // LoadContext::Serial of the load it was read for; 0: none
    bool read = false;                                    // false: the table could not be read, each look-up queries it
    QHash<qint32, std::pair<QVariant, QVariant>> numbers; // port -> tenant 1 and tenant 2 fields
};

// The numbering of the running load; nothing outside a load.
const LoadNumbering *NumberingOfLoad()
{
    const LoadContext *load = LoadContext::Current();
    if (!load)
        return nullptr;
    static LoadNumbering numbering;
    if (numbering.load != load->Serial()) {
        numbering = LoadNumbering();
        numbering.load = load->Serial();
        try {
            dao::Recordset rs = OpenSheetRows(724);
            if (!rs.IsOpen())
                return nullptr; // counted in the load; each look-up queries the table
            for (; !rs.EOF(); rs.MoveNext()) {
                const QVariant key = rs.Value(0);
                // A port the query by number could find: a whole number (rows come by port and row id).
                if (key.typeId() != QMetaType::Int && key.typeId() != QMetaType::LongLong)
                    continue;
                const qint64 port = key.toLongLong();
                if (port < std::numeric_limits<qint32>::min() || port > std::numeric_limits<qint32>::max() ||
                    numbering.numbers.contains(qint32(port)))
                    continue;
                numbering.numbers.insert(qint32(port), {rs.Value(2), rs.Value(3)});
            }
            numbering.read = true;
        } catch (const runtime::RuntimeError &error) {
            // Rows that cannot be read are a numbering not as the program expects: the load names it.
            ReadFailure(error);
            numbering.numbers.clear();
        }
    }
    return numbering.read ? &numbering : nullptr;
}

} // namespace

QString StationOfPort(const QVariant &port, qint16 tenantIndex)
{
    if (IsNotSetWord(port))
        return QString();
    if (tenantIndex == 0 || tenantIndex == 1) {
        if (const LoadNumbering *numbering = NumberingOfLoad()) {
            QString text;
            try {
                const auto it = numbering->numbers.constFind(runtime::CLng(port));
                if (it == numbering->numbers.constEnd())
                    return QString();
                const QVariant &number = tenantIndex == 0 ? it->first : it->second;
                text = StoredTextAsIs(number);
            } catch (const runtime::RuntimeError &) {
                return QString();
            }
            return text;
        }
    }
    try {
        dao::Recordset rs = OpenSheetRows(724, QStringLiteral("port_no = ") + dao::SqlNumber(runtime::CLng(port)));
        if (!rs.IsOpen() || rs.EOF())
            return QString();
        const QVariant number = rs.Value(tenantIndex + 2);
        return StoredTextAsIs(number);
    } catch (const runtime::RuntimeError &error) {
        ReadFailure(error); // a numbering that cannot be read is no port without a number
        return QString();
    }
}

std::optional<qint16> PortOfStation(const QString &station, qint16 tenantIndex, bool *unread)
{
    // A numbering that cannot be read is no station that does not exist: counted as a failed read.
    const auto failed = [unread] {
        if (unread)
            *unread = true;
        return std::nullopt;
    };
    try {
        dao::Recordset rs = OpenSheetRows(724, QStringLiteral("tenant") + QString::number(tenantIndex + 1) +
                                                   QStringLiteral("_no = ") + dao::SqlString(runtime::Trim(station)));
        if (!rs.IsOpen())
            return failed();
        if (rs.EOF())
            return std::nullopt;
        return runtime::CInt(rs.Value(0));
    } catch (const runtime::RuntimeError &error) {
        ReadFailure(error);
        return failed();
    }
}

void ShowCoded(grid::FlexGrid &g, int row, int col, dao::Recordset &items, const QVariant &stored, qint16 defaultCode,
               qint16 offset, const std::optional<CodeRange> &codes)
{
    ShowStored(g, row, col, CodedText(items, stored, defaultCode, offset, codes ? codes : ListedCodesAt(row, col)), stored);
}

void ShowPort(grid::FlexGrid &g, int row, int col, const QVariant &stored, qint16 tenantIndex)
{
    ShowStored(g, row, col, StationOfPort(stored, tenantIndex), stored);
}

void ShowText(grid::FlexGrid &g, int row, int col, const QVariant &stored, bool trim)
{
    const QString text = StoredTextAsIs(stored);
    ShowStored(g, row, col, runtime::Trim(text).isEmpty() ? QString() : (trim ? runtime::Trim(text) : text), stored);
}

void LoadPortRows(grid::FlexGrid &grid, dao::Recordset &table, const std::function<void(dao::Recordset *record, int row)> &fill)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const bool found = FindPort(table, grid.TextMatrix(row, 0));
        LoadStep([&] { fill(found ? &table : nullptr, row); });
    }
}

void SavePortRows(grid::FlexGrid &grid, dao::Recordset &table, int firstRow,
                  const std::function<void(dao::Recordset &record, int row)> &write, const std::function<bool(int row)> &skip,
                  bool blankAfterEquals)
{
    for (int row = firstRow; row < grid.Rows(); ++row) {
        const SavingRow saving(row);
        if (skip && skip(row))
            continue;
        const QString portText = grid.TextMatrix(row, 0);
        const bool found = FindPort(table, portText, blankAfterEquals);
        // A port without a record gets one when its row is changed.
        writes::WriteFound(
            table, found, {{0, runtime::Val(portText)}}, [&](dao::Recordset &record, bool) { write(record, row); },
            RowChangedSinceLoad(row));
    }
}

grid::FlexGrid *LoadSheetRows(qint16 mmc, qint16 tenantIndex, const RowFill &fill, const LoadFrame &frame)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return nullptr;
    // A table that cannot be read fails the load (OpenSheetRows tells the load why).
    dao::Recordset table = OpenSheetRows(frame.table ? frame.table : mmc, frame.where);
    if (frame.tableRequired && !table.IsOpen())
        return nullptr;
    if (frame.layout) {
        if (!LoadStep([&] { frame.layout(*g); }))
            return nullptr;
    } else {
        qint16 sheetMmc = mmc;
        qint16 tenant = tenantIndex;
        SetPortRows(sheetMmc, tenant);
    }
    if (frame.beforeFill)
        frame.beforeFill(*g);
    LoadPortRows(*g, table, [&](dao::Recordset *record, int row) { fill(*g, record, row); });
    LoadStep([&] { table.Close(); });
    return g;
}

void SaveSheetRows(qint16 mmc, const RowWrite &write, const SaveFrame &frame)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    const qint16 tableNumber = frame.table ? frame.table : mmc;
    if (frame.failOnlyChangedRows) {
        bool changed = false;
        for (int row = g->FixedRows(); row < g->Rows() && !changed; ++row)
            changed = !(frame.skip && frame.skip(row)) && RowChangedSinceLoad(row);
        if (!changed)
            return;
    }
    dao::Recordset table = OpenSheetRows(tableNumber);
    if (!table.IsOpen())
        return;
    SavePortRows(
        *g, table, g->FixedRows(), [&](dao::Recordset &record, int row) { write(*g, record, row); }, frame.skip,
        frame.blankAfterEquals);
    SaveStep([&] { table.Close(); });
}

// True when `stored` names a port of the numbering table that has no number in the tenant: the sheet
// of that tenant shows it as an empty cell, which therefore does not mean "no destination".
namespace {

constexpr qint16 StationNotFoundText = 2476;
constexpr qint16 TextTooLongForCell = 2534; // "%1" is longer than the %2 characters the cell can hold.

void SaveChangedPortCell(dao::Recordset &record, grid::FlexGrid &g, int row, int col, int field, qint16 tenantIndex);

bool IsPortWithoutNumberIn(const QVariant &stored, qint16 tenantIndex)
{
    if (IsNotSetWord(stored))
        return false;
    dao::Recordset rs = OpenSheetRows(724, QStringLiteral("port_no = ") + dao::SqlNumber(runtime::CLng(stored)));
    if (!rs.IsOpen())
        return false; // the save has failed already
    const bool found = !rs.EOF();
    const bool numbered = found && !StoredText(rs.Value(tenantIndex + 2)).isEmpty();
    rs.Close();
    return found && !numbered;
}

} // namespace

// Sets port field `field` from the station number in cell (row, col). An empty cell stores 32767 (no
// port), except where it stands for a stored port that has no number in this tenant: that port is
// kept. A number that no port carries in the tenant is not guessed at: the field keeps its stored
// value and the save is refused with a message that names the station, so nothing is lost.
void SavePortValues(qint16 mmc, const std::function<std::optional<QVariant>(grid::FlexGrid &g, int row)> &value)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(QStringLiteral("SELECT * FROM %1").arg(mmc));
    if (!table.IsOpen())
        return;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const qint32 port = qint32(runtime::Val(g->TextMatrix(r, 0)));
        const std::optional<QVariant> v = value(*g, r);
        if (!v)
            continue;
        if (!writes::EditOrAdd(table, QStringLiteral("port_no = %1").arg(port), {{0, port}}, RowChangedSinceLoad(r)))
            continue;
        records::SetField(table, 1, v);
        writes::Store(table);
    }
    SaveStep([&] { table.Close(); });
}

void SavePortCell(dao::Recordset &record, grid::FlexGrid &g, int row, int col, int field, qint16 tenantIndex)
{
    SaveCell(record, field, g, row, col, [&] { SaveChangedPortCell(record, g, row, col, field, tenantIndex); });
}

// A text longer than the field holds is refused (the cell is named), never cut to size.
void SaveTextCell(dao::Recordset &record, grid::FlexGrid &g, int row, int col, int field, quint8 maxBytes)
{
    SaveCell(record, field, g, row, col, [&] {
        const QString text = runtime::Trim(g.TextMatrix(row, col));
        if (LeftBytes(text, maxBytes) != text) {
            SaveFailure(
                GetLangTextOr(TextTooLongForCell, QStringLiteral("\"%1\" is longer than the %2 characters the cell can hold."))
                    .arg(text, QString::number(maxBytes)));
            return;
        }
        records::SetField(record, field, text);
    });
}

namespace {

void SaveChangedPortCell(dao::Recordset &record, grid::FlexGrid &g, int row, int col, int field, qint16 tenantIndex)
{
    const QString station = runtime::Trim(g.TextMatrix(row, col));
    if (station.isEmpty()) {
        bool keep = false;
        SaveStep([&] { keep = IsPortWithoutNumberIn(record.Value(field), tenantIndex); });
        if (!keep)
            records::SetField(record, field, 32767);
        return;
    }
    bool unread = false;
    if (const std::optional<qint16> port = PortOfStation(station, tenantIndex, &unread)) {
        records::SetField(record, field, *port);
        return;
    }
    if (unread)
        return; // the numbering that could not be read is what the save is refused for
    QString text =
        GetLangTextOr(StationNotFoundText,
                      QStringLiteral("There is no station %1 in tenant %2 (entry of station %3). Choose a station that exists."));
    SaveFailure(text.arg(station, QString::number(tenantIndex + 1), runtime::Trim(g.TextMatrix(row, 1))));
}

} // namespace

bool DayNightModel()
{
    return SystemModel >= 17 && SystemModel <= 29;
}

void DayNightHeader(grid::FlexGrid &g, int firstCol)
{
    if (!DayNightModel())
        return;
    LoadStep([&] { g.SetRowHeightMin(0); });
    LoadStep([&] { g.SetRowHeight(0, 0); });
    LoadStep([&] { g.SetTextMatrix(1, firstCol, GetLangText(9222)); });
    LoadStep([&] { g.SetTextMatrix(1, firstCol + 1, GetLangText(8342)); });
}

} // namespace portsheet
