#include "support/FullDisk.h"

#include "platform/runtime/FileReplacement.h"

#include <sqlite3.h>

#include <atomic>

namespace {

std::atomic<bool> diskIsFull{false};
QString fullFolder;             // "": every disk; set while no file of the engine is written
sqlite3_vfs *diskVfs = nullptr; // the engine's own default, which the layer passes everything to

// A file of the layer: the engine's own file follows it in the same allocation.
struct LayerFile {
    sqlite3_file base;
    sqlite3_file *own;
    const char *name; // the engine keeps it until the file is closed; null for its nameless files
};

bool OnFullDisk(sqlite3_file *f)
{
    if (!diskIsFull)
        return false;
    const char *name = reinterpret_cast<LayerFile *>(f)->name;
    return fullFolder.isEmpty() || (name && runtime::IsAtOrBelow(QString::fromUtf8(name), fullFolder));
}

sqlite3_file *Own(sqlite3_file *f)
{
    return reinterpret_cast<LayerFile *>(f)->own;
}

int LayerClose(sqlite3_file *f)
{
    return Own(f)->pMethods->xClose(Own(f));
}
int LayerRead(sqlite3_file *f, void *to, int n, sqlite3_int64 at)
{
    return Own(f)->pMethods->xRead(Own(f), to, n, at);
}
int LayerWrite(sqlite3_file *f, const void *from, int n, sqlite3_int64 at)
{
    sqlite3_file *own = Own(f);
    if (OnFullDisk(f)) {
        sqlite3_int64 size = 0;
        if (own->pMethods->xFileSize(own, &size) != SQLITE_OK || at + n > size)
            return SQLITE_FULL;
    }
    return own->pMethods->xWrite(own, from, n, at);
}
int LayerTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    return Own(f)->pMethods->xTruncate(Own(f), size);
}
int LayerSync(sqlite3_file *f, int flags)
{
    return Own(f)->pMethods->xSync(Own(f), flags);
}
int LayerFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return Own(f)->pMethods->xFileSize(Own(f), size);
}
int LayerLock(sqlite3_file *f, int level)
{
    return Own(f)->pMethods->xLock(Own(f), level);
}
int LayerUnlock(sqlite3_file *f, int level)
{
    return Own(f)->pMethods->xUnlock(Own(f), level);
}
int LayerCheckReservedLock(sqlite3_file *f, int *out)
{
    return Own(f)->pMethods->xCheckReservedLock(Own(f), out);
}
int LayerFileControl(sqlite3_file *f, int op, void *arg)
{
    return Own(f)->pMethods->xFileControl(Own(f), op, arg);
}
int LayerSectorSize(sqlite3_file *f)
{
    return Own(f)->pMethods->xSectorSize(Own(f));
}
int LayerDeviceCharacteristics(sqlite3_file *f)
{
    return Own(f)->pMethods->xDeviceCharacteristics(Own(f));
}
int LayerShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **out)
{
    return Own(f)->pMethods->xShmMap(Own(f), region, size, extend, out);
}
int LayerShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return Own(f)->pMethods->xShmLock(Own(f), offset, n, flags);
}
void LayerShmBarrier(sqlite3_file *f)
{
    Own(f)->pMethods->xShmBarrier(Own(f));
}
int LayerShmUnmap(sqlite3_file *f, int deleteFlag)
{
    return Own(f)->pMethods->xShmUnmap(Own(f), deleteFlag);
}
int LayerFetch(sqlite3_file *f, sqlite3_int64 at, int n, void **out)
{
    return Own(f)->pMethods->xFetch(Own(f), at, n, out);
}
int LayerUnfetch(sqlite3_file *f, sqlite3_int64 at, void *p)
{
    return Own(f)->pMethods->xUnfetch(Own(f), at, p);
}

const sqlite3_io_methods LayerMethods = {
    3,
    LayerClose,
    LayerRead,
    LayerWrite,
    LayerTruncate,
    LayerSync,
    LayerFileSize,
    LayerLock,
    LayerUnlock,
    LayerCheckReservedLock,
    LayerFileControl,
    LayerSectorSize,
    LayerDeviceCharacteristics,
    LayerShmMap,
    LayerShmLock,
    LayerShmBarrier,
    LayerShmUnmap,
    LayerFetch,
    LayerUnfetch,
};

int LayerOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    auto *file = reinterpret_cast<LayerFile *>(f);
    file->own = reinterpret_cast<sqlite3_file *>(file + 1);
    file->name = name;
    const int rc = diskVfs->xOpen(diskVfs, name, file->own, flags, outFlags);
    // A file the engine opened (or half opened: it closes that too) goes through the layer.
    file->base.pMethods = file->own->pMethods ? &LayerMethods : nullptr;
    return rc;
}

void InstallLayer()
{
    static sqlite3_vfs layer;
    if (diskVfs)
        return;
    diskVfs = sqlite3_vfs_find(nullptr);
    // Every other method is the engine's own: of the vfs it is given it reads only what the copy keeps.
    layer = *diskVfs;
    layer.zName = "orvik-full-disk";
    layer.szOsFile = int(sizeof(LayerFile)) + diskVfs->szOsFile;
    layer.xOpen = LayerOpen;
    sqlite3_vfs_register(&layer, 1);
}

} // namespace

FullDisk::FullDisk()
{
    InstallLayer();
}

FullDisk::~FullDisk()
{
    MakeRoom();
}

void FullDisk::Fill(qint64 freeBytes, const QString &folder)
{
    diskIsFull = false;
    fullFolder = folder;
    diskIsFull = true;
    runtime::SetFreeDiskSpace(freeBytes, folder);
}

void FullDisk::MakeRoom()
{
    diskIsFull = false;
    fullFolder.clear();
    runtime::SetFreeDiskSpace(std::nullopt);
}
