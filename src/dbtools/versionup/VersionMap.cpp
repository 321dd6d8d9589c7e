#include "dbtools/versionup/VersionMap.h"

#include "shell/common/Globals.h"
#include "shell/main/MainHooks.h"

#include <array>
#include <utility>

qint16 DatabaseVersionOfSoftware(qint16 softwareVersion)
{
    // Upper bound of the software versions of a step, and the database version of that step; the
    // first bound not exceeded wins, everything above the last bound gets 304.
    static constexpr std::array<std::pair<qint16, qint16>, 18> steps{{
        {106, 103},
        {110, 104},
        {111, 105},
        {112, 106},
        {119, 108},
        {120, 120},
        {121, 121},
        {122, 122},
        {123, 130},
        {131, 132},
        {132, 205},
        {133, 209},
        {134, 211},
        {135, 299},
        {136, 300},
        {137, 301},
        {138, 302},
        {139, 303},
    }};
    for (const auto &[bound, database] : steps)
        if (softwareVersion <= bound)
            return database;
    return 304;
}

void MapSystemVersion()
{
    ActiveVersion = DatabaseVersionOfSoftware(SourceVersion);
}

void RegisterVersionMapServices()
{
    Services().MapSystemVersion = [] {
        MapSystemVersion();
        return ActiveVersion;
    };
}
