#pragma once
// The card relocation grid of the conversion window (grdCard): for a 500M or 500MP source, the cards
// of cabinet 0 slots 8 to 11 (rows 2 to 5) and where each goes in the target (column 3, a pick list).
// The choices go into CardMoves, row r for grid row r + 2.
//
// Every pick-list entry carries the position it names, so a choice is never read back from its
// (translated) text, and two choices are the same place exactly when their positions are. Entries are
// written without blanks around them, so the text a cell shows is found in its list.
#include "dbtools/conversion/ConvTypes.h"

#include <QList>
#include <QString>

namespace grid {
class FlexGrid;
}

namespace conversion {

// One entry of a card's pick list: its text and the place it names (slot 255: no place).
struct CardTargetEntry {
    QString text;
    quint8 cabinet = 0;
    quint8 slot = 255;
};

// Rows, columns and look of the grid (when the window loads).
void LayoutCardGrid(grid::FlexGrid &g);

// The headings of a 500M source, or of a 500MP source when `mp`.
void CardGridHeadings(grid::FlexGrid &g, bool mp);

// Columns 2 and 3 of rows 2 to 5 and CardMoves from the source's table 999 and card_define (card
// kind 1). Raises the engine's error when a table cannot be read.
void FillCardGrid(grid::FlexGrid &g, dao::Database &source, dao::Database &sheetInfo, bool mp, CardMoves &moves);

// The card name a row shows can be moved: neither empty nor the "None" text.
bool CardRowMovable(const grid::FlexGrid &g, int row);

// The pick list of a card: entry 0 "None", then the module places of the named modules, or the free
// slots 1-8 of cabinet 1 (from the source's 999) and slots 1-9 of cabinets 2 and 3 for any other card.
QList<CardTargetEntry> CardTargetList(const QString &cardName, bool mp, dao::Database &source);

// The list in the grid's ComboList form.
QString CardComboList(const QList<CardTargetEntry> &entries);

// The place `entry` chosen for CardMoves row `r`. False, leaving `moves` as it was, when another row
// with a card already goes to that place.
bool ChooseCardTarget(CardMoves &moves, int r, const CardTargetEntry &entry);

} // namespace conversion
