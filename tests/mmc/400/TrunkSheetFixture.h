#pragma once
// The trunk sheets of MMC 400 to 419 opened as the program opens them: the reference rows of the
// build, a system file copied from the template, a numbering of trunks and stations in table 724 and
// the group's loaders and savers with the editing rules installed.
#include "sheet/window/SystemSheetTest.h"
#include "support/StoredNull.h"

#include "mmc/400/Mmc400Group.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/rules/InstallEditRules.h"

#include "platform/runtime/Convert.h"

class TrunkSheetTest : public SystemSheetTest {
protected:
    void SetUp() override
    {
        SystemSheetTest::SetUp();
        SystemModel = 12;
        CountryCode = 1;
        ActiveVersion = 303;
        InstallEditRules();
        RegisterMmc400Group();
        registeredGroups_.append(400);
        registeredGroups_.append(410);
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("trunks.zvk")).isEmpty());
        SystemDb.BeginTrans();
        // Trunks: 64 in both tenants, 65 in tenant 1 only, 66 in tenant 2 only, 67 an ISDN network line.
        // Stations: 0 in both tenants, 1 in tenant 1 only, 2 in tenant 2 only, 3 with blanks only.
        Port(64, 7, "701", "801");
        Port(65, 7, "702", Null);
        Port(66, 24, Null, "802");
        Port(67, 32, "703", "803");
        Port(0, 0, "201", "301");
        Port(1, 5, "202", Null);
        Port(2, 0, Null, "302");
        Port(3, 0, "  ", Null);
        SystemDb.CommitTrans();
    }
};
