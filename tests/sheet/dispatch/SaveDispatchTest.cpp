// The save dispatcher: routing, the 845 sub-sheets, one transaction per save and the report of a
// save that could not be made.
#include "DispatchFixture.h"

#include "sheet/dispatch/SaveSheet.h"

#include "shell/common/LangText.h"
#include "shell/main/MainHooks.h"

#include <gtest/gtest.h>

namespace {

// Runs SaveForEachMMC against a small real table, 105, and checks what is left in the database, in
// the returned SaveOutcome and on the screen. A test registers a saver for a sheet group, calls
// Save with a sheet number, and the dispatcher routes the number to that group's saver inside a
// transaction. The fixture seeds the rows old0 and old1 and marks the sheet modified, so a
// rollback shows as the old rows and a commit of the rewriting saver as new0 to new2. OnlineFlag
// has to be set before the save by the tests that look at uploads.
class SaveDispatchTest : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        SystemDb.CreateTable(QStringLiteral("105"), {dao::FieldDef(QStringLiteral("port_no"), dao::Integer),
                                                     dao::FieldDef(QStringLiteral("value"), dao::Text, 10)});
        // Whatever the table held before, the two rows below are then its whole content, which the
        // exact list comparisons rely on.
        SystemDb.Execute(QStringLiteral("DELETE FROM 105"));
        Insert(0, QStringLiteral("old0"));
        Insert(1, QStringLiteral("old1"));
        // Set up front so that the failure tests can see that a save which was not made leaves the
        // sheet marked as unsaved.
        SheetModified = vbTrue;
    }

    // Writes by field position, 0 for port_no and 1 for value, so it depends on the field order
    // given to CreateTable. It uses SystemDb itself, so rows a saver adds through it belong to the
    // transaction of the save.
    static void Insert(int port, const QString &value)
    {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 105"));
        rs.AddNew();
        rs.SetValue(0, port);
        rs.SetValue(1, value);
        rs.Update();
        rs.Close();
    }

    // Sorting by port_no makes the comparison independent of the order in which rows were written.
    static QStringList Values()
    {
        QStringList values;
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 105 ORDER BY port_no"));
        for (; !rs.EOF(); rs.MoveNext())
            values << rs.Value(1).toString();
        rs.Close();
        return values;
    }

    // A delete-and-reinsert saver in the usual skip-on-error style; `failAt` makes that row fail.
    static SheetProc RewritingSaver(int failAt = -1)
    {
        // failAt is captured by value because the returned saver runs after this function has
        // ended.
        return [failAt](const SheetArgs &) {
            SaveStep([] { SystemDb.Execute(QStringLiteral("DELETE FROM 105")); });
            // Each row is a SaveStep of its own, so a row that throws does not end the loop. With
            // failAt 1, rows 0 and 2 are still written, which gives the rollback something to undo
            // on both sides of the failure.
            for (int port = 0; port < 3; ++port)
                SaveStep([&] {
                    // Thrown before Insert, so the failing row itself is not added.
                    if (port == failAt)
                        throw runtime::RuntimeError(3163, QStringLiteral("The field is too small"));
                    Insert(port, QStringLiteral("new%1").arg(port));
                });
        };
    }

    SaveOutcome Save(qint16 mmc, qint16 tenant = 0, qint16 group = 0) { return SaveForEachMMC(mmc, tenant, group); }

    // Gives 0 when tree_text has no row for the number; the last test uses that as its sign of a
    // table without a message code.
    static quint8 MsgIdOf(int mmc)
    {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM tree_text WHERE mmc_no =%1").arg(mmc));
        const quint8 id = rs.EOF() ? 0 : quint8(rs.Value(0).toInt());
        rs.Close();
        return id;
    }
};

TEST_F(SaveDispatchTest, ACompleteSaveIsCommittedAndReportsNothing)
{
    dao::Recordset items;
    Register(100, {}, [&items](const SheetArgs &args) {
        // Keeps the recordset handed to the saver so that its SQL and its open state can be
        // checked after the save has returned.
        items = args.items;
        RewritingSaver()(args);
    });
    const SaveOutcome outcome = Save(105);
    EXPECT_TRUE(outcome.Done);
    EXPECT_TRUE(outcome.Problems.isEmpty());
    EXPECT_TRUE(outcome.Uploads.isEmpty()); // off line nothing is to be sent
    EXPECT_EQ(Values(), (QStringList{QStringLiteral("new0"), QStringLiteral("new1"), QStringLiteral("new2")}));
    EXPECT_EQ(SystemDb.TransactionLevel(), 0);
    EXPECT_TRUE(scripted().Questions().isEmpty());
    EXPECT_TRUE(items.Sql().contains(QStringLiteral("mmc_no =105")));
    // The item recordset must be closed once the save is over, also when looked at through the
    // handle the saver kept.
    EXPECT_FALSE(items.IsOpen());
}

TEST_F(SaveDispatchTest, AFailingStepRollsTheWholeSaveBackAndTellsTheUser)
{
    Register(100, {}, RewritingSaver(1));
    const SaveOutcome outcome = Save(105);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.Problems, QStringList{GetLangText(2480)}); // told in words, not by the engine's number
    // The delete and the rows before and after the failing one are undone: the table is as it was.
    EXPECT_EQ(Values(), (QStringList{QStringLiteral("old0"), QStringLiteral("old1")}));
    EXPECT_EQ(SystemDb.TransactionLevel(), 0);
    // The user's edits are still unsaved after the rollback, so the flag has to stay.
    EXPECT_EQ(SheetModified, vbTrue);
    ASSERT_EQ(scripted().Questions().size(), 1);
    const ui::Question &q = scripted().Questions().first();
    EXPECT_TRUE(q.style & ui::vbCritical);
    // The message opens with the general text 2460 and names the problem, 2480, after it.
    EXPECT_TRUE(q.text.startsWith(GetLangText(2460))) << q.text.toStdString();
    EXPECT_TRUE(q.text.contains(GetLangText(2480)));
    EXPECT_FALSE(q.text.contains(QStringLiteral("3163")));
    EXPECT_EQ(q.title, GetLangText(2461));
}

TEST_F(SaveDispatchTest, AnErrorEscapingASaverAndASaverLeftInItsOwnTransactionRollBack)
{
    // The savers of the 420, 800 and 810 groups trap nothing: their first error ends them.
    Register(420, {}, [](const SheetArgs &) {
        SystemDb.Execute(QStringLiteral("DELETE FROM 105"));
        // This inner transaction is left open on purpose: the next failing statement is outside
        // any SaveStep, so its error leaves the saver before a commit or rollback.
        SystemDb.BeginTrans();
        Insert(7, QStringLiteral("half"));
        SystemDb.Execute(QStringLiteral("DELETE FROM missing_table"));
    });
    const SaveOutcome outcome = Save(4251);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.Problems.size(), 1);
    EXPECT_EQ(Values(), (QStringList{QStringLiteral("old0"), QStringLiteral("old1")}));
    // Both the dispatcher's level and the one the saver left open must be unwound, or later work
    // would run inside a stale transaction.
    EXPECT_EQ(SystemDb.TransactionLevel(), 0);
}

TEST_F(SaveDispatchTest, Mmc845IsSavedAsItsSubSheet)
{
    QString itemSql;
    qint16 seen = 0;
    Register(840, {}, [&](const SheetArgs &args) {
        seen = args.mmc;
        itemSql = args.items.Sql();
    });
    // Group 0 gives 8450, while 1 and 5 both give 8451: the sub-sheet is not simply 8450 plus the
    // group.
    for (auto [group, expected] : {std::pair<int, int>{0, 8450}, {1, 8451}, {5, 8451}}) {
        EXPECT_TRUE(SaveForEachMMC(845, 0, qint16(group)).Done);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(itemSql, QStringLiteral("SELECT * FROM item_english WHERE mmc_no =%1").arg(expected));
    }
}

TEST_F(SaveDispatchTest, WithoutASaverNothingIsWrittenAndTheUserIsTold)
{
    Register(100, {}, RewritingSaver());
    const SheetGroupProcs group = SheetGroupOf(100);
    // Registers the group again with the same procedures but a predicate that refuses 1081. The
    // group does have a saver, so NoSaver below can come only from the predicate.
    RegisterSheetGroup(100, {group.Load, group.Save, [](qint16 mmc) { return mmc != 1081; }, group.Numbers});
    const SaveOutcome outcome = Save(1081); // a view the 100 group shows but never saves
    EXPECT_FALSE(outcome.Done);
    EXPECT_TRUE(outcome.NoSaver);
    EXPECT_EQ(Values(), (QStringList{QStringLiteral("old0"), QStringLiteral("old1")}));
    EXPECT_EQ(SheetModified, vbTrue);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{NotAvailableText});
}

TEST_F(SaveDispatchTest, OnLineTheTablesToSendComeWithTheirMessageCodes)
{
    OnlineFlag = vbTrue;
    Register(900, {}, [](const SheetArgs &) {});
    Register(750, {}, [](const SheetArgs &) {});
    Register(840, {}, [](const SheetArgs &) {});

    auto tables = [](const SaveOutcome &o) {
        QList<QPair<int, int>> list;
        for (const SheetUpload &u : o.Uploads)
            list.append({u.table, u.msgId});
        return list;
    };
    EXPECT_EQ(tables(Save(999)), (QList<QPair<int, int>>{{999, MsgIdOf(999)}, {9991, MsgIdOf(9991)}}));
    // One save can send several tables and their order is checked too: 750 sends 899 before
    // itself.
    EXPECT_EQ(tables(Save(750)), (QList<QPair<int, int>>{{899, MsgIdOf(899)}, {750, MsgIdOf(750)}}));
    // The 845 sheet is sent under its own number, whichever sub-sheet was saved.
    EXPECT_EQ(tables(Save(845, 0, 1)), (QList<QPair<int, int>>{{845, MsgIdOf(845)}}));
    // Guards the comparison above, which would also hold if both sides were 0 for a missing row.
    EXPECT_NE(MsgIdOf(845), 0);
    EXPECT_TRUE(scripted().Questions().isEmpty());
}

// On line, a save that leaves the sheet's tables as they were sends nothing, also when it rewrote
// its rows with the same values; one that changed a value sends the table.
TEST_F(SaveDispatchTest, OnLineASaveThatChangesNothingSendsNothing)
{
    OnlineFlag = vbTrue;
    struct Case {
        const char *what;
        SheetProc saver;
        bool sent;
    };
    const Case cases[] = {
        {"writes nothing", [](const SheetArgs &) {}, false},
        {"rewrites the same rows",
         [](const SheetArgs &) {
             SystemDb.Execute(QStringLiteral("DELETE FROM 105"));
             Insert(0, QStringLiteral("old0"));
             Insert(1, QStringLiteral("old1"));
         },
         false},
        {"changes a value", RewritingSaver(), true},
    };
    // The order of the cases matters, since they share one table. The first two leave old0 and
    // old1 in place; were the third to run earlier, rewriting the old rows would itself be a
    // change.
    for (const Case &c : cases) {
        Register(100, {}, c.saver);
        const SaveOutcome outcome = Save(105);
        ASSERT_TRUE(outcome.Done) << c.what;
        EXPECT_EQ(outcome.Uploads.size(), c.sent ? 1 : 0) << c.what;
    }
}

TEST_F(SaveDispatchTest, OnLineATableWithoutTreeTextRowFailsTheSave)
{
    OnlineFlag = vbTrue;
    // This saver succeeds in every step, so the failure below comes from the missing message code
    // and not from the writes.
    Register(900, {}, RewritingSaver());
    ASSERT_EQ(MsgIdOf(9876), 0);
    const SaveOutcome outcome = Save(9876);
    EXPECT_FALSE(outcome.Done);
    EXPECT_TRUE(outcome.Uploads.isEmpty());
    ASSERT_EQ(outcome.Problems.size(), 1);
    EXPECT_TRUE(outcome.Problems.first().endsWith(QStringLiteral(" 9876")));
    // Even writes that went through are undone when a table to send has no message code.
    EXPECT_EQ(Values(), (QStringList{QStringLiteral("old0"), QStringLiteral("old1")}));
    EXPECT_EQ(SheetModified, vbTrue);
    EXPECT_EQ(scripted().Questions().size(), 1);
}

} // namespace
