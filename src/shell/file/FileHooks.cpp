/*
 * Builds the one shared FileServices on the first call to FileHooks.
 */
#include "shell/file/FileHooks.h"

FileServices &FileHooks()
{
    static FileServices services;
    return services;
}
