// The list sheets: a Save writes the rows changed into their own entries (a list is not closed up),
// a list whose keys were all emptied keeps one placeholder, texts over the field width are refused whole, and each sheet saves
// only its own table and tenant.
#include "Mmc700Fixture.h"

#include "platform/runtime/Ansi.h"

namespace {

class EntryListsTest : public Mmc700Test {};

struct PackedCase {
    qint16 mmc;
    int firstRow; // the first data row
    QString table;
    QString tenantScope; // "" for a list of the whole system
    QString placeholder; // the only row left when every key cell is blank
};

TEST_F(EntryListsTest, KeyedListsKeepTheirEntryNumbersAndOnePlaceholder)
{
    const PackedCase cases[] = {
        {702, 2, "702", "", "0/Null/0/0/0/0/0/0"},
        {703, 2, "703", "", "0/Null/0/0/0/0/0/0"},
        {707, 1, "707", " WHERE tenant_no = 1", "0/1/Null/0"},
        {709, 1, "709", " WHERE tenant_no = 1", "1/0/Null"},
        {7091, 1, "7091", " WHERE tenant_no = 1", "1/0/Null"},
        {7092, 1, "7092", " WHERE tenant_no = 1", "1/0/Null"},
        {710, 1, "710", " WHERE tenant_no = 1", "0/1/Null/255/255"},
    };
    for (const PackedCase &c : cases) {
        const qint16 tenant = c.tenantScope.isEmpty() ? 0 : 1;
        ASSERT_NE(OpenSheet(c.mmc, tenant), nullptr) << c.mmc;
        Type(c.firstRow, 1, QStringLiteral("11"));
        Type(c.firstRow + 1, 1, QStringLiteral("22"));
        Type(c.firstRow + 3, 1, QStringLiteral("44"));
        if (Grid().Cols() > 2)
            Type(c.firstRow + 2, 2, QStringLiteral("1")); // a setting without a key is dropped with its row
        ASSERT_TRUE(Save(c.mmc, tenant).Done) << c.mmc << Problems(Save(c.mmc, tenant)).toStdString();
        const QStringList rows = Rows(QStringLiteral("SELECT * FROM \"%1\"").arg(c.table) + c.tenantScope);
        EXPECT_EQ(rows.size(), 3) << c.mmc;
        Reload(c.mmc, tenant, 0);
        EXPECT_EQ(Column(1, c.firstRow, c.firstRow + 3), (QStringList{"11", "22", "", "44"})) << c.mmc;

        for (int r = c.firstRow; r <= c.firstRow + 3; ++r)
            Type(r, 1, QString());
        ASSERT_TRUE(Save(c.mmc, tenant).Done) << c.mmc;
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM \"%1\"").arg(c.table) + c.tenantScope), QStringList{c.placeholder}) << c.mmc;
        Reload(c.mmc, tenant, 0);
        EXPECT_EQ(Cell(c.firstRow, 1), "") << c.mmc;
    }
    EXPECT_TRUE(Table("702").size() == 1 && Table("703").size() == 1) << "each list keeps its own table";
}

struct PositionalCase {
    qint16 mmc;
    int textCol;
    QString typed;
    QString query;
    QString fifth; // the stored row of entry 4
};

// Only the edited row is stored: the rows nobody typed get no record.
TEST_F(EntryListsTest, PositionalListsStoreTheEditedRow)
{
    const PositionalCase cases[] = {
        {708, 1, "1234", "SELECT * FROM \"708\"", "4/0/1234"},
        {718, 2, "ab", "SELECT * FROM \"718\"", "4/32767/ab/0/Null"},
        {719, 1, "  Hello ", "SELECT * FROM \"719\"", "4/Null/Hello"},
        {713, 2, "12*P#", "SELECT * FROM \"713\"", "4/0/255/12*P#/"}, // a dialled text
    };
    for (const PositionalCase &c : cases) {
        ASSERT_NE(OpenSheet(c.mmc), nullptr) << c.mmc;
        Type(5, c.textCol, c.typed);
        ASSERT_TRUE(Save(c.mmc).Done) << c.mmc << Problems(Save(c.mmc)).toStdString();
        EXPECT_EQ(Rows(c.query), QStringList{c.fifth}) << c.mmc;
        Reload(c.mmc, 0, 0);
        EXPECT_EQ(Cell(5, c.textCol), c.typed.trimmed()) << c.mmc;
    }
}

TEST_F(EntryListsTest, TextsOverTheFieldWidthOrWithRefusedCharactersAreRefusedWhole)
{
    struct Case {
        qint16 mmc;
        int country;
        int col;
        QString typed;
        QString table;
        int field;
        QString stored;
    };
    const QString wide = QString::fromUtf8("\xea\xb0\x80"); // a double-byte character of the Korean code page
    const QString codePage = runtime::AnsiCodePage();
    ASSERT_TRUE(runtime::SetAnsiCodePage(QStringLiteral("CP949")));
    // A text too long for its cell, or with a character the cell refuses, is refused at Save whole,
    // never cut: nothing is stored (an empty `stored`).
    const Case cases[] = {
        {709, 1, 1, "123456", "709", 2, ""},
        {709, 1, 1, "12#*", "709", 2, "12#*"},
        {7091, 1, 1, "1" + wide, "7091", 2, ""},
        {7092, 1, 1, "0123456789ABCD", "7092", 2, ""},
        {7092, 1, 1, "0123456789*#12", "7092", 2, "0123456789*#12"},
        {702, 1, 1, "ABCDEFGHIJK" + wide, "702", 1, ""},
        {713, 1, 2, "12345678901234567890", "713", 3, ""},
        {713, 13, 2, "12345678901234567890", "713", 3, "12345678901234567890"},
        {717, 0, 1, "A system name too long", "717", 0, ""},
        {718, 1, 2, "ABCDEF", "718", 2, ""},
    };
    for (const Case &c : cases) {
        CountryCode = quint8(c.country);
        ASSERT_NE(OpenSheet(c.mmc), nullptr) << c.mmc;
        const int row = Grid().FixedRows();
        Type(row, c.col, c.typed);
        if (c.stored.isEmpty()) {
            EXPECT_FALSE(Save(c.mmc).Done) << c.mmc;
            dao::Recordset none = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + c.table);
            EXPECT_TRUE(none.EOF()) << c.mmc;
            none.Close();
            ActiveSheet()->Modified = SheetModified = vbFalse;
            continue;
        }
        ASSERT_TRUE(Save(c.mmc).Done) << c.mmc << Problems(Save(c.mmc)).toStdString();
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + c.table);
        ASSERT_FALSE(rs.EOF()) << c.mmc;
        EXPECT_EQ(rs.Value(c.field).toString(), c.stored) << c.mmc << " country " << c.country;
        rs.Close();
        SystemDb.Execute(QStringLiteral("DELETE FROM ") + c.table);
    }
    runtime::SetAnsiCodePage(codePage);
}

TEST_F(EntryListsTest, NumbersShowAndStoreByModel)
{
    struct Case {
        int model;
        QString typed;
        QString stored; // field 4 of 710
    };
    for (const Case &c : {Case{9, "1", "0"}, Case{17, "1", "1"}, Case{12, "", "255"}}) {
        SystemModel = quint8(c.model);
        Exec({"DELETE FROM \"710\""});
        ASSERT_NE(OpenSheet(710), nullptr);
        Type(1, 1, QStringLiteral("012"));
        Type(1, 3, c.typed);
        ASSERT_TRUE(Save(710).Done);
        EXPECT_EQ(Rows("SELECT * FROM \"710\"").value(0).section('/', 4, 4), c.stored) << c.model;
        Reload(710, 0, 0);
        EXPECT_EQ(Cell(1, 3), c.typed) << c.model;
    }
    // A number the field cannot hold is refused, and nothing is written.
    const QStringList before = Table("710");
    Type(1, 2, QStringLiteral("300"));
    const SaveOutcome refused = Save(710);
    EXPECT_FALSE(refused.Done);
    EXPECT_TRUE(Problems(refused).contains("300")) << Problems(refused).toStdString();
    EXPECT_EQ(Table("710"), before);
}

TEST_F(EntryListsTest, Mmc713WritesEntryAndTenantByNameInFilesThatHoldTheTenantFirst)
{
    SystemModel = 17;
    Exec({"DROP TABLE \"7131\""});
    Exec({"CREATE TABLE \"7131\" (tenant_no SHORT, entry_no SHORT, entry_value SHORT, text1 TEXT(30), text2 TEXT(30))"});
    ASSERT_NE(OpenSheet(7131, 1), nullptr);
    Type(2, 1, QStringLiteral("12abc"));
    Type(2, 2, QStringLiteral("*12#"));
    EXPECT_FALSE(Save(7131, 1).Done) << "letters in the number are refused, never read as 12";
    EXPECT_TRUE(Table("7131").isEmpty());
    Type(2, 1, QStringLiteral("12"));
    ASSERT_TRUE(Save(7131, 1).Done) << Problems(Save(7131, 1)).toStdString();
    const QStringList rows = Rows("SELECT * FROM \"7131\" WHERE entry_no = 1");
    EXPECT_EQ(rows, QStringList{"1/1/12/*12#/"});
    EXPECT_TRUE(Table("713").isEmpty()) << "713 is a table of its own";
    Reload(7131, 1, 0);
    EXPECT_EQ(Cell(2, 1), "12");
    EXPECT_EQ(Cell(2, 2), "*12#");
}

TEST_F(EntryListsTest, Mmc715ShowsDefaultsUntilSavedAndKeepsTheOtherTenant)
{
    Exec({"INSERT INTO \"715\" VALUES (0, 0, 'Tenant one')"});
    ASSERT_NE(OpenSheet(715, 1), nullptr);
    ASSERT_EQ(Grid().Rows(), 31);
    EXPECT_EQ(Cell(1, 1), "Back Soon");
    EXPECT_EQ(Cell(30, 1), "Mtg Room");
    Type(2, 1, QString());
    Type(3, 1, QStringLiteral("  A message longer than sixteen  ")); // refused, never cut
    EXPECT_FALSE(Save(715, 1).Done);
    EXPECT_EQ(Rows("SELECT * FROM \"715\" WHERE tenant_no = 1 ORDER BY msg_no"), QStringList{});
    Type(3, 1, QStringLiteral("  A message longer  "));
    ASSERT_TRUE(Save(715, 1).Done);
    // Only the messages the user changed are stored: the defaults he left are not written for him.
    EXPECT_EQ(Rows("SELECT * FROM \"715\" WHERE tenant_no = 1 ORDER BY msg_no"), (QStringList{"1/1/", "1/2/A message longer"}));
    Reload(715, 1, 0);
    EXPECT_EQ(Cell(1, 1), "Back Soon");
    EXPECT_EQ(Cell(2, 1), "") << "an emptied message stays empty, not its default";
    EXPECT_EQ(Rows("SELECT * FROM \"715\" WHERE tenant_no = 0"), QStringList{"0/0/Tenant one"});
}

TEST_F(EntryListsTest, Mmc717OffersItsThirdRowByVersionCountryAndModel)
{
    struct Case {
        int version, country, model;
        bool shown;
    };
    const Case cases[] = {{199, 0, 16, false}, {200, 0, 16, true}, {200, 0, 17, false}, {200, 1, 16, false}};
    Exec({"INSERT INTO \"717\" VALUES (' Name ', NULL, 'Third')"});
    for (const Case &c : cases) {
        ActiveVersion = qint16(c.version);
        CountryCode = quint8(c.country);
        SystemModel = quint8(c.model);
        ASSERT_NE(OpenSheet(717), nullptr);
        EXPECT_EQ(Grid().RowHeight(3) > 0, c.shown) << c.version << "/" << c.country << "/" << c.model;
        EXPECT_EQ(Column(1, 1, 3), (QStringList{"Name", "", "Third"}));
    }
    Type(2, 1, QStringLiteral("Greeting"));
    ASSERT_TRUE(Save(717).Done);
    EXPECT_EQ(Table("717"), QStringList{" Name /Greeting/Third"}) << "untouched rows keep their texts as stored";
}

TEST_F(EntryListsTest, Mmc719KeepsFieldOneAndPositionsBeyondTheSheet)
{
    Exec({"INSERT INTO \"719\" VALUES (3, 7, 'Four')", "INSERT INTO \"719\" VALUES (12, 1, 'Beyond')"});
    ASSERT_NE(OpenSheet(719), nullptr);
    EXPECT_EQ(Cell(4, 1), "Four");
    Type(1, 1, QStringLiteral("One"));
    ASSERT_TRUE(Save(719).Done);
    EXPECT_EQ(Rows("SELECT * FROM \"719\" ORDER BY text_no"), (QStringList{"0/Null/One", "3/7/Four", "12/1/Beyond"}));
}

// A record the file refuses to store is named by its row in the message, also where the refusal comes
// after the row's cells were written into it.
TEST_F(EntryListsTest, ARecordTheFileRefusesIsNamedByItsRow)
{
    for (const qint16 mmc : {708, 719}) {
        SCOPED_TRACE(mmc);
        Exec({QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, 'refused'); END")
                  .arg(mmc)});
        ASSERT_NE(OpenSheet(mmc), nullptr);
        Type(5, 1, QStringLiteral("1234"));
        const SaveOutcome refused = Save(mmc);
        EXPECT_FALSE(refused.Done);
        EXPECT_TRUE(Problems(refused).endsWith(GetLangText(2487).arg(QStringLiteral("5")))) << Problems(refused).toStdString();
    }
}

// An entry without a record shows empty cells; a text typed into one of them gets a record whose other
// fields are what those empty cells stand for, whatever the tenant shown before held in that row (tenant
// 1 has a record at entry 0 whose empty-looking cells stand for Null).
TEST_F(EntryListsTest, AnEntryTypedIntoARowWithoutARecordStoresWhatItsEmptyCellsShow)
{
    const struct {
        qint16 mmc;
        int model;
        QString record; // tenant 1's record
        int col;        // the cell typed into in tenant 2's first row
        QString typed;
        QString stored; // tenant 2's records after the save
    } cases[] = {
        {710, 12, "(0, 0, 'AB', NULL, NULL)", 1, "42", "0/1/42/255/255"},
        {711, 12, "(0, 0, 0, NULL, NULL, NULL)", 1, "8", "1/0/0/8/255/255"},
        {713, 12, "(0, 0, NULL, 'AB', NULL)", 2, "42", "0/1/255/42/"},
        {714, 12,
         "(0, 0, NULL, '55', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
         "NULL)",
         1, "42", "0/1/0/42/32767/32767/32767/32767/32767/32767/32767/0/0/0/0/0/0/0/Null/10/1"},
        {7141, 18, "(0, 0, NULL, '55', NULL, NULL, NULL, NULL)", 1, "42", "0/1/0/42/32767/32767/0/"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mmc);
        SystemModel = quint8(c.model);
        const QString table = QStringLiteral("\"%1\"").arg(c.mmc);
        Exec({QStringLiteral("INSERT INTO %1 VALUES %2").arg(table, c.record)});
        ASSERT_NE(OpenSheet(c.mmc), nullptr);
        Reload(c.mmc, 1, 0);
        const int row = Grid().FixedRows();
        ASSERT_EQ(Column(c.col, row, row), QStringList{QString()});
        Type(row, c.col, c.typed);
        const SaveOutcome outcome = Save(c.mmc, 1);
        ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
        EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM %1 WHERE tenant_no = 1").arg(table)).join(" | ").toStdString(),
                  c.stored.toStdString());
    }
}

// A row whose key was emptied and saved holds no record any more: a key typed there afterwards, with no
// load in between, gets a record whose other fields are what the row's empty-looking cells show, not
// the deleted record's (Null where those cells stand for 0, 255 or 32767). Entry 1 keeps the list from
// getting its placeholder.
TEST_F(EntryListsTest, AKeyTypedWhereAnEmptiedEntryWasSavedStoresWhatTheRowShows)
{
    const struct {
        qint16 mmc;
        int model;
        qint16 tenant;
        QString record; // entries 0 and 1 (%1), each with the key %2
        QString stored; // entry 0 after "42" was typed as its key and saved
    } cases[] = {
        {702, 12, 0, "(%1, '%2', NULL, NULL, NULL, NULL, NULL, NULL)", "0/42/0/0/0/0/0/0"},
        {703, 12, 0, "(%1, '%2', NULL, NULL, NULL, NULL, NULL, NULL)", "0/42/0/0/0/0/0/0"},
        {707, 12, 1, "(%1, 1, '%2', NULL)", "0/1/42/0"},
        {710, 12, 1, "(%1, 1, '%2', NULL, NULL)", "0/1/42/255/255"},
        {714, 12, 1,
         "(%1, 1, NULL, '%2', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
         "NULL)",
         "0/1/0/42/32767/32767/32767/32767/32767/32767/32767/0/0/0/0/0/0/0/Null/10/1"},
        {7141, 18, 1, "(%1, 1, NULL, '%2', NULL, NULL, NULL, NULL)", "0/1/0/42/32767/32767/0/"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mmc);
        SystemModel = quint8(c.model);
        const QString table = QStringLiteral("\"%1\"").arg(c.mmc);
        Exec({QStringLiteral("INSERT INTO %1 VALUES %2").arg(table, c.record.arg(0).arg(QStringLiteral("11"))),
              QStringLiteral("INSERT INTO %1 VALUES %2").arg(table, c.record.arg(1).arg(QStringLiteral("12")))});
        ASSERT_NE(OpenSheet(c.mmc, c.tenant), nullptr);
        const int row = Grid().FixedRows();
        ASSERT_EQ(Cell(row, 1), "11");
        const QString entry0 = QStringLiteral("SELECT * FROM %1 WHERE entry_no = 0").arg(table);
        Type(row, 1, QString());
        ASSERT_TRUE(Save(c.mmc, c.tenant).Done);
        ASSERT_EQ(Rows(entry0), QStringList{});
        Type(row, 1, QStringLiteral("42"));
        const SaveOutcome outcome = Save(c.mmc, c.tenant);
        ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
        EXPECT_EQ(Rows(entry0).join(" | ").toStdString(), c.stored.toStdString());
    }
}

} // namespace
