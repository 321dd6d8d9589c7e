// The value net's reading of a printed line against the sheet's cells (PrintedValues.h), on lines the
// outputs printed: which change of a line the cells' changes explain, and which they do not.
#include "print/outputs/PrintedValues.h"

#include <gtest/gtest.h>

namespace {

using namespace outputnet;

CellChange Cell(const char *before, const char *after, QStringList captions = {})
{
    return {QString::fromUtf8(before), QString::fromUtf8(after), captions, QString()};
}

TEST(PrintedValuesChecksTest, ALineChangesAsItsCellsChange)
{
    const struct {
        const char *before, *after;
        QList<CellChange> cells;
        bool explained;
    } cases[] = {
        // A value padded to its column; the columns widen as the value does.
        {"( 201) Call Forward     : Allowed     Do Not Disturb   : Allowed",
         "( 201) Call Forward     : Not allowed Do Not Disturb   : Allowed",
         {Cell("Allowed", "Not allowed")},
         true},
        // The 300 print of a setting not set: item 0 where the sheet shows the default.
        {"       Call_Forward         : Not allowed Do Not_Disturb       : Allowed",
         "       Call_Forward         : Allowed     Do Not_Disturb       : Allowed",
         {Cell("Allowed", "2")},
         false},
        // A value printed as nothing becomes one; an empty cell printed as "None"; two digits.
        {"       Ring:   Speaker:", "       Ring: 2 Speaker:", {Cell("", "2")}, true},
        {"( 201) None    ( 202) None", "( 201) 202     ( 202) 202", {Cell("", "202")}, true},
        {"( 201) 03   ( 202) 03", "( 201) 01   ( 202) 01", {Cell("3", "1")}, true},
        // The "1" of a station number is no value of its own.
        {"( 201) 5", "( 202) 5", {Cell("1", "2")}, false},
        // 111 prints nothing where the sheet shows the ring tone.
        {"( 201)     ( 202)     ", "( 201)    2( 202)    2", {Cell("5", "2")}, false},
        // A record the sheet does not show (a repeated key): its value after the change is no cell's.
        {"( 201) Q17  ( 201) Q40", "( 201) Q17  ( 201) Q41", {Cell("Q16", "Q17")}, false},
        // A destination and its digits joined by a dash: a part printed as nothing takes the dash with it.
        {" Outside : 202-9", " Outside : 9", {Cell("202", "")}, true},
        {" Outside : 202-9", " Outside : 202", {Cell("9", "")}, true},
        {" Outside : 202", " Outside : 202-Q1", {Cell("", "Q1")}, true},
        {" Outside : 9", " Outside : 203-9", {Cell("", "203")}, true},
        // but a dash that no part brings is no cell's.
        {" Outside : 202", " Outside : 202-", {Cell("5", "")}, false},
    };
    for (const auto &c : cases) {
        const CellIndex index(c.cells, {QStringLiteral("None")});
        EXPECT_EQ(Explain(QString::fromUtf8(c.before), QString::fromUtf8(c.after), index).has_value(), c.explained) << c.before;
    }

    // Where the value stands, for its label and for what follows it.
    const QString line = QStringLiteral("( 201) For: Denied         For: Denied");
    const auto values =
        Explain(line, QStringLiteral("( 201) For: Allowed        For: Denied"), CellIndex({Cell("Denied", "Allowed")}, {}));
    ASSERT_TRUE(values.has_value());
    ASSERT_EQ(values->size(), 1);
    EXPECT_EQ(line.mid(values->first().start, values->first().end - values->first().start), QStringLiteral("Denied"));
    EXPECT_EQ(LabelOf(line, values->first().start, values->first().end, [](const QString &) { return false; }),
              QStringLiteral("For"));
    // A time one of whose parts begins with a control character (as printed, or as stored) is a value
    // under the caption before it, not a label of its own.
    for (const QString &time : {QStringLiteral("a:\\x07b"), QStringLiteral("a:\x07"
                                                                           "b")}) {
        const QString periods = QStringLiteral("Period 1 Start    : ") + time + QStringLiteral("      Period 1 End      : ??:??");
        EXPECT_EQ(LabelOf(periods, 20, 20 + int(time.size()), [](const QString &) { return false; }),
                  QStringLiteral("Period 1 Start"))
            << periods.toStdString();
    }
    const QString glued = QStringLiteral("( 201)    1( 202)     ( 203)");
    EXPECT_TRUE(RunsIntoNextEntry(glued, 10, 11));
    EXPECT_FALSE(RunsIntoNextEntry(QStringLiteral("( 201) 1    ( 202)"), 7, 8));
}

TEST(PrintedValuesChecksTest, LinesPairWithTheLinesTheyBecame)
{
    // Columns that widen change the blanks of every line: only the line whose words changed counts.
    const QList<LineChange> widened =
        ChangedLines({QStringLiteral("( 201) 5   ( 202) 5"), QStringLiteral("( 203) 5   ( 204) 5")},
                     {QStringLiteral("( 201) 5     ( 202) 5"), QStringLiteral("( 203) 117   ( 204) 5")});
    ASSERT_EQ(widened.size(), 1);
    EXPECT_EQ(widened.first().line, 1);
    // A record printed only with some values adds a line: it pairs with none, the lines around it
    // with their own.
    const QList<LineChange> added =
        ChangedLines({QStringLiteral("(1) A"), QStringLiteral("(2) B"), QStringLiteral("(3) C")},
                     {QStringLiteral("(1) A"), QStringLiteral("(2) X"), QStringLiteral("    more"), QStringLiteral("(3) C")});
    EXPECT_TRUE(added.isEmpty());
    // The words that changed, run by run.
    const QList<PrintedValue> runs =
        ChangedRuns(QStringLiteral("( 201) Standard ( 202) Standard"), QStringLiteral("( 201) ( 202) Hot"));
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].start, 7);
    EXPECT_EQ(runs[0].end, 15);
    EXPECT_EQ(runs[0].startAfter, runs[0].endAfter);
}

} // namespace
