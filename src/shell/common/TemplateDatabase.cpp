#include "shell/common/TemplateDatabase.h"

#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

constexpr qint64 CopyBlockSize = 1048576;
constexpr qint16 TextTemplateMissing = 9340;
constexpr qint16 TextCannotWrite = 9341;

void Report(qint16 textNumber, const QString &path)
{
    ui::MsgBox(GetLangText(textNumber) + QStringLiteral("\r\n") + QDir::toNativeSeparators(path),
               ui::vbCritical);
}

// Moves `from` onto `to`, replacing a file there in one step.
bool ReplaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return !error;
}

bool SamePath(const QString &a, const QString &b)
{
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
    QFile source(templatePath);
    if (!QFileInfo(templatePath).isFile() || !source.open(QIODevice::ReadOnly)) {
        Report(TextTemplateMissing, templatePath);
        return false;
    }

    const QFileInfo destInfo(path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath());
    if (path.isEmpty() || destInfo.isDir()) {
        Report(TextCannotWrite, path);
        return false;
    }
    const QString target = destInfo.absoluteFilePath();

    // 1. Copy into a temporary file beside the destination.
    QTemporaryFile temp(destInfo.absolutePath() + QLatin1Char('/') + destInfo.fileName()
                        + QStringLiteral(".XXXXXX.tmp"));
    temp.setAutoRemove(true);
    if (!temp.open()) {
        Report(TextCannotWrite, target);
        return false;
    }
    qint64 remaining = source.size();
    while (remaining > 0) {
        const QByteArray block = source.read(qMin(remaining, CopyBlockSize));
        if (block.isEmpty()) {
            Report(TextTemplateMissing, templatePath);
            return false;
        }
        if (temp.write(block) != block.size()) {
            Report(TextCannotWrite, target);
            return false;
        }
        remaining -= block.size();
    }
    source.close();
    if (!temp.flush()) {
        Report(TextCannotWrite, target);
        return false;
    }
    temp.close();

    // 2. The copy must open as a database before it may replace anything.
    try {
        dao::Database check = dao::Database::Open(temp.fileName());
        check.Close();
    } catch (const runtime::RuntimeError &) {
        Report(TextTemplateMissing, templatePath);
        return false;
    }

    // 3. Put it in place. A database open on the destination itself is closed first and opened again
    //    when the move fails.
    const bool systemDbIsTarget = SystemDb.IsOpen() && SamePath(SystemDb.Path(), target);
    if (systemDbIsTarget)
        SystemDb.Close();
    if (!ReplaceFile(temp.fileName(), target)) {
        if (systemDbIsTarget) {
            try {
                SystemDb = dao::Database::Open(target);
            } catch (const runtime::RuntimeError &) {
            }
        }
        Report(TextCannotWrite, target);
        return false;
    }
    temp.setAutoRemove(false);  // it has become the destination

    // 4. Open the copy as the system database.
    dao::Database copy;
    try {
        copy = dao::Database::Open(target);
    } catch (const runtime::RuntimeError &) {
        QFile::remove(target);
        Report(TextCannotWrite, target);
        return false;
    }
    if (SystemDb.IsOpen())
        SystemDb.Close();
    SystemDb = copy;
    return true;
}

void DropOnlineScratch()
{
    const QString scratch = runtime::ScratchFile(QStringLiteral("workdb.mdb"));
    if (SystemDb.IsOpen() && SamePath(SystemDb.Path(), scratch))
        SystemDb.Close();
    runtime::RemoveScratchFile(QStringLiteral("workdb.mdb"));
}
