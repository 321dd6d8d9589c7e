// The print file of a file downloaded from a factory-fresh system, with the shipped reference data,
// given the stored values a real file holds: texts with control bytes, "not set" numbers, empty fields.
#include "support/FactoryFileTest.h"
#include "support/StoredNull.h"

#include "print/file/PrintFile.h"
#include "platform/runtime/Ansi.h"

#include <QRegularExpression>

namespace {

class FactoryPrintTest : public FactoryFileTest {
protected:
    void SetUp() override
    {
        OpenFactoryFile();
        runtime::SetAnsiCodePage(QStringLiteral("CP1252"));
    }

    // The lines of an MMC's section in the print file, its title line left out.
    QStringList Section(int mmc)
    {
        QStringList lines = printfile::MmcBody(qint16(mmc)).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Whether a line of the section of `mmc` matches `pattern` (a regular expression); on a miss the
    // section's first lines go into the failure message.
    ::testing::AssertionResult SectionHas(int mmc, const char *pattern)
    {
        const QStringList lines = Section(mmc);
        const QRegularExpression re(QString::fromLatin1(pattern));
        if (std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return re.match(line).hasMatch(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << mmc << " " << pattern << "\n"
                                             << lines.mid(0, 6).join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(FactoryPrintTest, ControlBytesOfStoredTextsPrintAsTheSheetsShowThem)
{
    const auto text = [](const char *bytes) { return QString::fromLatin1(bytes); };
    Set(QStringLiteral("601"), QStringLiteral("grp_no = 0"), {{QStringLiteral("group_name"), text("Sales\r\nDesk")}});
    Set(QStringLiteral("601"), QStringLiteral("grp_no = 1"), {{QStringLiteral("group_name"), text("A\tB\x01")}});
    Set(QStringLiteral("601"), QStringLiteral("grp_no = 2"), {{QStringLiteral("group_name"), text("Night\n")}});
    // The first entry of a list of 20 (the sheet numbers them from 500).
    Add(QStringLiteral("705"), {20, 500, 32767, text("0123\r"), text("Bob\x7F")});

    const QString path = folder.File("\\DB_USER\\Database.txt");
    ASSERT_TRUE(printfile::OpenPrintFile(path));
    for (int mmc : {601, 705})
        printfile::PrintFileForEachMMC(qint16(mmc), QString::number(mmc));
    ASSERT_TRUE(printfile::ClosePrintFile());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // Every line ends in CR LF, and no other control byte is left in the file.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        if (c == '\r')
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "a CR without its LF at " << i;
        else if (c == '\n')
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "an LF without its CR at " << i;
        else
            EXPECT_TRUE(c >= 32 && c != 127) << "control byte " << int(c) << " at " << i;
    }
    for (const char *shown : {"Sales\\x0D\\x0ADesk", "A\\x09B\\x01", "Bob\\x7F"})
        EXPECT_TRUE(bytes.contains(shown)) << shown << "\n" << bytes.toStdString();
}

// A value that is not set prints as the sheet shows it, never as a computed number ("327670", "256").
TEST_F(FactoryPrintTest, NotSetValuesPrintAsTheSheetsShowThem)
{
    const auto port0 = QStringLiteral("port_no = 0");
    Set(QStringLiteral("606"), port0, {{QStringLiteral("blocks"), 32767}});
    Add(QStringLiteral("606"), {999, 32767});
    Set(QStringLiteral("608"), port0, {{QStringLiteral("value"), 32767}});
    Set(QStringLiteral("320"), port0, {{QStringLiteral("value"), 255}});
    Set(QStringLiteral("302"), port0, {{QStringLiteral("pickup_group"), 255}});
    Set(QStringLiteral("301"), port0, {{QStringLiteral("plan1"), 255}});
    Set(QStringLiteral("501"), QStringLiteral("tenant_no = 0 and timer_no = 1"), {{QStringLiteral("timer_value"), Null}});
    const struct {
        int mmc;
        const char *pattern; // a line of the section must match it
    } cases[] = {
        {606, "^System Blocks = 20$"},
        {606, "^\\( 201\\) 1 +\\( 202\\) 1 "}, // a station's blocks as the sheet shows them: one on a station port
        {608, "^\\( 201\\) 0 +\\( 202\\)"},
        {320, "^\\( 201\\) None +\\( 202\\)"},
        {302, "^\\( 201\\) None +\\( 202\\)"},
        {301, "^\\( 201\\) \\(1\\) 1 +\\(2\\) 1 "},
        {501, "^ Attendant recall of an unanswered call \\(s\\) +: 25 "},              // the timer's factory value
        {502, "^\\( 201\\) Ring No Answer \\(s\\) +: 15 +Hold Recall \\(s\\) +: 60$"}, // 255: the column's default
        {503, "^\\( 701\\) Flash \\(10 ms\\) +: 60 +Pause \\(100 ms\\) +: 15 +$"},
        // The station groups the sheet lists without a record of their own: as the sheet shows them.
        {741, "\\( 500\\) Allowed +\\( 501\\) Allowed +\\( 502\\) Allowed +\\( 503\\) Allowed"},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(SectionHas(c.mmc, c.pattern));
        for (const QString &line : Section(c.mmc))
            EXPECT_FALSE(line.contains(QStringLiteral("327670")) || line.contains(QStringLiteral(" 256 ")) ||
                         line.contains(QStringLiteral(": 255")))
                << c.mmc << ": " << line.toStdString();
    }
}

// Each value stands beside the caption the sheet shows for it, and reads as the sheet shows it.
TEST_F(FactoryPrintTest, ValuesStandBesideTheCaptionsTheSheetsShow)
{
    // 841 of a version 3.03 file (the long layout: versions stored as hexadecimal digits); an
    // input/output port of 804 with no field set.
    QVariantList ip(20);
    ip[0] = 0x305;
    ip[1] = 0x102;
    ip[10] = 10, ip[11] = 0, ip[12] = 0, ip[13] = 5;
    ip[16] = QStringLiteral("1234");
    Add(QStringLiteral("841"), ip);
    Add(QStringLiteral("804"), {0});
    const struct {
        int mmc;
        QStringList patterns; // lines of the section must match these, in this order
        const char *never;    // no line may match this
    } cases[] = {
        {841,
         {"^ Main Software Version +: V3\\.05$", "^ Boot Software Version +: V1\\.02$", "^ System IP Address +: 10\\.0\\.0\\.5$",
          "^ Administrator Passcode +: \\*\\*\\*\\*$", "^ Maintenance Passcode +: $"},
         "^ (Value|Reserved) .*"},
        {804,
         {"^\\(Port : 1   Use : Orvik\\)$", "^ Parity +: No Parity +Speed \\(baud\\) +: 9600 +Data Bits +: 8$",
          "^ Stop Bits +: 1 +Line Feed +: 1 +Flow Control +: No Flow Control$"},
         ".*Parity +: 2400.*"},
    };
    for (const auto &c : cases) {
        const QStringList lines = Section(c.mmc);
        const QString body = lines.join(QLatin1Char('\n'));
        qsizetype from = 0;
        for (const QString &pattern : c.patterns) {
            const qsizetype at = lines.indexOf(QRegularExpression(pattern), from);
            EXPECT_GE(at, 0) << c.mmc << " " << pattern.toStdString() << "\n" << body.toStdString();
            from = at < 0 ? from : at + 1;
        }
        EXPECT_LT(lines.indexOf(QRegularExpression(QString::fromLatin1(c.never))), 0) << c.mmc << "\n" << body.toStdString();
    }
}

// A sheet shows its rows while its table holds no record (each row's default, the entries it lists):
// its section prints them as it shows them, not language text 2247 ("No data.").
TEST_F(FactoryPrintTest, SectionsOfTablesWithoutRecordsPrintTheRowsTheirSheetsShow)
{
    const struct {
        int model;
        int mmc;
        const char *pattern; // a line of the section must match it
    } cases[] = {
        {12, 202, "^\\(Tenant2\\) Ring Plan +: Day +Tenant Name +: Tenant"},
        {12, 2021, "^\\(Tenant1\\) Service Mode +: Day +Trunk Name +: Trunk"},
        {12, 716, "^\\(1 \\) Code : +Use PIN : None"},
        {12, 725, "^Attendant Ring +: On +Recall Timer \\(s\\) +: 30"},
        {12, 726, "^Dial Mode +: Off +Prefix Mode +: Off"},
        {12, 729, "^Rate 8 : Percent : 100$"},
        {12, 733, "^ Ring Plan +: \\(1\\)1 +\\(2\\)1 "},
        {12, 807, "^ Digit Length +: 4 +Ring Count +: 3 "},
        {12, 834, "^DTMF Relay +: Off +Gateway Prefix +:"},
        {12, 841, "^ IP Assignment +: Address from DHCP$"},
        {12, 8351, "^Echo Canceller +: On$"},
        {12, 514, "^ +Dial Tone +: TONE +Ring-back Tone +: TONE"},
        {12, 615, "^\\(Group 1\\) Mode : Not used$"},
        {12, 715, "^\\(1 \\) Back Soon +\\(2 \\) Out To Lunch"},
        {12, 761, "^Rate1: Name\\( +\\) +Kind\\(% +\\) +Percent\\(0\\.00\\)$"},
        {12, 762, "^Entry 0\\(100\\) +Entry 1\\(100\\)"},
        {12, 803, "^01\\(Number:1\\) +02\\(Number:1\\)"},
        {12, 826, "^Entry4 +Group : 2 +Member : 1$"},
        {12, 829, "^ Line Mode +: Not Used +Service +: Disabled$"},
        {12, 832, "^ Name +: 0 +Frames +: 1 "},
        {12, 8321, "^\\(Direction : Out  , Table : 1\\)$"},
        {12, 8361, "^ SIP Server Use +: Off$"},
        {12, 845, "^ Base Station Group 1 +: Group off$"},
        {12, 848, "^\\(  1\\) Access: Not used "},
        {12, 8480, "^\\(  1\\) Access: Not used +\\(  2\\) Access: Not used"},
        {12, 8480, "^\\( 40\\) *$"},
        {12, 604, "^Member : 01\\(None\\) +02\\(None\\) "},
        {12, 605, "^Member : 1\\(None\\) +2\\(None\\) +3\\(None\\) +4\\(None\\) *$"},
        {12, 845, "^ Radio Channel +: $"},
        {12, 601, "^\\(503 \\) Name +: $"},
        {13, 219, "^\\(Tenant2\\) Mode\\(Manual\\) +Time\\(\\?\\?:\\?\\?\\)"},
        {13, 8370, "^ DTMF Mode +: RFC 2833$"},
        {13, 8372, "^ Server Registration +: Off$"},
    };
    for (const auto &c : cases) {
        if (SystemModel != c.model) {
            SystemDb.Close();
            OpenFactoryFile(c.model);
        }
        SystemDb.Execute(QStringLiteral("DELETE FROM [%1]").arg(c.mmc >= 8370 ? 837 : c.mmc));
        EXPECT_TRUE(SectionHas(c.mmc, c.pattern));
    }
}

// A stored code that the sheet's column does not offer shows there as its number, though another
// column's item text has that code: so does its section print it.
TEST_F(FactoryPrintTest, CodesTheirColumnsDoNotOfferPrintAsTheirNumbers)
{
    const auto port0 = QStringLiteral("port_no = 0");
    // Codes 10, 20 and 30 are the item texts of the next columns of 120 ("Stations", "Off", "Slow").
    Set(QStringLiteral("120"), port0,
        {{QStringLiteral("setting1"), 10}, {QStringLiteral("setting2"), 10}, {QStringLiteral("setting3"), 10}});
    // 125 lists the ports heading 303 records; code 20 is the item text "Busy Tone" of its next column.
    SystemDb.Execute(QStringLiteral("DELETE FROM [125]"));
    SystemDb.Execute(QStringLiteral("DELETE FROM [303]"));
    Add(QStringLiteral("303"), {0, 1});
    Add(QStringLiteral("125"), {0, 20, 1, QStringLiteral("Desk"), Null});
    const struct {
        int mmc;
        const char *pattern; // a line of the section must match it
    } cases[] = {
        {120, "^\\( 201\\) AOM Display : 10$"},
        {120, "^ +AOM Keys : 10 +Lamp Flash : 10 *$"},
        {125, "^\\( 201\\) Announcement : 20 +Caller Hears : Ring Back$"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(SectionHas(c.mmc, c.pattern));
}

// The 112 sheet shows two alarms a port on models 17 to 29 and three on the others: its section
// prints those it shows.
TEST_F(FactoryPrintTest, AlarmsPrintAsManyAsTheSheetShowsOnTheModel)
{
    // The file of model 12 read as one of model 18 (which the simulator gives no stations).
    SystemDb.Execute(QStringLiteral("DELETE FROM [112]"));
    for (int a = 0; a <= 2; ++a)
        Add(QStringLiteral("112"), {0, a, 1, 7 + a, 30, QStringLiteral("Alarm")});
    for (const int model : {12, 18}) {
        SystemModel = quint8(model);
        const QStringList lines = Section(112);
        EXPECT_TRUE(SectionHas(112, "^\\( 201\\) Alarm 1 : .*\\(07:30\\)"));
        EXPECT_TRUE(SectionHas(112, "^ +Alarm 2 : .*\\(08:30\\)"));
        EXPECT_EQ(lines.indexOf(QRegularExpression(QStringLiteral("^ +Alarm 3 : .*\\(09:30\\).*"))) >= 0, model == 12)
            << model << "\n"
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

// A station group prints as the 601 sheet shows it: a group the sheet lists without a record of its
// own, and a field of a record that is not set, show the sheet's defaults (made to differ from the
// item texts of codes 0 and 10 here), but group 0 its own log-out and the one group whose type
// defaults to item 4 that type.
TEST_F(FactoryPrintTest, StationGroupsPrintAsTheSheetShowsThem)
{
    const struct {
        int row;
        const char *text;
    } defaults[] = {{3, "Ring all"}, {4, "May log out"}, {5, "7"}, {6, "40"}};
    for (const auto &d : defaults)
        SheetInfoDb.Execute(
            QStringLiteral("UPDATE default_english SET default_text = '%1' WHERE mmc_no = 601 AND mmc_field_index = %2")
                .arg(QLatin1String(d.text))
                .arg(d.row));
    // Group 19 (port 182 + 19 on model 12) gets a number, so that the sheet lists it.
    Set(QStringLiteral("724"), QStringLiteral("port_no = 201"), {{QStringLiteral("tenant1_no"), QStringLiteral("519")}});
    SystemDb.Execute(QStringLiteral("DELETE FROM [601] WHERE grp_no = 2 OR grp_no = 19"));
    const QVariantMap notSet{{QStringLiteral("type"), 255},
                             {QStringLiteral("logout"), Null},
                             {QStringLiteral("next_time"), 255},
                             {QStringLiteral("overflow_time"), Null}};
    for (const char *group : {"grp_no = 0", "grp_no = 1"})
        Set(QStringLiteral("601"), QString::fromLatin1(group), notSet);

    const QStringList lines = Section(601);
    const struct {
        const char *station;
        const char *type, *logOut;
    } cases[] = {
        {"500", "Ring all", "Operator"},
        {"501", "Ring all", "May log out"},
        {"502", "Ring all", "May log out"},   // without a record
        {"519", "Voice mail", "May log out"}, // without a record
    };
    for (const auto &c : cases) {
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^\\(%1 \\) .*").arg(QLatin1String(c.station))));
        ASSERT_GE(at, 0) << c.station << "\n" << lines.join(QLatin1Char('\n')).toStdString();
        ASSERT_LT(at + 2, lines.size());
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^ +Group Type +: %1 +Next Member Time \\(s\\) +: 7$").arg(QLatin1String(c.type)))
                .match(lines[at + 1])
                .hasMatch())
            << c.station << ": " << lines[at + 1].toStdString();
        EXPECT_TRUE(QRegularExpression(
                        QStringLiteral("^ +Member Log Out +: %1 +Overflow Time \\(s\\) +: 40$").arg(QLatin1String(c.logOut)))
                        .match(lines[at + 2])
                        .hasMatch())
            << c.station << ": " << lines[at + 2].toStdString();
    }
}

// The shipped captions and item texts are often longer than the layouts' columns: each column then
// takes its longest text and a blank, so that nothing runs into the next column.
TEST_F(FactoryPrintTest, ColumnsOfTheShippedTextsNeverTouch)
{
    const struct {
        int mmc;
        const char *pattern; // found in a line of the section
    } cases[] = {
        {300, "Not allowed +Account_Codes"},
        {402, "All calls allowed +\\( 702\\)"},
        {508, "Call Limit \\(0-9999\\) : 100 +Share \\(%\\) : 100"},
        {823, "No Restriction +Queue Priority"},
        {724, "Single Line Phone +Tenant1 : 219"},
        {224, "Repeat Count : None +Alarm Station : None +Alarm Source : None"},
        {209, "Overflow Delay : No +\\( 202\\)"},
        {415, "In service +\\( 702\\)"},
        {418, "Group 1 +Outgoing Group: Group 1 +\\( 702\\)"},
        {207, "Ring at once +\\( 702\\)"},
        {741, "Allowed +\\( 702\\)"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(SectionHas(c.mmc, c.pattern));
}

} // namespace
