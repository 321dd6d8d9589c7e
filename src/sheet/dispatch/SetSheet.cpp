#include "sheet/dispatch/SetSheet.h"

#include "sheet/dispatch/PortGrid.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/CellRule.h"
#include "sheet/window/SheetLayout.h"
#include "sheet/window/SheetWindow.h"

#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/ModelKeys.h"
#include "shell/common/WaitWindow.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

namespace {

using rules::RowApplies;

// Language texts of a load that failed part-way.
constexpr qint16 TextTableNotRead = 2464;      // which tables of the file could not be read (%1)
constexpr qint16 TextNotReadCompletely = 2465; // the same where no table of the file is to blame
constexpr qint16 TextFailedLoadTitle = 2250;

// An object the step needs; a missing one fails the step like a missing control would.
template <class T>
T &Need(T *object)
{
    if (!object)
        throw runtime::RuntimeError(91, QStringLiteral("Object variable not set"));
    return *object;
}

void ShowEmptySheet(frmChild &sheet, qint16 mmc)
{
    // The message stands alone: the "Opening the sheet" wait window would otherwise stay under it. A
    // sheet that could not read its table has told why it shows nothing.
    LoadStep([] { HideWaitMessage(); });
    if (!sheet.LoadFailure)
        LoadStep([&] { ui::MsgBox(GetLangText(2247), ui::vbInformation, GetLangText(2250)); });
    LoadStep([&] { sheet.SetButtonEnabled(FnSave, false); });
    LoadStep([&] { sheet.SetButtonEnabled(FnPrint, false); });
    if (const qint16 hint = BehaviourOf(mmc).emptyHint) {
        LoadStep([&] { Need(sheet.lblInfo).setText(GetLangText(hint)); });
        LoadStep([&] { Need(sheet.lblInfo).setVisible(true); });
    }
}

// The empty-sheet test of the MMC; a test that cannot be evaluated counts as passed (empty).
bool SheetIsEmpty(frmChild &sheet, EmptySheetRule rule)
{
    bool empty = true;
    LoadStep([&] {
        const grid::FlexGrid &g = Need(sheet.grdForm);
        switch (rule) {
        case EmptySheetRule::ByColumns: empty = g.Cols() == g.FixedCols(); break;
        case EmptySheetRule::ByRowsOrNoGroups: empty = g.Rows() == g.FixedRows() || Need(sheet.cboGroup).count() == 0; break;
        default: empty = g.Rows() == g.FixedRows(); break;
        }
    });
    return empty;
}

// Widens every shown column whose caption (a line of a fixed-row cell of its own, not merged with its
// neighbours) or a text a data cell shows ("Not allowed" of a list) is wider than the column. Hidden
// columns stay hidden; nothing is narrowed.
void FitColumnsToTexts(grid::FlexGrid &g)
{
    constexpr int MarginPx = 10;
    const QFontMetrics metrics(g.font());
    for (int c = 0; c < g.Cols(); ++c) {
        const int width = g.ColWidth(c);
        if (width <= 0 || g.ColHidden(c))
            continue;
        int needed = 0;
        for (int r = 0; r < g.Rows(); ++r) {
            if (g.MergedRange(r, c).width() > 1)
                continue;
            QString text = g.TextMatrix(r, c);
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                needed = qMax(needed, (metrics.horizontalAdvance(line) + MarginPx) * grid::TwipsPerPixel);
        }
        if (needed > width)
            g.SetColWidth(c, needed);
    }
}

} // namespace

void ApplyAfterLoadRules(frmChild &sheet, qint16 mmc, qint16 groupIndex, bool loaded)
{
    // Which grid shows.
    LoadStep([&] {
        if (const auto &shown = SecondGridRulesOf(mmc).shown)
            shown(sheet, groupIndex);
        else
            Need(sheet.grdForm).SetVisible(true);
    });
    // A passcode row (the system passcode of MMC 801) is never shown in the clear, nor while it is typed.
    if (const int row = BehaviourOf(mmc).passcodeRow; row >= 0)
        LoadStep([&] {
            if (Need(sheet.grdForm).Rows() > row)
                Need(sheet.grdForm).SetRowMasked(row, true);
        });

    // Captions and cells are read whole: a shown column is widened to its widest line, before any
    // message of an empty sheet, which the user reads with the sheet behind it.
    LoadStep([&] { FitColumnsToTexts(Need(sheet.grdForm)); });

    // Empty sheet and hints. A group that is not built yet shows nothing and says so.
    if (!loaded) {
        LoadStep([&] { Need(sheet.grdForm).SetRows(sheet.grdForm->FixedRows()); });
        ShowEmptySheet(sheet, mmc);
    } else {
        const EmptySheetRule rule = BehaviourOf(mmc).emptySheet;
        if (const auto loadHint = BehaviourOf(mmc).loadHint) {
            QString hint;
            LoadStep([&] { hint = loadHint(sheet.ShownGroupIndex); });
            if (!hint.isEmpty()) {
                LoadStep([&] { Need(sheet.lblInfo).setText(hint); });
                LoadStep([&] { Need(sheet.lblInfo).setVisible(true); });
            }
        }
        if (rule != EmptySheetRule::NoTest) {
            if (SheetIsEmpty(sheet, rule)) {
                ShowEmptySheet(sheet, mmc);
            } else {
                // A button the sheet keeps off stays off, whatever the load shows.
                const unsigned off = BehaviourOf(mmc).buttonsOff;
                LoadStep([&] { sheet.SetButtonEnabled(FnSave, (off & SaveOff) == 0); });
                LoadStep([&] { sheet.SetButtonEnabled(FnPrint, (off & PrintOff) == 0); });
            }
        }
    }
    // A sheet whose group has no saver yet cannot be saved.
    const LoadContext *load = LoadContext::Current();
    if (!HasSheetSaver(mmc) || (load && load->SaveIsOff()))
        LoadStep([&] { sheet.SetButtonEnabled(FnSave, false); });

    // Initial order of the data rows.
    const int key = BehaviourOf(mmc).sortKeyColumn;
    if (loaded && key >= 0) {
        LoadStep([&] {
            grid::FlexGrid &g = Need(sheet.grdForm);
            if (g.Rows() > g.FixedRows()) {
                g.SetColSort(key, grid::SortGenericAscending);
                g.Select(g.FixedRows(), key, g.Rows() - 1, key);
                g.SetSort(grid::SortUseColSort);
            }
        });
    }

    // Selection back at the top-left cell.
    LoadStep([&] { Need(sheet.grdForm).Select(0, 0); });
}

QString FailedLoadText(const QStringList &unreadTables)
{
    if (unreadTables.isEmpty())
        return GetLangTextOrEmpty(TextNotReadCompletely);
    return GetLangTextOrEmpty(TextTableNotRead).arg(unreadTables.join(QStringLiteral(", ")));
}

int LoadSheet(frmChild &sheet, qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    LoadContext load;
    sheet.LoadFailure.reset();
    // From here on the sheet shows what the file holds.
    sheet.StaleTables.clear();
    sheet.StaleAfterSaveOf.clear();
    // A selector that offers what it could read of a table the file lacks shows no true choice either.
    if (!sheet.ListUnreadTables.isEmpty())
        load.CountFailures(1, sheet.ListUnreadTables);
    // What could not be read is never written back: the user learns at once which table, before any
    // other word of the sheet, and its Save is refused (SaveForEachMMC).
    const auto tellFailure = [&] {
        if (load.FailedSteps() == 0 || sheet.LoadFailure)
            return;
        sheet.LoadFailure = FailedLoadText(load.UnreadTables());
        runtime::SkipOnError([&] {
            HideWaitMessage(); // the message stands alone, not under the wait window
            ui::MsgBox(*sheet.LoadFailure, ui::vbExclamation, GetLangText(TextFailedLoadTitle));
        });
    };
    // Each load opens the recordsets afresh, so they always hold the rows of the MMC being loaded.
    SheetArgs args{mmc, tenantIndex, groupIndex};
    LoadStep([&] { args.items = OpenItemRows(mmc); });
    LoadStep([&] { args.defaults = OpenDefaultRows(mmc); });

    const SheetProc loader = SheetLoaderFor(mmc);
    if (loader)
        LoadStep([&] { loader(args); });
    tellFailure();

    ApplyAfterLoadRules(sheet, mmc, groupIndex, bool(loader));
    // What the load shows is what a Save compares with: the cells changed since are judged then.
    for (grid::FlexGrid *g : {sheet.grdForm, sheet.grdToll})
        if (g)
            LoadStep([&] { RememberShownTexts(*g); });

    LoadStep([&] { args.items.Close(); });
    LoadStep([&] { args.defaults.Close(); });
    tellFailure();
    return load.FailedSteps();
}

int ReloadSheetInPlace(frmChild &sheet)
{
    grid::FlexGrid &g = *sheet.grdForm;
    const int top = g.TopRow(), left = g.LeftCol(), row = g.Row(), col = g.Col();
    // A sheet drawn as one of its sub-sheets is loaded as the one it shows, as its layout and Save go.
    const qint16 group = sheet.GroupIndex();
    const int failed = LoadSheet(sheet, LayoutMmcOf(sheet.MmcNumber(), group), sheet.TenantIndex(), group);
    runtime::SkipOnError([&] {
        if (row < g.Rows() && col < g.Cols()) {
            g.SetRow(row);
            g.SetCol(col);
        }
        if (top < g.Rows())
            g.SetTopRow(top);
        if (left < g.Cols())
            g.SetLeftCol(left);
    });
    return failed;
}

void SetForEachMMC(qint16 mmc, qint16 tenantIndex, qint16 groupIndex)
{
    if (frmChild *sheet = ActiveSheet())
        LoadSheet(*sheet, mmc, tenantIndex, groupIndex);
}

// ---------------------------------------------------------------- port rows

qint16 GroupPortBase()
{
    const std::optional<NumberingPorts> ports = NumberingPortsOf(SystemModel);
    return ports ? qint16(ports->groupBase) : qint16(0);
}
qint16 BlockBPortBase()
{
    const std::optional<NumberingPorts> ports = NumberingPortsOf(SystemModel);
    return ports ? qint16(ports->blockBBase) : qint16(0);
}
qint16 FeaturePortBase()
{
    const std::optional<NumberingPorts> ports = NumberingPortsOf(SystemModel);
    return ports ? qint16(ports->featureBase) : qint16(0);
}

namespace {

StationGroupsProc &StationGroups()
{
    static StationGroupsProc proc;
    return proc;
}

} // namespace

StationGroupsProc RegisterStationGroups(StationGroupsProc proc)
{
    return std::exchange(StationGroups(), std::move(proc));
}

std::optional<QList<int>> StationGroupsOf(qint16 tenantIndex, const QString &typeCondition)
{
    if (!StationGroups())
        return QList<int>();
    return StationGroups()(tenantIndex, typeCondition);
}

namespace {

// Adds the rows from grid row `next` on, which it leaves at the row after them.
void AddPortsOfType(grid::FlexGrid &g, unsigned rule, qint16 tenantIndex, int device, int &next)
{
    const int t = tenantIndex + 1;
    dao::Recordset ports;
    ports = OpenSheetRows(
        QStringLiteral("SELECT * FROM 724 WHERE device = %1 and tenant%2_no <> Null and tenant%2_no <> ''").arg(device).arg(t));
    if (!ports.IsOpen())
        return;
    if (ports.EOF())
        return;
    LoadStep([&] { g.SetRows(ports.RecordCount() + next); });
    const qint16 base = GroupPortBase();
    // The group ports of the tenant's groups of type 4, which some sheets leave out.
    const QList<int> type4 = (rule & PortRowsNoType4Groups) && base > 0
                                 ? StationGroupsOf(tenantIndex, QStringLiteral("type = 4")).value_or(QList<int>())
                                 : QList<int>();
    for (; !ports.EOF(); ports.MoveNext()) {
        qint16 portNo = 0;
        LoadStep([&] { portNo = runtime::CInt(ports.Value(0)); });
        if (portNo >= base && type4.contains(portNo - base))
            continue;
        LoadStep([&] { g.SetTextMatrix(next, 0, ports.Value(0)); });
        LoadStep([&] { g.SetTextMatrix(next, 1, ports.Value(tenantIndex + 2)); });
        if (rule & PortRowsDeviceColumn)
            LoadStep([&] { g.SetTextMatrix(next, 2, ports.Value(1)); });
        ++next;
    }
}

// The group ports of the groups of type 3 of the tenant (PortRowsType3Groups), from grid row `next`
// on, which it leaves at the row after them.
void AddType3GroupPorts(grid::FlexGrid &g, qint16 tenantIndex, int &next)
{
    dao::Recordset numbering;
    numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    const QList<int> groups = StationGroupsOf(tenantIndex, QStringLiteral("type = 3")).value_or(QList<int>());
    if (!groups.isEmpty()) {
        LoadStep([&] { g.SetRows(g.Rows() + groups.size()); });
        for (const int group : groups) {
            const qint16 port = qint16(group + GroupPortBase());
            LoadStep([&] { g.SetTextMatrix(next, 0, QString::number(port)); });
            LoadStep([&] {
                numbering.FindFirst(QStringLiteral("port_no =") + QString::number(port));
                if (!numbering.NoMatch())
                    g.SetTextMatrix(next, 1, numbering.Value(tenantIndex + 2));
            });
            ++next;
        }
    }
    LoadStep([&] { numbering.Close(); });
}

} // namespace

namespace {

// The answers kept while a PortRowsKept lives.
int PortRowsKeptCount = 0;
QHash<qint16, QList<int>> KeptLineTypes;
QHash<QList<int>, QList<int>> KeptPortRows;

} // namespace

PortRowsKept::PortRowsKept()
{
    ++PortRowsKeptCount;
}

PortRowsKept::~PortRowsKept()
{
    if (--PortRowsKeptCount == 0) {
        KeptLineTypes.clear();
        KeptPortRows.clear();
    }
}

QList<int> LineTypeDevices(qint16 mmc)
{
    if (PortRowsKeptCount > 0) {
        if (const auto kept = KeptLineTypes.constFind(mmc); kept != KeptLineTypes.constEnd())
            return *kept;
    }
    QList<int> devices;
    dao::Recordset lineType;
    bool found = false;
    LoadStep([&] {
        const QString criteria = QStringLiteral("mmc_no = ") + QString::number(mmc);
        lineType = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM LineType WHERE ") + criteria, dao::Dynaset);
        lineType.FindFirst(criteria);
        while (!lineType.NoMatch() && !found) {
            found = RowApplies(lineType);
            if (!found)
                lineType.FindNext(criteria);
        }
    });
    if (found) {
        int typeCount = 0;
        LoadStep([&] { typeCount = runtime::CInt(lineType.Value(1)); });
        for (int i = 2; i <= typeCount + 1; ++i) {
            int device = -1;
            if (!LoadStep([&] { device = runtime::CInt(lineType.Value(i)); }))
                continue;
            if (const std::optional<int> kept = NumberingDeviceOf(SystemModel, device))
                devices.append(*kept);
        }
    }
    LoadStep([&] { lineType.Close(); });
    if (PortRowsKeptCount > 0)
        KeptLineTypes.insert(mmc, devices);
    return devices;
}

namespace {

// `sheet`: the rows are the sheet's own (PortRowsBlankOnSheet then empties their port and number
// cells, its rows showing records rather than ports); else they are read for the ports the sheet lists.
void FillPortRows(grid::FlexGrid *g, qint16 mmc, qint16 tenantIndex, bool sheet)
{
    const QList<int> devices = LineTypeDevices(mmc);
    const unsigned rule = BehaviourOf(mmc).portRows;

    LoadStep([&] { g->Clear(1); });
    int next = g->FixedRows();

    if (rule & PortRowsZubFirst) {
        LoadStep([&] { g->SetRows(next + 1); });
        LoadStep([&] { g->SetTextMatrix(next, 0, QStringLiteral("0")); });
        LoadStep([&] { g->SetTextMatrix(next, 1, QStringLiteral("ZUB")); });
        ++next;
    }

    for (int device : devices)
        AddPortsOfType(*g, rule, tenantIndex, device, next);

    if (rule & PortRowsType3Groups)
        AddType3GroupPorts(*g, tenantIndex, next);

    LoadStep([&] { g->SetRows(next); });

    if ((rule & PortRowsBlankOnSheet) && sheet) {
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            LoadStep([&] { g->SetTextMatrix(r, 0, QString()); });
            LoadStep([&] { g->SetTextMatrix(r, 1, QString()); });
        }
    }
}

} // namespace

void SetPortRows(frmChild &sheet, qint16 mmc, qint16 tenantIndex)
{
    if (grid::FlexGrid *g = sheet.grdForm)
        FillPortRows(g, mmc, tenantIndex, true);
}

QList<int> PortRowsOf(qint16 mmc, qint16 tenantIndex)
{
    // What the rows depend on: the line types and the tenant; the sheets whose rows are more or fewer
    // than the ports of their line types (FillPortRows, AddPortsOfType) answer for themselves.
    QList<int> key;
    if (PortRowsKeptCount > 0) {
        key = LineTypeDevices(mmc);
        const unsigned own = PortRowsZubFirst | PortRowsNoType4Groups | PortRowsType3Groups;
        key << -1 << tenantIndex << ((BehaviourOf(mmc).portRows & own) ? mmc : 0);
        if (const auto kept = KeptPortRows.constFind(key); kept != KeptPortRows.constEnd())
            return *kept;
    }
    grid::FlexGrid g;
    g.SetCols(3);
    g.SetRows(1);
    g.SetFixedRows(1);
    FillPortRows(&g, mmc, tenantIndex, false);
    QList<int> ports;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        ports << int(runtime::Val(g.TextMatrix(r, 0)));
    if (PortRowsKeptCount > 0)
        KeptPortRows.insert(key, ports);
    return ports;
}

void SetPortRows(qint16 mmc, qint16 tenantIndex)
{
    if (frmChild *sheet = ActiveSheet())
        SetPortRows(*sheet, mmc, tenantIndex);
}

// ---------------------------------------------------------------- captions

QString GetHeaderText(dao::Recordset &captions, qint16 number, qint16 twoLines, qint16 second)
{
    QString text = GetCaptionText(captions, number);
    if (twoLines == vbTrue)
        text += QStringLiteral("\n\r") + GetCaptionText(captions, second);
    return text;
}
