// The sheets of the cards and ports of the card configuration: MMC 803 (a number per port of the card
// in one cabinet and slot), 804 (the input/output ports) and 808 (two settings per card of one kind).
// They read table 999 (the card of every cabinet and slot) and card_define; none writes table 999.
//
// Table 803, one record per port of a slot:
//   0 cabinet_no  SHORT   1 slot_no  BYTE   2 port_no  SHORT (from 0)   3 number  BYTE (shown + 1)
// Table 804, one record per input/output port:
//   0 ioport  the port, from 0
//   1 use     item code (codes 0-39); 2-5, 7: item code less 40, 43, 55, 59, 70
//   6 number  8 number  SHORT (32767: none; an SMDR port left empty gets 300)
// Table 808, one record per card of the model's kind (card 33 on models 9-16, 48 on 1-8 and 30-37):
//   0 cabinet_no  1 slot_no  2 first setting (item code)  3 second setting (item code less 2)
#include "mmc/800/Mmc800Group.h"
#include "mmc/800/Sheets800.h"

#include "mmc/common/CardPlaceCells.h"
#include "mmc/common/ReferenceNames.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <cmath>

using namespace sheets800;

namespace mmc800 {
namespace {

// Callers must rule out an unset id first: CardOf803 returns before it gets here when the slot's
// card field is Null or 255, so the conversion sees a real card number.
QString CardCriterion(const QVariant &card)
{
    return QStringLiteral("card_id =") + QString::number(runtime::CInt(card));
}

} // namespace

// ---------------------------------------------------------------- 803

std::optional<Card803> CardOf803(qint16 cabinet, qint16 slot)
{
    // Two kinds of "no card" are kept apart. An empty slot, or a card id that card_define does not
    // list, returns this default Card803; std::nullopt means that table 999 could not be opened.
    Card803 card;
    dao::Recordset slotRow = OpenSheetRows(999, QStringLiteral("cabinet_no =") + QString::number(cabinet) +
                                                    QStringLiteral(" and slot_no =") + QString::number(slot));
    if (!slotRow.IsOpen())
        return std::nullopt;
    // A slot without a record leaves the id Null, so it takes the same way out as a slot whose
    // card is not set.
    const QVariant id = slotRow.EOF() ? QVariant() : slotRow.Value(2);
    slotRow.Close();
    if (IsNotSetByte(id))
        return card;
    dao::Recordset cards = OpenCardRows();
    cards.FindFirst(CardCriterion(id));
    if (!cards.NoMatch()) {
        card.ports = dao::IsNull(cards.Value(2)) ? 0 : runtime::CInt(cards.Value(2));
        card.name = runtime::Trim(cards.Value(1).toString());
    }
    cards.Close();
    return card;
}

// The card's port count decides how many rows appear, not the records of table 803. A port without
// a record still gets its row and shows 1, and a record beyond the count is not shown.
void Load803(qint16 cabinet, qint16 slot)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    const QString where = QStringLiteral(" WHERE cabinet_no =") + QString::number(cabinet) + QStringLiteral(" and slot_no =") +
                          QString::number(slot);
    dao::Recordset ports;
    ports = OpenSheetRows(QStringLiteral("SELECT * FROM 803") + where);
    Card803 card;
    LoadStep([&] { card = CardOf803(cabinet, slot).value_or(Card803()); }); // an unreadable 999 is counted
    const int count = card.ports;
    const QString name = card.name;
    // With a port count of 0 this leaves just the fixed rows, and the loop below does not run.
    LoadStep([&] { g->SetRows(g->FixedRows() + count); });
    LoadStep([&] { g->Clear(1); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            g->SetTextMatrix(r, 0, QString::number(r));
            g->SetTextMatrix(r, 1, name);
            // Ports count from 0 below the fixed rows: with one fixed row, sheet row 3 reads
            // port_no 2. Save803 derives the port in the same way, so the two must change
            // together.
            ports.FindFirst(QStringLiteral("port_no =") + QString::number(r - g->FixedRows()));
            if (ports.NoMatch())
                g->SetTextMatrix(r, 2, QStringLiteral("1"));
            else
                ShowNumber(*g, r, 2, ports.Value(3), QStringLiteral("1"), 1);
        });
    }
    LoadStep([&] { ports.Close(); });
}

// The query already narrows the records to one cabinet and slot, so field 2, the port number, is
// enough as the key.
void Save803(qint16 cabinet, qint16 slot)
{
    // Records of ports beyond the card's count (another card was in the slot) stay as they are.
    SaveRowsByKey(QStringLiteral("SELECT * FROM 803 WHERE cabinet_no =") + QString::number(cabinet) +
                      QStringLiteral(" and slot_no =") + QString::number(slot) + QStringLiteral(" ORDER BY port_no"),
                  {2}, [&](grid::FlexGrid &g, int r) {
                      return Fields{QVariant(cabinet), QVariant(slot), QVariant(r - g.FixedRows()), CellValue(g, r, 2, [&] {
                                        return NumberOf(CellText(g, r, 2), ColumnCaption(g, 2), 1, 255, 1);
                                    })};
                  });
}

// ---------------------------------------------------------------- 804

namespace {

// The item code of column 1 that makes a port the call record output: its column 8, left empty,
// stores the call record port number.
constexpr qint16 SmdrCode = 2;
constexpr int SmdrPortNumber = 300;

// The item code of column c's texts is the stored code plus this offset; -1: a number column.
int Offset804(int col)
{
    // The offset turns a stored code into an item code: in column 3 a stored 2 is item code 45,
    // and a save takes the 43 off again. Since 0 is a real offset, for column 1, callers test for
    // >= 0 and not for a nonzero value.
    switch (col) {
    case 1: return 0;
    case 2: return 40;
    case 3: return 43;
    case 4: return 55;
    case 5: return 59;
    case 7: return 70;
    default: return -1;
    }
}

// The result counts the fixed rows too, so 4 with one fixed row means three ports. On models 1-8
// the layout's full count applies when table 999 lists card 41 in some slot; if the table cannot
// be opened, hasCard stays false and the answer is 4.
int Rows804(int layoutRows)
{
    if (Between(SystemModel, 1, 8)) {
        bool hasCard = false;
        LoadStep([&] {
            dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 999 WHERE card_id = 41"));
            if (!rs.IsOpen())
                return;
            hasCard = !rs.EOF();
            rs.Close();
        });
        return hasCard ? layoutRows : 4;
    }
    if (Between(SystemModel, 13, 16) || Between(SystemModel, 30, 37))
        return 4;
    if (SystemModel == 17 || SystemModel == 18)
        return 2;
    return 3;
}

// The row counts from 1, while ioport counts from 0. Text804 therefore passes ioport + 1 and
// Save804 passes its sheet row, which come to the same number.
QString Default804(dao::Recordset &defaults, int col, int row)
{
    return GetDefaultText(defaults, qint16(col), 1, qint16(row), -1);
}

} // namespace

QList<Port804> Ports804(int layoutRows, int fixedRows)
{
    QList<Port804> ports;
    const int rows = Rows804(layoutRows);
    for (int r = fixedRows; r < rows; ++r) {
        int label = r;
        // On models 30-37 the labels skip a number before the last port. With 4 rows, one of them
        // fixed, rows 1, 2 and 3 are labelled 2, 3 and 5, while their ioport values stay 0, 1 and
        // 2.
        if (Between(SystemModel, 30, 37))
            label = r == rows - 1 ? r + 2 : r + 1;
        ports.append({r - 1, label});
    }
    return ports;
}

QList<Port804> Ports804()
{
    const LayoutRows layout = LayoutRowsOf(804);
    return Ports804(layout.rows, layout.fixedRows);
}

QString Text804(dao::Recordset &items, dao::Recordset &defaults, int col, int ioport, dao::Recordset *record)
{
    const QString byDefault = Default804(defaults, col, ioport + 1);
    if (!record)
        return byDefault;
    const QVariant v = FieldOf(*record, col);
    // Column 8 is a SHORT whose "none" mark is 32767, so 255 is an ordinary number there. The byte
    // test would wrongly replace it with the default.
    if (col == 8 ? IsNotSetWord(v) : IsNotSetByte(v))
        return byDefault;
    if (Offset804(col) >= 0)
        return portsheet::CodedText(items, v, 0, qint16(Offset804(col)), portsheet::ColumnCodes(804, col));
    return QString::number(qint64(std::llround(v.toDouble())));
}

void Load804(dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 804"));
    QList<Port804> ports;
    // The grid's row count is read before SetRows changes it, because on models 1-8 with card 41
    // that count is what sets the number of ports.
    LoadStep([&] { ports = Ports804(g->Rows(), g->FixedRows()); });
    LoadStep([&] { g->SetRows(g->FixedRows() + int(ports.size())); });
    LoadStep([&] { g->Clear(1); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            const Port804 &port = ports.at(r - g->FixedRows());
            g->SetTextMatrix(r, 0, QString::number(port.label));
            bool found = false;
            LoadStep([&] {
                // One search per row is enough: the record set stays on the found record while the
                // column loop reads its fields. If the search fails, found stays false and the row
                // shows defaults.
                rs.FindFirst(QStringLiteral("ioport = ") + QString::number(port.ioport));
                found = !rs.NoMatch();
            });
            for (int c = g->FixedCols(); c < g->Cols(); ++c) {
                LoadStep([&] {
                    const QString text = Text804(items, defaults, c, port.ioport, found ? &rs : nullptr);
                    if (found)
                        ShowStored(*g, r, c, text, FieldOf(rs, c));
                    else
                        g->SetTextMatrix(r, c, text);
                });
            }
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save804(dao::Recordset &items, dao::Recordset &defaults)
{
    // The ports a model does not show keep their records.
    SaveRowsByKey(QStringLiteral("SELECT * FROM 804 ORDER BY ioport"), {0}, [&](grid::FlexGrid &g, int r) {
        // The key comes from the row's position and not from the label in column 0. On models
        // 30-37 the row labelled 5 is row 3 and is saved as ioport 2.
        Fields fields{QVariant(r - 1)};
        std::optional<QVariant> use;
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            const QString caption = ColumnCaption(g, c);
            const int offset = Offset804(c);
            std::optional<QVariant> value = CellValue(g, r, c, [&]() -> std::optional<QVariant> {
                QString text = CellText(g, r, c);
                if (text.isEmpty()) {
                    // This relies on column 1 being handled before column 8 in the same pass. If
                    // column 1 gave no value, an empty column 8 falls through to its default text.
                    if (c == 8 && use && runtime::CInt(*use) == SmdrCode)
                        return QVariant(SmdrPortNumber);
                    text = Default804(defaults, c, r); // a default is a text of the column
                }
                if (offset >= 0)
                    return CodeOf(items, text, caption, qint16(offset));
                // The limit for column 8 stops at 32766 because 32767 would read back as "none".
                return NumberOf(text, caption, 0, c == 8 ? 32766 : 255);
            });
            if (c == 1)
                use = value;
            fields.append(value);
        }
        return fields;
    });
}

// ---------------------------------------------------------------- 808

QString CardQuery808()
{
    return CardSheetQuery(808, QStringLiteral("card_id = 33"), QStringLiteral("card_id = 48"));
}

// A card without a record shows the column's default, which is the same for all cards. A record
// with a Null field shows an empty cell instead, unlike Text804, which falls back to the default
// there.
QString Text808(dao::Recordset &items, dao::Recordset &defaults, int col, dao::Recordset *record)
{
    if (!record)
        return GetDefaultText(defaults, qint16(col), 1, 1, 0);
    const QVariant v = FieldOf(*record, col);
    if (dao::IsNull(v))
        return QString();
    const std::optional<portsheet::CodeRange> codes = portsheet::ColumnCodes(808, col);
    // Column 3 has its item codes 2 above the stored ones: a stored 1 shows the text of item code
    // 3. Save808 passes the same 2 to CodeOf to undo it.
    return col == 2 ? portsheet::CodedText(items, v, 0, 0, codes) : portsheet::CodedText(items, v, 2, 2, codes);
}

// The rows come from the cards that table 999 lists, and table 808 just supplies their settings. A
// record whose card is no longer listed gets no row.
void Load808(dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset settings, cards;
    settings = OpenSheetRows(QStringLiteral("SELECT * FROM 808"));
    cards = OpenSheetRows(CardQuery808());
    bool listed = cards.IsOpen();
    LoadStep([&] { g->Clear(1); });
    int count = 0;
    if (listed)
        LoadStep([&] { count = cards.RecordCount(); });
    LoadStep([&] { g->SetRows(1 + count); });
    int r = 1;
    LoadStep([&] {
        // Leaving here keeps MoveFirst from being called on an empty record set; r stays 1, so the
        // sheet ends with its heading alone.
        if (count == 0)
            return; // no card listed: no rows
        for (cards.MoveFirst(); r < g->Rows() && !cards.EOF(); cards.MoveNext(), ++r) {
            const QVariant cabinet = cards.Value(0), slot = cards.Value(1);
            cardplace::ShowCardPlace(*g, {r, 0}, {r, 1}, runtime::CInt(cabinet), runtime::CInt(slot));
            bool found = false;
            LoadStep([&] {
                settings.FindFirst(QStringLiteral("cabinet_no =") + QString::number(runtime::CInt(cabinet)) +
                                   QStringLiteral(" and slot_no =") + QString::number(runtime::CInt(slot)));
                found = !settings.NoMatch();
            });
            for (int c = 2; c <= 3; ++c) {
                const QString text = Text808(items, defaults, c, found ? &settings : nullptr);
                if (found)
                    ShowStored(*g, r, c, text, FieldOf(settings, c));
                else
                    g->SetTextMatrix(r, c, text);
            }
        }
    });
    // r is the row after the last one filled, so this cuts off rows that the walk did not reach.
    // If 5 were counted but 3 filled, r is 4 and the heading and three cards remain.
    LoadStep([&] { g->SetRows(r); });
    LoadStep([&] { settings.Close(); });
    LoadStep([&] { cards.Close(); });
}

void Save808(dao::Recordset &items)
{
    const auto codes = [](int col) { return portsheet::ColumnCodes(808, col); };
    SaveRowsByKey(QStringLiteral("SELECT * FROM 808 ORDER BY cabinet_no, slot_no"), {0, 1}, [&](grid::FlexGrid &g, int r) {
        // The cabinet and slot are read back from the two cells that ShowCardPlace filled in
        // Load808, so both calls must name the same cells.
        const QVariantList key = cardplace::CardPlaceKey(g, {r, 0}, {r, 1});
        return Fields{key[0], key[1],
                      CellValue(g, r, 2, [&] { return CodeOf(items, CellText(g, r, 2), ColumnCaption(g, 2), 0, codes(2)); }),
                      CellValue(g, r, 3, [&] { return CodeOf(items, CellText(g, r, 3), ColumnCaption(g, 3), 2, codes(3)); })};
    });
}

} // namespace mmc800
