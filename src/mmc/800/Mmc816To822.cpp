// MMC 816 (a two-way choice and a packed pair of settings per row), 820, 8201 and 8202 (numbered
// entries with a text, addresses and a setting), 821 (a setting per card) and 822 (the kind of each
// port, which also sets the port's device in tables 724 and 9991).
//
// Table 816, one record: 0 the choice of the group selector (1: its second entry)
//                        r  row r: bits 0-3 the code of column 2, bits 4-7 that of column 3; 255: none
// Table 820:  0 text  1 entry_no
// Table 8201: 0 text  1 entry_no  2 (not used)  3-26 six addresses of four parts (columns 2-7)
// Table 8202: 0 text  1 entry_no  2 (not used)  3-6 an address (column 2)  7 item code (column 3)
// Table 821, one record per listed card: 0 cabinet_no  1 slot_no  2 item code (Null or 255: code 0)
// Table 822, one record per port whose kind a save changed: 0 port_no  1 kind code 0-11 (Null, above 11: 0)
#include "mmc/800/Mmc800Group.h"
#include "mmc/800/Sheets800.h"
#include "mmc/common/CardPlaceCells.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>
#include <QSet>
#include <QSignalBlocker>

using namespace sheets800;

namespace mmc800 {

// ---------------------------------------------------------------- 816

// Rows 4, 5 and 10 of MMC 816 are never shown (group 3 has positions 0-2, group 4 positions 0-3).
bool Hidden816(int row)
{
    // Load816 repeats these three row numbers when it sets the heights to 0, so the two lists have
    // to change together. Save816 goes by this one: a row named here is saved without a look at
    // its cells.
    return row == 4 || row == 5 || row == 10;
}

// Gives the index for the group selector. No record at all gives the second entry, while a record
// whose choice is unset or 0 gives the first; other stored values, such as 2, also show as the
// second. Several stored values thus share one entry, and the index alone cannot tell them apart.
int Choice816(dao::Recordset *record)
{
    if (!record)
        return 1;
    const QVariant choice = FieldOf(*record, 0);
    return IsNotSetByte(choice) || runtime::CInt(choice) == 0 ? 0 : 1;
}

// One stored byte feeds two cells, so the column decides which half is read. An unset byte, or no
// record, takes the default text of the same row and column instead.
QString Text816(dao::Recordset &items, dao::Recordset &defaults, int row, int col, dao::Recordset *record)
{
    const QVariant v = record ? FieldOf(*record, row) : QVariant();
    if (IsNotSetByte(v))
        return GetDefaultText(defaults, qint16(row), qint16(col), 1, 0);
    const int packed = runtime::CInt(v);
    // The low four bits belong to column 2 and the high four to column 3: 35 is 2 * 16 + 3, so
    // column 2 gets code 35 & 15 = 3 and column 3 gets (35 & 240) / 16 = 2.
    return portsheet::CodedTextAt(row, col, items, col == 2 ? packed & 15 : (packed & 240) / 16, 0);
}

void Load816(dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    QComboBox *box = GroupBox();
    if (!g || !box)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 816"));
    bool has = false;
    LoadStep([&] { has = !rs.EOF(); });
    LoadStep([&] {
        // Setting the index would emit the combo box's change signals; they are held back until
        // this step ends, so that loading does not look like a choice made by the user.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(Choice816(has ? &rs : nullptr));
        // The choice is data: remembered so that an unchanged one keeps its stored value.
        RememberStored(*box, has ? std::optional<QVariant>(FieldOf(rs, 0)) : std::nullopt);
    });
    // The group number and the position both follow from blocks of five rows: row 5 is group 3,
    // position 4, and row 7 is group 4, position (7 - 1) % 5 = 1.
    int groupNumber = 3;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            g->SetTextMatrix(r, 0, QString::number(groupNumber));
            g->SetTextMatrix(r, 1, QString::number((r - 1) % 5));
            const QVariant v = has ? FieldOf(rs, r) : QVariant();
            for (int c = 2; c <= 3; ++c) {
                // Both cells remember the whole byte, not just their own half, so that Save816 can
                // put it back from column 2 alone when neither cell was changed.
                ShowStored(*g, r, c, Text816(items, defaults, r, c, has ? &rs : nullptr), v);
                // Without a record there is no value to keep. The empty one just remembered is
                // dropped, so that the save codes the default texts on show.
                if (!has)
                    ForgetStored(*g, r, c);
            }
        });
        if (r % 5 == 0)
            ++groupNumber;
    }
    LoadStep([&] {
        // The minimum height goes first, since a minimum above 0 would keep the rows below from
        // being hidden.
        g->SetRowHeightMin(0);
        for (int r : {4, 5, 10})
            if (r < g->Rows())
                g->SetRowHeight(r, 0);
    });
    LoadStep([&] { rs.Close(); });
}

void Save816(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    QComboBox *box = GroupBox();
    if (!g || !box)
        return;
    // No selection (index -1) counts as the first entry, like index 0.
    const int index = box->currentIndex() == 1 ? 1 : 0;
    // The list is positional: the index of an element is its field number. Each grid row therefore
    // has to append exactly one element on whichever path it takes, even if that is nullopt; a row
    // that appended nothing would move the values of the rows after it into the wrong fields.
    Fields fields;
    // An unchanged choice keeps what is stored (Null, 2 and 255 among others).
    if (const std::optional<QVariant> kept = StoredValue(*box))
        fields.append(*kept);
    else
        fields.append(QVariant(index));
    // Turns the text of one cell back into its code. The range 0 to 15 is what fits in half a
    // byte; a text that gives no code yields nullopt.
    const auto half = [&](int r, int c) -> std::optional<int> {
        const std::optional<QVariant> code =
            CodeOf(items, CellText(*g, r, c), ColumnCaption(*g, c), 0, portsheet::CodeRange{0, 15});
        return code ? std::optional<int>(runtime::CInt(*code)) : std::nullopt;
    };
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 816"));
    if (!rs.IsOpen())
        return;
    bool stored = false;
    SaveStep([&] { stored = !rs.EOF(); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        if (Hidden816(r)) {
            // No cell shows these fields: a stored record keeps them, a new one gets "none".
            fields.append(stored ? std::nullopt : std::optional<QVariant>(QVariant(255)));
            continue;
        }
        // The old byte can be reused as a whole only if both halves are unchanged. If one cell was
        // edited, both are coded again from their texts: with 35 stored and column 3 set to code
        // 4, the new byte is 4 * 16 + 3 = 67.
        if (KeepsStoredValue(*g, r, 2) && KeepsStoredValue(*g, r, 3)) {
            fields.append(StoredValue(*g, r, 2));
            continue;
        }
        const std::optional<int> low = half(r, 2), high = half(r, 3);
        // If either half has no code, no byte is built, since the good half alone would overwrite
        // the other with a made-up value.
        fields.append(low && high ? std::optional<QVariant>(QVariant(*high * 16 + *low)) : std::nullopt);
    }
    WriteFirst(rs, fields);
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 820, 8201, 8202

namespace {

// Counted in bytes, not characters: LeftBytes cuts the entry text to this length on saving.
constexpr quint8 EntryTextBytes = 12;

// The number of address columns, which start at grid column 2. Table 820 gets 0, so the address
// loops of Load820 and Save820 do not run for it.
int Addresses(qint16 mmc)
{
    return mmc == 8201 ? 6 : mmc == 8202 ? 1 : 0;
}

// Row 1 has a label of its own and the numbering starts below it, so the number shown equals
// entry_no: row 2 is labelled 1 and is stored as entry 1, while row 1 is entry 0.
QString EntryLabel(int row)
{
    return row == 1 ? GetLangText(9229) : GetLangText(9230) + QLatin1Char(' ') + QString::number(row - 1);
}

} // namespace

void Load820(qint16 mmc, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + QString::number(mmc));
    // A row without a record gets little more than its label below, so texts left by an earlier
    // load have to be removed first.
    LoadStep([&] { g->Clear(1); });
    for (int r = 1; r < g->Rows(); ++r) {
        LoadStep([&] {
            g->SetTextMatrix(r, 0, EntryLabel(r));
            bool found = false;
            LoadStep([&] {
                rs.FindFirst(QStringLiteral("entry_no =") + QString::number(r - 1));
                found = !rs.NoMatch();
            });
            if (!found) {
                // Even an entry without a record shows the item of code 0 here. Save820 knows this
                // text and does not take it as a sign that the entry was filled in.
                if (mmc == 8202)
                    g->SetTextMatrix(r, 3, GetItemText(items, 0));
                return;
            }
            portsheet::ShowText(*g, r, 1, FieldOf(rs, 0), false);
            for (int k = 1; k <= Addresses(mmc); ++k) {
                // Address k takes four fields in a row from 4k - 1: the first has fields 3 to 6,
                // the sixth 23 to 26. It is shown in column k + 1. Save820 uses the same sum.
                const int first = 4 * k - 1;
                QVariantList parts;
                for (int f = first; f < first + 4; ++f)
                    parts << FieldOf(rs, f);
                // The cell remembers the four raw parts as a list, because the joined text may not
                // show what each field held. Save820 unpacks the list in the same order.
                ShowStored(*g, r, k + 1, AddressOf(rs, first), QVariant(parts));
            }
            if (mmc == 8202)
                ShowCode(*g, r, 3, items, FieldOf(rs, 7), 0);
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save820(qint16 mmc, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    // One more than the highest field number of each table: 26 for 8201, 7 for 8202 and 1 for 820.
    const int fieldCount = mmc == 8201 ? 27 : mmc == 8202 ? 8 : 2;
    dao::Recordset rs =
        OpenSheetRows(QStringLiteral("SELECT * FROM ") + QString::number(mmc) + QStringLiteral(" ORDER BY entry_no"));
    if (!rs.IsOpen())
        return;
    // The entries that have a record: each row is written at its own entry number, so an empty entry
    // between two filled ones keeps the entries below it where they are.
    QSet<int> stored;
    SaveStep([&] {
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext())
            if (!dao::IsNull(rs.Value(1)))
                stored.insert(runtime::CInt(rs.Value(1)));
    });
    QList<Fields> rows;
    for (int r = 1; r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const QString text = CellText(*g, r, 1);
        bool filled = false;
        for (int c = 2; c < g->Cols(); ++c)
            filled = filled ||
                     (!CellText(*g, r, c).isEmpty() && !(mmc == 8202 && c == 3 && CellText(*g, r, 3) == GetItemText(items, 0)));
        // An entry that has a record goes on even when its cells were emptied: its text is then
        // written as Null.
        if (text.isEmpty() && !filled && !stored.contains(r - 1))
            continue; // an empty entry without a record stays without one
        // All fields start as nullopt, meaning "leave alone", which differs from an empty
        // QVariant, meaning "write Null". Field 2 is not set below and so stays out of the save.
        Fields fields(fieldCount, std::nullopt);
        fields[0] = CellValue(*g, r, 1, [&] {
            return std::optional<QVariant>(text.isEmpty() ? QVariant() : QVariant(LeftBytes(text, EntryTextBytes)));
        });
        fields[1] = QVariant(r - 1);
        for (int k = 1; k <= Addresses(mmc); ++k) {
            const int first = 4 * k - 1;
            // An unchanged address puts its remembered parts back one by one instead of splitting
            // the shown text again.
            if (const std::optional<QVariant> kept = StoredValue(*g, r, k + 1)) {
                const QVariantList parts = kept->toList();
                for (int i = 0; i < 4 && i < parts.size(); ++i)
                    fields[first + i] = parts[i];
                continue;
            }
            const QString address = CellText(*g, r, k + 1);
            // An address the user cleared is written as Null in all four fields, so that no part
            // of the old one remains.
            if (address.isEmpty()) {
                for (int i = 0; i < 4; ++i)
                    fields[first + i] = QVariant();
            } else if (const auto parts = SplitAddress(address)) {
                for (int i = 0; i < 4; ++i)
                    fields[first + i] = QVariant((*parts)[i]);
            } else {
                // The message names the column and the text that could not be split; none of the
                // four fields is given a value from it.
                SaveFailure(GetLangText(AddressText).arg(ColumnCaption(*g, k + 1), address));
            }
        }
        if (mmc == 8202)
            fields[7] = CellValue(*g, r, 3, [&]() -> std::optional<QVariant> {
                // An emptied setting is saved as code 0, the item that Load820 shows for an entry
                // without a record.
                if (CellText(*g, r, 3).isEmpty())
                    return QVariant(0);
                return CodeOf(items, CellText(*g, r, 3), ColumnCaption(*g, 3));
            });
        rows.append(fields);
    }
    // Field 1, the entry number, is the key by which the rows are matched with the stored records.
    RewriteByKey(rs, {1}, rows);
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 821

QString CardQuery821()
{
    return CardSheetQuery(821, QStringLiteral("(card_id = 20 or (card_id >= 34 and card_id <= 38))"),
                          QStringLiteral("(card_id = 18 or (card_id >= 47 and card_id <= 51))"));
}

// A null record is allowed: Load821 passes one for a listed card without a stored setting, which
// then shows the item of code 0.
QString Text821(dao::Recordset &items, dao::Recordset *record)
{
    return record ? portsheet::CodedText(items, FieldOf(*record, 2), 0, 0) : GetItemText(items, 0);
}

void Load821(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset settings, cards;
    settings = OpenSheetRows(QStringLiteral("SELECT * FROM 821"));
    bool settingsOpen = settings.IsOpen();
    cards = OpenSheetRows(CardQuery821());
    const bool listed = cards.IsOpen();
    // Starts as true so that a table whose state could not be read counts as empty, which on line
    // means that no rows are shown.
    bool empty = true;
    if (settingsOpen)
        LoadStep([&] { empty = settings.EOF(); });
    // No stored settings on line, or a card list that cannot be read: no rows, and nothing deleted.
    if (!settingsOpen || !listed || (empty && OnlineFlag == vbTrue)) {
        LoadStep([&] { g->SetRows(g->FixedRows()); });
    } else {
        int row = g->FixedRows();
        // Makes room for all listed cards at first; the rows that stay unused are cut off after
        // the loop. With one fixed row and five cards, one of them without a slot, the grid gets 6
        // rows and ends with 5.
        LoadStep([&] { g->SetRows(g->FixedRows() + cards.RecordCount()); });
        LoadStep([&] {
            if (cards.EOF())
                return; // no card listed: no rows
            for (cards.MoveFirst(); !cards.EOF(); cards.MoveNext()) {
                const QVariant cabinet = cards.Value(0), slot = cards.Value(1);
                // The row counter does not move for a skipped card, so the next one takes its
                // place and no gap is left.
                if (dao::IsNull(cabinet) || dao::IsNull(slot))
                    continue;
                cardplace::ShowCardPlace(*g, {row, 0}, {row, 1}, runtime::CInt(cabinet), runtime::CInt(slot));
                // The search moves the current record of the settings, and both the text and the
                // remembered value below are read from that record. It has to stay ahead of them.
                settings.FindFirst(QStringLiteral("cabinet_no = ") + QString::number(runtime::CInt(cabinet)) +
                                   QStringLiteral(" and slot_no = ") + QString::number(runtime::CInt(slot)));
                if (settings.NoMatch())
                    g->SetTextMatrix(row, 2, Text821(items, nullptr));
                else
                    ShowStored(*g, row, 2, Text821(items, &settings), FieldOf(settings, 2));
                ++row;
            }
        });
        // The counter stands one past the last filled row, which is just the row count needed,
        // also if the loop ended early.
        LoadStep([&] { g->SetRows(row); });
    }
    LoadStep([&] { settings.Close(); });
    LoadStep([&] { cards.Close(); });
}

void Save821(dao::Recordset &items)
{
    // The rows are matched by cabinet and slot, fields 0 and 1, read back from the two place
    // columns that Load821 filled. The setting follows as field 2, so the order of the values
    // returned here is the field order.
    SaveRowsByKey(QStringLiteral("SELECT * FROM 821 ORDER BY cabinet_no, slot_no"), {0, 1}, [&](grid::FlexGrid &g, int r) {
        const QVariantList key = cardplace::CardPlaceKey(g, {r, 0}, {r, 1});
        return Fields{key[0], key[1], CellValue(g, r, 2, [&]() -> std::optional<QVariant> {
                          if (CellText(g, r, 2).isEmpty())
                              return QVariant(0);
                          return CodeOf(items, CellText(g, r, 2), ColumnCaption(g, 2));
                      })};
    });
}

// ---------------------------------------------------------------- 822

PortRange Mmc822Ports(int model)
{
    // Both ends belong to the range: 202 to 215 is 14 ports.
    if (Between(model, 1, 4))
        return {202, 215};
    if (Between(model, 5, 8))
        return {602, 671};
    if (Between(model, 9, 16))
        return {119, 133};
    if (Between(model, 30, 33))
        return {202, 263};
    if (Between(model, 34, 37))
        return {602, 719};
    // Other models not matched above end here as well.
    return {}; // models 17-21 have no ports of these kinds
}

namespace {

// The limit for each index into Mmc822KindValues, on loading and on saving. A new kind needs a
// value in that table and an item text as well as a higher count here.
constexpr qint16 KindCount = 12;

// Does not check its argument: the caller has to pass 0 to KindCount - 1, as Load822 does by
// replacing an unknown kind with 0.
QString DeviceOfKind(int kind)
{
    return QString::number(Mmc822KindValues[kind]);
}

} // namespace

// Walks the model's port range and lists just the ports that have a station text for this tenant
// in table 724. The kind comes from table 822, and the device shown is worked out from the kind
// rather than read from 724.
void Load822(qint16 tenant, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset kinds, numbering;
    kinds = OpenSheetRows(QStringLiteral("SELECT * FROM 822"));
    numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724"));
    const PortRange range = Mmc822Ports(SystemModel);
    int row = 1;
    // One row per port plus the heading: ports 202 to 215 give 215 - 202 + 2 = 15. The lower bound
    // of 1 keeps the heading row when there are no ports.
    LoadStep([&] { g->SetRows(std::max(1, range.last - range.first + 2)); });
    for (int port = range.first; port <= range.last; ++port) {
        LoadStep([&] {
            numbering.FindFirst(QStringLiteral("port_no = ") + QString::number(port));
            if (numbering.NoMatch())
                return;
            // Each tenant has its own field, two places after its number: tenant 1 reads field 3.
            // A port whose field is empty is left out without using up a row.
            const QString station = StoredText(FieldOf(numbering, tenant + 2));
            if (station.isEmpty())
                return;
            g->SetTextMatrix(row, 0, QString::number(port));
            g->SetTextMatrix(row, 2, station);
            QVariant kind;
            bool found = false;
            LoadStep([&] {
                kinds.FindFirst(QStringLiteral("port_no = ") + QString::number(port));
                found = !kinds.NoMatch();
                if (found)
                    kind = FieldOf(kinds, 1);
            });
            // Null is ruled out before the number is tested. A kind of 14, say, is shown as code
            // 0, but the cell still remembers 14, so that a save without an edit does not replace
            // it.
            const bool known = found && !dao::IsNull(kind) && runtime::CInt(kind) >= 0 && runtime::CInt(kind) < KindCount;
            g->SetTextMatrix(row, 1, DeviceOfKind(known ? runtime::CInt(kind) : 0));
            // A port without a record remembers Null: left as it is, the save does not reach it.
            ShowStored(*g, row, 3, GetItemText(items, known ? qint16(runtime::CInt(kind)) : 0), kind);
            ++row;
        });
    }
    // Ports that were left out did not advance the counter, so the spare rows are all at the end
    // and are removed here.
    LoadStep([&] { g->SetRows(row); });
    LoadStep([&] { kinds.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void Save822(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    // Holds one edited port between reading the grid and writing the tables. The grid row is kept
    // as well, for the change check and for refreshing the device cell.
    struct Row {
        int port;
        std::optional<QVariant> kind;
        int row;
    };
    QList<Row> rows;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        // A kind left as it was changes neither table 822 nor the port's device in 724 and 9991.
        if (KeepsStoredValue(*g, r, 3))
            continue;
        // An emptied cell means kind 0; a text that gives no code leaves the kind without a value,
        // and the write loop passes over such a port.
        const std::optional<QVariant> kind = CellValue(*g, r, 3, [&]() -> std::optional<QVariant> {
            if (CellText(*g, r, 3).isEmpty())
                return QVariant(0);
            return CodeOf(items, CellText(*g, r, 3), ColumnCaption(*g, 3), 0, portsheet::CodeRange{0, KindCount - 1});
        });
        rows.append({int(runtime::Val(CellText(*g, r, 0))), kind, r});
    }
    // The three tables change together: the dispatcher's transaction undoes all of them on a failure.
    dao::Recordset kinds = OpenSheetRows(QStringLiteral("SELECT * FROM 822"));
    if (!kinds.IsOpen())
        return;
    // All three tables are opened before the first write, so if one cannot be opened the save ends
    // with none of them touched.
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724"));
    if (!numbering.IsOpen())
        return;
    dao::Recordset ports = OpenSheetRows(QStringLiteral("SELECT * FROM 9991"));
    if (!ports.IsOpen())
        return;
    for (const Row &row : rows) {
        if (!row.kind)
            continue;
        const QVariant kind = *row.kind;
        // The kind is checked again because it is used as an array index next; Null or a number
        // outside 0 to 11 falls back to the device of kind 0.
        const int known =
            !dao::IsNull(kind) && runtime::CInt(kind) >= 0 && runtime::CInt(kind) < KindCount ? runtime::CInt(kind) : 0;
        const QVariant device = QVariant(int(Mmc822KindValues[known]));
        const QString key = QStringLiteral("port_no =") + QString::number(row.port);
        writes::WriteRecord(
            kinds, key, {{0, row.port}}, [&](dao::Recordset &record, bool) { records::SetField(record, 1, kind); },
            RowChangedSinceLoad(row.row));
        // The device is field 1 in both tables. A port without a record there is not added, and a
        // record that already holds the device is not rewritten. Each table has its own save step.
        for (dao::Recordset *table : {&numbering, &ports}) {
            SaveStep([&] {
                table->FindFirst(key);
                if (!table->NoMatch() && !records::SameValue(table->Value(1), device)) {
                    table->Edit();
                    table->SetValue(1, device);
                    table->Update();
                }
            });
        }
        // The device column follows from the kind, so it is brought up to date here without
        // loading the sheet again.
        SaveStep([&] { g->SetTextMatrix(row.row, 1, device.toString()); });
    }
    SaveStep([&] { numbering.Close(); });
    SaveStep([&] { kinds.Close(); });
    SaveStep([&] { ports.Close(); });
}

} // namespace mmc800
