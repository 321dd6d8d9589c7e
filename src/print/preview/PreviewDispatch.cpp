/*
 * Builds a sheet's preview from its MMC number. PrintForEachMMC sets the header, flags and footer,
 * then starts the document, adds the paragraphs and ends it. PreviewParagraphs supplies them: it
 * picks the group's printer by the registered route, runs it, writes the columns out and sets
 * touching entries apart. PreviewBody splits the same paragraphs into lines.
 */
#include "print/preview/PreviewDispatch.h"

#include "platform/printer/PrintDoc.h"
#include "print/file/Columns.h"
#include "sheet/dispatch/PrintRoutes.h"

#include <QLocale>

#include <map>
#include <exception>

namespace preview {

int PrinterGroupOf(qint16 mmc)
{
    const std::optional<PrintRoute> print = PrintRouteOf(mmc);
    return print ? print->preview : 0;
}

GroupPrinter &GroupPrinterOf(int group)
{
    static std::map<int, GroupPrinter> printers{
        {100, PrintDataOfMmc_100}, {110, PrintDataOfMmc_110}, {200, PrintDataOfMmc_200}, {300, PrintDataOfMmc_300},
        {400, PrintDataOfMmc_400}, {500, PrintDataOfMmc_500}, {600, PrintDataOfMmc_600}, {700, PrintDataOfMmc_700},
        {720, PrintDataOfMmc_720}, {740, PrintDataOfMmc_740}, {800, PrintDataOfMmc_800}, {830, PrintDataOfMmc_830},
        {850, PrintDataOfMmc_850},
    };
    // A group outside the table, 0 included, gets an empty function inserted here, which
    // PreviewParagraphs takes as nothing to print.
    return printers[group];
}

QString PreviewHeader(const PreviewInput &in)
{
    if (!in.tenantEnabled)
        return in.caption;
    // Label and text are joined without a blank: "Tenant: " and " 2 " give "Tenant:2".
    return in.caption + QStringLiteral("|| ") + in.tenantLabel.trimmed() + in.tenantText.trimmed();
}

QString PreviewFooter(const QDate &today)
{
    return QLocale::c().toString(today, QStringLiteral("dd-MMM-yy")) + QStringLiteral("|| Page %d ");
}

QStringList PreviewBody(const PreviewInput &in)
{
    QStringList lines;
    for (const QString &paragraph : PreviewParagraphs(in))
        lines += printer::MarkedLines(paragraph);
    return lines;
}

QStringList PreviewParagraphs(const PreviewInput &in)
{
    QStringList lines;
    const GroupPrinter &printer = GroupPrinterOf(PrinterGroupOf(in.mmc));
    if (!printer)
        return lines;
    try {
        // The printer appends to `lines` directly, so a throw loses none of them; an EntryLine
        // alive at that moment still puts out its complete lines from its destructor.
        printer(in, lines);
    } catch (const std::exception &) {
        // A missing table or row ends the build: the document keeps what was built so far.
    }
    // Columns are measured over the whole preview; then entries that touch are set apart.
    QStringList resolved = columns::ResolveColumns(lines);
    for (QString &line : resolved)
        line = EntriesApart(line);
    return resolved;
}

void PrintForEachMMC(printer::PrintDoc &doc, const PreviewInput &in, const QDate &today)
{
    doc.Header = PreviewHeader(in);
    doc.Flags = 7;
    doc.Footer = PreviewFooter(today);
    doc.StartDoc();
    for (const QString &line : PreviewParagraphs(in))
        doc.AddParagraph(line);
    doc.EndDoc();
}

} // namespace preview
