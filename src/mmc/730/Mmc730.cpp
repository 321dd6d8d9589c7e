// MMC 730 named entries, 731 card positions, 732 tenant entry tables, 733 plans and 734 value tables.
//
// Table 730: 0 entry_no, 1 tenant_no, 2 name (10 bytes), 3 number - 1 (255 none). Grid row r shows
// entry r - 1; a save packs the tenant's named entries from 0.
// Table 731: 0 cabinet_no, 1 slot_no. A stored position shows the item text of code 1 (kept), any
// other text drops it on saving.
// Table 732: 0 tenant_no, 1 table_no, 2 entry_no, 3 text (4 bytes), 4 kind (item code), 5 target
// (by kind: 2 a group counted from GroupPortBase, 6 a plan index shown "Pnn", 4/7/8 none shown
// "B"/"C"/"D", others a port). A save packs the table's entries that have a text.
// Table 733: 0 tenant_no, 1 plan_no, field k of grid column k - 1 (kinds hidden before each
// destination). Table 734: 0 tenant_no, 1 table_no, 2-6 five values - 1.
//
// A cell the user left keeps its stored value (Null, 255, 32767, codes without an item text); an
// untouched sheet writes nothing.
#include "mmc/730/Mmc730Group.h"
#include "mmc/730/SheetSupport.h"

#include "mmc/common/PortSheet.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

namespace mmc730 {
namespace {

constexpr int KindGroup = 2;
constexpr int KindPlan = 6;

// The letter a kind without a number shows ("" for the other kinds).
QString LetterOfKind(qint64 kind)
{
    switch (kind) {
    case 4: return QStringLiteral("B");
    case 7: return QStringLiteral("C");
    case 8: return QStringLiteral("D");
    default: return QString();
    }
}

// Pads to two digits: index 0 gives "P01", 8 gives "P09" and 9 gives "P10". TargetValue reads the
// number back from the two characters after the letter.
QString PlanText(qint64 index)
{
    return (index < 9 ? QStringLiteral("P0") : QStringLiteral("P")) + N(index + 1);
}

// A stored kind as a number (-1 for Null or 255). A kind field may hold any 16-bit value (65535 too),
// which is no kind and shows no letter.
qint64 KindCode(const QVariant &kind)
{
    return IsNotSetByte(kind) ? -1 : runtime::CLng(kind);
}

// The text of a destination of kind `kind` (a stored kind; Null or 255: none).
QString TargetText(const QVariant &kind, const QVariant &target, qint16 tenant)
{
    // A destination that is not set still shows B, C or D when its kind has a letter, and nothing
    // otherwise. The plan and group kinds must be told apart before the port lookup, since their
    // stored numbers are not ports.
    const qint64 k = KindCode(kind);
    if (IsNotSetWord(target))
        return LetterOfKind(k);
    const qint64 v = runtime::CLng(target);
    if (k == KindPlan)
        return PlanText(v);
    const qint64 port = k == KindGroup ? v + GroupPortBase() : v;
    return runtime::Trim(portsheet::StationOfPort(QVariant(port), tenant));
}

// The stored destination of a changed cell for `kind` (nothing when refused).
std::optional<QVariant> TargetValue(const QString &text, const QVariant &kind, qint16 tenant, const QString &where)
{
    // 32767 is the stored form of no destination. It stands both for an emptied cell and for the
    // letter of a kind that has no number, which is why TargetText needs the kind to tell them
    // apart.
    if (text.isEmpty())
        return QVariant(32767);
    const qint64 k = KindCode(kind);
    // A letter is taken only if it belongs to the row's own kind: "b" is accepted for kind 4,
    // while for kind 7 it goes on to the station lookup.
    if (!LetterOfKind(k).isEmpty() && text.compare(LetterOfKind(k), Qt::CaseInsensitive) == 0)
        return QVariant(32767);
    if (k == KindPlan) {
        // "P07" gives 7 and is stored as 6. Val returns 0 where no digits follow the letter, so
        // the lower limit also catches a bare "P".
        const double n = runtime::Val(text.mid(1, 2));
        if (!text.startsWith(QLatin1Char('P'), Qt::CaseInsensitive) || n < 1 || n > 99) {
            RefuseNumber(text, 1, 99, where);
            return std::nullopt;
        }
        return QVariant(int(n) - 1);
    }
    const std::optional<PortRow> row = PortOfNumber(text, tenant);
    if (!row) {
        RefuseStation(text, tenant, where);
        return std::nullopt;
    }
    // The reverse of TargetText: the port must lie at or above the base and its device must be 101
    // to 103. With a base of 500, port 503 is stored as 3 and shown from 503 again.
    if (k == KindGroup) {
        const qint16 base = GroupPortBase();
        if (row->port < base || row->device < 101 || row->device > 103) {
            RefuseGroup(text, tenant, where);
            return std::nullopt;
        }
        return QVariant(row->port - base);
    }
    return QVariant(row->port);
}

// The kind code a row's destination is read with: the stored kind of a cell the user left, else the
// code of its text (-1 when it names no kind).
QVariant KindOf(dao::Recordset &items, const grid::FlexGrid &g, int r, int c)
{
    // The stored kind comes first because its cell may show a bare code or nothing, from which the
    // kind could not be read back.
    if (const std::optional<QVariant> stored = StoredValue(g, r, c))
        return *stored;
    const QString text = runtime::Trim(g.TextMatrix(r, c));
    // KindCode turns 255 into -1, so the destination of a row with an empty or unknown kind is
    // read as a plain port.
    if (text.isEmpty() || !portsheet::IsItemText(items, text))
        return QVariant(255);
    return QVariant(int(GetItemCode(items, text)));
}

// The text of a stored code, looked up `offset` codes further on in the item texts. A code without
// an item text shows as its own number, without the offset, so the user still sees that something
// is stored.
QString CodedOrEmpty(dao::Recordset &items, const QVariant &v, int offset = 0)
{
    if (IsNotSetByte(v))
        return QString();
    const QString text = GetItemText(items, qint16(runtime::CLng(v) + offset));
    return text.isEmpty() ? runtime::CStr(v) : text;
}

} // namespace

// ---------------------------------------------------------------- 730

QPair<QString, QString> EntryTexts730(const QVariant &name, const QVariant &number)
{
    // Without a name the entry counts as empty, so its number is hidden as well, even if one is
    // stored.
    if (StoredText(name).isEmpty())
        return {};
    return {runtime::CStr(name), PlusOne(number)};
}

// Fills the sheet by looking up each grid row's entry rather than by walking the records, so gaps
// in the stored numbering stay visible as empty rows until a save closes them.
void Load730(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 730 WHERE tenant_no =") + N(index1));
    LoadStep([&] { g->Clear(1); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] { g->SetTextMatrix(r, 0, N(r)); });
        // An entry that is not stored shows empty cells: left so, it writes nothing.
        g->SetTextMatrix(r, 1, QString());
        g->SetTextMatrix(r, 2, QString());
        if (!FindRecordUnlessEmpty(rs, QStringLiteral("entry_no =") + N(r - 1)))
            continue;
        LoadStep([&] {
            // Each text goes in together with the raw value it came from; that pairing is what
            // lets a save keep the stored value of a cell the user left.
            const QVariant name = rs.Value(2), number = rs.Value(3);
            const auto [nameText, numberText] = EntryTexts730(name, number);
            ShowStored(*g, r, 1, nameText, name);
            ShowStored(*g, r, 2, numberText, number);
        });
    }
    LoadStep([&] { rs.Close(); });
}

// Writes the tenant's named entries, numbered without gaps. The callback builds the record wanted
// for one grid row, or returns false to leave the row out.
void Save730(qint16 index1)
{
    SaveRows(
        QStringLiteral("SELECT * FROM 730 WHERE tenant_no =") + N(index1), {0, 1}, 1, 2,
        [&](grid::FlexGrid &g, int r, int n, Wanted &w) {
            const QString name = runtime::Trim(g.TextMatrix(r, 1));
            const QString number = runtime::Trim(g.TextMatrix(r, 2));
            if (name.isEmpty()) {
                // A number without a name cannot be stored, so it is reported; a row with both
                // cells empty is simply left out.
                if (!number.isEmpty())
                    RefuseNameless(number);
                return false;
            }
            w.fields = {{0, n}, {1, index1}};
            if (auto v = CellValue(g, r, 1, Text(10, QVariant())))
                w.fields.insert(2, *v);
            if (auto v = CellValue(g, r, 2, Number(1, 0, 254, 255, ColumnName(g, 2))))
                w.fields.insert(3, *v);
            // The source names the record the row was loaded from, while field 0 holds its new
            // number. If entries 0 and 2 are named, the latter, on grid row 3, is saved as entry 1
            // with source entry 2.
            w.source = {{0, r - 1}, {1, index1}};
            return true;
        },
        Wanted{{{0, 0}, {1, index1}, {2, QVariant()}, {3, 255}}, {}}); // the tenant keeps one empty entry
}

// ---------------------------------------------------------------- 731

void Load731(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 731 ORDER BY cabinet_no,slot_no"));
    LoadStep([&] { g->Clear(1); });
    int next = g->FixedRows();
    LoadStep([&] {
        // Makes room for all the records first. Those without a cabinet or slot are skipped
        // without moving `next`, so the row count is cut back to the filled rows after the loop.
        g->SetRows(g->FixedRows() + (rs.IsOpen() ? rs.RecordCount() : 0));
        for (; rs.IsOpen() && !rs.EOF(); rs.MoveNext()) {
            const QVariant cabinet = rs.Value(0), slot = rs.Value(1);
            if (IsNotSetByte(cabinet) || IsNotSetByte(slot))
                continue;
            ShowStored(*g, next, 0, PlusOne(cabinet), cabinet);
            ShowStored(*g, next, 1, PlusOne(slot), slot);
            g->SetTextMatrix(next, 2, QStringLiteral("AA"));
            // A stored position is one that is in use: it shows (and keeps) the text of code 1.
            ShowStored(*g, next, 3, GetItemText(items, 1), 1);
            ++next;
        }
    });
    LoadStep([&] { g->SetRows(next); });
    LoadStep([&] { rs.Close(); });
}

// A row is saved only while column 3 still shows the item text of code 1. Both sides are trimmed
// before comparing, so padding in the item text does not drop a position.
void Save731(dao::Recordset &items)
{
    const QString used = runtime::Trim(GetItemText(items, 1));
    SaveRows(QStringLiteral("SELECT * FROM 731"), {0, 1}, 0, 3, [&](grid::FlexGrid &g, int r, int, Wanted &w) {
        if (runtime::Trim(g.TextMatrix(r, 3)) != used)
            return false;
        // Cabinet and slot are both the key and the first two grid columns, so here column and
        // field numbers agree, unlike on the other sheets of this file.
        for (int c = 0; c <= 1; ++c)
            if (auto v = CellValue(g, r, c, Number(1, 0, 254, QVariant(), ColumnName(g, c))))
                w.fields.insert(c, *v);
        return true;
    });
}

// ---------------------------------------------------------------- 732

QString TargetText732(const QVariant &kind, const QVariant &target, qint16 tenant)
{
    // Makes the file-local TargetText callable from outside this file.
    return TargetText(kind, target, tenant);
}

// Shows one table of one tenant, entry r - 1 on grid row r. The three cells are emptied before the
// lookup, so a row without a record does not keep an earlier text.
void Load732(qint16 index1, qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 732 WHERE tenant_no = ") + N(index1) + QStringLiteral(" and table_no = ") +
                       N(index2));
    LoadStep([&] { g->Clear(1); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] { g->SetTextMatrix(r, 0, N(r)); });
        for (int c = 1; c <= 3; ++c)
            g->SetTextMatrix(r, c, QString());
        if (!FindRecordUnlessEmpty(rs, QStringLiteral("entry_no =") + N(r - 1)))
            continue;
        LoadStep([&] {
            // The destination can only be read with the kind of the same record: a stored 4 is
            // "P05" for kind 6, but a port for a kind that has no rule of its own.
            const QVariant text = rs.Value(3), kind = rs.Value(4), target = rs.Value(5);
            ShowStored(*g, r, 1, StoredText(text), text);
            ShowStored(*g, r, 2, CodedOrEmpty(items, kind), kind);
            ShowStored(*g, r, 3, TargetText(kind, target, index1), target);
        });
    }
    LoadStep([&] { rs.Close(); });
}

// Saves the rows that have a text in column 1, renumbered from 0 in grid order. A kind or
// destination on a row without that text is not saved.
void Save732(qint16 index1, qint16 index2, dao::Recordset &items)
{
    SaveRows(
        QStringLiteral("SELECT * FROM 732 WHERE tenant_no = ") + N(index1) + QStringLiteral(" and table_no = ") + N(index2),
        {0, 1, 2}, 1, 3,
        [&](grid::FlexGrid &g, int r, int n, Wanted &w) {
            if (runtime::Trim(g.TextMatrix(r, 1)).isEmpty())
                return false;
            w.fields = {{0, index1}, {1, index2}, {2, n}};
            if (auto v = CellValue(g, r, 1, Text(4, QVariant())))
                w.fields.insert(3, *v);
            if (auto v = CellValue(g, r, 2, Code(items, 0, 0, ColumnName(g, 2))))
                w.fields.insert(4, *v);
            // The kind is taken from the row as it stands now, so a destination typed after
            // changing the kind is checked against the new kind.
            const QVariant kind = KindOf(items, g, r, 2);
            const QString where = ColumnName(g, 3);
            if (auto v = CellValue(g, r, 3, [&](const QString &t) { return TargetValue(t, kind, index1, where); }))
                w.fields.insert(5, *v);
            // Grid row r was loaded from entry r - 1, whereas `n` can be lower once rows above are
            // left out.
            w.source = {{0, index1}, {1, index2}, {2, r - 1}};
            return true;
        },
        Wanted{{{0, index1}, {1, index2}, {2, 0}, {3, QVariant()}, {4, 0}, {5, 32767}}, {}}); // one empty entry stays
}

// ---------------------------------------------------------------- 733

namespace {

// How a column's stored number turns into its text and back. Shown columns display the stored
// value plus one, Plain columns the value itself; Kind and Choice go through item texts, and
// Destination depends on the kind in the column to its left.
enum class PlanColumn { Shown, Kind, Destination, Plain, Choice, Other };

PlanColumn PlanColumnOf(int c)
{
    switch (c) {
    case 10:
    case 13:
    case 16:
    case 19: return PlanColumn::Kind;
    case 11:
    case 14:
    case 17:
    case 20: return PlanColumn::Destination;
    case 21:
    case 24: return PlanColumn::Plain;
    case 22: return PlanColumn::Choice;
    // The remaining columns from 1 to 25, such as 12, 15 and 23, hold numbers shown plus one;
    // anything outside that range is neither loaded nor saved.
    default: return c >= 1 && c <= 25 ? PlanColumn::Shown : PlanColumn::Other;
    }
}

// The choices sit 20 codes further on in the item texts: a stored 1 shows the text of code 21.
// Loading and saving must use the same offset.
constexpr int ChoiceOffset = 20;

} // namespace

// Unlike on 732, a destination that is not set shows nothing here, not even the letter of its
// kind.
QString DestinationText733(const QVariant &kind, const QVariant &target, qint16 tenant)
{
    return IsNotSetNumber(target) ? QString() : TargetText(kind, target, tenant);
}

// Shows the tenant's plans below two title rows, so grid row 2 is plan 0 and is labelled 1. Plans
// without a record show the default texts, set without a stored value behind them.
void Load733(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    // The records of all tenants are opened here, so the lookup below has to match the tenant as
    // well as the plan.
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 733"));
    LoadStep([&] { g->Clear(1); });
    const auto defaultText = [&](int c) { return GetDefaultText(defaults, qint16(c), 1, 1, 0); };
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] { g->SetTextMatrix(r, 0, N(r - 1)); });
        const bool found =
            FindRecordUnlessEmpty(rs, QStringLiteral(" tenant_no = ") + N(index1) + QStringLiteral(" and plan_no =") + N(r - 2));
        const int last = std::min(g->Cols() - 1, 25);
        for (int c = 1; c <= last; ++c) {
            LoadStep([&] {
                if (!found) {
                    g->SetTextMatrix(r, c, defaultText(c));
                    return;
                }
                // Fields 0 and 1 are the tenant and the plan, so column c reads field c + 1:
                // column 1 is field 2.
                const QVariant v = rs.Value(c + 1);
                QString text;
                // A choice that is not set shows the default text, but ShowStored below still gets
                // the stored value, not the default.
                if (IsNotSetNumber(v)) {
                    text = PlanColumnOf(c) == PlanColumn::Choice ? defaultText(c) : QString();
                } else {
                    switch (PlanColumnOf(c)) {
                    case PlanColumn::Shown: text = PlusOne(v); break;
                    case PlanColumn::Kind: text = CodedOrEmpty(items, v); break;
                    // Field c belongs to the column on the left, which holds the kind: the
                    // destination in column 11 is field 12 and its kind is field 11.
                    case PlanColumn::Destination: text = DestinationText733(rs.Value(c), v, index1); break;
                    case PlanColumn::Plain: text = runtime::CStr(v); break;
                    case PlanColumn::Choice: text = CodedOrEmpty(items, v, ChoiceOffset); break;
                    case PlanColumn::Other: return;
                    }
                }
                ShowStored(*g, r, c, text, v);
            });
        }
    }
    // Models 17 to 29 get other captions for columns 2, 3 and 23, and columns 4 to 7 are hidden.
    if (SystemModel > 16 && SystemModel < 30) {
        LoadStep([&] {
            g->SetTextMatrix(0, 2, GetLangText(9227));
            g->SetTextMatrix(0, 3, GetLangText(9227));
            g->SetTextMatrix(1, 2, GetLangText(9222));
            g->SetTextMatrix(1, 3, GetLangText(8342));
            g->SetTextMatrix(0, 23, GetLangText(9228));
            // The column's two-line caption no longer spans both title rows: its second line stays below.
            QString below = g->TextMatrix(1, 23);
            // Where the caption has no line break, indexOf returns -1 and mid(0) keeps the whole
            // text.
            below = below.mid(below.indexOf(QLatin1Char('\n')) + 1);
            g->SetTextMatrix(1, 23, below.remove(QLatin1Char('\r')).trimmed());
        });
        for (int c = 4; c <= 7; ++c)
            LoadStep([&] { g->SetColWidth(c, 0); });
    }
    // Hidden by width only: the kind cells keep their texts, which Save733 reads through KindOf to
    // interpret the destination beside each one.
    for (int c : {10, 13, 16, 19})
        LoadStep([&] { g->SetColWidth(c, 0); });
    LoadStep([&] { rs.Close(); });
}

// Plans are not packed: each row handed to the callback is wanted, and its plan number comes from
// its position, r - 2, as in Load733.
void Save733(qint16 index1, dao::Recordset &items)
{
    SaveRows(
        QStringLiteral("SELECT * FROM 733 WHERE tenant_no =") + N(index1), {0, 1}, 1, 25,
        [&](grid::FlexGrid &g, int r, int, Wanted &w) {
            w.fields = {{0, index1}, {1, r - 2}};
            for (int c = 1; c <= std::min(g.Cols() - 1, 25); ++c) {
                const QString where = ColumnName(g, c);
                Converter convert;
                switch (PlanColumnOf(c)) {
                case PlanColumn::Shown: convert = Number(1, 0, 254, 255, where); break;
                case PlanColumn::Kind: convert = Code(items, 0, 0, where); break;
                case PlanColumn::Destination: {
                    const QVariant kind = KindOf(items, g, r, c - 1);
                    // The kind and the caption are captured by value because the converter is
                    // called after the block that declares the kind has ended.
                    convert = [=](const QString &t) { return TargetValue(t, kind, index1, where); };
                    break;
                }
                case PlanColumn::Plain: convert = Number(0, 0, 254, 255, where); break;
                case PlanColumn::Choice: convert = Code(items, ChoiceOffset, 255, where); break;
                // Goes on to the next column, so CellValue is never called with an empty
                // converter.
                case PlanColumn::Other: continue;
                }
                if (auto v = CellValue(g, r, c, convert))
                    w.fields.insert(c + 1, *v);
            }
            return true;
        },
        {}, KeepUnlisted::Yes);
}

// ---------------------------------------------------------------- 734

void Load734(qint16 index1)
{
    // As on 733, grid row 2 is table 0 and is labelled 1.
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 734 WHERE tenant_no =") + N(index1));
    LoadStep([&] { g->Clear(1); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] { g->SetTextMatrix(r, 0, N(r - 1)); });
        const bool found = FindRecordUnlessEmpty(rs, QStringLiteral("table_no =") + N(r - 2));
        for (int c = g->FixedCols(); c < g->Cols(); ++c) {
            LoadStep([&] {
                if (!found) {
                    // A table without a record shows its number in the first column that is not
                    // fixed and leaves the others empty. Where no column is fixed, this matches a
                    // stored row: table 0 shows 1 from field 1 plus one.
                    g->SetTextMatrix(r, c, c == g->FixedCols() ? N(r - 1) : QString());
                    return;
                }
                const QVariant v = rs.Value(c + 1);
                ShowStored(*g, r, c, PlusOne(v), v);
            });
        }
    }
    LoadStep([&] { rs.Close(); });
}

void Save734(qint16 index1)
{
    SaveRows(
        QStringLiteral("SELECT * FROM 734 WHERE tenant_no =") + N(index1), {0, 1}, 0, -1,
        [&](grid::FlexGrid &g, int r, int, Wanted &w) {
            // The table number comes from the row's position below the title rows, not from the
            // text in column 0.
            w.fields = {{0, index1}, {1, r - g.FixedRows()}};
            // Column 0, where the layout does not fix it, shows the table number: it is not typed over.
            for (int c = std::max(1, g.FixedCols()); c < g.Cols(); ++c)
                if (auto v = CellValue(g, r, c, Number(1, 0, 254, 255, ColumnName(g, c))))
                    w.fields.insert(c + 1, *v);
            return true;
        },
        {}, KeepUnlisted::Yes);
}

} // namespace mmc730
