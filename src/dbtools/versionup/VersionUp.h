#pragma once
// The version upgrade: a file made by an older program is brought to database version 3.03 by a chain
// of steps (V1.04 ... V2.01 for files below 2.00, then V2.01 ... V3.03). Each step rebuilds the tables
// its version changed from the template database (new fields at the template's defaults, the old
// values carried over by position), adds the option items (table 210) and timers (table 501) it
// introduced, and writes its block into the conversion log.
//
// Which items and timers a step adds, and their values, come from the reference data (item_info of
// SheetInfo.mdb, MMC 210 and 501): a step adds a number only to a file whose model and country get
// that item from the step's version on (a number another model uses for another item, such as 56 or
// timer 76, is added by the step that brings each model its own), at the value a new system of that
// model and country holds at 3.03, which is what the sheet shows for a file without the record. An
// item or timer the file holds keeps its value; a step writes the log line of an item or timer only
// where it adds it.
//
// A run works on a copy of the file beside it and replaces the file only when every step succeeded;
// a failed step leaves the file byte for byte as it was, stamps nothing, and names the step. The log
// ("conversion.log", one header and every block of the run) is written whole with the user's files,
// before the file is replaced: a log that cannot be written (a full disk) leaves the file and the
// last run's log as they were, and the error names the log and why.
#include "platform/dao/Dao.h"
#include "platform/runtime/Convert.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QDateTime>

namespace versionup {

// Every line of the log ends so, on every platform.
using runtime::CrLf;

// What the steps decide on: the file's country and model, and the hotel flag (field 5 of MMC 860).
struct Conditions {
    int country = 0;
    int model = 0;
    bool hotel = false;
};

// One step of the chain: its version (104 ... 303, 201 twice: V1 and V2 parts) and name ("V1.04").
struct StepInfo {
    int version;
    bool secondPart; // the V2 part of V2.01
    QString name;
};

// The steps a run takes for a file of `version`: below 200 all 24, 200 to 302 those of the V2 chain
// from the first whose threshold the version is below; 303 and above none.
QList<StepInfo> StepsFor(int version);

// The rebuild of table `table` from the template: the table gets the template's fields, defaults and
// rows; when the file held it, each old row is added after them with its fields 0 to `lastField`
// copied by position (bounded by both layouts), so an old row whose key a template row holds replaces
// that template row. All in the caller's transaction. Raises on failure.
void RebuildTable(dao::Database &file, const QString &templatePath, const QString &table, int lastField);

// Runs `steps` on `file` (a working copy: the caller commits or throws it away), with the reference
// rows of `sheetInfo`. Appends the log blocks to `log`. Raises runtime::RuntimeError naming the step
// when one fails.
void RunSteps(dao::Database &file, const QString &templatePath, dao::Database &sheetInfo, const Conditions &conditions,
              const QList<StepInfo> &steps, QByteArray &log);

// The log's header for the file's own file_info row (read before any step changed it). `now` is the
// date and time of the run.
QByteArray LogHeader(dao::Database &file, const QDateTime &now);

// The template's version row for a model and country: fields 0-3 and 7, trimmed. Empty when none.
struct VersionStamp {
    QString prefix, major, minor, suffix, system;
    bool found = false;
    int Version() const { return major.toInt() * 100 + minor.toInt(); }
};
VersionStamp TemplateStamp(const QString &templatePath, int model, int country);

// Writes the stamp into the file's own file_info row. A 10-field file_info (model first) is first
// brought to the layout of the template's file_info, every value kept and the model moved into
// System_id.
void StampFile(dao::Database &file, const QString &templatePath, const VersionStamp &stamp);

// The whole run on the file at `path` from `fromVersion`: working copy, steps, stamp, log, replace. `error` is empty on success, else it says what failed and the file is as it was.
// `model` is the model the file was stamped for, `newVersion` the stamped version.
struct RunResult {
    QString error;
    int newVersion = 0;
    int model = 0;
};
RunResult UpgradeFile(const QString &path, const QString &templatePath, dao::Database &sheetInfo, const QString &logPath,
                      const Conditions &conditions, int fromVersion, const QDateTime &now);

// Where the log of the last upgrade is kept: the user's own folder of the program's files.
QString ConversionLogPath();

} // namespace versionup

// Registers UpgradeDatabase and UpgradeCopy with the shell's services.
void RegisterVersionUpServices();
