/*
 * Checks the version history window and the conversion log window, from stored rows or log bytes
 * to list lines and print documents. The fixture builds a scratch database with heading texts and
 * an empty ver_details table, and points the shell's global language handles at it. A test adds
 * its rows or writes the log file before creating the window. DialogOpenFlags is shared program
 * state: a slot reads -1 while its window is open and 0 once it has closed.
 */
#include "dbtools/versionup/VersionWindows.h"

#include "dbtools/versionup/VersionUp.h"
#include "shell/common/LangText.h"

#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"
#include "support/StoredNull.h"
#include "support/RecordTexts.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VersionWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        db = dao::Database::Create(folder.File(QStringLiteral("\\DB_100\\history.mdb")));
        db.CreateTable(QStringLiteral("lang_table"), {dao::FieldDef(QStringLiteral("lang_id"), dao::Integer),
                                                      dao::FieldDef(QStringLiteral("english"), dao::Text, 255),
                                                      dao::FieldDef(QStringLiteral("korea"), dao::Text, 255)});
        db.CreateTable(QStringLiteral("ver_details"),
                       {dao::FieldDef(QStringLiteral("nindex"), dao::Integer), dao::FieldDef(QStringLiteral("bindex"), dao::Byte),
                        dao::FieldDef(QStringLiteral("detail_english"), dao::Memo),
                        dao::FieldDef(QStringLiteral("detail_korea"), dao::Memo)});
        // The first three texts are the headings of blocks 1, 2 and 3. Their korea column is Null,
        // so an expected heading can only come from the english one.
        for (const auto &[id, text] :
             {std::pair{9168, "[ New ]"}, std::pair{9169, "[ Changed ]"}, std::pair{9170, "[ Corrected ]"},
              std::pair{2633, "Upgrade Log"}, std::pair{132, "Version"}})
            Add(QStringLiteral("lang_table"), {id, QString::fromLatin1(text), Null});
        LangIndex = 0;
        LangTableDb = db;
        LangTexts = db.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
    }
    void TearDown() override
    {
        // The recordset and the global handle are let go before the database they refer to is
        // closed.
        LangTexts.Close();
        LangTableDb = dao::Database();
        db.Close();
    }

    void Add(const QString &table, const QVariantList &values) { InsertRecord(db, table, values); }
    // A position is also the index of the version in the window's combo box, and the block, 1 to
    // 3, selects the heading. Rows of one block are numbered in sequence, and a row left without
    // Korean text still takes a number.
    void History(int position, int block, const QString &english, const QVariant &korean = Null)
    {
        Add(QStringLiteral("ver_details"), {position, block, english, korean});
    }

    TestProgramFolder folder;
    dao::Database db;
};

TEST_F(VersionWindowsTest, HistoryListsTheBlocksAVersionHasNumberedAndSplitsLongTexts)
{
    // Position 22 and 23 are both "V3.00": the key is the position.
    History(22, 1, QStringLiteral("first V3.00"));
    History(23, 3, QStringLiteral("second V3.00"));
    // Blocks 1 and 3 only; ten lines in block 3 number 09 then 10.
    History(5, 1, QStringLiteral("  padded  "), QStringLiteral("hangul one"));
    for (int i = 1; i <= 10; ++i)
        History(5, 3, QStringLiteral("line %1").arg(i), QStringLiteral("k%1").arg(i));
    // The texts break at different widths: English after 200 characters, Korean after 130, so each
    // of these leaves a four-letter remainder for a second line.
    const QString longText = QString(200, QLatin1Char('a')) + QStringLiteral("rest");
    History(6, 2, longText, QString(130, QLatin1Char('b')) + QStringLiteral("tail"));
    History(6, 2, QString(200, QLatin1Char('c'))); // exactly 200: one line

    EXPECT_EQ(versionup::HistoryLines(db, 22, false),
              (QStringList{QString(), QStringLiteral("[ New ]"), QStringLiteral("01: first V3.00")}));
    EXPECT_EQ(versionup::HistoryLines(db, 23, false),
              (QStringList{QString(), QStringLiteral("[ Corrected ]"), QStringLiteral("01: second V3.00")}));
    const QStringList five = versionup::HistoryLines(db, 5, false);
    // Block 1 gives an empty line, its heading and one text; block 3 gives an empty line, its
    // heading and ten texts, so its first text is at index 5 and its ninth at 13.
    ASSERT_EQ(five.size(), 3 + 2 + 10);
    EXPECT_EQ(five[2], QStringLiteral("01: padded"));
    EXPECT_EQ(five[3], QString());
    EXPECT_EQ(five[4], QStringLiteral("[ Corrected ]"));
    EXPECT_EQ(five[13], QStringLiteral("09: line 9"));
    EXPECT_EQ(five[14], QStringLiteral("10: line 10"));
    EXPECT_EQ(versionup::HistoryLines(db, 5, true).at(2), QStringLiteral("01: hangul one"));
    // The remainder is indented by seven blanks and takes no number, so the next row is 02. The
    // sixth entry of the list is cut off by mid(0, 5): a text of exactly 200 characters must not
    // leave a further line.
    EXPECT_EQ(versionup::HistoryLines(db, 6, false),
              (QStringList{QString(), QStringLiteral("[ Changed ]"), QStringLiteral("01: ") + QString(200, QLatin1Char('a')),
                           QStringLiteral("       rest"), QStringLiteral("02: ") + QString(200, QLatin1Char('c')),
                           QStringLiteral("02: ")}
                   .mid(0, 5)));
    // Skips the empty line and the heading. The second row has no Korean text and shows as a bare
    // number.
    EXPECT_EQ(versionup::HistoryLines(db, 6, true).mid(2, 3),
              (QStringList{QStringLiteral("01: ") + QString(130, QLatin1Char('b')), QStringLiteral("       tail"),
                           QStringLiteral("02: ")}));
    EXPECT_TRUE(versionup::HistoryLines(db, 27, false).isEmpty()); // no rows: nothing, not even a heading
}

TEST_F(VersionWindowsTest, TheWindowOpensOnTheLastVersionAndPrintsItsLines)
{
    History(27, 1, QStringLiteral("newest"));
    History(12, 2, QStringLiteral("older"));
    auto *w = new frmDetails;
    EXPECT_EQ(w->cboList->currentText(), QStringLiteral("V3.04  2005-08-09"));
    EXPECT_EQ(w->lstDetail->count(), 3);
    EXPECT_EQ(DialogOpenFlags[3], -1);
    w->cboList->setCurrentIndex(12);
    // Still three: the new selection replaces the old lines, otherwise there would be six.
    ASSERT_EQ(w->lstDetail->count(), 3);
    EXPECT_EQ(w->lstDetail->item(2)->text(), QStringLiteral("01: older"));

    QStringList lines;
    for (int i = 0; i < w->lstDetail->count(); ++i)
        lines << w->lstDetail->item(i)->text();
    versionup::BuildHistoryDoc(w->Doc, w->cboList->currentText(), lines, QDate(2026, 2, 3));
    EXPECT_EQ(w->Doc.Header, QStringLiteral("Orvik Version : V2.03  2003-04-29")); // the list's blank trimmed
    EXPECT_EQ(w->Doc.Footer, QStringLiteral("03-Feb-26|| Page %d"));
    // A heading gets one more empty line in front of it than the list gives it.
    EXPECT_EQ(w->Doc.Paragraphs(),
              (QStringList{QString(), QString(), QStringLiteral("[ Changed ]"), QStringLiteral("01: older")}));
    w->close();
    delete w;
    EXPECT_EQ(DialogOpenFlags[3], 0);
}

TEST_F(VersionWindowsTest, TheLogIsShownLineForLineWithItsIndentsOnPagesOfItsHeader)
{
    // Four lines, the third of them empty; the loop adds 200 pairs, which makes 404.
    QByteArray log = QByteArray(89, '-') + "\r\n1, System          [X]\r\n\r\n[ Database conversion to V1.04 ]\r\n";
    for (int i = 0; i < 200; ++i)
        log += "  01 : Create a new table [MMC224]\r\n       ==> note\r\n";
    QFile file(versionup::ConversionLogPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(log);
    file.close();

    auto *w = new frmLogPrint;
    EXPECT_EQ(DialogOpenFlags[16], -1);
    EXPECT_EQ(w->windowTitle(), GetLangText(400));
    EXPECT_EQ(w->Doc.Header, QStringLiteral("Upgrade Log")); // what the log holds
    EXPECT_TRUE(w->Doc.Footer.endsWith(QStringLiteral("|| Page %d ")));
    EXPECT_TRUE(w->mnuPrint1[1]->isSeparator()); // the viewer has no Page Setup
    const QStringList paragraphs = w->Doc.Paragraphs();
    // The line end that closes the log adds no empty paragraph after the last line.
    ASSERT_EQ(paragraphs.size(), 4 + 400);
    EXPECT_EQ(paragraphs[0], QString(89, QLatin1Char('-')));
    EXPECT_EQ(paragraphs[2], QString());
    EXPECT_EQ(paragraphs[5], QStringLiteral("       ==> note"));
    EXPECT_GE(w->Doc.PageCount(), 3);
    EXPECT_EQ(w->Doc.Lines().mid(0, 6), paragraphs.mid(0, 6));
    w->close();
    EXPECT_EQ(DialogOpenFlags[16], 0);
}

// The log viewer closes as the program's other viewers do: by its menu's Cancel, and by Escape; so
// does the version history.
TEST_F(VersionWindowsTest, TheLogViewerAndTheHistoryCloseByEscape)
{
    QFile file(versionup::ConversionLogPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ Database conversion to V1.04 ]\r\n");
    file.close();

    // QPointer turns null when the window is destroyed, which is how the test sees that closing
    // also deletes it.
    QPointer<frmLogPrint> w = new frmLogPrint;
    w->ShowModal();
    // ShowModal must return with the window still open, since the key press follows it. Shortcuts
    // work only in the active window, hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->mnuPrint1[2]->shortcut(), QKeySequence(Qt::Key_Escape)); // the menu shows the key beside Cancel
    QTest::keyClick(w->vpPrint, Qt::Key_Escape);
    EXPECT_EQ(DialogOpenFlags[16], 0);
    // No event loop runs here, so the deferred deletion has to be delivered by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());

    History(27, 1, QStringLiteral("newest"));
    QPointer<frmDetails> details = new frmDetails;
    details->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(details));
    QTest::keyClick(details->lstDetail, Qt::Key_Escape);
    EXPECT_EQ(DialogOpenFlags[3], 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(details.isNull()) << "Escape left the version history open";
    // Frees the window if Escape failed to; after a success the pointer is null and this does
    // nothing.
    delete details.data();
}

} // namespace
