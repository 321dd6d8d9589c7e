// MMC 424, 429 and 431: one row per installed card of the types the model lists (table 999, in
// cabinet and slot order), columns 0 and 1 the cabinet and slot (CardPlaceCells.h), column 2
// the card's name, column 3 an item text. The tables are keyed by cabinet_no and slot_no (from 0).
//
// Table 424: the marked cards, one record each (fields 0 and 1 only). A card with a record shows item
//   text 1, one without item text 0; saving adds the record of a card marked by the user and deletes
//   the record of a card unmarked by the user.
// Tables 429 and 431: 2 an item code (Null or 255 shows item text 0; 431's text 0 is "T1"); a blank
//   cell stores 0. Each row edits or adds the record of its card.
// Records of positions that hold no listed card are left as they are. A model without a card list
// lists no cards.
#include "mmc/420/Mmc420Group.h"

#include "mmc/420/Cells420.h"
#include "mmc/common/CardPlaceCells.h"
#include "mmc/common/GroupSheet.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/ReferenceNames.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace mmc420 {
namespace {

constexpr int SettingCol = 3;
constexpr qint16 CardWhereText = 11700; // cabinet %1, slot %2

// The condition on card_id of the cards the sheet lists on the model; "" for a model without cards.
QString CardCondition(qint16 mmc)
{
    const int m = SystemModel;
    const bool kind1 = (m >= 1 && m <= 8) || (m >= 30 && m <= 37);
    const bool kind2 = m >= 9 && m <= 16;
    switch (mmc) {
    case 424:
        if (kind1)
            return QStringLiteral("card_id = 13 or card_id = 18 or card_id = 21 or card_id = 47 or card_id = 49 or card_id = 51");
        if (kind2)
            return QStringLiteral(
                "card_id = 16 or card_id = 17 or card_id = 20 or card_id = 22 or (card_id >= 34 and card_id <= 38)");
        if (m >= 17 && m <= 21)
            return QStringLiteral("card_id = 0");
        return QString();
    case 429:
        if (kind1)
            return QStringLiteral("card_id = 18 or (card_id >= 47 and card_id <= 51)");
        if (kind2)
            return QStringLiteral("(card_id >= 33 and card_id <= 38)");
        return QString();
    case 431:
        if (kind1)
            return QStringLiteral("card_id = 48 or card_id = 49");
        if (kind2)
            return QStringLiteral("card_id = 35 or card_id = 36");
        return QString();
    default: return QString();
    }
}

QString PositionCriterion(const QVariant &cabinet, const QVariant &slot)
{
    return QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(runtime::CLng(cabinet)).arg(runtime::CLng(slot));
}

QString CardWhere(qint16 mmc, const grid::FlexGrid &g, int row)
{
    QString detail = GetLangTextOr(CardWhereText, QStringLiteral("cabinet %1, slot %2"));
    return tenantcells::Where(mmc, detail.arg(runtime::Trim(g.TextMatrix(row, 0)), runtime::Trim(g.TextMatrix(row, 1))));
}

QVariantList PositionOf(const grid::FlexGrid &g, int row)
{
    return cardplace::CardPlaceKey(g, {row, 0}, {row, 1});
}

} // namespace

QList<CardSlot> ListedCardSlots(qint16 mmc)
{
    QList<CardSlot> listed;
    const QString condition = CardCondition(mmc);
    if (condition.isEmpty())
        return listed;
    ReadStep([&] {
        dao::Recordset cards = OpenSheetRows(QStringLiteral("SELECT * FROM 999 WHERE ") + condition +
                                             QStringLiteral(" ORDER BY cabinet_no,slot_no"));
        if (!cards.IsOpen())
            return; // counted in the load
        for (; !cards.EOF(); cards.MoveNext())
            if (!IsNotSetByte(cards.Value(2)))
                listed.append({cards.Value(0), cards.Value(1), cards.Value(2)});
        cards.Close();
    });
    return listed;
}

void LoadCards(qint16 mmc, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    LoadStep([&] {
        g->Clear(1);
        g->SetRows(g->FixedRows());
    });
    const QString condition = CardCondition(mmc);
    if (condition.isEmpty())
        return;
    dao::Recordset names;
    LoadStep([&] { names = groupsheet::OpenCardRows(); });
    dao::Recordset table = OpenSheetRows(mmc);
    for (const CardSlot &listed : ListedCardSlots(mmc)) {
        const int row = g->Rows();
        LoadStep([&] { g->SetRows(row + 1); });
        const QVariant cabinet = listed.cabinet, slot = listed.slot, card = listed.card;
        LoadStep([&] { cardplace::ShowCardPlace(*g, {row, 0}, {row, 1}, runtime::CLng(cabinet), runtime::CLng(slot)); });
        LoadStep([&] { g->SetTextMatrix(row, 2, ReferenceName(names, "card_id", card)); });
        LoadStep([&] {
            bool found = false;
            if (table.IsOpen()) {
                table.FindFirst(PositionCriterion(cabinet, slot));
                found = !table.NoMatch();
            }
            if (mmc == 424) {
                portsheet::ShowStored(*g, row, SettingCol, GetItemText(items, found ? 1 : 0), found ? 1 : 0);
                return;
            }
            if (!found)
                g->SetTextMatrix(row, SettingCol, GetItemText(items, 0));
            else
                portsheet::ShowCoded(*g, row, SettingCol, items, table.Value(2), 0);
        });
    }
    LoadStep([&] { table.Close(); });
    LoadStep([&] { names.Close(); });
}

void SaveCards(qint16 mmc, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const int first = g->FixedRows();
    if (mmc != 424) {
        writes::Rewrite(
            mmc, QString(), {0, 1}, g->Rows() - first, [&](int i) { return PositionOf(*g, first + i); },
            [&](dao::Recordset &rs, int i, bool) {
                const int row = first + i;
                const SavingRow saving(row);
                portsheet::SaveCell(rs, 2, *g, row, SettingCol, [&] {
                    const QString text = runtime::Trim(g->TextMatrix(row, SettingCol));
                    if (text.isEmpty())
                        records::SetField(rs, 2, 0);
                    else if (const std::optional<qint16> code =
                                 ChoiceOf(mmc, items, text, SettingCol, 0, CardWhere(mmc, *g, row)))
                        records::SetField(rs, 2, *code);
                });
            },
            writes::KeepUnmatched, writes::ChangedRowsFrom(first));
        return;
    }
    // 424: only the marks the user changed are written.
    dao::Recordset table;
    table = OpenSheetRows(QStringLiteral("SELECT * FROM 424"));
    if (!table.IsOpen())
        return;
    for (int row = first; row < g->Rows(); ++row) {
        const SavingRow saving(row);
        if (portsheet::KeepsStoredValue(*g, row, SettingCol))
            continue;
        const QString text = runtime::Trim(g->TextMatrix(row, SettingCol));
        bool marked = false;
        if (!text.isEmpty()) {
            const std::optional<qint16> code = ChoiceOf(424, items, text, SettingCol, 0, CardWhere(424, *g, row));
            if (!code)
                continue;
            marked = *code == 1;
        }
        const QVariantList position = PositionOf(*g, row);
        const QString criterion = PositionCriterion(position[0], position[1]);
        if (marked) {
            // The record holds only its position: its presence is the mark.
            writes::WriteRecord(
                table, criterion, {{0, position[0]}, {1, position[1]}}, [](dao::Recordset &, bool) {}, RowChangedSinceLoad(row));
            continue;
        }
        // Unmarked: every record of the position goes, a repeated one too.
        SaveStep([&] {
            table.FindFirst(criterion);
            QList<QVariant> records;
            for (; !table.NoMatch(); table.FindNext(criterion))
                records << table.Bookmark();
            for (const QVariant &record : records) {
                table.SetBookmark(record);
                table.Delete();
            }
        });
    }
    SaveStep([&] { table.Close(); });
}

} // namespace mmc420
