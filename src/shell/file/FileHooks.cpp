#include "shell/file/FileHooks.h"

#include "shell/main/MainHooks.h"

FileServices &FileHooks()
{
    static FileServices services;
    return services;
}

static_assert(sizeof(FileServices) == 4 * sizeof(std::function<void()>), "name every service in UnsetFileHooks");

QStringList UnsetFileHooks()
{
    const FileServices &f = FileHooks();
    return UnsetNames({
        {bool(f.RequestFromSystem), "RequestFromSystem"},
        {bool(f.ForgetSystemPasscodes), "ForgetSystemPasscodes"},
        {bool(f.ShowCompare), "ShowCompare"},
        {bool(f.ShowSelectItem), "ShowSelectItem"},
    });
}
