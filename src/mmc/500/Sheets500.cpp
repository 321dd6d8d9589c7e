// The sheets of MMC 500 to 508.
//
// Table 500: 0 tenant_no, 1.. the tenant's entries (byte; 255 or Null: empty), listed without gaps.
// Table 501: 0 tenant_no, 1 timer_no (id of the timer's item_info row), 2 the value (Null: the
//   timer's default), 3 a field the sheet does not show (kept).
// Tables 502, 503: 0 port_no, 1.. the port's values (255 or Null: the column's default).
// Table 504: one record: 0 a number (255 or Null: 33), 1 an item code of MMC 504 (255 or Null: 0).
// Table 505: one record: year less 2000, month, day, day of the week (item code of MMC 505, 0
//   Sunday), hour, minute; 255 or Null: empty (an empty table shows the computer's clock).
// Table 506: 0 tone_no (id of the tone's item_info row), 1 the kind (item code), 2-5 four values
//   (Null: empty); item_info field 5 gives the defaults: the kind digit, then four 3-digit values.
// Table 507: 0 tenant_no, 1 week_no (data row less 3), 2.. pairs of numbers (255 or Null: empty).
// Table 508: 0 tenant_no, 1 a byte shown in column 1, 2 a word shown in column 0 (both 100 when
//   empty), 3-13 fields the sheet does not show (kept).
#include "mmc/500/Cells500.h"
#include "mmc/500/Mmc500Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QDate>

#include <climits>

namespace mmc500 {
namespace {

// A coded cell: the item text of a code; a code without an item text shows its number. A field
// that is Null or 255 shows the text of defaultCode (or "" when defaultCode is negative).
QString CodeShown(dao::Recordset &items, const QVariant &stored, int defaultCode)
{
    if (IsNotSetByte(stored))
        return defaultCode < 0 ? QString() : GetItemText(items, qint16(defaultCode));
    QString text;
    runtime::SkipOnError([&] { text = GetItemText(items, qint16(runtime::CLng(stored))); });
    return text.isEmpty() ? runtime::CStr(stored) : text;
}

} // namespace

// ---------------------------------------------------------------- 500

namespace {

bool IsListed500(const QVariant &value)
{
    return !IsNotSetByte(value);
}

} // namespace

QStringList ListedEntries500(dao::Recordset &rs, int fields)
{
    QStringList entries;
    for (int field = 1; field <= fields; ++field) {
        const QVariant value = FieldOf(rs, field);
        if (IsListed500(value))
            entries << NumberShown(value, 255);
    }
    return entries;
}

QStringList DefaultEntries500(dao::Recordset &defaults, int fields)
{
    QStringList entries;
    for (int field = 1; field <= fields; ++field) {
        const QString text = GetDefaultText(defaults, qint16(field), 1, 1, 0);
        if (!text.isEmpty())
            entries << text;
    }
    return entries;
}

void Load500(qint16 index1, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(500, TenantWhere(index1));
    LoadStep([&] { g->Clear(1); });
    LeftAlignColumn0(*g);
    const bool has = HasRecord(rs);
    const int rows = g->Rows();
    int next = g->FixedRows();
    // The set entries come first, in field order; the layout's other rows stay, empty, for new ones.
    if (!has) {
        for (const QString &text : DefaultEntries500(defaults, rows - 1))
            LoadStep([&] { g->SetTextMatrix(next++, 1, text); });
    }
    for (int field = 1; has && field < rows; ++field) {
        const QVariant value = FieldOf(rs, field);
        if (IsListed500(value))
            ShowNumber(*g, next++, 1, value, 255);
    }
    LoadStep([&] { rs.Close(); });
}

void Save500(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int first = g->FixedRows(), last = g->Rows() - 1;
    writes::UpdateInPlace(
        500, TenantWhere(index1), {0}, {index1},
        [&](dao::Recordset &rs, bool added) {
            if (!added && !AnyCellChanged(*g, {first, last, 1, 1}))
                return; // nothing changed: the record stays as stored, gaps included
            // The filled cells in row order into fields 1, 2, ...; the fields after them are cleared.
            int field = 1;
            for (int row = first; row <= last; ++row) {
                const SavingRow saving(row);
                if (Blank(g->TextMatrix(row, 1)))
                    continue;
                if (const std::optional<QVariant> kept = StoredValue(*g, row, 1))
                    records::SetField(rs, field, *kept);
                else if (const std::optional<int> n = CellNumber(*g, row, 1, 0, 254))
                    records::SetField(rs, field, *n);
                ++field;
            }
            for (; field <= last; ++field)
                records::SetField(rs, field, 255);
        },
        ColumnChangedSinceLoad(1));
}

// ---------------------------------------------------------------- 501

void Load501(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(501, TenantWhere(index1));
    const int rows = g->Rows();
    for (int row = g->FixedRows(); row < rows; ++row) {
        const int timer = int(runtime::Val(g->TextMatrix(row, 0)));
        // The default of this timer alone: a timer without an applicable reference row has none.
        const QString fallback = ItemData(501, timer, true);
        const bool found = FindRecord(rs, QStringLiteral("timer_no=") + QString::number(timer));
        if (!found) {
            LoadStep([&] { g->SetTextMatrix(row, 2, fallback); });
            continue;
        }
        const QVariant value = FieldOf(rs, 2);
        LoadStep([&] { ShowStored(*g, row, 2, dao::IsNull(value) ? fallback : runtime::CStr(value), value); });
    }
    LoadStep([&] { rs.Close(); });
}

void Save501(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int first = g->FixedRows();
    writes::Rewrite(
        501, TenantWhere(index1), {0, 1}, g->Rows() - first,
        [&](int i) {
            return QVariantList{index1, qint64(runtime::Val(g->TextMatrix(first + i, 0)))};
        },
        [&](dao::Recordset &rs, int i, bool added) {
            const int row = first + i;
            const SavingRow saving(row);
            SaveNumberCell(rs, 2, *g, row, 2, 0, 32766, 1);
            if (added)
                records::SetField(rs, 3, 255);
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(first)); // timers of other models and versions stay

    // The link's idle limit follows the tenant's lock-out timer, as the log-in takes it; only a save
    // that went through sets it.
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return;
    runtime::SkipOnError([&] {
        dao::Recordset rs = OpenSheetRows(501, TenantWhere(index1));
        rs.FindFirst(QStringLiteral("timer_no = ") + QString::number(IsSmallModel() ? 48 : 51));
        if (!rs.NoMatch()) {
            const QVariant value = rs.Value(2);
            if (!IsNotSetByte(value)) {
                const qint64 minutes = runtime::CLng(value);
                if (minutes >= 0 && minutes < 255)
                    LockOutMinutes = quint8(minutes);
            }
        }
        rs.Close();
    });
}

// ---------------------------------------------------------------- 502, 503

namespace {

// The field a column of 502 / 503 shows: c - 1, except on 503 of models 17 and 18, where columns 12
// and 13 both show field 11 and column 14 field 12.
int FieldOfColumn(qint16 mmc, int col)
{
    if (mmc == 503 && IsSmallModel()) {
        if (col == 13)
            return 11;
        if (col == 14)
            return 12;
    }
    return col - 1;
}

// The device of a port in table 724; nothing when the port has no row.
std::optional<int> DeviceOf(const QString &portText)
{
    std::optional<int> device;
    ReadStep([&] { // a row that cannot be read counts where the failed open does
        dao::Recordset rs = OpenSheetRows(724, QStringLiteral("port_no = ") + QString::number(qint64(runtime::Val(portText))));
        if (!rs.IsOpen())
            return; // counted in the load or save that runs
        if (!rs.EOF())
            device = dao::IsNull(rs.Value(1)) ? -1 : int(runtime::CLng(rs.Value(1)));
        rs.Close();
    });
    return device;
}

} // namespace

// The default a column of 502 / 503 shows for a port (and an emptied cell saves). From version 3.02
// column 4 of 503 depends on the port's device: option 1 for the devices below, option 2 for others.
QString PortDefault(dao::Recordset &defaults, qint16 mmc, int col, const QString &portText, bool useOption)
{
    if (mmc == 503 && col == 4 && useOption && ActiveVersion >= 302) {
        if (const std::optional<int> device = DeviceOf(portText)) {
            static const QList<int> optionOne = {7, 9, 10, 11, 23, 36, 48};
            return GetDefaultText(defaults, 4, 1, optionOne.contains(*device) ? 1 : 2, vbTrue);
        }
    }
    return GetDefaultText(defaults, qint16(col), 1, 1, 0);
}

void LoadPortValues(qint16 mmc, qint16 index1, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(mmc);
    qint16 m = mmc, t = index1;
    LoadStep([&] { SetPortRows(m, t); });
    const int cols = g->Cols();
    portsheet::LoadPortRows(*g, rs, [&](dao::Recordset *record, int row) {
        const QString port = g->TextMatrix(row, 0);
        for (int col = 2; col < cols; ++col) {
            const int field = FieldOfColumn(mmc, col);
            const bool plain = mmc == 503 && IsSmallModel() && (col == 13 || col == 14);
            const QString fallback = PortDefault(defaults, mmc, col, port, !plain);
            if (!record)
                LoadStep([&] { g->SetTextMatrix(row, col, fallback); });
            else
                ShowNumber(*g, row, col, FieldOf(*record, field), 255, fallback);
        }
    });
    if (mmc == 503 && IsSmallModel()) {
        if (CountryCode == 1)
            LoadStep([&] { g->SetColWidth(10, 0); });
        LoadStep([&] { g->SetColWidth(12, 0); });
    }
    LoadStep([&] { rs.Close(); });
}

void SavePortValues(qint16 mmc, qint16 index1, dao::Recordset &defaults)
{
    Q_UNUSED(index1);
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int first = g->FixedRows();
    const int cols = g->Cols();
    writes::UpdateOrAdd(
        mmc, {0}, g->Rows() - first, [&](int i) { return QVariantList{qint64(runtime::Val(g->TextMatrix(first + i, 0)))}; },
        [&](dao::Recordset &rs, int i, bool) {
            const int row = first + i;
            const SavingRow saving(row);
            const QString port = g->TextMatrix(row, 0);
            for (int col = 2; col < cols; ++col) {
                // Column 12 of 503 on models 17 and 18 is hidden; column 13 shows and writes its field.
                if (mmc == 503 && IsSmallModel() && col == 12)
                    continue;
                const bool plain = mmc == 503 && IsSmallModel() && (col == 13 || col == 14);
                // An emptied cell saves the default the load shows for it, 255 where there is none.
                const QString fallback = PortDefault(defaults, mmc, col, port, !plain);
                const QVariant blank = fallback.isEmpty() ? QVariant(255) : QVariant(qint64(runtime::Val(fallback)));
                SaveNumberCell(rs, FieldOfColumn(mmc, col), *g, row, col, 0, 254, blank);
            }
        },
        writes::ChangedRowsFrom(first));
}

// ---------------------------------------------------------------- 504

void Load504(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(504);
    // The second setting is shown as an item text, its default the text of code 0, so that the code
    // stored never depends on the language.
    if (!HasRecord(rs)) {
        LoadStep([&] { g->SetTextMatrix(1, 0, Default504); });
        LoadStep([&] { g->SetTextMatrix(1, 1, GetItemText(items, 0)); });
    } else {
        ShowNumber(*g, 1, 0, FieldOf(rs, 0), 255, Default504);
        const QVariant code = FieldOf(rs, 1);
        LoadStep([&] { ShowStored(*g, 1, 1, CodeShown(items, code, 0), code); });
    }
    LoadStep([&] { rs.Close(); });
}

void Save504(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    writes::Rewrite(
        504, QString(), {}, 1, [](int) { return QVariantList(); },
        [&](dao::Recordset &rs, int, bool) {
            const SavingRow saving(1);
            SaveNumberCell(rs, 0, *g, 1, 0, 0, 254, 33);
            SaveCodeCell(rs, 1, *g, 1, 1, items, 504, 0);
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(1)); // a second record stays as it is
}

// ---------------------------------------------------------------- 505

namespace {

// The day of the week as the system counts it: 0 Sunday, 1 Monday ... 6 Saturday.
int WeekdayCode(const QDate &date)
{
    return date.dayOfWeek() % 7;
}

// The clock's value of a field of 505; nothing for a field beyond the minute.
std::optional<int> ClockValue(int field)
{
    const QDateTime now = osclock::Now();
    switch (field) {
    case 0: return now.date().year() - 2000;
    case 1: return now.date().month();
    case 2: return now.date().day();
    case 3: return WeekdayCode(now.date());
    case 4: return now.time().hour();
    case 5: return now.time().minute();
    default: return std::nullopt;
    }
}

struct Range {
    int low;
    int high;
};
// What each cell of 505 accepts: year, month, day, (day of the week: a choice), hour, minute.
Range Range505(int col)
{
    switch (col) {
    case 0: return {2000, 2254};
    case 1: return {1, 12};
    case 2: return {1, 31};
    case 4: return {0, 23};
    case 5: return {0, 59};
    default: return {0, 254};
    }
}

} // namespace

QStringList ClockShown505(dao::Recordset &items)
{
    const QDateTime now = osclock::Now();
    return {now.toString(QStringLiteral("yyyy")), now.toString(QStringLiteral("MM")),
            now.toString(QStringLiteral("dd")),   GetItemText(items, qint16(WeekdayCode(now.date()))),
            now.toString(QStringLiteral("HH")),   now.toString(QStringLiteral("mm"))};
}

void Load505(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(505);
    LoadStep([&] { g->Clear(1); });
    if (!HasRecord(rs)) {
        const QStringList shown = ClockShown505(items);
        for (int c = 0; c < shown.size(); ++c)
            LoadStep([&] { g->SetTextMatrix(1, c, shown[c]); });
    } else {
        const int cols = g->Cols();
        for (int col = 0; col < cols; ++col) {
            const QVariant value = FieldOf(rs, col);
            if (col == 3)
                LoadStep([&] { ShowStored(*g, 1, 3, CodeShown(items, value, -1), value); });
            else
                ShowNumber(*g, 1, col, value, 255, QString(), col == 0 ? 2000 : 0);
        }
    }
    LoadStep([&] { rs.Close(); });
}

void Save505(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int cols = g->Cols();
    writes::Rewrite(
        505, QString(), {}, 1, [](int) { return QVariantList(); },
        [&](dao::Recordset &rs, int, bool) {
            const SavingRow saving(1);
            for (int col = 0; col < cols; ++col) {
                // An emptied cell takes the clock's value, read when it is saved.
                const std::optional<int> now = ClockValue(col);
                if (col == 3) {
                    SaveCodeCell(rs, 3, *g, 1, 3, items, 505, now ? QVariant(*now) : QVariant());
                    continue;
                }
                const Range range = Range505(col);
                SaveNumberCell(rs, col, *g, 1, col, range.low, range.high, now ? QVariant(*now) : QVariant(),
                               col == 0 ? 2000 : 0);
            }
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(1));
}

// ---------------------------------------------------------------- 506

namespace {

// The defaults of a tone from its item_info digits: the kind, then four values of three digits.
struct ToneDefaults {
    bool has = false;
    int kind = 0;
    int values[4] = {0, 0, 0, 0};
};

ToneDefaults DefaultsOfTone(int tone)
{
    ToneDefaults d;
    const QString digits = ItemData(506, tone, false);
    if (digits.isEmpty())
        return d;
    d.has = true;
    d.kind = int(runtime::Val(digits.left(1)));
    for (int k = 0; k < 4; ++k)
        d.values[k] = int(runtime::Val(digits.mid(1 + 3 * k, 3)));
    return d;
}

} // namespace

QStringList ToneShown506(dao::Recordset &items, dao::Recordset *record, int tone)
{
    if (!record) {
        // No stored row: the defaults of this tone, or empty cells when no reference row applies.
        const ToneDefaults d = DefaultsOfTone(tone);
        if (!d.has)
            return QStringList(5, QString());
        QStringList shown{GetItemText(items, qint16(d.kind))};
        for (int value : d.values)
            shown << QString::number(value);
        return shown;
    }
    const QVariant kind = FieldOf(*record, 1);
    QStringList shown{dao::IsNull(kind) ? QString() : CodeShown(items, kind, -1)};
    for (int field = 2; field <= 5; ++field)
        shown << NumberShown(FieldOf(*record, field), INT_MIN);
    return shown;
}

void Load506(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(506);
    const int rows = g->Rows();
    for (int row = g->FixedRows(); row < rows; ++row) {
        const int tone = int(runtime::Val(g->TextMatrix(row, 0)));
        const bool found = FindRecord(rs, QStringLiteral("tone_no=") + QString::number(tone));
        const QStringList shown = ToneShown506(items, found ? &rs : nullptr, tone);
        if (!found) {
            for (int k = 0; k < 5; ++k)
                LoadStep([&] { g->SetTextMatrix(row, 2 + k, shown.value(k)); });
            continue;
        }
        for (int col = 2; col <= 6; ++col) {
            LoadStep([&] { ShowStored(*g, row, col, shown.value(col - 2), FieldOf(rs, col - 1)); });
        }
    }
    LoadStep([&] { rs.Close(); });
}

void Save506(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int first = g->FixedRows();
    // Only the tones the sheet lists are replaced: rows of tones of other models and versions stay.
    writes::Rewrite(
        506, QString(), {0}, g->Rows() - first,
        [&](int i) { return QVariantList{qint64(runtime::Val(g->TextMatrix(first + i, 0)))}; },
        [&](dao::Recordset &rs, int i, bool) {
            const int row = first + i;
            const SavingRow saving(row);
            const ToneDefaults d = DefaultsOfTone(int(runtime::Val(g->TextMatrix(row, 0))));
            SaveCodeCell(rs, 1, *g, row, 2, items, 506, d.has ? QVariant(d.kind) : QVariant(0));
            for (int k = 0; k < 4; ++k)
                SaveNumberCell(rs, 2 + k, *g, row, 3 + k, 0, 999, d.has ? QVariant(d.values[k]) : QVariant());
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(first));
}

// ---------------------------------------------------------------- 507

void Load507(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(507, TenantWhere(index1));
    LoadStep([&] { g->Clear(1); });
    const int rows = g->Rows(), cols = g->Cols();
    for (int row = g->FixedRows(); row < rows; ++row) {
        const bool found = FindRecord(rs, QStringLiteral("week_no =") + QString::number(row - 3));
        if (!found)
            continue;
        for (int col = g->FixedCols(); col < cols; ++col)
            ShowNumber(*g, row, col, FieldOf(rs, col + 1), 255);
    }
    if (SystemModel > 16 && SystemModel < 30) {
        for (int c = 21; c <= 24; ++c)
            LoadStep([&] { g->SetColWidth(c, 0); });
        for (int c = 1; c <= 4; ++c)
            LoadStep([&] { g->SetTextMatrix(0, c, GetLangText(9225)); });
    }
    LoadStep([&] { rs.Close(); });
}

void Save507(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const int first = g->FixedRows(), cols = g->Cols();
    writes::Rewrite(
        507, TenantWhere(index1), {0, 1}, g->Rows() - first,
        [&](int i) {
            return QVariantList{index1, first + i - 3};
        },
        [&](dao::Recordset &rs, int i, bool) {
            const int row = first + i;
            const SavingRow saving(row);
            for (int c = g->FixedCols(); c + 1 < cols; c += 2) {
                const bool blank1 = Blank(g->TextMatrix(row, c)), blank2 = Blank(g->TextMatrix(row, c + 1));
                if (blank1 != blank2 && AnyCellChanged(*g, {row, row, c, c + 1})) {
                    FailRow(row, PairHalfText(*g, c, c + 1));
                    continue;
                }
                // Odd columns hold hours, even ones minutes.
                SaveNumberCell(rs, c + 1, *g, row, c, 0, 23, 255);
                SaveNumberCell(rs, c + 2, *g, row, c + 1, 0, 59, 255);
            }
        },
        writes::KeepUnmatched,
        writes::ChangedRowsFrom(first)); // weekdays the sheet does not show, and repeated ones, stay as stored
}

// ---------------------------------------------------------------- 508

void Load508(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(508, TenantWhere(index1));
    LoadStep([&] { g->Clear(1); });
    if (!HasRecord(rs)) {
        LoadStep([&] { g->SetTextMatrix(1, 0, Default508); });
        LoadStep([&] { g->SetTextMatrix(1, 1, Default508); });
    } else {
        ShowNumber(*g, 1, 0, FieldOf(rs, 2), 32767, Default508);
        ShowNumber(*g, 1, 1, FieldOf(rs, 1), 255, Default508);
    }
    LoadStep([&] { rs.Close(); });
}

void Save508(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    // Fields 3 to 13 are not on the sheet: the tenant's record keeps them.
    writes::Rewrite(
        508, TenantWhere(index1), {0}, 1, [&](int) { return QVariantList{index1}; },
        [&](dao::Recordset &rs, int, bool) {
            const SavingRow saving(1);
            SaveNumberCell(rs, 1, *g, 1, 1, 0, 254, 100);
            SaveNumberCell(rs, 2, *g, 1, 0, 0, 32766, 100);
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(1));
}

} // namespace mmc500
