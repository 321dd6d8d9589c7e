// The tenant sheets of MMC 201, 202, 2021, 203 and 206: one record per tenant, keyed by tenant_no.
//
// Table 201: 0 tenant_no, 1 passcode (text of up to 4 digits; never shown, only masked).
// Tables 202, 2021: 0 tenant_no, 1 to 7 the settings of grid rows 1 to 7 (text; Null or blank: none).
// Table 203: 0 the port (32767 or Null: none), 1 tenant_no. Shown as its station number.
// Table 206: 0 tenant_no, 1 item code of MMC 206 (255 or Null: code 0).
#include "mmc/200/Mmc200Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/Passcodes.h"

using namespace tenantcells;

namespace mmc200 {
namespace {

// What the passcode cell shows for a tenant that has a passcode record.
constexpr int PasscodeLength = 4;

constexpr qint16 TextPasscodeEmpty = 11804;   // tenant %1: a passcode cannot be emptied
constexpr qint16 TextPasscodeTooLong = 11805; // tenant %1: at most %2 digits

// The tenant's record of a table: "tenant_no = <index1>".
QString TenantRecord(qint16 index1)
{
    return QStringLiteral("tenant_no = %1").arg(index1);
}

// The tenant's record (a closed recordset when the table cannot be read).
dao::Recordset OpenTenantRow(qint16 mmc, qint16 index1)
{
    return OpenSheetRows(mmc, TenantRecord(index1));
}

bool IsPasscode(const QString &text, int maxLength)
{
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

void HideRow(grid::FlexGrid &g, int row)
{
    LoadStep([&] { g.SetRowHeightMin(0); });
    LoadStep([&] { g.SetRowHeight(row, 0); });
}

} // namespace

// ---------------------------------------------------------------- 201

void Load201(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenTenantRow(201, index1);
    // The passcode itself is never read: the cell only tells whether the tenant has one.
    LoadStep([&] { g->SetColMasked(0, true); });
    LoadStep([&] { g->SetTextMatrix(1, 0, records::HasRecord(rs) ? PasscodeMark : QString()); });
    LoadStep([&] { rs.Close(); });
}

void Save201(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    QString typed;
    if (!SaveStep([&] { typed = runtime::Trim(g->TextMatrix(1, 0)); }))
        return;
    // A tenant without a passcode record keeps none until the user types one: no passcode is ever
    // written that nobody typed.
    const bool typedOne = !typed.isEmpty() && typed != PasscodeMark;
    if (!typedOne) {
        // Nothing typed: a table that cannot be read is left alone without a word, as the load did.
        dao::Recordset rs = OpenTenantRow(201, index1);
        const bool readable = rs.IsOpen();
        SaveStep([&] { rs.Close(); });
        if (!readable)
            return;
    }
    writes::UpdateInPlace(
        201, TenantRecord(index1), {0}, {index1},
        [&](dao::Recordset &rs, bool added) {
            if (typed == PasscodeMark && !added)
                return; // still the mark: the stored passcode stays
            if (!typedOne) {
                SaveFailure(GetLangTextOr(TextPasscodeEmpty,
                                          "Tenant %1: the passcode cannot be emptied. Type a passcode of 1 to 4 digits.")
                                .arg(index1 + 1));
                return;
            }
            if (!IsPasscode(typed, PasscodeLength)) {
                SaveFailure(GetLangTextOr(TextPasscodeTooLong, "Tenant %1: a passcode is 1 to %2 digits.")
                                .arg(index1 + 1)
                                .arg(PasscodeLength));
                return;
            }
            records::SetField(rs, 1, typed);
        },
        typedOne);
}

// ---------------------------------------------------------------- 202 and 2021

bool Hides202Row(qint16 mmc, int row)
{
    const bool country = CountryCode == 0 || CountryCode == 1;
    if (mmc == 202) {
        if (SystemModel == 17 || SystemModel == 18)
            return false;
        return (row == 5 && country) || (row == 6 && Mmc860Flag5 == 0) || (row == 3 && Between(SystemModel, 19, 29));
    }
    return (row == 5 && country) || (row == 3 && Between(SystemModel, 17, 29));
}

void Load202(qint16 mmc, qint16 index1, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenTenantRow(mmc, index1);
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        g->Select(1, 0, g->Rows() - 1, 0);
        g->SetFillStyle(1);
        g->SetCellAlignment(grid::AlignLeftCenter);
    });
    const int lastRow = mmc == 2021 ? 7 : g->Rows() - 1;
    const bool has = records::HasRecord(rs);
    for (int r = 1; r <= lastRow; ++r) {
        // A stored setting shows as stored ("" for Null or blanks); a tenant without a record the defaults.
        LoadStep([&] {
            if (has)
                portsheet::ShowText(*g, r, 1, rs.Value(r), false);
            else
                g->SetTextMatrix(r, 1, GetDefaultText(defaults, qint16(r), 1, 1, 0));
        });
    }

    if (Between(SystemModel, 17, 29))
        LoadStep([&] { g->SetTextMatrix(1, 0, GetLangText(8169)); });
    for (int r : {5, 6, 3})
        if (Hides202Row(mmc, r))
            HideRow(*g, r);
    LoadStep([&] { rs.Close(); });
}

void Save202(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    // The settings are the cells of column 1, one field each.
    writes::UpdateInPlace(
        mmc, TenantRecord(index1), {0}, {index1},
        [&](dao::Recordset &rs, bool) {
            for (int r = 1; r < g->Rows(); ++r) {
                const SavingRow saving(r);
                if (r >= rs.FieldCount())
                    break;
                SaveCell(rs, r, *g, r, 1, [&] {
                    const QString text = runtime::Trim(g->TextMatrix(r, 1));
                    if (text.isEmpty()) {
                        records::SetField(rs, r, QVariant());
                        return;
                    }
                    int size = 255;
                    runtime::SkipOnError([&] { size = rs.Fields(r).Size(); });
                    records::SetField(rs, r, LeftBytes(text, quint8(qBound(1, size > 0 ? size : 255, 255))));
                });
            }
        },
        ColumnChangedSinceLoad(1));
}

// ---------------------------------------------------------------- 203

void Load203(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenTenantRow(203, index1);
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        if (records::HasRecord(rs))
            groupcells::ShowPortCell(*g, 1, 0, rs.Value(0), index1);
        else
            g->SetTextMatrix(1, 0, QString());
    });
    LoadStep([&] { rs.Close(); });
}

void Save203(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    writes::UpdateInPlace(
        203, TenantRecord(index1), {1}, {index1},
        [&](dao::Recordset &rs, bool) {
            SaveCell(rs, 0, *g, 1, 0, [&] { records::SetField(rs, 0, PortToStore(g->TextMatrix(1, 0), index1, Where(203))); });
        },
        RowChangedSinceLoad(1));
}

// ---------------------------------------------------------------- 206

void Load206(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenTenantRow(206, index1);
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        if (records::HasRecord(rs))
            ShowStored(*g, 1, 0, CodeShown(items, rs.Value(1), 0), rs.Value(1));
        else
            g->SetTextMatrix(1, 0, CodeShown(items, QVariant(), 0));
    });
    LoadStep([&] { rs.Close(); });
}

void Save206(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    writes::UpdateInPlace(
        206, TenantRecord(index1), {0}, {index1},
        [&](dao::Recordset &rs, bool) {
            SaveCell(rs, 1, *g, 1, 0, [&] { records::SetField(rs, 1, CodeToStore(items, g->TextMatrix(1, 0), 0, Where(206))); });
        },
        RowChangedSinceLoad(1));
}

} // namespace mmc200
