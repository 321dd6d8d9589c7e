// The print file of a file just made by File > New (the template and its dial-number plan), printed
// before any sheet has been opened on it: a section shows the rows its sheet shows as the file stands
// (the defaults, the ports, entries or slots it lists), and printing writes nothing into the file.
#include "support/FactoryFileTest.h"

#include "platform/runtime/Ansi.h"
#include "print/file/PrintFile.h"
#include "report/ReportFrame.h"
#include "shell/common/LangText.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/file/DialNumberPlan.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

// A model of each family of new files: 9 (9 to 12) and 13 (13 to 16).
class NewFilePrintTest : public FactoryFileTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        OpenReferenceDatabases();
        runtime::SetAnsiCodePage(QStringLiteral("CP1252"));
        path = folder.File("\\DB_USER\\new.zvk");
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(TemplateDatabasePath(), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemModel = quint8(GetParam());
        CountryCode = 1;
        ActiveVersion = 303;
        SystemDb = dao::Database::Open(path);
        SystemDb.BeginTrans();
        InitialDialNumberPlan();
        SystemDb.CommitTrans();
    }

    static QStringList SectionOf(int mmc)
    {
        QStringList lines = printfile::MmcBody(qint16(mmc)).split(QStringLiteral("\r\n"));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    QByteArray Checksum() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray();
    }

    QString path;
};

// The tables of these sections hold no record in a new file; their sheets show rows all the same.
TEST_P(NewFilePrintTest, SectionsOfEmptyTablesShowTheRowsTheirSheetsShow)
{
    struct Shown {
        int mmc;
        const char *line; // a line the section shows (a regular expression)
        int atLeast;      // lines of that kind
    };
    const Shown cases[] = {
        {500, "^ \\S.*: \\d+$", 3},                // the tenant's default entries
        {501, ": \\S+ +\\S.*: \\S+", 5},           // the timers' factory values, two a line
        {506, "^\\S.*: .*\\(\\S.*\\)$", 5},        // each tone with its defaults
        {510, "^\\S.*: .*: \\d+ +.*: \\d+$", 5},   // each ring with its cadences
        {701, "^\\S.*: \\(01\\)\\S", 5},           // each feature's default in each class
        {823, "^\\(.+ : 30\\) $", 1},              // each class, the last among them ...
        {823, "^ \\S.*: \\S", 200},                // ... with its defaults
        {860, "^ \\S.*: \\S", 3},                  // the options the sheet shows
        {999, "^\\( .+ : \\S.* \\)$", 2},          // the slots the card sheet lists with their cards ...
        {999, "\\(\\d+ *\\) \\S", 6},              // ... and the devices of their ports
        {9991, "^\\( .+ : \\S.* \\)$", 2},         // the port table: the same slots ...
        {9991, "\\(\\d+ *\\) \\S", 6},             // ... and ports
        {744, "^\\(1\\) \\S+ +\\(2\\) \\S", 2},    // each tenant's codes
        {747, "\\d\\(80\\) +\\S+\\d\\(80\\)$", 1}, // each tenant's number
        // Each tenant's setting; 750's two names, empty, each with the code its row shows.
        {746, "^\\S.*: \\S+1\\(\\S+\\) +\\S+2\\(\\S+\\)$", 1},
        {750, "^\\S.*: +\\S.*: 000 +\\S.*: +\\S.*: 000 *$", 1},
        {756, "^\\S.* : \\S", 1},                // the code
        {757, "\\d\\(\\S+ *\\) +\\S+\\d\\(", 2}, // ten codes, five a line
        {805, "^\\( *\\d+\\) .*: \\S", 20},      // the options' defaults
        {809, "^ \\S", 1},                       // the code
        {810, "^\\S.*: \\S+$", 1},               // the system's status (999 has no card)
        {811, "^\\S.*: \\S", 1},                 // the command the sheet offers
        {812, "^ \\S", 1},                       // the code
        {816, "^\\S.*: \\S+$", 1},               // the choice, then the rows the sheet shows
        {816, "^ .*: \\d+ .*: [0-4] .*: \\S", 17},
        // Each record 839 lists; 847's list mode and each entry's state and use; 8511's two modes.
        {839, "^\\( ?\\d+\\) \\S.*: +\\S.*: +\\S.*: 3600 +\\S.*: \\S+ +\\S.*: \\S+", 16},
        {847, "^\\( \\S.* : \\S+ \\)$", 1},
        {847, "^\\( \\d\\) \\S.*: \\S.* +\\S.*: \\S", 8},
        {8511, "^\\S.*: \\S+$", 2},
        {849, "^\\( ZUB\\) .*: .* .*: \\S", 1}, // the ZUB card's row
        {825, "^\\S.*: \\S+ +\\S.*: \\S", 1},   // the two settings the sheet shows
        {902, "\\(sec\\) *: \\d+$", 9},         // the nine timers' defaults
    };
    for (const Shown &c : cases) {
        const QStringList lines = SectionOf(c.mmc);
        const QRegularExpression re(QString::fromLatin1(c.line));
        const auto matching =
            std::count_if(lines.cbegin(), lines.cend(), [&](const QString &l) { return re.match(l).hasMatch(); });
        EXPECT_GE(matching, c.atLeast) << c.mmc << " " << c.line << "\n"
                                       << lines.mid(0, 12).join(QLatin1Char('\n')).toStdString();
    }
    // A table whose sheet shows no row without records still says so (728's entries without numbers).
    EXPECT_EQ(SectionOf(728), QStringList{GetLangText(2247)});
}

// The 512 sheet has 60 rows on every model: its section and the Holiday Schedule report show 60
// entries each tenant, its plan for a tenant without records.
TEST_P(NewFilePrintTest, HolidaysPrintEverySheetRow)
{
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 512"), dao::Dynaset);
    for (const QVariantList &row : {QVariantList{0, 29, 12, 31}, QVariantList{0, 59, 6, 15}}) {
        rs.AddNew();
        for (int i = 0; i < row.size(); ++i)
            rs.SetValue(i, row[i]);
        rs.Update();
    }
    rs.Close();
    for (const QStringList &lines : {SectionOf(512), report::BuildReportLines(512)}) {
        const QString text = lines.join(QLatin1Char('\n'));
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b60: "))), 2) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("30: 12-31")) && text.contains(QStringLiteral("60: 06-15")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(GetLangText(2247))) << text.toStdString();
    }
}

// 711 on a new file: each weekday of each tenant with its four slots as the sheet shows them, the
// first two with the preset of a country that has one, never "No data.".
TEST_P(NewFilePrintTest, WeeklySlotsShowTheSheetsSlots)
{
    const struct {
        qint16 country;
        const char *line;
    } cases[] = {
        {1, "^\\S+: (\\S.*\\(  -  : \\) *){4}$"},
        {3, "^\\S+: \\S.*\\(00-00:1\\) +\\S.*\\(23-59:1\\) +\\S.*\\(  -  : \\) +\\S.*\\(  -  : \\) *$"},
    };
    for (const auto &c : cases) {
        CountryCode = c.country;
        const QStringList lines = SectionOf(711);
        const QRegularExpression re(QString::fromLatin1(c.line));
        EXPECT_EQ(std::count_if(lines.cbegin(), lines.cend(), [&](const QString &l) { return re.match(l).hasMatch(); }), 14)
            << c.country << "\n"
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(NewFilePrintTest, PrintingWritesNothingIntoTheFile)
{
    const QByteArray before = Checksum();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(printfile::OpenPrintFile(folder.File("\\DB_USER\\Database.txt")));
    for (int mmc : {206, 2101, 500, 501, 504, 505, 506, 507, 508, 510, 511, 512, 701, 711, 744, 747,
                    750, 756,  757, 805, 809, 810, 811, 812, 816, 823, 825, 849, 860, 902, 999, 9991})
        printfile::PrintFileForEachMMC(qint16(mmc), QString::number(mmc));
    ASSERT_TRUE(printfile::ClosePrintFile());
    EXPECT_EQ(Checksum(), before);
    for (const char *table : {"999", "9991"}) {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(table), dao::Snapshot);
        EXPECT_EQ(rs.RecordCount(), 0) << table;
        rs.Close();
    }
}

INSTANTIATE_TEST_SUITE_P(Families, NewFilePrintTest, ::testing::Values(9, 13));

} // namespace
