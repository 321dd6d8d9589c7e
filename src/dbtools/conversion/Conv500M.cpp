// The conversions of a 500M file (models 1-4) to a 500L (5-8) and to a 500MP (30-33).
//
// Both copy every table of the run and move the ports 200-479 of the 500M, block by block, to the
// target's numbering: in the numbering table 724 themselves (moving rows, adding the rows of the new
// ranges, removing what the target model does not offer), elsewhere through RenumberPortFields. The
// 500L gets two more cabinets (999, 9991) and the cards of slots 8-11 where the card grid put them;
// the 500MP gets its DOB3 cards and devices, the rows of 822 and a check list. A row the 500L's
// moves need that the file lacks is skipped and named in a check list of its own.
//
// Tables used, by position: 724 port_no, device, tenant1_no, tenant2_no; 999 cabinet_no, slot_no,
// card_id; 9991 port_no, device_id, cabinet, slot, port; 606 port_no; 822 port_no, kind.
#include "dbtools/conversion/ConvRun.h"
#include "dbtools/conversion/PortFields.h"

#include "platform/runtime/Convert.h"
#include "shell/common/LangText.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <functional>

namespace conversion {
namespace {

const QString M5Blank6 = QStringLiteral("      ");

QString M5Port(int port)
{
    return QStringLiteral("port_no = %1").arg(port);
}

int M5Int(const QVariant &v)
{
    return dao::IsNull(v) ? -1 : runtime::CLng(v);
}

bool M5Has(dao::Recordset &rs, int port)
{
    rs.FindFirst(M5Port(port));
    return !rs.NoMatch();
}

// The check list of the 500L: empty unless a row the conversion edits is missing from the file. Such a
// row is skipped (the rest of the table converts) and named here, under the MMC, for the user to check.
const QString M5HeadingTo500L = QStringLiteral("[ Check Lists ==> Conversion From (Vemo500 M) To (Vemo500 L) ]");
const QString M5CheckRemark = QStringLiteral("        Please check it before upload to system.");

void M5WriteMissingRows(ConvRun &run, const ConvMmcEntry &entry, const QStringList &missing)
{
    if (!run.checkList || missing.isEmpty())
        return;
    if (run.checkList->IsEmpty()) {
        run.checkList->Line(M5HeadingTo500L);
        run.checkList->Line();
    }
    run.checkList->Line(GetLangText(entry.string_id));
    for (const QString &line : missing) {
        run.checkList->Line(M5Blank6 + QStringLiteral("- ") + line);
        run.checkList->Line(M5CheckRemark);
    }
}

void M5AddNumber(dao::Recordset &rs, int port, int device)
{
    rs.AddNew();
    rs.SetValue(0, port);
    rs.SetValue(1, device);
    rs.Update();
}

// The offsets of the MMC 724 items that the target offers for the source's country: an item_info row
// of the id with "1" at country + 1 of its country mask and at the target model of its system mask.
QSet<int> M5OfferedItems(ConvRun &run)
{
    QSet<int> offered;
    dao::Recordset rs = run.sheetInfo.OpenRecordset(
        QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724 and id < 200 ORDER BY id"), dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString country = dao::IsNull(rs.Value(3)) ? QString() : runtime::CStr(rs.Value(3));
        const QString system = dao::IsNull(rs.Value(4)) ? QString() : runtime::CStr(rs.Value(4));
        if (run.sourceCountry + 1 <= country.size() && country.at(run.sourceCountry) == QLatin1Char('1') &&
            run.targetModel >= 1 && run.targetModel <= system.size() && system.at(run.targetModel - 1) == QLatin1Char('1'))
            offered.insert(M5Int(rs.Value(1)));
    }
    rs.Close();
    return offered;
}

// Pass 1 over 724: each old port of a block takes its new number; a port the source lacks is added
// with the block's device. `device106To5`: the 500MP turns device 106 into 5, also in added rows.
void M5MoveNumbers(ConvRun &run, dao::Recordset &rs, bool device106To5)
{
    for (const PortBlock &b : run.ports) {
        if (b.OldLastOffset < 1)
            continue;
        const int last = std::min(b.OldLastOffset, b.NewLastOffset);
        for (int k = 0; k <= last; ++k) {
            if (M5Has(rs, b.OldFirstPort + k)) {
                rs.Edit();
                rs.SetValue(0, b.NewFirstPort + k);
                if (device106To5 && M5Int(rs.Value(1)) == 106)
                    rs.SetValue(1, 5);
                rs.Update();
            } else {
                M5AddNumber(rs, b.NewFirstPort + k, device106To5 && b.BlockDevice == 106 ? 5 : b.BlockDevice);
            }
        }
    }
}

// Pass 2 over 724: the new ranges completed. Entry 1 holds the MMC 724 items: a row exactly where
// the target offers the item; every other entry gets its missing ports with the block's device.
void M5CompleteNumbers(ConvRun &run, dao::Recordset &rs, const QSet<int> &offered)
{
    for (int e = 0; e < run.ports.size(); ++e) {
        const PortBlock &b = run.ports.at(e);
        for (int k = 0; k <= b.NewLastOffset; ++k) {
            const int port = b.NewFirstPort + k;
            const bool present = M5Has(rs, port);
            if (e == 1) {
                const bool wanted = offered.contains(k);
                if (wanted && !present)
                    M5AddNumber(rs, port, 104);
                else if (!wanted && present)
                    run.target.Execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = %1").arg(port));
            } else if (!present) {
                M5AddNumber(rs, port, b.BlockDevice);
            }
        }
    }
}

// The numbers of both tenants from port `from` up that are empty texts go. A comparison with null
// never holds, so rows whose tenant numbers are Null stay (the template's defaults are Null).
void M5DropEmptyNumbers(ConvRun &run, int from)
{
    run.target.Execute(QStringLiteral("DELETE * FROM 724 WHERE (port_no >= %1 and ((tenant1_no = '' and tenant2_no = '') or "
                                      "(tenant1_no = null and tenant2_no = null)))")
                           .arg(from));
}

void M5WriteGroup(ConvRun &run, const ConvMmcEntry &entry, const QStringList &lines)
{
    if (!run.checkList)
        return;
    run.checkList->Line(GetLangText(entry.string_id));
    for (const QString &line : lines)
        run.checkList->Line(line);
}

// ---------------------------------------------------------------- 500L

// The ports of the slot 8 card move to cardBase + p (or lose their device when the card has no
// place). A port whose row, or whose new port's row, the table lacks stays as it was and is listed.
// `clear` empties the old port's row, `place` fills the new one from the old row's values.
void M5MoveCardPorts(dao::Recordset &rs, qint16 cardBase, QStringList &missing,
                     const std::function<void(dao::Recordset &)> &clear,
                     const std::function<void(dao::Recordset &, int p, const QList<QVariant> &old)> &place)
{
    for (int p = 0; p < 16; ++p) {
        const int from = 176 + p, to = cardBase + p;
        if (!M5Has(rs, from)) {
            missing << QStringLiteral("Port %1 has no row: the card of cabinet 1, slot 9 moved without it.").arg(from);
            continue;
        }
        QList<QVariant> old;
        for (int f = 0; f < rs.FieldCount(); ++f)
            old << rs.Value(f);
        if (cardBase != NoPort && !M5Has(rs, to)) {
            missing << QStringLiteral("Port %1 has no row: port %2 of the card of cabinet 1, slot 9 stayed where it was.")
                           .arg(to)
                           .arg(from);
            continue;
        }
        M5Has(rs, from);
        clear(rs);
        if (cardBase == NoPort)
            continue;
        M5Has(rs, to);
        place(rs, p, old);
    }
}

void M5NumbersTo500L(ConvRun &run, qint16 cardBase, QStringList &missing)
{
    const qint16 mmc = 724;
    dao::Recordset rs = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"), dao::Dynaset);
    RunStep(run, mmc, QStringLiteral("moving the port blocks"), [&] { M5MoveNumbers(run, rs, false); });
    RunStep(run, mmc, QStringLiteral("completing the new port blocks"), [&] { M5CompleteNumbers(run, rs, M5OfferedItems(run)); });
    RunStep(run, mmc, QStringLiteral("adding the ports of cabinets 1 and 2"), [&] {
        for (int port = 200; port <= 599; ++port)
            if (!M5Has(rs, port))
                M5AddNumber(rs, port, 255);
    });
    if (cardBase != 176) // the card on its own slot keeps its ports
        RunStep(run, mmc, QStringLiteral("moving the ports of the slot 8 card"), [&] {
            M5MoveCardPorts(
                rs, cardBase, missing,
                [](dao::Recordset &r) {
                    r.Edit();
                    r.SetValue(1, 255);
                    r.SetValue(2, QVariant());
                    r.SetValue(3, QVariant());
                    r.Update();
                },
                [](dao::Recordset &r, int, const QList<QVariant> &old) {
                    r.Edit();
                    r.SetValue(1, old.value(1));
                    r.SetValue(2, old.value(2));
                    r.SetValue(3, old.value(3));
                    r.Update();
                });
        });
    rs.Close();
    RunStep(run, mmc, QStringLiteral("removing the numbers without a tenant number"), [&] { M5DropEmptyNumbers(run, 600); });
}

void M5CardsTo500L(ConvRun &run, QStringList &missing)
{
    const qint16 mmc = 999;
    const QString step = QStringLiteral("moving the cards");
    RunStep(run, mmc, step, [&] {
        dao::Recordset rs =
            run.target.OpenRecordset(QStringLiteral("SELECT * FROM 999 ORDER BY cabinet_no,slot_no"), dao::Dynaset);
        for (int cabinet = 1; cabinet <= 2; ++cabinet)
            for (int slot = 0; slot <= 11; ++slot) {
                rs.FindFirst(QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(cabinet).arg(slot));
                if (!rs.NoMatch())
                    continue;
                rs.AddNew();
                rs.SetValue(0, cabinet);
                rs.SetValue(1, slot);
                rs.SetValue(2, 255);
                rs.Update();
            }
        const auto where = [](int cabinet, int slot) {
            return QStringLiteral("cabinet_no = %1 and slot_no = %2").arg(cabinet).arg(slot);
        };
        // Every source slot is emptied before any card is placed, so a card may go to a slot that
        // another card leaves. A card whose place has no row stays in its slot.
        std::array<int, 4> found{-1, -1, -1, -1};
        for (int r = 0; r < 4; ++r) {
            rs.FindFirst(where(0, r + 8));
            if (rs.NoMatch() || M5Int(rs.Value(2)) == -1 || M5Int(rs.Value(2)) == 255)
                continue;
            const CardMove &m = run.cards[r];
            if (m.Placed()) {
                rs.FindFirst(where(m.cabinet, m.slot));
                if (rs.NoMatch()) {
                    missing << QStringLiteral(
                                   "Cabinet %1, slot %2 has no row: the card of cabinet 1, slot %3 stayed where it was.")
                                   .arg(m.cabinet + 1)
                                   .arg(m.slot + 1)
                                   .arg(r + 9);
                    continue;
                }
                rs.FindFirst(where(0, r + 8));
            }
            found[r] = M5Int(rs.Value(2));
            rs.Edit();
            rs.SetValue(2, 255);
            rs.Update();
        }
        for (int r = 0; r < 4; ++r) {
            const CardMove &m = run.cards[r];
            if (found[r] < 0 || !m.Placed())
                continue;
            rs.FindFirst(where(m.cabinet, m.slot));
            const int there = M5Int(rs.Value(2));
            if (there != -1 && there != 255)
                run.Fail(mmc, step,
                         QStringLiteral("cabinet %1, slot %2 already holds a card; the card of slot %3 would replace it")
                             .arg(m.cabinet + 1)
                             .arg(m.slot + 1)
                             .arg(r + 9));
            rs.Edit();
            rs.SetValue(2, found[r]);
            rs.Update();
        }
        rs.Close();
    });
}

void M5PortsTo500L(ConvRun &run, qint16 cardBase, QStringList &missing)
{
    const qint16 mmc = 9991;
    dao::Recordset rs = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 9991 ORDER BY port_no"), dao::Dynaset);
    RunStep(run, mmc, QStringLiteral("moving ports 200 to 215"), [&] {
        for (int p = 200; p <= 215; ++p) {
            if (!M5Has(rs, p)) {
                missing << QStringLiteral("Port %1 has no row: there is no port %2.").arg(p).arg(p + 400);
                continue;
            }
            rs.Edit();
            rs.SetValue(0, p + 400);
            rs.Update();
        }
    });
    RunStep(run, mmc, QStringLiteral("adding the ports of the new cabinets"), [&] {
        const auto add = [&rs](int port, int device, int cabinet, int slot, int onCard) {
            if (M5Has(rs, port))
                return;
            rs.AddNew();
            rs.SetValue(0, port);
            rs.SetValue(1, device);
            rs.SetValue(2, cabinet);
            rs.SetValue(3, slot);
            rs.SetValue(4, onCard);
            rs.Update();
        };
        for (int port = 200; port <= 599; ++port) {
            const int o = port % 200;
            if (o < 96)
                add(port, 255, port / 200, o / 32, o % 32);
            else if (o < 192)
                add(port, 255, port / 200, (o - 48) / 16, o % 16);
            else
                add(port, 255, port / 200, 10, o - 192);
        }
        for (int port = 616; port <= 671; ++port)
            add(port, 19, 0, 12, port - 602);
    });
    if (cardBase != 176) {
        const CardMove &m = run.cards[0];
        RunStep(run, mmc, QStringLiteral("moving the ports of the slot 8 card"), [&] {
            M5MoveCardPorts(
                rs, cardBase, missing,
                [](dao::Recordset &r) {
                    r.Edit();
                    r.SetValue(1, 255);
                    r.Update();
                },
                [&m](dao::Recordset &r, int p, const QList<QVariant> &old) {
                    r.Edit();
                    r.SetValue(1, old.value(1));
                    r.SetValue(2, m.cabinet);
                    r.SetValue(3, m.slot);
                    r.SetValue(4, p);
                    r.Update();
                });
        });
    }
    rs.Close();
}

// ---------------------------------------------------------------- 500MP

void M5NumbersTo500MP(ConvRun &run)
{
    const qint16 mmc = 724;
    dao::Recordset rs = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"), dao::Dynaset);
    RunStep(run, mmc, QStringLiteral("moving the port blocks"), [&] { M5MoveNumbers(run, rs, true); });
    RunStep(run, mmc, QStringLiteral("completing the new port blocks"), [&] { M5CompleteNumbers(run, rs, M5OfferedItems(run)); });
    rs.Close();
    RunStep(run, mmc, QStringLiteral("changing the VoIP trunks"),
            [&] { run.target.Execute(QStringLiteral("UPDATE 724 SET device = 72 WHERE device = 43")); });
    RunStep(run, mmc, QStringLiteral("removing the numbers without a tenant number"), [&] { M5DropEmptyNumbers(run, 200); });
}

void M5CardsTo500MP(ConvRun &run, const ConvMmcEntry &entry)
{
    int changed = 0;
    RunStep(run, entry.mmc_no, QStringLiteral("changing the card types"), [&] {
        run.target.Execute(QStringLiteral("UPDATE 999 SET card_id = 255 WHERE card_id = 41"));
        changed = run.target.Execute(QStringLiteral("UPDATE 999 SET card_id = 56 WHERE card_id = 31"));
        changed += run.target.Execute(QStringLiteral("UPDATE 999 SET card_id = 57 WHERE card_id = 46"));
    });
    if (changed > 0)
        M5WriteGroup(run, entry, {M5Blank6 + QStringLiteral("- Changed card type from [RUF3] to [DOB3].")});
}

void M5PortsTo500MP(ConvRun &run, const ConvMmcEntry &entry)
{
    const qint16 mmc = entry.mmc_no;
    int changed = 0;
    RunStep(run, mmc, QStringLiteral("adding the ports of the 500MP"), [&] {
        dao::Recordset rs = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 9991 ORDER BY port_no"), dao::Dynaset);
        const auto add = [&rs](int port, int device, int slot, int onCard) {
            rs.AddNew();
            rs.SetValue(0, port);
            rs.SetValue(1, device);
            rs.SetValue(2, 0);
            rs.SetValue(3, slot);
            rs.SetValue(4, onCard);
            rs.Update();
        };
        for (int k = 0; k <= 61; ++k) {
            if (!M5Has(rs, 202 + k)) {
                add(202 + k, k <= 21 ? 5 : 58, 12, k);
            } else if (k <= 21) {
                rs.Edit();
                rs.SetValue(1, 5);
                rs.Update();
            }
        }
        for (int k = 0; k <= 119; ++k)
            if (!M5Has(rs, 264 + k))
                add(264 + k, 65, 11, k % 32);
        rs.Close();
    });
    RunStep(run, mmc, QStringLiteral("changing the VoIP trunks"),
            [&] { changed = run.target.Execute(QStringLiteral("UPDATE 9991 SET device_id = 72 WHERE device_id = 43")); });
    if (changed > 0)
        M5WriteGroup(run, entry, {M5Blank6 + QStringLiteral("- Changed device type from [VOIP Trunk] to [DOB].")});
}

void M5RowsOf822(ConvRun &run)
{
    RunStep(run, 822, QStringLiteral("adding the rows of the DOB ports"), [&] {
        dao::Recordset numbers = run.target.OpenRecordset(
            QStringLiteral("SELECT * FROM 724 WHERE (port_no >= 202 and device = 5) ORDER BY port_no"), dao::Snapshot);
        dao::Recordset rows = run.target.OpenRecordset(QStringLiteral("SELECT * FROM 822"), dao::Dynaset);
        for (; !numbers.EOF(); numbers.MoveNext()) {
            const int port = M5Int(numbers.Value(0));
            if (M5Has(rows, port))
                continue; // a row the source brought stays as it is
            rows.AddNew();
            rows.SetValue(0, port);
            rows.SetValue(1, 0);
            rows.Update();
        }
        rows.Close();
        numbers.Close();
    });
}

} // namespace

PortRenumbering Blocks500MTo500L()
{
    return {
        {7, 95, 472, 1168, 105}, {134, 139, 337, 1028, 104}, {10, 49, 326, 978, 103}, {29, 49, 296, 928, 102},
        {31, 63, 264, 864, 101}, {47, 191, 216, 672, 100},   {15, 71, 200, 600, 106},
    };
}

PortRenumbering Blocks500MTo500MP()
{
    return {
        {7, 95, 472, 904, 105},  {134, 161, 337, 742, 104}, {10, 29, 326, 712, 103}, {29, 39, 296, 672, 102},
        {31, 47, 264, 480, 101}, {47, 47, 216, 432, 100},   {15, 23, 200, 200, 106},
    };
}

void Convert500MTo500L(ConvRun &run)
{
    run.ports = Blocks500MTo500L();
    const qint16 cardBase = CardPortBase(run.cards[0]);
    const int total = int(run.mmcs.size());
    for (int i = 0; i < total; ++i) {
        const ConvMmcEntry &entry = run.mmcs.at(i);
        if (entry.mmc_no != 0 && CopyTableRows(run, entry.mmc_no) > 0) {
            QStringList missing;
            switch (entry.mmc_no) {
            case 724: M5NumbersTo500L(run, cardBase, missing); break;
            case 999: M5CardsTo500L(run, missing); break;
            case 9991: M5PortsTo500L(run, cardBase, missing); break;
            default: RenumberPortFields(run, entry.mmc_no, cardBase, -1); break;
            }
            M5WriteMissingRows(run, entry, missing);
        }
        run.Progress(i + 1, total);
    }
}

void Convert500MTo500MP(ConvRun &run)
{
    run.ports = Blocks500MTo500MP();
    const int total = int(run.mmcs.size());
    for (int i = 0; i < total; ++i) {
        const ConvMmcEntry &entry = run.mmcs.at(i);
        const qint16 mmc = entry.mmc_no;
        if (mmc != 0 && IsRestructuredMmc(mmc)) {
            QString text = GetLangText(entry.string_id) + QStringLiteral("\r\n") + M5Blank6;
            CopyRestructuredTable(run, mmc, NoPort, 0, text);
            run.Progress(i + 1, total);
            continue;
        }
        if (mmc != 0 && CopyTableRows(run, mmc) > 0) {
            switch (mmc) {
            case 999: M5CardsTo500MP(run, entry); break;
            case 9991: M5PortsTo500MP(run, entry); break;
            case 724: M5NumbersTo500MP(run); break;
            case 304:
            case 314:
            case 433:
                RenumberPortFields(run, mmc, 0, 0);
                M5WriteGroup(run, entry,
                             {M5Blank6 + QStringLiteral("- Changed the database structure."),
                              M5Blank6 + QStringLiteral(" So this MMC doesn't conversion..")});
                break;
            case 606:
                RunStep(run, mmc, QStringLiteral("moving the system row"), [&] {
                    dao::Recordset rs =
                        run.target.OpenRecordset(QStringLiteral("SELECT * FROM 606 WHERE port_no = 999"), dao::Dynaset);
                    if (!rs.EOF()) {
                        rs.Edit();
                        rs.SetValue(0, 9999);
                        rs.Update();
                    }
                    rs.Close();
                });
                RenumberPortFields(run, mmc, 0, 0);
                break;
            default: RenumberPortFields(run, mmc, 0, 0); break;
            }
        }
        if (mmc == 822)
            M5RowsOf822(run);
        if (mmc == 615 || mmc == 838)
            M5WriteGroup(run, entry,
                         {M5Blank6 + QStringLiteral("- Added a new table on Corvane 500 system."),
                          QStringLiteral("        So you must check about the value of each field"),
                          QStringLiteral("        before upload to system.")});
        run.Progress(i + 1, total);
    }
}

} // namespace conversion
