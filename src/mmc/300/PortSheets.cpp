// The port sheets of MMC 300 to 320 (with 408): one row per port that the MMC's line types list in
// the tenant (column 0 the port, column 1 its station number), one record per port keyed by port_no.
//
//   sheet          cells from column 2 on                             stored
//   300            one item text of MMC 300 per column c              field c - 1 (models 17, 18: column 9
//                                                                     shows field 11 and saves 8 and 11)
//   301            six numbers 1 to 30                                fields 1-6, one lower (Null/255: "1")
//   302            pickup group 1 to 99, or empty                     field 1, one lower (32767: none)
//   305, 317-319   one item text                                      field 1 (Null/255: code 0)
//   306            a station, and up to 18 bytes of digits           fields 1 (a port) and 2
//   308, 309, 408  a station, text 10001 (the tone) or empty          field 1 (32767 none, 2000 the tone)
//   310            a number 1 to 8                                    field 1, one lower (Null/255: "1")
//   312            two item texts, a third on models 17 and 18        fields 1, 2 and 3 (code less 10)
//   316            a station and an item text                         fields 1 (a port) and 2 (code 2)
//   320            a number 1 to 255, or empty                        field 1, one lower (255: none)
//
// Saving writes the record of every listed port (adding the record of a port that has none) and leaves
// the records of other ports as they are. A cell the user did not change keeps its stored value; a
// changed cell is converted, and a value that cannot be stored (a text that is no choice, a number
// out of range, a station that does not exist) is reported and nothing is written.
#include "mmc/300/Mmc300Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace mmc300 {

QString PlusOne(const QVariant &stored, const QString &unset, int unsetValue, int highest)
{
    if (dao::IsNull(stored))
        return unset;
    const qint64 v = runtime::CLng(stored);
    if (v == unsetValue || v > highest)
        return unset;
    return QString::number(v + 1);
}

namespace {

constexpr qint16 TextDay = 9222;
constexpr qint16 TextNight = 8342;
constexpr qint16 TextNone = 10000;
constexpr qint16 TextTone = 10001;
constexpr qint16 TonePort = 2000;

bool IsSmallModel()
{
    return SystemModel == 17 || SystemModel == 18;
}

// Field `field` from a changed number cell: empty stores emptyValue; a number from lowest to highest
// stores it less one; anything else is reported and not written.
void SaveNumberCell(dao::Recordset &record, int field, const grid::FlexGrid &g, int row, int col, int lowest, int highest,
                    const QVariant &emptyValue)
{
    SaveCell(record, field, g, row, col, [&] {
        const QString text = runtime::Trim(g.TextMatrix(row, col));
        if (text.isEmpty()) {
            records::SetField(record, field, emptyValue);
            return;
        }
        bool digits = text.size() <= 5;
        for (const QChar ch : text)
            digits = digits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        const int n = digits ? text.toInt() : -1;
        if (!digits || n < lowest || n > highest) {
            // The cell's row and column name where it stands (SaveCell).
            SaveFailure(tenantcells::NotANumberText(text, lowest, highest));
            return;
        }
        records::SetField(record, field, n - 1);
    });
}

// Field `field` from a changed coded cell: the code of an item text less `offset`; an empty cell stores
// emptyValue; any other text is refused.
void SaveCodedCell(dao::Recordset &items, dao::Recordset &record, int field, const grid::FlexGrid &g, int row, int col,
                   const QVariant &emptyValue, const QString &where, qint16 offset = 0, const QList<int> &alsoFields = {})
{
    SaveCell(record, field, g, row, col, [&] {
        const bool empty = runtime::Trim(g.TextMatrix(row, col)).isEmpty();
        const std::optional<QVariant> value = tenantcells::CodeToStore(items, g.TextMatrix(row, col), emptyValue, where);
        if (!value)
            return;
        const QVariant stored = empty ? *value : QVariant(value->toInt() - offset);
        records::SetField(record, field, stored);
        for (int other : alsoFields)
            records::SetField(record, other, stored);
    });
}

// Field `field` from a changed station cell: the port of the station in the tenant, 32767 for an empty
// cell; a number that no port carries is refused.
void SaveStationCell(dao::Recordset &record, int field, const grid::FlexGrid &g, int row, int col, qint16 index1,
                     const QString &where)
{
    SaveCell(record, field, g, row, col,
             [&] { records::SetField(record, field, tenantcells::PortToStore(g.TextMatrix(row, col), index1, where)); });
}

// ---- loading, one row

void ShowStation(grid::FlexGrid &g, int row, int col, const QVariant &stored, qint16 index1)
{
    const QString number = portsheet::StationOfPort(stored, index1);
    ShowStored(g, row, col, runtime::Trim(number).isEmpty() ? QString() : number, stored);
}

void Fill300(grid::FlexGrid &g, dao::Recordset &items, dao::Recordset &defaults, dao::Recordset *record, int row)
{
    for (int c = g.FixedCols(); c < g.Cols(); ++c) {
        if (!record) {
            g.SetTextMatrix(row, c, GetDefaultText(defaults, qint16(c), 1, 1, 0));
            continue;
        }
        const QVariant stored = record->Value(IsSmallModel() && c == 9 ? 11 : c - 1);
        ShowStored(g, row, c, Text300(items, defaults, c, stored), stored);
    }
}

void FillNumbers(grid::FlexGrid &g, dao::Recordset *record, int row, int first, int last, const QString &unset, int unsetValue,
                 int highest)
{
    for (int c = first; c <= last && c < g.Cols(); ++c) {
        if (!record)
            g.SetTextMatrix(row, c, unset);
        else
            ShowStored(g, row, c, PlusOne(record->Value(c - 1), unset, unsetValue, highest), record->Value(c - 1));
    }
}

void FillCoded(grid::FlexGrid &g, dao::Recordset &items, dao::Recordset *record, int row, int col, int field, qint16 defaultCode,
               qint16 offset = 0)
{
    if (col >= g.Cols())
        return;
    if (!record)
        g.SetTextMatrix(row, col, GetItemText(items, qint16(defaultCode + offset)));
    else
        portsheet::ShowCoded(g, row, col, items, record->Value(field), qint16(defaultCode + offset), offset);
}

void FillRow(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults, grid::FlexGrid &g,
             dao::Recordset *record, int row)
{
    switch (mmc) {
    case 300: Fill300(g, items, defaults, record, row); break;
    case 301: FillNumbers(g, record, row, 2, 7, QStringLiteral("1"), 255, 254); break;
    case 302: FillNumbers(g, record, row, 2, 2, QString(), 32767, 98); break;
    case 310: FillNumbers(g, record, row, 2, 2, QStringLiteral("1"), 255, 254); break;
    case 320: FillNumbers(g, record, row, 2, 2, QString(), 255, 254); break;
    case 305:
    case 317:
    case 318:
    case 319: FillCoded(g, items, record, row, 2, 1, 0); break;
    case 306:
        if (!record) {
            g.SetTextMatrix(row, 2, QString());
            g.SetTextMatrix(row, 3, QString());
            break;
        }
        ShowStation(g, row, 2, record->Value(1), index1);
        portsheet::ShowText(g, row, 3, record->Value(2), false);
        break;
    case 308:
    case 309:
    case 408: {
        if (!record) {
            g.SetTextMatrix(row, 2, QString());
            break;
        }
        const QVariant stored = record->Value(1);
        if (!dao::IsNull(stored) && runtime::CLng(stored) == TonePort)
            ShowStored(g, row, 2, GetLangText(TextTone), stored);
        else
            ShowStation(g, row, 2, stored, index1);
        break;
    }
    case 312:
        FillCoded(g, items, record, row, 2, 1, 1);
        FillCoded(g, items, record, row, 3, 2, 1);
        if (IsSmallModel())
            FillCoded(g, items, record, row, 4, 3, 0, 10);
        break;
    case 316:
        if (!record)
            g.SetTextMatrix(row, 2, QString());
        else
            ShowStation(g, row, 2, record->Value(1), index1);
        FillCoded(g, items, record, row, 3, 2, 2);
        break;
    default: break;
    }
}

// ---- saving, one row

void SaveRow(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults, grid::FlexGrid &g,
             dao::Recordset &record, int row)
{
    const QString where = RowWhere(mmc, g, row);
    switch (mmc) {
    case 300:
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            const bool alternate = IsSmallModel() && c == 9;
            const QString byDefault = GetDefaultText(defaults, qint16(c), 1, 1, 0);
            const QVariant emptyCode = GetItemCode(items, byDefault);
            if (alternate)
                SaveCodedCell(items, record, 11, g, row, c, emptyCode, where, 0, {8});
            else
                SaveCodedCell(items, record, c - 1, g, row, c, emptyCode, where);
        }
        break;
    case 301:
        for (int c = 2; c <= 7; ++c) {
            if (c < g.Cols())
                SaveNumberCell(record, c - 1, g, row, c, 1, 30, 0);
            else if (record.EditMode() == 2)
                records::SetField(record, c - 1, 0);
        }
        break;
    case 302: SaveNumberCell(record, 1, g, row, 2, 1, 99, 32767); break;
    case 310: SaveNumberCell(record, 1, g, row, 2, 1, 8, 0); break;
    case 320: SaveNumberCell(record, 1, g, row, 2, 1, 255, 255); break;
    case 305:
    case 317:
    case 318:
    case 319: SaveCodedCell(items, record, 1, g, row, 2, 0, where); break;
    case 306:
        SaveStationCell(record, 1, g, row, 2, index1, where);
        portsheet::SaveTextCell(record, g, row, 3, 2, 18);
        break;
    case 308:
    case 309:
    case 408:
        SaveCell(record, 1, g, row, 2, [&] {
            const QString text = runtime::Trim(g.TextMatrix(row, 2));
            if (text.isEmpty() || text == runtime::Trim(GetLangText(TextNone)))
                records::SetField(record, 1, 32767);
            else if (text == runtime::Trim(GetLangText(TextTone)))
                records::SetField(record, 1, TonePort);
            else
                records::SetField(record, 1, tenantcells::PortToStore(text, index1, where));
        });
        break;
    case 312:
        SaveCodedCell(items, record, 1, g, row, 2, 1, where);
        SaveCodedCell(items, record, 2, g, row, 3, 1, where);
        if (IsSmallModel() && g.Cols() > 4)
            SaveCodedCell(items, record, 3, g, row, 4, 0, where, 10);
        break;
    case 316:
        SaveStationCell(record, 1, g, row, 2, index1, where);
        SaveCodedCell(items, record, 2, g, row, 3, 2, where);
        break;
    default: break;
    }
}

} // namespace

void LoadPortSheet(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::LoadSheetRows(mmc, index1, [&](grid::FlexGrid &rows, dao::Recordset *record, int row) {
        FillRow(mmc, index1, items, defaults, rows, record, row);
    });
    if (!g)
        return;
    if (mmc == 300 && IsSmallModel() && CountryCode != 0)
        LoadStep([&] { g->SetColWidth(8, 0); });
    if (mmc == 301 && SystemModel > 16 && SystemModel < 30) {
        LoadStep([&] {
            g->SetRowHeightMin(0);
            g->SetRowHeight(0, 0);
            g->SetTextMatrix(1, 2, GetLangText(TextDay));
            g->SetTextMatrix(1, 3, GetLangText(TextNight));
        });
    }
}

void SavePortSheet(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    // Every sheet starts at its first data row (306 included, whatever its layout).
    portsheet::SaveSheetRows(
        mmc, [&](grid::FlexGrid &g, dao::Recordset &record, int row) { SaveRow(mmc, index1, items, defaults, g, record, row); },
        {.blankAfterEquals = mmc >= 316});
}

// ---- 321: one text per port and table number

namespace {

QString CellCriterion(const grid::FlexGrid &g, int row, int tableNo, bool blanks)
{
    return portsheet::PortCriterion(g.TextMatrix(row, 0), blanks) +
           (blanks ? QStringLiteral(" and table_no = ") : QStringLiteral(" and table_no =")) + QString::number(tableNo);
}

bool FindCell(dao::Recordset &table, const QString &criterion)
{
    try {
        if (!table.IsOpen())
            return false;
        table.FindFirst(criterion);
        return !table.NoMatch();
    } catch (const runtime::RuntimeError &) {
        return false;
    }
}

} // namespace

void Load321(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(321);
    qint16 sheetMmc = 321;
    qint16 tenant = index1;
    SetPortRows(sheetMmc, tenant);
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        for (int c = g->FixedCols(); c < g->Cols(); ++c) {
            const bool found = FindCell(table, CellCriterion(*g, r, c - g->FixedCols(), false));
            LoadStep([&] {
                if (found)
                    portsheet::ShowText(*g, r, c, table.Value(2), false);
                else
                    g->SetTextMatrix(r, c, QString());
            });
        }
    }
    LoadStep([&] { table.Close(); });
}

void Save321(qint16)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(321);
    if (!table.IsOpen())
        return;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        for (int c = g->FixedCols(); c < g->Cols(); ++c) {
            const int tableNo = c - g->FixedCols();
            const bool found = FindCell(table, CellCriterion(*g, r, tableNo, true));
            // An empty cell of a port and table that have no record yet has nothing to keep.
            writes::WriteFound(
                table, found, {{0, runtime::Val(g->TextMatrix(r, 0))}, {1, tableNo}},
                [&](dao::Recordset &record, bool) { portsheet::SaveTextCell(record, *g, r, c, 2, 16); },
                !runtime::Trim(g->TextMatrix(r, c)).isEmpty());
        }
    }
    SaveStep([&] { table.Close(); });
}

QString Text300(dao::Recordset &items, dao::Recordset &defaults, int col, const QVariant &stored)
{
    if (!IsNotSetByte(stored))
        return portsheet::CodedText(items, stored, 0);
    if (IsSmallModel() && col == 9)
        return GetItemText(items, 0);
    return GetDefaultText(defaults, qint16(col), 1, 1, 0);
}

int Column300(int field)
{
    return IsSmallModel() && field == 11 ? 9 : field + 1;
}

} // namespace mmc300
