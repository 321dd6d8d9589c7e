// Key labels: the label store in stn_key and sys_key, the key label window's closing and Print, and the
// places of the texts on the page.
#include "print/preview/KeyLabels.h"
#include "support/StoredNull.h"
#include "print/preview/WindowTestBase.h"
#include "print/preview/frmKeyPrint.h"

#include <QPointer>
#include "print/preview/frmPrint.h"
#include "platform/printer/PrintDoc.h"
#include "platform/registry/Registry.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "support/EditorKeys.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QPdfWriter>
#include <QRectF>

#include <gtest/gtest.h>

namespace {

using keylabels::PlacedText;

// Each test starts with two empty label tables and a table 724 of two numbering rows. Owner
// lookups search 724, and label texts are then stored under the port or key set found.
class KeyLabels : public PreviewWindowTest {
protected:
    void SetUp() override
    {
        PreviewWindowTest::SetUp();
        // Both tables share the columns key_no and text; only the owner column differs, port_no as
        // Integer in stn_key and keyset as Byte in sys_key. Rows() can therefore read either one
        // by position.
        for (const QString &table : {QStringLiteral("stn_key"), QStringLiteral("sys_key")})
            SystemDb.CreateTable(table, {dao::FieldDef(table == QStringLiteral("stn_key") ? "port_no" : "keyset",
                                                       table == QStringLiteral("stn_key") ? dao::Integer : dao::Byte),
                                         dao::FieldDef("key_no", dao::Integer), dao::FieldDef("text", dao::Text, 16)});
        AddRow(SystemDb, QStringLiteral("724"), {5, 1, QStringLiteral("201"), QStringLiteral("301")});
        // The Null is the second tenant's number, so 202 is found for tenant index 0 but has no
        // owner for tenant index 1.
        AddRow(SystemDb, QStringLiteral("724"), {7, 1, QStringLiteral("202"), Null});
    }

    // Every row of a label table as "owner/key/text" ("Null" for a Null text), in stored order.
    QStringList Rows(const QString &table)
    {
        // The query has no ORDER BY, so the tests also see which rows were kept in place and which
        // were appended. An empty text shows as "5/1/", distinct from "5/101/Null".
        QStringList rows;
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (; !rs.EOF(); rs.MoveNext())
            rows << QStringLiteral("%1/%2/%3")
                        .arg(rs.Value(0).toString(), rs.Value(1).toString(),
                             rs.Value(2).isValid() ? rs.Value(2).toString() : QStringLiteral("Null"));
        return rows;
    }

    // An MMC 722 or 723 sheet of `rows` rows with station or key set entries.
    void KeySheet(qint16 mmc, int rows, const QStringList &entries, int group, int tenant = 0)
    {
        // The window takes its mode, owner and key texts from these sheet controls, so they must
        // be filled before a frmKeyPrint is constructed.
        sheet->txtMmc->setText(QString::number(mmc));
        sheet->cboGroup->addItems(entries);
        // The combo boxes need their entries first, because an index outside the list selects
        // nothing.
        sheet->cboGroup->setCurrentIndex(group);
        sheet->cboTenant->addItems({QStringLiteral("1"), QStringLiteral("2")});
        sheet->cboTenant->setCurrentIndex(tenant);
        grid::FlexGrid &g = *sheet->grdForm;
        g.SetRows(rows);
        g.SetCols(3);
        // Row 0 is the heading, so 9 rows stand for 8 keys. Only key 1 gets texts; " CO " and
        // "701" reach the window joined as "CO701", which shows that the parts are trimmed.
        g.SetFixedRows(1);
        for (int r = 1; r < rows; ++r) {
            g.SetTextMatrix(r, 1, r == 1 ? QStringLiteral(" CO ") : QString());
            g.SetTextMatrix(r, 2, r == 1 ? QStringLiteral("701") : QString());
        }
    }
};

// For MMC 722 the owner is the port whose number for the chosen tenant equals the trimmed station
// text. For MMC 723 it is the group index itself, with no station needed.
TEST_F(KeyLabels, OwnerOfTheLabels)
{
    const struct {
        qint16 mmc;
        int tenant;
        QString station;
        int group;
        std::optional<keylabels::LabelOwner> owner;
    } cases[] = {
        {722, 0, "201", 0, keylabels::LabelOwner{true, 5}}, {722, 1, " 301 ", 0, keylabels::LabelOwner{true, 5}},
        {722, 0, "202", 0, keylabels::LabelOwner{true, 7}}, {722, 1, "202", 0, std::nullopt},
        {722, 0, "x' OR tenant1_no <> '", 0, std::nullopt}, // the station is a value, never criteria
        {723, 0, "", 3, keylabels::LabelOwner{false, 3}},
    };
    for (const auto &c : cases) {
        const auto owner = keylabels::FindLabelOwner(SystemDb, c.mmc, c.tenant, c.station, c.group);
        // This has to be an ASSERT: the loop body below dereferences both optionals once it knows
        // they agree.
        ASSERT_EQ(owner.has_value(), c.owner.has_value()) << c.station.toStdString();
        if (owner) {
            EXPECT_EQ(owner->station, c.owner->station);
            EXPECT_EQ(owner->number, c.owner->number);
        }
    }
}

// Labels are stored under key_no 0 upwards and the four numbers under 100 to 103. A blank label
// becomes an empty text, while a blank number becomes Null.
TEST_F(KeyLabels, StoreKeepsTrimmedTextsAndNullNumbers)
{
    // Three rows are there beforehand: 5/0 lies in the written range and is replaced, 5/40 belongs
    // to the same port but to a key not in the set, and 7/0 belongs to another port. The last two
    // must survive the write.
    AddRow(SystemDb, QStringLiteral("stn_key"), {5, 0, QStringLiteral("old")});
    AddRow(SystemDb, QStringLiteral("stn_key"), {5, 40, QStringLiteral("Other key")});
    AddRow(SystemDb, QStringLiteral("stn_key"), {7, 0, QStringLiteral("Port 7")});
    keylabels::LabelSet set;
    set.labels = {QStringLiteral("   Hold  "), QString(), QStringLiteral("    "), QStringLiteral("Transfer it now")};
    set.numbers = {QStringLiteral(" 0401 "), QStringLiteral("   "), QString(), QStringLiteral("32767")};
    keylabels::WriteLabels(SystemDb, {true, 5}, set);
    // "Hold" stands where "old" stood, so the existing row keeps its place, and the rows for new
    // keys follow after those of other keys and ports.
    EXPECT_EQ(Rows(QStringLiteral("stn_key")),
              QStringList({"5/0/Hold", "5/40/Other key", "7/0/Port 7", "5/1/", "5/2/", "5/3/Transfer it now", "5/100/0401",
                           "5/101/Null", "5/102/Null", "5/103/32767"}));
    EXPECT_TRUE(Rows(QStringLiteral("sys_key")).isEmpty());

    // Five keys are asked for although four were written. The missing fifth comes back as an empty
    // label, Null numbers come back as empty strings, and key 40 is not among the keys read.
    const keylabels::LabelSet back = keylabels::ReadLabels(SystemDb, {true, 5}, 5);
    EXPECT_TRUE(back.stored);
    EXPECT_EQ(back.labels, QStringList({"Hold", "", "", "Transfer it now", ""}));
    EXPECT_EQ(back.numbers, QStringList({"0401", "", "", "32767"}));

    // A key set's labels go to sys_key under its position in the list.
    keylabels::WriteLabels(SystemDb, {false, 2}, {{QStringLiteral("A")}, {}, false});
    // An empty list of numbers still writes all four number rows, as Null.
    EXPECT_EQ(Rows(QStringLiteral("sys_key")), QStringList({"2/0/A", "2/100/Null", "2/101/Null", "2/102/Null", "2/103/Null"}));
    // The flag speaks for the owner asked about: key set 0 has no rows, so it is false even though
    // sys_key holds rows of key set 2.
    EXPECT_FALSE(keylabels::ReadLabels(SystemDb, {false, 0}, 8).stored);
}

TEST(KeyLabelText, CentringWorksOnTheTrimmedText)
{
    // Only leading spaces are added, half the free width rounded down: "abc" in 11 gets (11 - 3) /
    // 2 = 4. Trimming comes first, so centring a centred text changes nothing. "Twelve chars" is
    // longer than 11 and stays whole, and an empty text in 15 becomes 7 spaces.
    const struct {
        QString text;
        int width;
        QString centred;
    } cases[] = {{"abc", 11, "    abc"},       {"    abc", 11, "    abc"},
                 {"  abc  ", 15, "      abc"}, {"Twelve chars", 11, "Twelve chars"},
                 {"", 15, "       "},          {"CO701", 15, "     CO701"}};
    for (const auto &c : cases)
        EXPECT_EQ(keylabels::Centred(c.text, c.width), c.centred) << c.text.toStdString();
}

// Follows a label through the whole round: from the sheet to the left grid, by the button to the
// right grid, on closing to stn_key, and back into a second window.
TEST_F(KeyLabels, AddAllCloseWithYesAndReopen)
{
    KeySheet(722, 9, {QStringLiteral("201"), QStringLiteral("202")}, 1);
    // The window is made with new and not deleted here, because closing it schedules its own
    // deletion.
    auto *window = new frmKeyPrint(*sheet);
    EXPECT_EQ(window->grdPrint[0]->TextMatrix(1, 1), B(5) + "CO701"); // floor((15 - 5) / 2)
    EXPECT_EQ(window->grdPrint[1]->TextMatrix(1, 1), QString());
    window->cmdButton_Click(1);
    window->txtInfo[0]->setText(QStringLiteral("5551234"));
    // The answer must be queued before close(), which asks its question before it returns.
    scripted().AnswerMsgBox(ui::vbYes);
    window->close();
    // Carries out the deletion that close() only scheduled, so the first window is gone before its
    // stored rows are read and a second one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2010)});
    const QStringList stored = Rows(QStringLiteral("stn_key"));
    // 8 labels and 4 numbers make 12 rows, so index 8 is the first number, key 100. The station at
    // index 1 is 202, hence port 7.
    ASSERT_EQ(stored.size(), 12);
    // The five spaces that centre the label in the grid are not stored; the next window adds them
    // again when it reads the label.
    EXPECT_EQ(stored[0], QStringLiteral("7/0/CO701"));
    EXPECT_EQ(stored[8], QStringLiteral("7/100/5551234"));

    // Forgets the first window's question, so that the check at the end counts only what the
    // second window asks.
    scripted().Clear();
    auto *again = new frmKeyPrint(*sheet);
    EXPECT_EQ(again->grdPrint[1]->TextMatrix(1, 1), B(5) + "CO701");
    EXPECT_EQ(again->txtInfo[0]->text(), QStringLiteral("5551234"));
    again->close(); // nothing changed: no question
    EXPECT_TRUE(scripted().Questions().isEmpty());
}

// Cancel (Escape) on the closing question keeps the window with the labels the user added; No then
// closes it without storing them.
TEST_F(KeyLabels, CancelOnTheClosingQuestionKeepsTheWindowAndItsLabels)
{
    KeySheet(722, 9, {QStringLiteral("201"), QStringLiteral("202")}, 1);
    const QStringList before = Rows(QStringLiteral("stn_key"));
    // The QPointer turns null when the window is deleted, so the test can ask whether it still
    // exists without touching freed memory.
    QPointer<frmKeyPrint> window = new frmKeyPrint(*sheet);
    window->show();
    window->cmdButton_Click(1);
    scripted().AnswerMsgBox(ui::vbCancel);
    window->close();
    // Runs any pending deletion now; without it a window wrongly scheduled for deletion would
    // still look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Stops the test here if the window is gone, since the lines below dereference it.
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->grdPrint[1]->TextMatrix(1, 1), B(5) + "CO701");
    EXPECT_EQ(Rows(QStringLiteral("stn_key")), before);

    // Cancel has left the labels marked as unsaved, so the second close asks again and needs an
    // answer of its own. The message list therefore holds the same text twice.
    scripted().AnswerMsgBox(ui::vbNo);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(scripted().MsgBoxTexts(), (QStringList{GetLangText(2010), GetLangText(2010)}));
    EXPECT_EQ(Rows(QStringLiteral("stn_key")), before);
}

// A label at its eleven characters takes a key typed over a selected part of it, in the editor as
// the user types; a key at its end is refused.
TEST_F(KeyLabels, AKeyTypedOverASelectedPartOfAFullLabelIsTaken)
{
    KeySheet(722, 9, {QStringLiteral("201"), QStringLiteral("202")}, 1);
    auto *window = new frmKeyPrint(*sheet);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    grid::FlexGrid &g = *window->grdPrint[1];
    // With 8 and 3 the key replaces "IJK", leaving 11 - 3 + 1 = 9 characters, which fits. With 11
    // and 0 it would make 12, so the text stays as it was.
    const struct {
        int start, length; // the selection; a cursor at `start` when 0 long
        QString kept;
    } cases[] = {{8, 3, "ABCDEFGHx"}, {11, 0, "ABCDEFGHIJK"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kept.toStdString());
        // Every case starts from the full label again, whatever the case before it left in the
        // cell.
        g.SetTextMatrix(1, 1, QStringLiteral("ABCDEFGHIJK"));
        g.Select(1, 1);
        g.EditCell();
        EXPECT_EQ(KeyOverEditorSelection(g, c.start, c.length, QStringLiteral("x")), c.kept);
        CloseCellEditor(g);
    }
    // Clears the change mark so that closing asks nothing; no answer has been queued for this
    // test.
    window->KeyPrintChanged = vbFalse;
    window->close();
}

// The owner is looked up while the window is constructed, and the user hears of a missing one
// then. Without an owner even Yes on closing writes to neither table.
TEST_F(KeyLabels, StationWithoutNumberingRowIsToldAndNothingStored)
{
    KeySheet(722, 9, {QStringLiteral("299")}, 0);
    auto *window = new frmKeyPrint(*sheet);
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(QStringLiteral("299")));
    window->cmdButton_Click(1);
    scripted().AnswerMsgBox(ui::vbYes);
    window->close();
    EXPECT_TRUE(Rows(QStringLiteral("stn_key")).isEmpty());
    EXPECT_TRUE(Rows(QStringLiteral("sys_key")).isEmpty());
}

TEST_F(KeyLabels, OnLineTheWindowSaysWhereTheLabelsGo)
{
    KeySheet(723, 9, {QStringLiteral("Set 1")}, 0);
    // Set before the window is made, because the message comes from its construction. The flag is
    // global and is put back below for the tests that follow.
    OnlineFlag = vbTrue;
    auto *window = new frmKeyPrint(*sheet);
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(QStringLiteral("next connection")));
    OnlineFlag = vbFalse;
    window->close();
}

TEST_F(KeyLabels, PrintNeedsNumericMarginsAndStoresThem)
{
    KeySheet(723, 9, {QStringLiteral("Set 1"), QStringLiteral("Set 2")}, 1);
    auto *window = new frmKeyPrint(*sheet);
    EXPECT_EQ(window->txtInfo[4]->text(), QString()); // no stored margins yet
    QTemporaryDir dir;
    int printed = 0;
    auto &hook = frmPrint::PrintDialogHook();
    // A copy is needed: hook is a reference to the stored function, so the assignment below
    // overwrites the original.
    const auto previous = hook;
    // Stands in for the print dialog: it turns the printer to a numbered PDF file and returns true
    // as if the user had accepted.
    hook = [&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("labels%1.pdf").arg(++printed)));
        return true;
    };
    // With both margin fields empty, Print stops at the message and does not reach the dialog, so
    // printed stays 0.
    window->cmdButton_Click(4);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2192)});
    // A negative margin counts as numeric and is stored with its sign.
    window->txtInfo[4]->setText(QStringLiteral("-5"));
    window->txtInfo[5]->setText(QStringLiteral("7"));
    window->cmdButton_Click(4);
    window->cmdButton_Click(4);
    // The lambda refers to locals of this test, so it must not stay installed after the test
    // returns.
    hook = previous;
    EXPECT_EQ(printed, 2); // each Print is a job of its own
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("labels2.pdf"))).size(), 0);
    EXPECT_EQ(registry::GetRegistryValue(registry::HKEY_LOCAL_MACHINE, OPTION, QStringLiteral("TOPMARGIN")),
              QStringLiteral("-5"));
    EXPECT_EQ(registry::GetRegistryValue(registry::HKEY_LOCAL_MACHINE, OPTION, QStringLiteral("LEFTMARGIN")),
              QStringLiteral("7"));
    window->close();
}

// Reduces a page to its positions, so that a whole layout is compared at once, including the order
// and number of the texts.
QList<QPoint> Places(const QList<PlacedText> &page)
{
    QList<QPoint> places;
    for (const PlacedText &t : page)
        places.append({t.x, t.y});
    return places;
}

TEST(KeyLabelPage, EightKeysTwiceUnderTheNumbers)
{
    QStringList labels;
    for (int j = 1; j <= 8; ++j)
        labels << QStringLiteral("K%1").arg(j);
    // The keys start at top + 23. The numbers start at top + 1.5 rounded to the nearest whole
    // number, halves going to the even one: 1.5 and 2.5 both give 2, 3.5 gives 4 and -3.5 gives
    // -4.
    const struct {
        int top, left;
        int numberY, keyY;
    } cases[] = {{0, 0, 2, 23}, {1, 0, 2, 24}, {2, 3, 4, 25}, {-5, -5, -4, 18}};
    for (const auto &c : cases) {
        const QList<PlacedText> page = keylabels::LabelPage(c.top, c.left, 9, {"1", "2", "3", "4"}, labels);
        QList<QPoint> expected;
        for (int n = 0; n < 4; ++n)
            expected.append({c.left + 12, c.numberY + 14 * n});
        for (int copy = 0; copy < 2; ++copy)
            for (int j = 0; j < 8; ++j)
                expected.append({c.left + 67 + 22 * (j % 4), c.keyY + 12 * (j / 4) + 72 * copy});
        EXPECT_EQ(Places(page), expected) << c.top;
        // The four numbers come first, so index 4 opens the first copy and index 12, eight labels
        // later, the second.
        EXPECT_EQ(page[4].text, QStringLiteral("K1"));
        EXPECT_EQ(page[12].text, QStringLiteral("K1"));
        EXPECT_EQ(page[4].points, 9.3);
    }
}

TEST(KeyLabelPage, FortyFiveRowsFitA4WithoutOverlap)
{
    // Font metrics need a running application; the layout itself is computed without one.
    EnsureQApplication();
    // Both tops give 10 because halves go to the even number: 9.5 and 10.5 round to the same
    // value.
    for (int top : {1, 2})
        EXPECT_EQ(keylabels::LabelPage(top, 0, 45, {}, {})[0].y, 10);
    const QList<PlacedText> page = keylabels::LabelPage(0, 0, 45, {}, QStringList(44, QString()));
    // 45 rows hold 44 keys. The first 36 are printed twice and the last 8 once, which with the
    // numbers makes 84 texts; empty labels keep their places.
    ASSERT_EQ(page.size(), 4 + 36 * 2 + 8);
    // Boxes of the widest texts: 10 characters for a number, 11 for a label, in the fixed-pitch face.
    auto box = [](const PlacedText &t, int chars) {
        // Measured at 1000 pixels to the size and scaled to the point size in millimetres.
        QFont font(printer::FixedPitchFamily());
        font.setPixelSize(1000);
        const QFontMetricsF m(font);
        // One point is 25.4 / 72 mm, so 9.3 points are about 3.28 mm, and a thousandth of that is
        // the length of one measured pixel.
        const double mmPerUnit = t.points * 25.4 / 72 / 1000;
        return QRectF(t.x, t.y, m.horizontalAdvance(QString(chars, QLatin1Char('W'))) * mmPerUnit, m.height() * mmPerUnit);
    };
    const QRectF a4(0, 0, 210, 297);
    QList<QRectF> blocks(4); // numbers, upper copy 1, upper copy 2, lower block
    for (int i = 0; i < page.size(); ++i) {
        // Follows the painting order: 0 to 3 are the numbers, 4 to 39 and 40 to 75 the two copies,
        // and 76 to 83 the lower block.
        const int block = i < 4 ? 0 : i < 40 ? 1 : i < 76 ? 2 : 3;
        const QRectF r = box(page[i], block == 0 ? 10 : 11);
        EXPECT_TRUE(a4.contains(r)) << i;
        blocks[block] = blocks[block].isNull() ? r : blocks[block].united(r);
        // Within the upper block, the next line of five starts below this one.
        if (block == 1 && i + 5 < 40) {
            EXPECT_GE(page[i + 5].y, r.bottom()) << i;
        }
        // The lower block is filled downwards in columns of four, so the next index is the line
        // below, except for the last text of a column.
        if (block == 3 && (i - 76) % 4 != 3) {
            EXPECT_GE(page[i + 1].y, r.bottom()) << i;
        }
    }
    // Compares every pair of blocks once, using the rectangle around all texts of each.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_FALSE(blocks[a].intersects(blocks[b])) << a << " " << b;
    // Copy 2 lies 88 mm below copy 1 and 2 mm to the right.
    EXPECT_EQ(page[40].y - page[4].y, 88);
    EXPECT_EQ(page[40].x - page[4].x, 2);
}

} // namespace
