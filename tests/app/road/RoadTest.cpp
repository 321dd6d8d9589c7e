// The off-line road of an installer through the real windows: a new file, the MMC 100 sheet opened
// from the tree, a cell edited through the editing rules, Save, the file closed and opened again
// with its passcode, and the edit is there.
#include "mmc/common/MmcGroups.h"
#include "shell/file/FileFixture.h"

#include "mmc/900/CardView.h"
#include "platform/grid/FlexGrid.h"
#include "print/preview/ExcelExport.h"
#include "print/preview/PrintPreviewServices.h"
#include "print/preview/RangeSelection.h"

#include <algorithm>
#include "print/preview/frmKeyPrint.h"
#include "print/preview/frmPrint.h"
#include "print/file/frmPrintFile.h"
#include "sheet/window/SheetHooks.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/file/frmPW.h"
#include "shell/main/MmcTree.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/rules/values/StationValueRules.h"
#include "sheet/rules/values/ValueRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "support/CellListPick.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <functional>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace {

class RoadTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterSheetServices();
        // As the program starts.
        InstallEditRules();
        RegisterStationValueRules();
        RegisterValueRules();
        RegisterAfterTableRules();
        RegisterMmcGroups();
        DbPath = UserFile(QStringLiteral("site.zvk"));
    }
    void TearDown() override
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterSheetGroup(100, {}, {});
        RegisterSheetGroup(110, {}, {});
        RegisterSheetGroup(200, {}, {});
        RegisterSheetGroup(400, {}, {});
        RegisterSheetGroup(410, {}, {});
        RegisterSheetGroup(420, {}, {});
        RegisterSheetGroup(430, {}, {});
        RegisterSheetGroup(210, {}, {});
        RegisterSheetGroup(500, {}, {});
        RegisterSheetGroup(510, {}, {});
        RegisterSheetGroup(300, {}, {});
        RegisterSheetGroup(310, {}, {});
        RegisterSheetGroup(830, {}, {});
        RegisterSheetGroup(840, {}, {});
        RegisterSheetGroup(850, {}, {});
        RegisterSheetGroup(900, {}, {});
        RegisterSheetGroup(700, {}, {});
        RegisterSheetGroup(710, {}, {});
        RegisterSheetGroup(720, {}, {});
        RegisterSheetGroup(800, {}, {});
        RegisterSheetGroup(810, {}, {});
        RegisterSheetGroup(730, {}, {});
        RegisterSheetGroup(600, {}, {});
        RegisterSheetGroup(610, {}, {});
        RegisterSheetGroup(740, {}, {});
        RegisterSheetGroup(750, {}, {});
        FileRoadTest::TearDown();
    }

    void OpenFile(const QString &passcode)
    {
        auto dialog = std::make_unique<frmPW>();
        dialog->Form_Load();
        dialog->txtPassword->setText(passcode);
        dialog->cmdOk_Click();
    }

    // Opens the editor of a cell and chooses an entry of its drop-down list, as the user does.
    static bool Pick(grid::FlexGrid &g, int row, int col, const QString &entry) { return ChooseInCellList(g, row, col, entry); }

    // Print jobs go to PDF files named prefix1.pdf, prefix2.pdf, ... in ORVIK_PRINT_ROAD_OUT when it is
    // set, else in the user's folder; `jobs` counts them.
    void PrintToPdf(const QString &prefix, int &jobs)
    {
        const QString out = qEnvironmentVariable("ORVIK_PRINT_ROAD_OUT");
        frmPrint::PrintDialogHook() = [this, out, prefix, &jobs](QPrinter &printer, QWidget *) {
            const QString name = prefix + QStringLiteral("%1.pdf").arg(++jobs);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(out.isEmpty() ? UserFile(name) : QDir(out).filePath(name));
            return true;
        };
    }

    QByteArray FileHash() const
    {
        QFile file(DbPath);
        file.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    // Double-click on the MMC's node of the tree (the tree by number).
    frmChild *OpenFromTree(qint16 mmc)
    {
        QTreeWidgetItem *node = nullptr;
        for (const MmcEntry &entry : MmcList)
            if (entry.mmc_no == mmc)
                node = FindNode(main->tvTreeView, GroupKey(entry.mmc_group) + QString::number(entry.EntryIndex));
        if (!node)
            return nullptr;
        main->tvTreeView_NodeClick(node);
        main->tvTreeView_DblClick();
        return ActiveSheet();
    }
};

TEST_F(RoadTest, NewFileEditSaveCloseReopen)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    // The stations the numbering sheet (or a download) would give the new file.
    for (int port = 0; port < 4; ++port)
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));

    frmChild *sheet = OpenFromTree(100);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("Station Type"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("201"));
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Standard"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("Handset"));

    EXPECT_TRUE(Pick(g, 2, 2, QStringLiteral("Executive")));
    EXPECT_TRUE(Pick(g, 3, 3, QStringLiteral("Headset")));
    EXPECT_EQ(SheetModified, vbTrue);
    sheet->ExcutetbrChildFunction(1); // Save
    EXPECT_EQ(SheetModified, vbFalse);

    main->File_Menu_Click(2); // Close
    EXPECT_TRUE(OpenSheets().isEmpty());

    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    sheet = OpenFromTree(100);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &again = *sheet->grdForm;
    ASSERT_EQ(again.Rows(), 5);
    EXPECT_EQ(again.TextMatrix(2, 1), QStringLiteral("202"));
    EXPECT_EQ(again.TextMatrix(2, 2), QStringLiteral("Executive"));
    EXPECT_EQ(again.TextMatrix(3, 3), QStringLiteral("Headset"));
    EXPECT_EQ(again.TextMatrix(1, 2), QStringLiteral("Standard"));

    // A text sheet of the group: the station name typed through the key filter.
    sheet = OpenFromTree(104);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->grdForm->Rows(), 5);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(4, 2, QStringLiteral("Reception")));
    sheet->ExcutetbrChildFunction(1);
    EXPECT_EQ(SheetModified, vbFalse);
    main->File_Menu_Click(2);
    OpenFile(QStringLiteral("4321"));
    sheet = OpenFromTree(104);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm->TextMatrix(4, 1), QStringLiteral("204"));
    EXPECT_EQ(sheet->grdForm->TextMatrix(4, 2), QStringLiteral("Reception"));
}

// The tenant sheets and port sheets of MMC 200 to 224 for both tenants of a new file: edits of each
// tenant saved, the file closed and opened again, and each tenant shows its own.
TEST_F(RoadTest, TenantSheetsOfBothTenantsEditSaveCloseReopen)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    // New files are made for single-tenant models; a file of a two-tenant model comes from a download.
    // Stand in for one: model 1 and the numbering of both tenants.
    SystemDb.Execute(QStringLiteral("UPDATE file_info SET System_id = 1 WHERE use = -1"));
    for (int port = 0; port < 4; ++port)
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1', tenant2_no = '%2' WHERE port_no = %3")
                             .arg(201 + port)
                             .arg(301 + port)
                             .arg(port));
    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    ASSERT_EQ(SystemModel, 1);

    const auto forEachTenant = [&](qint16 mmc, const std::function<void(grid::FlexGrid &, int tenant)> &step) {
        frmChild *sheet = OpenFromTree(mmc);
        ASSERT_NE(sheet, nullptr) << mmc;
        ASSERT_TRUE(sheet->cboTenant->isVisibleTo(sheet)) << mmc;
        for (int tenant : {0, 1}) {
            sheet->cboTenant->setCurrentIndex(tenant);
            step(*sheet->grdForm, tenant);
        }
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Edit: the operator station, a secretary, an option and the alarm of each tenant.
    const auto edit = [&](qint16 mmc, QList<int> rows, int col, const QStringList &perTenant) {
        forEachTenant(mmc, [&](grid::FlexGrid &g, int tenant) {
            const int row = rows[tenant];
            ASSERT_GT(g.Rows(), row) << mmc;
            g.SetTextMatrix(row, col, perTenant[tenant]);
            SheetModified = vbTrue;
            ActiveSheet()->ExcutetbrChildFunction(1);
            EXPECT_EQ(SheetModified, vbFalse) << mmc << " tenant " << tenant;
        });
    };
    edit(203, {1, 1}, 0, {"202", "304"});
    edit(205, {1, 2}, 2, {"203", "304"}); // rows sorted by station: ports 0 and 1 (one table for both)
    edit(2101, {2, 2}, 1, {"On", "Off"});
    edit(224, {1, 1}, 0, {"3", "7"});

    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    const auto expect = [&](qint16 mmc, QList<int> rows, int col, const QStringList &perTenant) {
        forEachTenant(mmc, [&](grid::FlexGrid &g, int tenant) {
            EXPECT_EQ(g.TextMatrix(rows[tenant], col), perTenant[tenant]) << mmc << " tenant " << tenant;
        });
    };
    expect(203, {1, 1}, 0, {"202", "304"});
    expect(205, {1, 2}, 1, {"201", "302"});
    expect(205, {1, 2}, 2, {"203", "304"}); // port 0 -> port 2, port 1 -> port 3, in each tenant's numbers
    expect(205, {2, 1}, 2, {"204", "303"});
    expect(2101, {2, 2}, 1, {"On", "Off"});
    expect(224, {1, 1}, 0, {"3", "7"});
}

// The per-tenant sheets of MMC 500 to 514 through the real windows: an edit of each tenant is saved,
// and after the file is closed and opened again each tenant shows its own.
TEST_F(RoadTest, TimerAndScheduleSheetsOfBothTenantsEditSaveCloseReopen)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    SystemDb.Execute(QStringLiteral("UPDATE file_info SET System_id = 1 WHERE use = -1"));
    for (int port = 0; port < 4; ++port)
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1', tenant2_no = '%2' WHERE port_no = %3")
                             .arg(201 + port)
                             .arg(301 + port)
                             .arg(port));
    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());

    struct Case {
        qint16 mmc;
        int row;
        int col;
        QStringList perTenant;
        QStringList partner; // the second number of a pair, per tenant ("" none)
    };
    const QList<Case> cases = {
        {500, 4, 1, {"11", "12"}, {"", ""}},   {501, 3, 2, {"61", "62"}, {"", ""}},   {507, 3, 1, {"8", "9"}, {"15", "45"}},
        {508, 1, 0, {"500", "600"}, {"", ""}}, {512, 1, 1, {"1", "12"}, {"1", "25"}}, {513, 2, 1, {"22", "23"}, {"0", "30"}},
        {514, 1, 1, {"202", "304"}, {"", ""}},
    };
    const auto forEachTenant = [&](const Case &c, const std::function<void(grid::FlexGrid &, int tenant)> &step) {
        frmChild *sheet = OpenFromTree(c.mmc);
        ASSERT_NE(sheet, nullptr) << c.mmc;
        ASSERT_TRUE(sheet->cboTenant->isVisibleTo(sheet)) << c.mmc;
        for (int tenant : {0, 1}) {
            sheet->cboTenant->setCurrentIndex(tenant);
            step(*sheet->grdForm, tenant);
        }
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const Case &c : cases) {
        forEachTenant(c, [&](grid::FlexGrid &g, int tenant) {
            ASSERT_GT(g.Rows(), c.row) << c.mmc;
            g.SetTextMatrix(c.row, c.col, c.perTenant[tenant]);
            if (!c.partner[tenant].isEmpty())
                g.SetTextMatrix(c.row, c.col + 1, c.partner[tenant]);
            SheetModified = vbTrue;
            ActiveSheet()->ExcutetbrChildFunction(1);
            EXPECT_EQ(SheetModified, vbFalse) << c.mmc << " tenant " << tenant;
        });
    }
    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    for (const Case &c : cases) {
        forEachTenant(c, [&](grid::FlexGrid &g, int tenant) {
            // 500 lists its set entries first: the new one follows the defaults.
            const int row = c.mmc == 500 ? 4 : c.row;
            EXPECT_EQ(g.TextMatrix(row, c.col), c.perTenant[tenant]) << c.mmc << " tenant " << tenant;
        });
    }
}

// The sheets of MMC 701 to 719 on a file of a two-tenant model: the class of service filled with its
// defaults on first open, lists, sub-sheets and views edited per tenant, saved, and shown again after
// the file was closed and opened.
TEST_F(RoadTest, SheetsOf701To719EditSaveCloseReopen)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    SystemDb.Execute(QStringLiteral("UPDATE file_info SET System_id = 1 WHERE use = -1"));
    for (int port = 0; port < 4; ++port)
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1', tenant2_no = '%2' WHERE port_no = %3")
                             .arg(201 + port)
                             .arg(301 + port)
                             .arg(port));
    main->File_Menu_Click(2);
    OpenFile(QStringLiteral("4321"));
    ASSERT_EQ(SystemModel, 1);

    const auto save = [&](frmChild *sheet) {
        SheetModified = vbTrue;
        sheet->ExcutetbrChildFunction(1);
        EXPECT_EQ(SheetModified, vbFalse) << sheet->MmcNumber();
    };
    frmChild *sheet = OpenFromTree(701);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->cboTenant->count(), 31);
    ASSERT_GT(sheet->grdForm->Rows(), 1);
    EXPECT_EQ(sheet->grdForm->TextMatrix(1, 2), QStringLiteral("Allowed"));
    sheet->cboTenant->setCurrentIndex(2);
    sheet->cboGroup->setCurrentIndex(4);
    EXPECT_TRUE(Pick(*sheet->grdForm, 1, 2, QStringLiteral("Toll Class D")));
    save(sheet);

    // 709 and its sub-sheets, one text per tenant.
    sheet = OpenFromTree(709);
    ASSERT_NE(sheet, nullptr);
    for (int tenant : {0, 1}) {
        sheet->cboTenant->setCurrentIndex(tenant);
        for (int list : {0, 2}) {
            sheet->cboGroup->setCurrentIndex(list);
            sheet->grdForm->SetTextMatrix(1, 1, QStringLiteral("%1%2").arg(tenant + 7).arg(list));
            save(sheet);
        }
    }
    // 714 destinations of each tenant.
    sheet = OpenFromTree(714);
    ASSERT_NE(sheet, nullptr);
    for (int tenant : {0, 1}) {
        sheet->cboTenant->setCurrentIndex(tenant);
        sheet->grdForm->SetTextMatrix(1, 1, QStringLiteral("55"));
        sheet->grdForm->SetTextMatrix(1, 3, tenant == 0 ? QStringLiteral("202") : QStringLiteral("303"));
        save(sheet);
    }
    // 716, the use-PIN view of tenant 2.
    sheet = OpenFromTree(716);
    ASSERT_NE(sheet, nullptr);
    sheet->cboTenant->setCurrentIndex(1);
    sheet->cboGroup->setCurrentIndex(1);
    ASSERT_EQ(sheet->grdForm->Rows(), 17);
    EXPECT_TRUE(Pick(*sheet->grdForm, 2, 2, QStringLiteral("PIN Only")));
    save(sheet);

    main->File_Menu_Click(2);
    OpenFile(QStringLiteral("4321"));
    sheet = OpenFromTree(701);
    sheet->cboTenant->setCurrentIndex(2);
    sheet->cboGroup->setCurrentIndex(4);
    EXPECT_EQ(sheet->grdForm->TextMatrix(1, 2), QStringLiteral("Toll Class D"));
    sheet = OpenFromTree(709);
    for (int tenant : {0, 1}) {
        sheet->cboTenant->setCurrentIndex(tenant);
        for (int list : {0, 2}) {
            sheet->cboGroup->setCurrentIndex(list);
            EXPECT_EQ(sheet->grdForm->TextMatrix(1, 1), QStringLiteral("%1%2").arg(tenant + 7).arg(list)) << tenant << list;
        }
    }
    sheet = OpenFromTree(714);
    for (int tenant : {0, 1}) {
        sheet->cboTenant->setCurrentIndex(tenant);
        EXPECT_EQ(sheet->grdForm->TextMatrix(1, 3), tenant == 0 ? QStringLiteral("202") : QStringLiteral("303"));
        EXPECT_EQ(sheet->grdForm->TextMatrix(1, 2), QStringLiteral("Station"));
    }
    sheet = OpenFromTree(716);
    sheet->cboTenant->setCurrentIndex(1);
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_EQ(sheet->grdForm->TextMatrix(2, 2), QStringLiteral("PIN Only"));
}

// An ADMIN user opens a new file and sees the MMCs that table 802 opens to the first tenant; a SUPER
// user opens one more for the first tenant with MMC 802, and the ADMIN tree has it at the next opening.
TEST_F(RoadTest, AdminTreeFollowsTheMmcsOpenToTheFirstTenant)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    main->File_Menu_Click(2);
    const auto treeNumbers = [] {
        QList<qint16> numbers;
        for (const MmcEntry &entry : MmcList)
            if (entry.mmc_no != 0)
                numbers << entry.mmc_no;
        return numbers;
    };
    UserMode = 1;
    scripted().Clear();
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen()) << scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(treeNumbers().contains(104));
    EXPECT_FALSE(treeNumbers().contains(100));
    EXPECT_FALSE(treeNumbers().contains(802));
    main->File_Menu_Click(2);

    UserMode = 0;
    OpenFile(QStringLiteral("4321"));
    frmChild *sheet = OpenFromTree(802);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    ASSERT_GT(g.Rows(), 2);
    ASSERT_EQ(g.TextMatrix(1, 0), QStringLiteral("100"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Closed"));
    EXPECT_TRUE(Pick(g, 1, 1, QStringLiteral("Open")));
    sheet->ExcutetbrChildFunction(1); // Save
    EXPECT_EQ(SheetModified, vbFalse);
    main->File_Menu_Click(2);

    UserMode = 1;
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_TRUE(treeNumbers().contains(100));
    EXPECT_TRUE(treeNumbers().contains(104));
    UserMode = 0;
}

// The trunk sheets of both tenants of a new file: an edit of each tenant saved, the file closed and
// opened again, and every edit is there.
TEST_F(RoadTest, TrunkSheetsOfBothTenantsEditSaveCloseReopen)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    SystemDb.Execute(QStringLiteral("UPDATE file_info SET System_id = 1 WHERE use = -1"));
    SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE port_no >= 64 and port_no <= 65"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '201', tenant2_no = '301' WHERE port_no = 0"));
    for (int port : {64, 65}) {
        dao::Recordset numbering = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
        numbering.AddNew();
        numbering.SetValue(0, port);
        numbering.SetValue(1, 7);
        numbering.SetValue(2, QString::number(637 + port));
        numbering.SetValue(3, QString::number(737 + port));
        numbering.Update();
        numbering.Close();
    }
    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());

    struct Edit {
        qint16 mmc;
        int col;
        QStringList perTenant;
        QStringList shown;
    };
    const QList<Edit> edits = {
        {400, 3, {"On", "On"}, {}},
        {404, 2, {"Main", "Second"}, {}},
        {406, 2, {"201", "301"}, {"201", "201"}}, // stations show by their tenant 1 number
        {411, 2, {"Private line", "Not used"}, {}},
        {416, 3, {"12", "0"}, {}},
        {419, 2, {"5", "F-STN"}, {}},
    };
    const auto forEachTenant = [&](qint16 mmc, const std::function<void(grid::FlexGrid &, int tenant)> &step) {
        frmChild *sheet = OpenFromTree(mmc);
        ASSERT_NE(sheet, nullptr) << mmc;
        for (int tenant : {0, 1}) {
            sheet->cboTenant->setCurrentIndex(tenant);
            step(*sheet->grdForm, tenant);
        }
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const Edit &e : edits) {
        forEachTenant(e.mmc, [&](grid::FlexGrid &g, int tenant) {
            ASSERT_EQ(g.Rows(), g.FixedRows() + 2) << e.mmc; // the two trunks, in either tenant
            g.SetTextMatrix(g.FixedRows() + tenant, e.col, e.perTenant[tenant]);
            SheetModified = vbTrue;
            ActiveSheet()->ExcutetbrChildFunction(1);
            EXPECT_EQ(SheetModified, vbFalse) << e.mmc << " tenant " << tenant;
        });
    }
    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    for (const Edit &e : edits)
        forEachTenant(e.mmc, [&](grid::FlexGrid &g, int tenant) {
            EXPECT_EQ(g.TextMatrix(g.FixedRows() + tenant, e.col), (e.shown.isEmpty() ? e.perTenant : e.shown)[tenant])
                << e.mmc << " tenant " << tenant;
        });
}

// The sheets of MMC 420 to 437, 4251, 4261 and 4331 on a new file of a model with two tenants: ports of
// devices 24, 30 and 32, a trunk and the cards the sheets list are added; each sheet takes an edit,
// saves, and shows the edit again after the file is closed and opened.
TEST_F(RoadTest, TrunkPairAndCardSheetsEditSaveCloseReopen)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    SystemDb.Execute(QStringLiteral("UPDATE file_info SET System_id = 5 WHERE use = -1"));
    SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE port_no >= 64 and port_no <= 69"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '201', tenant2_no = '301' WHERE port_no = 0"));
    // A pair of device 24, a pair of device 32, a port of device 30 and a trunk.
    const QList<QPair<int, int>> ports = {{64, 24}, {65, 24}, {66, 32}, {67, 32}, {68, 30}, {69, 7}};
    for (const auto &[port, device] : ports) {
        dao::Recordset numbering = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
        numbering.AddNew();
        numbering.SetValue(0, port);
        numbering.SetValue(1, device);
        numbering.SetValue(2, QString::number(637 + port));
        numbering.SetValue(3, QString::number(737 + port));
        numbering.Update();
        numbering.Close();
    }
    SystemDb.Execute(QStringLiteral("DELETE FROM 999 WHERE cabinet_no = 5"));
    for (const auto &[slot, card] : QList<QPair<int, int>>{{0, 48}, {1, 38}, {2, 49}}) {
        dao::Recordset cards = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"));
        cards.AddNew();
        cards.SetValue(0, 5);
        cards.SetValue(1, slot);
        cards.SetValue(2, card);
        cards.Update();
        cards.Close();
    }
    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());

    // The row an edit goes into: column 0 (and column 1 when given) hold these texts; "" is row 1.
    struct Edit {
        qint16 mmc;
        qint16 tenant;
        QString key0;
        QString key1;
        int col;
        QString text;
    };
    const QList<Edit> edits = {
        {420, 0, "", "", 1, "12"},
        {420, 1, "", "", 1, "34"},
        {421, 0, "69", "", 2, "5"},
        {422, 0, "69", "", 2, "On"},
        {424, 0, "6", "3", 3, "Selected"},
        {425, 0, "64", "", 3, "Ground start"},
        {4251, 0, "66", "", 3, "Primary rate"},
        {426, 0, "64", "", 4, "Alpha"},
        {4261, 0, "64", "", 3, "Beta"},
        {427, 0, "64", "", 3, "Analogue pair, metered (24)"},
        {428, 0, "69", "", 2, "201"},
        {428, 1, "69", "", 2, "301"},
        {429, 0, "6", "1", 3, "Long line"},
        {430, 0, "68", "", 6, "12"},
        {431, 0, "6", "1", 3, "E1"},
        {434, 0, "69", "", 2, "12"},
        {435, 0, "69", "", 2, "Group 2"},
        {436, 0, "69", "", 2, "On"},
        {437, 0, "69", "", 2, "ab"},
        {4331, 0, "301", "", 1, "Barred"},
    };
    const auto rowOf = [](grid::FlexGrid &g, const Edit &e) {
        if (e.key0.isEmpty())
            return 1;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == e.key0 && (e.key1.isEmpty() || g.TextMatrix(r, 1) == e.key1))
                return r;
        return -1;
    };
    const auto onSheet = [&](const Edit &e, const std::function<void(grid::FlexGrid &, int row)> &step) {
        frmChild *sheet = OpenFromTree(e.mmc);
        ASSERT_NE(sheet, nullptr) << e.mmc;
        sheet->cboTenant->setCurrentIndex(e.tenant);
        const int row = rowOf(*sheet->grdForm, e);
        ASSERT_GT(row, 0) << e.mmc << " has no row " << e.key0.toStdString();
        step(*sheet->grdForm, row);
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const Edit &e : edits)
        onSheet(e, [&](grid::FlexGrid &g, int row) {
            g.SetTextMatrix(row, e.col, e.text);
            SheetModified = vbTrue;
            ActiveSheet()->ExcutetbrChildFunction(1);
            EXPECT_EQ(SheetModified, vbFalse) << e.mmc << " tenant " << e.tenant;
        });
    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    for (const Edit &e : edits)
        onSheet(e, [&](grid::FlexGrid &g, int row) {
            EXPECT_EQ(g.TextMatrix(row, e.col), e.text) << e.mmc << " tenant " << e.tenant;
        });
}

// The sheets of MMC 730 to 765, 7511 and 7531 on a new file: each opens from the tree, takes an edit
// typed as the user types it, saves, and shows the edit again after the file is closed and opened.
TEST_F(RoadTest, Mmc730To765SheetsEditSaveCloseReopen)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    for (int port = 0; port < 4; ++port)
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
    struct Edit {
        qint16 mmc;
        int row, col;
        const char *typed;
        const char *shown; // after reopening
    };
    const Edit edits[] = {
        {730, 1, 1, "123", "123"}, {732, 1, 1, "45", "45"},   {733, 2, 2, "7", "7"},
        {734, 2, 1, "9", "9"},     {735, 1, 2, "4", "4"},     {740, -1, 0, "", ""},
        {741, -1, 0, "", ""},      {743, 1, 2, "203", "203"}, {744, 1, 0, "On", "On"},
        {745, 1, 0, "202", "202"}, {746, 1, 0, "On", "On"},   {747, 1, 0, "60", "60"},
        {748, 1, 2, "12", "12"},   {749, 1, 2, "On", "On"},   {750, 1, 1, "Head Office", "Head Office"},
        {756, 1, 0, "On", "On"},   {757, 3, 1, "Off", "Off"}, {760, 1, 1, "Lobby", "Lobby"},
        {761, 1, 3, "VAT", "VAT"}, {762, 2, 2, "55", "55"},   {765, 1, 1, "Welcome", "Welcome"},
        {731, -1, 0, "", ""},      {736, -1, 0, "", ""},      {737, -1, 0, "", ""},
        {751, -1, 0, "", ""},      {752, -1, 0, "", ""},      {753, -1, 0, "", ""},
        {754, -1, 0, "", ""},      {755, -1, 0, "", ""},      {7511, -1, 0, "", ""},
        {7531, -1, 0, "", ""},
    };
    for (const Edit &e : edits) {
        frmChild *sheet = OpenFromTree(e.mmc);
        ASSERT_NE(sheet, nullptr) << e.mmc;
        if (e.row < 0) { // opened only: nothing of it is stored in a new file
            sheet->Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        grid::FlexGrid &g = *sheet->grdForm;
        ASSERT_GT(g.Rows(), e.row) << e.mmc;
        const QString typed = QString::fromLatin1(e.typed);
        if (!Pick(g, e.row, e.col, typed)) {
            EXPECT_TRUE(g.SimulateEdit(e.row, e.col, typed)) << e.mmc;
        }
        EXPECT_EQ(g.TextMatrix(e.row, e.col), typed) << e.mmc;
        sheet->ExcutetbrChildFunction(1);
        EXPECT_EQ(SheetModified, vbFalse) << e.mmc;
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    for (const Edit &e : edits) {
        if (e.row < 0)
            continue;
        frmChild *sheet = OpenFromTree(e.mmc);
        ASSERT_NE(sheet, nullptr) << e.mmc;
        EXPECT_EQ(sheet->grdForm->TextMatrix(e.row, e.col), QString::fromLatin1(e.shown)) << e.mmc;
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The sheets of MMC 600 to 615 on a new file whose station groups and trunk groups were given
// numbers first: each opens from the tree, takes an edit as the user types or picks it, saves, and
// shows the edit again after the file is closed and opened. 607 lists the distribution group that
// the 601 edit made; 609 has no card on this model and opens without rows and Save.
TEST_F(RoadTest, Mmc600To615SheetsEditSaveCloseReopen)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    for (int port = 0; port < 4; ++port)
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
    // Station groups 0 and 1 (device 102) and the first trunk group (device 103), as MMC 724 numbers them.
    const auto numberOf = [](int device, int nth) {
        dao::Recordset rs =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE device = %1 ORDER BY port_no").arg(device));
        for (int i = 0; i < nth && !rs.EOF(); ++i)
            rs.MoveNext();
        const int port = rs.EOF() ? -1 : rs.Value(0).toInt();
        rs.Close();
        return port;
    };
    const int group0 = numberOf(102, 0), group1 = numberOf(102, 1), trunkGroup = numberOf(103, 0);
    ASSERT_GE(group0, 0);
    ASSERT_GE(group1, 0);
    ASSERT_GE(trunkGroup, 0);
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '500' WHERE port_no = %1").arg(group0));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '501' WHERE port_no = %1").arg(group1));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '550' WHERE port_no = %1").arg(trunkGroup));
    // A trunk, the kind of member a trunk group takes.
    SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE port_no = 64"));
    dao::Recordset trunk = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    trunk.AddNew();
    trunk.SetValue(0, 64);
    trunk.SetValue(1, 7);
    trunk.SetValue(2, QStringLiteral("701"));
    trunk.Update();
    trunk.Close();
    main->File_Menu_Click(2);
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());

    // Where an edit goes: a row, or the row whose column 0 reads `rowKey`; a column, or the data
    // column whose row-0 (group sheets) or row-1 (zone sheets) cell reads `colKey`.
    struct Edit {
        qint16 mmc;
        int row;
        const char *rowKey;
        int col;
        const char *colKey;
        int keyRow;
        const char *typed;
    };
    const Edit edits[] = {
        {600, 2, nullptr, 1, nullptr, 0, "202"},
        {601, 2, nullptr, -1, "1", 0, "Sales"},
        {601, 3, nullptr, -1, "1", 0, "UCD"},
        {601, 32, nullptr, -1, "1", 0, "203"},
        {601, 33, nullptr, -1, "1", 0, "201"},
        {603, 3, nullptr, -1, "0", 0, "701"},
        {6031, 3, nullptr, 1, nullptr, 0, "204"},
        {604, 2, nullptr, -1, "1", 1, "203"},
        {605, 2, nullptr, 1, nullptr, 0, "201"},
        {606, -1, "0", 3, nullptr, 0, "2"},
        {607, -1, "1", 8, nullptr, 0, "12"},
        {608, -1, "1", 2, nullptr, 0, "20"},
        {610, 3, nullptr, 1, nullptr, 0, "Bob"},
        {611, -1, "1", 2, nullptr, 0, "Assigned: may send text messages"},
        {612, -1, "2", 2, nullptr, 0, "Assigned: may join conference groups"},
        {614, -1, "0", 2, nullptr, 0, "5"},
        {615, 2, nullptr, 1, nullptr, 0, "202"},
        {615, 1, nullptr, 1, nullptr, 0, "Ring all"}, // a group is stored with its members
    };
    const auto cellOf = [](grid::FlexGrid &g, const Edit &e) {
        int row = e.row, col = e.col;
        if (e.rowKey)
            row = g.FindRow(QString::fromLatin1(e.rowKey), -1, 0);
        if (e.colKey)
            for (int c = g.FixedCols(); c < g.Cols(); ++c)
                if (runtime::Trim(g.TextMatrix(e.keyRow, c)) == QLatin1String(e.colKey))
                    col = c;
        return std::make_pair(row, col);
    };
    const auto close = [](frmChild *sheet) {
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const Edit &e : edits) {
        frmChild *sheet = OpenFromTree(e.mmc);
        ASSERT_NE(sheet, nullptr) << e.mmc;
        grid::FlexGrid &g = *sheet->grdForm;
        const auto [row, col] = cellOf(g, e);
        ASSERT_GT(row, 0) << e.mmc << " " << e.typed;
        ASSERT_GT(col, 0) << e.mmc << " " << e.typed;
        ASSERT_GT(g.Rows(), row) << e.mmc;
        const QString typed = QString::fromLatin1(e.typed);
        if (!Pick(g, row, col, typed)) {
            EXPECT_TRUE(g.SimulateEdit(row, col, typed)) << e.mmc << " " << e.typed;
        }
        EXPECT_EQ(g.TextMatrix(row, col), typed) << e.mmc;
        sheet->ExcutetbrChildFunction(1); // Save
        EXPECT_EQ(SheetModified, vbFalse) << e.mmc << " " << e.typed;
        close(sheet);
    }
    frmChild *sheet = OpenFromTree(609);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm->Rows(), sheet->grdForm->FixedRows());
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));
    close(sheet);

    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    for (const Edit &e : edits) {
        sheet = OpenFromTree(e.mmc);
        ASSERT_NE(sheet, nullptr) << e.mmc;
        const auto [row, col] = cellOf(*sheet->grdForm, e);
        ASSERT_GT(row, 0) << e.mmc << " " << e.typed;
        ASSERT_GT(col, 0) << e.mmc << " " << e.typed;
        EXPECT_EQ(sheet->grdForm->TextMatrix(row, col), QString::fromLatin1(e.typed)) << e.mmc;
        close(sheet);
    }
}

// A new file gets its station numbers from the numbering sheet, and the port sheets list them.
TEST_F(RoadTest, NumberingSheetNumbersTheStationsOfANewFile)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    frmChild *sheet = OpenFromTree(724);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    ASSERT_GT(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, 5), QStringLiteral("Tenant 1"));
    EXPECT_TRUE(g.SimulateEdit(1, 5, QStringLiteral("301")));
    EXPECT_TRUE(g.SimulateEdit(2, 5, QStringLiteral("302")));
    EXPECT_TRUE(g.SimulateEdit(2, 6, QStringLiteral("402")));
    const QString port = g.TextMatrix(2, 0);
    sheet->ExcutetbrChildFunction(1); // Save
    EXPECT_EQ(SheetModified, vbFalse);
    main->File_Menu_Click(2);

    OpenFile(QStringLiteral("4321"));
    sheet = OpenFromTree(724);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm->TextMatrix(2, 0), port);
    EXPECT_EQ(sheet->grdForm->TextMatrix(2, 5), QStringLiteral("302"));
    EXPECT_EQ(sheet->grdForm->TextMatrix(2, 6), QStringLiteral("402"));
    sheet = OpenFromTree(100);
    ASSERT_NE(sheet, nullptr);
    ASSERT_GE(sheet->grdForm->Rows(), 3);
    EXPECT_EQ(sheet->grdForm->TextMatrix(1, 1), QStringLiteral("301"));
    EXPECT_EQ(sheet->grdForm->TextMatrix(2, 1), QStringLiteral("302"));
}

TEST_F(RoadTest, CardConfigurationFromTheCardMenuSavedAndShownAgain)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    main->Card_Menu_Click(0); // Set Card Configuration
    frmChild *sheet = ActiveSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->MmcNumber(), 999);
    grid::FlexGrid &slotGrid = *sheet->grdForm;
    EXPECT_EQ(slotGrid.TextMatrix(1, 1), QStringLiteral("BASE"));
    slotGrid.SimulateClick(5, 1);
    ASSERT_TRUE(Pick(slotGrid, 5, 1, QStringLiteral("SLI8")));
    grid::FlexGrid &ports = *sheet->grdToll;
    ASSERT_EQ(ports.Rows(), 9);
    ports.SimulateClick(3, 2);
    ASSERT_TRUE(Pick(ports, 3, 2, QStringLiteral("Digital Keyset")));
    sheet->ExcutetbrChildFunction(1); // Save
    EXPECT_EQ(SheetModified, vbFalse);
    main->File_Menu_Click(2); // Close

    OpenFile(QStringLiteral("4321"));
    main->Card_Menu_Click(0);
    sheet = ActiveSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm->TextMatrix(5, 1), QStringLiteral("SLI8"));
    sheet->grdForm->SimulateClick(5, 1);
    EXPECT_EQ(sheet->grdToll->TextMatrix(3, 2), QStringLiteral("Digital Keyset"));
    EXPECT_EQ(sheet->grdToll->TextMatrix(4, 2), QStringLiteral("Single Line Phone"));
    const cards::CardViewData view = cards::ReadCardViewSlots();
    EXPECT_EQ(view.buttons[4].caption, QStringLiteral("SLI8"));
    EXPECT_EQ(cards::ReadCardViewPorts(4)[2], QStringLiteral("Digital Keyset"));
}

} // namespace

// The network sheets of MMC 840 to 849 on a new file: each edited through the editing rules and
// saved, the file closed and opened again, and every edit is there.
TEST_F(RoadTest, NetworkSheetsEditSaveCloseReopen)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    // Two IP phones and a wireless handset, as the numbering sheet would give them (port 0 stays the
    // keyset it is: MMC 849 lists the ZUB card as port 0).
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 58, tenant1_no = '202' WHERE port_no = 1"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 58, tenant1_no = '203' WHERE port_no = 2"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 30, tenant1_no = '204' WHERE port_no = 3"));
    const auto save = [](frmChild *sheet) {
        sheet->ExcutetbrChildFunction(1);
        EXPECT_EQ(SheetModified, vbFalse) << sheet->MmcNumber();
    };

    frmChild *sheet = OpenFromTree(840);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid *g = sheet->grdForm;
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_TRUE(g->SimulateEdit(1, 2, QStringLiteral("192168000010")));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("192.168.0.10"));
    EXPECT_TRUE(Pick(*g, 2, 6, QStringLiteral("Address from DHCP")));
    save(sheet);

    sheet = OpenFromTree(846);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(Pick(*sheet->grdForm, 1, 2, QStringLiteral("On")));
    save(sheet);

    sheet = OpenFromTree(849);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->grdForm->Rows(), 5);
    EXPECT_EQ(sheet->grdForm->TextMatrix(1, 1), QStringLiteral("ZUB"));
    EXPECT_TRUE(Pick(*sheet->grdForm, 1, 2, QStringLiteral("Enabled")));
    EXPECT_TRUE(Pick(*sheet->grdForm, 4, 3, QStringLiteral("Voice and data")));
    save(sheet);

    sheet = OpenFromTree(841);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(21, 2, QStringLiteral("010000000001")));
    EXPECT_EQ(sheet->grdForm->TextMatrix(21, 2), QStringLiteral("10.0.0.1"));
    save(sheet);

    sheet = OpenFromTree(845);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(5, 1, QStringLiteral("010000000002")));
    save(sheet);
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_EQ(sheet->RuleMmc(), 8451);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, 1, QStringLiteral("010000000003")));
    save(sheet);

    sheet = OpenFromTree(847);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(Pick(*sheet->grdForm, 2, 1, QStringLiteral("Data only")));
    sheet->cboGroup->setCurrentIndex(1);
    save(sheet);

    sheet = OpenFromTree(848);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, 2, QStringLiteral("010000000004")));
    save(sheet);

    sheet = OpenFromTree(8480);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(Pick(*sheet->grdForm, 3, 1, QStringLiteral("Deny")));
    save(sheet);
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_EQ(sheet->grdForm->Rows(), 41);
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));

    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    const auto cell = [&](qint16 mmc, int row, int col) {
        frmChild *s = OpenFromTree(mmc);
        return s ? s->grdForm->TextMatrix(row, col) : QStringLiteral("no sheet");
    };
    EXPECT_EQ(cell(840, 1, 2), QStringLiteral("192.168.0.10"));
    EXPECT_EQ(cell(840, 2, 6), QStringLiteral("Address from DHCP"));
    EXPECT_EQ(cell(846, 1, 2), QStringLiteral("On"));
    EXPECT_EQ(cell(849, 1, 2), QStringLiteral("Enabled"));
    EXPECT_EQ(cell(849, 4, 3), QStringLiteral("Voice and data"));
    EXPECT_EQ(cell(841, 21, 2), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(cell(845, 5, 1), QStringLiteral("10.0.0.2"));
    ActiveSheet()->cboGroup->setCurrentIndex(1);
    EXPECT_EQ(ActiveSheet()->grdForm->TextMatrix(1, 1), QStringLiteral("10.0.0.3"));
    EXPECT_EQ(cell(847, 2, 1), QStringLiteral("Data only"));
    EXPECT_EQ(ActiveSheet()->cboGroup->currentIndex(), 1);
    EXPECT_EQ(cell(848, 1, 2), QStringLiteral("10.0.0.4"));
    EXPECT_EQ(cell(8480, 3, 1), QStringLiteral("Deny"));
}

// The IP sheets of MMC 830 to 833 and 836 on a new file of model 13 with two IP cards: each edited
// through the editing rules and saved, the file closed and opened again, and every edit is there. On
// a model without IP settings (10) MMC 830 has no rows and cannot be saved.
TEST_F(RoadTest, IpSheetsEditSaveCloseReopen)
{
    NewFile(QStringLiteral("4322"), QStringLiteral("Vemo100 MEM3 E"));
    ASSERT_TRUE(SystemDb.IsOpen());
    ASSERT_EQ(SystemModel, 10);
    frmChild *sheet = OpenFromTree(830);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm->Rows(), sheet->grdForm->FixedRows());
    EXPECT_FALSE(sheet->ButtonEnabled(FnSave));
    main->File_Menu_Click(2); // Close

    NewFile(QStringLiteral("4323"), QStringLiteral("Vemo100 MEM4 S"));
    ASSERT_TRUE(SystemDb.IsOpen());
    ASSERT_EQ(SystemModel, 13);
    SystemDb.Execute(QStringLiteral("DELETE FROM 999 WHERE card_id = 31 OR card_id = 32"));
    {
        dao::Recordset cards = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"));
        for (const auto &[slot, card] : {std::pair{8, 31}, std::pair{9, 32}}) {
            cards.AddNew();
            cards.SetValue(0, 0);
            cards.SetValue(1, slot);
            cards.SetValue(2, card);
            cards.Update();
        }
        cards.Close();
    }
    const auto save = [](frmChild *s) {
        SheetModified = vbTrue;
        s->ExcutetbrChildFunction(1);
        EXPECT_EQ(SheetModified, vbFalse) << s->MmcNumber();
    };

    sheet = OpenFromTree(830);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, 4, QStringLiteral("20")));
    save(sheet);
    sheet = OpenFromTree(8301);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, 1, QStringLiteral("010000000005")));
    EXPECT_TRUE(Pick(*sheet->grdForm, 4, 1, QStringLiteral("Address from DHCP")));
    save(sheet);
    sheet = OpenFromTree(831);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->grdForm->Rows(), 3);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(2, 2, QStringLiteral("172")));
    EXPECT_TRUE(Pick(*sheet->grdForm, 1, 17, QStringLiteral("Echo canceller on")));
    save(sheet);
    sheet = OpenFromTree(8311);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, 9, QStringLiteral("008008004004")));
    EXPECT_TRUE(Pick(*sheet->grdForm, 2, 8, QStringLiteral("100 Mbit/s full duplex")));
    save(sheet);
    sheet = OpenFromTree(832);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(2, 2, QStringLiteral("Fax")));
    EXPECT_TRUE(Pick(*sheet->grdForm, 2, 9, QStringLiteral("G.729")));
    save(sheet);
    sheet = OpenFromTree(8321);
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, 2, QStringLiteral("0044")));
    save(sheet);
    sheet = OpenFromTree(833);
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup->setCurrentIndex(2);
    for (int c = 1; c <= 4; ++c)
        EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, c, QString::number(c * 10)));
    save(sheet);
    sheet = OpenFromTree(836);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->grdForm->Cols(), 3);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(4, 2, QStringLiteral("010000000009")));
    EXPECT_TRUE(Pick(*sheet->grdForm, 3, 1, QStringLiteral("SIP")));
    save(sheet);

    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4323"));
    ASSERT_TRUE(SystemDb.IsOpen());
    const auto cell = [&](qint16 mmc, int row, int col, int group = 0) {
        frmChild *s = OpenFromTree(mmc);
        if (s && group)
            s->cboGroup->setCurrentIndex(group);
        return s ? s->grdForm->TextMatrix(row, col) : QStringLiteral("no sheet");
    };
    EXPECT_EQ(cell(830, 1, 4), QStringLiteral("20"));
    EXPECT_EQ(cell(8301, 1, 1), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(cell(8301, 4, 1), QStringLiteral("Address from DHCP"));
    EXPECT_EQ(cell(831, 2, 2), QStringLiteral("172"));
    EXPECT_EQ(cell(831, 1, 17), QStringLiteral("Echo canceller on"));
    EXPECT_EQ(cell(8311, 1, 9), QStringLiteral("8.8.4.4"));
    EXPECT_EQ(cell(8311, 2, 8), QStringLiteral("100 Mbit/s full duplex"));
    EXPECT_EQ(cell(832, 2, 2), QStringLiteral("Fax"));
    EXPECT_EQ(cell(832, 2, 9), QStringLiteral("G.729"));
    EXPECT_EQ(cell(8321, 1, 2, 1), QStringLiteral("0044"));
    EXPECT_EQ(cell(833, 1, 3, 2), QStringLiteral("30"));
    EXPECT_EQ(cell(836, 4, 2), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(cell(836, 3, 1), QStringLiteral("SIP"));
}

// The VoIP sheets of MMC 834 to 839 on new files: model 13 (the SIP settings through the sub-sheets
// 8370 to 8375) and model 10 (the SIP settings on the sheet of 837). Each sheet is edited through
// the editing rules and saved; the file is closed and opened again, and every edit is there.
TEST_F(RoadTest, VoipSheetsEditSaveCloseReopen)
{
    const auto save = [](frmChild *sheet) {
        sheet->ExcutetbrChildFunction(1);
        EXPECT_EQ(SheetModified, vbFalse) << sheet->MmcNumber();
    };
    const auto cell = [&](qint16 mmc, int row, int col, int group = 0) {
        frmChild *s = OpenFromTree(mmc);
        if (s && group != 0)
            s->cboGroup->setCurrentIndex(group);
        return s ? s->grdForm->TextMatrix(row, col) : QStringLiteral("no sheet");
    };

    NewFile(QStringLiteral("4321"), QStringLiteral("Vemo100 MEM4 S"));
    ASSERT_TRUE(SystemDb.IsOpen());
    ASSERT_EQ(SystemModel, 13);
    frmChild *sheet = OpenFromTree(834);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(Pick(*sheet->grdForm, 2, 1, QStringLiteral("On")));
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(18, 1, QStringLiteral("120")));
    save(sheet);
    sheet = OpenFromTree(835);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(Pick(*sheet->grdForm, 3, 1, QStringLiteral("Off")));
    save(sheet);
    sheet = OpenFromTree(8351);
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup->setCurrentIndex(1);
    sheet->grdForm->SimulateClick(5, 1);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(5, 1, QStringLiteral("100")));
    save(sheet);
    sheet = OpenFromTree(8361);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(7, 1, QStringLiteral("010000000001")));
    save(sheet);
    sheet = OpenFromTree(8370);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->cboGroup->count(), 5);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(7, 1, QStringLiteral("5070")));
    save(sheet);
    sheet->cboGroup->setCurrentIndex(3);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, 1, QStringLiteral("sip:desk")));
    save(sheet);
    sheet = OpenFromTree(839);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, 1, QStringLiteral("Office")));
    save(sheet);
    EXPECT_EQ(OpenFromTree(837), nullptr) << "one editor of table 837 per system";

    main->File_Menu_Click(2); // Close
    OpenFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    EXPECT_EQ(cell(834, 2, 1), QStringLiteral("On"));
    EXPECT_EQ(cell(834, 18, 1), QStringLiteral("120"));
    EXPECT_EQ(cell(835, 3, 1), QStringLiteral("Off"));
    EXPECT_EQ(cell(8351, 5, 1, 1), QStringLiteral("100"));
    EXPECT_EQ(cell(8361, 7, 1), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(cell(8370, 7, 1), QStringLiteral("5070"));
    EXPECT_EQ(cell(8370, 1, 1, 3), QStringLiteral("sip:desk"));
    EXPECT_EQ(cell(839, 1, 1), QStringLiteral("Office"));
    main->File_Menu_Click(2);

    NewFile(QStringLiteral("4321"), QStringLiteral("Vemo100 MEM3 E"));
    ASSERT_TRUE(SystemDb.IsOpen());
    ASSERT_EQ(SystemModel, 10);
    EXPECT_EQ(OpenFromTree(8370), nullptr);
    sheet = OpenFromTree(837);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(7, 1, QStringLiteral("5070")));
    EXPECT_TRUE(Pick(*sheet->grdForm, 28, 1, QStringLiteral("On")));
    save(sheet);
    main->File_Menu_Click(2);
    OpenFile(QStringLiteral("4321"));
    EXPECT_EQ(cell(837, 7, 1), QStringLiteral("5070"));
    EXPECT_EQ(cell(837, 28, 1), QStringLiteral("On"));
}

// Printing on a new file whose ports all have stations: the preview of MMC 110 with Select Range and
// Print, the key labels of MMC 722, the workbook of MMC 108, and the file unchanged by the previews.
// ORVIK_PRINT_ROAD_OUT names a folder to keep the printed PDF pages in for a look.
TEST_F(RoadTest, PrintPreviewKeyLabelsAndWorkbook)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    {
        dao::Recordset numbering = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
        for (; !numbering.EOF(); numbering.MoveNext()) {
            numbering.Edit();
            numbering.SetValue(QStringLiteral("tenant1_no"), QString::number(200 + numbering.Value(0).toInt()));
            if (numbering.Value(0).toInt() == 0)
                numbering.SetValue(QStringLiteral("device"), 39); // an eight-key set: a key label sheet of 9 rows
            numbering.Update();
        }
    }
    // The station overview (table 108) as a download from the system would fill it.
    for (int port = 0; port < 8; ++port) {
        dao::Recordset overview = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 108"));
        overview.AddNew();
        overview.SetValue(0, port);
        overview.SetValue(1, 0);
        overview.Update();
    }
    RegisterPrintPreviewServices();
    const QString out = qEnvironmentVariable("ORVIK_PRINT_ROAD_OUT");
    auto &printHook = frmPrint::PrintDialogHook();
    int jobs = 0;
    printHook = [&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.isEmpty() ? UserFile(QStringLiteral("job%1.pdf").arg(++jobs))
                                                : QDir(out).filePath(QStringLiteral("job%1.pdf").arg(++jobs)));
        return true;
    };
    auto fileHash = [&] {
        QFile file(DbPath);
        file.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };

    frmChild *sheet = OpenFromTree(110);
    ASSERT_NE(sheet, nullptr);
    const QByteArray before = fileHash();
    sheet->ExcutetbrChildFunction(3); // Print
    frmPrint *preview = frmPrint::Current();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Doc.Header.startsWith(sheet->windowTitle()));
    EXPECT_TRUE(preview->Doc.Footer.endsWith(QStringLiteral("|| Page %d ")));
    ASSERT_GE(preview->Doc.PageCount(), 2) << preview->Doc.Lines().size();
    EXPECT_TRUE(preview->mnuPrint1[3]->isEnabled());
    const int allLines = preview->Doc.Lines().size();
    sheet->ExcutetbrChildFunction(3); // a second Print shows the same window
    EXPECT_EQ(frmPrint::Current(), preview);

    preview::RangeSelection range(preview->Input.mmc, preview->Input.grid);
    range.Add({0, 1});
    preview->ApplySelection(range);
    EXPECT_LT(preview->Doc.Lines().size(), allLines);
    EXPECT_TRUE(preview->Doc.Lines().value(0).startsWith(QStringLiteral("( 200) ")));
    preview->mnuPrint1_Click(0);
    EXPECT_EQ(jobs, 1);
    preview->mnuPrint1_Click(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmPrint::Current(), nullptr);
    EXPECT_EQ(fileHash(), before);

    // The workbook of MMC 108.
    QTemporaryDir books;
    const QString previousFolder = preview::SetWorkbookFolder(books.path());
    sheet = OpenFromTree(108);
    ASSERT_NE(sheet, nullptr);
    scripted().Clear();
    EXPECT_TRUE(sheet->ButtonEnabled(3)) << sheet->grdForm->Rows();
    sheet->ExcutetbrChildFunction(3);
    EXPECT_TRUE(QFileInfo::exists(QDir(books.path()).filePath(QStringLiteral("MMC108.xlsx"))));
    EXPECT_EQ(scripted().MsgBoxTexts().size(), 1);
    preview::SetWorkbookFolder(previousFolder);
    EXPECT_EQ(fileHash(), before);

    // The key labels of a station.
    sheet = OpenFromTree(722);
    ASSERT_NE(sheet, nullptr);
    const int keyRows = sheet->grdForm->Rows();
    if (keyRows == 9 || keyRows == 45) {
        scripted().Clear();
        sheet->ExcutetbrChildFunction(3);
        frmKeyPrint *labels = frmKeyPrint::Current();
        ASSERT_NE(labels, nullptr);
        labels->cmdButton_Click(1); // Add All
        for (int r = 1; r < keyRows; r += 2)
            labels->grdPrint[1]->SetTextMatrix(r, 1, QStringLiteral("Line %1").arg(r));
        labels->txtInfo[0]->setText(QStringLiteral("0123"));
        labels->txtInfo[4]->setText(QStringLiteral("0"));
        labels->txtInfo[5]->setText(QStringLiteral("0"));
        labels->cmdButton_Click(4); // Print
        EXPECT_EQ(jobs, 2);
        const QStringList printed = [&] {
            QStringList texts;
            for (int r = 1; r < keyRows; ++r)
                texts << labels->grdPrint[1]->TextMatrix(r, 1).trimmed();
            return texts;
        }();
        scripted().AnswerMsgBox(ui::vbYes);
        labels->cmdButton_Click(5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmKeyPrint::Current(), nullptr);
        sheet->ExcutetbrChildFunction(3);
        labels = frmKeyPrint::Current();
        ASSERT_NE(labels, nullptr);
        for (int r = 1; r < keyRows; ++r)
            EXPECT_EQ(labels->grdPrint[1]->TextMatrix(r, 1).trimmed(), printed[r - 1]) << r;
        EXPECT_EQ(labels->txtInfo[0]->text(), QStringLiteral("0123"));
        labels->close();
    } else {
        ADD_FAILURE() << "the MMC 722 sheet of a new file has " << keyRows << " rows";
    }
    printHook = nullptr;
    SheetHooks() = SheetServices{};
}

TEST_F(RoadTest, PrintPreviewOfTheNumberingAndColumnSheets)
{
    NewFile(QStringLiteral("4321"));
    ASSERT_TRUE(SystemDb.IsOpen());
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '201' WHERE port_no = 0"));
    RegisterPrintPreviewServices();
    int jobs = 0;
    PrintToPdf(QStringLiteral("high"), jobs);
    const QByteArray before = FileHash();

    // The numbering table: the group heading, then one line per shown port, labelled by its port.
    frmChild *sheet = OpenFromTree(724);
    ASSERT_NE(sheet, nullptr);
    sheet->ExcutetbrChildFunction(3);
    frmPrint *preview = frmPrint::Current();
    ASSERT_NE(preview, nullptr);
    const QStringList lines = preview->Doc.Lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("( ") + sheet->lblGroup->text() + QStringLiteral(" : ") +
                            sheet->cboGroup->currentText().trimmed() + QStringLiteral(" )"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("(   0) "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("201"))) << lines[1].toStdString();
    preview->mnuPrint1_Click(0);
    preview->mnuPrint1_Click(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A column sheet: choosing one column leaves one block.
    sheet = OpenFromTree(615);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->ButtonEnabled(3)) << sheet->grdForm->Rows() << "x" << sheet->grdForm->Cols();
    sheet->ExcutetbrChildFunction(3);
    preview = frmPrint::Current();
    ASSERT_NE(preview, nullptr);
    const int allLines = preview->Doc.Lines().size();
    preview::RangeSelection range(preview->Input.mmc, preview->Input.grid);
    ASSERT_GE(range.Entries().size(), 2);
    range.Add({0});
    preview->ApplySelection(range);
    const QStringList chosen = preview->Doc.Lines();
    EXPECT_LT(chosen.size(), allLines);
    EXPECT_EQ(std::count_if(chosen.begin(), chosen.end(), [](const QString &l) { return l.startsWith(QLatin1Char('(')); }), 1);
    preview->mnuPrint1_Click(0);
    preview->mnuPrint1_Click(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The card configuration: a slot line per slot, and under a slot with a card its ports with the
    // names of their devices, read from the file and the reference data; one slot chosen leaves one.
    EXPECT_EQ(FileHash(), before);
    // (Opening the card sheet adds the slot and port rows the model lacks; the print reads only.)
    sheet = OpenFromTree(999);
    ASSERT_NE(sheet, nullptr);
    const QByteArray opened = FileHash();
    sheet->ExcutetbrChildFunction(3);
    preview = frmPrint::Current();
    ASSERT_NE(preview, nullptr);
    const QStringList cards = preview->Doc.Lines();
    const auto slotLines = [](const QStringList &l) {
        return std::count_if(l.begin(), l.end(), [](const QString &line) {
            return !line.startsWith(QLatin1Char(' ')) && !line.startsWith(QLatin1Char('('));
        });
    };
    EXPECT_EQ(slotLines(cards), sheet->grdForm->Rows() - sheet->grdForm->FixedRows());
    const auto portLine =
        std::find_if(cards.begin(), cards.end(), [](const QString &l) { return l.startsWith(QStringLiteral(" (")); });
    ASSERT_NE(portLine, cards.end()) << cards.join(QLatin1Char('\n')).toStdString();
    SqlText = QStringLiteral("SELECT * FROM device_define");
    dao::Recordset devices = SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
    bool named = false;
    for (; !devices.EOF() && !named; devices.MoveNext())
        named = !devices.Value(1).toString().trimmed().isEmpty() && portLine->contains(devices.Value(1).toString().trimmed());
    devices.Close();
    EXPECT_TRUE(named) << portLine->toStdString();
    preview::RangeSelection slotChoice(preview->Input.mmc, preview->Input.grid);
    ASSERT_GE(slotChoice.Entries().size(), 2);
    slotChoice.Add({0});
    preview->ApplySelection(slotChoice);
    EXPECT_EQ(slotLines(preview->Doc.Lines()), 1);
    preview->mnuPrint1_Click(0);
    preview->mnuPrint1_Click(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(jobs, 3);
    EXPECT_EQ(FileHash(), opened);
    frmPrint::PrintDialogHook() = nullptr;
    SheetHooks() = SheetServices{};
}

// File > Print of the IP sheets of a new file: what the sheets saved stands in the print file, in
// the layouts of the print, and the user's file is left as it was.
TEST_F(RoadTest, IpSheetsPrintToFile)
{
    NewFile(QStringLiteral("4324"), QStringLiteral("Vemo100 MEM4 S"));
    ASSERT_TRUE(SystemDb.IsOpen());
    // The IP cards whose slots the IP sheets show.
    SystemDb.Execute(QStringLiteral("DELETE FROM 999 WHERE card_id = 31 OR card_id = 32"));
    {
        dao::Recordset cards = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 999"));
        for (const auto &[slot, card] : {std::pair{8, 31}, std::pair{9, 32}}) {
            cards.AddNew();
            cards.SetValue(0, 0);
            cards.SetValue(1, slot);
            cards.SetValue(2, card);
            cards.Update();
        }
        cards.Close();
    }
    frmChild *sheet = OpenFromTree(830);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, 4, QStringLiteral("20")));
    sheet->ExcutetbrChildFunction(1);
    sheet = OpenFromTree(833);
    ASSERT_NE(sheet, nullptr);
    sheet->cboGroup->setCurrentIndex(2);
    for (int c = 1; c <= 4; ++c)
        EXPECT_TRUE(sheet->grdForm->SimulateEdit(1, c, QString::number(c * 10)));
    sheet->ExcutetbrChildFunction(1);
    EXPECT_EQ(SheetModified, vbFalse);
    const QByteArray before = FileHash();

    RegisterPrintFileServices();
    QString path;
    user = [&](QDialog *dialog) {
        auto *print = qobject_cast<frmPrintFile *>(dialog);
        ASSERT_NE(print, nullptr);
        path = print->lblPath->text();
        print->cboKinds->setCurrentText(QStringLiteral("800"));
        for (int r = 1; r < print->grdMMC->Rows(); ++r) {
            const QString name = print->grdMMC->TextMatrix(r, 1);
            if (name.startsWith(QStringLiteral("830 ")) || name.startsWith(QStringLiteral("833 ")) ||
                name.startsWith(QStringLiteral("839 "))) {
                print->grdMMC->SetCellCheckedAt(r, 2, grid::Checked);
                print->grdMMC_AfterEdit(r, 2);
            }
        }
        print->cmdButton_Click(0);
    };
    main->File_Menu_Click(5); // Print
    user = nullptr;
    EXPECT_EQ(FileHash(), before);
    const QString text = QString::fromLatin1(Bytes(path));
    ASSERT_FALSE(text.isEmpty()) << path.toStdString();
    // The label of 830 is one blank and the caption padded to 14 (a longer caption widens its column and
    // keeps a blank before the colon); an entry of 833 is "(" + its number right-aligned in 2 + ") " + the
    // address, padded to 24.
    EXPECT_TRUE(text.contains(QStringLiteral("[ 830 : IP Addresses ]\r\n System IP Address : 0.0.0.20\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[ 833 : IP Address Lists ]\r\n(List : 2)\r\n ( 0) 10.20.30.40") +
                              QString(8, QLatin1Char(' ')) + QStringLiteral("\r\n\r\n\r\n")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("[ 839 : Name and Number Records ]\r\n") + GetLangText(2247) + QStringLiteral("\r\n\r\n")));
}

// File > New, then at once File > Print with Select all, before any sheet has been opened: the
// sections of tables the new file holds no record of print the rows their sheets show (their defaults,
// the card sheet's slots and ports), and the print writes nothing into the file. Models 9 and 13, a
// model of each family of new files.
TEST_F(RoadTest, NewFilePrintedWithSelectAll)
{
    for (const auto &[model, system] : {std::pair{9, "Vemo100 MEM3 B"}, std::pair{13, "Vemo100 MEM4 S"}}) {
        SCOPED_TRACE(system);
        NewFile(QStringLiteral("4321"), QString::fromLatin1(system));
        ASSERT_TRUE(SystemDb.IsOpen());
        ASSERT_EQ(int(SystemModel), model);
        const QByteArray before = FileHash();
        RegisterPrintFileServices();
        QString path;
        user = [&](QDialog *dialog) {
            auto *print = qobject_cast<frmPrintFile *>(dialog);
            ASSERT_NE(print, nullptr);
            path = print->lblPath->text();
            print->chkAll->setChecked(true);
            print->chkAll_Click();
            print->cmdButton_Click(0);
        };
        main->File_Menu_Click(5); // Print
        user = nullptr;
        EXPECT_EQ(FileHash(), before);
        const QString text = QString::fromLatin1(Bytes(path));
        ASSERT_FALSE(text.isEmpty()) << path.toStdString();
        // Each section's body, from its title to the next.
        const auto section = [&](int mmc) {
            const qsizetype at = text.indexOf(QStringLiteral("[ %1 ").arg(mmc));
            if (at < 0)
                return QString();
            const qsizetype body = text.indexOf(QStringLiteral("\r\n"), at) + 2;
            return text.mid(body, text.indexOf(QStringLiteral("\r\n\r\n\r\n"), body) - body);
        };
        const QString none = GetLangText(2247);
        for (int mmc : {500, 501, 506, 510, 701, 744, 747, 750, 756, 757, 805, 809, 812, 823, 825, 860, 902, 999, 9991}) {
            const QString body = section(mmc);
            EXPECT_FALSE(body.isEmpty() || body.trimmed() == none) << mmc << ": \"" << body.toStdString() << "\"";
        }
        EXPECT_EQ(section(9991), section(999));
        EXPECT_TRUE(section(902).contains(QStringLiteral("(sec)")));
        if (const QString keep = qEnvironmentVariable("ORVIK_PRINT_ROAD_OUT"); !keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(QStringLiteral("new-model%1.txt").arg(model)));
        main->File_Menu_Click(2); // Close
    }
}
