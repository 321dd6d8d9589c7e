/*
 * Checks how text is turned into the bytes of a chosen ANSI code page and back, and how text is
 * measured and cut by byte count. The chosen page outlives a call, so a fixture notes it before
 * each test and puts it back afterwards. One page with single-byte characters and one with
 * double-byte characters run through the same functions. A last test covers the program folder and
 * the joining of backslash paths to it.
 */
#include "platform/runtime/Ansi.h"
#include "platform/runtime/AppPath.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace runtime;

namespace {

// Selects a code page for one test and restores the one before.
class CodePageTest : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT leaves the test body early, so a page chosen there does not
    // leak into the next test.
    void TearDown() override { SetAnsiCodePage(previous); }
    // Read while the fixture is constructed, before the test body can choose another page.
    QString previous = AnsiCodePage();
};

const QString Ga = QStringLiteral("\uAC00");   // Hangul syllable, B0 A1 in CP949
const QString Euro = QStringLiteral("\u20AC"); // 0x80 in CP1252
const QString Thai = QStringLiteral("\u0E01"); // in neither code page

} // namespace

TEST_F(CodePageTest, WesternCodePageIsOneBytePerCharacter)
{
    ASSERT_TRUE(SetAnsiCodePage(QStringLiteral("CP1252")));
    EXPECT_EQ(ToAnsi(QStringLiteral("A\u00E9") + Euro), QByteArray("A\xE9\x80"));
    EXPECT_EQ(FromAnsi(QByteArray("A\xE9\x80")), QStringLiteral("A\u00E9") + Euro);
    EXPECT_EQ(ToAnsi(Ga + QStringLiteral("x") + Thai), QByteArray("?x?")); // unrepresentable
    EXPECT_EQ(LenB(QStringLiteral("Caf\u00E9")), 4);
    // Ga has no form in CP1252 and counts as the one byte of its '?'; under CP949 it counts 2.
    EXPECT_EQ(LenB(Ga), 1);
    EXPECT_EQ(LeftB(QStringLiteral("Caf\u00E9 au lait"), 4), QStringLiteral("Caf\u00E9"));
}

TEST_F(CodePageTest, KoreanCodePageNeverSplitsADoubleByteCharacter)
{
    ASSERT_TRUE(SetAnsiCodePage(QStringLiteral("CP949")));
    EXPECT_EQ(AnsiCodePage(), "CP949");
    const QString text = QStringLiteral("A") + Ga + Ga + QStringLiteral("B");
    // The literal is split before B because a hex escape takes every hex digit that follows:
    // "\xA1B" would be one escape.
    EXPECT_EQ(ToAnsi(text), QByteArray("A\xB0\xA1\xB0\xA1"
                                       "B"));
    EXPECT_EQ(FromAnsi(QByteArray("A\xB0\xA1\xB0\xA1"
                                  "B")),
              text);
    EXPECT_EQ(LenB(text), 6);
    EXPECT_EQ(LenB(QString()), 0);

    // In bytes, A ends at 1, the two syllables at 3 and 5, and B at 6. A cut at 2 or 4 falls
    // inside a syllable, which is dropped whole. A negative count gives the empty text and raises
    // nothing.
    const struct {
        int bytes;
        QString expected;
    } cases[] = {
        {0, QString()},
        {1, QStringLiteral("A")},
        {2, QStringLiteral("A")},
        {3, QStringLiteral("A") + Ga},
        {4, QStringLiteral("A") + Ga},
        {5, QStringLiteral("A") + Ga + Ga},
        {6, text},
        {99, text},
        {-1, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LeftB(text, c.bytes), c.expected) << c.bytes;

    // Unrepresentable characters and undecodable bytes become '?'.
    EXPECT_EQ(ToAnsi(Thai + QStringLiteral("1")), QByteArray("?1"));
    EXPECT_EQ(LenB(Thai), 1);
    // Thai takes one byte as '?', leaving one for Ga, which needs two. The result holds the Thai
    // character itself, not its '?'.
    EXPECT_EQ(LeftB(Thai + Ga, 2), Thai);
    EXPECT_EQ(FromAnsi(QByteArray("A\xB0")), QStringLiteral("A?")); // lead byte without its trail byte
}

TEST_F(CodePageTest, UnknownCodePageIsRefusedAndTheCurrentOneKept)
{
    ASSERT_TRUE(SetAnsiCodePage(QStringLiteral("CP949")));
    EXPECT_FALSE(SetAnsiCodePage(QStringLiteral("NO-SUCH-PAGE")));
    EXPECT_EQ(AnsiCodePage(), "CP949");
    // Two bytes show that CP949 still does the converting, not just that its name is still
    // reported.
    EXPECT_EQ(LenB(Ga), 2);
}

// Another code page than the chosen one: the text's bytes there, or nothing where a character has no
// byte form (never a '?'); the chosen code page is left as it is.
TEST_F(CodePageTest, ToAnotherCodePageGivesEveryCharacterOrNothing)
{
    ASSERT_TRUE(SetAnsiCodePage(QStringLiteral("CP1252")));
    const QString nul(QChar(0));
    // A real '?' in the text must pass, as only a missing byte form gives nothing. The row with a
    // NUL states its length, 3, since the literal would otherwise end at the zero byte.
    const struct {
        QString text;
        const char *page;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {QStringLiteral("A?b"), "CP949", QByteArray("A?b")},
        {QStringLiteral("A") + Ga, "CP949", QByteArray("A\xB0\xA1")},
        {QStringLiteral("A") + Ga, "CP1252", std::nullopt},
        {QStringLiteral("\u00E9") + nul + Euro, "CP1252", QByteArray("\xE9\0\x80", 3)},
        {Ga + Thai, "CP949", std::nullopt},
        {Ga, "NO-SUCH-PAGE", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToCodePage(c.text, QString::fromLatin1(c.page)), c.bytes) << c.page << " " << c.text.toStdString();
    EXPECT_EQ(AnsiCodePage(), "CP1252");
}

TEST(AppPath, FilesBelowTheProgramFolderFromBackslashPaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = SetAppPath(dir.path());
    const QString base = QDir::cleanPath(dir.path());
    EXPECT_EQ(AppPath(), base);
    EXPECT_EQ(AppFile(QStringLiteral("\\DB_100\\SheetInfo.mdb")), base + "/DB_100/SheetInfo.mdb");
    EXPECT_EQ(AppFile(QStringLiteral("DB_USER\\a.zvk")), base + "/DB_USER/a.zvk");
    EXPECT_EQ(AppFile(QStringLiteral("\\\\Help\\\\Help_eng.hlp")), base + "/Help/Help_eng.hlp");
    EXPECT_EQ(AppFile(QString()), base);

    // SetAppPath returns the folder in force until the call, here the temporary one.
    EXPECT_EQ(SetAppPath(QString()), base); // back to the executable's folder
    EXPECT_NE(AppPath(), base);
    EXPECT_FALSE(AppPath().isEmpty());
    SetAppPath(before);
}
