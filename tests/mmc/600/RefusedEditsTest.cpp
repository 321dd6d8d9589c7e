// What the group's saves refuse: a member typed with a number no station has in the tenant, a coded
// cell with a text that is no item of the sheet. The save fails as a whole and every stored row stays
// as it was (no other row's port, no code below 0, no half-written member blocks).
#include "GroupSheetFixture.h"
#include "support/StoredNull.h"

#include <functional>

namespace {

class RefusedEditsTest : public GroupSheetTest {
protected:
    int ColumnWhere(int row, const QString &text)
    {
        for (int c = Grid().FixedCols(); c < Grid().Cols(); ++c)
            if (runtime::Trim(Cell(row, c)) == text)
                return c;
        return -1;
    }
};

TEST_F(RefusedEditsTest, UnknownNumbersAndTextsLeaveEveryStoredRowAsItWas)
{
    struct Case {
        qint16 mmc;
        std::function<void()> fixture;
        int keyRow; // the row whose text names the column (-1: column 1)
        const char *key;
        QList<QPair<int, const char *>> typed; // (row, text) of the column; the last is refused
    };
    const QList<Case> cases = {
        {603,
         [] {
             Port(202, 103, "520", Null);
             InsertNamed("603", {{"tenant_no", 0}, {"group_no", 0}, {"member1", 0}});
         },
         0,
         "0",
         {{4, "202"}, {5, "777"}}},
        {6031,
         [] {
             Port(49, 103, "530", Null);
             Insert("6031", {0, 1, 0, 32767, 32767, 32767, 1});
         },
         0,
         "1",
         {{4, "202"}, {5, "777"}}},
        {604,
         [] {
             Insert("604", {0, 1, 0});
         },
         1,
         "1",
         {{3, "202"}, {4, "777"}}},
        {605,
         [] {
             Insert("605", {0, 5, 0});
         },
         -1,
         nullptr,
         {{3, "202"}, {4, "777"}}},
        {601,
         [] {
             Port(183, 102, "501", Null);
             InsertNamed("601", {{"tenant_no", 0}, {"grp_no", 1}, {"type", 0}});
         },
         0,
         "1",
         {{32, "202"}, {9, "Sometimes"}}},
        {615,
         [] {
             Insert("615", {0, 0, 0, 1, 0});
         },
         -1,
         nullptr,
         {{3, "202"}, {4, "777"}}},
    };
    for (const Case &k : cases) {
        const QString table = QString::number(k.mmc);
        SystemDb.BeginTrans();
        k.fixture();
        SystemDb.CommitTrans();
        const QStringList before = Rows("SELECT * FROM " + table);
        ASSERT_FALSE(before.isEmpty()) << k.mmc;
        ASSERT_NE(OpenFor(k.mmc), nullptr) << k.mmc;
        const int c = k.keyRow < 0 ? 1 : ColumnWhere(k.keyRow, QString::fromLatin1(k.key));
        ASSERT_GT(c, 0) << k.mmc;
        for (const auto &[row, text] : k.typed)
            SetCell(row, c, QString::fromLatin1(text));
        const SaveOutcome outcome = Save(k.mmc);
        EXPECT_FALSE(outcome.Done) << k.mmc;
        // The message names the group's column; no row of the sheet is one of the groups.
        EXPECT_FALSE(outcome.Problems.join(" | ").contains("(rows:")) << outcome.Problems.join(" | ").toStdString();
        EXPECT_EQ(Rows("SELECT * FROM " + table), before) << k.mmc;
        CloseAll();
    }
}

// A value no record of the file would hold is refused, the message naming its cell and what it lacks,
// and nothing is written: a mode for a group left without members (615), a member in a column that
// shows no group (6031: group 2 has no number in tenant 1, its column stays empty at the right).
TEST_F(RefusedEditsTest, AValueNoRecordWouldHoldIsRefusedNamingWhatItLacks)
{
    struct Typed {
        int row, col;
        const char *text;
    };
    struct Case {
        qint16 mmc;
        QList<Typed> typed;
        const char *message;
    };
    const QList<Case> cases = {
        {615,
         {{1, 2, "Ring all"}},
         "MMC 615, group 2, Mode: \"Ring all\" is stored only for a group with members. Enter a member in Member1, or choose "
         "\"Not used\"."},
        {615,
         {{2, 1, ""}},
         "MMC 615, group 1, Mode: \"Ring all\" is stored only for a group with members. Enter a member in Member1, or choose "
         "\"Not used\"."},
        {6031,
         {{4, 2, "202"}},
         "MMC 6031, column 2, Member2: no group is shown in this column, so \"202\" cannot be stored. A group has a column once "
         "it has a "
         "number in the tenant (MMC 724). Clear the cell."},
    };
    SystemDb.BeginTrans();
    Insert("615", {0, 0, 1, 1, 0}); // group 1: "Ring all", member 201
    Port(49, 103, "531", "631");    // 6031 group 1
    Port(50, 103, Null, "632");     // 6031 group 2: no number in tenant 1
    Insert("6031", {0, 1, 0, 32767, 32767, 32767, 1});
    SystemDb.CommitTrans();
    for (const Case &k : cases) {
        const QString table = QString::number(k.mmc);
        const QStringList before = Rows("SELECT * FROM " + table);
        ASSERT_NE(OpenFor(k.mmc), nullptr) << k.mmc;
        for (const Typed &t : k.typed)
            SetCell(t.row, t.col, QString::fromLatin1(t.text));
        const SaveOutcome outcome = Save(k.mmc);
        EXPECT_FALSE(outcome.Done) << k.mmc;
        EXPECT_EQ(outcome.Problems.join(" | ").toStdString(), k.message) << k.mmc;
        EXPECT_EQ(Rows("SELECT * FROM " + table), before) << k.mmc;
        CloseAll();
    }
}

TEST_F(RefusedEditsTest, GroupZeroRewriteKeepsTheFieldsItDoesNotShow)
{
    SystemModel = 17;
    Port(GroupPortBase(), 102, "550", Null);
    Insert("6000", {0, 0, 0, 0, 0, 35});
    SystemDb.Execute(QStringLiteral("UPDATE 6000 SET port23 = 7"));
    ASSERT_NE(OpenFor(6000), nullptr);
    SetCell(5, 1, "202");
    ASSERT_TRUE(Save(6000).Done);
    EXPECT_EQ(FieldsOf("SELECT * FROM 6000", 7, 7), "1");
    EXPECT_EQ(FieldsOf("SELECT * FROM 6000", 23, 23), "7");
}

} // namespace
