#pragma once
// A text document of pages: header and footer in three "|" parts (left, centre, right; "%d" stands
// for the page number), then one paragraph after another in a fixed-pitch font. A paragraph is one
// printed line, broken only where it is wider than the page; a paragraph ending in "\r\n" is followed
// by an empty line. The document knows nothing of what it prints: the preview of a sheet, a report or
// a log hand it lines.
//
// A paragraph made of entries marks where each entry begins (BreakMark) and may mark where a line of
// its entries ends (LineMark, followed by the text that starts the next line): a paragraph of
// several such lines. When every one of its lines fits the page, it prints as marked. Otherwise its
// entries fill each line as far as the page allows, one blank apart where an entry ends without one,
// and an entry that does not fit starts the next line whole, after as many blanks as the text before
// the paragraph's first entry is wide; an entry wider than a line of its own breaks as a paragraph
// without marks does: between two columns (after the last run of blanks that fits, when that keeps
// at least half the line), else after its last blank that fits. The marks are never printed.
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace printer {

// Splits a header or footer text at its first two "|" into left, centre and right, and puts the page
// number in place of every "%d". Missing parts are empty.
struct HeaderParts {
    QString left, centre, right;
};
HeaderParts SplitHeader(const QString &text, int page);

// The fixed-pitch family the documents use: Liberation Mono when the system has it, else the family
// that the system gives for a fixed-pitch request.
QString FixedPitchFamily();

inline constexpr QChar BreakMark = QChar(0x1F);
inline constexpr QChar LineMark = QChar(0x1E);
// The lines of a paragraph as marked, without its marks (a paragraph without LineMark is one line).
QStringList MarkedLines(const QString &paragraph);

class PrintDoc {
public:
    PrintDoc();

    // ---- settings (kept from one document to the next)
    QString Header;
    QString Footer;
    double TextPointSize = 9.75;
    double HeaderPointSize = 12;
    int MarginLeft = 700, MarginTop = 1000, MarginRight = 700, MarginBottom = 1000; // twips
    int LineSpacing = 130;                                                          // per cent of the font's single line spacing
    bool PageBorder = true;                                                         // rules round the text area of every page
    int Flags = 0; // a setting the callers give before each document; not used for drawing

    // Paper size, orientation and the margins above (A4 portrait at first), as the page set-up shows
    // them; setting a layout takes its paper and its margins.
    QPageLayout PageLayout() const;
    void SetPageLayout(const QPageLayout &layout);

    // ---- building
    void StartDoc(); // discards the document built before
    void AddParagraph(const QString &text);
    void EndDoc();
    bool Building() const { return building_; }
    const QStringList &Paragraphs() const { return paragraphs_; }

    // ---- pages (paginated on demand with the current settings)
    // 0 before the first document; a document without lines has one page (header and footer).
    int PageCount() const;
    // The printed lines of page `page` (1-based); empty outside the document.
    QStringList PageLines(int page) const;
    // Every printed line of the document in order, one per line of the pages.
    QStringList Lines() const;

    // ---- output
    // Paints page `page` (1-based) on a painter whose device is the whole sheet of paper.
    void PaintPage(QPainter &painter, int page) const;
    // Paints every page on the device, starting a new page between them. False when the painter
    // could not start (no printer, a file that cannot be written).
    bool PaintAll(QPagedPaintDevice &device) const;
    // Writes the pages as a PDF file: whole or not at all (a temporary file beside the target replaces
    // it at the end). False with `error` set when that failed; the earlier file is then left as it was.
    bool WritePdf(const QString &path, QString *error = nullptr) const;

    QFont TextFont() const;
    QFont HeaderFont() const;

private:
    void Paginate() const;

    QPageLayout layout_;
    QStringList paragraphs_;
    bool started_ = false;
    bool building_ = false;
    mutable bool paginated_ = false;
    mutable QList<QStringList> pages_;
};

} // namespace printer
