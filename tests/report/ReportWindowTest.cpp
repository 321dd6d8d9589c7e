/*
 * Drives the report window the way the program does, through the ReportForEachMMC service, and
 * checks its title, lines, printing, closing and error messages. The window tests run on the small
 * databases of ReportTest and add a QApplication, the registered services and a replaceable print
 * dialog. They share one window, reached through frmReport::Current, which must be gone again
 * before the next test. A separate fixture opens the reference databases instead and checks that
 * the texts the reports look up are present.
 */
#include "ReportFixture.h"

#include "print/preview/frmPrint.h"
#include "report/frmReport.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/main/MainHooks.h"
#include "support/QtApp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace {

class ReportWindowTest : public ReportTest {
protected:
    void SetUp() override
    {
        // Widgets can only be created once a QApplication exists, so this comes before anything
        // that could open the window.
        EnsureQApplication();
        ReportTest::SetUp();
        RegisterReportServices();
    }
    void TearDown() override
    {
        // The hook outlives the test, and the one set by the printing test captures that test's
        // local variables by reference. It has to be replaced before another test can print.
        frmPrint::PrintDialogHook() = savedPrint;
        // Deletes the window at once, while the databases are still open. Where a test has already
        // closed it, Current returns null and the delete does nothing.
        delete frmReport::Current();
        Services().ReportForEachMMC = nullptr;
        Services().CloseReports = nullptr;
        ReportTest::TearDown();
    }
    QByteArray FileHash() const
    {
        // Hashes the bytes of the system file on disk, so that two calls show whether anything was
        // written in between. The check is an EXPECT because gtest's ASSERT macros cannot be used
        // in a function that returns a value.
        QFile file(SystemDb.Path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    // Copied while the fixture is constructed, before SetUp and the test body, so it holds the
    // hook as it was before the test.
    std::function<bool(QPrinter &, QWidget *)> savedPrint = frmPrint::PrintDialogHook();
};

// The expected titles follow from the text numbers in SetUp: the group text is 500 plus the first
// argument, the item text 504 plus the second. For (1, 4) these are 501 "Trunk Reports" and 508
// "DID Translation".
TEST_F(ReportWindowTest, TitlesJoinTheGroupAndTheItemText)
{
    EXPECT_EQ(report::ReportTitle(0, 0), QStringLiteral("Extension Reports -> Extension List"));
    EXPECT_EQ(report::ReportTitle(1, 4), QStringLiteral("Trunk Reports -> DID Translation"));
    EXPECT_EQ(report::ReportTitle(3, 13), QStringLiteral("Tables -> CLIP Translation"));
}

TEST_F(ReportWindowTest, OneWindowShowsTheLastReportAndPrintsIt)
{
    Table(QStringLiteral("728"), {"entry_no", "f1", "f2"}, "ITT");
    Table(QStringLiteral("104"), {"port_no", "name"}, "IT");
    QList<QVariantList> names, numbers;
    for (int i = 0; i < 200; ++i) {
        names << QVariantList{1000 + i, QStringLiteral("Name %1").arg(i)};
        // Each named port also gets a number in 724: port 1000 is station 5000 for the first
        // tenant and has none for the second.
        numbers << QVariantList{1000 + i, 1, QString::number(5000 + i), Nul};
    }
    Rows(QStringLiteral("104"), names);
    Rows(QStringLiteral("724"), numbers);
    // Taken after the last write of the test, since the comparison at the end expects the same
    // bytes.
    const QByteArray before = FileHash();

    // An empty table: one page with the title, the footer and text 2247.
    Services().ReportForEachMMC(728, 3, 13);
    // A QPointer turns null when its window is destroyed, which is how the end of the test can
    // tell that Cancel really deleted it.
    QPointer<frmReport> window = frmReport::Current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Doc.Header, QStringLiteral("Tables -> CLIP Translation"));
    // The stored footer still contains the "%d" placeholder, not a page number.
    EXPECT_TRUE(window->Doc.Footer.endsWith(QStringLiteral("|| Page %d ")));
    EXPECT_EQ(window->Doc.PageCount(), 1);
    EXPECT_EQ(window->Doc.Lines(), QStringList{QStringLiteral("No data")});

    // The next report replaces it in the same window; a file without the report's table gets a message
    // that names it, and the window keeps what it shows.
    Services().ReportForEachMMC(104, 0, 0);
    EXPECT_EQ(frmReport::Current(), window.data());
    EXPECT_EQ(window->Doc.Header, QStringLiteral("Extension Reports -> Extension List"));
    EXPECT_EQ(window->Doc.Lines().size(), 50);
    EXPECT_GE(window->Doc.PageCount(), 1);
    // Earlier messages are dropped so that the list compared below holds just the one from the
    // next call.
    folder.scripted().Clear();
    Services().ReportForEachMMC(7141, 1, 4);
    EXPECT_EQ(folder.scripted().MsgBoxTexts(),
              QStringList{QStringLiteral("The report cannot be built: this file has no table 7141.")});
    EXPECT_EQ(window->Doc.Header, QStringLiteral("Extension Reports -> Extension List"));

    // Print reaches the printer through the print dialog.
    Services().ReportForEachMMC(104, 0, 0);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("report.pdf"));
    // Takes the place of the print dialog: it sends the output to a PDF file, so no printer is
    // needed, and returns true as an accepted dialog would.
    frmPrint::PrintDialogHook() = [&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    window->mnuPrint1_Click(0);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // PDF files begin with these five characters, so this shows that a document was written and
    // not just an empty file.
    EXPECT_TRUE(printed.read(5) == "%PDF-");

    // Reading left the file as it was; Cancel closes the window.
    EXPECT_EQ(FileHash(), before);
    window->mnuPrint1_Click(2);
    // The closed window is deleted by a posted event. No event loop runs here, so the event has to
    // be delivered by hand before the pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(ReportWindowTest, ATableWithoutTheFieldsItsReportReadsGivesAMessageNotACrash)
{
    // The table exists under the right number but has other fields, so this gets past the
    // missing-table message and fails while the report is being built. The wording differs
    // accordingly: "could not be built" here, "cannot be built" for a missing table.
    Table(QStringLiteral("728"), {"number", "name"}, "TT");
    Rows(QStringLiteral("728"), {{"0123", "Head office"}});
    folder.scripted().Clear();
    Services().ReportForEachMMC(728, 3, 13);
    ASSERT_EQ(folder.scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(folder.scripted().MsgBoxTexts().value(0).startsWith(QStringLiteral("The report could not be built")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmReport::Current(), nullptr); // no empty window left behind

    // With a report shown, the window keeps it.
    Table(QStringLiteral("104"), {"port_no", "name"}, "IT");
    Services().ReportForEachMMC(104, 0, 0);
    ASSERT_NE(frmReport::Current(), nullptr);
    Services().ReportForEachMMC(728, 3, 13);
    ASSERT_NE(frmReport::Current(), nullptr);
    EXPECT_EQ(frmReport::Current()->Doc.Header, QStringLiteral("Extension Reports -> Extension List"));
    EXPECT_EQ(frmReport::Current()->Doc.Lines(), QStringList{QStringLiteral("No data")});
    // The message list was not cleared in between, so it holds one entry for each of the two
    // failed reports.
    EXPECT_EQ(folder.scripted().MsgBoxTexts().size(), 2);
}

// The shipped reference databases hold every text, caption and item the reports read.
class ReportReferenceDataTest : public ::testing::Test {
protected:
    TestProgramFolder folder;
    void SetUp() override
    {
        SheetInfoDb = dao::Database::Open(folder.File("\\DB_100\\SheetInfo.mdb"));
        LangTableDb = dao::Database::Open(folder.File("\\DB_100\\LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
        LangIndex = 0;
        ItemTableName = QStringLiteral("item_english");
        CountryCode = 1;
        ActiveVersion = 300;
    }
    void TearDown() override
    {
        LangTexts.Close();
        SheetInfoDb.Close();
        LangTableDb.Close();
    }
};

TEST_F(ReportReferenceDataTest, EveryTextCaptionAndItemTheReportsReadIsThere)
{
    // Texts 500 to 517, added by the loop, include the group and item names that make up the
    // window titles.
    QList<int> texts = {25, 356, 360, 362, 2247, 8000, 8004, 8177, 8517, 8518, 10000, 10001};
    for (int n = 500; n <= 517; ++n)
        texts << n;
    for (int n : texts)
        EXPECT_FALSE(GetLangText(qint16(n)).isEmpty()) << "language text " << n;
    // Station cells are four characters wide, as in "(201 )" and "(None)". A longer word for
    // "None" would push the columns out of line.
    EXPECT_LE(GetLangText(10000).size(), 4);

    // Each entry gives an MMC, the model it is checked under, and the caption and item numbers
    // that must have a text. An empty list means there is nothing of that kind to check.
    const struct {
        int mmc, model;
        QList<int> captions, items;
    } uses[] = {
        {100, 9, {2}, {0}},
        {512, 9, {301}, {}},
        {606, 9, {301}, {}},
        {601, 9, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 10, 20}},
        {6011, 17, {2, 3, 4, 5, 6, 7}, {0, 10}},
        {604, 9, {1}, {}},
        {605, 9, {1}, {}},
        {707, 9, {1, 2}, {}},
        {714, 9, {1, 14, 15, 16, 17, 18}, {19}},
        {7141, 18, {1, 2, 3, 4, 5, 6}, {0}},
        {728, 9, {1, 2}, {}},
    };
    for (const auto &use : uses) {
        // OpenItemRows is passed only the MMC number, so the model has to be set in the global
        // before the rows are opened.
        SystemModel = quint8(use.model);
        dao::Recordset captions =
            SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no =") + QString::number(use.mmc));
        for (int k : use.captions)
            EXPECT_FALSE(GetItemText(captions, qint16(k)).isEmpty()) << "caption " << k << " of MMC " << use.mmc;
        captions.Close();
        dao::Recordset items = OpenItemRows(qint16(use.mmc));
        for (int code : use.items)
            EXPECT_FALSE(GetItemText(items, qint16(code)).isEmpty()) << "item text " << code << " of MMC " << use.mmc;
        items.Close();
    }
    // For this MMC the check asks only that item_info has rows, not which ones.
    dao::Recordset features = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223"));
    EXPECT_GT(features.RecordCount(), 0) << "item_info rows of MMC 7223";
    features.Close();
}

// A file without the numbering table: the reports that label stations by it say so instead of showing
// an empty page, and no empty window is left behind.
TEST_F(ReportWindowTest, AReportWithoutTheNumberingTableSaysWhichTableIsMissing)
{
    // Table 104 exists and has a row, so the message has to name 724, the table needed for the
    // station number, and not the report's own table.
    Table(QStringLiteral("104"), {"port_no", "name"}, "IT");
    Rows(QStringLiteral("104"), {{0, "Alice"}});
    SystemDb.DropTable(QStringLiteral("724"));
    folder.scripted().Clear();
    Services().ReportForEachMMC(104, 0, 0);
    EXPECT_EQ(folder.scripted().MsgBoxTexts(),
              QStringList{QStringLiteral("The report cannot be built: this file has no table 724.")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmReport::Current(), nullptr);
}

} // namespace
