// The text writer of MMC 840-849 and 8480. Layouts: 840 and 846 (a block per port with a station
// number), 841 (one line per item of its single row, the two passcodes masked as every view
// masks them), 845 (the ZUB row and the rows of QOF 1-8, with the captions of sheets 8450 and 8451), 848 (a
// line per entry), 847 (its list mode and a line per entry), 849 (the ZUB card's row and the ports the
// sheet lists) and 8480 (its two lists). 842-844 have none.
//
// A failure (a table or field that cannot be read) ends the section where it happened: the lines
// already written stay, and the run reports the MMC as not written in full. A text longer than its
// column is written whole, and a code whose text number would pass 32767 shows no text; neither
// ends the section.
#include "print/file/Writers840.h"
#include "print/file/WriterFrame.h"

#include "mmc/840/CellSteps.h"
#include "mmc/800/Sheets800.h"
#include "mmc/840/Mmc840Group.h"
#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/window/SheetLayout.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace printfile {

namespace {

// "(" + entry number + 1 right-aligned in 3 + ") ".
QString EntryNumber840(const QVariant &v)
{
    return QStringLiteral("(") + RightAlign(QString::number(v.toInt() + 1), 3) + QStringLiteral(") ");
}

// The rows of a query of the MMC's own table whose port (field 0) the sheet lists (a port of the
// devices its LineType row names, with a station number), each port by its first record, with the
// station line as stored in table 724; `block` writes the rest of the port's block.
void ForEachPort840(WriterFrame &w, const QString &sql, const std::function<void(dao::Recordset &)> &block)
{
    dao::Recordset rs = SystemDb.OpenRecordset(sql, dao::Dynaset);
    FirstRecords first;
    for (; !rs.EOF(); rs.MoveNext()) {
        if (w.StationNumber(rs.Value(0)).isEmpty() || !first.First(rs, {0}) || !w.Lists(rs.Value(0)))
            continue;
        w.WriteLine(WriterFrame::LabelOf(w.StoredStationNumber(rs.Value(0))));
        block(rs);
    }
    rs.Close();
}

// Captions 2 to 8 beside what the sheet's columns 2 to 8 show, two a line.
void Ports840(WriterFrame &w)
{
    const fieldcells::SheetMap map = mmc840::Cells840();
    QList<const fieldcells::Cell *> cells;
    for (int col = 2; col <= 8; ++col)
        cells << map.At(col);
    ForEachPort840(w, QStringLiteral("SELECT * FROM 840 ORDER BY port_no"), [&](dao::Recordset &rs) {
        QStringList values;
        for (const fieldcells::Cell *cell : cells)
            values << mmc840::TextOfRecord(w.Items(), *cell, rs);
        QString line = Indent7;
        for (int i = 0; i < 7; ++i) {
            const int caption = i + 2;
            line += PadTo(w.Caption(caption), 12) + QStringLiteral(": ") + PadTo(values[i], 20);
            if (caption % 2 == 1) {
                w.WriteLine(line);
                line = Indent7;
            }
        }
        w.WriteLine(line);
    });
}

// The versions, the address, the IP assignment, the phone count, the two passcodes and the two access
// settings, each beside the caption of the sheet row that shows it and as that row shows it (the
// sheet's two layouts differ by version in rows, captions, codes and how a version is stored).
void Items841(WriterFrame &w)
{
    dao::Recordset items = OpenItemRows(w.MmcNo);
    const bool record = w.Mmc.RecordCount() > 0;
    if (record)
        w.Mmc.MoveFirst();
    const QList<mmc840::Shown841> shown = mmc840::ShownRows841(record ? &w.Mmc : nullptr, items);
    items.Close();
    for (int field : {0, 1, 2, 3, 4, 10, 14, 15, 16, 17, 18, 19}) {
        const auto row = std::find_if(shown.cbegin(), shown.cend(), [&](const mmc840::Shown841 &s) { return s.field == field; });
        if (row == shown.cend())
            continue;
        w.WriteLine(PadTo(QStringLiteral(" ") + w.Caption(row->caption), 26) + QStringLiteral(": ") + row->text);
    }
}

// The ZUB row with the texts of sheet 8450, then QOF 1 to 8 with those of sheet 8451: each row of the
// unit's sheet that shows a setting, beside the caption of that row (its row + 1) and as the sheet's cell
// shows it. A unit without a row prints as its sheet shows it: the ZUB card nothing set, the base
// station groups "Group off"; a QOF its six rows empty.
void Units845(WriterFrame &w, dao::Recordset &mmc, QString &body)
{
    const auto unit = [&](WriterFrame &texts, const QString &heading, qint16 n, std::initializer_list<int> rows) {
        const bool found = w.FindRow(QStringLiteral("qof_no = ") + QString::number(n));
        const fieldcells::SheetMap cells = mmc840::Cells845(n);
        texts.WriteLine(heading);
        for (int r : rows) {
            const fieldcells::Cell &cell = *cells.At(r);
            QVariantList stored;
            for (int f = cell.field; found && f < cell.field + cell.FieldCount(); ++f)
                stored << mmc.Value(f); // a field the table lacks ends the section
            const QString value = found ? mmc840::TextOf(texts.Items(), cell, stored) : mmc840::FreshText(texts.Items(), cell);
            texts.WriteLine(PadTo(QStringLiteral(" ") + texts.Caption(r + 1), 23) + QStringLiteral(": ") + value);
        }
    };
    {
        WriterFrame zub(mmc, 8450, body, false);
        unit(zub, QStringLiteral("( ZUB ) "), 0, {1, 2, 5, 6, 7, 9, 10, 11, 12});
    }
    WriterFrame qof(mmc, 8451, body, false);
    for (qint16 n = 1; n <= 8; ++n)
        unit(qof, QStringLiteral("( QOF") + QString::number(n) + QStringLiteral(" ) "), n, {1, 2, 3, 4, 5, 6});
}

// The eleven captions beside what the sheet's column of the same number shows, two a line.
void Ports846(WriterFrame &w)
{
    const fieldcells::SheetMap map = mmc840::Cells846();
    ForEachPort840(w, QStringLiteral("SELECT * FROM 846 ORDER BY port_no"), [&](dao::Recordset &rs) {
        w.PrintItemCount = 1;
        QString line = Indent7;
        for (int caption : {2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14}) {
            line += PadTo(w.Caption(caption), 11) + QStringLiteral(": ") +
                    PadTo(mmc840::TextOfRecord(w.Items(), *map.At(caption), rs), 20);
            if (w.PrintItemCount % 2 == 0) {
                w.WriteLine(line);
                line = Indent7;
            }
            ++w.PrintItemCount;
        }
        w.WriteLine(line);
    });
}

// The first record of each entry (field `indexField`) from 0 to count - 1 of a query, by entry: the
// text each cell of `map` shows for it (its column by `at`), keyed by column. An entry without a record
// shows each cell's text of a row without one.
QList<QHash<int, QString>> EntryTexts840(WriterFrame &w, const QString &sql, int indexField, int count,
                                         const fieldcells::SheetMap &map)
{
    QHash<int, QVariantList> entries;
    int last = 0;
    for (const fieldcells::Cell &cell : map.cells)
        last = std::max(last, cell.field + cell.FieldCount());
    ForEachQueryRow(sql, [&](dao::Recordset &rs) {
        const QVariant index = rs.Value(indexField);
        if (!dao::IsNull(index) && index.toInt() >= 0 && index.toInt() < count && !entries.contains(index.toInt()))
            entries.insert(index.toInt(), portsheet::FieldsOf(rs, 0, last));
    });
    QList<QHash<int, QString>> texts;
    for (int e = 0; e < count; ++e) {
        QHash<int, QString> row;
        for (const fieldcells::Cell &cell : map.cells) {
            const auto found = entries.constFind(e);
            row.insert(cell.at, found == entries.cend()
                                    ? mmc840::FreshText(w.Items(), cell)
                                    : mmc840::TextOf(w.Items(), cell, found->mid(cell.field, cell.FieldCount())));
        }
        texts << row;
    }
    return texts;
}

// Every entry the sheet lists (its rows, index 0 to the row count of its layout less 1), by its first
// record, as the sheet's cells show it: an entry without a record code 0 and no address.
void Entries848(WriterFrame &w)
{
    const int count = SheetEntries(848).Count();
    const QList<QHash<int, QString>> entries =
        EntryTexts840(w, QStringLiteral("SELECT * FROM 848 ORDER BY index"), 0, count, mmc840::Cells848());
    for (int e = 0; e < count; ++e)
        w.WriteLine(EntryNumber840(e) + w.Caption(1) + QStringLiteral(": ") + PadTo(entries[e].value(1), 7) + w.Caption(2) +
                    QStringLiteral(": ") + entries[e].value(2));
}

// List 0 (two entries a line) and list 1 (three a line), each under its heading, an empty line
// between them: the entries the sheet lists (index 0 to its last row less 1), by its first record,
// with what the sheet's cells show. An entry of list 0 without a record shows code 0 and no address,
// one of list 1 no hardware address.
void Lists8480(WriterFrame &w)
{
    for (int list = 0; list < 2; ++list) {
        const int count = mmc840::Entries8480(list);
        const QList<QHash<int, QString>> entries = EntryTexts840(
            w, QStringLiteral("SELECT * FROM 8480 WHERE item = ") + QString::number(list) + QStringLiteral(" ORDER BY index"), 1,
            count, mmc840::Cells8480(list));
        w.WriteLine(QStringLiteral("( ") + w.Caption(list + 2) + QStringLiteral(" )"));
        w.Line.clear();
        w.PrintItemCount = 1;
        for (int e = 0; e < count; ++e) {
            if (list == 0)
                w.AddItem(EntryNumber840(e) + w.Caption(1) + QStringLiteral(": ") + PadTo(entries[e].value(1), 5) +
                              PadTo(entries[e].value(2), 20),
                          2);
            else
                w.AddItem(EntryNumber840(e) + PadTo(entries[e].value(3), 20), 3);
        }
        w.FlushLine();
        if (list == 0)
            w.WriteLine(QString());
    }
}

// The list mode the sheet's group selector shows, as the sheet's heading shows it, then a line for each
// entry (the sheet's columns 1 to 8): its number, and each row's caption beside what the entry's cell
// shows (without a record: a record's cells not set).
void Entries847(WriterFrame &w)
{
    const bool record = w.Mmc.RecordCount() > 0;
    const QStringList modes = mmc840::ListModes847(w.Items());
    const int mode = mmc840::ListModeShown847(record, record ? w.Field(0) : QVariant(), int(modes.size()));
    w.WriteLine(QStringLiteral("( ") + w.Caption(301) + QStringLiteral(" : ") + modes.value(mode) + QStringLiteral(" )"));
    for (int entry = 1; entry <= 8; ++entry) {
        QString line = QStringLiteral("(") + RightAlign(QString::number(entry), 2) + QStringLiteral(") ");
        for (const fieldcells::Cell &cell : mmc840::Cells847(entry).cells)
            line += PadTo(w.Caption(cell.at + 8) + QStringLiteral(": ") +
                              (record ? mmc840::TextOfRecord(w.Items(), cell, w.Mmc) : mmc840::FreshText(w.Items(), cell)),
                          24);
        w.WriteLine(line);
    }
}

// The rows the 849 sheet shows in each tenant its selector offers (one on the models that hide it),
// under the tenant's heading where it offers two: the ZUB card's row (port 0) and the ports it lists
// (SetPortRows), each by its port's first record, with what the sheet's cells show beside their
// captions (a port without a record, or a table without records: a row without one).
void Ports849(WriterFrame &w)
{
    const fieldcells::SheetMap map = mmc840::Cells849();
    const int tenants = OffersTenantSelector(849, sheets800::LayoutRowsOf(849).tenantSelector) ? 2 : 1;
    for (int t = 0; t < tenants; ++t) {
        if (tenants > 1)
            w.WriteLine(w.TenantHeading(t));
        const std::optional<QList<int>> &listed = w.PortRows(t);
        for (int port : listed ? *listed : QList<int>{0}) {
            const bool found = w.FindRow(QStringLiteral("port_no = ") + QString::number(port));
            QString line = WriterFrame::LabelOf(port == 0 ? QStringLiteral("ZUB") : w.StationNumber(port, 2 + t));
            for (const fieldcells::Cell &cell : map.cells)
                if (fieldcells::Applies(cell))
                    line += w.Caption(2 * cell.at) + QStringLiteral(" ") + w.Caption(2 * cell.at + 1) + QStringLiteral(": ") +
                            PadTo(found ? mmc840::TextOfRecord(w.Items(), cell, w.Mmc) : mmc840::FreshText(w.Items(), cell), 14);
            w.WriteLine(line);
        }
    }
}

} // namespace

void PrintFileDataOfMmc_840(dao::Recordset &mmc, qint16 mmcNo, QString &body)
{
    WriterFrame w(mmc, mmcNo, body);
    if (mmc.RecordCount() > 0) { // 841, 845, 847 and 849 are written for an empty table too
        mmc.MoveLast();
        mmc.MoveFirst();
    }
    switch (mmcNo) {
    case 840: Ports840(w); break;
    case 841: Items841(w); break;
    case 845: Units845(w, mmc, body); break;
    case 846: Ports846(w); break;
    case 847: Entries847(w); break;
    case 848: Entries848(w); break;
    case 849: Ports849(w); break;
    case 8480: Lists8480(w); break;
    default: break;
    }
}

} // namespace printfile
