// The conversions of a 500M file to 500L and to 500MP, run whole on files made from the template.
#include "dbtools/conversion/ConvRun.h"

#include "ConvSources.h"
#include "shell/common/LangText.h"
#include "support/StoredNull.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace conversion;
using convsources::AddRow;
using convsources::HashOf;
using convsources::Rows;

namespace {

// Runs whole conversions of a small 500M file and reads the result back row by row. SetUp makes
// and fills the source file and opens it as db. A test then changes rows through Card, Number or
// plain SQL and calls Run, which closes db, converts into new.zvk and opens that as target. Port
// and Slot read only target, so they are of use after a successful Run, and the source has to be
// changed before it. The expected rows pin down where port numbers, cards and devices end up and
// what the check list says.
class Conv500MTest : public convsources::ConvFolderTest {
protected:
    void SetUp() override
    {
        ConvFolderTest::SetUp();
        source = UserFile(QStringLiteral("m.zvk"));
        convsources::MakeSource(templatePath, source, 2, 1);
        convsources::Fill500M(source);
        db = dao::Database::Open(source);
    }
    void TearDown() override
    {
        db.Close();
        target.Close();
        ConvFolderTest::TearDown();
    }
    // Works on cabinet 0 only. An UPDATE adds no row: the slot must already have one in table 999,
    // or the call changes nothing.
    void Card(int slot, int card)
    {
        db.Execute(QStringLiteral("UPDATE 999 SET card_id = %1 WHERE cabinet_no = 0 and slot_no = %2").arg(card).arg(slot));
    }
    // Replaces the row of the port instead of adding a second one, since Port later expects at
    // most one row per number. An empty string and Null are different inputs: the conversion can
    // drop a row with two empty numbers but keeps one with Null.
    void Number(int port, const QVariant &device, const QVariant &t1, const QVariant &t2)
    {
        db.Execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = %1").arg(port));
        AddRow(db, QStringLiteral("724"), {port, device, t1, t2});
    }
    ConvOutcome Run(int model, const CardMoves &cards = CardMoves{})
    {
        // Closed first, so that the hash and the conversion read a file the test itself no longer
        // holds open. It stays closed, so db can't be used after Run.
        db.Close();
        ConvRequest r;
        r.sourcePath = source;
        r.targetPath = UserFile(QStringLiteral("new.zvk"));
        r.templatePath = templatePath;
        r.checkListPath = UserFile(QStringLiteral("ResultConv.log"));
        r.sheetInfo = SheetInfoDb;
        r.sourceModel = 2;
        r.sourceCountry = 1;
        r.sourceCountryText = QStringLiteral("United States");
        r.sourcePasscode = QStringLiteral("1234");
        r.targetModel = model;
        r.cards = cards;
        // Compared below before the outcome is looked at: a failed conversion, too, must leave the
        // source byte for byte as it was.
        const QByteArray before = HashOf(source);
        const ConvOutcome outcome = RunConversion(r);
        EXPECT_EQ(HashOf(source), before);
        // After a failure target stays closed, which is why the tests assert ok before they read
        // rows.
        if (outcome.ok)
            target = dao::Database::Open(r.targetPath, dao::ReadOnly);
        return outcome;
    }
    // The row of a port: fields as text; empty when there is none.
    QStringList Port(const QString &table, int port)
    {
        const QList<QStringList> rows = Rows(target, table, QStringLiteral("port_no = %1").arg(port));
        EXPECT_LE(rows.size(), 1) << table.toStdString() << " " << port;
        return rows.isEmpty() ? QStringList() : rows.first();
    }
    // Cuts the row to cabinet, slot and card. Exactly one row is expected, because an emptied slot
    // keeps its row, with card 255.
    QStringList Slot(int cabinet, int slot)
    {
        const QList<QStringList> rows =
            Rows(target, QStringLiteral("999"), QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(cabinet).arg(slot));
        EXPECT_EQ(rows.size(), 1) << cabinet << " " << slot;
        return rows.isEmpty() ? QStringList() : rows.first().mid(0, 3);
    }

    QString source;
    dao::Database db;
    dao::Database target;
};

// Index 0 of the moves belongs to the card in slot 8; the tests below use index 2 for slot 10 and
// index 3 for slot 11. Cabinets count from 0, so SlotEightTo(1, 8) places the card in the second
// cabinet.
CardMoves SlotEightTo(int cabinet, int slot, int card = 40)
{
    CardMoves m;
    m[0] = CardMove{quint8(card), quint8(cabinet), quint8(slot)};
    return m;
}

// ---------------------------------------------------------------- 500L

TEST_F(Conv500MTest, To500LMovesTheBlocksOfTheNumberingTable)
{
    Card(8, 40);
    Number(300, 102, QString(), QString()); // both tenant numbers empty: gone at the end
    Number(301, 102, Null, Null);           // Null: stays
    Number(100, 0, QString(), QString());   // below 600: stays
    // The blocks move by different offsets: 337 and 471 go up by 691, to 1028 and 1162, but 479
    // goes up by 696, to 1175.
    Number(337, 104, QStringLiteral("5337"), Null);
    Number(471, 104, QStringLiteral("5471"), Null);
    Number(479, 105, QStringLiteral("5479"), Null);
    // 342 + 691 = 1033: the target must have that row all the same, with device 104 and no
    // numbers.
    db.Execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 342")); // an item the source lacks
    ASSERT_TRUE(Run(5, SlotEightTo(1, 8)).ok);

    struct Case {
        int port;
        QStringList row; // empty: no row
    };
    const Case cases[] = {
        {600, {"600", "106", "2200", "2200"}},
        {615, {"615", "106", "2215", "2215"}},
        {672, {"672", "100", "<null>", "<null>"}},
        {1028, {"1028", "104", "5337", "<null>"}},
        {1162, {"1162", "104", "5471", "<null>"}},
        {1175, {"1175", "105", "5479", "<null>"}},
        {1176, {"1176", "105", "<null>", "<null>"}},
        {1263, {"1263", "105", "<null>", "<null>"}}, // completed with the block's device
        {1033, {"1033", "104", "<null>", "<null>"}}, // an offered item the source lacked
        {932, {}},
        {933, {"933", "102", "<null>", "<null>"}},
        {100, {"100", "0", "", ""}},
        {200, {"200", "255", "<null>", "<null>"}},
        {479, {"479", "255", "<null>", "<null>"}},
        {599, {"599", "255", "<null>", "<null>"}},
        {337, {"337", "255", "<null>", "<null>"}},
    };
    // Port gives an empty list for a missing row, so a case with {} passes only when the target
    // has no row for that port.
    for (const Case &c : cases)
        EXPECT_EQ(Port(QStringLiteral("724"), c.port), c.row) << c.port;
    // 1263 is the last port of the new numbering; nothing may be written past it.
    EXPECT_EQ(Rows(target, QStringLiteral("724"), QStringLiteral("port_no >= 1264")).size(), 0);
}

TEST_F(Conv500MTest, To500LPlacesTheSlotEightCardAndItsPorts)
{
    Card(8, 40);
    ASSERT_TRUE(Run(5, SlotEightTo(1, 8)).ok); // the default place: ports 376 to 391
    // The card's 16 ports go up by 200 and keep their numbers: port 181 becomes 381 and still has
    // 2181. The old ports remain as rows with device 255 and no numbers.
    for (int p = 0; p < 16; ++p) {
        EXPECT_EQ(Port(QStringLiteral("724"), 376 + p),
                  (QStringList{QString::number(376 + p), "0", QString::number(2176 + p), QString::number(2176 + p)}));
        EXPECT_EQ(Port(QStringLiteral("724"), 176 + p), (QStringList{QString::number(176 + p), "255", "<null>", "<null>"}));
        EXPECT_EQ(Port(QStringLiteral("9991"), 376 + p),
                  (QStringList{QString::number(376 + p), "0", "1", "8", QString::number(p)}));
        EXPECT_EQ(Port(QStringLiteral("9991"), 176 + p).value(1), QStringLiteral("255"));
    }
    EXPECT_EQ(Slot(1, 8), (QStringList{"1", "8", "40"}));
    EXPECT_EQ(Slot(0, 8), (QStringList{"0", "8", "255"}));
    // Three cabinets of 12 slots make 36 rows, the last one being cabinet 2, slot 11.
    EXPECT_EQ(Rows(target, QStringLiteral("999")).size(), 36);
    EXPECT_EQ(Slot(2, 11), (QStringList{"2", "11", "255"}));
}

TEST_F(Conv500MTest, To500LAddsThePortsOfTheNewCabinets)
{
    ASSERT_TRUE(Run(6).ok);
    // The fields are port, device, cabinet, slot and position in the slot. A new cabinet takes 200
    // ports. In cabinet 1, slots 0 to 2 have 32 each (295 = 200 + 2 x 32 + 31), slots 3 to 8 have
    // 16 each (391 = 296 + 5 x 16 + 15) and slot 10 has the last 8, from 392 to 399. Cabinet 2
    // starts at 400 and ends at 599 in the same way.
    const QList<QStringList> expected{
        {"600", "106", "0", "12", "0"}, {"615", "106", "0", "12", "15"}, // the old 200 to 215, renumbered
        {"616", "19", "0", "12", "14"}, {"671", "19", "0", "12", "69"},
        {"200", "255", "1", "0", "0"},  {"295", "255", "1", "2", "31"},
        {"296", "255", "1", "3", "0"},  {"391", "255", "1", "8", "15"},
        {"392", "255", "1", "10", "0"}, {"599", "255", "2", "10", "7"},
        {"176", "255", "0", "8", "0"}, // no card in slot 8: its ports hold no device
    };
    for (const QStringList &row : expected)
        EXPECT_EQ(Port(QStringLiteral("9991"), row.at(0).toInt()), row) << row.at(0).toStdString();
    // The rows above are samples; the count shows that the whole range of 400 numbers is filled.
    EXPECT_EQ(Rows(target, QStringLiteral("9991"), QStringLiteral("port_no >= 200 and port_no <= 599")).size(), 400);
}

TEST_F(Conv500MTest, To500LDropsACardWithoutPlace)
{
    Card(8, 40);
    Card(10, 40);
    CardMoves moves; // slot 8 and slot 10: no place
    // Only cardId is set. Cabinet and slot keep their defaults, which the conversion takes as no
    // place, so card 40 must be in no slot of the target.
    moves[0].cardId = 40;
    moves[2].cardId = 40;
    ASSERT_TRUE(Run(5, moves).ok);
    EXPECT_EQ(Port(QStringLiteral("724"), 176), (QStringList{"176", "255", "<null>", "<null>"}));
    EXPECT_EQ(Port(QStringLiteral("9991"), 191).value(1), QStringLiteral("255"));
    EXPECT_EQ(Slot(0, 8).value(2), QStringLiteral("255"));
    EXPECT_EQ(Slot(0, 10).value(2), QStringLiteral("255"));
    EXPECT_EQ(Rows(target, QStringLiteral("999"), QStringLiteral("card_id = 40")).size(), 0);
}

TEST_F(Conv500MTest, To500LEmptiesEverySourceSlotBeforePlacing)
{
    // Slot 10's card goes to slot 11, whose card goes to cabinet 2: both arrive.
    Card(8, 40);
    Card(10, 37);
    Card(11, 41);
    // If each slot were emptied only at its own turn, card 37 would be put into slot 11 and then
    // wiped when the card of slot 11 is moved. All source slots therefore have to be emptied
    // before the first card is placed.
    CardMoves moves = SlotEightTo(2, 2);
    moves[2] = CardMove{37, 0, 11};
    moves[3] = CardMove{41, 1, 2};
    ASSERT_TRUE(Run(5, moves).ok);
    EXPECT_EQ(Slot(0, 11).value(2), QStringLiteral("37"));
    EXPECT_EQ(Slot(1, 2).value(2), QStringLiteral("41"));
    EXPECT_EQ(Slot(2, 2).value(2), QStringLiteral("40"));
    EXPECT_EQ(Slot(0, 10).value(2), QStringLiteral("255"));
    EXPECT_EQ(Port(QStringLiteral("724"), 464).value(2), QStringLiteral("2176")); // 2 x 200 + 2 x 32
}

// A file that lacks rows the conversion moves (9991 ports 205 and 210, 724 and 9991 port 180 of the
// slot 8 card, the 999 row of the slot a card goes to): those are skipped and listed, the rest
// converts, and no card is lost.
TEST_F(Conv500MTest, To500LSkipsAndListsTheRowsTheFileLacks)
{
    Card(8, 40);
    Card(10, 37);
    // With the card going to cabinet 1, slot 8, port 180 would become 380; 205 and 210 would
    // become 605 and 610.
    db.Execute(QStringLiteral("DELETE * FROM 9991 WHERE port_no = 205 or port_no = 210 or port_no = 180"));
    db.Execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 180"));
    db.Execute(QStringLiteral("DELETE * FROM 999 WHERE cabinet_no = 0 and slot_no = 11"));
    CardMoves moves = SlotEightTo(1, 8);
    moves[2] = CardMove{37, 0, 11};
    const ConvOutcome outcome = Run(5, moves);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.checkList) << "the viewer follows";
    EXPECT_EQ(Port(QStringLiteral("9991"), 604).mid(0, 2), (QStringList{"604", "106"}));
    EXPECT_EQ(Port(QStringLiteral("9991"), 615).mid(0, 2), (QStringList{"615", "106"}));
    EXPECT_EQ(Port(QStringLiteral("9991"), 605), QStringList());
    EXPECT_EQ(Port(QStringLiteral("9991"), 381).value(2), QStringLiteral("1")) << "the other card ports moved";
    EXPECT_EQ(Port(QStringLiteral("9991"), 380).value(2), QStringLiteral("1")) << "as a port of the new cabinet";
    EXPECT_EQ(Port(QStringLiteral("724"), 381).value(2), QStringLiteral("2181"));
    // Port 380 has a row although there was no row 180 to move: it is the new cabinet's own row,
    // so it has no number, while its neighbour 381 brought 2181 along.
    EXPECT_EQ(Port(QStringLiteral("724"), 380).value(2), QStringLiteral("<null>"));
    EXPECT_EQ(Slot(0, 10).value(2), QStringLiteral("37")) << "a card without its new slot stays";
    EXPECT_EQ(Slot(1, 8).value(2), QStringLiteral("40"));

    QFile list(UserFile(QStringLiteral("ResultConv.log")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(list.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 L) ]"));
    EXPECT_EQ(lines[1], QString());
    const QString text = lines.join(QLatin1Char('\n'));
    // The list counts cabinets and slots from 1, so the deleted row of cabinet 0, slot 11 is
    // reported as "Cabinet 1, slot 12". The blank at the end of each text keeps "Port 180 " from
    // matching a longer number.
    for (const char *port : {"Port 205 ", "Port 210 ", "Port 180 ", "Cabinet 1, slot 12 "})
        EXPECT_TRUE(text.contains(QLatin1String(port))) << port << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Port 180 ")), 2) << "once under 724, once under 9991";
}

TEST_F(Conv500MTest, To500LRenumbersThePortFieldsOfOtherTables)
{
    Card(8, 40);
    // The first three values are ports that move: 337 to 1028, 479 to 1175, and 180 to 380 along
    // with the slot 8 card. 32767 matches no port of the numbering and must come through
    // unchanged.
    AddRow(db, QStringLiteral("102"), {337, 479, 180, 32767});
    ASSERT_TRUE(Run(5, SlotEightTo(1, 8)).ok);
    const QList<QStringList> rows = Rows(target, QStringLiteral("102"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).mid(0, 4), (QStringList{"1028", "1175", "380", "32767"}));
    // Renumbering alone makes no entry: with no row skipped, the check list holds nothing.
    EXPECT_TRUE(QFile(UserFile(QStringLiteral("ResultConv.log"))).size() == 0);
}

// ---------------------------------------------------------------- 500MP

TEST_F(Conv500MTest, To500MPMovesTheNumberingTable)
{
    // Here, too, the offset depends on the block: 472 goes up by 432 to 904, 337 by 405 to 742,
    // 264 by 216 to 480 and 300 by 376 to 676. Port 106 stays where it is. Port 301 would become
    // 677, but with two empty numbers its row is dropped.
    Number(472, 105, QStringLiteral("5472"), Null);
    Number(337, 104, QStringLiteral("5337"), Null);
    Number(264, 101, QStringLiteral("5264"), Null);
    Number(106, 0, QStringLiteral("2106"), Null);
    Number(300, 43, QStringLiteral("5300"), Null); // a VoIP trunk becomes a DOB port
    Number(301, 102, QString(), QString());
    ASSERT_TRUE(Run(31).ok);
    struct Case {
        int port;
        QStringList row;
    };
    const Case cases[] = {
        {904, {"904", "105", "5472", "<null>"}},
        {742, {"742", "104", "5337", "<null>"}},
        {480, {"480", "101", "5264", "<null>"}},
        {106, {"106", "0", "2106", "<null>"}},
        {215, {"215", "5", "2215", "2215"}},
        {200, {"200", "5", "2200", "2200"}},
        {216, {"216", "106", "<null>", "<null>"}},
        {223, {"223", "106", "<null>", "<null>"}}, // completed, device as the block's
        {432, {"432", "100", "<null>", "<null>"}}, // the old 216
        {676, {"676", "72", "5300", "<null>"}},
        {677, {}},
        {881, {"881", "104", "<null>", "<null>"}},
        {882, {}},
        {891, {}},
        {892, {"892", "104", "<null>", "<null>"}},
        {999, {"999", "105", "<null>", "<null>"}},
    };
    // The completed rows do not run through without a gap: 881 and 892 have one, while 882 and 891
    // between them have none.
    for (const Case &c : cases)
        EXPECT_EQ(Port(QStringLiteral("724"), c.port), c.row) << c.port;
    // 822 gets a row for each port from 202 up with the DOB device.
    const QList<QStringList> dob = Rows(target, QStringLiteral("822"), QString(), QStringLiteral("port_no"));
    // Ports 202 to 215 make 14 rows, so 200 and 201 get none although they have the same device in
    // 724.
    ASSERT_EQ(dob.size(), 14);
    EXPECT_EQ(dob.first(), (QStringList{"202", "0"}));
    EXPECT_EQ(dob.last(), (QStringList{"215", "0"}));
}

TEST_F(Conv500MTest, To500MPCompletesThePortTableAndWritesTheCheckList)
{
    // Three different outcomes for a card: 41 is taken out and leaves 255, 31 becomes 56, and 46
    // becomes 57. The check list has a line for only one card change.
    Card(4, 41);
    Card(5, 31);
    Card(6, 46);
    // Device 43 has to become 72 in this table as well, which the check list reports under 9991.
    db.Execute(QStringLiteral("UPDATE 9991 SET device_id = 43 WHERE port_no = 10"));
    // The same value twice, told apart by the second field: 999 becomes 9999 in the row with 3 and
    // stays 999 in the row with 4.
    AddRow(db, QStringLiteral("606"), {999, 3});
    AddRow(db, QStringLiteral("606"), {999, 4});
    AddRow(db, QStringLiteral("304"), {2000, 1});
    ASSERT_TRUE(Run(31).ok);

    // Samples from the edges where the device changes: 223 still has device 5 and 224 has 58, at
    // positions 21 and 22 of slot 12, while 264 has device 65 and begins slot 11 at position 0.
    EXPECT_EQ(Port(QStringLiteral("9991"), 210), (QStringList{"210", "5", "0", "12", "10"}));
    EXPECT_EQ(Port(QStringLiteral("9991"), 223), (QStringList{"223", "5", "0", "12", "21"}));
    EXPECT_EQ(Port(QStringLiteral("9991"), 224), (QStringList{"224", "58", "0", "12", "22"}));
    EXPECT_EQ(Port(QStringLiteral("9991"), 263), (QStringList{"263", "58", "0", "12", "61"}));
    EXPECT_EQ(Port(QStringLiteral("9991"), 264), (QStringList{"264", "65", "0", "11", "0"}));
    EXPECT_EQ(Port(QStringLiteral("9991"), 383), (QStringList{"383", "65", "0", "11", "23"}));
    EXPECT_EQ(Port(QStringLiteral("9991"), 10).value(1), QStringLiteral("72"));
    EXPECT_EQ(Slot(0, 4).value(2), QStringLiteral("255"));
    EXPECT_EQ(Slot(0, 5).value(2), QStringLiteral("56"));
    EXPECT_EQ(Slot(0, 6).value(2), QStringLiteral("57"));
    EXPECT_EQ(Rows(target, QStringLiteral("606"), QString(), QStringLiteral("blocks")),
              (QList<QStringList>{{"9999", "3"}, {"999", "4"}}));

    const QString six(6, QLatin1Char(' ')), eight(8, QLatin1Char(' ')), crlf = QStringLiteral("\r\n");
    // A section's heading is the language text numbered 20000 plus the table number. The largest
    // one used, 20000 + 9991 = 29991, still fits a qint16.
    const auto name = [](int mmc) { return GetLangText(qint16(20000 + mmc)); };
    const QString added = six + "- Added a new table on Corvane 500 system." + crlf + eight +
                          "So you must check about the value of each field" + crlf + eight + "before upload to system." + crlf;
    // The sections follow in ascending order of table number. The file is compared as a whole, so
    // order, indents and line ends all count.
    const QString expected = "[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 MP) ]" + crlf + crlf + name(304) + crlf +
                             six + "- Changed the database structure." + crlf + six + " So this MMC doesn't conversion.." + crlf +
                             name(615) + crlf + added + name(838) + crlf + added + name(999) + crlf + six +
                             "- Changed card type from [RUF3] to [DOB3]." + crlf + name(9991) + crlf + six +
                             "- Changed device type from [VOIP Trunk] to [DOB]." + crlf;
    // Were the names empty on both sides, the comparison below could still pass; this makes sure
    // the language table gives real text.
    ASSERT_FALSE(name(615).isEmpty());
    QFile list(UserFile(QStringLiteral("ResultConv.log")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(list.readAll()), expected);
}

} // namespace
