// The SIP sub-sheets 8370 to 8375 show any item of table 837; the rows of the item shown take the
// rules of the sub-sheet named after that item (its key filter, pick lists and after-edit checks),
// whichever sub-sheet shows it.
#include "Mmc834Fixture.h"

#include "mmc/common/MmcGroups.h"

namespace {

using SubSheetRulesTest = Mmc834Fixture;

TEST_F(SubSheetRulesTest, TheRowsOfTheItemShownTakeThatItemsRules)
{
    RegisterSheetRulesAndGroups();
    const QString uri = QStringLiteral("sip:reception@example"); // 21 characters: a URI, not a name of 14
    const struct {
        const char *what;
        qint16 sheet;
        int item;
        int row;
        QString typed;
        bool stands;
    } cases[] = {
        {"a SIP port under 1024", 8371, 0, 8, "80", false},
        {"a SIP port", 8371, 0, 8, "5060", true},
        {"a port of 8375's own item", 8375, 0, 8, "80", false},
        {"a 16-bit timer (T2), as 837 stores it", 8371, 0, 14, "32000", true},
        {"a timer beyond 16 bits", 8371, 0, 14, "65536", false},
        {"a SIP URI", 8370, 1, 1, uri, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.sheet);
        Choose(c.item);
        ASSERT_EQ(ActiveSheet()->GroupIndex(), c.item);
        const QString before = Cell(c.row);
        ASSERT_NE(before, c.typed);
        scripted().Clear();
        EXPECT_TRUE(Grid().SimulateEdit(c.row, 1, c.typed)) << "the row takes an edit";
        EXPECT_EQ(Cell(c.row), c.stands ? c.typed : before);
        EXPECT_EQ(scripted().MsgBoxTexts().isEmpty(), c.stands) << scripted().MsgBoxTexts().join('|').toStdString();
        ActiveSheet()->Modified = vbFalse;
        SheetModified = vbFalse;
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The pick list of an item-0 row on another sub-sheet: its choices.
    Open(8373);
    Choose(0);
    Grid().Select(20, 1);
    Grid().EditCell();
    EXPECT_EQ(Grid().ComboEntries(), QStringList({"UDP", "TCP"}));
    Grid().CancelEdit();
}

} // namespace
