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
#include "mmc/840/SheetCells.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"
#include "shell/common/LangText.h"
#include "shell/common/Passcodes.h"
#include "shell/common/SettingsKeys.h"

#include <optional>

namespace mmc840 {
namespace {

enum class Kind { Version, Number, Address, Coded, Passcode, Tenfold, Bits };

struct RowSpec {
    int row;
    int field;
    Kind kind;
    qint16 offset = 0;      // Coded: the item text of field + offset
    qint16 emptyCode = 0;   // Coded: the text shown for Null or 255; Number: see emptyShows
    QString emptyShows;     // Number: what Null or 255 shows ("" or "0"); the row's default when `keepDefault`
    QVariant fresh;         // what an empty table shows (a number, a text or an item code)
    QVariant emptyStores;   // what an emptied cell stores
    qint64 high = 255;      // Number: the largest value
    int minVersion = 0;
    bool keepDefault = false; // Number: Null or 255 shows the row's default
};

const QString PasscodeValue = QStringLiteral("NET_PASSCODE");
const QString BuiltInPasscode = QStringLiteral("6039");
constexpr int PasscodeLength = 8;

QList<RowSpec> LayoutA()
{
    QList<RowSpec> rows;
    for (int r = 1; r <= 10; ++r)
        rows << RowSpec{r, r - 1, Kind::Version, 0, 0, QString(), QString(), 32767};
    rows << RowSpec{11, 10, Kind::Address, 0, 0, QString(), QVariant(), QVariant()};
    rows << RowSpec{12, 14, Kind::Coded, 10, 11, QString(), 11, 1};
    rows << RowSpec{13, 15, Kind::Number, 0, 0, QStringLiteral("0"), QStringLiteral("0"), 0};
    rows << RowSpec{14, 16, Kind::Passcode, 0, 0, QString(), QVariant(), QVariant()};
    rows << RowSpec{15, 17, Kind::Passcode, 0, 0, QString(), QVariant(), QVariant()};
    rows << RowSpec{16, 18, Kind::Coded, 0, 0, QString(), 0, 0};
    rows << RowSpec{17, 19, Kind::Coded, 0, 0, QString(), 0, 0};
    return rows;
}

QList<RowSpec> LayoutB()
{
    QList<RowSpec> rows;
    for (int r : {1, 2, 3, 4, 5, 7, 8, 9, 10})
        rows << RowSpec{r, r - 1, Kind::Version, 0, 0, QString(), QString(), 32767};
    rows << RowSpec{6, 5, Kind::Number, 0, 0, QString(), QString(), 0, 32766};
    rows << RowSpec{21, 10, Kind::Address, 0, 0, QString(), QVariant(), QVariant()};
    rows << RowSpec{27, 14, Kind::Coded, 10, 11, QString(), 11, 1};
    rows << RowSpec{28, 16, Kind::Passcode, 0, 0, QString(), QVariant(), QVariant()};
    rows << RowSpec{34, 17, Kind::Passcode, 0, 0, QString(), QVariant(), QVariant()};
    rows << RowSpec{35, 15, Kind::Number, 0, 0, QStringLiteral("0"), QStringLiteral("0"), 0};
    rows << RowSpec{41, 18, Kind::Coded, 50, 51, QString(), 51, 0};
    rows << RowSpec{42, 19, Kind::Coded, 50, 50, QString(), 50, 0};
    rows << RowSpec{43, 21, Kind::Tenfold, 0, 0, QStringLiteral("0"), QStringLiteral("300"), 0, 2540};
    rows << RowSpec{49, 38, Kind::Coded, 20, 21, QString(), 21, 1};
    rows << RowSpec{50, 39, Kind::Coded, 20, 22, QString(), 22, 1};
    rows << RowSpec{51, 40, Kind::Bits, 0, 0, QString(), QStringLiteral("00000000"), 0};
    rows << RowSpec{52, 41, Kind::Coded, 40, 40, QString(), 40, 0};
    for (int r = 58; r <= 65; ++r) {
        const int fresh = r == 58 ? 27 : r == 59 ? 31 : 35 + 2 * (r - 60);
        rows << RowSpec{r, r - 36, Kind::Number, 0, 0, QStringLiteral("0"), fresh, 0};
    }
    for (int r = 71; r <= 78; ++r)
        rows << RowSpec{r, r - 41, Kind::Number, 0, 0, QStringLiteral("0"), 27 + 2 * (r - 71), 0};
    rows << RowSpec{84, 42, Kind::Coded, 60, 61, QString(), 61, 0};
    rows << RowSpec{85, 44, Kind::Number, 0, 0, QString(), QString(), 0};
    rows << RowSpec{86, 45, Kind::Number, 0, 0, QString(), QString(), 0};
    rows << RowSpec{87, 43, Kind::Number, 0, 0, QString(), QStringLiteral("99"), 0};
    rows << RowSpec{88, 46, Kind::Number, 0, 0, QString(), QStringLiteral("5"), 0, 254, 209};
    for (int r = 89; r <= 96; ++r)
        rows << RowSpec{r, r - 41, Kind::Number, 0, 0, QString(), 31 + 2 * (r - 89), 0, 254, 213, true};
    for (int r = 97; r <= 112; ++r)
        rows << RowSpec{r, r - 41, Kind::Number, 0, 0, QString(), 24 + 2 * (r - 97), 0, 254, 213, true};
    return rows;
}

int ValueColumn() { return LongLayout() ? 2 : 1; }

QList<RowSpec> RowsOfVersion()
{
    QList<RowSpec> rows;
    for (const RowSpec &spec : LongLayout() ? LayoutB() : LayoutA())
        if (ActiveVersion >= spec.minVersion)
            rows << spec;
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


QString FieldText(const RowSpec &spec, dao::Recordset &rs, dao::Recordset &items)
{
    const QVariant v = FieldOf(rs, spec.field);
    switch (spec.kind) {
    case Kind::Version:
        if (IsNotSetWord(v))
            return QString();
        return LongLayout() ? netcells::HexVersionText(runtime::CLng(v) & 0xFFFF)
                            : netcells::DecimalVersionText(runtime::CLng(v));
    case Kind::Number:
        if (spec.field <= 9)
            return IsNotSetWord(v) ? QString() : QString::number(runtime::CLng(v));
        if (IsNotSetOrNoNumber(v))
            return spec.keepDefault ? spec.fresh.toString() : spec.emptyShows;
        return QString::number(runtime::CLng(v));
    case Kind::Tenfold: return IsNotSetOrNoNumber(v) ? QStringLiteral("0") : QString::number(runtime::CLng(v) * 10);
    case Kind::Address: return netcells::AddressText(FieldsOf(rs, 10, 4));
    case Kind::Coded: return portsheet::CodedText(items, v, spec.emptyCode, spec.offset);
    case Kind::Passcode: return StoredText(v);
    case Kind::Bits: return netcells::BitText(v, 8, true);
    }
    return QString();
}

QString FreshText(const RowSpec &spec, const std::optional<QString> &passcode, dao::Recordset &items)
{
    switch (spec.kind) {
    case Kind::Coded: return GetItemText(items, qint16(spec.fresh.toInt()));
    case Kind::Passcode: return passcode.value_or(QString());
    default: return spec.fresh.toString();
    }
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
    for (const RowSpec &spec : RowsOfVersion()) {
        const bool passcodeField = IsPasscodeField(841, spec.field);
        QString text;
        if (!record)
            text = passcodeField ? PasscodeCellText(FreshText(spec, passcode, items)) : FreshText(spec, passcode, items);
        else
            text = passcodeField ? PasscodeCellText(FieldOf(*record, spec.field)) : FieldText(spec, *record, items);
        shown << Shown841{spec.field, spec.row + ValueColumn(), text};
    }
    return shown;
}

void Load841()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = portsheet::OpenTable(841);
    const int col = ValueColumn();
    SheetCells cells(*g, SetSheetItemRs, true);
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
    for (const RowSpec &spec : RowsOfVersion()) {
        if (spec.row >= g->Rows())
            continue;
        LoadStep([&] {
            if (IsPasscodeField(841, spec.field))
                g->SetRowMasked(spec.row, true);
            if (!record) {
                g->SetTextMatrix(spec.row, col, FreshText(spec, passcode, SetSheetItemRs));
                return;
            }
            const int count = spec.kind == Kind::Address ? 4 : 1;
            cells.Show(spec.row, col, FieldText(spec, table, SetSheetItemRs), table, spec.field, count);
        });
    }
    LoadStep([&] { HideRows(*g); });
    LoadStep([&] { table.Close(); });
}

void Save841()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = portsheet::OpenTable(841);
    if (!table.IsOpen()) {
        SaveStep([&] { SystemDb.OpenRecordset(SqlText, dao::Dynaset); }); // tells why
        return;
    }
    const int col = ValueColumn();
    SheetCells cells(*g, SaveSheetItemRs, true);
    // The sheet shows the first record, edited in place; any further ones are kept as they are.
    // Without one, a record is added only when the user changed something of the sheet.
    writes::WriteRecord(table, QString(), {}, [&](dao::Recordset &, bool) {
        for (const RowSpec &spec : RowsOfVersion()) {
            const int row = spec.row;
            if (row >= g->Rows())
                continue;
            const int field = spec.field;
            switch (spec.kind) {
            case Kind::Version:
                cells.SaveChanged(table, field, 1, row, col, [&] {
                    const QString text = cells.Text(row, col);
                    if (text.isEmpty()) {
                        SetField(table, field, 32767);
                        return;
                    }
                    const auto v = LongLayout() ? netcells::ParseHexVersion(text) : netcells::ParseDecimalVersion(text);
                    if (!v || *v >= 32767) {
                        cells.Refuse(VersionFormText, row, col);
                        return;
                    }
                    SetField(table, field, *v);
                });
                break;
            case Kind::Number:
                if (field <= 9) // the plain number of field 5 (16-bit)
                    cells.SaveNumber(table, field, row, col, 0, spec.high, 0);
                else if (field == 44 || field == 45)
                    cells.SaveChanged(table, field, 1, row, col, [&] {
                        // The pair is set together: both filled, or 0 in both.
                        const int other = row == 85 ? 86 : 85;
                        if (cells.Text(row, col).isEmpty() || cells.Text(other, col).isEmpty()) {
                            SetField(table, 44, 0);
                            SetField(table, 45, 0);
                            return;
                        }
                        cells.SaveNumber(table, field, row, col, 0, 254, 0);
                    });
                else
                    cells.SaveNumber(table, field, row, col, 0, spec.high, 0);
                break;
            case Kind::Tenfold: cells.SaveNumber(table, field, row, col, 0, spec.high, 0, 0, 10); break;
            case Kind::Address: cells.SaveAddress(table, 10, row, col, QVariant()); break;
            case Kind::Coded:
                cells.SaveCoded(table, field, row, col, spec.offset, spec.emptyStores.isValid() ? spec.emptyStores : QVariant(0));
                break;
            case Kind::Passcode: cells.SaveText(table, field, row, col, PasscodeLength); break;
            case Kind::Bits: cells.SaveBits(table, field, row, col, 8, true); break;
            }
        }
    }, SheetChangedSinceLoad());
    SaveStep([&] { table.Close(); });
}

} // namespace mmc840
