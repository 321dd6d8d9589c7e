#include "print/file/PrintFile.h"

#include "print/file/Columns.h"
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"
#include "print/file/Writers840.h"

#include "mmc/common/NetworkCells.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/WorkingCopies.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/file/Leftovers.h"
#include "shell/startup/StartWindow.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace printfile {

namespace {

QMap<QString, Writer> &WriterTable()
{
    static QMap<QString, Writer> table = {
        {QStringLiteral("PrintFileDataOfMmc_100"), PrintFileDataOfMmc_100},
        {QStringLiteral("PrintFileDataOfMmc_110"), PrintFileDataOfMmc_110},
        {QStringLiteral("PrintFileDataOfMmc_120"), PrintFileDataOfMmc_120},
        {QStringLiteral("PrintFileDataOfMmc_200"), PrintFileDataOfMmc_200},
        {QStringLiteral("PrintFileDataOfMmc_210"), PrintFileDataOfMmc_210},
        {QStringLiteral("PrintFileDataOfMmc_300"), PrintFileDataOfMmc_300},
        {QStringLiteral("PrintFileDataOfMmc_310"), PrintFileDataOfMmc_310},
        {QStringLiteral("PrintFileDataOfMmc_400"), PrintFileDataOfMmc_400},
        {QStringLiteral("PrintFileDataOfMmc_410"), PrintFileDataOfMmc_410},
        {QStringLiteral("PrintFileDataOfMmc_420"), PrintFileDataOfMmc_420},
        {QStringLiteral("PrintFileDataOfMmc_500"), PrintFileDataOfMmc_500},
        {QStringLiteral("PrintFileDataOfMmc_600"), PrintFileDataOfMmc_600},
        {QStringLiteral("PrintFileDataOfMmc_610"), PrintFileDataOfMmc_610},
        {QStringLiteral("PrintFileDataOfMmc_700"), PrintFileDataOfMmc_700},
        {QStringLiteral("PrintFileDataOfMmc_710"), PrintFileDataOfMmc_710},
        {QStringLiteral("PrintFileDataOfMmc_720"), PrintFileDataOfMmc_720},
        {QStringLiteral("PrintFileDataOfMmc_730"), PrintFileDataOfMmc_730},
        {QStringLiteral("PrintFileDataOfMmc_740"), PrintFileDataOfMmc_740},
        {QStringLiteral("PrintFileDataOfMmc_750"), PrintFileDataOfMmc_750},
        {QStringLiteral("PrintFileDataOfMmc_800"), PrintFileDataOfMmc_800},
        {QStringLiteral("PrintFileDataOfMmc_820"), PrintFileDataOfMmc_820},
        {QStringLiteral("PrintFileDataOfMmc_830"), PrintFileDataOfMmc_830},
        {QStringLiteral("PrintFileDataOfMmc_8311"), PrintFileDataOfMmc_8311},
        {QStringLiteral("PrintFileDataOfMmc_840"), PrintFileDataOfMmc_840},
        {QStringLiteral("PrintFileDataOfMmc_850"), PrintFileDataOfMmc_850},
        {QStringLiteral("PrintFileDataOfMmc_900"), PrintFileDataOfMmc_900},
    };
    return table;
}

// The run in progress: its text is kept until the end, when it is written whole into a working copy
// beside the target, which then takes the target's place.
struct Run {
    PortRowsKept portRows; // the port sheets' rows, read once for the run
    std::optional<runtime::FileReplacement> replacing;
    QString work;
    QString text; // encoded as a whole when the run ends
    QStringList failed;
};
std::unique_ptr<Run> CurrentRun;
QStringList LastFailed;
QString LastError;
runtime::NoRoom LastNoRoom;

// The text form of a file_info field: "" for Null, nothing trimmed.
QString FieldText(const dao::Recordset &rs, int index)
{
    const QVariant v = rs.Value(index);
    return StoredTextAsIs(v);
}

void WriteText(Run &run, const QString &text)
{
    run.text += text;
}

// The bytes of the print file: the text in the code page of the texts it carries, the program's code
// page where that one holds every character, else the first code page a language stores texts in
// that holds them all (the station names of a Korean system in its double-byte code page, whatever
// the language the program runs in); a text no one code page holds goes in the program's, a character
// it lacks as a '?'.
QByteArray PrintFileBytes(const QString &text)
{
    for (const QString &page : QStringList{runtime::AnsiCodePage()} + LanguageCodePages())
        if (const std::optional<QByteArray> bytes = runtime::ToCodePage(text, page))
            return *bytes;
    return runtime::ToAnsi(text);
}

// Whether a body shows no row: nothing but blanks, or each of its lines ends in the empty-list
// text (a heading over nothing, a tenant or class without rows).
bool ShowsNoRow(const QString &body)
{
    const QString none = GetLangText(2247);
    const QStringList lines = body.split(LineEnd);
    return std::all_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        const QString shown = line.trimmed();
        return shown.isEmpty() || (!none.isEmpty() && shown.endsWith(none.trimmed()));
    });
}

} // namespace

QString WriterNameOf(qint16 mmcNo)
{
    const std::optional<PrintRoute> print = PrintRouteOf(mmcNo);
    return print ? QStringLiteral("PrintFileDataOfMmc_") + QString::number(print->file) : QString();
}

Writer WriterOf(const QString &name)
{
    return WriterTable().value(name);
}

void SetWriter(const QString &name, Writer writer)
{
    WriterTable().insert(name, std::move(writer));
}

QString HeaderBlock(bool *described)
{
    QString fields[8];
    bool found = false;
    try {
        dao::Recordset info = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE use = true"), dao::Dynaset);
        if (info.RecordCount() > 0) {
            info.MoveFirst();
            for (int f : {0, 1, 2, 3, 7})
                fields[f] = netcells::EscapeControls(FieldText(info, f));
            // The country by the file's code (field 4), as every view names it.
            const QVariant country = info.Value(4);
            fields[5] = dao::IsNull(country) ? QString() : CountryName(qint16(country.toInt()));
            found = true;
        }
        info.Close();
    } catch (...) {
        for (QString &field : fields)
            field.clear();
    }
    if (described)
        *described = found;
    const QDateTime now = osclock::Now();
    const QString rule = QString(77, QLatin1Char('-')) + LineEnd;
    const auto numbered = [](int n, int text, const QString &value) {
        return QString::number(n) + QStringLiteral(", ") + PadTo(GetLangText(qint16(text)), 15) + QStringLiteral("[") + value +
               QStringLiteral("]") + LineEnd;
    };
    QString header = rule;
    header += numbered(1, 221, fields[7]);
    header += numbered(2, 8164, fields[5]);
    header += numbered(3, 9204, fields[0] + fields[1] + QStringLiteral(".") + fields[2] + QStringLiteral("   ") + fields[3]);
    header += numbered(
        4, 9205, now.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("    ") + now.toString(QStringLiteral("HH-mm-ss")));
    header += rule + LineEnd;
    return columns::ResolveColumns(header);
}

QString MmcBody(qint16 mmcNo)
{
    // A sheet whose group registered no print has no section: the run names it as not written.
    const Writer writer = WriterOf(WriterNameOf(mmcNo));
    if (!writer)
        throw std::logic_error("no print registered for the sheet");
    // The sheets 8370 to 8375 show one record each of table 837 and have no table of their own.
    const qint16 table = mmcNo >= 8370 && mmcNo <= 8375 ? qint16(837) : mmcNo;
    dao::Recordset mmc = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(table), dao::Dynaset);
    QString body;
    const bool empty = mmc.RecordCount() == 0;
    // The writer prints the rows the MMC's sheet shows as the file stands, with or without records
    // (their defaults, the ports, entries or slots the sheet lists).
    try {
        writer(mmc, mmcNo, body);
    } catch (...) {
        // A layout that reads the table's record stops at once without one: the section is the
        // empty-list text, as it was before the writer ran.
        if (!(empty && body.isEmpty())) {
            // The lines written so far stay; the caller learns of the failure.
            mmc.Close();
            throw PartialBody{body};
        }
    }
    // A table without records whose sheet shows no row: the section says so once.
    if (empty && ShowsNoRow(body))
        body = GetLangText(2247);
    mmc.Close();
    return body;
}

bool OpenPrintFile(const QString &path)
{
    CurrentRun = std::make_unique<Run>();
    ShareNumbering(true);
    LastFailed.clear();
    LastError.clear();
    LastNoRoom = runtime::NoRoom();
    Run &run = *CurrentRun;
    run.replacing.emplace(path, runtime::NewFileAccess::Usual);
    TidyLeftoversOf(run.replacing->Target());
    run.work = run.replacing->CreateWork(QStringLiteral(".%1.XXXXXX"), &LastError);
    if (run.work.isEmpty()) {
        CurrentRun.reset();
        ShareNumbering(false);
        return false;
    }
    // Without its file_info row the header names nothing; the run still writes the MMCs and reports
    // the header as not written.
    bool described = false;
    WriteText(run, HeaderBlock(&described));
    if (!described)
        run.failed.append(QStringLiteral("file_info"));
    return true;
}

void PrintFileForEachMMC(qint16 mmcNo, const QString &name)
{
    if (!CurrentRun)
        return;
    Run &run = *CurrentRun;
    WriteText(run, QStringLiteral("[ ") + name + QStringLiteral(" ]") + LineEnd);
    QString body;
    try {
        body = MmcBody(mmcNo);
    } catch (const PartialBody &partial) {
        body = partial.lines;
        run.failed.append(name);
    } catch (...) {
        run.failed.append(name);
    }
    WriteText(run, body + LineEnd + LineEnd);
}

bool ClosePrintFile()
{
    if (!CurrentRun)
        return false;
    Run &run = *CurrentRun;
    const bool written = runtime::FileReplacement::WriteWork(PrintFileBytes(run.text), run.work, &LastError, &LastNoRoom) &&
                         run.replacing->Commit(run.work, &LastError);
    if (!written) {
        QFile::remove(run.work);
        runtime::ForgetWorkingCopy(run.work);
    }
    LastFailed = run.failed;
    CurrentRun.reset();
    ShareNumbering(false);
    return written;
}

QStringList FailedMmcs()
{
    return LastFailed;
}

QString PrintFileError()
{
    return LastError;
}

runtime::NoRoom PrintFileNoRoom()
{
    return LastNoRoom;
}

} // namespace printfile
