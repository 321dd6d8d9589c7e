// MMC 115 and 1151: the programmed message of each station port: a message number (0 cancels the
// message, n selects the tenant's message text n) and five time-or-date entries. Column 3 shows the
// message's text; on MMC 1151 of models 30 to 37 some message numbers are custom messages whose text
// each port keeps in table 1151 itself, and column 3 then edits that text.
//
// Table 115 / 1151, one record per port:
//   0     port_no  the port
//   1     message number, a byte; Null or 255: none shown
//   2..6  entry k in field k + 1: a time "09:05A" (hour, minutes, the entry's marker; "9:30A" read
//         too) or a date "Dec/25"; Null or blank: no entry
//   7     (1151) not used by the sheet
//   8..12 (1151) custom message texts: message n in field n - 8 (models 30-33) or n - 18 (34-37)
// The message texts are those of table 715 (tenant_no, msg_no from 0, text), else the MMC 715
// default texts; neither is written here. The cells are listed once (Cells115, OwnMessageCell); the
// loader, the saver and the print file read that list.
#include "mmc/110/Mmc110Group.h"

#include "mmc/110/SheetColumns.h"
#include "mmc/common/CellForms.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <algorithm>
#include <variant>

namespace mmc110 {
namespace {

using fieldcells::Fill;
using fieldcells::Kind;

constexpr int ColNumber = 2;
constexpr int ColText = 3;
constexpr int Entries = 5;
constexpr int OwnTextBytes = 16;
constexpr int EntryBytes = 6;
const QString CancelText = QStringLiteral("Cancel PGM MSG");

// The models whose 115 sheet shows entry 1, and those that show entries 2 to 5 as well.
constexpr fieldcells::Models FirstEntryModels = ~fieldcells::ModelRange(17, 29);
constexpr fieldcells::Models AllEntriesModels = ~(fieldcells::ModelRange(1, 4) | fieldcells::ModelRange(9, 33));

} // namespace

SheetMap Cells115(qint16 mmc)
{
    SheetMap cells{mmc, {}};
    // An emptied message number cancels the message (0).
    cells.cells << fieldcells::NumberCell(ColNumber, 1, fieldcells::NotSet::Byte, Fill::None(), Fill::Value(0), 0, 254);
    for (int k = 1; k <= Entries; ++k) {
        Cell entry;
        entry.at = 3 * k + 1;
        entry.field = k + 1;
        entry.kind = Kind::TimeOrDate;
        entry.size = EntryBytes;
        if (mmc != 1151)
            entry.models = k == 1 ? FirstEntryModels : AllEntriesModels;
        cells.cells << entry;
    }
    return cells;
}

std::optional<Cell> OwnMessageCell(qint16 mmc, int n)
{
    if (mmc != 1151)
        return std::nullopt;
    if (SystemModel >= 30 && SystemModel <= 33 && n >= 16)
        return fieldcells::TextCell(ColText, n - 8, OwnTextBytes);
    if (SystemModel >= 34 && SystemModel <= 37 && n >= 26)
        return fieldcells::TextCell(ColText, n - 18, OwnTextBytes);
    return std::nullopt;
}

QString MessageText(dao::Recordset &messages, qint16 tenantIndex, qint32 n)
{
    if (messages.IsOpen()) {
        bool found = false;
        QString text;
        LoadStep([&] {
            messages.FindFirst(QStringLiteral("tenant_no = ") + QString::number(tenantIndex) + QStringLiteral(" and msg_no =") +
                               QString::number(n - 1));
            if (!messages.NoMatch()) {
                found = true;
                const QString stored = StoredTextAsIs(messages.Value(2));
                text = runtime::Trim(stored).isEmpty() ? QString() : stored;
            }
        });
        if (found)
            return text;
    }
    QString text;
    LoadStep([&] {
        dao::Recordset defaults = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM ") + DefaultTableName + QStringLiteral(" WHERE mmc_no = 715"), dao::Dynaset);
        const QString criteria = QStringLiteral("mmc_field_index =") + QString::number(n);
        for (defaults.FindFirst(criteria); !defaults.NoMatch(); defaults.FindNext(criteria)) {
            const auto field = [&defaults](int f) { return StoredText(defaults.Value(f)); };
            if (IsItemApplicable(field(5), field(6), field(7)) == vbTrue) {
                text = StoredTextAsIs(defaults.Value(3));
                break;
            }
        }
        defaults.Close();
    });
    return text;
}

namespace {

// A whole number typed into the message number column, within what a message number can be; nothing
// for no number.
std::optional<int> TypedNumber(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return int(std::clamp(runtime::Val(text), -1.0, 32767.0));
}

} // namespace

void Load115(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    dao::Recordset messages = OpenSheetRows(715);
    SetPortRows(mmc, index1);
    const SheetMap cells = Cells115(mmc);
    portsheet::LoadPortRows(*grid, table, [&](dao::Recordset *record, int row) {
        if (!record) {
            for (int c = ColNumber; c < grid->Cols(); ++c)
                grid->SetTextMatrix(row, c, QString());
            return;
        }
        // The message number, then column 3: the message's text, the port's own field for one of its
        // own messages.
        const Cell &numberCell = cells.cells.front();
        const QVariant number = record->Value(numberCell.field);
        portsheet::ShowStored(*grid, row, numberCell.at, ShownText(items, numberCell, number), number);
        QString text;
        std::optional<Cell> own;
        if (!IsNotSetByte(number)) {
            const qint32 n = runtime::CLng(number);
            text = n == 0 ? CancelText : MessageText(messages, index1, n);
            own = OwnMessageCell(mmc, n);
            if (own && own->field >= record->FieldCount()) {
                text.clear();
                own.reset();
            }
        }
        if (own)
            portsheet::ShowText(*grid, row, ColText, record->Value(own->field));
        else
            grid->SetTextMatrix(row, ColText, text);
        for (const Cell &entry : cells.cells) {
            if (entry.kind != Kind::TimeOrDate)
                continue;
            const QVariant stored = record->Value(entry.field);
            const bool shown = fieldcells::Applies(entry);
            fieldcells::Sources from{items, defaults, index1};
            const QStringList parts = fieldcells::TextsOf(entry, {stored}, from);
            for (int i = 0; i < 3 && entry.at + i < grid->Cols(); ++i) {
                if (shown)
                    portsheet::ShowStored(*grid, row, entry.at + i, parts.value(i), stored);
                else
                    grid->SetTextMatrix(row, entry.at + i, QString()); // not on this model: kept as stored
            }
        }
    });
    // The entries the model does not have are not offered: their columns are hidden (and the editing
    // rules keep hidden columns of this sheet closed), and a save leaves their fields as stored.
    int firstHidden = grid->Cols();
    for (const Cell &cell : cells.cells)
        if (cell.kind == Kind::TimeOrDate && !fieldcells::Applies(cell))
            firstHidden = std::min(firstHidden, cell.at);
    for (int c = 0; c < grid->Cols(); ++c)
        LoadStep([&] { grid->SetColHidden(c, c >= firstHidden); });
    LoadStep([&] { table.Close(); });
    LoadStep([&] { messages.Close(); });
}

void Save115(qint16 mmc, qint16, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    if (!table.IsOpen())
        return; // the open failed the save
    SaveProblems problems;
    const SheetMap cells = Cells115(mmc);
    portsheet::SavePortRows(*grid, table, grid->FixedRows(), [&](dao::Recordset &record, int row) {
        const auto cell = [&](int c) { return c < grid->Cols() ? runtime::Trim(grid->TextMatrix(row, c)) : QString(); };
        // The message number.
        const Cell &numberCell = cells.cells.front();
        portsheet::SaveCell(record, numberCell.field, *grid, row, numberCell.at, [&] {
            if (const auto value = ValueToStore(items, numberCell, cell(numberCell.at), *grid, row, problems))
                records::SetField(record, numberCell.field, *value);
        });
        // The text of one of the port's own messages (1151): kept while neither the number nor the
        // text changed.
        const std::optional<int> n = TypedNumber(cell(numberCell.at));
        const std::optional<Cell> own = n ? OwnMessageCell(mmc, *n) : std::nullopt;
        if (own && own->field < record.FieldCount()) {
            const auto write = [&] {
                if (const auto value = ValueToStore(items, *own, cell(ColText), *grid, row, problems))
                    records::SetField(record, own->field, *value);
            };
            if (portsheet::KeepsStoredValue(*grid, row, numberCell.at))
                portsheet::SaveCell(record, own->field, *grid, row, ColText, write);
            else
                write();
        }
        // The entries the model shows; the others keep what is stored.
        for (const Cell &entry : cells.cells) {
            if (entry.kind != Kind::TimeOrDate || !fieldcells::Applies(entry))
                continue;
            const int m = entry.at;
            if (portsheet::KeepsStoredValue(*grid, row, m) && portsheet::KeepsStoredValue(*grid, row, m + 1) &&
                portsheet::KeepsStoredValue(*grid, row, m + 2)) {
                portsheet::SaveCell(record, entry.field, *grid, row, m, [] {});
                continue;
            }
            fieldcells::Sources from{items, defaults, 0};
            const fieldcells::Typed typed = fieldcells::ValuesOf(entry, {cell(m), cell(m + 1), cell(m + 2)}, from);
            if (std::holds_alternative<fieldcells::Refusal>(typed)) {
                // A mark changed under a kept value: the hour or month no longer fits it.
                problems.NotAChoice(ColumnCaption(*grid, m + 1), cell(m + 1), RowStation(*grid, row));
                continue;
            }
            records::SetField(record, entry.field, std::get<QVariantList>(typed).value(0));
        }
    });
    problems.Report();
    SaveStep([&] { table.Close(); });
}

} // namespace mmc110
