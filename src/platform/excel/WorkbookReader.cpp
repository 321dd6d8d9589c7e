#include "platform/excel/WorkbookReader.h"

#include "platform/excel/BookFormats.h"
#include "platform/runtime/PathKind.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QSet>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace excel {

void NotAWorkbook(const QString &path, const QString &why)
{
    throw ExcelError(ErrNotAWorkbook, QStringLiteral("\"%1\" cannot be read as a workbook (%2).").arg(path, why));
}

void Unreadable(const QString &what)
{
    throw ExcelError(ErrUnreadable, what);
}

void ResultNotKept(const QString &sheet, int row, int col)
{
    Unreadable(QStringLiteral("Cell %1 of worksheet \"%2\" holds a formula whose result the workbook does not keep "
                              "(the program that wrote it does not calculate). Open the workbook in a spreadsheet "
                              "program, save it, and import it again.")
                   .arg(CellName(row, col), sheet));
}

void TextTooLong(const QString &where)
{
    Unreadable(QStringLiteral("%1 holds a text of more than %2 characters; a cell holds at most %2. The workbook is not read.")
                   .arg(where, QLocale(QLocale::English).toString(MaxCellText)));
}

void TooManySheets(const QString &path, qint64 count)
{
    Unreadable(QStringLiteral("The workbook \"%1\" lists %2 worksheets; a workbook of at most %3 can be read.")
                   .arg(path)
                   .arg(count)
                   .arg(MaxSheets));
}

namespace {

// A name that stands for no file of data is refused before anything opens it: opening a named pipe
// would wait until another program writes into it.
void RefuseIfNoFile(const QString &path)
{
    switch (runtime::KindOfPath(path)) {
    case runtime::PathKind::Nothing:
    case runtime::PathKind::File: return;
    case runtime::PathKind::Folder: NotAWorkbook(path, QStringLiteral("it is a folder, not a file"));
    case runtime::PathKind::NamedPipe: NotAWorkbook(path, QStringLiteral("it is a named pipe, not a file"));
    case runtime::PathKind::Device: NotAWorkbook(path, QStringLiteral("it is a device, not a file"));
    case runtime::PathKind::Socket: NotAWorkbook(path, QStringLiteral("it is a socket, not a file"));
    }
}

constexpr int MaxRow = 1048576;
constexpr int MaxCol = 16384; // XFD

[[noreturn]] void InvalidReference(const QString &what)
{
    throw ExcelError(ErrInvalidReference, what);
}

QString Megabytes(qint64 bytes)
{
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

[[noreturn]] void TooLarge(const QString &part, qint64 bytes, qint64 limit)
{
    Unreadable(QStringLiteral("The part \"%1\" of the workbook inflates to more than %2 MB (%3 MB or more); a part may "
                              "take at most %2 MB. The workbook is not read.")
                   .arg(part, Megabytes(limit), Megabytes(bytes)));
}

// ---------------------------------------------------------------- .xlsx package

// The zip package of an .xlsx file, read through the system's minizip (the same library the
// workbook writer uses, so reader and writer share one set of zip functions in the program). It
// stays open while the workbook is read; one part at a time is inflated, as a stream.
class Package {
public:
    explicit Package(const QString &path) : zip_(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Package()
    {
        if (zip_)
            unzClose(zip_);
    }
    Package(const Package &) = delete;
    Package &operator=(const Package &) = delete;
    bool IsOpen() const { return zip_ != nullptr; }
    unzFile Zip() const { return zip_; }

private:
    unzFile zip_;
};

// One part of the package as a sequential device: no more than `limit` bytes are ever inflated, and a
// part whose declared size is larger is refused before inflating a byte. Parts are found by name
// without regard to case.
class PartDevice : public QIODevice {
public:
    PartDevice(const Package &package, const QString &name, qint64 limit = MaxPartBytes)
        : zip_(package.Zip()), name_(name), limit_(limit)
    {
        if (name_.startsWith(QLatin1Char('/')))
            name_.remove(0, 1);
    }
    ~PartDevice() override { Finish(); }

    // False when the package has no such part or it cannot be opened; a part declared larger than the
    // limit is refused.
    bool Start()
    {
        if (unzLocateFile(zip_, name_.toUtf8().constData(), 2) != UNZ_OK)
            return false;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        if (info.uncompressed_size > quint64(limit_))
            TooLarge(name_, qint64(info.uncompressed_size), limit_);
        if (unzOpenCurrentFile(zip_) != UNZ_OK)
            return false;
        current_ = true;
        return open(QIODevice::ReadOnly);
    }
    // Ends the part; false when its bytes did not inflate whole and sound (a damaged part).
    bool Finish()
    {
        if (!current_)
            return !failed_;
        current_ = false;
        const int closed = unzCloseCurrentFile(zip_);
        if (isOpen())
            close();
        // A part left before its end is not checked (its checksum covers all of it).
        return !failed_ && (!atEnd_ || closed == UNZ_OK);
    }
    bool isSequential() const override { return true; }
    bool Failed() const { return failed_; }
    qint64 Inflated() const { return inflated_; }
    const QString &Name() const { return name_; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (!current_ || failed_ || atEnd_)
            return failed_ ? -1 : 0;
        if (maxSize <= 0)
            return 0;
        const int n = unzReadCurrentFile(zip_, data, unsigned(qMin<qint64>(maxSize, 1 << 20)));
        if (n < 0) {
            failed_ = true;
            return -1;
        }
        if (n == 0)
            atEnd_ = true;
        inflated_ += n;
        if (inflated_ > limit_) {
            failed_ = true;
            tooLarge_ = true;
            return -1;
        }
        if (!ScanTexts(data, n)) {
            failed_ = true;
            tooLongText_ = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

public:
    // Raises the refusal of a part that went wrong while it was read.
    void RefuseIfFailed() const
    {
        if (tooLarge_)
            TooLarge(name_, inflated_, limit_);
        if (tooLongText_)
            TextTooLong(QStringLiteral("The part \"%1\" of the workbook").arg(name_));
        if (failed_)
            Unreadable(QStringLiteral("The part \"%1\" of the workbook is damaged (it does not inflate). The workbook "
                                      "is not read.")
                           .arg(name_));
    }

private:
    // The XML reader keeps a text whole until the markup after it comes, so the bytes of the text of
    // a <t> or <v> element (a cell's value or text) are counted here as they inflate: past what a text
    // of MaxCellText characters takes written out (ten bytes a character at the most, "&#x10FFFF;"),
    // false. The text of other elements is bounded by the part's limit.
    bool ScanTexts(const char *data, qint64 n)
    {
        constexpr qint64 MaxTextBytes = qint64(MaxCellText) * 10;
        for (qint64 i = 0; i < n; ++i) {
            const char ch = data[i];
            switch (scan_) {
            case Scan::Content:
                if (ch == '<') {
                    scan_ = Scan::Name;
                    tagName_.clear();
                    closing_ = false;
                    slash_ = false;
                    textBytes_ = 0;
                } else if (inText_ && ++textBytes_ > MaxTextBytes) {
                    return false;
                }
                break;
            case Scan::Name:
                if (ch == '/' && tagName_.isEmpty() && !closing_) {
                    closing_ = true;
                } else if (ch == '>' || ch == '/' || ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
                    scan_ = Scan::Tag;
                    --i; // the tag ends or goes on with its attributes
                } else if (tagName_.size() < 16) {
                    tagName_ += ch;
                    if (ch == ':')
                        tagName_.clear(); // a prefix
                }
                break;
            case Scan::Tag:
                if (quote_) {
                    if (ch == quote_)
                        quote_ = 0;
                } else if (ch == '"' || ch == '\'') {
                    quote_ = ch;
                } else if (ch == '>') {
                    if (tagName_ == "t" || tagName_ == "v")
                        inText_ = !closing_ && !slash_;
                    scan_ = Scan::Content;
                } else {
                    slash_ = ch == '/';
                }
                break;
            }
        }
        return true;
    }

    enum class Scan { Content, Name, Tag };
    Scan scan_ = Scan::Content;
    QByteArray tagName_;
    bool closing_ = false;
    bool slash_ = false;
    char quote_ = 0;
    bool inText_ = false;
    qint64 textBytes_ = 0;
    bool tooLongText_ = false;

    unzFile zip_;
    QString name_;
    qint64 limit_;
    bool current_ = false;
    bool failed_ = false;
    bool tooLarge_ = false;
    bool atEnd_ = false;
    qint64 inflated_ = 0;
};

// The XML of a part, read as a stream whose elements may nest at most MaxXmlDepth deep: the reader
// keeps every open element, so a part nested millions deep (a small file) would take gigabytes
// before its end came. Every element is entered and left through Next, Skip and ElementText, which
// count the depth and refuse the part, by name, the moment it goes deeper.
class PartXml : private QXmlStreamReader {
public:
    explicit PartXml(PartDevice &part) : QXmlStreamReader(&part), part_(part) {}
    using QXmlStreamReader::atEnd;
    using QXmlStreamReader::attributes;
    using QXmlStreamReader::errorString;
    using QXmlStreamReader::hasError;
    using QXmlStreamReader::isEndElement;
    using QXmlStreamReader::isStartElement;
    using QXmlStreamReader::lineNumber;
    using QXmlStreamReader::name;

    void Next()
    {
        readNext();
        if (isStartElement() && ++depth_ > MaxXmlDepth)
            Unreadable(QStringLiteral("The part \"%1\" of the workbook nests its elements deeper than %2 levels (line %3); a "
                                      "workbook nests them far less. The workbook is not read.")
                           .arg(part_.Name())
                           .arg(MaxXmlDepth)
                           .arg(lineNumber()));
        else if (isEndElement())
            --depth_;
    }
    // Leaves the element just entered, with all it holds.
    void Skip()
    {
        const int depth = depth_;
        while (depth_ >= depth && !atEnd())
            Next();
    }
    // The text of the element just entered; the element is left (an element inside it breaks the part).
    QString ElementText()
    {
        QString text = readElementText();
        if (isEndElement())
            --depth_;
        return text;
    }

private:
    PartDevice &part_;
    int depth_ = 0;
};

// The part refused because its XML is broken, named.
[[noreturn]] void BrokenPart(const PartDevice &part, const PartXml &reader)
{
    part.RefuseIfFailed();
    Unreadable(QStringLiteral("The part \"%1\" of the workbook is damaged (line %2: %3). The workbook is not read.")
                   .arg(part.Name())
                   .arg(reader.lineNumber())
                   .arg(reader.errorString()));
}

// Ends a part read as a stream: refused when it failed to inflate, its XML broke, or its bytes were
// not whole and sound.
void EndStreamedPart(PartDevice &part, const PartXml &reader)
{
    if (reader.hasError())
        BrokenPart(part, reader);
    part.RefuseIfFailed();
    if (!part.Finish())
        BrokenPart(part, reader);
}

// The relationship targets of a .rels part that `keep` wants (by id and target), resolved against
// the folder of the part they serve; nothing when the package has no such part.
template <class Keep>
QHash<QString, QString> Relationships(const Package &package, const QString &name, const QString &baseFolder, Keep keep)
{
    QHash<QString, QString> targets;
    PartDevice part(package, name, MaxListBytes);
    if (!part.Start())
        return targets;
    PartXml reader(part);
    while (!reader.atEnd()) {
        reader.Next();
        if (!reader.isStartElement() || reader.name() != QLatin1String("Relationship"))
            continue;
        const QString id = reader.attributes().value(QLatin1String("Id")).toString();
        QString target = reader.attributes().value(QLatin1String("Target")).toString();
        if (target.startsWith(QLatin1Char('/')))
            target.remove(0, 1);
        else
            target = QDir::cleanPath(baseFolder + target);
        if (keep(id, target))
            targets.insert(id, target);
    }
    EndStreamedPart(part, reader);
    return targets;
}

// A text as a workbook keeps it, with the characters XML cannot hold written "_xHHHH_" (their
// UTF-16 code in hexadecimal; "_x005F_" is the "_" of a text that holds such a sequence itself).
QString DecodedText(const QString &text)
{
    const qsizetype first = text.indexOf(QLatin1String("_x"));
    if (first < 0)
        return text;
    const auto hex = [](QChar c) { return std::isxdigit(c.unicode() < 128 ? int(c.unicode()) : 0) != 0; };
    QString out = text.left(first);
    for (qsizetype i = first; i < text.size();) {
        if (i + 7 <= text.size() && text[i] == u'_' && text[i + 1] == u'x' && text[i + 6] == u'_' && hex(text[i + 2]) &&
            hex(text[i + 3]) && hex(text[i + 4]) && hex(text[i + 5])) {
            out += QChar(text.mid(i + 2, 4).toUShort(nullptr, 16));
            i += 7;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The text of an <si> or <is> element: its <t> and the <t> of its runs, without phonetic runs.
QString InlineText(PartXml &reader)
{
    QString text;
    const QString end = reader.name().toString();
    int phonetic = 0;
    while (!reader.atEnd()) {
        reader.Next();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (reader.name() == QLatin1String("t") && phonetic == 0)
                text += reader.ElementText();
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("rPh"))
                --phonetic;
            else if (reader.name() == end)
                break;
        }
    }
    return DecodedText(text);
}

bool IsTrue(QStringView v)
{
    return v == QLatin1String("1") || v == QLatin1String("true");
}

// A cell of the rectangle as the sheet part gives it, before the shared strings and the number
// formats are known.
struct RawCell {
    enum Kind { Text, Number, Shared } kind = Text;
    int row = 0; // 1-based in the worksheet
    int col = 0;
    QString text;
    double number = 0;
    int index = 0;      // style (Number) or shared string (Shared)
    bool error = false; // an error value
};

class XlsxBook : public WorkbookReader::Book {
public:
    explicit XlsxBook(const QString &file) : package_(file) { path = file; }

    void ReadStructure()
    {
        if (!package_.IsOpen())
            NotAWorkbook(path, QStringLiteral("the package cannot be opened"));
        QString workbookPart = QStringLiteral("xl/workbook.xml");
        const auto isWorkbook = [](const QString &, const QString &target) {
            return target.endsWith(QLatin1String("workbook.xml"), Qt::CaseInsensitive);
        };
        for (const QString &target : Relationships(package_, QStringLiteral("_rels/.rels"), QString(), isWorkbook))
            workbookPart = target;

        // The worksheets, streamed: no more than MaxSheets names are kept, each of at most MaxSheetName
        // characters.
        QStringList ids;
        qint64 count = 0;
        {
            PartDevice part(package_, workbookPart, MaxListBytes);
            if (!part.Start())
                NotAWorkbook(path, QStringLiteral("it holds no workbook part"));
            PartXml reader(part);
            while (!reader.atEnd()) {
                reader.Next();
                if (!reader.isStartElement())
                    continue;
                if (reader.name() == QLatin1String("workbookPr")) {
                    date1904_ = IsTrue(reader.attributes().value(QLatin1String("date1904")));
                    continue;
                }
                if (reader.name() != QLatin1String("sheet") || ++count > MaxSheets)
                    continue;
                const QStringView name = reader.attributes().value(QLatin1String("name"));
                if (name.size() > MaxSheetName)
                    Unreadable(QStringLiteral("Worksheet %1 of the workbook \"%2\" has a name of %3 characters; a worksheet "
                                              "name may have at most %4. The workbook is not read.")
                                   .arg(count)
                                   .arg(path)
                                   .arg(name.size())
                                   .arg(MaxSheetName));
                QString id;
                for (const QXmlStreamAttribute &attribute : reader.attributes())
                    if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
                        id = attribute.value().toString();
                names << name.toString();
                ids << id;
            }
            if (reader.hasError()) {
                part.RefuseIfFailed();
                NotAWorkbook(path, reader.errorString());
            }
            EndStreamedPart(part, reader);
        }
        if (count > MaxSheets)
            TooManySheets(path, count);

        const int slash = workbookPart.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QString() : workbookPart.left(slash + 1);
        const QString relsPart = folder + QStringLiteral("_rels/") + workbookPart.mid(slash + 1) + QStringLiteral(".rels");
        const QSet<QString> wanted(ids.cbegin(), ids.cend());
        const auto isWanted = [&](const QString &id, const QString &target) {
            return wanted.contains(id) || target.endsWith(QLatin1String("sharedStrings.xml"), Qt::CaseInsensitive) ||
                   target.endsWith(QLatin1String("styles.xml"), Qt::CaseInsensitive);
        };
        const QHash<QString, QString> targets = Relationships(package_, relsPart, folder, isWanted);
        for (const QString &id : ids)
            sheetParts_ << targets.value(id);
        for (const QString &target : targets) {
            if (target.endsWith(QLatin1String("sharedStrings.xml"), Qt::CaseInsensitive))
                sharedPart_ = target;
            else if (target.endsWith(QLatin1String("styles.xml"), Qt::CaseInsensitive))
                stylesPart_ = target;
        }
    }

    QList<Cell> ReadCells(int sheet, const CellRange &range, const CellBounds &) override
    {
        const QList<RawCell> raw = SheetCells(sheet, range);
        QSet<int> wanted;
        bool styled = false;
        for (const RawCell &cell : raw) {
            if (cell.kind == RawCell::Shared)
                wanted.insert(cell.index);
            else if (cell.kind == RawCell::Number && cell.index > 0)
                styled = true;
        }
        const QHash<int, QString> shared = wanted.isEmpty() ? QHash<int, QString>() : SharedStrings(wanted);
        const QSet<int> dateStyles = styled ? DateStyles() : QSet<int>();

        QList<Cell> cells;
        for (const RawCell &cell : raw) {
            QString text;
            switch (cell.kind) {
            case RawCell::Text: text = cell.text; break;
            case RawCell::Number:
                text = dateStyles.contains(cell.index) ? DateText(cell.number, date1904_) : NumberText(cell.number);
                break;
            case RawCell::Shared: {
                const auto it = shared.constFind(cell.index);
                if (it == shared.constEnd())
                    NoSuchSharedString(names[sheet], {cell.row, cell.col}, QString::number(cell.index));
                text = *it;
                break;
            }
            }
            if (!text.isEmpty())
                cells.append({cell.row, cell.col, text, cell.error});
        }
        // A writer may give a row's cells out of order; of a cell given twice the last counts.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const Cell &a, const Cell &b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
        QList<Cell> once;
        for (Cell &cell : cells) {
            if (!once.isEmpty() && once.last().row == cell.row && once.last().col == cell.col)
                once.last() = std::move(cell);
            else
                once.append(std::move(cell));
        }
        return once;
    }

private:
    // A cell that names a shared string the workbook's part does not hold (`named` as the cell gives
    // it): the workbook is damaged.
    [[noreturn]] void NoSuchSharedString(const QString &sheet, const CellRef &at, const QString &named) const
    {
        Unreadable(QStringLiteral("Cell %1 of worksheet \"%2\" names shared string %3, which the part \"%4\" of the "
                                  "workbook does not hold: the workbook \"%5\" is damaged. The workbook is not read.")
                       .arg(CellName(at.row, at.col), sheet, named,
                            sharedPart_.isEmpty() ? QStringLiteral("xl/sharedStrings.xml") : sharedPart_, path));
    }

    // Streams the sheet part up to the first row below the rectangle and keeps the cells inside it.
    QList<RawCell> SheetCells(int sheet, const CellRange &range)
    {
        const QString &name = names[sheet];
        PartDevice part(package_, sheetParts_[sheet]);
        if (sheetParts_[sheet].isEmpty() || !part.Start())
            Unreadable(QStringLiteral("The workbook has no part for worksheet \"%1\". The workbook is not read.").arg(name));
        QList<RawCell> cells;
        PartXml reader(part);
        int row = 0;
        int lastCol = 0;
        bool past = false;
        while (!past && !reader.atEnd()) {
            reader.Next();
            if (!reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("row")) {
                const int r = reader.attributes().value(QLatin1String("r")).toInt();
                row = r > 0 ? r : row + 1;
                lastCol = 0;
                if (row > range.bottomRight.row)
                    past = true; // rows come in order: nothing of the rectangle follows
                else if (row < range.topLeft.row)
                    reader.Skip();
                continue;
            }
            if (reader.name() != QLatin1String("c"))
                continue;
            CellRef at;
            if (!ParseCellRef(reader.attributes().value(QLatin1String("r")).toString(), at))
                at = {row, lastCol + 1};
            lastCol = at.col;
            if (!range.Contains(at.row, at.col)) {
                reader.Skip();
                continue;
            }
            if (std::optional<RawCell> cell = ReadCell(reader, name, at)) {
                cell->row = at.row;
                cell->col = at.col;
                cells << *cell;
            }
        }
        EndStreamedPart(part, reader);
        return cells;
    }

    // One <c> element; nothing for an empty cell. A formula without its result is refused.
    std::optional<RawCell> ReadCell(PartXml &reader, const QString &sheet, const CellRef &at)
    {
        const QString type = reader.attributes().value(QLatin1String("t")).toString();
        const int style = reader.attributes().value(QLatin1String("s")).toInt();
        QString value;
        QString inlineText;
        bool hasValue = false;
        bool hasInline = false;
        bool formula = false;
        while (!reader.atEnd()) {
            reader.Next();
            if (reader.isEndElement() && reader.name() == QLatin1String("c"))
                break;
            if (!reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("v")) {
                value = reader.ElementText();
                hasValue = true;
            } else if (reader.name() == QLatin1String("is")) {
                inlineText = InlineText(reader);
                hasInline = true;
            } else if (reader.name() == QLatin1String("f")) {
                formula = true;
                reader.Skip();
            } else {
                reader.Skip();
            }
        }
        RawCell cell;
        if (type == QLatin1String("inlineStr")) {
            if (!hasInline)
                return std::nullopt;
            cell.text = inlineText;
            return cell;
        }
        if (type == QLatin1String("str")) { // a formula's text: an empty one is a result too
            if (!hasValue && formula)
                ResultNotKept(sheet, at.row, at.col);
            cell.text = DecodedText(value);
            return cell;
        }
        if (!hasValue || value.trimmed().isEmpty()) {
            if (formula)
                ResultNotKept(sheet, at.row, at.col);
            return std::nullopt;
        }
        if (type == QLatin1String("s")) {
            cell.kind = RawCell::Shared;
            // The number of a shared string, written in digits; anything else (a fraction, a number
            // beyond any table, a word) names no string: the workbook is damaged.
            const QString index = value.trimmed();
            bool whole =
                !index.isEmpty() && std::all_of(index.cbegin(), index.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
            cell.index = whole ? index.toInt(&whole) : 0;
            if (!whole)
                NoSuchSharedString(sheet, at,
                                   QLatin1Char('"') + (index.size() > 20 ? index.left(17) + QStringLiteral("...") : index) +
                                       QLatin1Char('"'));
        } else if (type == QLatin1String("b")) {
            cell.text = IsTrue(value.trimmed()) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (type == QLatin1String("e")) {
            cell.text = value;
            cell.error = true;
        } else if (type == QLatin1String("d")) {
            const QDateTime when = QDateTime::fromString(value.trimmed(), Qt::ISODate);
            if (when.isValid())
                cell.text = when.time() == QTime(0, 0) ? when.date().toString(Qt::ISODate)
                                                       : when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            else
                cell.text = value;
        } else {
            bool ok = false;
            const double number = value.trimmed().toDouble(&ok);
            if (!ok) {
                cell.text = value;
            } else {
                cell.kind = RawCell::Number;
                cell.number = number;
                cell.index = style;
            }
        }
        return cell;
    }

    // The wanted strings of the shared-strings part, by index. The whole part is read: a broken
    // part is refused wherever it breaks.
    QHash<int, QString> SharedStrings(const QSet<int> &wanted)
    {
        QHash<int, QString> strings;
        if (sharedPart_.isEmpty())
            return strings;
        PartDevice part(package_, sharedPart_);
        if (!part.Start())
            return strings;
        PartXml reader(part);
        int index = 0;
        while (!reader.atEnd()) {
            reader.Next();
            if (!reader.isStartElement() || reader.name() != QLatin1String("si"))
                continue;
            if (wanted.contains(index))
                strings.insert(index, InlineText(reader));
            else
                reader.Skip();
            ++index;
        }
        EndStreamedPart(part, reader);
        return strings;
    }

    // The cell styles (indexes into cellXfs) whose number format shows a date or a time.
    QSet<int> DateStyles()
    {
        QSet<int> styles;
        if (stylesPart_.isEmpty())
            return styles;
        PartDevice part(package_, stylesPart_);
        if (!part.Start())
            return styles;
        PartXml reader(part);
        QHash<int, bool> customDate; // numFmtId -> shows a date
        bool inCellXfs = false;
        int xf = 0;
        while (!reader.atEnd()) {
            reader.Next();
            if (reader.isEndElement() && reader.name() == QLatin1String("cellXfs"))
                inCellXfs = false;
            if (!reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("numFmt")) {
                customDate.insert(reader.attributes().value(QLatin1String("numFmtId")).toInt(),
                                  IsDateFormatCode(reader.attributes().value(QLatin1String("formatCode")).toString()));
            } else if (reader.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && reader.name() == QLatin1String("xf")) {
                const int id = reader.attributes().value(QLatin1String("numFmtId")).toInt();
                if (customDate.contains(id) ? customDate.value(id) : IsBuiltInDateFormat(id))
                    styles.insert(xf);
                ++xf;
                reader.Skip();
            }
        }
        EndStreamedPart(part, reader);
        return styles;
    }

    Package package_;
    QStringList sheetParts_;
    QString sharedPart_;
    QString stylesPart_;
    bool date1904_ = false;
};

} // namespace

std::unique_ptr<WorkbookReader::Book> OpenXlsx(const QString &path)
{
    auto book = std::make_unique<XlsxBook>(path);
    book->ReadStructure();
    return book;
}

// ---------------------------------------------------------------- references, numbers and dates

bool ParseCellRef(const QString &text, CellRef &ref)
{
    int i = 0;
    const int n = text.size();
    if (i < n && text[i] == QLatin1Char('$'))
        ++i;
    int col = 0;
    int letters = 0;
    while (i < n && text[i].isLetter() && text[i].unicode() < 128) {
        col = col * 26 + (text[i].toUpper().unicode() - 'A' + 1);
        ++i;
        if (++letters > 3)
            return false;
    }
    if (letters == 0 || col > MaxCol)
        return false;
    if (i < n && text[i] == QLatin1Char('$'))
        ++i;
    qint64 row = 0;
    int digits = 0;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        row = row * 10 + (text[i].unicode() - '0');
        ++i;
        if (++digits > 7)
            return false;
    }
    if (digits == 0 || i != n || row < 1 || row > MaxRow)
        return false;
    ref = {int(row), col};
    return true;
}

QString CellName(int row, int col)
{
    QString letters;
    for (int c = col; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

QString NumberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 15);
    return text.toUpper(); // 1e-05 -> 1E-05
}

QString DateText(double serial, bool date1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466) // beyond 9999-12-31
        return NumberText(serial);
    qint64 seconds = qint64(std::llround(serial * 86400.0));
    const qint64 days = seconds / 86400;
    seconds %= 86400;
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    const QString clock = time.toString(QStringLiteral("HH:mm:ss"));
    if (days == 0 && !date1904)
        return clock;
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 61) // the spreadsheet's day 60 is a 29 February 1900 that never was
        date = QDate(1899, 12, 30).addDays(days);
    else
        date = QDate(1899, 12, 31).addDays(days);
    const QString day = date.toString(Qt::ISODate);
    return seconds == 0 ? day : day + QLatin1Char(' ') + clock;
}

bool IsDateFormatCode(const QString &code)
{
    bool quoted = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar ch = code[i];
        if (quoted) {
            quoted = ch != QLatin1Char('"');
            continue;
        }
        switch (ch.unicode()) {
        case '"': quoted = true; break;
        case '\\':
        case '_':
        case '*': ++i; break; // the next character is shown, or is a fill or a space width
        case '[': {
            const int end = code.indexOf(QLatin1Char(']'), i);
            if (end < 0)
                return false;
            const QString inside = code.mid(i + 1, end - i - 1).toLower();
            if (!inside.isEmpty() && (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's') &&
                inside.count(inside[0]) == inside.size())
                return true; // elapsed time
            i = end;
            break;
        }
        default:
            if (QStringLiteral("dmyhsDMYHS").contains(ch))
                return true;
            if (ch == QLatin1Char(';'))
                return false; // the format of positive numbers ends here
            break;
        }
    }
    return false;
}

bool IsBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// ---------------------------------------------------------------- the workbook

WorkbookReader::WorkbookReader(std::unique_ptr<Book> book) : book_(std::move(book))
{}
WorkbookReader::WorkbookReader(WorkbookReader &&) noexcept = default;
WorkbookReader &WorkbookReader::operator=(WorkbookReader &&) noexcept = default;
WorkbookReader::~WorkbookReader() = default;

WorkbookReader WorkbookReader::Open(const QString &path)
{
    RefuseIfNoFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        NotAWorkbook(path, file.exists() ? QStringLiteral("it cannot be opened") : QStringLiteral("it does not exist"));
    file.close();
    return WorkbookReader(OpenInReader(path));
}

std::unique_ptr<WorkbookReader::Book> OpenBook(const QString &path)
{
    RefuseIfNoFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        NotAWorkbook(path, file.exists() ? QStringLiteral("it cannot be opened") : QStringLiteral("it does not exist"));
    const QByteArray head = file.read(8);
    file.close();
    if (head.startsWith("PK\x03\x04"))
        return OpenXlsx(path);
    if (head.startsWith("\xD0\xCF\x11\xE0"))
        return OpenXls(path);
    NotAWorkbook(path, QStringLiteral("it is neither an .xls nor an .xlsx workbook"));
}

QStringList WorkbookReader::SheetNames() const
{
    return book_->names;
}

int WorkbookReader::SheetIndex(const QString &name) const
{
    for (int i = 0; i < book_->names.size(); ++i)
        if (book_->names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    InvalidReference(QStringLiteral("The workbook has no sheet \"%1\".").arg(name));
}

CellRange WorkbookReader::Range(const QString &sheet, const QString &cell1, const QString &cell2) const
{
    SheetIndex(sheet);
    CellRef a;
    CellRef b;
    if (!ParseCellRef(cell1, a))
        InvalidReference(QStringLiteral("\"%1\" is not a cell reference.").arg(cell1));
    if (!ParseCellRef(cell2, b))
        InvalidReference(QStringLiteral("\"%1\" is not a cell reference.").arg(cell2));
    return {{qMin(a.row, b.row), qMin(a.col, b.col)}, {qMax(a.row, b.row), qMax(a.col, b.col)}};
}

QList<Cell> WorkbookReader::ReadCells(const QString &sheet, const CellRange &range, const CellBounds &bounds) const
{
    return book_->ReadCells(SheetIndex(sheet), range, bounds);
}

QList<QStringList> WorkbookReader::ReadRange(const QString &sheet, const CellRange &range) const
{
    const QList<Cell> cells = ReadCells(sheet, range);
    int rows = 0;
    int cols = 0;
    for (const Cell &cell : cells) {
        rows = qMax(rows, cell.row - range.topLeft.row + 1);
        cols = qMax(cols, cell.col - range.topLeft.col + 1);
    }
    QList<QStringList> block(rows);
    for (QStringList &row : block)
        row.resize(cols);
    for (const Cell &cell : cells)
        block[cell.row - range.topLeft.row][cell.col - range.topLeft.col] = cell.text;
    return block;
}

} // namespace excel
