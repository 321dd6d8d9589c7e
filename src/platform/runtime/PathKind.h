#pragma once
// What a name the user gave stands for on the disk. Only a file of data is opened or replaced: a
// named pipe would hold the program until some other program writes into it, a device reads without
// end or not at all, and a folder or a socket cannot be read as a file.
//
//   KindOfPath("/home/ola/site.zvk")   PathKind::File
//   KindOfPath("/tmp/pipe")            PathKind::NamedPipe (made with mkfifo)
//   KindOfPath("/home/ola/DB_USER")    PathKind::Folder
#include <QString>

namespace runtime {

enum class PathKind {
    Nothing, // no such name (or it cannot be looked at)
    File,    // a file of data (through any links)
    Folder,
    NamedPipe,
    Device, // a character or block device
    Socket,
};

// What `path` (native or with "\" separators) names, following links; it is never opened.
PathKind KindOfPath(const QString &path);

// Whether a name of that kind may be opened or replaced as a file: a file, or no file yet.
inline bool IsFileOrNothing(PathKind kind)
{
    return kind == PathKind::File || kind == PathKind::Nothing;
}

} // namespace runtime
