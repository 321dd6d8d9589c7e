/*
 * Pins down the number parsing, conversions, formatting and text functions of the runtime, mostly
 * through tables of inputs and expected results. Two readings of text are kept apart: Val takes
 * what number it finds at the start, while the conversions refuse text that is not a number as a
 * whole. Failures arrive as RuntimeError, which ErrorOf turns into a number that can be compared.
 * The last test covers the wording of two file sizes shown together.
 */
#include "platform/runtime/Convert.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace runtime;

namespace {

// The error number a call raises, 0 when it raises none.
int ErrorOf(const std::function<void()> &call)
{
    // Only RuntimeError is turned into a number; another exception passes through and fails the
    // test.
    try {
        call();
    } catch (const RuntimeError &e) {
        return e.Number();
    }
    return 0;
}

} // namespace

TEST(Val, ReadsTheLeadingNumber)
{
    // Blanks, tabs and line breaks are skipped even between digits, so "1 2" is 12, and reading
    // stops at the first character that does not fit. An exponent without digits is ignored: "1E+"
    // is 1. Hex of up to 16 bits is read as signed, so &H8000 is 32768 - 65536 = -32768, while
    // &H10000 needs more bits and stays 65536; &HFFFFFFFF wraps the same way at 32 bits.
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"9600 x", 9600}, {"9600 baud", 9600}, {"A1", 0},          {"12.5kg", 12.5},
        {"-3", -3},       {"+7", 7},           {"  42", 42},       {"", 0},
        {"1 2", 12},      {"1\t2\n3", 123},    {"- 3", -3},        {".5", 0.5},
        {"1.2.3", 1.2},   {"1E3", 1000},       {"1e-2x", 0.01},    {"2D2", 200},
        {"1E", 1},        {"1E+", 1},          {"&H1F", 31},       {"&h1f", 31},
        {"&HFFFF", -1},   {"&H8000", -32768},  {"&H10000", 65536}, {"&HFFFFFFFF", -1},
        {"&O17", 15},     {"&H", 0},           {"&", 0},           {"-", 0},
        {"COM1", 0},      {"00012", 12},       {"3\r4", 3},        {"12,5", 12},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
    // Val raises no overflow: a number too large becomes infinity, one too small becomes zero.
    EXPECT_TRUE(std::isinf(Val(QStringLiteral("1E400"))));
    EXPECT_EQ(Val(QStringLiteral("1E-400")), 0.0);
}

TEST(CInt, RoundsHalvesToEvenAndChecksRange)
{
    // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4. The range is checked after
    // rounding, so -32768.5 becomes -32768 and passes. True converts to -1, not 1.
    const struct {
        QVariant value;
        int expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {2.5001, 3},
        {0.5, 0},
        {1.5, 2},
        {32767, 32767},
        {-32768, -32768},
        {32767.4, 32767},
        {-32768.5, -32768},
        {QStringLiteral(" 12 "), 12},
        {QStringLiteral("12.5"), 12},
        {QStringLiteral("&HFFFF"), -1},
        {QStringLiteral("1E2"), 100},
        {true, -1},
        {false, 0},
        {qlonglong(-5), -5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CInt(c.value), c.expected) << c.value.toString().toStdString();

    // 32767.5 rounds to 32768 and -32768.51 to -32769, both just out of range. "1 2" is a type
    // mismatch here although Val reads it as 12.
    const struct {
        QVariant value;
        int error;
    } errors[] = {
        {32767.5, ErrOverflow},
        {32768, ErrOverflow},
        {-32769, ErrOverflow},
        {-32768.51, ErrOverflow},
        {QVariant(), ErrInvalidUseOfNull},
        {QStringLiteral("12abc"), ErrTypeMismatch},
        {QStringLiteral(""), ErrTypeMismatch},
        {QStringLiteral("1 2"), ErrTypeMismatch},
        {QStringLiteral("-"), ErrTypeMismatch},
        {QVariant(QDate(2024, 1, 1)), ErrTypeMismatch},
    };
    for (const auto &c : errors)
        EXPECT_EQ(ErrorOf([&] { CInt(c.value); }), c.error) << c.value.toString().toStdString();
}

TEST(Conversions, RangesOfLongAndByte)
{
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, and the
    // literal would take a wider type.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1); // half to even stays in range
    EXPECT_EQ(CLng(QStringLiteral("-2147483633")), -2147483633);
    // The even neighbour of this half is 2147483648, one above the range.
    EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), ErrOverflow);
    EXPECT_EQ(ErrorOf([] { CLng(QVariant()); }), ErrInvalidUseOfNull);

    // Rounding comes before the range check here too: -0.5 becomes 0 and is accepted, while 255.5
    // becomes 256 and overflows.
    EXPECT_EQ(CByte(255.4), 255);
    EXPECT_EQ(CByte(-0.5), 0);
    EXPECT_EQ(ErrorOf([] { CByte(255.5); }), ErrOverflow);
    EXPECT_EQ(ErrorOf([] { CByte(-1); }), ErrOverflow);

    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("1.25")), 1.25);
    EXPECT_EQ(ErrorOf([] { CDbl(QStringLiteral("x")); }), ErrTypeMismatch);
}

TEST(Conversions, BooleanAndText)
{
    EXPECT_TRUE(CBool(QStringLiteral("True")));
    EXPECT_TRUE(CBool(QStringLiteral("true")));
    EXPECT_FALSE(CBool(QStringLiteral("False")));
    EXPECT_FALSE(CBool(QStringLiteral("0")));
    EXPECT_TRUE(CBool(QStringLiteral("-1")));
    // A fraction is compared with zero as it is; rounded to a whole number first, 0.1 would be
    // False.
    EXPECT_TRUE(CBool(0.1));
    EXPECT_FALSE(CBool(0));
    EXPECT_EQ(ErrorOf([] { CBool(QStringLiteral("yes")); }), ErrTypeMismatch);
    EXPECT_EQ(ErrorOf([] { CBool(QVariant()); }), ErrInvalidUseOfNull);

    EXPECT_EQ(CStr(true), "True");
    EXPECT_EQ(CStr(false), "False");
    EXPECT_EQ(CStr(-2147483633), "-2147483633");
    EXPECT_EQ(CStr(12.0), "12");
    EXPECT_EQ(CStr(0.1), "0.1");
    // Negative zero loses its sign.
    EXPECT_EQ(CStr(-0.0), "0");
    // Fifteen digits are still written out, as the next line shows; 1e15 would need sixteen and
    // switches to an exponent, which has at least two digits ("1E-05" below).
    EXPECT_EQ(CStr(1e15), "1E+15");
    EXPECT_EQ(CStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(CStr(0.00001), "1E-05");
    EXPECT_EQ(CStr(QStringLiteral("abc")), "abc");
    EXPECT_EQ(ErrorOf([] { CStr(QVariant()); }), ErrInvalidUseOfNull);
}

TEST(Conversions, NullAndNumeric)
{
    EXPECT_TRUE(IsNull(QVariant()));
    EXPECT_FALSE(IsNull(QString()));                    // an empty text is a value
    EXPECT_FALSE(IsNull(QVariant::fromValue(nullptr))); // the one Null is the invalid QVariant
    EXPECT_FALSE(IsNull(0));

    for (const char *t : {"12", " 12 ", "-1.5", "1E3", "&H1F", ".5", "+3"})
        EXPECT_TRUE(IsNumeric(QString::fromLatin1(t))) << t;
    // Text counts as numeric only as a whole, so "12a" fails although Val would find 12 in it. The
    // text "True" is not numeric, but the Boolean value is.
    for (const char *t : {"", " ", "12a", "1 2", "-", ".", "&H", "E3", "True"})
        EXPECT_FALSE(IsNumeric(QString::fromLatin1(t))) << t;
    EXPECT_TRUE(IsNumeric(3.5));
    EXPECT_TRUE(IsNumeric(true));
    EXPECT_FALSE(IsNumeric(QVariant()));
}

TEST(Formatting, HexAndDigitPatterns)
{
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(0x1FF0), "1FF0");
    // The argument's type sets the width of a negative number: -1 gives four digits as a qint16
    // and eight as an int.
    EXPECT_EQ(Hex(qint16(-1)), "FFFF");
    EXPECT_EQ(Hex(qint16(-32768)), "8000");
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Hex(-16), "FFFFFFF0");

    // Unlike CInt, Format rounds halves away from zero: 6.5 gives "07" and -2.5 gives "-3". A '0'
    // forces a digit and a '#' drops an idle zero, yet the point stays, so 2 under "0.##" is "2.".
    // Digits beyond the pattern are kept, and a value that rounds to zero loses its minus.
    const struct {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {7, "000", "007"},     {1234, "000", "1234"}, {-7, "000", "-007"}, {0, "000", "000"},
        {7.5, "000", "008"},   {6.5, "00", "07"},     {-2.5, "0", "-3"},   {2.5, "0.00", "2.50"},
        {1.005, "0.0", "1.0"}, {0, "#0", "0"},        {5, "#", "5"},       {0, "#", ""},
        {0.5, "#.00", ".50"},  {1.5, "0.##", "1.5"},  {2, "0.##", "2."},   {-0.001, "0.00", "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value << " " << c.pattern;
    EXPECT_EQ(ErrorOf([] { Format(1, QStringLiteral("yyyy")); }), ErrInvalidProcedureCall);
}

TEST(TextFunctions, ClassicSemantics)
{
    EXPECT_EQ(Trim(QStringLiteral("  a b  ")), "a b");
    EXPECT_EQ(Trim(QStringLiteral("\ta\t")), "\ta\t"); // blanks only
    EXPECT_EQ(LTrim(QStringLiteral("  a ")), "a ");
    EXPECT_EQ(RTrim(QStringLiteral("  a ")), "  a");

    const QString s = QStringLiteral("MMC100");
    EXPECT_EQ(Left(s, 3), "MMC");
    EXPECT_EQ(Left(s, 99), s);
    EXPECT_EQ(Left(s, 0), "");
    EXPECT_EQ(Right(s, 3), "100");
    EXPECT_EQ(Right(s, 99), s);
    // Positions count from 1, so 4 is the '1' of "MMC100". A start past the end gives the empty
    // text, but a start of 0 raises an error.
    EXPECT_EQ(Mid(s, 4), "100");
    EXPECT_EQ(Mid(s, 4, 2), "10");
    EXPECT_EQ(Mid(s, 5, 99), "00");
    EXPECT_EQ(Mid(s, 7), "");
    EXPECT_EQ(Mid(s, 99, 2), "");
    EXPECT_EQ(ErrorOf([&] { Mid(s, 0); }), ErrInvalidProcedureCall);
    EXPECT_EQ(ErrorOf([&] { Left(s, -1); }), ErrInvalidProcedureCall);
    EXPECT_EQ(ErrorOf([&] { Right(s, -1); }), ErrInvalidProcedureCall);
}

// Two sizes side by side read apart whenever they differ: where one decimal of the larger unit rounds
// them alike, a smaller unit shows their difference; sizes the usual form already tells apart, and
// equal ones, read as SizeText gives them.
TEST(SizeTexts, SizesThatDifferReadApart)
{
    constexpr qint64 kB = 1024, MB = 1024 * kB, GB = 1024 * MB;
    // In the first row, 2004 kB is 1.96 MB and 2044 kB is 2.00 MB, which one decimal shows alike.
    // In the fourth, 1536 bytes are 1.5 kB and 1530 are 1.49 kB, so only bytes tell them apart.
    const struct {
        qint64 first, second;
    } cases[] = {
        {2004 * kB, 2004 * kB + 40 * kB}, // File > New on a disk with 2004 kB free: "2.0 MB" twice
        {2 * MB + 1, 2 * MB},             // alike down to the kB: bytes
        {GB + 300 * kB, GB},              // alike in GB and MB
        {1536, 1530},                     // alike in kB
        {5 * MB, 2 * MB},                 // apart as they are
        {900 * kB, 2 * MB},               // in units of their own
        {3 * MB, 3 * MB},                 // equal
        {0, 512},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        SCOPED_TRACE(c.second);
        const auto [first, second] = SizeTexts(c.first, c.second);
        EXPECT_EQ(first == second, c.first == c.second) << first.toStdString() << " / " << second.toStdString();
        // Where the usual form already separates the sizes, or they are equal, SizeTexts must not
        // switch to a smaller unit.
        if (SizeText(c.first) != SizeText(c.second) || c.first == c.second) {
            EXPECT_EQ(first, SizeText(c.first));
            EXPECT_EQ(second, SizeText(c.second));
        }
        // The same reading in either order.
        EXPECT_EQ(SizeTexts(c.second, c.first), std::make_pair(second, first));
    }
}
