// The text writer of MMC 110-119, 1101 and 1151, one row (or several) per port (field 0).
//
//   110, 1101  every further field a code, captioned by captions 2k + 2 and 2k + 3 (a column the sheet
//              hides on the system is left out)
//   111   1 a number shown + 1              114  1-6 numbers shown + 1
// The codes and numbers of 110, 1101, 111, 114 and 119 print as their sheets show them (the sheets'
// value columns, mmc/110/SheetColumns.h): a field not set as the column's default.
//   112   port_no; alarm_no 0-2; 2 kind code; 3 hour; 4 minute; 5 message
//   115   1 message number (Null, 255, 0: none) with the text the sheet shows (table 715, else the
//         default text); 2-6 time/date texts, those the sheet shows on the model (mmc110::Cells115)
//   1151  as 115; from field 8 on the station's own messages (models 30-37, mmc110::OwnMessageCell)
//   117   port_no; msg_no; 1 message number shown + 1; 3 text; the messages of the sheet's rows
//   118   port_no; grp_no 0-4; 3 group text; member port and text in 4/5, 6/7, 8/9, 10/11, under the
//         sheet's captions (the cells of mmc110::Cells117)
// 117 and 118 print the stations their sheets list (those enabled in table 611 or 612).
//   119   1-3 codes
// 113 and 116 print nothing.
#include "print/file/WriterFrame.h"
#include "print/file/Writers.h"

#include "mmc/110/Mmc110Group.h"
#include "mmc/110/SheetColumns.h"
#include "mmc/common/PortSheet.h"
#include "platform/runtime/RuntimeError.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/Globals.h"

#include <QSet>

namespace printfile {

QString ShownCell110(WriterFrame &w, const fieldcells::Cell &cell)
{
    if (cell.kind == fieldcells::Kind::Text)
        return w.TextOf(cell.field);
    return mmc110::ShownText(w.Items(), cell, w.Field(cell.field));
}

namespace {

const QString Colon110 = QStringLiteral(" : ");
// The tags of the six value columns of 114.
constexpr int Column114 = 10;
// The tags of the three code columns of 119.
constexpr int Column119 = 20;

// Field k of a row as column k + 1 of the sheet shows it.
QString Shown110(WriterFrame &w, const fieldcells::SheetMap &columns, int field)
{
    for (const fieldcells::Cell &column : columns.cells)
        if (column.field == field)
            return ShownCell110(w, column);
    return QString();
}

void CodeFields110(WriterFrame &w)
{
    const fieldcells::SheetMap columns = mmc110::OptionColumns(w.MmcNo, 2, w.Mmc.FieldCount(), &w.Defaults());
    w.ForEachStation([&](const QString &label) {
        w.WriteLine(label);
        w.Line.clear();
        const int fields = w.Mmc.FieldCount();
        for (int k = 1; k < fields; ++k) {
            // A field whose column the sheet hides on this system is left out, as one without a caption.
            const QString first = w.Caption(2 * k + 2);
            if (first.isEmpty() || mmc110::OptionColumnHidden(w.MmcNo, k + 1))
                continue;
            const QString name = PadTo(first + QStringLiteral("_") + w.Caption(2 * k + 3), 20) + Colon110;
            w.Line = k % 2 == 1 ? Indent7 + name : PadTo(w.Line, 40) + name;
            w.Line += Shown110(w, columns, k);
            if (k % 2 == 0) {
                w.WriteLine(w.Line);
                w.Line.clear();
            }
        }
        w.FlushLine();
    });
}

// An hour or a minute of an alarm as its cell shows it, in two digits; two blanks for an empty cell.
QString AlarmTimePart(const QString &shown)
{
    return shown.isEmpty() ? QStringLiteral("  ") : TwoDigits(shown.toInt());
}

// The alarms of every port that has rows in table 112, each field as the alarm's cell on the sheet
// shows it (an alarm without a record as the cells of a port without one); the alarms the sheet shows
// on the model.
void Alarms112(WriterFrame &w)
{
    QList<QList<fieldcells::Cell>> cells;
    for (int a = 0; a <= mmc110::LastAlarm(); ++a)
        cells.append(mmc110::AlarmColumns(w.Items(), a));
    for (int port : DistinctPorts(QStringLiteral("SELECT * FROM 112 ORDER BY port_no"))) {
        const QString label = w.StationLabel(port);
        if (label.isEmpty() || !w.Lists(port))
            continue;
        dao::Recordset alarms =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 112 WHERE port_no = ") + QString::number(port), dao::Dynaset);
        for (int a = 0; a < cells.size(); ++a) {
            alarms.FindFirst(QStringLiteral("alarm_no = ") + QString::number(a));
            const bool found = !alarms.NoMatch();
            const auto shown = [&](const fieldcells::Cell &cell) {
                return found ? mmc110::ShownText(w.Items(), cell, alarms.Value(cell.field)) : mmc110::FreshText(cell);
            };
            const fieldcells::Cell &kind = cells[a][0];
            const fieldcells::Cell &hour = cells[a][1];
            const fieldcells::Cell &minute = cells[a][2];
            const fieldcells::Cell &text = cells[a][3];
            // The text trimmed, then blanks up to the column's bytes counted on the stored text.
            QString message(text.size, QLatin1Char(' '));
            if (found && !IsNotSetText(alarms.Value(text.field))) {
                const QString stored = alarms.Value(text.field).toString();
                message = stored.trimmed() + QString(qMax(0, text.size - int(stored.size())), QLatin1Char(' '));
            }
            w.WriteLine((a == 0 ? label : Indent7) + w.LangText(8125 + a) + Colon110 +
                        PadTo(w.Caption(13) + QStringLiteral("(") + shown(kind) + QStringLiteral(")"), 15) + w.LangText(8490) +
                        QStringLiteral("(") + AlarmTimePart(shown(hour)) + QStringLiteral(":") + AlarmTimePart(shown(minute)) +
                        QStringLiteral(")") + QStringLiteral("     ") + w.Caption(11) + QStringLiteral("(") + message +
                        QStringLiteral(")"));
        }
        alarms.Close();
    }
}

// An item is a cell of its own, so that a number never touches the next station's label.
void Numbers111(WriterFrame &w)
{
    const fieldcells::SheetMap columns = mmc110::ValueSheetMap(111, 2, 2, w.Items(), w.Defaults());
    w.ForEachStation([&](const QString &label) { w.AddItem(PadTo(label + RightAlign(Shown110(w, columns, 1), 4), 11), 7); });
    w.FlushLine();
}

// The six values of a station under the captions the sheet heads them with: "Volume" over ring, speaker
// and handset, "Recall Timer (s)" over hold, transfer and camp-on; each caption with its value a column
// of its own, so that they line up from station to station.
void Numbers114(WriterFrame &w)
{
    const fieldcells::SheetMap columns = mmc110::ValueSheetMap(114, 2, 7, w.Items(), w.Defaults());
    w.ForEachStation([&](const QString &label) {
        for (int first : {1, 4}) {
            QString line = (first == 1 ? label : Indent7) + PadTo(w.Caption(2 * first + 2), 6, Column114);
            for (int k = first; k < first + 3; ++k)
                line += PadTo(w.Caption(2 * k + 3) + QStringLiteral(":") + Shown110(w, columns, k), 6, Column114 + k);
            w.WriteLine(line);
        }
    });
}

// MMC 115 and 1151: the message of each station, with the text its sheet shows in tenant 1, and the
// time/date entries its sheet shows on the model (mmc110::Cells115).
void Messages115(WriterFrame &w)
{
    const fieldcells::SheetMap cells = mmc110::Cells115(w.MmcNo);
    const fieldcells::Cell &numberCell = cells.cells.front();
    dao::Recordset messages = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 715"), dao::Dynaset);
    w.ForEachStation([&](const QString &label) {
        const QVariant number = w.Field(numberCell.field);
        QString part;
        if (fieldcells::IsNotSet(numberCell, {number}) || number.toInt() == 0) {
            part = w.LangText(10000);
        } else {
            const int n = number.toInt();
            QString text;
            if (const std::optional<fieldcells::Cell> own = mmc110::OwnMessageCell(w.MmcNo, n)) {
                // A message number beyond the row's fields has no text.
                if (own->field < w.Mmc.FieldCount())
                    text = IsNotSetText(w.Field(own->field)) ? w.LangText(10000) : w.TextOf(own->field);
            } else {
                text = mmc110::MessageText(messages, 0, n).trimmed();
                if (text.isEmpty())
                    text = w.LangText(10000);
            }
            part = PadTo(TwoDigits(n), 4) + w.LangText(8317) + Colon110 + text;
        }
        w.WriteLine(label + w.LangText(8676) + QStringLiteral(": ") + part);
        // The entries the sheet shows on the model, each as stored; none, no line.
        QString times;
        int k = 0;
        for (const fieldcells::Cell &entry : cells.cells) {
            if (entry.kind != fieldcells::Kind::TimeOrDate)
                continue;
            ++k;
            if (!fieldcells::Applies(entry))
                continue;
            const QVariant v = w.Field(entry.field);
            times += QStringLiteral("(") + QString::number(k) + QStringLiteral(")") +
                     (IsNotSetText(v) ? QString(entry.size, QLatin1Char(' ')) : v.toString()) + QStringLiteral(" ");
        }
        if (!times.isEmpty())
            w.WriteLine(Indent7 + QStringLiteral("Time/Date: ") + times);
    });
    messages.Close();
}

// The ports of the stations the 117 or 118 sheet lists in tenant 1 (each the port of the number's first
// 724 row, as the sheet finds it).
QSet<int> EnabledPorts(qint16 mmc)
{
    // A file without the table of enabled stations lists none, as the sheet's selector.
    QSet<int> ports;
    runtime::SkipOnError([&] {
        for (const QString &station :
             mmc110::EnabledStations(mmc, 0, SheetStations(mmc, 0).value_or(QStringList())).value_or(QStringList()))
            if (const std::optional<qint16> port = portsheet::PortOfStation(station, 0))
                ports.insert(*port);
    });
    return ports;
}

// The messages the sheet shows of each station it lists: one a row, message n by the station's first
// record of that number.
void Messages117(WriterFrame &w)
{
    const fieldcells::Cell textCell = mmc110::Cells117(117).cells.front();
    const QSet<int> listed = EnabledPorts(117);
    const int rows = SheetEntries(117).Count();
    for (int port : DistinctPorts(QStringLiteral("SELECT * FROM 117 ORDER BY port_no"))) {
        const QString label = w.StationLabel(port);
        if (label.isEmpty() || !listed.contains(port))
            continue;
        dao::Recordset rs =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 117 WHERE port_no = ") + QString::number(port), dao::Dynaset);
        if (rs.RecordCount() == 0) {
            w.WriteLine(label + w.LangText(10000));
            rs.Close();
            continue;
        }
        w.WriteLine(label);
        QString line;
        int c = 1;
        for (int number = 0; number < rows; ++number) {
            rs.FindFirst(QStringLiteral("msg_no = ") + QString::number(number));
            if (rs.NoMatch())
                continue;
            if (c % 3 == 1)
                line = Indent7;
            const QVariant text = rs.Value(textCell.field);
            line += PadTo(TwoDigits(number + 1) + Colon110 + (IsNotSetText(text) ? w.LangText(10000) : text.toString().trimmed()),
                          25);
            if (c % 3 == 0) {
                w.WriteLine(line);
                line.clear();
            }
            ++c;
        }
        if (!line.isEmpty())
            w.WriteLine(line);
        rs.Close();
    }
}

// The groups of each station the sheet lists.
void Groups118(WriterFrame &w)
{
    const fieldcells::SheetMap cells = mmc110::Cells117(118);
    const fieldcells::Cell &nameCell = cells.cells.front();
    const QSet<int> listed = EnabledPorts(118);
    for (int port : DistinctPorts(QStringLiteral("SELECT * FROM 118 ORDER BY port_no"))) {
        const QString label = w.StationLabel(port);
        if (label.isEmpty() || !listed.contains(port))
            continue;
        w.WriteLine(label);
        dao::Recordset rs =
            SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 118 WHERE port_no = ") + QString::number(port), dao::Dynaset);
        for (int g = 0; g <= 4; ++g) {
            if (rs.RecordCount() == 0)
                break;
            rs.FindFirst(QStringLiteral("grp_no = ") + QString::number(g));
            if (rs.NoMatch())
                continue;
            const QVariant groupText = rs.Value(nameCell.field);
            // Under the sheet's captions ("Group", "Group Name", "Member 1"); a member's station as the
            // sheet shows it (its number in tenant 1, none for a port without one).
            w.WriteLine(Indent7 + w.Caption(0) + Colon110 + QString::number(g + 1) + QStringLiteral("   ") +
                        w.Caption(nameCell.at) + Colon110 +
                        (IsNotSetText(groupText) ? w.LangText(10000) : groupText.toString().trimmed()));
            QString line = Indent7;
            for (int j = 1; j <= 4; ++j) {
                const fieldcells::Cell *stationCell = cells.At(2 * j);
                const fieldcells::Cell *textCell = cells.At(2 * j + 1);
                const QString station = portsheet::StationOfPort(rs.Value(stationCell->field), 0).trimmed();
                const QString text = TrimmedText(rs.Value(textCell->field));
                QString value = station.isEmpty() || text.isEmpty() ? station + text : station + QStringLiteral("-") + text;
                if (value.isEmpty())
                    value = w.LangText(10000);
                line += PadTo(w.Caption(stationCell->at) + Colon110 + value, 35);
                if (j % 2 == 0) {
                    w.WriteLine(line);
                    line = Indent7;
                }
            }
        }
        rs.Close();
    }
}

// Each code under the whole caption its column has on the sheet, as the sheet shows it.
void Codes119(WriterFrame &w)
{
    // Every model of country 1 gets three items.
    const int items = CountryCode == 1 ? 3 : 1;
    const fieldcells::SheetMap columns = mmc110::ValueSheetMap(119, 2, items + 1, w.Items(), w.Defaults());
    w.ForEachStation([&](const QString &label) {
        QString line = label;
        for (int k = 1; k <= items; ++k)
            line += PadTo(w.Caption(k + 1) + QStringLiteral(": ") + Shown110(w, columns, k), 20, Column119 + k);
        w.WriteLine(line);
    });
}

} // namespace

void PrintFileDataOfMmc_110(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    switch (mmcNo) {
    case 110:
    case 1101: CodeFields110(w); break;
    case 111: Numbers111(w); break;
    case 112: Alarms112(w); break;
    case 114: Numbers114(w); break;
    case 115:
    case 1151: Messages115(w); break;
    case 117: Messages117(w); break;
    case 118: Groups118(w); break;
    case 119: Codes119(w); break;
    default: break;
    }
}

} // namespace printfile
