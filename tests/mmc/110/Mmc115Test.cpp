// MMC 115 and 1151: message numbers with their texts (table 715, the MMC 715 defaults, "Cancel PGM
// MSG"), the time and date entries split into three cells and joined with leading zeros, entries
// hidden by model, and the custom messages of MMC 1151; the columns a model cannot store (115, 112).
#include "Mmc110Fixture.h"
#include "support/StoredNull.h"

#include "shell/common/LangText.h"

namespace {

TEST_F(Mmc110Test, Mmc115MessagesAndEntriesLoad)
{
    CreateOtherTables();
    Insert("715", {1, 2, "Tenant two text"});
    Insert("715", {0, 2, "Tenant one text"});
    Insert("715", {0, 3, "   "});
    Insert("115", {4, 3, "09:05A", "Dec/25", "9:30P", Null, "  "});
    Insert("115", {5, 0, "Jan/05"});
    Insert("115", {6, 4});
    SystemModel = 5; // all five entries
    ASSERT_NE(Open(115), nullptr);
    EXPECT_EQ(Cells(4, 2, 12), (QStringList{"3", "Tenant one text", "A", "09", "05", "/", "Dec", "25", "P", "9", "30"}));
    EXPECT_EQ(Cells(4, 13, 18), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(Cells(5, 2, 6), (QStringList{"0", "Cancel PGM MSG", "/", "Jan", "05"}));
    EXPECT_EQ(Cells(6, 2, 3), (QStringList{"4", ""})); // message 4 is blank in table 715: no default
    EXPECT_EQ(Cell(4, 1), "201");
    Reload(115, 1);
    EXPECT_EQ(Cell(4, 3), "Tenant two text");
}

TEST_F(Mmc110Test, Mmc115DefaultTextsWhenTable715IsMissingOrSilent)
{
    Insert("115", {4, 3});
    Insert("115", {5, 255, "Jan/05"});
    SystemModel = 5;
    ASSERT_NE(Open(115), nullptr); // no table 715 in this file
    EXPECT_EQ(Cell(4, 3), "In A Meeting");
    EXPECT_EQ(Cells(5, 2, 6), (QStringList{"", "", "/", "Jan", "05"}));
    // A message number typed shows its default text too.
    Type(5, 2, "5");
    EXPECT_EQ(Cells(5, 2, 3), (QStringList{"5", "Call Me Back"}));
}

TEST_F(Mmc110Test, Mmc115EntriesSaveWithLeadingZeros)
{
    SystemModel = 5;
    Insert("115", {4, 1, "09:05A", Null, Null, Null, "Mar/03"});
    ASSERT_NE(Open(115), nullptr);
    struct Case {
        int k;
        QStringList cells;
        QVariant stored;
    };
    const QString none = GetLangText(10000);
    const Case cases[] = {
        {1, {"A", "9", "5"}, "09:05A"},    {2, {"P", "9", "30"}, "09:30P"},  {3, {"A", "11", "7"}, "11:07A"},
        {4, {"/", "Dec", "25"}, "Dec/25"}, {5, {"/", "Jan", "5"}, "Jan/05"},
    };
    for (const Case &c : cases)
        for (int i = 0; i < 3; ++i)
            SetCell(4, 3 * c.k + 1 + i, c.cells[i]);
    {
        const SaveOutcome o = Save(115);
        ASSERT_TRUE(o.Done) << o.Problems.join('\n').toStdString();
    }
    for (const Case &c : cases)
        EXPECT_EQ(Field(115, 4, c.k + 1), c.stored) << c.k;
    EXPECT_EQ(Record(115, 5), QVariantList()) << "a row left as loaded gets no record";

    // A "no entry" mark or a missing part clears the entry.
    SetCell(4, 4, none);
    SetCell(4, 9, QString());
    ASSERT_TRUE(Save(115).Done);
    EXPECT_TRUE(dao::IsNull(Field(115, 4, 2)));
    EXPECT_TRUE(dao::IsNull(Field(115, 4, 3)));
    Reload(115);
    EXPECT_EQ(Cells(4, 10, 12), (QStringList{"A", "11", "07"}));
}

// A mark changed beside a kept hour or month: the kept part must fit the new mark, or the entry would
// be stored as text that reads back as another one ("09/05" for a time turned into a date).
TEST_F(Mmc110Test, Mmc115AMarkChangedBesideAKeptPartMustFitIt)
{
    SystemModel = 5;
    Insert("115", {4, 1, "09:05A", "Dec/25"});
    ASSERT_NE(Open(115), nullptr);
    const struct {
        int markCol;
        QString mark;
        bool saved;
        QVariant entry1, entry2;
    } cases[] = {
        {4, "/", false, "09:05A", "Dec/25"}, // "09" is no month
        {7, "P", false, "09:05A", "Dec/25"}, // "Dec" is no hour
        {4, "P", true, "09:05P", "Dec/25"},
    };
    for (const auto &c : cases) {
        Reload(115);
        SetCell(4, c.markCol, c.mark);
        const SaveOutcome outcome = Save(115);
        EXPECT_EQ(outcome.Done, c.saved) << c.mark.toStdString();
        if (!c.saved) {
            EXPECT_TRUE(outcome.Problems.join('\n').contains(c.markCol == 4 ? "\"09\"" : "\"Dec\""))
                << outcome.Problems.join('\n').toStdString();
        }
        EXPECT_EQ(Field(115, 4, 2), c.entry1) << c.mark.toStdString();
        EXPECT_EQ(Field(115, 4, 3), c.entry2) << c.mark.toStdString();
    }
}

TEST_F(Mmc110Test, Mmc115HidesEntriesByModelAndKeepsThemOnSave)
{
    Insert("115", {4, 1, "09:05A", "Dec/25", "10:00P", "Jan/01", "Feb/02"});
    struct Case {
        qint16 model;
        int shown;
    };
    for (const Case &c : {Case{9, 1}, Case{17, 0}, Case{5, 5}}) {
        SystemModel = c.model;
        ASSERT_NE(Open(115), nullptr);
        EXPECT_EQ(Cell(4, 4).isEmpty(), c.shown < 1) << c.model;
        EXPECT_EQ(Cell(4, 7).isEmpty(), c.shown < 2) << c.model;
        EXPECT_EQ(Cell(4, 16).isEmpty(), c.shown < 5) << c.model;
        SetCell(4, 2, QStringLiteral("2"));
        ASSERT_TRUE(Save(115).Done) << c.model;
        EXPECT_EQ(Record(115, 4), (QVariantList{2, "09:05A", "Dec/25", "10:00P", "Jan/01", "Feb/02"})) << c.model;
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Columns the model cannot store (115's entries 2-5 or all five, 112's third alarm) are hidden and
// refuse the editor; the columns it stores stay open.
TEST_F(Mmc110Test, ColumnsTheModelCannotStoreAreNotOffered)
{
    Insert("115", {4, 1, "09:05A", "Dec/25", "10:00P", "Jan/01", "Feb/02"});
    Insert("112", {4, 2, 1, 12, 0, "Lunch"});
    struct Case {
        qint16 mmc;
        qint16 model;
        int firstHidden; // -1: none
        int lastCol;
        int openCol; // a column of the row that still takes typing
    };
    const Case cases[] = {
        {115, 9, 7, 18, 5}, {115, 17, 4, 18, 2}, {115, 5, -1, 18, 17}, {112, 18, 10, 13, 7}, {112, 9, -1, 13, 11},
    };
    for (const Case &c : cases) {
        SystemModel = c.model;
        ASSERT_NE(Open(c.mmc), nullptr);
        const QString where = QStringLiteral("%1 on model %2").arg(c.mmc).arg(c.model);
        for (int col = 2; col <= c.lastCol; ++col)
            EXPECT_EQ(Grid().ColHidden(col), c.firstHidden >= 0 && col >= c.firstHidden) << where.toStdString() << " col " << col;
        if (c.firstHidden >= 0) {
            const QString before = Cell(4, c.lastCol);
            EXPECT_FALSE(Grid().SimulateEdit(RowOf(4), c.lastCol, QStringLiteral("7"))) << where.toStdString();
            EXPECT_EQ(Cell(4, c.lastCol), before) << where.toStdString();
        }
        EXPECT_TRUE(Grid().SimulateEdit(RowOf(4), c.openCol, QStringLiteral("3"))) << where.toStdString();
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Mmc110Test, Mmc1151CustomMessagesOnModels31And35)
{
    CreateOtherTables();
    Insert("715", {0, 16, "Table text"});
    Insert("715", {0, 26, "Table text"});
    struct Case {
        qint16 model;
        int message;
        int field;
    };
    for (const Case &c : {Case{31, 17, 9}, Case{35, 27, 9}}) {
        SystemDb.Execute(QStringLiteral("DELETE FROM 1151"));
        QVariantList record{4, c.message, "09:05A", Null, Null, Null, "Jan/05", 0};
        for (int f = 8; f <= 12; ++f)
            record << (f == c.field ? QVariant("  Own text  ") : Null);
        Insert("1151", record);
        SystemModel = c.model;
        ASSERT_NE(Open(1151), nullptr);
        EXPECT_EQ(Cells(4, 2, 4), (QStringList{QString::number(c.message), "Own text", "A"})) << c.model;
        EXPECT_EQ(Cells(4, 16, 18), (QStringList{"/", "Jan", "05"})) << c.model;
        SetCell(4, 3, QStringLiteral("A new text longer than the field")); // refused, never cut
        EXPECT_FALSE(Save(1151).Done) << c.model;
        EXPECT_EQ(Field(1151, 4, c.field), "  Own text  ") << c.model;
        SetCell(4, 3, QStringLiteral("A new text longe"));
        ASSERT_TRUE(Save(1151).Done);
        EXPECT_EQ(Field(1151, 4, c.field), "A new text longe") << c.model;
        SetCell(4, 3, QString());
        ASSERT_TRUE(Save(1151).Done);
        EXPECT_TRUE(dao::IsNull(Field(1151, 4, c.field))) << c.model;
        EXPECT_EQ(Field(1151, 4, 7), 0) << c.model;
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
