// The field converters: bytes, words and texts between a row and a transfer buffer.
#include "link/codec/FieldCodec.h"
#include "platform/runtime/Ansi.h"

#include "CodecFixture.h"
#include "support/StoredNull.h"

using namespace linkcodec;

namespace {

// Keeps a recordset open on a table with a byte, a word and a text field. The tests that decode
// into it start a record, convert, read it back and cancel it, so no row is stored and each case
// begins with empty fields.
class FieldCodecTest : public CodecFixture {
protected:
    void SetUp() override
    {
        CodecFixture::SetUp();
        MakeTable(1, {{"b", dao::Byte}, {"w", dao::Integer}, {"t", dao::Text, 10}});
        rs = system.OpenRecordset(QStringLiteral("SELECT * FROM 1"));
    }
    void TearDown() override
    {
        // The recordset has to be closed before the base class closes its database.
        rs.Close();
        CodecFixture::TearDown();
    }
    dao::Recordset rs;
};

// A high byte above 0x7F is read as 0x7F, which keeps the word within a signed Integer: 0x80 0x05
// becomes 127 * 256 + 5 = 32517. Thus 0xFFFF and 0x7FFF both read as 32767.
TEST_F(FieldCodecTest, WordsAreReadBigEndianWithTheHighByteClamped)
{
    struct Case {
        int high, low, stored;
    } cases[] = {{0xFF, 0xFF, 32767}, {0x7F, 0xFF, 32767}, {0x80, 0x05, 32517},
                 {0x80, 0x00, 32512}, {0x80, 0xFF, 32767}, {0x01, 0x02, 258}};
    for (const Case &c : cases) {
        rs.AddNew();
        WordsToFields(Bytes({c.high, c.low}), rs, 1, 1, 0);
        EXPECT_EQ(rs.Value(1).toInt(), c.stored) << c.high << " " << c.low;
        rs.CancelUpdate();
    }
}

TEST_F(FieldCodecTest, DecodingStopsAtTheEndOfTheBufferAndPastTheLastField)
{
    rs.AddNew();
    BytesToFields(Bytes({7}), rs, 0, 3, 0); // fields 1 and 2 lie past the buffer
    EXPECT_EQ(rs.Value(0).toInt(), 7);
    EXPECT_TRUE(dao::IsNull(rs.Value(1)));
    rs.CancelUpdate();

    rs.AddNew();
    BytesToFields(Bytes({1, 2, 3, 4}), rs, 1, 4, 0); // fields 3 and 4 do not exist: no throw
    EXPECT_EQ(rs.Value(1).toInt(), 1);
    rs.CancelUpdate();
}

// Null and the largest value share the all-ones code, so a Null word would be read back as 32767.
// Numeric text is accepted, but a value that is negative, too large or not a number throws, as
// does a fraction for a byte.
TEST_F(FieldCodecTest, ValuesEncodeOrStopTheUpload)
{
    EXPECT_EQ(EncodeByte(Null), 255);
    EXPECT_EQ(EncodeByte(255), 255);
    EXPECT_EQ(EncodeByte(0), 0);
    EXPECT_EQ(EncodeByte(QStringLiteral("12")), 12);
    EXPECT_EQ(EncodeWord(Null), 0xFFFF);
    EXPECT_EQ(EncodeWord(32767), 0xFFFF);
    EXPECT_EQ(EncodeWord(32766), 0x7FFE);
    EXPECT_EQ(EncodeWord(0), 0);
    for (const QVariant &bad : {QVariant(300), QVariant(-1), QVariant(QStringLiteral("A")), QVariant(2.5)})
        EXPECT_THROW(EncodeByte(bad), EncodeError) << bad.toString().toStdString();
    for (const QVariant &bad : {QVariant(32768), QVariant(-5), QVariant(QStringLiteral("x"))})
        EXPECT_THROW(EncodeWord(bad), EncodeError) << bad.toString().toStdString();
}

TEST_F(FieldCodecTest, FieldsToBytesStopsAtAValueItCannotSend)
{
    MakeTable(2, Fields(3));
    AddRow(2, {1, 300, 2});
    dao::Recordset row = system.OpenRecordset(QStringLiteral("SELECT * FROM 2"));
    QByteArray tx(3, '\0');
    // 300 fits the Integer field but not a byte. The 1 is already written when the throw comes and
    // the 2 is never reached, so the buffer is left partly filled.
    EXPECT_THROW(FieldsToBytes(tx, row, 0, 3, 0), EncodeError);
    EXPECT_EQ(tx, Bytes({1, 0, 0}));
}

TEST_F(FieldCodecTest, TextsArePaddedAndCut)
{
    struct Case {
        QString text;
        int width;
        QByteArray sent;
        // TextToBytes also pads the caller's text. For " AB" in width 4 it adds two blanks, as if
        // the leading one did not count, giving five characters of which the first four are sent.
        QString after;
    } cases[] = {
        {QStringLiteral("AB"), 4, Bytes({0x41, 0x42, 0x20, 0x20}), QStringLiteral("AB  ")},
        {QStringLiteral(" AB"), 4, Bytes({0x20, 0x41, 0x42, 0x20}), QStringLiteral(" AB  ")},
        {QStringLiteral("ABCD"), 4, QByteArray("ABCD"), QStringLiteral("ABCD")},
        {QString(), 3, QByteArray("   "), QStringLiteral("   ")},
        // longer than its field: cut, never left as zeros
        {QStringLiteral("ABCDE"), 4, QByteArray("ABCD"), QStringLiteral("ABCDE")},
    };
    for (const Case &c : cases) {
        QByteArray tx(c.width, '\0');
        QString text = c.text;
        TextToBytes(tx, text, c.width, 0);
        EXPECT_EQ(tx, c.sent) << c.text.toStdString();
        EXPECT_EQ(text, c.after) << c.text.toStdString();
    }
}

TEST_F(FieldCodecTest, DoubleByteTextsAreCutAtACharacterBoundary)
{
    // The code page outlives the test, so the previous one is kept and put back at the end.
    const QString previous = runtime::AnsiCodePage();
    ASSERT_TRUE(runtime::SetAnsiCodePage(QStringLiteral("CP949")));
    QByteArray tx(3, '\0');
    QString text = QStringLiteral("A") + QChar(0xAC00) + QChar(0xAC01); // 5 bytes
    TextToBytes(tx, text, 3, 0);
    EXPECT_EQ(tx, runtime::ToAnsi(QStringLiteral("A") + QChar(0xAC00)));

    // Two bytes could hold the A and only half of the next character; a blank is sent in place of
    // the lone half.
    QByteArray two(2, '\0');
    QString cut = QStringLiteral("A") + QChar(0xAC00); // 3 bytes into 2: the second character does not fit
    TextToBytes(two, cut, 2, 0);
    EXPECT_EQ(two, QByteArray("A "));
    EXPECT_EQ(BytesToText(runtime::ToAnsi(QChar(0xAC00)) + Bytes({0xFF}), 3, 0), QString(QChar(0xAC00)));
    runtime::SetAnsiCodePage(previous);
}

TEST_F(FieldCodecTest, ReceivedTextsAreTrimmedAndFFReadsAsSpace)
{
    EXPECT_EQ(BytesToText(Bytes({0x41, 0x42, 0xFF, 0xFF}), 4, 0), QStringLiteral("AB"));
    EXPECT_EQ(BytesToText(Bytes({0xFF, 0xFF, 0xFF, 0xFF}), 4, 0), QString());
    // Blanks are trimmed from both ends, but a zero byte is no blank and stays in the text.
    EXPECT_EQ(BytesToText(Bytes({0x20, 0x41, 0x00, 0x20}), 4, 0), QStringLiteral("A") + QChar(0));
    EXPECT_EQ(BytesToText(Bytes({0x41, 0x42}), 4, 1), QStringLiteral("B")); // runs past the end: what is there
}

} // namespace
