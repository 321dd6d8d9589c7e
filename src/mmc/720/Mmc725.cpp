// MMC 725, 726 and 7261: one record per tenant shown as a vertical list, one grid row per field.
//
// Table 725 (row r = field r, 1 to 23): 0 tenant_no; item codes of MMC 725 in every field but 2, 14,
// 21, 22 (numbers), 12 (a name of 16 bytes) and 20 (an item code stored 10 less). Column 1 holds the
// value; Null, blank or 255 shows the row's default text.
// Tables 726 and 7261 (row r = field r): 0 tenant_no; item codes of the MMC up to the code limit, then
// short digit texts. Column 2 holds the value.
//
// A save writes the fields whose cells the user changed and keeps the others as stored
// (sheet/dispatch/StoredCells.h); a tenant without a record gets one with every field.
#include "mmc/720/Mmc720Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

namespace mmc720 {
namespace {

constexpr qint16 NotAChoiceText = 11152; // %1: "%2" is not one of the choices

// A setting the sheet shows as its default: a blank text or a byte not set.
bool IsEmptyField(const QVariant &v)
{
    return IsBlankText(v) || IsNotSetByte(v);
}

dao::Recordset OpenTenantRecord(qint16 mmc, qint16 tenant)
{
    return OpenSheetRows(mmc, QStringLiteral("tenant_no =") + QString::number(tenant));
}

QString RowCaption(grid::FlexGrid &g, int row)
{
    QString caption;
    for (int c = 0; c < g.FixedCols(); ++c)
        caption += (caption.isEmpty() ? QString() : QStringLiteral(" ")) + runtime::Trim(g.TextMatrix(row, c));
    return runtime::Trim(caption);
}

// The code of a coded cell; nothing (and the save is refused) for a text that is not a choice.
std::optional<qint16> CodeOf(grid::FlexGrid &g, int row, const QString &text, dao::Recordset &items)
{
    if (portsheet::IsItemText(items, text))
        return GetItemCode(items, text);
    SaveFailure(
        GetLangTextOr(NotAChoiceText, QStringLiteral("%1: \"%2\" is not one of the choices.")).arg(RowCaption(g, row), text));
    return std::nullopt;
}

// The whole number a cell text begins with; nothing (the save is refused) beyond 16 bits.
std::optional<qint16> NumberOf(grid::FlexGrid &g, int row, const QString &text)
{
    const double v = runtime::RoundHalfEven(runtime::Val(text));
    if (std::isfinite(v) && v >= -32768 && v <= 32767)
        return qint16(v);
    SaveFailure(GetLangTextOr(NotANumberText, QStringLiteral("%1: \"%2\" is not a number from -32768 to 32767."))
                    .arg(RowCaption(g, row), text));
    return std::nullopt;
}

// MMC 725 rows by kind.
bool IsNumberRow725(int r)
{
    return In(r, {2, 14, 21, 22});
}

// The text of a stored code of field `field` (grid row `field`, in column `col`): its item text (of
// code + offset) among the codes the row's list offers, else the stored number itself, so that the
// user sees what is stored. A field may hold any value, 65535 too.
QString CodeText(qint16 mmc, int field, int col, dao::Recordset &items, const QVariant &stored, qint16 offset)
{
    return portsheet::CodedText(items, stored, 0, offset, portsheet::ListedCodesOf(mmc, field, col));
}

// Field r of table 725 from the text of row r (a changed cell, or a new record).
void Write725(dao::Recordset &rs, grid::FlexGrid &g, int r, dao::Recordset &items, dao::Recordset &defaults)
{
    const QString t = runtime::Trim(g.TextMatrix(r, 1));
    if (r == 2 || r == 14) {
        const QString text = t.isEmpty() ? GetDefaultText(defaults, qint16(r), 1, 1, 0) : t;
        if (const std::optional<qint16> v = NumberOf(g, r, text))
            records::SetField(rs, r, *v);
    } else if (r == 12) {
        const QString text = t.isEmpty() ? GetDefaultText(defaults, qint16(r), 1, 1, 0) : t;
        records::SetField(rs, r, LeftBytes(text, 16));
    } else if (r == 21 || r == 22) {
        if (t.isEmpty())
            records::SetField(rs, r, 0);
        else if (const std::optional<qint16> v = NumberOf(g, r, t))
            records::SetField(rs, r, *v);
    } else if (t.isEmpty()) {
        records::SetField(rs, r, 0);
    } else if (const std::optional<qint16> code = CodeOf(g, r, t, items)) {
        records::SetField(rs, r, r == 20 ? *code - 10 : *code);
    }
}

// Rows below the limit hold item codes, the rest texts. Table 7261 holds texts from field 5 on.
int CodeLimit(qint16 mmc)
{
    if (mmc == 7261 || SystemModel == 17 || SystemModel == 18)
        return 5;
    return 6;
}

// Field r of table 726 or 7261 from the text of row r.
void Write726(dao::Recordset &rs, grid::FlexGrid &g, int r, int limit, dao::Recordset &items)
{
    const QString t = runtime::Trim(g.TextMatrix(r, 2));
    if (r < limit) {
        if (t.isEmpty())
            records::SetField(rs, r, 0);
        else if (const std::optional<qint16> code = CodeOf(g, r, t, items))
            records::SetField(rs, r, *code);
    } else {
        records::SetField(rs, r, t.isEmpty() ? QVariant() : QVariant(t));
    }
}

} // namespace

bool SettingShown725(int field)
{
    const bool callerIdModel = In(SystemModel, {3, 4, 7, 8, 11, 12, 15, 16, 32, 33, 36, 37});
    const auto hidden = [&] {
        if (CountryCode != 0 && In(field, {13, 22}))
            return true;
        if (!callerIdModel && In(field, {18, 19, 20, 21}))
            return true;
        if (callerIdModel && CountryCode != 13 && (field == 18 || (CountryCode != 1 && field == 19)))
            return true;
        if ((SystemModel < 5 || ModelIn(9, 29)) && field == 17)
            return true;
        if (ModelIn(17, 29) && In(field, {15, 16}))
            return true;
        return CountryCode == 1 && field == 23;
    };
    return !hidden();
}

QString ShownSetting725(qint16 mmc, int field, const QVariant &stored, dao::Recordset &items, dao::Recordset &defaults)
{
    const QString fallback = GetDefaultText(defaults, qint16(field), 1, 1, 0);
    if (mmc == 725) {
        if (IsEmptyField(stored))
            return fallback;
        if (IsNumberRow725(field) || field == 12)
            return runtime::CStr(stored);
        return CodeText(mmc, field, 1, items, stored, field == 20 ? 10 : 0);
    }
    const bool coded = field < CodeLimit(mmc);
    if (IsEmptyField(stored))
        return coded ? fallback : QString();
    return coded ? CodeText(mmc, field, 2, items, stored, 0) : runtime::Trim(stored.toString());
}

QString ShownSetting725(qint16 mmc, int field, const dao::Recordset *record, dao::Recordset &items, dao::Recordset &defaults)
{
    if (!record || field >= record->FieldCount())
        return GetDefaultText(defaults, qint16(field), 1, 1, 0);
    return ShownSetting725(mmc, field, record->Value(field), items, defaults);
}

namespace {

// The load of a tenant's settings record (725, 726, 7261): `lay` lays the cleared grid out, then grid
// row r shows field r in column `col` as the sheet shows the setting. Gives the grid, nullptr without
// a sheet window.
grid::FlexGrid *LoadTenantRecord(qint16 mmc, qint16 index1, int col, dao::Recordset &items, dao::Recordset &defaults,
                                 const std::function<void(grid::FlexGrid &g)> &lay)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return nullptr;
    dao::Recordset rs;
    rs = OpenTenantRecord(mmc, index1);
    g->Clear(1);
    lay(*g);
    const dao::Recordset *record = rs.IsOpen() && !rs.EOF() ? &rs : nullptr;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            const QString shown = ShownSetting725(mmc, r, record, items, defaults);
            if (!record || r >= rs.FieldCount())
                g->SetTextMatrix(r, col, shown);
            else
                ShowStored(*g, r, col, shown, rs.Value(r));
        });
    }
    LoadStep([&] { rs.Close(); });
    return g;
}

} // namespace

void Load725(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = LoadTenantRecord(725, index1, 1, items, defaults, [](grid::FlexGrid &sheet) {
        if (sheet.Rows() > 1) {
            sheet.Select(1, 0, sheet.Rows() - 1, 0);
            sheet.SetFillStyle(1);
            sheet.SetCellAlignment(grid::AlignLeftCenter);
        }
    });
    if (!g)
        return;
    g->SetRowHeightMin(0);
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        if (!SettingShown725(r))
            g->SetRowHeight(r, 0);
}

namespace {

// The save of a tenant's settings record (725, 726, 7261): grid row r stands for field r, which
// `write` stores from the row's cell in column `col`. A tenant without a record gets none while the
// sheet is as loaded.
void SaveTenantRecord(qint16 mmc, qint16 index1, int col,
                      const std::function<void(dao::Recordset &record, grid::FlexGrid &g, int r)> &write)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenTenantRecord(mmc, index1);
    if (!rs.IsOpen())
        return;
    writes::WriteRecord(
        rs, QString(), {{0, index1}},
        [&](dao::Recordset &record, bool) {
            for (int r = g->FixedRows(); r < g->Rows(); ++r) {
                const SavingRow saving(r);
                SaveCell(record, r, *g, r, col, [&] { write(record, *g, r); });
            }
        },
        SheetChangedSinceLoad());
    SaveStep([&] { rs.Close(); });
}

} // namespace

void Save725(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    SaveTenantRecord(725, index1, 1,
                     [&](dao::Recordset &record, grid::FlexGrid &g, int r) { Write725(record, g, r, items, defaults); });
}

void Load726(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = LoadTenantRecord(mmc, index1, 2, items, defaults, [](grid::FlexGrid &sheet) {
        if (sheet.Rows() > sheet.FixedRows()) {
            sheet.Select(sheet.FixedRows(), 0, sheet.Rows() - 1, 1);
            sheet.SetFillStyle(1);
            sheet.SetCellAlignment(grid::AlignLeftCenter);
        }
    });
    if (!g)
        return;
    if (ModelIn(17, 29)) {
        g->SetRowHeightMin(0);
        if (SystemModel != 17 && SystemModel != 18)
            for (int r : {5, 15})
                if (r < g->Rows())
                    g->SetRowHeight(r, 0);
    }
}

void Save726(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    const int limit = CodeLimit(mmc);
    SaveTenantRecord(mmc, index1, 2,
                     [&](dao::Recordset &record, grid::FlexGrid &g, int r) { Write726(record, g, r, limit, items); });
}

} // namespace mmc720
