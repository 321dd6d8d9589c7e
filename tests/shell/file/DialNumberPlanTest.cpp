// The starting dial-number plan of a new file, on a copy of the template with the real reference
// rows of SheetInfo.mdb (and a few changed rows where a case needs them).
#include "FileFixture.h"

#include "shell/file/DialNumberPlan.h"

namespace {

// Checks the rows InitialDialNumberPlan writes for a model and country. Plan() passes the inputs
// through globals, the function combines them with the reference rows in SheetInfoDb, and the
// tests read the result back from SystemDb: table 724 holds the ports, 999 and 9991 the cards and
// their ports. Port() fetches one row of 724 as a PortRow, whose exists flag separates a missing
// row from one with a null device. Tests that plan more than once empty 724 in between, so that
// each check sees a single run.
struct PortRow {
    QVariant device;
    QVariant tenant1;
    QVariant tenant2;
    bool exists = false;
};

class DialNumberPlanTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        path = UserFile(QStringLiteral("plan.zvk"));
        ASSERT_TRUE(QFile::copy(TemplateDatabasePath(), path));
        // The checks read through this same handle, so they see the rows of the open transaction
        // without a commit.
        SystemDb = dao::Database::Open(path);
        // The whole case runs in one transaction, as the new file's plan is written: the rows wait for
        // the disk once at most, not once each.
        SystemDb.BeginTrans();
    }

    void Plan(quint8 model, quint8 country)
    {
        SystemModel = model;
        CountryCode = country;
        ActiveVersion = 303;
        InitialDialNumberPlan();
    }

    PortRow Port(int port)
    {
        // Columns are read by position, so the order of fields in table 724 matters here. For a
        // missing port the default PortRow comes back, and its device also reads as 0 through
        // toInt(); only exists tells the two apart.
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = %1").arg(port));
        PortRow row;
        if (!rs.EOF()) {
            row = {rs.Value(1), rs.Value(2), rs.Value(3), true};
            rs.MoveNext();
            EXPECT_TRUE(rs.EOF()) << "port " << port << " has two rows";
        }
        rs.Close();
        return row;
    }

    int Rows(const QString &table) { return Count(SystemDb, QStringLiteral("SELECT * FROM ") + table); }

    QString path;
};

TEST_F(DialNumberPlanTest, Models9To16FillEveryRangeOfTheCountryAndTheFixedDevices)
{
    for (quint8 model : {quint8(9), quint8(12), quint8(16)}) {
        SCOPED_TRACE(model);
        SystemDb.Execute(QStringLiteral("DELETE * FROM 724"));
        Plan(model, 1);
        // 64 stations, 48 trunks, 8 service ports, 20 station groups, 19 trunk groups, 24 items.
        EXPECT_EQ(Rows(QStringLiteral("724")), 64 + 48 + 8 + 20 + 19 + 24);
        // The counts above fit these blocks: stations 0-63, trunks 64-111, service ports 112-119,
        // station groups 182-201, trunk groups 202-220 and items 221-244. Station group 8 is thus
        // port 182 + 8 = 190, and port 150 falls in the gap.
        for (int port : {0, 5, 15})
            EXPECT_EQ(Port(port).device.toInt(), 0) << port;
        // Ports 16 and 17 lie among the stations, which otherwise get 255 as port 18 does; their
        // fixed devices take precedence over the range.
        EXPECT_EQ(Port(16).device.toInt(), 15);
        EXPECT_EQ(Port(17).device.toInt(), 12);
        const PortRow station = Port(18);
        EXPECT_EQ(station.device.toInt(), 255);
        EXPECT_EQ(station.tenant1.toString(), QString());
        // A null would also turn into an empty string above, so this check is what proves that an
        // empty text was stored.
        EXPECT_FALSE(dao::IsNull(station.tenant1));
        EXPECT_EQ(Port(70).device.toInt(), 255);  // a trunk: a range of type 200 or more
        EXPECT_EQ(Port(112).device.toInt(), 105); // any other type: the type itself
        EXPECT_EQ(Port(119).device.toInt(), 108); // the internal modem
        EXPECT_EQ(Port(190).device.toInt(), 102); // station group 8
        EXPECT_EQ(Port(202).device.toInt(), 103); // trunk group 0
        EXPECT_FALSE(Port(150).exists);
        EXPECT_EQ(Port(221).device.toInt(), 104); // item 0
        EXPECT_EQ(Port(244).device.toInt(), 104); // item 23
        EXPECT_TRUE(Port(221).tenant1.toString().isEmpty());
        EXPECT_FALSE(Port(245).exists);
        EXPECT_EQ(Count(SystemDb, QStringLiteral("SELECT * FROM 724 WHERE tenant2_no <> ''")), 0);
        EXPECT_EQ(Rows(QStringLiteral("999")), 0);
        EXPECT_EQ(Rows(QStringLiteral("9991")), 0);
    }
}

TEST_F(DialNumberPlanTest, Models17And18GetTheirNumbersAndFreshCardTables)
{
    for (quint8 model : {quint8(17), quint8(18)}) {
        SCOPED_TRACE(model);
        SystemDb.Execute(QStringLiteral("DELETE * FROM 724"));
        SystemDb.Execute(QStringLiteral("DELETE * FROM 999"));
        SystemDb.Execute(QStringLiteral("DELETE * FROM 9991"));
        // Rows left from before are replaced.
        dao::Recordset old = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"));
        // The planted rows use values the plan does not produce, so the exact counts of 4 and 16
        // below fail if either table is only added to.
        old.AddNew();
        old.SetValue(0, 2);
        old.SetValue(1, 9);
        old.SetValue(2, 77);
        old.Update();
        old.Close();
        dao::Recordset oldPorts = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 9991"));
        oldPorts.AddNew();
        oldPorts.SetValue(0, 99);
        oldPorts.Update();
        oldPorts.Close();

        Plan(model, 5);
        // Runs of numbers are checked at their ends: ports 16 to 23 go from 7801 to 7808, and the
        // items start at port 64, the base for these models, so item 23 is port 87 with number
        // 623.
        const struct {
            int port;
            int device;
            const char *number;
        } cases[] = {
            {2, model == 17 ? 7 : 24, "73"},
            {5, 26, "22"},
            {9, 5, "26"},
            {12, 15, "371"},
            {13, 12, "361"},
            {14, 12, "362"},
            {16, 101, "7801"},
            {23, 101, "7808"},
            {32, 102, "50"},
            {35, 102, "53"},
            {48, 105, "9"},
            {49, 105, "8"},
            {64, 104, "600"},
            {87, 104, "623"},
        };
        for (const auto &c : cases) {
            const PortRow row = Port(c.port);
            EXPECT_EQ(row.device.toInt(), c.device) << c.port;
            EXPECT_EQ(row.tenant1.toString(), QString::fromLatin1(c.number)) << c.port;
        }
        // A port the table does not name keeps the new row's defaults.
        EXPECT_TRUE(Port(15).exists);
        // Null here, not the empty text that a station gets under models 9 to 16.
        EXPECT_TRUE(dao::IsNull(Port(15).device));
        EXPECT_TRUE(dao::IsNull(Port(15).tenant1));

        dao::Recordset cards = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"));
        ASSERT_EQ(cards.RecordCount(), 4);
        for (int slot = 0; slot < 4; ++slot, cards.MoveNext()) {
            EXPECT_EQ(cards.Value(0).toInt(), 0);
            EXPECT_EQ(cards.Value(1).toInt(), slot);
            EXPECT_EQ(cards.Value(2).toInt(), slot);
        }
        cards.Close();
        dao::Recordset ports = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 9991"));
        ASSERT_EQ(ports.RecordCount(), 16);
        // Each slot has four ports, so port 13 belongs to slot 13 / 4 = 3. The last slot mixes
        // devices, and its port 15 gets 255 here although the same port in table 724 has a null
        // device.
        const int devices[16] = {model == 17 ? 7 : 24,
                                 model == 17 ? 7 : 24,
                                 model == 17 ? 7 : 24,
                                 model == 17 ? 7 : 24,
                                 26,
                                 26,
                                 26,
                                 26,
                                 5,
                                 5,
                                 5,
                                 5,
                                 15,
                                 12,
                                 12,
                                 255};
        for (int port = 0; port < 16; ++port, ports.MoveNext()) {
            EXPECT_EQ(ports.Value(0).toInt(), port);
            EXPECT_EQ(ports.Value(1).toInt(), devices[port]) << port;
            EXPECT_EQ(ports.Value(2).toInt(), 255);
            EXPECT_EQ(ports.Value(3).toInt(), port / 4);
        }
        ports.Close();
    }
}

TEST_F(DialNumberPlanTest, Model21SetsItsPortsAndAddsSlotsWithoutEmptyingTable999)
{
    dao::Recordset old = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"));
    old.AddNew();
    old.SetValue(0, 1);
    old.SetValue(1, 3);
    old.SetValue(2, 40);
    old.Update();
    old.Close();

    Plan(21, 1);
    // This 53 is a device; the port 53 checked further down is the item base of model 21, an
    // unrelated use of the same number.
    for (int port : {0, 11})
        EXPECT_EQ(Port(port).device.toInt(), 53);
    for (int port : {12, 15})
        EXPECT_EQ(Port(port).device.toInt(), 19);
    EXPECT_EQ(Port(16).device.toInt(), 255);
    EXPECT_EQ(Port(18).device.toInt(), 15);
    EXPECT_EQ(Port(19).device.toInt(), 12);
    EXPECT_EQ(Port(20).device.toInt(), 40);
    EXPECT_EQ(Port(53).device.toInt(), 104); // item 0 at base 53
    EXPECT_TRUE(Port(53).tenant1.toString().isEmpty());

    dao::Recordset cards = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"));
    // One planted row plus six new ones. The planted row also names slot 3, and it stays beside
    // the new row for that slot.
    ASSERT_EQ(cards.RecordCount(), 7);
    EXPECT_EQ(cards.Value(2).toInt(), 40); // the row that was there stays first
    cards.MoveNext();
    const int ids[6] = {0, 32, 33, 47, 255, 255};
    for (int slot = 0; slot < 6; ++slot, cards.MoveNext()) {
        EXPECT_EQ(cards.Value(1).toInt(), slot);
        EXPECT_EQ(cards.Value(2).toInt(), ids[slot]);
    }
    cards.Close();
    EXPECT_EQ(Rows(QStringLiteral("9991")), 0);
}

TEST_F(DialNumberPlanTest, RangesOfOtherCountriesAndInapplicableItemsAddNothing)
{
    // The country flags are indexed by the code itself, so clearing index 1 excludes country 1.
    // The model flags below are shifted by one: model 9 is index 8 and model 16 is index 15.
    const QString allCountries(47, QLatin1Char('1'));
    QString notCountry1 = allCountries;
    notCountry1[1] = QLatin1Char('0');
    const QString models9To16 = QStringLiteral("0000000011111111000000000000000000000");
    dao::Recordset ranges = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM port_info"));
    ranges.AddNew();
    for (auto [name, value] : {std::pair<const char *, QVariant>{"syskind", 3},
                               {"cabinet", 206},
                               {"slot", 255},
                               {"type", 103},
                               {"start", 400},
                               {"end", 409},
                               {"country", notCountry1}}) {
        ranges.SetValue(QString::fromLatin1(name), value);
    }
    ranges.Update();
    ranges.Close();
    dao::Recordset items = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info"));
    // An item's port is the base plus its id, 221 + 150 = 371 for model 9. Ids 150 and 151 have
    // the same flags, so the pair pins 150 as the last id that gets a port; 149 is flagged for
    // model 1 alone.
    const struct {
        int id;
        QString system;
    } added[] = {{150, models9To16}, {151, models9To16}, {149, QStringLiteral("1000000000000000000000000000000000000")}};
    for (const auto &item : added) {
        items.AddNew();
        items.SetValue(QStringLiteral("mmc_no"), 724);
        items.SetValue(QStringLiteral("id"), item.id);
        items.SetValue(QStringLiteral("name"), QStringLiteral("Test item"));
        items.SetValue(QStringLiteral("country"), allCountries);
        items.SetValue(QStringLiteral("System"), item.system);
        items.SetValue(QStringLiteral("item_data"), QStringLiteral("700"));
        items.SetValue(QStringLiteral("Version"), QStringLiteral("0000099999"));
        items.Update();
    }
    items.Close();

    Plan(9, 1);
    EXPECT_FALSE(Port(400).exists);           // the range is not for country 1
    EXPECT_EQ(Port(371).device.toInt(), 104); // id 150
    EXPECT_FALSE(Port(372).exists);           // id 151
    EXPECT_FALSE(Port(370).exists);           // id 149: not for model 9

    SystemDb.Execute(QStringLiteral("DELETE * FROM 724"));
    Plan(9, 2);
    // The same range now appears, which shows that only the country flag kept it out before. Its
    // type 103 is below 200 and becomes the device unchanged.
    EXPECT_EQ(Port(400).device.toInt(), 103);
}

TEST_F(DialNumberPlanTest, AFixedPortMissingFromThePlanEditsNoOtherRow)
{
    // Without the service ports there is no port 119 for the internal modem.
    SheetInfoDb.Execute(QStringLiteral("DELETE * FROM port_info WHERE syskind = 3 and cabinet = 202"));
    Plan(9, 1);
    EXPECT_FALSE(Port(119).exists);
    // If the edit went ahead after a failed search, 108 would land on whichever row was current.
    // The other fixed devices must still be set, as port 17 shows.
    EXPECT_EQ(Count(SystemDb, QStringLiteral("SELECT * FROM 724 WHERE device = 108")), 0);
    EXPECT_EQ(Port(17).device.toInt(), 12);
    EXPECT_EQ(Port(244).device.toInt(), 104); // the last row added keeps its device
}

TEST(ItemPortBaseTest, ByModel)
{
    const struct {
        quint8 model;
        qint16 base;
    } cases[] = {{1, 337}, {8, 1028}, {9, 221},  {16, 221},  {17, 64}, {18, 64}, {19, 53},
                 {21, 53}, {22, -1},  {30, 742}, {37, 1622}, {0, -1},  {38, -1}};
    // A quint8 would be streamed as a character, so the cast makes a failure print the model
    // number.
    for (const auto &c : cases)
        EXPECT_EQ(ItemPortBase(c.model), c.base) << int(c.model);
}

} // namespace
