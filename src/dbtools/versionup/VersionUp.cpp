/*
 * Upgrades an older database file by working on a copy beside it, then swapping that copy in.
 * UpgradeShownAs asks for consent, shows the wait window and passes the global country, model and
 * flag to UpgradeFile. That opens one transaction on the copy in which the log header is taken,
 * the steps run and the version row is stamped. The log is written and the file replaced only
 * after the commit, and the globals change only after that. Failures inside the transaction travel
 * as RuntimeError and come back as text in RunResult.
 */
#include "dbtools/versionup/VersionUp.h"

#include "platform/clock/Clock.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/common/WaitWindow.h"
#include "shell/file/FileTexts.h"
#include "shell/file/Leftovers.h"
#include "shell/file/ReplaceCheck.h"
#include "shell/main/MainHooks.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace versionup {
namespace {

// The primary key fields of a table's layout ("" when it has none).
QStringList KeyFields(const QList<dao::FieldDef> &fields)
{
    // Names come out in layout order. An empty list tells RebuildTable that rows cannot be
    // matched, so it then keeps both the template's rows and the old ones.
    QStringList keys;
    for (const dao::FieldDef &f : fields)
        if (f.primaryKey)
            keys << f.name;
    return keys;
}

} // namespace

void RebuildTable(dao::Database &file, const QString &templatePath, const QString &table, int lastField)
{
    // The template is opened read-only, and a missing table is reported before the file's own
    // table is renamed.
    dao::Database templ = dao::Database::Open(templatePath, dao::ReadOnly);
    if (!templ.TableExists(table))
        throw runtime::RuntimeError(3078, QStringLiteral("The template has no table %1.").arg(table));
    const QString old = table + QStringLiteral("_old");
    const bool existed = file.TableExists(table);
    // Renaming frees the table's name for the template's layout while the old rows stay readable
    // under the _old name until they have been copied.
    if (existed)
        file.RenameTable(table, old);
    file.CopyTableDef(templ, table);

    dao::Recordset to = file.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table), dao::Dynaset);
    const int newCount = to.FieldCount();
    {
        dao::Recordset from = templ.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table), dao::Snapshot);
        for (; !from.EOF(); from.MoveNext()) {
            to.AddNew();
            // Bounded by both field counts, because the two sides are matched by position and not
            // by name.
            for (int f = 0; f < newCount && f < from.FieldCount(); ++f)
                to.SetValue(f, from.Value(f));
            to.Update();
        }
        from.Close();
    }
    templ.Close();

    if (existed) {
        const QStringList keys = KeyFields(file.TableFields(table));
        dao::Recordset from = file.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(old), dao::Dynaset);
        // The smallest of the three limits wins: with lastField 5, an old table of 4 fields and a
        // new one of 8, last is 3. Fields of the new layout beyond that are not set here and keep
        // what AddNew gave them.
        const int last = std::min({lastField, from.FieldCount() - 1, newCount - 1});
        for (; !from.EOF(); from.MoveNext()) {
            if (!keys.isEmpty()) {
                // A template row whose key the old row holds gives way to it.
                QStringList criteria;
                // All key fields must match, so the conditions are joined with AND. The values are
                // fetched from the old row by the new layout's key names, so the old table must
                // have fields of those names.
                for (const QString &k : keys)
                    criteria << QStringLiteral("[%1] = %2").arg(k, dao::SqlString(from.Value(k)));
                to.FindFirst(criteria.join(QStringLiteral(" AND ")));
                if (!to.NoMatch())
                    to.Delete();
            }
            to.AddNew();
            for (int f = 0; f <= last; ++f)
                to.SetValue(f, from.Value(f));
            to.Update();
        }
        // Both recordsets are closed before the drop, so neither still holds the old table when it
        // goes.
        from.Close();
        to.Close();
        file.DropTable(old);
    } else {
        to.Close();
    }
}

QByteArray LogHeader(dao::Database &file, const QDateTime &now)
{
    // Only the row marked as in use describes the file. Without one the header cannot be built,
    // and the error ends the whole run in UpgradeFile.
    dao::Recordset rs = file.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE use = true"), dao::Dynaset);
    if (rs.EOF())
        throw runtime::RuntimeError(3021, QStringLiteral("The file has no file_info row in use."));
    const auto value = [&rs](int f) { return TrimmedText(rs.Value(f)); };
    const auto line = [](int n, const QString &label, const QString &v) {
        // Labels shorter than 16 characters are padded so that the brackets line up: "Conversion
        // Date" has 15 and gets one space. Longer labels are not cut.
        QString padded = label;
        if (padded.size() < 16)
            padded += QString(16 - padded.size(), QLatin1Char(' '));
        // Only the number goes through arg. Label and value are appended, so a percent sign
        // followed by a digit in them stays as it is.
        return QStringLiteral("%1, ").arg(n) + padded + QStringLiteral("[") + v + QStringLiteral("]") + CrLf;
    };
    const QString rule = QString(89, QLatin1Char('-')) + CrLf;
    QString text = rule;
    text += line(1, GetLangText(221), value(7));
    // The country by the file's code, as every view names it.
    const QVariant country = rs.Value(QStringLiteral("country_id"));
    text += line(2, GetLangText(8164), dao::IsNull(country) ? QString() : CountryName(qint16(country.toInt())));
    // Fields holding V, 3, 03 and A would print as "V3.03", three spaces, then "A".
    text += line(3, GetLangText(9204), value(0) + value(1) + QStringLiteral(".") + value(2) + QStringLiteral("   ") + value(3));
    text += line(4, QStringLiteral("Conversion Date"),
                 now.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("    ") + now.toString(QStringLiteral("hh-mm-ss")));
    text += rule + CrLf;
    rs.Close();
    return runtime::ToAnsi(text);
}

VersionStamp TemplateStamp(const QString &templatePath, int model, int country)
{
    // Several rows may share a model, so field 6 decides between them: it is a string of flags,
    // one character per country, counted from 0. The first row whose flag is 1 supplies the stamp.
    // If none fits, found stays false and the caller must check it.
    VersionStamp stamp;
    dao::Database templ = dao::Database::Open(templatePath, dao::ReadOnly);
    dao::Recordset rs =
        templ.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE system_id = %1").arg(model), dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString mask = TrimmedText(rs.Value(6));
        // The length test comes first because it guards the index: country 2 needs a mask of at
        // least 3 characters, and its third must be 1. A shorter mask counts as no match.
        if (country + 1 <= mask.size() && mask.at(country) == QLatin1Char('1')) {
            stamp.prefix = TrimmedText(rs.Value(0));
            stamp.major = TrimmedText(rs.Value(1));
            stamp.minor = TrimmedText(rs.Value(2));
            stamp.suffix = TrimmedText(rs.Value(3));
            stamp.system = TrimmedText(rs.Value(7));
            stamp.found = true;
            break;
        }
    }
    rs.Close();
    templ.Close();
    return stamp;
}

void StampFile(dao::Database &file, const QString &templatePath, const VersionStamp &stamp)
{
    // The field list is read before any rename, since its names are needed below to place the old
    // values. A count of exactly 10 is the only sign of the old layout.
    const QList<dao::FieldDef> fields = file.TableFields(QStringLiteral("file_info"));
    const bool oldLayout = fields.size() == 10;
    if (oldLayout) {
        // The old layout, model first: rebuilt in the current layout, every value kept by name and
        // the model moved into System_id.
        file.RenameTable(QStringLiteral("file_info"), QStringLiteral("file_info_old"));
        dao::Database templ = dao::Database::Open(templatePath, dao::ReadOnly);
        file.CopyTableDef(templ, QStringLiteral("file_info"));
        templ.Close();
        dao::Recordset from = file.OpenRecordset(QStringLiteral("SELECT * FROM file_info_old"), dao::Dynaset);
        dao::Recordset to = file.OpenRecordset(QStringLiteral("SELECT * FROM file_info"), dao::Dynaset);
        for (; !from.EOF(); from.MoveNext()) {
            to.AddNew();
            // Starts at 1 because field 0 is the model, which is written separately below. Each
            // old field is looked up by name without regard to case, and one with no counterpart
            // in the new layout is dropped.
            for (int f = 1; f < 10; ++f) {
                const QString name = fields.at(f).name;
                for (int g = 0; g < to.FieldCount(); ++g)
                    if (to.Fields(g).Name().compare(name, Qt::CaseInsensitive) == 0)
                        to.SetValue(g, from.Value(f));
            }
            to.SetValue(QStringLiteral("System_id"), from.Value(0));
            to.Update();
        }
        to.Close();
        from.Close();
        file.DropTable(QStringLiteral("file_info_old"));
    }
    // Opened only after a possible rebuild, so the positions 0 to 3 written below are those of the
    // layout the file now has.
    dao::Recordset rs = file.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE use = true"), dao::Dynaset);
    if (rs.EOF())
        throw runtime::RuntimeError(3021, QStringLiteral("The file has no file_info row in use."));
    rs.Edit();
    rs.SetValue(0, stamp.prefix);
    rs.SetValue(1, stamp.major);
    rs.SetValue(2, stamp.minor);
    rs.SetValue(3, stamp.suffix);
    // Written only for a table that was just rebuilt, and cut to 16 characters. A file already in
    // the current layout keeps its own System value.
    if (oldLayout)
        rs.SetValue(QStringLiteral("System"), stamp.system.left(16));
    rs.Update();
    rs.Close();
}

RunResult UpgradeFile(const QString &path, const QString &templatePath, dao::Database &sheetInfo, const QString &logPath,
                      const Conditions &conditions, int fromVersion, const QDateTime &now)
{
    RunResult result;
    // An old file naming model 2 is stamped as model 5.
    result.model = conditions.model == 2 ? 5 : conditions.model;
    // The working copy beside the file (beside the file a link names), which it replaces at the end.
    const runtime::FileReplacement replacing(path);
    // Asked before anything is created, so a refusal leaves no working copy to clean up.
    if (const QString refusal = ReplaceRefusal(path, false); !refusal.isEmpty()) {
        result.error = refusal;
        return result;
    }
    // The working name is fixed, so leftovers are tidied first and the name must then prove free.
    // If it is still taken, the run stops and the message tells what holds it.
    const QString work = replacing.Target() + QStringLiteral(".upgrade");
    TidyLeftoversOf(replacing.Target());
    QString copyError;
    runtime::NoRoom noRoom;
    if (QString heldBy; !FreeWorkingCopyName(work, &heldBy)) {
        result.error = CopyNameTakenMessage(heldBy);
        return result;
    }
    if (!runtime::FileReplacement::CopyToWork(replacing.Target(), work, &copyError, &noRoom)) {
        // A needed amount above zero marks lack of disk space, which has its own message. Any
        // other copy failure is reported with the working path and the reason.
        result.error = noRoom.needed > 0 ? NoRoomMessage(noRoom)
                                         : QStringLiteral("A working copy of the file could not be made beside it (%1). %2")
                                               .arg(QDir::toNativeSeparators(work), copyError)
                                               .trimmed();
        return result;
    }
    // Declared outside the try block because it is filled inside the transaction but written only
    // after the file has been committed and closed.
    QByteArray log;
    try {
        dao::Database file = dao::Database::Open(work);
        file.BeginTrans();
        log = LogHeader(file, now);
        // From version 303 on there are no steps to run, yet the stamp and the log are still
        // written.
        RunSteps(file, templatePath, sheetInfo, conditions, StepsFor(fromVersion), log);
        const VersionStamp s = TemplateStamp(templatePath, result.model, conditions.country);
        // Without a matching version row the run fails here, before the commit, even if every step
        // succeeded.
        if (!s.found)
            throw runtime::RuntimeError(3021, QStringLiteral("The template has no version row for model %1 and country %2.")
                                                  .arg(result.model)
                                                  .arg(conditions.country));
        StampFile(file, templatePath, s);
        result.newVersion = s.Version();
        file.CommitTrans();
        file.Close();
    } catch (const runtime::RuntimeError &e) {
        // Leaving the try block has already destroyed the database object, so the copy is no
        // longer held open when it is removed.
        QFile::remove(work);
        result.error = e.Description();
        return result;
    }
    // The log first: a run whose log cannot be written changes nothing.
    if (const QString unwritten = WriteUserFile(logPath, log); !unwritten.isEmpty()) {
        QFile::remove(work);
        result.error = unwritten;
        return result;
    }
    // Replace the file in one step, with its mode.
    QString replaceError;
    if (!replacing.Commit(work, &replaceError)) {
        QFile::remove(work);
        result.error =
            QStringLiteral("The upgraded file could not replace %1. %2").arg(QDir::toNativeSeparators(path), replaceError);
        return result;
    }
    return result;
}

QString ConversionLogPath()
{
    return runtime::UserFile(QStringLiteral("conversion.log"));
}

} // namespace versionup

namespace {

// The upgrade of the file at `path` from `version`, as the program's callers run it: wait window and
// one run. `shownAs` is the file the user knows it by (the file itself, or the one a scratch copy was
// made of). Every successful run is stamped, on line too, so no file is upgraded twice; ActiveVersion
// becomes 303 only off line (on line it follows the system). False (after telling the user) when it
// failed; the file is then as it was.
bool UpgradeShownAs(const QString &path, const QString &shownAs, qint16 version)
{
    // The upgraded file takes the file's place: the user hears first what it could not keep.
    if (ReplaceRefusal(DbPath).isEmpty() && !AgreesToReplace(DbPath, QString()))
        return false;
    ShowWaitMessage(QStringLiteral("Doing database conversion to final version..."), QStringLiteral("Wait a minute ..."));
    // The flag counts as set only at -1, the value Visual Basic and Jet use for True.
    const versionup::Conditions conditions{CountryCode, SystemModel, Mmc860Flag5 == -1};
    const versionup::RunResult r = versionup::UpgradeFile(path, TemplateDatabasePath(), SheetInfoDb,
                                                          versionup::ConversionLogPath(), conditions, version, osclock::Now());
    HideWaitMessage();
    if (!r.error.isEmpty()) {
        ui::MsgBox(QStringLiteral("The file %1 could not be upgraded to the current version and was left as it was.")
                           .arg(QDir::toNativeSeparators(shownAs)) +
                       versionup::CrLf + r.error,
                   ui::vbCritical);
        return false;
    }
    // The globals are updated only on success. The model comes from the result because the run may
    // have changed it: 2 comes back as 5.
    SystemModel = quint8(r.model);
    SourceVersion = qint16(r.newVersion);
    if (OnlineFlag == 0)
        ActiveVersion = 303;
    return true;
}

} // namespace

void RegisterVersionUpServices()
{
    // DbPath is read when the service is called, not when it is registered, so the file open at
    // that moment is the one upgraded.
    Services().UpgradeDatabase = [](qint16 version) { return UpgradeShownAs(DbPath, DbPath, version); };
    // The copy is the file that gets changed, while the failure message names the source the user
    // knows.
    Services().UpgradeCopy = [](qint16 version, const QString &copy, const QString &source) {
        return UpgradeShownAs(copy, source, version);
    };
}
