// A recordset that ends leaves its rows to the next recordset of the same query on the same database,
// which then reads no table. Whatever happened to the rows or the file before or after the first one
// ended, the next one must read exactly what a recordset of a connection of its own reads.
#include "DaoFixture.h"
#include "support/StoredNull.h"

using namespace dao;
using daotest::DaoTest;

namespace {

// The rows go in out of key order and leave 0 and 5 free, so later additions can land before or
// between them. Null and empty text both occur, as the two must not be confused when rows are
// handed on.
const char *const KeptSql = R"SQL(
CREATE TABLE item (id LONG PRIMARY KEY, grp SHORT, name TEXT(20), note LONGTEXT);
INSERT INTO item VALUES (4, 1, 'four', NULL);
INSERT INTO item VALUES (1, 1, 'Größe ☎', 'x');
INSERT INTO item VALUES (3, 2, '', 'three');
INSERT INTO item VALUES (2, 1, NULL, '');
INSERT INTO item VALUES (6, 2, 'six', 'y');
)SQL";

// Every row of the recordset in its order, every field with its type ("3 int | Null | ...").
std::vector<std::string> RowsOf(Recordset rs)
{
    // The walk starts at the current row without a MoveFirst, which on a newly opened recordset is
    // the first one.
    std::vector<std::string> rows;
    for (; !rs.EOF(); rs.MoveNext()) {
        QStringList row;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QVariant v = rs.Value(i);
            // The type name keeps apart values that print alike: the number 3 gives "3 int" and
            // the text gives "3 QString". Empty text gives " QString", Null gives "Null".
            row << (v.isValid() ? v.toString() + QLatin1Char(' ') + QString::fromLatin1(v.typeName()) : QStringLiteral("Null"));
        }
        rows.push_back(row.join(QStringLiteral(" | ")).toStdString());
    }
    return rows;
}

// A write by another program: a connection the layer does not know.
void WriteOutside(const QString &path, const char *sql)
{
    sqlite3 *raw = nullptr;
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    char *err = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(raw);
}

// Leaves the recordset on the edited row. The order is fixed: the find chooses the row, Edit opens
// it for SetValue, and Update writes it.
void EditName(Recordset &rs, int id, const QVariant &name)
{
    rs.FindFirst(QStringLiteral("id = %1").arg(id));
    // Without this stop a failed find would keep the old row current, and the edit would change
    // the wrong one.
    ASSERT_FALSE(rs.NoMatch()) << id;
    rs.Edit();
    rs.SetValue(QStringLiteral("name"), name);
    rs.Update();
}

// One way in which rows can change around the end of a recordset. The second function gets no
// recordset, because it runs when the first one is gone.
struct KeptCase {
    const char *what;
    const char *query;
    // Runs on the first recordset before it ends (`round` counts from 1), then after it ended.
    std::function<void(Database &, Recordset &, const QString &path, int round)> during;
    std::function<void(Database &, const QString &path, int round)> after;
};

// Gives these tests a suite name of their own with the set-up of DaoTest.
class KeptRowsTest : public DaoTest {};

TEST_F(KeptRowsTest, TheNextRecordsetOfAQueryReadsWhatTheFileHolds)
{
    // Stands in where nothing happens after the end; calling an empty std::function would throw.
    const auto none = [](Database &, const QString &, int) {};
    const KeptCase cases[] = {
        {"read only", "SELECT * FROM item", [](Database &, Recordset &rs, const QString &, int) { RowsOf(rs); }, none},
        {"other fields edited, texts longer, shorter, beyond ASCII, Null", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &, int round) {
             EditName(rs, 1, QStringLiteral("n%1 longer than it").arg(round));
             EditName(rs, 3, QStringLiteral("é%1").arg(round));
             // In the second round this writes Null over Null.
             EditName(rs, 4, Null);
             // A number goes into a text field, so the rows handed on have to hold what the file
             // stores and not the value as it was passed.
             EditName(rs, 6, round);
         },
         none},
        {"a row edited twice", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &, int round) {
             EditName(rs, 2, QStringLiteral("first %1").arg(round));
             EditName(rs, 2, QStringLiteral("second %1").arg(round));
         },
         none},
        {"the key edited", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &, int round) {
             // The key goes from 1 to 9 in the first round and from 9 to 0 in the second, so the
             // row has to be found by its old key and may change its place among the others.
             rs.FindFirst(QStringLiteral("id = %1").arg(round == 1 ? 1 : 9));
             rs.Edit();
             rs.SetValue(0, round == 1 ? 9 : 0);
             rs.Update();
         },
         none},
        {"a row added", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &, int round) {
             rs.AddNew();
             // Key 0 comes before the existing keys, key 5 falls between 4 and 6.
             rs.SetValue(0, round == 1 ? 0 : 5);
             rs.Update();
         },
         none},
        {"a row deleted", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &, int round) {
             rs.FindFirst(QStringLiteral("id = %1").arg(round + 1));
             rs.Delete();
         },
         none},
        {"an edit that leaves the query's rows", "SELECT * FROM item WHERE grp = 1",
         [](Database &, Recordset &rs, const QString &, int round) {
             // Rows 4, 1 and 2 match at first. Each round moves one of them to group 2, so two
             // rows and then one may be left for the next recordset.
             rs.FindFirst(QStringLiteral("id = %1").arg(round == 1 ? 4 : 1));
             rs.Edit();
             rs.SetValue(QStringLiteral("grp"), 2);
             rs.Update();
         },
         none},
        {"an edit of the field the query orders by", "SELECT * FROM item ORDER BY name",
         [](Database &, Recordset &rs, const QString &, int round) { EditName(rs, 6, round == 1 ? "a" : "zz"); }, none},
        {"another program writes after the end", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &, int) { RowsOf(rs); },
         [](Database &, const QString &path, int round) {
             WriteOutside(path, round == 1 ? "UPDATE item SET name = 'outside' WHERE id = 3"
                                           : "INSERT INTO item VALUES (0, 1, 'new', NULL)");
         }},
        {"another program writes while it is open", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &path, int round) {
             // Reading the rows first makes sure that they are older than the write that follows.
             RowsOf(rs);
             WriteOutside(path, round == 1 ? "DELETE FROM item WHERE id = 4" : "UPDATE item SET grp = 7");
         },
         none},
        {"another database object writes after the end", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &, int) { RowsOf(rs); },
         [](Database &, const QString &path, int round) {
             Database::Open(path).Execute(QStringLiteral("UPDATE item SET note = 'other %1' WHERE id = 6").arg(round));
         }},
        {"the same database executes after the end", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &, int) { RowsOf(rs); },
         [](Database &db, const QString &, int round) {
             db.Execute(QStringLiteral("DELETE FROM item WHERE id = %1").arg(round == 1 ? 6 : 2));
         }},
        {"another recordset writes while it is open", "SELECT * FROM item",
         [](Database &db, Recordset &rs, const QString &, int round) {
             RowsOf(rs);
             // The query gives one row, which is current on opening, so Edit needs no find.
             Recordset other = db.OpenRecordset(QStringLiteral("SELECT * FROM item WHERE id = 3"));
             other.Edit();
             other.SetValue(QStringLiteral("note"), QStringLiteral("by another %1").arg(round));
             other.Update();
         },
         none},
        {"edits rolled back after the end", "SELECT * FROM item",
         [](Database &db, Recordset &rs, const QString &, int round) {
             // The recordset ends while the transaction is still open. The rows it leaves hold a
             // name that the rollback then takes back, so they must not be handed on as they are.
             db.BeginTrans();
             EditName(rs, 1, QStringLiteral("undone %1").arg(round));
         },
         [](Database &db, const QString &, int) { db.Rollback(); }},
        {"edits committed", "SELECT * FROM item",
         [](Database &db, Recordset &rs, const QString &, int round) {
             db.BeginTrans();
             EditName(rs, 1, QStringLiteral("kept %1").arg(round));
         },
         [](Database &db, const QString &, int) { db.CommitTrans(); }},
        {"a field added to the table after the end", "SELECT * FROM item",
         [](Database &, Recordset &rs, const QString &, int) { RowsOf(rs); },
         [](Database &db, const QString &, int round) {
             // SELECT * now gives five fields, and six after the second round, so the kept rows no
             // longer have the right shape.
             db.AddField(QStringLiteral("item"), FieldDef(QStringLiteral("extra%1").arg(round), Long, 0, 5));
         }},
    };
    for (const KeptCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The case's text becomes its file name, "read only" giving read_only.zvk, so no case sees
        // the rows of another.
        const QString path = MakeDb(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('_')) + ".zvk", KeptSql);
        // One database object serves both rounds; a new one for each would have no rows kept from
        // before.
        Database db = Database::Open(path);
        const QString query = QString::fromLatin1(c.query);
        for (int round = 1; round <= 2; ++round) { // the second round works on rows the first one left
            {
                Recordset rs = db.OpenRecordset(query);
                c.during(db, rs, path, round);
                if (round == 2)
                    rs.Close(); // the first round's recordset ends with its last handle
            }
            c.after(db, path, round);
            // The expected rows come from a connection opened for this line alone, after the
            // changes, so they are read from the file.
            const std::vector<std::string> expected = RowsOf(Database::Open(path).OpenRecordset(query));
            // This recordset ends with the statement and may in turn leave its rows to the
            // Snapshot opened next, which is checked against the same list.
            EXPECT_EQ(RowsOf(db.OpenRecordset(query)), expected) << "round " << round;
            EXPECT_EQ(RowsOf(db.OpenRecordset(query, Snapshot)), expected) << "round " << round << ", snapshot";
        }
    }
}

} // namespace
