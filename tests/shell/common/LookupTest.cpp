// The common look-ups: applicability of reference rows, item texts and codes, default texts, port
// tenant numbers, byte cuts, and the language texts with their English fallback.
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include "platform/runtime/Ansi.h"
#include "support/StoredNull.h"
#include "support/RecordTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs the look-ups against small databases that the fixtures build in the program folder.
// LookupTest creates tables whose rows carry country, model and version masks, and sets the
// globals those masks are compared with. LangTextTest creates a language table instead, which is
// read through the globals LangTexts and LangIndex. Both fixtures reset the globals before and
// after each test, because the look-ups take their context from there. Rows are added before the
// recordset that reads them is opened.
dao::FieldDef Field(const char *name, dao::FieldType type, int size = 0)
{
    dao::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    return f;
}

void AddRow(dao::Database &db, const QString &table, const QVariantList &values)
{
    InsertRecord(db, table, values);
}

// Applies to country 1, model 4, versions 303..400.
const QString C1 = QStringLiteral("0100");
// The two masks count differently. The country mask is indexed from 0, so the second character of
// "0100" is country 1, while the model mask counts from 1, so the fourth character of "0001" is
// model 4.
const QString M4 = QStringLiteral("0001");
// Five digits for the lowest version and five for the highest: 00303 and 00400, both included.
const QString V303to400 = QStringLiteral("0030300400");
// No position is set, so a row with this country mask is passed over whatever the country code.
const QString Never = QStringLiteral("0000");

class LookupTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ResetGlobals();
        // These three values make a row with C1, M4 and V303to400 apply; 303 is the lowest version
        // of that range.
        CountryCode = 1;
        SystemModel = 4;
        ActiveVersion = 303;
        db = dao::Database::Create(folder.File(QStringLiteral("\\DB_100\\lookup.mdb")));
        // AddRow passes values without field names, so the order of the fields here must match the
        // lists in Item.
        db.CreateTable(QStringLiteral("items"),
                       {Field("mmc_no", dao::Integer), Field("text_id", dao::Integer), Field("text", dao::Text, 255),
                        Field("lang_id", dao::Integer), Field("country", dao::Text, 64), Field("System", dao::Text, 64),
                        Field("Version", dao::Text, 10)});
        db.CreateTable(QStringLiteral("defaults"),
                       {Field("mmc_no", dao::Integer), Field("mmc_field_index", dao::Integer),
                        Field("mmc_field_other", dao::Integer), Field("default_text", dao::Text, 255),
                        Field("country", dao::Text, 64), Field("System", dao::Text, 64), Field("Version", dao::Text, 10),
                        Field("default_value", dao::Integer), Field("option", dao::Integer)});
    }
    void TearDown() override { ResetGlobals(); }

    // The number goes into the lang_id field, which is where GetItemNumber finds it. The model
    // mask is fixed to M4, so a test makes a row inapplicable through its country or version.
    void Item(int code, const QString &text, const QVariant &number, const QString &country, const QString &version = V303to400)
    {
        AddRow(db, QStringLiteral("items"), {100, code, text, number, country, M4, version});
    }
    dao::Recordset Items() { return db.OpenRecordset(QStringLiteral("SELECT * FROM items")); }

    dao::Database db;
};

TEST_F(LookupTest, IsItemApplicableTestsCountryModelAndVersionRange)
{
    struct Case {
        const char *country;
        const char *system;
        const char *version;
        int countryCode;
        int model;
        int activeVersion;
        // A row that applies gives -1, one that does not gives 0.
        qint16 expected;
    };
    // Each row departs from a match in one respect. An empty version reads as the range 0 to 0, so
    // only version 0 fits; "00303" reads as 303 to 0, a range that no version can meet.
    const Case cases[] = {
        {"0100", "0001", "0030300400", 1, 4, 303, -1}, // low end included
        {"0100", "0001", "0030300400", 1, 4, 400, -1}, // high end included
        {"0100", "0001", "0030300400", 1, 4, 302, 0},
        {"0100", "0001", "0030300400", 1, 4, 401, 0},
        {"0100", "0001", "0030300400", 0, 4, 303, 0}, // wrong country
        {"0100", "0001", "0030300400", 1, 3, 303, 0}, // wrong model
        {"01", "0001", "0030300400", 2, 4, 303, 0},   // country mask too short
        {"", "0001", "0030300400", 0, 4, 303, 0},     // empty country mask
        {"0100", "0001", "", 1, 4, 0, -1},            // empty range: version 0 only
        {"0100", "0001", "", 1, 4, 1, 0},
        {"0100", "0001", "00303", 1, 4, 0, 0}, // missing high part reads 0
    };
    for (const Case &c : cases) {
        // All three globals are set for every case, so no case depends on the one before it.
        CountryCode = quint8(c.countryCode);
        SystemModel = quint8(c.model);
        ActiveVersion = qint16(c.activeVersion);
        EXPECT_EQ(IsItemApplicable(QString::fromLatin1(c.country), QString::fromLatin1(c.system), QString::fromLatin1(c.version)),
                  c.expected)
            << c.country << " " << c.system << " " << c.version << " at " << c.countryCode << "/" << c.model << "/"
            << c.activeVersion;
    }
}

TEST_F(LookupTest, GetItemTextTakesFirstApplicableRow)
{
    // The first row has the wanted code but does not apply, so the search must go on past it. Two
    // applicable rows follow, which shows that stored order decides between them.
    Item(1, QStringLiteral("  Not here  "), 10, Never);
    Item(1, QStringLiteral("  Second  "), 20, C1);
    Item(1, QStringLiteral("Third"), 30, C1);
    Item(2, QStringLiteral("Other"), Null, C1);
    dao::Recordset rs = Items();

    EXPECT_EQ(GetItemText(rs, 1), QStringLiteral("Second"));
    EXPECT_EQ(GetItemNumber(rs, 1), 20);
    EXPECT_EQ(GetItemText(rs, 7), QString());
    // 32767 is the answer for "no number", as the empty string is for "no text".
    EXPECT_EQ(GetItemNumber(rs, 7), 32767);

    // A recordset a caller has walked past its end is still searched.
    rs.MoveLast();
    rs.MoveNext();
    ASSERT_TRUE(rs.EOF());
    EXPECT_EQ(GetItemText(rs, 2), QStringLiteral("Other"));

    // Item writes 100 into mmc_no, so this recordset has no record at all; the look-ups must give
    // their "not found" values without a current record.
    dao::Recordset empty = db.OpenRecordset(QStringLiteral("SELECT * FROM items WHERE mmc_no = 999"));
    EXPECT_EQ(GetItemText(empty, 1), QString());
    EXPECT_EQ(GetItemNumber(empty, 1), 32767);
    EXPECT_EQ(GetItemCode(empty, QStringLiteral("Second")), 0);
}

TEST_F(LookupTest, GetItemNumberStopsAtNullOfFirstApplicableRow)
{
    // The later row has a usable number, 55. Getting 32767 shows that the Null of the first
    // applicable row ends the search and is not skipped.
    Item(5, QStringLiteral("Five"), Null, C1);
    Item(5, QStringLiteral("Five again"), 55, C1);
    dao::Recordset rs = Items();
    EXPECT_EQ(GetItemNumber(rs, 5), 32767);
}

TEST_F(LookupTest, GetItemCodeFindsTextWithoutRegardToCaseAndQuotes)
{
    // Codes 3 and 4 share a text, but only 4 applies, so a match on the text alone is not enough.
    Item(3, QStringLiteral("Hidden"), Null, Never);
    Item(4, QStringLiteral("Hidden"), Null, C1);
    // The apostrophe must be matched as part of the text and not end a quoted string in the search
    // criterion.
    Item(6, QStringLiteral("Operator's line"), Null, C1);
    Item(8, QStringLiteral("x' OR '1'='1"), Null, Never);
    dao::Recordset rs = Items();

    EXPECT_EQ(GetItemCode(rs, QStringLiteral("Hidden")), 4);
    EXPECT_EQ(GetItemCode(rs, QStringLiteral("hIDDEN")), 4);
    EXPECT_EQ(GetItemCode(rs, QStringLiteral("Operator's line")), 6);
    EXPECT_EQ(GetItemCode(rs, QStringLiteral("nobody")), 0);
    // A text built to widen the criterion finds only a row holding exactly that text (none applies).
    EXPECT_EQ(GetItemCode(rs, QStringLiteral("x' OR '1'='1")), 0);
}

TEST_F(LookupTest, GetDefaultTextUsesOptionOnlyWhenAsked)
{
    auto add = [&](int index, int other, const QString &text, int option, const QString &country) {
        AddRow(db, QStringLiteral("defaults"), {100, index, other, text, country, M4, V303to400, Null, option});
    };
    add(1, 0, QStringLiteral("  first  "), 7, C1);
    add(1, 0, QStringLiteral("second"), 9, C1);
    add(2, 0, QStringLiteral("not applicable"), 0, Never);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM defaults"));

    // The last argument decides whether the option counts. With 0 the option 9 is ignored and the
    // first row wins, although it holds 7; with -1 option 9 picks the second row, and option 8
    // finds none.
    EXPECT_EQ(GetDefaultText(rs, 1, 0, 9, 0), QStringLiteral("first"));
    EXPECT_EQ(GetDefaultText(rs, 1, 0, 9, -1), QStringLiteral("second"));
    EXPECT_EQ(GetDefaultText(rs, 1, 0, 8, -1), QString());
    EXPECT_EQ(GetDefaultText(rs, 2, 0, 0, 0), QString());
}

TEST_F(LookupTest, GetPortNumberTextByKind)
{
    db.CreateTable(QStringLiteral("724"), {Field("port_no", dao::Integer), Field("device", dao::Byte),
                                           Field("tenant1_no", dao::Text, 11), Field("tenant2_no", dao::Text, 11)});
    AddRow(db, QStringLiteral("724"), {10, 1, QStringLiteral(" 201 "), QStringLiteral("301")});
    AddRow(db, QStringLiteral("724"), {11, 1, QStringLiteral("   "), QStringLiteral(" 302 ")});
    // GetPortNumberText takes no database and reads table 724 through this global.
    SystemDb = db;

    EXPECT_EQ(GetPortNumberText(0, 10), QStringLiteral("201"));
    EXPECT_EQ(GetPortNumberText(1, 10), QStringLiteral("301"));
    // Kind 2 takes the tenant 1 number and turns to tenant 2 when the first is blank: port 10
    // gives 201, port 11 gives 302. Kinds 0 and 1 read one tenant each with no such fallback, so
    // kind 0 gives an empty text for port 11.
    EXPECT_EQ(GetPortNumberText(2, 10), QStringLiteral("201"));
    EXPECT_EQ(GetPortNumberText(2, 11), QStringLiteral("302"));
    EXPECT_EQ(GetPortNumberText(0, 11), QString());
    EXPECT_EQ(GetPortNumberText(3, 10), QString());
    EXPECT_EQ(GetPortNumberText(0, 99), QString());
}

TEST_F(LookupTest, LeftBytesNeverSplitsADoubleByteCharacter)
{
    EXPECT_EQ(LeftBytes(QStringLiteral("ABCDE"), 3), QStringLiteral("ABC"));
    EXPECT_EQ(LeftBytes(QString(), 3), QString());
    // Byte lengths depend on the code page, so it must be set before the Korean text is cut.
    ASSERT_TRUE(runtime::SetAnsiCodePage(QStringLiteral("CP949")));
    const QString text = QStringLiteral("\uD55C\uAE00A"); // two double-byte characters and a letter
    // The text takes 2 + 2 + 1 = 5 bytes. A cut at 3 leaves one byte for the second character,
    // which is dropped whole, so the result is only 2 bytes long.
    EXPECT_EQ(LeftBytes(text, 3), QStringLiteral("\uD55C"));
    EXPECT_EQ(LeftBytes(text, 5), text);
}

// ---- language texts

class LangTextTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ResetGlobals();
        db = dao::Database::Create(folder.File(QStringLiteral("\\DB_100\\texts.mdb")));
        db.CreateTable(QStringLiteral("lang_table"),
                       {Field("lang_id", dao::Integer), Field("english", dao::Text, 255), Field("korea", dao::Text, 255)});
        // Text 0 has to exist because a tag that is not a number resolves to it in the form test.
        AddRow(db, QStringLiteral("lang_table"), {0, QStringLiteral("Zero"), QStringLiteral("Yeong")});
        AddRow(db, QStringLiteral("lang_table"), {144, QStringLiteral(" Cancel "), QStringLiteral("  Chwiso  ")});
        AddRow(db, QStringLiteral("lang_table"), {240, QStringLiteral("Display Setup"), Null});
        AddRow(db, QStringLiteral("lang_table"), {241, QStringLiteral("Grid colours"), QStringLiteral("   ")});
        LangTexts = db.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
    }
    void TearDown() override { ResetGlobals(); }
    dao::Database db;
};

TEST_F(LangTextTest, TextOfCurrentLanguageWithEnglishFallback)
{
    LangIndex = 0;
    EXPECT_EQ(GetLangText(144), QStringLiteral("Cancel"));
    EXPECT_EQ(GetLangText(999), QString());
    LangIndex = 1;
    EXPECT_EQ(GetLangText(144), QStringLiteral("Chwiso"));
    EXPECT_EQ(GetLangText(240), QStringLiteral("Display Setup")); // Null in Korean
    EXPECT_EQ(GetLangText(241), QStringLiteral("Grid colours"));  // blank in Korean
    EXPECT_EQ(GetLangText(999), QString());
}

// What the program logged while it ran `step`.
QStringList LoggedBy(const std::function<void()> &step)
{
    // A Qt message handler is a plain function pointer, so the lambda cannot capture the list; it
    // reaches it through this static pointer.
    static QStringList *lines = nullptr;
    QStringList logged;
    lines = &logged;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &line) { lines->append(line); });
    step();
    // The former handler goes back before the pointer is cleared, otherwise a later message would
    // be appended through null.
    qInstallMessageHandler(before);
    lines = nullptr;
    return logged;
}

TEST_F(LangTextTest, AMissingTextGivesTheFallbackAndIsLoggedOnce)
{
    QString text;
    EXPECT_EQ(LoggedBy([&] { text = GetLangTextOr(144, QStringLiteral("fallback")); }), QStringList());
    EXPECT_EQ(text, QStringLiteral("Cancel"));
    // A number the table lacks, and a text blank in every language.
    AddRow(db, QStringLiteral("lang_table"), {996, QStringLiteral("  "), Null});
    LangTexts = db.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
    // 998 has no row. 996 has one, but it is blank in English and Null in Korean, so the English
    // fallback finds nothing either.
    for (const qint16 number : {qint16(998), qint16(996)}) {
        const QStringList logged = LoggedBy([&] { text = GetLangTextOr(number, QStringLiteral("fallback")); });
        EXPECT_EQ(text, QStringLiteral("fallback"));
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged[0].contains(QString::number(number))) << logged[0].toStdString();
        // The second request for the same number still returns the fallback but logs nothing.
        EXPECT_EQ(LoggedBy([&] { text = GetLangTextOr(number, QStringLiteral("fallback")); }), QStringList());
        EXPECT_EQ(text, QStringLiteral("fallback"));
    }
    // Texts that cannot be read.
    LangTexts.Close();
    // 997 has not been asked for before. A number already reported would stay silent and hide
    // whether the closed recordset is logged.
    EXPECT_EQ(LoggedBy([&] { text = GetLangTextOr(997, QStringLiteral("fallback")); }).size(), 1);
    EXPECT_EQ(text, QStringLiteral("fallback"));
}

TEST_F(LangTextTest, TranslateFormSetsCaptionsByTag)
{
    EnsureQApplication();
    QWidget form;
    form.setWindowTitle(QStringLiteral("own caption"));
    // The form carries a valid tag too, yet its title must stay: only the controls on it are
    // translated.
    SetTag(&form, 144);
    auto *label = new QLabel(QStringLiteral("design"), &form);
    // Blanks around the number are ignored, so this names text 240.
    SetTag(label, QStringLiteral(" 240 "));
    auto *button = new QPushButton(QStringLiteral("design"), &form);
    SetTag(button, 144);
    auto *check = new QCheckBox(QStringLiteral("design"), &form);
    SetTag(check, QStringLiteral("abc"));
    auto *untagged = new QLabel(QStringLiteral("keep"), &form);
    auto *blank = new QLabel(QStringLiteral("keep too"), &form);
    // A tag of blanks counts as no tag, unlike "abc", which is read as number 0.
    SetTag(blank, QStringLiteral("   "));

    TranslateForm(&form);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("own caption"));
    EXPECT_EQ(label->text(), QStringLiteral("Display Setup"));
    EXPECT_EQ(button->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(check->text(), QStringLiteral("Zero")); // a tag that is no number names text 0
    EXPECT_EQ(untagged->text(), QStringLiteral("keep"));
    EXPECT_EQ(blank->text(), QStringLiteral("keep too"));
}

} // namespace
