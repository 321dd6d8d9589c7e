#pragma once
// What the sheet window needs of the print preview, which registers its procedures here when it is
// built. Until then Print says plainly that printing is not available yet; nothing pretends to print.
// (The link's RequestFromSystem and UploadTable are taken from the shell's Services().)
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

// The registered services (all empty at start).
SheetServices &SheetHooks();

// The texts the sheet shows while a service is missing.
inline const QString PrintNotAvailableText = QStringLiteral("Printing is not available yet.");
inline const QString UploadNotAvailableText =
    QStringLiteral("Sending to the system is not available yet: the sheet was saved but not sent.");
inline const QString FetchNotAvailableText =
    QStringLiteral("Reading from the system is not available yet: the sheet cannot be opened on line.");
