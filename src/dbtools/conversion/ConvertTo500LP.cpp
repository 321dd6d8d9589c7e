// The conversions to the 500LP model: one skeleton of steps, the three model pairs differing in their
// blocks and in the steps they take.
#include "dbtools/conversion/ConvertTo500LP.h"

#include "dbtools/conversion/ConvRun.h"
#include "dbtools/conversion/PortFields.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <algorithm>
#include <array>

namespace conversion {

namespace lp {
// Takes plain ints in the order of PortBlock's fields and narrows them. The first two are last
// offsets, not counts: a last offset of 7 stands for 8 ports.
PortBlock Blk(int oldLast, int newLast, int oldFirst, int newFirst, int device)
{
    return PortBlock{static_cast<qint16>(oldLast), static_cast<qint16>(newLast), static_cast<qint16>(oldFirst),
                     static_cast<qint16>(newFirst), static_cast<quint8>(device)};
}
} // namespace lp

// With entry (7, 95, 472, 1784, 105), old ports 472 to 479 become 1784 to 1791, and the new range
// runs on to 1879. The entries go from the highest old range down to the lowest, and entry 1 must
// remain the device 104 block, because Numbering picks it out by its index.
PortRenumbering Blocks500MTo500LP()
{
    return {lp::Blk(7, 95, 472, 1784, 105),  lp::Blk(134, 161, 337, 1622, 104), lp::Blk(10, 29, 326, 1592, 103),
            lp::Blk(29, 79, 296, 1512, 102), lp::Blk(31, 47, 264, 1200, 101),   lp::Blk(47, 191, 216, 1008, 100),
            lp::Blk(15, 39, 200, 600, 106)};
}

// Old and new ranges overlap here, so the order of the entries matters: 672 to 863 moves to 1008
// to 1199, which ports 978 to 1263 must have left before. Two blocks shrink, 978 from 50 to 30
// ports and 864 from 64 to 48; Numbering deletes the surplus rows first.
PortRenumbering Blocks500LTo500LP()
{
    return {lp::Blk(95, 95, 1168, 1784, 105), lp::Blk(139, 161, 1028, 1622, 104), lp::Blk(49, 29, 978, 1592, 103),
            lp::Blk(49, 79, 928, 1512, 102),  lp::Blk(63, 47, 864, 1200, 101),    lp::Blk(191, 191, 672, 1008, 100),
            lp::Blk(71, 119, 600, 600, 106)};
}

// The order matters here as well: the last entry moves 200 to 223 to 600 to 623, numbers that the
// old blocks 568 to 607 and 608 to 647 hold until their own entries have been applied.
PortRenumbering Blocks500MPTo500LP()
{
    return {lp::Blk(95, 95, 904, 1784, 105), lp::Blk(161, 161, 742, 1622, 104), lp::Blk(29, 29, 712, 1592, 103),
            lp::Blk(39, 79, 672, 1512, 102), lp::Blk(39, 79, 608, 1408, 114),   lp::Blk(39, 79, 568, 1328, 113),
            lp::Blk(39, 79, 528, 1248, 112), lp::Blk(47, 47, 480, 1200, 101),   lp::Blk(47, 191, 432, 1008, 100),
            lp::Blk(47, 47, 384, 960, 111),  lp::Blk(119, 239, 264, 720, 110),  lp::Blk(39, 79, 224, 640, 109),
            lp::Blk(23, 39, 200, 600, 106)};
}

namespace lp {

// The source model of the run; the target is the 500LP in each case. The steps test it in two
// ways: "not L" selects the work on the new cabinets and the moved cards, "not MP" the
// restructured tables, the changed device and card codes and the check-list blocks.
enum class Pair { M, L, MP };

const QString Crlf = QStringLiteral("\r\n");
const QString Six = QString(6, QLatin1Char(' '));
const QString Eight = QString(8, QLatin1Char(' '));

QString Num(int n)
{
    return QString::number(n);
}

// The check-list block of one MMC: its name, then the lines (each with its indent) in one piece.
void WriteBlock(ConvRun &run, const ConvMmcEntry &entry, const QStringList &lines)
{
    // Without a list only the notes are dropped; the conversion of the tables does not depend on
    // them.
    if (!run.checkList)
        return;
    QString text = GetLangText(entry.string_id) + Crlf;
    for (const QString &line : lines)
        text += line + Crlf;
    run.checkList->Append(text);
}

// Finds the first row meeting `criteria`; fails the run when there is none (a step changes only a
// row it found).
void MustFind(ConvRun &run, qint16 mmc, const QString &step, dao::Recordset &rs, const QString &criteria)
{
    // Leaves the found row current, so that the caller can go straight on to Edit. The search does
    // not depend on where an earlier one left the recordset.
    rs.FindFirst(criteria);
    if (rs.NoMatch())
        run.Fail(mmc, step, QStringLiteral("no row with %1").arg(criteria));
}

// Fills fields from position 0 on. Fields beyond the given values are not set here: {1792, 105}
// gives a 724 row its port and device and nothing else.
void AddRow(dao::Recordset &rs, const QList<QVariant> &values)
{
    rs.AddNew();
    for (int i = 0; i < values.size(); ++i)
        rs.SetValue(i, values.at(i));
    rs.Update();
}

// S5: the source's rows added to the target by field position. A source table that cannot be
// carried whole fails the run (NeedSourceTable); a field the target lacks is not copied. Returns
// whether the source had rows.
bool CopyRows(ConvRun &run, qint16 mmc)
{
    // Rows are only added: unlike CopyTableRows, this takes no template row of the same key out
    // first. The result decides in ConvertMmc whether the steps that rework the copied rows run at
    // all.
    bool hadRows = false;
    const QString table = Num(mmc);
    if (!run.source.TableExists(table) && !run.target.TableExists(table))
        return false; // a table of neither file: nothing to carry
    NeedSourceTable(run, SourceTable{table, mmc});
    RunStep(run, mmc, QStringLiteral("row copy"), [&] {
        dao::Recordset source = run.source.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        if (source.EOF())
            return;
        hadRows = true;
        dao::Recordset target = run.target.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        // The smaller count keeps both positions valid when one of the two tables has more fields
        // than the other.
        const int fields = std::min(source.FieldCount(), target.FieldCount());
        for (; !source.EOF(); source.MoveNext()) {
            target.AddNew();
            for (int p = 0; p < fields; ++p)
                target.SetValue(p, source.Value(p));
            target.Update();
        }
    });
    return hadRows;
}

// Positions count from 1, so "010" has position 2 and no other. A Null mask reads as an empty text
// and, like a position outside the mask, gives false.
bool MaskHas(const QVariant &mask, int position)
{
    const QString text = mask.toString();
    return position >= 1 && position <= text.size() && text.at(position - 1) == QLatin1Char('1');
}

// S7: the numbering table.
void Numbering(ConvRun &run, Pair pair, const ConvMmcEntry &entry, qint16 newFirst)
{
    // Works on the rows CopyRows has just put into the target's 724, in a fixed order: surplus
    // rows out, blocks moved, gaps filled, new cabinets added, the slot-8 card moved, rows without
    // numbers removed.
    const qint16 mmc = entry.mmc_no;
    if (pair == Pair::L) {
        // The 978 block carries only offsets 0 to 29, so old ports 1008 to 1027 would stay behind,
        // inside the new range 1008 to 1199 that the 672 block moves into. Likewise 912 to 927 are
        // offsets 48 to 63 of the 864 block, which keeps 48. Both must go before any block moves.
        RunStep(run, mmc, QStringLiteral("trunk groups and BRI S0 ports"), [&] {
            run.target.Execute(
                QStringLiteral("DELETE * FROM 724 WHERE (device = 103 and (port_no >= 1008 and port_no <= 1027))"));
            run.target.Execute(QStringLiteral("DELETE * FROM 724 WHERE (device = 101 and (port_no >= 912 and port_no <= 927))"));
        });
        WriteBlock(run, entry,
                   {Six + QStringLiteral("- Changed [Trunk Group] count from 50 to 30. So some [Trunk Group] are deleted."),
                    Six + QStringLiteral("- Changed [BRI S0] count from 64 to 48. So some [BRI S0] are deleted.")});
    }
    // Declared outside the steps because they share it: the block step opens it, the later steps
    // search and edit through it, and the clean-up closes it.
    dao::Recordset rows;
    RunStep(run, mmc, QStringLiteral("numbering blocks"), [&] {
        rows = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"));
        // The blocks are taken in list order so that a row is not looked up under a number that an
        // earlier block has just given to another row.
        for (const PortBlock &b : run.ports) {
            if (b.OldLastOffset < 1)
                continue;
            // Only offsets that both models have are moved. For the 500M's block at 472 that is
            // min(7, 95) = 7, so 1784 to 1791 are written here and 1792 to 1879 are left to the
            // completion step.
            const int m = std::min(b.OldLastOffset, b.NewLastOffset);
            for (int k = 0; k <= m; ++k) {
                const int target = b.NewFirstPort + k;
                rows.FindFirst(QStringLiteral("port_no = ") + Num(b.OldFirstPort + k));
                if (!rows.NoMatch()) {
                    rows.Edit();
                    rows.SetValue(0, target);
                    // For the 500M and the 500L, a moved row with device 106 becomes device 5; the
                    // 500MP keeps the code.
                    if (pair != Pair::MP && !dao::IsNull(rows.Value(1)) && rows.Value(1).toInt() == 106)
                        rows.SetValue(1, 5);
                    rows.Update();
                    continue;
                }
                // The source has no row for this port, so one is made at the new number. In the
                // 106 block of the 500M and 500L, port 600 gets 107, port 601 gets 108 and the
                // others get 5.
                int device = b.BlockDevice;
                if (pair != Pair::MP && device == 106)
                    device = target == 600 ? 107 : target == 601 ? 108 : 5;
                AddRow(rows, {target, device});
            }
        }
    });
    RunStep(run, mmc, QStringLiteral("numbering block completion"), [&] {
        dao::Recordset items =
            run.sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724 and id < 200 ORDER BY id"));
        // Goes over the whole new range of each block, including the offsets the source model did
        // not have, and compares it with the rows now present.
        for (int e = 0; e < run.ports.size(); ++e) {
            const PortBlock &b = run.ports.at(e);
            for (int k = 0; k <= b.NewLastOffset; ++k) {
                const int port = b.NewFirstPort + k;
                rows.FindFirst(QStringLiteral("port_no = ") + Num(port));
                const bool present = !rows.NoMatch();
                // Entry 1 is the block at 1622 in all three lists. Its offsets are item ids, so
                // port 1622 + k is wanted only if item k applies; the other blocks simply get a
                // row for each missing port.
                if (e != 1) {
                    if (!present)
                        AddRow(rows, {port, b.BlockDevice});
                    continue;
                }
                bool applicable = false;
                for (items.FindFirst(QStringLiteral("id = ") + Num(k)); !items.NoMatch();
                     items.FindNext(QStringLiteral("id = ") + Num(k))) {
                    // Several items may share one id. One whose field 3 allows the country and
                    // field 4 the target model is enough; the masks of two different items are not
                    // combined.
                    if (MaskHas(items.Value(3), run.sourceCountry + 1) && MaskHas(items.Value(4), run.targetModel)) {
                        applicable = true;
                        break;
                    }
                }
                if (!present && applicable)
                    AddRow(rows, {port, 104});
                else if (present && !applicable)
                    run.target.Execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = ") + Num(port));
            }
        }
    });
    if (pair != Pair::L) {
        // Ports 200 to 599 are 200 for each of cabinets 1 and 2. The numbers are free only because
        // the block step has moved the source's old ports above them, so this cannot come earlier.
        RunStep(run, mmc, QStringLiteral("numbering of the new cabinets"), [&] {
            for (int p = 200; p <= 599; ++p)
                AddRow(rows, {p, 255});
        });
        RunStep(run, mmc, QStringLiteral("numbering of the slot-8 card"), [&] {
            if (newFirst == 176)
                return; // the card stays where it was
            // The card has no new place: its 16 ports, 176 to 191, stay in the table but lose
            // their device and fields 2 and 3.
            if (newFirst == NoPort) {
                for (int p = 0; p < 16; ++p) {
                    MustFind(run, mmc, QStringLiteral("numbering of the slot-8 card"), rows,
                             QStringLiteral("port_no = ") + Num(176 + p));
                    rows.Edit();
                    rows.SetValue(1, 255);
                    rows.SetValue(2, QVariant());
                    rows.SetValue(3, QVariant());
                    rows.Update();
                }
                return;
            }
            // A second recordset on the same table lets the old and the new row be current
            // together. With newFirst 296, port 179 is read through one and written to port 299
            // through the other.
            dao::Recordset from = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"));
            for (int p = 0; p < 16; ++p) {
                MustFind(run, mmc, QStringLiteral("numbering of the slot-8 card"), rows,
                         QStringLiteral("port_no = ") + Num(newFirst + p));
                MustFind(run, mmc, QStringLiteral("numbering of the slot-8 card"), from,
                         QStringLiteral("port_no = ") + Num(176 + p));
                rows.Edit();
                // Field 0 is left out because it holds the port number, which belongs to the place
                // and not to the card.
                for (int f = 1; f <= 3; ++f)
                    rows.SetValue(f, from.Value(f));
                rows.Update();
                from.Edit();
                from.SetValue(1, 255);
                from.SetValue(2, QVariant());
                from.SetValue(3, QVariant());
                from.Update();
            }
        });
    }
    RunStep(run, mmc, QStringLiteral("numbering clean-up"), [&] {
        rows.Close();
        // The same replacement of 43 by 72 is made in the port table by Ports, which keeps the two
        // tables in step.
        if (pair != Pair::MP)
            run.target.Execute(QStringLiteral("UPDATE 724 SET device = 72 WHERE device = 43"));
        // "= null" is never true: rows whose numbers are Null stay, as they always have.
        run.target.Execute(QStringLiteral("DELETE * FROM 724 WHERE (port_no >= 600 and ((tenant1_no = '' and "
                                          "tenant2_no = '') or (tenant1_no = null and tenant2_no = null)))"));
    });
}

// S8: the card table.
void Cards(ConvRun &run, Pair pair, const ConvMmcEntry &entry)
{
    const qint16 mmc = entry.mmc_no;
    if (pair != Pair::L) {
        RunStep(run, mmc, QStringLiteral("cards"), [&] {
            dao::Recordset rows = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 999 ORDER BY cabinet_no,slot_no"));
            // The rows for slots 0 to 11 of cabinets 1 and 2 must exist, empty, before cards are
            // placed, since placing a card only edits a row that it finds.
            for (int c = 1; c <= 2; ++c)
                for (int s = 0; s <= 11; ++s)
                    AddRow(rows, {c, s, 255});
            // Every source slot 8 to 11 is emptied before any card is placed, so a card placed on
            // the source slot of another is not emptied again.
            std::array<int, 4> moved = {255, 255, 255, 255};
            for (int r = 0; r < 4; ++r) {
                rows.FindFirst(QStringLiteral("cabinet_no = 0 and slot_no = ") + Num(8 + r));
                if (rows.NoMatch() || IsNotSetByte(rows.Value(2)))
                    continue;
                moved[r] = rows.Value(2).toInt();
                rows.Edit();
                rows.SetValue(2, 255);
                rows.Update();
            }
            for (int r = 0; r < 4; ++r) {
                const CardMove &move = run.cards[r];
                // A card without a place in the grid is dropped: its source slot was emptied above
                // and its id is written nowhere else.
                if (moved[r] == 255 || move.cabinet == 255 || move.slot == 255)
                    continue;
                MustFind(run, mmc, QStringLiteral("cards"), rows,
                         QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(move.cabinet).arg(move.slot));
                // A place that holds a card already would lose that card.
                if (!IsNotSetByte(rows.Value(2)))
                    run.Fail(mmc, QStringLiteral("cards"),
                             QStringLiteral("cabinet %1, slot %2 holds a card already").arg(move.cabinet).arg(move.slot));
                rows.Edit();
                rows.SetValue(2, moved[r]);
                rows.Update();
            }
        });
    }
    if (pair == Pair::MP)
        return;
    bool changed = false;
    RunStep(run, mmc, QStringLiteral("card types"), [&] {
        // Cards with id 41 are removed without a note in the check list; only the two replacements
        // below set the flag for one.
        run.target.Execute(QStringLiteral("UPDATE 999 SET card_id = 255 WHERE card_id = 41"));
        changed = run.target.Execute(QStringLiteral("UPDATE 999 SET card_id = 56 WHERE card_id = 31")) > 0;
        // The update stands left of "||" on purpose: with the flag first, a change made by the
        // line above would keep this statement from running.
        changed = run.target.Execute(QStringLiteral("UPDATE 999 SET card_id = 57 WHERE card_id = 46")) > 0 || changed;
    });
    if (changed)
        WriteBlock(run, entry, {Six + QStringLiteral("- Changed card type from [RUF3] to [DOB3].")});
}

// S9: the port table.
void Ports(ConvRun &run, Pair pair, const ConvMmcEntry &entry, qint16 newFirst)
{
    // The fields are used by position: 0 port number, 1 device, 2 cabinet, 3 slot, 4 port within
    // the slot.
    const qint16 mmc = entry.mmc_no;
    RunStep(run, mmc, QStringLiteral("ports"), [&] {
        dao::Recordset rows = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 9991 ORDER BY port_no"));
        if (pair != Pair::L) {
            // Ports 200 to 215 move to 600 to 615 first, which frees their numbers for cabinet 1
            // in the loop below. All 16 rows are required; a missing one fails the run.
            for (int p = 200; p <= 215; ++p) {
                MustFind(run, mmc, QStringLiteral("ports"), rows, QStringLiteral("port_no = ") + Num(p));
                rows.Edit();
                rows.SetValue(0, p + 400);
                rows.Update();
            }
            for (int p = 200; p <= 599; ++p) {
                // Within a cabinet, offsets 0 to 95 are slots 0 to 2 with 32 ports each, 96 to 191
                // are slots 3 to 8 with 16 each, and 192 to 199 are ports 0 to 7 of slot 10. Port
                // 530 has offset 130, which gives cabinet 2, slot (130 - 48) / 16 = 5, port 2.
                const int x = p % 200;
                const int slot = x < 96 ? x / 32 : x < 192 ? (x - 48) / 16 : 10;
                const int port = x < 96 ? x % 32 : x < 192 ? x % 16 : x - 192;
                AddRow(rows, {p, 255, p / 200, slot, port});
            }
        }
        // Covers ports 602 to 719: up to 639 the device is 5, from 640 on it is 58. Existing rows
        // of the 500L are all set to that; for the other two models an existing row from 640 on
        // keeps its device.
        for (int q = 0; q <= 117; ++q) {
            const int device = q <= 37 ? 5 : 58;
            rows.FindFirst(QStringLiteral("port_no = ") + Num(602 + q));
            if (rows.NoMatch()) {
                AddRow(rows, {602 + q, device, 0, 12, q});
            } else if (pair == Pair::L || q <= 37) {
                rows.Edit();
                rows.SetValue(1, device);
                rows.Update();
            }
        }
        // Fills the gaps in 720 to 959 and leaves existing rows alone. The port within the slot
        // starts again after 32, so port 760 (q = 40) gets 8.
        for (int q = 0; q <= 239; ++q) {
            rows.FindFirst(QStringLiteral("port_no = ") + Num(720 + q));
            if (rows.NoMatch())
                AddRow(rows, {720 + q, 65, 0, 11, q % 32});
        }
        // Nothing to move. The return leaves only this step; the device change after it still
        // runs.
        if (pair == Pair::L || newFirst == 176)
            return;
        if (newFirst == NoPort) {
            for (int p = 0; p < 16; ++p) {
                MustFind(run, mmc, QStringLiteral("ports"), rows, QStringLiteral("port_no = ") + Num(176 + p));
                rows.Edit();
                rows.SetValue(1, 255);
                rows.Update();
            }
            return;
        }
        dao::Recordset from = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 9991 ORDER BY port_no"));
        for (int p = 0; p < 16; ++p) {
            MustFind(run, mmc, QStringLiteral("ports"), rows, QStringLiteral("port_no = ") + Num(newFirst + p));
            MustFind(run, mmc, QStringLiteral("ports"), from, QStringLiteral("port_no = ") + Num(176 + p));
            rows.Edit();
            // Only the device comes from the old row. Cabinet and slot are those the card grid
            // gives for the slot-8 card, and the old row keeps its own place and loses just its
            // device.
            rows.SetValue(1, from.Value(1));
            rows.SetValue(2, run.cards[0].cabinet);
            rows.SetValue(3, run.cards[0].slot);
            rows.SetValue(4, p);
            rows.Update();
            from.Edit();
            from.SetValue(1, 255);
            from.Update();
        }
    });
    if (pair == Pair::MP)
        return;
    bool changed = false;
    RunStep(run, mmc, QStringLiteral("VoIP trunk ports"),
            [&] { changed = run.target.Execute(QStringLiteral("UPDATE 9991 SET device_id = 72 WHERE device_id = 43")) > 0; });
    if (changed)
        WriteBlock(run, entry, {Six + QStringLiteral("- Changed device type from [VOIP Trunk] to [DOB].")});
}

// S12: an 822 row for every virtual port of device 5 from 602 on.
void VirtualPortKinds(ConvRun &run, qint16 mmc)
{
    // Reads the target's 724 in its finished state, so 724 has to be converted before 822; the
    // ascending order of the MMC list sees to that. It runs even when the source's 822 had no
    // rows.
    RunStep(run, mmc, QStringLiteral("virtual ports"), [&] {
        dao::Recordset kinds = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 822"));
        dao::Recordset ports =
            run.target.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE (port_no >= 602 and device = 5) ORDER BY port_no"));
        for (; !ports.EOF(); ports.MoveNext())
            AddRow(kinds, {ports.Value(0), 0});
    });
}

void ConvertMmc(ConvRun &run, Pair pair, const ConvMmcEntry &entry, qint16 newFirst, qint16 base, qint16 extra);

// Sets the pair's blocks in the run before the first table, since the steps take them from there.
// Only the card of source slot 8 is followed by port number: it is entry 0 of the grid and owns
// ports 176 to 191.
void Convert(ConvRun &run, Pair pair)
{
    run.ports = pair == Pair::M ? Blocks500MTo500LP() : pair == Pair::L ? Blocks500LTo500LP() : Blocks500MPTo500LP();
    const qint16 newFirst = pair == Pair::L ? NoPort : CardPortBase(run.cards[0]);
    // The 500L has no card to follow: its renumbering takes no block pass.
    const qint16 base = pair == Pair::L ? NoPort : newFirst;
    const qint16 extra = pair == Pair::L ? 0 : -1;
    const int total = run.mmcs.size();
    for (int i = 0; i < total; ++i) {
        const ConvMmcEntry &entry = run.mmcs.at(i);
        RunStep(run, entry.mmc_no, QStringLiteral("conversion"), [&] { ConvertMmc(run, pair, entry, newFirst, base, extra); });
        run.Progress(i + 1, total);
    }
}

// Each MMC takes one route: a restructured table is copied by its own function and ends there;
// otherwise the rows are copied and then either reworked by the table's own step or given the
// general renumbering.
void ConvertMmc(ConvRun &run, Pair pair, const ConvMmcEntry &entry, qint16 newFirst, qint16 base, qint16 extra)
{
    const qint16 n = entry.mmc_no;
    if (pair != Pair::MP && IsRestructuredMmc(n)) {
        QString text = GetLangText(entry.string_id) + Crlf + Six;
        CopyRestructuredTable(run, n, base, extra, text);
        return;
    }
    // A source table without rows leaves the template's rows as they are, with no renumbering and
    // no card or port steps.
    if (CopyRows(run, n)) {
        if (n == 724) {
            Numbering(run, pair, entry, newFirst);
        } else if (n == 999) {
            Cards(run, pair, entry);
        } else if (n == 9991) {
            Ports(run, pair, entry, newFirst);
        } else if (pair != Pair::MP && (n == 304 || n == 314 || n == 433)) {
            RenumberPortFields(run, n, 0, 0);
            WriteBlock(run, entry,
                       {Six + QStringLiteral("- Changed the database structure."),
                        Six + QStringLiteral(" So this MMC doesn't conversion..")});
        } else {
            if (n == 606 && pair != Pair::MP) {
                // In table 606 the row numbered 999 becomes 9999, and this has to happen before
                // the renumbering: in the 500L, 999 also lies in the block 978 to 1027, where as a
                // port it would map to 1592 + 21 = 1613.
                RunStep(run, n, QStringLiteral("system row"), [&] {
                    dao::Recordset rs = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 606 WHERE port_no = 999"));
                    if (!rs.EOF()) {
                        rs.Edit();
                        rs.SetValue(0, 9999);
                        rs.Update();
                    }
                });
            }
            RenumberPortFields(run, n, base, extra);
        }
    }
    // Stands outside the row test, so these additions and notes are made for an empty source table
    // too.
    if (pair != Pair::MP) {
        if (n == 822)
            VirtualPortKinds(run, n);
        else if (n == 615 || n == 838)
            WriteBlock(run, entry,
                       {Six + QStringLiteral("- Added a new table on Corvane 500 system."),
                        Eight + QStringLiteral("So you must check about the value of each field"),
                        Eight + QStringLiteral("before upload to system.")});
    }
}

} // namespace lp

namespace lp {
// The whole conversion writes the target in one transaction: thousands of rows at the speed of one
// write, and a failure leaves the target as the run found it.
void ConvertInOne(ConvRun &run, Pair pair)
{
    run.target.BeginTrans();
    try {
        Convert(run, pair);
    } catch (...) {
        // Catches every kind of exception, not only ConvFailure, so that none leaves with the
        // transaction open; rethrowing it unchanged keeps the MMC and step it names for the
        // caller.
        run.target.Rollback();
        throw;
    }
    run.target.CommitTrans();
}
} // namespace lp

void Convert500MTo500LP(ConvRun &run)
{
    lp::ConvertInOne(run, lp::Pair::M);
}
void Convert500LTo500LP(ConvRun &run)
{
    lp::ConvertInOne(run, lp::Pair::L);
}
void Convert500MPTo500LP(ConvRun &run)
{
    lp::ConvertInOne(run, lp::Pair::MP);
}

} // namespace conversion
