// The stored sites of the link set-up dialog: add, edit and Update, delete, find and apply, with
// names holding apostrophes; an Update that fails keeps the stored sites; the checks of numbers and
// IP addresses.
#include "LinkSetupFixture.h"

#include "link/setup/frmLink.h"
#include "platform/grid/FlexGrid.h"
#include "support/EditorKeys.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <sqlite3.h>

namespace {

constexpr int KeyEnter = 13;

class LinkSitesTest : public LinkSetupFixture {
protected:
    // The list as "name|number" rows, top to bottom.
    static QStringList ListRows(const frmLink &form)
    {
        QStringList rows;
        for (int r = 1; r < form.grdModem->Rows(); ++r)
            rows << form.grdModem->TextMatrix(r, 1) + QLatin1Char('|') + form.grdModem->TextMatrix(r, 2);
        return rows;
    }
    // Types into a cell and leaves it without Enter (Enter in the entry grid runs Add).
    static void TypeCell(grid::FlexGrid *g, int row, int col, const QString &text)
    {
        g->SetRow(row);
        g->SetCol(col);
        g->EditCell();
        g->TypeEditText(text);
        g->CommitEdit();
    }
    // Types a new site into the entry grid and presses Enter in the number cell (which runs Add).
    static void TypeNewSite(frmLink &form, const QString &name, const QString &number)
    {
        TypeCell(form.grdLan, 0, 1, name);
        form.grdLan->SetRow(1);
        form.grdLan->SetCol(1);
        form.grdLan->EditCell();
        form.grdLan->TypeEditText(number);
        form.grdLan->TypeEditKey(KeyEnter);
    }
    // Double-clicks a cell of the shown entry grid and types into it as the user does: every key
    // goes to the widget with the focus (the grid, then the editor its first key opened).
    static void UserTypesCell(grid::FlexGrid *g, int row, int col, const QString &text, Qt::Key last)
    {
        QTableView *view = g->View();
        const QPoint at = view->visualRect(view->model()->index(row, col)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), char(ch.unicode()));
        EXPECT_TRUE(g->IsEditing());
        QTest::keyClick(QApplication::focusWidget(), last);
    }
    // Edits a list cell as the user does: double-click, type, Enter.
    static void EditListCell(frmLink &form, int row, int col, const QString &typed)
    {
        form.grdModem->SimulateClick(row, col);
        form.grdModem->SimulateDblClick(row, col);
        form.grdModem->TypeEditText(typed);
        form.grdModem->TypeEditKey(KeyEnter);
    }
};

TEST_F(LinkSitesTest, AddModemSitesWithApostrophesAndDeleteByName)
{
    CurrentLinkKind = 1;
    frmLink form;
    const QString name = QStringLiteral("O'Brien's office");

    scripted().AnswerMsgBox(ui::vbYes); // use it now
    TypeNewSite(form, name, QStringLiteral("0211,555x"));
    EXPECT_EQ(AllRows(), QStringList{QStringLiteral("2|O'Brien's office|0211,555")});
    EXPECT_EQ(ListRows(form), QStringList{QStringLiteral("O'Brien's office|0211,555")});
    EXPECT_EQ(RemoteTelNo, QStringLiteral("0211,555"));
    EXPECT_EQ(form.lblTel->text(), QStringLiteral("0211,555"));
    EXPECT_EQ(Reg(QStringLiteral("RMTTELNO")), QStringLiteral("<none>")); // only OK writes it
    EXPECT_TRUE(form.grdLan->TextMatrix(0, 1).isEmpty());
    EXPECT_FALSE(form.cmdDelete->isEnabled());

    // The same name in another letter case: asked; No keeps the number typed, empties the name.
    TypeCell(form.grdLan, 0, 1, QStringLiteral("o'brien's OFFICE"));
    TypeCell(form.grdLan, 1, 1, QStringLiteral("999"));
    scripted().AnswerMsgBox(ui::vbNo);
    form.cmdAdd->click();
    EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(2002) + QStringLiteral("\r\n") + GetLangText(2004));
    EXPECT_TRUE(form.grdLan->TextMatrix(0, 1).isEmpty());
    EXPECT_EQ(form.grdLan->TextMatrix(1, 1), QStringLiteral("999"));
    EXPECT_EQ(AllRows().size(), 1);

    // Yes adds a second site of that name; not used now.
    TypeCell(form.grdLan, 0, 1, name);
    scripted().AnswerMsgBox(ui::vbYes);
    scripted().AnswerMsgBox(ui::vbNo);
    form.cmdAdd->click();
    EXPECT_EQ(AllRows().size(), 2);
    EXPECT_EQ(RemoteTelNo, QStringLiteral("0211,555"));

    // Deleting either removes both; the current site went, so RMTTELNO is emptied at once.
    SetReg(QStringLiteral("RMTTELNO"), QStringLiteral("0211,555"));
    const int row = form.grdModem->FindRow(QStringLiteral("0211,555"), 1, 2);
    form.grdModem->SimulateClick(row, 1);
    scripted().AnswerMsgBox(ui::vbYes);
    form.cmdDelete->click();
    EXPECT_TRUE(scripted().MsgBoxTexts().last().contains(QStringLiteral(" : O'Brien's office\n\r")));
    EXPECT_TRUE(AllRows().isEmpty());
    EXPECT_EQ(RemoteTelNo, QString());
    EXPECT_EQ(Reg(QStringLiteral("RMTTELNO")), QString());
    EXPECT_EQ(form.grdModem->Rows(), 1);
}

TEST_F(LinkSitesTest, AddLanSiteThroughTheMaskedEntry)
{
    Store(ModemSiteKind, {{QStringLiteral("Modem site"), QStringLiteral("123")}});
    CurrentLinkKind = 2;
    frmLink form;

    // A group above 255: the message, the cell emptied, and Add does nothing until the next edit.
    TypeCell(form.grdLan, 0, 1, QStringLiteral("Depot"));
    scripted().AnswerMsgBox(ui::vbOK);
    form.grdLan->SimulateEdit(1, 1, QStringLiteral("192300001005")); // Enter runs Add, which does nothing
    EXPECT_EQ(scripted().Questions().last().title, GetLangText(2028));
    EXPECT_TRUE(form.grdLan->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(form.NewSiteValid, 0);
    form.cmdAdd->click(); // nothing, not even "enter a number"

    TypeCell(form.grdLan, 1, 1, QStringLiteral("192168001005"));
    EXPECT_EQ(form.grdLan->TextMatrix(1, 1), QStringLiteral("192.168.001.005"));
    scripted().AnswerMsgBox(ui::vbNo);
    form.cmdAdd->click();
    EXPECT_EQ(AllRows(), (QStringList{QStringLiteral("2|Modem site|123"), QStringLiteral("1|Depot|192.168.1.5")}));
    EXPECT_EQ(ListRows(form), QStringList{QStringLiteral("Depot|192.168.1.5")});

    // An incomplete address is emptied without a message; Add (by Enter) then asks for a number.
    TypeCell(form.grdLan, 0, 1, QStringLiteral("Yard"));
    scripted().AnswerMsgBox(ui::vbOK);
    form.grdLan->SimulateEdit(1, 1, QStringLiteral("10"));
    EXPECT_TRUE(form.grdLan->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(2000));
    EXPECT_EQ(AllRows().size(), 2);
}

TEST_F(LinkSitesTest, LanAddressTypedWithOrWithoutDotsIsAdded)
{
    CurrentLinkKind = 2;
    frmLink form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const struct {
        const char *name, *typed, *stored;
    } cases[] = {
        {"Lab", "127.0.0.1", "127.0.0.1"},
        {"Depot", "010000000007", "10.0.0.7"},
        {"Yard", "192.168.10.200", "192.168.10.200"},
    };
    QStringList rows;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        UserTypesCell(form.grdLan, 0, 1, QString::fromLatin1(c.name), Qt::Key_Tab);
        EXPECT_EQ(form.grdLan->TextMatrix(0, 1), QString::fromLatin1(c.name));
        scripted().AnswerMsgBox(ui::vbNo);                                              // not the current site
        UserTypesCell(form.grdLan, 1, 1, QString::fromLatin1(c.typed), Qt::Key_Return); // Enter runs Add
        rows << QStringLiteral("1|%1|%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(c.stored));
        EXPECT_EQ(AllRows(), rows);
        EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(2001));
        EXPECT_TRUE(form.grdLan->TextMatrix(1, 1).isEmpty());
    }
}

// A key typed over a selected part of a full cell takes its place: the limits count the text as it
// will be, not the text before the key.
TEST_F(LinkSitesTest, AKeyOverASelectionOfAFullSiteNameIsTaken)
{
    CurrentLinkKind = 2;
    frmLink form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QString full(51, QLatin1Char('a')); // the most a site name holds
    EXPECT_EQ(KeyOverCellSelection(*form.grdLan, 0, 1, full, 10, 3, QStringLiteral("x")),
              QString(10, QLatin1Char('a')) + QLatin1Char('x') + QString(38, QLatin1Char('a')));
    EXPECT_EQ(KeyOverCellSelection(*form.grdLan, 0, 1, full, 10, 0, QStringLiteral("x")), full);
}

TEST_F(LinkSitesTest, ListEditsAreCheckedAndUpdateRewritesTheKind)
{
    Store(LanSiteKind,
          {{QStringLiteral("Alpha"), QStringLiteral("10.0.0.1")}, {QStringLiteral("Bravo"), QStringLiteral("10.0.0.2")}});
    Store(ModemSiteKind, {{QStringLiteral("Modem"), QStringLiteral("555")}});
    CurrentLinkKind = 2;
    IpAddress = QStringLiteral("10.0.0.2");
    frmLink form;
    ASSERT_EQ(ListRows(form), (QStringList{QStringLiteral("Alpha|10.0.0.1"), QStringLiteral("Bravo|10.0.0.2")}));
    EXPECT_EQ(form.lblAddr->text(), QStringLiteral("Bravo"));

    struct Case {
        const char *typed;
        const char *cell; // the cell afterwards
        bool message;     // 2006
    };
    const Case cases[] = {
        {"10.5", "10.0.0.5", false},     {"7", "0.0.0.7", false},
        {"1.2.3.4.5", "1.2.3.5", false}, {"010.001.000.005", "10.1.0.5", false},
        {"1.2.3.256", "10.0.0.1", true}, {"1.2.3.4.5.6", "10.0.0.1", true},
        {"1,2", "0.0.0.12", false}, // a comma is no key of an address
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        form.grdModem->SetTextMatrix(1, 2, QStringLiteral("10.0.0.1"));
        if (c.message)
            scripted().AnswerMsgBox(ui::vbOK);
        EditListCell(form, 1, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(form.grdModem->TextMatrix(1, 2), QString::fromLatin1(c.cell));
        EXPECT_EQ(scripted().PendingAnswers(), 0);
    }
    form.grdModem->SetTextMatrix(1, 2, QStringLiteral("10.0.0.1"));

    // The same name in another row, or an emptied cell, gets the old text back.
    scripted().AnswerMsgBox(ui::vbOK);
    EditListCell(form, 1, 1, QStringLiteral("Bravo"));
    EXPECT_EQ(scripted().Questions().last().title, GetLangText(2024));
    EXPECT_EQ(form.grdModem->TextMatrix(1, 1), QStringLiteral("Alpha"));
    form.grdModem->SimulateDblClick(1, 1);
    form.grdModem->SetEditText(QStringLiteral("   "));
    form.grdModem->CommitEdit();
    EXPECT_EQ(form.grdModem->TextMatrix(1, 1), QStringLiteral("Alpha"));

    // Renames with apostrophes are stored by Update; the modem site stays; the current site is found
    // again by its name.
    EditListCell(form, 1, 1, QStringLiteral("Alpha's 'annex'"));
    EditListCell(form, 2, 2, QStringLiteral("10.0.0.9"));
    form.cmdUpdate->click();
    EXPECT_EQ(AllRows(), (QStringList{QStringLiteral("2|Modem|555"), QStringLiteral("1|Alpha's 'annex'|10.0.0.1"),
                                      QStringLiteral("1|Bravo|10.0.0.9")}));
    EXPECT_EQ(form.lblTel->text(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(IpAddress, QStringLiteral("10.0.0.2")); // OK stores it

    // A number the key filters could not produce is refused as a whole, nothing written.
    form.grdModem->SetTextMatrix(1, 2, QStringLiteral("10.0.0.1'; DROP"));
    scripted().AnswerMsgBox(ui::vbOK);
    form.cmdUpdate->click();
    EXPECT_TRUE(scripted().MsgBoxTexts().last().startsWith(GetLangText(9741)));
    EXPECT_EQ(AllRows().size(), 3);
}

TEST_F(LinkSitesTest, FailingUpdateKeepsTheStoredSites)
{
    Store(ModemSiteKind, {{QStringLiteral("One"), QStringLiteral("111")}, {QStringLiteral("Two"), QStringLiteral("222")}});
    Store(LanSiteKind, {{QStringLiteral("Lan"), QStringLiteral("10.0.0.1")}});
    const QStringList before = AllRows();

    // The engine refuses one of the rows Update writes (after it has deleted the old ones).
    sqlite3 *raw = nullptr;
    const QString path = QString(LinkInfoDb.Path()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER refuse_site BEFORE INSERT ON comm_info WHEN NEW.address = 'Two''s'"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    CurrentLinkKind = 1;
    frmLink form;
    form.grdModem->SetTextMatrix(1, 1, QStringLiteral("One renamed"));
    form.grdModem->SetTextMatrix(2, 1, QStringLiteral("Two's"));
    form.grdModem->SimulateClick(2, 1);
    scripted().AnswerMsgBox(ui::vbOK);
    form.cmdUpdate->click();
    ASSERT_EQ(scripted().Count(ui::QuestionKind::MsgBox), 1);
    EXPECT_TRUE(scripted().MsgBoxTexts().last().startsWith(GetLangText(9740)));
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(LinkInfoDb.TransactionLevel(), 0);
    // The edits stay in the list for another try.
    EXPECT_EQ(form.grdModem->TextMatrix(2, 1), QStringLiteral("Two's"));
}

TEST_F(LinkSitesTest, FindSearchesNamesFromTheTop)
{
    QList<StoredSite> sites;
    for (int i = 1; i <= 10; ++i)
        sites.append({QStringLiteral("Site %1").arg(i, 2, 10, QLatin1Char('0')), QString::number(1000 + i)});
    Store(ModemSiteKind, sites);
    CurrentLinkKind = 1;
    {
        frmLink form;
        EXPECT_FALSE(form.cmdFind->isEnabled()); // ten sites
    }
    Store(ModemSiteKind,
          {{QStringLiteral("O'Hara depot"), QStringLiteral("2000")}, {QStringLiteral("o'hara yard"), QStringLiteral("2001")}});
    frmLink form;
    ASSERT_TRUE(form.cmdFind->isEnabled());

    // Two matches: Yes goes on to the second, No stops there with the cursor on it.
    scripted().AnswerInputBox(QStringLiteral("O'HARA"));
    scripted().AnswerMsgBox(ui::vbYes);
    scripted().AnswerMsgBox(ui::vbNo);
    form.cmdFind->click();
    const QStringList asked = scripted().MsgBoxTexts();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("O'Hara depot : 2000\r\n")));
    EXPECT_TRUE(asked[1].startsWith(QStringLiteral("o'hara yard : 2001\r\n")));
    EXPECT_EQ(form.grdModem->TextMatrix(form.grdModem->Row(), 1), QStringLiteral("o'hara yard"));
    EXPECT_EQ(form.grdModem->Col(), 1);

    // Yes after the last match, and a text no name begins with, end with message 2247.
    scripted().Clear();
    scripted().AnswerInputBox(QStringLiteral("o'hara y"));
    scripted().AnswerMsgBox(ui::vbYes);
    scripted().AnswerMsgBox(ui::vbOK);
    form.cmdFind->click();
    EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(2247));
    scripted().AnswerInputBox(QStringLiteral("depot"));
    scripted().AnswerMsgBox(ui::vbOK);
    form.cmdFind->click();
    EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(2247));

    // Apply (Enter) on a found site makes it current; on the caption row it does nothing.
    form.grdModem->SetRow(0);
    form.grdModem->SimulateKey(KeyEnter);
    EXPECT_TRUE(form.lblTel->text().isEmpty());
    form.grdModem->SimulateClick(form.grdModem->FindRow(QStringLiteral("O'Hara depot"), 1, 1), 1);
    form.grdModem->SimulateKey(KeyEnter);
    EXPECT_EQ(form.lblAddr->text(), QStringLiteral("O'Hara depot"));
    EXPECT_EQ(form.CurrentSiteNumber[1], QStringLiteral("2000"));
}

TEST(LinkSiteChecks, NumbersAndAddresses)
{
    EXPECT_TRUE(IsDialNumber(QStringLiteral("0,,555 1234")));
    EXPECT_TRUE(IsDialNumber(QStringLiteral("*70W(02)555-12#")));
    for (const char *bad : {"", "555;ATH", "555\r\nATZ", "12.34", "5551234A"})
        EXPECT_FALSE(IsDialNumber(QString::fromLatin1(bad))) << bad;

    EXPECT_TRUE(IsStorableSite(ModemSiteKind, QStringLiteral("x"), QStringLiteral("0,123.45")));
    EXPECT_FALSE(IsStorableSite(LanSiteKind, QStringLiteral("x"), QStringLiteral("0,123.45")));
    EXPECT_TRUE(IsStorableSite(LanSiteKind, QString(255, QLatin1Char('n')), QString()));
    EXPECT_FALSE(IsStorableSite(LanSiteKind, QString(256, QLatin1Char('n')), QStringLiteral("1.2.3.4")));
    EXPECT_FALSE(IsStorableSite(ModemSiteKind, QStringLiteral("x"), QString(22, QLatin1Char('1'))));

    EXPECT_EQ(MaskedIpGroups(QStringLiteral(" 010. 20.  3.255 ")), (std::array<int, 4>{10, 20, 3, 255}));
    EXPECT_EQ(MaskedIpGroups(QStringLiteral("300.000.000.001")), (std::array<int, 4>{300, 0, 0, 1}));
    EXPECT_EQ(MaskedIpGroups(QStringLiteral("127.0  .0  .1  ")), (std::array<int, 4>{127, 0, 0, 1}));
    EXPECT_EQ(MaskedIpGroups(QStringLiteral("10 .0  .0  .10 ")), (std::array<int, 4>{10, 0, 0, 10}));
    EXPECT_FALSE(MaskedIpGroups(QStringLiteral("127.0  .0  .   ")).has_value());
    EXPECT_FALSE(MaskedIpGroups(QStringLiteral("10.20.3.4")).has_value());
    EXPECT_FALSE(MaskedIpGroups(QStringLiteral("010-020-003-004")).has_value());
    EXPECT_EQ(StandardIpText(QStringLiteral("")), QStringLiteral("0.0.0.0"));
    EXPECT_FALSE(StandardIpText(QStringLiteral("1.2.x.4")).has_value());
}

} // namespace
