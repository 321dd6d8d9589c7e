// MMC 610 to 616: the entry list of a tenant, one coded value per station (611, 612), one number per
// port in two views (614), groups of up to 240 members in blocks of 32 (615), a partner per port (616).
#include "GroupSheetFixture.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/EditRules.h"

#include <QTableView>
#include <QTest>

namespace {

class Sheets610Test : public GroupSheetTest {};

TEST_F(Sheets610Test, EntryListIsRewrittenPerTenant)
{
    Insert("610", {0, 0, "   ", 255});
    Insert("610", {0, 1, "Desk", 0});
    Insert("610", {1, 0, "Other", 4});
    ASSERT_NE(OpenFor(610), nullptr);
    EXPECT_EQ((QStringList{Cell(1, 0), Cell(1, 1), Cell(1, 2), Cell(2, 1), Cell(2, 2)}), (QStringList{"1", "", "", "Desk", "0"}));
    SetCell(3, 1, "  Bob ");
    SetCell(3, 2, "12a");
    EXPECT_FALSE(Save(610).Done); // a letter in the number is refused, never read as 12
    EXPECT_EQ(Rows("SELECT * FROM 610 WHERE tenant_no = 0").size(), 2);
    SetCell(3, 2, "12");
    ASSERT_TRUE(Save(610).Done) << scripted().MsgBoxTexts().join(" ").toStdString();
    EXPECT_EQ(Rows("SELECT * FROM 610 WHERE tenant_no = 0 and entry_no <= 3 ORDER BY entry_no"),
              (QStringList{"0,0,   ,255", "0,1,Desk,0", "0,2,Bob,12"}));
    // The empty entries nobody typed in stay without a record (a Save adds only what the user typed).
    EXPECT_EQ(Rows("SELECT * FROM 610 WHERE tenant_no = 0").size(), 3);
    EXPECT_EQ(Rows("SELECT * FROM 610 WHERE tenant_no = 1"), QStringList{"1,0,Other,4"});
}

TEST_F(Sheets610Test, StationAssignmentsTakeOnlyTheirItemTexts)
{
    for (qint16 mmc : {611, 612}) {
        const QString table = QString::number(mmc);
        Insert(table, {0, 255});
        Insert(table, {9, 1}); // tenant 2's station: not listed for tenant 1
        ASSERT_NE(OpenFor(mmc), nullptr);
        EXPECT_EQ(Cell(RowOf(0), 2), "Not assigned") << mmc;
        SetCell(RowOf(1), 2,
                Cell(RowOf(1), 2)
                    .replace("Not assigned",
                             "Assigned: may " + QString(mmc == 611 ? "send text messages" : "join conference groups")));
        SetCell(RowOf(2), 2, "");
        ASSERT_TRUE(Save(mmc).Done) << mmc;
        // Port 3, left as loaded, gets no record.
        EXPECT_EQ(Rows("SELECT * FROM " + table + " ORDER BY port_no"), (QStringList{"0,255", "1,1", "2,0", "9,1"})) << mmc;
        SetCell(RowOf(3), 2, "Perhaps");
        EXPECT_FALSE(Save(mmc).Done) << mmc;
        EXPECT_TRUE(Rows("SELECT * FROM " + table + " WHERE port_no = 3").isEmpty());
        CloseAll();
    }
}

TEST_F(Sheets610Test, PortNumbersShowFromOneWithinTheBoundOfTheirView)
{
    Insert("614", {0, 0});
    Insert("614", {1, 299});
    Insert("614", {2, 300});
    Insert("614", {64, 300});
    struct Case {
        qint16 view;
        int port;
        QString shown;
    };
    const QList<Case> cases = {{0, 0, "1"}, {0, 1, "300"}, {0, 2, ""}, {0, 3, ""}, {1, 64, "301"}};
    ASSERT_NE(OpenFor(614), nullptr);
    for (const Case &k : cases) {
        Reload(614, 0, k.view);
        EXPECT_EQ(Cell(RowOf(k.port), 2), k.shown) << "view " << k.view << " port " << k.port;
    }
    EXPECT_EQ(RowOf(0), -1); // view 2 lists the trunks only
    Reload(614, 0, 0);
    SetCell(RowOf(0), 2, "5");
    SetCell(RowOf(3), 2, ""); // as it shows: port 3 stays without a record
    ASSERT_TRUE(Save(614).Done);
    EXPECT_EQ(Rows("SELECT * FROM 614 ORDER BY port_no"), (QStringList{"0,4", "1,299", "2,300", "64,300"}));
    for (const char *refused : {"0", "301"}) { // view 1 shows 1 to 300
        SetCell(RowOf(1), 2, refused);
        EXPECT_FALSE(Save(614).Done) << refused;
        EXPECT_EQ(Rows("SELECT * FROM 614 WHERE port_no = 1"), QStringList{"1,299"}) << refused;
    }
}

TEST_F(Sheets610Test, GroupMembersArePackedIntoBlocksOf32)
{
    ASSERT_NE(OpenFor(615), nullptr);
    ASSERT_EQ(Grid().Rows(), 242);
    EXPECT_EQ(Cell(241, 0), GetLangText(8004) + "240");
    // Group 0: a blank first row and a gap; members 1 to 33 of group 1 reach a second block.
    SetCell(3, 1, "202");
    SetCell(5, 1, "201");
    SetCell(1, 1, "Ring all");
    for (int m = 1; m <= 33; ++m)
        SetCell(m + 1, 2, m % 2 ? "203" : "204");
    ASSERT_TRUE(Save(615).Done);
    EXPECT_EQ(FieldsOf("SELECT * FROM 615 WHERE group_no = 0", 0, 6), "0,0,1,2,1,0,32767");
    EXPECT_EQ(Rows("SELECT * FROM 615 WHERE group_no = 1 ORDER BY seq_no", 6), (QStringList{"1,0,0,33,2,3", "1,1,0,33,2,32767"}));
    Reload(615);
    EXPECT_EQ((QStringList{Cell(1, 1), Cell(2, 1), Cell(3, 1), Cell(34, 2), Cell(35, 2)}),
              (QStringList{"Ring all", "202", "201", "203", ""}));

    // Member 240 is field 19 of block 7; fewer members drop the blocks they no longer reach.
    SetCell(241, 3, "201");
    SetCell(10, 3, "202");
    for (int m = 2; m <= 33; ++m)
        SetCell(m + 1, 2, "");
    ASSERT_TRUE(Save(615).Done);
    EXPECT_EQ(Rows("SELECT * FROM 615 WHERE group_no = 1").size(), 1);
    EXPECT_EQ(FieldsOf("SELECT * FROM 615 WHERE group_no = 2", 3, 5), "2,1,0");
    SetCell(2, 4, "777");
    EXPECT_FALSE(Save(615).Done);
    EXPECT_EQ(Rows("SELECT * FROM 615 WHERE group_no = 3"), QStringList());
}

// Delete on a member cell, typed at the grid, empties it as Cut does and the Save stores the group
// without it; on the mode row the emptied cell is put back (a mode has no empty choice).
TEST_F(Sheets610Test, DeleteEmptiesAMemberAndPutsTheModeBack)
{
    ASSERT_NE(OpenFor(615), nullptr);
    SetCell(2, 1, "201");
    SetCell(3, 1, "202");
    const QString mode = Cell(1, 1);
    ASSERT_FALSE(mode.isEmpty());
    for (const auto &[row, after] : {std::pair{3, QString()}, std::pair{1, mode}}) {
        Grid().Select(row, 1);
        QTest::keyClick(Grid().View(), Qt::Key_Delete);
        EXPECT_EQ(Cell(row, 1), after) << row;
    }
    EXPECT_EQ(ActiveSheet()->Modified, vbTrue);
    ASSERT_TRUE(Save(615).Done) << scripted().MsgBoxTexts().join(" ").toStdString();
    EXPECT_EQ(FieldsOf("SELECT * FROM 615 WHERE group_no = 0", 3, 5), "1,0,32767");
}

// A record of 615 whose group is not set belongs to no group: the Save passes over it and still finds
// every block of the group after it (the blocks the members no longer reach are dropped).
TEST_F(Sheets610Test, ARecordOfNoGroupIsPassedOverNotTheEndOfTheBlocks)
{
    ASSERT_NE(OpenFor(615), nullptr);
    SetCell(2, 1, "201");
    for (int m = 1; m <= 33; ++m)
        SetCell(m + 1, 2, "203");
    ASSERT_TRUE(Save(615).Done);
    SystemDb.Execute(QStringLiteral("UPDATE 615 SET group_no = Null WHERE group_no = 0"));
    for (int m = 2; m <= 33; ++m)
        SetCell(m + 1, 2, "");
    ASSERT_TRUE(Save(615).Done);
    EXPECT_EQ(Rows("SELECT * FROM 615 WHERE group_no = 1").size(), 1);
    EXPECT_EQ(Rows("SELECT * FROM 615 WHERE group_no IS NULL").size(), 1);
}

TEST_F(Sheets610Test, PartnerStationIsAPortShownInTheChosenTenant)
{
    SystemModel = 31;
    Insert("616", {0, 1});
    Insert("616", {1, 3}); // port 3 has no number in tenant 2
    ASSERT_NE(OpenFor(616, 1), nullptr);
    EXPECT_EQ((QStringList{Cell(RowOf(0), 2), Cell(RowOf(1), 2)}), (QStringList{"302", ""}));
    SetCell(RowOf(2), 2, "309");
    ASSERT_TRUE(Save(616, 1).Done);
    EXPECT_EQ(Rows("SELECT * FROM 616 ORDER BY port_no"), (QStringList{"0,1", "1,3", "2,9"})); // 9 left as loaded
    SetCell(RowOf(0), 2, "204");                                                               // tenant 1's number only
    EXPECT_FALSE(Save(616, 1).Done);
    Reload(616, 0);
    EXPECT_EQ(Cell(RowOf(1), 2), "204");
}

// A group member is shown as its station in the numbering (table 724). A numbering whose rows lack the
// tenant's numbers is no member without a number: the load names the table, the Save is refused and
// the group stays as it was.
TEST_F(Sheets610Test, AMemberWhoseNumberingCannotBeReadFailsTheLoad)
{
    ASSERT_NE(OpenFor(615), nullptr);
    SetCell(2, 1, "202");
    ASSERT_TRUE(Save(615).Done);
    const QStringList before = Rows("SELECT * FROM 615 ORDER BY group_no, seq_no");
    SystemDb.RenameTable(QStringLiteral("724"), QStringLiteral("724_away"));
    SystemDb.CreateTable(QStringLiteral("724"), {dao::FieldDef(QStringLiteral("port_no"), dao::Integer),
                                                 dao::FieldDef(QStringLiteral("device"), dao::Byte)});
    for (int port : {0, 1, 2})
        Insert("724", {port, 0});
    ASSERT_NE(OpenFor(615), nullptr);
    EXPECT_EQ(ActiveSheet()->LoadFailure, FailedLoadText({QStringLiteral("724")}));
    EXPECT_EQ(Cell(2, 1), "");
    SetCell(3, 1, "201");
    EXPECT_FALSE(Save(615).Done);
    EXPECT_EQ(Rows("SELECT * FROM 615 ORDER BY group_no, seq_no"), before);
}

// Before a Save writes, the cells the user changed are judged by their rules, which may look a table of
// the file up. A judgement that could not run to its end refuses the Save naming that table, whether the
// rule went on without the table or ended with the error, and nothing is written: a value judged
// without what its rule reads is no value that stands.
TEST_F(Sheets610Test, AJudgementThatCannotReadItsTableRefusesTheSave)
{
    const struct {
        const char *what;
        bool ruleEnds; // the read's error ends the rule; otherwise it goes on without the table
    } cases[] = {{"the rule goes on", false}, {"the rule ends", true}};
    Insert("610", {0, 0, "Desk", 0});
    const auto installed = EditRules().JudgeValue;
    ASSERT_NE(OpenFor(610), nullptr);
    SystemDb.RenameTable(QStringLiteral("724"), QStringLiteral("724_away"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A rule of the sheet that reads the numbering, as a judge may.
        EditRules().JudgeValue = [&c](frmChild &, qint16, qint32, qint32, const QString &, QString &) {
            if (c.ruleEnds)
                SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"), dao::Dynaset).Close();
            dao::Recordset numbering = OpenSheetRows(724);
            if (numbering.IsOpen())
                numbering.Close();
            return true;
        };
        SetCell(2, 1, "Bob");
        const SaveOutcome outcome = Save(610);
        EditRules().JudgeValue = installed;
        EXPECT_FALSE(outcome.Done);
        ASSERT_EQ(outcome.Problems.size(), 1) << outcome.Problems.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(outcome.Problems.first().contains(TablesNotReadText({QStringLiteral("724")})))
            << outcome.Problems.first().toStdString();
        EXPECT_EQ(Rows("SELECT * FROM 610 ORDER BY tenant_no, entry_no"), QStringList{"0,0,Desk,0"});
    }
    SystemDb.RenameTable(QStringLiteral("724_away"), QStringLiteral("724"));
}

} // namespace
