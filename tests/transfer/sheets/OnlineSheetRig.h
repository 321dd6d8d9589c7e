#pragma once
// Sheets on line with the simulated telephone system: every sheet works on the scratch database, the
// sheet services and editing rules are installed, and the fixture's sheet groups are registered for
// the test and dropped after it.
#include "../run/TransferRig.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "shell/main/MainHooks.h"

#include <QCoreApplication>

#include <functional>

class OnlineSheetRig : public TransferRig {
protected:
    // For the fixture's SetUp: `registerGroups` registers the sheet groups numbered `groups`.
    void SetUpOnline(const std::function<void()> &registerGroups, const QList<qint16> &groups)
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        SystemDb.Close();
        SystemDb = dao::Database::Open(folder.Db100() + QStringLiteral("/workdb.mdb"));
        RegisterSheetServices();
        InstallEditRules();
        registerGroups();
        groups_ = groups;
    }
    void TearDown() override
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (qint16 group : groups_)
            RegisterSheetGroup(group, {}, {});
        TransferRig::TearDown();
    }

    // Opens the sheet of `mmc` (message `msgId`, MMC group `mmcGroup`) as the tree opens it.
    frmChild *OpenOnLine(qint16 mmc, quint8 msgId, int mmcGroup)
    {
        MmcList.clear();
        MmcEntry e = Entry(msgId, mmc, QString::number(mmc), mmcGroup);
        e.EntryIndex = 0;
        MmcList.append(e);
        SelectedMmc = QStringLiteral("0");
        OpenMmcSheet();
        return ActiveSheet();
    }

private:
    QList<qint16> groups_;
};
