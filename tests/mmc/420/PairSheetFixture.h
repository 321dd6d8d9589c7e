#pragma once
// The sheets of MMC 420 to 437 opened as the program opens them: the reference rows of the build, a
// system file copied from the template, trunks, stations and port pairs in table 724, cards in table
// 999, and the group's loaders and savers with the editing rules installed.
#include "sheet/window/SystemSheetTest.h"
#include "support/StoredNull.h"

#include "mmc/420/Mmc420Group.h"
#include "sheet/rules/InstallEditRules.h"

class PairSheetTest : public SystemSheetTest {
protected:
    void SetUp() override
    {
        SystemSheetTest::SetUp();
        SystemModel = 12;
        CountryCode = 1;
        ActiveVersion = 303;
        InstallEditRules();
        RegisterMmc420Group();
        registeredGroups_.append(420);
        registeredGroups_.append(430);
        ASSERT_FALSE(OpenTemplateCopy(QStringLiteral("pairs.zvk")).isEmpty());
        SystemDb.BeginTrans();
        // Trunks: 64 in both tenants, 65 in tenant 1 only.
        Port(64, 7, "701", "801");
        Port(65, 7, "702", Null);
        // Stations: 0 in both tenants, 1 in tenant 1 only, 2 in tenant 2 only.
        Port(0, 0, "201", "301");
        Port(1, 5, "202", Null);
        Port(2, 0, Null, "302");
        // Pairs of device 24: 80/81 numbered in both tenants, 82/83 with only 82 in tenant 1.
        Port(80, 24, "601", "611");
        Port(81, 24, "602", "612");
        Port(82, 24, "603", Null);
        Port(83, 24, Null, Null);
        // A pair of device 32 and two ports of device 30.
        Port(84, 32, "604", "614");
        Port(85, 32, "605", "615");
        Port(90, 30, "901", "911");
        Port(91, 30, Null, "912");
        SystemDb.CommitTrans();
    }

    SaveOutcome SaveGroup(qint16 mmc, qint16 tenant, qint16 group) { return SaveForEachMMC(mmc, tenant, group); }
    void ReloadGroup(qint16 mmc, qint16 tenant, qint16 group) { SetForEachMMC(mmc, tenant, group); }

    static QVariantList Record(int key, const QString &fields)
    {
        QVariantList record{key};
        for (const QString &field : fields.split(QLatin1Char(',')))
            record << (field == "<null>" ? Null : QVariant(field.toInt()));
        return record;
    }
};
