// MMC 724, the numbering table: the ports of one group with their device, card position, name and
// numbers in tenant 1 and tenant 2.
//
// Table 724, one row per port:
//   0 port_no     the port
//   1 device      device type (255 none; 100 to 150 a port on no card: 104 feature code, 107 internal
//                 music on hold, 108 internal modem, others the group's type)
//   2 tenant1_no  the number in tenant 1 (Null: none)
//   3 tenant2_no  the number in tenant 2 (Null: none)
//
// The sheet works on the copy Mmc724Ports that the group list builds (sheet/selectors/GroupLists.h);
// the editing rules store typed numbers there. The save writes the copy back for every group at once.
#include "mmc/720/Mmc720Group.h"

#include "mmc/common/KeyData.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QComboBox>
#include <QHash>

namespace mmc720 {
namespace {

constexpr qint16 CardPortCaption = 9226;  // column 3 of a group of card ports
constexpr qint16 RunningNoCaption = 8277; // column 3 of the other groups

dao::Recordset OpenReference(const QString &sql)
{
    return SheetInfoDb.OpenRecordset(sql, dao::Dynaset);
}

// The name of a feature port: its last applicable MMC 724 item (a blank name or none: "Reserved").
QString FeatureName(dao::Recordset &features, int port)
{
    QString name = QStringLiteral("Reserved");
    const QString criteria = QStringLiteral("id =") + QString::number(port - FeaturePortBase());
    for (features.FindFirst(criteria); !features.NoMatch(); features.FindNext(criteria)) {
        if (!rules::RowApplies(features))
            continue;
        const QString own = StoredText(features.Value(2));
        name = own.isEmpty() ? QStringLiteral("Reserved") : own;
    }
    return name;
}

// The stored form of a number: trimmed, Null when blank.
QVariant StoredNumber(const QString &number)
{
    const QString t = runtime::Trim(number);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

void Load724(qint16 index2)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    frmChild *sheet = ActiveSheet();
    if (!g || !sheet)
        return;
    // The group list could not read the stored numbers: the sheet shows none of those, so the load
    // failed part-way (and its Save stays refused).
    if (Mmc724PortsUnread)
        LoadFailure(dao::DaoError(runtime::ErrTableNotFound, QStringLiteral("Table 724 could not be read."),
                                  dao::TableConcerned{SystemDb.Path(), QStringLiteral("724")}));
    dao::Recordset ports, devices, features;
    LoadStep([&] {
        ports = OpenReference(QStringLiteral("SELECT * FROM port_info WHERE syskind = ") + QString::number(SystemKind()));
    });
    LoadStep([&] { devices = OpenReference(QStringLiteral("SELECT * FROM device_define")); });
    LoadStep([&] { features = OpenReference(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724")); });

    int groupType = -1, first = 0, last = -1;
    QString groupName;
    LoadStep([&] {
        const QString name = runtime::Trim(sheet->cboGroup->itemText(index2));
        ports.FindFirst(QStringLiteral("system = ") + dao::SqlString(name) + QStringLiteral(" and cabinet >= 200"));
        if (ports.NoMatch())
            return;
        groupType = runtime::CInt(ports.Value(3));
        first = runtime::CInt(ports.Value(4));
        last = runtime::CInt(ports.Value(5));
        groupName = StoredText(ports.Value(7));
    });

    g->SetRows(g->FixedRows());
    int row = g->FixedRows();
    for (int p = first; p <= last && p < Mmc724Ports.size(); ++p) {
        const Mmc724Port &entry = Mmc724Ports[p];
        if (entry.device == 255 || entry.present == 0)
            continue;
        g->SetRows(row + 1);
        g->SetTextMatrix(row, 0, QString::number(p));
        g->SetTextMatrix(row, 1, QString::number(entry.device));
        const int r = row;
        if (entry.device < 100 || entry.device > 150) {
            LoadStep([&] {
                // The card row whose range holds the port; a port that no card row covers shows no
                // card position.
                ports.FindFirst(QStringLiteral("start <= ") + QString::number(p) + QStringLiteral(" and end >= ") +
                                QString::number(p) + QStringLiteral(" and slot <> 255"));
                if (!ports.NoMatch()) {
                    g->SetTextMatrix(r, 2, QString::number(runtime::CInt(ports.Value(2)) + 1));
                    g->SetTextMatrix(r, 3, QString::number(p - runtime::CInt(ports.Value(4)) + 1));
                }
            });
            LoadStep([&] {
                const QString criteria = QStringLiteral("device_id =") + QString::number(entry.device);
                for (devices.FindFirst(criteria); !devices.NoMatch(); devices.FindNext(criteria)) {
                    if (rules::RowApplies(devices)) {
                        g->SetTextMatrix(r, 4, StoredTextAsIs(devices.Value(1)));
                        break;
                    }
                }
            });
        } else if (entry.device == 104) {
            g->SetTextMatrix(r, 4, QStringLiteral("Reserved"));
            LoadStep([&] { g->SetTextMatrix(r, 4, FeatureName(features, p)); });
        } else if (entry.device == 107) {
            g->SetTextMatrix(r, 4, QStringLiteral("Internal MOH"));
        } else if (entry.device == 108) {
            g->SetTextMatrix(r, 4, QStringLiteral("Internal MODEM"));
        } else {
            g->SetTextMatrix(r, 4, groupName);
        }
        g->SetTextMatrix(r, 5, entry.tenant1_no);
        g->SetTextMatrix(r, 6, entry.tenant2_no);
        ++row;
    }

    const int fixed = g->FixedRows();
    if (groupType == 104 && g->Rows() > fixed) {
        LoadStep([&] {
            g->SetColSort(4, grid::SortGenericAscending);
            g->Select(fixed, 4, g->Rows() - 1, 4);
            g->SetSort(grid::SortUseColSort);
            g->SetFillStyle(1);
            g->SetCellAlignment(grid::AlignLeftCenter);
            g->Select(0, 0);
        });
    }
    if (groupType >= 200) {
        g->SetColWidth(2, 1100);
        g->SetColWidth(3, 1300);
        g->SetTextMatrix(0, 3, GetLangText(CardPortCaption));
    } else {
        g->SetColWidthMin(0);
        g->SetColWidth(2, 0);
        g->SetColWidth(3, 600);
        g->SetTextMatrix(0, 3, GetLangText(RunningNoCaption));
        for (int r = fixed; r < g->Rows(); ++r)
            g->SetTextMatrix(r, 3, QString::number(r - fixed + 1));
        if (groupType == 104)
            g->SetColWidth(3, 0);
    }
    LoadStep([&] { ports.Close(); });
    LoadStep([&] { devices.Close(); });
    LoadStep([&] { features.Close(); });
}

void Save724()
{
    // The rules keep the copy in step with what the sheet shows; a number that reached a cell
    // without them (and passed the Save's judgment) is stored as the cell shows it.
    if (frmChild *sheet = ActiveSheet(); sheet && sheet->grdForm && sheet->MmcNumber() == 724) {
        const grid::FlexGrid &g = *sheet->grdForm;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            const int p = int(runtime::Val(g.TextMatrix(r, 0)));
            if (runtime::Trim(g.TextMatrix(r, 0)).isEmpty() || p < 0 || p >= Mmc724Ports.size())
                continue;
            Mmc724Port &port = Mmc724Ports[p];
            for (const auto &[col, number] : {std::pair{5, &port.tenant1_no}, std::pair{6, &port.tenant2_no}}) {
                const QString shown = runtime::Trim(g.TextMatrix(r, col));
                if (shown != runtime::Trim(*number))
                    *number = shown;
            }
        }
    }
    dao::Recordset table;
    table = OpenSheetRows(QStringLiteral("SELECT * FROM 724"));
    if (!table.IsOpen())
        return;
    // The first row of every port, by its bookmark.
    QHash<int, QVariant> rowOf;
    SaveStep([&] {
        for (; !table.EOF(); table.MoveNext()) {
            const QVariant port = table.Value(0);
            if (!dao::IsNull(port) && !rowOf.contains(runtime::CInt(port)))
                rowOf.insert(runtime::CInt(port), table.Bookmark());
        }
    });
    for (int p = 0; p < Mmc724Ports.size(); ++p) {
        const Mmc724Port &now = Mmc724Ports[p];
        const Mmc724Port *was = p < Mmc724PortsAsRead.size() ? &Mmc724PortsAsRead[p] : nullptr;
        const auto changed = [](const QString &a, const QString &b) { return runtime::Trim(a) != runtime::Trim(b); };
        const bool t1 = !was || changed(now.tenant1_no, was->tenant1_no);
        const bool t2 = !was || changed(now.tenant2_no, was->tenant2_no);
        // An existing row keeps its device and every number the sheet did not change; a port without a
        // row gets one when one of its numbers was changed.
        if (!t1 && !t2)
            continue;
        const auto it = rowOf.constFind(p);
        const bool found = it != rowOf.constEnd();
        if (found && !SaveStep([&] { table.SetBookmark(*it); }))
            continue;
        writes::WriteFound(
            table, found, {{0, p}, {1, now.device}},
            [&](dao::Recordset &record, bool added) {
                if (t1 || added)
                    records::SetField(record, 2, StoredNumber(now.tenant1_no));
                if (t2 || added)
                    records::SetField(record, 3, StoredNumber(now.tenant2_no));
            },
            t1 || t2);
    }
    SaveStep([&] { table.Close(); });
    const SaveContext *save = SaveContext::Current();
    if (!save || !save->Failed()) {
        Mmc724PortsAsRead = Mmc724Ports;
        for (Mmc724Port &p : Mmc724PortsAsRead) {
            p.tenant1_no = runtime::Trim(p.tenant1_no);
            p.tenant2_no = runtime::Trim(p.tenant2_no);
        }
    }
}

} // namespace mmc720
