#pragma once
// What every printed line must be, as a user reads it:
//
// - columns apart: a text of the reference data (an item text or a caption, at least three characters
//   and a letter) is not directly followed by a capital of the next column, nor an item text by "("
//   (nor either by a digit after a closing bracket), nor directly preceded by a digit of the column
//   before ("Not allowedDo Not Disturb", "All calls allowed( 702)", "201Ring Plan"). Where several
//   texts start at one place the longest counts, so a text that is the start of a longer one is no
//   fault;
// - columns that line up: the first label of the lines of a run is padded to one width
//   (Drift);
// - within the page: a line of a page document wider than the printable width of its page (the paper
//   less the margins, in the document's text font) prints each of its entries (marked, or else its
//   columns) whole on one line;
// - no control byte but the line end, and no stored text's or caption's line end splitting a line;
// - no "not set" value printed as a number: 32767 (and what is computed from it: 32768, 327670,
//   327.67) anywhere; on a file where only bytes hold 255 also 255, 256 and 2550. An address
//   (three points or more) shows its bytes as they are, and a number the sheet of the MMC shows in a
//   cell (or computed from one it shows, 327670 from 32767 blocks) is printed as the sheet shows it;
//   where the sheet has no row at all, none is judged;
// - labels as the sheet shows them: in "label : value" (outside brackets) the label is never empty
//   (unless the sheet shows a column under an empty caption),
//   nor (in a preview, whose labels are the grid's captions) what a data cell of the sheet shows where
//   no caption of the MMC or language text reads so; on a sheet of settings it is not the caption of a row the
//   sheet hides where the sheet shows that value (one that is more than a small number) beside
//   another caption.
#include "platform/dao/Dao.h"
#include "platform/printer/PrintDoc.h"
#include "print/preview/PreviewLines.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace outputnet {

// The line with its control bytes and blanks made visible: "\r", "\n", "\t", "\xNN".
inline QString Visible(const QString &line)
{
    QString out;
    for (const QChar ch : line) {
        if (ch == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (ch == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (ch == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

// The printable width of the document's page in twips, and whether a line is wider.
inline double PrintableWidth(const printer::PrintDoc &doc)
{
    const double paper = doc.PageLayout().fullRect(QPageLayout::Point).width() * 20;
    return paper - doc.MarginLeft - doc.MarginRight;
}

// A caption or value as compared: line ends and "_" (which join the lines of a caption in print)
// as blanks, blanks collapsed.
inline QString Normal(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text.simplified();
}

// What a sheet shows: the captions of its fixed rows and columns and what its data cells show; and,
// for a sheet of settings (captions down its fixed column, one column of values), the captions of the
// rows it hides and, for each value, the captions it stands beside.
// Gathered over the tenants the sheet offers.
struct SheetView {
    qint16 mmc = 0;
    QSet<QString> captions, data;
    bool emptyCaption = false; // a column the sheet shows under an empty caption
    QSet<QString> rowCaptions, hiddenRows;
    QHash<QString, QSet<QString>> besides;

    void Add(const preview::GridCopy &g)
    {
        QList<int> shownColumns;
        for (int c = g.FixedCols(); c < g.Cols(); ++c)
            if (g.ColWidth(c) != 0)
                shownColumns << c;
        const bool settings = g.FixedCols() >= 1 && shownColumns.size() == 1;
        for (int c : shownColumns) {
            bool empty = g.FixedRows() > 0;
            for (int r = 0; r < g.FixedRows(); ++r)
                empty = empty && Normal(g.TextMatrix(r, c)).isEmpty();
            emptyCaption = emptyCaption || empty;
        }
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) {
                const QString text = Normal(g.TextMatrix(r, c));
                const bool fixed = r < g.FixedRows() || c < g.FixedCols();
                if (!fixed) {
                    data.insert(text);
                    continue;
                }
                if (text.isEmpty() || g.ColWidth(c) == 0)
                    continue;
                captions.insert(text);
                if (!settings)
                    continue;
                if (r >= g.FixedRows() && c == g.FixedCols() - 1) {
                    if (g.RowHeight(r) == 0) {
                        hiddenRows.insert(text);
                    } else {
                        rowCaptions.insert(text);
                        besides[Normal(g.TextMatrix(r, shownColumns.first()))].insert(text);
                    }
                }
            }
    }
};

// The "label : value" pairs of a line: a colon outside brackets and not between two letters or digits
// ("12:30", "WW:WW", "??:30", "a:\x07b"). The
// label is the longest end of the text between the colon before (or the line start) and this colon
// that `known` knows, or else what follows the last two blanks there, or a leading "( 201)"; the
// value runs on to the next label, two blanks, a bracket or the line end.
struct Labelled {
    QString label, value;
    bool whole = false;               // the value ends at two blanks or the line end
    int valueStart = 0, valueEnd = 0; // where the value stands in the line
};
inline QList<Labelled> LabelsOf(const QString &line, const std::function<bool(const QString &)> &known)
{
    struct Place {
        int labelStart, colon;
        QString label;
    };
    QList<Place> places;
    int depth = 0, start = 0;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            depth = std::max(0, depth - 1);
        } else if (ch == QLatin1Char(':') && depth == 0) {
            // "??": a part not set; a control character (as stored, or as printed: "\x07") begins a part too.
            const auto timePart = [](QChar c) {
                return c.isLetterOrNumber() || c == QLatin1Char('?') || c == QLatin1Char('\\') || c.unicode() < 0x20;
            };
            if (i > 0 && i + 1 < line.size() && timePart(line[i - 1]) && timePart(line[i + 1]))
                continue; // a time or a label glued to its value
            int end = i;
            while (end > start && line[end - 1] == QLatin1Char(' '))
                --end;
            int from = -1;
            for (int k = start; k < end && from < 0; ++k)
                if ((k == start || line[k - 1] == QLatin1Char(' ') || line[k - 1] == QLatin1Char(')')) &&
                    line[k] != QLatin1Char(' ') && known(Normal(line.mid(k, end - k))))
                    from = k;
            if (from < 0) {
                const QString segment = line.mid(start, end - start);
                const int blanks = int(segment.lastIndexOf(QStringLiteral("  ")));
                const int first = segment.trimmed().startsWith(QLatin1Char('(')) ? int(segment.indexOf(QLatin1Char(')'))) : -1;
                from = start + (blanks >= 0 ? blanks + 2 : first >= 0 ? first + 1 : 0);
            }
            places.append({from, i, Normal(line.mid(from, std::max(0, end - from)))});
            start = i + 1;
        }
    }
    QList<Labelled> out;
    for (int p = 0; p < places.size(); ++p) {
        int from = places[p].colon + 1;
        while (from < line.size() && line[from] == QLatin1Char(' '))
            ++from;
        const int limit = p + 1 < places.size() ? places[p + 1].labelStart : int(line.size());
        int end = from;
        while (end < limit && line[end] != QLatin1Char('(') && !QStringView(line).mid(end).startsWith(QStringLiteral("  ")))
            ++end;
        const bool whole = end == int(line.size()) || QStringView(line).mid(end).startsWith(QStringLiteral("  "));
        out.append({places[p].label, Normal(line.mid(from, std::max(0, end - from))), whole, from, std::max(from, end)});
    }
    return out;
}

class LineChecks {
public:
    // The texts of the reference data: every caption (mmc_text) and every item text of `itemTables`.
    // `labels`: the language texts, which label lines besides the captions of the MMC.
    LineChecks(dao::Database &sheetInfo, const QStringList &itemTables, const QStringList &labels)
    {
        QStringList captions, items;
        for (dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text"), dao::Snapshot); !rs.EOF();
             rs.MoveNext()) {
            captions << rs.Value(QStringLiteral("text")).toString();
            captionsOf_[qint16(rs.Value(QStringLiteral("mmc_no")).toInt())].insert(Normal(captions.last()));
        }
        for (const QString &itemTable : itemTables)
            for (dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM ") + itemTable, dao::Snapshot);
                 !rs.EOF(); rs.MoveNext())
                items << rs.Value(QStringLiteral("text")).toString();
        Add(captions, items, labels);
    }
    LineChecks(const QStringList &captions, const QStringList &items, const QStringList &labels = {})
    {
        Add(captions, items, labels);
    }

    // Whether 255, 256 and 2550 are "not set" values printed as numbers (on a file where only bytes
    // hold 255, as a download or the net's unusual file).
    bool bytesUnset = false;
    // Whether the file holds ordinary values (a factory download): a line wider than the page is then
    // a fault, not a long value's.
    bool ordinaryValues = false;

    // What is wrong with one printed line (no line end in it), each fault a short phrase.
    // `view`: what the sheet of the MMC shows, for the labels; none: the labels are not checked.
    QStringList LineFaults(const QString &line, const SheetView *view = nullptr, bool valueLabels = false) const
    {
        QStringList faults;
        for (const QChar ch : line)
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
                faults << QStringLiteral("control byte");
                break;
            }
        const QString together = RunTogether(line, view ? view->mmc : qint16(0));
        if (!together.isEmpty())
            faults << QStringLiteral("columns run together at \"%1\"").arg(together);
        // Each number, and each run of numbers joined by points read without them ("327.67").
        static const QRegularExpression numbers(QStringLiteral("\\d+(?:\\.\\d+)*"));
        QSet<QString> unset = {QStringLiteral("32767"), QStringLiteral("32768"), QStringLiteral("327670")};
        if (bytesUnset)
            unset += {QStringLiteral("255"), QStringLiteral("256"), QStringLiteral("2550")};
        for (auto it = numbers.globalMatch(line); it.hasNext();) {
            const QString run = it.next().captured();
            QStringList parts = run.split(QLatin1Char('.'));
            if (parts.size() > 2)
                continue; // an address, whose bytes the sheets show as they are (255.255.255.0)
            if (parts.size() == 2)
                parts << parts.join(QString());
            // A number the sheet itself shows in a cell (or one computed from it, as entries are ten
            // blocks) is printed as the sheet shows it; so is a number that names a row (port 255 of a
            // sheet of 300 ports).
            // A sheet without a row (none on this model) cannot say how it would show a value.
            const auto shown = [&](const QString &n) {
                const QString base = n.startsWith(QStringLiteral("3276")) ? QStringLiteral("32767") : QStringLiteral("255");
                return view && (view->data.contains(n) || view->data.contains(base) || view->data.isEmpty() ||
                                view->rowCaptions.contains(n));
            };
            const auto found =
                std::find_if(parts.begin(), parts.end(), [&](const QString &n) { return unset.contains(n) && !shown(n); });
            if (found != parts.end()) {
                faults << QStringLiteral("\"not set\" printed as %1").arg(run);
                break;
            }
        }
        // On a line of entries labelled by station ("( 201) ..."), a value that runs into the next
        // entry's label: "( 202)    1( 203)".
        static const QRegularExpression stationLine(QStringLiteral("^\\s*\\(\\s*\\d+\\)")),
            intoLabel(QStringLiteral("(?:^|\\s)-?\\d+\\(\\s*\\d+\\)"));
        if (together.isEmpty() && stationLine.match(line).hasMatch())
            if (const QRegularExpressionMatch m = intoLabel.match(line); m.hasMatch())
                faults << QStringLiteral("a value runs into the next entry at \"%1\"").arg(m.captured().trimmed());
        if (view)
            faults << LabelFaults(line, *view, valueLabels);
        return faults;
    }

    // The faults of a page document, read in the lines it prints. A paragraph prints as its pieces
    // between line ends ("\r\n"); a piece wider than the page must print each of its entries (those
    // marked, or else its columns) whole on one line.
    QStringList PageFaults(const printer::PrintDoc &doc, const QString &where, const SheetView *view = nullptr) const
    {
        QStringList faults;
        const QFontMetricsF metrics(doc.TextFont());
        const double width = PrintableWidth(doc);
        const auto unpadded = [](QString text) {
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            return text;
        };
        QStringList layout;
        for (const QString &paragraph : doc.Paragraphs()) {
            for (const QString &piece : paragraph.split(QStringLiteral("\r\n"))) {
                if (metrics.horizontalAdvance(unpadded(printer::MarkedLines(piece).join(QString()))) <= width &&
                    !piece.contains(printer::LineMark))
                    continue;
                // The piece alone, as the document prints it.
                printer::PrintDoc alone = doc;
                alone.StartDoc();
                alone.AddParagraph(piece);
                alone.EndDoc();
                const QStringList printed = alone.Lines();
                // On a file of ordinary values a line fits the page.
                if (ordinaryValues && !piece.contains(printer::LineMark)) {
                    layout << QStringLiteral("%1: wider than the page on ordinary values (%2 characters): \"%3\"")
                                  .arg(where)
                                  .arg(unpadded(piece).size())
                                  .arg(Visible(printed.join(QLatin1Char('\n'))));
                    continue;
                }
                // What the page could not hold goes on indented as far as the line starts.
                const auto indent = [](const QString &line) {
                    return int(line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^ +"))).size());
                };
                if (!piece.contains(printer::LineMark) && printed.size() > 1 &&
                    std::any_of(printed.begin() + 1, printed.end(),
                                [&](const QString &l) { return indent(l) < indent(printed.first()); })) {
                    layout << QStringLiteral("%1: wider than the page, it goes on to the left of where it starts: \"%2\"")
                                  .arg(where, Visible(printed.join(QLatin1Char('\n'))));
                    continue;
                }
                // Its entries: those marked, or else its columns (texts two blanks or more apart).
                QStringList entries;
                if (piece.contains(printer::BreakMark)) {
                    QString flat = piece;
                    flat.replace(QRegularExpression(QStringLiteral("%1[^%2]*").arg(printer::LineMark, printer::BreakMark)),
                                 QString());
                    entries = flat.split(printer::BreakMark).mid(1);
                } else {
                    entries = piece.split(QRegularExpression(QStringLiteral(" {2,}")));
                }
                for (const QString &entry : entries) {
                    const QString text = entry.trimmed();
                    if (text.isEmpty() ||
                        std::any_of(printed.begin(), printed.end(), [&](const QString &l) { return l.contains(text); }))
                        continue;
                    layout << QStringLiteral("%1: wider than the page, an entry breaks across lines (%2 characters): \"%3\"")
                                  .arg(where)
                                  .arg(unpadded(printer::MarkedLines(piece).join(QString())).size())
                                  .arg(Visible(printed.join(QLatin1Char('\n'))));
                    break;
                }
            }
        }
        faults << layout;
        faults << PrintedLineFaults(doc.Lines(), where, view, true);
        return faults;
    }

    // The faults of a section of a text file, its lines ending in CR LF.
    QStringList FileFaults(const QString &section, const QString &where, const SheetView *view = nullptr) const
    {
        return PrintedLineFaults(section.split(QStringLiteral("\r\n")), where, view, false);
    }

    // The faults of printed lines, one after the other: each line's own, columns that drift, and a
    // stored text's or a caption's line end that ends a line.
    QStringList PrintedLineFaults(const QStringList &lines, const QString &where, const SheetView *view, bool preview) const
    {
        QStringList faults;
        const QStringList drift = Drift(lines), apart = LabelsApart(lines);
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            QStringList found = LineFaults(line, view, preview);
            if (!drift[i].isEmpty())
                found << drift[i];
            if (!apart[i].isEmpty())
                found << apart[i];
            if (i + 1 < lines.size()) {
                const QString end = line.trimmed(), next = lines[i + 1].trimmed();
                if (end.endsWith(QStringLiteral("Cr")) && next.startsWith(QStringLiteral("Lf")))
                    found << QStringLiteral("a stored text's line end ends the line");
                for (const auto &[first, second] : captionBreaks_)
                    if (end.endsWith(first) && next.startsWith(second)) {
                        found << QStringLiteral("the caption \"%1 / %2\" is split over two lines").arg(first, second);
                        break;
                    }
            }
            if (!found.isEmpty())
                faults << QStringLiteral("%1: %2: \"%3\"").arg(where, found.join(QStringLiteral(", ")), Visible(line));
        }
        return faults;
    }

    // Columns that drift: in a run of lines whose first label starts at one place (after the blanks and
    // an entry label "( 201)" that open the line), labels padded with blanks to one colon show that
    // their column has a width; a line of the run whose colon stands beyond it has a label too long
    // for the column ("Group Type : Linear" over "Member Log Out: No log out"). One phrase per line,
    // "" for none.
    static QStringList Drift(const QStringList &lines)
    {
        struct First {
            int start = -1, colon = -1;
            bool padded = false;
        };
        QList<First> firsts;
        for (const QString &line : lines) {
            First f;
            int i = 0;
            while (i < line.size() && line[i] == QLatin1Char(' '))
                ++i;
            if (i < line.size() && line[i] == QLatin1Char('(')) {
                const int close = int(line.indexOf(QLatin1Char(')'), i));
                i = close < 0 ? int(line.size()) : close + 1;
                while (i < line.size() && line[i] == QLatin1Char(' '))
                    ++i;
            }
            const int colon = int(line.indexOf(QLatin1Char(':'), i));
            const int bracket = int(line.indexOf(QLatin1Char('('), i));
            if (i < line.size() && colon > i && (bracket < 0 || bracket > colon) && line[i].isLetter()) {
                f.start = i;
                f.colon = colon;
                f.padded = line[colon - 1] == QLatin1Char(' ') && colon >= 2 && line[colon - 2] == QLatin1Char(' ');
            }
            firsts << f;
        }
        QStringList out(lines.size());
        for (int a = 0; a < firsts.size();) {
            int b = a + 1;
            while (b < firsts.size() && firsts[a].start >= 0 && firsts[b].start == firsts[a].start)
                ++b;
            QSet<int> widths;
            for (int k = a; k < b; ++k)
                if (firsts[k].padded)
                    widths.insert(firsts[k].colon);
            const int padded = widths.size() == 1 ? *widths.begin() : -1;
            if (padded >= 0)
                for (int k = a; k < b; ++k)
                    if (firsts[k].colon > padded)
                        out[k] = QStringLiteral("the first column drifts (its colon at %1, the column's at %2)")
                                     .arg(firsts[k].colon + 1)
                                     .arg(padded + 1);
            a = b;
        }
        return out;
    }

    // Columns that do not line up: a line that labels the same values in the same order as a line
    // before it ("Ring:", "Speaker:", ...) has each label where that line has it ("Ring:1  Speaker:
    // Handset:78 Hold:2" over "Ring:   Speaker:78 Handset:2  Hold:254"). One phrase per line, "" for none.
    static QStringList LabelsApart(const QStringList &lines)
    {
        static const QRegularExpression label(
            QStringLiteral("(?:^|(?<=[\\s)]))([A-Za-z][A-Za-z0-9-]*(?:[ _][A-Za-z][A-Za-z0-9-]*)*) ?:"));
        QStringList out(lines.size());
        QHash<QString, QPair<int, QList<int>>> seen; // the labels of a line -> the last line with them, their places
        for (int i = 0; i < lines.size(); ++i) {
            QStringList words;
            QList<int> places;
            for (auto it = label.globalMatch(lines[i]); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                words << m.captured(1);
                places << int(m.capturedStart(1));
            }
            if (words.size() < 2)
                continue;
            const QString key = words.join(QLatin1Char('|'));
            const auto before = seen.constFind(key);
            if (before != seen.cend() && before->second != places)
                for (int k = 0; k < words.size(); ++k)
                    if (places[k] != before->second[k]) {
                        out[i] = QStringLiteral("the columns do not line up (\"%1\" at %2, at %3 on line %4)")
                                     .arg(words[k])
                                     .arg(places[k] + 1)
                                     .arg(before->second[k] + 1)
                                     .arg(before->first + 1);
                        break;
                    }
            seen.insert(key, {i, places});
        }
        return out;
    }

    // What is wrong with the labels of a line, by what the sheet shows.
    // `valueLabels`: whether a label that reads as a data cell of the sheet is a fault (the preview's
    // labels are the grid's captions; the print file labels entries by their stored names too).
    QStringList LabelFaults(const QString &line, const SheetView &view, bool valueLabels) const
    {
        // A caption holding a colon ("Busy: Next Group") is one label.
        QString text = line;
        for (const QString &caption : colonCaptions_)
            text.replace(caption, QString(caption).replace(QLatin1Char(':'), QChar(0x2236)));
        const auto known = [&](const QString &label) {
            const QString l = QString(label).replace(QChar(0x2236), QLatin1Char(':'));
            return view.captions.contains(l) || view.hiddenRows.contains(l) || labels_.contains(l) ||
                   captionsOf_.value(view.mmc).contains(l);
        };
        QStringList faults;
        const QList<Labelled> pairs = LabelsOf(text, known);
        // A number as label reads as data when labels of the line are their own values ("1: 1  1: 1"),
        // as where labels were read from the first row of data; else it may count places ("0: 0  1: 3").
        const bool copied = std::count_if(pairs.begin(), pairs.end(), [](const Labelled &l) { return l.label == l.value; }) >= 2;
        for (Labelled l : pairs) {
            bool number = false;
            l.label.toInt(&number);
            l.label.replace(QChar(0x2236), QLatin1Char(':'));
            l.value.replace(QChar(0x2236), QLatin1Char(':'));
            const QSet<QString> owners = view.besides.value(l.value);
            if (l.label.isEmpty()) {
                if (!view.emptyCaption)
                    faults << QStringLiteral("empty label");
            } else if (valueLabels && !known(l.label) && view.data.contains(l.label) && (!number || copied)) {
                faults << QStringLiteral("a value as label \"%1\"").arg(l.label);
            } else if (view.hiddenRows.contains(l.label) && !view.rowCaptions.contains(l.label) && l.whole && Distinct(l.value) &&
                       owners.size() == 1) {
                faults
                    << QStringLiteral("label \"%1\" where the sheet shows \"%2\" for this value").arg(l.label, *owners.begin());
            }
        }
        return faults;
    }

    // The first place where a text of the reference data touches its neighbour, shown with the
    // characters round it; "" when there is none.
    // `mmc`: the MMC printed, whose own captions may open a value in brackets ("Tone(     )").
    QString RunTogether(const QString &line, qint16 mmc = 0) const
    {
        for (int p = 0; p + 3 <= line.size(); ++p) {
            if (p > 0 && line[p - 1].isLetter())
                continue; // texts start at a word
            const auto found = starts_.constFind(line.mid(p, 3));
            if (found == starts_.cend())
                continue;
            for (const QString &text : *found) {
                if (QStringView(line).mid(p, text.size()) != text)
                    continue;
                const int end = p + int(text.size());
                const QChar last = text.back();
                bool touches = false;
                if (end < line.size()) {
                    const QChar next = line[end];
                    // A digit after a letter numbers the text ("Member2", "Tenant1"); after a digit or
                    // a point it continues the number ("Entry 1" of "Entry 10", "No.2"); a small letter
                    // after a letter continues the word.
                    // "(" after a caption opens its value ("Day Start(None)"), or a unit ("(sec)");
                    // after an item text the next column ("All calls allowed( 702)").
                    const bool opensEntry = next == QLatin1Char('(') && end + 1 < line.size() && !line[end + 1].isLower() &&
                                            items_.contains(text) && !captionsOf_.value(mmc).contains(text);
                    touches = opensEntry || next.isUpper() || (next.isDigit() && last == QLatin1Char(')')) ||
                              (next.isLower() && !last.isLetter());
                }
                if (p > 0 && text.front().isLetter() && line[p - 1].isDigit())
                    touches = true;
                if (touches)
                    return line.mid(std::max(0, p - 6), text.size() + 12);
                break; // the longest text starting here decides
            }
        }
        return QString();
    }

private:
    // A value that names itself: not empty, not a small number that many fields hold by chance.
    static bool Distinct(const QString &value)
    {
        bool number = false;
        value.toInt(&number);
        return value.size() >= 4 && !number;
    }

    void Add(const QStringList &captions, const QStringList &items, const QStringList &labels)
    {
        const auto usable = [](const QString &t) {
            return t.size() >= 3 && std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isLetter(); }) &&
                   std::none_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() < 0x20; });
        };
        QSet<QString> all;
        for (const QStringList *texts : {&captions, &items})
            for (const QString &text : *texts) {
                // A caption of several lines prints joined by a blank, or line by line.
                QStringList pieces = text.split(QLatin1Char('\n'));
                if (pieces.size() > 1)
                    pieces << text.simplified();
                for (const QString &piece : pieces) {
                    const QString t = piece.trimmed();
                    if (usable(t)) {
                        all.insert(t);
                        if (texts == &items)
                            items_.insert(t);
                    }
                }
            }
        for (const QString &t : all)
            starts_[t.left(3)].append(t);
        for (QStringList &list : starts_)
            std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        for (const QString &text : labels)
            labels_.insert(Normal(text));
        labels_.remove(QString());
        for (const QString &caption : captions) {
            if (Normal(caption).contains(QLatin1Char(':')) && !Normal(caption).startsWith(QLatin1Char(':')))
                colonCaptions_ << Normal(caption);
            QStringList pieces = caption.split(QLatin1Char('\n'));
            for (QString &piece : pieces)
                piece = piece.trimmed();
            pieces.removeAll(QString());
            for (int i = 0; i + 1 < pieces.size(); ++i)
                captionBreaks_.insert({pieces[i], pieces[i + 1]});
        }
        colonCaptions_.removeDuplicates();
    }

    QHash<QString, QStringList> starts_;
    QSet<QString> items_;                     // the texts of starts_ that are item texts
    QSet<QString> labels_;                    // the language texts, as compared
    QHash<qint16, QSet<QString>> captionsOf_; // the captions of each MMC, as compared
    QStringList colonCaptions_;
    QSet<std::pair<QString, QString>> captionBreaks_; // the lines of each caption of several, in pairs
};

} // namespace outputnet
