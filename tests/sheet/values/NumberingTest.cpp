// The station numbers of the numbering sheet and the duplicate-number dialog.
#include "ValuesFixture.h"

#include "sheet/rules/values/DuplicateDialog.h"
#include "sheet/selectors/GroupLists.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <functional>

namespace {

class NumberingTest : public ValuesFixture {
protected:
    void SetUp() override
    {
        ValuesFixture::SetUp();
        Mmc724Ports = QList<Mmc724Port>(12);
        // The view shows ports 1 to 4 (rows 1 to 4); the other ports are not shown.
        Sheet(724, 5, 7);
        for (int r = 1; r <= 4; ++r)
            Set(r, 0, QString::number(r));
        Group("GROUP-1");
    }
    void Number(int port, const QString &t1, const QString &t2 = QString())
    {
        Mmc724Ports[port].tenant1_no = t1;
        Mmc724Ports[port].tenant2_no = t2;
        for (int r = 1; r <= 4; ++r)
            if (T(r, 0).toInt() == port) {
                Set(r, 5, t1);
                Set(r, 6, t2);
            }
    }
    // Edits the cell; when the dialog appears, records its list and presses OverWrite or Cancel.
    void EditAnswering(int row, int col, const QString &old, const QString &typed, bool overwrite)
    {
        listed.clear();
        header.clear();
        dialogShown = WithDialog<frmDuplicate>([&] { Edit(row, col, old, typed); },
                                               [&](frmDuplicate &d) {
                                                   for (int r = d.grdData->FixedRows(); r < d.grdData->Rows(); ++r)
                                                       listed << d.grdData->TextMatrix(r, 0) + "/" + d.grdData->TextMatrix(r, 1) +
                                                                     "/" + d.grdData->TextMatrix(r, 2);
                                                   header = d.grdData->TextMatrix(0, 2);
                                                   (overwrite ? d.cmdSave : d.cmdCancel)->click();
                                               });
    }
    QStringList listed;
    QString header;
    bool dialogShown = false;
};

TEST_F(NumberingTest, WhichNumbersClash)
{
    struct Case {
        QString other; // tenant-1 number of port 7 (not shown)
        QString typed;
        bool clash;
    };
    const QList<Case> cases = {
        {"201", "2010", true}, {"201", "20", true},     {"201", "201", true}, {"201", "202", false},
        {"2010", "201", true}, {"2010", "2011", false}, {"2", "2345", true},  {"23", "2", true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE((k.other + " / " + k.typed).toStdString());
        Number(7, k.other, "9999");
        Number(1, "", "");
        EditAnswering(1, 5, "", k.typed, false);
        EXPECT_EQ(dialogShown, k.clash);
        if (k.clash) {
            EXPECT_EQ(listed, QStringList{"7//" + k.other});
            EXPECT_EQ(header, GetLangText(8000) + "1");
            EXPECT_EQ(T(1, 5), ""); // Cancel: the old text
            EXPECT_EQ(Mmc724Ports[1].tenant1_no, "");
            EXPECT_EQ(SheetModified, vbFalse);
        } else {
            EXPECT_EQ(Mmc724Ports[1].tenant1_no, k.typed);
            EXPECT_EQ(SheetModified, vbTrue);
        }
        EXPECT_EQ(Mmc724Ports[7].tenant1_no, k.other);
    }
    // The other tenant's numbers and the port's own number never clash.
    Number(7, "", "201");
    Number(1, "20", "");
    EditAnswering(1, 5, "20", "201", false);
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(Mmc724Ports[1].tenant1_no, "201");
}

// Escape and closing the dialog are Cancel: the clashing number is not taken, nothing is cleared.
TEST_F(NumberingTest, EscapeOrClosingTheDuplicateDialogIsCancel)
{
    const struct {
        const char *how;
        std::function<void(frmDuplicate &)> leave;
    } ways[] = {
        {"Escape",
         [](frmDuplicate &d) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &press);
         }},
        {"close button", [](frmDuplicate &d) { d.close(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        Number(7, "201");
        Number(1, "", "");
        SheetModified = vbFalse;
        dialogShown = WithDialog<frmDuplicate>([&] { Edit(1, 5, "", "2010"); }, way.leave);
        ASSERT_TRUE(dialogShown);
        EXPECT_EQ(T(1, 5), "");
        EXPECT_EQ(Mmc724Ports[1].tenant1_no, "");
        EXPECT_EQ(Mmc724Ports[7].tenant1_no, "201");
        EXPECT_EQ(CellEditAccepted, vbFalse);
        EXPECT_EQ(SheetModified, vbFalse);
    }
}

TEST_F(NumberingTest, OverWriteListsAndClearsEveryClashingNumber)
{
    AddRow(SheetInfoDb, "device_define", {12, "Line card", 1, AllCountries, AllModels, 0, AllVersions});
    SystemModel = 9; // a port of device 104 is named by item_info id port - 221
    Mmc724Ports = QList<Mmc724Port>(230);
    Mmc724Ports[2].device = 12;
    Mmc724Ports[225].device = 104;
    AddRow(SheetInfoDb, "item_info", {724, 4, " Door phone ", AllCountries, AllModels, "", AllVersions});
    Number(2, "30", "");    // shown in the view
    Number(225, "3", "31"); // not shown; its tenant-2 number stays
    Number(3, "", "");
    EditAnswering(3, 5, "", "301", true);
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(listed, (QStringList{"2/Line card/30", "225/Door phone/3"}));
    EXPECT_EQ(Mmc724Ports[2].tenant1_no, "");
    EXPECT_EQ(Mmc724Ports[225].tenant1_no, "");
    EXPECT_EQ(Mmc724Ports[225].tenant2_no, "31");
    EXPECT_EQ(Mmc724Ports[3].tenant1_no, "301");
    EXPECT_EQ(T(2, 5), ""); // the shown port shows its cleared number
    EXPECT_EQ(T(3, 5), "301");
    EXPECT_EQ(SheetModified, vbTrue);
}

TEST_F(NumberingTest, LengthQuestionAndCabinetViews)
{
    Number(4, "", "77");
    scripted().AnswerMsgBox(ui::vbNo);
    Edit(4, 5, "", "12345");
    EXPECT_EQ(Messages(), QStringList{LengthQuestionText(4)});
    EXPECT_EQ(T(4, 5), "");
    EXPECT_EQ(CellEditAccepted, vbFalse);

    // Yes keeps four characters; in a view of another name both numbers stay.
    scripted().AnswerMsgBox(ui::vbYes);
    Edit(4, 5, "", "12345");
    EXPECT_EQ(T(4, 5), "1234");
    EXPECT_EQ(Mmc724Ports[4].tenant1_no, "1234");
    EXPECT_EQ(Mmc724Ports[4].tenant2_no, "77");

    // In a cabinet view a port keeps a number in one tenant only.
    Group("CABINET-2");
    Edit(4, 6, "77", "78");
    EXPECT_EQ(T(4, 5), "");
    EXPECT_EQ(Mmc724Ports[4].tenant1_no, "");
    EXPECT_EQ(Mmc724Ports[4].tenant2_no, "78");
}

} // namespace
