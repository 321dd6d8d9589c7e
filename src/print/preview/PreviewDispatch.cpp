#include "print/preview/PreviewDispatch.h"

#include "platform/printer/PrintDoc.h"
#include "print/file/Columns.h"

#include <QLocale>

#include <array>
#include <map>
#include <exception>

namespace preview {

namespace {

struct GroupRange {
    int group;
    int from, to;                    // a range of numbers, or
    std::initializer_list<int> also; // single numbers of the same printer
};

bool Holds(const GroupRange &range, int mmc)
{
    if (mmc >= range.from && mmc <= range.to)
        return true;
    for (int n : range.also)
        if (n == mmc)
            return true;
    return false;
}

// Tested top to bottom; the first row that holds the number wins (433 thus goes to the 300 printer).
const std::array<GroupRange, 12> &DispatchRows()
{
    static const std::array<GroupRange, 12> rows{{
        // 1082 is the "STN Group" view of the 1081 window: its Print shows the preview of what it shows.
        {100, 100, 109, {1021, 1022, 1031, 1082}},
        {110, 110, 199, {1101, 1151}},
        {200, 200, 299, {2021, 2101}},
        // 3141 (a port's bits), 7511 (a trunk's port settings) and 7531 (card position flags) print
        // what their sheets show beside the sheets of their ranges, not as numbers without a layout.
        {300, 300, 399, {3041, 3141, 433}},
        {400, 400, 499, {4251, 4261}},
        {500, 500, 599, {}},
        {600, 600, 699, {6000, 6011, 6031}},
        {700, 700, 719, {7091, 7092, 7131, 7141}},
        {720, 720, 739, {7261}},
        {740, 740, 799, {7511, 7531}},
        {800, 800, 829, {8071, 8201, 8202}},
        // 8370 to 8375 are pages of table 837's record: they print as 837 does, what their sheets show.
        {830, 830, 849, {8301, 8311, 8321, 8341, 8351, 8361, 8370, 8371, 8372, 8373, 8374, 8375, 8480}},
    }};
    return rows;
}

} // namespace

int PrinterGroupOf(qint16 mmc)
{
    for (const GroupRange &row : DispatchRows())
        if (Holds(row, mmc))
            return row.group;
    return 850;
}

GroupPrinter &GroupPrinterOf(int group)
{
    static std::map<int, GroupPrinter> printers{
        {100, PrintDataOfMmc_100}, {110, PrintDataOfMmc_110}, {200, PrintDataOfMmc_200}, {300, PrintDataOfMmc_300},
        {400, PrintDataOfMmc_400}, {500, PrintDataOfMmc_500}, {600, PrintDataOfMmc_600}, {700, PrintDataOfMmc_700},
        {720, PrintDataOfMmc_720}, {740, PrintDataOfMmc_740}, {800, PrintDataOfMmc_800}, {830, PrintDataOfMmc_830},
        {850, PrintDataOfMmc_850},
    };
    return printers[group];
}

QString PreviewHeader(const PreviewInput &in)
{
    if (!in.tenantEnabled)
        return in.caption;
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
