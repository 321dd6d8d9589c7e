// LinkInfo.mdb: created when missing (with the sites of SheetInfo.mdb's comm_info, if any), and an
// old comm_info brought to the current layout without losing its sites.
#include "shell/common/Globals.h"
#include "shell/startup/LinkInfo.h"

#include "support/TestProgramFolder.h"
#include "support/StoredNull.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Checks that OpenLinkInfoDatabase ends with a comm_info of four fields, whether LinkInfo.mdb is
// missing, has the old three-field layout or is already current. A test prepares the files, calls
// it, and reads the result back from the global LinkInfoDb through Rows and FieldNames.
// SheetInfoDb has to be set before the call where sites are to be copied from it. The failure test
// calls MigrateCommInfo directly on its own database, and the last test covers a user folder
// separate from the program's.
dao::FieldDef Field(const char *name, dao::FieldType type, int size = 0)
{
    dao::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    return f;
}

// Values stay QVariants so that a stored Null can be told from an empty text or a zero.
struct Row {
    QVariant address, port, kind, upgrade;
};

// Reads by position, not by name, so the same helper serves old tables, including one whose third
// field is called "sort". With three fields there is no fourth value to read and upgrade stays
// Null.
QList<Row> Rows(dao::Database &db)
{
    QList<Row> rows;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM comm_info"));
    while (!rs.EOF()) {
        Row r{rs.Value(0), rs.Value(1), rs.Value(2), Null};
        if (rs.FieldCount() > 3)
            r.upgrade = rs.Value(3);
        rows << r;
        rs.MoveNext();
    }
    return rows;
}

// Keeps the order in which the fields are reported, so a comparison with CurrentLayout checks
// order as well as names.
QStringList FieldNames(const dao::Database &db)
{
    QStringList names;
    for (const dao::FieldDef &f : db.TableFields(QStringLiteral("comm_info")))
        names << f.name;
    return names;
}

class LinkInfoTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ResetGlobals();
        path = folder.File(QStringLiteral("\\DB_100\\LinkInfo.mdb"));
        // Every test of this fixture starts without the file; those that need an old one create it
        // at this path themselves.
        QFile::remove(path);
    }
    void TearDown() override { ResetGlobals(); }

    // An old LinkInfo.mdb: comm_info of three text fields with three sites.
    dao::Database MakeOldLayout(const QList<dao::FieldDef> &fields)
    {
        dao::Database db = dao::Database::Create(path);
        db.CreateTable(QStringLiteral("comm_info"), fields);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM comm_info"));
        // The rows cover padded texts, a port containing a comma, and a Null address together with
        // a kind that is not a number.
        const QVariantList rows[] = {
            {QStringLiteral(" Head office "), QStringLiteral(" 10.0.0.1 "), QStringLiteral(" 1 ")},
            {QStringLiteral("Branch"), QStringLiteral("0,5551234"), QStringLiteral("2")},
            {Null, QStringLiteral("10.0.0.9"), QStringLiteral("x")},
        };
        for (const QVariantList &values : rows) {
            rs.AddNew();
            // Set by position, so the rows fit whatever names the caller gave the three fields.
            for (int i = 0; i < values.size(); ++i)
                rs.SetValue(i, values[i]);
            rs.Update();
        }
        rs.Close();
        return db;
    }

    QString path;
};

const QStringList CurrentLayout{QStringLiteral("address"), QStringLiteral("port"), QStringLiteral("kind"),
                                QStringLiteral("upgrade")};

TEST_F(LinkInfoTest, MissingFileIsCreatedWithTheSitesOfSheetInfo)
{
    const QString sheetPath = folder.File(QStringLiteral("\\DB_100\\sheet.mdb"));
    SheetInfoDb = dao::Database::Create(sheetPath);
    SheetInfoDb.CreateTable(QStringLiteral("comm_info"),
                            {Field("address", dao::Text, 255), Field("port", dao::Text, 21), Field("kind", dao::Byte)});
    dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM comm_info"));
    // The first site has padding to trim. The second has nothing usable: a blank address, and Null
    // for port and kind.
    for (const QVariantList &values : {QVariantList{QStringLiteral(" Site A "), QStringLiteral(" 1.2.3.4 "), 1},
                                       QVariantList{QStringLiteral("   "), Null, Null}}) {
        rs.AddNew();
        for (int i = 0; i < 3; ++i)
            rs.SetValue(i, values[i]);
        rs.Update();
    }
    rs.Close();

    OpenLinkInfoDatabase();

    ASSERT_TRUE(LinkInfoDb.IsOpen());
    EXPECT_EQ(FieldNames(LinkInfoDb), CurrentLayout);
    const QList<Row> rows = Rows(LinkInfoDb);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].address.toString(), QStringLiteral("Site A"));
    EXPECT_EQ(rows[0].port.toString(), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(rows[0].kind.toInt(), 1);
    // Sites copied from SheetInfoDb start with upgrade off (0), whereas sites migrated from an old
    // LinkInfo.mdb get -1.
    EXPECT_EQ(rows[0].upgrade.toInt(), 0);
    // The address was three spaces, so trimming leaves nothing and it is stored as Null rather
    // than as an empty text.
    EXPECT_FALSE(rows[1].address.isValid());
    EXPECT_FALSE(rows[1].port.isValid());
    // A Null kind becomes 255, unlike a text that is no number, which becomes 0 in the migration
    // of an old layout.
    EXPECT_EQ(rows[1].kind.toInt(), 255);
}

TEST_F(LinkInfoTest, MissingFileWithoutSourceSitesIsEmpty)
{
    // The source database is open but has no comm_info table, which must lead to an empty table
    // and not to an error.
    SheetInfoDb = dao::Database::Create(folder.File(QStringLiteral("\\DB_100\\sheet.mdb")));
    OpenLinkInfoDatabase();
    EXPECT_EQ(FieldNames(LinkInfoDb), CurrentLayout);
    EXPECT_TRUE(Rows(LinkInfoDb).isEmpty());
}

TEST_F(LinkInfoTest, OldLayoutKeepsItsSitesInOrder)
{
    // Closed again at once, so that OpenLinkInfoDatabase starts from the file alone, as a program
    // start would.
    MakeOldLayout({Field("address", dao::Text, 50), Field("port", dao::Text, 50), Field("kind", dao::Text, 5)}).Close();

    OpenLinkInfoDatabase();

    EXPECT_EQ(FieldNames(LinkInfoDb), CurrentLayout);
    const QList<dao::FieldDef> fields = LinkInfoDb.TableFields(QStringLiteral("comm_info"));
    // The migration changes sizes and types too: address grows from 50 to 255, port shrinks from
    // 50 to 21, and kind turns from text into a byte.
    EXPECT_EQ(fields[0].size, 255);
    EXPECT_EQ(fields[1].size, 21);
    EXPECT_EQ(fields[2].type, dao::Byte);
    EXPECT_EQ(fields[3].type, dao::YesNo);
    const QList<Row> rows = Rows(LinkInfoDb);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].address.toString(), QStringLiteral("Head office"));
    EXPECT_EQ(rows[0].port.toString(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(rows[0].kind.toInt(), 1);
    EXPECT_EQ(rows[1].address.toString(), QStringLiteral("Branch"));
    EXPECT_EQ(rows[1].kind.toInt(), 2);
    EXPECT_FALSE(rows[2].address.isValid());
    EXPECT_EQ(rows[2].kind.toInt(), 0); // a kind that is no number
    for (const Row &r : rows)
        EXPECT_EQ(r.upgrade.toInt(), -1);

    // Once migrated, the next start leaves it alone.
    LinkInfoDb.Close();
    OpenLinkInfoDatabase();
    // Three rows again: a second run neither duplicates nor drops sites.
    EXPECT_EQ(Rows(LinkInfoDb).size(), 3);
}

TEST_F(LinkInfoTest, EmptyOldTableOnlyGetsTheNewLayout)
{
    dao::Database db = dao::Database::Create(path);
    // Here kind is already a byte, so the missing upgrade field is what still marks the layout as
    // old.
    db.CreateTable(QStringLiteral("comm_info"),
                   {Field("address", dao::Text, 50), Field("port", dao::Text, 50), Field("kind", dao::Byte)});
    db.Close();
    OpenLinkInfoDatabase();
    EXPECT_EQ(FieldNames(LinkInfoDb), CurrentLayout);
    EXPECT_TRUE(Rows(LinkInfoDb).isEmpty());
}

TEST_F(LinkInfoTest, FailingMigrationKeepsTheStoredSites)
{
    // A table that lacks one of the fields the layout change replaces cannot be migrated.
    dao::Database db =
        MakeOldLayout({Field("address", dao::Text, 50), Field("port", dao::Text, 50), Field("sort", dao::Text, 5)});

    // Called directly, so that the exception and the state of this database can be examined
    // without the start-up code around it.
    EXPECT_THROW(MigrateCommInfo(db), runtime::RuntimeError);

    // No transaction may be left open after the failure, or later work on this database would run
    // inside it.
    EXPECT_EQ(db.TransactionLevel(), 0);
    EXPECT_EQ(FieldNames(db), (QStringList{QStringLiteral("address"), QStringLiteral("port"), QStringLiteral("sort")}));
    const QList<Row> rows = Rows(db);
    ASSERT_EQ(rows.size(), 3);
    // The padding is still there, so not even the trimming of the texts survived the failed
    // attempt.
    EXPECT_EQ(rows[0].address.toString(), QStringLiteral(" Head office "));
    EXPECT_EQ(rows[1].port.toString(), QStringLiteral("0,5551234"));
}

// The sites live in the user's folder. A LinkInfo.mdb a previous installation kept beside the
// program (here one of the older layout) is taken over the first time and brought to the current
// layout there, its source left unchanged; later starts keep the user's own sites.
TEST(LinkInfoOfTheUserTest, SitesBesideTheProgramAreTakenOverOnce)
{
    // This test does not use the fixture because it needs a folder with other options, so it
    // resets the globals itself at both ends.
    TestProgramFolder folder(TestProgramFolder::Options{true, true});
    ResetGlobals();
    const QString old = folder.File(QStringLiteral("\\DB_100\\LinkInfo.mdb"));
    {
        dao::Database db = dao::Database::Create(old);
        db.CreateTable(QStringLiteral("comm_info"),
                       {Field("address", dao::Text, 50), Field("port", dao::Text, 50), Field("kind", dao::Text, 5)});
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM comm_info"));
        rs.AddNew();
        rs.SetValue(0, QStringLiteral(" Head office "));
        rs.SetValue(1, QStringLiteral("10.0.0.9"));
        rs.SetValue(2, QStringLiteral("1"));
        rs.Update();
        rs.Close();
        db.Close();
    }
    const auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Taken after the block above has closed the database and before the start, so any later
    // difference comes from the takeover.
    const QByteArray oldBytes = bytes(old);
    const QString mine = folder.Path() + QStringLiteral("/user/DB_100/LinkInfo.mdb");
    // The path already names the user's folder although no file has been made there yet.
    EXPECT_EQ(LinkInfoPath(), mine);

    OpenLinkInfoDatabase();
    // Canonical paths are compared because the two may spell the same file differently.
    EXPECT_EQ(QFileInfo(LinkInfoDb.Path()).canonicalFilePath(), QFileInfo(mine).canonicalFilePath());
    EXPECT_EQ(FieldNames(LinkInfoDb), CurrentLayout);
    const QList<Row> rows = Rows(LinkInfoDb);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].address.toString(), QStringLiteral("Head office"));
    EXPECT_EQ(rows[0].port.toString(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(rows[0].kind.toInt(), 1);
    // Leaves a file that exists but holds no sites. The next start must tell this from a missing
    // file, or it would copy the old site again.
    LinkInfoDb.Execute(QStringLiteral("DELETE FROM comm_info"));
    LinkInfoDb.Close();
    EXPECT_EQ(bytes(old), oldBytes);
    // No partial copy may remain beside the finished file.
    EXPECT_FALSE(QFileInfo::exists(mine + QStringLiteral(".part")));

    // The next start: the user deleted the site, and it does not come back.
    OpenLinkInfoDatabase();
    EXPECT_TRUE(Rows(LinkInfoDb).isEmpty());
    LinkInfoDb.Close();
    ResetGlobals();
}

} // namespace
