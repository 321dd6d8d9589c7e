// MMC 735 number per port, 736 card values and 737 card levels.
//
// Table 735: 0 port_no, 1 tenant_no, 2 value - 1 (255 none); the rows are the tenant's ports of the
// listed device types and its groups of type 3. Table 736: 0 cabinet_no, 1 slot_no, 2 value - 1, one
// record per listed card (a card of the model's type whose test port is device 15 in table 9991).
// Table 737: 0 cabinet_no, 1 slot_no, 2 and 3 two levels, numbers - 1 on country 1 (models up to
// 16 and 30 to 37), item codes elsewhere.
#include "mmc/730/Mmc730Group.h"
#include "mmc/730/SheetSupport.h"

#include "mmc/common/CardPlaceCells.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc730 {
namespace {

// The cards of the model's card type for MMC 736 and 737.
QString CardQuery()
{
    if (Between(SystemModel, 1, 8) || Between(SystemModel, 30, 37))
        return QStringLiteral("SELECT * FROM 999 WHERE card_id = 5");
    if (Between(SystemModel, 9, 16))
        return QStringLiteral("SELECT * FROM 999 WHERE card_id = 3 or card_id = 42");
    return QStringLiteral("SELECT * FROM 999 WHERE card_id = 38");
}

struct Card {
    QVariant cabinet, slot;
};

QList<Card> Cards()
{
    QList<Card> cards;
    LoadStep([&] {
        dao::Recordset rs = OpenSheetRows(CardQuery());
        if (!rs.IsOpen())
            return;
        for (; !rs.EOF(); rs.MoveNext())
            cards << Card{rs.Value(0), rs.Value(1)};
        rs.Close();
    });
    return cards;
}

// The port of a card whose device decides whether MMC 736 lists it: the slot's first port + 7 on
// models 1-8 and 30-37, + 3 on every other model (the same card type on 17 to 21); nothing when the
// slot has no port range.
std::optional<int> TestPort(const Card &card)
{
    std::optional<int> port;
    LoadStep([&] {
        dao::Recordset rs =
            SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM port_info WHERE syskind = ") + N(SystemKind()), dao::Dynaset);
        if (!rs.EOF()) {
            rs.FindFirst(QStringLiteral("cabinet = ") + dao::SqlNumber(card.cabinet) + QStringLiteral(" and slot = ") +
                         dao::SqlNumber(card.slot));
            if (!rs.NoMatch()) {
                const int offset = (Between(SystemModel, 1, 8) || Between(SystemModel, 30, 37)) ? 7 : 3;
                port = runtime::CInt(rs.Value(4)) + offset;
            }
        }
        rs.Close();
    });
    return port;
}

bool IsMusicPort(int port)
{
    bool found = false;
    LoadStep([&] {
        dao::Recordset rs =
            OpenSheetRows(QStringLiteral("SELECT * FROM 9991 WHERE port_no =") + N(port) + QStringLiteral(" and device_id = 15"));
        if (!rs.IsOpen())
            return;
        found = !rs.EOF();
        rs.Close();
    });
    return found;
}

bool NumericLevels()
{
    return CountryCode == 1 && (SystemModel <= 16 || Between(SystemModel, 30, 37));
}

QString CardCriterion(const QVariant &cabinet, const QVariant &slot)
{
    return QStringLiteral("cabinet_no = ") + dao::SqlNumber(cabinet) + QStringLiteral(" and slot_no = ") + dao::SqlNumber(slot);
}

// The cabinet and slot of a card row into fields 0 and 1.
void CardPosition(grid::FlexGrid &g, int r, Wanted &w)
{
    const QVariantList key = cardplace::CardPlaceKey(g, {r, 0}, {r, 1});
    w.fields.insert(0, key[0]);
    w.fields.insert(1, key[1]);
}

} // namespace

// ---------------------------------------------------------------- 735

void Load735(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 735 WHERE tenant_no =") + N(index1));
    LoadStep([&] {
        qint16 mmc = 735, tenant = index1;
        SetPortRows(mmc, tenant);
    });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            if (!FindRecordUnlessEmpty(rs, QStringLiteral("port_no =") + dao::SqlNumber(runtime::Val(g->TextMatrix(r, 0))))) {
                g->SetTextMatrix(r, 2, QString());
                return;
            }
            ShowStored(*g, r, 2, PlusOne(rs.Value(2)), rs.Value(2));
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save735(qint16 index1)
{
    // Records of ports the sheet does not list (of another device type now, or a second record of a
    // port) are the tenant's too: a change to one row leaves them as they are.
    SaveRows(
        QStringLiteral("SELECT * FROM 735 WHERE tenant_no =") + N(index1), {0, 1}, 2, 2,
        [&](grid::FlexGrid &g, int r, int, Wanted &w) {
            w.fields = {{0, int(runtime::Val(g.TextMatrix(r, 0)))}, {1, index1}};
            if (auto v = CellValue(g, r, 2, Number(1, 0, 254, 255, ColumnName(g, 2))))
                w.fields.insert(2, *v);
            return true;
        },
        {}, KeepUnlisted::Yes);
}

QList<QPair<QVariant, QVariant>> CardsOf736(qint16 mmc)
{
    QList<QPair<QVariant, QVariant>> listed;
    for (const Card &card : Cards()) {
        if (mmc == 736) {
            const std::optional<int> port = TestPort(card);
            if (!port || !IsMusicPort(*port))
                continue;
        }
        listed.append({card.cabinet, card.slot});
    }
    return listed;
}

QString LevelText737(dao::Recordset &items, const QVariant &stored, bool found)
{
    if (!found)
        return NumericLevels() ? QStringLiteral("1") : QStringLiteral("+0.0 db");
    if (IsNotSetByte(stored))
        return QString();
    const QString text = NumericLevels() ? PlusOne(stored) : GetItemText(items, qint16(runtime::CLng(stored)));
    return text.isEmpty() ? runtime::CStr(stored) : text;
}

// ---------------------------------------------------------------- 736

void Load736()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 736"));
    LoadStep([&] { g->Clear(1); });
    const QList<QPair<QVariant, QVariant>> cards = CardsOf736(736);
    int next = g->FixedRows();
    LoadStep([&] { g->SetRows(g->FixedRows() + cards.size()); });
    for (const auto &[cabinet, slot] : cards) {
        const int r = next++;
        LoadStep([&] {
            cardplace::ShowCardPlace(*g, {r, 0}, {r, 1}, runtime::CInt(cabinet), runtime::CInt(slot));
            if (FindRecordUnlessEmpty(rs, CardCriterion(cabinet, slot)))
                ShowStored(*g, r, 2, PlusOne(rs.Value(2)), rs.Value(2));
            else
                g->SetTextMatrix(r, 2, QString());
        });
    }
    LoadStep([&] { g->SetRows(next); });
    LoadStep([&] { rs.Close(); });
}

void Save736()
{
    SaveRows(QStringLiteral("SELECT * FROM 736"), {0, 1}, 2, 2, [&](grid::FlexGrid &g, int r, int, Wanted &w) {
        CardPosition(g, r, w);
        if (auto v = CellValue(g, r, 2, Number(1, 0, 254, 255, ColumnName(g, 2))))
            w.fields.insert(2, *v);
        return true;
    });
}

// ---------------------------------------------------------------- 737

void Load737(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 737"));
    LoadStep([&] { g->Clear(1); });
    const QList<Card> cards = Cards();
    LoadStep([&] { g->SetRows(g->FixedRows() + cards.size()); });
    for (int i = 0; i < cards.size(); ++i) {
        const int r = g->FixedRows() + i;
        const Card &card = cards[i];
        LoadStep([&] {
            cardplace::ShowCardPlace(*g, {r, 0}, {r, 1}, runtime::CInt(card.cabinet), runtime::CInt(card.slot));
            const bool found = FindRecordUnlessEmpty(rs, CardCriterion(card.cabinet, card.slot));
            for (int c = 2; c <= 3; ++c) {
                if (!found) {
                    g->SetTextMatrix(r, c, LevelText737(items, QVariant(), false));
                    continue;
                }
                const QVariant v = rs.Value(c);
                ShowStored(*g, r, c, LevelText737(items, v, true), v);
            }
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save737(dao::Recordset &items)
{
    const bool numeric = NumericLevels();
    SaveRows(QStringLiteral("SELECT * FROM 737"), {0, 1}, 2, 3, [&](grid::FlexGrid &g, int r, int, Wanted &w) {
        CardPosition(g, r, w);
        for (int c = 2; c <= 3; ++c) {
            const QString where = ColumnName(g, c);
            const Converter convert = numeric ? Number(1, 0, 254, 255, where) : Code(items, 0, 255, where);
            if (auto v = CellValue(g, r, c, convert))
                w.fields.insert(c, *v);
        }
        return true;
    });
}

} // namespace mmc730
