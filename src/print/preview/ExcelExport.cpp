/*
 * Writes the grid of an MMC sheet into a workbook file named after the MMC. ExportSheetToExcel
 * hands the active sheet's grid to ExportGridToWorkbook, which settles name and folder, checks the
 * target path, asks about an existing file and only then builds and saves the workbook. An MMC
 * without a workbook name ends the export silently. The folder is a single setting shared by the
 * whole process; while it is empty, the user's data folder is used.
 */
#include "print/preview/ExcelExport.h"

#include "platform/runtime/UserPath.h"

#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "sheet/window/SheetWindow.h"
#include "shell/file/FileTexts.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/file/Leftovers.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace preview {

namespace {

QString &FolderSetting()
{
    static QString folder;
    return folder;
}

// Both ends are included, so 0 to 49 appends fifty titles.
void Numbered(QStringList &titles, const QString &word, int from, int to)
{
    for (int n = from; n <= to; ++n)
        titles.append(word + QString::number(n));
}

} // namespace

// A title's position in the list is its workbook column, so the order must follow the grid's
// columns: inserting one shifts the titles after it. MMC 108 yields 77 titles, MMC 409 yields 80.
QStringList WorkbookTitles(qint16 mmc)
{
    QStringList titles;
    if (mmc == 108 || mmc == 1081) {
        titles << QStringLiteral("Station") << QStringLiteral("Device") << QStringLiteral("Cabinet") << QStringLiteral("Slot")
               << QStringLiteral("Port") << QStringLiteral("Tenant") << QStringLiteral("Stn name");
        Numbered(titles, QStringLiteral("Stn COS"), 1, 6);
        titles << QStringLiteral("PickUp") << QStringLiteral("Stn Pair") << QStringLiteral("BGM Port")
               << QStringLiteral("MOH Port") << QStringLiteral("LCR Class") << QStringLiteral("Language")
               << QStringLiteral("SPD Block") << QStringLiteral("CID Block") << QStringLiteral("LOG Block");
        Numbered(titles, QStringLiteral("Int Page"), 0, 4);
        Numbered(titles, QStringLiteral("Stn GRP"), 0, 49);
    } else if (mmc == 409) {
        titles << QStringLiteral("Trunk") << QStringLiteral("Device") << QStringLiteral("Cabinet") << QStringLiteral("Slot")
               << QStringLiteral("Port") << QStringLiteral("Tenant") << QStringLiteral("PBX Line") << QStringLiteral("Dial Type");
        Numbered(titles, QStringLiteral("Toll Type"), 1, 6);
        titles << QStringLiteral("Trk Name") << QStringLiteral("Tel Number") << QStringLiteral("CID Type");
        Numbered(titles, QStringLiteral("Trk Ring"), 1, 6);
        titles << QStringLiteral("MOH Port");
        Numbered(titles, QStringLiteral("DISA Status"), 1, 6);
        Numbered(titles, QStringLiteral("Trk GRP"), 0, 49);
    }
    return titles;
}

QString WorkbookName(qint16 mmc)
{
    if (mmc == 108 || mmc == 1081)
        return QStringLiteral("MMC108.xlsx");
    if (mmc == 409)
        return QStringLiteral("MMC409.xlsx");
    return QString();
}

excel::WorkbookWriter SheetWorkbook(qint16 mmc, const grid::FlexGrid &grid)
{
    excel::WorkbookWriter book;
    const QStringList titles = WorkbookTitles(mmc);
    for (int c = 0; c < titles.size(); ++c)
        book.SetCell(1, c + 1, titles[c]);
    // Grid rows count from 0 and workbook rows from 1, so the third grid row lands directly below
    // the titles. A grid of two rows or fewer gives a workbook with titles only.
    for (int r = 2; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            book.SetValue(r, c + 1, grid.DisplayText(r, c).trimmed());
    return book;
}

QString WorkbookFolder()
{
    if (!FolderSetting().isEmpty())
        return FolderSetting();
    return runtime::UserPath();
}

QString SetWorkbookFolder(const QString &folder)
{
    // Passing the returned value back later restores the earlier state, even when that was the
    // default.
    return std::exchange(FolderSetting(), folder);
}

} // namespace preview

void ExportSheetToExcel(qint16 mmc)
{
    if (const frmChild *sheet = ActiveSheet())
        preview::ExportGridToWorkbook(mmc, *sheet->grdForm);
}

namespace preview {

void ExportGridToWorkbook(qint16 mmc, const grid::FlexGrid &grid)
{
    const QString name = WorkbookName(mmc);
    if (name.isEmpty())
        return;
    const QString folder = WorkbookFolder();
    const QString path = QDir(folder).absoluteFilePath(name);
    // A folder, a named pipe, a device or a socket under the workbook's name is no file to replace.
    if (RefusedAsNotAFile(path))
        return;
    if (const QString refusal = ReplaceRefusal(path); !refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation);
        return;
    }
    if (!AgreesToReplace(
            path, QString(),
            QStringLiteral("The workbook %1 already exists. Do you want to replace it?").arg(QDir::toNativeSeparators(path))))
        return;
    TidyLeftoversOf(path);
    QString error;
    runtime::NoRoom noRoom;
    // The steps stop at the first failure: without a folder nothing is built or saved. The general
    // text is used only when Save fails without giving a reason.
    if (!QDir().mkpath(folder))
        error = QStringLiteral("the folder could not be created");
    else if (!SheetWorkbook(mmc, grid).Save(path, &error, &noRoom) && error.isEmpty())
        error = QStringLiteral("the file could not be saved");
    // A non-empty error text is the only sign of failure here, so each failing step above has to
    // leave one.
    if (!error.isEmpty()) {
        ui::MsgBox(UnwrittenFileMessage(path, error, noRoom), ui::vbCritical);
        return;
    }
    ui::MsgBox(QStringLiteral("The sheet was written to the workbook %1.").arg(QDir::toNativeSeparators(path)),
               ui::vbInformation);
}

} // namespace preview
