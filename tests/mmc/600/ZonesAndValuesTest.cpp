// MMC 600, 604, 605 (station lists and page zones of a tenant), 606 (speed-dial blocks, with tables
// 105 and 705), 608 and 609 (one value per port).
#include "GroupSheetFixture.h"
#include "support/StoredNull.h"

#include "print/file/PrintFile.h"

#include <sqlite3.h>

namespace {

class ZonesAndValuesTest : public GroupSheetTest {
protected:
    // Table 705 belongs to the speed-dial list sheet: the template's table, emptied, for the rows the
    // 606 save touches.
    static void Create705()
    {
        if (!SystemDb.TableExists(QStringLiteral("705")))
            SystemDb.CreateTable(QStringLiteral("705"), {{"spd_size", dao::Integer},
                                                         {"spd_no", dao::Integer},
                                                         {"port_no", dao::Integer},
                                                         {"tel_no", dao::Text, 24},
                                                         {"spd_name", dao::Text, 11}});
        SystemDb.Execute(QStringLiteral("DELETE * FROM 705"));
    }
    // Chooses the system's blocks in the group selector as the user does (without its range question).
    void ChooseSystemBlocks(const QString &text)
    {
        QComboBox *box = ActiveSheet()->cboGroup;
        const QSignalBlocker quiet(box);
        if (box->findText(text) < 0)
            box->addItem(text);
        box->setCurrentIndex(box->findText(text));
    }
};

TEST_F(ZonesAndValuesTest, TenantStationListIsKeyedAsItsModelReadsIt)
{
    struct Case {
        quint8 model;
        int rows;
        QString key;
    };
    for (const Case &k : QList<Case>{{12, 7, "tenant_no"}, {17, 3, "group3"}}) {
        SystemModel = k.model;
        SystemDb.Execute(QStringLiteral("DELETE FROM 600"));
        Insert("600", {3, 32767, 0, 1, 2, 3, 0, 1}); // tenant 1's row; on models 17 and 18 tenant 2's
        ASSERT_NE(OpenFor(600, 1), nullptr);
        ASSERT_EQ(Grid().Rows(), k.rows);
        EXPECT_EQ(Cell(1, 1), "") << "port 3 has no number in tenant 2";
        SetCell(2, 1, "302");
        ASSERT_TRUE(Save(600, 1).Done) << int(k.model);
        Reload(600, 1);
        EXPECT_EQ(Cell(2, 1), "302") << int(k.model);
        const QString sql = QStringLiteral("SELECT * FROM 600 WHERE %1 = 1").arg(k.key);
        EXPECT_EQ(FieldsOf(sql, 0, 5), k.model == 17 ? "3,1,0,1,2,3" : "32767,1,32767,32767,32767,32767") << int(k.model);
        // A number no station carries in the tenant is refused; the entry keeps its port.
        SetCell(2, 1, "777");
        EXPECT_FALSE(Save(600, 1).Done);
        EXPECT_EQ(FieldsOf(sql, 1, 1), "1");
        CloseAll();
    }
}

TEST_F(ZonesAndValuesTest, PageZonesPackTheirMembersAndKeepThoseWithoutANumber)
{
    for (quint8 model : {12, 19}) {
        SystemModel = model;
        ASSERT_NE(OpenFor(604), nullptr);
        QStringList headings;
        for (int c = Grid().FixedCols(); c < Grid().Cols(); ++c)
            headings << Cell(1, c);
        EXPECT_EQ(headings, model == 12 ? (QStringList{"0", "1", "2", "3", "4"}) : (QStringList{"1", "2", "3", "4", "*"}));
        CloseAll();
    }
    SystemModel = 12;
    Insert("604", {1, 2, 3, 0, 32767, 1}); // tenant 2, zone 2: port 3 has no number there
    ASSERT_NE(OpenFor(604, 1), nullptr);
    EXPECT_EQ((QStringList{Cell(2, 3), Cell(3, 3), Cell(4, 3)}), (QStringList{"", "301", ""}));
    SetCell(6, 3, "303");
    SetCell(3, 3, "");
    ASSERT_TRUE(Save(604, 1).Done);
    EXPECT_EQ(FieldsOf("SELECT * FROM 604 WHERE tenant_no = 1 and zone_no = 2", 0, 6), "1,2,3,1,2,32767,32767");
    EXPECT_EQ(Rows("SELECT * FROM 604 WHERE tenant_no = 1").size(), 1); // the other zones were left as loaded
    // The sheet shows the members as packed, as it shows them opened again.
    const auto column = [this](int col, int from, int to) {
        QStringList texts;
        for (int r = from; r <= to; ++r)
            texts << Cell(r, col).trimmed();
        return texts;
    };
    EXPECT_EQ(column(3, 2, 6), (QStringList{"", "302", "303", "", ""}));
    Reload(604, 1);
    EXPECT_EQ(column(3, 2, 6), (QStringList{"", "302", "303", "", ""}));

    // External zones: a tenant without rows gets the zone the user changed, its members packed.
    ASSERT_NE(OpenFor(605), nullptr);
    EXPECT_EQ(Cell(1, 1), "5");
    SetCell(4, 2, "202");
    ASSERT_TRUE(Save(605).Done);
    EXPECT_EQ(Rows("SELECT * FROM 605 ORDER BY zone_no", 4), QStringList{"0,6,1,32767"});
    EXPECT_EQ(column(2, 2, 4), (QStringList{"202", "", ""}));
}

// A member a member field cannot hold (65535 in the 16-bit field) names no port: it shows empty, and a
// Save of its zone packs the members without it instead of failing.
TEST_F(ZonesAndValuesTest, AZoneMemberNoFieldCanHoldGoesWithThePacking)
{
    Insert("604", {1, 2, 0, 3, 1});
    sqlite3 *file = nullptr; // around the engine, which stores no such value
    ASSERT_EQ(sqlite3_open(SystemDb.Path().toUtf8().constData(), &file), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(file, "UPDATE \"604\" SET member2 = 65535", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(file);
    ASSERT_NE(OpenFor(604, 1), nullptr);
    EXPECT_EQ(Cell(3, 3), "");
    SetCell(5, 3, "303");
    const SaveOutcome outcome = Save(604, 1);
    ASSERT_TRUE(outcome.Done) << outcome.Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(FieldsOf("SELECT * FROM 604 WHERE tenant_no = 1 and zone_no = 2", 0, 6), "1,2,0,1,2,32767,32767");
}

TEST_F(ZonesAndValuesTest, SpeedDialBlocksResizeTheListsOfTheStationsAndOfTheSystem)
{
    Create705();
    Insert("606", {0, 1});
    Insert("606", {9, 3});  // tenant 2's station: not on the sheet of tenant 1
    Insert("606", {64, 2}); // a trunk: not listed
    Insert("105", {0, 10, 0});
    Insert("105", {0, 10, 1});
    Insert("105", {9, 30, 0});
    ASSERT_NE(OpenFor(606), nullptr);
    EXPECT_EQ(Cell(RowOf(0), 3), "1");
    EXPECT_EQ(Cell(RowOf(1), 3), "1");                       // no record: the default of a station
    EXPECT_EQ(ActiveSheet()->cboGroup->currentText(), "20"); // no system row
    SetCell(RowOf(0), 3, "3");
    ChooseSystemBlocks("5");
    ASSERT_TRUE(Save(606).Done);
    EXPECT_EQ(Rows("SELECT * FROM 606 ORDER BY port_no"), (QStringList{"0,3", "9,3", "64,2", "999,5"}));
    EXPECT_EQ(Rows("SELECT * FROM 105 ORDER BY port_no", 2), (QStringList{"0,30", "0,30", "9,30"}));
    EXPECT_EQ(Rows("SELECT * FROM 705"), QStringList{"50,500,32767,-,-"});

    // With rows in 705 only their size changes; a size beyond 16 bits is refused.
    Insert("705", {50, 501, 4, "123", "Name"});
    Reload(606);
    EXPECT_EQ(ActiveSheet()->cboGroup->currentText(), "5");
    ChooseSystemBlocks("4");
    ASSERT_TRUE(Save(606).Done);
    EXPECT_EQ(Rows("SELECT * FROM 705"), (QStringList{"40,500,32767,-,-", "40,501,4,123,Name"}));
    ChooseSystemBlocks("4000");
    EXPECT_FALSE(Save(606).Done);
    EXPECT_EQ(Rows("SELECT * FROM 606 WHERE port_no = 999"), QStringList{"999,4"});
    CloseAll();

    // Models 30 to 37 keep the system's blocks in row 9999.
    SystemModel = 31;
    Insert("606", {9999, 7});
    ASSERT_NE(OpenFor(606), nullptr);
    EXPECT_EQ(ActiveSheet()->cboGroup->currentText(), "7");
}

TEST_F(ZonesAndValuesTest, SpeedDialBlocksLeftAsShownChangeNoOtherTable)
{
    Create705();
    Insert("606", {0, 2});
    Insert("105", {0, 7, 0});  // a count that is not ten times the blocks
    Insert("105", {1, 99, 0}); // a station without a 606 record
    Insert("705", {255, 750, 4, "x", "y"});
    ASSERT_NE(OpenFor(606), nullptr);
    EXPECT_EQ(ActiveSheet()->cboGroup->currentText(), "20"); // no system row
    ASSERT_TRUE(Save(606).Done);
    EXPECT_EQ(Rows("SELECT * FROM 606 WHERE port_no = 0 OR port_no = 999"), QStringList{"0,2"});
    EXPECT_EQ(Rows("SELECT * FROM 105 ORDER BY port_no", 2), (QStringList{"0,7", "1,99"}));
    EXPECT_EQ(Rows("SELECT * FROM 705"), QStringList{"255,750,4,x,y"});
    CloseAll();

    // A list that starts at entry 50 gets its first row there.
    SystemDb.Execute(QStringLiteral("DELETE FROM 705"));
    SystemModel = 5;
    CountryCode = 2;
    ActiveVersion = 300;
    ASSERT_NE(OpenFor(606), nullptr);
    ChooseSystemBlocks("3");
    ASSERT_TRUE(Save(606).Done);
    EXPECT_EQ(Rows("SELECT * FROM 705"), QStringList{"30,50,32767,-,-"});
}

TEST_F(ZonesAndValuesTest, PortValuesOf609NeedTheirCard)
{
    struct Case {
        quint8 model;
        QVariant card; // card_id of the one slot of table 999; invalid: none
        qint16 online;
        bool stored; // table 609 has a row
        bool listed;
        bool saveOn;
    };
    const QList<Case> cases = {
        {12, 41, 0, true, false, false}, {20, 41, 0, true, false, false}, {3, 41, 0, false, true, true},
        {3, 7, 0, false, false, true},   {3, 41, -1, false, false, true}, {3, Null, 0, true, true, true},
        {14, 7, 0, false, true, true},
    };
    for (const Case &k : cases) {
        SystemModel = k.model;
        OnlineFlag = 0;
        SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
        SystemDb.Execute(QStringLiteral("DELETE FROM 609"));
        if (k.card.isValid())
            Insert("999", {0, 0, k.card});
        if (k.stored)
            Insert("609", {1, 255});
        frmChild *sheet = OpenFor(609);
        ASSERT_NE(sheet, nullptr);
        OnlineFlag = k.online; // the sheet as loaded again on line (its data as the system gave them)
        Reload(609);
        const QString name = QStringLiteral("model %1 card %2 online %3").arg(k.model).arg(k.card.toString()).arg(k.online);
        EXPECT_EQ(Grid().Rows() > Grid().FixedRows(), k.listed) << name.toStdString();
        EXPECT_EQ(sheet->ButtonEnabled(FnSave), k.saveOn && k.listed) << name.toStdString();
        EXPECT_EQ(CaptionsNotShownWhole(Grid()), QStringList()) << name.toStdString();
        if (k.listed) {
            EXPECT_EQ(Cell(RowOf(1), 2), "0") << name.toStdString();
        }
        // The print lists the ports the sheet lists, and none where it lists none.
        const QString printed = printfile::MmcBody(609);
        EXPECT_EQ(printed.contains(QLatin1Char('(')), k.listed) << name.toStdString() << "\n" << printed.toStdString();
        CloseAll();
    }
    OnlineFlag = 0;
    // 608: an unset value shows 0 and stays unset until its cell is edited.
    SystemModel = 12;
    Insert("608", {0, 255});
    Insert("608", {1, 32767});
    ASSERT_NE(OpenFor(608), nullptr);
    EXPECT_EQ(Cell(RowOf(0), 2), "0");
    SetCell(RowOf(1), 2, "20");
    SetCell(RowOf(2), 2, "");
    ASSERT_TRUE(Save(608).Done);
    EXPECT_EQ(Rows("SELECT * FROM 608 ORDER BY port_no"), (QStringList{"0,255", "1,20", "2,0"})); // 3 left as loaded
}

} // namespace
