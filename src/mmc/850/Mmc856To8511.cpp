// MMC 856 and 859 (views of what the telephone system reports), MMC 860 (one record of system-wide
// settings, one per row) and MMC 8511 (one record of two choices).
//
// Table 856: 0 port (724 numbering; 32767 or Null none), 1 entry_no (255 or Null: free), 2-9 two
//   points in time as month, day, hour, minute (255 or Null: not set; 111 unknown).
// Table 859: field r - 1 the card type of row r (rows whose number mod 5 is 0, 3 or 4), field r + 19
//   the version of row r, field 25 the version of row 6 (models 5-8 and 34-37: of the first row).
// Table 860: field r - 1 of row r; choice rows store item code less the row's offset, rows 7 and 8
//   numbers (255 none), field 5 the switch behind Mmc860Flag5, field 25 the one behind Mmc860Flag25
//   on models 30 and above from version 2.06.
// Table 8511: fields 0 and 1, item codes of MMC 8511 (rows 0 and 1).
#include "mmc/850/Mmc850Group.h"
#include "mmc/850/Sheets850.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "sheet/dispatch/StoredCells.h"

#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace mmc850 {

QString VersionText859(const QVariant &v)
{
    if (IsNotSetByte(v))
        return GetLangText(10000);
    const int n = runtime::CInt(v);
    return (n < 10 ? QStringLiteral("V0") : QStringLiteral("V")) + QString::number(n);
}

int VersionField859(int row)
{
    return row == 1 && ThreeCabinets() ? 25 : row + 19;
}
bool ShowsCard859(int row)
{
    return row % 5 == 0 || row % 5 == 3 || row % 5 == 4;
}
bool ShowsRow859(int row)
{
    return row != 6 || !ThreeCabinets();
}

namespace {

// The item code offset of a row of the MMC 860 sheet.
qint16 Offset860(int row)
{
    switch (row) {
    case 3: return 10;
    case 4: return 15;
    case 5: return 5;
    case 6: return 15;
    case 9: return 20;
    default: return 0;
    }
}
bool NumberRow860(int row)
{
    return row == 7 || row == 8;
}
bool Flag25Applies()
{
    return SystemModel >= 30 && ActiveVersion >= 206;
}

} // namespace

QList<qint16> PickItems860(int row)
{
    if (row >= 10 && row <= 24)
        return {0, 1};
    if (row >= 25)
        return {15, 16};
    return {};
}

QString Text860(dao::Recordset &items, int row, const QVariant &stored)
{
    if (NumberRow860(row))
        return IsNotSetByte(stored) ? QString() : QString::number(runtime::CLng(stored));
    const qint16 offset = Offset860(row);
    const QList<qint16> picks = PickItems860(row);
    if (picks.isEmpty())
        return portsheet::CodedText(items, stored, offset, offset, portsheet::ListedCodesOf(860, row, 1));
    // The saver stores the code of the offered text among the row's codes.
    const QString text = portsheet::CodedText(items, stored, offset, offset);
    const bool offered = std::any_of(picks.begin(), picks.end(), [&](qint16 k) { return GetItemText(items, k) == text; });
    return offered || IsNotSetByte(stored) ? text : runtime::CStr(stored);
}

bool ShowsRow860(int row, const QString &caption)
{
    if (caption == QLatin1String("Reserved"))
        return false;
    if ((row == 2 || row == 7 || row == 8) && Between(SystemModel, 9, 29))
        return false;
    return row != 6 || QList<int>{3, 4, 7, 8, 11, 12, 15, 16, 32, 33, 36, 37}.contains(SystemModel);
}

int Mmc856PortLimit(int model)
{
    if (Between(model, 1, 4))
        return 479;
    if (Between(model, 5, 8))
        return 1263;
    if (Between(model, 9, 16))
        return 380;
    if (Between(model, 30, 33))
        return 999;
    if (Between(model, 34, 37))
        return 1879;
    return 0;
}

// ---------------------------------------------------------------- 856

QString StationText856(const QVariant &port, int limit)
{
    if (IsNotSetWord(port))
        return QString();
    return runtime::CInt(port) > limit ? QStringLiteral("Orvik") : GetPortNumberText(2, qint16(runtime::CInt(port)));
}

QString PartText856(const QVariant &v)
{
    if (IsNotSetByte(v))
        return GetLangText(9231);
    return runtime::CInt(v) == 111 ? GetLangText(9183) : QString::number(runtime::CInt(v));
}

void Load856()
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 856 ORDER BY entry_no"));
    if (!rs.IsOpen())
        return;
    const int limit = Mmc856PortLimit(SystemModel);
    g->SetRows(g->FixedRows() + rs.RecordCount());
    int next = g->FixedRows();
    for (; !rs.EOF(); rs.MoveNext()) {
        if (IsNotSetByte(rs.Value(1)))
            continue;
        LoadStep([&] {
            g->SetTextMatrix(next, 0, QString::number(runtime::CInt(rs.Value(1)) + 1));
            g->SetTextMatrix(next, 1, StationText856(rs.Value(0), limit));
            for (int c = g->FixedCols() + 1; c < g->Cols(); ++c)
                g->SetTextMatrix(next, c, PartText856(c < rs.FieldCount() ? rs.Value(c) : QVariant()));
        });
        ++next;
    }
    g->SetRows(next);
    rs.Close();
}

// ---------------------------------------------------------------- 859

void Load859()
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset cards = sheets850::OpenCardRows();
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 859"));
    if (!rs.IsOpen())
        return;
    const auto field = [&](int f) { return f >= 0 && f < rs.FieldCount() ? rs.Value(f) : QVariant(); };
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            if (rs.EOF()) {
                g->SetTextMatrix(r, 3, QString());
                return;
            }
            g->SetTextMatrix(r, 3, VersionText859(field(VersionField859(r))));
            if (ShowsCard859(r))
                g->SetTextMatrix(r, 2, sheets850::CardName(cards, field(r - 1)));
        });
    }
    g->SetRowHeightMin(0);
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        if (!ShowsRow859(r))
            g->SetRowHeight(r, 0);
    rs.Close();
    cards.Close();
}

// ---------------------------------------------------------------- 860

void Load860(dao::Recordset &items)
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 860"));
    if (!rs.IsOpen())
        return;
    sheets850::LeftAlign(*g, g->FixedRows(), 0);
    const bool empty = rs.EOF();
    const auto field = [&](int f) { return !empty && f < rs.FieldCount() ? rs.Value(f) : QVariant(); };
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            const QVariant v = field(r - 1);
            const QString text = Text860(items, r, v);
            if (empty || r - 1 >= rs.FieldCount())
                g->SetTextMatrix(r, 1, text);
            else
                ShowStored(*g, r, 1, text, v);
        });
    }
    g->SetRowHeightMin(0);
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        if (!ShowsRow860(r, sheets850::Cell(*g, r, 0)))
            g->SetRowHeight(r, 0);
    Mmc860Flag25 = !empty && Flag25Applies() && !IsNotSetOrZero(field(25)) ? -1 : 0;
    rs.Close();
}

void Save860(dao::Recordset &items)
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    // One record, edited in place: fields that no row covers keep their values, and so does every
    // field whose row still shows what it was loaded with.
    writes::UpdateColumnRecord(860, [&](dao::Recordset &record, bool) {
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            const int f = r - 1;
            if (f >= record.FieldCount())
                break;
            const QString text = sheets850::Cell(*g, r, 1);
            // The row's choices are the item codes offset .. offset + 4 (the same word, such as
            // "Off", may stand in several rows' choices).
            const qint16 offset = Offset860(r);
            qint16 code = -1;
            for (qint16 k = offset; k <= offset + 4 && code < 0 && !NumberRow860(r); ++k)
                if (!text.isEmpty() && GetItemText(items, k) == text)
                    code = k;
            if (r == 6 && code >= 0)
                Mmc860Flag5 = code == 15 ? 0 : -1;
            SaveCell(record, f, *g, r, 1, [&] {
                if (NumberRow860(r)) {
                    records::SetField(record, f, g->TextMatrix(r, 1).isEmpty() ? 255.0 : runtime::Val(text));
                    return;
                }
                if (code < 0) {
                    SaveFailure(GetLangText(2474).arg(sheets850::Cell(*g, r, 0), text));
                    return;
                }
                qint16 value = code - offset;
                if (r == 6)
                    value = code == 15 ? 0 : 1;
                else if (r == 26 && Flag25Applies())
                    Mmc860Flag25 = value ? -1 : 0;
                records::SetField(record, f, value);
            });
        }
    });
}

// ---------------------------------------------------------------- 8511

QString Text8511(dao::Recordset &items, dao::Recordset *record, int row)
{
    if (!record || record->EOF() || row >= record->FieldCount())
        return GetItemText(items, 1);
    return portsheet::CodedText(items, record->Value(row), 1, 0, portsheet::ListedCodesOf(8511, row, 1));
}

void Load8511(dao::Recordset &items)
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 8511"));
    if (!rs.IsOpen())
        return;
    for (int r = 0; r <= 1 && r < g->Rows(); ++r) {
        LoadStep([&] {
            if (rs.EOF() || r >= rs.FieldCount())
                g->SetTextMatrix(r, 1, Text8511(items, nullptr, r));
            else
                ShowStored(*g, r, 1, Text8511(items, &rs, r), rs.Value(r));
        });
    }
    rs.Close();
}

void Save8511(dao::Recordset &items)
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    writes::UpdateColumnRecord(8511, [&](dao::Recordset &record, bool) {
        for (int k = 0; k <= 1 && k < g->Rows(); ++k) {
            SaveCell(record, k, *g, k, 1, [&] {
                const QString text = sheets850::Cell(*g, k, 1);
                const qint16 code = GetItemCode(items, text);
                if (text.isEmpty() || GetItemText(items, code) != text) {
                    SaveFailure(GetLangText(2474).arg(sheets850::Cell(*g, k, 0), text));
                    return;
                }
                records::SetField(record, k, code);
            });
        }
    });
}

} // namespace mmc850
