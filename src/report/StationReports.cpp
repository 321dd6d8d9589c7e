// The reports that list stations by their ports: extension list and details, key programming, trunk
// list, pickup groups and the system speed dial.
#include "report/ReportFrame.h"

#include "mmc/100/Mmc100Group.h"
#include "mmc/300/Mmc300Group.h"
#include "mmc/600/Mmc600Group.h"
#include "print/file/Writers.h"
#include "sheet/dispatch/SetSheet.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QMap>

namespace report {

namespace {

// The ports of the first table in port order, each once, or those of the second when the first has
// no rows.
QList<int> PortsOfEither(const QList<Row> &first, const QList<Row> &second)
{
    QList<int> ports;
    for (const Row &row : first.isEmpty() ? second : first)
        if (!dao::IsNull(row[0]) && !ports.contains(row.Int(0)))
            ports << row.Int(0);
    return ports;
}

} // namespace

void ExtensionList(printfile::WriterFrame &f, const QList<Row> &table)
{
    // The stations the 104 sheet lists.
    for (const Row &row : FirstOfEachKey(table, {0})) {
        const QString label = f.StationLabel(row[0]);
        if (label.isEmpty() || !f.Lists(row[0]))
            continue;
        f.AddItem(label + PadTo(TrimmedText(row[1]), 15), 4);
    }
    if (!columns::IsBlank(f.Line))
        f.WriteLine(f.Line);
    f.Line.clear();
}

void ExtensionDetails(printfile::WriterFrame &f)
{
    const QList<Row> types = ReadRows(QStringLiteral("100"), QStringLiteral("port_no"));
    const QList<Row> values = ReadRows(QStringLiteral("301"), QStringLiteral("port_no"));
    if (types.isEmpty() && values.isEmpty()) {
        f.WriteLine(f.LangText(2247));
        return;
    }
    const QHash<int, Row> typeOf = FirstRowByField(types, 0);
    const std::optional<portsheet::CodeRange> typeCodes = mmc100::Codes100(1);
    const QHash<int, Row> valuesOf = FirstRowByField(values, 0);
    // The stations the 100 sheet lists.
    for (int port : PortsOfEither(types, values)) {
        const QString label = f.StationLabel(port);
        if (label.isEmpty() || !f.Lists(port))
            continue;
        // The station type as the 100 sheet shows it.
        const QString type = mmc100::Text100(f.Items(), 1, typeOf.value(port)[1], typeCodes);
        QString line = label + f.Caption(2) + QStringLiteral(" : ") + PadTo(type, 17);
        const auto found = valuesOf.constFind(port);
        for (int i = 1; i <= 6; ++i) {
            const QVariant v = found == valuesOf.constEnd() ? QVariant() : (*found)[i];
            const int shown = mmc300::PlusOne(v, QStringLiteral("1"), 255, 254).toInt(); // as the 301 sheet shows it
            line += PadTo(QStringLiteral("RP%1:").arg(i) + TwoDigits(shown), 9);
        }
        f.WriteLine(line);
    }
}

void KeyProgramming(printfile::WriterFrame &f, const QList<Row> &)
{
    printfile::StationKeys722(f);
    f.Line.clear();
}

void TrunkList(printfile::WriterFrame &f)
{
    const QList<Row> first = ReadRows(QStringLiteral("404"), QStringLiteral("port_no"));
    const QList<Row> second = ReadRows(QStringLiteral("405"), QStringLiteral("port_no"));
    if (first.isEmpty() && second.isEmpty()) {
        f.WriteLine(f.LangText(2247));
        return;
    }
    const QHash<int, Row> firstOf = FirstRowByField(first, 0);
    const QHash<int, Row> secondOf = FirstRowByField(second, 0);
    // Each value beside the caption of the sheet column that shows it: 404's name, 405's number.
    QString unused;
    dao::Recordset none;
    printfile::WriterFrame of405(none, 405, unused, false);
    const QString nameCaption = f.Caption(2), numberCaption = of405.Caption(2);
    // The trunks the 404 sheet lists.
    for (int port : PortsOfEither(first, second)) {
        const QString label = f.StationLabel(port);
        if (label.isEmpty() || !f.Lists(port))
            continue;
        f.WriteLine(label + nameCaption + QStringLiteral(" : ") + PadTo(TrimmedText(firstOf.value(port)[1]), 20) + numberCaption +
                    QStringLiteral(" : ") + TrimmedText(secondOf.value(port)[1]));
    }
}

void PickupGroups(printfile::WriterFrame &f, const QList<Row> &table)
{
    for (const Row &row : FirstOfEachKey(table, {0})) {
        const QString label = f.StationLabel(row[0]);
        if (label.isEmpty())
            continue;
        const QString group = mmc300::PlusOne(row[1], f.LangText(10000), 32767, 98); // as the 302 sheet shows it
        f.AddItem(label + PadTo(group, 7), 6);
    }
    f.FlushLine();
}

// The blocks of the system and of each station the 606 sheet lists, as the sheet shows them.
void SystemSpeedDial(printfile::WriterFrame &f, const QList<Row> &table)
{
    const int systemRow = mmc600::SystemRowPort();
    const QHash<int, Row> byPort = FirstRowByField(table, 0);
    const auto system = byPort.constFind(systemRow);
    f.WriteLine(f.Caption(301) + QStringLiteral(" = ") +
                mmc600::ShownSystemBlocks(system == byPort.constEnd() ? QVariant() : (*system)[1]));
    f.Line.clear();
    f.PrintItemCount = 1;
    const QList<int> devices = LineTypeDevices(606);
    for (const Row &row : FirstOfEachKey(table, {0})) {
        if (!dao::IsNull(row[0]) && row.Int(0) == systemRow)
            continue;
        const QString label = f.StationLabel(row[0]);
        const printfile::NumberingRow *numbering = f.RowOf(row[0]);
        if (label.isEmpty() || !numbering || dao::IsNull(numbering->device) || !devices.contains(numbering->device.toInt()))
            continue;
        f.AddItem(label + PadTo(mmc600::ShownPortValue(606, row[1], numbering->device), 5), 6);
    }
    f.FlushLine();
}

} // namespace report
