// The checks of the output net against the lines they must catch and those they must let pass: each
// fault with a line of that fault seen in the outputs, each pass with a line that reads right, the
// texts those of the shipped reference data.
#include "print/outputs/OutputLineChecks.h"

#include "platform/dao/Dao.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using outputnet::LineChecks;

// The checks over the shipped captions and English item texts.
class OutputLineChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dao::Database info = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\SheetInfo.mdb")));
        checks = std::make_unique<LineChecks>(info, QStringList{QStringLiteral("item_english")},
                                              QStringList{QStringLiteral("Tenant")});
    }

    // The faults of one line as one text, "" for none.
    QString Faults(const QString &line, const outputnet::SheetView *view = nullptr, bool preview = false) const
    {
        return checks->LineFaults(line, view, preview).join(QStringLiteral(", "));
    }

    TestProgramFolder folder;
    std::unique_ptr<LineChecks> checks;
};

TEST_F(OutputLineChecksTest, ColumnsRunTogetherAndNotSetNumbers)
{
    const struct {
        const char *line;
        const char *fault; // "" when the line reads right
    } cases[] = {
        {"       Call_Forward         : Not allowedDo Not_Disturb       : Not allowed", "columns run together"},
        {"( 701) All calls allowed( 702) All calls allowed", "columns run together"},
        {"(Tenant1) Call Limit (0-9999) : 100Share (%) : 100", "columns run together"},
        {" (16  )Single Line PhoneTenant1 : 217       Tenant2 : None", "columns run together"},
        {"      Delete:          Separate Dest: 201Ring Plan: Normal RingCall Count:", "columns run together"},
        {"( 701) All calls allowed ( 702) All calls allowed", ""},
        {"(Tenant1) Manual (by the operator)  (Tenant2) Manual (by the operator)", ""},
        {"          Day Start(None)     Night Start(None)", ""},
        {"Member11     :                Member12     :", ""},
        {"( 201) 327670( 202) 327670", "\"not set\" printed as 327670"},
        {"( 201)    1( 202)     ( 203)   78( 204)", "a value runs into the next entry"},
        {"                          06(4300)   07(202 )   08(None)", ""},
        {"      Dest1(4300)      Dest2(202 )      Dest3(None)", ""},
        {"(1  ) Code : 1234           Class : 32768", "\"not set\" printed as 32768"},
        {" IP Phone Version         : V327.67", "\"not set\" printed as 327.67"},
        {"( 201) Speed Dial 255", ""}, // 255 counts only where unset bytes hold it
        {"(No.2 Boot Loader     ) None", ""},
        {"( 201) Trunk name : a\x07"
         "b",
         "control byte"},
        {"       Host Name  : Cr\rZ", "control byte"},
        {"(Digit Code)     3            : Tab\tX", "control byte"},
    };
    for (const auto &c : cases) {
        const QString found = Faults(QString::fromLatin1(c.line));
        if (*c.fault)
            EXPECT_TRUE(found.startsWith(QString::fromLatin1(c.fault))) << c.line << " -> " << found.toStdString();
        else
            EXPECT_EQ(found, QString()) << c.line;
    }
    checks->bytesUnset = true;
    EXPECT_EQ(Faults(QStringLiteral("( 201) 256     ( 202) 256")), QStringLiteral("\"not set\" printed as 256"));
    EXPECT_EQ(Faults(QStringLiteral(" Subnet Mask: 255.255.255.0")), QString());
}

TEST_F(OutputLineChecksTest, LabelsAreTheCaptionsTheSheetShows)
{
    // A grid of options with one header row (744: "Off" is a caption of other MMCs, not of this one),
    // and a sheet of settings whose reserved rows are hidden (841).
    preview::GridCopy options(2, 2, 1, 0);
    options.SetRow(0, {QStringLiteral("Option 1"), QStringLiteral("Option 2")});
    options.SetRow(1, {QStringLiteral("Off"), QStringLiteral("On")});
    outputnet::SheetView optionView;
    optionView.mmc = 744;
    optionView.Add(options);
    EXPECT_EQ(Faults(QStringLiteral("Off:           Off:           "), &optionView, true),
              QStringLiteral("a value as label \"Off\", a value as label \"Off\""));
    EXPECT_EQ(Faults(QStringLiteral("Option 1: Off  Option 2: On"), &optionView, true), QString());
    EXPECT_EQ(Faults(QStringLiteral("( 201) :        : "), &optionView, true), QStringLiteral("empty label, empty label"));

    preview::GridCopy settings(5, 2, 1, 1);
    settings.SetRow(0, {QStringLiteral("Setting"), QStringLiteral("Value")});
    settings.SetRow(1, {QStringLiteral("System IP Address"), QStringLiteral("77.1.254.2")});
    settings.SetRow(2, {QStringLiteral("Reserved"), QStringLiteral("Disabled")});
    settings.SetRow(3, {QStringLiteral("Remote Access"), QStringLiteral("Disabled")});
    settings.SetRow(4, {QStringLiteral("Fast Start"), QStringLiteral("Disabled")});
    settings.SetRowHeight(2, 0);
    outputnet::SheetView settingView;
    settingView.Add(settings);
    EXPECT_EQ(Faults(QStringLiteral(" Reserved                 : 77.1.254.2"), &settingView),
              QStringLiteral("label \"Reserved\" where the sheet shows \"System IP Address\" for this value"));
    EXPECT_EQ(Faults(QStringLiteral(" System IP Address        : 77.1.254.2"), &settingView), QString());
    EXPECT_EQ(Faults(QStringLiteral("(   2) Reserved: Disabled"), &settingView), QString());
}

TEST_F(OutputLineChecksTest, PagesFilesAndColumnsThatDrift)
{
    EnsureQApplication();
    // A4 with the document's margins and font holds the 86-character station lines; a line of
    // entries prints each entry whole; a line without marks whose columns are one blank apart breaks
    // inside one.
    const QString mark(printer::BreakMark);
    const QString entry = QStringLiteral("( 701) Day Class: Class 1 Night Class: Class 1       ");
    printer::PrintDoc doc;
    doc.StartDoc();
    doc.AddParagraph(QString(85, QLatin1Char('x')) + QLatin1Char('|'));
    doc.AddParagraph(mark + entry + mark + entry + mark + entry);
    doc.AddParagraph(entry + entry); // columns apart: the page breaks between them
    doc.AddParagraph(
        QStringLiteral("( 701) Day Class: Class 1 Night Class: Class 1 ( 702) Day Class: Class 2 Night Class: Class 1"));
    doc.AddParagraph(mark + QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(60, QLatin1Char('b')));
    doc.AddParagraph(QStringLiteral("( 201) Area\r\nCode: Caller ID\r\n"));
    doc.AddParagraph(QStringLiteral("Speed\nDial: 3"));
    // The DID report's second line of an entry, wider than the page: what does not fit goes on at the
    // left margin, not under the line it continues.
    doc.AddParagraph(
        QStringLiteral("      Delete: 3                Separate Dest: None      Ring Plan: Distinct Ring  Call Count: 300"));
    doc.EndDoc();
    const QStringList page = checks->PageFaults(doc, QStringLiteral("Preview"));
    ASSERT_EQ(page.size(), 5) << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(page[0].startsWith(QStringLiteral("Preview: wider than the page, an entry breaks across lines (93 characters)")))
        << page[0].toStdString();
    EXPECT_TRUE(page[1].startsWith(QStringLiteral("Preview: wider than the page, an entry breaks across lines (121 characters)")))
        << page[1].toStdString();
    EXPECT_TRUE(page[2].startsWith(QStringLiteral("Preview: wider than the page, it goes on to the left of where it starts")))
        << page[2].toStdString();
    EXPECT_TRUE(page[3].startsWith(QStringLiteral("Preview: the caption \"Area / Code\" is split over two lines")))
        << page[3].toStdString();
    EXPECT_TRUE(page[4].startsWith(QStringLiteral("Preview: control byte"))) << page[4].toStdString();

    // On a file of ordinary values a line that fits the page at its layout's widths fits it as printed
    // (the 109 preview of a factory download).
    printer::PrintDoc stations;
    stations.StartDoc();
    stations.AddParagraph(QStringLiteral("( 201) ") + mark + QStringLiteral("Call Forward : Forward Allowed ") + mark +
                          QStringLiteral("Do Not Disturb : DND Allowed   ") + mark +
                          QStringLiteral("Paging : Paging Allowed        "));
    stations.EndDoc();
    EXPECT_EQ(checks->PageFaults(stations, QStringLiteral("109")), QStringList());
    checks->ordinaryValues = true;
    const QStringList wide = checks->PageFaults(stations, QStringLiteral("109"));
    ASSERT_EQ(wide.size(), 1);
    EXPECT_TRUE(wide[0].startsWith(QStringLiteral("109: wider than the page on ordinary values"))) << wide[0].toStdString();

    // A stored text's CR LF written raw splits its line of the print file.
    const QStringList file =
        checks->FileFaults(QStringLiteral("( 201) Name : Cr\r\nLf\r\n( 202) Name : Sales"), QStringLiteral("601"));
    ASSERT_EQ(file.size(), 1);
    EXPECT_TRUE(file[0].startsWith(QStringLiteral("601: a stored text's line end ends the line"))) << file[0].toStdString();

    // A padded first column, one label too long for it; lines whose labels are not padded do not drift.
    EXPECT_EQ(LineChecks::Drift({QStringLiteral("(500 ) Name       : Sales"), QStringLiteral("       Group Type : Linear"),
                                 QStringLiteral("       Member Log Out: No log out"), QStringLiteral("       Auto Answer: No")}),
              QStringList({QString(), QString(), QStringLiteral("the first column drifts (its colon at 22, the column's at 19)"),
                           QString()}));
    EXPECT_EQ(
        LineChecks::Drift({QStringLiteral("(   1) Automatic Hold: Disabled"), QStringLiteral("(   3) Busy Camp-On: Disabled")}),
        QStringList({QString(), QString()}));

    // Labels of the same values that do not stand where the lines before have them (114), and those
    // that do (padded values).
    EXPECT_EQ(LineChecks::LabelsApart({QStringLiteral("( 201) Volume"),
                                       QStringLiteral("       Ring:1  Speaker:   Handset:78 Hold:2  Transfer:254 Camp-On:3  "),
                                       QStringLiteral("( 202) Volume"),
                                       QStringLiteral("       Ring:   Speaker:78 Handset:2  Hold:254 Transfer:3  Camp-On:   ")}),
              QStringList({QString(), QString(), QString(),
                           QStringLiteral("the columns do not line up (\"Transfer\" at 47, at 46 on line 2)")}));
    EXPECT_EQ(LineChecks::LabelsApart({QStringLiteral("       Ring: 1   Speaker:     Handset: 78"),
                                       QStringLiteral("       Ring:     Speaker: 78  Handset: 2")}),
              QStringList({QString(), QString()}));
}

} // namespace
