// The workbook of MMC 108, 1081 and 409: read back from the .xlsx file, title row and the grid from its
// third row on, numbers as numbers and other cells as text.
#include "print/preview/ExcelExport.h"
#include "print/preview/WindowTestBase.h"
#include "shell/file/FileTexts.h"
#include "support/FileMode.h"
#include "support/KilledRun.h"

#include "platform/excel/WorkbookReader.h"
#include "platform/runtime/FileReplacement.h"

#include <minizip/unzip.h>

#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QByteArray ZipEntry(const QString &zipPath, const QString &entry)
{
    QByteArray data;
    unzFile zip = unzOpen(QFile::encodeName(zipPath).constData());
    if (!zip)
        return data;
    if (unzLocateFile(zip, entry.toUtf8().constData(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[4096];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            data.append(buffer, n);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return data;
}

// Cell reference "AB12" to (row 12, column 28).
QPair<int, int> CellOf(const QString &ref)
{
    int col = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter())
        col = col * 26 + (ref[i++].unicode() - 'A' + 1);
    return {ref.mid(i).toInt(), col};
}

// Every text cell of the first sheet of a workbook, by (row, column).
QMap<QPair<int, int>, QString> ReadBack(const QString &path)
{
    QStringList shared;
    QXmlStreamReader strings(ZipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
            shared.append(strings.readElementText());
    QMap<QPair<int, int>, QString> cells;
    QXmlStreamReader sheet(ZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sheet.name() == QLatin1String("c")) {
            ref = sheet.attributes().value(QLatin1String("r")).toString();
            type = sheet.attributes().value(QLatin1String("t")).toString();
        } else if (sheet.name() == QLatin1String("v")) {
            const QString value = sheet.readElementText();
            cells.insert(CellOf(ref),
                         type == QLatin1String("s") ? shared.value(value.toInt()) : QStringLiteral("number:") + value);
        }
    }
    return cells;
}

class Workbook : public PreviewWindowTest {
protected:
    void SetUp() override
    {
        PreviewWindowTest::SetUp();
        previousFolder = preview::SetWorkbookFolder(dir.path());
    }
    void TearDown() override
    {
        preview::SetWorkbookFolder(previousFolder);
        PreviewWindowTest::TearDown();
    }
    grid::FlexGrid &Grid(int rows, int cols)
    {
        grid::FlexGrid &g = *sheet->grdForm;
        g.SetRows(rows);
        g.SetCols(cols);
        g.SetFixedRows(std::min(rows, 2));
        return g;
    }
    QTemporaryDir dir;
    QString previousFolder;
};

TEST_F(Workbook, TitlesAndCellsReadBack)
{
    const struct {
        qint16 mmc;
        QString file;
        QMap<int, QString> titles; // some titles of row 1 by column
        int lastTitle;
    } cases[] = {
        {108, "MMC108.xlsx", {{1, "Station"}, {7, "Stn name"}, {8, "Stn COS1"}, {31, "Stn GRP3"}, {77, "Stn GRP49"}}, 77},
        {1081, "MMC108.xlsx", {{23, "Int Page0"}, {28, "Stn GRP0"}}, 77},
        {409, "MMC409.xlsx", {{8, "Dial Type"}, {9, "Toll Type1"}, {24, "MOH Port"}, {31, "Trk GRP0"}, {80, "Trk GRP49"}}, 80},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mmc);
        QFile::remove(dir.filePath(c.file));
        grid::FlexGrid &g = Grid(5, 79);
        g.SetTextMatrix(0, 0, QStringLiteral("header row 0"));
        g.SetTextMatrix(1, 0, QStringLiteral("header row 1"));
        g.SetTextMatrix(2, 0, QStringLiteral(" 201 "));
        g.SetTextMatrix(2, 1, QStringLiteral("007"));
        g.SetTextMatrix(2, 2, QStringLiteral("3-4"));
        g.SetTextMatrix(4, 78, QStringLiteral("beyond"));
        preview::ExportGridToWorkbook(c.mmc, g);
        const auto cells = ReadBack(dir.filePath(c.file));
        for (auto it = c.titles.cbegin(); it != c.titles.cend(); ++it)
            EXPECT_EQ(cells.value({1, it.key()}), it.value()) << it.key();
        EXPECT_FALSE(cells.value({1, c.lastTitle}).isEmpty());
        EXPECT_FALSE(cells.contains({1, c.lastTitle + 1}));
        EXPECT_EQ(cells.value({2, 1}), QStringLiteral("number:201"));
        EXPECT_EQ(cells.value({2, 2}), QStringLiteral("007"));
        EXPECT_EQ(cells.value({2, 3}), QStringLiteral("3-4"));
        EXPECT_EQ(cells.value({4, 79}), QStringLiteral("beyond"));
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            EXPECT_FALSE(it.value().startsWith(QStringLiteral("header row"))) << "grid rows 0 and 1 are not exported";
        EXPECT_FALSE(cells.contains({3, 1})); // an empty grid cell leaves the cell empty
        EXPECT_EQ(
            scripted().MsgBoxTexts().value(0),
            QStringLiteral("The sheet was written to the workbook %1.").arg(QDir::toNativeSeparators(dir.filePath(c.file))));
        scripted().Clear();
    }
}

TEST_F(Workbook, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QString path = dir.filePath(QStringLiteral("MMC409.xlsx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier workbook");
    old.close();
    grid::FlexGrid &g = Grid(3, 2);
    g.SetTextMatrix(2, 0, QStringLiteral("701"));

    scripted().AnswerMsgBox(ui::vbNo);
    preview::ExportGridToWorkbook(409, g);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier workbook"));
    kept.close();
    EXPECT_EQ(scripted().MsgBoxTexts().size(), 1);

    scripted().AnswerMsgBox(ui::vbYes);
    preview::ExportGridToWorkbook(409, g);
    EXPECT_EQ(ReadBack(path).value({2, 1}), QStringLiteral("number:701"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("MMC409.xlsx")});
}

// A workbook the export replaces is the file the user keeps: behind a link the file the link names,
// with the mode it had; a new one gets the usual mode. A read-only one is left without a question.
TEST_F(Workbook, TheFileReplacedIsTheOneALinkNamesWithItsModeAndAReadOnlyOneStays)
{
    grid::FlexGrid &g = Grid(3, 2);
    g.SetTextMatrix(2, 0, QStringLiteral("701"));
    preview::ExportGridToWorkbook(108, g);
    EXPECT_EQ(FileModeOf(dir.filePath(QStringLiteral("MMC108.xlsx"))), UsualFileMode());

    const QString path = dir.filePath(QStringLiteral("MMC409.xlsx"));
    QTemporaryDir backup;
    const QString kept = backup.filePath(QStringLiteral("MMC409.xlsx"));
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier workbook");
    old.close();
    ASSERT_TRUE(SetFileMode(kept, 0640));
    ASSERT_TRUE(QFile::link(kept, path));
    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbYes);
    preview::ExportGridToWorkbook(409, g);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadBack(kept).value({2, 1}), QStringLiteral("number:701"));
    EXPECT_EQ(FileModeOf(kept), 0640);
    EXPECT_EQ(QDir(backup.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("MMC409.xlsx")});

    ASSERT_TRUE(SetFileMode(kept, 0444));
    const QByteArray before = [&] {
        QFile f(kept);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    g.SetTextMatrix(2, 0, QStringLiteral("702"));
    scripted().Clear();
    preview::ExportGridToWorkbook(409, g);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{FileMessage(TextReadOnlyKept, path)});
    EXPECT_EQ(ReadBack(kept).value({2, 1}), QStringLiteral("number:701"));
    EXPECT_EQ(FileModeOf(kept), 0444);
    QFile after(kept);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(Workbook, AFailureIsToldAndLeavesNoFile)
{
    QFile blocker(dir.filePath(QStringLiteral("not a folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    preview::SetWorkbookFolder(dir.filePath(QStringLiteral("not a folder")));
    preview::ExportGridToWorkbook(108, Grid(3, 3));
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(QStringLiteral("could not be written")));
    EXPECT_EQ(scripted().Questions()[0].style & ui::vbCritical, ui::vbCritical);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("not a folder")});

    scripted().Clear();
    preview::SetWorkbookFolder(dir.path());
    preview::ExportGridToWorkbook(1082, Grid(3, 3)); // no workbook of its own
    EXPECT_TRUE(scripted().Questions().isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("not a folder")});
}

// Every cell whose text a spreadsheet shows back unchanged from a number goes out as that number
// (a spreadsheet flagged every cell of the sheet as a number stored as text), every other as text; a
// spreadsheet library finds numbers and texts, and the workbook reads back as the sheet shows it.
TEST_F(Workbook, NumbersGoOutAsNumbersAndTextsAsTexts)
{
    const QStringList texts{
        "201", "-7", "1.5", "0201", "1.50", "+5", "3-4", "1E+20", "Desk", "12345678901", "1234567890123456789", "TRUE", " 42 "};
    grid::FlexGrid &g = Grid(3, int(texts.size()));
    for (int c = 0; c < texts.size(); ++c)
        g.SetTextMatrix(2, c, texts[c]);
    preview::ExportGridToWorkbook(409, g);
    const QString path = dir.filePath(QStringLiteral("MMC409.xlsx"));

    // As the workbook reader of the import reads it: the texts the sheet shows, trimmed.
    const excel::WorkbookReader book = excel::WorkbookReader::Open(path);
    QStringList shown = texts;
    shown.last() = QStringLiteral("42");
    EXPECT_EQ(book.ReadRange(book.SheetNames().value(0), {{2, 1}, {2, int(texts.size())}}), QList<QStringList>{shown});

    // As a spreadsheet library reads it: the kind of each cell and its value.
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\n"
                                 "try:\n"
                                 "    import openpyxl\n"
                                 "except ImportError:\n"
                                 "    sys.exit(3)\n"
                                 "for c in openpyxl.load_workbook(sys.argv[1]).active[2]:\n"
                                 "    if c.value is not None:\n"
                                 "        print(type(c.value).__name__ + ':' + str(c.value))\n"),
                  path});
    ASSERT_TRUE(reader.waitForFinished(20000) && reader.exitStatus() == QProcess::NormalExit)
        << reader.readAllStandardError().toStdString();
    if (reader.exitCode() == 3)
        GTEST_SKIP() << "python3-openpyxl is not installed (scripts/install-deps.sh installs it): the workbook was not "
                        "read by a spreadsheet library";
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList kinds = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(kinds, QStringList({"int:201", "int:-7", "float:1.5", "str:0201", "str:1.50", "str:+5", "str:3-4", "float:1e+20",
                                  "str:Desk", "int:12345678901", "str:1234567890123456789", "str:TRUE", "int:42"}));
}

// An export killed midway leaves its hidden copy beside the workbook a link names (the copy is made
// there before the workbook is written into it; a kill while it is written in memory leaves nothing
// there); the next export of that workbook removes it, and leaves the user's hidden files of the same look.
TEST_F(Workbook, TheNextExportRemovesTheCopiesOfKilledOnes)
{
    grid::FlexGrid &g = Grid(3, 2);
    g.SetTextMatrix(2, 0, QStringLiteral("701"));
    QTemporaryDir backup;
    const QString kept = backup.filePath(QStringLiteral("MMC409.xlsx"));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(kept, "earlier workbook");
    ASSERT_TRUE(QFile::link(kept, dir.filePath(QStringLiteral("MMC409.xlsx"))));
    write(backup.filePath(QStringLiteral(".MMC409.xlsx.Ab12Cd")), "the user's");
    write(backup.filePath(QStringLiteral(".MMC409.xlsx.Zz99Yy")), "");
    const QStringList look = QDir(backup.path()).entryList(QDir::Files | QDir::Hidden);

    scripted().AnswerMsgBox(ui::vbYes); // to the question whether to replace it
    ASSERT_TRUE(RunKilled([&] {
        const runtime::FileReplacement replacing(dir.filePath(QStringLiteral("MMC409.xlsx")), runtime::NewFileAccess::Usual);
        ASSERT_FALSE(replacing.CreateWork(QStringLiteral(".%1.XXXXXX")).isEmpty());
        KillHere();
    }));
    ASSERT_EQ(QDir(backup.path()).entryList(QDir::Files | QDir::Hidden).size(), look.size() + 1);

    preview::ExportGridToWorkbook(409, g);
    EXPECT_EQ(ReadBack(kept).value({2, 1}), QStringLiteral("number:701"));
    EXPECT_EQ(QDir(backup.path()).entryList(QDir::Files | QDir::Hidden), look);
    QFile user(backup.filePath(QStringLiteral(".MMC409.xlsx.Ab12Cd")));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), QByteArray("the user's"));
}

} // namespace
