// Storing replies into tables and packing tables for uploads, by db_info widths and by the fixed
// layouts.
#include "link/codec/FieldCodec.h"
#include "link/codec/FixedLayouts.h"

#include "shell/common/LangText.h"
#include "support/TestProgramFolder.h"

#include "CodecFixture.h"
#include "support/StoredNull.h"

#include <QFile>

using namespace linkcodec;

namespace {

using TableCodecTest = CodecFixture;

// byte, word, text 3, a field not carried, byte: 7 bytes a record
QList<dao::FieldDef> MixedFields()
{
    // The widths that go with these fields are 1, 2, 3, 0 and 1. The zero keeps "skip" in the
    // table but out of the message.
    return {{"b", dao::Byte}, {"w", dao::Integer}, {"t", dao::Text, 3}, {"skip", dao::Byte}, {"b2", dao::Byte}};
}

TEST_F(TableCodecTest, GenericLayoutRoundTrip)
{
    MakeTable(500, MixedFields());
    AddLayout(40, 500, {1, 2, 3, 0, 1});
    AddRow(500, {99, 1, QStringLiteral("old"), 1, 1});                          // replaced by the reply
    // In record 0 the word is high byte first, 0x01 0x02 = 258, and the 0xFF after "AB" is filler
    // that does not become part of the text. In record 1 the same filler reads as 255 for a byte,
    // 32767 for a word and Null for a text.
    const QByteArray reply = Bytes({5, 0x01, 0x02, 'A', 'B', 0xFF, 9,           // record 0
                                    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}); // record 1: nothing set
    ASSERT_TRUE(Store(40, reply));
    const auto rows = Rows(500);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QList<QVariant>{5, 258, QStringLiteral("AB"), Null, 9}));
    EXPECT_EQ(rows[1][0].toInt(), 255);
    EXPECT_EQ(rows[1][1].toInt(), 32767);
    EXPECT_TRUE(dao::IsNull(rows[1][2])); // an empty text stays Null
    EXPECT_TRUE(dao::IsNull(rows[1][3])); // width 0: not carried

    // Packing does not restore the reply byte for byte: unset numbers go out as 0xFF again, but
    // text filler becomes spaces. Offset 5 is the third text byte of record 0; record 1 starts at
    // 7, so its text lies at 10 to 12.
    QByteArray expected = reply;
    expected[5] = ' ';                          // "AB" padded
    expected.replace(10, 3, QByteArray("   ")); // a Null text goes as spaces
    EXPECT_EQ(Pack(40), expected);
}

// A reply that does not fit its layout or its table's record key is refused whole, naming the MMC,
// and the table keeps what it held: bytes left over after the last record (whatever was lost or
// added before them), a key twice, a port beyond the model's last one, more records than the table
// has places. A table keyed by more than the port (722, a port's keys) takes a port more than once.
class ReplyFitTest : public CodecFixture {
protected:
    // The base SetUp runs first because the lines after it add to sheetInfo and create tables in
    // the system database. The reference tables have to exist before a reply is stored, as the
    // port and key limits are looked up in them.
    void SetUp() override
    {
        CodecFixture::SetUp();
        LangTableDb = dao::Database::Open(folder.Db100() + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        sheetInfo.CreateTable(QStringLiteral("port_info"), {{"syskind", dao::Byte},
                                                            {"cabinet", dao::Byte},
                                                            {"slot", dao::Byte},
                                                            {"type", dao::Byte},
                                                            {"start", dao::Integer},
                                                            {"end", dao::Integer}});
        // Model 12 (system kind 3): its slots end at port 29; its cards' ports at 133; its numbering's
        // group ports start at 182 and its last feature port is 371.
        AddRow(sheetInfo, QStringLiteral("port_info"), {3, 0, 0, 255, 0, 19});
        AddRow(sheetInfo, QStringLiteral("port_info"), {3, 200, 0, 10, 18, 29});
        // This row would allow ports up to 999 if the system kind were not taken into account, and
        // the cases with ports 134 and 372 are there to be refused.
        AddRow(sheetInfo, QStringLiteral("port_info"), {4, 0, 0, 255, 0, 999}); // another kind
        QList<dao::FieldDef> keyFields{{"mmc_no", dao::Integer}};
        for (int k = 1; k <= 4; ++k)
            keyFields.append(
                {{QStringLiteral("key%1").arg(k), dao::Text, 30}, {QStringLiteral("holds%1").arg(k), dao::Text, 60}});
        keyFields.append({{"free", dao::Text, 10}, {"places", dao::Long}, {"repeats", dao::Text, 255}});
        keyFields.append({{"country", dao::Text, 64}, {"System", dao::Text, 64}, {"Version", dao::Text, 10}});
        sheetInfo.CreateTable(QStringLiteral("record_key"), keyFields);
        // Fills the 15 fields of record_key by position; the seven Nulls cover the third and
        // fourth key, free, places and repeats. With places unset, the limit of 324 named in a
        // refusal follows from the ports: 0 to 133 are 134 and 182 to 371 are 190.
        const auto keyRow = [this](int table, const QVariant &key2, const QVariant &holds2) {
            AddRow(sheetInfo, QStringLiteral("record_key"),
                   {table, QStringLiteral("port_no"), QStringLiteral("port"), key2, holds2, Null, Null, Null, Null, Null, Null,
                    Null, QString(47, QLatin1Char('1')), QString(37, QLatin1Char('1')), QStringLiteral("0000099999")});
        };
        keyRow(104, Null, Null);
        // The second key makes port and key_no together the identity of a record, so a port may
        // recur with different keys, and it limits key_no to 0 to 47.
        keyRow(722, QStringLiteral("key_no"), QStringLiteral("0..47"));
        MakeTable(104, {{"port_no", dao::Integer}, {"name", dao::Text, 11}});
        AddLayout(5, 104, {2, 11});
        MakeTable(722, {{"port_no", dao::Integer}, {"key_no", dao::Byte}});
        AddLayout(60, 722, {2, 1});
    }
    void TearDown() override
    {
        // Torn down in the reverse order of SetUp: the recordset, then the database it reads from,
        // then the base fixture.
        LangTexts.Close();
        LangTableDb.Close();
        CodecFixture::TearDown();
    }
    // Records of table 104 for ports first .. first + count - 1.
    static QByteArray Names(int first, int count)
    {
        // A record is 13 bytes: the port as a word, high byte first, and an 11-character name
        // padded with spaces. Names(0, 24) is therefore 312 bytes.
        QByteArray data;
        for (int port = first; port < first + count; ++port)
            data += Bytes({port >> 8, port & 0xFF}) + QByteArray("NAME       ");
        return data;
    }
    TestProgramFolder folder;
};

TEST_F(ReplyFitTest, AReplyThatDoesNotFitItsLayoutOrKeyIsRefused)
{
    const QByteArray honest = Names(0, 24);
    // Sizes are chosen so that one rule refuses each bad reply. Five extra bytes make 317 = 24 *
    // 13 + 5; losing 32 leaves 280 = 21 * 13 + 7. The tripled data is 72 whole records, so only
    // the repeated key gives it away. Names(360, 13) ends at 372, one past the last port, and
    // Names(130, 5) at 134, the first port of the gap. The 325-record reply also repeats port 0,
    // but the expected reason is the count, so that must be reported ahead of the duplicate.
    struct Case {
        int msgId;
        const char *name;
        QByteArray reply;
        const char *why; // empty: stored
    } cases[] = {
        {5, "24 ports", honest, ""},
        {5, "every port of the model", Names(0, 134) + Names(182, 190), ""},
        {5, "five bytes after the last record", honest + QByteArray(5, char(0xFF)), "5 are left over"},
        {5, "32 bytes of a block lost", honest.left(112) + honest.mid(144), "are left over"},
        {5, "a port twice", Names(0, 10) + Names(0, 10), "0 more than once"},
        {5, "the data three times over", honest + honest + honest, "0 more than once"},
        {5, "a port beyond the model's last", Names(360, 13),
         "372, which this system cannot have (it holds the ports 0 to 133, 182 to 371)"},
        {5, "a port between the cards' ports and the numbering's", Names(130, 5), "134, which this system cannot have"},
        {5, "more records than places", Names(0, 134) + Names(182, 190) + Names(0, 1),
         "more than the system has places for (324)"},
        {60, "a port's keys", Bytes({0, 1, 0, 0, 1, 1, 0, 1, 2}), ""},
        {60, "a key twice", Bytes({0, 1, 0, 0, 1, 1, 0, 1, 0}), "more than once"},
        {60, "a key the telephone cannot have", Bytes({0, 1, 0, 0, 1, 48}),
         "48, which this system cannot have (it holds 0 to 47)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int table = c.msgId == 5 ? 104 : 722;
        system.Execute(QStringLiteral("DELETE * FROM ") + QString::number(table));
        // A row for port 7 is planted before each case. A refused reply must leave it exactly as
        // it was; after a stored one the row count has to equal the records in the reply, which
        // leaves no room for the old row.
        AddRow(table, {7, table == 104 ? QVariant(QStringLiteral("KEEP")) : QVariant(3)});
        const auto before = Rows(table);
        const bool stored = QByteArray(c.why).isEmpty();
        EXPECT_EQ(Store(c.msgId, c.reply), stored) << LastStoreError().toStdString();
        if (stored) {
            // The divisor is the record size: 2 + 11 bytes for table 104, 2 + 1 for table 722.
            EXPECT_EQ(Rows(table).size(), c.reply.size() / (table == 104 ? 13 : 3));
            continue;
        }
        EXPECT_EQ(Rows(table), before);
        EXPECT_TRUE(LastStoreError().contains(QStringLiteral("MMC %1").arg(table))) << LastStoreError().toStdString();
        EXPECT_TRUE(LastStoreError().contains(QLatin1String(c.why))) << LastStoreError().toStdString();
    }
    // A refusal must not leave a transaction open, or later changes to the system database would
    // stay inside it.
    EXPECT_EQ(system.TransactionLevel(), 0);
}

TEST_F(TableCodecTest, ARecordMayRunAcrossBlocks)
{
    // the collectors join the blocks; a text that spans the join is one field
    MakeTable(502, {{"t", dao::Text, 40}, {"b", dao::Byte}});
    AddLayout(42, 502, {40, 1});
    // Record 0 takes 41 of the x bytes, 40 for the text and one for the byte field. That leaves 29
    // for the text of record 1, which is completed by 11 of the y bytes; the twelfth y is its byte
    // field.
    QByteArray reply = QByteArray(70, 'x') + QByteArray(12, 'y'); // 82 bytes: two records of 41
    ASSERT_TRUE(Store(42, reply));
    const auto rows = Rows(502);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1][0].toString(), QString(29, 'x') + QString(11, 'y'));
}

TEST_F(TableCodecTest, ARejectedReplyLeavesTheTableAsItWas)
{
    MakeTable(503, Fields(4, dao::Byte));
    AddRow(503, {1, 2, 3, 4});
    AddLayout(43, 503, {1, 1, 1, 1});
    AddLayout(44, 503, {1, 1, 1, 1}, 0); // record size 0
    AddLayout(45, 599, {1});             // table missing
    // The four ways to fail, in order: 3 bytes against a record of 4, a record size of 0 that the
    // length cannot be divided by, a layout whose table does not exist, and a code with no layout
    // at all.
    struct Case {
        int msgId;
        QByteArray reply;
    } cases[] = {{43, Bytes({1, 2, 3})}, {44, Bytes({1, 2, 3, 4})}, {45, Bytes({1})}, {46, Bytes({1})}};
    for (const Case &c : cases) {
        EXPECT_FALSE(Store(c.msgId, c.reply)) << c.msgId;
        EXPECT_FALSE(LastStoreError().isEmpty());
        // Checked after the cases for other tables too, so a failed look-up cannot touch table 503
        // unnoticed.
        EXPECT_EQ(Rows(503), (QList<QList<QVariant>>{{1, 2, 3, 4}})) << c.msgId;
    }
    EXPECT_EQ(system.TransactionLevel(), 0);
}

TEST_F(TableCodecTest, MoreRecordsThanAReplyCanHoldAreRejected)
{
    MakeTable(504, Fields(1, dao::Byte));
    AddRow(504, {7});
    AddLayout(47, 504, {1});
    // At one byte a record this is 32768 records. The three-byte reply that follows uses the same
    // layout and is stored, which shows that the number of records was the cause of the refusal.
    EXPECT_FALSE(Store(47, QByteArray(32768, '\1')));
    EXPECT_EQ(Rows(504).size(), 1);
    EXPECT_TRUE(Store(47, QByteArray(3, '\1')));
    EXPECT_EQ(Rows(504).size(), 3);
}

TEST_F(TableCodecTest, CodesZeroAnd255StoreNothing)
{
    MakeTable(505, Fields(1, dao::Byte));
    AddRow(505, {7});
    // Code 0 gets a valid layout on purpose, so that the table staying unchanged cannot be put
    // down to a missing one. Code 255 has none and still returns true, whereas an ordinary code
    // without a layout is a failure.
    AddLayout(0, 505, {1});
    EXPECT_TRUE(Store(0, Bytes({1, 2})));
    EXPECT_TRUE(Store(255, Bytes({1, 2})));
    EXPECT_EQ(Rows(505).size(), 1);
}

// A complete reply without records leaves the table empty: one that already is stays as it was and the
// file is not written at all; a table the file lacks fails the reply.
TEST_F(TableCodecTest, AReplyWithoutRecordsEmptiesTheTable)
{
    MakeTable(510, Fields(2, dao::Byte));
    MakeTable(511, Fields(2, dao::Byte));
    AddRow(511, {1, 2});
    AddRow(511, {3, 4});
    AddLayout(50, 510, {1, 1});
    AddLayout(51, 511, {1, 1});
    AddLayout(52, 512, {1, 1}); // no table 512
    // Reads the database file itself from disk, because a row count cannot show whether an already
    // empty table was written again. Captures by reference, so a call returns the bytes as they
    // are at that moment.
    auto fileBytes = [&] {
        QFile f(system.Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    struct Case {
        int msgId;
        bool stored;
        // Table 510 is already empty, so success must go without a write. Table 511 holds two
        // rows, and removing them has to change the file. Table 512 does not exist, so the reply
        // fails and the file stays the same.
        bool fileUnchanged;
    } cases[] = {{50, true, true}, {51, true, false}, {52, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.msgId);
        const QByteArray before = fileBytes();
        EXPECT_EQ(linkcodec::StoreReceivedTable(quint8(c.msgId), 0, QByteArray()), c.stored);
        EXPECT_EQ(LastStoreError().isEmpty(), c.stored);
        EXPECT_EQ(fileBytes() == before, c.fileUnchanged);
        if (c.stored) {
            // Turns the code into its table number: 50 gives 510 and 51 gives 511. It stays inside
            // the condition because there is no table 512 to read.
            EXPECT_TRUE(Rows(500 + c.msgId - 40).isEmpty());
        }
    }
    EXPECT_EQ(system.TransactionLevel(), 0);
}

TEST_F(TableCodecTest, ShortTextFields)
{
    // table 726: fields 6..16 and 18..22 one character, 17 two characters; 219: width-2 fields texts
    QList<dao::FieldDef> fields726;
    for (int i = 0; i < 23; ++i)
        fields726.append({QStringLiteral("f%1").arg(i), i >= 6 ? dao::Text : dao::Byte, 2});
    MakeTable(726, fields726);
    // Twenty-two fields of one byte and one of two make a record of 24 bytes. Field 17 occupies
    // bytes 17 and 18, and the fields after it sit one byte further on than their index.
    QList<int> widths726(23, 1);
    widths726[17] = 2;
    AddLayout(120, 726, widths726);
    // The same byte 0x41 has to read as the number 65 in the byte fields 0 to 5 and as the letter
    // "A" in the text fields.
    QByteArray reply(24, '\x41');
    reply[10] = char(0xFF);
    reply[17] = '1';
    reply[18] = '2';
    ASSERT_TRUE(Store(120, reply));
    const auto rows = Rows(726);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][5].toInt(), 0x41);
    EXPECT_EQ(rows[0][6].toString(), QStringLiteral("A"));
    EXPECT_EQ(rows[0][10].toString(), QString());
    EXPECT_EQ(rows[0][17].toString(), QStringLiteral("12"));
    QByteArray back = reply;
    // The empty text that 0xFF was stored as goes out as a space, so this is the one byte that
    // differs from the reply.
    back[10] = ' ';
    EXPECT_EQ(Pack(120), back);

    MakeTable(219, {{"a", dao::Text, 2}, {"n", dao::Byte}});
    AddLayout(33, 219, {2, 1});
    // The two bytes must be kept as the characters "12" and not be joined into the word 0x3132,
    // although a width of 2 means a word for a numeric field.
    ASSERT_TRUE(Store(33, Bytes({0x31, 0x32, 7})));
    EXPECT_EQ(Rows(219)[0], (QList<QVariant>{QStringLiteral("12"), 7}));
    EXPECT_EQ(Pack(33), Bytes({0x31, 0x32, 7}));
}

TEST_F(TableCodecTest, ConnectReplyIsOneRecordOfTable20000)
{
    QList<dao::FieldDef> fields{{"model", dao::Byte},      {"ver_major", dao::Byte},   {"ver_minor", dao::Byte},
                                {"country", dao::Byte},    {"passcode", dao::Text, 4}, {"idle", dao::Byte},
                                {"data_major", dao::Byte}, {"data_minor", dao::Byte}};
    MakeTable(20000, fields);
    AddLayout(254, 20000, {1, 1, 1, 1, 4, 1, 1, 1});
    QByteArray reply = Bytes({12, 3, 4, 2, '1', '2', '3', '4', 5, 3, 1});
    // The eight fields of the table use up 11 bytes, and 29 more follow. For an ordinary table
    // such a remainder refuses the reply; the connect reply is instead read as a single record.
    reply.append(QByteArray(29, '\xFF')); // 40 data bytes: 37 fields, the ones past the table dropped
    ASSERT_TRUE(Store(254, reply));
    const auto rows = Rows(20000);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QList<QVariant>{12, 3, 4, 2, QStringLiteral("1234"), 5, 3, 1}));
}

// The failure names the MMC, the record and the field: by the caption the reference data gives it,
// else by its place.
TEST_F(TableCodecTest, AValueThatCannotBeSentStopsThePacking)
{
    // The field is a Long so that the table can hold 40000 at all; its layout gives it two bytes,
    // and the value is refused only when it is packed.
    MakeTable(506, {{"a", dao::Byte}, {"w", dao::Long}});
    AddLayout(48, 506, {1, 2});
    AddRow(506, {1, 2});
    AddRow(506, {3, 40000});
    // Returns the text of the error, or a fixed sentence when nothing was thrown, so that a
    // missing exception fails the check with a readable message instead of ending the test.
    const auto packed = [this]() -> QString {
        try {
            Pack(48);
        } catch (const EncodeError &error) {
            return error.Description();
        }
        return QStringLiteral("no EncodeError");
    };
    // Record and field are counted from 1 in the message: the second row and the second column.
    // The caption tables do not exist yet at this point, so the place number is the fallback.
    EXPECT_TRUE(packed().contains(QStringLiteral("MMC 506, record 2, field 2: 40000 is outside"))) << packed().toStdString();

    sheetInfo.CreateTable(QStringLiteral("field_caption"), {{"mmc_no", dao::Integer},
                                                            {"field_no", dao::Integer},
                                                            {"text_mmc", dao::Integer},
                                                            {"text_id", dao::Integer},
                                                            {"text_id2", dao::Integer}});
    sheetInfo.CreateTable(QStringLiteral("mmc_text"), {{"mmc_no", dao::Integer},
                                                       {"text_id", dao::Integer},
                                                       {"text", dao::Text, 255},
                                                       {"lang_id", dao::Integer},
                                                       {"country", dao::Text, 64},
                                                       {"System", dao::Text, 64},
                                                       {"Version", dao::Text, 10}});
    // field_no counts from 0 here, so 1 is the field that the message calls field 2. The last two
    // values point to text 2 of MMC 506, the "Wait Time" row added next.
    AddRow(sheetInfo, QStringLiteral("field_caption"), {506, 1, 506, 2});
    AddRow(sheetInfo, QStringLiteral("mmc_text"),
           {506, 2, QStringLiteral("Wait Time"), Null, QString(47, QLatin1Char('1')), QString(37, QLatin1Char('1')),
            QStringLiteral("0000099999")});
    EXPECT_TRUE(packed().contains(QStringLiteral("MMC 506, record 2, \"Wait Time\" (field 2): 40000 is outside")))
        << packed().toStdString();
}

// ---- fixed layouts

TEST(FixedLayoutTest, LengthsByVersionAndModel)
{
    using D = LayoutDirection;
    // Many cases sit on either side of a change. Table 601 grows from 118 bytes at version 205 to
    // 120 at 206, but stays at 118 for model 17; 6000 changes between 121 and 122, 841 between 205
    // and 206 and again between 212 and 213. Direction matters as well: 724, 850 and 990 have a
    // fixed layout for the download only. When a threshold in the layouts moves, both neighbours
    // here need to be looked at.
    struct Case {
        int table;
        D direction;
        int fieldsCnt;
        int version;
        int model;
        int length; // -1: generic layout
    } cases[] = {
        {304, D::Download, 26, 300, 12, 27},   {3041, D::Upload, 26, 300, 12, 27},    {601, D::Download, 61, 105, 12, 116},
        {601, D::Upload, 61, 205, 12, 118},    {601, D::Download, 61, 206, 12, 120},  {601, D::Upload, 61, 206, 17, 118},
        {6000, D::Download, 59, 121, 12, 117}, {6000, D::Upload, 59, 122, 12, 118},   {603, D::Upload, 103, 300, 12, 202},
        {604, D::Download, 101, 300, 17, 10},  {604, D::Upload, 101, 300, 12, 200},   {758, D::Download, 110, 300, 12, 208},
        {724, D::Download, 4, 300, 12, 10},    {724, D::Upload, 4, 300, 12, -1},      {805, D::Download, 30, 300, 12, 30},
        {850, D::Download, 12, 300, 12, 12},   {850, D::Upload, 12, 300, 12, -1},     {834, D::Download, 49, 205, 12, -1},
        {834, D::Upload, 49, 206, 12, 72},     {840, D::Download, 25, 205, 12, 48},   {840, D::Upload, 41, 206, 12, 64},
        {841, D::Download, 24, 205, 12, 48},   {841, D::Upload, 48, 206, 12, 72},     {841, D::Download, 48, 212, 12, 72},
        {841, D::Upload, 72, 213, 12, 96},     {899, D::Download, 40, 300, 12, 50},   {990, D::Download, 65, 300, 12, 70},
        {990, D::Upload, 65, 300, 12, -1},     {997, D::Upload, 140, 300, 12, 142},   {8351, D::Download, 30, 202, 12, 33},
        {8351, D::Upload, 41, 203, 12, 48},    {8361, D::Download, 44, 300, 12, 128}, {100, D::Download, 5, 300, 12, -1},
    };
    for (const Case &c : cases) {
        const auto runs = FixedLayoutOf(c.table, c.direction, c.fieldsCnt, c.version, c.model);
        // An empty result means that the table has no fixed layout for this combination and goes
        // by its db_info widths, shown as -1 to keep it apart from a real length.
        const int length = runs ? LayoutLength(*runs) : -1;
        EXPECT_EQ(length, c.length) << c.table << " v" << c.version << " m" << c.model
                                    << (c.direction == D::Upload ? " up" : " down");
    }
}

TEST_F(TableCodecTest, Table603WordsAndTable601TextKeepTheirBytes)
{
    MakeTable(603, Fields(103));
    // The widths add up to 103 while the record size is 202, so packing by these widths could not
    // give the expected bytes; the fixed layout has to decide.
    AddLayout(160, 603, QList<int>(103, 1), 202);
    QByteArray reply(202, '\0');
    reply[2] = char(0xFF);
    reply[3] = char(0xFF); // field 2: not set
    reply[4] = 0x01;
    reply[5] = 0x02; // field 3: 258
    reply[201] = 9;  // field 102
    ASSERT_TRUE(Store(160, reply));
    auto rows = Rows(603);
    EXPECT_EQ(rows[0][2].toInt(), 32767);
    EXPECT_EQ(rows[0][3].toInt(), 258);
    EXPECT_EQ(rows[0][102].toInt(), 9);
    EXPECT_EQ(Pack(160), reply);
    // A Null word is sent as 0xFF 0xFF, just like the stored 32767 of field 2. Field 3 occupies
    // bytes 4 and 5.
    system.Execute(QStringLiteral("UPDATE 603 SET f3 = Null"));
    EXPECT_EQ(Pack(160).mid(4, 2), Bytes({0xFF, 0xFF}));

    QList<dao::FieldDef> fields601 = Fields(61);
    fields601[55] = {"name", dao::Text, 11};
    MakeTable(601, fields601);
    AddLayout(163, 601, QList<int>(61, 1), 120);
    // The record size of 120 given above belongs to version 206; at 205 the fixed layout of this
    // table is 118 bytes long.
    ActiveVersion = 206;
    QList<QVariant> row(61, 1);
    // The leading space shows that the two directions differ: packing keeps it and pads the name
    // to 11 bytes, while storing drops it along with the padding, so "Sales" comes back.
    row[55] = QStringLiteral(" Sales");
    AddRow(601, row);
    const QByteArray tx = Pack(163);
    EXPECT_EQ(tx.mid(104, 11), QByteArray(" Sales     "));
    EXPECT_EQ(tx.mid(116, 4), Bytes({1, 1, 1, 1}));
    ASSERT_TRUE(Store(163, tx));
    EXPECT_EQ(Rows(601)[0][55].toString(), QStringLiteral("Sales"));
}

TEST_F(TableCodecTest, Table990CharactersAndTable8361Texts)
{
    QList<dao::FieldDef> fields990{{"name", dao::Text, 6}};
    for (int i = 1; i <= 64; ++i)
        fields990.append({QStringLiteral("c%1").arg(i), dao::Text, 1});
    MakeTable(990, fields990);
    AddLayout(150, 990, QList<int>{6} + QList<int>(64, 1));
    QByteArray reply = QByteArray("AB    ") + QByteArray(64, 'x');
    // The name takes bytes 0 to 5, so byte 10 is field 5. In this table 0xFF comes back as a
    // single space, unlike the one-character texts of table 726, where it becomes an empty text.
    reply[10] = char(0xFF);
    ASSERT_TRUE(Store(150, reply));
    const auto rows = Rows(990);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("AB"));
    EXPECT_EQ(rows[0][5].toString(), QStringLiteral(" "));
    EXPECT_EQ(rows[0][6].toString(), QStringLiteral("x"));

    QList<dao::FieldDef> fields8361 = Fields(44, dao::Byte);
    fields8361[8] = {"t8", dao::Text, 34};
    fields8361[13] = {"t13", dao::Text, 34};
    fields8361[14] = {"t14", dao::Text, 18};
    fields8361[15] = {"w15", dao::Integer};
    MakeTable(8361, fields8361);
    AddLayout(200, 8361, QList<int>(44, 1), 128);
    QList<QVariant> row(44, 0);
    row[8] = QStringLiteral("Main");
    row[13] = Null;
    row[14] = Null;
    row[15] = 1000;
    AddRow(8361, row);
    const QByteArray tx = Pack(200);
    // Fields 0 to 7 take one byte each, which puts t8 at 8 to 41. Fields 9 to 12 follow at 42 to
    // 45, t13 at 46 to 79, t14 at 80 to 97 and the word w15 at 98 and 99, where 1000 is 0x03E8.
    // The 28 single bytes left complete the 128.
    EXPECT_EQ(tx.mid(8, 34), QByteArray("Main") + QByteArray(30, ' '));
    EXPECT_EQ(tx.mid(80, 18), QByteArray(18, ' '));
    EXPECT_EQ(tx.mid(98, 2), Bytes({0x03, 0xE8}));
}

TEST_F(TableCodecTest, Table724GetsTheDeviceOfEachPort)
{
    system.CreateTable(
        QStringLiteral("724"),
        {{"port_no", dao::Integer}, {"device", dao::Byte}, {"tenant1_no", dao::Text, 4}, {"tenant2_no", dao::Text, 4}});
    system.CreateTable(QStringLiteral("9991"), {{"port_no", dao::Integer}, {"device_id", dao::Byte}});
    sheetInfo.CreateTable(QStringLiteral("port_info"), {{"syskind", dao::Byte},
                                                        {"cabinet", dao::Integer},
                                                        {"slot", dao::Byte},
                                                        {"type", dao::Integer},
                                                        {"start", dao::Integer},
                                                        {"end", dao::Integer}});
    dao::Recordset info = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM port_info"));
    // The columns are kind, cabinet, slot, type, first and last port. The kind 4 row covers the
    // same ports 16 to 31 as a kind 3 row but with type 8, so port 20 would get the wrong device
    // if the kind were ignored.
    for (const QList<QVariant> &r : QList<QList<QVariant>>{
             {3, 0, 0, 7, 0, 15}, {3, 200, 255, 9, 16, 31}, {3, 201, 255, 201, 32, 47}, {4, 0, 0, 8, 16, 31}}) {
        info.AddNew();
        for (int i = 0; i < r.size(); ++i)
            info.SetValue(i, r[i]);
        info.Update();
    }
    info.Close();
    // Port 3 also lies in the port_info range 0 to 15 of type 7; the 24 expected for it shows that
    // a row in 9991 takes precedence.
    AddRow(9991, {3, 24});
    // The device has width 0, so it is not part of the message and has to be worked out for each
    // port while storing. A record is 2 + 4 + 4 = 10 bytes.
    AddLayout(118, 724, {2, 0, 4, 4});
    SystemModel = 12; // kind 3
    // Five records, for ports 5, 3, 20, 40 and 60. Port 5 comes before port 3, so the rows are
    // read back sorted by port_no. The unused second number arrives once as 0xFF and otherwise as
    // spaces, and both must read as empty.
    const QByteArray reply = Bytes({0,   5,   '2', '0', '5', ' ', 0xFF, 0xFF, 0xFF, 0xFF, 0,   3,   '2', '0', '3', ' ', ' ',
                                    ' ', ' ', ' ', 0,   20,  '2', '2',  '0',  ' ',  ' ',  ' ', ' ', ' ', 0,   40,  '2', '4',
                                    '0', ' ', ' ', ' ', ' ', ' ', 0,    60,   '2',  '6',  '0', ' ', ' ', ' ', ' ', ' '});
    ASSERT_TRUE(Store(118, reply));
    const auto rows = Rows(724, QStringLiteral("port_no"));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], (QList<QVariant>{3, 24, QStringLiteral("203"), QString()})); // from 9991
    EXPECT_EQ(rows[1], (QList<QVariant>{5, 7, QStringLiteral("205"), QString()}));  // from port_info
    // Outside the slots: a range of the numbering plan (cabinet 200 on) whose type is one device for
    // every port (a group, say) gives it; a range of card ports (type 200 on) does not, nor does none.
    EXPECT_EQ(rows[2][1].toInt(), 9);
    EXPECT_EQ(rows[3][1].toInt(), 255);
    EXPECT_EQ(rows[4][1].toInt(), 255);
    // the upload goes by the generic widths in port order: the same ten bytes a port
    const QByteArray tx = Pack(118, QStringLiteral("port_no"));
    // Port 5 was first in the reply but is second in port order, so its record starts at byte 10.
    // Its four 0xFF bytes are sent as spaces.
    EXPECT_EQ(tx.mid(10, 10), reply.mid(0, 6) + QByteArray("    "));
}

} // namespace

// While a run keeps db_info in memory, every look-up answers as the query does: the first applicable
// row of a code or a table, a code without a row, a row for another version; and once the run ends,
// rows changed meanwhile are seen again.
TEST_F(CodecFixture, KeptDbInfoRowsAnswerAsTheQueryDoes)
{
    AddLayout(20, 520, {1, 1}, -1, -1, QStringLiteral("0000000299")); // not for version 3.00
    AddLayout(20, 521, {2, 2});
    // Table 521 now has two rows, under codes 20 and 21. A look-up by table has to return the
    // first, code 20, while a look-up by code must still find both.
    AddLayout(21, 521, {1});
    AddLayout(22, 522, {1, 2, 3});
    auto describe = [](const std::optional<linkcodec::DbInfoRow> &row) {
        return row ? QStringLiteral("%1/%2/%3/%4").arg(row->msg_id).arg(row->mmc_no).arg(row->fields_cnt).arg(row->record_size)
                   : QStringLiteral("none");
    };
    // Includes a code and a table that have no row, 23 and 523, so that a miss is compared too.
    // Table 520 also answers "none", because its one row is for another version.
    auto lookups = [&] {
        QStringList seen;
        for (int code : {20, 21, 22, 23})
            seen << describe(linkcodec::FindDbInfoRow(sheetInfo, quint8(code)));
        for (int table : {520, 521, 522, 523})
            seen << describe(linkcodec::FindDbInfoRowOfTable(sheetInfo, table));
        return seen;
    };
    // The parts are code, table, number of fields and record size; the size is the sum of the
    // widths, so 1, 2 and 3 give 6.
    const QStringList expected{"20/521/2/4", "21/521/1/1", "22/522/3/6", "none", "none", "20/521/2/4", "22/522/3/6", "none"};
    EXPECT_EQ(lookups(), expected);
    {
        // The rows are kept for as long as this object lives, so the braces mark the length of the
        // run. Leaving the block is what lets the checks after it see the deletion.
        const linkcodec::DbInfoRowsKept kept;
        EXPECT_EQ(lookups(), expected);
        // Deletes a row that the look-ups just before have already returned. The kept rows must go
        // on answering with it, so code that changes db_info during a run cannot expect to read
        // its own change.
        sheetInfo.Execute(QStringLiteral("DELETE * FROM db_info WHERE msg_id = 22"));
        EXPECT_EQ(linkcodec::FindDbInfoRow(sheetInfo, 22).has_value(), true) << "kept for the run";
    }
    EXPECT_FALSE(linkcodec::FindDbInfoRow(sheetInfo, 22).has_value());
    EXPECT_FALSE(linkcodec::FindDbInfoRowOfTable(sheetInfo, 522).has_value());
}
