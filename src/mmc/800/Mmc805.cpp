// MMC 805: one record of system options, item row r of the sheet in field r - 1 (column 2 the value).
// Rows 65-73 and 76 are numbers, every other row an item code of MMC 805; Null or 255: the row's
// default. Models 17 and 18 keep four of the first 64 options at the start of the record:
//   model 17: rows 10, 11, 18, 19 in fields 0, 1, 3, 4
//   model 18: rows 10, 12, 26, 28 in fields 0, 2, 6, 8
// and their other rows 1-64 are neither shown nor saved. Rows whose caption reads "Reserved" and the
// rows that do not apply to the model or country are hidden; hidden rows keep their values.
#include "mmc/800/Mmc800Group.h"
#include "mmc/800/Sheets800.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QMap>

#include <cmath>

using namespace sheets800;

namespace mmc800 {
namespace {

bool IsNumberRow(int row)
{
    return (row >= 65 && row <= 73) || row == 76;
}

// The field of an item row: its compact field on models 17 and 18 (-1: not kept there).
int FieldOfRow(int row)
{
    if (row > 64)
        return row - 1;
    static const QMap<int, int> model17{{10, 0}, {11, 1}, {18, 3}, {19, 4}};
    static const QMap<int, int> model18{{10, 0}, {12, 2}, {26, 6}, {28, 8}};
    if (SystemModel == 17)
        return model17.value(row, -1);
    if (SystemModel == 18)
        return model18.value(row, -1);
    return row - 1;
}

} // namespace

bool Hidden805(const QString &number, const QString &option, int row, int last)
{
    if (row <= 64 && (number == QLatin1String("Reserved") || option == QLatin1String("Reserved")))
        return true;
    if (CountryCode == 1 && row >= 73 && row <= last - 1)
        return true;
    if (SystemModel == 17 || SystemModel == 18)
        return (row <= 64 && FieldOfRow(row) < 0) || row >= 73;
    if (SystemModel >= 9 && SystemModel <= 29) {
        if (row == last)
            return true;
        if (SystemModel >= 19 && row <= 64 && row != 10 && row != 11 && row != 18 && row != 19)
            return true;
    }
    return false;
}

int Field805(int row)
{
    return FieldOfRow(row);
}

QString Text805(dao::Recordset &items, dao::Recordset &defaults, int row, dao::Recordset *record)
{
    const QString byDefault = GetDefaultText(defaults, qint16(row), 1, 1, 0);
    const int field = FieldOfRow(row);
    if (!record || field < 0 || field >= record->FieldCount())
        return byDefault;
    const QVariant v = FieldOf(*record, field);
    if (IsNotSetByte(v))
        return byDefault;
    if (IsNumberRow(row))
        return QString::number(qint64(std::llround(v.toDouble())));
    return portsheet::CodedText(items, v, 0, 0, portsheet::ListedCodesOf(805, row, 2));
}

void Load805(dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 805"));
    bool has = false;
    LoadStep([&] { has = !rs.EOF(); });
    const int last = g->Rows() - 1;
    for (int r = 1; r <= last; ++r) {
        LoadStep([&] {
            const int field = FieldOfRow(r);
            const bool shown = has && field >= 0 && field < rs.FieldCount();
            const QString text = Text805(items, defaults, r, shown ? &rs : nullptr);
            if (shown)
                ShowStored(*g, r, 2, text, FieldOf(rs, field));
            else
                g->SetTextMatrix(r, 2, text);
        });
    }
    LoadStep([&] { g->SetRowHeightMin(0); });
    for (int r = 1; r <= last; ++r)
        LoadStep([&] {
            if (Hidden805(CellText(*g, r, 0), CellText(*g, r, 1), r, last))
                g->SetRowHeight(r, 0);
        });
    LoadStep([&] { rs.Close(); });
}

void Save805(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    Fields fields;
    for (int r = 1; r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const int field = FieldOfRow(r);
        if (field < 0)
            continue;
        const std::optional<QVariant> value = CellValue(*g, r, 2, [&]() -> std::optional<QVariant> {
            const QString text = CellText(*g, r, 2);
            if (IsNumberRow(r))
                return NumberOf(text.isEmpty() ? QStringLiteral("0") : text, RowCaption(*g, r), 0, 255);
            return CodeOf(items, text, RowCaption(*g, r));
        });
        while (fields.size() <= field)
            fields.append(std::nullopt);
        fields[field] = value;
    }
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 805"));
    if (!rs.IsOpen())
        return;
    WriteFirst(rs, fields); // the first record only; the others stay as they are
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc800
