#pragma once
// A full disk, as the database engine and the program meet it. While a FullDisk is filled, every
// write of the engine that would make a file longer fails as a write on a full disk fails (the
// engine's SQLITE_FULL, "database or disk is full"); writes within a file's length still go through,
// as they do on a real full disk. The free room the program reads (runtime::FreeDiskSpace, which the
// program's writer of whole files, runtime::FileReplacement, asks before it writes) is what Fill
// gives. A disk is every disk, or the one of a folder: the files in it and below it.
//
// The engine reaches its files through a pass-through layer that the first FullDisk installs as the
// engine's default: a file opened before that is not concerned, so a test makes its FullDisk before
// it opens the files it fills the disk under.
//
//   FullDisk disk;                 // before the file is opened
//   SystemDb = dao::Database::Open(path);
//   disk.Fill(3000);               // a save now meets a full disk; 3000 bytes show free
//   disk.MakeRoom();               // as the disk is again
//   disk.Fill(0, UserPath());      // only the user's folder is on a full disk
#include <QString>

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    void Fill(qint64 freeBytes, const QString &folder = QString());
    void MakeRoom();
};
