// The start-up check of the hooks: once every subsystem has registered, every hook the lower layers
// call is set; a hook left unset stops the start with its name, instead of failing when its command is
// chosen.
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include "app/Registration.h"
#include "link/core/Link.h"
#include "platform/dao/Dao.h"
#include "print/file/PrintFile.h"
#include "print/preview/PreviewDispatch.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/dispatch/SheetGroups.h"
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

// Every sheet of the shipped catalogue prints by the printer, the writer and the range column its
// group registered: none of them falls to another sheet's printer because a list left it out.
TEST_F(StartCheckTest, EverySheetOfTheCataloguePrintsAsItsGroupRegistered)
{
    dao::Database info = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\SheetInfo.mdb")));
    dao::Recordset tree = info.OpenRecordset(QStringLiteral("SELECT * FROM TREE_TEXT"));
    int sheets = 0;
    for (; !tree.EOF(); tree.MoveNext(), ++sheets) {
        const qint16 mmc = qint16(tree.Value(QStringLiteral("mmc_no")).toInt());
        SCOPED_TRACE(mmc);
        const std::optional<PrintRoute> route = PrintRouteOf(mmc);
        ASSERT_TRUE(route.has_value());
        EXPECT_TRUE(preview::GroupPrinterOf(route->preview));
        EXPECT_TRUE(printfile::WriterOf(printfile::WriterNameOf(mmc)));
        EXPECT_TRUE(route->rangeKeyColumn == 0 || route->rangeKeyColumn == 1);
    }
    EXPECT_GT(sheets, 200);
}

// A sheet a group serves without a print registered stops the start, named, as an unset hook does; so
// does a print whose printer is not there; a sheet has one print.
TEST_F(StartCheckTest, ASheetWithoutItsPrintStopsTheStartByName)
{
    const qint16 group = 990, mmc = 7999;
    ASSERT_FALSE(PrintRouteOf(mmc).has_value());
    const SheetGroupProcs before = SheetGroupOf(group);
    RegisterSheetTable(group, {{{mmc}, [](const SheetArgs &) {}, {}}});
    EXPECT_EQ(UnsetHooks().join(QLatin1String(", ")).toStdString(), "the print of MMC 7999 (RegisterPrintRoute)");
    EXPECT_FALSE(EveryHookSet());
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(QStringLiteral("MMC 7999")));

    RegisterPrintRoute({mmc}, {.preview = 700, .file = 710});
    EXPECT_EQ(UnsetHooks().join(QLatin1String(", ")).toStdString(), "");
    EXPECT_THROW(RegisterPrintRoute({mmc}, {.preview = 700, .file = 700}), std::logic_error);
    const preview::GroupPrinter printer = preview::GroupPrinterOf(700);
    preview::GroupPrinterOf(700) = nullptr;
    EXPECT_TRUE(UnsetHooks().contains(QStringLiteral("the preview printer of MMC 7999")));
    preview::GroupPrinterOf(700) = printer;
    RegisterSheetGroup(group, before);
}

} // namespace
