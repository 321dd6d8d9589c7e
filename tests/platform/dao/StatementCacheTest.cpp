// Statements and query plans a connection keeps between calls: a table definition changed through
// any connection of the file, a closed database and statements in use must never leave a recordset
// reading or writing through a statement made for what the file no longer holds.
#include "DaoFixture.h"

#include "platform/dao/DaoInternal.h"
#include "support/StoredNull.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

using namespace dao;
using daotest::DaoTest;

namespace {

class StatementCacheTest : public DaoTest {
protected:
    static QStringList FieldNamesOf(Recordset &rs)
    {
        QStringList names;
        for (int i = 0; i < rs.FieldCount(); ++i)
            names << rs.Fields(i).Name();
        return names;
    }

    // How many descriptors of this process refer to `path` (Linux); -1 where that cannot be seen.
    static int OpenDescriptorsOf(const QString &path)
    {
        QDir fds(QStringLiteral("/proc/self/fd"));
        if (!fds.exists())
            return -1;
        const QString target = QFileInfo(path).canonicalFilePath();
        int n = 0;
        for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
                ++n;
        return n;
    }
};

// Each change of the definition of table 724 made after the query "SELECT * FROM 724" was opened
// once (its plan and statements kept); the same query opened again must show the new definition.
TEST_F(StatementCacheTest, ADefinitionChangedThroughAnyConnectionIsSeenByTheNextOpenOfTheSameQuery)
{
    struct Case {
        const char *what;
        bool otherConnection; // made through a second Database object on the file
        std::function<void(Database &)> change;
        QStringList fieldsAfter;
        QVariant nameOfPort4After; // field "name" (or "label") of port 4
        QVariant deviceOfNewRow;   // what a row added afterwards holds in "device" (its default)
    };
    const QStringList before{"port_no", "tenant1_no", "tenant2_no", "device", "name", "use", "index", "end", "start", "My Field"};
    auto with = [&](QStringList names, int at, const QString &name) {
        names.insert(at, name);
        return names;
    };
    QStringList withoutName = before;
    withoutName.removeAt(4);
    QStringList renamed = before;
    renamed[4] = QStringLiteral("label");
    const Case cases[] = {
        {"a field added", false,
         [](Database &db) { db.AddField(QStringLiteral("724"), FieldDef(QStringLiteral("extra"), Long, 0, 9)); },
         with(before, 10, QStringLiteral("extra")), QStringLiteral("alpha2"), 7},
        {"a field added elsewhere", true,
         [](Database &db) { db.AddField(QStringLiteral("724"), FieldDef(QStringLiteral("extra"), Long)); },
         with(before, 10, QStringLiteral("extra")), QStringLiteral("alpha2"), 7},
        {"a field dropped", false, [](Database &db) { db.DropField(QStringLiteral("724"), QStringLiteral("name")); }, withoutName,
         Null, 7},
        {"a field renamed elsewhere", true,
         [](Database &db) { db.RenameField(QStringLiteral("724"), QStringLiteral("name"), QStringLiteral("label")); }, renamed,
         QStringLiteral("alpha2"), 7},
        {"the table dropped and made again with other fields elsewhere", true,
         [](Database &db) {
             db.DropTable(QStringLiteral("724"));
             db.CreateTable(QStringLiteral("724"),
                            {FieldDef(QStringLiteral("port_no"), Long), FieldDef(QStringLiteral("name"), Text, 18)});
             Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
             rs.AddNew();
             rs.SetValue(0, 4);
             rs.SetValue(1, QStringLiteral("new four"));
             rs.Update();
         },
         QStringList{"port_no", "name"}, QStringLiteral("new four"), Null},
        {"the table rebuilt for a new default", false,
         [](Database &db) { db.SetFieldDefault(QStringLiteral("724"), QStringLiteral("device"), 42); }, before,
         QStringLiteral("alpha2"), 42},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = MakeDb(QStringLiteral("case%1.zvk").arg(++n), daotest::FixtureSql);
        Database db = Database::Open(path);
        {
            // Open, write and refresh once, so every statement of the table is kept.
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
            rs.FindFirst(QStringLiteral("port_no = 4"));
            rs.Edit();
            rs.SetValue(QStringLiteral("name"), QStringLiteral("alpha2"));
            rs.Update();
            rs.AddNew();
            rs.SetValue(0, 99);
            rs.Update();
            db.Execute(QStringLiteral("DELETE FROM 724 WHERE port_no = 99"));
            EXPECT_EQ(rs.RecordCount(), 5);
        }
        if (c.otherConnection) {
            Database other = Database::Open(path);
            c.change(other);
        } else {
            c.change(db);
        }
        Recordset again = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
        EXPECT_EQ(FieldNamesOf(again), c.fieldsAfter);
        again.FindFirst(QStringLiteral("port_no = 4"));
        ASSERT_FALSE(again.NoMatch());
        const int nameField = int(c.fieldsAfter.indexOf(QStringLiteral("name")));
        const int labelField = int(c.fieldsAfter.indexOf(QStringLiteral("label")));
        const int shown = nameField >= 0 ? nameField : labelField;
        EXPECT_EQ(shown >= 0 ? again.Value(shown) : Null, c.nameOfPort4After);

        // Writing through the new definition reaches the file as it is now.
        again.AddNew();
        again.SetValue(0, 77);
        again.SetValue(int(c.fieldsAfter.size()) - 1,
                       c.fieldsAfter.last() == u"My Field" ? QVariant(QStringLiteral("q")) : QVariant(5));
        again.Update();
        Database check = Database::Open(path, ReadOnly);
        Recordset fresh = check.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 77"));
        ASSERT_EQ(fresh.RecordCount(), 1);
        EXPECT_EQ(FieldNamesOf(fresh), c.fieldsAfter);
        EXPECT_EQ(fresh.Value(int(c.fieldsAfter.size()) - 1).toString(),
                  c.fieldsAfter.last() == u"My Field" ? QStringLiteral("q") : QStringLiteral("5"));
        const int device = int(c.fieldsAfter.indexOf(QStringLiteral("device")));
        EXPECT_EQ(device >= 0 ? fresh.Value(device) : Null, c.deviceOfNewRow);
    }
}

// The tables' definitions are read once per file and shared between files with the same CREATE
// statement; what another program changes afterwards, and a file whose table of the same name holds
// other fields, must still be seen as they are.
TEST_F(StatementCacheTest, TableDefinitionsAreThoseOfTheFileAsItIsNow)
{
    Database db = Database::Open(fixture);
    ASSERT_EQ(db.TableFields(QStringLiteral("724")).size(), 10);
    EXPECT_FALSE(db.TableExists(QStringLiteral("later")));

    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(fixture.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE later (a LONG, b TEXT(4)); ALTER TABLE typed ADD COLUMN extra SHORT; "
                           "INSERT INTO later VALUES (1, 'x')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    // A second file whose table 724 has other fields, and a copy of the first with the same ones.
    const QString narrow = MakeDb(QStringLiteral("narrow.zvk"), "CREATE TABLE \"724\" (port_no LONG, name TEXT(8));");
    const QString copy = Path(QStringLiteral("copy.zvk"));
    ASSERT_TRUE(QFile::copy(fixture, copy));

    struct Case {
        const char *what;
        QString path;
        const char *table;
        QStringList fields;
    };
    const Case cases[] = {
        {"a table another program made", fixture, "LATER", {"a", "b"}},
        {"a field another program added", fixture, "typed", {}}, // checked by its last field
        {"the same name in a file of other fields", narrow, "724", {"port_no", "name"}},
        {"a copy of the file",
         copy,
         "724",
         {"port_no", "tenant1_no", "tenant2_no", "device", "name", "use", "index", "end", "start", "My Field"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Database file = c.path == fixture ? db : Database::Open(c.path);
        Recordset rs = file.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(c.table));
        QStringList names = FieldNamesOf(rs);
        if (c.fields.isEmpty()) {
            EXPECT_EQ(names.last(), QStringLiteral("extra"));
        } else {
            EXPECT_EQ(names, c.fields);
        }
    }
    Recordset later = db.OpenRecordset(QStringLiteral("SELECT * FROM later"));
    ASSERT_EQ(later.RecordCount(), 1);
    EXPECT_EQ(later.Value(1).toString(), QStringLiteral("x"));
}

TEST_F(StatementCacheTest, ADroppedTableIsNotFoundAgainThroughAKeptQuery)
{
    Database db = Database::Open(fixture);
    Database other = Database::Open(fixture);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY text")).RecordCount(), 3);
    other.DropTable(QStringLiteral("TREE_TEXT"));
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY text")); }),
              runtime::ErrTableNotFound);
}

TEST_F(StatementCacheTest, ClosingReleasesEveryStatementAndTheFile)
{
    const int before = OpenDescriptorsOf(fixture);
    if (before < 0)
        GTEST_SKIP() << "open descriptors cannot be listed here";
    Database db = Database::Open(fixture);
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
        rs.FindFirst(QStringLiteral("port_no = 2"));
        rs.Edit();
        rs.SetValue(QStringLiteral("device"), 12);
        rs.Update();
        rs.AddNew();
        rs.SetValue(0, 10);
        rs.Update();
        rs.MoveLast();
        rs.Delete();
        Recordset kept = db.OpenRecordset(QStringLiteral("SELECT * FROM typed"), Snapshot);
        EXPECT_EQ(kept.RecordCount(), 0);
        EXPECT_GT(OpenDescriptorsOf(fixture), before);
        db.Close();
    }
    // A statement left unfinalised would keep the connection, and the file, open.
    EXPECT_EQ(OpenDescriptorsOf(fixture), before);
    Database again = Database::Open(fixture);
    Recordset rs = again.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 2"));
    EXPECT_EQ(rs.Value(QStringLiteral("device")).toInt(), 12);
}

TEST_F(StatementCacheTest, RecordsetsOfTheSameQueryOpenAtOnceKeepTheirOwnRows)
{
    Database db = Database::Open(fixture);
    Recordset first = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY name"));
    first.MoveLast(); // "GAMMA", port 3
    Recordset second = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY name"));
    Recordset snapshot = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY name"), Snapshot);
    EXPECT_EQ(first.Value(0).toInt(), 3);
    EXPECT_EQ(Ints(Column(second, QStringLiteral("port_no"))), (QList<int>{1, 4, 2, 5, 3}));

    // A write through the first reaches the second (same query, its own rows), not the snapshot.
    first.Edit();
    first.SetValue(QStringLiteral("name"), QStringLiteral("aardvark"));
    first.Update();
    second.FindFirst(QStringLiteral("name = 'AARDVARK'"));
    ASSERT_FALSE(second.NoMatch());
    EXPECT_EQ(second.Value(0).toInt(), 3);
    snapshot.FindFirst(QStringLiteral("port_no = 3"));
    EXPECT_EQ(snapshot.Value(QStringLiteral("name")).toString(), QStringLiteral("GAMMA"));

    // A row added through each while both are being added, on the same kept insert statement: each
    // recordset holds its own new row, the file both.
    first.AddNew();
    first.SetValue(0, 20);
    second.AddNew();
    second.SetValue(0, 21);
    second.SetValue(QStringLiteral("name"), QStringLiteral("twenty-one"));
    first.Update();
    second.Update();
    const struct {
        Recordset *rs;
        int added;
        QVariant name;
    } added[] = {{&first, 20, Null}, {&second, 21, QStringLiteral("twenty-one")}};
    for (const auto &a : added) {
        EXPECT_EQ(a.rs->RecordCount(), 6);
        a.rs->FindFirst(QStringLiteral("port_no = %1").arg(a.added));
        ASSERT_FALSE(a.rs->NoMatch());
        EXPECT_EQ(a.rs->Value(QStringLiteral("name")), a.name);
        EXPECT_EQ(a.rs->Value(QStringLiteral("device")), QVariant(7)); // the table's default
    }
    EXPECT_EQ(snapshot.RecordCount(), 5);
    Database check = Database::Open(fixture, ReadOnly);
    Recordset all = check.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(Ints(Column(all, QStringLiteral("port_no"))), (QList<int>{1, 2, 3, 4, 5, 20, 21}));
}

// Criteria that differ only in their literals share one parse; asked one after the other on the same
// recordset, each must still find what its own text asks for.
TEST_F(StatementCacheTest, CriteriaSharingAParseFindWhatTheirOwnLiteralsAsk)
{
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    struct Case {
        const char *criteria;
        int port; // the row found first; 0: no match
        int error = 0;
    };
    const Case cases[] = {
        {"port_no = 3", 3},
        {"port_no = 5", 5},
        {"port_no = 0042", 0},
        {"4 = port_no", 4},
        {"2 = port_no", 2},
        {"device = -1 or port_no = 2", 2},
        {"device = -1 or port_no = 4", 4},
        {"device = -(1) or port_no = 1", 1},
        {"device = -(2) or port_no = 9", 0},
        {"device = -(0) or port_no = 9", 5},
        {"tenant1_no = 201", 1}, // a number against a text field compares as text
        {"tenant1_no = 202", 2},
        {"port_no = '4'", 4}, // a numeric text against a number field compares as number
        {"port_no = '2'", 2},
        {"name = 'gamma'", 3},
        {"name = 'ALPHA'", 1},
        {"name = \"DELTA\"", 5},
        {"name = 'O''Brien'", 0},
        {"name like 'ALPHA?'", 4},
        {"name like 'b*'", 2},
        {"[My Field] = 'W'", 5},
        {"[My Field] = 'y'", 3},
        {"start <= 5 and end >= 9 and index <> 255", 5},
        {"start <= 2 and end >= 6 and index <> 0", 2},
        {"use = True and device > 0", 1},
        {"use = True and device > 1", 3},
        {"use = True and device > 3", 0},
        {"tenant2_no = '830' or port_no = 1234567890", 5},
        {"tenant2_no = '' or port_no = 1234567890", 2},
        {"port_no = 3e0", 3},
        {"port_no = 2.0", 2},
        {"nosuch = 1", 0, runtime::ErrUnknownName},
        {"nosuch = 2", 0, runtime::ErrUnknownName},
        {"port_no = 4 4", 0, runtime::ErrSyntaxInExpression},
        {"port_no = 5 5", 0, runtime::ErrSyntaxInExpression},
        {"port_no = 'abc", 0, runtime::ErrSyntaxInExpression},
        {"port_no = 1", 1},
    };
    for (const Case &c : cases) {
        const QString criteria = QString::fromUtf8(c.criteria);
        EXPECT_EQ(ErrorOf([&] { rs.FindFirst(criteria); }), c.error) << c.criteria;
        if (c.error)
            continue;
        EXPECT_EQ(rs.NoMatch(), c.port == 0) << c.criteria;
        if (c.port) {
            EXPECT_EQ(rs.Value(0).toInt(), c.port) << c.criteria;
        }
    }
}

// The connection object itself: a kept statement handed out again while its first holder still
// steps through it would reset that holder's rows under it.
TEST_F(StatementCacheTest, AKeptStatementStillInUseIsNotHandedOutAgain)
{
    DatabaseImpl d;
    ASSERT_EQ(sqlite3_open_v2(fixture.toUtf8().constData(), &d.db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    d.path = fixture;
    d.file = detail::FileStateFor(QFileInfo(fixture).canonicalFilePath());
    const QString sql = QStringLiteral("SELECT port_no FROM \"724\" ORDER BY port_no");
    auto next = [&](sqlite3_stmt *s) { return d.Step(s, "Reading") == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1; };

    sqlite3_stmt *kept = nullptr;
    {
        detail::Stmt outer = d.Prepare(sql, true);
        kept = outer;
        EXPECT_EQ(next(outer), 1);
        EXPECT_EQ(next(outer), 2);
        {
            detail::Stmt inner = d.Prepare(sql, true);
            EXPECT_NE(inner.get(), kept);
            EXPECT_EQ(next(inner), 1);
        }
        EXPECT_EQ(next(outer), 3); // not reset by the inner holder
        // A definition change drops the kept statements; the one still held stays usable.
        ++d.file->schemaVersion;
        detail::Stmt after = d.Prepare(sql, true);
        EXPECT_NE(after.get(), kept);
        EXPECT_EQ(next(outer), 4);
        EXPECT_EQ(next(after), 1);
    }
    // Released and reset: the next holder starts from the first row again.
    detail::Stmt reused = d.Prepare(sql, true);
    EXPECT_EQ(next(reused), 1);
}

} // namespace
