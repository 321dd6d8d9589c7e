// The numbering sheet (MMC 724): the copy of table 724 that the group list builds, one group of ports
// at a time on the sheet, and the save that writes back only what the sheet changed.
#include "Mmc720Fixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/SetSheet.h"

namespace {

class Mmc724Test : public Mmc720Test {
protected:
    void SetUp() override
    {
        Mmc720Test::SetUp();
        // The card in cabinet 1, slot 3 holds ports 0 to 7; port 8 lies on no card. The card slots of
        // the reference rows make way for that one.
        SheetInfoDb.Execute(QStringLiteral("DELETE FROM port_info WHERE syskind = 3 AND slot <> 255"));
        AddRow(QStringLiteral("port_info"), {{"syskind", 3},
                                             {"cabinet", 0},
                                             {"slot", 2},
                                             {"type", 0},
                                             {"start", 0},
                                             {"end", 7},
                                             {"country", AllCountries},
                                             {"system", "DLI"}});
        Port(0, 0, "201", "301");
        Port(1, 26, " 202", Null);
        Port(8, 0, "209");
        Port(9, 255, "210"); // no device: never listed
        Port(182, 102, "500");
    }
    int GroupIndex(const QString &name) { return GroupEntries().indexOf(name); }
};

TEST_F(Mmc724Test, TheCopyCoversEveryGroupAndEveryStoredPort)
{
    // A group whose ports lie above those of the group listed last.
    AddRow(QStringLiteral("port_info"), {{"syskind", 3},
                                         {"cabinet", 206},
                                         {"slot", 255},
                                         {"type", 103},
                                         {"start", 380},
                                         {"end", 390},
                                         {"country", AllCountries},
                                         {"system", "Extra"}});
    AddRow(QStringLiteral("port_info"), {{"syskind", 3},
                                         {"cabinet", 207},
                                         {"slot", 255},
                                         {"type", 103},
                                         {"start", 372},
                                         {"end", 375},
                                         {"country", AllCountries},
                                         {"system", "Last"}});
    Port(400, 7, "900"); // a stored port beyond every group
    ASSERT_NE(OpenSheet(724), nullptr);
    EXPECT_EQ(GroupEntries(), (QStringList{"Stations", "Trunks", "Service Ports", "Station Groups", "Trunk Groups", "Features",
                                           "Extra", "Last"}));
    ASSERT_EQ(Mmc724Ports.size(), 401);
    EXPECT_EQ(Mmc724Ports[390].device, 103);
    EXPECT_EQ(Mmc724Ports[400].tenant1_no, "900");
    EXPECT_EQ(Mmc724Ports[1].tenant1_no, "202") << "numbers are read trimmed";
    EXPECT_EQ(Mmc724Ports[2].present, 0) << "a station port without a row is not listed";
    EXPECT_EQ(Mmc724Ports[112].device, 105) << "special groups are listed with their type";
    EXPECT_EQ(Mmc724Ports[221].device, 104) << "a feature with an applicable item";
    EXPECT_EQ(Mmc724Ports[371].device, 255) << "a feature port without an item";
}

TEST_F(Mmc724Test, EachGroupTypeShowsItsColumns)
{
    ASSERT_NE(OpenSheet(724), nullptr);
    // Card ports: card position and port on the card; a port on no card leaves both empty.
    EXPECT_EQ(Row(0), (QStringList{"Port", "Device", "Card", "Card Port", "Name", "Tenant 1", "Tenant 2"}));
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Row(1), (QStringList{"0", "0", "3", "1", "Digital Keyset", "201", "301"}));
    EXPECT_EQ(Row(2), (QStringList{"1", "26", "3", "2", "Keyset 12 Button", "202", ""}));
    EXPECT_EQ(Row(3), (QStringList{"8", "0", "", "", "Digital Keyset", "209", ""}));
    EXPECT_EQ(Grid().ColWidth(2), 1100);
    EXPECT_EQ(Grid().ColWidth(3), 1300);

    // A group below type 200: running numbers, no card column, the group's name.
    Reload(724, 0, qint16(GroupIndex("Station Groups")));
    EXPECT_EQ(Grid().Rows(), 1 + 20);
    EXPECT_EQ(Row(1), (QStringList{"182", "102", "", "1", "Station Groups", "500", ""}));
    EXPECT_EQ(Grid().TextMatrix(20, 3), "20");
    EXPECT_EQ(Grid().TextMatrix(0, 3), "No.");
    EXPECT_EQ(Grid().ColWidth(2), 0);

    // Features: sorted by name, running numbers hidden; an item row with a blank name is "Reserved".
    info.Execute(QStringLiteral("UPDATE item_info SET name = ' ' WHERE mmc_no = 724 AND id = 3"));
    Reload(724, 0, qint16(GroupIndex("Features")));
    QStringList names;
    for (int r = 1; r < Grid().Rows(); ++r)
        names << Grid().TextMatrix(r, 4);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names, sorted);
    EXPECT_TRUE(names.contains("Reserved"));
    EXPECT_TRUE(names.contains("Call Pickup"));
    EXPECT_EQ(Grid().ColWidth(3), 0);
}

// A number cut from the sheet leaves the port list the numbering rule checks typed numbers against, as
// a number emptied by hand does: it can be given to another port at once.
TEST_F(Mmc724Test, ACutNumberLeavesThePortList)
{
    frmChild *sheet = OpenSheet(724);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(Mmc724Ports[0].tenant1_no, "201");
    sheet->SetActiveGrid(&Grid());
    Grid().Select(1, 5, 1, 6);
    sheet->ExcutetbrChildFunction(FnCut);
    EXPECT_EQ(Row(1).mid(5), (QStringList{"", ""}));
    EXPECT_EQ(Mmc724Ports[0].tenant1_no, "");
    EXPECT_EQ(Mmc724Ports[0].tenant2_no, "");
    EXPECT_EQ(Mmc724Ports[1].tenant1_no, "202");
}

TEST_F(Mmc724Test, SaveWritesWhatTheSheetChangedAndAddsNoRowNobodyChanged)
{
    ASSERT_NE(OpenSheet(724), nullptr);
    // Edits as the editing rules store them, in the copy and the cells (the duplicate dialog clears 209).
    Mmc724Ports[0].tenant1_no = " 250 ";
    Mmc724Ports[8].tenant1_no.clear();
    Mmc724Ports[182].tenant2_no = "600";
    Mmc724Ports[1].device = 39; // the copy never changes a stored device
    // The rules show the numbers of the ports the sheet lists as they store them.
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) {
        const int port = Grid().TextMatrix(r, 0).toInt();
        Grid().SetTextMatrix(r, 5, Mmc724Ports[port].tenant1_no);
        Grid().SetTextMatrix(r, 6, Mmc724Ports[port].tenant2_no);
    }
    // Meanwhile another sheet writes the numbering table.
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 49, tenant2_no = '399' WHERE port_no = 1"));

    const SaveOutcome outcome = Save(724, 0, 0);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(
        Rows(
            "SELECT * FROM 724 WHERE port_no = 0 OR port_no = 1 OR port_no = 8 OR port_no = 9 OR port_no = 182 ORDER BY port_no"),
        (QStringList{"0/0/250/301", "1/49/ 202/399", "8/0/Null/Null", "9/255/210/Null", "182/102/500/600"}));
    // Ports without a row get one only when a number of theirs was changed (182 above); the others
    // stay without one.
    EXPECT_EQ(Rows("SELECT * FROM 724").size(), 5);
    EXPECT_EQ(Rows("SELECT * FROM 724 WHERE port_no = 2 OR port_no = 112 OR port_no = 371 ORDER BY port_no"), QStringList());

    // Reopened: the sheet shows the saved numbers, and a second unchanged save writes nothing.
    ASSERT_NE(OpenSheet(724), nullptr);
    EXPECT_EQ(Row(1, 6), (QStringList{"0", "0", "3", "1", "Digital Keyset", "250", "301"}));
    const QStringList before = Table("724");
    ASSERT_TRUE(Save(724, 0, 0).Done);
    EXPECT_EQ(Table("724"), before);
}

// A numbering table the group list cannot read (missing, or lacking a field it reads) fails the load
// by name: the sheet would show its ports without their numbers, so its Save is refused and writes
// nothing.
TEST_F(Mmc724Test, ANumberingTableTheListCannotReadFailsTheLoad)
{
    SystemDb.RenameTable(QStringLiteral("724"), QStringLiteral("724_away"));
    struct Case {
        const char *how;
        bool withTable; // a 724 of port numbers only
    };
    for (const Case &c : {Case{"missing", false}, Case{"no device field", true}}) {
        if (c.withTable) {
            SystemDb.CreateTable(QStringLiteral("724"), {dao::FieldDef(QStringLiteral("port_no"), dao::Integer)});
            InsertRecord(SystemDb, QStringLiteral("724"), {0});
        }
        scripted().Clear();
        ASSERT_NE(OpenSheet(724), nullptr) << c.how;
        EXPECT_TRUE(scripted().MsgBoxTexts().contains(FailedLoadText({QStringLiteral("724")}))) << c.how;
        EXPECT_FALSE(ActiveSheet()->ButtonEnabled(FnSave)) << c.how;
        const QStringList before = c.withTable ? Table("724") : QStringList();
        Mmc724Ports[0].tenant1_no = QStringLiteral("250");
        EXPECT_FALSE(Save(724, 0, 0).Done) << c.how;
        EXPECT_EQ(c.withTable ? Table("724") : QStringList(), before) << c.how;
    }
}

} // namespace
