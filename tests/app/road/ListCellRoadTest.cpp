// A list cell through the real windows, as the user meets it: its entries chosen in its dropped list
// ("None" too), a text the list does not offer refused where it is typed, and a Save that still meets
// one naming the sheet, the column and the station.
#include "shell/file/FileFixture.h"

#include "mmc/common/MmcGroups.h"
#include "platform/grid/FlexGrid.h"
#include "shell/main/MainHooks.h"
#include "shell/main/MmcTree.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "support/CellListPick.h"
#include "support/EditorKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

namespace {

class ListCellRoadTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterSheetServices();
        RegisterSheetRulesAndGroups(); // as the program starts
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        for (int port = 0; port < 4; ++port)
            SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        FileRoadTest::TearDown();
    }

    // The sheet of the MMC opened from the list; nullptr unless it is the sheet in front.
    static frmChild *OpenSheet(qint16 mmc)
    {
        frmChild *sheet = OpenSheetOf(mmc);
        return sheet && sheet->MmcNumber() == mmc ? sheet : nullptr;
    }

    // Field `field` of the record of table `table` for port `port`, as the file holds it.
    static QString StoredOfPort(qint16 table, int port, int field)
    {
        dao::Recordset rs =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = %2").arg(table).arg(port), dao::Snapshot);
        const QString text = rs.EOF() ? QStringLiteral("(no record)") : rs.Value(field).toString();
        rs.Close();
        return text;
    }
};

// 308's station list begins with "None": a station and then "None" chosen in the dropped list, each
// saved, and the record holds each choice.
TEST_F(ListCellRoadTest, AStationAndThenNoneChosenInTheDroppedListAreSaved)
{
    frmChild *sheet = OpenSheet(308);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = 1, col = 2;
    ASSERT_GT(g.Rows(), row);
    const QString none = GetLangText(10000);
    EXPECT_EQ(CellListEntries(g, row, col).value(0), none);

    ASSERT_TRUE(ChooseInCellList(g, row, col, QStringLiteral("203")));
    EXPECT_EQ(g.TextMatrix(row, col), QStringLiteral("203"));
    sheet->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{});
    EXPECT_EQ(StoredOfPort(308, 0, 1), QStringLiteral("2")); // the port of 203

    ASSERT_TRUE(ChooseInCellList(g, row, col, none));
    EXPECT_EQ(g.TextMatrix(row, col), none);
    sheet->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{});
    EXPECT_EQ(StoredOfPort(308, 0, 1), QStringLiteral("32767")); // no station
}

// A number typed into 300's list of two texts is refused where it is typed, and the cell keeps its
// text; one that reached the cell without the editor is refused by the Save, which names the sheet,
// the column and the station, and writes nothing.
TEST_F(ListCellRoadTest, ATextTheListLacksIsRefusedTypedAndAtSaveNamesSheetColumnAndStation)
{
    frmChild *sheet = OpenSheet(300);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = 2, col = 2;
    ASSERT_GT(g.Rows(), row);
    const QString station = runtime::Trim(g.TextMatrix(row, 1));
    const QString port = runtime::Trim(g.TextMatrix(row, 0));
    const QString shown = g.TextMatrix(row, col);
    const QString stored = StoredOfPort(300, port.toInt(), col - 1);

    g.Select(row, col);
    g.View()->setFocus();
    QTest::keyClick(g.View(), Qt::Key_5);
    ASSERT_TRUE(g.IsEditing());
    QLineEdit *line = CellEditorLine(g);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("5"));
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2012)});
    EXPECT_EQ(g.TextMatrix(row, col), shown);

    scripted().Clear();
    g.SetTextMatrix(row, col, QStringLiteral("5"));
    sheet->Modified = SheetModified = vbTrue;
    sheet->ExcutetbrChildFunction(FnSave);
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    const QString refusal = scripted().MsgBoxTexts().first();
    QString caption = g.TextMatrix(0, col);
    caption.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    for (const QString &named : {QStringLiteral("MMC 300"), runtime::Trim(caption), station, QStringLiteral("\"5\"")})
        EXPECT_TRUE(refusal.contains(named)) << named.toStdString() << " in: " << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(QStringLiteral("(rows:"))) << refusal.toStdString();
    EXPECT_EQ(StoredOfPort(300, port.toInt(), col - 1), stored);
}

// Every entry of 300's list ("Not allowed") shows whole in the cell's editor, measured with the font the
// editor draws in, however narrow the column.
TEST_F(ListCellRoadTest, EveryEntryOfAListShowsWholeInTheCellEditor)
{
    frmChild *sheet = OpenSheet(300);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = g.FixedRows(), col = 2;
    ASSERT_GT(g.Rows(), row);
    g.Select(row, col);
    g.View()->setFocus();
    g.EditCell();
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.IsEditing());
    QLineEdit *line = CellEditorLine(g);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(g.ComboEntries().contains(QStringLiteral("Not allowed")));
    // The field's text room: its contents less the two-pixel margin a line editor keeps each side.
    const int room = line->contentsRect().width() - line->textMargins().left() - line->textMargins().right() - 4;
    for (const QString &entry : g.ComboEntries())
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(entry), room) << entry.toStdString();
    g.CancelEdit();
}

// 105's Station box: a station typed there and left for the grid is chosen, as Enter chooses it; a
// text its list lacks is refused (text 2012) and the box shows the station the sheet shows again.
TEST_F(ListCellRoadTest, AStationTypedIntoTheStationBoxIsChosenOrRefusedWhenTheKeysLeaveIt)
{
    frmChild *sheet = OpenSheet(105);
    ASSERT_NE(sheet, nullptr);
    QComboBox *box = sheet->cboGroup;
    ASSERT_NE(box->lineEdit(), nullptr);
    ASSERT_GE(box->findText(QStringLiteral("203")), 0);
    const QString shown = box->currentText();
    const int shownEntry = box->currentIndex();

    const auto typeAndLeave = [&](const QString &keys) {
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), keys);
        sheet->grdForm->View()->setFocus();
        QCoreApplication::processEvents();
    };
    scripted().Clear();
    typeAndLeave(QStringLiteral("999"));
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2012)});
    EXPECT_EQ(box->currentText(), shown);
    EXPECT_EQ(box->currentIndex(), shownEntry);

    scripted().Clear();
    typeAndLeave(QStringLiteral("203"));
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{});
    EXPECT_EQ(box->currentIndex(), box->findText(QStringLiteral("203")));
    EXPECT_EQ(sheet->GroupIndex(), box->findText(QStringLiteral("203")));
}

} // namespace
