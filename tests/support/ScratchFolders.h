#pragma once
// Scratch folders as programs leave them in the program's scratch parent: one made by a program that
// was killed holds its mark, its on-line scratch copy and a lock naming a process that is gone.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QSysInfo>

#include "platform/runtime/UserPath.h"

// The pid of a process that has ended.
inline qint64 GonePid()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    p.waitForStarted();
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

// Makes base/name with a scratch copy, the program's mark when `marked` and, when pid is not 0, a
// scratch lock naming process `pid` of this machine. Returns the folder's path.
inline QString MakeScratchFolder(const QString &base, const QString &name, qint64 pid, bool marked = true)
{
    const QString path = base + u'/' + name;
    QDir().mkpath(path);
    if (marked) {
        QFile mark(path + u'/' + runtime::ScratchMarkName);
        mark.open(QIODevice::WriteOnly);
        mark.write(runtime::ScratchMarkText);
    }
    QFile data(path + QStringLiteral("/workdb.mdb"));
    data.open(QIODevice::WriteOnly);
    data.write("SQLite format 3");
    if (pid != 0) {
        QFile lock(path + QStringLiteral("/scratch.lock"));
        lock.open(QIODevice::WriteOnly);
        lock.write(QByteArray::number(pid) + "\norvik\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    return path;
}
