#include "platform/runtime/FileReplacement.h"

#include "platform/runtime/WorkingCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace runtime {

namespace {

constexpr int MostLinksFollowed = 40; // as the system itself gives up on a loop of links
constexpr qint64 CopyBlockSize = 1 << 20;

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool Failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The permission bits a new file gets from the user's umask ("Usual").
QFileDevice::Permissions UsualPermissions()
{
#ifdef Q_OS_UNIX
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR) p |= QFileDevice::ReadOwner;
    if (mode & S_IWUSR) p |= QFileDevice::WriteOwner;
    if (mode & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) p |= QFileDevice::WriteOther;
    return p;
#else
    return OwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
#endif
}

// Gives `work` the mode of `target` exactly as the system stores it (the "User" bits Qt reports are
// this user's access, not a mode, and root's access would add a write mark a read-only file lacks).
bool TakeMode(const QString &work, const QString &target)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(target).constData(), &st) != 0)
        return false;
    return ::chmod(QFile::encodeName(work).constData(), st.st_mode & 07777) == 0;
#else
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    return QFile::setPermissions(work, QFile::permissions(target) & ~user);
#endif
}

} // namespace

FileReplacement::FileReplacement(const QString &chosen, NewFileAccess access) : access_(access)
{
    // A path as the program writes it ("DB_USER\\site.zvk") names the same file as the database
    // layer opens.
    QString path = chosen;
    if (QDir::separator() != QLatin1Char('\\'))
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < MostLinksFollowed; ++links) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    target_ = QDir::cleanPath(path);
}

bool FileReplacement::Exists() const
{
    return QFileInfo::exists(target_);
}

bool FileReplacement::IsReadOnly() const
{
    const QFileInfo info(target_);
    return info.exists() && (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable());
}

QString FileReplacement::CreateWork(const QString &pattern, QString *error) const
{
    const QFileInfo target(target_);
    QString name = pattern;
    name.replace(QStringLiteral("%1"), target.fileName());
    QTemporaryFile work(target.absolutePath() + QLatin1Char('/') + name); // made with the owner's rights only
    work.setAutoRemove(false);
    if (!work.open()) {
        Failed(error, QStringLiteral("No working copy could be made in the folder %1: %2.")
                          .arg(Native(target.absolutePath()), work.errorString()));
        return {};
    }
    // On the record before anything is written into it: a run killed meanwhile leaves a copy that the
    // next run on the file can show it made.
    NoteWorkingCopy(work.fileName());
    return work.fileName();
}

bool FileReplacement::CopyToWork(const QString &from, const QString &work, QString *error)
{
    QFile in(from);
    QSaveFile out(work);
    const auto fail = [&](const QString &why) {
        out.cancelWriting();
        return Failed(error, why);
    };
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The file %1 could not be read: %2.").arg(Native(from), in.errorString()));
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(OwnerOnly))
        return fail(QStringLiteral("The working copy %1 could not be made: %2.").arg(Native(work), out.errorString()));
    while (!in.atEnd()) {
        const QByteArray block = in.read(CopyBlockSize);
        if (block.isEmpty() || out.write(block) != block.size())
            return fail(QStringLiteral("The working copy %1 could not be written: %2.").arg(Native(work), out.errorString()));
    }
    if (!out.commit()) // written to the disk, then put in place whole
        return fail(QStringLiteral("The working copy %1 could not be written: %2.").arg(Native(work), out.errorString()));
    NoteWorkingCopy(work);
    return true;
}

bool FileReplacement::Commit(const QString &work, QString *error) const
{
    const bool kept = Exists() ? TakeMode(work, target_)
                               : QFile::setPermissions(work, access_ == NewFileAccess::Private ? OwnerOnly : UsualPermissions());
    if (!kept)
        return Failed(error, QStringLiteral("The working copy %1 could not be given the mode of %2.").arg(Native(work), Native(target_)));
    std::error_code renamed;
    std::filesystem::rename(std::filesystem::path(work.toStdU16String()), std::filesystem::path(target_.toStdU16String()),
                            renamed);
    if (renamed)
        return Failed(error, QStringLiteral("The new file could not take the place of %1: %2.")
                                 .arg(Native(target_), QString::fromStdString(renamed.message())));
    ForgetWorkingCopy(target_); // the copy is the file now
    return true;
}

} // namespace runtime
