// The import on a file the program downloaded from a factory-fresh simulated system (what an
// installer starts from), from the kept workbooks of a spreadsheet program and of writers that keep
// no formula results, in both formats.
#include "dbtools/import/ImportFixture.h"
#include "mmc/common/MmcGroups.h"
#include "dbtools/import/frmImport.h"
#include "transfer/run/TransferRig.h"

#include "platform/excel/WorkbookReader.h"
#include "platform/grid/FlexGrid.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "simulator/SimFactory.h"
#include "support/TestWorkbooks.h"
#include "transfer/TransferRun.h"

#include <QSet>

#include <sys/resource.h>

namespace {

const char *const AllWorkbooks[] = {"spreadsheet.xlsx", "spreadsheet.xls", "independent.xlsx", "independent.xls"};
const char *const CalculatedWorkbooks[] = {"spreadsheet.xlsx", "spreadsheet.xls"};

class DownloadedFileTest : public TransferRig {
protected:
    void SetUp() override
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        RegisterMmcGroups(); // what a cell takes is its group's rule, as in the program
        QString error;
        ASSERT_TRUE(sim::MakeFactoryFresh(*pbx, &error)) << error.toStdString();
        // Download the tables the import reads and writes, and the overviews that show them.
        const QSet<int> tables{724, 606, 104, 105, 404, 405, 705, 714, 728, 108, 409, 9991};
        TransferList.clear();
        for (const MmcEntry &entry : EveryTransferEntry())
            if (tables.contains(entry.mmc_no))
                TransferList.append(entry);
        ASSERT_EQ(TransferList.size(), tables.size());
        TransferKind = 2;
        RunTransfer();
        // Off line on the downloaded file.
        OnlineFlag = vbFalse;
        SystemDb.Close();
        SystemDb = dao::Database::Open(DbPath);
    }

    // Imports the rectangle of a kept workbook (every stored entry overwritten).
    dbimport::ImportResult ImportFrom(const char *file, const QString &sheet, const QString &from, const QString &to, qint16 mmc,
                                      const QList<int> &columns)
    {
        const excel::WorkbookReader book = excel::WorkbookReader::Open(KeptWorkbook(file));
        const excel::CellRange range = book.Range(sheet, from, to);
        request = {};
        request.mmc = mmc;
        request.rows = book.ReadRange(sheet, range);
        request.columns = columns;
        for (const dbimport::ImportField &field : dbimport::ImportFields(mmc))
            request.captions << field.caption;
        request.worksheet = sheet;
        request.firstRow = range.topLeft.row;
        request.firstCol = range.topLeft.col;
        return dbimport::ImportIntoTables(request, [](const QString &, bool) { return dbimport::AnswerYesToAll; });
    }

    dbimport::ImportRequest request;
};

} // namespace

// MMC 105 on the downloaded file, whose 606 rows hold the 32767 of an unset block count: every
// station has its ten entries, as its sheet shows them; the rows land alike from every writer and
// format, and the end message counts what was skipped and why.
TEST_F(DownloadedFileTest, StationSpeedDialLandsFromEveryWorkbook)
{
    const TableRows blocks = TableOf(QStringLiteral("606 WHERE port_no = 0"));
    ASSERT_EQ(blocks.size(), 1);
    ASSERT_TRUE(IsNotSetWord(blocks[0][1]) && !dao::IsNull(blocks[0][1])) << blocks[0][1].toString().toStdString();
    const FileSnapshot before = Snapshot();
    for (const char *file : AllWorkbooks) {
        SCOPED_TRACE(file);
        SystemDb.Execute(QStringLiteral("DELETE * FROM 105"));
        const dbimport::ImportResult result =
            ImportFrom(file, QStringLiteral("Speed"), QStringLiteral("A2"), QStringLiteral("E6"), 105, {0, 1, 2, 3, 4});
        ASSERT_TRUE(result.committed) << dbimport::ImportFailureText(result, request).toStdString();
        // port, entries, entry, name, line port (trunk 701 is port 64), number
        EXPECT_EQ(TableOf(QStringLiteral("105"), QStringLiteral(" ORDER BY port_no, spd_no")),
                  TableRows({Row({0, 10, 0, "Home", 32767, "0123456"}), Row({0, 10, 1, "Office", 64, "5551234"}),
                             Row({1, 10, 9, "Doctor", 32767, "0099"})}));
        EXPECT_EQ(dbimport::ImportEndText(result, request),
                  GetLangText(2181) + QStringLiteral("\n3 rows written (3 changed), 2 rows skipped:\n"
                                                     "- 1 row: no port has that number in tenant 1 (A6)\n"
                                                     "- 1 row: the speed-dial number is outside the list (B5)"));
        ExpectOthersUnchanged(before, {QStringLiteral("105")});
    }
}

// Keys, names and numbers that are formulas land as their results (104, 705, 714, 728), with text
// numbers, truth values and dates as the spreadsheet shows them; a workbook that keeps no formula
// results is refused naming the cell, and nothing is written.
TEST_F(DownloadedFileTest, FormulaKeysAndNamesLandAsTheirResults)
{
    const FileSnapshot before = Snapshot();
    for (const char *file : CalculatedWorkbooks) {
        SCOPED_TRACE(file);
        for (const QString &table : {QStringLiteral("104"), QStringLiteral("705"), QStringLiteral("714"), QStringLiteral("728")})
            SystemDb.Execute(QStringLiteral("DELETE * FROM ") + table);
        ASSERT_TRUE(
            ImportFrom(file, QStringLiteral("Stations"), QStringLiteral("A2"), QStringLiteral("B7"), 104, {0, 1}).committed);
        EXPECT_EQ(TableOf(QStringLiteral("104"), QStringLiteral(" ORDER BY port_no")),
                  TableRows({Row({0, "Front desk"}), Row({1, "Kitchen"}), Row({2, "12345"}), Row({3, "TRUE"}),
                             Row({4, "2026-12-15"}), Row({5, "Lobby"})}));
        ASSERT_TRUE(
            ImportFrom(file, QStringLiteral("Lists"), QStringLiteral("A2"), QStringLiteral("D3"), 705, {0, 1, 2, 3}).committed);
        const TableRows speed = TableOf(QStringLiteral("705"), QStringLiteral(" ORDER BY spd_no"));
        ASSERT_EQ(speed.size(), 2);
        EXPECT_EQ(speed[1].mid(1), Row({502, 32767, "1001", "Sales"}));
        ASSERT_TRUE(ImportFrom(file, QStringLiteral("Lists"), QStringLiteral("F2"), QStringLiteral("G3"), 714, {0, 1}).committed);
        const TableRows did = TableOf(QStringLiteral("714"), QStringLiteral(" ORDER BY entry_no"));
        ASSERT_EQ(did.size(), 2);
        EXPECT_EQ(did[1][3], QStringLiteral("102"));
        EXPECT_EQ(did[1][5], 1); // destination 1: station 202 on port 1
        ASSERT_TRUE(ImportFrom(file, QStringLiteral("Lists"), QStringLiteral("I2"), QStringLiteral("J3"), 728, {0, 1}).committed);
        EXPECT_EQ(TableOf(QStringLiteral("728"), QStringLiteral(" ORDER BY entry_no")),
                  TableRows({Row({0, "41", "Forty-one"}), Row({1, "42", "Answer"})}));
    }
    ExpectOthersUnchanged(before, {QStringLiteral("104"), QStringLiteral("705"), QStringLiteral("714"), QStringLiteral("728")});
}

// Through the dialog: a workbook without formula results, a 400 MB sheet and a broken shared-strings
// part are refused with a message naming the cell or the part; the preview stays, no table changes,
// and the 400 MB workbook never grows the memory.
TEST_F(DownloadedFileTest, TheDialogRefusesWhatCannotBeReadAndChangesNothing)
{
    QTemporaryDir dir;
    const QString bomb = dir.filePath(QStringLiteral("bomb.xlsx"));
    ASSERT_TRUE(WriteRawXlsx(bomb, OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c></row>", {}, qint64(400) << 20)));
    const QString strings = dir.filePath(QStringLiteral("strings.xlsx"));
    ASSERT_TRUE(
        WriteRawXlsx(strings, OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>",
                                            "<si><t>Front desk</t></si><si><t>Kitchen</x></si>")));
    const FileSnapshot before = Snapshot();
    frmImport d;
    d.show();
    struct {
        QString file, sheet, message;
    } const cases[] = {
        {KeptWorkbook("independent.xls"), QStringLiteral("Stations"),
         QStringLiteral("Cell A3 of worksheet \"Stations\" holds a formula whose result the workbook does not keep")},
        {bomb, QStringLiteral("Sheet1"),
         QStringLiteral("\"xl/worksheets/sheet1.xml\" of the workbook inflates to more than 100 MB")},
        {strings, QStringLiteral("Sheet1"), QStringLiteral("\"xl/sharedStrings.xml\" of the workbook is damaged")},
    };
    for (const auto &c : cases) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long peak = usage.ru_maxrss;
        folder.scripted().AnswerOpenFile(c.file);
        d.cmdFile_Click();
        d.cboSheet->setCurrentText(c.sheet);
        d.txtCell[0]->setText(QStringLiteral("A1"));
        d.txtCell[1]->setText(QStringLiteral("B7"));
        d.cmdButton_Click(0);
        EXPECT_TRUE(MsgBoxes().value(MsgBoxes().size() - 1).contains(c.message))
            << MsgBoxes().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(d.cmdButton[1]->isEnabled());
        getrusage(RUSAGE_SELF, &usage);
        EXPECT_LT(usage.ru_maxrss - peak, 16 * 1024) << "kilobytes of peak memory grew reading " << c.file.toStdString();
    }
    ExpectOthersUnchanged(before, {});
}
