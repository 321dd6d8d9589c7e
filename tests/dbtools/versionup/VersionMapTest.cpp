/*
 * Checks the mapping from software to database version numbers, first as a pure function over a
 * table, then through the globals that MapSystemVersion reads and writes.
 */
#include "dbtools/versionup/VersionMap.h"

#include "shell/common/Globals.h"

#include <gtest/gtest.h>

TEST(VersionMap, SoftwareVersionsMapToTheirDatabaseVersion)
{
    // The pairs sit at the edges of ranges: 113 and 119 both give 108, while 120 starts the next.
    // Negative input gives the lowest result, 103, and 140 up to the qint16 maximum stays at 304.
    const struct {
        qint16 software;
        qint16 database;
    } cases[] = {
        {-5, 103},  {0, 103},   {106, 103}, {107, 104}, {110, 104}, {111, 105}, {112, 106}, {113, 108},   {119, 108},
        {120, 120}, {121, 121}, {122, 122}, {123, 130}, {124, 132}, {131, 132}, {132, 205}, {133, 209},   {134, 211},
        {135, 299}, {136, 300}, {137, 301}, {138, 302}, {139, 303}, {140, 304}, {303, 304}, {32767, 304},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DatabaseVersionOfSoftware(c.software), c.database) << "software " << c.software;
}

TEST(VersionMap, MapSystemVersionWritesOnlyActiveVersion)
{
    // The three globals start with different values, so 303 can only come from mapping
    // SourceVersion's 139.
    SourceVersion = 139;
    SystemVersion = 77;
    ActiveVersion = 0;
    MapSystemVersion();
    EXPECT_EQ(ActiveVersion, 303);
    EXPECT_EQ(SourceVersion, 139);
    EXPECT_EQ(SystemVersion, 77);
}
