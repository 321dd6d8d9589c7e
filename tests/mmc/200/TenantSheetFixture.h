#pragma once
// The sheets of MMC 200 to 224 opened as the program opens them: the reference rows of the build, a
// system file copied from the template, a numbering of two tenants in table 724 and the group's
// loaders and savers with the editing rules installed.
#include "sheet/window/SystemSheetTest.h"
#include "support/StoredNull.h"

#include "mmc/200/Mmc200Group.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/rules/InstallEditRules.h"

#include "platform/runtime/Convert.h"

#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>
#include <QFile>

class TenantSheetTest : public SystemSheetTest {
protected:
    void SetUp() override
    {
        SystemSheetTest::SetUp();
        SystemModel = 1;
        CountryCode = 2;
        Mmc860Flag5 = vbTrue;
        InstallEditRules();
        RegisterMmc200Group();
        registeredGroups_.append(200);
        registeredGroups_.append(210);
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("tenants.zvk")).isEmpty());
        SystemDb.BeginTrans();
        // Stations of both tenants; port 1 has a number in tenant 1 only, port 2 in tenant 2 only,
        // port 9 an empty one in tenant 1; port 64 is a trunk.
        Port(0, 0, "201", "301");
        Port(1, 0, "202", Null);
        Port(2, 5, Null, "302");
        Port(3, 0, "203", "303");
        Port(9, 0, "", "309");
        Port(64, 7, "701", "801");
        SystemDb.CommitTrans();
    }

    // Loads the given tenant as its selector does: the selector shows the tenant the sheet holds, so
    // the cells' lists and rules are the shown tenant's.
    void Reload(qint16 mmc, qint16 tenant = 0)
    {
        if (frmChild *sheet = ActiveSheet(); sheet && sheet->cboTenant && tenant < sheet->cboTenant->count()) {
            const QSignalBlocker quiet(sheet->cboTenant);
            sheet->cboTenant->setCurrentIndex(tenant);
        }
        SystemSheetTest::Reload(mmc, tenant);
    }
    // Opens the sheet (tenant 1 first) and loads the given tenant.
    frmChild *OpenFor(qint16 mmc, qint16 tenant = 0)
    {
        frmChild *sheet = Open(mmc);
        if (sheet && tenant != 0)
            Reload(mmc, tenant);
        return sheet;
    }
};
