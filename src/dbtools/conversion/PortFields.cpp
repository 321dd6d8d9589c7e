// Port-field renumbering and the copies of restructured tables.
#include "dbtools/conversion/PortFields.h"

#include "dbtools/conversion/ConvRun.h"

namespace conversion {

// A result of 176 comes from cabinet 0, slot 8, the place the card already has; RenumberField
// takes that number as a sign that nothing has to move.
qint16 CardPortBase(const CardMove &move)
{
    // The byte 255 marks an unset part of a move, so one such byte is enough to give NoPort. The
    // test must come first, or 255 would go into the sum and give an ordinary looking number.
    if (move.cardId == 255 || move.cabinet == 255 || move.slot == 255)
        return NoPort;
    // Slots 0 to 2 are 32 ports wide and the later ones 16. Both formulas give 96 for slot 3, so
    // the ranges join without a gap: slot 2 starts at 64, slot 3 at 96, slot 4 at 112. Cabinet 3,
    // slot 4 is therefore 600 + 112 = 712.
    const int slotBase = move.slot < 3 ? move.slot * 32 : move.slot * 16 + 48;
    return static_cast<qint16>(move.cabinet * 200 + slotBase);
}

namespace lp {

// The port fields of one table: positions to examine, as conv_db and the fixed MMCs give them.
struct PortFieldSet {
    bool found = false;
    QList<int> fields;
};

// The conv_db row is looked for before the fixed ranges apply, so even 601, 603 and 604 get no
// fields when conv_db has no row for them.
PortFieldSet PortFieldsOf(ConvRun &run, qint16 mmc, int fieldCount)
{
    PortFieldSet set;
    dao::Recordset row =
        run.sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM conv_db WHERE mmc_no = ") + QString::number(mmc));
    if (row.EOF())
        return set;
    set.found = true;
    if (mmc == 601 || mmc == 603 || mmc == 604) {
        // Fixed ranges, every field a port; a target of another shape ends them at its last field.
        const int first = mmc == 601 ? 6 : 2;
        // The cut at fieldCount - 1 keeps a narrower table readable: 601 in a table of 40 fields
        // ends at field 39 instead of 54.
        const int last = std::min(mmc == 601 ? 54 : 100, fieldCount - 1);
        for (int i = first; i <= last; ++i)
            set.fields.append(i);
        return set;
    }
    const QVariant firstValue = row.Value(1);
    const QVariant lastValue = row.Value(2);
    // A row without both limits stops the run here, because a NULL read as 0 would quietly examine
    // the wrong fields.
    if (dao::IsNull(firstValue) || dao::IsNull(lastValue))
        run.Fail(mmc, QStringLiteral("port fields"), QStringLiteral("conv_db holds no field range"));
    const int first = firstValue.toInt();
    const int last = lastValue.toInt();
    const QString flags = row.Value(3).toString();
    for (int i = first; i <= last; ++i) {
        // The flags are indexed by the field number itself, not by the distance from `first`. With
        // the range 2 to 4 and the flags "00101", fields 2 and 4 are taken and field 3 is not.
        // Fields beyond the end of the flags count as unmarked.
        if (i < 0 || i >= flags.size() || flags.at(i) != QLatin1Char('1'))
            continue;
        // Unlike the fixed ranges, a marked field the table lacks is not cut off but fails the
        // run, since conv_db and the table then disagree about the layout.
        if (i >= fieldCount)
            run.Fail(mmc, QStringLiteral("port fields"),
                     QStringLiteral("conv_db marks field %1, the table has %2").arg(i).arg(fieldCount));
        set.fields.append(i);
    }
    return set;
}

// Where the port map sends one value: blocks in order, each seeing what the one before made of it.
int MapPort(const PortRenumbering &blocks, int value)
{
    for (const PortBlock &b : blocks) {
        // A block whose last old offset is below 1 is treated as empty and skipped.
        if (b.OldLastOffset < 1)
            continue;
        const int k = value - b.OldFirstPort;
        if (k < 0 || k > b.OldLastOffset)
            continue;
        // Both last offsets are inclusive. With old 200, new 600, last old offset 79 and last new
        // offset 63, port 263 becomes 663 and port 264 becomes NoPort. The loop goes on with the
        // result, so a later block whose old range contains 663 would move it again; changing the
        // block order can change the outcome.
        value = k <= b.NewLastOffset ? b.NewFirstPort + k : NoPort;
    }
    return value;
}

void SetField(dao::Recordset &rs, int field, int value)
{
    rs.Edit();
    rs.SetValue(field, value);
    rs.Update();
}

// Works on one field over all rows: first the port map, then, if asked for, the move of the ports
// 176 to 191. The second pass reads the values the first one has left, so the two must stay in
// this order.
void RenumberField(ConvRun &run, dao::Recordset &rs, int field, qint16 base, qint16 extraFlag)
{
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
        const QVariant v = rs.Value(field);
        if (dao::IsNull(v))
            continue;
        const int old = v.toInt();
        const int now = MapPort(run.ports, old);
        // Rows whose value the map leaves alone are not written at all.
        if (now != old)
            SetField(rs, field, now);
    }
    // A flag other than -1 asks for the port map only, and base 176 would move each port onto
    // itself. With that base the code below would even delete the rows it is about to move, so the
    // return must stay ahead of it.
    if (extraFlag != -1 || base == 176)
        return;
    const QString name = rs.Fields(field).Name();
    const bool isPortNo = name.compare(QLatin1String("port_no"), Qt::CaseInsensitive) == 0;
    if (base == NoPort) {
        for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
            const QVariant v = rs.Value(field);
            if (dao::IsNull(v) || v.toInt() < 176 || v.toInt() > 191)
                continue;
            // A row keyed by a port that no longer exists has nothing to describe and is deleted.
            // In other fields the port is just a reference, so the row survives with NoPort.
            if (isPortNo)
                rs.Delete();
            else
                SetField(rs, field, NoPort);
        }
        return;
    }
    // The card's ports take their new numbers; a row keyed by one of those numbers gives way.
    if (isPortNo && field == 0) {
        for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
            const QVariant v = rs.Value(field);
            if (!dao::IsNull(v) && v.toInt() >= base && v.toInt() <= base + 15)
                rs.Delete();
        }
    }
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
        const QVariant v = rs.Value(field);
        if (dao::IsNull(v) || v.toInt() < 176 || v.toInt() > 191)
            continue;
        // The offset within the card is kept: with base 376, port 180 becomes 376 + 180 - 176 =
        // 380.
        SetField(rs, field, base + v.toInt() - 176);
    }
}

} // namespace lp

void RenumberPortFields(ConvRun &run, qint16 mmc_no, qint16 base, qint16 extra_flag)
{
    const QString step = QStringLiteral("port renumbering");
    RunStep(run, mmc_no, step, [&] {
        const QString table = QString::number(mmc_no);
        dao::Recordset probe = run.sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM conv_db WHERE mmc_no = ") + table);
        // An MMC without a conv_db row ends here, before its target table is opened, so such a
        // table need not exist.
        if (probe.EOF())
            return;
        probe.Close();
        dao::Recordset rs = run.target.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        // The fields are worked out before the test for rows, so a faulty conv_db range is
        // reported even when the table is empty.
        const lp::PortFieldSet set = lp::PortFieldsOf(run, mmc_no, rs.FieldCount());
        if (rs.EOF())
            return;
        for (int field : set.fields)
            lp::RenumberField(run, rs, field, base, extra_flag);
    });
}

namespace lp {

// One line of a field map: target field `target` takes source field `source`, through `recode`.
enum class Recode { Copy, Zero, Fwd1021, HighPart, LowByte };
// A negative `source` means that no source field is read; it is used together with Recode::Zero.
struct FieldMapLine {
    int target;
    int source;
    Recode recode = Recode::Copy;
};

// Each pair is written target first, then source: {3, 2} fills target field 3 from source field 2.
QList<FieldMapLine> Lines(std::initializer_list<std::pair<int, int>> pairs)
{
    QList<FieldMapLine> lines;
    for (const auto &p : pairs)
        lines.append({p.first, p.second, Recode::Copy});
    return lines;
}

// Maps a run of neighbouring fields: Span(12, 10, 4) fills targets 12 to 15 from sources 10 to 13.
QList<FieldMapLine> Span(int firstTarget, int firstSource, int count)
{
    QList<FieldMapLine> lines;
    for (int i = 0; i < count; ++i)
        lines.append({firstTarget + i, firstSource + i, Recode::Copy});
    return lines;
}

// The field maps of the MMCs that are not copied field for field.
QList<FieldMapLine> FieldMap(qint16 mmc)
{
    switch (mmc) {
    case 1021: {
        // Targets 2, 4, 6 and 8 are absent, so the copy sets no value in them. Sources 4 and 5
        // also change their order.
        QList<FieldMapLine> m = Lines({{0, 0}, {1, 1}, {3, 2}, {5, 3}, {7, 5}, {9, 4}});
        m.append({10, 14, Recode::Fwd1021});
        return m;
    }
    case 8311: {
        QList<FieldMapLine> m = Span(0, 0, 15);
        m.append({15, 17, Recode::Copy});
        return m;
    }
    case 8321: {
        QList<FieldMapLine> m = Lines({{0, 0}});
        m.append({1, -1, Recode::Zero});
        m += Lines({{2, 2}, {3, 5}, {4, 3}, {5, 4}});
        m += Span(6, 6, 4);
        return m;
    }
    case 8341: {
        QList<FieldMapLine> m =
            Lines({{0, 2}, {1, 1}, {2, 4}, {3, 6}, {4, 7}, {5, 8}, {6, 25}, {7, 9}, {8, 19}, {9, 20}, {10, 21}, {13, 23}});
        // Source fields 14 and 15 each hold two values in one number; the high and low bytes go to
        // separate target fields, 14 and 15 for the first and 16 and 17 for the second.
        m.append({14, 14, Recode::HighPart});
        m.append({15, 14, Recode::LowByte});
        m.append({16, 15, Recode::HighPart});
        m.append({17, 15, Recode::LowByte});
        return m;
    }
    case 8351: {
        QList<FieldMapLine> m = Span(0, 0, 8);
        m += Lines({{9, 8}});
        m += Span(12, 10, 4);
        m += Lines({{16, 16}, {17, 19}, {19, 17}, {24, 18}});
        return m;
    }
    case 8361: {
        QList<FieldMapLine> m = Lines({{0, 2}, {2, 3}, {3, 20}});
        m += Span(4, 4, 5);
        // Two groups change places here: sources 12 to 15 go to targets 9 to 12, and sources 9 to
        // 11 follow at 13 to 15.
        m += Span(9, 12, 4);
        m += Span(13, 9, 3);
        m += Lines({{16, 17}, {17, 21}});
        return m;
    }
    default: return {};
    }
}

// The MMCs copied field for field; all but 8301 leave out a source field named "reserved".
bool FieldForField(qint16 mmc)
{
    switch (mmc) {
    case 1031:
    case 1081:
    case 1151:
    case 2021:
    case 3141:
    case 8071:
    case 8201:
    case 8202:
    case 8301: return true;
    default: return false;
    }
}

QVariant Recoded(Recode recode, const QVariant &v)
{
    switch (recode) {
    case Recode::Copy: return v;
    case Recode::Zero: return 0;
    case Recode::Fwd1021:
        if (!dao::IsNull(v)) {
            // These codes are renumbered in one step: 5 becomes 6, 6 becomes 0 and 7 becomes 5.
            // Applied one after another to the same value they would chain, 7 ending as 0. Other
            // codes stay as they are.
            switch (v.toInt()) {
            case 5: return 6;
            case 6: return 0;
            case 7: return 5;
            default: break;
            }
        }
        return v;
    case Recode::HighPart:
        if (dao::IsNull(v))
            return v;
        // The cast to 16 bits comes before the division, so the high byte keeps its sign: 4660
        // (0x1234) gives 18, while 65280 (0xFF00) gives -1. The low byte, by contrast, is always 0
        // to 255.
        return static_cast<qint16>(v.toInt() & 0xFF00) / 256;
    case Recode::LowByte:
        if (dao::IsNull(v))
            return v;
        return v.toInt() & 255;
    }
    return v;
}

QStringList Remarks(qint16 mmc)
{
    switch (mmc) {
    case 1021: return {QStringLiteral("So [External Forward] doesn't conversion and deleted.")};
    case 8202:
        return {QStringLiteral("So You must input value of the [Signal G/W],[IP Type] fields "),
                QStringLiteral("before upload to system.")};
    case 8301:
        return {QStringLiteral("So You must input value of the [IP Type],[Public IP] fields "),
                QStringLiteral("before upload to system.")};
    case 8311:
        return {QStringLiteral("So [FAX Count],[CLIP Table],[VOIP Mode] items are deleted and "),
                QStringLiteral("you must input value of the [Reset],[Public IP] fields "),
                QStringLiteral("before upload to system.")};
    case 8341:
    case 8351:
    case 8361:
        return {QStringLiteral("So you must check about the value of each field"), QStringLiteral("before upload to system.")};
    default: return {};
    }
}

} // namespace lp

bool IsRestructuredMmc(qint16 mmc_no)
{
    // Both lists decide the answer, so an MMC added to FieldForField or FieldMap is recognised
    // here without a further change.
    return lp::FieldForField(mmc_no) || !lp::FieldMap(mmc_no).isEmpty();
}

void CopyRestructuredTable(ConvRun &run, qint16 mmc_no, qint16 base, qint16 extra_flag, QString &text)
{
    const QString table = QString::number(mmc_no);
    // Dropping the last digit gives the older table: 8341 is filled from 834.
    const QString sourceTable = QString::number(mmc_no / 10);
    bool sourceHadRows = false;
    RunStep(run, mmc_no, QStringLiteral("restructured copy"), [&] {
        dao::Recordset target = run.target.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        if (!target.EOF())
            run.target.Execute(QStringLiteral("DELETE * FROM ") + table);
        NeedSourceTable(run, SourceTable{sourceTable, mmc_no});
        dao::Recordset source = run.source.OpenRecordset(QStringLiteral("SELECT * FROM ") + sourceTable);
        const int sourceFields = source.FieldCount();
        const int targetFields = target.FieldCount();
        QList<lp::FieldMapLine> map = lp::FieldMap(mmc_no);
        if (lp::FieldForField(mmc_no)) {
            for (int k = 0; k < sourceFields; ++k) {
                // A skipped field leaves its position unset; the fields after it keep their own
                // numbers and do not move up. The comparison is case sensitive.
                if (mmc_no != 8301 && source.Fields(k).Name() == QLatin1String("reserved"))
                    continue;
                map.append({k, k, lp::Recode::Copy});
            }
        }
        for (; !source.EOF(); source.MoveNext()) {
            sourceHadRows = true;
            target.AddNew();
            for (const lp::FieldMapLine &line : map) {
                // A source of -1 passes this test on purpose, so that Recode::Zero can still write
                // its 0 from the empty value below.
                if (line.target >= targetFields || line.source >= sourceFields)
                    continue; // a field one of the two shapes lacks is not copied
                const QVariant v = line.source < 0 ? QVariant() : source.Value(line.source);
                target.SetValue(line.target, lp::Recoded(line.recode, v));
            }
            target.Update();
        }
    });
    const QStringList remarks = lp::Remarks(mmc_no);
    // A table without source rows leaves nothing to check, so `text` stays as the caller began it
    // and nothing is appended.
    if (sourceHadRows && !remarks.isEmpty()) {
        text += QStringLiteral("- Changed the database structure.\r\n");
        for (const QString &remark : remarks)
            text += QString(8, QLatin1Char(' ')) + remark + QStringLiteral("\r\n");
        if (run.checkList)
            run.checkList->Append(text);
    }
    // The renumbering comes after the copy because its field numbers are those of the target's
    // shape.
    RenumberPortFields(run, mmc_no, base, extra_flag);
    if (mmc_no == 8071) {
        RunStep(run, mmc_no, QStringLiteral("type 11 to 14"), [&] {
            dao::Recordset rs = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 8071 WHERE type = 11"));
            if (!rs.EOF())
                lp::SetField(rs, 0, 14);
        });
    }
}

} // namespace conversion
