// The check list's viewer.
#include "dbtools/conversion/CheckListWindow.h"
#include "LpFixture.h"
#include "shell/common/DialogForms.h"
#include "support/QtApp.h"

#include <QAction>

// Checks how frmResult turns a log file into a document of paragraphs. SetUp opens the databases,
// fills the dialog forms and sets the path. A test has to call Write before it makes the viewer,
// because the viewer is given nothing but that path. DialogOpenFlags[16] is -1 while the viewer is
// open and 0 once it has closed.
class LpCheckListWindowTest : public SheetTestBase {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        OpenReferenceDatabases();
        FillDialogForms();
        path = folder.File("\\DB_USER\\ResultConv.log");
    }
    void TearDown() override
    {
        SheetInfoDb.Close();
        LangTexts.Close();
        LangTableDb.Close();
    }
    // The QFile closes when this function ends, so the bytes are on disk by the time the viewer is
    // made. A failed open ends only this helper, not the calling test.
    void Write(const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString path;
};

TEST_F(LpCheckListWindowTest, ShowsTheListLineForLineWithItsTrailingBlanks)
{
    Write("[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 LP) ]\r\n\r\n"
          "8202 : Entry Addresses and Setting\r\n"
          "      - Changed the database structure.\r\n"
          "        So You must input value of the [Signal G/W],[IP Type] fields \r\n"
          "        before upload to system.\r\n");
    auto *w = new frmResult(path);
    EXPECT_EQ(DialogOpenFlags[16], -1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Log Viewer"));
    EXPECT_EQ(w->Doc.Header, QStringLiteral("Conversion Check List")); // what the list holds
    EXPECT_TRUE(w->Doc.Footer.endsWith(QStringLiteral("|| Page %d ")));
    EXPECT_EQ(w->mnuPrint1[0]->text(), QStringLiteral("&Print"));
    EXPECT_TRUE(w->mnuPrint1[1]->isSeparator());
    EXPECT_EQ(w->mnuPrint1[2]->text(), QStringLiteral("&Cancel"));
    // Six lines give six paragraphs: the blank second line stays as an empty one, the blank after
    // "fields" is kept, and the last CR LF starts no seventh.
    EXPECT_EQ(w->Doc.Paragraphs(),
              QStringList({QStringLiteral("[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 LP) ]"), QString(),
                           QStringLiteral("8202 : Entry Addresses and Setting"),
                           QStringLiteral("      - Changed the database structure."),
                           QStringLiteral("        So You must input value of the [Signal G/W],[IP Type] fields "),
                           QStringLiteral("        before upload to system.")}));
    EXPECT_EQ(w->Doc.PageCount(), 1);
    w->mnuPrint1_Click(2); // Cancel closes the viewer
    // Events still pending from the close run before the flag is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(DialogOpenFlags[16], 0);
}

TEST_F(LpCheckListWindowTest, AnEmptyListGivesAnEmptyDocument)
{
    Write(QByteArray());
    auto *w = new frmResult(path);
    EXPECT_TRUE(w->Doc.Paragraphs().isEmpty());
    w->close();
}
