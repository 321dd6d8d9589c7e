/*
 * Builds spreadsheet files for tests, either by handing cell lists to an outside writer process or
 * by laying out the bytes by hand. The list-driven writers turn cells into text, pass it to a
 * child process and judge success by its exit code and the file's presence. Hand-made .xlsx
 * packages start as lists of parts, which can be altered before the zip step. Hand-made .xls files
 * grow from the inside out: records are joined into a workbook stream, which is then wrapped in
 * sectors, a directory and an allocation table.
 */
#include "support/TestWorkbooks.h"

#include "TestPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <minizip/zip.h>

#include <cstring>

bool WriteTestXlsx(const QString &path, const QList<TestSheet> &sheets)
{
    // One line a cell, with fields split by tabs: a cell in row 2, column 3 holding 1.5 becomes
    // "n", 2, 3, 1.5. A "sheet" line comes before the cells that belong to it, so the order of
    // lines matters.
    QByteArray cells;
    for (const TestSheet &sheet : sheets) {
        cells += "sheet\t" + sheet.name.toUtf8() + "\n";
        for (const TestCell &cell : sheet.cells) {
            const QVariant &v = cell.value;
            const QByteArray at = QByteArray::number(cell.row) + '\t' + QByteArray::number(cell.col) + '\t';
            // TestFormula is a type registered by the tests, so it is compared by meta type and
            // not by a built-in id. What is no formula, bool or text falls through to the number
            // branch.
            if (v.metaType() == QMetaType::fromType<TestFormula>()) {
                const TestFormula f = v.value<TestFormula>();
                // 17 significant digits are enough for a double to come back bit for bit.
                cells += "f\t" + at + f.formula.toUtf8() + '\t' + QByteArray::number(f.cached, 'g', 17) + '\n';
            } else if (v.metaType().id() == QMetaType::Bool) {
                cells += "b\t" + at + (v.toBool() ? "1" : "0") + '\n';
            } else if (v.metaType().id() == QMetaType::QString) {
                cells += "s\t" + at + v.toString().toUtf8() + '\n';
            } else {
                cells += "n\t" + at + QByteArray::number(v.toDouble(), 'g', 17) + '\n';
            }
        }
    }
    QProcess process;
    // Beside the test executable (tests need not make an application object).
    const QString dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    process.start(dir + QStringLiteral("/orvik-test-xlsx"), {path});
    if (!process.waitForStarted(10000))
        return false;
    process.write(cells);
    // Closing the channel gives the helper its end of input; a helper that reads to the end would
    // otherwise wait until the timeout below.
    process.closeWriteChannel();
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           QFile::exists(path);
}

namespace {

QString PythonText(const QString &text)
{
    QString quoted = text;
    // Backslashes go first: done second, this step would double the ones just put before the
    // quotes. The text it's becomes u'it\'s'.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
    return QStringLiteral("u'") + quoted + QStringLiteral("'");
}

} // namespace

// Generates a Python program with one add_sheet line a sheet and one write line a cell, then runs
// it. The same name ws is bound again for each sheet, so a sheet's cells must follow its own
// add_sheet line.
bool WriteTestXls(const QString &path, const QList<TestSheet> &sheets)
{
    QString script = QStringLiteral("import sys, xlwt\nbook = xlwt.Workbook()\n");
    for (const TestSheet &sheet : sheets) {
        script += QStringLiteral("ws = book.add_sheet(%1)\n").arg(PythonText(sheet.name));
        for (const TestCell &cell : sheet.cells) {
            const QVariant &v = cell.value;
            QString value;
            if (v.metaType().id() == QMetaType::Bool)
                value = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            else if (v.metaType().id() == QMetaType::QString)
                value = PythonText(v.toString());
            else
                value = QStringLiteral("float(%1)").arg(QString::number(v.toDouble(), 'g', 17));
            // Python counts rows and columns from 0 here, so A1 (1, 1) is written as 0, 0. The
            // value is put in last, so a "%1" inside a cell's text is not taken for a placeholder.
            script += QStringLiteral("ws.write(%1, %2, %3)\n").arg(cell.row - 1).arg(cell.col - 1).arg(value);
        }
    }
    script += QStringLiteral("book.save(sys.argv[1])\n");
    // The system's Python is preferred because the Debian package of xlwt installs for it; another
    // python3 found first on the PATH might lack the module.
    const QString python =
        QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    QProcess process;
    // The path travels as an argument and is read from sys.argv[1], so it needs no quoting inside
    // the script.
    process.start(python, {QStringLiteral("-c"), script, path});
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           QFile::exists(path);
}

// Finds the records by their byte pattern, without walking the compound document, and changes one
// byte in each, so the file's size and all offsets stay as they were. A result of 0 means that no
// record matched or that the file could not be opened.
int DamageSheetList(const QString &xlsPath)
{
    QFile file(xlsPath);
    if (!file.open(QIODevice::ReadWrite))
        return 0;
    QByteArray bytes = file.readAll();
    // A BOUNDSHEET record: id 0x0085, a length of 8 + the name, the sheet's offset, visibility, kind,
    // the name's length. xlwt writes the workbook stream in whole sectors after the 512-byte header.
    int damaged = 0;
    for (qsizetype at = bytes.indexOf(QByteArray("\x85\x00", 2), 512); at >= 0 && at + 12 < bytes.size();
         at = bytes.indexOf(QByteArray("\x85\x00", 2), at + 1)) {
        // The length is little-endian, low byte first.
        const int length = quint8(bytes[at + 2]) | quint8(bytes[at + 3]) << 8;
        // The two id bytes can turn up by chance in other data, so the rest must fit as well: room
        // for a name of at least one character, kind 0, and a name length that fits the record.
        // For "Sheet1" the length is 14 and the name's 6 + 8 just fits.
        if (length >= 9 && length < 300 && quint8(bytes[at + 9]) == 0 && quint8(bytes[at + 10]) + 8 <= length) {
            bytes[at] = char(0x99);
            ++damaged;
        }
    }
    // readAll left the position at the end; without the seek the bytes would be appended as a
    // second copy.
    file.seek(0);
    file.write(bytes);
    return damaged;
}

QString KeptWorkbook(const char *name)
{
    return QStringLiteral(ORVIK_SOURCE_DIR "/tests/support/workbooks/") + QLatin1String(name);
}

bool WriteRawXlsx(const QString &path, const QList<RawPart> &parts, int level)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    // After a first failure the later writes are skipped, but the closing calls still run, so the
    // archive handle is released on every path past this point.
    bool ok = true;
    // One buffer of 1 MiB is written again and again, so a part of hundreds of megabytes never
    // sits in memory whole.
    const QByteArray blanks(1 << 20, ' ');
    for (const RawPart &part : parts) {
        zip_fileinfo info{};
        // The uncompressed size must be known before the entry is opened, because it decides
        // whether the entry needs the 64-bit size fields.
        const qint64 size = part.head.size() + part.blanks + part.tail.size();
        ok = ok && zipOpenNewFileInZip64(zip, part.name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         level, size >= 0xFFFFFFFFLL) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, part.head.constData(), unsigned(part.head.size())) == ZIP_OK;
        // The last round writes only what is left: 2.5 MiB of blanks go out as 1, 1 and 0.5 MiB.
        for (qint64 left = part.blanks; ok && left > 0; left -= blanks.size())
            ok = zipWriteInFileInZip(zip, blanks.constData(), unsigned(qMin<qint64>(left, blanks.size()))) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, part.tail.constData(), unsigned(part.tail.size())) == ZIP_OK;
        // The close call stands before "&& ok" so that it runs even when ok is already false.
        ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QList<RawPart> OneSheetParts(const QByteArray &sheetData, const QByteArray &sharedStrings, qint64 blanks)
{
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QByteArray workbookRels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                              "relationships\"><Relationship Id=\"rId1\" Type=\"" +
                              rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    // The relationship and the part itself, appended further down, hang on the same test, so
    // neither appears without the other.
    if (!sharedStrings.isEmpty())
        workbookRels += "<Relationship Id=\"rId2\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    workbookRels += "</Relationships>";
    QList<RawPart> parts{
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" +
             rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
             "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main + "\"><sheetData>" + sheetData, blanks, "</sheetData></worksheet>"},
    };
    if (!sharedStrings.isEmpty())
        parts.append({QStringLiteral("xl/sharedStrings.xml"),
                      "<?xml version=\"1.0\"?><sst xmlns=\"" + main + "\">" + sharedStrings + "</sst>"});
    return parts;
}

bool WriteLongSharedStringBook(const QString &path)
{
    // Each cell is of type "s" with the value 0, the index of the one shared string. 7,000 cells
    // of 32,767 characters make 229,369,000 characters once each cell has its own copy, at two
    // bytes each about 459 MB.
    QByteArray rows;
    for (int r = 1; r <= 1000; ++r) {
        rows += "<row r=\"" + QByteArray::number(r) + "\">";
        for (char c = 'A'; c <= 'G'; ++c)
            rows += QByteArray("<c r=\"") + c + QByteArray::number(r) + "\" t=\"s\"><v>0</v></c>";
        rows += "</row>";
    }
    return WriteRawXlsx(path, OneSheetParts(rows, "<si><t>" + QByteArray(32767, 'x') + "</t></si>"), 9);
}

QList<RawPart> ManySheetParts(int count, const QString &name, qint64 blanks)
{
    QList<RawPart> parts = OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c></row>", {});
    QByteArray sheets;
    // Each entry has its own sheetId but the same r:id, which is how they all lead to one sheet
    // part. The name goes into the XML as it is, so a caller must escape characters such as &
    // itself.
    for (int i = 1; i <= count; ++i)
        sheets += "<sheet name=\"" + (name.isEmpty() ? "S" + QByteArray::number(i) : name.toUtf8()) + "\" sheetId=\"" +
                  QByteArray::number(i) + "\" r:id=\"rId1\"/>";
    for (RawPart &part : parts)
        if (part.name == QLatin1String("xl/workbook.xml")) {
            // The searched text must match what OneSheetParts writes letter for letter; otherwise
            // nothing is replaced and the single "Sheet1" stays.
            part.head.replace("<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>", sheets);
            part.blanks = blanks;
            // The tail is copied before the head is cut, since the cut removes those bytes. The
            // blanks then fall between the last sheet entry and </sheets>.
            part.tail = part.head.mid(part.head.indexOf("</sheets>"));
            part.head.truncate(part.head.indexOf("</sheets>"));
        }
    return parts;
}

// ---------------------------------------------------------------- hand-made .xls files

namespace {

// Overwrites two bytes in place, low byte first, so the array must already reach at + 1. The value
// 0x0085 is stored as 85 00; bits above the sixteenth are dropped.
void PutU16(QByteArray &bytes, qsizetype at, quint32 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

void PutU32(QByteArray &bytes, qsizetype at, quint32 value)
{
    PutU16(bytes, at, value & 0xFFFF);
    PutU16(bytes, at + 2, value >> 16);
}

QByteArray U16Bytes(quint32 value)
{
    QByteArray bytes(2, '\0');
    PutU16(bytes, 0, value);
    return bytes;
}

QByteArray U32Bytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    PutU32(bytes, 0, value);
    return bytes;
}

// A text of the newer format: its length, a flags byte (1: two bytes a character) and the characters.
QByteArray XlsText(const QString &text, bool lengthInOneByte)
{
    // The length counts UTF-16 units, not bytes: "AB" with a one-byte length gives 02 01 41 00 42
    // 00. In that form a text can have at most 255 units.
    QByteArray bytes = lengthInOneByte ? QByteArray(1, char(text.size())) : U16Bytes(quint32(text.size()));
    bytes += char(1);
    for (const QChar ch : text)
        bytes += U16Bytes(ch.unicode());
    return bytes;
}

QByteArray XlsBof(quint16 kind)
{
    // version 8, the substream's kind, build and year, file history flags, lowest version
    return XlsRecord(0x0809, U16Bytes(0x0600) + U16Bytes(kind) + U16Bytes(0x0DBB) + U16Bytes(0x07CC) + U32Bytes(0) + U32Bytes(6));
}

} // namespace

// Puts the id and the body's length in front of the body. The length field has 16 bits and a long
// body is not split, so callers keep bodies short.
QByteArray XlsRecord(quint16 id, const QByteArray &body)
{
    return U16Bytes(id) + U16Bytes(quint32(body.size())) + body;
}

QByteArray XlsDimension(quint32 rows, quint16 cols, int length)
{
    // The bounds are first row, one past the last row, first column, one past the last column,
    // then two unused bytes: 4 + 4 + 2 + 2 + 2 = 14. The record's length field is taken from the
    // cut body, so a short record is still well framed and the next one is found.
    const QByteArray body = U32Bytes(0) + U32Bytes(rows) + U16Bytes(0) + U16Bytes(cols) + U16Bytes(0);
    return XlsRecord(0x0200, body.left(length));
}

QByteArray XlsNumber(int row, int col, double value)
{
    QByteArray number(8, '\0');
    std::memcpy(number.data(), &value, 8); // little-endian, as the file keeps it
    // Rows and columns are stored from 0. Style 15 is the one cell style that RawXlsStream writes,
    // so the two must change together.
    return XlsRecord(0x0203, U16Bytes(quint32(row - 1)) + U16Bytes(quint32(col - 1)) + U16Bytes(15) + number);
}

QByteArray XlsLabel(int row, int col, const QString &text)
{
    return XlsRecord(0x0204, U16Bytes(quint32(row - 1)) + U16Bytes(quint32(col - 1)) + U16Bytes(15) + XlsText(text, false));
}

bool WriteRawXls(const QString &path, const QList<RawXlsSheet> &sheets, const QByteArray &globals)
{
    return WriteCompoundFile(path, {{QStringLiteral("Workbook"), RawXlsStream(sheets, globals)}});
}

QByteArray RawXlsStream(const QList<RawXlsSheet> &sheets, const QByteArray &globals)
{
    // The global part: BOF, the code page (UTF-16), the records given, 16 styles and the cells' style
    // 15 (no number format), a filler that keeps the stream out of the compound document's small
    // streams, the list of worksheets (their places set below) and EOF.
    QByteArray head = XlsBof(0x0005) + XlsRecord(0x0042, U16Bytes(1200)) + globals;
    for (int i = 0; i < 16; ++i)
        head += XlsRecord(0x00E0, U16Bytes(0) + U16Bytes(0) + U16Bytes(i < 15 ? 0xFFF5 : 0x0001) + QByteArray(14, '\0'));
    // Two fillers of 2,004 bytes each and 384 bytes of styles already pass 4,096, the limit below
    // which a stream counts as small.
    head += XlsRecord(0x005C, QByteArray(2000, ' ')) + XlsRecord(0x005C, QByteArray(2000, ' '));
    QList<qsizetype> places;
    QByteArray list;
    for (const RawXlsSheet &sheet : sheets) {
        // The place of the sheet's offset field within the stream: 4 skips the record's id and
        // length. Without extra globals the head has 4,418 bytes, so the first place is 4,422.
        places << head.size() + list.size() + 4;
        list += XlsRecord(0x0085, U32Bytes(0) + QByteArray(2, '\0') + XlsText(sheet.name, true));
    }
    QByteArray stream = head + list + XlsRecord(0x000A, {});
    for (int i = 0; i < sheets.size(); ++i) {
        // The stream's size before the sheet is appended is the position of the sheet's BOF. The
        // offset has a fixed width, so filling it in moves nothing.
        PutU32(stream, places[i], quint32(stream.size()));
        stream += XlsBof(0x0010) + sheets[i].records + XlsRecord(0x000A, {});
    }
    return stream;
}

bool WriteCompoundFile(const QString &path, const QList<QPair<QString, QByteArray>> &streams)
{
    constexpr quint32 EndOfChain = 0xFFFFFFFE;
    constexpr quint32 FatSector = 0xFFFFFFFD;
    constexpr quint32 Free = 0xFFFFFFFF;
    constexpr qsizetype Sector = 512;
    // Streams first, sector after sector, then the directory, then the allocation table.
    QByteArray body;
    QList<QPair<quint32, quint32>> chains; // first sector, sectors
    for (const auto &stream : streams) {
        QByteArray data = stream.second;
        // Short streams are filled up to 4,096 bytes, so that all of them live in ordinary sectors
        // and no small-stream area is needed.
        if (data.size() < 4096)
            data.append(QByteArray(4096 - data.size(), '\0'));
        // The outer remainder turns a full 512 into 0 when the data already fits. 5,000 bytes get
        // 120 more and take 10 sectors.
        data.append(QByteArray((Sector - data.size() % Sector) % Sector, '\0'));
        chains.append({quint32(body.size() / Sector), quint32(data.size() / Sector)});
        body += data;
    }
    QByteArray directory;
    const auto entry = [&](const QString &name, int type, quint32 child, quint32 right, quint32 start, quint32 size) {
        QByteArray e(128, '\0');
        for (int i = 0; i < name.size() && i < 31; ++i)
            PutU16(e, 2 * i, name[i].unicode());
        // The name's length is in bytes and counts the closing zero: "Workbook" gives 18. Only 31
        // characters are copied, so names must not be longer.
        PutU16(e, 64, name.isEmpty() ? 0 : quint32(2 * (name.size() + 1)));
        e[66] = char(type);
        e[67] = char(1); // black
        PutU32(e, 68, Free);
        PutU32(e, 72, right);
        PutU32(e, 76, child);
        PutU32(e, 116, start);
        PutU32(e, 120, size);
        directory += e;
    };
    entry(QStringLiteral("Root Entry"), 5, streams.isEmpty() ? Free : 1, Free, EndOfChain, 0);
    // Entry 0 is the root, so stream i is entry i + 1 and its right neighbour i + 2; the streams
    // form one chain to the right. The size given is at least 4,096, which makes the padding part
    // of a short stream.
    for (int i = 0; i < streams.size(); ++i)
        entry(streams[i].first, 2, Free, i + 1 < streams.size() ? quint32(i + 2) : Free, chains[i].first,
              quint32(qMax<qsizetype>(streams[i].second.size(), 4096)));
    // Four entries of 128 bytes fill a sector; the rest is made up with empty ones.
    while (directory.size() % Sector)
        entry(QString(), 0, Free, Free, 0, 0);
    const quint32 dataSectors = quint32(body.size() / Sector);
    const quint32 dirFirst = dataSectors;
    const quint32 dirSectors = quint32(directory.size() / Sector);
    quint32 fatSectors = 1;
    // The table also lists its own sectors, so its size is found by trying. With 200 other
    // sectors, one table sector covers 128 of 201, two cover 256 of 202.
    while ((dataSectors + dirSectors + fatSectors) > fatSectors * 128)
        ++fatSectors;
    // The header has room for 109 table sectors; a larger file would need a further list, which is
    // not written here.
    if (fatSectors > 109)
        return false;
    QList<quint32> fat(fatSectors * 128, Free);
    // Each sector's slot holds the number of the next one, and the last holds the end mark. A
    // chain of 3 sectors from 8 on reads 9, 10, end.
    for (const auto &chain : chains)
        for (quint32 s = 0; s < chain.second; ++s)
            fat[chain.first + s] = s + 1 < chain.second ? chain.first + s + 1 : EndOfChain;
    for (quint32 s = 0; s < dirSectors; ++s)
        fat[dirFirst + s] = s + 1 < dirSectors ? dirFirst + s + 1 : EndOfChain;
    const quint32 fatFirst = dirFirst + dirSectors;
    for (quint32 s = 0; s < fatSectors; ++s)
        fat[fatFirst + s] = FatSector;
    QByteArray header(Sector, '\0');
    header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    PutU16(header, 24, 0x003E);
    PutU16(header, 26, 0x0003);
    PutU16(header, 28, 0xFFFE);
    // Sector sizes are given as powers of two: 2^9 is the 512 of Sector, 2^6 the 64 bytes of a
    // small sector.
    PutU16(header, 30, 9);
    PutU16(header, 32, 6);
    PutU32(header, 44, fatSectors);
    PutU32(header, 48, dirFirst);
    PutU32(header, 56, 4096);
    PutU32(header, 60, EndOfChain);
    PutU32(header, 68, EndOfChain);
    for (int i = 0; i < 109; ++i)
        PutU32(header, 76 + 4 * i, quint32(i) < fatSectors ? fatFirst + quint32(i) : Free);
    QByteArray table;
    for (const quint32 s : fat)
        table += U32Bytes(s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The order must match the sector numbers worked out above. Sector 0 starts right after the
    // header, at byte 512.
    return file.write(header + body + directory + table) == header.size() + body.size() + directory.size() + table.size();
}
