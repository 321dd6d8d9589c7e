#pragma once
// PrintForEachMMC: one build of the preview document of a sheet. It sets the page header (the sheet's
// caption, and the tenant at the right when the sheet has a tenant selector) and the footer (date and
// page number), starts the document, lets the one group printer whose range holds the MMC add its
// lines, and ends the document.
#include "print/preview/PreviewLines.h"

#include <QDate>

#include <functional>

namespace printer {
class PrintDoc;
}

namespace preview {

// The printer of an MMC's preview, as the sheet's group registered it (PrintRoutes.h): 100, 110, 200,
// 300, 400, 500, 600, 700, 720, 740, 800, 830 or 850; 0 for a number with no print registered, whose
// preview is empty.
int PrinterGroupOf(qint16 mmc);

using GroupPrinter = std::function<void(const PreviewInput &, QStringList &)>;
// The printer of a group, set for every group from the start; a test may replace one. An empty printer
// adds nothing.
GroupPrinter &GroupPrinterOf(int group);

QString PreviewHeader(const PreviewInput &in);
QString PreviewFooter(const QDate &today);

// The lines of the document body as the group printer gives them, its columns written out, as they
// read on a page wide enough (PreviewParagraphs: the paragraphs the document gets, with the marks of
// their entries and lines). A printer that fails part-way keeps the lines it gave before the failure.
QStringList PreviewBody(const PreviewInput &in);
QStringList PreviewParagraphs(const PreviewInput &in);

// Builds the whole document anew on `doc`.
void PrintForEachMMC(printer::PrintDoc &doc, const PreviewInput &in, const QDate &today);

} // namespace preview
