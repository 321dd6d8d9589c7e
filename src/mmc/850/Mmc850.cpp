// MMC 850: a view of the first record of table 850 (rows 1-26: numbers, card types, flags and a bit
// field) followed by the trunk cards of table 999 that carry flag bits of their own (card rows from
// row 27: two rows for each two-unit card, one row for each primary-rate card). Never saved.
//
// Table 850, by position: 0-7 numbers (Null or 255: none); 8-10, 13-15, 17-19, 22-24 card types
// (card_define of the model's card kind); 11 eight flag bits; 12, 16, 20, 21, 25 flags (1 = yes);
// 26 + slot + 9 x cabinet the flag bits of the card in that cabinet and slot (a card whose cabinet or
// slot is not set has none, and is not listed).
#include "mmc/850/Mmc850Group.h"
#include "mmc/850/Sheets850.h"

#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace mmc850 {
namespace {

enum class RowKind { Number, Card, Bits, Flag };

RowKind KindOfField(int field)
{
    if (field <= 7)
        return RowKind::Number;
    if (field == 11)
        return RowKind::Bits;
    if (field == 12 || field == 16 || field == 20 || field == 21 || field == 25)
        return RowKind::Flag;
    return RowKind::Card;
}

QString FlagText(const QVariant &v)
{
    return !dao::IsNull(v) && runtime::CInt(v) == 1 ? GetLangText(294) : GetLangText(295);
}

} // namespace

QString BitString(const QVariant &value)
{
    const int v = dao::IsNull(value) ? 0 : runtime::CInt(value);
    QString bits;
    for (int b = 0; b < 8; ++b)
        bits += (v >> b) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    return bits;
}

namespace {

// Whether the model shows setting row `row` (1 to 26): models 1 to 4 and 30 to 33 hide rows 14 to 26,
// models 9 to 16 rows 3 to 6 and 9 to 26.
bool ShowsSettingRow(int row)
{
    if ((SystemModel >= 1 && SystemModel <= 4) || (SystemModel >= 30 && SystemModel <= 33))
        return row < 14;
    if (SystemModel >= 9 && SystemModel <= 16)
        return row <= 2 || row == 7 || row == 8;
    return true;
}

// Whether a card-table row names its cabinet and slot: one of them not set (Null, 255) places the card
// in no slot, and no row shows it.
bool InASlot(const QVariant &cabinet, const QVariant &slot)
{
    return !IsNotSetByte(cabinet) && !IsNotSetByte(slot);
}

} // namespace

QList<Row850> Rows850()
{
    QList<Row850> rows;
    dao::Recordset cards = sheets850::OpenCardRows();
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 850"));
    if (rs.EOF()) {
        rs.Close();
        cards.Close();
        return rows;
    }
    const auto field = [&](int f) { return f < rs.FieldCount() ? rs.Value(f) : QVariant(); };
    for (int r = 1; r <= 26; ++r) {
        const QVariant v = field(r - 1);
        QString text;
        switch (KindOfField(r - 1)) {
        case RowKind::Number: text = IsNotSetByte(v) ? QString() : QString::number(runtime::CLng(v)); break;
        case RowKind::Card: text = sheets850::CardName(cards, v); break;
        case RowKind::Bits: text = BitString(v); break;
        case RowKind::Flag: text = FlagText(v); break;
        }
        rows.append({r, QString(), QString(), text, ShowsSettingRow(r)});
    }

    // The card rows: two for each two-unit card, then one for each primary-rate card, in the order the
    // table returns them.
    const bool midModels = SystemModel >= 9 && SystemModel <= 16;
    const bool bigModels = (SystemModel >= 1 && SystemModel <= 8) || (SystemModel >= 30 && SystemModel <= 37);
    const auto cardRows = [&](const QString &sql, bool twoUnits) {
        dao::Recordset list = OpenSheetRows(sql);
        for (; !list.EOF(); list.MoveNext()) {
            if (!InASlot(list.Value(0), list.Value(1)))
                continue;
            const int cabinet = runtime::CInt(list.Value(0));
            const int slot = runtime::CInt(list.Value(1));
            const QVariant flags = field(26 + slot + 9 * cabinet);
            const QString caption = CardSlotName(SystemModel, cabinet, slot);
            if (twoUnits) {
                const int f = dao::IsNull(flags) ? 0 : runtime::CInt(flags);
                for (int u = 1; u <= 2; ++u)
                    rows.append({27 + int(rows.size()) - 26, caption, QStringLiteral("YEG ") + QString::number(u),
                                 (f >> (u - 1)) & 1 ? GetLangText(294) : GetLangText(295), true});
            } else {
                rows.append({27 + int(rows.size()) - 26, caption, QStringLiteral("ZOVAK"), BitString(flags), true});
            }
        }
        list.Close();
    };
    if (midModels) {
        cardRows(QStringLiteral("SELECT * FROM 999 WHERE (card_id = 29 or card_id = 23 or card_id = 41)"), true);
        cardRows(QStringLiteral("SELECT * FROM 999 WHERE (card_id >= 34 and card_id <= 38)"), false);
    } else if (bigModels) {
        cardRows(QStringLiteral("SELECT * FROM 999 WHERE (card_id = 24 or card_id = 29 or card_id = 52) "), true);
        cardRows(QStringLiteral("SELECT * FROM 999 WHERE (card_id >= 47 and card_id <= 51) "), false);
    }
    rs.Close();
    cards.Close();
    return rows;
}

void Load850()
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    QList<Row850> rows;
    if (!LoadStep([&] { rows = Rows850(); }))
        return; // a table missing: the grid stays as the layout drew it
    if (rows.isEmpty()) {
        g->SetRows(1);
        return;
    }
    // The card rows from row 27 on; the grid grows to hold every card.
    const int next = rows.last().row + 1;
    if (g->Rows() < next)
        g->SetRows(next);
    sheets850::LeftAlign(*g, 1, 1);
    g->SetRowHeightMin(0);
    for (const Row850 &row : rows) {
        LoadStep([&] {
            if (row.row >= 27) {
                g->SetTextMatrix(row.row, 0, row.caption);
                g->SetTextMatrix(row.row, 1, row.unit);
            }
            g->SetTextMatrix(row.row, 2, row.value);
            if (!row.shown)
                g->SetRowHeight(row.row, 0);
        });
    }
    for (int r = next; r < g->Rows(); ++r)
        g->SetRowHeight(r, 0);
}

} // namespace mmc850
