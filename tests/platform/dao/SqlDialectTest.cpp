// The engine's SQL dialect as the program writes it, translated and run on the fixture.
#include "DaoFixture.h"
#include "support/StoredNull.h"

using namespace dao;
using daotest::DaoTest;

namespace {

// Statements go through a Database as text, and the tests compare the rows that come back, the
// affected count or the error number. Selects and actions are tables of cases that become one
// parameterised test each, while errors, dropping, quoting and key order have tests of their own
// that loop or run step by step. Most tests open the fixture file, and the key-order test builds
// small databases instead. An action is checked through a second connection, so its result has to
// be visible outside the Database that ran it. The cases count on the fixture's original rows, so
// one test's changes must not reach the next.
struct QueryCase {
    const char *sql;
    // Names the column whose values identify the rows, because the two tables queried have
    // different keys: port_no in 724 and mmc_no in tree_text.
    const char *keyField;
    QList<int> expected; // key of every row, in recordset order
};

// The order of the expected keys matters even without ORDER BY. Cases lean on each other's data:
// ports 1 and 4 both match 'ALP*', but only port 1 equals 'ALPHA', so <> 'alpha' still returns 4.
// A percent sign is an ordinary character in LIKE, hence no rows for '%'. For tenant2_no, <> Null
// gives ports 2 and 5, and adding <> '' leaves 5, so port 2 holds an empty text, which is distinct
// from Null.
const QueryCase queryCases[] = {
    // table order: key order when the table has a key, else the order rows were added
    {"SELECT * FROM 724", "port_no", {1, 2, 3, 4, 5}},
    {"SELECT * FROM 724 ", "port_no", {1, 2, 3, 4, 5}},
    {"SELECT * FROM tree_text", "mmc_no", {830, 724, 100}},
    {"select * FROm [724] WHERE port_no =2", "port_no", {2}},
    {"SELECT * FROM 724 WHERE (port_no >= 2 and (port_no <= 4))", "port_no", {2, 3, 4}},
    {"SELECT * FROM 724 WHERE port_no = '3'", "port_no", {3}},
    {"SELECT * FROM 724 WHERE port_no = -1", "port_no", {}},
    {"SELECT * FROM 724 WHERE tenant1_no = 201", "port_no", {1}},
    // text comparison and text order ignore case
    {"SELECT * FROM 724 ORDER By name", "port_no", {1, 4, 2, 5, 3}},
    {"SELECT * FROM 724 WHERE name = 'ALPHA'", "port_no", {1}},
    {"SELECT * FROM 724 WHERE name <> 'alpha' ORDER BY port_no", "port_no", {2, 3, 4, 5}},
    {"SELECT * FROM 724 ORDER BY device DESC", "port_no", {4, 3, 2, 1, 5}},
    {"SELECT * FROM Tree_Text WHERE text = 'abc' ORDER BY mmc_no", "mmc_no", {724, 830}},
    {"SELECT * FROM tree_text ORDER BY kind,number", "mmc_no", {830, 724, 100}},
    // LIKE with * and ? wildcards, case-insensitive
    {"SELECT * FROM 724 WHERE name like 'ALP*'", "port_no", {1, 4}},
    {"SELECT * FROM 724 WHERE tenant1_no like '830*'", "port_no", {5}},
    {"SELECT * FROM 724 WHERE tenant1_no LIKE '20?'", "port_no", {1, 2}},
    {"SELECT * FROM 724 WHERE not name like 'a*'", "port_no", {2, 3, 5}},
    {"SELECT * FROM 724 WHERE name like '%'", "port_no", {}},
    // Yes/No against True/False; the file holds 1 for port 3
    {"SELECT * FROM 724 WHERE use = true", "port_no", {1, 3, 5}},
    {"SELECT * FROM 724 WHERE use = False", "port_no", {2, 4}},
    {"SELECT * FROM 724 WHERE use <> True", "port_no", {2, 4}},
    // Null: "<> Null" selects the non-Null rows, "= Null" is never true, not even negated
    {"SELECT * FROM 724 WHERE tenant2_no <> Null", "port_no", {2, 5}},
    {"SELECT * FROM 724 WHERE tenant2_no <> Null and tenant2_no <> ''", "port_no", {5}},
    {"SELECT * FROM 724 WHERE tenant2_no = null", "port_no", {}},
    {"SELECT * FROM 724 WHERE not (tenant2_no = null)", "port_no", {}},
    {"SELECT * FROM 724 WHERE (tenant1_no = null and tenant2_no = null)", "port_no", {}},
    {"SELECT * FROM 724 WHERE tenant2_no Is Null", "port_no", {1, 3, 4}},
    {"SELECT * FROM 724 WHERE tenant2_no is not null", "port_no", {2, 5}},
    // field names that are keywords, hold blanks, or differ in case
    {"SELECT * FROM 724 WHERE index = 2", "port_no", {3}},
    {"SELECT * FROM 724 WHERE start <= 2 and end >= 5 ORDER BY index DESC", "port_no", {2, 1}},
    {"SELECT * FROM 724 WHERE [My Field] = 'X'", "port_no", {1}},
    {"SELECT * FROM 724 WHERE PORT_NO = 4", "port_no", {4}},
    {"SELECT * FROM tree_text WHERE option = 2 and clear = true", "mmc_no", {830}},
    {"SELECT * FROM tree_text WHERE line = 2 and port = 6 and table = 2 and type = 2 and number = 20", "mmc_no", {724}},
    {"SELECT * FROM tree_text WHERE kind = 1 or type = 3 ORDER BY number DESC", "mmc_no", {100, 830}},
    // #dates#
    {"SELECT * FROM tree_text WHERE stamp >= #1/2/2024#", "mmc_no", {724}},
    {"SELECT * FROM tree_text WHERE stamp < #2024-01-02#", "mmc_no", {830}},
};

class QueryTable : public DaoTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryTable, ReturnsTheRowsInOrder)
{
    const QueryCase &c = GetParam();
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QString::fromUtf8(c.sql), Dynaset);
    // List equality checks content, order and length together, so a missing, extra or misplaced
    // row fails here.
    EXPECT_EQ(Ints(Column(rs, QString::fromUtf8(c.keyField))), c.expected) << c.sql;
    // The count is a separate answer from the walk above and must agree with it, including 0 for a
    // query without rows.
    EXPECT_EQ(rs.RecordCount(), c.expected.size()) << c.sql;
}

// Instances are numbered by their position in the array, so a case inserted in the middle
// renumbers those after it; the SQL in the failure message is the steadier way to identify one.
INSTANTIATE_TEST_SUITE_P(Dao, QueryTable, ::testing::ValuesIn(queryCases));

struct ActionCase {
    const char *sql;
    // What Execute must return. An action that matches nothing is a success with 0, not an error.
    int affected;
    // Must select from a table with a port_no column, since the test reads that column by a fixed
    // name.
    const char *check;   // query run afterwards
    QList<int> expected; // port_no of its rows
};

// Each case assumes the untouched five rows: one empties the table, while the case for port 99
// expects all five. Expected rows follow from the fixture's state: use is already true for ports
// 1, 3 and 5, so setting it for port 2 gives 1, 2, 3, 5. Setting tenant2_no to Null affects 2
// rows, the ones that were not Null, and then all five match Is Null.
const ActionCase actionCases[] = {
    {"DELETE * FROM 724 WHERE port_no = 1", 1, "SELECT * FROM 724", {2, 3, 4, 5}},
    {"DELETE FROM 724 WHERE name like 'a*'", 2, "SELECT * FROM 724", {2, 3, 5}},
    {"DELETE * FROM 724 WHERE port_no = 99", 0, "SELECT * FROM 724", {1, 2, 3, 4, 5}},
    {"DELETE * FROM 724", 5, "SELECT * FROM 724", {}},
    {"UPDATE 724 Set name = 'Zeta', device = 9 WHERE port_no = 2",
     1,
     "SELECT * FROM 724 WHERE name = 'zeta' and device = 9",
     {2}},
    {"UPDATE 724 SET use = True WHERE port_no = 2", 1, "SELECT * FROM 724 WHERE use = true", {1, 2, 3, 5}},
    {"UPDATE 724 SET tenant2_no = Null WHERE tenant2_no <> Null",
     2,
     "SELECT * FROM 724 WHERE tenant2_no Is Null",
     {1, 2, 3, 4, 5}},
};

class ActionTable : public DaoTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionTable, ChangesTheRows)
{
    const ActionCase &c = GetParam();
    Database db = Database::Open(fixture);
    EXPECT_EQ(db.Execute(QString::fromUtf8(c.sql)), c.affected) << c.sql;
    // seen at once by another connection to the file
    Database other = Database::Open(fixture);
    // The first connection is still open here, so the change cannot depend on closing it to reach
    // the file.
    Recordset rs = other.OpenRecordset(QString::fromUtf8(c.check));
    EXPECT_EQ(Ints(Column(rs, QStringLiteral("port_no"))), c.expected) << c.sql;
}

INSTANTIATE_TEST_SUITE_P(Dao, ActionTable, ::testing::ValuesIn(actionCases));

// Refusal has to come before any effect: a statement that fails may not leave part of its work
// behind.
TEST_F(DaoTest, BadStatementsFailWithTheirNumberAndChangeNothing)
{
    Database db = Database::Open(fixture);
    // Taken after Open, so that only what the statements do can make a difference in the final
    // comparison.
    const QByteArray before = Bytes(fixture);
    struct Bad {
        const char *sql;
        // Chooses the entry point, because the same text can be valid for one and refused by the
        // other: a SELECT given to Execute and a DELETE given to OpenRecordset both end in
        // ErrInvalidOperation.
        bool execute;
        int error;
    };
    // An unknown field is reported as a missing parameter, not as a syntax error. In 'O'Brien' the
    // literal ends after the O and the rest cannot be parsed. The DELETE followed by DROP TABLE is
    // valid up to the semicolon, so running the first half before looking at the rest would remove
    // port 1.
    const Bad cases[] = {
        {"SELECT * FROM 999", false, runtime::ErrTableNotFound},
        {"DELETE * FROM 999 WHERE port_no = 1", true, runtime::ErrTableNotFound},
        {"SELECT * FROM 724 WHERE nosuch = 1", false, runtime::ErrTooFewParameters},
        {"SELECT * FROM 724 ORDER BY nosuch", false, runtime::ErrTooFewParameters},
        {"SELECT * FROM 724 WHERE name = 'O'Brien'", false, runtime::ErrSqlSyntax},
        {"DELETE * FROM 724 WHERE name = 'O'Brien'", true, runtime::ErrSqlSyntax},
        {"SELECT * FROM 724; DROP TABLE tree_text", false, runtime::ErrSqlSyntax},
        {"DELETE * FROM 724 WHERE port_no = 1; DROP TABLE tree_text", true, runtime::ErrSqlSyntax},
        {"SELECT port_no FROM 724", false, runtime::ErrSqlSyntax},
        {"SELECT * FROM 724", true, runtime::ErrInvalidOperation},
        {"DELETE * FROM 724", false, runtime::ErrInvalidOperation},
        {"UPDATE 724 SET device = 256 WHERE port_no = 1", true, runtime::ErrOverflow},
    };
    for (const Bad &c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        // Both branches are cast to void because the conditional operator needs a common type and
        // the two calls return different ones.
        const int error = ErrorOf([&] { c.execute ? (void)db.Execute(sql) : (void)db.OpenRecordset(sql); });
        EXPECT_EQ(error, c.error) << c.sql;
    }
    EXPECT_TRUE(db.TableExists(QStringLiteral("tree_text")));
    // Comparing the whole file also catches changes that no query in this test would show, such as
    // a deleted row in 724.
    EXPECT_EQ(Bytes(fixture), before);
}

// A table that cannot be read as its reader expects (missing, or without a field the reader names)
// is named with its file, so that a reader can tell the user which table of which file; other
// failures name none.
TEST_F(DaoTest, ATableThatCannotBeReadAsExpectedIsNamedWithItsFile)
{
    Database db = Database::Open(fixture);
    // Opened on a valid table beforehand, so the cases using it fail while reading or searching an
    // open recordset, not while opening one.
    Recordset ports = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    struct Case {
        const char *what;
        std::function<void()> step;
        const char *table; // nullptr: no table named
    };
    // The last two cases do mention table 724, which exists and has the fields needed; the failure
    // lies in the statement or the value, so no table may be named.
    const Case cases[] = {
        {"a missing table", [&] { db.OpenRecordset(QStringLiteral("SELECT * FROM 999")); }, "999"},
        {"a missing table in an action", [&] { db.Execute(QStringLiteral("DELETE * FROM 999")); }, "999"},
        {"a name the table lacks in WHERE", [&] { db.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE nosuch = 1")); },
         "724"},
        {"a name the table lacks in ORDER BY", [&] { db.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY nosuch")); },
         "724"},
        {"a name the table lacks in an UPDATE", [&] { db.Execute(QStringLiteral("UPDATE 724 SET nosuch = 1")); }, "724"},
        {"a field by a name the table lacks", [&] { ports.Value(QStringLiteral("nosuch")); }, "724"},
        {"a field beyond the table's", [&] { ports.Value(40); }, "724"},
        {"a find by a name the table lacks", [&] { ports.FindFirst(QStringLiteral("nosuch = 1")); }, "724"},
        {"a statement the dialect refuses", [&] { db.OpenRecordset(QStringLiteral("SELECT port_no FROM 724")); }, nullptr},
        {"a value the field refuses", [&] { db.Execute(QStringLiteral("UPDATE 724 SET device = 256 WHERE port_no = 1")); },
         nullptr},
    };
    for (const Case &c : cases) {
        // Lives outside the try block because the exception object is gone once the handler ends.
        std::optional<TableConcerned> concerned;
        try {
            c.step();
            // Records the failure without leaving the loop. For a case that names no table this is
            // the only report, since the empty optional would otherwise pass.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const DaoError &e) {
            concerned = e.Concerned();
        }
        if (!c.table) {
            EXPECT_FALSE(concerned.has_value()) << c.what;
            continue;
        }
        // A fatal assertion, as the next lines dereference the optional; it leaves the test, so
        // later cases are not run.
        ASSERT_TRUE(concerned.has_value()) << c.what;
        EXPECT_EQ(concerned->table, QString::fromLatin1(c.table)) << c.what;
        EXPECT_EQ(concerned->database, db.Path()) << c.what;
    }
}

// Once dropped, the table is gone under either spelling, and a second drop is an error, not a
// silent success.
TEST_F(DaoTest, DropTableRemovesTheTable)
{
    Database db = Database::Open(fixture);
    db.Execute(QStringLiteral("DROP TABLE tree_text"));
    EXPECT_FALSE(db.TableExists(QStringLiteral("TREE_TEXT")));
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset(QStringLiteral("SELECT * FROM tree_text")); }), runtime::ErrTableNotFound);
    EXPECT_EQ(ErrorOf([&] { db.Execute(QStringLiteral("DROP TABLE tree_text")); }), runtime::ErrTableNotFound);
}

TEST_F(DaoTest, QuotingHelpersKeepOutsideValuesInsideTheirLiteral)
{
    EXPECT_EQ(SqlString(QStringLiteral("it's")), QStringLiteral("'it''s'"));
    // Null becomes the bare keyword; in quotes it would be a text of four letters.
    EXPECT_EQ(SqlString(Null), QStringLiteral("Null"));
    EXPECT_EQ(SqlNumber(QStringLiteral(" 12 ")), QStringLiteral("12"));
    EXPECT_EQ(SqlNumber(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(SqlNumber(QVariant(-3)), QStringLiteral("-3"));
    // Blanks around a number are trimmed, but text that is not wholly a number raises an error
    // instead of being passed into the statement.
    EXPECT_EQ(ErrorOf([] { SqlNumber(QStringLiteral("1; DROP TABLE x")); }), runtime::ErrTypeMismatch);

    Database db = Database::Open(fixture);
    const QString hostile = QStringLiteral("O'Brien' or 'a' = 'a");
    // The first seven characters are O'Brien, so port 2 gets a name with a quote in it for the
    // searches below.
    db.Execute(QStringLiteral("UPDATE 724 SET name = %1 WHERE port_no = 2").arg(SqlString(hostile.left(7))));
    // With its quotes doubled the whole text is one literal, compared as a name no row has, so the
    // recordset is at EOF as soon as it opens.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE name = ") + SqlString(hostile));
    EXPECT_TRUE(rs.EOF());
    rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE name = ") + SqlString(QStringLiteral("o'brien")));
    EXPECT_EQ(Ints(Column(rs, QStringLiteral("port_no"))), QList<int>{2});
    // Find criteria take the same quoted literals as a WHERE clause, and here too case is ignored.
    rs.FindFirst(QStringLiteral("name = ") + SqlString(QStringLiteral("O'BRIEN")));
    EXPECT_FALSE(rs.NoMatch());
}

// A whole table comes in the order of its one-field number key whatever the keys hold: whole
// numbers in any order, Null (first), a text or a fraction kept in the number field, a key past 32
// bits; rows with equal keys would follow in the order they were added.
TEST_F(DaoTest, AWholeTableComesInTheOrderOfItsNumberKeyWhateverTheKeysHold)
{
    struct Case {
        const char *what;
        const char *inserts; // (n, v) rows, in the order they are added
        // Rows are identified by v because the keys are of mixed kinds; the letters are given out
        // in the expected order, so a correct result reads alphabetically.
        QStringList order;   // v of every row in recordset order
    };
    // The rows are added out of order, so insertion order cannot pass. The fraction shows why keys
    // may not be converted to whole numbers: 1.5 cut to 1 would tie with 1 and, being added
    // earlier, give b, a, c; rounded to 2 it would give a, c, b.
    const Case cases[] = {
        {"whole numbers", "(5, 'e'), (-2, 'a'), (0, 'b'), (3, 'd')", {"a", "b", "d", "e"}},
        {"a Null key", "(2, 'c'), (NULL, 'a'), (1, 'b')", {"a", "b", "c"}},
        {"a text key", "('x', 'c'), (2, 'b'), (1, 'a')", {"a", "b", "c"}},
        {"a fraction", "(2, 'c'), (1.5, 'b'), (1, 'a')", {"a", "b", "c"}},
        {"a key past 32 bits", "(5000000000, 'b'), (1, 'a')", {"a", "b"}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray sql =
            QByteArray("CREATE TABLE k (n LONG PRIMARY KEY, v TEXT(8)); INSERT INTO k VALUES ") + c.inserts + ";";
        // The counter gives each case its own file, order1.zvk, order2.zvk and so on, since all of
        // them create a table named k.
        Database db = Database::Open(MakeDb(QStringLiteral("order%1.zvk").arg(++n), sql.constData()));
        for (int round = 0; round < 2; ++round) { // the second open reuses the kept query
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM k"));
            QStringList order;
            // Starts without MoveFirst, relying on a newly opened recordset standing on its first
            // row.
            for (; !rs.EOF(); rs.MoveNext())
                order << rs.Value(1).toString();
            EXPECT_EQ(order, c.order);
        }
    }
}

} // namespace
