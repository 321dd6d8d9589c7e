/*
 * Makes a system database by copying the template in stages: probe the template, copy it to a
 * working file, open that as a check, move it into place, then open it as SystemDb. Each stage
 * must succeed before the next begins, and each failure shows one message and returns false. The
 * global SystemDb is closed early only if its own file is the one being replaced.
 */
#include "shell/common/TemplateDatabase.h"

#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

constexpr qint16 TextTemplateMissing = 9340;
constexpr qint16 TextCannotWrite = 9341;

void Report(qint16 textNumber, const QString &path)
{
    ui::MsgBox(GetLangText(textNumber) + QStringLiteral("\r\n") + QDir::toNativeSeparators(path), ui::vbCritical);
}

bool SamePath(const QString &a, const QString &b)
{
    // Canonical paths see through links but can be had only for existing files; otherwise the
    // cleaned absolute texts are compared, so "/a/x/../b.mdb" equals "/a/b.mdb".
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

} // namespace

QString TemplateDatabasePath()
{
    return runtime::AppFile(QStringLiteral("\\DB_100\\daruzez.mdb"));
}

bool CreateDatabaseFromTemplate(const QString &path)
{
    const QString templatePath = TemplateDatabasePath();
    if (!QFileInfo(templatePath).isFile() || !QFile(templatePath).open(QIODevice::ReadOnly)) {
        Report(TextTemplateMissing, templatePath);
        return false;
    }

    const QFileInfo destInfo(path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath());
    if (path.isEmpty() || destInfo.isDir()) {
        Report(TextCannotWrite, path);
        return false;
    }
    const QString target = destInfo.absoluteFilePath();

    // 1. Copy into a working file beside the destination (beside the file a link names), the user's
    //    alone: it holds a passcode field.
    const runtime::FileReplacement replacing(target);
    const QString work = replacing.CreateWork(QStringLiteral("%1.XXXXXX.tmp"));
    if (work.isEmpty()) {
        Report(TextCannotWrite, target);
        return false;
    }
    bool placed = false;
    // Covers each return from here on; once Commit has succeeded, placed is true and the guard
    // removes nothing.
    const auto removeWork = qScopeGuard([&] {
        if (!placed)
            QFile::remove(work);
    });
    if (!runtime::FileReplacement::CopyToWork(templatePath, work)) {
        Report(TextCannotWrite, target);
        return false;
    }

    // 2. The copy must open as a database before it may replace anything.
    try {
        // The check handle is closed again so that the working file is not held open when it is
        // moved.
        dao::Database check = dao::Database::Open(work);
        check.Close();
    } catch (const runtime::RuntimeError &) {
        // The template is named, not the copy, because the copy's content came from it.
        Report(TextTemplateMissing, templatePath);
        return false;
    }

    // 3. Put it in place. A database open on the destination itself is closed first and opened again
    //    when the move fails.
    const bool systemDbIsTarget = SystemDb.IsOpen() && SamePath(SystemDb.Path(), target);
    if (systemDbIsTarget)
        SystemDb.Close();
    placed = replacing.Commit(work);
    if (!placed) {
        if (systemDbIsTarget) {
            try {
                SystemDb = dao::Database::Open(target);
            } catch (const runtime::RuntimeError &) {
            }
        }
        Report(TextCannotWrite, target);
        return false;
    }

    // 4. Open the copy as the system database.
    dao::Database copy;
    try {
        copy = dao::Database::Open(target);
    } catch (const runtime::RuntimeError &) {
        QFile::remove(replacing.Target());
        Report(TextCannotWrite, target);
        return false;
    }
    // A database on another file stays open until the copy has opened, so a failure above leaves
    // it in use.
    if (SystemDb.IsOpen())
        SystemDb.Close();
    SystemDb = copy;
    return true;
}

void DropOnlineScratch()
{
    const QString scratch = runtime::ScratchFile(QStringLiteral("workdb.mdb"));
    // SystemDb is closed only when it is open on the scratch file, and before that file is
    // removed; a database elsewhere stays open.
    if (SystemDb.IsOpen() && SamePath(SystemDb.Path(), scratch))
        SystemDb.Close();
    runtime::RemoveScratchFile(QStringLiteral("workdb.mdb"));
}
