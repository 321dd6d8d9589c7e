// MMC 705 (speed-dial list: its length and first entry, its stations), 711 (weekly time table with the
// country presets) and 712 (least-cost routing: stations of the tenant, ports kept as stored).
#include "Mmc700Fixture.h"

#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/WaitWindow.h"

namespace {

// Answers as the scripted service does and notes, for each message box, whether the wait window
// was up when it showed.
class WaitWatchingService : public ui::ScriptedService {
public:
    int MsgBox(const QString &text, int style, const QString &title) override
    {
        waitShown << IsDispMsgLoaded();
        return ScriptedService::MsgBox(text, style, title);
    }
    QList<bool> waitShown;
};

class Sheets705To712Test : public Mmc700Test {
protected:
    void SetUp() override
    {
        Mmc700Test::SetUp();
        // 606 belongs to another sheet; its list-size row is all the speed-dial sheet reads of it.
        Exec({"CREATE TABLE IF NOT EXISTS \"606\" (port_no SHORT, blocks SHORT)"});
        // Ports 4 and 5 are stations of both tenants, 9 has a number in tenant 2 only.
        Exec({"INSERT INTO \"724\" VALUES (4, 0, '201', '301')", "INSERT INTO \"724\" VALUES (5, 0, '202', '302')",
              "INSERT INTO \"724\" VALUES (9, 0, NULL, '309')"});
    }
};

TEST_F(Sheets705To712Test, Mmc705TakesItsLengthAndFirstEntryFromModelVersionAndFiles)
{
    struct Case {
        int model, version, country;
        qint16 flag25;
        QString sizeRow;     // the 606 list-size row, "" for none
        QString firstRecord; // a 705 record, "" for none
        int rows;
        int first;
    };
    const Case cases[] = {
        {12, 300, 1, 0, "999, 3", "", 31, 500},
        {12, 300, 1, 0, "999, 255", "", 201, 500},
        {6, 205, 5, 0, "999, 1", "", 11, 500},
        {6, 206, 1, 0, "999, 1", "", 11, 500},
        {6, 206, 5, 0, "999, 1", "", 11, 50},
        {30, 206, 5, -1, "9999, 2", "", 21, 50},
        {30, 205, 5, -1, "9999, 2", "", 21, 500},
        {12, 300, 1, 0, "999, 3", "20, 500, 4, NULL, NULL", 21, 500},
        {12, 300, 1, 0, "", "NULL, 500, 4, NULL, NULL", 201, 500},
    };
    for (const Case &c : cases) {
        SystemModel = quint8(c.model);
        ActiveVersion = qint16(c.version);
        CountryCode = quint8(c.country);
        Mmc860Flag25 = c.flag25;
        Exec({"DELETE FROM \"606\"", "DELETE FROM \"705\""});
        if (!c.sizeRow.isEmpty())
            Exec({"INSERT INTO \"606\" VALUES (" + c.sizeRow + ")"});
        if (!c.firstRecord.isEmpty())
            Exec({"INSERT INTO \"705\" VALUES (" + c.firstRecord + ")"});
        ASSERT_NE(OpenSheet(705), nullptr);
        EXPECT_EQ(Grid().Rows(), c.rows) << c.model << "/" << c.version << "/" << c.sizeRow.toStdString();
        EXPECT_EQ(Cell(1, 0), QString::number(c.first)) << c.model << "/" << c.version << "/" << c.country;
    }
}

TEST_F(Sheets705To712Test, Mmc705WithoutListSaysSoAndSavesTheEditedEntry)
{
    {
        // The message shows with the "Opening the sheet" wait window down.
        auto watch = std::make_unique<WaitWatchingService>();
        WaitWatchingService *watching = watch.get();
        std::unique_ptr<ui::Service> before = ui::Install(std::move(watch));
        const frmChild *opened = OpenSheet(705);
        EXPECT_EQ(watching->MsgBoxTexts(), QStringList{GetLangText(2342) + "\n\r" + GetLangText(2343)});
        EXPECT_EQ(watching->waitShown, QList<bool>{false});
        EXPECT_FALSE(IsDispMsgLoaded());
        ui::Install(std::move(before));
        ASSERT_NE(opened, nullptr);
    }
    EXPECT_EQ(Grid().Rows(), 1);

    Exec({"INSERT INTO \"606\" VALUES (999, 3)"});
    ASSERT_NE(OpenSheet(705, 1), nullptr);
    Type(2, 1, QStringLiteral("A name longer than 11")); // refused at Save, never cut
    Type(2, 2, QStringLiteral("302"));
    Type(2, 3, QStringLiteral("0123456789012345678901234567"));
    EXPECT_FALSE(Save(705, 1).Done);
    EXPECT_EQ(Rows("SELECT * FROM \"705\" ORDER BY spd_no"), QStringList{});
    Type(2, 1, QStringLiteral("A name long"));
    EXPECT_FALSE(Save(705, 1).Done) << "a number over its 24 digits is refused, never cut";
    EXPECT_EQ(Rows("SELECT * FROM \"705\" ORDER BY spd_no"), QStringList{});
    Type(2, 3, QStringLiteral("012345678901234567890123"));
    ASSERT_TRUE(Save(705, 1).Done) << Problems(Save(705, 1)).toStdString();
    const QStringList rows = Rows("SELECT * FROM \"705\" ORDER BY spd_no");
    // Only the edited entry gets a record, with the list's size; entry 500, untouched, gets none.
    EXPECT_EQ(rows, QStringList{"30/501/5/012345678901234567890123/A name long"});
    Reload(705, 0, 0);
    EXPECT_EQ(Cell(2, 2), "202") << "the first tenant's number of the same port";

    // A number no port carries in the tenant is refused; the list stays as it was.
    const QStringList before = Table("705");
    Type(3, 2, QStringLiteral("309"));
    const SaveOutcome o = Save(705, 0);
    EXPECT_FALSE(o.Done);
    EXPECT_TRUE(Problems(o).contains("309")) << Problems(o).toStdString();
    EXPECT_EQ(Table("705"), before);
}

// The lists with station cells store a station as the port the numbering (724) gives it. A numbering
// renamed after the sheet read it refuses the Save naming it, and adds no "there is no station" for a
// station it could not look up. A list whose own table lacks the field its entries are found by is
// named at opening, never shown as entries without records. The file stays as it was.
TEST_F(Sheets705To712Test, ATableTheListsCannotReadIsNamedAndNothingIsWritten)
{
    const struct {
        qint16 mmc;
        qint16 tenant, group;
        int row, col; // the station cell typed
        const char *station;
        const char *renamed;
        QStringList spoil; // statements that leave the table without the field it is searched by
    } cases[] = {
        {705, 1, 0, 2, 2, "302", "724", {"INSERT INTO \"606\" VALUES (999, 3)"}},
        {712, 0, 2, 3, 3, "202", "724", {}},
        {718, 0, 0, 2, 1, "201", "724", {}},
        {718,
         0,
         0,
         2,
         1,
         "201",
         "718",
         {"DROP TABLE \"718\"", "CREATE TABLE \"718\" (entry SHORT, port_no SHORT, msg TEXT(5), tenant_no BYTE)",
          "INSERT INTO \"718\" VALUES (0, 4, 'abc', 0)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.mmc) + ", " + c.renamed);
        const QString table = QString::fromLatin1(c.renamed);
        const bool fieldLacking = table.toInt() == c.mmc;
        Exec(c.spoil);
        ASSERT_NE(OpenSheet(c.mmc, c.tenant, c.group), nullptr);
        if (fieldLacking) {
            EXPECT_EQ(ActiveSheet()->LoadFailure, FailedLoadText({table}));
        } else {
            ASSERT_FALSE(ActiveSheet()->LoadFailure.has_value());
            Exec({QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%1_away\"").arg(table)});
        }
        Type(c.row, c.col, QString::fromLatin1(c.station));
        const QStringList before = Rows(QStringLiteral("SELECT * FROM sqlite_master"));
        const QString own = QString::number(c.mmc);
        const QStringList rows = Table(own);
        const SaveOutcome outcome = Save(c.mmc, c.tenant, c.group);
        EXPECT_FALSE(outcome.Done);
        const QString named = fieldLacking ? FailedLoadText({table}) : TablesNotReadText({table});
        ASSERT_EQ(outcome.Problems.size(), 1) << Problems(outcome).toStdString();
        // A refusal found in a cell names the cell first ("MMC 705: Row 501, column Station: ...").
        EXPECT_TRUE(outcome.Problems.first().endsWith(named)) << Problems(outcome).toStdString();
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM sqlite_master")), before);
        EXPECT_EQ(Table(own), rows);
        if (!fieldLacking)
            Exec({QStringLiteral("ALTER TABLE \"%1_away\" RENAME TO \"%1\"").arg(table)});
    }
}

TEST_F(Sheets705To712Test, Mmc711ShowsCountryPresetsAndRefusesWhatDoesNotFit)
{
    struct Case {
        int country;
        QStringList firstRow; // columns 1 to 6
        QString entry0, entry1, entry2;
    };
    const Case cases[] = {
        {3, {"0", "0", "1", "23", "59", "1"}, "0/0/0", "23/59/0", "255/255/255"},
        {1, {"", "", "", "", "", ""}, "", "", ""},
    };
    for (const Case &c : cases) {
        CountryCode = quint8(c.country);
        Exec({"DELETE FROM \"711\""});
        ASSERT_NE(OpenSheet(711), nullptr);
        EXPECT_EQ(Grid().Rows(), 8);
        QStringList shown;
        for (int col = 1; col <= 6; ++col)
            shown << Cell(1, col);
        EXPECT_EQ(shown, c.firstRow) << c.country;
        ASSERT_TRUE(Save(711).Done);
        EXPECT_TRUE(Table("711").isEmpty()) << "nothing changed: nothing written";
        if (c.entry0.isEmpty())
            continue;
        // Changed, the sheet stores the presets it shows.
        CountEveryCellChanged();
        ASSERT_TRUE(Save(711).Done);
        EXPECT_EQ(Table("711").size(), 28);
        EXPECT_EQ(Rows("SELECT time_hour, time_min, time_mode FROM \"711\" WHERE week_no = 0 ORDER BY time_no").mid(0, 3),
                  (QStringList{c.entry0, c.entry1, c.entry2}));
    }
    Type(2, 1, QStringLiteral("7"));
    Type(2, 3, QStringLiteral("2"));
    ASSERT_TRUE(Save(711).Done);
    EXPECT_EQ(Rows("SELECT time_hour, time_min, time_mode FROM \"711\" WHERE week_no = 1 AND time_no = 0"),
              QStringList{"7/255/1"});
    EXPECT_EQ(Table("711").size(), 1)
        << "the time of the day changed gets a record; its other times and the days left as loaded get none";
    for (const QString &bad : {QStringLiteral("300"), QStringLiteral("0")}) {
        const QStringList before = Table("711");
        Reload(711, 0, 0);
        Type(3, bad == "0" ? 3 : 2, bad); // mode 0 would be stored as -1
        const SaveOutcome o = Save(711);
        EXPECT_FALSE(o.Done) << bad.toStdString();
        EXPECT_EQ(Table("711"), before);
    }
}

TEST_F(Sheets705To712Test, Mmc712StoresStationsOfTheTenantAndKeepsPortsItCannotShow)
{
    Exec({"INSERT INTO \"712\" VALUES (0, 2, 0, 0, 9, 255)", "INSERT INTO \"712\" VALUES (0, 1, 0, 0, 4, 0)"});
    ASSERT_NE(OpenSheet(712, 0, 2), nullptr);
    ASSERT_EQ(Grid().FixedRows(), 3);
    EXPECT_EQ(Cell(3, 0), "1");
    EXPECT_EQ(Cell(3, 1), "") << "port 9 has no number in tenant 1";
    Type(3, 3, QStringLiteral("202"));
    Type(3, 4, QStringLiteral("1"));
    ASSERT_TRUE(Save(712, 0, 2).Done);
    const QStringList rows = Rows("SELECT * FROM \"712\" WHERE route_no = 2 ORDER BY zone_no, lcr_class");
    // Only the edited zone and class gets a record; the others nobody typed stay without one.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], "0/2/0/0/9/255") << "the port without a number survives";
    EXPECT_EQ(rows[1], "0/2/0/1/5/0");
    EXPECT_EQ(Rows("SELECT * FROM \"712\" WHERE route_no = 1"), QStringList{"0/1/0/0/4/0"}) << "another route stays";

    Reload(712, 1, 2);
    Type(3, 5, QStringLiteral("201"));
    const SaveOutcome o = Save(712, 1, 2);
    EXPECT_FALSE(o.Done) << "201 is a number of tenant 1 only";
    EXPECT_TRUE(Problems(o).contains("201"));
}

} // namespace
