// MMC 701 (class of service), 704 (dial key codes), 705 (system speed dial), 711 (weekly time table)
// and 712 (least-cost routing).
//
// Table 701: 0 tenant_no (0), 1 cos_no, 2 feat_no (item_info id), 3 the setting (item code; the toll
// type its item code - 10). Table 704: 0 char_no (grid column - 1), 1 to 12 the item codes of grid
// rows 1 to 12. Table 705: 0 list size, 1 spd_no, 2 port, 3 number (24 bytes), 4 name (11 bytes).
// Table 711: 0 tenant_no, 1 week_no, 2 time_no, 3 hour, 4 minute, 5 mode - 1 (255: none).
// Table 712: 0 tenant_no, 1 route_no, 2 zone_no, 3 lcr_class, 4 port (32767: none), 5 modify - 1.
#include "mmc/700/Mmc700Group.h"
#include "mmc/700/Sheet700.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/common/WaitWindow.h"

namespace mmc700 {
namespace {

using portsheet::SheetGrid;
using portsheet::ShowCoded;

bool ModelIn(int low, int high)
{
    return SystemModel >= low && SystemModel <= high;
}

// ------------------------------------------------------------------ 701

// The item_info query of a page of the class-of-service sheet.
QString PageQuery(qint16 page)
{
    // The pages of a model must not overlap, since a feature found on two pages could be edited in
    // two places. Load701 still drops the rows that do not apply to the system.
    const QString head = QStringLiteral("SELECT * FROM item_info WHERE ");
    if (ModelIn(17, 18)) {
        switch (page) {
        case 0:
            // Page 0 collects the ids that pages 1 to 3 leave out: below 50, 80 to 82, 94 to 102
            // and 111 to 239. Together with those pages and id 240 the ranges join without gap or
            // overlap, so a moved limit needs its counterpart moved on the other page.
            return head + QStringLiteral("(mmc_no = 701 and (id < 50 or id = 80 or id = 81 or id = 82  or (id >= 94 and id <= "
                                         "102) or (id > 110 and id < 240)))");
        case 1: return head + QStringLiteral("(mmc_no = 701 and (id >= 50 and id < 80))");
        case 2: return head + QStringLiteral("(mmc_no = 701 and (id >= 83 and id <= 93))");
        case 3: return head + QStringLiteral("(mmc_no = 701 and (id >= 103 and id <= 110))");
        default: return head + QStringLiteral("mmc_no = 701 and id = 240");
        }
    }
    // Here the pages are consecutive id ranges whose limits differ by model. Ids between page 3
    // and the toll feature, 246 and 247 on models 30 to 37 or 216 to 239 elsewhere, appear on no
    // page.
    const bool big = ModelIn(30, 37);
    switch (page) {
    case 0: return head + QStringLiteral("mmc_no = 701 and id < 100");
    case 1:
        return head + (big ? QStringLiteral("(mmc_no = 701 and (id >= 100 and id <= 179))")
                           : QStringLiteral("(mmc_no = 701 and (id >= 100 and id <= 149))"));
    case 2:
        return head + (big ? QStringLiteral("(mmc_no = 701 and (id >= 180 and id <= 229))")
                           : QStringLiteral("(mmc_no = 701 and (id >= 150 and id <= 199))"));
    case 3:
        return head + (big ? QStringLiteral("(mmc_no = 701 and (id >= 230 and id <= 245))")
                           : QStringLiteral("(mmc_no = 701 and (id >= 200 and id <= 215))"));
    // The last page holds the toll feature alone; its id must equal TollFeature(), by which
    // Load701 and Save701 recognise the row.
    default: return head + (big ? QStringLiteral("mmc_no = 701 and id = 248") : QStringLiteral("mmc_no = 701 and id = 240"));
    }
}

// The stored value of a typed setting, or nothing (and a save failure) when the text is no setting of
// the row's kind (ordinary settings are codes below 10, toll types codes 10 and up).
std::optional<int> SettingOf(const grid::FlexGrid &g, int row, int feature, int cos, dao::Recordset &items)
{
    const QString text = CellText(g, row, 2);
    // An emptied cell does not clear the record: it stores the default of this feature and class.
    if (text.isEmpty())
        return DefaultSetting(feature, cos);
    const bool toll = feature == TollFeature();
    // The text is checked against the items first and its code read afterwards. With item code 12,
    // a toll row stores 2, while an ordinary row refuses it because 12 is not below 10.
    if (portsheet::IsItemText(items, text)) {
        const int code = GetItemCode(items, text);
        if (toll && code >= 10)
            return code - 10;
        if (!toll && code < 10)
            return code;
    }
    // Reached by a text that is no item and by an item of the other kind. The empty result makes
    // the caller leave field 3 alone.
    const SavingCell cell(g, row, 2);
    tenantcells::RefuseChoice(text, Where(701, g, 2) + QStringLiteral(" / ") + CellText(g, row, 1));
    return std::nullopt;
}

} // namespace

// Classes are numbered from 0, so the count itself is the first index that is no class; Load701
// and Save701 take an index1 of this value or more as "all classes".
int ClassCount()
{
    if (ModelIn(17, 18))
        return 4;
    if (ModelIn(19, 29))
        return 10;
    return 30;
}

int TollFeature()
{
    return ModelIn(30, 37) ? 248 : 240;
}

// On model 17 with its 4 classes, the toll feature defaults to 7 for class 3 and to 0 for classes
// 0 to 2; each other feature defaults to 1. The result is the stored setting, not the item code,
// so toll rows need 10 added for display.
int DefaultSetting(int feature, int cos)
{
    if (feature != TollFeature())
        return 1;
    return cos == ClassCount() - 1 ? 7 : 0;
}

// Goes by the model passed in, not by SystemModel. Models outside the listed ranges, such as 22 to
// 29, get an empty-brace GroupBases, which callers have to allow for.
GroupBases GroupBasesOf(int model)
{
    if (model >= 1 && model <= 4)
        return {296, 326};
    if (model >= 5 && model <= 8)
        return {928, 978};
    if (model >= 9 && model <= 16)
        return {182, 202};
    if (model == 17 || model == 18)
        return {32, 48};
    if (model >= 19 && model <= 21)
        return {39, 49};
    if (model >= 30 && model <= 33)
        return {672, 712};
    if (model >= 34 && model <= 37)
        return {1512, 1592};
    return {};
}

// The number of the first speed dial entry. Load705 and Save705 both turn grid rows into spd_no
// with it, so it must give the same answer at load and at save; otherwise edits would land on
// other entries. Models 5 to 8 start at 50 from version 206 on unless the country code is 1;
// models 30 to 37 need version 206 and the flag as well.
int SpeedDialBase()
{
    if (ModelIn(5, 8))
        return (ActiveVersion < 206 || CountryCode == 1) ? 500 : 50;
    if (ModelIn(30, 37))
        return (ActiveVersion >= 206 && Mmc860Flag25 == vbTrue) ? 50 : 500;
    return 500;
}

// Builds the rows from the features of page index2, then fills column 2 with the settings of class
// index1. Column 0 keeps the feature id, which Save701 reads back to find the records.
void Load701(qint16 index1, qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    const int classes = ClassCount();
    const int toll = TollFeature();
    g->Clear(1);
    int next = g->FixedRows();
    // Declared outside the step so that it can be closed below even when the step fails halfway.
    dao::Recordset features;
    LoadStep([&] {
        features = SheetInfoDb.OpenRecordset(PageQuery(index2), dao::Dynaset);
        // A dynaset counts only the records visited so far, so RecordCount needs the trip to the
        // last one. On an empty set MoveLast would fail.
        if (!features.EOF()) {
            features.MoveLast();
            features.MoveFirst();
        }
        // Makes room for each record found; skipped features leave spare rows at the end. With 1
        // fixed row, 40 records and 3 that do not apply, the grid gets 41 rows here and is cut to
        // 38 after the step.
        g->SetRows(features.RecordCount() + g->FixedRows());
        for (; !features.EOF(); features.MoveNext()) {
            if (IsItemApplicable(StoredText(features.Value(QStringLiteral("country"))),
                                 StoredText(features.Value(QStringLiteral("System"))),
                                 StoredText(features.Value(QStringLiteral("Version")))) != vbTrue)
                continue;
            g->SetTextMatrix(next, 0, runtime::CStr(features.Value(1)));
            g->SetTextMatrix(next, 1, StoredText(features.Value(2)));
            ++next;
        }
    });
    g->SetRows(next);
    // With no feature rows the selection would run backwards from the first data row. Fill style 1
    // applies the alignment to the whole selection and is set back to 0 so that later cell
    // settings touch one cell again.
    if (g->Rows() > g->FixedRows()) {
        g->Select(g->FixedRows(), 1, g->Rows() - 1, 1);
        g->SetFillStyle(1);
        g->SetCellAlignment(grid::AlignLeftCenter);
        g->SetFillStyle(0);
        g->Select(0, 0);
    }
    // The query may have failed before the recordset was open, and closing it must not stop the
    // load.
    runtime::SkipOnError([&] { features.Close(); });

    if (index1 >= classes) {
        // All classes: the defaults are shown and only the rows the user changes are written.
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            const bool isToll = runtime::Val(g->TextMatrix(r, 0)) == toll;
            // A toll row shows item 10, setting 0, although the last class has the default 7: one
            // cell stands for all classes here.
            g->SetTextMatrix(r, 2, GetItemText(items, isToll ? 10 : 1));
        }
        return;
    }
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 701 WHERE cos_no =") + QString::number(index1));
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const int feature = int(runtime::Val(g->TextMatrix(r, 0)));
        const bool isToll = feature == toll;
        // The fallback is an item code, so the toll default is shifted by 10: 17 for the last
        // class, 10 for the others.
        const qint16 fallback = isToll ? qint16(10 + DefaultSetting(feature, index1)) : qint16(1);
        if (!FindRecord(rs, QStringLiteral("feat_no =") + QString::number(feature))) {
            // A feature without a record shows its default and gets a record once the user sets it.
            g->SetTextMatrix(r, 2, GetItemText(items, fallback));
            continue;
        }
        // The offset of 10 undoes the subtraction in SettingOf: a stored toll type of 3 is shown
        // as item 13.
        LoadStep([&] { ShowCoded(*g, r, 2, items, rs.Value(3), fallback, isToll ? 10 : 0); });
    }
    Close(rs);
}

void Save701(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    const int classes = ClassCount();
    const bool allClasses = index1 >= classes;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 701 "));
    if (!rs.IsOpen())
        return;
    // One class gives a loop of a single pass; "all classes" runs from 0 to the last class, with
    // the same row text written to each.
    const int first = allClasses ? 0 : index1;
    const int last = allClasses ? classes - 1 : index1;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        // In this mode the cells were loaded with defaults, not with stored settings. Writing an
        // untouched row would replace the settings of every class with a default.
        if (allClasses && !CellChanged(*g, r, 2))
            continue;
        const int feature = int(runtime::Val(g->TextMatrix(r, 0)));
        for (int cos = first; cos <= last; ++cos) {
            const QString criteria =
                QStringLiteral("cos_no = ") + QString::number(cos) + QStringLiteral(" and feat_no = ") + QString::number(feature);
            // Tenant 0, class and feature identify the record, and the last argument says whether
            // the user changed the cell.
            writes::WriteRecord(
                rs, criteria, {{0, 0}, {1, cos}, {2, feature}},
                [&](dao::Recordset &record, bool) {
                    const auto write = [&] {
                        if (const std::optional<int> setting = SettingOf(*g, r, feature, cos, items))
                            records::SetField(record, 3, *setting);
                    };
                    // For all classes the cell was not loaded from this record, so the setting is
                    // written outright. For a single class the write goes through SaveCell,
                    // together with the field and the cell it belongs to.
                    if (allClasses)
                        write();
                    else
                        SaveCell(record, 3, *g, r, 2, write);
                },
                CellChanged(*g, r, 2));
            if (allClasses && SaveContext::Current() && SaveContext::Current()->Failed())
                break; // one refusal per row is enough
        }
    }
    Close(rs);
}

// ------------------------------------------------------------------ 704

void Load704(dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 704"));
    // Each cell first gets the text of item 0, so a column without a record, or a row without a
    // field in the table, still shows a valid choice.
    const QString none = GetItemText(items, 0);
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        // With one fixed row, rows 1 to 10 are labelled 0 to 9, followed by * and #. The literals
        // 11 and 12 count on that single fixed row.
        g->SetTextMatrix(r, 0,
                         r == 11   ? QStringLiteral("*")
                         : r == 12 ? QStringLiteral("#")
                                   : QString::number(r - g->FixedRows()));
        for (int c = g->FixedCols(); c < g->Cols(); ++c)
            g->SetTextMatrix(r, c, none);
    }
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        // Grid column 1 belongs to char_no 0; Save704 uses the same shift when it builds its keys.
        if (!FindRecord(rs, QStringLiteral("char_no =") + QString::number(c - 1)))
            continue;
        for (int r = g->FixedRows(); r < g->Rows(); ++r)
            LoadStep([&] {
                // The grid row doubles as the field number, so a table with fewer fields than the
                // grid has rows must not be read past its end.
                if (r < rs.FieldCount())
                    ShowCoded(*g, r, c, items, rs.Value(r), 0);
            });
    }
    Close(rs);
}

// Each column the user changed writes the record of its character (the first one, or a new one); the
// other columns, further records of a character and the fields beyond the sheet stay as stored.
void Save704(dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    QList<int> changed;
    for (int c = g->FixedCols(); c < g->Cols(); ++c)
        if (AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, c, c}))
            changed << c;
    if (changed.isEmpty())
        return;
    // Rewrite works with positions in the changed list, not with grid columns. With columns 3 and
    // 7 changed it runs for i = 0 and 1, and the keys for field 0 are char_no 2 and 6.
    writes::Rewrite(
        704, QString(), {0}, int(changed.size()), [&](int i) { return QVariantList{changed[i] - 1}; },
        [&](dao::Recordset &rs, int i, bool) {
            const int c = changed[i];
            for (int r = g->FixedRows(); r < g->Rows(); ++r) {
                const SavingRow saving(r);
                if (r < rs.FieldCount())
                    SaveCode(rs, r, *g, r, c, items, 0, 0, 704);
            }
        },
        writes::KeepUnmatched, [&](int i) { return ColumnChangedSinceLoad(changed[i]); });
}

// ------------------------------------------------------------------ 705

int SpeedDialEntries(const QVariant &size, int times)
{
    // A size that is not set (Null, a byte's 255, a word's 32767) is a list of 200 entries.
    if (IsNotSetNumber(size))
        return 200;
    // The factor turns a size kept in tens into entries: 20 with a factor of 10 gives 200. The
    // limits keep a negative or huge stored size from reaching SetRows.
    return std::clamp(int(runtime::CLng(size)) * times, 0, 10000);
}

void Load705(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs, size;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 705 "));
    // The size record in table 606 is found by a port number that depends on the model; it is
    // needed only when 705 has no record to tell the size.
    size = OpenSheetRows(ModelIn(30, 37) ? QStringLiteral("SELECT * FROM 606 WHERE port_no = 9999")
                                         : QStringLiteral("SELECT * FROM 606 WHERE port_no = 999"));
    const auto rowsFor = [&](const QVariant &v, int times) { return g->FixedRows() + SpeedDialEntries(v, times); };
    // The first source that has a record wins: field 0 of the first 705 record counts single
    // entries, field 1 of the 606 record counts tens.
    if (rs.IsOpen() && !rs.EOF()) {
        g->SetRows(rowsFor(rs.Value(0), 1));
    } else if (size.IsOpen() && !size.EOF()) {
        g->SetRows(rowsFor(size.Value(1), 10));
    } else {
        // The message stands alone: the "Opening the sheet" wait window would otherwise stay under it.
        HideWaitMessage();
        ui::MsgBox(GetLangText(2342) + QStringLiteral("\n\r") + GetLangText(2343), ui::vbInformation, GetLangText(2344));
        g->SetRows(g->FixedRows());
        // Without a known size there are no rows to edit, so saving is switched off for this load.
        if (LoadContext *load = LoadContext::Current())
            load->SaveOff();
        Close(rs);
        Close(size);
        return;
    }
    const int base = SpeedDialBase();
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        // With base 500, grid row 1 is entry 500 and row 2 is 501. Save705 repeats this formula
        // for its keys, so the two have to change together.
        const int entry = r - 1 + base;
        g->SetTextMatrix(r, 0, QString::number(entry));
        if (!FindRecord(rs, QStringLiteral("spd_no =") + QString::number(entry))) {
            EmptyCells(*g, r, 1, 3);
            continue;
        }
        LoadStep([&] {
            // Columns and fields run in different orders: column 1 shows the name from field 4,
            // column 3 the number from field 3.
            portsheet::ShowText(*g, r, 1, rs.Value(4), false);
            portsheet::ShowPort(*g, r, 2, rs.Value(2), index1);
            portsheet::ShowText(*g, r, 3, rs.Value(3), false);
        });
    }
    Close(rs);
    Close(size);
}

// Each changed row writes the record of its entry (the first one, or a new one that takes the list's
// size); the rows left alone, further records of an entry and the entries beyond the list stay as stored.
void Save705(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    const QList<int> changed = RowsToWrite(*g, 3);
    if (changed.isEmpty())
        return;
    const int base = SpeedDialBase();
    // The key is spd_no alone, computed from the row and not from the label in column 0.
    writes::Rewrite(
        705, QString(), {1}, int(changed.size()), [&](int i) { return QVariantList{changed[i] - 1 + base}; },
        [&](dao::Recordset &rs, int i, bool added) {
            const int r = changed[i];
            const SavingRow saving(r);
            // Only a new record gets the size, the number of data rows under one fixed row.
            // Load705 takes the list length from the first record, so a table that was empty
            // before needs it here.
            if (added)
                records::SetField(rs, 0, g->Rows() - 1);
            SaveStation(rs, 2, *g, r, 2, index1, 705);
            SaveText(rs, 3, *g, r, 3, 24, QVariant());
            SaveText(rs, 4, *g, r, 1, 11, QVariant());
        },
        writes::KeepUnmatched, writes::ChangedGridRows([&](int i) { return changed[i]; }));
}

// ------------------------------------------------------------------ 711

QStringList Shown711WithoutRecord(int slot)
{
    // Returns hour, minute and mode as shown in the grid, three texts in each case because Load711
    // indexes all of them. In the listed countries slot 0 starts at 0:00 and slot 1 at 23:59, both
    // with mode 1; later slots and other countries stay empty.
    const bool presets = CountryCode == 18 || CountryCode == 3 || CountryCode == 24 || CountryCode == 13;
    if (!presets || slot > 1)
        return QStringList(3, QString());
    return slot == 0 ? QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}
                     : QStringList{QStringLiteral("23"), QStringLiteral("59"), QStringLiteral("1")};
}

void Load711(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 711 WHERE tenant_no = ") + QString::number(index1));
    g->Clear(1); // an empty cell must not keep what another tenant's row had behind it
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        for (int t = 0; t <= 3; ++t) {
            // Slot t takes columns 3t+1 to 3t+3, so slot 2 needs columns 7 to 9. A narrower grid
            // simply shows fewer slots; Save711 stops at the same point.
            if (3 * t + 3 >= g->Cols())
                break;
            if (!FindRecord(rs, QStringLiteral("week_no =") + QString::number(r - g->FixedRows()) +
                                    QStringLiteral(" and time_no =") + QString::number(t))) {
                const QStringList shown = Shown711WithoutRecord(t); // a preset is stored when saved
                for (int k = 1; k <= 3; ++k)
                    g->SetTextMatrix(r, 3 * t + k, shown[k - 1]);
                continue;
            }
            LoadStep([&] {
                for (int k = 1; k <= 3; ++k) {
                    const QVariant v = rs.Value(k + 2);
                    // Fields 3 to 5 hold hour, minute and mode. Only the mode is shifted, so a
                    // stored 0 is shown as 1, and 255 becomes an empty cell.
                    const QString shown = IsNotSetByte(v) ? QString() : QString::number(runtime::CLng(v) + (k == 3 ? 1 : 0));
                    ShowStored(*g, r, 3 * t + k, shown, v);
                }
            });
        }
    }
    Close(rs);
}

void Save711(qint16 index1)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    // Asked as the writes below ask it: a save that counts every row changed stores the presets too.
    bool changed = false;
    // Stops at the first changed row, because one is enough to open the table.
    for (int r = g->FixedRows(); r < g->Rows() && !changed; ++r)
        changed = CellsChangedSinceLoad(r, 1, g->Cols() - 1);
    if (!changed)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 711 WHERE tenant_no = ") + QString::number(index1));
    if (!rs.IsOpen())
        return;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const int day = r - g->FixedRows();
        for (int t = 0; t <= 3; ++t) {
            if (3 * t + 3 >= g->Cols())
                break;
            // The query already limits the records to the tenant, so day and slot are enough to
            // find one.
            const QString criteria =
                QStringLiteral("week_no = ") + QString::number(day) + QStringLiteral(" and time_no = ") + QString::number(t);
            // A time of the day whose cells the user left as loaded gets no record.
            writes::WriteRecord(
                rs, criteria, {{0, index1}, {1, day}, {2, t}},
                [&](dao::Recordset &record, bool) {
                    // The mode goes back down by 1, so a typed 1 is stored as 0. 255 is what
                    // Load711 shows as empty, which is why the range for real values ends at 254.
                    for (int k = 1; k <= 3; ++k)
                        SaveNumber(record, k + 2, *g, r, 3 * t + k, 255, k == 3 ? -1 : 0, Range{0, 254}, 711);
                },
                CellsChangedSinceLoad(r, 3 * t + 1, 3 * t + 3));
        }
    }
    Close(rs);
}

// ------------------------------------------------------------------ 712

void Load712(qint16 index1, qint16 index2)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 712 WHERE tenant_no = ") + QString::number(index1) +
                       QStringLiteral(" and route_no = ") + QString::number(index2));
    g->Clear(1);
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        // Zones are stored from 0 and labelled from 1: the first data row is zone_no 0 with the
        // label 1.
        const int zone = r - g->FixedRows();
        g->SetTextMatrix(r, 0, QString::number(zone + 1));
        // Class c takes columns 2c+1 (station) and 2c+2 (modify), so class 7 ends in column 16;
        // the second test ends the loop early on a narrower grid.
        for (int c = 0; c <= 7 && 2 * c + 2 < g->Cols(); ++c) {
            if (!FindRecord(rs, QStringLiteral("zone_no =") + QString::number(zone) + QStringLiteral(" and lcr_class =") +
                                    QString::number(c))) {
                EmptyCells(*g, r, 2 * c + 1, 2 * c + 2);
                continue;
            }
            LoadStep([&] {
                const QVariant port = rs.Value(4);
                // The cell is given both the station text and the port number it came from, since
                // the text depends on the tenant in index1.
                ShowStored(*g, r, 2 * c + 1, runtime::Trim(portsheet::StationOfPort(port, index1)), port);
                const QVariant v = rs.Value(5);
                // Stored from 0 and shown from 1, with 255 as an empty cell; Save712 takes the 1
                // off again.
                ShowStored(*g, r, 2 * c + 2, IsNotSetByte(v) ? QString() : QString::number(runtime::CLng(v) + 1), v);
            });
        }
    }
    Close(rs);
}

// Each zone and class whose cells the user changed writes its record (the first one, or a new one);
// the others, further records of a zone and class and zones beyond the sheet stay as stored.
void Save712(qint16 index1, qint16 index2)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    QList<QPair<int, int>> changed; // (row, class)
    // One changed cell is enough to list the pair, since station and modify share a record.
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        for (int c = 0; c <= 7 && 2 * c + 2 < g->Cols(); ++c)
            if (CellChanged(*g, r, 2 * c + 1) || CellChanged(*g, r, 2 * c + 2))
                changed << qMakePair(r, c);
    if (changed.isEmpty())
        return;
    // The filter on tenant and route narrows the rewrite to this sheet's records, so zone and
    // class suffice as key. Without it, records of other routes with the same zone and class would
    // match.
    writes::Rewrite(
        712,
        QStringLiteral("tenant_no = ") + QString::number(index1) + QStringLiteral(" and route_no = ") + QString::number(index2),
        {2, 3}, int(changed.size()),
        [&](int i) {
            // The values follow the order of the key fields {2, 3}: zone first, then class.
            return QVariantList{changed[i].first - g->FixedRows(), changed[i].second};
        },
        [&](dao::Recordset &rs, int i, bool added) {
            const int r = changed[i].first;
            const int c = changed[i].second;
            const SavingRow saving(r);
            // Tenant and route are part of the filter but not of the key, so a new record gets
            // them here; without them Load712 would not find it again.
            if (added) {
                records::SetField(rs, 0, index1);
                records::SetField(rs, 1, quint8(index2));
            }
            SaveStation(rs, 4, *g, r, 2 * c + 1, index1, 712);
            SaveNumber(rs, 5, *g, r, 2 * c + 2, 255, -1, Range{0, 254}, 712);
        },
        writes::KeepUnmatched,
        [&](int i) {
            // Asks about both cells of the pair, matching the way the list of changed pairs was
            // built.
            const auto [r, c] = changed[i];
            return CellsChangedSinceLoad(r, 2 * c + 1, 2 * c + 2);
        });
}

} // namespace mmc700
