// The text writer of MMC 100-109, 1021, 1022 and 1031: station data, one row per port (field 0).
//
//   100, 103  field 1 code             104  field 1 the station's name
//   102   1-5 destination ports; 6/7, 8/9, 10/11, 12/13 destination port and digits; 14 code; the
//         entries the sheet shows on the system
//   105   port_no, several rows a port; 2 speed-dial entry; 3 name; 4 destination port; 5 digits; the
//         entries the sheet lists (mmc100::SpeedDialEntries), each by its first record
//   109   1, 2, 3 codes (item texts of code, code + 2, code + 4), as the sheet shows them
//   1021, 1022, 1031  the cells of their sheets (mmc100::Cells1021): 1021 the code and four
//         destinations with their digits; 1022 the code, four destinations, a fifth with its digits;
//         1031 two codes
// 101, 106, 107 and 108 print nothing (101 holds passcodes).
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/100/Mmc100Group.h"
#include "shell/common/Globals.h"

#include <QList>
#include <QPair>

#include <optional>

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
        const QString value =
            d.digitsField < 0 ? w.StationNumber(w.Field(d.portField)) : w.DestinationWithDigits(d.portField, d.digitsField);
        w.WriteLine(Indent7 + PadTo(label, width) + separator + value);
    }
}

// What coded cell `column` of a 1021, 1022 or 1031 sheet shows of the current row ("" when the sheet
// has no such cell), its caption the column's.
QString CodeInColumn(WriterFrame &w, const fieldcells::SheetMap &sheet, int column)
{
    const fieldcells::Cell *cell = sheet.At(column);
    return cell ? w.CodeText(cell->field, fieldcells::NotSetCode(*cell)) : QString();
}

// The destination of port cell `column` of a 1021 or 1022 sheet: the port's field and the field of the
// digits cell right of it (-1 when that is no digits cell), labelled by item text `labelCode`.
std::optional<Destination> DestinationAt(const fieldcells::SheetMap &sheet, int column, int labelCode)
{
    const fieldcells::Cell *port = sheet.At(column);
    if (!port || port->kind != fieldcells::Kind::Port)
        return std::nullopt;
    const fieldcells::Cell *digits = sheet.At(column + 1);
    return Destination{port->field, digits && digits->kind == fieldcells::Kind::Text ? digits->field : -1, labelCode};
}

// "       label : value" for the port cells `columns` (column, label item code) of a 1021 or 1022 sheet.
void DestinationColumns(WriterFrame &w, const fieldcells::SheetMap &sheet, std::initializer_list<QPair<int, int>> columns,
                        int width, const QString &separator)
{
    for (const auto &[column, labelCode] : columns)
        if (const std::optional<Destination> d = DestinationAt(sheet, column, labelCode))
            DestinationLines(w, {*d}, width, separator);
}

// Per station the forward sheets 1021 and 1022 (the forward type, then the destinations in the columns
// of the sheet), and 1031 (its two settings), each value from the cell of the sheet that shows it.
void Forwards1021(WriterFrame &w, const fieldcells::SheetMap &sheet)
{
    const QString sep = QStringLiteral(" : ");
    switch (sheet.mmc) {
    case 1021:
        w.ForEachStation([&](const QString &label) {
            w.WriteLine(label + w.Caption(2) + sep + CodeInColumn(w, sheet, 2));
            DestinationColumns(w, sheet, {{3, 1}, {5, 2}, {7, 3}, {9, 5}}, 20, sep);
        });
        break;
    case 1022:
        w.ForEachStation([&](const QString &label) {
            w.WriteLine(label + PadTo(w.Caption(2), 16) + QStringLiteral(": ") + CodeInColumn(w, sheet, 2));
            DestinationColumns(w, sheet, {{3, 1}, {4, 2}, {5, 3}, {6, 8}}, 16, QStringLiteral(": "));
            // The destination of column 7 with its digits, under the column's caption ("Outside Forward"),
            // the digits only beside a station number.
            QString last;
            if (const std::optional<Destination> d = DestinationAt(sheet, 7, 0)) {
                last = w.StationNumber(w.Field(d->portField));
                if (!last.isEmpty() && d->digitsField >= 0 && !IsNotSetText(w.Field(d->digitsField)))
                    last += QStringLiteral("-") + w.Field(d->digitsField).toString().trimmed();
            }
            w.WriteLine(Indent7 + PadTo(w.Caption(7), 16) + QStringLiteral(": ") + last);
        });
        break;
    default: // 1031
        w.ForEachStation([&](const QString &label) {
            w.WriteLine(PadTo(label + w.Caption(2) + sep + CodeInColumn(w, sheet, 2), 40) + w.Caption(3) + sep +
                        CodeInColumn(w, sheet, 3));
        });
        break;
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
        dao::Recordset rs =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 105 WHERE port_no = ") + QString::number(port), dao::Dynaset);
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
            w.WriteLine((first ? label : Indent7) + TwoDigits(entry) + QStringLiteral(" : (") + PadTo(TrimmedText(name), 11) +
                        QStringLiteral(")    ") + w.Caption(3) + QStringLiteral("(") + PadTo(number, 29) + QStringLiteral(")"));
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
            w.WriteLine(label + w.Caption(2) + sep + w.CodeText(14, 0, 0, mmc100::TypeCodes102()));
            // The entries the sheet shows on the system; an outside forward under the caption of its
            // column ("Outside Forward 2").
            for (const Destination &d : {Destination{1, -1, 1}, {2, -1, 2}, {3, -1, 3}, {4, -1, 5}, {5, -1, 7}})
                if (mmc100::Shows102Entry(d.portField))
                    DestinationLines(w, {d}, 20, sep);
            for (int port : {6, 8, 10, 12})
                if (mmc100::Shows102Entry(port) && !w.Caption(mmc100::Column102(port)).isEmpty())
                    w.WriteLine(Indent7 + PadTo(w.Caption(mmc100::Column102(port)), 20) + sep +
                                w.DestinationWithDigits(port, port + 1));
        });
        break;
    case 105: SpeedDials105(w); break;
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
    case 1022:
    case 1031:
        if (const fieldcells::SheetMap *sheet = mmc100::Cells1021(mmcNo))
            Forwards1021(w, *sheet);
        break;
    default: break;
    }
}

} // namespace printfile
