// The port sheets (735, 741, 743, 748, 749, 7511), the card sheets (736, 737, 751, 752, 753) and the
// one-value sheets (740, 744 to 747).
#include "Mmc730Fixture.h"
#include "support/StoredNull.h"

#include <QRegularExpression>

namespace {

class PortAndCardSheetsTest : public Mmc730Test {
protected:
    // A card of the configuration and the device of a port.
    static void Card(int cabinet, int slot, int card) { Add("999", {cabinet, slot, card}); }
    static void Device(int port, int device)
    {
        SystemDb.Execute(QStringLiteral("DELETE FROM 9991 WHERE port_no = %1").arg(port));
        Add("9991", {port, device});
    }
};

TEST_F(PortAndCardSheetsTest, PortSheetsListTheTenantsPortsAndKeepWhatIsNotShown)
{
    struct Case {
        qint16 mmc;
        const char *table;
        QVariantList stored;  // the row of the port
        QString shown;        // the port's row on the sheet
        QString typed;        // typed into column 2
        QString saved;        // the port's row after the save
        QString refused = {}; // a value the cell refuses at Save (never coerced), "" for none
    };
    const Case cases[] = {
        {735, "735", {0, 0, 4}, "0|201|5", "12", "0/0/11"},
        {748, "748", {0, 255}, "0|201|", "12", "0/12", "12x"},
        {749, "749", {0, 1}, "0|201|On", "Off", "0/0", "Sideways"},
        {749, "749", {0, 32767}, "0|201|", "On", "0/1", "Sideways"}, // 16-bit: 32767 is "not set", shown empty
        {741, "741", {64, 0, 255}, "64|701|Allowed", "Blocked", "64/0/0", "Sideways"},
        {7511, "7511", {64, 255, 1, 42}, "64|701|Enabled|High", "Disabled", "64/0/1/42", "Sideways"},
    };
    for (const Case &c : cases) {
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table)));
        Add(c.table, c.stored);
        ASSERT_NE(OpenSheet(c.mmc), nullptr) << c.mmc;
        const QString port = c.stored[0].toString();
        const int at = Shown().indexOf(c.shown);
        ASSERT_GE(at, 0) << c.mmc << ": " << Shown().join(' ').toStdString();
        const QRegularExpression own(QStringLiteral("^") + port + QStringLiteral("/"));

        const QStringList before = Table(c.table);
        ASSERT_TRUE(Save(c.mmc).Done) << c.mmc;
        EXPECT_EQ(Table(c.table).filter(own), before) << c.mmc << ": the stored row stays";

        Grid().SetTextMatrix(Grid().FixedRows() + at, 2, c.typed);
        ASSERT_TRUE(Save(c.mmc).Done) << c.mmc;
        EXPECT_EQ(Table(c.table).filter(own), QStringList{c.saved}) << c.mmc;

        // A text that is no choice of a coded column, or a number with a letter, is refused whole.
        if (!c.refused.isEmpty()) {
            Grid().SetTextMatrix(Grid().FixedRows() + at, 2, c.refused);
            EXPECT_FALSE(Save(c.mmc).Done) << c.mmc;
            EXPECT_EQ(Table(c.table).filter(own), QStringList{c.saved}) << c.mmc << ": nothing written";
        }
    }
}

TEST_F(PortAndCardSheetsTest, Mmc7511SavedInOneTenantKeepsThePortsOfTheOther)
{
    SystemDb.Execute(QStringLiteral("DELETE FROM 7511"));
    Add("724", {65, 7, Null, "802"});
    Add("7511", {64, 255, 1, 42});
    Add("7511", {65, 1, 255, 7}); // numbered in tenant 2 only
    Add("7511", {300, 0, 0, 0});  // a port no numbering holds
    ASSERT_NE(OpenSheet(7511), nullptr);
    const int at = Shown().indexOf("64|701|Enabled|High");
    ASSERT_GE(at, 0) << Shown().join(' ').toStdString();
    ASSERT_LT(Shown().indexOf(QRegularExpression("^65\\|")), 0) << "port 65 is not a port of tenant 1";
    Grid().SetTextMatrix(Grid().FixedRows() + at, 2, "Disabled");
    const SaveOutcome outcome = Save(7511);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(Rows("SELECT * FROM 7511 WHERE port_no <> 64"), (QStringList{"65/1/255/7", "300/0/0/0"}));
}

TEST_F(PortAndCardSheetsTest, Mmc743StoresReferencesAsPortsAndRefusesUnknownNumbers)
{
    Add("743", {0, 2, 32767, 1});
    Add("743", {9, 1, 1, 1}); // a port the sheet does not list
    ASSERT_NE(OpenSheet(743), nullptr);
    const int at = Shown().indexOf(QRegularExpression("^0\\|.*"));
    ASSERT_GE(at, 0) << Shown().join(' ').toStdString();
    const int r = at + Grid().FixedRows();
    EXPECT_EQ(Row(r), (QStringList{"0", "201", "203", "", "Busy"}));
    Grid().SetTextMatrix(r, 3, QStringLiteral("202"));
    ASSERT_TRUE(Save(743).Done);
    EXPECT_EQ(Rows("SELECT * FROM 743 WHERE port_no = 0"), (QStringList{"0/2/1/1"}));
    EXPECT_EQ(Rows("SELECT * FROM 743 WHERE port_no = 9"), (QStringList{"9/1/1/1"}));

    Grid().SetTextMatrix(r, 2, QStringLiteral("299"));
    const SaveOutcome outcome = Save(743);
    EXPECT_FALSE(outcome.Done);
    EXPECT_TRUE(Problems(outcome).contains("299"));
    EXPECT_EQ(Rows("SELECT * FROM 743 WHERE port_no = 0"), (QStringList{"0/2/1/1"}));
}

TEST_F(PortAndCardSheetsTest, CardListsFollowTheCardConfigurationByModel)
{
    struct Case {
        int model;
        QList<QVariantList> cards;   // cabinet, slot, card
        QList<QVariantList> devices; // port, device
        QStringList listed736;
        QStringList listed737;
    };
    const Case cases[] = {
        // Model 12: cards 3 and 42; slot 3 starts at port 32, slot 4 at 40: test ports 35 and 43.
        {12, {{0, 3, 42}, {0, 4, 3}, {0, 5, 24}}, {{35, 15}, {43, 5}}, {"1|Uni-Slot1|"}, {"1|Uni-Slot1|1|1", "1|Uni-Slot2|1|1"}},
        // Model 17 (slot 2 starts at port 8) tests port 11, as model 21 would; a slot without a port
        // range is not listed.
        {17, {{0, 2, 38}, {0, 9, 38}}, {{11, 15}}, {"1|3|"}, {"1|3|+0.0 db|+0.0 db", "1|10|+0.0 db|+0.0 db"}},
    };
    for (const Case &c : cases) {
        SystemModel = quint8(c.model);
        SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
        SystemDb.Execute(QStringLiteral("DELETE FROM 9991"));
        for (const QVariantList &card : c.cards)
            Card(card[0].toInt(), card[1].toInt(), card[2].toInt());
        for (const QVariantList &d : c.devices)
            Device(d[0].toInt(), d[1].toInt());
        ASSERT_NE(OpenSheet(736), nullptr);
        EXPECT_EQ(Shown(), c.listed736) << "736, model " << c.model;
        ASSERT_NE(OpenSheet(737), nullptr);
        EXPECT_EQ(Shown(), c.listed737) << "737, model " << c.model;
        EXPECT_EQ(CaptionsNotShownWhole(Grid()), QStringList()) << "737, model " << c.model;
    }
}

TEST_F(PortAndCardSheetsTest, CardValuesAndLevelsSaveByPosition)
{
    Card(0, 3, 42);
    Device(35, 15);
    Add("736", {0, 3, 4});
    Add("736", {2, 2, 2}); // a card no longer listed
    Add("737", {0, 3, 0, 255});
    ASSERT_NE(OpenSheet(736), nullptr);
    EXPECT_EQ(Shown(), QStringList{"1|Uni-Slot1|5"});
    Grid().SetTextMatrix(1, 2, QString());
    ASSERT_TRUE(Save(736).Done);
    EXPECT_EQ(Table("736"), QStringList{"0/3/255"});

    // 737 in numeric mode: a blank level stores 255, never -1; text mode stores item codes.
    ASSERT_NE(OpenSheet(737), nullptr);
    EXPECT_EQ(Shown(), QStringList{"1|Uni-Slot1|1|"});
    Grid().SetTextMatrix(1, 2, QString());
    Grid().SetTextMatrix(1, 3, QStringLiteral("3"));
    ASSERT_TRUE(Save(737).Done);
    EXPECT_EQ(Table("737"), QStringList{"0/3/255/2"});
    CountryCode = 5;
    ASSERT_NE(OpenSheet(737), nullptr);
    EXPECT_EQ(Shown(), QStringList{"1|Uni-Slot1||-5.0 db"});
    Grid().SetTextMatrix(1, 2, QStringLiteral("+0.0 db"));
    ASSERT_TRUE(Save(737).Done);
    EXPECT_EQ(Table("737"), QStringList{"0/3/7/2"});
}

TEST_F(PortAndCardSheetsTest, SlotListsShowStoredEntriesAsListedAndKeepThem)
{
    Card(0, 3, 24);
    Card(0, 5, 24);
    Card(0, 4, 3);
    Add("751", {0, 5, 1, 1});
    Add("752", {0, 4});
    Add("752", {1, 255});
    Add("753", {2, 2});
    ASSERT_NE(OpenSheet(751), nullptr);
    EXPECT_EQ(Shown(), (QStringList{"1|4|Normal|Internal Clock", "1|6|Reversed|External Clock"}));
    Grid().SetTextMatrix(1, 3, QStringLiteral("External Clock"));
    ASSERT_TRUE(Save(751).Done);
    EXPECT_EQ(Table("751"), (QStringList{"0/5/1/1", "0/3/0/1"}));

    for (qint16 mmc : {752, 753}) {
        ASSERT_NE(OpenSheet(mmc), nullptr);
        const QStringList before = Table(QString::number(mmc));
        ASSERT_TRUE(Save(mmc).Done);
        EXPECT_EQ(Table(QString::number(mmc)), before) << mmc << ": an unchanged save keeps the list";
    }
    ASSERT_NE(OpenSheet(752), nullptr);
    EXPECT_EQ(Shown(), (QStringList{"1|5|Listed", "2||Listed"}));
    Grid().SetTextMatrix(1, 2, QStringLiteral("Not Listed"));
    ASSERT_TRUE(Save(752).Done);
    EXPECT_EQ(Table("752"), QStringList{"1/255"});
    EXPECT_EQ(Table("753"), QStringList{"2/2"});
}

// A station cell shows its port's number from table 724. A 724 that cannot be read is no "port without
// a number" shown empty: the load names the table, and the Save writes nothing.
TEST_F(PortAndCardSheetsTest, AStationCellWhoseNumberingCannotBeReadFailsTheLoad)
{
    SystemDb.Execute(QStringLiteral("DELETE FROM 745"));
    Add("745", {2});
    SystemDb.RenameTable(QStringLiteral("724"), QStringLiteral("724_away"));
    ASSERT_NE(OpenSheet(745), nullptr);
    const std::optional<QString> failure = ActiveSheet()->LoadFailure;
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(QStringLiteral("724"))) << failure->toStdString();
    Grid().SetTextMatrix(1, 0, QStringLiteral("202"));
    EXPECT_FALSE(Save(745).Done);
    EXPECT_EQ(Table("745"), QStringList{"2"});
}

TEST_F(PortAndCardSheetsTest, OneValueSheets)
{
    struct Case {
        qint16 mmc;
        qint16 tenant;
        QList<QVariantList> stored;
        QString shown;
        QString typed;
        QStringList saved; // the table after the save
    };
    const Case cases[] = {
        {740, 0, {{1}}, "On", "Off", {}},          {740, 0, {{0}}, "Off", "On", {"1"}}, // a stored 0 shows as what it is
        {745, 0, {{2}}, "203", "202", {"1"}},      {745, 0, {}, "", "", {}},            // left as it shows: no record
        {746, 1, {}, "Off", "Automatic", {"1/2"}}, {746, 0, {{0, 1}}, "On", "Off", {"0/0"}},
        {746, 0, {{0, 32767}}, "", "On", {"0/1"}}, // 16-bit: 32767 is "not set", shown empty
        {747, 0, {{0, 255}}, "80", "", {"0/99"}},  {756, 0, {{255}}, "Off", "On", {"1"}},
    };
    for (const Case &c : cases) {
        const QString table = QString::number(c.mmc);
        SystemDb.Execute(QStringLiteral("DELETE FROM ") + table);
        for (const QVariantList &row : c.stored)
            Add(table.toLatin1().constData(), row);
        ASSERT_NE(OpenSheet(c.mmc), nullptr) << c.mmc;
        Reload(c.mmc, c.tenant);
        EXPECT_EQ(Grid().TextMatrix(1, 0), c.shown) << c.mmc;
        const QStringList before = Table(table);
        ASSERT_TRUE(Save(c.mmc, c.tenant).Done) << c.mmc;
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(Table(table), before) << c.mmc << ": an unchanged save keeps the row";
        }
        Grid().SetTextMatrix(1, 0, c.typed);
        ASSERT_TRUE(Save(c.mmc, c.tenant).Done) << c.mmc;
        EXPECT_EQ(Table(table), c.saved) << c.mmc;
    }

    // 744: six options of one tenant; the other tenant's row stays.
    Add("744", {0, 1, 255, Null, 0, 1, 1});
    Add("744", {1, 1, 1, 1, 1, 1, 1});
    ASSERT_NE(OpenSheet(744), nullptr);
    EXPECT_EQ(Row(1), (QStringList{"On", "Off", "Off", "Off", "On", "On"}));
    Grid().SetTextMatrix(1, 0, QStringLiteral("Off"));
    ASSERT_TRUE(Save(744).Done);
    EXPECT_EQ(Table("744"), (QStringList{"0/0/255/Null/0/1/1", "1/1/1/1/1/1/1"}));
}

} // namespace
