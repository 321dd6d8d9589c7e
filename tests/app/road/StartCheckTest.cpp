// The start-up check of the hooks: once every subsystem has registered, every hook the lower layers
// call is set; a hook left unset stops the start with its name, instead of failing when its command is
// chosen.
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include "app/Registration.h"
#include "link/core/Link.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetHooks.h"
#include "shell/file/FileHooks.h"
#include "shell/main/MainHooks.h"

#include <functional>

namespace {

class StartCheckTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        RegisterEveryService();
    }
    void TearDown() override
    {
        Services() = saved;
        FileHooks() = savedFile;
        SheetHooks() = savedSheet;
        GroupListHooks() = savedGroupLists;
        olink::LinkHooks() = savedLink;
    }

    const MainServices saved = Services();
    const FileServices savedFile = FileHooks();
    const SheetServices savedSheet = SheetHooks();
    const GroupListServices savedGroupLists = GroupListHooks();
    const olink::LinkProcedures savedLink = olink::LinkHooks();
};

TEST_F(StartCheckTest, WhatTheProgramRegistersSetsEveryHook)
{
    EXPECT_EQ(UnsetHooks().join(QLatin1String(", ")).toStdString(), "");
    EXPECT_TRUE(EveryHookSet());
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty());
}

TEST_F(StartCheckTest, AHookLeftUnsetStopsTheStartByName)
{
    struct Case {
        std::function<void()> unset;
        QString name;
    };
    const QList<Case> cases = {
        {[] { Services().OpenMmcSheet = nullptr; }, QStringLiteral("Services().OpenMmcSheet")},
        {[] { Services().AttachLink = nullptr; }, QStringLiteral("Services().AttachLink")},
        {[] { Services().MapSystemVersion = nullptr; }, QStringLiteral("Services().MapSystemVersion")},
        {[] { FileHooks().ShowSelectItem = nullptr; }, QStringLiteral("FileHooks().ShowSelectItem")},
        {[] { SheetHooks().ExportSheetToExcel = nullptr; }, QStringLiteral("SheetHooks().ExportSheetToExcel")},
        {[] { GroupListHooks().LoadSlotPortTables = nullptr; }, QStringLiteral("GroupListHooks().LoadSlotPortTables")},
        {[] { olink::LinkHooks().StoreReceivedTable = nullptr; }, QStringLiteral("LinkHooks().StoreReceivedTable")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        RegisterEveryService();
        scripted().Clear();
        c.unset();
        EXPECT_EQ(UnsetHooks().join(QLatin1String(", ")).toStdString(), c.name.toStdString());
        EXPECT_FALSE(EveryHookSet());
        ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
        EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(c.name));
    }
}

} // namespace
