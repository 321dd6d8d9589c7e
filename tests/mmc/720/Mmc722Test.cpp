// The key sheets: a station's keys (MMC 722) and a key set's keys (MMC 723), which a save gives to
// every station of the key set's telephone type.
#include "Mmc720Fixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "support/TableDump.h"

#include <sqlite3.h>

namespace {

class Mmc722Test : public Mmc720Test {
protected:
    void SetUp() override
    {
        Mmc720Test::SetUp();
        SystemDb.BeginTrans();
        Port(0, 0, "201");
        Port(1, 26, "202");
        Port(2, 50, "203");
        Port(3, 53, "204"); // a telephone type without a key count on this model
        Port(4, 0, "205");
        Port(5, 49, Null); // a station without a number
        Port(6, 49, "207");
        Port(64, 7, "701");
        SystemDb.CommitTrans();
    }
    static void Key(int port, int key, const QVariant &code, const QVariant &value)
    {
        AddFileRow(QStringLiteral("722"), {port, key, code, value});
    }
    static QStringList KeysOf(int port)
    {
        return Rows(QStringLiteral("SELECT * FROM 722 WHERE port_no = %1 ORDER BY key_no").arg(port));
    }
};

TEST_F(Mmc722Test, StationKeysLoadEditSaveAndReload)
{
    SystemDb.BeginTrans();
    Key(0, 0, 17, 4);    // station 205
    Key(0, 1, 11, 2);    // forward on no answer
    Key(0, 2, 250, 5);   // a code without a feature name
    Key(0, 3, 255, 5);   // no key
    Key(0, 30, 3, Null); // beyond the telephone's keys
    Key(1, 0, 17, 0);
    SystemDb.CommitTrans();
    ASSERT_NE(OpenSheet(722), nullptr);
    EXPECT_EQ(GroupEntries(), (QStringList{"201", "202", "203", "204", "205", "207"}));
    ASSERT_EQ(Grid().Rows(), 1 + 24);
    EXPECT_EQ(Row(1), (QStringList{"1", "STN", "205"}));
    EXPECT_EQ(Row(2), (QStringList{"2", "FWD", "NOANS"}));
    EXPECT_EQ(Row(3), (QStringList{"3", "250", "5"})) << "a code without a name shows its number";
    EXPECT_EQ(Row(4), (QStringList{"4", "", ""}));
    EXPECT_EQ(Row(24), (QStringList{"24", "", ""}));
    EXPECT_EQ(Grid().RowHeight(1), 350);

    Grid().SetTextMatrix(1, 2, QStringLiteral(" 207 "));
    Grid().SetTextMatrix(5, 1, QStringLiteral("conf"));
    Grid().SetTextMatrix(6, 1, QStringLiteral("DIGIT"));
    Grid().SetTextMatrix(6, 2, QStringLiteral("*"));
    Grid().SetTextMatrix(7, 1, GetLangText(10000)); // "None" counts as empty
    Grid().SetTextMatrix(7, 2, QStringLiteral("9"));
    const SaveOutcome outcome = Save(722, 0, 0);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(KeysOf(0), (QStringList{"0/0/17/6", "0/1/11/2", "0/2/250/5", "0/3/255/5", "0/4/3/32767", "0/5/27/10",
                                      "0/6/255/32767", "0/30/3/Null"}))
        << "untouched keys keep what they store";
    EXPECT_EQ(KeysOf(1), (QStringList{"1/0/17/0"}));

    Reload(722, 0, 0);
    EXPECT_EQ(Row(1), (QStringList{"1", "STN", "207"}));
    EXPECT_EQ(Row(5), (QStringList{"5", "CONF", ""}));
    EXPECT_EQ(Row(6), (QStringList{"6", "DIGIT", "*"}));
}

TEST_F(Mmc722Test, TextsThatNameNothingAreRefusedAndNothingIsWritten)
{
    Key(0, 0, 17, 4);
    const QStringList before = KeysOf(0);
    struct Case {
        int row, col;
        const char *text;
    };
    const Case cases[] = {{1, 1, "NOSUCH"}, {1, 2, "999"}, {2, 1, "FWD"}};
    for (const Case &c : cases) {
        ASSERT_NE(OpenSheet(722), nullptr);
        if (c.row == 2)
            Grid().SetTextMatrix(2, 2, QStringLiteral("DSS")); // a key code's name is no forward choice
        Grid().SetTextMatrix(c.row, c.col, QString::fromLatin1(c.text));
        const SaveOutcome outcome = Save(722, 0, 0);
        EXPECT_FALSE(outcome.Done) << c.text;
        EXPECT_EQ(outcome.Problems.size(), 1) << c.text;
        EXPECT_EQ(KeysOf(0), before) << c.text;
    }
}

// The numbering (table 724) the key sheets look up: 722 lists its stations from it, 723 looks a typed
// value up in it and gives a Save's keys to the stations it lists. A numbering that cannot be read is
// named when the sheet opens and every Save is refused in those words; one renamed after the sheet read
// it, by the program or by another one, is named by the Save. The file stays as it was.
TEST_F(Mmc722Test, ANumberingTheKeySheetsCannotReadIsNamedAndNothingIsWritten)
{
    enum class Renamed { BeforeOpening, AfterOpening, ByAnotherProgram };
    struct Case {
        qint16 mmc;
        qint16 group;
        Renamed renamed;
    };
    SystemDb.BeginTrans();
    Key(0, 0, 17, 4);
    AddFileRow(QStringLiteral("723"), {3, 0, 5, 17});
    SystemDb.CommitTrans();
    // Around the program, as another program renames a table of the file it has open.
    const auto renameAround = [](const char *from, const char *to) {
        sqlite3 *file = nullptr;
        ASSERT_EQ(sqlite3_open(SystemDb.Path().toUtf8().constData(), &file), SQLITE_OK);
        const QByteArray sql = QByteArray("ALTER TABLE \"") + from + "\" RENAME TO \"" + to + "\"";
        EXPECT_EQ(sqlite3_exec(file, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
    };
    const Case cases[] = {
        {722, 0, Renamed::BeforeOpening}, {723, 3, Renamed::BeforeOpening},    {722, 0, Renamed::AfterOpening},
        {723, 3, Renamed::AfterOpening},  {722, 0, Renamed::ByAnotherProgram}, {723, 3, Renamed::ByAnotherProgram},
    };
    for (const Case &c : cases) {
        const std::string what = std::to_string(c.mmc) + " renamed " + std::to_string(int(c.renamed));
        if (c.renamed == Renamed::BeforeOpening)
            SystemDb.RenameTable(QStringLiteral("724"), QStringLiteral("724_away"));
        ASSERT_NE(OpenSheet(c.mmc), nullptr) << what;
        Reload(c.mmc, 0, c.group);
        if (c.renamed == Renamed::BeforeOpening) {
            EXPECT_EQ(ActiveSheet()->LoadFailure, FailedLoadText({QStringLiteral("724")})) << what;
            if (c.mmc == 722) {
                EXPECT_EQ(GroupEntries(), QStringList()) << what;
            }
        } else {
            ASSERT_FALSE(ActiveSheet()->LoadFailure.has_value()) << what;
            if (c.renamed == Renamed::AfterOpening)
                SystemDb.RenameTable(QStringLiteral("724"), QStringLiteral("724_away"));
            else
                renameAround("724", "724_away");
        }
        if (Grid().Rows() > 2) { // a station's key typed as the user types it
            Grid().SetTextMatrix(2, 1, QStringLiteral("STN"));
            Grid().SetTextMatrix(2, 2, QStringLiteral("205"));
        }
        const QStringList before = DumpTables(SystemDb.Path());
        const SaveOutcome outcome = Save(c.mmc, 0, c.group);
        EXPECT_FALSE(outcome.Done) << what;
        const QString named = c.renamed == Renamed::BeforeOpening ? FailedLoadText({QStringLiteral("724")})
                                                                  : TablesNotReadText({QStringLiteral("724")});
        // The table named, and no word of a value the look-up could not judge.
        EXPECT_EQ(outcome.Problems.size(), 1) << what << ": " << Problems(outcome).toStdString();
        EXPECT_TRUE(Problems(outcome).startsWith(named)) << what << ": " << Problems(outcome).toStdString();
        EXPECT_EQ(TableDifferences(before, DumpTables(SystemDb.Path())), QStringList()) << what;
        if (c.renamed == Renamed::ByAnotherProgram)
            renameAround("724_away", "724");
        else
            SystemDb.RenameTable(QStringLiteral("724_away"), QStringLiteral("724"));
    }
}

TEST_F(Mmc722Test, KeyRowsFollowTheTelephoneType)
{
    ASSERT_NE(OpenSheet(722), nullptr);
    Reload(722, 0, 2); // 203, an operator console: 64 keys, keys 11 to 20, 29 and 30 hidden
    ASSERT_EQ(Grid().Rows(), 1 + 64);
    for (int r = 1; r <= 64; ++r)
        EXPECT_EQ(Grid().RowHeight(r) == 0, (r >= 11 && r <= 20) || r == 29 || r == 30) << r;

    Reload(722, 0, 3); // 204: its telephone type has no key count here
    EXPECT_EQ(Grid().Rows(), 1);
    ASSERT_TRUE(Save(722, 0, 3).Done);
    EXPECT_TRUE(KeysOf(3).isEmpty());
}

TEST_F(Mmc722Test, SavingAKeySetGivesItsKeysToEveryStationOfItsType)
{
    SystemDb.BeginTrans();
    for (int k = 0; k < 30; ++k)
        Key(6, k, 4, Null);
    Key(0, 0, 4, Null);
    AddFileRow(QStringLiteral("723"), {3, 0, 5, 17}); // key set 3 (executive keysets): key 1 = station of port 5
    SystemDb.CommitTrans();
    ASSERT_NE(OpenSheet(723), nullptr);
    EXPECT_EQ(GroupEntries(), (QStringList{"KEYSET 24", "KEYSET 12", "KEYSET 8", "EXECUTIVE", "CONSOLE"}));

    Reload(723, 0, 3);
    ASSERT_EQ(Grid().Rows(), 1 + 44);
    EXPECT_EQ(Row(1), (QStringList{"1", "STN", ""})) << "port 5 has no number";
    EXPECT_EQ(Grid().RowHeight(29), 0);
    Grid().SetTextMatrix(2, 1, QStringLiteral("DND"));
    const SaveOutcome outcome = Save(723, 0, 3);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(Rows("SELECT * FROM 723 ORDER BY key_no"), (QStringList{"3/0/5/17", "3/1/32767/4"}));
    // Both executive stations, also the one without a number, hold exactly the key set's keys, with
    // code and value in the station table's order.
    EXPECT_EQ(KeysOf(5), (QStringList{"5/0/17/5", "5/1/4/32767"}));
    EXPECT_EQ(KeysOf(6), (QStringList{"6/0/17/5", "6/1/4/32767"}));
    EXPECT_EQ(KeysOf(0), (QStringList{"0/0/4/Null"})) << "other telephone types keep their keys";

    // A key set of a type without its own copy list goes to every device type of its key count.
    Reload(723, 0, 0);
    Grid().SetTextMatrix(1, 1, QStringLiteral("HOLD"));
    ASSERT_TRUE(Save(723, 0, 0).Done);
    EXPECT_EQ(KeysOf(0), (QStringList{"0/0/6/32767"}));
    EXPECT_EQ(KeysOf(4), (QStringList{"4/0/6/32767"}));
    EXPECT_EQ(KeysOf(6).size(), 2);

    // An empty key set leaves the stations as they are.
    Reload(723, 0, 1);
    ASSERT_TRUE(Save(723, 0, 1).Done);
    EXPECT_EQ(KeysOf(1), QStringList());
    EXPECT_EQ(KeysOf(0), (QStringList{"0/0/6/32767"}));
}

// A file may hold an extra value no key can hold (65535 in the 16-bit field): the key set shows it as
// none, its own record keeps it, and a Save of another key gives the stations none in its place.
TEST_F(Mmc722Test, AKeySetValueNoKeyCanHoldReachesTheStationsAsNone)
{
    SystemDb.BeginTrans();
    AddFileRow(QStringLiteral("723"), {3, 0, 5, 17});
    AddFileRow(QStringLiteral("723"), {3, 2, 0, 17});
    SystemDb.CommitTrans();
    sqlite3 *file = nullptr; // around the engine, which stores no such value
    ASSERT_EQ(sqlite3_open(SystemDb.Path().toUtf8().constData(), &file), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(file, "UPDATE \"723\" SET key_data = 65535 WHERE key_no = 2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(file);
    ASSERT_EQ(Rows("SELECT * FROM 723 WHERE key_no = 2"), QStringList{"3/2/65535/17"});
    ASSERT_NE(OpenSheet(723), nullptr);
    Reload(723, 0, 3);
    EXPECT_EQ(Row(3), (QStringList{"3", "STN", ""}));
    Grid().SetTextMatrix(2, 1, QStringLiteral("HOLD"));
    const SaveOutcome outcome = Save(723, 0, 3);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(Rows("SELECT * FROM 723 WHERE key_no = 2"), QStringList{"3/2/65535/17"});
    EXPECT_EQ(KeysOf(6), (QStringList{"6/0/17/5", "6/1/6/32767", "6/2/17/Null"}));
}

TEST_F(Mmc722Test, AKeySetSavedUnchangedLeavesTheStationsKeysAndOnLineAChangedOneSendsThemToo)
{
    SystemDb.BeginTrans();
    Key(5, 0, 4, Null); // programmed one station at a time (MMC 722)
    Key(5, 7, 255, 3);
    AddFileRow(QStringLiteral("723"), {3, 0, 5, 17});
    AddFileRow(QStringLiteral("723"), {3, 1, 32767, 4});
    SystemDb.CommitTrans();
    ASSERT_NE(OpenSheet(723), nullptr);
    Reload(723, 0, 3);
    OnlineFlag = vbTrue; // the save names the tables to send

    SaveOutcome outcome = Save(723, 0, 3);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(KeysOf(5), (QStringList{"5/0/4/Null", "5/7/255/3"})) << "an unchanged key set is not copied";
    QList<qint16> sent;
    for (const SheetUpload &u : outcome.Uploads)
        sent << u.table;
    EXPECT_EQ(sent, QList<qint16>()) << "an unchanged save sends nothing";

    Grid().SetTextMatrix(2, 1, QStringLiteral("HOLD"));
    outcome = Save(723, 0, 3);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(KeysOf(5), (QStringList{"5/0/17/5", "5/1/6/32767"}));
    sent.clear();
    QList<quint8> messages;
    for (const SheetUpload &u : outcome.Uploads) {
        sent << u.table;
        messages << u.msgId;
    }
    EXPECT_EQ(sent, (QList<qint16>{723, 722})) << "the stations' keys reach the system as well";
    EXPECT_EQ(messages, (QList<quint8>{117, 153}));
}

} // namespace
