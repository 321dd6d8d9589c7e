/*
 * Converts a measurement database of one system model into a new database of another, built from a
 * template. RunConversion fills a working copy inside one transaction, with the ConvRun object
 * carrying both databases, the MMC list and the check list to the converter that RunPairConverter
 * picks by model family. The working copy takes the target's place only after the commit and the
 * writing of the check list, so a run that fails earlier leaves the target as it was. The other
 * functions settle what can be converted beforehand: the target's path, the models a source can go
 * to, and whether the source tables needed for them can be read. Failures inside the run travel as
 * ConvFailure, which names the step and the MMC, and end as one sentence in the outcome.
 */
#include "dbtools/conversion/ConvRun.h"

#include "dbtools/conversion/ConvertTo500LP.h"
#include "dbtools/conversion/PortFields.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"
#include "platform/runtime/WorkingCopies.h"
#include "shell/common/FailureText.h"
#include "shell/common/NotSet.h"
#include "shell/file/Leftovers.h"
#include "shell/file/ReplaceCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace conversion {
namespace {

// Whether the run of the pair fills the table of `mmc` from the older table of another shape (the
// MMC number without its last digit) rather than from its own.
bool FilledFromOlderShape(int sourceModel, int targetModel, qint16 mmc)
{
    // An MMC that was not restructured has its own table in either shape, whatever the pair of
    // models.
    if (!IsRestructuredMmc(mmc))
        return false;
    const Family from = FamilyOf(sourceModel), to = FamilyOf(targetModel);
    // Going from M500 to L500 keeps the older shape, so it is not among the pairs. From model 1 to
    // model 33 a restructured MMC 1234 is read from table 123; from model 1 to model 5 it is read
    // from table 1234.
    return (from == Family::M500 && (to == Family::MP500 || to == Family::LP500)) || (from == Family::L500 && to != Family::L500);
}

// The kind of value a field holds, as far as a copy from one field into another keeps it: a number
// (a Yes/No among them), a text, a moment.
enum class ValueKind { Number, Text, Moment };

// SourceTableProblem compares kinds rather than exact types, so an Integer field may feed a Double
// one, but not a Text one. A type outside the listed cases counts as a number.
ValueKind KindOfValue(dao::FieldType type)
{
    switch (type) {
    case dao::Text:
    case dao::Memo: return ValueKind::Text;
    case dao::DateTime: return ValueKind::Moment;
    case dao::Byte:
    case dao::Integer:
    case dao::Long:
    case dao::Single:
    case dao::Double:
    case dao::Currency:
    case dao::YesNo:
    case dao::Counter: break;
    }
    return ValueKind::Number;
}

} // namespace

// The ranges do not overlap, so the order of the tests does not matter. Numbers outside them, such
// as 0 or 17 to 29, give Family::None, which callers have to expect.
Family FamilyOf(int model)
{
    if (model >= 9 && model <= 12)
        return Family::Mem3;
    if (model >= 13 && model <= 16)
        return Family::Mem4;
    if (model >= 1 && model <= 4)
        return Family::M500;
    if (model >= 5 && model <= 8)
        return Family::L500;
    if (model >= 30 && model <= 33)
        return Family::MP500;
    if (model >= 34 && model <= 37)
        return Family::LP500;
    return Family::None;
}

// Gives the lowest model number of the family, the counterpart of the ranges in FamilyOf: model 35
// less the base 34 is place 1 in its family. Family::None gives -1, which must not be used as a
// base.
int FamilyBase(Family family)
{
    switch (family) {
    case Family::Mem3: return 9;
    case Family::Mem4: return 13;
    case Family::M500: return 1;
    case Family::L500: return 5;
    case Family::MP500: return 30;
    case Family::LP500: return 34;
    case Family::None: break;
    }
    return -1;
}

// Turns the typed name into a path in the source file's own folder. A refused name gives an empty
// string, with the reason in `refusal` if the caller passed one.
QString TargetPathFor(const QString &sourcePath, const QString &typedName, TargetRefusal *refusal)
{
    const auto refuse = [refusal](TargetRefusal why) {
        if (refusal)
            *refusal = why;
        return QString();
    };
    // Cleared at the start so that a reason left from an earlier call does not outlast a
    // successful one.
    if (refusal)
        *refusal = TargetRefusal::None;
    const QString name = runtime::Trim(typedName);
    if (name.isEmpty())
        return refuse(TargetRefusal::Empty);
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // These two names hold no forbidden character, yet they name folders, so the loop below would
    // let them through.
    bool plain = name != QLatin1String(".") && name != QLatin1String("..");
    for (const QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 32)
            plain = false;
    if (!plain)
        return refuse(TargetRefusal::NotPlain);
    QString file = name;
    // Only a name without a dot gets the extension: "plant" becomes "plant.zvk", while "plant.v2"
    // stays as typed.
    if (!file.contains(QLatin1Char('.')))
        file += QStringLiteral(".zvk");
    const QFileInfo source(sourcePath);
    const QString path = QDir::cleanPath(source.absolutePath() + QLatin1Char('/') + file);
    const QFileInfo target(path);
    // Names that differ in case only name one file on the systems the files travel to.
    bool same = path.compare(QDir::cleanPath(source.absoluteFilePath()), Qt::CaseInsensitive) == 0;
    // Canonical paths also find the source behind a link of another name. Both files must exist,
    // because Qt gives an empty canonical path for a missing file and two empty ones would compare
    // equal.
    if (target.exists() && source.exists())
        same = same || target.canonicalFilePath() == source.canonicalFilePath();
    if (same)
        return refuse(TargetRefusal::IsSource);
    return QDir::toNativeSeparators(path);
}

// Lists the MMCs that serve both the source's country and the target model. Fields 4 and 5 of a
// TREE_TEXT row are masks with one character per country and per model, where '1' means served.
// The country counts from 0, the model from 1.
QList<ConvMmcEntry> ConvMmcListFor(dao::Database &sheetInfo, int sourceCountry, int targetModel)
{
    QList<ConvMmcEntry> list;
    dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY mmc_no"), dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString country = StoredTextAsIs(rs.Value(4));
        const QString system = StoredTextAsIs(rs.Value(5));
        // A mask too short to reach the country or the model counts as not serving it; the test
        // also keeps the at() calls below within the text.
        if (sourceCountry + 1 > country.size() || targetModel < 1 || targetModel > system.size())
            continue;
        // Country 2 looks at the third character of its mask, at index 2; model 33 looks at the
        // thirty-third, at index 32.
        if (country.at(sourceCountry) != QLatin1Char('1') || system.at(targetModel - 1) != QLatin1Char('1'))
            continue;
        ConvMmcEntry e;
        e.mmc_no = qint16(runtime::CLng(rs.Value(1)));
        e.string_id = dao::IsNull(rs.Value(8)) ? 0 : qint16(runtime::CLng(rs.Value(8)));
        list << e;
    }
    rs.Close();
    // Callers get at least one entry: a default one stands in when no row matches.
    if (list.isEmpty())
        list << ConvMmcEntry{};
    return list;
}

// Gives the models a source can be converted to; UnreadableSourceTable walks this list. Mem3 can
// go on to Mem4 but not back, and an MP500 model has one target, four numbers up: 30 goes to 34,
// 33 to 37. LP500 and unknown models have none.
QList<int> TargetModelsOf(int sourceModel)
{
    QList<int> models;
    const auto range = [&models](int first, int last) {
        for (int m = first; m <= last; ++m)
            models << m;
    };
    switch (FamilyOf(sourceModel)) {
    case Family::Mem3: range(9, 16); break;
    case Family::Mem4: range(13, 16); break;
    case Family::M500:
        range(1, 8);
        models << 33 << 37;
        break;
    case Family::L500:
        range(5, 8);
        models << 37;
        break;
    case Family::MP500: models << sourceModel + 4; break;
    case Family::LP500:
    case Family::None: break;
    }
    return models;
}

// Pairs the table to read in the source with the MMC it fills in the new file. The two numbers
// differ where the table is filled from the older shape.
QList<SourceTable> SourceTablesOf(const QList<ConvMmcEntry> &mmcs, dao::Database &templ, int sourceModel, int targetModel)
{
    QList<SourceTable> tables;
    for (const ConvMmcEntry &entry : mmcs) {
        const QString own = QString::number(entry.mmc_no);
        // The template decides what is converted: the MMC's own table must be there even when the
        // data will come from an older table. Entries numbered 0 stand for no MMC.
        if (entry.mmc_no == 0 || !templ.TableExists(own))
            continue;
        // The integer division drops the last digit, so restructured MMCs 1231 and 1232 would both
        // name table 123. The list can therefore hold the same table name more than once.
        if (FilledFromOlderShape(sourceModel, targetModel, entry.mmc_no))
            tables << SourceTable{QString::number(entry.mmc_no / 10), entry.mmc_no};
        else
            tables << SourceTable{own, entry.mmc_no};
    }
    return tables;
}

// Returns nothing when the table can be used, otherwise the first problem found, with the field's
// name if it concerns one field. Both the check ahead of a run and NeedSourceTable go through
// here, so they judge a table alike.
std::optional<TableProblem> SourceTableProblem(dao::Database &source, dao::Database &target, const SourceTable &table)
{
    const auto problem = [&](const QString &why, const QString &field = QString()) {
        return std::optional<TableProblem>(TableProblem{why, field});
    };
    try {
        if (!source.TableExists(table.name))
            return problem(QStringLiteral("table %1 is missing from the source file").arg(table.name));
        // An older-shape table may have no counterpart of its name in the target. Then only its
        // presence and its readability are checked, not its fields.
        if (target.TableExists(table.name)) {
            // The run reads the source's fields by position, as the new file has them: each must be
            // there, of its name and of a kind of value the new file's field takes.
            const QList<dao::FieldDef> from = source.TableFields(table.name);
            const QList<dao::FieldDef> to = target.TableFields(table.name);
            // The loop runs over the target's fields, so extra fields at the end of the source's
            // table are accepted. A field missing in the middle shows up as a wrong name at its
            // position.
            for (int f = 0; f < to.size(); ++f) {
                const QString &name = to.at(f).name;
                if (f >= from.size())
                    return problem(QStringLiteral("table %1 of the source file has no field \"%2\"").arg(table.name, name), name);
                if (from.at(f).name.compare(name, Qt::CaseInsensitive) != 0)
                    return problem(
                        QStringLiteral("field %1 of table %2 of the source file is \"%3\" where the program expects \"%4\"")
                            .arg(f)
                            .arg(table.name, from.at(f).name, name),
                        name);
                if (KindOfValue(from.at(f).type) != KindOfValue(to.at(f).type))
                    return problem(QStringLiteral("field \"%1\" of table %2 of the source file holds another kind of value "
                                                  "than the program reads there")
                                       .arg(name, table.name),
                                   name);
            }
            // Reached with an empty list only when the target's table has no fields either;
            // otherwise the loop has already reported the first missing one.
            if (from.isEmpty())
                return problem(QStringLiteral("table %1 of the source file has no fields").arg(table.name));
        }
        // Reads every value of every row and drops it, so that a record that cannot be read turns
        // up here as a runtime error and becomes a problem with the table's name.
        dao::Recordset rs = source.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table.name), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext())
            for (int f = 0; f < rs.FieldCount(); ++f)
                rs.Value(f);
        rs.Close();
    } catch (const runtime::RuntimeError &e) {
        return problem(QStringLiteral("table %1 of the source file cannot be read: %2").arg(table.name, DescribeFailure(e)));
    }
    return std::nullopt;
}

// Looks ahead over all the models the source can go to, before one is chosen. `templ` stands in
// for the new file, which starts as a copy of the template.
std::optional<UnreadableTable> UnreadableSourceTable(dao::Database &source, dao::Database &templ, dao::Database &sheetInfo,
                                                     int sourceModel, int sourceCountry)
{
    QSet<QString> checked;
    for (const int target : TargetModelsOf(sourceModel)) {
        const QList<ConvMmcEntry> mmcs = ConvMmcListFor(sheetInfo, sourceCountry, target);
        for (const SourceTable &table : SourceTablesOf(mmcs, templ, sourceModel, target)) {
            // The verdict depends on the table's name alone, not on the MMC or the target model,
            // so one reading per name is enough, however many targets share it.
            if (checked.contains(table.name))
                continue;
            checked.insert(table.name);
            if (const auto problem = SourceTableProblem(source, templ, table))
                return UnreadableTable{table.name, problem->field, problem->why};
        }
    }
    return std::nullopt;
}

// Reports under the MMC being filled, not the number in the table's name: when table 123 is
// missing for MMC 1234, the failure names 1234.
void NeedSourceTable(ConvRun &run, const SourceTable &table)
{
    if (const auto problem = SourceTableProblem(run.source, run.target, table))
        run.Fail(table.mmc, QStringLiteral("reading the source file"), problem->why);
}

// Makes the working copy under a name that must still be free. A link counts as taken even if it
// points nowhere, which exists() alone would not notice. `noRoom` lets the caller tell a full disk
// from other failures.
bool CopyTemplateFile(const QString &templatePath, const QString &path, QString *error, runtime::NoRoom *noRoom)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!QFileInfo(templatePath).isFile() || !QFileInfo(templatePath).isReadable())
        return fail(QStringLiteral("The template database %1 could not be read.").arg(QDir::toNativeSeparators(templatePath)));
    // Never into a file of the same name: the copy is made new.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return fail(QStringLiteral("The file %1 could not be created.").arg(QDir::toNativeSeparators(path)));
    // The copy will hold the source's passcode: the user's alone from the start, and whole or not at all.
    return runtime::FileReplacement::CopyToWork(templatePath, path, error, noRoom);
}

// Writes the source's country, country text and passcode into one file_info row of the new file.
// The template must have at least one row for the target model.
void StampTargetFileInfo(dao::Database &target, int targetModel, int country, const QString &countryText, const QString &passcode)
{
    dao::Recordset rs =
        target.OpenRecordset(QStringLiteral("SELECT * FROM file_info WHERE system_id = %1").arg(targetModel), dao::Dynaset);
    if (rs.EOF())
        throw ConvFailure(0, QStringLiteral("file_info"),
                          QStringLiteral("The template has no file_info row for system model %1.").arg(targetModel));
    // The row of the model that serves the file's country, as a new file takes it; else the first.
    const QVariant first = rs.Bookmark();
    bool found = false;
    // The break leaves the loop before MoveNext, so the recordset still stands on the matching row
    // for the Edit below.
    for (; !rs.EOF() && !found; rs.MoveNext()) {
        const QString mask = StoredTextAsIs(rs.Value(6));
        // The country counts from 0: with the mask "0110" country 2 matches, country 3 does not,
        // and country 4 lies beyond the mask and does not either.
        found = country + 1 <= mask.size() && mask.at(country) == QLatin1Char('1');
        if (found)
            break;
    }
    // Without a match the loop has run past the last row, where there is no current record to
    // edit.
    if (!found)
        rs.SetBookmark(first);
    rs.Edit();
    rs.SetValue(4, country);
    const QString name = runtime::Trim(countryText);
    rs.SetValue(5, name.isEmpty() ? QVariant() : QVariant(name));
    const QString code = runtime::Trim(passcode);
    rs.SetValue(9, code.isEmpty() ? QVariant() : QVariant(code));
    rs.SetValue(10, true);
    rs.Update();
    rs.Close();
}

// An empty result means that the pair has no heading; RunConversion then writes a check list only
// if the converter put something into it.
QString CheckListHeading(int sourceModel, int targetModel)
{
    const Family from = FamilyOf(sourceModel), to = FamilyOf(targetModel);
    if (from == Family::M500 && to == Family::MP500)
        return QStringLiteral("[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 MP) ]");
    if (from == Family::M500 && to == Family::LP500)
        return QStringLiteral("[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 LP) ]");
    if (from == Family::L500 && to != Family::L500)
        return QStringLiteral("[ Check Lists ==> Conversion From (Vemo500 L) To (Vemo500 LP) ]");
    return QString();
}

QString CheckListPath()
{
    return runtime::UserFile(QStringLiteral("ResultConv.log"));
}

// One viewer for the whole program, returned by reference so that it can be set through this call.
// It is empty until then, and calling an empty std::function throws, so test it first.
std::function<void(QWidget *)> &CheckListViewer()
{
    static std::function<void(QWidget *)> viewer;
    return viewer;
}

// Gives a runtime error thrown by `body` the name of the step and the MMC it happened in; 0 means
// that no single MMC is concerned.
void RunStep(ConvRun &run, qint16 mmc, const QString &step, const std::function<void()> &body)
{
    try {
        body();
    } catch (const ConvFailure &) {
        // Passed on unchanged: where steps are nested, the inner one has already named the more
        // exact place.
        throw;
    } catch (const runtime::RuntimeError &e) {
        run.Fail(mmc, step, DescribeFailure(e, mmc == 0));
    }
}

namespace {

QString FailureText(const ConvFailure &f)
{
    QString where;
    if (f.Mmc() != 0)
        where = QStringLiteral("MMC %1, ").arg(f.Mmc());
    where += f.Step();
    QString text = QStringLiteral("The conversion failed at %1").arg(where);
    if (!f.Description().isEmpty())
        text += QStringLiteral(": ") + f.Description();
    // Some descriptions bring their own full stop, such as the one about a missing file_info row;
    // this avoids a second.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

} // namespace

// On an early return `error` holds the reason and the working copy, if already made, is removed.
// Keep the order of the steps: the target is replaced last, once nothing else can stop the run.
ConvOutcome RunConversion(const ConvRequest &request)
{
    ConvOutcome outcome;
    const QString heading = CheckListHeading(request.sourceModel, request.targetModel);
    outcome.checkList = !heading.isEmpty();

    // The working copy: a new file beside the target (beside the file a link names), which takes the
    // target's place at the end. A read-only target is left as it is.
    const runtime::FileReplacement replacing(request.targetPath);
    if (const QString refusal = ReplaceRefusal(request.targetPath); !refusal.isEmpty()) {
        outcome.error = refusal;
        return outcome;
    }
    TidyLeftoversOf(replacing.Target());
    const QString work = replacing.CreateWork(QStringLiteral(".%1.XXXXXX") + ConversionCopySuffix);
    if (work.isEmpty()) {
        outcome.error = QStringLiteral("The new file could not be made in the folder %1.")
                            .arg(QDir::toNativeSeparators(QFileInfo(replacing.Target()).absolutePath()));
        return outcome;
    }
    // CopyTemplateFile refuses a path that is already taken, so the name has to be freed first.
    QFile::remove(work); // the template's copy takes the name, on the record of working copies
    QString copyError;
    runtime::NoRoom noRoom;
    if (!CopyTemplateFile(request.templatePath, work, &copyError, &noRoom)) {
        outcome.error = noRoom.needed > 0 ? NoRoomMessage(noRoom) : copyError;
        return outcome;
    }

    // Declared outside the try block because the list is written after the run has ended; the run
    // itself only holds a pointer to it.
    CheckList list;
    bool diskFull = false;
    qint64 newSize = 0; // what the new file takes once its transaction is saved
    try {
        // Lives inside the try block, so it is destroyed before a handler below removes the
        // working copy.
        ConvRun run;
        run.sheetInfo = request.sheetInfo;
        run.sourceModel = request.sourceModel;
        run.sourceCountry = request.sourceCountry;
        run.targetModel = request.targetModel;
        run.cards = request.cards;
        run.checkList = &list;
        run.progress = request.progress;
        RunStep(run, 0, QStringLiteral("opening the source file"),
                [&] { run.source = dao::Database::Open(request.sourcePath, dao::ReadOnly); });
        // A copy that is thrown away unless it is made whole: nothing of the run reaches it before the
        // commit, so the room the commit needs is known before it.
        RunStep(run, 0, QStringLiteral("opening the new file"),
                [&] { run.target = dao::Database::Open(work, dao::ScratchCopy); });
        RunStep(run, 0, QStringLiteral("reading the MMC list"),
                [&] { run.mmcs = ConvMmcListFor(run.sheetInfo, run.sourceCountry, run.targetModel); });
        // Opened before the first write, so that the file_info row and the converter's tables are
        // saved together or not at all.
        run.target.BeginTrans();
        RunStep(run, 0, QStringLiteral("file_info"), [&] {
            StampTargetFileInfo(run.target, request.targetModel, request.sourceCountry, request.sourceCountryText,
                                request.sourcePasscode);
        });
        if (!heading.isEmpty()) {
            list.Line(heading);
            list.Line();
        }
        // The optional hook sees the run with both databases open and file_info stamped, inside
        // the transaction but before the converter has written.
        if (request.beforeConverter)
            request.beforeConverter(run);
        if (!RunPairConverter(run))
            run.Fail(0, QStringLiteral("the start"),
                     QStringLiteral("the conversion from system model %1 to system model %2 is not available")
                         .arg(request.sourceModel)
                         .arg(request.targetModel));
        // A disk without room for what the run adds keeps everything as it was, and says so.
        RunStep(run, 0, QStringLiteral("saving the new file"), [&] { newSize = run.target.FileSize(); });
        // Only the growth is asked for, since the copy already takes up its present size: a copy
        // of 2 MB that will be 5 MB needs 3 MB more.
        diskFull = replacing.LacksRoomFor(newSize - QFileInfo(work).size()).has_value();
        if (!diskFull) {
            try {
                run.target.CommitTrans();
            } catch (const runtime::RuntimeError &e) {
                // Only a full disk may reach the flag below. Any other error has to leave through
                // Fail, or it would be reported as lack of room.
                if (e.Number() != runtime::ErrDiskFull)
                    run.Fail(0, QStringLiteral("saving the new file"), DescribeFailure(e, false));
                diskFull = true;
            }
        }
        // Both files are closed before the working copy is removed or moved into place below.
        run.target.Close();
        run.source.Close();
    } catch (const ConvFailure &f) {
        QFile::remove(work);
        outcome.error = FailureText(f);
        return outcome;
    } catch (const runtime::RuntimeError &e) {
        QFile::remove(work);
        outcome.error = QStringLiteral("The conversion failed: %1").arg(DescribeFailure(e));
        return outcome;
    }

    if (diskFull) {
        // Removed before the free space is measured: the message sets that space against the size
        // of the whole new file, so the room the copy held must count as free.
        QFile::remove(work);
        const QString folder = replacing.Folder();
        outcome.error = NoRoomMessage(runtime::NoRoom{newSize, runtime::FreeDiskSpace(folder), QDir::toNativeSeparators(folder)});
        return outcome;
    }

    // The check list first: a run whose list cannot be written changes nothing. A run that lists
    // nothing writes none, and the list of an earlier run goes with the file it was made with.
    const bool listed = !list.IsEmpty();
    // An empty text means no error, so a run that lists nothing passes this test without writing.
    if (const QString unwritten = listed ? WriteUserFile(request.checkListPath, list.Bytes()) : QString(); !unwritten.isEmpty()) {
        QFile::remove(work);
        outcome.error = unwritten;
        return outcome;
    }
    if (!replacing.Commit(work)) {
        QFile::remove(work);
        outcome.error = QStringLiteral("The new file could not replace %1.").arg(QDir::toNativeSeparators(request.targetPath));
        return outcome;
    }
    // Waits until the target has been replaced, so that a failed run does not take away the list
    // belonging to the file still in place.
    if (!listed)
        QFile::remove(request.checkListPath);
    // A pair without a check list of its own still lists what it could not convert.
    outcome.checkList = listed;
    outcome.ok = true;
    return outcome;
}

// Returns false only when the pair has no converter; true means that one ran to its end, as
// failures leave by exception. It goes by family alone, while TargetModelsOf holds the finer
// choice of models.
bool RunPairConverter(ConvRun &run)
{
    const Family from = FamilyOf(run.sourceModel), to = FamilyOf(run.targetModel);
    switch (from) {
    case Family::Mem3:
    // The target's family is not looked at here, so going from Mem3 to Mem4 is also a plain table
    // copy.
    case Family::Mem4: CopyTablesSameFamily(run); return true;
    case Family::M500:
        if (to == Family::M500) {
            CopyTablesSameFamily(run);
            return true;
        }
        if (to == Family::L500) {
            Convert500MTo500L(run);
            return true;
        }
        if (to == Family::MP500) {
            Convert500MTo500MP(run);
            return true;
        }
        if (to == Family::LP500) {
            Convert500MTo500LP(run);
            return true;
        }
        return false;
    case Family::L500:
        // Any target outside L500 is treated as LP500, and the MP500 case below does not look at
        // the target at all, so the caller must pass a model that TargetModelsOf offers.
        if (to == Family::L500)
            CopyTablesSameFamily(run);
        else
            Convert500LTo500LP(run);
        return true;
    case Family::MP500: Convert500MPTo500LP(run); return true;
    default: return false;
    }
}

} // namespace conversion
