#include "platform/excel/WorkbookReader.h"

#include <QFile>
#include <QXmlStreamReader>

#include <freexl.h>
#include <minizip/unzip.h>

#include <cmath>
#include <limits>

namespace excel {
namespace {

constexpr int MaxRow = 1048576;
constexpr int MaxCol = 16384; // XFD

[[noreturn]] void NotAWorkbook(const QString &path, const QString &why)
{
    throw ExcelError(ErrNotAWorkbook, QStringLiteral("\"%1\" cannot be read as a workbook (%2).").arg(path, why));
}

[[noreturn]] void InvalidReference(const QString &what)
{
    throw ExcelError(ErrInvalidReference, what);
}

// ---------------------------------------------------------------- .xlsx

// The zip package of an .xlsx file, read through the system's minizip (the same library the
// workbook writer uses, so reader and writer share one set of zip functions in the program).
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

    // One part of the package (names compared without regard to case); empty when the package lacks
    // it or it cannot be read whole.
    QByteArray Part(const QString &name) const
    {
        QString part = name;
        if (part.startsWith(QLatin1Char('/')))
            part.remove(0, 1);
        if (!zip_ || unzLocateFile(zip_, part.toUtf8().constData(), 2) != UNZ_OK)
            return {};
        if (unzOpenCurrentFile(zip_) != UNZ_OK)
            return {};
        QByteArray data;
        char buffer[16384];
        int n = 0;
        while ((n = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0)
            data.append(buffer, n);
        const bool whole = n == 0 && unzCloseCurrentFile(zip_) == UNZ_OK;
        if (n < 0)
            unzCloseCurrentFile(zip_);
        return whole ? data : QByteArray();
    }

private:
    unzFile zip_;
};

// The relationship targets of a .rels part by id, resolved against the folder of the part they serve.
QHash<QString, QString> Relationships(const QByteArray &xml, const QString &baseFolder)
{
    QHash<QString, QString> targets;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("Relationship"))
            continue;
        const QString id = reader.attributes().value(QLatin1String("Id")).toString();
        QString target = reader.attributes().value(QLatin1String("Target")).toString();
        if (target.startsWith(QLatin1Char('/')))
            target.remove(0, 1);
        else
            target = baseFolder + target;
        targets.insert(id, target);
    }
    return targets;
}

// The text of an <si> or <is> element: its <t> and the <t> of its runs, without phonetic runs.
QString InlineText(QXmlStreamReader &reader)
{
    QString text;
    const QString end = reader.name().toString();
    int phonetic = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (reader.name() == QLatin1String("t") && phonetic == 0)
                text += reader.readElementText();
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("rPh"))
                --phonetic;
            else if (reader.name() == end)
                break;
        }
    }
    return text;
}

QStringList SharedStrings(const QByteArray &xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            strings << InlineText(reader);
    }
    return strings;
}

} // namespace

// ---------------------------------------------------------------- references and numbers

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

QString NumberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 15);
    return text.toUpper(); // 1e-05 -> 1E-05
}

// ---------------------------------------------------------------- the workbook

WorkbookReader WorkbookReader::Open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        NotAWorkbook(path, file.exists() ? QStringLiteral("it cannot be opened") : QStringLiteral("it does not exist"));
    const QByteArray head = file.read(8);
    file.close();
    if (head.startsWith("PK\x03\x04"))
        return ReadXlsx(path);
    if (head.startsWith("\xD0\xCF\x11\xE0"))
        return ReadXls(path);
    NotAWorkbook(path, QStringLiteral("it is neither an .xls nor an .xlsx workbook"));
}

WorkbookReader WorkbookReader::ReadXlsx(const QString &path)
{
    const Package zip(path);
    if (!zip.IsOpen())
        NotAWorkbook(path, QStringLiteral("the package cannot be opened"));

    QString workbookPart = QStringLiteral("xl/workbook.xml");
    for (const QString &target : Relationships(zip.Part(QStringLiteral("_rels/.rels")), QString()))
        if (target.endsWith(QLatin1String("workbook.xml"), Qt::CaseInsensitive))
            workbookPart = target;
    const QByteArray workbookXml = zip.Part(workbookPart);
    if (workbookXml.isEmpty())
        NotAWorkbook(path, QStringLiteral("it holds no workbook part"));
    const int slash = workbookPart.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : workbookPart.left(slash + 1);
    const QString relsPart = folder + QStringLiteral("_rels/") + workbookPart.mid(slash + 1) + QStringLiteral(".rels");
    const QHash<QString, QString> targets = Relationships(zip.Part(relsPart), folder);

    // The sheets in workbook order and the shared strings part.
    WorkbookReader book;
    QStringList sheetParts;
    QXmlStreamReader reader(workbookXml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("sheet"))
            continue;
        QString id;
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
                id = attribute.value().toString();
        book.sheets_.append(Sheet{reader.attributes().value(QLatin1String("name")).toString(), {}});
        sheetParts << targets.value(id);
    }
    if (reader.hasError())
        NotAWorkbook(path, reader.errorString());
    QStringList shared;
    for (const QString &target : targets)
        if (target.endsWith(QLatin1String("sharedStrings.xml"), Qt::CaseInsensitive))
            shared = SharedStrings(zip.Part(target));

    for (int s = 0; s < book.sheets_.size(); ++s) {
        const QByteArray xml = zip.Part(sheetParts[s]);
        QXmlStreamReader sheet(xml);
        CellRef last{1, 0};
        int row = 0;
        while (!sheet.atEnd()) {
            sheet.readNext();
            if (!sheet.isStartElement())
                continue;
            if (sheet.name() == QLatin1String("row")) {
                const int r = sheet.attributes().value(QLatin1String("r")).toInt();
                row = r > 0 ? r : row + 1;
                last = {row, 0};
                continue;
            }
            if (sheet.name() != QLatin1String("c"))
                continue;
            CellRef at;
            if (!ParseCellRef(sheet.attributes().value(QLatin1String("r")).toString(), at))
                at = {last.row, last.col + 1};
            last = at;
            const QString type = sheet.attributes().value(QLatin1String("t")).toString();
            QString value;
            bool hasValue = false;
            while (!sheet.atEnd()) {
                sheet.readNext();
                if (sheet.isEndElement() && sheet.name() == QLatin1String("c"))
                    break;
                if (!sheet.isStartElement())
                    continue;
                if (sheet.name() == QLatin1String("v")) {
                    value = sheet.readElementText();
                    hasValue = true;
                } else if (sheet.name() == QLatin1String("is")) {
                    value = InlineText(sheet);
                    hasValue = true;
                }
            }
            if (!hasValue)
                continue;
            QString text;
            if (type == QLatin1String("s")) {
                const int index = value.trimmed().toInt();
                text = index >= 0 && index < shared.size() ? shared[index] : QString();
            } else if (type == QLatin1String("b")) {
                text = value.trimmed() == QLatin1String("1") ? QStringLiteral("True") : QStringLiteral("False");
            } else if (type == QLatin1String("str") || type == QLatin1String("inlineStr") || type == QLatin1String("e") ||
                       type == QLatin1String("d")) {
                text = value;
            } else {
                bool ok = false;
                const double number = value.trimmed().toDouble(&ok);
                text = ok ? NumberText(number) : value;
            }
            if (!text.isEmpty())
                book.sheets_[s].cells.insert(Key(at.row, at.col), text);
        }
        if (sheet.hasError())
            NotAWorkbook(path, QStringLiteral("sheet \"%1\": %2").arg(book.sheets_[s].name, sheet.errorString()));
    }
    return book;
}

WorkbookReader WorkbookReader::ReadXls(const QString &path)
{
    const void *handle = nullptr;
    const QByteArray local = QFile::encodeName(path);
    struct Closer {
        const void *&h;
        ~Closer()
        {
            if (h)
                freexl_close(h);
        }
    } closer{handle};
    if (freexl_open(local.constData(), &handle) != FREEXL_OK)
        NotAWorkbook(path, QStringLiteral("the .xls file is damaged or of an unknown version"));
    unsigned int password = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED)
        NotAWorkbook(path, QStringLiteral("it is protected by a password"));
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        NotAWorkbook(path, QStringLiteral("its sheets cannot be listed"));

    WorkbookReader book;
    for (unsigned int s = 0; s < count && s <= std::numeric_limits<unsigned short>::max(); ++s) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, (unsigned short)s, &name) != FREEXL_OK)
            NotAWorkbook(path, QStringLiteral("sheet %1 has no name").arg(s + 1));
        Sheet sheet{QString::fromUtf8(name), {}};
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(handle, (unsigned short)s) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK)
            NotAWorkbook(path, QStringLiteral("sheet \"%1\" cannot be read").arg(sheet.name));
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                    continue;
                QString text;
                switch (cell.type) {
                case FREEXL_CELL_INT: text = QString::number(cell.value.int_value); break;
                case FREEXL_CELL_DOUBLE: text = NumberText(cell.value.double_value); break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: text = QString::fromUtf8(cell.value.text_value); break;
                default: break;
                }
                if (!text.isEmpty())
                    sheet.cells.insert(Key(int(r) + 1, int(c) + 1), text);
            }
        }
        book.sheets_.append(std::move(sheet));
    }
    return book;
}

QStringList WorkbookReader::SheetNames() const
{
    QStringList names;
    for (const Sheet &sheet : sheets_)
        names << sheet.name;
    return names;
}

const WorkbookReader::Sheet &WorkbookReader::SheetNamed(const QString &name) const
{
    for (const Sheet &sheet : sheets_)
        if (sheet.name.compare(name, Qt::CaseInsensitive) == 0)
            return sheet;
    InvalidReference(QStringLiteral("The workbook has no sheet \"%1\".").arg(name));
}

CellRange WorkbookReader::Range(const QString &sheet, const QString &cell1, const QString &cell2) const
{
    SheetNamed(sheet);
    CellRef a;
    CellRef b;
    if (!ParseCellRef(cell1, a))
        InvalidReference(QStringLiteral("\"%1\" is not a cell reference.").arg(cell1));
    if (!ParseCellRef(cell2, b))
        InvalidReference(QStringLiteral("\"%1\" is not a cell reference.").arg(cell2));
    return {{qMin(a.row, b.row), qMin(a.col, b.col)}, {qMax(a.row, b.row), qMax(a.col, b.col)}};
}

QString WorkbookReader::CellText(const QString &sheet, int row, int col) const
{
    return SheetNamed(sheet).cells.value(Key(row, col));
}

} // namespace excel
