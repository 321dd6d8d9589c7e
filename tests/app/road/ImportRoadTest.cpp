// The import's road in the real main window: a new file open off line, Option > File Import, a
// workbook, a range, the field map, Create with its prompt, then the MMC 104 sheet shows the names,
// and saving the sheet unchanged leaves the table as the import wrote it.
#include "shell/file/FileFixture.h"

#include "dbtools/import/frmImport.h"
#include "mmc/100/Mmc100Group.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "support/PeakMemory.h"
#include "support/TestWorkbooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class ImportRoadTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterSheetServices();
        InstallEditRules();
        RegisterMmc100Group();
        RegisterImportServices();
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        for (int port = 0; port < 4; ++port)
            SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        RegisterSheetGroup(100, {}, {});
        FileRoadTest::TearDown();
    }
    QList<QVariantList> Table104()
    {
        QList<QVariantList> rows;
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 104 ORDER BY port_no"), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext())
            rows << QVariantList{rs.Value(0), rs.Value(1)};
        return rows;
    }
};

} // namespace

TEST_F(ImportRoadTest, OptionFileImportIntoStationNames)
{
    {
        dao::Recordset names = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 104"));
        names.AddNew();
        names.SetValue(0, 1);
        names.SetValue(1, QStringLiteral("Old"));
        names.Update();
    }
    const QString workbook = UserFile(QStringLiteral("names.xlsx"));
    ASSERT_TRUE(WriteTestXlsx(workbook, {{QStringLiteral("Names"),
                                          {{1, 1, 201.0},
                                           {1, 2, QStringLiteral("Reception")},
                                           {2, 1, 202.0},
                                           {2, 2, QStringLiteral("Kitchen")},
                                           {3, 1, QStringLiteral("0203")},
                                           {3, 2, QStringLiteral("Not a station")}}}}));
    QString prompt;
    user = [&](QDialog *window) {
        auto *d = qobject_cast<frmImport *>(window);
        ASSERT_NE(d, nullptr);
        d->show();
        scripted().AnswerOpenFile(workbook);
        d->cmdFile->click();
        d->txtCell[0]->setText(QStringLiteral("b3"));
        d->txtCell[1]->setText(QStringLiteral("a1"));
        d->cmdButton[0]->click();
        ASSERT_EQ(d->grdFile->Rows(), 4);
        d->grdDatabase->SetTextMatrix(1, 1, QStringLiteral("1"));
        d->grdDatabase->SetTextMatrix(2, 1, QStringLiteral("2"));
        QTimer::singleShot(0, d, [&prompt, d] {
            prompt = d->lblMsg->text();
            d->cmdYes->click();
        });
        d->cmdButton[1]->click();
        d->cmdButton[2]->click();
    };
    main->Opt_Menu[0]->trigger();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(prompt, QStringLiteral("Station : 202"));
    EXPECT_TRUE(scripted().MsgBoxTexts().contains(
        GetLangText(2181) +
        QStringLiteral("\n2 rows written (2 changed), 1 row skipped:\n- 1 row: no port has that number in tenant 1 (A3)")))
        << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(DialogOpenFlags[8], 0);

    frmChild *sheet = OpenSheetOf(104);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Reception"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("Kitchen"));
    const QList<QVariantList> imported = Table104();
    ASSERT_EQ(imported, QList<QVariantList>({{0, QStringLiteral("Reception")}, {1, QStringLiteral("Kitchen")}}));
    sheet->ExcutetbrChildFunction(1); // Save, nothing changed: the imported rows stay as they are
    EXPECT_EQ(Table104().mid(0, 2), imported);
}

// A preview of a quarter of a million values, each a text of its own, in the dialog of the main
// window: once the dialog has closed, the program holds what it held before (it kept what the
// preview had taken, 330 MB and more at the preview's million values, for the rest of its run).
TEST_F(ImportRoadTest, WhatAPreviewTookIsGivenBackWhenTheDialogCloses)
{
    const QString workbook = UserFile(QStringLiteral("texts.xlsx"));
    QByteArray rows;
    for (int r = 1; r <= 1000; ++r) {
        rows += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 1; c <= 250; ++c)
            rows += "<c t=\"inlineStr\"><is><t>Name " + QByteArray::number(r) + "-" + QByteArray::number(c) + "</t></is></c>";
        rows += "</row>";
    }
    ASSERT_TRUE(WriteRawXlsx(workbook, OneSheetParts(rows, {})));
    rows = QByteArray();
    const long before = PeakMemory::ResidentKilobytes();
    long previewed = 0;
    user = [&](QDialog *window) {
        auto *d = qobject_cast<frmImport *>(window);
        ASSERT_NE(d, nullptr);
        d->show();
        scripted().AnswerOpenFile(workbook);
        d->cmdFile->click();
        d->txtCell[0]->setText(QStringLiteral("A1"));
        d->txtCell[1]->setText(QStringLiteral("IP1000"));
        d->cmdButton[0]->click();
        ASSERT_EQ(d->grdFile->Rows(), 1001);
        ASSERT_EQ(d->grdFile->TextMatrix(1000, 249), QStringLiteral("Name 1000-250"));
        previewed = PeakMemory::ResidentKilobytes();
        d->cmdButton[2]->click();
    };
    main->Opt_Menu[0]->trigger();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_GT(previewed - before, 16 * 1024) << "kilobytes the preview took";
    EXPECT_LT(PeakMemory::ResidentKilobytes() - before, 8 * 1024) << "kilobytes held after the dialog closed";
}
