#include "dbtools/import/ImportFixture.h"
#include "dbtools/import/frmImport.h"

#include "platform/grid/FlexGrid.h"
#include "support/EditorKeys.h"
#include "support/PeakMemory.h"
#include "platform/registry/Registry.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "support/QtApp.h"
#include "support/TestWorkbooks.h"
#include "support/StoredNull.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

namespace {

// A sheet "Stations" whose A1:C10 hold a station, a name and a code per row (rows 4 and 7 empty).
QList<TestSheet> DialogSheets()
{
    TestSheet stations{QStringLiteral("Stations"), {}};
    const QList<QStringList> rows{{"201", "Front desk"}, {"202", "Kitchen"}, {"203", "Stock room"}};
    for (int r = 0; r < 10; ++r) {
        if (r == 3 || r == 6)
            continue;
        stations.cells << TestCell{r + 1, 1, 201.0 + r % 3} << TestCell{r + 1, 2, rows[r % 3][1] + QString::number(r)}
                       << TestCell{r + 1, 3, QStringLiteral("0%1").arg(r)};
    }
    return {{QStringLiteral("Cover"), {{1, 1, QStringLiteral("nothing here")}}}, stations};
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class ImportDialogTest : public ImportFixture {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ImportFixture::SetUp();
        xlsx = folder.File("\\DB_USER\\stations.xlsx");
        ASSERT_TRUE(WriteTestXlsx(xlsx, DialogSheets()));
    }
    std::unique_ptr<frmImport> Open()
    {
        auto dialog = std::make_unique<frmImport>();
        dialog->show();
        return dialog;
    }
    void ChooseFile(frmImport &d, const QString &path)
    {
        scripted().AnswerOpenFile(path);
        d.cmdFile_Click();
    }
    void Range(frmImport &d, const QString &start, const QString &end)
    {
        d.cboSheet->setCurrentText(QStringLiteral("Stations"));
        d.txtCell[0]->setText(start);
        d.txtCell[1]->setText(end);
        d.cmdButton_Click(0);
    }
    void Type(frmImport &d, int row, const QString &keys)
    {
        grid::FlexGrid &g = *d.grdDatabase;
        g.Select(row, 1);
        g.EditCell();
        g.TypeEditText(keys);
        g.CommitEdit();
    }
    QString LastMessage() { return scripted().MsgBoxTexts().value(scripted().MsgBoxTexts().size() - 1); }
    QString xlsx;
};

} // namespace

// The road: a workbook, a sheet and a range in either corner order, the field map, Create with the
// prompt answered, the completion message, and the path remembered for the next opening.
TEST_F(ImportDialogTest, RoadFromWorkbookToTable)
{
    Rows(QStringLiteral("104"), {Row({0, "Old name"})});
    auto d = Open();
    EXPECT_EQ(DialogOpenFlags[8], -1);
    EXPECT_FALSE(d->cmdButton[0]->isEnabled());
    ChooseFile(*d, xlsx);
    EXPECT_EQ(d->cboSheet->count(), 2);
    EXPECT_TRUE(d->cmdButton[0]->isEnabled());
    EXPECT_FALSE(d->cmdButton[1]->isEnabled());
    Range(*d, QStringLiteral("c10"), QStringLiteral("a1"));
    ASSERT_EQ(d->grdFile->Rows(), 11);
    ASSERT_EQ(d->grdFile->Cols(), 3);
    EXPECT_EQ(d->grdFile->TextMatrix(0, 2), QStringLiteral("3"));
    EXPECT_EQ(d->grdFile->TextMatrix(1, 0), QStringLiteral("201"));
    EXPECT_EQ(d->grdFile->TextMatrix(1, 2), QStringLiteral("00"));
    EXPECT_EQ(d->grdFile->TextMatrix(4, 1), QString());
    EXPECT_TRUE(d->cmdButton[1]->isEnabled());
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, QStringLiteral("IMPORT_FILE_PATH")), xlsx);

    ASSERT_EQ(d->grdDatabase->Rows(), 3); // MMC 104
    Type(*d, 1, QStringLiteral("1"));
    Type(*d, 2, QStringLiteral("2"));
    // The prompt for station 201 ("Old name" differs): answered Yes with All while the run waits.
    bool othersDisabled = false;
    QTimer::singleShot(0, d.get(), [&] {
        othersDisabled = !d->cmdButton[1]->isEnabled() && !d->cmdButton[2]->isEnabled() && !d->cboMmc->isEnabled();
        EXPECT_TRUE(d->fraMsg->isVisibleTo(d.get()));
        EXPECT_EQ(d->lblMsg->text(), QStringLiteral("Station : 201"));
        d->chkAll->setChecked(true);
        d->cmdYes_Click();
    });
    d->cmdButton_Click(1);
    EXPECT_TRUE(othersDisabled);
    // Rows 4 and 7 of the worksheet are empty: the end message counts them and names their key cells;
    // the eight rows name three stations, whose entries the later rows write again.
    EXPECT_EQ(LastMessage(), GetLangText(2181) + QStringLiteral("\n8 rows written into 3 entries (3 changed), 2 rows skipped:\n"
                                                                "- 2 rows: the key cell is empty or not a number (A4, A7)"));
    EXPECT_TRUE(d->cmdButton[1]->isEnabled());
    EXPECT_EQ(TableOf(QStringLiteral("104"), QStringLiteral(" ORDER BY port_no")),
              TableRows({Row({0, "Front desk9"}), Row({1, "Kitchen7"}), Row({2, "Stock room8"})}));

    // The same cells from an .xls workbook.
    const QString xls = folder.File("\\DB_USER\\stations.xls");
    ASSERT_TRUE(WriteTestXls(xls, DialogSheets()));
    ChooseFile(*d, xls);
    EXPECT_EQ(d->lblFile->text(), xls);
    Range(*d, QStringLiteral("C10"), QStringLiteral("A1"));
    ASSERT_EQ(d->grdFile->Rows(), 11);
    EXPECT_EQ(d->grdFile->TextMatrix(10, 0), QStringLiteral("201"));
    EXPECT_EQ(d->grdFile->TextMatrix(10, 1), QStringLiteral("Front desk9"));
    EXPECT_EQ(d->grdFile->TextMatrix(10, 2), QStringLiteral("09"));
    d.reset();
    EXPECT_EQ(DialogOpenFlags[8], 0);

    // The next opening lists the sheets of the remembered workbook.
    auto again = Open();
    EXPECT_EQ(again->lblFile->text(), xls);
    EXPECT_EQ(again->cboSheet->count(), 2);
    EXPECT_TRUE(again->cmdButton[0]->isEnabled());
}

// The checks of Import and Create, each with its message, and what they leave.
TEST_F(ImportDialogTest, ChecksOfImportAndCreate)
{
    auto d = Open();
    ChooseFile(*d, xlsx);
    struct {
        const char *start, *end;
        qint16 text;
        bool startEmptied;
    } const refused[] = {
        {"", "A1", 2170, false},   {"A1", " ", 2171, false},  {"1A", "B2", 2172, true},
        {" A1", "B2", 2172, true}, {"A1", "2B", 2173, false}, {"A0", "B2", 2180, false},
    };
    for (const auto &c : refused) {
        Range(*d, QLatin1String(c.start), QLatin1String(c.end));
        EXPECT_EQ(LastMessage(), GetLangText(c.text)) << c.start << ":" << c.end;
        EXPECT_EQ(d->txtCell[0]->text().isEmpty(), c.startEmptied || QLatin1String(c.start).isEmpty()) << c.start;
        EXPECT_FALSE(d->cmdButton[1]->isEnabled());
    }
    Range(*d, QStringLiteral("A1"), QStringLiteral("c3"));
    ASSERT_EQ(d->grdFile->Cols(), 3);

    // The field map takes two digits at most and nothing but digits.
    Type(*d, 1, QStringLiteral("1x23"));
    EXPECT_EQ(d->grdDatabase->TextMatrix(1, 1), QStringLiteral("12"));
    // A digit typed over a selected digit of a full map takes its place.
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the editor Type used goes
    EXPECT_EQ(KeyOverCellSelection(*d->grdDatabase, 1, 1, QStringLiteral("12"), 1, 1, QStringLiteral("5")), QStringLiteral("15"));
    EXPECT_EQ(KeyOverCellSelection(*d->grdDatabase, 1, 1, QStringLiteral("12"), 2, 0, QStringLiteral("5")), QStringLiteral("12"));
    d->grdDatabase->SetTextMatrix(1, 1, QStringLiteral("12"));
    const int questions = scripted().Count(ui::QuestionKind::MsgBox);
    d->cmdButton_Click(1); // field row 2 has no column
    EXPECT_EQ(LastMessage(), GetLangText(2174) + QStringLiteral("Name") + GetLangText(2175));
    struct {
        const char *one, *two;
        QString message;
        bool cellEmptied;
    } const maps[] = {
        {"4", "2",
         GetLangText(2176) + QStringLiteral("Station") + GetLangText(2177) + QStringLiteral("\r\n") + GetLangText(2178) +
             QStringLiteral("3") + GetLangText(2179),
         true},
        {"0", "2",
         GetLangText(2176) + QStringLiteral("Station") + GetLangText(2177) + QStringLiteral("\r\n") + GetLangText(2178) +
             QStringLiteral("3") + GetLangText(2179),
         true},
        {"1", "1", QStringLiteral("[") + GetLangText(291) + QStringLiteral("]  ") + GetLangText(9185), false},
        {"2", "2", QStringLiteral("[") + GetLangText(291) + QStringLiteral("]  ") + GetLangText(9185), false},
    };
    for (const auto &m : maps) {
        d->grdDatabase->SetTextMatrix(1, 1, QString::fromLatin1(m.one));
        d->grdDatabase->SetTextMatrix(2, 1, QString::fromLatin1(m.two));
        d->cmdButton_Click(1);
        EXPECT_EQ(LastMessage(), m.message) << m.one << "," << m.two;
        EXPECT_EQ(d->grdDatabase->TextMatrix(1, 1).isEmpty(), m.cellEmptied) << m.one;
    }
    EXPECT_EQ(scripted().Count(ui::QuestionKind::MsgBox), questions + 1 + 4);
    EXPECT_TRUE(TableOf(QStringLiteral("104")).isEmpty());

    // Choosing 705 disables the tenant frame but keeps the tenant; 708 has one field row.
    d->optTenant[1]->setChecked(true);
    d->optTenant_Click(1);
    d->cboMmc->setCurrentText(QStringLiteral("705"));
    d->cboMmc_Click();
    EXPECT_FALSE(d->fraTenant->isEnabled());
    EXPECT_EQ(d->ImportTenantIndex, 1);
    EXPECT_EQ(d->grdDatabase->Rows(), 5);
    d->cboMmc->setCurrentText(QStringLiteral("708"));
    d->cboMmc_Click();
    EXPECT_TRUE(d->fraTenant->isEnabled());
    EXPECT_EQ(d->grdDatabase->Rows(), 2);
}

// A file that is no workbook, a stored path that is gone: a message or nothing, and a usable dialog.
TEST_F(ImportDialogTest, NoWorkbookAndVanishedPath)
{
    const QString text = folder.File("\\DB_USER\\notes.xls");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("201;Front desk\n");
    }
    auto d = Open();
    ChooseFile(*d, xlsx);
    ChooseFile(*d, text);
    EXPECT_TRUE(LastMessage().contains(text)) << LastMessage().toStdString();
    EXPECT_EQ(d->lblFile->text(), xlsx); // the workbook chosen before stays
    EXPECT_TRUE(d->cmdButton[0]->isEnabled());
    Range(*d, QStringLiteral("A1"), QStringLiteral("B2"));
    EXPECT_EQ(d->grdFile->Rows(), 3);
    d.reset();

    SetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, QStringLiteral("IMPORT_FILE_PATH"), folder.File("\\DB_USER\\gone.xlsx"));
    auto e = Open();
    EXPECT_TRUE(e->lblFile->text().isEmpty());
    EXPECT_FALSE(e->cboSheet->isEnabled());
    EXPECT_FALSE(e->cmdButton[0]->isEnabled());
    EXPECT_FALSE(e->cmdButton[1]->isEnabled());
}

// Choosing a workbook that cannot be read says why, without the memory growing, and leaves the dialog
// as it was: the workbook chosen before, its sheets, a sheet name typed in the box. An .xls of twenty
// worksheets with a cell far out each (5 GB as freexl lays it out) and an .xls whose list of
// worksheets is damaged (freexl lists nothing and says nothing).
TEST_F(ImportDialogTest, AWorkbookThatCannotBeReadIsToldWhenChosen)
{
    QList<TestSheet> far;
    for (int i = 1; i <= 20; ++i)
        far.append({QStringLiteral("Far %1").arg(i), {{1, 1, 201.0}, {65536, 256, QStringLiteral("far")}}});
    const QString farXls = folder.File("\\DB_USER\\far.xls");
    ASSERT_TRUE(WriteTestXls(farXls, far));
    const QString damaged = folder.File("\\DB_USER\\damaged.xls");
    ASSERT_TRUE(WriteTestXls(damaged, DialogSheets()));
    ASSERT_EQ(DamageSheetList(damaged), 2);

    auto d = Open();
    ChooseFile(*d, xlsx);
    d->cboSheet->setCurrentText(QStringLiteral("Typed"));
    const struct {
        QString file, message;
    } cases[] = {
        {farXls,
         QStringLiteral("The .xls workbook \"%1\" cannot be read: an .xls workbook is read whole, with room for every cell "
                        "of every worksheet up to the last one each declares or holds, and the worksheets of this one take "
                        "335,544,320 cells in all (worksheet \"Far 20\" alone reaches cell IV65536: 65,536 rows by 256 "
                        "columns); at most 4,000,000 can be read.")
             .arg(farXls)},
        {damaged,
         QStringLiteral("\"%1\" cannot be read as a workbook (its list of worksheets cannot be read: the file is damaged).")
             .arg(damaged)},
        {QString(), QString()}, // the file dialog cancelled
    };
    for (const auto &c : cases) {
        const int told = scripted().MsgBoxTexts().size();
        const long before = PeakKilobytes();
        ChooseFile(*d, c.file);
        if (c.file.isEmpty())
            EXPECT_EQ(scripted().MsgBoxTexts().size(), told);
        else
            EXPECT_TRUE(LastMessage().startsWith(c.message)) << LastMessage().toStdString();
        EXPECT_LT(PeakKilobytes() - before, 16 * 1024) << "kilobytes of peak memory grew choosing " << c.file.toStdString();
        EXPECT_EQ(d->lblFile->text(), xlsx);
        EXPECT_EQ(d->cboSheet->count(), 2);
        EXPECT_EQ(d->cboSheet->currentText(), QStringLiteral("Typed"));
        EXPECT_TRUE(d->cboSheet->isEnabled() && d->cmdButton[0]->isEnabled());
    }
}

// Import reads the range from its used cells only: the widest range of an empty worksheet is told
// and leaves the preview as it was; a range far past the values previews down to the last row and
// across to the last column that hold one; one whose values reach too far for the preview is refused.
// The memory does not grow (8.4 million empty cells took 534 MB).
TEST_F(ImportDialogTest, ARangeIsReadFromItsUsedCells)
{
    QList<TestSheet> sheets = DialogSheets();
    sheets.append({QStringLiteral("Empty"), {}});
    sheets.append({QStringLiteral("Far"), {{1, 1, 201.0}, {32766, 255, QStringLiteral("far")}}});
    ASSERT_TRUE(WriteTestXlsx(xlsx, sheets));
    auto d = Open();
    ChooseFile(*d, xlsx);
    Range(*d, QStringLiteral("A1"), QStringLiteral("B2"));
    ASSERT_EQ(d->grdFile->Rows(), 3);
    const auto preview = [&] {
        QStringList cells;
        for (int r = 0; r < d->grdFile->Rows(); ++r)
            for (int c = 0; c < d->grdFile->Cols(); ++c)
                cells << d->grdFile->TextMatrix(r, c);
        return cells;
    };
    const QStringList earlier = preview();

    const struct {
        const char *sheet;
        QString message; // empty: read into the preview
    } cases[] = {
        {"Empty", QStringLiteral("The range A1:IU32766 of worksheet \"Empty\" holds no value.")},
        {"Far", QStringLiteral("The values of the range A1:IU32766 of worksheet \"Far\" reach cell IU32766: 32766 rows by 255 "
                               "columns, 8,355,330 cells; the preview takes at most 1,000,000. Choose a smaller range.")},
        {"Stations", QString()},
    };
    for (const auto &c : cases) {
        const long before = PeakKilobytes();
        d->cboSheet->setCurrentText(QLatin1String(c.sheet));
        d->txtCell[0]->setText(QStringLiteral("A1"));
        d->txtCell[1]->setText(QStringLiteral("IU32766"));
        d->cmdButton_Click(0);
        EXPECT_LT(PeakKilobytes() - before, 16 * 1024) << "kilobytes of peak memory grew reading " << c.sheet;
        if (c.message.isEmpty())
            continue;
        EXPECT_EQ(LastMessage().toStdString(), c.message.toStdString());
        EXPECT_EQ(preview(), earlier) << c.sheet;
    }
    // Stations: A1 to C10 hold values.
    EXPECT_EQ(d->grdFile->Rows(), 11);
    ASSERT_EQ(d->grdFile->Cols(), 3);
    EXPECT_EQ(d->grdFile->TextMatrix(0, 2), QStringLiteral("3"));
    EXPECT_EQ(d->grdFile->TextMatrix(10, 2), QStringLiteral("09"));
    EXPECT_EQ(d->grdFile->TextMatrix(2, 1), QStringLiteral("Kitchen1"));
}

// A field may name a column of the range after the last one that holds a value (its cells are empty,
// so the texts are cleared); a cell that holds an error value is shown and refused when a field takes
// it, naming the cell.
TEST_F(ImportDialogTest, AnEmptyLastColumnIsMappedAndAnErrorValueRefused)
{
    const QString path = folder.File("\\DB_USER\\trunks.xlsx");
    ASSERT_TRUE(
        WriteRawXlsx(path, OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>701</v></c><c r=\"B1\" t=\"e\"><v>#N/A</v></c></row>"
                                         "<row r=\"2\"><c r=\"A2\"><v>702</v></c><c r=\"B2\" t=\"inlineStr\"><is><t>Backup</t>"
                                         "</is></c></row>",
                                         {})));
    auto d = Open();
    ChooseFile(*d, path);
    d->txtCell[0]->setText(QStringLiteral("A1"));
    d->txtCell[1]->setText(QStringLiteral("C2"));
    d->cmdButton_Click(0);
    ASSERT_EQ(d->grdFile->Cols(), 2);
    EXPECT_EQ(d->grdFile->TextMatrix(1, 1), QStringLiteral("#N/A"));
    d->cboMmc->setCurrentText(QStringLiteral("405"));
    d->cboMmc_Click();
    Type(*d, 1, QStringLiteral("1"));
    Type(*d, 2, QStringLiteral("3"));
    d->cmdButton_Click(1);
    EXPECT_EQ(LastMessage(), GetLangText(2181) + QStringLiteral("\n2 rows written (2 changed)."));
    EXPECT_EQ(TableOf(QStringLiteral("405"), QStringLiteral(" ORDER BY port_no")), TableRows({Row({5, Null}), Row({6, Null})}));

    Type(*d, 2, QStringLiteral("2"));
    d->cmdButton_Click(1);
    EXPECT_EQ(LastMessage(),
              QStringLiteral("Worksheet \"Sheet1\", cell B1: \"#N/A\" is an error value of the workbook (a formula that "
                             "failed), not a value.\nNothing was imported: the tables are as they were."));
    EXPECT_EQ(TableOf(QStringLiteral("405"), QStringLiteral(" ORDER BY port_no")), TableRows({Row({5, Null}), Row({6, Null})}));
}

// Enter in the MMC box takes the MMC typed there and opens no file dialog; every caption of the field
// map shows whole ("Telephone Number" of 405 was cut).
TEST_F(ImportDialogTest, EnterInTheMmcBoxAndCaptionsThatShowWhole)
{
    auto d = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    d->cboMmc->setFocus();
    d->cboMmc->lineEdit()->setText(QStringLiteral("705"));
    QTest::keyClick(d->cboMmc, Qt::Key_Return);
    EXPECT_EQ(scripted().Count(ui::QuestionKind::OpenFile), 0);
    EXPECT_EQ(d->grdDatabase->Rows(), 5); // the field map of 705

    const QFontMetrics metrics(d->grdDatabase->font());
    for (qint16 mmc : dbimport::ImportMmcs()) {
        d->cboMmc->setCurrentText(QString::number(mmc));
        d->cboMmc_Click();
        for (int r = 1; r < d->grdDatabase->Rows(); ++r)
            EXPECT_LE(metrics.horizontalAdvance(d->grdDatabase->TextMatrix(r, 0)) + 6,
                      d->grdDatabase->ColWidth(0) / grid::TwipsPerPixel)
                << "MMC " << mmc << ": " << d->grdDatabase->TextMatrix(r, 0).toStdString();
        EXPECT_LE(d->grdDatabase->ColWidth(0) / grid::TwipsPerPixel + d->grdDatabase->ColWidth(1) / grid::TwipsPerPixel,
                  d->grdDatabase->width());
    }
}

// While the workbook reader runs, a progress window names the workbook; its Cancel stops the reader at
// once, tells nothing more, and leaves the preview and the dialog as they were.
TEST_F(ImportDialogTest, CancelStopsTheReadingAndLeavesTheDialogAsItWas)
{
    const QString slow = folder.File("\\DB_USER\\slow.xlsx");
    ASSERT_TRUE(WriteRawXlsx(slow, OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c></row>", {}, qint64(90) << 20), 9));
    auto d = Open();
    ChooseFile(*d, xlsx);
    Range(*d, QStringLiteral("A1"), QStringLiteral("B2"));
    ASSERT_EQ(d->grdFile->Rows(), 3);
    ChooseFile(*d, slow);
    ASSERT_EQ(d->lblFile->text(), slow);

    QString shown;
    QTimer::singleShot(700, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(w); progress && progress->isVisible()) {
                shown = progress->labelText();
                progress->cancel();
            }
    });
    const int told = scripted().MsgBoxTexts().size();
    d->cboSheet->setCurrentText(QStringLiteral("Sheet1"));
    d->txtCell[0]->setText(QStringLiteral("A1"));
    d->txtCell[1]->setText(QStringLiteral("B2"));
    d->cmdButton_Click(0);
    EXPECT_EQ(shown, GetLangText(12790).arg(slow));
    EXPECT_LT(excel::LastReaderRun().milliseconds, 1500) << "the reader ran on after Cancel";
    EXPECT_EQ(scripted().MsgBoxTexts().size(), told);
    EXPECT_EQ(d->grdFile->Rows(), 3);
    EXPECT_EQ(d->grdFile->TextMatrix(1, 0), QStringLiteral("201"));
    EXPECT_TRUE(d->cmdButton[0]->isEnabled());
}

// The 16 KB workbook whose 7,000 cells name one shared string of 32,767 characters: Import previews
// each cell's beginning, as long as the longest cell of the sheets the import fills, and that it goes
// on; the program's memory stays near what it was (it peaked at 730 MB and held 508 MB while the
// dialog stayed open). A key cell that long is no key: its row is passed over, and nothing is written.
TEST_F(ImportDialogTest, AWorkbookOfLongTextsIsPreviewedWithinWhatTheImportTakes)
{
    const QString path = folder.File("\\DB_USER\\long.xlsx");
    ASSERT_TRUE(WriteLongSharedStringBook(path));
    auto d = Open();
    ChooseFile(*d, path);
    const PeakMemory peak;
    d->cboSheet->setCurrentText(QStringLiteral("Sheet1"));
    d->txtCell[0]->setText(QStringLiteral("A1"));
    d->txtCell[1]->setText(QStringLiteral("G1000"));
    d->cmdButton_Click(0);
    EXPECT_LT(peak.GrowthKilobytes(), 24 * 1024) << "kilobytes of the program's peak memory grew";
    const int longest = dbimport::ImportLongestText();
    EXPECT_EQ(longest, 24);
    ASSERT_EQ(d->grdFile->Rows(), 1001);
    ASSERT_EQ(d->grdFile->Cols(), 7);
    EXPECT_EQ(d->grdFile->TextMatrix(1000, 6), QString(longest, QLatin1Char('x')) + QChar(0x2026));

    const FileSnapshot before = Snapshot();
    d->cboMmc->setCurrentText(QStringLiteral("728"));
    d->cboMmc_Click();
    Type(*d, 1, QStringLiteral("1"));
    d->cmdButton_Click(1);
    EXPECT_EQ(LastMessage(), QStringLiteral("No row was written, 1000 rows skipped:\n- 1000 rows: the key cell is empty or not a "
                                            "number (A1, A2, A3, A4, A5, ...)"));
    ExpectOthersUnchanged(before, {});
}
