#include "platform/printer/PrintDoc.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace printer {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr int RuleWidth = 10;  // twips
constexpr int RuleOffset = 90; // the rules stand this far outside the text

// A font whose pixels are twips: the page is laid out in twips and painted scaled to the device.
QFont FontOfSize(double points)
{
    QFont font(FixedPitchFamily());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
    return font;
}

// The paper in twips, whatever the unit of the page layout.
QSizeF PaperTwips(const QPageLayout &layout)
{
    const QSizeF pt = layout.fullRect(QPageLayout::Point).size();
    return QSizeF(pt.width() * 20, pt.height() * 20);
}

} // namespace

HeaderParts SplitHeader(const QString &text, int page)
{
    QString filled = text;
    filled.replace(QStringLiteral("%d"), QString::number(page));
    const QStringList parts = filled.split(QLatin1Char('|'));
    HeaderParts result;
    result.left = parts.value(0);
    result.centre = parts.value(1);
    // A third "|" and what follows it belong to the right part.
    result.right = parts.size() > 2 ? parts.mid(2).join(QLatin1Char('|')) : QString();
    return result;
}

QStringList MarkedLines(const QString &paragraph)
{
    QStringList lines = paragraph.split(LineMark);
    for (QString &line : lines)
        line.remove(BreakMark);
    return lines;
}

QString FixedPitchFamily()
{
    static const QString family = [] {
        const QString preferred = QStringLiteral("Liberation Mono");
        if (QFontDatabase::families().contains(preferred))
            return preferred;
        return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    }();
    return family;
}

PrintDoc::PrintDoc() : layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
{}

QPageLayout PrintDoc::PageLayout() const
{
    return QPageLayout(layout_.pageSize(), layout_.orientation(),
                       QMarginsF(MarginLeft / 20.0, MarginTop / 20.0, MarginRight / 20.0, MarginBottom / 20.0),
                       QPageLayout::Point);
}

void PrintDoc::SetPageLayout(const QPageLayout &layout)
{
    layout_ = QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF());
    // Millimetres, not points: Qt gives margins in points rounded to whole points.
    const QMarginsF mm = layout.margins(QPageLayout::Millimeter);
    const auto twips = [](double millimetres) {
        return std::max(0, static_cast<int>(std::lround(millimetres / 25.4 * TwipsPerInch)));
    };
    MarginLeft = twips(mm.left());
    MarginTop = twips(mm.top());
    MarginRight = twips(mm.right());
    MarginBottom = twips(mm.bottom());
    paginated_ = false;
}

void PrintDoc::StartDoc()
{
    paragraphs_.clear();
    started_ = true;
    building_ = true;
    paginated_ = false;
}

void PrintDoc::AddParagraph(const QString &text)
{
    paragraphs_.append(text);
    paginated_ = false;
}

void PrintDoc::EndDoc()
{
    building_ = false;
    paginated_ = false;
}

QFont PrintDoc::TextFont() const
{
    return FontOfSize(TextPointSize);
}
QFont PrintDoc::HeaderFont() const
{
    return FontOfSize(HeaderPointSize);
}

void PrintDoc::Paginate() const
{
    if (paginated_)
        return;
    paginated_ = true;
    pages_.clear();
    if (!started_)
        return; // no document: no page

    const QSizeF paper = PaperTwips(layout_);
    const double width = std::max(1.0, paper.width() - MarginLeft - MarginRight);
    const double height = std::max(1.0, paper.height() - MarginTop - MarginBottom);
    const QFontMetricsF metrics(TextFont());
    const double lineHeight = metrics.lineSpacing() * LineSpacing / 100.0;
    const int perPage = std::max(1, static_cast<int>(std::floor(height / lineHeight)));

    const auto fits = [&](const QString &text) { return metrics.horizontalAdvance(text) <= width; };
    QStringList lines;
    // A line wider than the page breaks between columns or after its last blank that fits; a word
    // longer than the line breaks in it.
    const auto addBrokenAtBlanks = [&](QString rest) {
        while (!fits(rest)) {
            int fit = 1;
            while (fit < rest.size() && fits(rest.left(fit + 1)))
                ++fit;
            const QString head = rest.left(fit + 1);
            const int blank = static_cast<int>(head.lastIndexOf(QLatin1Char(' ')));
            int cut = blank > 0 ? blank + 1 : fit;
            if (rest.mid(cut).trimmed().isEmpty()) {
                rest = rest.left(cut); // blanks that pad a line past the edge start no line of their own
                break;
            }
            // A line of columns breaks between two of them (after blanks that end a column) when that
            // keeps at least half the line.
            const int gap = static_cast<int>(head.lastIndexOf(QStringLiteral("  ")));
            if (gap > 0 && !head.left(gap).trimmed().isEmpty() && 2 * (gap + 2) >= fit)
                cut = gap + 2;
            lines.append(rest.left(cut));
            rest = rest.mid(cut);
        }
        lines.append(rest);
    };
    // Whether a line fits once the blanks that pad its end are left aside.
    const auto fitsUnpadded = [&](const QString &text) {
        int end = text.size();
        while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
            --end;
        return fits(text.left(end));
    };
    for (const QString &paragraph : paragraphs_) {
        // "\r\n" inside or at the end of a paragraph breaks the line there.
        for (const QString &piece : paragraph.split(QStringLiteral("\r\n"))) {
            if (!piece.contains(BreakMark)) {
                addBrokenAtBlanks(piece);
                continue;
            }
            // As marked, when every line fits.
            const QStringList marked = MarkedLines(piece);
            if (std::all_of(marked.begin(), marked.end(), fitsUnpadded)) {
                lines += marked;
                continue;
            }
            // Else the entries fill the lines: the text that starts a marked line goes with the mark.
            QString flat = piece;
            flat.replace(QRegularExpression(QStringLiteral("%1[^%2]*").arg(LineMark, BreakMark)), QString());
            const QStringList entries = flat.split(BreakMark);
            const QString indent(entries.first().size(), QLatin1Char(' '));
            QString line = entries.first();
            bool lineHasEntry = false;
            for (int i = 1; i < entries.size(); ++i) {
                // Entries that meet on a line never touch: an entry that ended a marked line may end
                // without a blank.
                QString entry = entries[i];
                if (lineHasEntry && !line.endsWith(QLatin1Char(' ')) && !entry.isEmpty() && !entry.startsWith(QLatin1Char(' ')))
                    entry.prepend(QLatin1Char(' '));
                if (lineHasEntry && !fitsUnpadded(line + entry)) {
                    addBrokenAtBlanks(line);
                    line = indent;
                    entry = entries[i];
                }
                line += entry;
                lineHasEntry = lineHasEntry || !entries[i].isEmpty();
            }
            addBrokenAtBlanks(line);
        }
    }
    for (int i = 0; i < lines.size(); i += perPage)
        pages_.append(lines.mid(i, perPage));
    if (pages_.isEmpty())
        pages_.append(QStringList()); // a document without lines still has its page of header and footer
}

int PrintDoc::PageCount() const
{
    Paginate();
    return pages_.size();
}

QStringList PrintDoc::PageLines(int page) const
{
    Paginate();
    return page >= 1 && page <= pages_.size() ? pages_[page - 1] : QStringList();
}

QStringList PrintDoc::Lines() const
{
    Paginate();
    QStringList all;
    for (const QStringList &page : pages_)
        all += page;
    return all;
}

void PrintDoc::PaintPage(QPainter &painter, int page) const
{
    Paginate();
    if (page < 1 || page > pages_.size())
        return;
    painter.save();
    const QPaintDevice *device = painter.device();
    painter.scale(device->logicalDpiX() / TwipsPerInch, device->logicalDpiY() / TwipsPerInch);
    const QSizeF paper = PaperTwips(layout_);
    const QRectF body(MarginLeft, MarginTop, paper.width() - MarginLeft - MarginRight, paper.height() - MarginTop - MarginBottom);
    painter.setPen(QPen(Qt::black, RuleWidth));

    // Header in the top margin, footer in the bottom margin.
    painter.setFont(HeaderFont());
    auto band = [&](const QString &text, const QRectF &area) {
        const HeaderParts parts = SplitHeader(text, page);
        const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        painter.drawText(area, flags | Qt::AlignLeft, parts.left);
        painter.drawText(area, flags | Qt::AlignHCenter, parts.centre);
        painter.drawText(area, flags | Qt::AlignRight, parts.right);
    };
    band(Header, QRectF(body.left(), 0, body.width(), MarginTop));
    band(Footer, QRectF(body.left(), body.bottom(), body.width(), MarginBottom));
    if (PageBorder)
        painter.drawRect(body.adjusted(-RuleOffset, -RuleOffset, RuleOffset, RuleOffset));

    painter.setFont(TextFont());
    const QFontMetricsF metrics(TextFont());
    const double lineHeight = metrics.lineSpacing() * LineSpacing / 100.0;
    double y = body.top() + metrics.ascent();
    for (const QString &line : pages_[page - 1]) {
        painter.drawText(QPointF(body.left(), y), line);
        y += lineHeight;
    }
    painter.restore();
}

bool PrintDoc::PaintAll(QPagedPaintDevice &device) const
{
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
    device.setPageLayout(QPageLayout(layout_.pageSize(), layout_.orientation(), QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int count = PageCount();
    for (int page = 1; page <= count; ++page) {
        if (page > 1)
            device.newPage();
        PaintPage(painter, page);
    }
    return painter.end();
}

bool PrintDoc::WritePdf(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        painted = PaintAll(writer);
    }
    if (!painted) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("the pages could not be drawn");
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace printer
