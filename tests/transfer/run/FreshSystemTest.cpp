// A factory-fresh simulated system, fetched whole by the program's own download: every transfer code
// comes down and is stored, the card configuration is one of the program's card list with its ports,
// the port tables list the ports their sheets show, and uploads change only what they carry.
#include "TransferRig.h"

#include "transfer/TransferRun.h"

#include "simulator/SimFactory.h"

namespace {

class FreshSystemTest : public TransferRig {
protected:
    void SetUp() override
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        QString error;
        ASSERT_TRUE(sim::MakeFactoryFresh(*pbx, &error)) << error.toStdString();
    }

    void DownloadEverything()
    {
        TransferList = EveryTransferEntry();
        TransferKind = 2;
        RunTransfer();
        ASSERT_TRUE(CompletionShown(2262)) << MsgBoxes().join(QLatin1Char('|')).toStdString();
    }

    bool CompletionShown(int text)
    {
        for (const QString &box : MsgBoxes())
            if (box.startsWith(GetLangText(qint16(text))))
                return true;
        return false;
    }

    static QList<int> Ints(dao::Database &db, const QString &sql, int field = 0)
    {
        QList<int> out;
        for (dao::Recordset rs = db.OpenRecordset(sql, dao::Snapshot); !rs.EOF(); rs.MoveNext())
            out.append(dao::IsNull(rs.Value(field)) ? -1 : rs.Value(field).toInt());
        return out;
    }
};

// The tables a new system holds no records of, and why.
const QMap<int, QString> &EmptyOnPurpose()
{
    static const QMap<int, QString> empty = [] {
        const struct {
            const char *why;
            QList<int> tables;
        } groups[] = {
            {"entries, keys, lists, routes and assignments that the installer programs: none until then",
             {105, 112, 115, 117, 118,  303,  321, 426, 4261, 428,  432, 514, 604,  605, 607, 610, 615, 702, 703, 704,
              705, 707, 708, 709, 7091, 7092, 710, 712, 713,  7131, 714, 716, 718,  719, 722, 723, 728, 730, 732, 733,
              734, 754, 760, 761, 762,  765,  803, 807, 8071, 820,  824, 826, 8201, 832, 833, 839, 851, 852, 8321}},
            {"groups of four members: a group of the numbering without a record shows its new-group values", {6031}},
            {"tenant records with texts: an unset text reads as no text, where the sheet shows its own defaults",
             {202, 219, 715, 725, 726, 7261, 2021}},
            {"one record of texts or settings whose sheet shows the reference defaults while the table is empty "
             "(a record of unset fields would show blanks instead)",
             {717, 750, 834, 841, 847, 8361}},
            {"a row per period or time of day the installer sets", {507, 512, 515, 711, 729, 854}},
            {"IP and LAN settings of phones, cards and ports the factory set has none of", {829, 837, 840, 845, 846, 848, 849}},
            {"settings of the cards the factory set has none of (each sheet lists the cards of its types: trunk, "
             "E1/T1, PRI, BRI, MISC, networking and internet trunk cards)",
             {424, 429, 431, 736, 737, 751, 808, 821, 831, 836, 8311}},
            {"settings of ports the factory set has none of (the heads of station lists, the ports of a MISC card or "
             "of a card of type 38, trunk pairs, ports whose kind or type the installer set)",
             {125, 218, 222, 425, 4251, 427, 430, 436, 822, 853}},
            {"the card port allotments of MMC 609, which models 9 to 12 have none of", {609}},
            {"flags and ports kept only once set (740 holds its row only while the flag is on, 810 a halt)",
             {740, 755, 804, 810}},
            {"logs and a memory dump of a system that never restarted", {856, 990, 997}},
        };
        QMap<int, QString> out;
        for (const auto &g : groups)
            for (int table : g.tables)
                out.insert(table, QString::fromLatin1(g.why));
        return out;
    }();
    return empty;
}

TEST_F(FreshSystemTest, EveryTransferCodeComesDownAndIsStored)
{
    DownloadEverything();
    dao::Database file = dao::Database::Open(DbPath);
    QStringList empty;
    for (const MmcEntry &e : TransferList) {
        if (!file.TableExists(QString::number(e.mmc_no)))
            continue;
        if (RowCount(file, e.mmc_no) == 0 && !EmptyOnPurpose().contains(e.mmc_no))
            empty.append(QString::number(e.mmc_no));
    }
    EXPECT_TRUE(empty.isEmpty()) << "no records: " << empty.join(QLatin1Char(' ')).toStdString();

    // Records by what the table lists: settings records, tenants, ports of the numbering, cards.
    const struct {
        int table, records;
    } cases[] = {
        {860, 1},
        {812, 1},
        {504, 1},
        {505, 1},
        {809, 1},
        {811, 1},
        {801, 1},
        {201, 2},
        {203, 2},
        {420, 2}, // per tenant
        {735, 2 * 24},
        {741, 2 * 8}, // per station set, per trunk of each tenant
        {407, 8},
        {409, 8},      // per trunk
        {108, 26 + 8}, // per station port (the base card's music and door
                       // phone ports too) and trunk
        {731, 3},      // per fitted card (a list of card positions)
        {601, 4},
        {603, 1}, // per group of the numbering
        {506, 7},
        {510, 5},      // per tone and ring of the reference data
        {210, 2 * 13}, // per tenant and item of the country
        {303, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(RowCount(file, c.table), c.records);
    }
    EXPECT_EQ(Ints(file, QStringLiteral("SELECT * FROM 812")), QList<int>{1});
    // Tones and rings at their reference defaults: 506 a kind and four values, 510 four values.
    const auto row = [&file](const QString &sql) {
        QList<int> out;
        dao::Recordset rs = file.OpenRecordset(sql);
        for (int i = 0; !rs.EOF() && i < rs.FieldCount(); ++i)
            out.append(dao::IsNull(rs.Value(i)) ? -1 : rs.Value(i).toInt());
        return out;
    };
    EXPECT_EQ(row(QStringLiteral("SELECT * FROM 506 WHERE tone_no = 2")), (QList<int>{2, 1, 20, 40, 0, 0}));
    EXPECT_EQ(row(QStringLiteral("SELECT * FROM 510 WHERE ring_no = 2")), (QList<int>{2, 4, 2, 4, 20}));
    // The timers of 902 at their defaults, not the word of an unset field.
    EXPECT_EQ(row(QStringLiteral("SELECT * FROM 902")), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 5}));
    // Item 2 of 210 defaults to 1 in country 1 (its digit at the country), 0 in country 0.
    EXPECT_EQ(row(QStringLiteral("SELECT * FROM 210 WHERE tenant_no = 1 AND item_no = 2")).mid(0, 3), (QList<int>{1, 2, 1}));
    EXPECT_EQ(file.OpenRecordset(QStringLiteral("SELECT * FROM 201")).Value(1).toString(), pbx->Config().passcode);
    // Trunk tables list trunks only.
    const QList<int> trunks = Ints(file, QStringLiteral("SELECT * FROM 724 WHERE device = 7 ORDER BY port_no"));
    EXPECT_EQ(trunks, (QList<int>{64, 65, 66, 67, 68, 69, 70, 71}));
    EXPECT_EQ(Ints(file, QStringLiteral("SELECT * FROM 407 ORDER BY port_no")), trunks);
    EXPECT_EQ(Ints(file, QStringLiteral("SELECT * FROM 409 ORDER BY port_no")), trunks);
    // The overviews carry each port's device as the numbering has it, which their sheets name.
    for (int table : {108, 1081, 409}) {
        SCOPED_TRACE(table);
        int rows = 0;
        for (dao::Recordset rs = file.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(table)); !rs.EOF();
             rs.MoveNext(), ++rows) {
            dao::Recordset numbering =
                file.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = ") + rs.Value(0).toString(), dao::Snapshot);
            ASSERT_FALSE(numbering.EOF()) << rs.Value(0).toInt();
            EXPECT_EQ(rs.Value(1).toInt(), numbering.Value(1).toInt()) << "port " << rs.Value(0).toInt();
            // They also say where the port sits, as the card configuration has it, and its tenant
            // (the first).
            dao::Recordset place =
                file.OpenRecordset(QStringLiteral("SELECT * FROM 9991 WHERE port_no = ") + rs.Value(0).toString(), dao::Snapshot);
            ASSERT_FALSE(place.EOF()) << rs.Value(0).toInt();
            QList<int> shown, expected{place.Value(2).toInt(), place.Value(3).toInt(), place.Value(4).toInt(), 0};
            for (int field = 2; field <= 5; ++field)
                shown.append(dao::IsNull(rs.Value(field)) ? -1 : rs.Value(field).toInt());
            EXPECT_EQ(shown, expected) << "port " << rs.Value(0).toInt();
        }
        EXPECT_TRUE(table == 1081 || rows > 0);
    }
    // The feature range holds the feature codes, numbered, at the ports of their items.
    const QList<int> features = Ints(file, QStringLiteral("SELECT * FROM 724 WHERE device = 104 ORDER BY port_no"));
    ASSERT_FALSE(features.isEmpty());
    EXPECT_EQ(features.first(), 221); // item 0, Call Pickup
    EXPECT_EQ(file.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 221")).Value(2).toString(),
              QStringLiteral("600"));
    // Item codes the sheets show, not the word of an unset field.
    for (int table : {746, 749}) {
        SCOPED_TRACE(table);
        const QList<int> choices = Ints(file, QStringLiteral("SELECT * FROM ") + QString::number(table), 1);
        EXPECT_FALSE(choices.isEmpty());
        EXPECT_FALSE(choices.contains(32767));
        EXPECT_EQ(choices.count(0), choices.size());
    }
}

// The cards are those of the model's card list in the slots that take them, and every port of the
// configuration names its cabinet, slot and number on the card; a card slot's port with a device is
// within the card and the slot's range; the numbering's stations and trunks sit on those ports with
// the same devices.
TEST_F(FreshSystemTest, TheCardsAndPortsAreThoseOfTheProgramsCardList)
{
    TransferList.clear();
    TransferKind = 2;
    RunTransfer();
    ASSERT_TRUE(CompletionShown(2262)) << MsgBoxes().join(QLatin1Char('|')).toStdString();
    dao::Database file = dao::Database::Open(DbPath);

    QMap<int, QPair<QString, int>> cardOfSlot; // slot -> name, port count
    QMap<int, int> kind1OfSlot;
    for (dao::Recordset rs = file.OpenRecordset(QStringLiteral("SELECT * FROM 999 ORDER BY slot_no")); !rs.EOF(); rs.MoveNext()) {
        if (dao::IsNull(rs.Value(2)) || rs.Value(2).toInt() == 255)
            continue;
        dao::Recordset card = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM card_define WHERE syskind = 2 AND card_id = ") + rs.Value(2).toString(), dao::Snapshot);
        ASSERT_FALSE(card.EOF()) << "card " << rs.Value(2).toInt() << " is not one of the model's cards";
        cardOfSlot.insert(rs.Value(1).toInt(), {card.Value(QStringLiteral("name")).toString(), card.Value(2).toInt()});
        kind1OfSlot.insert(rs.Value(1).toInt(),
                           dao::IsNull(card.Value(QStringLiteral("kind1"))) ? 0 : card.Value(QStringLiteral("kind1")).toInt());
    }
    ASSERT_TRUE(cardOfSlot.contains(0));
    EXPECT_EQ(cardOfSlot.value(0).first, QStringLiteral("BASE"));
    EXPECT_EQ(kind1OfSlot.value(1, 1), 1) << "the trunk slot takes a trunk card";
    for (int slot : cardOfSlot.keys())
        if (slot >= 3) {
            EXPECT_TRUE(kind1OfSlot.value(slot) == 3 || kind1OfSlot.value(slot) == 5) << slot;
        }

    QMap<int, int> devices; // port -> device of the configuration
    for (dao::Recordset rs = file.OpenRecordset(QStringLiteral("SELECT * FROM 9991")); !rs.EOF(); rs.MoveNext()) {
        const int port = rs.Value(0).toInt();
        SCOPED_TRACE(port);
        ASSERT_FALSE(dao::IsNull(rs.Value(2)) || dao::IsNull(rs.Value(3)) || dao::IsNull(rs.Value(4)));
        const int slot = rs.Value(3).toInt(), position = rs.Value(4).toInt();
        EXPECT_EQ(rs.Value(2).toInt(), 0);
        devices.insert(port, rs.Value(1).toInt());
        if (slot > 9 || port > 117 || rs.Value(1).toInt() == 255)
            continue; // the special and virtual ports, and the ports of no card
        ASSERT_TRUE(cardOfSlot.contains(slot)) << "a port with a device on a slot without a card";
        EXPECT_LT(position, cardOfSlot.value(slot).second);
        dao::Recordset range = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM port_info WHERE syskind = 3 AND cabinet = 0 AND slot = ") + QString::number(slot),
            dao::Snapshot);
        ASSERT_FALSE(range.EOF());
        EXPECT_EQ(port, range.Value(4).toInt() + position);
    }
    for (dao::Recordset rs = file.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE device < 100")); !rs.EOF();
         rs.MoveNext()) {
        SCOPED_TRACE(rs.Value(0).toInt());
        ASSERT_TRUE(devices.contains(rs.Value(0).toInt())) << "a numbered port without a card";
        EXPECT_EQ(devices.value(rs.Value(0).toInt()), rs.Value(1).toInt());
    }
}

// An upload replaces the records it carries and nothing else; the numbering's devices, which the
// link does not carry, stay the system's; a key set goes to every station of its telephone type.
TEST_F(FreshSystemTest, AnUploadChangesOnlyWhatItCarries)
{
    const QList<int> devicesBefore = Ints(pbx->SystemDb(), QStringLiteral("SELECT * FROM 724 ORDER BY port_no"), 1);
    ASSERT_FALSE(devicesBefore.contains(-1));
    const int portsOf100 = RowCount(pbx->SystemDb(), 100);
    ASSERT_GT(portsOf100, 2);

    dao::Database file = UserFile();
    // The numbering as the file holds it: the same ports with one number changed.
    for (dao::Recordset rs = pbx->SystemDb().OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"), dao::Snapshot);
         !rs.EOF(); rs.MoveNext())
        AddRows(
            file, 724,
            {{rs.Value(0), rs.Value(1), rs.Value(0).toInt() == 0 ? QVariant(QStringLiteral("290")) : rs.Value(2), rs.Value(3)}});
    AddRows(file, 100, {{0, 1, 0}});
    // Key set 0 (KEYSET 24, the keysets of 24 keys): two keys, value before code.
    AddRows(file, 723, {{0, 0, 5, 17}, {0, 1, 32767, 20}});
    AddRows(pbx->SystemDb(), 722, {{1, 0, 3, 32767}, {1, 1, 4, 32767}, {1, 2, 9, 32767}});

    TransferList = {Entry(118, 724, QStringLiteral("724")), Entry(1, 100, QStringLiteral("100")),
                    Entry(117, 723, QStringLiteral("723"))};
    TransferKind = 1;
    RunTransfer();
    ASSERT_TRUE(CompletionShown(2260)) << MsgBoxes().join(QLatin1Char('|')).toStdString();

    dao::Database &system = pbx->SystemDb();
    EXPECT_EQ(Ints(system, QStringLiteral("SELECT * FROM 724 ORDER BY port_no"), 1), devicesBefore);
    EXPECT_EQ(system.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 0")).Value(2).toString(),
              QStringLiteral("290"));
    EXPECT_EQ(RowCount(system, 100), portsOf100) << "the other ports keep their records";
    EXPECT_EQ(Ints(system, QStringLiteral("SELECT * FROM 100 WHERE port_no = 0"), 1), QList<int>{1});
    // Every keyset (device 0) has the key set's keys, code and value in the places of 722.
    for (int port : Ints(system, QStringLiteral("SELECT * FROM 724 WHERE device = 0"))) {
        SCOPED_TRACE(port);
        EXPECT_EQ(Ints(system,
                       QStringLiteral("SELECT * FROM 722 WHERE port_no = ") + QString::number(port) +
                           QStringLiteral(" ORDER BY key_no"),
                       2),
                  (QList<int>{17, 20}));
        EXPECT_EQ(
            Ints(system,
                 QStringLiteral("SELECT * FROM 722 WHERE port_no = ") + QString::number(port) + QStringLiteral(" AND key_no = 0"),
                 3),
            QList<int>{5});
    }
    EXPECT_EQ(RowCount(system, 722) % 2, 0);
}

} // namespace
