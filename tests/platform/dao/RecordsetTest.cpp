// Recordset semantics: finds, walks, writes, typed fields, other connections, transactions.
#include "DaoFixture.h"
#include "support/StoredNull.h"

#include <QDateTime>

using namespace dao;
using daotest::DaoTest;

namespace {

// Finds go forward or back from the current row, while FindFirst and FindLast start from an end.
// Ports 2, 3 and 4 match the first criteria; port 5 does not, so the fourth find fails and port 4
// stays current.
TEST_F(DaoTest, FindsWalkInRecordsetOrderAndAFailedFindKeepsTheRow)
{
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"), 2);

    rs.FindFirst(QStringLiteral("device >= 2"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(0).toInt(), 2);
    rs.FindNext(QStringLiteral("device >= 2"));
    EXPECT_EQ(rs.Value(0).toInt(), 3);
    rs.FindNext(QStringLiteral("device >= 2"));
    EXPECT_EQ(rs.Value(0).toInt(), 4);
    rs.FindNext(QStringLiteral("device >= 2"));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.Value(0).toInt(), 4) << "a failed find leaves the current row where it was";

    // The search starts at the last row, although the failed find left port 4 current.
    rs.FindLast(QStringLiteral("use = true"));
    EXPECT_EQ(rs.Value(0).toInt(), 5);
    rs.FindPrevious(QStringLiteral("use = true"));
    EXPECT_EQ(rs.Value(0).toInt(), 3) << "the file holds 1 for True on port 3";
    rs.FindPrevious(QStringLiteral("use = true"));
    EXPECT_EQ(rs.Value(0).toInt(), 1);

    // After a failed find NoMatch is the one sign of it: the fields still read from the old row,
    // here port 1, and a caller that skips the test would work on that row.
    rs.FindFirst(QStringLiteral("port_no = 99"));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("name")).toString(), QStringLiteral("Alpha"));
    rs.MoveNext(); // a walk continues from the row the last find left current
    EXPECT_EQ(rs.Value(0).toInt(), 2);
}

TEST_F(DaoTest, CriteriaFollowTheExpressionRules)
{
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    // Each pair gives a criteria text and the port_no of the first row it finds. They cover text
    // compared without regard to case, numbers against text both ways, and names in brackets or
    // spelled like keywords. In Like, ? stands for exactly one character, so 'ALPHA?' passes over
    // "Alpha" and finds port 4. Is Not Null accepts empty text at port 2, which the longer test
    // with <> '' leaves out.
    const std::pair<const char *, int> cases[] = {
        {"port_no =3", 3},
        {"name = 'gamma'", 3},
        {"name = \"DELTA\"", 5},
        {"name like 'ALPHA?'", 4},
        {"tenant1_no = '202'", 2},
        {"tenant1_no = 201", 1},
        {"port_no = '4'", 4},
        {"start <= 5 and end >= 9 and index <> 255", 5},
        {"(device = 0 or device = 255) and not (name like 'd*')", 4},
        {"tenant2_no <> Null and tenant2_no <> ''", 5},
        {"tenant2_no Is Not Null", 2},
        {"tenant1_no Is Null", 3},
        {"use = False and device > 2", 4},
        {"[My Field] = 'W'", 5},
        {"NAME = 'beta'", 2},
        {"device = -1 or port_no = 1", 1},
    };
    for (const auto &[criteria, expected] : cases) {
        // FindFirst starts from the top each time, so no case depends on the row the last one
        // left.
        rs.FindFirst(QString::fromUtf8(criteria));
        EXPECT_FALSE(rs.NoMatch()) << criteria;
        EXPECT_EQ(rs.Value(0).toInt(), expected) << criteria;
    }
    // A comparison "= Null" matches no row, and neither does its negation. Text has to match in
    // full, so 'alph' does not find Alpha, and 202.5 is not rounded to find 202.
    for (const char *never : {"tenant2_no = Null", "not (tenant2_no = Null)", "name = 'alph'", "tenant1_no = 202.5"}) {
        rs.FindFirst(QString::fromUtf8(never));
        EXPECT_TRUE(rs.NoMatch()) << never;
    }
}

// A criteria text that cannot be read is an error and not a failed find. NoMatch stays false and
// port 3 stays current after the four attempts, as the find before them left it.
TEST_F(DaoTest, BadCriteriaRaiseAndChangeNothing)
{
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    rs.FindFirst(QStringLiteral("port_no = 3"));
    // The quote inside the name ends the text early and leaves Brien' over, which cannot be
    // parsed.
    EXPECT_EQ(ErrorOf([&] { rs.FindFirst(QStringLiteral("name = 'O'Brien'")); }), runtime::ErrSyntaxInExpression);
    EXPECT_EQ(ErrorOf([&] { rs.FindNext(QStringLiteral("name = 'abc")); }), runtime::ErrSyntaxInExpression);
    EXPECT_EQ(ErrorOf([&] { rs.FindFirst(QStringLiteral("port_no = ")); }), runtime::ErrSyntaxInExpression);
    // The text parses, but the field does not exist, so the code differs from that of a syntax
    // error.
    EXPECT_EQ(ErrorOf([&] { rs.FindFirst(QStringLiteral("nosuch = 1")); }), runtime::ErrUnknownName);
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(0).toInt(), 3);
}

TEST_F(DaoTest, PositionAndFieldAccess)
{
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no <= 3"));
    EXPECT_EQ(rs.RecordCount(), 3) << "exact before MoveLast";
    EXPECT_FALSE(rs.BOF());
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    rs.MoveLast();
    EXPECT_EQ(rs.Value(0).toInt(), 3);
    // The bookmark is taken on port 3 and used after the recordset has run off its front.
    const QVariant mark = rs.Bookmark();
    rs.MovePrevious();
    rs.MovePrevious();
    // From port 3 the first two steps reach 2 and 1; this third one goes before the first row,
    // which sets BOF without raising.
    rs.MovePrevious();
    EXPECT_TRUE(rs.BOF());
    EXPECT_EQ(ErrorOf([&] { rs.Value(0); }), runtime::ErrNoCurrentRecord);
    // A bookmark works without a current row to start from.
    rs.SetBookmark(mark);
    EXPECT_EQ(rs.Value(0).toInt(), 3);
    rs.Move(-2);
    EXPECT_EQ(rs.Value(0).toInt(), 1);
    rs.MoveNext();
    rs.MoveNext();
    // The step past the last row is allowed and sets EOF; the next one, from EOF, raises.
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF());
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), runtime::ErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.Value(QStringLiteral("name")); }), runtime::ErrNoCurrentRecord);

    rs.MoveFirst();
    EXPECT_EQ(rs.FieldCount(), 10);
    // Fields are looked up without regard to case, but Name gives the spelling of the file.
    EXPECT_EQ(rs.Fields(QStringLiteral("PORT_NO")).Name(), QStringLiteral("port_no"));
    EXPECT_EQ(rs.Fields(QStringLiteral("my field")).Value().toString(), QStringLiteral("x"));
    EXPECT_EQ(rs.Fields(4).Type(), Text);
    EXPECT_EQ(rs.Fields(4).Size(), 18);
    EXPECT_EQ(rs.Fields(3).Type(), Byte);
    EXPECT_EQ(rs.Fields(5).Value(), QVariant(-1)) << "Yes/No reads -1";
    EXPECT_FALSE(rs.Fields(2).Value().isValid()) << "Null";
    EXPECT_EQ(rs.Value(3).toString(), QStringLiteral("1"));
    // Ten fields are numbered 0 to 9, so 10 is the first number out of range.
    EXPECT_EQ(ErrorOf([&] { rs.Fields(10); }), runtime::ErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs.Fields(QStringLiteral("nosuch")); }), runtime::ErrItemNotFound);

    Recordset empty = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 99"));
    EXPECT_TRUE(empty.EOF());
    // With no rows both ends are reported at once, and a move to the last row raises instead of
    // doing nothing.
    EXPECT_TRUE(empty.BOF());
    EXPECT_EQ(empty.RecordCount(), 0);
    EXPECT_EQ(ErrorOf([&] { empty.MoveLast(); }), runtime::ErrNoCurrentRecord);
}

TEST_F(DaoTest, AddNewAppendsWithoutMakingTheRowCurrent)
{
    Database db = Database::Open(fixture);
    Database other = Database::Open(fixture);
    // No row has this number yet, so the recordset is open but empty, and the new row is the first
    // it gets.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 100"));
    ASSERT_TRUE(rs.EOF());
    rs.AddNew();
    // Between AddNew and Update, Value reads the row being built, even though the recordset has no
    // current row.
    EXPECT_EQ(rs.Value(QStringLiteral("device")).toInt(), 7) << "the table default shows in the new row";
    rs.Fields(QStringLiteral("port_no")) = 100;
    rs.SetValue(QStringLiteral("name"), QStringLiteral("new"));
    rs.Update();
    EXPECT_TRUE(rs.EOF()) << "the new row is not made current";
    EXPECT_EQ(ErrorOf([&] { rs.Value(0); }), runtime::ErrNoCurrentRecord);
    // The added row counts at once although EOF is still true; a find or a move is needed to reach
    // it.
    EXPECT_EQ(rs.RecordCount(), 1);

    rs.FindFirst(QStringLiteral("port_no = 100"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("device")).toInt(), 7);
    EXPECT_EQ(rs.Value(QStringLiteral("use")).toInt(), 0);
    EXPECT_FALSE(rs.Value(QStringLiteral("tenant1_no")).isValid());

    // The second connection finds the row, so Update wrote it to the file. The query, too,
    // compares text without regard to case: 'NEW' finds "new".
    Recordset seen = other.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE name = 'NEW'"));
    EXPECT_EQ(Ints(Column(seen, QStringLiteral("port_no"))), QList<int>{100});

    // On a recordset with rows the current row stays too.
    Recordset all = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    all.FindFirst(QStringLiteral("port_no = 2"));
    all.AddNew();
    all.SetValue(0, 101);
    all.Update();
    EXPECT_EQ(all.Value(0).toInt(), 2);
    // Added rows go to the end of the open recordset.
    all.MoveLast();
    EXPECT_EQ(all.Value(0).toInt(), 101);

    // A key that exists already is refused and nothing is written.
    all.AddNew();
    all.SetValue(0, 1);
    // SetValue takes the duplicate key; the conflict shows when Update tries to write the row.
    EXPECT_EQ(ErrorOf([&] { all.Update(); }), runtime::ErrDuplicateKey);
    // The refused row is still pending after the error and has to be dropped explicitly.
    all.CancelUpdate();
    // Five rows from the start plus 100 and 101; the refused one does not count.
    EXPECT_EQ(all.RecordCount(), 7);
}

TEST_F(DaoTest, EditedValuesAreFoundAgain)
{
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    // Values can be set only between Edit or AddNew and Update.
    EXPECT_EQ(ErrorOf([&] { rs.SetValue(1, QStringLiteral("x")); }), runtime::ErrUpdateWithoutEdit);
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), runtime::ErrUpdateWithoutEdit);

    rs.FindFirst(QStringLiteral("port_no = 2"));
    rs.Edit();
    // Changing the key is the hard case: Update has to address the row in the file by its old key
    // 2, and the recordset has to know it as 20 from then on.
    rs.SetValue(QStringLiteral("port_no"), 20);
    rs.SetValue(QStringLiteral("name"), QStringLiteral("Renumbered"));
    rs.Update();
    EXPECT_EQ(rs.Value(0).toInt(), 20);
    // Finds have to go by the new values, so the old number must not match any more.
    rs.FindFirst(QStringLiteral("port_no = 2"));
    EXPECT_TRUE(rs.NoMatch());
    rs.MoveFirst();
    rs.FindFirst(QStringLiteral("port_no = 20 and name = 'renumbered'"));
    EXPECT_FALSE(rs.NoMatch());

    // Assigning one field to another copies the value.
    Recordset source = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 5"));
    rs.FindFirst(QStringLiteral("port_no = 3"));
    rs.Edit();
    // Both sides are field objects. The assignment writes the source's value into the edited row;
    // it does not make the left side refer to the other recordset, and the source keeps its value.
    rs.Fields(QStringLiteral("name")) = source.Fields(QStringLiteral("name"));
    rs.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("name")).toString(), QStringLiteral("Delta"));
    EXPECT_EQ(source.Fields(QStringLiteral("name")).Value().toString(), QStringLiteral("Delta"));

    // A move abandons an edit.
    rs.Edit();
    rs.SetValue(QStringLiteral("name"), QStringLiteral("lost"));
    // The move drops the pending edit without an error, so nothing is written and the find below
    // has nothing to match.
    rs.MoveFirst();
    rs.FindFirst(QStringLiteral("name = 'lost'"));
    EXPECT_TRUE(rs.NoMatch());

    Database other = Database::Open(fixture);
    Recordset check = other.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 20"));
    EXPECT_EQ(check.Value(QStringLiteral("name")).toString(), QStringLiteral("Renumbered"));
}

// A recordset stays usable when its rows are deleted behind its back: the count drops, rows can
// still be added, and a walk passes over the gaps.
TEST_F(DaoTest, RecordsetSurvivesADeleteOfItsRows)
{
    Database db = Database::Open(fixture);
    // The rewrite save: open the rows, delete them with a statement, add the new rows through the
    // recordset opened before the delete.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE device >= 2"));
    ASSERT_FALSE(rs.EOF());
    // Ports 2, 3 and 4 go, which is all that rs held; it has to show this without being reopened.
    db.Execute(QStringLiteral("DELETE * FROM 724 WHERE device >= 2"));
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.EOF());
    rs.FindFirst(QStringLiteral("port_no = 3"));
    EXPECT_TRUE(rs.NoMatch());
    for (int port : {30, 31}) {
        rs.AddNew();
        rs.SetValue(0, port);
        // The value 2 also meets the condition of the recordset's own query.
        rs.SetValue(QStringLiteral("device"), 2);
        rs.Update();
    }
    rs.FindFirst(QStringLiteral("port_no = 31"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(Ints(Column(rs, QStringLiteral("port_no"))), (QList<int>{30, 31}));

    // A walk on another recordset: the current row deleted by a statement of another connection.
    Recordset walk = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    // The walk now covers 1, 5, 30 and 31 and stands on 5, so the statement below takes the
    // current row and the one after it.
    walk.FindFirst(QStringLiteral("port_no = 5"));
    Database other = Database::Open(fixture);
    other.Execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 5 or port_no = 30"));
    // Reading a deleted row raises a code of its own. The place is kept, so it is neither EOF nor
    // a silent step to a neighbour.
    EXPECT_EQ(ErrorOf([&] { walk.Value(0); }), runtime::ErrRecordDeleted);
    EXPECT_FALSE(walk.EOF());
    walk.MoveNext();
    EXPECT_EQ(walk.Value(0).toInt(), 31) << "the deleted rows are skipped";
    walk.MoveNext();
    EXPECT_TRUE(walk.EOF());
    EXPECT_EQ(Ints(Column(walk, QStringLiteral("port_no"))), (QList<int>{1, 31}));
}

TEST_F(DaoTest, ChangesOfOtherConnectionsAreSeenAtOnce)
{
    Database a = Database::Open(fixture);
    Database b = Database::Open(fixture);
    Recordset ra = a.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    Recordset rb = b.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    // Both recordsets stand on the same row before the write, so the check below shows a row
    // refreshed in place, with no move between.
    rb.FindFirst(QStringLiteral("port_no = 1"));
    ra.FindFirst(QStringLiteral("port_no = 1"));
    ra.Edit();
    ra.SetValue(QStringLiteral("name"), QStringLiteral("changed"));
    ra.Update();
    EXPECT_EQ(rb.Value(QStringLiteral("name")).toString(), QStringLiteral("changed"));
    rb.FindFirst(QStringLiteral("name = 'CHANGED'"));
    EXPECT_FALSE(rb.NoMatch());
    // both keep writing without waiting for each other
    rb.Edit();
    rb.SetValue(QStringLiteral("device"), 42);
    rb.Update();
    ra.AddNew();
    ra.SetValue(0, 50);
    ra.Update();
    // The AddNew left port 1 current in ra, so this reads the value the other connection has just
    // written there.
    EXPECT_EQ(ra.Value(QStringLiteral("device")).toInt(), 42);
    Recordset fresh = b.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 50"));
    EXPECT_EQ(fresh.RecordCount(), 1);
}

// A loader reads one table while a saver writes another on the same file: the reader keeps its place,
// and writes to its own table (by any connection, any spelling of the name) still reach it.
TEST_F(DaoTest, AReaderOfOneTableFollowsItsTableWhileAnotherIsWritten)
{
    Database a = Database::Open(fixture);
    Database b = Database::Open(fixture);
    Recordset reader = a.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT"));
    Recordset writer = a.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    QStringList texts;
    for (; !reader.EOF(); reader.MoveNext()) {
        texts << reader.Value(QStringLiteral("text")).toString();
        // The number of texts read so far serves as the port number: ABC goes to port 1, abc to
        // port 2 and Zed to port 3. The writes fall between the reader's steps and must make it
        // neither skip nor repeat a row.
        writer.FindFirst(QStringLiteral("port_no = ") + QString::number(texts.size()));
        writer.Edit();
        writer.SetValue(QStringLiteral("name"), texts.last());
        writer.Update();
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("ABC"), QStringLiteral("abc"), QStringLiteral("Zed")}));

    reader.MoveFirst();
    // Execute returns the number of rows changed. The table is written in lower case here and in
    // capitals in the reader's query, and the change still has to reach the reader.
    EXPECT_EQ(b.Execute(QStringLiteral("UPDATE tree_text SET text = 'new' WHERE mmc_no = 830")), 1);
    EXPECT_EQ(reader.Value(QStringLiteral("text")).toString(), QStringLiteral("new"));
    Recordset other = b.OpenRecordset(QStringLiteral("SELECT * FROM Tree_Text"));
    other.FindFirst(QStringLiteral("mmc_no = 724"));
    other.Edit();
    other.SetValue(QStringLiteral("kind"), 9);
    other.Update();
    reader.FindFirst(QStringLiteral("kind = 9"));
    EXPECT_FALSE(reader.NoMatch()) << "a row edited through another recordset is seen";
    b.Execute(QStringLiteral("DELETE FROM TREE_TEXT WHERE mmc_no = 100"));
    EXPECT_EQ(reader.RecordCount(), 2) << "a row deleted through another connection vanishes";
    // The transaction belongs to connection a, which the writer uses too, so its edit is undone
    // with it.
    a.BeginTrans();
    writer.FindFirst(QStringLiteral("port_no = 1"));
    writer.Edit();
    writer.SetValue(QStringLiteral("name"), QStringLiteral("rolled"));
    writer.Update();
    a.Rollback();
    Recordset check = b.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 1"));
    // ABC is the name the loop above gave port 1; the rollback goes back to that and no further.
    EXPECT_EQ(check.Value(QStringLiteral("name")).toString(), QStringLiteral("ABC"));
    writer.FindFirst(QStringLiteral("port_no = 1"));
    EXPECT_EQ(writer.Value(QStringLiteral("name")).toString(), QStringLiteral("ABC")) << "a rollback reaches the writer";
}

// A refused value is named by its table, the field's place (from 1) and the value, never by the
// field's name in the file: the messages a user reads are made of these words.
TEST_F(DaoTest, ARefusedValueIsNamedByItsTableFieldPlaceAndValue)
{
    // The last member holds the text expected after "Table typed, field N: ".
    const struct {
        const char *field;
        QVariant value;
        const char *words;
    } cases[] = {
        {"t", QStringLiteral("12345678901234567890"),
         "the text \"12345678901234567890\" has 20 characters, more than the 18 the field holds"},
        {"b", 256, "256 is outside the field's range (0 to 255)"},
        {"b", QStringLiteral("abc"), "\"abc\" is not a number, and the field holds numbers"},
    };
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM typed"));
    for (const auto &c : cases) {
        // The place is looked up by name, counting from 0 as Refused() does; the message counts
        // from 1, hence the + 1 below.
        int place = -1;
        for (int f = 0; f < rs.FieldCount(); ++f)
            if (rs.Fields(f).Name() == QLatin1String(c.field))
                place = f;
        rs.AddNew();
        try {
            rs.SetValue(QString::fromLatin1(c.field), c.value);
            // Reached only if SetValue did not raise.
            ADD_FAILURE() << c.field << " took the value";
        } catch (const DaoError &e) {
            ASSERT_TRUE(e.Refused()) << c.field;
            EXPECT_EQ(e.Refused()->field, place);
            EXPECT_EQ(e.Description(),
                      QStringLiteral("Table typed, field %1: %2.").arg(place + 1).arg(QString::fromUtf8(c.words)));
        }
        // Ends the pending row, so the next case starts with a new one.
        rs.CancelUpdate();
    }
    try {
        // A value set by a statement is held to the same range as one set through a recordset, and
        // the refusal is worded the same way.
        db.Execute(QStringLiteral("UPDATE typed SET b = 300"));
        ADD_FAILURE() << "the statement took 300";
    } catch (const DaoError &e) {
        ASSERT_TRUE(e.Refused());
        EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Table typed, field "))) << e.Description().toStdString();
    }
}

// One value offered to one field of the table "typed", with what should be stored or the code to
// be raised; 0 means it is accepted.
struct FitCase {
    const char *field;
    QVariant value;
    QVariant stored; // invalid together with error != 0
    int error;
};

TEST_F(DaoTest, TypedFieldsConvertOrRefuseAndKeepTheirValue)
{
    // Values sit on both sides of each limit: 255 fits b and 256 does not, 2147483647 fits l and
    // one more does not. Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4,
    // while 254.5 becomes 254. The c field keeps four decimals, y stores -1 for true and for 1,
    // and empty text is a value for t but not a number for b.
    const FitCase cases[] = {
        {"b", 255, 255, 0},
        {"b", 256, {}, runtime::ErrOverflow},
        {"b", -1, {}, runtime::ErrOverflow},
        {"b", QStringLiteral("abc"), {}, runtime::ErrDataTypeConversion},
        {"b", QStringLiteral(""), {}, runtime::ErrDataTypeConversion},
        {"b", QStringLiteral(" 12 "), 12, 0},
        {"b", 2.5, 2, 0},
        {"b", 3.5, 4, 0},
        {"b", QStringLiteral("254.5"), 254, 0},
        {"i", -32768, -32768, 0},
        {"i", 40000, {}, runtime::ErrOverflow},
        {"i", short(5), 5, 0},
        {"l", 2147483647.0, 2147483647, 0},
        {"l", 2147483648.0, {}, runtime::ErrOverflow},
        {"s", QStringLiteral("1.25"), 1.25f, 0},
        {"d", 0.1, 0.1, 0},
        {"c", 1.23456, 1.2346, 0},
        {"t", QStringLiteral("123456789012345678"), QStringLiteral("123456789012345678"), 0},
        {"t", QStringLiteral("12345678901234567890"), {}, runtime::ErrFieldTooSmall},
        {"t", 255, QStringLiteral("255"), 0},
        {"t", QStringLiteral(""), QStringLiteral(""), 0},
        {"m", QString(3000, QLatin1Char('x')), QString(3000, QLatin1Char('x')), 0},
        {"y", true, -1, 0},
        {"y", 1, -1, 0},
        {"y", 0, 0, 0},
        {"y", QStringLiteral("maybe"), {}, runtime::ErrDataTypeConversion},
        {"dt", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), 0},
        {"dt", QStringLiteral("2024-05-06"), QDateTime(QDate(2024, 5, 6), QTime(0, 0)), 0},
        {"dt", QStringLiteral("soon"), {}, runtime::ErrDataTypeConversion},
    };
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM typed"));
    for (const FitCase &c : cases) {
        const QString field = QString::fromUtf8(c.field);
        // Emptying the table leaves each case with a single row and, as checked below, lets the
        // counter begin at 1 again.
        db.Execute(QStringLiteral("DELETE * FROM typed"));
        rs.AddNew();
        // The 77 is a witness: it has to survive a refusal in another field. For cases on l itself
        // it is the old value that a refusal must leave in place.
        rs.SetValue(QStringLiteral("l"), 77);
        EXPECT_EQ(ErrorOf([&] { rs.SetValue(field, c.value); }), c.error) << c.field << " " << c.value.toString().toStdString();
        if (c.error) {
            // The new row had no value in the refused field, so it still reads Null, except for l,
            // which holds 77.
            EXPECT_EQ(rs.Value(field).isValid(), field == u"l") << "the field keeps its value";
        }
        rs.Update(); // still writes the other fields
        // The added row is not current after Update, so it has to be moved to before it can be
        // read.
        rs.MoveFirst();
        EXPECT_EQ(rs.Value(QStringLiteral("id")).toInt(), 1) << "the counter starts at 1";
        if (field != u"l") {
            EXPECT_EQ(rs.Value(QStringLiteral("l")).toInt(), 77) << c.field;
        }
        if (!c.error) {
            EXPECT_EQ(rs.Value(field), c.stored) << c.field << " " << c.value.toString().toStdString();
            // and reads the same through a fresh recordset
            Recordset again = db.OpenRecordset(QStringLiteral("SELECT * FROM typed"));
            EXPECT_EQ(again.Value(field), c.stored) << c.field;
        } else if (field != u"l") {
            EXPECT_FALSE(rs.Value(field).isValid()) << c.field;
        }
    }

    // On Edit a refused value keeps the old one; Null into a number field stores Null.
    rs.MoveFirst();
    rs.Edit();
    EXPECT_EQ(ErrorOf([&] { rs.SetValue(QStringLiteral("l"), QStringLiteral("x")); }), runtime::ErrDataTypeConversion);
    EXPECT_EQ(rs.Value(QStringLiteral("l")).toInt(), 77);
    // Null is accepted where the text "x" was refused, and clears the field.
    rs.SetValue(QStringLiteral("b"), Null);
    rs.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("l")).toInt(), 77);
    EXPECT_FALSE(rs.Value(QStringLiteral("b")).isValid());

    // The counter takes the next number.
    rs.AddNew();
    rs.Update();
    // The row just added is again not current; it is the last one.
    rs.MoveLast();
    EXPECT_EQ(rs.Value(QStringLiteral("id")).toInt(), 2);
}

// Transactions nest. The inner Rollback takes back its own UPDATE, the outer one the added row,
// the edit and the delete, whether they were made through a recordset or by a statement.
TEST_F(DaoTest, RollbackUndoesEverythingSinceBeginTrans)
{
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    // Ending a transaction that was never begun is an error and not a quiet no-op.
    EXPECT_EQ(ErrorOf([&] { db.CommitTrans(); }), runtime::ErrNoTransaction);
    EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), runtime::ErrNoTransaction);

    db.BeginTrans();
    rs.AddNew();
    rs.SetValue(0, 60);
    rs.Update();
    rs.FindFirst(QStringLiteral("port_no = 1"));
    rs.Edit();
    rs.SetValue(QStringLiteral("name"), QStringLiteral("edited"));
    rs.Update();
    db.Execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 4"));
    db.BeginTrans(); // nested
    // Touches every row, so a single one that the inner rollback missed would show in the query
    // for 99.
    db.Execute(QStringLiteral("UPDATE 724 SET device = 99"));
    db.Rollback();
    Recordset inside = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE device = 99"));
    EXPECT_TRUE(inside.EOF()) << "the inner rollback undid the inner work only";
    // Five rows, plus port 60, minus port 4: the outer work is still in force.
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM 724")).RecordCount(), 5);
    db.Rollback();
    EXPECT_EQ(db.TransactionLevel(), 0);

    Recordset after = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(Ints(Column(after, QStringLiteral("port_no"))), (QList<int>{1, 2, 3, 4, 5}));
    after.MoveFirst();
    EXPECT_EQ(after.Value(QStringLiteral("name")).toString(), QStringLiteral("Alpha"));
    // the recordset used inside the transaction no longer shows the undone row and edit
    rs.FindFirst(QStringLiteral("port_no = 60"));
    EXPECT_TRUE(rs.NoMatch());
    rs.FindFirst(QStringLiteral("port_no = 1"));
    EXPECT_EQ(rs.Value(QStringLiteral("name")).toString(), QStringLiteral("Alpha"));

    db.BeginTrans();
    db.Execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 1"));
    db.CommitTrans();
    Database other = Database::Open(fixture);
    // Read through another connection, so the commit is in the file: five rows less port 1.
    EXPECT_EQ(other.OpenRecordset(QStringLiteral("SELECT * FROM 724")).RecordCount(), 4);
}

// Handles copied from one another share a connection, so closing it through one closes it for all,
// and its recordsets with it.
TEST_F(DaoTest, ClosingEndsTheRecordsets)
{
    Database db = Database::Open(fixture);
    Database copy = db; // the same connection
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    copy.Close();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), runtime::ErrObjectInvalid);
    EXPECT_EQ(ErrorOf([&] { db.Execute(QStringLiteral("DELETE * FROM 724")); }), runtime::ErrObjectInvalid);
    // A recordset that was never opened raises the same code as one whose database was closed.
    Recordset closed;
    EXPECT_EQ(ErrorOf([&] { closed.EOF(); }), runtime::ErrObjectInvalid);
}

TEST_F(DaoTest, SnapshotIsReadOnly)
{
    Database db = Database::Open(fixture);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 724"), Snapshot);
    // The database itself is open for writing; here the kind of recordset forbids it, with the
    // same code as a read-only file.
    EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), runtime::ErrReadOnlyDatabase);
    EXPECT_EQ(ErrorOf([&] { rs.Edit(); }), runtime::ErrReadOnlyDatabase);
    EXPECT_EQ(rs.RecordCount(), 5);
}

} // namespace

namespace {

// Repeated finds on "field = value" are served by an index of the recordset; it has to agree with a
// plain walk through edits, added rows and rows deleted by a statement.
TEST_F(DaoTest, RepeatedEqualityFindsAgreeWithAWalkThroughEveryChange)
{
    // Sixty rows: grp runs through 0 to 4, twelve rows each, and the names through Name0 to Name6.
    const QString path = MakeDb(QStringLiteral("many.zvk"), R"SQL(
        CREATE TABLE item (id LONG PRIMARY KEY, grp SHORT, name TEXT(20));
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
        INSERT INTO item SELECT i, i % 5, 'Name' || (i % 7) FROM n;)SQL");
    Database db = Database::Open(path);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM item"));

    // A plain copy of the rows in memory. Each change below is made to the recordset or the file
    // and then to this list, which has to stay in the recordset's order because the walks compare
    // order too.
    struct Model {
        int id, grp;
        QString name;
    };
    std::vector<Model> model;
    for (int i = 1; i <= 60; ++i)
        model.push_back({i, i % 5, QStringLiteral("Name%1").arg(i % 7)});

    // Compares finds with the model: each group forwards and backwards, then a criteria with three
    // parts. The repeated finds on one field are what brings the index into use, so this runs
    // again after every kind of change.
    auto expectWalks = [&](const char *when) {
        for (int g = 0; g < 5; ++g) {
            QList<int> want, got, wantBack, gotBack;
            for (const Model &m : model)
                if (m.grp == g)
                    want << m.id;
            // The backward walk has to give the same rows exactly reversed.
            for (auto it = want.rbegin(); it != want.rend(); ++it)
                wantBack << *it;
            const QString criteria = QStringLiteral("grp = %1").arg(g);
            for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria))
                got << rs.Value(0).toInt();
            for (rs.FindLast(criteria); !rs.NoMatch(); rs.FindPrevious(criteria))
                gotBack << rs.Value(0).toInt();
            EXPECT_EQ(got, want) << when << " grp " << g;
            EXPECT_EQ(gotBack, wantBack) << when << " grp " << g;
        }
        QList<int> want, got;
        for (const Model &m : model)
            if (m.grp == 2 && m.id > 20 && m.name.compare(u"name3", Qt::CaseInsensitive) != 0)
                want << m.id;
        // The group is given as text although the field holds numbers, and the name in capitals,
        // so both have to compare as in a plain walk. On the first run this gives 22, 27, 32, 37,
        // 42, 47 and 57; 52 drops out because it is Name3.
        const QString criteria = QStringLiteral("grp = '2' and id > 20 and not name = 'NAME3'");
        for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria))
            got << rs.Value(0).toInt();
        EXPECT_EQ(got, want) << when << " conjunction";
    };

    expectWalks("opened");
    // Rows 7 and 12 leave group 2 for group 3. Row 33 is in group 3 already and changes its name
    // alone, so an index must neither lose it nor list it twice.
    for (int id : {7, 12, 33}) {
        rs.FindFirst(QStringLiteral("id = %1").arg(id));
        rs.Edit();
        rs.SetValue(QStringLiteral("grp"), 3);
        rs.SetValue(QStringLiteral("name"), QStringLiteral("name3"));
        rs.Update();
        for (Model &m : model)
            if (m.id == id)
                m = {id, 3, QStringLiteral("name3")};
    }
    expectWalks("after edits");
    for (int id : {100, 101}) {
        rs.AddNew();
        rs.SetValue(0, id);
        // A fractional type goes into a whole-number field; the row still has to be found by grp =
        // 2 and by grp = '2'.
        rs.SetValue(1, 2.0);
        rs.SetValue(2, QStringLiteral("added"));
        rs.Update();
        // Added rows come last in the recordset, so they go to the end of the model.
        model.push_back({id, 2, QStringLiteral("added")});
    }
    expectWalks("after AddNew");
    rs.FindFirst(QStringLiteral("name = 'ADDED'"));
    EXPECT_EQ(rs.Value(0).toInt(), 100);
    // The statement bypasses the recordset: the twelve rows of group 1 and row 101 go, and entries
    // kept for them must no longer be found. The walk for group 1 then expects an empty list.
    db.Execute(QStringLiteral("DELETE * FROM item WHERE grp = 1 or id = 101"));
    std::erase_if(model, [](const Model &m) { return m.grp == 1 || m.id == 101; });
    expectWalks("after DELETE");
}

} // namespace
