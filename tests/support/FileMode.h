#pragma once
// The permission bits of a file as the system stores them (0600, 0644), and a way to set them: what
// the tests of the roads that write a user's file compare.
#include <QFile>
#include <QString>

#include <sys/stat.h>

// The mode of the file a path names (a link followed); -1 when there is none.
inline int FileModeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

inline bool SetFileMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// The mode a new file gets from the umask alone (0644 with the usual umask 022).
inline int UsualFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return int(0666 & ~mask);
}
