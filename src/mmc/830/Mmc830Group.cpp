#include "mmc/830/Mmc830Group.h"

#include "mmc/common/GroupSheet.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace mmc830 {

SheetContext ContextOf(const SheetArgs &call)
{
    return SheetContext{groupsheet::Grid(), &call.items, &call.defaults, call.index1};
}

void AlignCaptions(grid::FlexGrid &g, int firstRow)
{
    LoadStep([&] { g.Select(firstRow, 0, g.Rows() - 1, 0); });
    LoadStep([&] { g.SetFillStyle(1); });
    LoadStep([&] { g.SetCellAlignment(1); });
}

void HideRow(grid::FlexGrid &g, int row)
{
    LoadStep([&] { g.SetRowHeightMin(0); });
    LoadStep([&] { g.SetRowHeight(row, 0); });
}

void HideCol(grid::FlexGrid &g, int col)
{
    LoadStep([&] { g.SetColWidth(col, 0); });
}

bool HasAddressSettings()
{
    return SystemModel < 9 || SystemModel > 12;
}

bool ModelGate(grid::FlexGrid &g)
{
    if (HasAddressSettings())
        return false;
    // No data rows: the framework then shows text 2247 once and keeps Save and Print off, so that no
    // save can replace the table with the empty layout.
    LoadStep([&] { g.SetRows(g.FixedRows()); });
    return true;
}

namespace {

bool ModelIn(int first, int last)
{
    return SystemModel >= first && SystemModel <= last;
}

} // namespace

bool HasCardsFor(qint16 mmc)
{
    QString sql;
    if (ModelIn(13, 16) || ModelIn(30, 37))
        sql = QStringLiteral("SELECT * FROM 999");
    else if (ModelIn(1, 8))
        sql = QStringLiteral("SELECT * FROM 999 WHERE card_id = 41");
    else
        sql = QStringLiteral("SELECT * FROM ") + QString::number(mmc);
    dao::Recordset cards = OpenSheetRows(sql);
    const bool has = HasRecord(cards);
    runtime::SkipOnError([&] { cards.Close(); });
    return has;
}

dao::Recordset OpenCards(qint16 mmc)
{
    QString sql;
    const bool small = ModelIn(1, 8) || ModelIn(30, 37);
    if (ModelIn(9, 16))
        sql = QStringLiteral("SELECT * FROM 999 WHERE card_id = 31 or card_id = 32");
    else if (small && mmc == 8311)
        sql = QStringLiteral("SELECT * FROM 999 WHERE card_id = 53 or card_id = 54 or card_id = 56 or card_id = 57");
    else if (small)
        sql = QStringLiteral("SELECT * FROM 999 WHERE card_id = 31 or card_id = 46");
    else
        sql = QStringLiteral("SELECT * FROM ") + QString::number(mmc);
    return OpenSheetRows(sql);
}

QList<Card> CardsOf(dao::Recordset &cards)
{
    QList<Card> list;
    // A card whose place cannot be read ends the list and counts in the load or save (never a card
    // taken for the one in cabinet 0 or slot 0).
    ReadStep([&] {
        if (!cards.IsOpen() || cards.RecordCount() == 0)
            return;
        for (cards.MoveFirst(); !cards.EOF(); cards.MoveNext()) {
            Card c;
            c.cabinet = cards.Value(0).toInt();
            c.slot = cards.Value(1).toInt();
            runtime::SkipOnError([&] {
                if (cards.FieldCount() > 2)
                    c.cardId = cards.Value(2).toInt();
            });
            list << c;
        }
    });
    return list;
}

QString CardCriterion(const Card &card)
{
    return QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(card.cabinet).arg(card.slot);
}

std::optional<int> AskDisconnect()
{
    DisconnectAfterUpload = vbFalse;
    if (OnlineFlag != vbTrue)
        return std::nullopt;
    QString prompt, title;
    runtime::SkipOnError([&] { prompt = GetLangText(2330); });
    runtime::SkipOnError([&] { title = GetLangText(2331); });
    if (ui::MsgBox(prompt, ui::vbYesNo | ui::vbQuestion, title) != ui::vbYes)
        return 0;
    DisconnectAfterUpload = vbTrue;
    return 1;
}

} // namespace mmc830

void RegisterMmc830Group()
{
    RegisterSheetTable(830, mmc830::Sheets830() + mmc830::Sheets834());
    mmc830::RegisterAfterEditRules();
    mmc830::RegisterSheetEvents();
    mmc830::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(833, 839) + QList<qint16>{830, 831, 8301}, {.preview = 830, .file = 830});
    RegisterPrintRoute({832}, {.preview = 830, .file = 830, .rangeKeyColumn = 0});
    RegisterPrintRoute({8311, 8341, 8351, 8361}, {.preview = 830, .file = 8311});
    RegisterPrintRoute({8321}, {.preview = 830, .file = 8311, .rangeKeyColumn = 0});
    // 8370 to 8375 are pages of table 837's record: they preview as 837 does, what their sheets show.
    RegisterPrintRoute(SheetNumbers(8370, 8375), {.preview = 830, .file = 900});
}
