#include "support/TestWorkbooks.h"

#include "TestPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <minizip/zip.h>

bool WriteTestXlsx(const QString &path, const QList<TestSheet> &sheets)
{
    QByteArray cells;
    for (const TestSheet &sheet : sheets) {
        cells += "sheet\t" + sheet.name.toUtf8() + "\n";
        for (const TestCell &cell : sheet.cells) {
            const QVariant &v = cell.value;
            const QByteArray at = QByteArray::number(cell.row) + '\t' + QByteArray::number(cell.col) + '\t';
            if (v.metaType() == QMetaType::fromType<TestFormula>()) {
                const TestFormula f = v.value<TestFormula>();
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
    process.closeWriteChannel();
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           QFile::exists(path);
}

namespace {

QString PythonText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
    return QStringLiteral("u'") + quoted + QStringLiteral("'");
}

} // namespace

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
            script += QStringLiteral("ws.write(%1, %2, %3)\n").arg(cell.row - 1).arg(cell.col - 1).arg(value);
        }
    }
    script += QStringLiteral("book.save(sys.argv[1])\n");
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                            : QStringLiteral("python3");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, path});
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           QFile::exists(path);
}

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
        const int length = quint8(bytes[at + 2]) | quint8(bytes[at + 3]) << 8;
        if (length >= 9 && length < 300 && quint8(bytes[at + 9]) == 0 && quint8(bytes[at + 10]) + 8 <= length) {
            bytes[at] = char(0x99);
            ++damaged;
        }
    }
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
    bool ok = true;
    const QByteArray blanks(1 << 20, ' ');
    for (const RawPart &part : parts) {
        zip_fileinfo info{};
        const qint64 size = part.head.size() + part.blanks + part.tail.size();
        ok = ok && zipOpenNewFileInZip64(zip, part.name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         level, size >= 0xFFFFFFFFLL) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, part.head.constData(), unsigned(part.head.size())) == ZIP_OK;
        for (qint64 left = part.blanks; ok && left > 0; left -= blanks.size())
            ok = zipWriteInFileInZip(zip, blanks.constData(), unsigned(qMin<qint64>(left, blanks.size()))) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, part.tail.constData(), unsigned(part.tail.size())) == ZIP_OK;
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
        {QStringLiteral("xl/workbook.xml"), "<?xml version=\"1.0\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                                                "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main + "\"><sheetData>" + sheetData, blanks,
         "</sheetData></worksheet>"},
    };
    if (!sharedStrings.isEmpty())
        parts.append({QStringLiteral("xl/sharedStrings.xml"), "<?xml version=\"1.0\"?><sst xmlns=\"" + main + "\">" + sharedStrings + "</sst>"});
    return parts;
}

QList<RawPart> ManySheetParts(int count, const QString &name, qint64 blanks)
{
    QList<RawPart> parts = OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c></row>", {});
    QByteArray sheets;
    for (int i = 1; i <= count; ++i)
        sheets += "<sheet name=\"" + (name.isEmpty() ? "S" + QByteArray::number(i) : name.toUtf8()) + "\" sheetId=\"" +
                  QByteArray::number(i) + "\" r:id=\"rId1\"/>";
    for (RawPart &part : parts)
        if (part.name == QLatin1String("xl/workbook.xml")) {
            part.head.replace("<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>", sheets);
            part.blanks = blanks;
            part.tail = part.head.mid(part.head.indexOf("</sheets>"));
            part.head.truncate(part.head.indexOf("</sheets>"));
        }
    return parts;
}
