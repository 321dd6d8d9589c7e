/*
 * Shows which cards the source has in four slots of cabinet 0, offers places for them and records
 * the choices. LayoutCardGrid has to run first, because the headings and the fill write to fixed
 * rows and columns. FillCardGrid sets the cells and the CardMoves together, and ChooseCardTarget
 * later changes the same moves from an entry that CardTargetList built. Throughout, slot 255 means
 * no place and card id 255 means no card.
 */
#include "dbtools/conversion/CardGrid.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "shell/common/LangText.h"

namespace conversion {
namespace {

// FillCardGrid writes this text and CardRowMovable compares against it, so both have to take it
// from here.
QString CgNone()
{
    return GetLangText(10000);
}

// Null becomes -1, which callers catch with their test for a negative id and treat like an empty
// slot.
int CgInt(const QVariant &v)
{
    return dao::IsNull(v) ? -1 : runtime::CLng(v);
}

// The module places a named module may take, with their slotRows on cabinet 0.
struct CgModule {
    const char *name;
    QList<QPair<const char *, int>> places; // text with %1 for the "2" of a 500MP source, slot
};

// Names are matched exactly, including case. For MISC from a 500MP, the first text becomes "3rd
// slot of QVX2 Card" with slot 8; from a 500M the marker is replaced by nothing.
const QList<CgModule> &CgModules()
{
    static const QList<CgModule> modules{
        {"MISC", {{"3rd slot of QVX%1 Card", 8}, {"2nd slot of JZW%1 Card", 10}}},
        {"LAN", {{"3rd slot of QVX%1 Card", 8}}},
        {"YUX", {{"1st slot of JZW%1", 9}}},
        {"R2", {{"1st slot of JZW%1 Card", 9}, {"2nd slot of JZW%1 Card", 10}, {"3rd slot of JZW%1 Card", 11}}},
        {"CID", {{"1st slot of JZW%1 Card", 9}, {"2nd slot of JZW%1 Card", 10}, {"3rd slot of JZW%1 Card", 11}}},
        {"ZOJ", {{"1st slot of JZW%1 Card", 9}, {"2nd slot of JZW%1 Card", 10}, {"3rd slot of JZW%1 Card", 11}}},
    };
    return modules;
}

} // namespace

// Two heading rows and four card rows make six; with three of the four columns fixed, only column
// 3 is left for choices.
void LayoutCardGrid(grid::FlexGrid &g)
{
    g.SetRows(6);
    g.SetCols(4);
    g.SetFixedRows(2);
    g.SetFixedCols(3);
    g.SetRowHeightMin(350);
    const int widths[] = {600, 2600, 1800, 2400};
    for (int c = 0; c < 4; ++c) {
        g.SetColWidth(c, widths[c]);
        g.SetColAlignment(c, grid::AlignCenterCenter);
    }
    for (int r = 2; r <= 5; ++r)
        g.SetTextMatrix(r, 0, QString::number(r - 1));
    // Neighbouring fixed cells with equal text are drawn as one, which is why CardGridHeadings
    // writes some headings twice.
    g.SetMergeCells(grid::MergeFixedOnly);
    g.SetMergeRow(0, true);
    g.SetMergeCol(0, true);
    // With fill style 1, a cell setting applies to the whole selection, here the card rows in
    // columns 1 to 3. It overrides the centring set for the columns above, and the style goes back
    // to 0 so that later settings touch one cell.
    g.SetFillStyle(1);
    g.Select(2, 1, g.Rows() - 1, 3);
    g.SetCellAlignment(grid::AlignLeftCenter);
    g.SetFillStyle(0);
    g.Select(0, 0);
}

void CardGridHeadings(grid::FlexGrid &g, bool mp)
{
    const QString system = GetLangText(352);
    g.SetTextMatrix(0, 0, GetLangText(8344));
    g.SetTextMatrix(1, 0, GetLangText(8344));
    const QString from = (mp ? QStringLiteral("Vemo500MP ") : QStringLiteral("Vemo500M ")) + system;
    g.SetTextMatrix(0, 1, from);
    g.SetTextMatrix(0, 2, from);
    g.SetTextMatrix(0, 3, (mp ? QStringLiteral("Vemo500LP ") : QStringLiteral("Vemo500L ")) + system);
    g.SetTextMatrix(1, 1, GetLangText(8384));
    g.SetTextMatrix(1, 2, GetLangText(8138));
    g.SetTextMatrix(1, 3, GetLangText(226));
    g.SetTextMatrix(2, 1, GetLangText(9164));
    // Only the labels of rows 3 to 5 take the "2" and the card word; row 2 has a label of its own.
    const QString two = mp ? QStringLiteral("2") : QString();
    const QString card = QStringLiteral(" ") + GetLangText(108);
    g.SetTextMatrix(3, 1, GetLangText(9165) + two + card);
    g.SetTextMatrix(4, 1, GetLangText(9166) + two + card);
    g.SetTextMatrix(5, 1, GetLangText(9167) + two + card);
}

// Each row starts as "None" with a fresh move, and any step that finds nothing leaves it that way.
// Calling this again therefore discards earlier choices.
void FillCardGrid(grid::FlexGrid &g, dao::Database &source, dao::Database &sheetInfo, bool mp, CardMoves &moves)
{
    dao::Recordset slotRows = source.OpenRecordset(QStringLiteral("SELECT * FROM 999"), dao::Snapshot);
    dao::Recordset cards = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM card_define WHERE syskind = 1"), dao::Snapshot);
    const QString none = CgNone();
    const QString two = mp ? QStringLiteral("2") : QString();
    const QString card = QStringLiteral(" ") + GetLangText(108);
    for (int i = 2; i <= 5; ++i) {
        CardMove &m = moves[i - 2];
        m = CardMove{};
        g.SetTextMatrix(i, 2, none);
        g.SetTextMatrix(i, 3, none);
        if (slotRows.EOF() && slotRows.BOF())
            continue;
        // Row 2 reads slot 8 and row 5 reads slot 11.
        slotRows.FindFirst(QStringLiteral("cabinet_no = 0 and slot_no = %1").arg(i + 6));
        if (slotRows.NoMatch())
            continue;
        const int id = CgInt(slotRows.Value(2));
        if (id < 0 || id == 255)
            continue;
        // Stored before the name is looked up, so a card missing from card_define keeps its id in
        // the moves although its row shows "None".
        m.cardId = quint8(id);
        QString name;
        if (!(cards.EOF() && cards.BOF())) {
            cards.FindFirst(QStringLiteral("card_id = %1").arg(id));
            if (!cards.NoMatch() && !dao::IsNull(cards.Value(1)))
                name = runtime::Trim(runtime::CStr(cards.Value(1)));
        }
        if (name.isEmpty())
            continue;
        g.SetTextMatrix(i, 2, name);
        // Any named card in slot 8 is preset to the second cabinet, whatever its id. Positions
        // count from 0 and texts from 1, so cabinet 1, slot 8 is shown as 2 and 9.
        if (i == 2) {
            g.SetTextMatrix(2, 3, GetLangText(227) + QStringLiteral("2-") + GetLangText(228) + QStringLiteral("9"));
            m.cabinet = 1;
            m.slot = 8;
            continue;
        }
        // In the other rows the card id decides the preset: id 40 gets slot 10, for example. An id
        // not listed keeps "None" until the user picks a place.
        int text = 0, slot = 255;
        switch (id) {
        case 37: text = 9159, slot = 9; break;
        case 40: text = 9160, slot = 10; break;
        case 41: text = 9162, slot = 8; break;
        default: break;
        }
        if (text != 0) {
            g.SetTextMatrix(i, 3, GetLangText(text) + two + card);
            m.slot = quint8(slot);
        }
    }
    g.SetFillStyle(1);
    g.Select(2, 2, 5, 2);
    g.SetCellForeColor(255);
    g.SetFillStyle(0);
    g.Select(0, 0);
    cards.Close();
    slotRows.Close();
}

// Judges by the text shown, not by the moves, and the row check keeps headings and rows outside
// the grid from counting as cards.
bool CardRowMovable(const grid::FlexGrid &g, int row)
{
    if (row < 2 || row > 5)
        return false;
    const QString name = runtime::Trim(g.TextMatrix(row, 2));
    return !name.isEmpty() && name != CgNone();
}

QList<CardTargetEntry> CardTargetList(const QString &cardName, bool mp, dao::Database &source)
{
    QList<CardTargetEntry> list;
    list << CardTargetEntry{CgNone(), 0, 255};
    const QString name = runtime::Trim(cardName);
    const QString two = mp ? QStringLiteral("2") : QString();
    for (const CgModule &module : CgModules()) {
        // A named module returns its fixed places without opening table 999, so occupied slots are
        // not considered for it.
        if (name != QLatin1String(module.name))
            continue;
        for (const auto &place : module.places)
            list << CardTargetEntry{QString::fromLatin1(place.first).arg(two), 0, quint8(place.second)};
        return list;
    }
    dao::Recordset slotRows = source.OpenRecordset(QStringLiteral("SELECT * FROM 999"), dao::Snapshot);
    // If the table has no rows at all, no slot of cabinet 1 is offered.
    if (!(slotRows.EOF() && slotRows.BOF())) {
        for (int i = 0; i <= 7; ++i) {
            slotRows.FindFirst(QStringLiteral("cabinet_no = 0 and slot_no =%1").arg(i));
            const int id = slotRows.NoMatch() ? -1 : CgInt(slotRows.Value(2));
            // A missing row, a null id and 255 all count as free. Slot 3 is offered as
            // "Cabinet1-Slot4".
            if (id < 0 || id == 255)
                list << CardTargetEntry{QStringLiteral("Cabinet1-Slot%1").arg(i + 1), 0, quint8(i)};
        }
    }
    slotRows.Close();
    // These 18 places are offered without a lookup; the last, "Cabinet3-Slot9", carries cabinet 2,
    // slot 8.
    for (int c = 2; c <= 3; ++c)
        for (int s = 1; s <= 9; ++s)
            list << CardTargetEntry{QStringLiteral("Cabinet%1-Slot%2").arg(c).arg(s), quint8(c - 1), quint8(s - 1)};
    return list;
}

// Keeps the order of the entries, so a position in the combo list is also the index into
// `entries`. An entry text must not contain the separator.
QString CardComboList(const QList<CardTargetEntry> &entries)
{
    QStringList texts;
    for (const CardTargetEntry &e : entries)
        texts << e.text;
    return texts.join(QLatin1Char('|'));
}

// `r` is the grid row minus 2 and is not checked here, so the caller must pass a valid index.
bool ChooseCardTarget(CardMoves &moves, int r, const CardTargetEntry &entry)
{
    if (entry.slot != 255) {
        for (int o = 0; o < int(moves.size()); ++o) {
            const CardMove &other = moves[o];
            // The row itself is left out, so choosing its present place again succeeds. With row 0
            // at cabinet 1, slot 8, "Cabinet2-Slot9" is refused for row 1.
            if (o != r && other.cardId != 255 && other.slot != 255 && other.cabinet == entry.cabinet && other.slot == entry.slot)
                return false;
        }
    }
    // The old cabinet may stay, because the comparison above ignores any move whose slot is 255.
    if (entry.slot == 255) {
        moves[r].slot = 255;
    } else {
        moves[r].cabinet = entry.cabinet;
        moves[r].slot = entry.slot;
    }
    return true;
}

} // namespace conversion
