// The reports' road in the real main window: an ADMIN user opens a model 9 file with programmed
// tables, chooses every item of the four Report submenus, sets up the page and prints to PDF; each
// report replaces the one before in the one report window, and the file stays as it was.
#include "mmc/common/MmcGroups.h"
#include "support/FileRows.h"
#include "shell/file/FileFixture.h"

#include "print/preview/frmPrint.h"
#include "report/frmReport.h"
#include "shell/file/frmPW.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace {

class ReportRoadTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterReportServices();
        RegisterMmcGroups(); // the reports read the sheets' port rows, as the program's do
        DbPath = UserFile(QStringLiteral("site.zvk"));
    }
    void TearDown() override
    {
        frmPrint::PrintDialogHook() = savedPrint;
        LineDocWindow::PageSetupHook() = savedSetup;
        delete frmReport::Current();
        Services().ReportForEachMMC = nullptr;
        Services().CloseReports = nullptr;
        UserMode = 0;
        FileRoadTest::TearDown();
    }
    QByteArray FileHash() const
    {
        QFile file(DbPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    std::function<bool(QPrinter &, QWidget *)> savedPrint = frmPrint::PrintDialogHook();
    std::function<bool(QPrinter &, QWidget *)> savedSetup = LineDocWindow::PageSetupHook();
};

TEST_F(ReportRoadTest, AdminRunsEveryReportOfTheMenuPrintsAndTheFileStaysAsItWas)
{
    // A new model 9 file with stations, names and a DID entry.
    NewFile();
    ASSERT_TRUE(SystemDb.IsOpen());
    ASSERT_EQ(SystemModel, 9);
    for (int port = 0; port < 30; ++port)
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
    SystemDb.Execute(QStringLiteral("DELETE * FROM 104"));
    for (int port = 0; port < 30; ++port)
        AddFileRow(QStringLiteral("104"), {port, QStringLiteral("Room %1").arg(101 + port)});
    // A DID entry of the first tenant: to the tone, then station 201 and station group 0.
    AddFileRow(QStringLiteral("714"), {0, 0, 2, QStringLiteral("5551234"), 2000, 0,  0, 32767, 32767, 32767, 32767, 1, 2, 0, 0,
                                       0, 0, 0, QStringLiteral("Sales"),   255,  255});
    main->File_Menu_Click(2);

    UserMode = 1; // ADMIN
    {
        auto dialog = std::make_unique<frmPW>();
        dialog->Form_Load();
        dialog->txtPassword->setText(QStringLiteral("4321"));
        dialog->cmdOk_Click();
    }
    ASSERT_TRUE(SystemDb.IsOpen()) << scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString();
    for (QMenu *menu : main->Rpt_Menu)
        EXPECT_TRUE(menu->menuAction()->isVisible() && menu->isEnabled()) << menu->title().toStdString();
    const QByteArray before = FileHash();

    int jobs = 0;
    frmPrint::PrintDialogHook() = [&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(UserFile(QStringLiteral("report%1.pdf").arg(++jobs)));
        return true;
    };
    LineDocWindow::PageSetupHook() = [](QPrinter &printer, QWidget *) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };

    const struct {
        std::function<void()> click;
        const char *title;
    } items[] = {
        {[&] { main->Rpt_Menu1_Click(0); }, "Extension Reports -> Extension List"},
        {[&] { main->Rpt_Menu1_Click(1); }, "Extension Reports -> Extension Details"},
        {[&] { main->Rpt_Menu1_Click(2); }, "Extension Reports -> Key Programming"},
        {[&] { main->Rpt_Menu2_Click(0); }, "Trunk Reports -> Trunk List"},
        {[&] { main->Rpt_Menu2_Click(1); }, "Trunk Reports -> DID Translation"},
        {[&] { main->Rpt_Menu3_Click(0); }, "Group Reports -> Pickup Groups"},
        {[&] { main->Rpt_Menu3_Click(1); }, "Group Reports -> Station Groups"},
        {[&] { main->Rpt_Menu3_Click(2); }, "Group Reports -> Internal Page Zones"},
        {[&] { main->Rpt_Menu3_Click(3); }, "Group Reports -> External Page Zones"},
        {[&] { main->Rpt_Menu4_Click(0); }, "Tables -> Holiday Schedule"},
        {[&] { main->Rpt_Menu4_Click(1); }, "Tables -> System Speed Dial"},
        {[&] { main->Rpt_Menu4_Click(2); }, "Tables -> Authorisation Codes"},
        {[&] { main->Rpt_Menu4_Click(3); }, "Tables -> Account Codes"},
        {[&] { main->Rpt_Menu4_Click(4); }, "Tables -> CLIP Translation"},
    };
    frmReport *window = nullptr;
    for (const auto &item : items) {
        scripted().Clear();
        item.click();
        EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty())
            << item.title << ": " << scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(frmReport::Current(), nullptr) << item.title;
        if (!window)
            window = frmReport::Current();
        EXPECT_EQ(frmReport::Current(), window) << item.title; // one window, the report replaced
        EXPECT_EQ(window->Doc.Header, QString::fromLatin1(item.title));
        EXPECT_GE(window->Doc.PageCount(), 1) << item.title;
        EXPECT_FALSE(window->Doc.Lines().isEmpty()) << item.title;
    }

    // The extension list of the file: the stations the 104 sheet lists (the keysets of ports 0 to 15;
    // the names of the other numbered ports show on no sheet), four a line.
    main->Rpt_Menu1_Click(0);
    const QStringList list = window->Doc.Lines();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.value(0),
              QStringLiteral("( 201) Room 101       ( 202) Room 102       ( 203) Room 103       ( 204) Room 104       "));
    EXPECT_EQ(list.value(3),
              QStringLiteral("( 213) Room 113       ( 214) Room 114       ( 215) Room 115       ( 216) Room 116       "));

    // The DID translation: the first tenant's entry, then the second tenant without entries.
    main->Rpt_Menu2_Click(1);
    const QStringList did = window->Doc.Lines();
    ASSERT_EQ(did.size(), 7);
    EXPECT_EQ(did.value(0), QStringLiteral("(Tenant1)"));
    EXPECT_TRUE(did.value(1).startsWith(QStringLiteral("(1  ) "))) << did.value(1).toStdString();
    EXPECT_TRUE(did.value(4).startsWith(QStringLiteral("      Dest1(201 )      Dest2("))) << did.value(4).toStdString();
    EXPECT_EQ(did.value(6), QStringLiteral("(Tenant2)No data."));

    // Page Setup lays it out on landscape paper; Print writes every page.
    window->mnuPrint1_Click(1);
    EXPECT_EQ(window->Doc.PageLayout().orientation(), QPageLayout::Landscape);
    window->mnuPrint1_Click(0);
    EXPECT_EQ(jobs, 1);
    QFile pdf(UserFile(QStringLiteral("report1.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    EXPECT_EQ(FileHash(), before);
    window->mnuPrint1_Click(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmReport::Current(), nullptr);
}

// The report window shows a report of the open file: File > Close takes it away, so nothing of the
// closed file is left to read or print.
TEST_F(ReportRoadTest, TheReportWindowClosesWithItsFile)
{
    NewFile();
    ASSERT_TRUE(SystemDb.IsOpen());
    main->Rpt_Menu1_Click(0);
    QPointer<frmReport> window = frmReport::Current();
    ASSERT_FALSE(window.isNull());
    main->File_Menu_Click(2); // File > Close
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
