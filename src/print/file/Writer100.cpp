// The text writer of MMC 100-109, 1021, 1022 and 1031: station data, one row per port (field 0).
//
//   100, 103  field 1 code             104  field 1 the station's name
//   102   1-5 destination ports; 6/7, 8/9, 10/11, 12/13 destination port and digits; 14 code; the
//         entries the sheet shows on the system
//   105   port_no, several rows a port; 2 speed-dial entry; 3 name; 4 destination port; 5 digits; the
//         entries the sheet lists (mmc100::SpeedDialEntries), each by its first record
//   109   1, 2, 3 codes (item texts of code, code + 2, code + 4), as the sheet shows them
//   1021  destination port and digits 1/2, 3/4, 5/6, 7/8; 10 code
//   1022  1-4 destination ports; 5 destination port with 6 its digits; 7 code
//   1031  1, 2 codes
// 101, 106, 107 and 108 print nothing (101 holds passcodes).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/100/Mmc100Group.h"
#include "shell/common/Globals.h"

#include <QList>

namespace printfile {

namespace {

struct Destination {
    int portField;
    int digitsField; // -1: no digits
    int labelCode;
};

// "       label : value" for each destination whose label text is not empty.
void DestinationLines(WriterFrame &w, std::initializer_list<Destination> rows, int width, const QString &separator)
{
    for (const Destination &d : rows) {
        const QString label = w.ItemText(d.labelCode);
        if (label.isEmpty())
            continue;
        const QString value = d.digitsField < 0 ? w.StationNumber(w.Field(d.portField))
                                                : w.DestinationWithDigits(d.portField, d.digitsField);
        w.WriteLine(Indent7 + PadTo(label, width) + separator + value);
    }
}

// The entries the 105 sheet lists for each station it lists, each by the station's first record of its
// number.
void SpeedDials105(WriterFrame &w)
{
    for (int port : DistinctPorts(QStringLiteral("SELECT * FROM 105 ORDER BY port_no"))) {
        const QString label = w.StationLabel(port);
        if (label.isEmpty() || !w.Lists(port))
            continue;
        SqlText = QStringLiteral("SELECT * FROM 105 WHERE port_no = ") + QString::number(port);
        dao::Recordset rs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
        const int entries = mmc100::SpeedDialEntries(qint16(port));
        bool first = true;
        for (int entry = 0; entry < entries && rs.RecordCount() > 0; ++entry) {
            rs.FindFirst(QStringLiteral("spd_no = ") + QString::number(entry));
            if (rs.NoMatch())
                continue;
            const QVariant name = rs.Value(3);
            const QVariant destination = rs.Value(4);
            const QVariant digitsField = rs.Value(5);
            const QString digits = TrimmedText(digitsField);
            QString number;
            if (IsNotSetWord(destination)) {
                number = digits;
            } else {
                number = w.StoredStationNumber(destination);
                if (!digits.isEmpty())
                    number = number.isEmpty() ? digits : number + QStringLiteral("-") + digits;
            }
            w.WriteLine((first ? label : Indent7) + TwoDigits(entry) + QStringLiteral(" : (") +
                        PadTo(TrimmedText(name), 11) + QStringLiteral(")    ") +
                        w.Caption(3) + QStringLiteral("(") + PadTo(number, 29) + QStringLiteral(")"));
            first = false;
        }
        rs.Close();
    }
}

} // namespace

void PrintFileDataOfMmc_100(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    const QString sep = QStringLiteral(" : ");
    switch (mmcNo) {
    case 100:
    case 103:
    case 104: {
        const std::optional<portsheet::CodeRange> types = mmc100::Codes100(1);
        w.ForEachStation([&](const QString &label) {
            QString value;
            if (mmcNo == 104)
                value = w.TextOf(1);
            else if (mmcNo == 100)
                value = mmc100::Text100(w.Items(), 1, w.Field(1), types); // as the sheet shows the station type
            else
                value = w.CodeText(1, 0);
            w.AddItem(label + PadTo(value, 17), 3);
        });
        if (!columns::IsBlank(w.Line))
            w.WriteLine(w.Line);
        break;
    }
    case 102:
        w.ForEachStation([&](const QString &label) {
            w.WriteLine(label + w.Caption(2) + sep + w.CodeText(14, 0));
            // The entries the sheet shows on the system; an outside forward under the caption of its
            // column ("Outside Forward 2").
            for (const Destination &d : {Destination{1, -1, 1}, {2, -1, 2}, {3, -1, 3}, {4, -1, 5}, {5, -1, 7}})
                if (mmc100::Shows102Entry(d.portField))
                    DestinationLines(w, {d}, 20, sep);
            for (int port : {6, 8, 10, 12})
                if (mmc100::Shows102Entry(port) && !w.Caption(mmc100::Column102(port)).isEmpty())
                    w.WriteLine(Indent7 + PadTo(w.Caption(mmc100::Column102(port)), 20) + sep + w.DestinationWithDigits(port, port + 1));
        });
        break;
    case 105:
        SpeedDials105(w);
        break;
    case 109: {
        // Each code as the sheet shows it (mmc100::Text109).
        const std::optional<portsheet::CodeRange> codes[] = {mmc100::Codes109(1), mmc100::Codes109(2), mmc100::Codes109(3)};
        w.ForEachStation([&](const QString &label) {
            QString line = label;
            for (int field = 1; field <= 3; ++field)
                line += PadTo(mmc100::Text109(w.Items(), field, w.Field(field), codes[field - 1]), 10);
            w.WriteLine(line);
        });
        break;
    }
    case 1021:
        w.ForEachStation([&](const QString &label) {
            w.WriteLine(label + w.Caption(2) + sep + w.CodeText(10, 0));
            DestinationLines(w, {{1, 2, 1}, {3, 4, 2}, {5, 6, 3}, {7, 8, 5}}, 20, sep);
        });
        break;
    case 1022:
        w.ForEachStation([&](const QString &label) {
            w.WriteLine(label + PadTo(w.Caption(2), 16) + QStringLiteral(": ") + w.CodeText(7, 0));
            DestinationLines(w, {{1, -1, 1}, {2, -1, 2}, {3, -1, 3}, {4, -1, 8}}, 16, QStringLiteral(": "));
            QString last = w.StationNumber(w.Field(5));
            if (!last.isEmpty() && !IsNotSetText(w.Field(6)))
                last += QStringLiteral("-") + w.Field(6).toString().trimmed();
            // Under the caption of the sheet's column (caption 7, "Outside Forward").
            w.WriteLine(Indent7 + PadTo(w.Caption(7), 16) + QStringLiteral(": ") + last);
        });
        break;
    case 1031:
        w.ForEachStation([&](const QString &label) {
            w.WriteLine(PadTo(label + w.Caption(2) + sep + w.CodeText(1, 0), 40) + w.Caption(3) + sep +
                        w.CodeText(2, 1));
        });
        break;
    default:
        break;
    }
}

} // namespace printfile
