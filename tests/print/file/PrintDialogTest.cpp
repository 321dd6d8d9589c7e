// frmPrintFile: the hundreds by user mode, the list in catalogue order, single choices across
// hundreds, All Select, nothing chosen, the path question, and a list longer than 256 entries.
#include "PrintFixture.h"

#include "platform/grid/FlexGrid.h"
#include "print/file/PrintFile.h"
#include "print/file/frmPrintFile.h"
#include "shell/file/FileTexts.h"
#include "support/QtApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QStorageInfo>
#include <QProgressBar>

namespace {

// Drives frmPrintFile without a user: the tests fill the catalogue, build the dialog, set its
// widgets and call its handlers directly, while scripted answers stand in for message boxes and
// save dialogs. Catalogue rows and globals must be in place before the dialog is constructed,
// because it takes its list then. Ticks go in through the grid, which shows one hundred at a time,
// and are checked in PrintFileList, which keeps them for all hundreds. Answers are queued before
// the click that asks for them, and message texts pile up until they are cleared.
class PrintDialogTest : public PrintFileTest {
protected:
    void SetUp() override
    {
        // Qt aborts when a widget is constructed without a QApplication, so it has to exist before
        // a test builds its dialog.
        EnsureQApplication();
        PrintFileTest::SetUp();
    }

    // A catalogue entry named "N<mmc>" (language text 20000 + mmc).
    static void Catalogue(int mmc, int flag = 15, int id = 0)
    {
        const int text = id ? id : 20000 + mmc;
        // The values follow the field order of TREE_TEXT. Both text columns at the end get the
        // same id, so the entry has one name whichever of them is read.
        Insert(SheetInfoDb, QStringLiteral("TREE_TEXT"),
               {1, mmc, QString::number(mmc), 1, PrintAll47, PrintAll37, PrintAllVersions, flag, text, text});
        Insert(LangTableDb, QStringLiteral("lang_table"), {text, QStringLiteral("N%1").arg(mmc)});
    }

    void StandardCatalogue()
    {
        SheetInfoDb.BeginTrans();
        LangTableDb.BeginTrans();
        // The numbers go in unsorted, so a list in storage order would fail: under 100 it would
        // read 1021, 100, 1000. Flag 13 is binary 1101 and lacks the bit of value 2 that 15 has,
        // which keeps 105 off the list and leaves eight of the nine entries.
        for (int mmc : {300, 1021, 100, 9991, 8450, 301, 1000, 800, 105})
            Catalogue(mmc, mmc == 105 ? 13 : 15);
        LangTableDb.CommitTrans();
        SheetInfoDb.CommitTrans();
        // SetUp opened LangTexts before these names were added, so it is opened again over the
        // filled table.
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
        // Only 100, 300 and 1021 get a table in the system file. The other entries can be listed
        // and ticked, but printing one of them counts as a failed part.
        for (int mmc : {100, 300}) {
            PortTable(QString::number(mmc), "IB");
            Rows(QString::number(mmc), {{1, 1}});
            Texts(mmc);
        }
        PortTable("1021", "IITITITITBB");
        Rows("1021", {{1, 3, "5", Null, Null, Null, Null, Null, Null, Null, 1}});
        Texts(1021);
    }

    static QStringList Shown(frmPrintFile &dialog, const QString &hundred)
    {
        // The grid is refilled by the combo box's change signal. Choosing the hundred that is
        // already current sends none, and the rows are then read as they stand.
        dialog.cboKinds->setCurrentText(hundred);
        QStringList names;
        // Row 0 is the heading, so an empty hundred gives an empty list.
        for (int r = 1; r < dialog.grdMMC->Rows(); ++r)
            names << dialog.grdMMC->TextMatrix(r, 1);
        return names;
    }

    static void Tick(frmPrintFile &dialog, const QString &hundred, const QString &name)
    {
        dialog.cboKinds->setCurrentText(hundred);
        for (int r = 1; r < dialog.grdMMC->Rows(); ++r) {
            if (dialog.grdMMC->TextMatrix(r, 1) == name) {
                dialog.grdMMC->SetCellCheckedAt(r, 2, grid::Checked);
                // The mark is set from code, not by an edit in the grid, so the handler that
                // follows an edit is called by hand with the same cell.
                dialog.grdMMC_AfterEdit(r, 2);
                return;
            }
        }
        // This failure does not stop the test, so the expectations after it still run without the
        // missing tick.
        ADD_FAILURE() << "not shown: " << name.toStdString();
    }

    static QList<int> Chosen(const frmPrintFile &dialog)
    {
        // Reads the dialog's list and not the grid, so entries of hundreds not on show count too;
        // 255 is the mark of a chosen entry.
        QList<int> chosen;
        for (const MmcEntry &entry : dialog.PrintFileList)
            if (entry.Checked == 255)
                chosen << entry.mmc_no;
        return chosen;
    }
};

TEST_F(PrintDialogTest, HundredsShowTheirThreeAndFourDigitNumbers)
{
    StandardCatalogue();
    frmPrintFile dialog;
    QStringList hundreds;
    for (int i = 0; i < dialog.cboKinds->count(); ++i)
        hundreds << dialog.cboKinds->itemText(i);
    EXPECT_EQ(hundreds, QString("100 200 300 400 500 600 700 800 900").split(' '));
    // A four-digit number belongs to the hundred of its first digit: 1021 to 100, 8450 to 800,
    // 9991 to 900. 200 is offered although it has no entries.
    const struct {
        const char *hundred;
        QStringList names;
    } cases[] = {
        {"100", {"N100", "N1000", "N1021"}}, // catalogue order by name; 105 lacks the list bit
        {"300", {"N300", "N301"}},           {"800", {"N800", "N8450"}}, {"900", {"N9991"}}, {"200", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Shown(dialog, QString::fromLatin1(c.hundred)), c.names) << c.hundred;
    EXPECT_TRUE(Chosen(dialog).isEmpty());
}

TEST_F(PrintDialogTest, AdminUsersSeeHundredsUpTo700AndTheirOwnList)
{
    StandardCatalogue();
    // In this mode the entries come from MmcList, two here, and not from the eight the catalogue
    // would give.
    UserMode = 1;
    MmcEntry a;
    a.mmc_no = 300;
    a.EntryName = QStringLiteral("N300");
    MmcEntry b;
    b.mmc_no = 8450;
    b.EntryName = QStringLiteral("N8450");
    MmcList = {a, b};
    frmPrintFile dialog;
    // The globals outlive the test, so they are put back before the first assertion that could
    // leave it. The dialog keeps its own list from construction.
    UserMode = 0;
    MmcList.clear();
    EXPECT_EQ(dialog.cboKinds->count(), 7);
    EXPECT_EQ(dialog.cboKinds->itemText(6), QStringLiteral("700"));
    ASSERT_EQ(dialog.PrintFileList.size(), 2);
    EXPECT_EQ(dialog.PrintFileList[1].mmc_no, 8450);
    // Out of reach one by one, chosen by All Select.
    dialog.chkAll->setChecked(true);
    // setChecked emits toggled but not clicked, so the handler is called directly.
    dialog.chkAll_Click();
    EXPECT_EQ(Chosen(dialog), (QList<int>{300, 8450}));
}

TEST_F(PrintDialogTest, PrintsTheChoicesOfEveryHundredInListOrder)
{
    StandardCatalogue();
    frmPrintFile dialog;
    const QString path = folder.File("out.txt");
    dialog.lblPath->setText(path);
    // Ticked in the order 300, 1021, 100, so that the file's order can only come from the list.
    Tick(dialog, QStringLiteral("300"), QStringLiteral("N300"));
    Tick(dialog, QStringLiteral("100"), QStringLiteral("N1021"));
    Tick(dialog, QStringLiteral("100"), QStringLiteral("N100"));
    dialog.cmdButton_Click(0);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(folder.scripted().MsgBoxTexts(), QStringList{QStringLiteral("T2210")});
    EXPECT_EQ(dialog.lblCount->text(), QStringLiteral("3/3"));
    EXPECT_EQ(dialog.prgTotal->value(), 3);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const qsizetype a = bytes.indexOf("[ N100 ]"), b = bytes.indexOf("[ N1021 ]"), c = bytes.indexOf("[ N300 ]");
    // indexOf gives -1 for a missing section; requiring the first to lie past the header and each
    // next one further on rules that out for all three.
    EXPECT_TRUE(Header().size() <= a && a < b && b < c) << bytes.toStdString();
}

TEST_F(PrintDialogTest, AllSelectClearsEveryChoiceToo)
{
    StandardCatalogue();
    frmPrintFile dialog;
    Tick(dialog, QStringLiteral("300"), QStringLiteral("N301"));
    dialog.chkAll->setChecked(true);
    dialog.chkAll_Click();
    EXPECT_EQ(Chosen(dialog).size(), 8);
    EXPECT_EQ(Shown(dialog, QStringLiteral("100")).size(), 3);
    // The grid was filled for 100 only after All Select, so the mark on its first row comes from
    // the list.
    EXPECT_EQ(dialog.grdMMC->CellCheckedAt(1, 2), int(grid::Checked));
    Tick(dialog, QStringLiteral("100"), QStringLiteral("N100"));
    dialog.chkAll->setChecked(false);
    dialog.chkAll_Click();
    // Clearing covers N301, ticked before All Select, as well as N100, ticked after it.
    EXPECT_TRUE(Chosen(dialog).isEmpty());
}

TEST_F(PrintDialogTest, NothingChosenTouchesNoFileAndStays)
{
    StandardCatalogue();
    frmPrintFile dialog;
    const QString path = folder.File("kept.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier run");
    old.close();
    dialog.lblPath->setText(path);
    dialog.cmdButton_Click(0);
    // The file exists, yet the only message is the one about nothing chosen: that check comes
    // before the question about replacing.
    EXPECT_EQ(folder.scripted().MsgBoxTexts(), QStringList{QStringLiteral("T12400")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("earlier run"));
    // An empty path says so first.
    dialog.lblPath->setText(QStringLiteral("  "));
    dialog.cmdButton_Click(0);
    EXPECT_EQ(folder.scripted().MsgBoxTexts().last(), QStringLiteral("T9188"));
}

TEST_F(PrintDialogTest, AnExistingFileIsTakenOnlyAfterYes)
{
    StandardCatalogue();
    frmPrintFile dialog;
    EXPECT_EQ(QFileInfo(dialog.lblPath->text()).fileName(), QStringLiteral("Database.txt"));
    const QString first = dialog.lblPath->text();
    const QString existing = folder.File("exists.txt");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Two answers are queued: the path for the save dialog, then the reply to the question about
    // the existing file.
    folder.scripted().AnswerSaveFile(existing);
    folder.scripted().AnswerMsgBox(ui::vbNo);
    dialog.cmdPath_Click();
    EXPECT_EQ(dialog.lblPath->text(), first);
    folder.scripted().AnswerSaveFile(existing);
    folder.scripted().AnswerMsgBox(ui::vbYes);
    dialog.cmdPath_Click();
    EXPECT_EQ(dialog.lblPath->text(), existing);
    EXPECT_EQ(folder.scripted().MsgBoxTexts(), (QStringList{FileMessage(2110, existing), FileMessage(2110, existing)}));
    // An empty name from the save dialog leaves the path agreed to before.
    folder.scripted().AnswerSaveFile(QString());
    dialog.cmdPath_Click();
    EXPECT_EQ(dialog.lblPath->text(), existing);
}

// A Database.txt already at the default path is replaced only after the question a chosen path gets
// (a path chosen with "...." is asked about once), and a read-only file stays as it is.
TEST_F(PrintDialogTest, TheDefaultPathIsAskedAboutAsAChosenOneAndAReadOnlyFileStays)
{
    StandardCatalogue();
    const QString path = DefaultPrintFilePath();
    const auto contents = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier print");
    earlier.close();
    {
        frmPrintFile dialog;
        ASSERT_EQ(dialog.lblPath->text(), path);
        Tick(dialog, QStringLiteral("100"), QStringLiteral("N100"));
        folder.scripted().AnswerMsgBox(ui::vbNo);
        dialog.cmdButton_Click(0);
        EXPECT_EQ(folder.scripted().MsgBoxTexts(), QStringList{FileMessage(2110, path)});
        // The second button, No, is the default, so pressing Enter does not replace the file.
        EXPECT_EQ(folder.scripted().Questions().last().style, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
        EXPECT_EQ(contents(path), "an earlier print");
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        folder.scripted().Clear();
        folder.scripted().AnswerMsgBox(ui::vbYes);
        // The tick survived the refusal, and the No was not remembered: the same question comes
        // again before the print.
        dialog.cmdButton_Click(0);
        EXPECT_EQ(folder.scripted().MsgBoxTexts(), (QStringList{FileMessage(2110, path), QStringLiteral("T2210")}));
        EXPECT_TRUE(contents(path).contains("[ N100 ]"));
    }
    {
        // Chosen with "...." and agreed to there: Print asks no more.
        frmPrintFile dialog;
        Tick(dialog, QStringLiteral("100"), QStringLiteral("N100"));
        folder.scripted().Clear();
        folder.scripted().AnswerSaveFile(path);
        folder.scripted().AnswerMsgBox(ui::vbYes);
        dialog.cmdPath_Click();
        dialog.cmdButton_Click(0);
        EXPECT_EQ(folder.scripted().MsgBoxTexts(), (QStringList{FileMessage(2110, path), QStringLiteral("T2210")}));
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = contents(path);
    {
        frmPrintFile dialog;
        Tick(dialog, QStringLiteral("100"), QStringLiteral("N100"));
        folder.scripted().Clear();
        // No reply is queued in this block, because a read-only file is refused without a
        // question, by Print and by the path button alike.
        dialog.cmdButton_Click(0);
        folder.scripted().AnswerSaveFile(path);
        dialog.cmdPath_Click();
        const QString refusal = FileMessage(TextReadOnlyKept, path);
        EXPECT_EQ(folder.scripted().MsgBoxTexts(), (QStringList{refusal, refusal}));
        EXPECT_EQ(contents(path), before);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(PrintDialogTest, AListLongerThan256Entries)
{
    SheetInfoDb.BeginTrans();
    LangTableDb.BeginTrans();
    // The numbers 1000 to 1299 all fall under 100. A count held in one byte would wrap to 44 (300
    // - 256).
    for (int i = 0; i < 300; ++i)
        Catalogue(1000 + i, 2);
    LangTableDb.CommitTrans();
    SheetInfoDb.CommitTrans();
    LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
    frmPrintFile dialog;
    EXPECT_EQ(dialog.PrintFileList.size(), 300);
    EXPECT_EQ(Shown(dialog, QStringLiteral("100")).size(), 300);
}

} // namespace

namespace {

// The done message only for a file written whole: a part that failed is named, and a file that could
// not be written is said so with the dialog left open.
TEST_F(PrintDialogTest, FailuresAreReportedNotDone)
{
    StandardCatalogue();
    frmPrintFile dialog;
    Tick(dialog, QStringLiteral("100"), QStringLiteral("N1000")); // MMC 1000 has no table
    Tick(dialog, QStringLiteral("100"), QStringLiteral("N100"));
    dialog.lblPath->setText(folder.File("no such folder\\out.txt"));
    dialog.cmdButton_Click(0);
    // One message only: when the file itself cannot be written, the failed part N1000 is not
    // reported as well.
    ASSERT_EQ(folder.scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(folder.scripted().MsgBoxTexts()[0].startsWith(QStringLiteral("T2630 ") + dialog.lblPath->text() + u':'))
        << folder.scripted().MsgBoxTexts()[0].toStdString();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isEnabled());

    // A disk without room for the file says how much it needed, and writes nothing.
    dialog.lblPath->setText(folder.File("out.txt"));
    runtime::SetFreeDiskSpace(100);
    dialog.cmdButton_Click(0);
    // The pretended free space is global, so it is lifted right after the click, before anything
    // is checked.
    runtime::SetFreeDiskSpace(std::nullopt);
    const runtime::NoRoom lacked = printfile::PrintFileNoRoom();
    EXPECT_GT(lacked.needed, 100);
    EXPECT_EQ(lacked.free, 100);
    // The message names the file and the disk; there was no file before.
    EXPECT_EQ(folder.scripted().MsgBoxTexts().last(),
              QStringLiteral("T2630 %1: T2631 %2 %3 %4 %5")
                  .arg(folder.File("out.txt"), QStorageInfo(folder.Path()).rootPath(), lacked.folder,
                       QLocale().formattedDataSize(lacked.needed, 1, QLocale::DataSizeTraditionalFormat),
                       QLocale().formattedDataSize(100, 1, QLocale::DataSizeTraditionalFormat)));
    EXPECT_FALSE(QFileInfo::exists(folder.File("out.txt")));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The dialog left open names no MMC as being written: the run is over.
    EXPECT_EQ(dialog.lblMmc->text(), QString());
    // The count takes in each MMC tried, so N1000 is included although it has no table.
    EXPECT_EQ(dialog.lblCount->text(), QStringLiteral("2/2"));

    dialog.cmdButton_Click(0);
    // With room again, the same ticks print: N1000 is named as failed in place of the done
    // message, and the dialog still closes as accepted because the file was written.
    EXPECT_EQ(folder.scripted().MsgBoxTexts().last(), QStringLiteral("T12402\r\nN1000"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(folder.File("out.txt")));
}

} // namespace
