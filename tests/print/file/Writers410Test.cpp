// The writers of MMC 410-599 against expected files composed from their layouts, on the numbering
// fixture of PrintFixture.h (ports without a station, a port without a numbering row, rows stored out
// of key order), and the frame blocks they share with the writers of 600 and up.
#include "PrintFixture.h"

#include "print/file/WriterFrame.h"

#include <optional>
#include <tuple>

namespace {

class PrintFile410Test : public PrintFileTest {
protected:
    // Item texts "I<code>" and captions "C<k>" beyond those of Texts().
    static void MoreTexts(int mmc, QList<int> items, QList<int> captions)
    {
        SheetInfoDb.BeginTrans();
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_english"));
        for (int code : items)
            Add(rs, {mmc, code, QStringLiteral("I%1").arg(code), Null, PrintAll47, PrintAll37, PrintAllVersions});
        rs.Close();
        rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text"));
        for (int k : captions)
            Add(rs, {mmc, k, QStringLiteral("C%1").arg(k), Null, PrintAll47, PrintAll37, PrintAllVersions});
        rs.Close();
        SheetInfoDb.CommitTrans();
    }

    // A table like PortTable's whose field 0 is named port_no (and field 1 entry_no with entries set),
    // as the ordered queries of the pair and group tables name them.
    static void KeyedTable(const QString &name, const char *kinds, bool entries = false)
    {
        QList<dao::FieldDef> fields;
        for (int i = 0; kinds[i]; ++i) {
            const char k = kinds[i];
            const QString field = i == 0                ? QStringLiteral("port_no")
                                  : (i == 1 && entries) ? QStringLiteral("entry_no")
                                                        : QStringLiteral("f%1").arg(i);
            fields.append(dao::FieldDef(field, k == 'I' ? dao::Integer : k == 'B' ? dao::Byte : dao::Text));
        }
        SystemDb.CreateTable(name, fields);
    }

    static QList<int> Range(int from, int to)
    {
        QList<int> numbers;
        for (int n = from; n <= to; ++n)
            numbers << n;
        return numbers;
    }

    static void ItemInfo(int mmc, const QVariant &id, const QString &name, const QString &models = PrintAll37)
    {
        Insert(SheetInfoDb, QStringLiteral("item_info"), {mmc, id, name, PrintAll47, models, Null, PrintAllVersions});
    }
};

TEST_F(PrintFile410Test, Writer410To419)
{
    PortTable("410", "IBBBBBB");
    Rows("410", {{3, 1, Null, 2, 255, 3, 4}, {5, 1, 1, 1, 1, 1, 1}, {9, 1, 1, 1, 1, 1, 1}, {2, 0, 0, 0, 0, 0, 0}});
    Texts(410);
    PortTable("411", "IBB");
    Rows("411", {{1, 0, 3}, {3, 1, 3}, {6, Null, 2}, {7, 2, 255}});
    Texts(411);
    PortTable("412", "IB");
    Rows("412", {{1, 0}, {4, 1}, {2, 1}, {3, 255}, {6, 2}, {7, 3}});
    Texts(412);
    PortTable("413", "IBBBB");
    Rows("413", {{6, 1, 2, Null, 3}});
    Texts(413);
    PortTable("415", "IB");
    Rows("415", {{1, 1}, {2, 2}, {3, 3}, {6, 4}, {7, 5}, {8, Null}});
    Texts(415);
    PortTable("416", "IBB");
    Rows("416", {{1, 2, 7}, {3, Null, 255}, {6, 1, Null}});
    Texts(416);
    PortTable("418", "IBB");
    Rows("418", {{1, 1, 2}, {2, Null, 3}, {3, 4, 255}});
    Texts(418);
    PortTable("417", "IB");
    Rows("417", {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w410.txt"), Print({410, 411, 412, 413, 415, 416, 418, 417})));

    // Two columns of 410; 411 without a second code ends with " : " outside country 1.
    SystemModel = 17;
    CountryCode = 2;
    EXPECT_TRUE(SameBytes(Header() + Golden("w410-c2m17.txt"), Print({410, 411})));
}

// On models 17 and 18 table 410 packs the sheet's two columns into field 1 (bit value 1 the first,
// 2 the second; any other value both clear) and leaves field 2 unused: each column prints what the
// sheet shows in it.
TEST_F(PrintFile410Test, Mmc410OnModels17And18PrintsTheTwoPackedSettingsItsSheetShows)
{
    SystemModel = 17;
    PortTable("410", "IBBBBBB");
    Texts(410);
    const QList<std::tuple<QVariant, QVariant, QString>> cases = {
        {1, 2, "(1) I1    (2) I0    "}, {2, 0, "(1) I0    (2) I1    "},    {3, Null, "(1) I1    (2) I1    "},
        {5, 1, "(1) I0    (2) I0    "}, {Null, 1, "(1) I0    (2) I0    "},
    };
    for (const auto &[packed, second, line] : cases) {
        SCOPED_TRACE(packed.toString().toStdString());
        SystemDb.Execute(QStringLiteral("DELETE FROM 410"));
        Rows("410", {{3, packed, second, 0, 0, 0, 0}});
        const QByteArray printed = Print({410});
        EXPECT_TRUE(printed.contains((QStringLiteral("( 203) ") + line + QStringLiteral("\r\n")).toLatin1()))
            << printed.toStdString();
    }
}

TEST_F(PrintFile410Test, Writer420To499)
{
    Table(QStringLiteral("420"), {{"port_no", 'I'},
                                  {"tenant_no", 'B'},
                                  {"area", 'T'},
                                  {"sent", 'B'},
                                  {"digits", 'B'},
                                  {"trunk", 'T'},
                                  {"shown", 'B'},
                                  {"shown_digits", 'B'},
                                  {"country", 'T'}});
    // Tenant 2's station port has a blank tenant-2 number.
    Rows("420", {{7, 1, "01", 1, 1, "02", 1, 1, "03"}, {3, 0, " 02 ", 5, 7, Null, 255, 255, "44"}});
    // Caption 7 is shown on two lines by the sheet.
    Texts(420, {}, {7});
    Insert(SheetInfoDb, QStringLiteral("mmc_text"),
           {420, 7, QStringLiteral("Country\r\nCode"), Null, PrintAll47, PrintAll37, PrintAllVersions});
    PortTable("421", "IBBBBBB");
    Rows("421", {{1, 4, Null, 0, 255, 9, 1}});
    PortTable("422", "IBBBBBBBB");
    Rows("422", {{2, 1, 2, Null, 3, 4, 5, 6, 255}});
    Texts(422);
    // 427 lists the ports of devices 24 and 32 two at a time (2-6 and 7-8), each row the code of its
    // first port (port 7's not set: the sheet's item 1); the other records are not its.
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 24 WHERE port_no = 2 or port_no = 6 or port_no = 7 or port_no = 8"));
    Table(QStringLiteral("427"), {{"port_no", 'I'}, {"pair_kind", 'B'}});
    Rows("427", {{3, Null}, {1, Null}, {4, 1}, {2, 4}, {7, 255}, {6, 0}});
    Texts(427);
    Table(QStringLiteral("428"), {{"port_no", 'I'}, {"station_port", 'I'}, {"tenant_no", 'B'}});
    Rows("428", {{1, 3, 0}, {2, Null, 0}, {3, 9, 0}, {4, 1, 0}, {6, 4, 0}, {8, 1, 0}, {10, 32767, 0}});
    Table(QStringLiteral("429"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"setting", 'B'}});
    Rows("429", {{1, 0, 2}, {0, 3, Null}, {0, 255, 1}});
    Texts(429);
    PortTable("434", "IB");
    Rows("434", {{1, 5}, {2, Null}, {3, 0}, {6, 254}, {7, 255}, {8, 12}, {10, 1}, {11, 99}});
    PortTable("435", "IB");
    Rows("435", {{1, Null}, {2, 3}});
    Texts(435);
    PortTable("436", "IBBBBBBB");
    Rows("436", {{3, 1, 2, 3, Null, 5, 6, 7}, {1, 1, 1, 1, 1, 1, 1, 1}});
    Texts(436);
    // The ports of the 436 sheet: of its line types, on a system with a card of type 38 (port 1 is of
    // another type and is not printed).
    AddLineType(SheetInfoDb, 436, {0});
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 5 WHERE port_no = 1"));
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    // 429 lists the slots of the cards it takes on model 12 (33 to 38): not the slot of card 20 nor the
    // empty one, nor its record of a slot 255.
    Rows(QStringLiteral("999"), {{0, 5, 38}, {1, 0, 33}, {0, 3, 34}, {0, 7, 255}, {0, 8, 20}});
    PortTable("437", "IT");
    Rows("437", {{1, " ab "}, {2, Null}});
    PortTable("423", "IB");
    Rows("423", {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w420.txt"), Print({420, 421, 422, 427, 428, 429, 434, 435, 436, 437, 423})));

    SystemModel = 17;
    EXPECT_TRUE(SameBytes(Header() + Golden("w421-m17.txt"), Print({421})));
}

TEST_F(PrintFile410Test, DetailListsOf425And430)
{
    // The rows the sheets list: 425 the pair 2-3 (device 24) without a record of port 3, whose row
    // shows port 2's values (field 22 = 37, field 9 empty, field 21 = 0), not the pair 4-5 whose even
    // port has no station, nor the records of the odd port 1; 4251 the pair 6-7 (device 32), whose row
    // shows the odd port's record (its lower half of field 20 holds 15, which has no text of its own
    // and prints as its number); 430 the port 8 of device 30, not port 4 without a station nor port 6
    // of another device.
    SystemDb.Execute(QStringLiteral(
        "UPDATE 724 SET device = 24 WHERE port_no = 1 or port_no = 2 or port_no = 3 or port_no = 4 or port_no = 5"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 32 WHERE port_no = 6 or port_no = 7"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 30 WHERE port_no = 4 or port_no = 8"));
    KeyedTable("425", "IBBBBBBBBBBBBBBBBBBBBBB");
    Rows("425", {{4,    Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null,
                  Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null},
                 {1,    Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null,
                  Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null},
                 {5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                 {2, 1, 2, Null, 3, Null, Null, 7, 8, Null, 10, 255, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0, 37}});
    Texts(425);
    MoreTexts(425, Range(41, 42), Range(21, 51));
    KeyedTable("4251", "IBBBBBBBBBBBBBBBBBBBB");
    Rows("4251",
         {{7, 2, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, 63},
          {6, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}});
    Texts(4251);
    MoreTexts(4251, {}, Range(21, 47));
    KeyedTable("430", "IBBBBBBBBBBBBBBBBBBBBBBBB");
    Rows("430", {{8,    Null, 1,    Null, 2,    Null, 3,    Null, Null, Null, Null, Null, Null,
                  Null, Null, Null, Null, Null, Null, Null, Null, Null, 0,    Null, Null},
                 {4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                 {6, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}});
    Texts(430);
    MoreTexts(430, Range(41, 41), Range(21, 53));

    EXPECT_TRUE(SameBytes(Golden("w425.txt"), Print({425, 4251, 430})));

    SystemModel = 18;
    EXPECT_TRUE(SameBytes(Header() + Golden("w425-m18.txt"), Print({425, 4251})));
}

TEST_F(PrintFile410Test, EntryGroupsOf426And4261)
{
    // The rows the sheets list: 426 the ports of devices 24 and 32 two at a time (10-11, and 12 alone;
    // 13 has no numbering row), 4261 those of device 24 (10-11). Members of an empty port, a port with
    // a Null station and a port without a numbering row.
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 24 WHERE port_no = 10 or port_no = 11"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 32 WHERE port_no = 12"));
    KeyedTable("426", "IBTTBIIIIIIBBBBBBB", true);
    Rows("426", {{13, 0, "z", Null, 1, Null, Null, Null, Null, Null, Null, 0, 0, 0, 0, 0, 0, 1},
                 {12, 1, Null, " x ", Null, Null, Null, Null, Null, Null, Null, 0, 0, 0, 0, 0, 0, Null},
                 {11, 0, "y", Null, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1},
                 {10, 0, " Sales ", Null, 1, 1, 32767, 4, 9, 2, Null, 0, 0, 0, 0, 0, 0, 2}});
    Texts(426);
    MoreTexts(426, {}, {301});
    // 4261: the row 10-11 shows port 10's record.
    KeyedTable("4261", "IBTTBIIB", true);
    Rows("4261", {{11, 0, "w", Null, 1, 1, 1, 1}, {10, 0, " Hunt A ", Null, 3, 1, 9, 4}});
    Texts(4261);
    MoreTexts(4261, {}, {301});

    EXPECT_TRUE(SameBytes(Golden("w426.txt"), Print({426, 4261})));

    CountryCode = 2;
    EXPECT_TRUE(SameBytes(Header() + Golden("w4261-c2.txt"), Print({4261})));
}

TEST_F(PrintFile410Test, Writer500To509)
{
    Table(QStringLiteral("500"), {{"tenant_no", 'I'},
                                  {"e1", 'B'},
                                  {"e2", 'B'},
                                  {"e3", 'B'},
                                  {"e4", 'B'},
                                  {"e5", 'B'},
                                  {"e6", 'B'},
                                  {"e7", 'B'},
                                  {"e8", 'B'},
                                  {"e9", 'B'}});
    Rows("500", {{0, 1, 2, 255, 4, 5, 6, 7, 8, Null}});
    Texts(500);
    // Timers: three apply; one is not for model 12, one has no id.
    Table(QStringLiteral("501"), {{"tenant_no", 'I'}, {"timer_no", 'I'}, {"timer_value", 'I'}, {"timer_flag", 'I'}});
    Rows("501", {{0, 1, 30, 0}, {0, 3, Null, 0}, {1, 2, 15, 0}, {1, 1, Null, 0}, {0, 4, 99, 0}});
    ItemInfo(501, 1, QStringLiteral("Alpha"));
    ItemInfo(501, Null, QStringLiteral("No id"));
    ItemInfo(501, 4, QStringLiteral("Hidden"),
             QString(11, QLatin1Char('1')) + QStringLiteral("0") + QString(25, QLatin1Char('1')));
    ItemInfo(501, 2, QStringLiteral("Beta"));
    ItemInfo(501, 3, QStringLiteral("Gamma"));
    PortTable("502", "IBBBBB");
    Rows("502", {{4, 1, 1, 1, 1, 1}, {10, 1, 255, Null, 4, 5}});
    Texts(502);
    Table(QStringLiteral("504"), {{"ratio", 'B'}, {"speed", 'B'}});
    Rows("504", {{Null, Null}});
    Texts(504);
    Table(QStringLiteral("505"), {{"year", 'B'}, {"month", 'B'}, {"day", 'B'}, {"weekday", 'B'}, {"hour", 'B'}, {"minute", 'B'}});
    Rows("505", {{Null, Null, Null, Null, Null, Null}});
    Table(QStringLiteral("506"), {{"tone_no", 'B'}, {"kind", 'B'}, {"t1", 'I'}, {"t2", 'I'}, {"t3", 'I'}, {"t4", 'I'}});
    Rows("506", {{0, 2, 10, 255, Null, 20}});
    Texts(506);
    ItemInfo(506, 0, QStringLiteral("Dial"));
    ItemInfo(506, 1, QStringLiteral("Busy"));
    QList<dao::FieldDef> fields = {dao::FieldDef("tenant_no", dao::Integer), dao::FieldDef("week_no", dao::Byte)};
    for (int f = 2; f <= 25; ++f)
        fields << dao::FieldDef(QStringLiteral("f%1").arg(f), dao::Byte);
    SystemDb.CreateTable(QStringLiteral("507"), fields);
    QVariantList day = {0, 0, 8, 0, 12, 30, Null, 5, 13, 255};
    while (day.size() < 26)
        day << Null;
    Rows("507", {day});
    MoreTexts(507, {}, Range(75, 81));
    // Caption 0 names the sheet column of field 2, caption 1 that of field 1.
    Table(QStringLiteral("508"), {{"tenant_no", 'I'}, {"share", 'B'}, {"call_limit", 'I'}});
    Rows("508", {{1, 40, 7}, {0, 255, 32767}});
    Texts(508);
    MoreTexts(508, {}, {300});
    Table(QStringLiteral("509"), {{"value", 'B'}});
    Rows("509", {{1}});

    EXPECT_TRUE(SameBytes(Golden("w500.txt"), Print({500, 501, 502, 504, 505, 506, 507, 508, 509})));

    // Model 18 in country 1: 503 leaves items 9 and 11 out and takes 12 and 13 from fields 11 and 12.
    SystemModel = 18;
    PortTable("503", "IBBBBBBBBBBBBB");
    Rows("503", {{4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 2, 3, 4, Null, 6, 7, 8, 9, 10, 11, 12, 13}});
    Texts(503);
    MoreTexts(503, {}, Range(21, 29));
    EXPECT_TRUE(SameBytes(Header() + Golden("w503-m18.txt"), Print({503})));
}

TEST_F(PrintFile410Test, Writer510To515)
{
    SystemModel = 9;
    Table(QStringLiteral("510"), {{"ring_no", 'B'}, {"t1", 'B'}, {"t2", 'B'}, {"t3", 'B'}, {"t4", 'B'}});
    Rows("510", {{0, 4, 2, 255, Null}});
    Texts(510);
    ItemInfo(510, 0, QStringLiteral("Ring A"));
    ItemInfo(510, 1, QStringLiteral("Ring B"));
    Table(QStringLiteral("511"), {{"source", 'B'}, {"repeat", 'B'}, {"play", 'B'}});
    Rows("511", {{Null, 10, 255}});
    Texts(511);
    // Tenant 1's holiday plan is stored as 255: unset, printed as the sheet shows it (the first plan);
    // as many entries as the sheet has rows.
    SheetLayouts({{512, 1, 21}});
    Table(QStringLiteral("512"), {{"tenant_no", 'I'}, {"entry_no", 'B'}, {"month", 'B'}, {"day", 'B'}});
    Rows("512", {{0, 5, 12, 255}, {0, 200, 255, Null}, {1, 1, 7, 4}, {0, 0, 3, 12}, {0, 19, 1, 1}});
    Texts(512);
    MoreTexts(512, {}, {301});
    Table(QStringLiteral("513"),
          {{"tenant_no", 'I'}, {"h1", 'B'}, {"m1", 'B'}, {"h2", 'B'}, {"m2", 'B'}, {"h3", 'B'}, {"m3", 'B'}});
    Rows("513", {{0, 9, 5, 9, 255, Null, Null}});
    Texts(513);
    MoreTexts(513, {}, {300});
    Table(QStringLiteral("514"), {{"tenant_no", 'I'}, {"tone_no", 'B'}, {"port_no", 'I'}});
    Rows("514", {{0, 0, 2000}, {0, 1, 32767}, {0, 2, 3}, {0, 3, 4}, {0, 4, 9}, {0, 6, 1}, {1, 0, 7}});
    Texts(514);
    MoreTexts(514, {}, {300});
    Table(QStringLiteral("515"), {{"entry", 'B'}, {"year", 'B'}, {"sm", 'B'}, {"sd", 'B'}, {"em", 'B'}, {"ed", 'B'}});
    Rows("515", {{9, 26, 12, 5, 255, 7}, {0, 5, 5, 12, Null, Null}});
    Texts(515);

    EXPECT_TRUE(SameBytes(Golden("w510.txt"), Print({510, 511, 512, 513, 514, 515})));

    SystemModel = 5;
    SheetInfoDb.Execute(QStringLiteral("DELETE * FROM sheet_draw WHERE mmc_no = 512"));
    SheetLayouts({{512, 1, 61}});
    EXPECT_TRUE(SameBytes(Header() + Golden("w512-m5.txt"), Print({512})));
}

// A last port alone makes a row of its own, as on the sheets: 427 takes the ports of devices 24 and
// 32 two at a time (1-2, then 3, a port of device 32 without a setting, shown empty); 4251 lists the
// pair 8-9 by its even port though port 9 has no numbering row.
TEST_F(PrintFile410Test, LastPortAloneMakesARow)
{
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 24 WHERE port_no = 1 or port_no = 2"));
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 32 WHERE port_no = 3"));
    Table(QStringLiteral("427"), {{"port_no", 'I'}, {"pair_kind", 'B'}});
    Rows("427", {{2, 0}, {1, 2}});
    Texts(427);
    const QString body427 = QStringLiteral("( 201:  12) I2             ( 203:T10000)                \r\n");
    EXPECT_TRUE(SameBytes(Header() + ("[ N427 ]\r\n" + body427 + "\r\n\r\n").toLatin1(), Print({427})));

    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 32 WHERE port_no = 8"));
    KeyedTable("4251", "IBBBBBBBBBBBBBBBBBBBB");
    Rows("4251", {{8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}});
    Texts(4251);
    MoreTexts(4251, {}, {27});
    SystemModel = 17;
    const QString body4251 = QStringLiteral("( 208:T10000) \r\n            C3 C27         : I1\r\n");
    EXPECT_TRUE(SameBytes(Header() + ("[ N4251 ]\r\n" + body4251 + "\r\n\r\n").toLatin1(), Print({4251})));
}

TEST(PrintFileFrame, GroupPortBasesByModel)
{
    struct Case {
        int model;
        std::optional<int> groups;
        std::optional<int> groups603;
    };
    const Case cases[] = {{0, {}, {}},    {1, 296, 326},  {4, 296, 326},  {5, 928, 978},    {8, 928, 978},    {9, 182, 202},
                          {16, 182, 202}, {17, 32, 48},   {18, 32, 48},   {19, 39, 49},     {21, 39, 49},     {22, {}, {}},
                          {29, {}, {}},   {30, 672, 712}, {33, 672, 712}, {34, 1512, 1592}, {37, 1512, 1592}, {38, {}, {}}};
    for (const Case &c : cases) {
        EXPECT_EQ(printfile::GroupPortBase(c.model), c.groups) << c.model;
        EXPECT_EQ(printfile::Mmc603PortBase(c.model), c.groups603) << c.model;
    }
}

} // namespace
