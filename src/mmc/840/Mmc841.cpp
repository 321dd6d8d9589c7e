// MMC 841: the system's IP settings, one record of table 841 shown as a list of rows.
//
// Below database version 2.06 (layout A) the values stand in column 1, rows 1 to 17, from fields 0 to
// 19; rows whose caption is "Reserved" are hidden. From 2.06 (layout B) they stand in column 2,
// rows 1 to 88 (89 to 112 from 2.13), from fields 0 to 19, 21 to 45, 46 (from 2.09) and 48 to 71
// (from 2.13); fixed runs of rows are hidden.
//
// Fields 0-9 are 16-bit (Null or 32767: empty): versions, stored as major x 100 + minor in layout A
// and as hexadecimal digits in layout B (0x305 is V3.05), field 5 a plain number in layout B; 10-13
// an IP address; 14 a code (+ 10); 15 a number; 16, 17 the two passcodes (texts of up to 8
// characters, which the system reads as they are stored); 18 and above bytes.
//
// Saving edits the one record in place (a second record is removed, an empty table gets one) and
// writes only what the user changed: fields 20 and 47, and every field the version's layout does not
// show, keep their values. The passcodes are masked on the sheet; an unedited passcode keeps its
// stored text. A new record's passcodes are the OPTION setting NET_PASSCODE ("6039" when not set).
#include "mmc/840/Mmc840Group.h"
#include "mmc/840/CellSteps.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/FieldCells.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"
#include "shell/common/LangText.h"
#include "shell/common/Passcodes.h"
#include "shell/common/SettingsKeys.h"

#include <optional>

namespace mmc840 {
namespace {

const QString PasscodeValue = QStringLiteral("NET_PASSCODE");
const QString BuiltInPasscode = QStringLiteral("6039");
constexpr int PasscodeLength = 8;

// The cells of the sheet, one per row (`at`), each from field `field` of the record. What a record
// without the row's value shows is `fresh`; a coded cell shows the text of its `shown` code for Null
// or 255 and stores `empty` when emptied; a number shows `shown` for a value that is no number (Null
// or 255); every other emptied cell stores 0.

// A 16-bit version (Null or 32767: empty; an emptied cell stores 32767), in decimal digits before
// version 2.06, in hex digits from then on.
Cell Version841(int row, int field)
{
    Cell cell = fieldcells::NumberCell(row, field, NotSet::Word);
    cell.kind = Kind::WordVersion;
    cell.size = LongLayout() ? 1 : 0;
    cell.empty = Fill::Value(32767);
    cell.fresh = Fill::Text(QString());
    return cell;
}

// A whole number up to `high`; `notSetShows` for a value that is no number, `fresh` without a record.
Cell Number841(int row, int field, const QString &notSetShows, const QVariant &fresh, int high = 255, qint16 fromVersion = 0)
{
    Cell cell = fieldcells::NumberCell(row, field, NotSet::NoNumber, Fill::Text(notSetShows), Fill::Value(0), 0, high);
    cell.fresh = Fill::Value(fresh);
    cell.fromVersion = fromVersion;
    return cell;
}

// A number whose value not set shows the value a record without it shows (the row's default).
Cell Default841(int row, int field, int fresh, qint16 fromVersion)
{
    Cell cell = Number841(row, field, QString(), fresh, 254, fromVersion);
    cell.shown = Fill::Value(fresh);
    return cell;
}

// The item text of field + base; Null or 255 show the text of `notSetCode`, an emptied cell stores
// `empty`.
Cell Coded841(int row, int field, qint16 base, qint16 notSetCode, qint16 fresh, int empty)
{
    Cell cell = Listed(841, CodedCell(row, field, base, notSetCode, empty));
    cell.fresh = Fill::ItemOf(fresh);
    return cell;
}

// A passcode: a text of up to eight characters; a record without it shows a new record's passcode.
Cell Passcode841(int row, int field)
{
    return fieldcells::TextCell(row, field, PasscodeLength);
}

Cell Address841(int row)
{
    Cell cell = fieldcells::AddressCell(row, 10);
    cell.fresh = Fill::Text(QString());
    return cell;
}

QList<Cell> LayoutA()
{
    QList<Cell> rows;
    for (int r = 1; r <= 10; ++r)
        rows << Version841(r, r - 1);
    rows << Address841(11);
    rows << Coded841(12, 14, 10, 11, 11, 1);
    rows << Number841(13, 15, QStringLiteral("0"), QStringLiteral("0"));
    rows << Passcode841(14, 16);
    rows << Passcode841(15, 17);
    rows << Coded841(16, 18, 0, 0, 0, 0);
    rows << Coded841(17, 19, 0, 0, 0, 0);
    return rows;
}

QList<Cell> LayoutB()
{
    QList<Cell> rows;
    for (int r : {1, 2, 3, 4, 5, 7, 8, 9, 10})
        rows << Version841(r, r - 1);
    Cell plain = Number841(6, 5, QString(), QString(), 32766); // the plain 16-bit number of field 5
    plain.notSet = NotSet::Word;
    rows << plain;
    rows << Address841(21);
    rows << Coded841(27, 14, 10, 11, 11, 1);
    rows << Passcode841(28, 16);
    rows << Passcode841(34, 17);
    rows << Number841(35, 15, QStringLiteral("0"), QStringLiteral("0"));
    rows << Coded841(41, 18, 50, 51, 51, 0);
    rows << Coded841(42, 19, 50, 50, 50, 0);
    Cell tenfold = Number841(43, 21, QStringLiteral("0"), QStringLiteral("300"), 2540); // shown in tens
    tenfold.scale = 10;
    rows << tenfold;
    rows << Coded841(49, 38, 20, 21, 21, 1);
    rows << Coded841(50, 39, 20, 22, 22, 1);
    Cell bits = Number841(51, 40, QString(), QStringLiteral("00000000"));
    bits.kind = Kind::Bits;
    bits.size = 8;
    bits.notSet = NotSet::Never;
    rows << bits;
    rows << Coded841(52, 41, 40, 40, 40, 0);
    for (int r = 58; r <= 65; ++r) {
        const int fresh = r == 58 ? 27 : r == 59 ? 31 : 35 + 2 * (r - 60);
        rows << Number841(r, r - 36, QStringLiteral("0"), fresh);
    }
    for (int r = 71; r <= 78; ++r)
        rows << Number841(r, r - 41, QStringLiteral("0"), 27 + 2 * (r - 71));
    rows << Coded841(84, 42, 60, 61, 61, 0);
    rows << Number841(85, 44, QString(), QString(), 254); // a pair: both set, or 0 in both
    rows << Number841(86, 45, QString(), QString(), 254);
    rows << Number841(87, 43, QString(), QStringLiteral("99"));
    rows << Number841(88, 46, QString(), QStringLiteral("5"), 254, 209);
    for (int r = 89; r <= 96; ++r)
        rows << Default841(r, r - 41, 31 + 2 * (r - 89), 213);
    for (int r = 97; r <= 112; ++r)
        rows << Default841(r, r - 41, 24 + 2 * (r - 97), 213);
    return rows;
}

int SettingColumn()
{
    return LongLayout() ? 2 : 1;
}

QList<Cell> RowsOfVersion()
{
    QList<Cell> rows;
    for (const Cell &cell : LongLayout() ? LayoutB() : LayoutA())
        if (fieldcells::Applies(cell))
            rows << cell;
    return rows;
}

// The passcode a new record gets: the setting, "6039" when it is not set; nothing when the setting
// holds more than the system can store.
std::optional<QString> DefaultPasscode()
{
    const std::optional<QString> setting = GetRegistryValue(HKEY_LOCAL_MACHINE, OPTION, PasscodeValue);
    const QString value = setting ? runtime::Trim(*setting) : QString();
    if (value.isEmpty())
        return BuiltInPasscode;
    if (runtime::LenB(value) <= PasscodeLength)
        return value;
    return std::nullopt;
}

// The text of a cell when the table has no record; the sheet's only texts are its passcodes, which
// show the one a new record gets.
QString FreshText841(const Cell &cell, const std::optional<QString> &passcode, dao::Recordset &items)
{
    return cell.kind == Kind::Text ? passcode.value_or(QString()) : FreshText(items, cell);
}

void HideRows(grid::FlexGrid &g)
{
    g.SetRowHeightMin(0);
    if (!LongLayout()) {
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (runtime::Trim(g.TextMatrix(r, 0)) == QLatin1String("Reserved"))
                g.SetRowHeight(r, 0);
        return;
    }
    const QList<std::pair<int, int>> runs = {{7, 20}, {22, 26}, {29, 33}, {36, 40}, {44, 48}, {53, 57}, {66, 70}, {79, 83}};
    for (const auto &[from, to] : runs)
        for (int r = from; r <= to && r < g.Rows(); ++r)
            g.SetRowHeight(r, 0);
}

} // namespace

QList<Shown841> ShownRows841(dao::Recordset *record, dao::Recordset &items)
{
    // Without a record the sheet shows a new record's values, its passcodes the one a new record gets.
    const std::optional<QString> passcode = record ? std::nullopt : DefaultPasscode();
    QList<Shown841> shown;
    for (const Cell &cell : RowsOfVersion()) {
        const bool passcodeField = IsPasscodeField(841, cell.field);
        QString text;
        if (!record)
            text = passcodeField ? PasscodeCellText(FreshText841(cell, passcode, items)) : FreshText841(cell, passcode, items);
        else
            text = passcodeField ? PasscodeCellText(FieldOf(*record, cell.field)) : TextOfRecord(items, cell, *record);
        shown << Shown841{cell.field, cell.at + SettingColumn(), text};
    }
    return shown;
}

void Load841(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(841);
    const int col = SettingColumn();
    const CellContext cx{*g, items, true};
    LoadStep([&] {
        g->Select(g->FixedRows(), 0, g->Rows() - 1, 1);
        g->SetFillStyle(1);
        g->SetCellAlignment(grid::AlignLeftCenter);
    });
    const bool record = HasRecord(table);
    std::optional<QString> passcode;
    if (!record) {
        passcode = DefaultPasscode();
        if (!passcode)
            ui::MsgBox(GetLangText(PasscodeSettingText), ui::vbExclamation);
        if (LongLayout())
            for (int r = 1; r <= 21 && r < g->Rows(); ++r)
                LoadStep([&] { g->SetTextMatrix(r, col, QString()); });
    }
    for (const Cell &cell : RowsOfVersion()) {
        if (cell.at >= g->Rows())
            continue;
        LoadStep([&] {
            if (IsPasscodeField(841, cell.field))
                g->SetRowMasked(cell.at, true);
            if (!record) {
                g->SetTextMatrix(cell.at, col, FreshText841(cell, passcode, items));
                return;
            }
            LoadCell(cx, cell, cell.at, col, table);
        });
    }
    LoadStep([&] { HideRows(*g); });
    LoadStep([&] { table.Close(); });
}

void Save841(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(841);
    if (!table.IsOpen())
        return;
    const int col = SettingColumn();
    const CellContext cx{*g, items, true};
    // The sheet shows the first record, edited in place; any further ones are kept as they are.
    // Without one, a record is added only when the user changed something of the sheet.
    writes::WriteRecord(
        table, QString(), {},
        [&](dao::Recordset &, bool) {
            for (const Cell &cell : RowsOfVersion()) {
                const int row = cell.at;
                if (row >= g->Rows())
                    continue;
                if (cell.field != 44 && cell.field != 45) {
                    SaveCell(cx, cell, row, col, table);
                    continue;
                }
                SaveChanged(cx, table, cell, row, col, [&] {
                    // The pair is set together: both filled, or 0 in both.
                    const int other = row == 85 ? 86 : 85;
                    if (CellText(cx, row, col).isEmpty() || CellText(cx, other, col).isEmpty()) {
                        SetField(table, 44, 0);
                        SetField(table, 45, 0);
                        return;
                    }
                    WriteCell(cx, cell, row, col, table);
                });
            }
        },
        SheetChangedSinceLoad());
    SaveStep([&] { table.Close(); });
}

} // namespace mmc840
