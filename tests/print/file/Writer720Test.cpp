// The writer of MMC 720-729 against expected files composed from their layouts: station keys (three
// keys, all keys empty, key numbers 8, 9 and 99, no data, a function with two applicable names),
// key sets (one that does not apply, one without keys), the numbering by port ranges (a device-104
// port, a blank tenant-2 number, a range without rows and one whose ports have no device), the
// tenant settings on models 12 and 17, the board slots with their years, labels and card names,
// and the rates.
#include "PrintFixture720.h"
#include "support/StoredNull.h"

namespace {

// Extends the common print fixture with three more tables of sheet information: port ranges,
// devices and cards. They are created empty here, and the test inserts the rows it needs.
class Print720Test : public PrintFileTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines after it already work on
        // SheetInfoDb.
        PrintFileTest::SetUp();
        AddLangTexts720({227, 228});
        // The column system holds the heading of a range in the rows below, such as Stations, and
        // not a string of model marks like the System column of the other two tables.
        SheetInfoDb.CreateTable(QStringLiteral("port_info"),
                                {dao::FieldDef("syskind", dao::Byte), dao::FieldDef("cabinet", dao::Integer),
                                 dao::FieldDef("slot", dao::Byte), dao::FieldDef("type", dao::Integer),
                                 dao::FieldDef("start", dao::Integer), dao::FieldDef("end", dao::Integer),
                                 dao::FieldDef("country", dao::Text, 64), dao::FieldDef("system", dao::Text, 50)});
        SheetInfoDb.CreateTable(QStringLiteral("device_define"),
                                {dao::FieldDef("device_id", dao::Byte), dao::FieldDef("name", dao::Text, 50),
                                 dao::FieldDef("kind", dao::Byte), dao::FieldDef("country", dao::Text, 64),
                                 dao::FieldDef("System", dao::Text, 64), dao::FieldDef("port", dao::Byte),
                                 dao::FieldDef("Version", dao::Text, 10)});
        SheetInfoDb.CreateTable(QStringLiteral("card_define"),
                                {dao::FieldDef("card_id", dao::Byte), dao::FieldDef("name", dao::Text, 50),
                                 dao::FieldDef("port_cnt", dao::Byte), dao::FieldDef("country", dao::Text, 64),
                                 dao::FieldDef("System", dao::Text, 64), dao::FieldDef("device", dao::Byte),
                                 dao::FieldDef("Version", dao::Text, 10), dao::FieldDef("syskind", dao::Byte)});
    }
};

// Builds names, devices and port ranges in SheetInfoDb first and the stored settings after them,
// then prints the whole range on model 12 and the two model-dependent MMCs, 725 and 727, again on
// model 17.
TEST_F(Print720Test, Writer720To729)
{
    QString notOn12 = PrintAll37;
    // Position 11 is model 12, counting models from 1. The string is used for the key set KS-B,
    // which is therefore out on the model that prints 723.
    notOn12[11] = QLatin1Char('0');
    QString otherCountry = PrintAll47;
    otherCountry[1] = QLatin1Char('0');
    // The names are filed under 7223, not under 722 or 723, and the key sets further down go into
    // the same list with ids from 320.
    const auto keyName = [](int id, const QString &name, const QString &countries, const QString &models) {
        Insert(SheetInfoDb, QStringLiteral("item_info"), {7223, id, name, countries, models, Null, PrintAllVersions});
    };
    // Function 5 has two names that both apply and differ in nothing but text and order of
    // insertion. Function 7 has two as well, but its first is ruled out by country, so taking the
    // first row without checking it would print Elsewhere.
    keyName(5, QStringLiteral(" Five "), PrintAll47, PrintAll37);
    keyName(5, QStringLiteral("Later"), PrintAll47, PrintAll37);
    keyName(7, QStringLiteral("Elsewhere"), otherCountry, PrintAll37);
    keyName(7, QStringLiteral("Seven"), PrintAll47, PrintAll37);
    keyName(17, QStringLiteral("Port"), PrintAll47, PrintAll37);
    keyName(27, QStringLiteral("Digit"), PrintAll47, PrintAll37);
    // Key sets of eight keys of device 0.
    const auto keySet = [](int id, const QString &name, const QString &models) {
        Insert(SheetInfoDb, QStringLiteral("item_info"),
               {7223, id, name, PrintAll47, models, QStringLiteral("008000"), PrintAllVersions});
    };
    // Inserted as 322, 320, 321, so the sets have to be put in order by id and not by the order of
    // their rows.
    keySet(322, QStringLiteral("KS-C"), PrintAll37);
    keySet(320, QStringLiteral(" KS-A "), PrintAll37);
    keySet(321, QStringLiteral("KS-B"), notOn12);
    Insert(SheetInfoDb, QStringLiteral("item_info"),
           {724, 9, QStringLiteral(" Door "), PrintAll47, PrintAll37, Null, PrintAllVersions});

    // The stations of the 722 sheet: those of device 0.
    AddLineType(SheetInfoDb, 722, {0});
    // Port 13 has no device; port 230 is a named port of device 104 with a blank tenant-2 number.
    Rows(QStringLiteral("724"), {{13, 255, "213", "313"}, {230, 104, "230", " "}});
    Table(QStringLiteral("722"), {{"port_no", 'I'}, {"key_no", 'B'}, {"code", 'B'}, {"data", 'I'}});
    // Port 1 has the keys 0 to 2 in use. Port 2 has two rows, but their codes are 255 and Null, so
    // no key has a function. Port 3 has the keys 8, 9 and 99, a code 99 without a name in the list
    // above, and key 9 with a function but Null data. The data value 3 occurs under code 17 and
    // under code 27, which shows whether it is written according to the code. Port 13 has a key
    // but no device, so it is not among the stations of the sheet.
    Rows(QStringLiteral("722"), {{3, 99, 27, 3},
                                 {1, 2, 27, 10},
                                 {1, 0, 5, 32767},
                                 {1, 1, 17, 3},
                                 {2, 0, 255, 1},
                                 {2, 1, Null, 1},
                                 {3, 4, 99, Null},
                                 {3, 8, 7, 5},
                                 {3, 9, 5, Null},
                                 {3, 0, 255, 5},
                                 {9, 0, 5, 1},
                                 {13, 0, 5, 1},
                                 {4, 0, 5, 1}});
    // The last two columns are swapped against 722: data comes before code here.
    Table(QStringLiteral("723"), {{"keyset", 'B'}, {"key_no", 'B'}, {"data", 'I'}, {"code", 'B'}});
    // So the row 0, 0, 3, 17 is function 17 with data 3, and 0, 1, Null, 255 is a key without a
    // function. Keyset 1 has a row although its set does not apply, and there is no row for keyset
    // 2.
    Rows(QStringLiteral("723"), {{0, 1, Null, 255}, {0, 0, 3, 17}, {1, 0, 1, 5}});

    Insert(SheetInfoDb, QStringLiteral("device_define"),
           {0, QStringLiteral(" Std "), 1, PrintAll47, PrintAll37, 8, PrintAllVersions});
    // The values are kind, cabinet, slot, type, first port, last port, countries and heading.
    // Ports 1 to 3 appear in three ranges: Stations, one with slot 0 instead of 255, and one of
    // kind 4 for another model. Choosing by port number alone would list them more than once. The
    // cabinets are stored as 201, 200, 202, 203, so their order is tested too.
    for (const QVariantList &range : QList<QVariantList>{{3, 201, 255, 0, 20, 21, PrintAll47, "Empty"},
                                                         {3, 200, 255, 0, 1, 3, PrintAll47, " Stations "},
                                                         {3, 100, 0, 0, 1, 3, PrintAll47, "A slot"},
                                                         {4, 200, 255, 0, 1, 3, PrintAll47, "Model 17"},
                                                         {3, 202, 255, 0, 13, 13, PrintAll47, "No device"},
                                                         {3, 203, 255, 0, 230, 230, PrintAll47, "Special"}})
        Insert(SheetInfoDb, QStringLiteral("port_info"), range);

    // The letter at position 12, counting from 0, is the one T, which is why the loop below puts a
    // text at k 12; the two have to be changed together.
    NamedTable720(QStringLiteral("725"), {QStringLiteral("tenant_no")}, "BBBBBBBBBBBBTBBBBBBBBBBB");
    QVariantList settings{0};
    // The remainder gives values from 0 to 4, for example 3 for k 13 and 0 for k 10. The
    // assignments after the loop replace three of them by position, and 7 at position 21 lies
    // beyond that range.
    for (int k = 1; k <= 23; ++k)
        settings.append(k == 12 ? QVariant(QStringLiteral(" name ")) : QVariant(k % 5));
    settings[2] = 255; // a plain value left out
    settings[20] = 3;  // an item text 10 further on
    settings[21] = 7;
    Rows(QStringLiteral("725"), {settings});
    Texts(725);
    MoreTexts720(725, 41, 41, 21, 24);

    NamedTable720(QStringLiteral("726"), {QStringLiteral("tenant_no")}, "BBBBBBTTTTTTTTTTTTTTTTT");
    // These eight values fill the positions 0 to 7, and the loop continues at 8, so each text such
    // as t10 names its own column. The row is for tenant 1, and tenant 0 has none.
    QVariantList row726{1, 1, 2, Null, 4, 255, QStringLiteral(" six "), QStringLiteral("seven")};
    for (int f = 8; f <= 22; ++f)
        row726.append(f == 9 ? Null : QVariant(QStringLiteral("t%1").arg(f)));
    Rows(QStringLiteral("726"), {row726});
    Texts(726);
    MoreTexts720(726, 41, 41, 21, 46);
    NamedTable720(QStringLiteral("7261"), {QStringLiteral("tenant_no")}, "BBBBBTTTTTTTTTTTTTTTTT");
    // One column shorter than 726: seven values fill 0 to 6 and the loop adds 7 to 21. The text at
    // position 6 is blank, where 726 has a Null among its texts.
    QVariantList row7261{0, 3, 255, 1, 2, QStringLiteral("five"), QStringLiteral("  ")};
    for (int f = 7; f <= 21; ++f)
        row7261.append(QStringLiteral("u%1").arg(f));
    Rows(QStringLiteral("7261"), {row7261});
    Texts(7261);
    MoreTexts720(7261, 41, 41, 21, 44);

    Table(QStringLiteral("727"), {{"index", 'B'},
                                  {"card", 'B'},
                                  {"year", 'B'},
                                  {"month", 'B'},
                                  {"day", 'B'},
                                  {"major", 'B'},
                                  {"minor", 'B'},
                                  {"prefix", 'T'}});
    // The years 79 and 80 are neighbours, so a change of century between them would show, with 0,
    // 5 and 95 on either side. Slots 5 and 12 have the same card 3 without any date or version,
    // once as Null and once as 255. Slot 0 has a date but card 255, and the row with index 255
    // belongs to no slot.
    Rows(QStringLiteral("727"), {{10, 3, 5, 3, 9, 1, 2, " V "},
                                 {0, 255, 95, 12, 31, 10, 255, Null},
                                 {1, 50, 79, 1, 1, 2, 0, "S"},
                                 {2, 38, 80, 1, 1, 2, 0, "S"},
                                 {5, 3, Null, Null, Null, Null, Null, Null},
                                 {12, 3, 255, 255, 255, 255, 255, "  "},
                                 {255, 3, 5, 3, 9, 1, 2, "x"},
                                 {21, 39, 0, 1, 1, 1, 1, "R"}});
    QString notKind3 = PrintAll37;
    // Despite its name the string is indexed by model: position 16 is model 17.
    notKind3[16] = QLatin1Char('0');
    // Card 3 has four rows, and both kind and model have to match. For kind 2 that is the first,
    // with a trailing blank in its name; for kind 3 the name Seventeen is barred on model 17 and
    // Card3-17 remains. Card 39 has a name for kind 2 alone, and the cards 38 and 50 used above
    // get no name here. Kind numbers are particular to the table: in port_info the range headed
    // Model 17 has kind 4.
    for (const QVariantList &card :
         QList<QVariantList>{{3, QStringLiteral("Card3 "), 8, PrintAll47, PrintAll37, 0, PrintAllVersions, 2},
                             {3, QStringLiteral("Other kind"), 8, PrintAll47, PrintAll37, 0, PrintAllVersions, 1},
                             {39, QStringLiteral("Name39"), 8, PrintAll47, PrintAll37, 0, PrintAllVersions, 2},
                             {3, QStringLiteral("Seventeen"), 8, PrintAll47, notKind3, 0, PrintAllVersions, 3},
                             {3, QStringLiteral("Card3-17"), 8, PrintAll47, PrintAll37, 0, PrintAllVersions, 3}})
        Insert(SheetInfoDb, QStringLiteral("card_define"), card);
    Texts(727);
    Table(QStringLiteral("728"), {{"entry_no", 'I'}, {"a", 'T'}, {"b", 'T'}});
    // The numbers 5 and 1234 differ in width, and each row lacks one of its texts, once as Null
    // and once as blanks.
    Rows(QStringLiteral("728"), {{32767, "x", "y"}, {5, " one ", Null}, {1234, "  ", "two"}});
    Texts(728);
    Table(QStringLiteral("729"),
          {{"tenant_no", 'B'}, {"rate", 'B'}, {"v2", 'I'}, {"v3", 'I'}, {"v4", 'I'}, {"v5", 'I'}, {"v6", 'I'}});
    // Rate 0 is stored after rate 1 and starts with two unset values, 32767 and Null, so 30, 40
    // and 50 show whether the later columns keep their places.
    Rows(QStringLiteral("729"), {{0, 1, 1, 2, 3, 4, 5}, {0, 0, 32767, Null, 30, 40, 50}});
    Texts(729);
    SheetLayouts({{729, 2, 10}});
    PortTable(QStringLiteral("720"), "IB");
    Rows(QStringLiteral("720"), {{1, 1}});

    const struct {
        int model;
        QList<int> mmcs;
        const char *golden;
    } cases[] = {
        {12, {720, 722, 723, 724, 725, 726, 7261, 727, 728, 729}, "w720.txt"},
        {17, {725, 727}, "w725-m17.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        // Has to precede Print, which gets just the MMC list; the stored rows are the same in both
        // rounds.
        SystemModel = c.model;
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print(c.mmcs)));
    }
}

} // namespace
