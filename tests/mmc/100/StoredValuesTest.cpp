// What the station sheets show of stored values that no choice names, in English and in a language
// without item texts of its own, and that such a value survives a save that changed another cell.
#include "StationSheetFixture.h"
#include "support/StoredNull.h"

#include "platform/runtime/Ansi.h"
#include "shell/common/ItemText.h"

namespace {

class StoredValuesTest : public StationSheetTest {};

struct ShownCase {
    qint16 mmc;
    quint8 language;
    QVariantList record; // of port 4
    int column;
    QString shown;
};

TEST_F(StoredValuesTest, CodesWithoutAChoiceShowTheirNumberAndEveryLanguageShowsItemTexts)
{
    const QList<ShownCase> cases = {
        {100, 0, {4, 7, 1}, 2, "7"}, // no item text for code 7
        {100, 0, {4, 7, 1}, 3, "Headset"},
        {109, 0, {4, 2, 1, 1}, 2, "2"}, // code 2 names a choice of the next column only
        {109, 0, {4, 1, 7, 1}, 3, "7"},
        {103, 0, {4, 9}, 2, "9"},
        {100, 1, {4, 255, Null}, 2, "Standard"}, // Korean: the English item texts
        {100, 1, {4, 1, 1}, 3, "Headset"},
        {109, 1, {4, Null, 0, 1}, 4, "Paging Denied"},
        {103, 1, {4, 2}, 2, "Auto Answer"},
    };
    for (const ShownCase &c : cases) {
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        Insert(QString::number(c.mmc), c.record);
        LangIndex = c.language;
        SetLanguageTables(c.language);
        ASSERT_NE(Open(c.mmc), nullptr);
        EXPECT_EQ(Cell(4, c.column), c.shown) << c.mmc << " language " << int(c.language) << " column " << c.column;
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StoredValuesTest, AnUnknownCodeSurvivesAnEditOfTheOtherColumnAndAChoiceReplacesIt)
{
    LangIndex = 1;
    SetLanguageTables(1);
    Insert("100", {4, 7, 3});
    Insert("100", {5, 9, 255});
    ASSERT_NE(Open(100), nullptr);
    ASSERT_TRUE(Pick(4, 3, "Handset"));   // the other column of port 4
    ASSERT_TRUE(Pick(5, 2, "Executive")); // the unknown code itself
    const SaveOutcome outcome = Save(100);
    ASSERT_TRUE(outcome.Done) << outcome.Problems.join('\n').toStdString();
    EXPECT_EQ(Record(100, 4), (QVariantList{7, 0}));
    EXPECT_EQ(Record(100, 5), (QVariantList{1, 255}));
}

TEST_F(StoredValuesTest, KoreanCountsBytesInCodePage949)
{
    const QString hangul(3, QChar(0xAC00));
    SetLanguageTables(0);
    EXPECT_EQ(runtime::AnsiCodePage(), "CP1252");
    EXPECT_EQ(runtime::LenB(hangul), 3); // not representable: one '?' each
    SetLanguageTables(1);
    EXPECT_EQ(runtime::AnsiCodePage(), "CP949");
    EXPECT_EQ(runtime::LenB(hangul), 6);
    EXPECT_EQ(LeftBytes(hangul, 5), hangul.left(2));
    SetLanguageTables(0);
}

} // namespace
