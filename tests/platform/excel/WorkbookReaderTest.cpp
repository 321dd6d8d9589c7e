#include "platform/excel/WorkbookReader.h"

#include "platform/clock/Clock.h"
#include "platform/excel/XlsxWriter.h"
#include "support/PeakMemory.h"
#include "support/TestWorkbooks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using excel::CellRef;
using excel::ExcelError;
using excel::WorkbookReader;

// The same cells in both formats: numbers stored as numbers and as texts, leading zeros, a long
// integer, a small fraction, a quote, an empty cell (B2) inside the used area.
QList<TestSheet> ReaderSheets()
{
    return {
        {QStringLiteral("Stations"),
         {{1, 1, 201.0},
          {1, 2, QStringLiteral("0201")},
          {1, 3, 1.5},
          {2, 1, QStringLiteral(" Front desk ")},
          {2, 3, QStringLiteral("yes")},
          {3, 1, 123456789012345.0},
          {3, 2, 0.00001},
          {3, 3, QStringLiteral("O'Neil")},
          {4, 1, -7.0},
          {4, 2, 1e20},
          {4, 3, QStringLiteral("x\u0001y")}}},
        {QStringLiteral("Second"), {{5, 3, QStringLiteral("C5")}}},
    };
}

struct ReaderCase {
    int row;
    int col;
    const char *text;
};
const ReaderCase ReaderCells[] = {
    {1, 1, "201"},
    {1, 2, "0201"},
    {1, 3, "1.5"},
    {2, 1, " Front desk "},
    {2, 2, ""},
    {2, 3, "yes"},
    {3, 1, "123456789012345"},
    {3, 2, "1E-05"},
    {3, 3, "O'Neil"},
    {4, 1, "-7"},
    {4, 2, "1E+20"},
    {4, 3, "x\x01y"},
    {9, 9, ""},
};

class WorkbookReaderTest : public ::testing::TestWithParam<const char *> {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("book.") + QLatin1String(GetParam())); }
    void Write(const QList<TestSheet> &sheets)
    {
        const bool written =
            QLatin1String(GetParam()) == QLatin1String("xls") ? WriteTestXls(Path(), sheets) : WriteTestXlsx(Path(), sheets);
        ASSERT_TRUE(written) << "could not build the test workbook " << Path().toStdString();
    }
};

// One cell, read as a rectangle of its own.
QString CellText(const WorkbookReader &book, const QString &sheet, int row, int col)
{
    return book.ReadRange(sheet, {{row, col}, {row, col}}).value(0).value(0);
}

QByteArray HashOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

TEST_P(WorkbookReaderTest, CellsReadAsTheSpreadsheetShowsThem)
{
    Write(ReaderSheets());
    const QByteArray before = HashOf(Path());
    const WorkbookReader book = WorkbookReader::Open(Path());
    EXPECT_EQ(book.SheetNames(), QStringList({"Stations", "Second"}));
    for (const ReaderCase &c : ReaderCells)
        EXPECT_EQ(CellText(book, QStringLiteral("Stations"), c.row, c.col), QString::fromUtf8(c.text))
            << "cell " << c.row << "," << c.col;
    EXPECT_EQ(CellText(book, QStringLiteral("second"), 5, 3), QStringLiteral("C5")); // sheet names ignore case
    EXPECT_EQ(HashOf(Path()), before);                                               // reading never changes the file
}

TEST_P(WorkbookReaderTest, RangesAndRefusedReferences)
{
    Write(ReaderSheets());
    const WorkbookReader book = WorkbookReader::Open(Path());
    struct {
        const char *a, *b;
        CellRef topLeft, bottomRight;
    } const ranges[] = {
        {"c10", "a1", {1, 1}, {10, 3}}, {"A1", "C10", {1, 1}, {10, 3}}, {"C1", "A10", {1, 1}, {10, 3}},
        {"$B$2", "b2", {2, 2}, {2, 2}}, {"AA5", "C5", {5, 3}, {5, 27}},
    };
    for (const auto &r : ranges) {
        const excel::CellRange range = book.Range(QStringLiteral("Stations"), QLatin1String(r.a), QLatin1String(r.b));
        EXPECT_EQ(range.topLeft, r.topLeft) << r.a << ":" << r.b;
        EXPECT_EQ(range.bottomRight, r.bottomRight) << r.a << ":" << r.b;
    }
    const char *const refused[] = {"1A", " A1", "A1 ", "A0", "A", "XFE1", "A1048577", "A1:B2", ""};
    for (const char *bad : refused) {
        try {
            book.Range(QStringLiteral("Stations"), QLatin1String(bad), QStringLiteral("A1"));
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const ExcelError &e) {
            EXPECT_EQ(e.Number(), excel::ErrInvalidReference) << bad;
        }
    }
    try {
        book.Range(QStringLiteral("Nowhere"), QStringLiteral("A1"), QStringLiteral("B2"));
        ADD_FAILURE() << "accepted an unknown sheet";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.Number(), excel::ErrInvalidReference);
    }
}

// What the program's workbook writer writes reads back as given: characters XML cannot hold, a text
// that looks like the escape that stands for one, blanks around a text, numbers.
TEST(WorkbookReaderXlsx, TextsTheProgramWritesReadBackAsGiven)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.xlsx"));
    const QStringList texts{QStringLiteral("x\u0001y"), QStringLiteral("a_x0041_b"), QStringLiteral("_x005F_"),
                            QStringLiteral(" Pad "),    QStringLiteral("tab\there"), QStringLiteral("201"),
                            QStringLiteral("0201")};
    excel::WorkbookWriter writer;
    for (int c = 0; c < texts.size(); ++c)
        writer.SetValue(1, c + 1, texts[c]);
    ASSERT_TRUE(writer.Save(path));
    EXPECT_EQ(WorkbookReader::Open(path).ReadRange(QStringLiteral("Sheet1"), {{1, 1}, {1, 20}}), QList<QStringList>{texts});
}

// Formulas by their cached values and truth values are read from .xlsx files (an .xls truth value
// comes through freexl as the number 1 or 0).
TEST(WorkbookReaderXlsx, CachedFormulaValuesTruthValuesAndManySheetsInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xlsx"));
    QList<TestSheet> sheets;
    for (const char *name : {"Zeta", "Alpha", "Mid"})
        sheets.append({QLatin1String(name), {}});
    sheets[1].cells = {{1, 1, QVariant::fromValue(TestFormula{QStringLiteral("=200+1"), 201})},
                       {1, 2, QVariant::fromValue(TestFormula{QStringLiteral("=1/4"), 0.25})},
                       {2, 1, true},
                       {2, 2, false}};
    ASSERT_TRUE(WriteTestXlsx(path, sheets));
    const WorkbookReader book = WorkbookReader::Open(path);
    EXPECT_EQ(book.SheetNames(), QStringList({"Zeta", "Alpha", "Mid"}));
    EXPECT_EQ(CellText(book, QStringLiteral("Alpha"), 1, 1), QStringLiteral("201"));
    EXPECT_EQ(CellText(book, QStringLiteral("Alpha"), 1, 2), QStringLiteral("0.25"));
    EXPECT_EQ(CellText(book, QStringLiteral("Alpha"), 2, 1), QStringLiteral("TRUE"));
    EXPECT_EQ(CellText(book, QStringLiteral("Alpha"), 2, 2), QStringLiteral("FALSE"));
}

TEST(WorkbookReaderFiles, WhatIsNoWorkbookIsRefusedAndLeftAsItWas)
{
    QTemporaryDir dir;
    struct {
        const char *name;
        QByteArray bytes;
    } const files[] = {
        {"notes.xlsx", "Station;Name\n201;Desk\n"},
        {"empty.xls", ""},
        {"broken.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(60, 'x')},
        {"broken.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')},
    };
    for (const auto &f : files) {
        const QString path = dir.filePath(QLatin1String(f.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.bytes);
        file.close();
        try {
            WorkbookReader::Open(path);
            ADD_FAILURE() << f.name << " was read as a workbook";
        } catch (const ExcelError &e) {
            EXPECT_EQ(e.Number(), excel::ErrNotAWorkbook) << f.name;
            EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
        }
        QFile check(path);
        check.open(QIODevice::ReadOnly);
        EXPECT_EQ(check.readAll(), f.bytes) << f.name;
    }
    EXPECT_THROW(WorkbookReader::Open(dir.filePath(QStringLiteral("missing.xlsx"))), ExcelError);
}

// An .xls whose list of worksheets is damaged (its BOUNDSHEET records unreadable; freexl then lists no
// sheet and says nothing): refused, saying why.
TEST(WorkbookReaderFiles, AnXlsWhoseSheetListIsDamagedIsRefusedSayingWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.xls"));
    ASSERT_TRUE(WriteTestXls(path, ReaderSheets()));
    ASSERT_EQ(DamageSheetList(path), 2);
    try {
        WorkbookReader::Open(path);
        ADD_FAILURE() << "a workbook without a list of worksheets was read";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.Number(), excel::ErrNotAWorkbook);
        EXPECT_EQ(
            e.Description(),
            QStringLiteral("\"%1\" cannot be read as a workbook (its list of worksheets cannot be read: the file is damaged).")
                .arg(path));
    }
}

// ---------------------------------------------------------------- workbooks of other writers

namespace {

// Column A of sheet "Cells" against the text column B says the spreadsheet shows, row by row.
void ExpectCellsAsShown(const WorkbookReader &book, int lastRow, const char *file)
{
    const QList<QStringList> cells = book.ReadRange(QStringLiteral("Cells"), {{2, 1}, {lastRow, 2}});
    ASSERT_EQ(cells.size(), lastRow - 1);
    for (int r = 0; r < cells.size(); ++r)
        EXPECT_EQ(cells[r][0], cells[r][1]) << file << " row " << r + 2;
}

} // namespace

// The same cells written by a spreadsheet program (formulas calculated) and by writers that keep no
// formula results: values read alike in both formats; a formula without its result refuses the
// workbook naming the cell, never reads as an empty cell.
TEST(WorkbookReaderWriters, CellsReadAlikeFromEveryWriterAndFormat)
{
    for (const char *file : {"spreadsheet.xlsx", "spreadsheet.xls"}) {
        const WorkbookReader book = WorkbookReader::Open(KeptWorkbook(file));
        EXPECT_EQ(book.SheetNames(), QStringList({"Cells", "Stations", "Speed", "Trunks", "Lists"})) << file;
        ExpectCellsAsShown(book, 17, file);
        // The formula that failed is an error value; the one before it is none.
        EXPECT_EQ(book.ReadCells(QStringLiteral("Cells"), {{16, 1}, {17, 1}}),
                  QList<excel::Cell>({{16, 1, QStringLiteral("2026-12-15"), false}, {17, 1, QStringLiteral("#DIV/0!"), true}}))
            << file;
    }
    for (const char *file : {"independent.xlsx", "independent.xls"}) {
        const WorkbookReader book = WorkbookReader::Open(KeptWorkbook(file));
        ExpectCellsAsShown(book, 12, file);
        try {
            book.ReadRange(QStringLiteral("Cells"), {{2, 1}, {17, 2}});
            ADD_FAILURE() << file << ": a formula without its result was read";
        } catch (const ExcelError &e) {
            EXPECT_EQ(e.Number(), excel::ErrUnreadable) << file;
            EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Cell A13 of worksheet \"Cells\" holds a formula")))
                << file << ": " << e.Description().toStdString();
        }
    }
}

// ---------------------------------------------------------------- bounds and broken parts

namespace {

// The memory the workbook reader takes to start, with room: a refusal's peak stays near it.
constexpr long ReaderStartKilobytes = 16 * 1024;

// The peak memory of this process (the program's side: the reader's own is LastReaderRun's).
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// `read` refused as unreadable, the refusal naming `named`.
void ExpectUnreadable(const std::function<void()> &read, const QString &named, const char *what)
{
    try {
        read();
        ADD_FAILURE() << what << " was read";
    } catch (const ExcelError &e) {
        EXPECT_EQ(e.Number(), excel::ErrUnreadable) << what;
        EXPECT_TRUE(e.Description().contains(named)) << what << ": " << e.Description().toStdString();
    }
}

void ExpectRefused(const WorkbookReader &book, const excel::CellRange &range, const QString &named, const char *what)
{
    ExpectUnreadable([&] { book.ReadRange(QStringLiteral("Sheet1"), range); }, named, what);
}

} // namespace

// A sheet part that inflates to 400 MB (a 2 MB file): choosing the workbook reads its names, Import
// refuses the part by name and limit, and neither inflates it (the memory stays as it was).
TEST(WorkbookReaderBounds, APartInflatingBeyondTheLimitIsRefusedWithoutInflatingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bomb.xlsx"));
    ASSERT_TRUE(WriteRawXlsx(path, OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c></row>", {}, qint64(400) << 20)));
    const long before = PeakKilobytes();
    const WorkbookReader book = WorkbookReader::Open(path);
    EXPECT_EQ(book.SheetNames(), QStringList{QStringLiteral("Sheet1")});
    ExpectRefused(book, {{1, 1}, {1, 1}},
                  QStringLiteral("\"xl/worksheets/sheet1.xml\" of the workbook inflates to more than 100 MB"),
                  "the 400 MB sheet");
    EXPECT_LT(PeakKilobytes() - before, 16 * 1024) << "kilobytes of peak memory grew";
    EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 16 * 1024) << "the reader's peak kilobytes";
}

// A sheet is read only down to the rectangle's last row; a broken part is refused by name wherever
// the rectangle needs it; a cell naming a shared string the part lacks is refused by its name.
TEST(WorkbookReaderBounds, BrokenPartsAreRefusedByName)
{
    QTemporaryDir dir;
    const QByteArray rows = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
                            "<row r=\"2\"><c r=\"A2\"><v>202</v></c><c r=\"B2\" t=\"s\"><v>7</v></c></row>"
                            "<row r=\"3\"><c r=\"A3\"><v>203</v></c><broken";
    const QByteArray strings = "<si><t>201</t></si><si><r><t>Front</t></r><r><t> desk</t></r></si>";
    const QString path = dir.filePath(QStringLiteral("tail.xlsx"));
    ASSERT_TRUE(WriteRawXlsx(path, OneSheetParts(rows, strings)));
    const WorkbookReader book = WorkbookReader::Open(path);
    EXPECT_EQ(book.ReadRange(QStringLiteral("Sheet1"), {{1, 1}, {1, 2}}),
              QList<QStringList>{QStringList({QStringLiteral("201"), QStringLiteral("Front desk")})});
    ExpectRefused(book, {{1, 1}, {2, 2}}, QStringLiteral("Cell B2 of worksheet \"Sheet1\" names shared string 7"),
                  "a string beyond the part");
    ExpectRefused(book, {{1, 1}, {4, 2}}, QStringLiteral("\"xl/worksheets/sheet1.xml\" of the workbook is damaged"),
                  "the broken tail");

    const QString broken = dir.filePath(QStringLiteral("strings.xlsx"));
    ASSERT_TRUE(WriteRawXlsx(broken, OneSheetParts("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                                                   "<si><t>Front desk</t></si><si><t>Kitchen</x></si><si><t>Lobby</t></si>")));
    ExpectRefused(WorkbookReader::Open(broken), {{1, 1}, {1, 1}},
                  QStringLiteral("\"xl/sharedStrings.xml\" of the workbook is damaged"), "broken shared strings");
}

// A sheet part far larger than one read of the stream (a spreadsheet library's 3,000 rows): every row
// of the rectangle is read, and a rectangle at the top reads alike.
TEST(WorkbookReaderBounds, ALargeSheetIsReadWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.xlsx"));
    TestSheet sheet{QStringLiteral("Large"), {}};
    for (int r = 1; r <= 3000; ++r)
        sheet.cells << TestCell{r, 1, double(1000 + r)} << TestCell{r, 2, QStringLiteral("Name %1").arg(r)};
    ASSERT_TRUE(WriteTestXlsx(path, {sheet}));
    const WorkbookReader book = WorkbookReader::Open(path);
    const QList<QStringList> all = book.ReadRange(QStringLiteral("Large"), {{1, 1}, {3000, 2}});
    ASSERT_EQ(all.size(), 3000);
    EXPECT_EQ(all.last(), QStringList({QStringLiteral("4000"), QStringLiteral("Name 3000")}));
    EXPECT_EQ(book.ReadRange(QStringLiteral("Large"), {{2, 1}, {3, 2}}), all.mid(1, 2));
}

// Parts whose elements nest millions deep (a small file): each is refused by name at the depth no
// workbook reaches, the memory as it was, whether it lists the worksheets, holds the cells (inside
// a row of the rectangle, or in a row skipped) or holds the shared strings.
TEST(WorkbookReaderBounds, APartNestedDeeperThanAWorkbookNestsIsRefused)
{
    QTemporaryDir dir;
    const QByteArray deep = QByteArray("<x>").repeated(1000000);
    struct {
        const char *file;
        QList<RawPart> parts;
        const char *part;
        bool atOpen;
    } cases[] = {
        {"cells.xlsx", OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c>" + deep, {}), "xl/worksheets/sheet1.xml", false},
        {"skipped.xlsx", OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c></row><row r=\"2\"><c r=\"C2\">" + deep, {}),
         "xl/worksheets/sheet1.xml", false},
        {"cell.xlsx", OneSheetParts("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>" + deep, {}), "xl/worksheets/sheet1.xml",
         false},
        {"strings.xlsx", OneSheetParts("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>", "<si>" + deep),
         "xl/sharedStrings.xml", false},
        {"list.xlsx", ManySheetParts(1), "xl/workbook.xml", true},
    };
    for (RawPart &part : cases[4].parts)
        if (part.name == QLatin1String("xl/workbook.xml"))
            part.tail = deep;
    for (const auto &c : cases) {
        const QString path = dir.filePath(QLatin1String(c.file));
        ASSERT_TRUE(WriteRawXlsx(path, c.parts, 9));
        const long before = PeakKilobytes();
        const QString named = QStringLiteral("The part \"%1\" of the workbook nests its elements deeper than 256 levels")
                                  .arg(QLatin1String(c.part));
        if (c.atOpen)
            ExpectUnreadable([&] { WorkbookReader::Open(path); }, named, c.file);
        else
            ExpectRefused(WorkbookReader::Open(path), {{1, 1}, {3, 3}}, named, c.file);
        EXPECT_LT(PeakKilobytes() - before, 16 * 1024) << c.file << ": kilobytes of peak memory grew";
        EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 16 * 1024)
            << c.file << ": the reader's peak kilobytes";
    }
}

namespace {

void ExpectOpenRefused(const QString &path, const QString &named, const char *what)
{
    ExpectUnreadable([&] { WorkbookReader::Open(path); }, named, what);
}

} // namespace

// Choosing a workbook reads its worksheet names only, bounded in count and size: an .xlsx listing more
// than 1,000 worksheets, one whose list inflates beyond 16 MB and one with a name longer than an .xls
// worksheet name can be are refused, the memory as it was; 1,000 worksheets are listed.
TEST(WorkbookReaderBounds, TheListOfWorksheetsIsBoundedInCountAndSize)
{
    QTemporaryDir dir;
    const QString thousand = dir.filePath(QStringLiteral("thousand.xlsx"));
    ASSERT_TRUE(WriteRawXlsx(thousand, ManySheetParts(1000)));
    const WorkbookReader book = WorkbookReader::Open(thousand);
    ASSERT_EQ(book.SheetNames().size(), 1000);
    EXPECT_EQ(book.SheetNames().last(), QStringLiteral("S1000"));
    EXPECT_EQ(book.ReadRange(QStringLiteral("S1000"), {{1, 1}, {2, 2}}), QList<QStringList>{QStringList{QStringLiteral("201")}});

    struct {
        const char *file;
        QList<RawPart> parts;
        QString named;
    } const refused[] = {
        {"many.xlsx", ManySheetParts(20000), QStringLiteral("lists 20000 worksheets; a workbook of at most 1000 can be read")},
        {"long.xlsx", ManySheetParts(1, QString(256, QLatin1Char('n'))),
         QStringLiteral("Worksheet 1 of the workbook \"%1\" has a name of 256 characters")
             .arg(dir.filePath(QStringLiteral("long.xlsx")))},
        {"wide.xlsx", ManySheetParts(1, QString(), qint64(64) << 20),
         QStringLiteral("\"xl/workbook.xml\" of the workbook inflates to more than 16 MB")},
    };
    for (const auto &r : refused) {
        const QString path = dir.filePath(QLatin1String(r.file));
        ASSERT_TRUE(WriteRawXlsx(path, r.parts));
        const long before = PeakKilobytes();
        ExpectOpenRefused(path, r.named, r.file);
        EXPECT_LT(PeakKilobytes() - before, 16 * 1024) << r.file << ": kilobytes of peak memory grew";
        EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 16 * 1024)
            << r.file << ": the reader's peak kilobytes";
    }
}

// An .xls workbook of many worksheets, each with one cell far out (freexl would set out 16 million
// places for each, 5 GB for twenty): refused at once, naming the largest worksheet and its size,
// the memory as it was. As many worksheets whose data stay near the top are chosen and read.
TEST(WorkbookReaderBounds, AnXlsOfFarCellsIsRefusedBeforeItIsLaidOut)
{
    QTemporaryDir dir;
    QList<TestSheet> far;
    QList<TestSheet> near;
    for (int i = 1; i <= 20; ++i) {
        far.append({QStringLiteral("Far %1").arg(i), {{1, 1, 201.0}, {i == 7 ? 65536 : 60000, 256, QStringLiteral("far")}}});
        near.append({QStringLiteral("Near %1").arg(i), {{1, 1, 200.0 + i}, {5000, 20, QStringLiteral("last")}}});
    }
    const QString farPath = dir.filePath(QStringLiteral("far.xls"));
    const QString nearPath = dir.filePath(QStringLiteral("near.xls"));
    ASSERT_TRUE(WriteTestXls(farPath, far));
    ASSERT_TRUE(WriteTestXls(nearPath, near));

    long before = PeakKilobytes();
    ExpectOpenRefused(
        farPath,
        QStringLiteral("the worksheets of this one take 308,617,216 cells in all (worksheet \"Far 7\" alone reaches "
                       "cell IV65536: 65,536 rows by 256 columns); at most 4,000,000 can be read"),
        "the far workbook");
    EXPECT_LT(PeakKilobytes() - before, 16 * 1024) << "kilobytes of peak memory grew";
    EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 16 * 1024) << "the reader's peak kilobytes";

    before = PeakKilobytes();
    const WorkbookReader book = WorkbookReader::Open(nearPath);
    EXPECT_EQ(book.SheetNames().size(), 20);
    EXPECT_EQ(book.ReadRange(QStringLiteral("Near 20"), {{1, 1}, {2, 2}}),
              QList<QStringList>{QStringList{QStringLiteral("220")}});
    const QList<excel::Cell> last{{5000, 20, QStringLiteral("last")}};
    EXPECT_EQ(book.ReadCells(QStringLiteral("Near 3"), {{4999, 1}, {32766, 255}}), last);
    // freexl sets out 20 x 5,000 x 20 places of 16 bytes.
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024) << "kilobytes of peak memory grew";
    EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 64 * 1024) << "the reader's peak kilobytes";
}

// An .xls workbook is bounded by what freexl would lay out, whatever its size records say: records cut
// short or missing, or sizes the cells do not fit, are measured from the records themselves. Three
// worksheets laid out whole (768 MB for freexl) and a size record too short to read are refused at
// once, the memory as it was; what freexl cannot read is refused saying why. A short record that still
// holds the size, and a last worksheet without one, are read.
TEST(WorkbookReaderBounds, AnXlsIsBoundedByWhatItHoldsNotByWhatItSays)
{
    QTemporaryDir dir;
    const QByteArray a1 = XlsNumber(1, 1, 201);
    const QByteArray far = XlsLabel(65536, 256, QStringLiteral("far"));
    struct {
        const char *file;
        QList<RawXlsSheet> sheets;
        QString named;
    } const refused[] = {
        {"short.xls",
         {{"S1", XlsDimension(65536, 256, 12) + a1},
          {"S2", XlsDimension(65536, 256, 12) + a1},
          {"S3", XlsDimension(65536, 256, 12) + a1}},
         QStringLiteral(
             "take 50,331,648 cells in all (worksheet \"S3\" alone reaches cell IV65536: 65,536 rows by 256 columns)")},
        {"zero.xls",
         {{"S1", XlsDimension(2, 2, 0) + a1}},
         QStringLiteral("the record that gives the size of worksheet \"S1\" is 0 bytes long, too short to say it")},
        {"absent.xls",
         {{"S1", {}}, {"S2", {}}, {"S3", a1 + far}},
         QStringLiteral(
             "take 50,331,648 cells in all (worksheet \"S3\" alone reaches cell IV65536: 65,536 rows by 256 columns)")},
        {"gap.xls",
         {{"S1", a1}, {"S2", XlsDimension(2, 2) + a1}},
         QStringLiteral("worksheet \"S1\" lacks the record that gives its size (the file is damaged")},
        {"small.xls",
         {{"S1", XlsDimension(1, 1) + a1 + XlsNumber(5, 3, 7)}},
         QStringLiteral("worksheet \"S1\" holds cell C5, outside the 1 row by 1 column it says it has")},
    };
    for (const auto &r : refused) {
        const QString path = dir.filePath(QLatin1String(r.file));
        ASSERT_TRUE(WriteRawXls(path, r.sheets));
        const long before = PeakKilobytes();
        ExpectOpenRefused(path, r.named, r.file);
        EXPECT_LT(PeakKilobytes() - before, 16 * 1024) << r.file << ": kilobytes of peak memory grew";
        EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 16 * 1024)
            << r.file << ": the reader's peak kilobytes";
    }

    const QString shortSound = dir.filePath(QStringLiteral("short-sound.xls"));
    ASSERT_TRUE(WriteRawXls(shortSound, {{"S1", XlsDimension(2, 2, 12) + a1 + XlsLabel(2, 2, QStringLiteral("B2"))},
                                         {"S2", a1 + XlsNumber(3, 2, 7)}}));
    const WorkbookReader book = WorkbookReader::Open(shortSound);
    EXPECT_EQ(book.ReadRange(QStringLiteral("S1"), {{1, 1}, {9, 9}}), QList<QStringList>({{"201", ""}, {"", "B2"}}));
    EXPECT_EQ(book.ReadCells(QStringLiteral("S2"), {{1, 1}, {9, 9}}),
              QList<excel::Cell>({{1, 1, QStringLiteral("201")}, {3, 2, QStringLiteral("7")}}));
}

// A workbook protected by a password is refused saying so: an .xls one (its records scrambled) and an
// .xlsx one (an encrypted package inside a compound document).
TEST(WorkbookReaderFiles, AWorkbookProtectedByAPasswordIsRefusedSayingSo)
{
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("secret.xls"));
    // The password record (RC4), then the worksheet's records, scrambled: its size record reads as far
    // more than can be read.
    ASSERT_TRUE(WriteRawXls(xls, {{"S1", XlsRecord(0x0200, QByteArray(14, '\xE7')) + XlsNumber(1, 1, 201)}},
                            XlsRecord(0x002F, QByteArray("\x01\x00\x01\x00\x01\x00", 6) + QByteArray(48, '\x5A'))));
    const QString xlsx = dir.filePath(QStringLiteral("secret.xlsx"));
    ASSERT_TRUE(WriteCompoundFile(xlsx, {{QStringLiteral("EncryptionInfo"), QByteArray(200, '\x04')},
                                         {QStringLiteral("EncryptedPackage"), QByteArray(5000, '\x2A')}}));
    for (const QString &path : {xls, xlsx}) {
        try {
            WorkbookReader::Open(path);
            ADD_FAILURE() << path.toStdString() << " was read";
        } catch (const ExcelError &e) {
            EXPECT_EQ(e.Number(), excel::ErrNotAWorkbook) << path.toStdString();
            EXPECT_EQ(e.Description(),
                      QStringLiteral("\"%1\" cannot be read as a workbook (it is protected by a password: open it "
                                     "in a spreadsheet program, save it without the password, and choose it "
                                     "again).")
                          .arg(path));
        }
    }
}

// The widest range the preview takes, on an empty worksheet and on one whose few values stay near the
// top: only the cells that hold a value are read, the memory stays as it was.
TEST_P(WorkbookReaderTest, ARangeFarPastTheUsedCellsCostsOnlyTheUsedCells)
{
    Write({{QStringLiteral("Empty"), {}}, {QStringLiteral("Few"), {{2, 2, QStringLiteral("B2")}, {3, 1, 203.0}}}});
    const WorkbookReader book = WorkbookReader::Open(Path());
    const excel::CellRange widest{{1, 1}, {32766, 255}};
    const long before = PeakKilobytes();
    EXPECT_TRUE(book.ReadCells(QStringLiteral("Empty"), widest).isEmpty());
    EXPECT_TRUE(book.ReadRange(QStringLiteral("Empty"), widest).isEmpty());
    EXPECT_EQ(book.ReadCells(QStringLiteral("Few"), widest),
              QList<excel::Cell>({{2, 2, QStringLiteral("B2")}, {3, 1, QStringLiteral("203")}}));
    EXPECT_EQ(book.ReadRange(QStringLiteral("Few"), widest), QList<QStringList>({{"", ""}, {"", "B2"}, {"203", ""}}));
    EXPECT_EQ(book.ReadRange(QStringLiteral("Few"), {{2, 2}, {32766, 255}}), QList<QStringList>({{"B2"}}));
    EXPECT_LT(PeakKilobytes() - before, 16 * 1024) << "kilobytes of peak memory grew";
    EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 16 * 1024) << "the reader's peak kilobytes";
}

INSTANTIATE_TEST_SUITE_P(Formats, WorkbookReaderTest, ::testing::Values("xlsx", "xls"));

// ---------------------------------------------------------------- the reader process and its limits

namespace {

// Puts the reader's limits back after a test that shortens them.
struct ReaderLimitsScope {
    explicit ReaderLimitsScope(const excel::ReaderLimits &limits) : saved(excel::CurrentReaderLimits())
    {
        excel::SetReaderLimits(limits);
    }
    ~ReaderLimitsScope() { excel::SetReaderLimits(saved); }
    excel::ReaderLimits saved;
};

// `read` refused naming the file and `why`, the reader's peak memory and time near what it takes to
// start (it ends before it sets out what the file asks for).
void ExpectRefusedAtOnce(const std::function<void()> &read, const QString &path, const QString &why, const char *what)
{
    try {
        read();
        ADD_FAILURE() << what << " was read";
    } catch (const ExcelError &e) {
        EXPECT_TRUE(e.Number() == excel::ErrUnreadable || e.Number() == excel::ErrNotAWorkbook) << what;
        EXPECT_TRUE(e.Description().contains(path)) << what << ": " << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains(why)) << what << ": " << e.Description().toStdString();
    }
    EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 16 * 1024) << what << ": the reader's peak kilobytes";
    EXPECT_LT(excel::LastReaderRun().milliseconds, 2000) << what << ": the reader's milliseconds";
}

QByteArray LittleEndian16(quint32 value)
{
    return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF);
}
QByteArray LittleEndian32(quint32 value)
{
    return LittleEndian16(value & 0xFFFF) + LittleEndian16(value >> 16);
}

QByteArray BofRecord(quint16 version, quint16 kind)
{
    return XlsRecord(0x0809, LittleEndian16(version) + LittleEndian16(kind) + LittleEndian16(0x0DBB) + LittleEndian16(0x07CC) +
                                 LittleEndian32(0) + LittleEndian32(6));
}

QByteArray SheetListRecord(quint32 start, const QString &name)
{
    QByteArray text = QByteArray(1, char(name.size())) + char(0) + name.toLatin1();
    return XlsRecord(0x0085, LittleEndian32(start) + QByteArray(2, '\0') + text);
}

// A workbook stream of worksheet "S1" (A1 201) whose own records list `hidden` more worksheets, each
// of 65,536 rows by 256 columns, that the workbook's list does not name.
QByteArray StreamWithHiddenSheets(int hidden)
{
    QByteArray globals = BofRecord(0x0600, 0x0005) + XlsRecord(0x0042, LittleEndian16(1200));
    for (int i = 0; i < 16; ++i)
        globals += XlsRecord(0x00E0, QByteArray(4, '\0') + LittleEndian16(i < 15 ? 0xFFF5 : 0x0001) + QByteArray(14, '\0'));
    globals += XlsRecord(0x005C, QByteArray(2000, ' ')) + XlsRecord(0x005C, QByteArray(2000, ' '));
    const qsizetype listAt = globals.size();
    globals += SheetListRecord(0, QStringLiteral("S1")) + XlsRecord(0x000A, {});
    const QByteArray big = BofRecord(0x0600, 0x0010) + XlsDimension(65536, 256) + XlsNumber(1, 1, 7) + XlsRecord(0x000A, {});
    QByteArray first = BofRecord(0x0600, 0x0010) + XlsDimension(1, 1) + XlsNumber(1, 1, 201);
    const qsizetype firstSize = first.size() + hidden * SheetListRecord(0, QStringLiteral("H1")).size() + 4;
    for (int i = 0; i < hidden; ++i)
        first += SheetListRecord(quint32(globals.size() + firstSize + i * big.size()), QStringLiteral("H%1").arg(i + 1));
    first += XlsRecord(0x000A, {});
    QByteArray stream = globals + first;
    for (int i = 0; i < hidden; ++i)
        stream += big;
    stream.replace(listAt + 4, 4, LittleEndian32(quint32(globals.size())));
    return stream;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void PutFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

} // namespace

// Files that pass what the workbook's list and its first allocation say, while the .xls library reads
// another file: worksheets listed only inside another worksheet's records (each of 16 million places
// for the library), an allocation index naming one sector over and over (in the header, or in the
// sectors of its chain, which the library follows as far as the header counts them), a chain of the
// index that comes back to itself, and two directory entries for the workbook stream (the library's of
// far cells). Each is refused naming the file and what is
// wrong, the reader's memory and time as it starts; the file is never changed.
TEST(WorkbookReaderBounds, AnXlsTheLibraryWouldReadOtherwiseIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString hidden = dir.filePath(QStringLiteral("hidden.xls"));
    ASSERT_TRUE(WriteCompoundFile(hidden, {{QStringLiteral("Workbook"), StreamWithHiddenSheets(4)}}));

    const QString difat = dir.filePath(QStringLiteral("difat.xls"));
    ASSERT_TRUE(WriteRawXls(difat, {{"S1", XlsDimension(1, 1) + XlsNumber(1, 1, 201)}}));
    QByteArray bytes = FileBytes(difat);
    const QByteArray firstFat = bytes.mid(76, 4);
    bytes.replace(44, 4, LittleEndian32(109));
    for (int i = 0; i < 109; ++i)
        bytes.replace(76 + 4 * i, 4, firstFat);
    bytes += QByteArray(512 * 1024, '\0');
    PutFileBytes(difat, bytes);

    // A header naming one sector of the allocation index (DIFAT), whose chain of 1,000 sectors names the
    // allocation table's one sector over and over: the library sets out room for it 127,000 times
    // (516 MB, 30 s); and a chain of the index that comes back to its first sector, read as often as
    // the header counts (2,147,483,647 times).
    const auto withIndex = [&](const QString &name, int chained, quint32 counted, bool comesBack) {
        const QString path = dir.filePath(name);
        if (!WriteRawXls(path, {{"S1", XlsDimension(1, 1) + XlsNumber(1, 1, 201)}}))
            return QString();
        QByteArray file = FileBytes(path);
        const QByteArray table = file.mid(76, 4);
        const quint32 first = quint32((file.size() - 512) / 512);
        // The sectors of a chain that comes back name no table sector (their entries are free).
        const QByteArray named = comesBack ? LittleEndian32(0xFFFFFFFFu) : table;
        for (int i = 0; i < chained; ++i) {
            const bool last = i == chained - 1;
            file += named.repeated(127) + LittleEndian32(last ? (comesBack ? first : 0xFFFFFFFEu) : first + quint32(i) + 1);
        }
        file += QByteArray(512 * 1000, '\0');
        file.replace(68, 4, LittleEndian32(first));
        file.replace(72, 4, LittleEndian32(counted));
        PutFileBytes(path, file);
        return path;
    };
    const QString index = withIndex(QStringLiteral("index.xls"), 1000, 1000, false);
    const QString loop = withIndex(QStringLiteral("loop.xls"), 1, 0x7FFFFFFF, true);

    // The check's stream first (of any case), the library's after it (of the exact name): far cells.
    const QString twice = dir.filePath(QStringLiteral("twice.xls"));
    const QByteArray far = RawXlsStream({{"S1", XlsDimension(65536, 256) + XlsNumber(1, 1, 201)},
                                         {"S2", XlsDimension(65536, 256) + XlsNumber(1, 1, 201)},
                                         {"S3", XlsDimension(65536, 256) + XlsNumber(1, 1, 201)}});
    ASSERT_TRUE(
        WriteCompoundFile(twice, {{QStringLiteral("WORKBOOK"), RawXlsStream({{"S1", XlsDimension(1, 1) + XlsNumber(1, 1, 201)}})},
                                  {QStringLiteral("Workbook"), far}}));

    struct {
        QString path;
        QString why;
    } const cases[] = {
        {hidden,
         QStringLiteral(
             "a record that lists a worksheet stands among the records of worksheet \"S1\", outside the workbook's list")},
        {difat, QStringLiteral("its allocation table names sector")},
        {twice, QStringLiteral("its directory lists the workbook stream \"Workbook\" 2 times")},
        {index, QStringLiteral("its allocation table names sector")},
        {loop, QStringLiteral("the chain of its allocation index comes back to sector")},
    };
    for (const auto &c : cases) {
        const QByteArray before = HashOf(c.path);
        ExpectRefusedAtOnce([&] { WorkbookReader::Open(c.path); }, c.path, c.why, qPrintable(c.path));
        EXPECT_EQ(HashOf(c.path), before) << c.path.toStdString();
    }
}

// A cell of 52 million characters (a small file: its part stays under the part limit), inline and
// shared: refused as the text grows past what a cell holds, before it is kept whole, the reader's
// memory and time as it starts. A text of the longest a cell holds is read.
TEST(WorkbookReaderBounds, ACellTextLongerThanACellHoldsIsRefusedAsItIsRead)
{
    QTemporaryDir dir;
    constexpr qint64 Huge = 52000000;
    QList<RawPart> inlined = OneSheetParts("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>", {}, Huge);
    inlined.last().tail = "</t></is></c></row></sheetData></worksheet>";
    QList<RawPart> shared = OneSheetParts("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>", "<si><t>");
    shared.last().head.chop(qsizetype(qstrlen("</sst>")));
    shared.last().blanks = Huge;
    shared.last().tail = "</t></si></sst>";
    const QString inlinePath = dir.filePath(QStringLiteral("inline.xlsx"));
    const QString sharedPath = dir.filePath(QStringLiteral("shared.xlsx"));
    ASSERT_TRUE(WriteRawXlsx(inlinePath, inlined, 9));
    ASSERT_TRUE(WriteRawXlsx(sharedPath, shared, 9));
    const QString why =
        QStringLiteral("The part \"%1\" of the workbook holds a text of more than 32,767 characters; a cell holds "
                       "at most 32,767");
    ExpectRefusedAtOnce(
        [&] {
            WorkbookReader::Open(inlinePath).ReadCells(QStringLiteral("Sheet1"), {{1, 1}, {9, 9}});
        },
        inlinePath, why.arg(QLatin1String("xl/worksheets/sheet1.xml")), "the inline cell");
    ExpectRefusedAtOnce(
        [&] {
            WorkbookReader::Open(sharedPath).ReadCells(QStringLiteral("Sheet1"), {{1, 1}, {9, 9}});
        },
        sharedPath, why.arg(QLatin1String("xl/sharedStrings.xml")), "the shared string");

    const QString longest = dir.filePath(QStringLiteral("longest.xlsx"));
    const QString text(excel::MaxCellText, QLatin1Char('x'));
    ASSERT_TRUE(WriteRawXlsx(longest, OneSheetParts("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                                                    "<si><t>" + text.toLatin1() + "</t></si>")));
    const QList<excel::Cell> cells{{1, 1, text}};
    EXPECT_EQ(WorkbookReader::Open(longest).ReadCells(QStringLiteral("Sheet1"), {{1, 1}, {9, 9}}), cells);
}

// Whatever a file does, its reading stops at the reader's limits: a sheet whose 30 MB of blanks the
// XML reader keeps whole needs more than 48 MB, and more than 50 milliseconds; an .xls workbook that
// the .xls library lays out in 32 MB needs more than 24 MB. Each is refused saying which limit it
// needs more than, and the program's own memory stays as it was.
TEST(WorkbookReaderBounds, AWorkbookNeedingMoreThanTheLimitIsRefusedSayingSo)
{
    QTemporaryDir dir;
    const QString blanks = dir.filePath(QStringLiteral("blanks.xlsx"));
    ASSERT_TRUE(WriteRawXlsx(blanks, OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c></row>", {}, qint64(30) << 20), 9));
    const QString laidOut = dir.filePath(QStringLiteral("laid-out.xls"));
    QList<RawXlsSheet> sheets;
    for (int i = 1; i <= 20; ++i)
        sheets.append({QStringLiteral("S%1").arg(i), XlsDimension(5000, 20) + XlsNumber(1, 1, 201)});
    ASSERT_TRUE(WriteRawXls(laidOut, sheets));
    struct {
        QString path;
        const char *sheet;
        excel::ReaderLimits limits;
        const char *why;
    } const cases[] = {
        {blanks, "Sheet1", {qint64(48) << 20, 20000}, "needs more than 48 MB of memory to read"},
        {blanks, "Sheet1", {qint64(512) << 20, 50}, "needs more than 0.05 seconds to read"},
        {laidOut, "S1", {qint64(24) << 20, 20000}, "needs more than 24 MB of memory to read"},
    };
    for (const auto &c : cases) {
        const ReaderLimitsScope scope(c.limits);
        const long before = PeakKilobytes();
        ExpectUnreadable(
            [&] {
                WorkbookReader::Open(c.path).ReadCells(QLatin1String(c.sheet), {{1, 1}, {2, 2}});
            },
            QStringLiteral("The workbook \"%1\" %2").arg(c.path, QLatin1String(c.why)), c.why);
        EXPECT_LT(PeakKilobytes() - before, 16 * 1024) << c.why << ": kilobytes of peak memory grew";
        EXPECT_LT(excel::LastReaderRun().milliseconds, c.limits.milliseconds + 1000) << c.why;
    }
}

// What is wrong is said: a table of texts shorter than a cell needs, one that says it holds 2^31 texts,
// and worksheets of another .xls version than the workbook's own records (not named: their names
// read by the wrong version would show garbled).
TEST(WorkbookReaderBounds, AnXlsWhoseTextsOrVersionDoNotFitIsRefusedSayingWhy)
{
    QTemporaryDir dir;
    const auto texts = [](quint32 count) {
        return XlsRecord(0x00FC, LittleEndian32(1) + LittleEndian32(count) + LittleEndian16(1) + QByteArray(1, '\0') + "a");
    };
    const QByteArray secondText =
        XlsRecord(0x00FD, LittleEndian16(0) + LittleEndian16(1) + LittleEndian16(15) + LittleEndian32(1));
    struct {
        const char *file;
        QByteArray globals;
        QString why;
    } const cases[] = {
        {"short.xls", texts(1),
         QStringLiteral("cell B1 of worksheet \"S1\" names text 2 of the workbook's table of texts, which holds only 1")},
        {"huge.xls", texts(0x80000000u),
         QStringLiteral("its table of texts says it holds 2,147,483,648 texts, more than its 12 bytes can hold")},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QLatin1String(c.file));
        ASSERT_TRUE(WriteRawXls(path, {{"S1", XlsDimension(1, 2) + XlsNumber(1, 1, 201) + secondText}}, c.globals));
        ExpectOpenRefused(path, c.why, c.file);
    }

    const QString older = dir.filePath(QStringLiteral("older.xls"));
    ASSERT_TRUE(WriteRawXls(older, {{"S1", XlsDimension(1, 1) + XlsNumber(1, 1, 201)}}));
    QByteArray bytes = FileBytes(older);
    ASSERT_EQ(bytes.mid(512, 6), QByteArray("\x09\x08\x10\x00\x00\x06", 6)); // the workbook's own version
    bytes[517] = '\x05';
    PutFileBytes(older, bytes);
    ExpectOpenRefused(
        older,
        QStringLiteral(
            "the records of worksheet 1 of its list are of another .xls version (BIFF8) than the workbook's own (BIFF5)"),
        "older.xls");
}

// A sound .xls workbook whose table of texts holds a long text, as a spreadsheet program writes it: the
// text runs from its table's record over continuations, each starting with a flags byte. One that
// runs over one continuation (16,000 characters from the table's start) is read whole; one that runs
// over more (16,500 and 32,767 characters; 8,300 starting near the end of a record) the .xls library
// cannot read: the workbook is refused naming the text, its length and its cell, never as damaged.
TEST(WorkbookReaderBounds, AnXlsOfLongTextsIsReadOrRefusedAsTooLongNeverAsDamaged)
{
    QTemporaryDir dir;
    // The table of texts holding `texts`, laid out over records of at most 8,224 bytes.
    const auto table = [](const QList<int> &texts) {
        QList<QByteArray> bodies{LittleEndian32(quint32(texts.size())) + LittleEndian32(quint32(texts.size()))};
        for (const int length : texts) {
            if (bodies.last().size() + 4 > 8224)
                bodies << QByteArray();
            bodies.last() += LittleEndian16(quint32(length)) + QByteArray(1, '\0');
            for (int left = length; left > 0;) {
                if (bodies.last().size() >= 8224)
                    bodies << QByteArray(1, '\0'); // a continuation: its flags byte first
                const int fits = qMin(left, 8224 - int(bodies.last().size()));
                bodies.last() += QByteArray(fits, 'x');
                left -= fits;
            }
        }
        QByteArray records = XlsRecord(0x00FC, bodies[0]);
        for (int i = 1; i < bodies.size(); ++i)
            records += XlsRecord(0x003C, bodies[i]);
        return records;
    };
    const auto labels = [](int count) {
        QByteArray records = XlsDimension(quint32(count), 1);
        for (int i = 0; i < count; ++i)
            records += XlsRecord(0x00FD, LittleEndian16(quint32(i)) + LittleEndian16(0) + LittleEndian16(15) +
                                             LittleEndian32(quint32(i)));
        return records;
    };
    const struct {
        const char *file;
        QList<int> texts;
        int refused; // the 1-based text refused; 0: read whole
    } cases[] = {
        {"one-continuation.xls", {16000}, 0},
        {"two-continuations.xls", {16500}, 1},
        {"longest.xls", {32767}, 1},
        {"late-start.xls", {8200, 8300}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QLatin1String(c.file));
        ASSERT_TRUE(WriteRawXls(path, {{"S1", labels(int(c.texts.size()))}}, table(c.texts)));
        if (c.refused == 0) {
            const QList<excel::Cell> cells = WorkbookReader::Open(path).ReadCells(QStringLiteral("S1"), {{1, 1}, {9, 9}});
            ASSERT_EQ(cells.size(), c.texts.size());
            EXPECT_EQ(cells[0].text, QString(c.texts[0], QLatin1Char('x')));
            continue;
        }
        const int length = c.texts[c.refused - 1];
        ExpectOpenRefused(path,
                          QStringLiteral("The .xls workbook \"%1\" holds a text of %2 characters (text %3 of its table of texts, "
                                         "in cell A%3 of worksheet \"S1\"), longer than any cell of the sheets the program "
                                         "fills takes: an .xls text that long cannot be read.")
                              .arg(path, QLocale(QLocale::English).toString(length))
                              .arg(c.refused),
                          c.file);
    }
}

// ---------------------------------------------------------------- what the program takes back

// The 16 KB workbook whose 7,000 cells name one shared string of 32,767 characters (read whole, the
// program took 730 MB of it). A reading of texts of at most 24 characters takes each cell's first 24,
// marked cut, and the program's own memory stays as it was, the reader's too; a reading of at most
// 1,000 values, and a reading of whole texts whose answer would pass 64 MB, are refused naming the
// workbook, the worksheet and the range, the program stopping the reader as the answer comes.
TEST(WorkbookReaderBounds, TheProgramTakesNoMoreThanItsReadingAsksFor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.xlsx"));
    ASSERT_TRUE(WriteLongSharedStringBook(path));
    EXPECT_LT(QFileInfo(path).size(), 24 * 1024);
    const WorkbookReader book = WorkbookReader::Open(path);
    const excel::CellRange range{{1, 1}, {1000, 7}};

    const PeakMemory peak;
    const QList<excel::Cell> cells = book.ReadCells(QStringLiteral("Sheet1"), range, {24, 1000000});
    EXPECT_LT(peak.GrowthKilobytes(), 16 * 1024) << "kilobytes of the program's peak memory grew";
    EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 16 * 1024) << "the reader's peak kilobytes";
    ASSERT_EQ(cells.size(), 7000);
    for (const excel::Cell &cell : cells)
        if (cell.text != QString(24, QLatin1Char('x')) || !cell.cut || cell.error) {
            ADD_FAILURE() << "cell " << excel::CellName(cell.row, cell.col).toStdString() << ": " << cell.text.size()
                          << " characters, cut " << cell.cut;
            break;
        }

    // Its first 300 rows (2,100 cells) read whole would answer 69 MB.
    struct {
        excel::CellRange range;
        excel::CellBounds bounds;
        const char *why;
    } const refused[] = {
        {range, {24, 1000}, "holds more than 1,000 values; at most 1,000 values of at most 24 characters each are read at once"},
        {{{1, 1}, {300, 7}},
         {},
         "gives more than 64 MB of values; at most 1,000,000 values of at most 32,767 characters each are read at once"},
    };
    for (const auto &r : refused) {
        const PeakMemory again;
        ExpectUnreadable([&] { book.ReadCells(QStringLiteral("Sheet1"), r.range, r.bounds); },
                         QStringLiteral("The range A1:G%1 of worksheet \"Sheet1\" of the workbook \"%2\" %3")
                             .arg(r.range.bottomRight.row)
                             .arg(path, QLatin1String(r.why)),
                         r.why);
        EXPECT_LT(again.GrowthKilobytes(), 72 * 1024) << r.why << ": kilobytes of the program's peak memory grew";
    }
}

// A cell of type "s" names its shared string by number: a number past a 32-bit one, a fraction, a
// word, a sign, an exponent or a string the part does not hold names none. The workbook is refused as
// damaged, naming it and the cell; the cell is never read as string 0 ("unused").
TEST(WorkbookReaderBounds, ASharedStringNumberThatNamesNoStringIsRefused)
{
    QTemporaryDir dir;
    const QByteArray strings = "<si><t>unused</t></si><si><t>Front desk</t></si>";
    int n = 0;
    for (const char *index : {"4294967296", "0.5", "abc", "-1", "+1", "1e0", "2"}) {
        const QString path = dir.filePath(QStringLiteral("index%1.xlsx").arg(++n));
        ASSERT_TRUE(WriteRawXlsx(path, OneSheetParts("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>" +
                                                         QByteArray(index) + "</v></c></row>",
                                                     strings)));
        const WorkbookReader book = WorkbookReader::Open(path);
        EXPECT_EQ(book.ReadRange(QStringLiteral("Sheet1"), {{1, 1}, {1, 1}}),
                  QList<QStringList>{QStringList{QStringLiteral("Front desk")}});
        try {
            book.ReadRange(QStringLiteral("Sheet1"), {{1, 1}, {1, 2}});
            ADD_FAILURE() << index << " was read";
        } catch (const ExcelError &e) {
            EXPECT_EQ(e.Number(), excel::ErrUnreadable) << index;
            EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Cell B1 of worksheet \"Sheet1\" names shared string ")))
                << index << ": " << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QStringLiteral("the workbook \"%1\" is damaged").arg(path)))
                << index << ": " << e.Description().toStdString();
        }
    }
}

namespace {

// The workbook reader this process runs now (its child of that name), or 0.
pid_t RunningReader()
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> after = line.mid(close + 2).split(' ');
        if (line.contains("(orvik-workbook-") && after.value(1).toInt() == getpid())
            return pid;
    }
    return 0;
}

} // namespace

// What ended the reader is what the refusal says, whatever the program itself holds: here more than
// half the reader's memory limit (once the program held more than half of it, a reader killed from
// outside was said to need more than its limit). A reader killed from outside (a user's kill, the
// system's), at once or after it was stopped and let go on, is told as stopped; one held stopped past
// its time (on the program's clock: 70 seconds pass in no real time) as held stopped for that time,
// never as needing more time; the workbook is not called damaged. A reading that ends by itself
// meanwhile tells the reader's own peak memory, not the program's.
TEST(WorkbookReaderProcess, WhatEndedTheReaderIsWhatTheRefusalSays)
{
    QTemporaryDir dir;
    // Each row's cells lie above the range read: the reader goes through them all, in little memory.
    const QString slow = dir.filePath(QStringLiteral("slow.xlsx"));
    QByteArray rows;
    for (int r = 1; r <= 150000; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>1</v></c></row>";
    ASSERT_TRUE(WriteRawXlsx(slow, OneSheetParts(rows, {})));
    const excel::CellRange below{{200000, 1}, {200001, 2}};
    const ReaderLimitsScope scope({qint64(64) << 20, 60000});
    // The program holds 48 MB, touched.
    const std::vector<char> held(std::size_t(48) << 20, '\1');
    const WorkbookReader book = WorkbookReader::Open(slow);

    const auto stoppedFromOutside = [&](int signal) {
        return QStringLiteral("The reading of the workbook \"%1\" was stopped from outside the program (signal %2) before "
                              "it ended. Nothing was changed. Choose the workbook again to read it.")
            .arg(slow)
            .arg(signal);
    };
    const auto heldStopped = [&](int signal) {
        return QStringLiteral("The reading of the workbook \"%1\" was held stopped from outside the program (signal %2) for "
                              "60 of the 60 seconds a workbook is read in, and did not end within them. Nothing was "
                              "changed. Choose the workbook again to read it.")
            .arg(slow)
            .arg(signal);
    };
    struct {
        const char *what;
        QList<int> kills; // sent one a call of the waiter; then the clock moves 20 seconds a call
        QString told;
    } const cases[] = {
        {"killed", {SIGKILL}, stoppedFromOutside(SIGKILL)},
        {"terminated", {SIGTERM}, stoppedFromOutside(SIGTERM)},
        {"interrupted", {SIGINT}, stoppedFromOutside(SIGINT)},
        {"hung up", {SIGHUP}, stoppedFromOutside(SIGHUP)},
        {"stopped, let go on, killed", {SIGSTOP, SIGCONT, SIGKILL}, stoppedFromOutside(SIGKILL)},
        {"stopped for 70 seconds", {SIGSTOP}, heldStopped(SIGSTOP)},
        {"stopped from its terminal for 70 seconds", {SIGTSTP}, heldStopped(SIGTSTP)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const osclock::ScopedManualClock clock;
        pid_t reader = 0;
        int sent = 0;
        excel::SetReaderWaiter([&] {
            if (reader == 0)
                reader = RunningReader();
            if (sent < c.kills.size())
                sent += reader > 0 && ::kill(reader, c.kills[sent]) == 0 ? 1 : 0;
            else
                osclock::Advance(20000);
            return true;
        });
        try {
            book.ReadCells(QStringLiteral("Sheet1"), below);
            ADD_FAILURE() << "the reading ended as if whole";
        } catch (const ExcelError &e) {
            EXPECT_EQ(sent, c.kills.size());
            EXPECT_EQ(e.Description().toStdString(), c.told.toStdString());
        }
        excel::SetReaderWaiter(nullptr);
    }

    EXPECT_EQ(book.ReadCells(QStringLiteral("Sheet1"), {{1, 1}, {2, 2}}).size(), 2);
    EXPECT_LT(excel::LastReaderRun().peakKilobytes, ReaderStartKilobytes + 16 * 1024) << "the reader's peak kilobytes";
    EXPECT_GT(excel::LastReaderRun().peakKilobytes, 0) << "the reader's peak kilobytes";
    EXPECT_EQ(held[held.size() - 1], '\1');
}
