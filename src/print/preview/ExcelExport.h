#pragma once
// The sheets of MMC 108, 1081 and 409 are printed into a workbook instead of a preview: a title row,
// then the sheet's grid from its third row on, each cell as the text the grid shows (a number as a
// number, WorkbookWriter::SetValue).
#include "platform/excel/XlsxWriter.h"

#include <QString>
#include <QStringList>

namespace grid {
class FlexGrid;
}

namespace preview {

// The titles of row 1: those of MMC 108 for 108 and 1081, of MMC 409 for 409, none for another number.
QStringList WorkbookTitles(qint16 mmc);
// "MMC108.xlsx" for 108 and 1081, "MMC409.xlsx" for 409, "" for another number.
QString WorkbookName(qint16 mmc);
// The workbook of a sheet grid: the titles in row 1, grid row r (from 2) in workbook row r, grid column
// c in workbook column c + 1, every cell trimmed.
excel::WorkbookWriter SheetWorkbook(qint16 mmc, const grid::FlexGrid &grid);

// The folder the workbooks are written to: the user's data folder of the program, unless set otherwise.
QString WorkbookFolder();
QString SetWorkbookFolder(const QString &folder); // returns the folder set before ("" for the default)

// Writes the grid into the workbook of the MMC in WorkbookFolder(). An existing workbook is replaced
// only after the user agreed; the user is told the file written, or what failed.
void ExportGridToWorkbook(qint16 mmc, const grid::FlexGrid &grid);

} // namespace preview

// The sheet's Print for MMC 108, 1081 and 409: writes the active sheet's grid into its workbook.
void ExportSheetToExcel(qint16 mmc);
