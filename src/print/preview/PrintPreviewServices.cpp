/*
 * Stores the preview, workbook export and key label functions in the hook table, through which
 * callers then reach them.
 */
#include "print/preview/PrintPreviewServices.h"

#include "print/preview/ExcelExport.h"
#include "print/preview/frmKeyPrint.h"
#include "print/preview/frmPrint.h"
#include "sheet/window/SheetHooks.h"

void RegisterPrintPreviewServices()
{
    SheetServices &hooks = SheetHooks();
    hooks.ShowPrintPreview = ShowPrintPreview;
    hooks.ExportSheetToExcel = ExportSheetToExcel;
    hooks.ShowKeyPrint = ShowKeyPrint;
}
