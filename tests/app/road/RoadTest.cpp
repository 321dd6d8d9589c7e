// The off-line road of an installer through the real windows: a new file, the MMC 100 sheet opened
// from the tree, a cell edited through the editing rules, Save, the file closed and opened again
// with its passcode, and the edit is there.
#include "support/FileRows.h"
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
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "support/CellListPick.h"
#include "support/SheetRoutes.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <functional>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

#include <string>
#include <tuple>

namespace {

class RoadTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterSheetServices();
        RegisterSheetRulesAndGroups(); // as the program starts
        DbPath = UserFile(QStringLiteral("site.zvk"));
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        for (const qint16 group : BuiltGroups())
            RegisterSheetGroup(group, {}, {});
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

// ---------------------------------------------------------------- the roads of edit, save, reopen
//
// Each road: a new file of a model, given what its sheets need (a numbering, cards, a model of two
// tenants), closed and opened again; then its steps, each on a sheet opened from the tree (the sheet
// of the step before stays open while the steps keep to its MMC), every edit saved; then the file is
// closed and opened with its passcode, and what must hold after is read off the sheets.

// The four stations the numbering sheet (or a download) would give a new file.
void NumberFourStations()
{
    for (int port = 0; port < 4; ++port)
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
}

// New files are made for single-tenant models; a file of a two-tenant model comes from a download.
// Stands in for one: model 1 and the numbering of both tenants.
void NumberFourStationsOfTwoTenants()
{
    SystemDb.Execute(QStringLiteral("UPDATE file_info SET System_id = 1 WHERE use = -1"));
    for (int port = 0; port < 4; ++port)
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1', tenant2_no = '%2' WHERE port_no = %3")
                             .arg(201 + port)
                             .arg(301 + port)
                             .arg(port));
}

// Ports of a model of two tenants: station 0 numbered in both, and the ports given as (port, device),
// numbered 637 + port and 737 + port.
void NumberPortsOfTwoTenants(int model, const QList<QPair<int, int>> &ports)
{
    SystemDb.Execute(QStringLiteral("UPDATE file_info SET System_id = %1 WHERE use = -1").arg(model));
    SystemDb.Execute(
        QStringLiteral("DELETE FROM 724 WHERE port_no >= %1 and port_no <= %2").arg(ports.first().first).arg(ports.last().first));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '201', tenant2_no = '301' WHERE port_no = 0"));
    for (const auto &[port, device] : ports)
        AddFileRow(QStringLiteral("724"), {port, device, QString::number(637 + port), QString::number(737 + port)});
}

// Two trunks on model 1.
void AddTwoTrunksOfTwoTenants()
{
    NumberPortsOfTwoTenants(1, {{64, 7}, {65, 7}});
}

// Model 5: a pair of device 24, a pair of device 32, a port of device 30, a trunk, and the cards the
// trunk pair and card sheets list in cabinet 5.
void AddPairsTrunkAndCardsOfTwoTenants()
{
    NumberPortsOfTwoTenants(5, {{64, 24}, {65, 24}, {66, 32}, {67, 32}, {68, 30}, {69, 7}});
    SystemDb.Execute(QStringLiteral("DELETE FROM 999 WHERE cabinet_no = 5"));
    for (const auto &[slot, card] : QList<QPair<int, int>>{{0, 48}, {1, 38}, {2, 49}})
        AddFileRow(QStringLiteral("999"), {5, slot, card});
}

// Station groups 0 and 1 (device 102) numbered 500 and 501 and the first trunk group (device 103)
// 550, as MMC 724 numbers them, and a trunk, the kind of member a trunk group takes.
void NumberGroupsAndATrunk()
{
    NumberFourStations();
    const auto numberOf = [](int device, int nth) {
        dao::Recordset rs =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE device = %1 ORDER BY port_no").arg(device));
        for (int i = 0; i < nth && !rs.EOF(); ++i)
            rs.MoveNext();
        const int port = rs.EOF() ? -1 : rs.Value(0).toInt();
        rs.Close();
        return port;
    };
    for (const auto &[device, nth, number] : {std::tuple{102, 0, 500}, std::tuple{102, 1, 501}, std::tuple{103, 0, 550}}) {
        const int port = numberOf(device, nth);
        ASSERT_GE(port, 0) << device << " " << nth;
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(number).arg(port));
    }
    SystemDb.Execute(QStringLiteral("DELETE FROM 724 WHERE port_no = 64"));
    AddFileRow(QStringLiteral("724"), {64, 7, QStringLiteral("701")});
}

// Two IP phones and a wireless handset (port 0 stays the keyset it is: MMC 849 lists the ZUB card as
// port 0).
void NumberNetworkStations()
{
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 58, tenant1_no = '202' WHERE port_no = 1"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 58, tenant1_no = '203' WHERE port_no = 2"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 30, tenant1_no = '204' WHERE port_no = 3"));
}

// The IP cards whose slots the IP sheets show, in slots 8 and 9 of cabinet 0.
void AddTwoIpCards()
{
    SystemDb.Execute(QStringLiteral("DELETE FROM 999 WHERE card_id = 31 OR card_id = 32"));
    AddFileRow(QStringLiteral("999"), {0, 8, 31});
    AddFileRow(QStringLiteral("999"), {0, 9, 32});
}

// The sheet a step works on: its MMC, and the entries of its tenant and group selectors the step
// chooses first (-1: left as they are).
struct RoadSheet {
    RoadSheet(int number, int tenantEntry = -1, int groupEntry = -1) : mmc(qint16(number)), tenant(tenantEntry), group(groupEntry)
    {}
    qint16 mmc;
    int tenant;
    int group;
};

// A cell of the sheet's grid: a row and a column, or the row whose column 0 (and column 1) reads a
// key, or the data column whose cell in row `keyRow` reads a key.
struct RoadCell {
    int row = 0;
    int col = 0;
    const char *rowKey = nullptr;
    const char *rowKey1 = nullptr;
    const char *colKey = nullptr;
    int keyRow = 0;
};
RoadCell InRow(const char *key, int col, const char *key1 = nullptr)
{
    return {0, col, key, key1};
}
RoadCell InCol(int row, const char *key, int keyRow = 0)
{
    return {row, 0, nullptr, nullptr, key, keyRow};
}

enum class Do {
    Open,          // opens the sheet from the tree (or keeps it open) and sets its selectors
    NotInTree,     // the tree offers no sheet of the MMC
    Pick,          // chooses `text` from the cell's list, as the user does
    Type,          // types `text` into the cell through the key filter; it then reads `shown` when given
    PickOrType,    // picks `text` when the list has it, else types it; the cell then reads it
    Set,           // puts `text` in the cell as the sheet's own code does; the sheet is edited
    Click,         // clicks the cell
    Save,          // Save: the sheet is saved and no longer edited
    Edited,        // the sheet is edited
    Shows,         // the cell reads `text`
    Rows,          // the grid has `count` rows (fixed rows included); NoRows: only its fixed rows
    NoRows,        //
    Cols,          // the grid has `count` columns
    TenantEntries, // the tenant selector has `count` entries
    GroupEntries,  // the group selector has `count` entries
    GroupIs,       // the group selector shows entry `count`
    RuleMmc,       // the sheet's editing rules are those of MMC `count`
    SaveOff,       // Save is off
};

struct RoadStep {
    Do what;
    RoadSheet on;
    RoadCell at = {};
    const char *text = "";
    const char *shown = nullptr;
    int count = 0;
};
RoadStep Pick(RoadSheet on, RoadCell at, const char *entry)
{
    return {Do::Pick, on, at, entry};
}
RoadStep Type(RoadSheet on, RoadCell at, const char *typed, const char *shown = nullptr)
{
    return {Do::Type, on, at, typed, shown};
}
RoadStep PickOrType(RoadSheet on, RoadCell at, const char *text)
{
    return {Do::PickOrType, on, at, text};
}
RoadStep Set(RoadSheet on, RoadCell at, const char *text)
{
    return {Do::Set, on, at, text};
}
RoadStep Click(RoadSheet on, RoadCell at)
{
    return {Do::Click, on, at};
}
RoadStep Shows(RoadSheet on, RoadCell at, const char *text)
{
    return {Do::Shows, on, at, text};
}
RoadStep Holds(Do what, RoadSheet on, int count = 0)
{
    return {Do(what), on, {}, "", nullptr, count};
}
RoadStep Save(RoadSheet on)
{
    return {Do::Save, on};
}

struct SheetRoad {
    const char *name;
    const char *system; // the model of File > New: "" the first
    void (*file)();     // what the file is given first (null: nothing)
    int model;          // SystemModel of the file (0: not asked)
    QList<RoadStep> steps;
    QList<RoadStep> after; // once the file was closed and opened again
};

const SheetRoad kSheetRoads[] = {
    // The station sheets of the 100 group: a list picked, a name typed.
    {"StationSheets",
     "",
     NumberFourStations,
     0,
     {Holds(Do::Rows, 100, 5), Shows(100, {0, 2}, "Station Type"), Shows(100, {1, 1}, "201"), Shows(100, {1, 2}, "Standard"),
      Shows(100, {1, 3}, "Handset"), Pick(100, {2, 2}, "Executive"), Pick(100, {3, 3}, "Headset"), Holds(Do::Edited, 100),
      Save(100), Holds(Do::Rows, 104, 5), Type(104, {4, 2}, "Reception"), Save(104)},
     {Holds(Do::Rows, 100, 5), Shows(100, {2, 1}, "202"), Shows(100, {2, 2}, "Executive"), Shows(100, {3, 3}, "Headset"),
      Shows(100, {1, 2}, "Standard"), Shows(104, {4, 1}, "204"), Shows(104, {4, 2}, "Reception")}},

    // The tenant and port sheets of MMC 200 to 224, each tenant its own.
    {"TenantSheetsOfBothTenants",
     "",
     NumberFourStationsOfTwoTenants,
     1,
     {Set({203, 0}, {1, 0}, "202"), Save(203), Set({203, 1}, {1, 0}, "304"), Save(203), Set({205, 0}, {1, 2}, "203"), Save(205),
      Set({205, 1}, {2, 2}, "304"), Save(205), Set({2101, 0}, {2, 1}, "On"), Save(2101), Set({2101, 1}, {2, 1}, "Off"),
      Save(2101), Set({224, 0}, {1, 0}, "3"), Save(224), Set({224, 1}, {1, 0}, "7"), Save(224)},
     {Shows({203, 0}, {1, 0}, "202"), Shows({203, 1}, {1, 0}, "304"),
      // Rows sorted by station: ports 0 and 1, one table for both tenants; port 0 -> port 2 and
      // port 1 -> port 3, in each tenant's numbers.
      Shows({205, 0}, {1, 1}, "201"), Shows({205, 1}, {2, 1}, "302"), Shows({205, 0}, {1, 2}, "203"),
      Shows({205, 1}, {2, 2}, "304"), Shows({205, 0}, {2, 2}, "204"), Shows({205, 1}, {1, 2}, "303"),
      Shows({2101, 0}, {2, 1}, "On"), Shows({2101, 1}, {2, 1}, "Off"), Shows({224, 0}, {1, 0}, "3"),
      Shows({224, 1}, {1, 0}, "7")}},

    // The timer and schedule sheets of MMC 500 to 514, each tenant its own; a pair's second number
    // beside the first.
    {"TimerAndScheduleSheetsOfBothTenants",
     "",
     NumberFourStationsOfTwoTenants,
     1,
     {Set({500, 0}, {4, 1}, "11"),
      Save(500),
      Set({500, 1}, {4, 1}, "12"),
      Save(500),
      Set({501, 0}, {3, 2}, "61"),
      Save(501),
      Set({501, 1}, {3, 2}, "62"),
      Save(501),
      Set({507, 0}, {3, 1}, "8"),
      Set(507, {3, 2}, "15"),
      Save(507),
      Set({507, 1}, {3, 1}, "9"),
      Set(507, {3, 2}, "45"),
      Save(507),
      Set({508, 0}, {1, 0}, "500"),
      Save(508),
      Set({508, 1}, {1, 0}, "600"),
      Save(508),
      Set({512, 0}, {1, 1}, "1"),
      Set(512, {1, 2}, "1"),
      Save(512),
      Set({512, 1}, {1, 1}, "12"),
      Set(512, {1, 2}, "25"),
      Save(512),
      Set({513, 0}, {2, 1}, "22"),
      Set(513, {2, 2}, "0"),
      Save(513),
      Set({513, 1}, {2, 1}, "23"),
      Set(513, {2, 2}, "30"),
      Save(513),
      Set({514, 0}, {1, 1}, "202"),
      Save(514),
      Set({514, 1}, {1, 1}, "304"),
      Save(514)},
     {// 500 lists its set entries first: the new one follows the defaults.
      Shows({500, 0}, {4, 1}, "11"), Shows({500, 1}, {4, 1}, "12"), Shows({501, 0}, {3, 2}, "61"), Shows({501, 1}, {3, 2}, "62"),
      Shows({507, 0}, {3, 1}, "8"), Shows({507, 1}, {3, 1}, "9"), Shows({508, 0}, {1, 0}, "500"), Shows({508, 1}, {1, 0}, "600"),
      Shows({512, 0}, {1, 1}, "1"), Shows({512, 1}, {1, 1}, "12"), Shows({513, 0}, {2, 1}, "22"), Shows({513, 1}, {2, 1}, "23"),
      Shows({514, 0}, {1, 1}, "202"), Shows({514, 1}, {1, 1}, "304")}},

    // The sheets of MMC 701 to 719: the class of service filled with its defaults on first open,
    // lists, sub-sheets and views edited per tenant.
    {"Sheets701To719OfBothTenants",
     "",
     NumberFourStationsOfTwoTenants,
     1,
     {Holds(Do::TenantEntries, 701, 31), Shows(701, {1, 2}, "Allowed"), Pick({701, 2, 4}, {1, 2}, "Toll Class D"), Save(701),
      // 709 and its sub-sheets, one text per tenant.
      Set({709, 0, 0}, {1, 1}, "70"), Save(709), Set({709, 0, 2}, {1, 1}, "72"), Save(709), Set({709, 1, 0}, {1, 1}, "80"),
      Save(709), Set({709, 1, 2}, {1, 1}, "82"), Save(709),
      // 714 destinations of each tenant.
      Set({714, 0}, {1, 1}, "55"), Set(714, {1, 3}, "202"), Save(714), Set({714, 1}, {1, 1}, "55"), Set(714, {1, 3}, "303"),
      Save(714),
      // 716, the use-PIN view of tenant 2.
      Holds(Do::Rows, {716, 1, 1}, 17), Pick(716, {2, 2}, "PIN Only"), Save(716)},
     {Shows({701, 2, 4}, {1, 2}, "Toll Class D"), Shows({709, 0, 0}, {1, 1}, "70"), Shows({709, 0, 2}, {1, 1}, "72"),
      Shows({709, 1, 0}, {1, 1}, "80"), Shows({709, 1, 2}, {1, 1}, "82"), Shows({714, 0}, {1, 3}, "202"),
      Shows(714, {1, 2}, "Station"), Shows({714, 1}, {1, 3}, "303"), Shows(714, {1, 2}, "Station"),
      Shows({716, 1, 1}, {2, 2}, "PIN Only")}},

    // The trunk sheets, each tenant its own trunk row; stations show by their tenant 1 number.
    {"TrunkSheetsOfBothTenants",
     "",
     AddTwoTrunksOfTwoTenants,
     1,
     {Holds(Do::Rows, {400, 0}, 3),
      Set(400, {1, 3}, "On"),
      Save(400),
      Holds(Do::Rows, {400, 1}, 3),
      Set(400, {2, 3}, "On"),
      Save(400),
      Holds(Do::Rows, {404, 0}, 3),
      Set(404, {1, 2}, "Main"),
      Save(404),
      Holds(Do::Rows, {404, 1}, 3),
      Set(404, {2, 2}, "Second"),
      Save(404),
      Holds(Do::Rows, {406, 0}, 4),
      Set(406, {2, 2}, "201"),
      Save(406),
      Holds(Do::Rows, {406, 1}, 4),
      Set(406, {3, 2}, "301"),
      Save(406),
      Holds(Do::Rows, {411, 0}, 3),
      Set(411, {1, 2}, "Private line"),
      Save(411),
      Holds(Do::Rows, {411, 1}, 3),
      Set(411, {2, 2}, "Not used"),
      Save(411),
      Holds(Do::Rows, {416, 0}, 3),
      Set(416, {1, 3}, "12"),
      Save(416),
      Holds(Do::Rows, {416, 1}, 3),
      Set(416, {2, 3}, "0"),
      Save(416),
      Holds(Do::Rows, {419, 0}, 3),
      Set(419, {1, 2}, "5"),
      Save(419),
      Holds(Do::Rows, {419, 1}, 3),
      Set(419, {2, 2}, "F-STN"),
      Save(419)},
     {Shows({400, 0}, {1, 3}, "On"), Shows({400, 1}, {2, 3}, "On"), Shows({404, 0}, {1, 2}, "Main"),
      Shows({404, 1}, {2, 2}, "Second"), Shows({406, 0}, {2, 2}, "201"), Shows({406, 1}, {3, 2}, "201"),
      Shows({411, 0}, {1, 2}, "Private line"), Shows({411, 1}, {2, 2}, "Not used"), Shows({416, 0}, {1, 3}, "12"),
      Shows({416, 1}, {2, 3}, "0"), Shows({419, 0}, {1, 2}, "5"), Shows({419, 1}, {2, 2}, "F-STN")}},

    // The sheets of MMC 420 to 437, 4251, 4261 and 4331: an edit in the row of a port, a card slot or
    // a station.
    {"TrunkPairAndCardSheetsOfBothTenants",
     "",
     AddPairsTrunkAndCardsOfTwoTenants,
     5,
     {Set({420, 0}, {1, 1}, "12"),
      Save(420),
      Set({420, 1}, {1, 1}, "34"),
      Save(420),
      Set({421, 0}, InRow("69", 2), "5"),
      Save(421),
      Set({422, 0}, InRow("69", 2), "On"),
      Save(422),
      Set(424, InRow("6", 3, "3"), "Selected"),
      Save(424),
      Set({425, 0}, InRow("64", 3), "Ground start"),
      Save(425),
      Set({4251, 0}, InRow("66", 3), "Primary rate"),
      Save(4251),
      Set({426, 0}, InRow("64", 4), "Alpha"),
      Save(426),
      Set({4261, 0}, InRow("64", 3), "Beta"),
      Save(4261),
      Set({427, 0}, InRow("64", 3), "Analogue pair, metered (24)"),
      Save(427),
      Set({428, 0}, InRow("69", 2), "201"),
      Save(428),
      Set({428, 1}, InRow("69", 2), "301"),
      Save(428),
      Set(429, InRow("6", 3, "1"), "Long line"),
      Save(429),
      Set({430, 0}, InRow("68", 6), "12"),
      Save(430),
      Set(431, InRow("6", 3, "1"), "E1"),
      Save(431),
      Set({434, 0}, InRow("69", 2), "12"),
      Save(434),
      Set({435, 0}, InRow("69", 2), "Group 2"),
      Save(435),
      Set({436, 0}, InRow("69", 2), "On"),
      Save(436),
      Set({437, 0}, InRow("69", 2), "ab"),
      Save(437),
      Set(4331, InRow("301", 1), "Barred"),
      Save(4331)},
     {Shows({420, 0}, {1, 1}, "12"),
      Shows({420, 1}, {1, 1}, "34"),
      Shows({421, 0}, InRow("69", 2), "5"),
      Shows({422, 0}, InRow("69", 2), "On"),
      Shows(424, InRow("6", 3, "3"), "Selected"),
      Shows({425, 0}, InRow("64", 3), "Ground start"),
      Shows({4251, 0}, InRow("66", 3), "Primary rate"),
      Shows({426, 0}, InRow("64", 4), "Alpha"),
      Shows({4261, 0}, InRow("64", 3), "Beta"),
      Shows({427, 0}, InRow("64", 3), "Analogue pair, metered (24)"),
      Shows({428, 0}, InRow("69", 2), "201"),
      Shows({428, 1}, InRow("69", 2), "301"),
      Shows(429, InRow("6", 3, "1"), "Long line"),
      Shows({430, 0}, InRow("68", 6), "12"),
      Shows(431, InRow("6", 3, "1"), "E1"),
      Shows({434, 0}, InRow("69", 2), "12"),
      Shows({435, 0}, InRow("69", 2), "Group 2"),
      Shows({436, 0}, InRow("69", 2), "On"),
      Shows({437, 0}, InRow("69", 2), "ab"),
      Shows(4331, InRow("301", 1), "Barred")}},

    // The sheets of MMC 730 to 765, 7511 and 7531, each edit typed or picked as the user does; the
    // sheets of which a new file stores nothing are only opened.
    {"Sheets730To765",
     "",
     NumberFourStations,
     0,
     {PickOrType(730, {1, 1}, "123"),
      Save(730),
      PickOrType(732, {1, 1}, "45"),
      Save(732),
      PickOrType(733, {2, 2}, "7"),
      Save(733),
      PickOrType(734, {2, 1}, "9"),
      Save(734),
      PickOrType(735, {1, 2}, "4"),
      Save(735),
      Holds(Do::Open, 740),
      Holds(Do::Open, 741),
      PickOrType(743, {1, 2}, "203"),
      Save(743),
      PickOrType(744, {1, 0}, "On"),
      Save(744),
      PickOrType(745, {1, 0}, "202"),
      Save(745),
      PickOrType(746, {1, 0}, "On"),
      Save(746),
      PickOrType(747, {1, 0}, "60"),
      Save(747),
      PickOrType(748, {1, 2}, "12"),
      Save(748),
      PickOrType(749, {1, 2}, "On"),
      Save(749),
      PickOrType(750, {1, 1}, "Head Office"),
      Save(750),
      PickOrType(756, {1, 0}, "On"),
      Save(756),
      PickOrType(757, {3, 1}, "Off"),
      Save(757),
      PickOrType(760, {1, 1}, "Lobby"),
      Save(760),
      PickOrType(761, {1, 3}, "VAT"),
      Save(761),
      PickOrType(762, {2, 2}, "55"),
      Save(762),
      PickOrType(765, {1, 1}, "Welcome"),
      Save(765),
      Holds(Do::Open, 731),
      Holds(Do::Open, 736),
      Holds(Do::Open, 737),
      Holds(Do::Open, 751),
      Holds(Do::Open, 752),
      Holds(Do::Open, 753),
      Holds(Do::Open, 754),
      Holds(Do::Open, 755),
      Holds(Do::Open, 7511),
      Holds(Do::Open, 7531)},
     {Shows(730, {1, 1}, "123"), Shows(732, {1, 1}, "45"), Shows(733, {2, 2}, "7"), Shows(734, {2, 1}, "9"),
      Shows(735, {1, 2}, "4"), Shows(743, {1, 2}, "203"), Shows(744, {1, 0}, "On"), Shows(745, {1, 0}, "202"),
      Shows(746, {1, 0}, "On"), Shows(747, {1, 0}, "60"), Shows(748, {1, 2}, "12"), Shows(749, {1, 2}, "On"),
      Shows(750, {1, 1}, "Head Office"), Shows(756, {1, 0}, "On"), Shows(757, {3, 1}, "Off"), Shows(760, {1, 1}, "Lobby"),
      Shows(761, {1, 3}, "VAT"), Shows(762, {2, 2}, "55"), Shows(765, {1, 1}, "Welcome")}},

    // The sheets of MMC 600 to 615 on a file whose station groups and trunk groups have numbers: 607
    // lists the distribution group that the 601 edit made; 609 has no card on this model and opens
    // without rows and Save; 615 stores a group with its members.
    {"Sheets600To615",
     "",
     NumberGroupsAndATrunk,
     0,
     {PickOrType(600, {2, 1}, "202"),
      Save(600),
      PickOrType(601, InCol(2, "1"), "Sales"),
      Save(601),
      PickOrType(601, InCol(3, "1"), "UCD"),
      Save(601),
      PickOrType(601, InCol(32, "1"), "203"),
      Save(601),
      PickOrType(601, InCol(33, "1"), "201"),
      Save(601),
      PickOrType(603, InCol(3, "0"), "701"),
      Save(603),
      PickOrType(6031, {3, 1}, "204"),
      Save(6031),
      PickOrType(604, InCol(2, "1", 1), "203"),
      Save(604),
      PickOrType(605, {2, 1}, "201"),
      Save(605),
      PickOrType(606, InRow("0", 3), "2"),
      Save(606),
      PickOrType(607, InRow("1", 8), "12"),
      Save(607),
      PickOrType(608, InRow("1", 2), "20"),
      Save(608),
      PickOrType(610, {3, 1}, "Bob"),
      Save(610),
      PickOrType(611, InRow("1", 2), "Assigned: may send text messages"),
      Save(611),
      PickOrType(612, InRow("2", 2), "Assigned: may join conference groups"),
      Save(612),
      PickOrType(614, InRow("0", 2), "5"),
      Save(614),
      PickOrType(615, {2, 1}, "202"),
      Save(615),
      PickOrType(615, {1, 1}, "Ring all"),
      Save(615),
      Holds(Do::NoRows, 609),
      Holds(Do::SaveOff, 609)},
     {Shows(600, {2, 1}, "202"), Shows(601, InCol(2, "1"), "Sales"), Shows(601, InCol(3, "1"), "UCD"),
      Shows(601, InCol(32, "1"), "203"), Shows(601, InCol(33, "1"), "201"), Shows(603, InCol(3, "0"), "701"),
      Shows(6031, {3, 1}, "204"), Shows(604, InCol(2, "1", 1), "203"), Shows(605, {2, 1}, "201"), Shows(606, InRow("0", 3), "2"),
      Shows(607, InRow("1", 8), "12"), Shows(608, InRow("1", 2), "20"), Shows(610, {3, 1}, "Bob"),
      Shows(611, InRow("1", 2), "Assigned: may send text messages"),
      Shows(612, InRow("2", 2), "Assigned: may join conference groups"), Shows(614, InRow("0", 2), "5"),
      Shows(615, {2, 1}, "202"), Shows(615, {1, 1}, "Ring all")}},

    // A new file gets its station numbers from the numbering sheet, and the port sheets list them.
    {"NumberingSheetNumbersTheStations",
     "",
     nullptr,
     0,
     {Shows(724, {0, 5}, "Tenant 1"), Type(724, {1, 5}, "301"), Type(724, {2, 5}, "302"), Type(724, {2, 6}, "402"), Save(724)},
     {Shows(724, {2, 0}, "1"), Shows(724, {2, 5}, "302"), Shows(724, {2, 6}, "402"), Shows(100, {1, 1}, "301"),
      Shows(100, {2, 1}, "302")}},

    // The network sheets of MMC 840 to 849: addresses typed as digits, lists picked, sub-sheets in
    // the group selector.
    {"NetworkSheets",
     "",
     NumberNetworkStations,
     0,
     {Holds(Do::Rows, 840, 3),
      Type(840, {1, 2}, "192168000010", "192.168.0.10"),
      Pick(840, {2, 6}, "Address from DHCP"),
      Save(840),
      Pick(846, {1, 2}, "On"),
      Save(846),
      Holds(Do::Rows, 849, 5),
      Shows(849, {1, 1}, "ZUB"),
      Pick(849, {1, 2}, "Enabled"),
      Pick(849, {4, 3}, "Voice and data"),
      Save(849),
      Type(841, {21, 2}, "010000000001", "10.0.0.1"),
      Save(841),
      Type(845, {5, 1}, "010000000002"),
      Save(845),
      Holds(Do::RuleMmc, {845, -1, 1}, 8451),
      Type(845, {1, 1}, "010000000003"),
      Save(845),
      Pick(847, {2, 1}, "Data only"),
      Holds(Do::Open, {847, -1, 1}),
      Save(847),
      Type(848, {1, 2}, "010000000004"),
      Save(848),
      Pick(8480, {3, 1}, "Deny"),
      Save(8480),
      Holds(Do::Rows, {8480, -1, 1}, 41),
      Holds(Do::SaveOff, 8480)},
     {Shows(840, {1, 2}, "192.168.0.10"), Shows(840, {2, 6}, "Address from DHCP"), Shows(846, {1, 2}, "On"),
      Shows(849, {1, 2}, "Enabled"), Shows(849, {4, 3}, "Voice and data"), Shows(841, {21, 2}, "10.0.0.1"),
      Shows(845, {5, 1}, "10.0.0.2"), Shows({845, -1, 1}, {1, 1}, "10.0.0.3"), Shows(847, {2, 1}, "Data only"),
      Holds(Do::GroupIs, 847, 1), Shows(848, {1, 2}, "10.0.0.4"), Shows(8480, {3, 1}, "Deny")}},

    // On a model without IP settings MMC 830 has no rows and cannot be saved.
    {"IpSheetsOfAModelWithoutThem", "Vemo100 MEM3 E", nullptr, 10, {Holds(Do::NoRows, 830), Holds(Do::SaveOff, 830)}, {}},

    // The IP sheets of MMC 830 to 833 and 836 on model 13 with two IP cards.
    {"IpSheets",
     "Vemo100 MEM4 S",
     AddTwoIpCards,
     13,
     {Type(830, {1, 4}, "20"),
      Save(830),
      Type(8301, {1, 1}, "010000000005"),
      Pick(8301, {4, 1}, "Address from DHCP"),
      Save(8301),
      Holds(Do::Rows, 831, 3),
      Type(831, {2, 2}, "172"),
      Pick(831, {1, 17}, "Echo canceller on"),
      Save(831),
      Type(8311, {1, 9}, "008008004004"),
      Pick(8311, {2, 8}, "100 Mbit/s full duplex"),
      Save(8311),
      Type(832, {2, 2}, "Fax"),
      Pick(832, {2, 9}, "G.729"),
      Save(832),
      Type({8321, -1, 1}, {1, 2}, "0044"),
      Save(8321),
      Type({833, -1, 2}, {1, 1}, "10"),
      Type(833, {1, 2}, "20"),
      Type(833, {1, 3}, "30"),
      Type(833, {1, 4}, "40"),
      Save(833),
      Holds(Do::Cols, 836, 3),
      Type(836, {4, 2}, "010000000009"),
      Pick(836, {3, 1}, "SIP"),
      Save(836)},
     {Shows(830, {1, 4}, "20"), Shows(8301, {1, 1}, "10.0.0.5"), Shows(8301, {4, 1}, "Address from DHCP"),
      Shows(831, {2, 2}, "172"), Shows(831, {1, 17}, "Echo canceller on"), Shows(8311, {1, 9}, "8.8.4.4"),
      Shows(8311, {2, 8}, "100 Mbit/s full duplex"), Shows(832, {2, 2}, "Fax"), Shows(832, {2, 9}, "G.729"),
      Shows({8321, -1, 1}, {1, 2}, "0044"), Shows({833, -1, 2}, {1, 3}, "30"), Shows(836, {4, 2}, "10.0.0.9"),
      Shows(836, {3, 1}, "SIP")}},

    // The VoIP sheets of MMC 834 to 839 on model 13: the SIP settings through the sub-sheets 8370 to
    // 8375, one editor of table 837 per system.
    {"VoipSheets",
     "Vemo100 MEM4 S",
     nullptr,
     13,
     {Pick(834, {2, 1}, "On"), Type(834, {18, 1}, "120"), Save(834), Pick(835, {3, 1}, "Off"), Save(835),
      Click({8351, -1, 1}, {5, 1}), Type(8351, {5, 1}, "100"), Save(8351), Type(8361, {7, 1}, "010000000001"), Save(8361),
      Holds(Do::GroupEntries, 8370, 5), Type(8370, {7, 1}, "5070"), Save(8370), Type({8370, -1, 3}, {1, 1}, "sip:desk"),
      Save(8370), Type(839, {1, 1}, "Office"), Save(839), Holds(Do::NotInTree, 837)},
     {Shows(834, {2, 1}, "On"), Shows(834, {18, 1}, "120"), Shows(835, {3, 1}, "Off"), Shows({8351, -1, 1}, {5, 1}, "100"),
      Shows(8361, {7, 1}, "10.0.0.1"), Shows(8370, {7, 1}, "5070"), Shows({8370, -1, 3}, {1, 1}, "sip:desk"),
      Shows(839, {1, 1}, "Office")}},

    // The SIP settings of model 10 on the sheet of 837.
    {"VoipSheetOfModel10",
     "Vemo100 MEM3 E",
     nullptr,
     10,
     {Holds(Do::NotInTree, 8370), Type(837, {7, 1}, "5070"), Pick(837, {28, 1}, "On"), Save(837)},
     {Shows(837, {7, 1}, "5070"), Shows(837, {28, 1}, "On")}},
};

class SheetRoads : public RoadTest, public ::testing::WithParamInterface<SheetRoad> {
protected:
    // The sheet of a step, opened from the tree unless it is the one open, its selectors set.
    void Reach(const RoadSheet &on)
    {
        if (on.mmc != openMmc) {
            if (sheet) {
                sheet->Unload();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            sheet = OpenFromTree(on.mmc);
            openMmc = on.mmc;
        }
        ASSERT_NE(sheet, nullptr);
        if (on.tenant >= 0) {
            ASSERT_TRUE(sheet->cboTenant->isVisibleTo(sheet));
            sheet->cboTenant->setCurrentIndex(on.tenant);
        }
        if (on.group >= 0)
            sheet->cboGroup->setCurrentIndex(on.group);
    }

    void Locate(const grid::FlexGrid &g, const RoadCell &at, int &row, int &col)
    {
        row = at.row;
        col = at.col;
        if (at.rowKey) {
            row = -1;
            for (int r = g.FixedRows(); r < g.Rows() && row < 0; ++r)
                if (g.TextMatrix(r, 0) == QLatin1String(at.rowKey) &&
                    (!at.rowKey1 || g.TextMatrix(r, 1) == QLatin1String(at.rowKey1)))
                    row = r;
        }
        if (at.colKey) {
            col = -1;
            for (int c = g.FixedCols(); c < g.Cols(); ++c)
                if (runtime::Trim(g.TextMatrix(at.keyRow, c)) == QLatin1String(at.colKey))
                    col = c;
        }
        ASSERT_TRUE(row >= 0 && row < g.Rows()) << "no row " << (at.rowKey ? at.rowKey : "") << " " << row;
        ASSERT_TRUE(col >= 0 && col < g.Cols()) << "no column " << (at.colKey ? at.colKey : "") << " " << col;
    }

    void Take(const RoadStep &step)
    {
        if (step.what == Do::NotInTree) {
            EXPECT_EQ(OpenFromTree(step.on.mmc), nullptr);
            return;
        }
        Reach(step.on);
        if (HasFatalFailure())
            return;
        grid::FlexGrid &g = *sheet->grdForm;
        const QString text = QString::fromUtf8(step.text);
        int row = 0, col = 0;
        switch (step.what) {
        case Do::Pick:
        case Do::Type:
        case Do::PickOrType:
        case Do::Set:
        case Do::Click:
        case Do::Shows:
            Locate(g, step.at, row, col);
            if (HasFatalFailure())
                return;
            break;
        default: break;
        }
        switch (step.what) {
        case Do::Open:
        case Do::NotInTree: break;
        case Do::Pick: EXPECT_TRUE(Pick(g, row, col, text)); break;
        case Do::Type:
            EXPECT_TRUE(g.SimulateEdit(row, col, text));
            if (step.shown) {
                EXPECT_EQ(g.TextMatrix(row, col), QString::fromUtf8(step.shown));
            }
            break;
        case Do::PickOrType:
            if (!Pick(g, row, col, text)) {
                EXPECT_TRUE(g.SimulateEdit(row, col, text));
            }
            EXPECT_EQ(g.TextMatrix(row, col), text);
            break;
        case Do::Set:
            g.SetTextMatrix(row, col, text);
            SheetModified = vbTrue;
            break;
        case Do::Click: g.SimulateClick(row, col); break;
        case Do::Save:
            sheet->ExcutetbrChildFunction(FnSave);
            EXPECT_EQ(SheetModified, vbFalse);
            break;
        case Do::Edited: EXPECT_EQ(SheetModified, vbTrue); break;
        case Do::Shows: EXPECT_EQ(g.TextMatrix(row, col), text); break;
        case Do::Rows: EXPECT_EQ(g.Rows(), step.count); break;
        case Do::NoRows: EXPECT_EQ(g.Rows(), g.FixedRows()); break;
        case Do::Cols: EXPECT_EQ(g.Cols(), step.count); break;
        case Do::TenantEntries: EXPECT_EQ(sheet->cboTenant->count(), step.count); break;
        case Do::GroupEntries: EXPECT_EQ(sheet->cboGroup->count(), step.count); break;
        case Do::GroupIs: EXPECT_EQ(sheet->cboGroup->currentIndex(), step.count); break;
        case Do::RuleMmc: EXPECT_EQ(sheet->RuleMmc(), step.count); break;
        case Do::SaveOff: EXPECT_FALSE(sheet->ButtonEnabled(FnSave)); break;
        }
    }

    void TakeAll(const QList<RoadStep> &steps)
    {
        for (int i = 0; i < steps.size() && !HasFatalFailure(); ++i) {
            SCOPED_TRACE(::testing::Message() << "step " << i + 1 << ", MMC " << steps[i].on.mmc);
            Take(steps[i]);
        }
    }

    // File > Close and the file opened again with its passcode: no sheet stays open.
    void Reopen()
    {
        main->File_Menu_Click(2);
        sheet = nullptr;
        openMmc = -1;
        OpenFile(QStringLiteral("4321"));
        ASSERT_TRUE(SystemDb.IsOpen());
        if (GetParam().model) {
            ASSERT_EQ(SystemModel, GetParam().model);
        }
    }

    frmChild *sheet = nullptr;
    qint16 openMmc = -1;
};

TEST_P(SheetRoads, EditSaveCloseReopen)
{
    const SheetRoad &road = GetParam();
    NewFile(QStringLiteral("4321"), QString::fromUtf8(road.system));
    ASSERT_TRUE(SystemDb.IsOpen());
    if (road.file) {
        road.file();
        ASSERT_FALSE(HasFatalFailure());
        Reopen();
        ASSERT_FALSE(HasFatalFailure());
    } else if (road.model) {
        ASSERT_EQ(SystemModel, road.model);
    }
    TakeAll(road.steps);
    ASSERT_FALSE(HasFatalFailure());
    Reopen();
    ASSERT_FALSE(HasFatalFailure());
    TakeAll(road.after);
}

void PrintTo(const SheetRoad &road, std::ostream *out)
{
    *out << road.name;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, SheetRoads, ::testing::ValuesIn(kSheetRoads),
                         [](const ::testing::TestParamInfo<SheetRoad> &info) { return std::string(info.param.name); });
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
    dao::Recordset devices = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define"), dao::Dynaset);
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
    AddTwoIpCards();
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
    // 839 prints each record its sheet lists, a record without one as the sheet shows it.
    const qsizetype at839 = text.indexOf(QStringLiteral("[ 839 : Name and Number Records ]\r\n( 1) Name"));
    ASSERT_GE(at839, 0) << text.toStdString();
    EXPECT_TRUE(text.mid(at839).contains(QStringLiteral("Time (seconds): 3600"))) << text.mid(at839, 400).toStdString();
    EXPECT_FALSE(text.mid(at839, 200).contains(GetLangText(2247))) << text.mid(at839, 200).toStdString();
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
        for (int mmc : {500, 501, 506, 510, 701, 744, 746, 747, 750, 756, 757, 805,  809, 810,
                        811, 812, 816, 823, 825, 839, 847, 849, 860, 902, 999, 9991, 8511}) {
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
