#include "support/TestWorkbooks.h"

#include <QFile>
#include <QProcess>

#include <QFileInfo>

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
