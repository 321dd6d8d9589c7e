// A Save with no edit leaves every table of the MMC 110-125 sheets as it was: unknown codes, Null,
// 255, 32767, blank and whole-field texts, and the records the sheets do not show. Every row the
// sheets show has a record (a row without one gets its defaults written, as a new record should).
#include "Mmc110Fixture.h"
#include "support/StoredNull.h"

namespace {

TEST_F(Mmc110Test, AnUnchangedSaveLeavesEveryTableAsItWas)
{
    CreateOtherTables();
    Insert("611", {4, 1});
    Insert("612", {4, 1});
    Insert("303", {4, 1});
    Insert("303", {5, 1});
    const QString longText = QStringLiteral(" Padded text 16 "); // a whole field, blanks around it
    struct Case {
        qint16 mmc;
        qint16 model;
        QList<QVariantList> records; // the same three ports 4, 5, 6 in every table
    };
    QList<QVariantList> messages, groups;
    for (int n = 0; n < 10; ++n)
        messages << QVariantList{4, n, n == 3 ? Null : QVariant(n), n == 0 ? QVariant(longText) : QVariant("   ")};
    messages << QVariantList{4, 40, 7, "outside the rows"} << QVariantList{5, 0, 1, "other"};
    for (int n = 0; n < 5; ++n)
        groups << QVariantList{4, n, n, n == 0 ? QVariant(longText) : Null, 99, longText, 32767, Null, 5, "", Null, "  "};
    groups << QVariantList{4, 9, 1, "outside", 32767, Null, 32767, Null, 32767, Null, 32767, Null};
    const QList<Case> cases = {
        {110, 35, {{4, 77, Null, 255, 2}, {5, 0, 1, 0, 1}, {6, 255, 255, 255, 255}}},
        {1101, 35, {{4, 3, 9, Null}, {5, 1}, {6, 0, 0, 6}}},
        {111, 35, {{4, 255}, {5, Null}, {6, 200}}},
        {112,
         18,
         {{4, 0, 9, 99, 255, longText},
          {4, 2, 1, 1, 1, "kept"},
          {4, 1, Null, 1, 1, Null},
          {5, 0, 255, Null, 255, "255"},
          {5, 1, 0, 0, 0, "   "},
          {6, 0, 1, 1, 1, "x"},
          {6, 1, 1, 1, 1, "y"}}},
        {114, 35, {{4, 255, 0, Null, 99, 255, 3}, {5, 0, 0, 0, 0, 0, 0}, {6, 255, 255, 255, 255, 255, 255}}},
        {115, 9, {{4, 300 % 256, "09:05A", "Dec/25", "bogus", Null, "  "}, {5, 255, Null}, {6, 0, "9:30P"}}},
        {1151, 31, {{4, 17, "09:05A", Null, Null, Null, Null, 7, Null, longText}, {5, 255}, {6, 99, "Jan/5"}}},
        {119, 35, {{4, 9, 255, Null}, {5, 0, 1, 0}, {6, 1, 1, 1}}},
        {120, 35, {{4, 255, 9, 0, 0, 255, 200}, {5, 0, 0, 0, 0, 0, 0}, {6, 2, 2, 1, 4, 1, Null}}},
        {121, 35, {{4, 255}, {5, Null}, {6, 42}}},
        {122, 35, {{4, 255}, {5, Null}, {6, 0}}},
        {125, 35, {{4, 9, 255, longText, "   "}, {5, Null, Null, Null, Null}, {6, 1, 1, "x", "y"}}},
        {117, 35, messages},
        {118, 35, groups},
    };
    for (const Case &c : cases) {
        SystemModel = c.model;
        SystemDb.BeginTrans();
        for (const QVariantList &r : c.records)
            Insert(QString::number(c.mmc), r);
        SystemDb.CommitTrans();
        const QString all = QStringLiteral("SELECT * FROM [%1]").arg(c.mmc);
        const QList<QVariantList> before = Rows(all);
        ASSERT_NE(Open(c.mmc), nullptr) << c.mmc;
        const SaveOutcome outcome = Save(c.mmc);
        EXPECT_TRUE(outcome.Done) << c.mmc << " " << outcome.Problems.join('\n').toStdString();
        EXPECT_EQ(Rows(all), before) << c.mmc;
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
