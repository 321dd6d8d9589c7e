// MMC 823 (class of service: 54 features of 30 classes), 824 (entries of a series of ports), 825 (one
// record of five settings), 826 (numbered pairs) and 829 (one record of settings per port from 19).
//
// Table 823, one record per class: 0 cos_no (0-29); field f + 1 feature f (BYTE; 255: not set).
//   Features 0-47: 0 or 1, shown as item texts 10 and 11 (not set: 11); feature 50: an item code;
//   48, 49, 51-53: numbers. The all-classes entry of the selector writes what the user edited there
//   into every class (a class without a record gets the whole sheet); without an edit it writes nothing.
// Table 824, one record per entry: 0 entry_no  1 text (8 bytes)  2 item code  3, 4 numbers
//   5 item code, written from version 2.09 on model 30 and up, from 3.01 on models up to 16
// Table 825, one record: 0, 1 item codes  2 a port (SHORT, 32767: none)  3 text  4 item code
// Table 826, one record per entry: 0 entry_no  1, 2 the pair, shown + 1; 255 (or Null): "SELF"
// Table 829, one record per port (prt_port = 19 + the selector's entry): see Rows829 below.
#include "mmc/800/Mmc800Group.h"
#include "mmc/800/Sheets800.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <algorithm>
#include <cmath>

using namespace sheets800;

namespace mmc800 {
namespace {

// Opens the rows of `sql` into `rs` as a step of the load; true when they hold a record (false too
// when they cannot be opened or read, which the load counts).
bool LoadRows(dao::Recordset &rs, const QString &sql)
{
    bool has = false;
    LoadStep([&] {
        rs = OpenSheetRows(sql);
        if (!rs.IsOpen())
            return;
        has = !rs.EOF();
    });
    return has;
}

// ---------------------------------------------------------------- 823

constexpr int FeatureCount = 54;
// Exclusive bound: feature 47 is the last one shown as a pair of item texts, and 48 is the first
// number.
constexpr int TwoStateFeatures = 48;
// The item codes a two-state feature's cell offers, shows and stores (on and off).
const portsheet::CodeRange TwoStateCodes{10, 11};
constexpr int ChoiceFeature = 50;
constexpr qint16 AllClassesText = 8612;
// cos_no runs from 0 to 29, while the selector lists 1 to 30 and puts the all-classes entry after
// them.
constexpr int ClassCount = 30;
// Takes the place of a stored value in the cells of the all-classes sheet, so that the save can
// tell an untouched cell from an edited one. It is a text, not a feature value, and must not reach
// the table.
const QVariant AllClassesMark = QStringLiteral("all classes");

// Gives the text of a feature that has no stored value. A two-state feature shows item text 11;
// the others look up the default texts with the feature number as the row.
QString DefaultFill(dao::Recordset &items, dao::Recordset &defaults, int feature)
{
    if (feature < TwoStateFeatures)
        return GetItemText(items, 11);
    return GetDefaultText(defaults, qint16(feature), 1, 1, 0);
}

// The feature number is the text in column 0, not the position of the row, so loading and saving
// find the right field even if the sheet orders its rows differently.
int FeatureOfRow(const grid::FlexGrid &g, int row)
{
    return int(runtime::Val(CellText(g, row, 0)));
}

// Recognises the entry by its text, not by its index. The selector is filled with the same
// language text 8612, so both places must keep using one number.
bool AllClasses(qint16 group)
{
    return GroupText(group) == runtime::Trim(GetLangText(AllClassesText));
}

// Turns a cell back into what the table stores, the reverse of Text823. With base 10, item text 10
// becomes 0 and item text 11 becomes 1.
std::optional<QVariant> FeatureValue(const grid::FlexGrid &g, int row, int feature, dao::Recordset &items)
{
    const QString text = CellText(g, row, 2);
    const QString where = RowCaption(g, row);
    if (feature < TwoStateFeatures)
        return CodeOf(items, text, where, 10, TwoStateCodes);
    if (feature == ChoiceFeature)
        return CodeOf(items, text, where, 0, portsheet::ColumnCodes(823, 2));
    return NumberOf(text, where, 0, 255);
}

} // namespace

// A null record stands for a class without one and gives the default text. The range check comes
// before the field is read because the feature number is used as a field index.
QString Text823(dao::Recordset &items, dao::Recordset &defaults, int feature, dao::Recordset *record)
{
    if (!record || feature < 0 || feature >= FeatureCount)
        return DefaultFill(items, defaults, feature);
    // Field 0 holds the class number, which shifts the features by one: feature 50 is read from
    // field 51.
    const QVariant v = FieldOf(*record, feature + 1);
    if (IsNotSetByte(v))
        return DefaultFill(items, defaults, feature);
    if (feature < TwoStateFeatures)
        return portsheet::CodedText(items, v, 11, 10, TwoStateCodes);
    if (feature == ChoiceFeature)
        return portsheet::CodedText(items, v, 0, 0, portsheet::ColumnCodes(823, 2));
    return QString::number(qint64(std::llround(v.toDouble())));
}

// Fills column 2 in one of three ways: no rows at all, defaults carrying the all-classes mark, or
// the values of one class. The way a cell is filled here decides whether Save823 treats it as
// unchanged.
void Load823(qint16 group, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset all;
    // Asks whether the table holds a record of any class; this is separate from the query for the
    // chosen class further down. A table that cannot be read counts as empty too.
    const bool empty = !LoadRows(all, QStringLiteral("SELECT * FROM 823 "));
    // While online, an empty table leaves just the fixed rows, so there is no cell to edit.
    // Offline the sheet goes on and shows defaults.
    if (empty && OnlineFlag == vbTrue) {
        LoadStep([&] { g->SetRows(g->FixedRows()); });
        LoadStep([&] { all.Close(); });
        return;
    }
    if (AllClasses(group)) {
        // The classes may hold different values, so the cells show defaults instead of the values
        // of one class. The mark kept with them lets the save pass over what the user did not
        // touch.
        for (int r = g->FixedRows(); r < g->Rows(); ++r)
            LoadStep([&] { ShowStored(*g, r, 2, DefaultFill(items, defaults, FeatureOfRow(*g, r)), AllClassesMark); });
        LoadStep([&] { all.Close(); });
        return;
    }
    dao::Recordset rs;
    const bool has = LoadRows(rs, QStringLiteral("SELECT * FROM 823 WHERE cos_no =") + QString::number(group));
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            const int feature = FeatureOfRow(*g, r);
            // These cells get a text but no stored value. The save therefore converts what they
            // show, which is how a class without a record receives the complete sheet.
            if (!has || feature < 0 || feature >= FeatureCount) {
                g->SetTextMatrix(r, 2, DefaultFill(items, defaults, feature));
                return;
            }
            // The raw value is kept beside its text, so an unchanged cell is written back as it
            // was read, including 255, which shows as a default.
            ShowStored(*g, r, 2, Text823(items, defaults, feature, &rs), FieldOf(rs, feature + 1));
        });
    }
    LoadStep([&] { rs.Close(); });
    LoadStep([&] { all.Close(); });
}

// Works in two passes: the rows are first collected into lists indexed by feature, then one record
// per class is built from them. The lists are needed because the same input produces different
// records for new and existing classes.
void Save823(qint16 group, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const bool allClasses = AllClasses(group);
    // Every shown feature's value (for a new class record) and the features the user changed.
    QList<std::optional<QVariant>> shown(FeatureCount, std::nullopt), kept(FeatureCount, std::nullopt);
    QList<bool> edited(FeatureCount, false);
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const int feature = FeatureOfRow(*g, r);
        // The number indexes the lists below, so a row outside 0 to 53 has to be skipped first.
        if (feature < 0 || feature >= FeatureCount)
            continue;
        const bool unchanged = KeepsStoredValue(*g, r, 2);
        edited[feature] = !unchanged;
        // Only a single class may take over the stored value. For all classes that value is the
        // mark, so unchanged cells go on to be converted from their text; a class without a record
        // needs them.
        if (!allClasses && unchanged) {
            kept[feature] = StoredValue(*g, r, 2);
            continue;
        }
        shown[feature] = FeatureValue(*g, r, feature, items);
        kept[feature] = shown[feature];
    }
    // Builds the fields in table order, class number first. If feature 5 alone was edited for all
    // classes, an existing class gets a value in field 6 and std::nullopt elsewhere, which leaves
    // those fields alone. A new class gets the converted values, then the kept ones, and 255 where
    // a feature has neither.
    const auto recordOf = [&](int cos, bool exists) {
        Fields fields{QVariant(cos)};
        for (int f = 0; f < FeatureCount; ++f) {
            if (!exists)
                fields.append(shown[f] ? shown[f] : kept[f] ? kept[f] : std::optional<QVariant>(QVariant(255)));
            else if (allClasses)
                fields.append(edited[f] ? shown[f] : std::nullopt);
            else
                fields.append(kept[f]);
        }
        return fields;
    };
    const auto writeClass = [&](int cos) {
        SaveStep([&] {
            dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 823 WHERE cos_no =") + QString::number(cos));
            if (!rs.IsOpen())
                return;
            // Must be known before the record is built, since it decides between a complete record
            // and a partial one.
            const bool exists = !rs.EOF();
            WriteFirst(rs, recordOf(cos, exists));
            rs.Close();
        });
    };
    if (allClasses) {
        if (!edited.contains(true))
            return; // nothing was edited for all classes: no class changes, none is added
        for (int cos = 0; cos < ClassCount; ++cos)
            writeClass(cos);
    } else {
        writeClass(group);
    }
}

// ---------------------------------------------------------------- 824

int Mmc824Base(int model)
{
    // The result is the port number just before the first entry, so that row r belongs to port
    // base + r. On models 1 to 4, row 1 is port 472 and row 3 is port 474.
    if (Between(model, 1, 4))
        return 471;
    if (Between(model, 5, 8))
        return 1167;
    if (Between(model, 9, 16))
        return 360;
    if (Between(model, 30, 33))
        return 903;
    if (Between(model, 34, 37))
        return 1783;
    return -1; // models 17-21: the entries belong to no port
}

bool Mmc824WritesDisplayCode()
{
    // Versions are compared as whole numbers without the point: 208 stands for 2.08, so 2.09 is
    // the first to pass. Models 17 to 29 meet neither condition.
    return (ActiveVersion > 208 && SystemModel >= 30) || (ActiveVersion > 300 && SystemModel <= 16);
}

namespace {
// The limit counts bytes, not characters.
constexpr quint8 EntryTextBytes824 = 8;
bool IsCodeColumn824(int col)
{
    return col == 3 || col == 6;
}
} // namespace

// Column 2 the entry's text (a blank one too, untrimmed), columns 3 and 6 codes (code 0 when not set),
// the others numbers (0 when not set); column c shows field c - 1.
QString Text824(dao::Recordset &items, int col, dao::Recordset &record)
{
    const QVariant v = FieldOf(record, col - 1);
    if (col == 2) {
        // A text of spaces alone appears as an empty cell, while other texts keep their leading
        // and trailing spaces.
        const QString text = StoredTextAsIs(v);
        return runtime::Trim(text).isEmpty() ? QString() : text;
    }
    return IsCodeColumn824(col) ? portsheet::CodedText(items, v, 0, 0, portsheet::ColumnCodes(824, col))
                                : NumberText(v, QStringLiteral("0"));
}

// Joins two tables by row: 724 supplies the station number in column 1, and 824 supplies the
// entry's own values from column 2 on.
void Load824(qint16 tenant, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs, numbering;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 824"));
    numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    const int base = Mmc824Base(SystemModel);
    LoadStep([&] { g->Clear(1); });
    for (int r = 1; r < g->Rows(); ++r) {
        LoadStep([&] {
            g->SetTextMatrix(r, 0, QString::number(r));
            QString station;
            if (base >= 0)
                LoadStep([&] {
                    // This lookup is a step of its own inside the row's step, so a failure here
                    // leaves the station empty and the entry's values are still loaded.
                    numbering.FindFirst(QStringLiteral("port_no =") + QString::number(base + r));
                    // The station numbers of the tenants stand side by side from field 2, so
                    // tenant 0 reads field 2 and tenant 1 field 3.
                    if (!numbering.NoMatch())
                        station = StoredText(FieldOf(numbering, tenant + 2));
                });
            g->SetTextMatrix(r, 1, station.isEmpty() ? GetLangText(10000) : station);
            // Entries count from 0 and rows from 1: row 1 shows entry 0. Save824 takes the same 1
            // off again.
            rs.FindFirst(QStringLiteral("entry_no = ") + QString::number(r - 1));
            if (rs.NoMatch())
                return;
            // Every field of a stored entry is shown, a blank text too, so that a save keeps them.
            for (int c = 2; c < g->Cols(); ++c)
                ShowStored(*g, r, c, Text824(items, c, rs), FieldOf(rs, c - 1));
        });
    }
    LoadStep([&] { rs.Close(); });
    LoadStep([&] { numbering.Close(); });
}

// Builds one record per row, keyed by the entry number. The fields are positional, so the order in
// which they are appended must follow the table.
void Save824(dao::Recordset &items)
{
    const bool displayCode = Mmc824WritesDisplayCode();
    // An empty coded cell stores `empty`; any other text must be an item text.
    const auto code = [&](grid::FlexGrid &g, int r, int c, int empty) {
        // The value for an empty cell differs by column: 255 in column 3, but 1 in column 6.
        return CellValue(g, r, c, [&]() -> std::optional<QVariant> {
            if (CellText(g, r, c).isEmpty())
                return QVariant(empty);
            return CodeOf(items, CellText(g, r, c), ColumnCaption(g, c));
        });
    };
    SaveRowsByKey(QStringLiteral("SELECT * FROM 824 ORDER BY entry_no"), {0}, [&](grid::FlexGrid &g, int r) {
        Fields fields{QVariant(int(runtime::Val(CellText(g, r, 0))) - 1)};
        fields.append(CellValue(g, r, 2, [&] {
            // An emptied text is stored as Null; a longer one is cut to 8 bytes instead of being
            // refused.
            const QString text = CellText(g, r, 2);
            return std::optional<QVariant>(text.isEmpty() ? QVariant() : QVariant(LeftBytes(text, EntryTextBytes824)));
        }));
        fields.append(code(g, r, 3, 255));
        for (int c = 4; c <= 5; ++c)
            fields.append(CellValue(g, r, c, [&]() -> std::optional<QVariant> {
                if (CellText(g, r, c).isEmpty())
                    return QVariant(0);
                // The range ends at 254 because 255 in a byte field marks a value that is not set.
                return NumberOf(CellText(g, r, c), ColumnCaption(g, c), 0, 254);
            }));
        // Without this column the record is one field shorter, and field 5 is not written.
        if (displayCode && g.Cols() > 6)
            fields.append(code(g, r, 6, 1));
        return fields;
    });
}

// ---------------------------------------------------------------- 825

namespace {
constexpr quint8 GreetingBytes825 = 16;
}

void Load825(qint16 tenant, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    const bool has = LoadRows(rs, QStringLiteral("SELECT * FROM 825"));
    if (!has) {
        LoadStep([&] {
            g->SetTextMatrix(1, 1, GetItemText(items, 1));
            g->SetTextMatrix(2, 1, GetItemText(items, 0));
            g->SetTextMatrix(3, 1, QString());
        });
    } else {
        // Each setting is loaded in a step of its own, so one that cannot be shown does not hold
        // back the rest.
        LoadStep([&] { ShowCode(*g, 1, 1, items, FieldOf(rs, 0), 1); });
        LoadStep([&] { ShowCode(*g, 2, 1, items, FieldOf(rs, 1), 0); });
        LoadStep([&] { portsheet::ShowPort(*g, 3, 1, FieldOf(rs, 2), tenant); });
        LoadStep([&] { portsheet::ShowText(*g, 4, 1, FieldOf(rs, 3)); });
        LoadStep([&] { ShowCode(*g, 5, 1, items, FieldOf(rs, 4), 0); });
    }
    LoadStep([&] { rs.Close(); });
}

// Collects the five settings from rows 1 to 5 into fields 0 to 4 before the table is opened. Row r
// goes to field r - 1, so the appends below must keep their order.
void Save825(qint16 tenant, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    // An empty cell stores the code that the load shows for a missing value: 1 in row 1, and 0 in
    // rows 2 and 5.
    const auto code = [&](int row, int empty) {
        return CellValue(*g, row, 1, [&]() -> std::optional<QVariant> {
            if (CellText(*g, row, 1).isEmpty())
                return QVariant(empty);
            return CodeOf(items, CellText(*g, row, 1), RowCaption(*g, row));
        });
    };
    Fields fields;
    fields.append(code(1, 1));
    fields.append(code(2, 0));
    fields.append(CellValue(*g, 3, 1, [&]() -> std::optional<QVariant> {
        const QString station = CellText(*g, 3, 1);
        if (station.isEmpty())
            return QVariant(32767);
        // The cell shows a station number but the table stores a port, so the number is looked up
        // within the chosen tenant. One that belongs to no port is reported, and std::nullopt
        // leaves the field out.
        if (const std::optional<qint16> port = portsheet::PortOfStation(station, tenant))
            return QVariant(*port);
        SaveFailure(GetLangText(NotAChoiceText).arg(RowCaption(*g, 3), station));
        return std::nullopt;
    }));
    fields.append(CellValue(*g, 4, 1, [&] {
        const QString text = CellText(*g, 4, 1);
        return std::optional<QVariant>(text.isEmpty() ? QVariant() : QVariant(LeftBytes(text, GreetingBytes825)));
    }));
    fields.append(code(5, 0));
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 825"));
    if (!rs.IsOpen())
        return;
    WriteFirst(rs, fields);
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 826

namespace {
// A fixed text, not a language text. The save compares cells with it exactly, so loading and
// saving must share this constant.
const QString Self = QStringLiteral("SELF");
}

void Load826()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 826"));
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            g->SetTextMatrix(r, 0, QString::number(r));
            bool found = false;
            LoadStep([&] {
                rs.FindFirst(QStringLiteral("entry_no =") + QString::number(r - 1));
                // Stays false if the lookup fails as well, and the row then shows its default
                // pair.
                found = !rs.NoMatch();
            });
            if (!found) {
                // Default pairs count in groups of three by integer division: row 3 gives 1 and 3,
                // row 4 gives 2 and 1, row 5 gives 2 and 2.
                g->SetTextMatrix(r, 1, QString::number((r - 1) / 3 + 1));
                g->SetTextMatrix(r, 2, QString::number((r - 1) % 3 + 1));
                return;
            }
            const QVariant first = FieldOf(rs, 1), second = FieldOf(rs, 2);
            // One unset half is enough to show both cells as SELF. Each cell still keeps its own
            // stored value, so saving an untouched row does not change the other half.
            const bool self = IsNotSetByte(first) || IsNotSetByte(second);
            ShowStored(*g, r, 1, self ? Self : QString::number(runtime::CInt(first) + 1), first);
            ShowStored(*g, r, 2, self ? Self : QString::number(runtime::CInt(second) + 1), second);
        });
    }
    LoadStep([&] { rs.Close(); });
}

// The key comes from the row's position, r - 1, matching the lookup in Load826. A row still
// showing its default pair has no stored value, so its numbers are converted from the text.
void Save826()
{
    SaveRowsByKey(QStringLiteral("SELECT * FROM 826 ORDER BY entry_no"), {0}, [&](grid::FlexGrid &g, int r) {
        Fields fields{QVariant(r - 1)};
        for (int c = 1; c <= 2; ++c)
            fields.append(CellValue(g, r, c, [&]() -> std::optional<QVariant> {
                const QString text = CellText(g, r, c);
                // An emptied cell counts as SELF. Numbers are stored one lower than shown, so the
                // highest, 255, becomes 254 and cannot be mistaken for this 255.
                if (text.isEmpty() || text == Self)
                    return QVariant(255);
                return NumberOf(text, ColumnCaption(g, c), 1, 255, 1); // the default pairs go beyond the lists
            }));
        return fields;
    });
}

// ---------------------------------------------------------------- 829

namespace {

// The kind decides how a cell is converted and how many fields it covers. An Address spans four
// fields, which is why row 4 starts at field 4 and row 5 continues at field 8. Word and Byte are
// numbers up to 32766 and 254.
enum class Kind829 { Code, Address, Word, Byte };

// Row r of the sheet: its field, what it holds, the base of its item codes, what an empty cell stores.
struct Row829 {
    int row;
    int field;
    Kind829 kind;
    qint16 base;      // item code = stored code + base
    qint16 unsetCode; // the item text shown when the field has no value (-1: the row's default)
    int emptyValue;   // stored from an empty cell (-1: the number of the row's default text)
};

// Keep the rows in ascending order: loading and saving stop at the first one beyond the grid. In
// row 1, an unset field shows item text 12 and an empty cell stores 2, which is the same choice,
// since 2 + 10 = 12.
constexpr Row829 Rows829[] = {
    {1, 1, Kind829::Code, 10, 12, 2},   {2, 2, Kind829::Code, 0, 0, 0},     {3, 3, Kind829::Code, 0, 0, 0},
    {4, 4, Kind829::Address, 0, -1, 0}, {5, 8, Kind829::Word, 0, -1, -1},   {6, 9, Kind829::Word, 0, -1, -1},
    {7, 10, Kind829::Code, 10, 10, 0},  {8, 11, Kind829::Byte, 0, -1, -1},  {9, 12, Kind829::Byte, 0, -1, -1},
    {10, 13, Kind829::Code, 20, -1, 0}, {11, 14, Kind829::Code, 30, -1, 0}, {12, 15, Kind829::Code, 40, -1, 0},
    {13, 16, Kind829::Code, 50, -1, 0}, {14, 17, Kind829::Code, 20, -1, 0}, {15, 18, Kind829::Code, 60, -1, 0},
    {16, 19, Kind829::Code, 70, -1, 0}, {17, 20, Kind829::Code, 80, -1, 0}, {18, 21, Kind829::Byte, 0, -1, 60},
};
constexpr int FirstPort829 = 19;

QString Port829Query(qint16 group)
{
    return QStringLiteral("SELECT * FROM 829 WHERE prt_port = ") + QString::number(FirstPort829 + group);
}

} // namespace

// Gives the text for one sheet row, or an empty one for a row that is not in Rows829. Without a
// record every listed row shows its default text.
QString Text829(int r, dao::Recordset *record, dao::Recordset &items, dao::Recordset &defaults)
{
    const auto row = std::find_if(std::begin(Rows829), std::end(Rows829), [&](const Row829 &x) { return x.row == r; });
    if (row == std::end(Rows829))
        return QString();
    // Defaults are looked up by sheet row, not by field: row 5 shows field 8, but its default is
    // number 5.
    const QString byDefault = GetDefaultText(defaults, qint16(row->row), 1, 1, 0);
    if (!record)
        return byDefault;
    const QVariant v = FieldOf(*record, row->field);
    switch (row->kind) {
    case Kind829::Address: return AddressOf(*record, row->field);
    case Kind829::Word: return NumberText(v, byDefault, 0, true);
    // Row 18 falls back to 60, the same number an empty cell stores there; the other byte rows
    // fall back to their default text.
    case Kind829::Byte: return NumberText(v, row->emptyValue >= 0 ? QString::number(row->emptyValue) : byDefault);
    case Kind829::Code:
        if (IsNotSetByte(v))
            return row->unsetCode >= 0 ? GetItemText(items, row->unsetCode) : byDefault;
        // The base selects the row's own block of item texts: a stored 1 in row 10, with base 20,
        // shows text 21.
        return portsheet::CodedText(items, v, 0, row->base, portsheet::ListedCodesOf(829, r, 1));
    }
    return QString();
}

void Load829(qint16 group, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    const bool has = LoadRows(rs, Port829Query(group));
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        g->Select(1, 0, g->Rows() - 1, g->Cols() - 1);
        // With fill style 1 the alignment applies to the whole selection. It is set back to 0 so
        // that later cell settings affect a single cell again.
        g->SetFillStyle(1);
        g->SetCellAlignment(grid::AlignLeftCenter);
        g->SetFillStyle(0);
    });
    for (const Row829 &row : Rows829) {
        if (row.row >= g->Rows())
            break;
        LoadStep([&] {
            const QString text = Text829(row.row, has ? &rs : nullptr, items, defaults);
            if (!has) {
                g->SetTextMatrix(row.row, 1, text);
                return;
            }
            // An address is one text made from four fields, so the four raw values are kept
            // together as a list. Save829 takes them apart in the same order.
            if (row.kind == Kind829::Address)
                ShowStored(*g, row.row, 1, text, QVariant(portsheet::FieldsOf(rs, row.field, 4)));
            else
                ShowStored(*g, row.row, 1, text, FieldOf(rs, row.field));
        });
    }
    LoadStep([&] { rs.Close(); });
}

// Fills a list of fields by number, row by row, then writes the port's record. Fields that receive
// no value stay std::nullopt and are left as they are.
void Save829(qint16 group, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    // Field 0 is the port, and the last row of the table uses field 21, which makes 22. A row with
    // a higher field needs a longer list here.
    Fields fields(22, std::nullopt);
    for (const Row829 &row : Rows829) {
        if (row.row >= g->Rows())
            break;
        const SavingRow saving(row.row);
        const QString text = CellText(*g, row.row, 1);
        const QString where = RowCaption(*g, row.row);
        const QString byDefault = GetDefaultText(defaults, qint16(row.row), 1, 1, 0);
        if (row.kind == Kind829::Address) {
            // An unchanged address is written back from its four stored parts without reading the
            // text again, so parts that are Null stay Null.
            if (const std::optional<QVariant> stored = StoredValue(*g, row.row, 1)) {
                const QVariantList parts = stored->toList();
                for (int i = 0; i < 4 && i < parts.size(); ++i)
                    fields[row.field + i] = parts[i];
            } else if (text.isEmpty()) {
                // Clearing the cell clears the address: the four fields become Null, unlike
                // std::nullopt, which would leave the old ones in place.
                for (int i = 0; i < 4; ++i)
                    fields[row.field + i] = QVariant();
            } else if (const auto parts = SplitAddress(text)) {
                for (int i = 0; i < 4; ++i)
                    fields[row.field + i] = QVariant((*parts)[i]);
            } else {
                SaveFailure(GetLangText(AddressText).arg(where, text));
            }
            continue;
        }
        fields[row.field] = CellValue(*g, row.row, 1, [&]() -> std::optional<QVariant> {
            if (row.kind == Kind829::Code) {
                if (text.isEmpty())
                    return QVariant(row.emptyValue);
                // A row accepts the ten item texts from its base on: row 10 takes 20 to 29 and
                // stores 0 to 9.
                return CodeOf(items, text, where, row.base, portsheet::CodeRange{row.base, qint16(row.base + 9)});
            }
            // Both limits stop one below the largest value of their type, 32767 and 255.
            const int highest = row.kind == Kind829::Word ? 32766 : 254;
            // An emptied number cell stores the row's fixed number, as row 18 does with 60, or
            // else the number in its default text.
            if (text.isEmpty())
                return row.emptyValue >= 0 ? std::optional<QVariant>(QVariant(row.emptyValue))
                                           : NumberOf(byDefault, where, 0, highest);
            return NumberOf(text, where, 0, highest);
        });
    }
    dao::Recordset rs = OpenSheetRows(Port829Query(group));
    if (!rs.IsOpen())
        return;
    // The key is needed only when a record is added; an existing one was found by it and keeps it.
    if (rs.EOF())
        fields[0] = QVariant(FirstPort829 + group);
    WriteFirst(rs, fields);
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc800
