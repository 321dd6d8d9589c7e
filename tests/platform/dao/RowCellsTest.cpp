// A recordset keeps its rows as the file gives them and makes a value only when a cell is read; a
// row written once gets new cells, a row written again holds values, and a row read again (the file
// changed) gets new cells in a new block. Whichever way a row was last read, every kind of cell must
// read as it did when the recordset was opened.
#include "DaoFixture.h"
#include "support/StoredNull.h"

#include <QDateTime>

using namespace dao;
using daotest::DaoTest;

namespace {

struct CellCase {
    const char *what;
    const char *column;
    const char *stored; // SQL literal written by plain SQLite
    QVariant expected;
    bool assignable; // the value can be written back through the recordset as it reads
};

const QString LongText = QString(300, QLatin1Char('x')) + QStringLiteral("end");

const CellCase CellCases[] = {
    {"a Null text", "t", "NULL", Null, true},
    {"an empty text", "t", "''", QString(QLatin1String("")), true},
    {"a text beyond ASCII", "t", "'Größe ☎ 7'", QStringLiteral("Größe ☎ 7"), true},
    {"a long text", "m", nullptr, LongText, true},
    {"a number in a field of no known type", "b", "2.5", QStringLiteral("2.5"), true},
    {"binary data", "b", "X'00FF10'", QByteArray("\x00\xff\x10", 3), false},
    {"a whole number", "l", "-70000", -70000, true},
    {"a number beyond 32 bits", "l", "5000000000", QVariant(qint64(5000000000)), false},
    {"a fraction in a whole-number field", "l", "2.5", 2.5, false},
    {"a text in a whole-number field", "l", "'abc'", QStringLiteral("abc"), false},
    {"a single", "s", "1.5", 1.5f, true},
    {"a double", "d", "0.1", 0.1, true},
    {"a Yes stored as 1", "y", "1", -1, true},
    {"a date", "dt", "'2024-02-29 13:14:15'", QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15)), true},
};

class RowCellsTest : public DaoTest {
protected:
    QString MakeCells()
    {
        QByteArray sql = "CREATE TABLE cells (id LONG PRIMARY KEY, t TEXT(20), m LONGTEXT, b OPAQUE, l LONG, "
                         "s SINGLE, d DOUBLE, y YESNO, dt DATETIME, other SHORT);";
        for (int i = 0; i < int(std::size(CellCases)); ++i) {
            const CellCase &c = CellCases[i];
            const QByteArray stored = c.stored ? QByteArray(c.stored) : "'" + LongText.toUtf8() + "'";
            sql += QByteArray("INSERT INTO cells (id, other, ") + c.column + ") VALUES (" + QByteArray::number(i) + ", 0, " +
                   stored + ");";
        }
        return MakeDb(QStringLiteral("cells.zvk"), sql.constData());
    }

    static void ExpectCell(Recordset &rs, const CellCase &c, const char *when)
    {
        const QVariant v = rs.Value(QString::fromLatin1(c.column));
        EXPECT_EQ(v.typeId(), c.expected.typeId()) << c.what << ", " << when;
        EXPECT_EQ(v, c.expected) << c.what << ", " << when << ": " << v.toString().toStdString();
    }

    static void Find(Recordset &rs, int id)
    {
        rs.FindFirst(QStringLiteral("id = %1").arg(id));
        ASSERT_FALSE(rs.NoMatch()) << id;
    }
};

TEST_F(RowCellsTest, EveryKindOfCellReadsTheSameHoweverItsRowWasLastRead)
{
    const QString path = MakeCells();
    Database db = Database::Open(path);
    Database other = Database::Open(path);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM cells"));
    const int n = int(std::size(CellCases));

    for (int i = 0; i < n; ++i) {
        const CellCase &c = CellCases[i];
        Find(rs, i);
        ExpectCell(rs, c, "as opened");
        for (int write = 1; write <= 2; ++write) { // new cells, then held values
            rs.Edit();
            rs.SetValue(QStringLiteral("other"), write);
            ExpectCell(rs, c, "in the edit buffer");
            rs.Update();
            Find(rs, i);
            ExpectCell(rs, c, write == 1 ? "after one write of another field" : "after two writes");
            EXPECT_EQ(rs.Value(QStringLiteral("other")).toInt(), write) << c.what;
        }
    }

    // The file changes under a recordset: the rows are read again into a new block, while an edit
    // begun before keeps reading its row as it was at Edit.
    rs = db.OpenRecordset(QStringLiteral("SELECT * FROM cells"));
    for (int i = 0; i < n; ++i) {
        const CellCase &c = CellCases[i];
        Find(rs, i);
        rs.Edit();
        other.Execute(QStringLiteral("UPDATE cells SET other = %1").arg(10 + i));
        EXPECT_EQ(rs.RecordCount(), n);
        ExpectCell(rs, c, "in an edit buffer whose row was read again");
        EXPECT_EQ(rs.Value(QStringLiteral("other")).toInt(), i == 0 ? 2 : 10 + i - 1) << c.what;
        rs.CancelUpdate();
        ExpectCell(rs, c, "read again");
        EXPECT_EQ(rs.Value(QStringLiteral("other")).toInt(), 10 + i) << c.what;
    }

    // A value written through the recordset into its own field reads back as written, from the
    // recordset and from the file.
    Recordset fresh = db.OpenRecordset(QStringLiteral("SELECT * FROM cells"));
    for (int i = 0; i < n; ++i) {
        const CellCase &c = CellCases[i];
        if (!c.assignable)
            continue;
        Find(fresh, i);
        fresh.Edit();
        fresh.SetValue(QString::fromLatin1(c.column), c.expected);
        fresh.Update();
        Find(fresh, i);
        ExpectCell(fresh, c, "written back");
        Recordset reread = other.OpenRecordset(QStringLiteral("SELECT * FROM cells WHERE id = %1").arg(i));
        ExpectCell(reread, c, "written back, read from the file");
    }
}

// Rows of a whole table come in key order, and finds on the key search the ordered rows; every change
// that can break the order (the key edited, a row added, keys changed in the file) must leave finds
// forwards and backwards finding exactly the rows a walk finds.
TEST_F(RowCellsTest, FindsOnTheKeyAgreeWithAWalkThroughEveryChangeOfTheOrder)
{
    const QString path = MakeDb(QStringLiteral("keys.zvk"), R"SQL(
        CREATE TABLE item (id LONG PRIMARY KEY, name TEXT(20));
        INSERT INTO item VALUES (5, 'e'); INSERT INTO item VALUES (1, 'a'); INSERT INTO item VALUES (9, 'i');
        INSERT INTO item VALUES (3, 'c'); INSERT INTO item VALUES (7, 'g'); INSERT INTO item VALUES (2, 'b');)SQL");
    Database db = Database::Open(path);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM item"));

    auto expectFinds = [&](const char *when) {
        QList<int> walk; // the ids in recordset order
        for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext())
            walk << rs.Value(0).toInt();
        for (int at = 0; at < int(walk.size()); ++at) {
            for (int id = -1; id <= 20; ++id) {
                const int pos = int(walk.indexOf(id));
                const QString criteria = QStringLiteral("id = %1").arg(id);
                rs.FindFirst(criteria);
                EXPECT_EQ(rs.NoMatch() ? -1 : rs.AbsolutePosition(), pos) << when << " FindFirst " << id;
                rs.FindLast(criteria);
                EXPECT_EQ(rs.NoMatch() ? -1 : rs.AbsolutePosition(), pos) << when << " FindLast " << id;
                rs.MoveFirst();
                rs.Move(at);
                rs.FindNext(criteria);
                EXPECT_EQ(rs.NoMatch() ? -1 : rs.AbsolutePosition(), pos > at ? pos : -1)
                    << when << " FindNext " << id << " from " << at;
                rs.MoveFirst();
                rs.Move(at);
                rs.FindPrevious(criteria);
                EXPECT_EQ(rs.NoMatch() ? -1 : rs.AbsolutePosition(), pos >= 0 && pos < at ? pos : -1)
                    << when << " FindPrevious " << id << " from " << at;
            }
        }
    };

    expectFinds("opened");
    rs.FindFirst(QStringLiteral("id = 3"));
    rs.Edit();
    rs.SetValue(0, 11);
    rs.Update();
    expectFinds("a key edited");
    rs.AddNew();
    rs.SetValue(0, 0);
    rs.Update();
    expectFinds("a smaller key added at the end");

    Recordset other = db.OpenRecordset(QStringLiteral("SELECT * FROM item"));
    other.FindFirst(QStringLiteral("id = 9"));
    other.Delete();
    expectFinds("a row deleted elsewhere");
    db.Execute(QStringLiteral("UPDATE item SET id = 18 WHERE id = 2"));
    db.Execute(QStringLiteral("UPDATE item SET id = 13 WHERE id = 7"));
    expectFinds("keys changed in the file");
}

} // namespace
