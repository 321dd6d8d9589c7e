// The names of the slots come from the language tables: a text changed there is the name every output
// gives (the sheet's slot grid, the print, the comparison name a slot through these functions).
#include "shell/common/CardPlaces.h"
#include "shell/common/Globals.h"

#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks the captions built for card slots, first with the shipped language table and then with
// rows the test has changed. SetUp only opens the database. Each test calls OpenTexts itself,
// after any UPDATE, so that the recordset is opened on the edited rows. The naming functions get
// their texts through the globals LangTexts and LangIndex, which is why the globals are reset on
// both sides of every test.
class CardPlacesTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ResetGlobals();
        langDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\LangTable.mdb")));
    }
    void TearDown() override
    {
        // The recordset is a global that outlives the fixture, so it is closed before the member
        // langDb goes.
        LangTexts.Close();
        ResetGlobals();
    }
    void OpenTexts() { LangTexts = langDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table")); }
    dao::Database langDb;
};

TEST_F(CardPlacesTest, ShippedNamesOfEachModelKind)
{
    OpenTexts();
    // Slots count from 0. A slot with no name of its own shows its number plus one: model 9, slot
    // 10 gives "11".
    const struct {
        int model, cabinet, heldSlot;
        const char *caption;
    } cases[] = {
        {9, 0, 0, "BASE"},       {9, 0, 1, "O.NEK"},   {9, 0, 2, "MISC"},       {9, 0, 3, "Uni-Slot1"},  {16, 0, 9, "Uni-Slot7"},
        {9, 0, 10, "11"},        {1, 0, 9, "QVX-OP1"}, {30, 0, 11, "QVX2-OP3"}, {5, 0, 8, "JZW-OP1"},    {5, 0, 11, "QVX-OP3"},
        {34, 0, 10, "JZW2-OP3"}, {5, 1, 9, "XQW-OP1"}, {21, 0, 0, "BASE 0"},    {21, 0, 5, "Opt. Slot"}, {21, 0, 6, "7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SlotRowCaption(c.model, c.cabinet, c.heldSlot), QString::fromLatin1(c.caption))
            << "model " << c.model << ", cabinet " << c.cabinet << ", slot " << c.heldSlot;
}

TEST_F(CardPlacesTest, ALanguageTextRenamesTheSlotEverywhereItIsNamed)
{
    langDb.Execute(QStringLiteral("UPDATE lang_table SET german = 'Steckplatz-' WHERE lang_id = 2703"));
    langDb.Execute(QStringLiteral("UPDATE lang_table SET german = 'Grundkarte' WHERE lang_id = 2700"));
    OpenTexts();
    // Index 2 selects the german column edited above.
    LangIndex = 2;
    EXPECT_EQ(SlotRowCaption(9, 0, 0), QStringLiteral("Grundkarte"));
    EXPECT_EQ(CardSlotCaption(9, 0, 4), QStringLiteral("Steckplatz-2"));
    EXPECT_EQ(CardSlotName(13, 0, 3), QStringLiteral("Steckplatz-1"));
    EXPECT_TRUE(CardPortPlace(13, 0, 3, 2).startsWith(QStringLiteral("Steckplatz-1 ")))
        << CardPortPlace(13, 0, 3, 2).toStdString();
    // The english column was not updated, so the same open recordset gives the shipped name again.
    LangIndex = 0;
    EXPECT_EQ(CardSlotName(13, 0, 3), QStringLiteral("Uni-Slot1"));
}

} // namespace
