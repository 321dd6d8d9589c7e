#pragma once
// What the sheet window needs of the print preview, which registers its procedures here at start; the
// program starts only when every one is set. (The link's RequestFromSystem and UploadTable are taken
// from the shell's Services().)
#include <QString>

#include <functional>

struct SheetServices {
    // frmPrint, the print preview of the active sheet, shown without waiting.
    std::function<void()> ShowPrintPreview;
    // frmKeyPrint, the key label window of the MMC 722 / 723 sheets, shown without waiting.
    std::function<void()> ShowKeyPrint;
    // Writes the active sheet into an Excel workbook (MMC 108, 409, 1081).
    std::function<void(qint16 mmc)> ExportSheetToExcel;
};

// The registered services (all empty until the print preview registers them).
SheetServices &SheetHooks();
