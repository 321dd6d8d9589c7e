// The sheets of MMC 510 to 515.
//
// Table 510: 0 ring_no (id of the ring's item_info row), 1-4 four durations in 100 ms (Null:
//   empty); item_info field 5 gives the defaults, two digits each.
// Table 511: one record: 0 an item code of MMC 511, 1 and 2 numbers (255 or Null: code 0, 10, 10).
// Table 512: 0 tenant_no, 1 entry_no (0.. the list, 200 the tenant's setting), 2 and 3 the entry's
//   two numbers (255 or Null: empty); the setting record holds the selector's number less 1 in field 2.
// Table 513: 0 tenant_no, 1-6 three pairs of numbers (255 or Null: empty), 7-43 fields the sheet
//   does not show (kept).
// Table 514: 0 tenant_no, 1 tone_no (data row less 1), 2 the port of the station that gets the tone
//   (2000, 32767 or Null: the tone itself, text 10001).
// Table 515: 0 entry, 1 the year less 2000, 2-5 four numbers (255 or Null: empty); complete entries
//   are packed to the front.
#include "mmc/500/Cells500.h"
#include "mmc/500/Mmc500Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <climits>

namespace mmc500 {
namespace {

constexpr qint16 TextSettingChoice = 11403;    // "%1" is not one of the numbers of the list (%2).
constexpr qint16 TextNoStation = 11404;        // There is no station %1 in tenant %2. ...
constexpr qint16 TextEntryHalf = 11405;        // An entry needs all its numbers, or none. ...
constexpr qint16 TextPlanWithoutEntry = 11410; // %1, %2: "%3" is stored only while the list holds an entry. ...
constexpr qint16 TextNoStationText = 10001;    // the tone itself: no station

constexpr int SettingEntry = 200;
// What the selector shows for a setting that is not set.
const QString SettingNotSetText = QStringLiteral("1");

// The values of a packed list row: what each cell stores (an unchanged cell its stored value).
// Nothing when a changed cell holds no valid number (the save has been told).
std::optional<QVariantList> RowValues(const grid::FlexGrid &g, int row, const QList<int> &cols,
                                      const QList<std::pair<int, int>> &ranges, int firstOffset)
{
    QVariantList values;
    bool ok = true;
    for (int i = 0; i < cols.size(); ++i) {
        if (const std::optional<QVariant> kept = StoredValue(g, row, cols[i])) {
            values << *kept;
        } else if (const std::optional<int> n = CellNumber(g, row, cols[i], ranges[i].first, ranges[i].second)) {
            values << (*n - (i == 0 ? firstOffset : 0));
        } else {
            ok = false;
        }
    }
    return ok ? std::optional<QVariantList>(values) : std::nullopt;
}

} // namespace

// ---------------------------------------------------------------- 510

QStringList RingShown510(dao::Recordset *record, int ring)
{
    QStringList shown;
    if (record) {
        for (int field = 1; field <= 4; ++field)
            shown << NumberShown(FieldOf(*record, field), INT_MIN);
        return shown;
    }
    // The ring's defaults, two digits each; a ring without an applicable reference row has none.
    const QString digits = ItemData(510, ring, false);
    for (int k = 0; k < 4; ++k)
        shown << (digits.isEmpty() ? QString() : QString::number(qint64(runtime::Val(digits.mid(2 * k, 2)))));
    return shown;
}

void Load510()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(510);
    const int rows = g->Rows();
    for (int row = g->FixedRows(); row < rows; ++row) {
        const int ring = int(runtime::Val(g->TextMatrix(row, 0)));
        const bool found = FindRecord(rs, QStringLiteral("ring_no=") + QString::number(ring));
        const QStringList shown = RingShown510(found ? &rs : nullptr, ring);
        if (found) {
            for (int col = 2; col <= 5; ++col) {
                LoadStep([&] { ShowStored(*g, row, col, shown.value(col - 2), FieldOf(rs, col - 1)); });
            }
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            LoadStep([&] { g->SetTextMatrix(row, 2 + k, shown.value(k)); });
        }
    }
    LoadStep([&] { rs.Close(); });
}

void Save510()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int first = g->FixedRows();
    // Only the rings the sheet lists are replaced: rows of rings of other models and versions stay.
    writes::Rewrite(
        510, QString(), {0}, g->Rows() - first,
        [&](int i) { return QVariantList{qint64(runtime::Val(g->TextMatrix(first + i, 0)))}; },
        [&](dao::Recordset &rs, int i, bool) {
            const int row = first + i;
            const SavingRow saving(row);
            for (int c = 2; c <= 5; ++c)
                SaveNumberCell(rs, c - 1, *g, row, c, 0, 254, 0);
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(first));
}

// ---------------------------------------------------------------- 511

void Load511(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(511);
    LoadStep([&] { g->Clear(1); });
    if (!HasRecord(rs)) {
        LoadStep([&] { g->SetTextMatrix(2, 0, GetItemText(items, 0)); });
        LoadStep([&] { g->SetTextMatrix(2, 1, Default511); });
        LoadStep([&] { g->SetTextMatrix(2, 2, Default511); });
    } else {
        const QVariant code = FieldOf(rs, 0);
        LoadStep([&] { portsheet::ShowCoded(*g, 2, 0, items, code, 0); });
        ShowNumber(*g, 2, 1, FieldOf(rs, 1), 255, Default511);
        ShowNumber(*g, 2, 2, FieldOf(rs, 2), 255, Default511);
    }
    LoadStep([&] { rs.Close(); });
}

void Save511(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    writes::Rewrite(
        511, QString(), {}, 1, [](int) { return QVariantList(); },
        [&](dao::Recordset &rs, int, bool) {
            const SavingRow saving(2);
            SaveCodeCell(rs, 0, *g, 2, 0, items, 511, 0);
            SaveNumberCell(rs, 1, *g, 2, 1, 0, 254, 10);
            SaveNumberCell(rs, 2, *g, 2, 2, 0, 254, 10);
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(2));
}

// ---------------------------------------------------------------- 512

namespace {

QComboBox *GroupSelector()
{
    frmChild *sheet = ActiveSheet();
    return sheet ? sheet->cboGroup : nullptr;
}

// The selector shows the stored setting and remembers it (StoredCells.h), so that a Save keeps it while
// the selector shows it. A stored setting that is no entry of the list is shown as text, with no entry
// chosen.
void ShowSetting(const QVariant &stored)
{
    QComboBox *box = GroupSelector();
    if (!box)
        return;
    const QString text = PlanShown512(stored);
    const QSignalBlocker quiet(box);
    const int index = box->findText(text);
    box->setCurrentIndex(index);
    if (box->isEditable() || index < 0)
        box->setEditText(text);
    RememberStored(*box, stored);
}

} // namespace

QString PlanShown512(const QVariant &stored)
{
    return IsNotSetByte(stored) ? SettingNotSetText : QString::number(qint64(runtime::CLng(stored)) + 1);
}

void Load512(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(512, TenantWhere(index1));
    LoadStep([&] { g->Clear(1); });
    const int rows = g->Rows();
    for (int row = 1; row < rows; ++row) {
        LoadStep([&] { g->SetTextMatrix(row, 0, QString::number(row)); });
        const bool found = FindRecord(rs, QStringLiteral("entry_no = ") + QString::number(row - 1));
        if (!found)
            continue;
        ShowNumber(*g, row, 1, FieldOf(rs, 2), 255);
        ShowNumber(*g, row, 2, FieldOf(rs, 3), 255);
    }
    if (!IsSmallModel()) {
        QVariant stored;
        ReadStep([&] { // a search that cannot be made is no setting without a record: counted
            if (!rs.IsOpen())
                return;
            rs.FindFirst(QStringLiteral("entry_no = ") + QString::number(SettingEntry));
            stored = rs.NoMatch() ? QVariant() : rs.Value(2);
        });
        ShowSetting(stored);
    }
    LoadStep([&] { rs.Close(); });
}

void Save512(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    QComboBox *box = GroupSelector();
    if (!g || !box)
        return;
    const int last = g->Rows() - 1;
    const bool withSetting = !IsSmallModel();
    const QString shown = runtime::Trim(box->currentText());
    if (!AnyCellChanged(*g, {1, last, 1, 2}) && (!withSetting || !CellChanged(*box)))
        return; // nothing changed: every record stays as stored

    // The complete entries in row order; an entry with one number is not dropped in silence.
    QList<QVariantList> entries;
    for (int row = 1; row <= last; ++row) {
        const SavingRow saving(row);
        const bool blank1 = Blank(g->TextMatrix(row, 1)), blank2 = Blank(g->TextMatrix(row, 2));
        if (blank1 && blank2)
            continue;
        if (blank1 != blank2) {
            FailRow(row, PairHalfText(*g, 1, 2));
            continue;
        }
        if (const std::optional<QVariantList> v = RowValues(*g, row, {1, 2}, {{1, 12}, {1, 31}}, 0))
            entries << *v;
    }
    QVariant setting;
    if (withSetting) {
        if (const std::optional<QVariant> kept = StoredValue(*box)) {
            setting = *kept;
        } else if (box->findText(shown) < 0) {
            SaveFailure(GetLangTextOr(TextSettingChoice, "\"%1\" is not one of the numbers of the list (%2).")
                            .arg(shown, tenantcells::Where(512)));
            return;
        } else {
            setting = qint64(runtime::Val(shown)) - 1;
        }
        if (entries.isEmpty())
            setting = 255;
    }
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return;
    // Without an entry the setting is stored as not set: another one shown is refused, so that the
    // selector never shows what the file does not hold.
    if (withSetting && entries.isEmpty() && shown != SettingNotSetText) {
        const frmChild *sheet = ActiveSheet();
        SaveFailure(GetLangTextOr(TextPlanWithoutEntry, "%1, %2: \"%3\" is stored only while the list holds an entry. Fill in an "
                                                        "entry, or choose \"%4\".")
                        .arg(tenantcells::Where(512), sheet ? runtime::Trim(sheet->lblGroup->text()) : QString(), shown,
                             SettingNotSetText));
        return;
    }

    const int listRows = last;
    const int rows = listRows + (withSetting ? 1 : 0);
    // On models 17 and 18 the setting record is not the sheet's: it stays as stored.
    const QString where = TenantWhere(index1) + (withSetting ? QString() : QStringLiteral(" and entry_no < 200"));
    writes::Rewrite(
        512, where, {0, 1}, rows,
        [&](int i) {
            return QVariantList{index1, i < listRows ? i : SettingEntry};
        },
        [&](dao::Recordset &rs, int i, bool) {
            if (i >= listRows) {
                records::SetField(rs, 2, setting);
                return;
            }
            const QVariantList v = i < entries.size() ? entries[i] : QVariantList{255, 255};
            records::SetField(rs, 2, v[0]);
            records::SetField(rs, 3, v[1]);
        },
        writes::KeepUnmatched, writes::AddMissing); // a changed list is stored whole, a record for every row
}

// ---------------------------------------------------------------- 513

QPair<QString, QString> TimeShown513(const QVariant &hour, const QVariant &minute)
{
    // A pair with an empty half shows empty.
    if (IsNotSetByte(hour) || IsNotSetByte(minute))
        return {};
    return {runtime::CStr(hour), runtime::CStr(minute)};
}

void Load513(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(513, TenantWhere(index1));
    LoadStep([&] { g->Clear(1); });
    if (HasRecord(rs)) {
        for (int k = 0; k < 3; ++k) {
            const QVariant a = FieldOf(rs, 2 * k + 1), b = FieldOf(rs, 2 * k + 2);
            const QPair<QString, QString> shown = TimeShown513(a, b);
            LoadStep([&] { ShowStored(*g, k + 1, 1, shown.first, a); });
            LoadStep([&] { ShowStored(*g, k + 1, 2, shown.second, b); });
        }
    }
    LoadStep([&] { rs.Close(); });
}

void Save513(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g || !SheetChangedSinceLoad())
        return; // the tenant's one record is the whole sheet: left as loaded, nothing is written
    // Fields 7 to 43 are not on the sheet: the tenant's record keeps them.
    writes::Rewrite(
        513, TenantWhere(index1), {0}, 1, [&](int) { return QVariantList{index1}; },
        [&](dao::Recordset &rs, int, bool) {
            for (int k = 0; k < 3; ++k) {
                const int row = k + 1;
                const SavingRow saving(row);
                const bool blank1 = Blank(g->TextMatrix(row, 1)), blank2 = Blank(g->TextMatrix(row, 2));
                if (blank1 != blank2 && AnyCellChanged(*g, {row, row, 1, 2})) {
                    FailRow(row, PairHalfText(*g, 1, 2));
                    continue;
                }
                SaveNumberCell(rs, 2 * k + 1, *g, row, 1, 0, 23, 255);
                SaveNumberCell(rs, 2 * k + 2, *g, row, 2, 0, 59, 255);
            }
        },
        writes::KeepUnmatched, [](int) { return SheetChangedSinceLoad(); });
}

// ---------------------------------------------------------------- 514

QString Station514(const QVariant &port, qint16 tenant)
{
    QString station;
    if (!IsNotSetWord(port) && !IsNullOrNumber(port, 2000))
        station = runtime::Trim(portsheet::StationOfPort(port, tenant));
    return station.isEmpty() ? GetLangText(TextNoStationText) : station;
}

void Load514(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(514, TenantWhere(index1));
    LeftAlignColumn0(*g);
    const int rows = g->Rows();
    for (int row = g->FixedRows(); row < rows; ++row) {
        const bool found = FindRecord(rs, QStringLiteral("tone_no =") + QString::number(row - 1));
        if (!found) {
            LoadStep([&] { g->SetTextMatrix(row, 1, Station514(QVariant(), index1)); });
            continue;
        }
        const QVariant port = FieldOf(rs, 2);
        LoadStep([&] { ShowStored(*g, row, 1, Station514(port, index1), port); });
    }
    if (CountryCode == 13) {
        LoadStep([&] { g->SetRowHeightMin(0); });
        LoadStep([&] { g->SetRowHeight(4, 0); });
    }
    LoadStep([&] { rs.Close(); });
}

void Save514(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int first = g->FixedRows();
    const QString tone = runtime::Trim(GetLangText(TextNoStationText));
    writes::Rewrite(
        514, TenantWhere(index1), {0, 1}, g->Rows() - first,
        [&](int i) {
            return QVariantList{index1, first + i - 1};
        },
        [&](dao::Recordset &rs, int i, bool) {
            const int row = first + i;
            const SavingRow saving(row);
            SaveCell(rs, 2, *g, row, 1, [&] {
                const QString text = runtime::Trim(g->TextMatrix(row, 1));
                if (text.isEmpty() || text.compare(tone, Qt::CaseInsensitive) == 0) {
                    records::SetField(rs, 2, 2000);
                    return;
                }
                // The number is looked up as a quoted value; a number no port of the tenant has keeps
                // the stored port, and the save tells the user.
                if (const std::optional<qint16> port = portsheet::PortOfStation(text, index1)) {
                    records::SetField(rs, 2, *port);
                    return;
                }
                FailRow(row, GetLangTextOr(TextNoStation, "There is no station %1 in tenant %2. Choose a station that exists.")
                                 .arg(text)
                                 .arg(index1 + 1));
            });
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(first)); // tones the sheet does not show stay as stored
}

// ---------------------------------------------------------------- 515

void Load515()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(515);
    const int rows = g->Rows(), cols = g->Cols(), fixedRows = g->FixedRows(), fixedCols = g->FixedCols();
    for (int row = fixedRows; row < rows; ++row) {
        LoadStep([&] { g->SetTextMatrix(row, 0, QString::number(row - fixedRows + 1)); });
        const bool found = FindRecord(rs, QStringLiteral("entry = ") + QString::number(row - fixedRows));
        for (int col = fixedCols; col < cols; ++col) {
            if (!found) {
                LoadStep([&] { g->SetTextMatrix(row, col, QString()); });
                continue;
            }
            ShowNumber(*g, row, col, FieldOf(rs, col - fixedCols + 1), 255, QString(), col == fixedCols ? 2000 : 0);
        }
    }
    LoadStep([&] { rs.Close(); });
}

void Save515()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int fixedRows = g->FixedRows(), fixedCols = g->FixedCols(), rows = g->Rows(), cols = g->Cols();
    if (!AnyCellChanged(*g, {fixedRows, rows - 1, fixedCols, cols - 1}))
        return; // nothing changed: every record stays as stored

    QList<int> columns;
    QList<std::pair<int, int>> ranges;
    for (int c = fixedCols; c < cols; ++c) {
        columns << c;
        // The year, then two pairs of month and day.
        const int k = c - fixedCols;
        ranges << (k == 0       ? std::pair<int, int>{2000, 2254}
                   : k % 2 == 1 ? std::pair<int, int>{1, 12}
                                : std::pair<int, int>{1, 31});
    }
    // The complete entries in row order; an entry with some numbers missing is not dropped in silence.
    QList<QVariantList> entries;
    for (int row = fixedRows; row < rows; ++row) {
        const SavingRow saving(row);
        int filled = 0;
        for (int c : columns)
            filled += Blank(g->TextMatrix(row, c)) ? 0 : 1;
        if (filled == 0)
            continue;
        if (filled < columns.size()) {
            FailRow(row, GetLangTextOr(TextEntryHalf, "An entry needs all of its %1 numbers, or none. Complete it or clear it.")
                             .arg(columns.size()));
            continue;
        }
        if (const std::optional<QVariantList> v = RowValues(*g, row, columns, ranges, 2000))
            entries << *v;
    }
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return;
    writes::Rewrite(
        515, QString(), {0}, rows - fixedRows, [](int i) { return QVariantList{i}; },
        [&](dao::Recordset &rs, int i, bool) {
            for (int k = 0; k < columns.size(); ++k)
                records::SetField(rs, k + 1, i < entries.size() ? entries[i][k] : QVariant(255));
        },
        writes::KeepUnmatched, writes::AddMissing); // a changed list is stored whole, a record for every row
}

} // namespace mmc500
