// Table definitions: create, change, copy, and the make-table statement into another file.
#include "DaoFixture.h"

#include <QDir>

using namespace dao;
using daotest::DaoTest;

namespace {

// Reads the CREATE statement through a separate read-only SQLite connection, so a test sees what
// the file holds and not what the Database object under test reports. The comparison in the query
// is case-sensitive, so `table` must be spelled as it was created; when no row matches, the result
// is a null QString and a contains() check on it fails.
QString CreateSqlOf(const QString &path, const QString &table)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = ?1", -1, &s, nullptr);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(s, 1, name.constData(), -1, SQLITE_TRANSIENT);
    QString sql;
    // The text SQLite returns belongs to the statement and is gone once that is finalized, so it
    // is copied into a QString first.
    if (sqlite3_step(s) == SQLITE_ROW)
        sql = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    // The order matters: sqlite3_close refuses to close a connection that still has an unfinalized
    // statement, and the file would stay open.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return sql;
}

// Keeps the order of the table's columns, so tests can compare whole layouts or find a field's
// position with indexOf, which is case-sensitive.
QStringList Names(const QList<FieldDef> &fields)
{
    QStringList out;
    for (const FieldDef &f : fields)
        out << f.name;
    return out;
}

TEST_F(DaoTest, TableDefinitionsReadTheDeclaredTypes)
{
    Database db = Database::Open(fixture);
    EXPECT_EQ(db.TableNames(), (QStringList{QStringLiteral("724"), QStringLiteral("TREE_TEXT"), QStringLiteral("typed")}));
    // Lookups ignore case, while TableNames gives each name as it was declared.
    EXPECT_TRUE(db.TableExists(QStringLiteral("tree_text")));
    const QList<FieldDef> typed = db.TableFields(QStringLiteral("TYPED"));
    // One entry for each column of "typed", in column order. The size is asserted before the loop
    // because the loop indexes both lists with the same i.
    const QList<FieldType> types{Counter, Byte, Integer, Long, Single, Double, Currency, Text, Memo, YesNo, DateTime};
    ASSERT_EQ(typed.size(), types.size());
    for (int i = 0; i < types.size(); ++i)
        EXPECT_EQ(typed[i].type, types[i]) << typed[i].name.toStdString();
    // Position 7 is the Text entry of the list above.
    EXPECT_EQ(typed[7].size, 18);
    const QList<FieldDef> t724 = db.TableFields(QStringLiteral("724"));
    EXPECT_TRUE(t724[0].primaryKey);
    // Position 3 is "device"; position 9, below, is "My Field".
    EXPECT_EQ(t724[3].defaultValue, QVariant(7));
    EXPECT_EQ(t724[9].size, 255) << "plain TEXT holds 255";
    EXPECT_EQ(ErrorOf([&] { db.TableFields(QStringLiteral("nosuch")); }), runtime::ErrTableNotFound);
}

// Checks a new table three ways: by the SQL text stored in the file, by the definitions read back
// from it, and by a row that relies on its defaults.
TEST_F(DaoTest, CreateTableWritesTheEngineTypeNames)
{
    const QString path = Path(QStringLiteral("sites.mdb"));
    Database db = Database::Create(path);
    FieldDef key(QStringLiteral("name"), Text, 21);
    key.required = true;
    key.primaryKey = true;
    // The third value is the size and the fourth the default, so a field without a size passes 0
    // to reach its default: "kind" has size 0 and default 3.
    QList<FieldDef> fields{
        key,
        {QStringLiteral("address"), Text, 255},
        {QStringLiteral("kind"), Byte, 0, 3},
        {QStringLiteral("upgrade"), YesNo, 0, true},
        {QStringLiteral("count"), Integer},
        {QStringLiteral("stamp"), DateTime},
    };
    db.CreateTable(QStringLiteral("site_info"), fields);
    const QString sql = CreateSqlOf(path, QStringLiteral("site_info"));
    // Only fragments are compared, so the layout of the statement may change but the type names
    // may not. Integer is written as SHORT, and the default true as -1.
    for (const char *part : {"\"name\" TEXT(21) NOT NULL", "\"address\" TEXT(255)", "\"kind\" BYTE DEFAULT 3",
                             "\"upgrade\" YESNO DEFAULT -1", "\"count\" SHORT", "\"stamp\" DATETIME", "PRIMARY KEY (\"name\")"})
        EXPECT_TRUE(sql.contains(QLatin1String(part))) << part << " in " << sql.toStdString();

    const QList<FieldDef> back = db.TableFields(QStringLiteral("site_info"));
    ASSERT_EQ(back.size(), fields.size());
    // Defaults are left out of this loop because one of them changes form on the way: "upgrade" is
    // given true and reads back as -1, as checked below.
    for (int i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(back[i].name, fields[i].name);
        EXPECT_EQ(back[i].type, fields[i].type);
        EXPECT_EQ(back[i].required, fields[i].required);
        EXPECT_EQ(back[i].primaryKey, fields[i].primaryKey);
    }
    EXPECT_EQ(back[0].size, 21);
    EXPECT_EQ(back[2].defaultValue, QVariant(3));
    EXPECT_EQ(back[3].defaultValue, QVariant(-1));

    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM site_info"));
    rs.AddNew();
    // Only the key is set, so the values read from "kind" and "upgrade" can come only from their
    // defaults.
    rs.SetValue(0, QStringLiteral("home"));
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.Value(QStringLiteral("kind")).toInt(), 3);
    EXPECT_EQ(rs.Value(QStringLiteral("upgrade")).toInt(), -1);
    rs.AddNew();
    // AddNew accepts the row with "name" unset; the refusal comes when Update writes it.
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), runtime::ErrFieldRequired) << "a required field left Null";

    // Names that differ only in case clash, for tables as here and for the fields "a" and "A" of
    // one table below. Both report the same error.
    EXPECT_EQ(ErrorOf([&] { db.CreateTable(QStringLiteral("SITE_INFO"), fields); }), runtime::ErrObjectExists);
    EXPECT_EQ(ErrorOf([&] {
                  db.CreateTable(QStringLiteral("x"), {FieldDef{QStringLiteral("a"), Long}, FieldDef{QStringLiteral("A"), Text}});
              }),
              runtime::ErrObjectExists);
    FieldDef noEmpty(QStringLiteral("t"), Text, 10);
    noEmpty.allowZeroLength = false;
    EXPECT_EQ(ErrorOf([&] { db.CreateTable(QStringLiteral("x"), {noEmpty}); }), runtime::ErrInvalidProperty);
    // Both refused calls above used the name "x", so this shows that neither left a table behind.
    EXPECT_FALSE(db.TableExists(QStringLiteral("x")));
}

// The steps build on each other: later checks rely on the fields dropped, added and renamed before
// them, so their order cannot be changed freely.
TEST_F(DaoTest, FieldsAreAddedDroppedRenamedAndGetDefaults)
{
    Database db = Database::Open(fixture);
    // the stored-sites migration: drop three fields, append them in a new order with another
    db.DropField(QStringLiteral("724"), QStringLiteral("NAME"));
    db.DropField(QStringLiteral("724"), QStringLiteral("device"));
    db.AddField(QStringLiteral("724"), FieldDef{QStringLiteral("name"), Text, 21});
    db.AddField(QStringLiteral("724"), FieldDef{QStringLiteral("device"), Byte, 0, 4});
    db.AddField(QStringLiteral("724"), FieldDef{QStringLiteral("upgrade"), YesNo});
    const QStringList names = Names(db.TableFields(QStringLiteral("724")));
    // Added fields go to the end: 10 fields less 2 dropped plus 3 added make 11, and mid(8) gives
    // the last three in the order they were added.
    EXPECT_EQ(names.mid(names.size() - 3),
              (QStringList{QStringLiteral("name"), QStringLiteral("device"), QStringLiteral("upgrade")}));
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(rs.Value(QStringLiteral("device")).toInt(), 4) << "existing rows read the new field's default";
    // "name" was added again without a default, so existing rows read Null; the texts of the
    // dropped field do not come back.
    EXPECT_FALSE(rs.Value(QStringLiteral("name")).isValid());

    EXPECT_EQ(ErrorOf([&] {
                  db.AddField(QStringLiteral("724"), FieldDef{QStringLiteral("UPGRADE"), Long});
              }),
              runtime::ErrObjectExists);
    // A missing field has its own error, distinct from the one for a missing table.
    EXPECT_EQ(ErrorOf([&] { db.DropField(QStringLiteral("724"), QStringLiteral("nosuch")); }), runtime::ErrItemNotFound);

    // renaming a field (the verification renames field 1 of table 400 to "a2")
    db.RenameField(QStringLiteral("724"), QStringLiteral("tenant1_no"), QStringLiteral("a2"));
    // A rename that changes only the case must not count as a clash with the field itself, whereas
    // "tenant2_NO" below clashes with another field, "tenant2_no".
    db.RenameField(QStringLiteral("724"), QStringLiteral("a2"), QStringLiteral("A2"));
    EXPECT_EQ(db.TableFields(QStringLiteral("724"))[1].name, QStringLiteral("A2"));
    EXPECT_EQ(ErrorOf([&] { db.RenameField(QStringLiteral("724"), QStringLiteral("A2"), QStringLiteral("tenant2_NO")); }),
              runtime::ErrObjectExists);
    EXPECT_EQ(db.TableFields(QStringLiteral("724"))[1].name, QStringLiteral("A2"));

    // a template default set on an existing table: rows, row order and other recordsets stay
    db.SetFieldDefault(QStringLiteral("724"), QStringLiteral("index"), 9);
    const QList<FieldDef> after = db.TableFields(QStringLiteral("724"));
    // The position is looked up because the changes above moved it: "index" stood at 6 and, with
    // "device" and "name" dropped from before it, now stands at 4.
    EXPECT_EQ(after[Names(after).indexOf(QStringLiteral("index"))].defaultValue, QVariant(9));
    rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(Ints(Column(rs, QStringLiteral("port_no"))), (QList<int>{1, 2, 3, 4, 5}));
    rs.AddNew();
    // Only port_no is set, so the 9 read back below must come from the new default.
    rs.SetValue(0, 6);
    rs.Update();
    rs.FindFirst(QStringLiteral("port_no = 6"));
    EXPECT_EQ(rs.Value(QStringLiteral("index")).toInt(), 9);
    EXPECT_EQ(ErrorOf([&] { db.SetFieldDefault(QStringLiteral("724"), QStringLiteral("index"), QStringLiteral("x")); }),
              runtime::ErrDataTypeConversion);
}

TEST_F(DaoTest, TablesAreRenamedDroppedAndCopied)
{
    Database db = Database::Open(fixture);
    // a rename onto an existing name fails and changes nothing
    EXPECT_EQ(ErrorOf([&] { db.RenameTable(QStringLiteral("724"), QStringLiteral("tree_text")); }), runtime::ErrObjectExists);
    // Counts of 5 and 3 show that each table still has its own rows after the refused rename.
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM 724")).RecordCount(), 5);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT")).RecordCount(), 3);

    db.RenameTable(QStringLiteral("724"), QStringLiteral("724_old"));
    EXPECT_FALSE(db.TableExists(QStringLiteral("724")));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM 724_old")).RecordCount(), 5);
    db.RenameTable(QStringLiteral("tree_text"), QStringLiteral("Tree_Text"));
    // contains() is case-sensitive, so this proves the stored spelling changed; TableExists would
    // pass with either spelling.
    EXPECT_TRUE(db.TableNames().contains(QStringLiteral("Tree_Text")));

    const QString otherPath = Path(QStringLiteral("other.zvk"));
    Database other = Database::Create(otherPath);
    // Takes the source database, the source table in any case, and the new name. Key and defaults
    // come along but no rows, the reverse of the make-table statement tested below.
    other.CopyTableDef(db, QStringLiteral("724_OLD"), QStringLiteral("724"));
    EXPECT_EQ(Names(other.TableFields(QStringLiteral("724"))), Names(db.TableFields(QStringLiteral("724_old"))));
    EXPECT_TRUE(other.TableFields(QStringLiteral("724"))[0].primaryKey);
    EXPECT_EQ(other.TableFields(QStringLiteral("724"))[3].defaultValue, QVariant(7));
    EXPECT_EQ(other.OpenRecordset(QStringLiteral("SELECT * FROM 724")).RecordCount(), 0);

    db.Execute(QStringLiteral("DROP TABLE 724_old"));
    EXPECT_FALSE(db.TableExists(QStringLiteral("724_old")));
    EXPECT_EQ(ErrorOf([&] { db.DropTable(QStringLiteral("724_old")); }), runtime::ErrTableNotFound);
    EXPECT_EQ(ErrorOf([&] { db.RenameTable(QStringLiteral("724_old"), QStringLiteral("x")); }), runtime::ErrTableNotFound);
}

// A make-table statement run on one database writes into another file: it copies rows, names,
// types and sizes, but not the key or the defaults.
TEST_F(DaoTest, MakeTableCopiesIntoAnotherFile)
{
    // the target folder holds an apostrophe: the path is quoted with the helper
    QDir(dir.path()).mkdir(QStringLiteral("o'neil"));
    const QString userPath = Path(QStringLiteral("o'neil/user.zvk"));
    // The target file has to exist beforehand, since the statement does not create it; the last
    // case below shows the error for a missing one.
    Database::Create(userPath).Close();
    Database templ = Database::Open(fixture);
    const int copied =
        templ.Execute(QStringLiteral("SELECT * INTO 724 IN %1 FROM 724 WHERE port_no <> 3").arg(SqlString(userPath)));
    // Execute returns the number of rows copied: the fixture's 5 less port 3.
    EXPECT_EQ(copied, 4);

    Database user = Database::Open(userPath);
    const QList<FieldDef> fields = user.TableFields(QStringLiteral("724"));
    const QList<FieldDef> source = templ.TableFields(QStringLiteral("724"));
    ASSERT_EQ(fields.size(), source.size());
    for (int i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].name, source[i].name);
        EXPECT_EQ(fields[i].type, source[i].type);
        EXPECT_EQ(fields[i].size, source[i].size);
        EXPECT_FALSE(fields[i].primaryKey) << "a make-table copies no key";
        EXPECT_FALSE(fields[i].defaultValue.isValid()) << "nor defaults";
    }
    Recordset rs = user.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(Ints(Column(rs, QStringLiteral("port_no"))), (QList<int>{1, 2, 4, 5}));
    rs.FindFirst(QStringLiteral("port_no = 5"));
    EXPECT_EQ(rs.Value(QStringLiteral("name")).toString(), QStringLiteral("Delta"));
    EXPECT_EQ(rs.Value(QStringLiteral("use")).toInt(), -1);

    // into the same file, then refused when the table exists
    EXPECT_EQ(templ.Execute(QStringLiteral("SELECT * INTO copy_724 FROM 724")), 5);
    EXPECT_EQ(ErrorOf([&] { templ.Execute(QStringLiteral("SELECT * INTO 724 IN %1 FROM 724").arg(SqlString(userPath))); }),
              runtime::ErrObjectExists);
    const QString missing = Path(QStringLiteral("missing.zvk"));
    EXPECT_EQ(ErrorOf([&] { templ.Execute(QStringLiteral("SELECT * INTO 724 IN %1 FROM 724").arg(SqlString(missing))); }),
              runtime::ErrFileNotFound);
    // The failed statement must not leave an empty database file at the path it was given.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace
