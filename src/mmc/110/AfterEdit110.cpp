// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/110/Mmc110Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <cmath>

namespace {

namespace aftertable {

using namespace afterrules;

// Applies the same rule to each alarm, whose four columns repeat every four: alarm a has its hour
// in column 3 + 4a and its minute in column 4 + 4a.
void Mmc112(AfterEditContext &c)
{
    // Columns 4, 8 and 12 are the minutes of alarms 0, 1 and 2; a minute is refused while the hour
    // to its left is empty.
    if ((c.col == 4 || c.col == 8 || c.col == 12) && Cell(c, c.row, c.col - 1).isEmpty())
        Refuse(c, GetLangText(2037));
}

// Column 3 of a message-number row shows the text of the message numbered in column 2.
void MessageText(AfterEditContext &c)
{
    const double n = WholeOf(Cell(c, c.row, 2));
    // The message number is a byte on MMC 1151; a number too large for its field is refused.
    if (!Range(c, c.mmc == 1151 ? 0 : -32768, c.mmc == 1151 ? 255 : 32767, n))
        return;
    // The range check has to come first: it keeps the number within what a qint16 holds.
    const qint16 number = qint16(n);
    // A file without table 715 (the message texts) has no row of it: the default text shows.
    dao::Recordset stored;
    // msg_no counts from 0 and the sheet from 1, so message 5 reads the record with msg_no 4.
    if (SystemDb.TableExists(QStringLiteral("715")))
        stored = OpenSheetRows(715, QStringLiteral("msg_no =") + QString::number(number - 1));
    const bool hasRow = stored.IsOpen() && !stored.EOF();
    // Number 0 is tested before the stored row because it stands for no message text at all.
    if (number == 0) {
        SetCell(c, c.row, 3, QStringLiteral("Cancel PGM MSG"));
    } else if (hasRow) {
        const QVariant text = stored.Value(2);
        SetCell(c, c.row, 3, StoredText(text));
    } else {
        // Emptied first, so the text of the previous number does not stay when no default row
        // applies.
        SetCell(c, c.row, 3, QString());
        dao::Recordset defaults = OpenDefaultRows(715);
        const QString criteria = QStringLiteral("mmc_field_index =") + QString::number(number);
        // Several default rows can share one number; the first that fields 5 to 7 make applicable
        // gives the text.
        for (defaults.FindFirst(criteria); !defaults.NoMatch(); defaults.FindNext(criteria)) {
            auto text = [&](int f) {
                const QVariant v = defaults.Value(f);
                return StoredTextAsIs(v);
            };
            if (IsItemApplicable(runtime::Trim(text(5)), runtime::Trim(text(6)), runtime::Trim(text(7))) == vbTrue) {
                SetCell(c, c.row, 3, text(3));
                break;
            }
        }
        defaults.Close();
        // Some message numbers of the larger models name a text kept per port in table 1151.
        int field = -1;
        // Both model ranges lead to fields 8 to 12: number 16 less 8 and number 26 less 18 both
        // give field 8.
        if (c.mmc == 1151 && SystemModel >= 30 && SystemModel <= 33 && number >= 16 && number <= 20)
            field = number - 8;
        else if (c.mmc == 1151 && SystemModel >= 34 && SystemModel <= 37 && number >= 26 && number <= 30)
            field = number - 18;
        const double port = runtime::Val(Grid(c).TextMatrix(c.row, 0));
        if (field >= 0 && std::isfinite(port)) {
            dao::Recordset perPort = OpenSheetRows(1151, QStringLiteral("port_no = ") + dao::SqlNumber(port));
            QString text;
            // The text stays empty when the port has no row, the table lacks the field or the
            // field is Null; that empty text then replaces the default shown above.
            if (perPort.IsOpen() && !perPort.EOF() && field < perPort.FieldCount() && !dao::IsNull(perPort.Value(field)))
                text = runtime::Trim(perPort.Value(field).toString());
            SetCell(c, c.row, 3, text);
            if (perPort.IsOpen())
                perPort.Close();
        }
    }
    if (stored.IsOpen())
        stored.Close();
}

void Mmc115(AfterEditContext &c)
{
    // Column 2 is handled before the switch, since 2 % 3 would take it for the hour or month of an
    // entry.
    if (c.col == 2) {
        MessageText(c);
        return;
    }
    const double value = WholeOf(c.editedText);
    switch (c.col % 3) {
    // The first cell of an entry holds its mark, "/" for a date. A new mark changes what the next
    // two cells mean, so both are emptied.
    case 1:
        SetCell(c, c.row, c.col + 1, QString());
        SetCell(c, c.row, c.col + 2, QString());
        break;
    case 2:
        // Only an hour is checked as a number from 1 to 12; after "/" this cell holds a month
        // name.
        if (c.col >= 2 && Cell(c, c.row, c.col - 1) != QLatin1String("/"))
            Range(c, 1, 12, value);
        break;
    default:
        // Column 3, the message text, also lands here, and the test for column 6 onwards passes it
        // by.
        if (c.col >= 6 && Cell(c, c.row, c.col - 2) == QLatin1String("/"))
            Range(c, 1, 31, value);
        break;
    }
}

} // namespace aftertable

// Clearing the message number empties its text, and clearing a mark empties its whole entry,
// columns 4 to 6 for the first. Any other cell is put back.
void ClearedCell110(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 115:
    case 1151:
        if (cell.col == 2)
            cell.Empty(3);
        else if (cell.col % 3 == 1)
            cell.EmptyRange(cell.col, cell.col + 2);
        else
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc110::RegisterAfterEditRules()
{
    RegisterGroupEditRules(
        {.groups = {110},
         .putBackSheets = {110, 119, 120, 121, 122},
         .putBackCells = {{125, [](qint32, qint32 col) { return col == 2; }}},
         .clearedCells = ClearedCell110,
         .afterTableRules = {{112, aftertable::Mmc112}, {115, aftertable::Mmc115}, {1151, aftertable::Mmc115}}});
}
