// The reports of a file downloaded from a factory-fresh system, with the shipped reference data and
// texts: columns stay apart and in line, and values that are not set read as the sheets show them.
#include "support/FactoryFileTest.h"

#include "print/file/PrintFile.h"
#include "report/ReportFrame.h"

#include <QRegularExpression>

namespace {

class FactoryReportTest : public FactoryFileTest {
protected:
    void SetUp() override { OpenFactoryFile(); }

    static QString Joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')); }
};

TEST_F(FactoryReportTest, DidTranslationKeepsItsColumnsApart)
{
    // An entry to station 201, ringing in its normal way: the captions and item texts of the shipped data
    // are longer than the layout's columns.
    Add(QStringLiteral("714"), {0, 0, 2, QStringLiteral("5551234"), 0, 0,  32767, 32767, 32767, 32767, 32767, 1, 0, 0, 0,
                                0, 0, 0, QStringLiteral("Sales"),   3, 255});
    const QStringList lines = report::BuildReportLines(714);
    const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^ +Delete: 2 .*")));
    ASSERT_GE(at, 0) << Joined(lines).toStdString();
    // Each captioned value is followed by at least one blank before the next caption, two a line; the
    // separate destination, a column the sheet of this model hides, is not printed.
    ASSERT_LT(at + 1, lines.size());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ +Delete: 2 +Ring Plan: Normal Ring *$")).match(lines[at]).hasMatch())
        << lines[at].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ +Call Count: 3 +Priority: 1 *$")).match(lines[at + 1]).hasMatch())
        << lines[at + 1].toStdString();
    EXPECT_FALSE(Joined(lines).contains(QStringLiteral("Separate Dest")));
}

// The Station Groups report lists each group the 601 sheet lists, with a record or without one (the
// download holds records of some groups only), as the print file's 601 section does.
TEST_F(FactoryReportTest, StationGroupsListEveryGroupTheSheetLists)
{
    SystemDb.Execute(QStringLiteral("DELETE * FROM 601 WHERE grp_no = 1 OR grp_no = 3"));
    const QStringList lines = report::BuildReportLines(601);
    for (const QString &group : {QStringLiteral("500"), QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("503")}) {
        const QRegularExpression heading(QStringLiteral("^\\(%1 *\\) ").arg(group));
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return heading.match(line).hasMatch(); }))
            << group.toStdString() << "\n"
            << Joined(lines).toStdString();
    }
    QStringList section = printfile::MmcBody(601).split(QStringLiteral("\r\n"));
    while (!section.isEmpty() && section.last().isEmpty())
        section.removeLast();
    EXPECT_EQ(lines, section);
}

TEST_F(FactoryReportTest, StationGroupMembersLineUpUnderTheFirstMember)
{
    const QStringList lines = report::BuildReportLines(601);
    // The first member line of the first group, and the line after it.
    const qsizetype first = lines.indexOf(QRegularExpression(QStringLiteral("^ +Member +: 01\\(.*")));
    ASSERT_GE(first, 0) << Joined(lines).toStdString();
    ASSERT_LT(first + 1, lines.size());
    const qsizetype column = lines[first].indexOf(QStringLiteral("01("));
    EXPECT_EQ(lines[first + 1].indexOf(QStringLiteral("06(")), column) << lines[first].toStdString() << "\n"
                                                                       << lines[first + 1].toStdString();
    // The members keep their own width, not that of the longest caption: five of them fit a line.
    for (const QString &line : lines)
        EXPECT_LE(line.trimmed().size() + line.indexOf(line.trimmed()), 80) << line.toStdString();
}

TEST_F(FactoryReportTest, ValuesThatAreNotSetReadAsTheSheetsShowThem)
{
    Set(QStringLiteral("606"), QStringLiteral("port_no = 0"), {{QStringLiteral("blocks"), 32767}});
    Add(QStringLiteral("606"), {999, 32767});
    const QStringList dial = report::BuildReportLines(606);
    EXPECT_EQ(dial.value(0), QStringLiteral("System Blocks = 20"));
    EXPECT_TRUE(dial.value(1).startsWith(QStringLiteral("( 201) 1 "))) << Joined(dial).toStdString();
    EXPECT_FALSE(Joined(dial).contains(QStringLiteral("327670")));

    Add(QStringLiteral("707"), {0, 0, QStringLiteral("1234"), 32767});
    const QStringList codes = report::BuildReportLines(707);
    const qsizetype at = codes.indexOf(QRegularExpression(QStringLiteral("^\\(1 +\\) .*")));
    ASSERT_GE(at, 0) << Joined(codes).toStdString();
    EXPECT_TRUE(codes[at].endsWith(QStringLiteral(": 1"))) << codes[at].toStdString();
}

} // namespace
