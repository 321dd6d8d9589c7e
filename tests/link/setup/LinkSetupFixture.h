#pragma once
// A program folder with the reference databases open (LinkInfoDb, the language texts), the link
// settings at their first-run defaults, and a scripted ui service in strict mode: a message box the
// test did not expect fails the test.
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include "link/setup/LinkSites.h"
#include "platform/registry/Registry.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "shell/startup/StartUp.h"
#include "shell/startup/StartWindow.h"

#include <gtest/gtest.h>

class LinkSetupFixture : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        ConfirmStart(0);
        WriteDefaultSettings();
        LoadCommSettings();
        scripted().SetStrict(true);
    }
    void TearDown() override { ResetGlobals(); }

    // The COMMSETUP value, or "<none>" when it is missing.
    static QString Reg(const QString &name)
    {
        return GetRegistryValue(HKEY_LOCAL_MACHINE, COMMSETUP, name).value_or(QStringLiteral("<none>"));
    }
    static void SetReg(const QString &name, const QString &value)
    {
        SetRegistryValue(HKEY_LOCAL_MACHINE, COMMSETUP, name, value);
    }

    static void Store(quint8 siteKind, const QList<StoredSite> &sites)
    {
        for (const StoredSite &s : sites)
            AddStoredSite(LinkInfoDb, siteKind, s.name, s.number);
    }
    // Every row of comm_info as "kind|name|number", in table order.
    static QStringList AllRows()
    {
        QStringList rows;
        dao::Recordset rs = LinkInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM comm_info"));
        while (!rs.EOF()) {
            rows << QStringLiteral("%1|%2|%3")
                        .arg(rs.Value(2).toInt())
                        .arg(dao::IsNull(rs.Value(0)) ? QStringLiteral("<null>") : rs.Value(0).toString())
                        .arg(dao::IsNull(rs.Value(1)) ? QStringLiteral("<null>") : rs.Value(1).toString());
            rs.MoveNext();
        }
        return rows;
    }
};
