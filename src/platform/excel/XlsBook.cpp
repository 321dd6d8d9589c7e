// An .xls workbook: freexl lists the worksheets and gives the plain cells (numbers, texts, dates).
// It gives nothing for a formula and a number for a truth value, so those two records of the chosen
// worksheet are read here from the workbook stream of the file's compound document:
//
//   FORMULA (0x0006)  row, column, style, the result kept with the formula (8 bytes: a number, or
//                     0xFFFF in the last two bytes and the kind in the first: 0 a text, which the
//                     STRING record (0x0207) after it holds, 1 a truth value, 2 an error, 3 empty)
//   BOOLERR (0x0205)  row, column, style, the value and whether it is an error code
//
// The styles (XF 0x00E0) and number formats (FORMAT 0x041E) of the workbook's global records tell
// which formula results show a date; DATEMODE (0x0022) whether dates count from 1904. A writer that
// does not calculate keeps an empty text as every formula's result; such a workbook holds no
// RECALCID (0x01C1), which every spreadsheet program writes, so there an empty result is taken as no
// result and the workbook refused naming the cell.
//
// Every chain and record is bounded by the file: a loop, a sector outside the file or a record
// running past its stream ends the reading with a refusal. freexl itself is bounded only by what the
// file declares (see RefuseIfTooLarge), so the workbook stream's global records and the declared
// size of each worksheet are read here first; the names freexl lists are kept.
#include "platform/excel/BookFormats.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QLocale>
#include <QtEndian>

#include <freexl.h>

#include <cstring>
#include <map>
#include <new>

namespace excel {
namespace {

[[noreturn]] void BrokenRecords(const QString &path)
{
    Unreadable(QStringLiteral("The records of \"%1\" cannot be read (the file is damaged). The workbook is not read.").arg(path));
}

// A workbook whose content is scrambled by a password (an .xls workbook's records, or an .xlsx
// package kept inside a compound document).
[[noreturn]] void PasswordProtected(const QString &path)
{
    NotAWorkbook(path, QStringLiteral("it is protected by a password: open it in a spreadsheet program, save it without the "
                                      "password, and choose it again"));
}

quint16 U16(const QByteArray &data, qint64 at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}
quint32 U32(const QByteArray &data, qint64 at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

// A compound document whose structure is damaged, saying how.
[[noreturn]] void Damaged(const QString &path, const QString &why)
{
    NotAWorkbook(path, QStringLiteral("%1: the file is damaged").arg(why));
}

// The workbook stream of a compound document ("Workbook", or "Book" for the older format).
QByteArray WorkbookStream(const QByteArray &file, const QString &path)
{
    constexpr quint32 EndOfChain = 0xFFFFFFFE;
    if (file.size() < 512)
        BrokenRecords(path);
    const int sectorShift = U16(file, 30);
    const int miniShift = U16(file, 32);
    // The library reads sectors of 512 or 4,096 bytes only.
    if ((sectorShift != 9 && sectorShift != 12) || miniShift < 2 || miniShift >= sectorShift)
        BrokenRecords(path);
    const qint64 sectorSize = qint64(1) << sectorShift;
    const qint64 miniSize = qint64(1) << miniShift;
    const qint64 sectors = (file.size() - 512 + sectorSize - 1) / sectorSize;
    // Sector s lies after the header's sector, where the library seeks it: (s + 1) x the sector size,
    // counted in 32 bits (a number past the file may come round to a sector in it).
    const auto offsetOf = [&](quint32 s) { return qint64(quint32((s + 1U) * quint32(sectorSize))); };
    const auto sector = [&](quint32 s) -> QByteArray {
        const qint64 at = offsetOf(s);
        if (s >= sectors || at >= file.size())
            BrokenRecords(path);
        return file.mid(at, sectorSize);
    };

    // The allocation table, sector by sector as the library reads it: the sector of every entry of
    // the header's 109 that is not free (whatever count of them the header gives), then, when the
    // header counts sectors of the allocation index (DIFAT), the index's chain from the sector it
    // names. Each sector of the index names the table's next sectors in its entries and, in its last
    // one, the next sector of the chain; the library stops at the end mark, in any entry, or once it
    // has read as many index sectors as the header counts (a count it does not compare with the
    // chain). The library sets out room for each table sector it reads, as often as it is named: a
    // table sector named twice, or a chain that comes back to a sector it has been through (read as
    // often as the header's count says, up to four thousand million times), refuses the workbook
    // here, before the library reads it; so does a sector the library could not read whole.
    constexpr quint32 FreeSector = 0xFFFFFFFF;
    const int perSector = int(sectorSize / 4);
    QList<quint32> fatSectors;
    QSet<qint64> fatSeen;
    const auto tableSector = [&](quint32 s) {
        const qint64 at = offsetOf(s);
        if (at + sectorSize > file.size())
            BrokenRecords(path);
        if (fatSeen.contains(at))
            Damaged(path, QStringLiteral("its allocation table names sector %1 more than once").arg(s));
        fatSeen.insert(at);
        fatSectors << s;
    };
    for (int i = 0; i < 109; ++i)
        if (const quint32 s = U32(file, 76 + 4 * i); s != FreeSector)
            tableSector(s);
    if (const quint32 indexSectors = U32(file, 72); indexSectors > 0) {
        QSet<qint64> indexSeen;
        quint32 next = U32(file, 68);
        for (quint32 read = 0;;) {
            const qint64 at = offsetOf(next);
            if (at + sectorSize > file.size())
                BrokenRecords(path);
            if (indexSeen.contains(at))
                Damaged(path, QStringLiteral("the chain of its allocation index comes back to sector %1").arg(next));
            indexSeen.insert(at);
            const QByteArray index = file.mid(at, sectorSize);
            ++read;
            bool end = false;
            for (int i = 0; i < perSector && !end; ++i) {
                const quint32 entry = U32(index, 4 * i);
                if (entry == EndOfChain)
                    end = true;
                else if (i == perSector - 1)
                    next = entry;
                else if (entry != FreeSector)
                    tableSector(entry);
            }
            if (read == indexSectors || end)
                break;
        }
    }
    const quint32 fatCount = U32(file, 44);
    if (fatCount > quint32(sectors))
        Damaged(path, QStringLiteral("its allocation table is said to take %1 sectors, more than the file holds").arg(fatCount));
    QList<quint32> fat;
    for (const quint32 s : fatSectors) {
        const QByteArray part = sector(s);
        for (qint64 k = 0; k + 4 <= part.size(); k += 4)
            fat << U32(part, k);
    }
    const auto chain = [&](const QList<quint32> &table, quint32 start, qint64 limit) {
        QList<quint32> out;
        for (quint32 s = start; s != EndOfChain && s < 0xFFFFFFF0;) {
            if (s >= quint32(table.size()) || out.size() > limit)
                BrokenRecords(path);
            out << s;
            s = table[int(s)];
        }
        return out;
    };
    const auto readChain = [&](quint32 start) {
        QByteArray data;
        for (quint32 s : chain(fat, start, sectors))
            data += sector(s);
        return data;
    };

    const QByteArray directory = readChain(U32(file, 48));
    // One workbook stream: the library takes the entry by its exact name, of any type, and a second
    // entry of that name in another case or type would make it read another stream than this.
    int workbooks = 0;
    int books = 0;
    for (qint64 at = 0; at + 128 <= directory.size(); at += 128) {
        const int nameBytes = qMin<int>(U16(directory, at + 64), 64);
        const QString name =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(directory.constData() + at), qMax(0, nameBytes / 2 - 1));
        workbooks += name.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        books += name.compare(QLatin1String("Book"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    }
    if (workbooks > 1 || books > 1)
        Damaged(path, QStringLiteral("its directory lists the workbook stream \"%1\" %2 times")
                          .arg(QLatin1String(workbooks > 1 ? "Workbook" : "Book"))
                          .arg(qMax(workbooks, books)));
    QByteArray root;
    for (qint64 at = 0; at + 128 <= directory.size(); at += 128) {
        const QByteArray entry = directory.mid(at, 128);
        const int nameBytes = qMin<int>(U16(entry, 64), 64);
        const QString name =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(entry.constData()), qMax(0, nameBytes / 2 - 1));
        const int type = quint8(entry[66]);
        if (type == 5)
            root = entry;
        if (type == 2 && name == QLatin1String("EncryptedPackage"))
            PasswordProtected(path); // an .xlsx package, encrypted
        if (type != 2 || (name.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) != 0 &&
                          name.compare(QLatin1String("Book"), Qt::CaseInsensitive) != 0))
            continue;
        const quint32 start = U32(entry, 116);
        const qint64 size = qint64(U32(entry, 120));
        if (size > file.size())
            BrokenRecords(path);
        QByteArray stream;
        if (size < qint64(U32(file, 56))) { // kept in the mini stream
            if (root.isEmpty())
                BrokenRecords(path);
            const QByteArray mini = readChain(U32(root, 116));
            QList<quint32> miniFat;
            const QByteArray miniTable = readChain(U32(file, 60));
            for (qint64 k = 0; k + 4 <= miniTable.size(); k += 4)
                miniFat << U32(miniTable, k);
            for (quint32 s : chain(miniFat, start, mini.size() / miniSize)) {
                if ((qint64(s) + 1) * miniSize > mini.size())
                    BrokenRecords(path);
                stream += mini.mid(qint64(s) * miniSize, miniSize);
            }
        } else {
            stream = readChain(start);
        }
        if (stream.size() < size)
            BrokenRecords(path);
        stream.truncate(size);
        return stream;
    }
    BrokenRecords(path);
}

// One record of a stream.
struct Record {
    quint16 id = 0;
    QByteArray body;
};

class Records {
public:
    Records(const QByteArray &stream, qint64 at, const QString &path) : stream_(stream), at_(at), path_(path) {}
    bool Next(Record &record)
    {
        if (at_ + 4 > stream_.size())
            return false;
        const quint16 length = U16(stream_, at_ + 2);
        if (at_ + 4 + length > stream_.size())
            BrokenRecords(path_);
        record.id = U16(stream_, at_);
        record.body = stream_.mid(at_ + 4, length);
        at_ += 4 + length;
        return true;
    }
    // The id of the record that comes next (0 at the end).
    quint16 PeekId() const { return at_ + 4 <= stream_.size() ? U16(stream_, at_) : 0; }

private:
    const QByteArray &stream_;
    qint64 at_;
    QString path_;
};

// A text of the newer format: `count` characters, each one byte or two as the flags byte before
// them says, continued in CONTINUE records (each of which starts with a flags byte of its own).
QString UnicodeText(QByteArray body, qint64 at, int count, Records &records)
{
    QString text;
    bool wide = at < body.size() && (quint8(body[at]) & 0x01);
    ++at;
    while (text.size() < count) {
        if (at >= body.size()) {
            Record next;
            if (records.PeekId() != 0x003C || !records.Next(next) || next.body.isEmpty())
                break;
            body = next.body;
            wide = quint8(body[0]) & 0x01;
            at = 1;
            continue;
        }
        if (wide) {
            if (at + 2 > body.size())
                break;
            text += QChar(U16(body, at));
            at += 2;
        } else {
            text += QChar(uchar(body[at]));
            ++at;
        }
    }
    return text;
}

QString ErrorText(int code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#N/A");
    }
}

// What the global records of the workbook stream say: the worksheets and where each starts, the
// date system, the styles that show dates, whether a spreadsheet program calculated the workbook.
struct Globals {
    struct Sheet {
        QString name;
        qint64 start = 0;
    };
    bool newer = false; // BIFF8: texts in the newer format
    bool date1904 = false;
    bool calculated = false;
    bool password = false;        // the workbook is protected by a password (its records are scrambled)
    QHash<int, bool> dateFormats; // format id -> shows a date
    QList<int> styleFormats;      // style -> format id
    QList<Sheet> sheets;          // the worksheets (no chart or macro sheets), in workbook order
    QList<Sheet> listed;          // every sheet listed, in workbook order (a chart or macro sheet unnamed)

    bool ShowsDate(int style) const
    {
        if (style < 0 || style >= styleFormats.size())
            return false;
        const int id = styleFormats[style];
        return dateFormats.contains(id) ? dateFormats.value(id) : IsBuiltInDateFormat(id);
    }
};

Globals ReadGlobals(const QByteArray &stream, const QString &path)
{
    Globals g;
    Records globals(stream, 0, path);
    Record record;
    if (!globals.Next(record) || record.id != 0x0809 || record.body.size() < 2)
        BrokenRecords(path);
    g.newer = U16(record.body, 0) >= 0x0600;
    while (globals.Next(record) && record.id != 0x000A) {
        const QByteArray &b = record.body;
        switch (record.id) {
        case 0x0022: g.date1904 = b.size() >= 2 && U16(b, 0) == 1; break;
        case 0x01C1: g.calculated = true; break;
        case 0x002F: g.password = true; return g; // what follows is scrambled
        case 0x041E: {
            if (b.size() < 3)
                break;
            const int id = U16(b, 0);
            QString code;
            if (g.newer && b.size() >= 5)
                code = UnicodeText(b, 4, U16(b, 2), globals);
            else
                code = QString::fromLatin1(b.mid(3, quint8(b[2])));
            g.dateFormats.insert(id, IsDateFormatCode(code));
            break;
        }
        case 0x00E0:
            if (b.size() >= 4)
                g.styleFormats << U16(b, 2);
            break;
        case 0x0085: {
            if (b.size() < 8)
                break;
            const qint64 start = U32(b, 0);
            const int length = quint8(b[6]);
            const int kind = quint8(b[5]);
            const QString name = g.newer ? UnicodeText(b, 7, length, globals) : QString::fromLatin1(b.mid(7, length));
            if (kind == 0)
                g.sheets.append({name, start});
            g.listed.append({kind == 0 ? name : QString(), start});
            break;
        }
        default: break;
        }
    }
    return g;
}

// freexl sets out a cell for every place of a worksheet up to the last row and column its size
// record (DIMENSION, 0x0200) gives, whatever the worksheet holds, for every worksheet as soon as it
// opens the file, even to list the names. It reads the record by the file's version whatever the
// record's length (a short record gives it the bytes of the record before), lays a worksheet out
// again for each size record it has (keeping the earlier layout for good), and a worksheet without
// one costs it, for each such worksheet, the layout of the worksheet that comes last in the stream
// (kept for good too): for that last one the size is taken from its cells (NUMBER, BOOLERR, RK,
// MULRK, LABEL, LABELSST), the others it cannot read. A cell outside the size its worksheet gives
// makes it fail.
//
// So what freexl would lay out is measured here from the records themselves before freexl is given
// the workbook, and a workbook it cannot read or that would take more than MaxXlsCells places is
// refused, saying why. A damaged tail ends the measuring where it breaks (freexl then refuses the
// file itself).
struct SheetLayout {
    QString name;        // the worksheet's name ("" for a chart or macro sheet)
    qint64 start = -1;   // where its records start
    int sizeRecords = 0; // how many size records it has
    qint64 rows = 0;     // as its last size record gives them
    qint64 cols = 0;
    qint64 declared = 0; // the places of all its size records
    int lastRow = 0;     // the last row and column (1-based) its cells reach
    int lastCol = 0;
    int lastRowCol = 0; // a column of a cell in the last row, a row of a cell in the last column
    int lastColRow = 0;
};

[[noreturn]] void RefuseDamaged(const QString &path, const QString &why)
{
    Unreadable(QStringLiteral("The .xls workbook \"%1\" cannot be read: %2 (the file is damaged, or the program that wrote "
                              "it left out what a spreadsheet program writes). Open it in a spreadsheet program, save it, "
                              "and choose it again.")
                   .arg(path, why));
}

// The .xls library reads a text of the workbook's table of texts (SST, 0x00FC) only while it runs over
// no more than one continuation (CONTINUE, 0x003C) of the record where it starts: a longer one (a text of
// more than about 8,200 characters, as every spreadsheet program writes one past a record's end) makes
// it give up on the whole workbook. Such a text is longer than any cell of the sheets the program
// fills takes, so the workbook is refused naming the text (and the first cell that shows it), never
// called damaged.
void RefuseTextsBeyondTheLibrary(const QByteArray &stream, const Globals &g, const QString &path)
{
    if (!g.newer)
        return; // texts of the older format stand in the cells, not in a table
    // The bodies of the table and its continuations.
    QList<QByteArray> bodies;
    for (qint64 at = 0; at + 4 <= stream.size();) {
        const quint16 id = U16(stream, at);
        const qint64 length = U16(stream, at + 2);
        if (at + 4 + length > stream.size() || id == 0x000A)
            break;
        if (id == 0x00FC || (!bodies.isEmpty() && id == 0x003C))
            bodies << stream.mid(at + 4, length);
        else if (!bodies.isEmpty())
            break;
        at += 4 + length;
    }
    if (bodies.isEmpty() || bodies[0].size() < 8)
        return;
    const quint32 count = U32(bodies[0], 4);
    int record = 0;
    qint64 at = 8;
    // Moves to the next record when this one is read to its end; false past the last.
    const auto onward = [&] {
        while (record < bodies.size() && at >= bodies[record].size()) {
            ++record;
            at = 0;
        }
        return record < bodies.size();
    };
    for (quint32 text = 0; text < count; ++text) {
        if (!onward() || at + 3 > bodies[record].size())
            return; // a damaged table: the library tells it
        const int characters = U16(bodies[record], at);
        const quint8 flags = quint8(bodies[record][at + 2]);
        at += 3;
        qint64 runs = 0;
        qint64 extra = 0;
        if (flags & 0x08) {
            if (at + 2 > bodies[record].size())
                return;
            runs = U16(bodies[record], at);
            at += 2;
        }
        if (flags & 0x04) {
            if (at + 4 > bodies[record].size())
                return;
            extra = U32(bodies[record], at);
            at += 4;
        }
        const int first = record;
        bool wide = flags & 0x01;
        for (int left = characters; left > 0;) {
            if (at >= bodies[record].size()) { // the text goes on in the next record, after a flags byte
                ++record;
                at = 0;
                if (record >= bodies.size() || bodies[record].isEmpty())
                    return;
                wide = quint8(bodies[record][0]) & 0x01;
                at = 1;
                continue;
            }
            const qint64 fits = qMin<qint64>(left, (bodies[record].size() - at) / (wide ? 2 : 1));
            if (fits <= 0)
                return;
            at += fits * (wide ? 2 : 1);
            left -= int(fits);
        }
        if (record - first > 1) {
            // The first cell that shows it.
            QString where;
            for (const Globals::Sheet &sheet : g.sheets) {
                for (qint64 r = sheet.start; where.isEmpty() && r + 4 <= stream.size();) {
                    const quint16 id = U16(stream, r);
                    const qint64 length = U16(stream, r + 2);
                    if (id == 0x000A || r + 4 + length > stream.size())
                        break;
                    if (id == 0x00FD && length >= 10 && U32(stream, r + 10) == text)
                        where = QStringLiteral(", in cell %1 of worksheet \"%2\"")
                                    .arg(CellName(U16(stream, r + 4) + 1, U16(stream, r + 6) + 1), sheet.name);
                    r += 4 + length;
                }
                if (!where.isEmpty())
                    break;
            }
            Unreadable(QStringLiteral("The .xls workbook \"%1\" holds a text of %2 characters (text %3 of its table of "
                                      "texts%4), longer than any cell of the sheets the program fills takes: an .xls text "
                                      "that long cannot be read. Shorten it in a spreadsheet program, or save the workbook "
                                      "as .xlsx, and choose it again.")
                           .arg(path, QLocale(QLocale::English).toString(characters))
                           .arg(text + 1)
                           .arg(where));
        }
        // Its formatting runs and phonetic text follow, over records without a flags byte.
        for (qint64 skip = runs * 4 + extra; skip > 0;) {
            if (!onward())
                return;
            const qint64 step = qMin<qint64>(skip, bodies[record].size() - at);
            at += step;
            skip -= step;
        }
    }
}

void RefuseIfTooLarge(const QByteArray &stream, const Globals &g, const QString &path)
{
    QList<SheetLayout> sheets;
    QHash<qint64, int> byStart; // where a sheet's records start -> the sheet
    for (const Globals::Sheet &listed : g.listed) {
        byStart.insert(listed.start, int(sheets.size()));
        sheets.append({listed.name, listed.start});
    }
    const auto nameOf = [](const SheetLayout &sheet) {
        return sheet.name.isEmpty() ? QStringLiteral("a chart or macro sheet")
                                    : QStringLiteral("worksheet \"%1\"").arg(sheet.name);
    };
    const int sizeBytes = g.newer ? 12 : 8; // what freexl reads of a size record
    int current = -1;
    int last = -1; // the sheet whose records come last
    bool inGlobals = true;
    qint64 texts = 0;      // the texts the string table says it holds
    qint64 textBytes = -1; // the bytes of the string table and its continuations (-1: none)
    bool inTexts = false;
    for (qint64 at = 0; at + 4 <= stream.size();) {
        const quint16 id = U16(stream, at);
        const qint64 length = U16(stream, at + 2);
        if (at + 4 + length > stream.size())
            break;
        const qint64 body = at + 4;
        at = body + length;
        inTexts = inGlobals && (id == 0x00FC || (inTexts && id == 0x003C));
        if (inTexts) {
            if (id == 0x00FC && length >= 8)
                texts = U32(stream, body + 4);
            textBytes = qMax<qint64>(textBytes, 0) + length;
        }
        if (id == 0x000A && inGlobals) {
            inGlobals = false;
            // Each text takes three bytes at the least: its length and its flags.
            if (textBytes >= 0 && texts > (textBytes - 8) / 3)
                RefuseDamaged(path,
                              QStringLiteral("its table of texts says it holds %1 texts, more than its %2 bytes can hold")
                                  .arg(QLocale(QLocale::English).toString(texts), QLocale(QLocale::English).toString(textBytes)));
            continue;
        }
        if (id == 0x0085 && !inGlobals) {
            const QString where = current >= 0 ? nameOf(sheets[current]) : QStringLiteral("no worksheet");
            RefuseDamaged(path, QStringLiteral("a record that lists a worksheet stands among the records of %1, outside the "
                                               "workbook's list of worksheets")
                                    .arg(where));
        }
        if (id == 0x0809) {
            current = byStart.value(body - 4, -1);
            if (current >= 0)
                last = current;
            if (current >= 0 && length >= 2 && (U16(stream, body) >= 0x0600) != g.newer)
                // Its name was read by the workbook's version: not named, it would show garbled.
                RefuseDamaged(path,
                              QStringLiteral("the records of worksheet %1 of its list are of another .xls version (%2) "
                                             "than the workbook's own (%3)")
                                  .arg(current + 1)
                                  .arg(QLatin1String(g.newer ? "BIFF5" : "BIFF8"), QLatin1String(g.newer ? "BIFF8" : "BIFF5")));
            continue;
        }
        if (current < 0)
            continue;
        SheetLayout &sheet = sheets[current];
        if (id == 0x00FD && length >= 10 && qint64(U32(stream, body + 6)) >= texts)
            RefuseDamaged(path, QStringLiteral("cell %1 of %2 names text %3 of the workbook's table of texts, which holds %4")
                                    .arg(CellName(U16(stream, body) + 1, U16(stream, body + 2) + 1), nameOf(sheet))
                                    .arg(U32(stream, body + 6) + 1)
                                    .arg(textBytes < 0 ? QStringLiteral("none") : QStringLiteral("only %1").arg(texts)));
        if (id == 0x0200) {
            if (length < sizeBytes)
                RefuseDamaged(path, QStringLiteral("the record that gives the size of %1 is %2 bytes long, too short to say it")
                                        .arg(nameOf(sheet))
                                        .arg(length));
            sheet.rows = g.newer ? qint64(U32(stream, body + 4)) : U16(stream, body + 2);
            sheet.cols = g.newer ? U16(stream, body + 10) : U16(stream, body + 6);
            // Records without number add up: the sum stops far above any bound, never wraps.
            sheet.declared = qMin(sheet.declared + sheet.rows * sheet.cols, qint64(1) << 52);
            ++sheet.sizeRecords;
            continue;
        }
        const bool cell = id == 0x0203 || id == 0x0205 || id == 0x027E || id == 0x00BD || id == 0x0204 || id == 0x00FD;
        if (!cell)
            continue;
        if (length < 4)
            RefuseDamaged(
                path,
                QStringLiteral("a cell of %1 is %2 bytes long, too short to say where it stands").arg(nameOf(sheet)).arg(length));
        const int row = U16(stream, body) + 1;
        const int first = U16(stream, body + 2) + 1;
        // A MULRK record holds six bytes a cell after its row and first column, then its last column.
        const int lastCol = id == 0x00BD ? first + int(qMax<qint64>(0, (length - 6) / 6)) - 1 : first;
        if (row > sheet.lastRow) {
            sheet.lastRow = row;
            sheet.lastRowCol = first;
        }
        if (lastCol > sheet.lastCol) {
            sheet.lastCol = lastCol;
            sheet.lastColRow = row;
        }
    }
    if (last < 0)
        return; // no worksheet's records: freexl refuses the file itself

    // The layout freexl gives the last sheet, and so each sheet without a size record.
    SheetLayout &tail = sheets[last];
    if (tail.sizeRecords == 0) {
        tail.rows = qMax(tail.lastRow, 1);
        tail.cols = qMax(tail.lastCol, 1);
    }
    qint64 total = 0;
    int largest = -1;
    qint64 largestPlaces = -1;
    for (int i = 0; i < sheets.size(); ++i) {
        const SheetLayout &sheet = sheets[i];
        if (sheet.sizeRecords > 0 && (sheet.lastRow > sheet.rows || sheet.lastCol > sheet.cols)) {
            const QString outside = sheet.lastRow > sheet.rows ? CellName(sheet.lastRow, qMin(sheet.lastRowCol, 16384))
                                                               : CellName(sheet.lastColRow, qMin(sheet.lastCol, 16384));
            const auto count = [](qint64 n, const char *one, const char *many) {
                return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
            };
            RefuseDamaged(
                path, QStringLiteral("%1 holds cell %2, outside the %3 by %4 it says it has")
                          .arg(nameOf(sheet), outside, count(sheet.rows, "row", "rows"), count(sheet.cols, "column", "columns")));
        }
        if (sheet.sizeRecords == 0 && i != last && sheet.lastRow > 0)
            RefuseDamaged(path, QStringLiteral("%1 lacks the record that gives its size").arg(nameOf(sheet)));
        const qint64 places = sheet.sizeRecords > 0 ? sheet.declared : tail.rows * tail.cols;
        total += places;
        if (places >= largestPlaces) { // of equals the later: the last sheet sets the layout of those without a size
            largestPlaces = places;
            largest = i;
        }
    }
    if (total <= MaxXlsCells)
        return;
    const SheetLayout &big = sheets[largest];
    const qint64 rows = big.sizeRecords > 0 ? big.rows : tail.rows;
    const qint64 cols = big.sizeRecords > 0 ? big.cols : tail.cols;
    const QLocale english(QLocale::English);
    const QString reach = rows >= 1 && rows <= 1048576 && cols >= 1 && cols <= 16384
                              ? QStringLiteral("reaches cell %1: ").arg(CellName(int(rows), int(cols)))
                              : QStringLiteral("takes ");
    Unreadable(QStringLiteral("The .xls workbook \"%1\" cannot be read: an .xls workbook is read whole, with room for every "
                              "cell of every worksheet up to the last one each declares or holds, and the worksheets of "
                              "this one take %2 cells in all (%3 alone %4%5 rows by %6 columns); at most %7 can be read. "
                              "Delete what lies beyond the data in a spreadsheet program, or save the workbook as .xlsx, "
                              "and choose it again.")
                   .arg(path, english.toString(total), nameOf(big), reach, english.toString(rows), english.toString(cols),
                        english.toString(MaxXlsCells)));
}

class XlsBook : public WorkbookReader::Book {
public:
    explicit XlsBook(const QString &file) { path = file; }
    ~XlsBook() override
    {
        if (handle_)
            freexl_close(handle_);
    }

    // Reads the global records and refuses a workbook freexl would take too much memory for, a
    // damaged one and one that lists no worksheet or too many; then freexl lists the names (in the
    // workbook's code page).
    void ReadStructure()
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            NotAWorkbook(path, QStringLiteral("it cannot be opened"));
        try {
            stream_ = WorkbookStream(file.readAll(), path);
            globals_ = ReadGlobals(stream_, path);
        } catch (const ExcelError &e) {
            if (e.Number() == ErrNotAWorkbook)
                throw;
            NotAWorkbook(path, QStringLiteral("its records cannot be read: the file is damaged"));
        }
        file.close();
        if (globals_.password)
            PasswordProtected(path);
        if (globals_.listed.size() > MaxSheets)
            TooManySheets(path, globals_.listed.size());
        RefuseIfTooLarge(stream_, globals_, path);
        RefuseTextsBeyondTheLibrary(stream_, globals_, path);

        const QByteArray local = QFile::encodeName(path);
        if (const int opened = freexl_open_info(local.constData(), &handle_); opened != FREEXL_OK) {
            if (opened == FREEXL_INSUFFICIENT_MEMORY)
                throw std::bad_alloc(); // the reader's limit: told as such
            NotAWorkbook(path, QStringLiteral("the .xls file is damaged or of an unknown version"));
        }
        unsigned int password = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED)
            PasswordProtected(path);
        unsigned int count = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0 || globals_.sheets.isEmpty())
            NotAWorkbook(path, QStringLiteral("its list of worksheets cannot be read: the file is damaged"));
        for (unsigned int s = 0; s < count && s < unsigned(MaxSheets); ++s) {
            const char *name = nullptr;
            if (freexl_get_worksheet_name(handle_, (unsigned short)s, &name) != FREEXL_OK)
                NotAWorkbook(path, QStringLiteral("sheet %1 has no name").arg(s + 1));
            names << QString::fromUtf8(name);
        }
        freexl_close(handle_);
        handle_ = nullptr;
    }

    QList<Cell> ReadCells(int sheet, const CellRange &range, const CellBounds &) override
    {
        CellMap cells;
        PlainCells(sheet, range, cells);
        OwnRecords(sheet, range, cells);
        QList<Cell> used;
        for (auto &[at, cell] : cells)
            if (!cell.text.isEmpty())
                used.append({at.first, at.second, std::move(cell.text), cell.error});
        return used;
    }

private:
    struct CellValue {
        QString text;
        bool error = false;
    };
    using CellMap = std::map<std::pair<int, int>, CellValue>;

    void PlainCells(int sheet, const CellRange &range, CellMap &cells)
    {
        const QByteArray local = QFile::encodeName(path);
        if (const int opened = freexl_open(local.constData(), &handle_); opened != FREEXL_OK) {
            if (opened == FREEXL_INSUFFICIENT_MEMORY)
                throw std::bad_alloc();
            NotAWorkbook(path, QStringLiteral("the .xls file is damaged or of an unknown version"));
        }
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(handle_, (unsigned short)sheet) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle_, &rows, &cols) != FREEXL_OK)
            Unreadable(QStringLiteral("Worksheet \"%1\" of \"%2\" cannot be read.").arg(names[sheet], path));
        const int lastRow = qMin<qint64>(range.bottomRight.row, rows);
        const int lastCol = qMin<int>(range.bottomRight.col, cols);
        for (int r = range.topLeft.row; r <= lastRow; ++r) {
            for (int c = range.topLeft.col; c <= lastCol; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle_, unsigned(r - 1), (unsigned short)(c - 1), &cell) != FREEXL_OK)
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
                    cells[{r, c}] = {text};
            }
        }
        freexl_close(handle_);
        handle_ = nullptr;
    }

    // The formula and truth-value cells of the rectangle, from the file's own records.
    void OwnRecords(int sheet, const CellRange &range, CellMap &cells)
    {
        const Globals &g = globals_;
        qint64 start = -1;
        for (const Globals::Sheet &s : g.sheets)
            if (s.name == names[sheet])
                start = s.start;
        if (start < 0 && sheet < g.sheets.size())
            start = g.sheets[sheet].start;
        if (start < 0 || start >= stream_.size())
            BrokenRecords(path);

        const auto put = [&](int row, int col, const QString &text, bool error = false) { cells[{row, col}] = {text, error}; };
        Records records(stream_, start, path);
        Record record;
        if (!records.Next(record) || record.id != 0x0809)
            BrokenRecords(path);
        while (records.Next(record) && record.id != 0x000A) {
            const QByteArray &b = record.body;
            if ((record.id != 0x0006 && record.id != 0x0205) || b.size() < 8)
                continue;
            const int row = U16(b, 0) + 1;
            const int col = U16(b, 2) + 1;
            if (!range.Contains(row, col))
                continue;
            if (record.id == 0x0205) {
                const bool error = quint8(b[7]) != 0;
                put(row, col, error ? ErrorText(quint8(b[6])) : (quint8(b[6]) ? QStringLiteral("TRUE") : QStringLiteral("FALSE")),
                    error);
                continue;
            }
            if (b.size() < 14)
                BrokenRecords(path);
            if (U16(b, 12) != 0xFFFF) {
                double number = 0;
                std::memcpy(&number, b.constData() + 6, sizeof number);
                number = qFromLittleEndian(number);
                put(row, col, g.ShowsDate(U16(b, 4)) ? DateText(number, g.date1904) : NumberText(number));
                continue;
            }
            switch (quint8(b[6])) {
            case 0: { // the text comes in the STRING record that follows
                QString text;
                bool found = false;
                Record next;
                while (records.PeekId() == 0x04BC || records.PeekId() == 0x0221 || records.PeekId() == 0x0236)
                    records.Next(next); // shared formula, array and table records may stand between
                if (records.PeekId() == 0x0207 && records.Next(next)) {
                    if (g.newer && next.body.size() >= 3)
                        text = UnicodeText(next.body, 2, U16(next.body, 0), records);
                    else if (next.body.size() >= 2)
                        text = QString::fromLatin1(next.body.mid(2, U16(next.body, 0)));
                    found = true;
                }
                if (!found)
                    ResultNotKept(names[sheet], row, col);
                put(row, col, text);
                break;
            }
            case 1: put(row, col, quint8(b[8]) ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); break;
            case 2: put(row, col, ErrorText(quint8(b[8])), true); break;
            case 3:
                if (!g.calculated)
                    ResultNotKept(names[sheet], row, col);
                put(row, col, QString());
                break;
            default: ResultNotKept(names[sheet], row, col);
            }
        }
    }

    const void *handle_ = nullptr;
    QByteArray stream_; // the workbook stream, read once
    Globals globals_;
};

} // namespace

std::unique_ptr<WorkbookReader::Book> OpenXls(const QString &path)
{
    auto book = std::make_unique<XlsBook>(path);
    book->ReadStructure();
    return book;
}

} // namespace excel
