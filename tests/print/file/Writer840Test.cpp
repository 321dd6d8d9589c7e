// The writers of MMC 840-849 and 8480, 850-899 and of every other number (902, 997, 999) against
// expected files composed from their layouts: ports without a station number or a 724 row, Null and
// 255 in every kind of field, over-long captions and texts, codes whose text number passes 32767,
// the 32-bit value of 846, the passcodes of 841, card and device types without a reference row, and
// the layouts that depend on the model.
#include "PrintFixture.h"

namespace {

// Fills the fixture's databases with reference rows, then runs the writers over hand-made tables
// and compares the printed bytes with expected files or with short fragments. SetUp adds language
// texts, card and device types, port ranges and station numbers on top of what the base fixture
// holds. Each test then creates its own tables through Fields or Table, fills them with Rows,
// supplies captions with Texts or MoreCaptions, and only then calls Print. Changes to the tables
// and to SystemModel stay in force for later Print calls of the same test, so the order of the
// steps within a test matters.
class HighWritersTest : public PrintFileTest {
protected:
    void SetUp() override
    {
        // The base setup comes first because everything below writes into databases and replaces a
        // recordset that it provides.
        PrintFileTest::SetUp();
        // Language texts the fixture lacks.
        LangTableDb.BeginTrans();
        for (int n : {227, 228, 9012, 9183, 9231})
            Insert(LangTableDb, QStringLiteral("lang_table"), {n, QStringLiteral("T%1").arg(n)});
        LangTableDb.CommitTrans();
        LangTexts.Close();
        // The recordset was opened before the new texts went in, so it is closed and opened again
        // over the whole table. The rows are committed before that, which lets the new set include
        // them.
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);

        // Both definition tables end their common part with these three columns. The inserts below
        // fill them with the PrintAll constants, so a row is not tied to one country, system or
        // version.
        const QList<dao::FieldDef> applies = {dao::FieldDef("country", dao::Text, 64), dao::FieldDef("System", dao::Text, 64),
                                              dao::FieldDef("Version", dao::Text, 10)};
        SheetInfoDb.CreateTable(QStringLiteral("card_define"),
                                QList<dao::FieldDef>{dao::FieldDef("card_id", dao::Byte), dao::FieldDef("name", dao::Text, 50),
                                                     dao::FieldDef("port_cnt", dao::Byte)} +
                                    applies + QList<dao::FieldDef>{dao::FieldDef("syskind", dao::Byte)});
        // Unlike card_define, this table has neither a port count nor a syskind column, so a
        // device name depends on its id alone.
        SheetInfoDb.CreateTable(
            QStringLiteral("device_define"),
            QList<dao::FieldDef>{dao::FieldDef("device_id", dao::Byte), dao::FieldDef("name", dao::Text, 50)} + applies);
        SheetInfoDb.CreateTable(QStringLiteral("port_info"),
                                {dao::FieldDef("syskind", dao::Byte), dao::FieldDef("cabinet", dao::Integer),
                                 dao::FieldDef("slot", dao::Byte), dao::FieldDef("type", dao::Integer),
                                 dao::FieldDef("start", dao::Integer), dao::FieldDef("end", dao::Integer)});
        SheetInfoDb.BeginTrans();
        // Card id 4 appears twice, as DLI8 with kind 2 and as OTHER with kind 3, so a name can be
        // found only by id and kind together. A card that gives no port count gets 4; DLI8 is the
        // one that sets it, to 8.
        const struct {
            int id;
            const char *name;
            int kind;
            int ports = 4;
        } cards[] = {{4, "DLI8", 2, 8},       {23, "MOLDU8", 2}, {29, "MOLDU4", 2}, {41, "YEGCARD", 2}, {34, "MASK1", 2},
                     {35, "LONGMASKNAME", 2}, {3, "MISC", 2},    {0, "TRK4", 3},    {1, "KEY4", 3},     {4, "OTHER", 3}};
        for (const auto &c : cards)
            Insert(SheetInfoDb, QStringLiteral("card_define"),
                   {c.id, QString::fromLatin1(c.name), c.ports, PrintAll47, PrintAll37, PrintAllVersions, c.kind});
        // Only ids 0, 5 and 7 get a name. Tests use other ids, such as 99, to reach the case of a
        // device without a reference row.
        for (const auto &[id, name] :
             std::initializer_list<std::pair<int, const char *>>{{0, "Keyset"}, {5, "SLT"}, {7, "Trunk"}})
            Insert(SheetInfoDb, QStringLiteral("device_define"),
                   {id, QString::fromLatin1(name), PrintAll47, PrintAll37, PrintAllVersions});
        Insert(SheetInfoDb, QStringLiteral("port_info"), {4, 0, 0, 255, 0, 15});
        // Models 9 to 16: the ports the card sheet lists for slots 0 and 3.
        Insert(SheetInfoDb, QStringLiteral("port_info"), {3, 0, 0, 255, 0, 17});
        Insert(SheetInfoDb, QStringLiteral("port_info"), {3, 0, 3, 255, 32, 39});
        // The range stops at 214. Numbers for ports 214 and 215, on either side of that end, are
        // among those added to table 724 below.
        Insert(SheetInfoDb, QStringLiteral("port_info"), {4, 200, 255, 255, 200, 214});
        SheetInfoDb.CommitTrans();
        Rows(QStringLiteral("724"), {{380, 0, "580", Null}, {381, 0, "581", Null}, {214, 0, "714", Null}, {215, 0, "715", Null}});
    }

    // Captions "C<k>" of an MMC beyond the fixture's 0 to 20.
    static void MoreCaptions(int mmc, const QList<int> &numbers)
    {
        SheetInfoDb.BeginTrans();
        // The numbers must not include captions the fixture already adds for the MMC, or the table
        // would hold two rows for one caption.
        for (int k : numbers)
            Insert(SheetInfoDb, QStringLiteral("mmc_text"),
                   {mmc, k, QStringLiteral("C%1").arg(k), Null, PrintAll47, PrintAll37, PrintAllVersions});
        SheetInfoDb.CommitTrans();
    }

    // A table of byte fields f0.. (those named in `kinds` by position take that kind instead).
    static void Fields(const QString &name, int count, const QHash<int, PrintColumn> &kinds = {})
    {
        QList<dao::FieldDef> fields;
        for (int i = 0; i < count; ++i) {
            const PrintColumn c = kinds.value(i, PrintColumn{nullptr, 'B'});
            const dao::FieldType type = c.kind == 'I' ? dao::Integer : c.kind == 'T' ? dao::Text : dao::Byte;
            fields.append(dao::FieldDef(c.name ? QString::fromLatin1(c.name) : QStringLiteral("f%1").arg(i), type));
        }
        SystemDb.CreateTable(name, fields);
    }

    // A row of `count` Nulls with the values given by position.
    static QVariantList Row(int count, const QHash<int, QVariant> &values)
    {
        QVariantList row;
        // A position not in the hash yields an invalid QVariant, which stands for Null. Keys at or
        // beyond count are dropped without notice, so count has to match the number of fields
        // given to Fields for the same table.
        for (int i = 0; i < count; ++i)
            row << values.value(i);
        return row;
    }
};

TEST_F(HighWritersTest, Writer840To849)
{
    Fields(QStringLiteral("840"), 16,
           {{0, {"port_no", 'I'}}, {11, {"t1", 'T'}}, {12, {"t2", 'T'}}, {14, {"c14", 'I'}}, {15, {"c15", 'I'}}});
    // The ports go in as 3, 1, 4, 9, 2, so storage order and port order differ. Ports 1, 4 and 9
    // leave nearly everything Null, while ports 3 and 2 mix 0, 255 and Null among neighbouring
    // byte fields. The 32767 in c14 is the largest value a 16-bit Integer holds, so adding any
    // positive base to it needs a wider type.
    Rows("840", {Row(16, {{0, 3},
                          {1, 10},
                          {2, 0},
                          {3, 0},
                          {4, 1},
                          {5, 10},
                          {6, 255},
                          {7, 0},
                          {8, 171},
                          {10, 16},
                          {11, " Desk "},
                          {13, 1},
                          {14, 2},
                          {15, 255}}),
                 Row(16, {{0, 1}}), Row(16, {{0, 4}, {13, 1}}), Row(16, {{0, 9}, {13, 1}}),
                 Row(16, {{0, 2},
                          {1, 192},
                          {2, 168},
                          {4, 1},
                          {5, 1},
                          {6, 2},
                          {7, 3},
                          {8, 4},
                          {9, 5},
                          {10, 6},
                          {11, "A text longer than twenty"},
                          {13, 0},
                          {14, 32767},
                          {15, 3}})});
    // Caption 2 is named here because it gets a text of its own just below, 13 characters long
    // instead of the usual two.
    Texts(840, {}, {2});
    SheetInfoDb.BeginTrans();
    Insert(SheetInfoDb, QStringLiteral("mmc_text"),
           {840, 2, QStringLiteral("C2-thirteen13"), Null, PrintAll47, PrintAll37, PrintAllVersions});
    SheetInfoDb.CommitTrans();

    Fields(QStringLiteral("841"), 20,
           {{0, {nullptr, 'I'}},
            {1, {nullptr, 'I'}},
            {2, {nullptr, 'I'}},
            {3, {nullptr, 'I'}},
            {4, {nullptr, 'I'}},
            {16, {nullptr, 'T'}},
            {17, {nullptr, 'T'}}});
    // Field 16 has spaces around its digits and field 17 stays Null, which covers a text that
    // needs trimming and one that is absent. Fields 12 and 15 put a 255 inside a group of bytes
    // and at the end of the next one.
    Rows("841", {Row(20, {{0, 304},
                          {1, 1210},
                          {2, 5},
                          {3, 255},
                          {4, 32767},
                          {10, 172},
                          {11, 16},
                          {12, 255},
                          {13, 1},
                          {14, 2},
                          {15, 255},
                          {16, " 1234 "},
                          {19, 3}})});
    Texts(841);
    Fields(QStringLiteral("842"), 1);
    Rows("842", {{1}});

    Fields(QStringLiteral("845"), 56, {{0, {"qof_no", 'B'}}});
    QList<QVariantList> units;
    // The rows go in from 8 down to 1, so output that merely followed storage order would come out
    // reversed.
    for (int n = 8; n >= 1; --n) {
        // Text is stored one character code per field. For n = 3, fields 20 to 22 hold Q, O and F,
        // field 23 stays Null and field 24 holds the code of the digit 3, so the text has a gap
        // before its last character.
        QHash<int, QVariant> v = {{0, n},    {2, 10},   {3, 0},    {4, 0},    {5, n},       {6, 255}, {7, 255},
                                  {8, 255},  {9, 0},    {14, n},   {15, 0},   {16, 0},      {17, 0},  {18, 0},
                                  {19, 255}, {20, 'Q'}, {21, 'O'}, {22, 'F'}, {24, '0' + n}};
        // Field 40 is covered in three states: 20 in row 1, 255 in row 2 and Null in rows 3 to 8.
        if (n == 1)
            v.insert(40, 20);
        if (n == 2)
            v.insert(40, 255);
        units << Row(56, v);
    }
    // The row with qof_no 0 is the ZUB card's. One text starts at field 2 and the next at field 8;
    // each has a Null in the middle, at field 5 and field 11, and the second also contains a real
    // space at field 10.
    units << Row(56, {{0, 0},    {2, 'Z'},  {3, 'U'}, {4, 'B'}, {6, '-'}, {7, '1'}, {8, 'A'},  {9, 'b'},
                      {10, ' '}, {12, 'c'}, {30, 10}, {31, 1},  {32, 2},  {33, 3},  {34, 255}, {35, 255},
                      {36, 255}, {52, 0},   {53, 0},  {54, 0},  {55, 0},  {48, 1},  {49, 255}, {51, 5}});
    Rows("845", units);
    // Captions for this section are supplied under 8450 and 8451, not under 845.
    Texts(8450);
    Texts(8451);

    Fields(QStringLiteral("846"), 25, {{0, {"port_no", 'I'}}, {17, {nullptr, 'T'}}, {18, {nullptr, 'T'}}, {24, {nullptr, 'I'}}});
    // Fields 20 to 23 are chosen for the 32-bit value. Four times 255 is 4294967295 unsigned but
    // -1 as a signed int. The bytes 1, 0, 0, 0 give 1 or 16777216 depending on which end comes
    // first, so a wrong byte order cannot pass unseen. Port 7 leaves them Null, as it does every
    // field but its number.
    Rows("846", {Row(25, {{0, 8}, {1, 255}, {20, 0}, {21, 0}, {22, 1}, {23, 2}, {24, 3}}), Row(25, {{0, 7}}),
                 Row(25, {{0, 5}, {1, 1}}), Row(25, {{0, 11}, {20, 255}, {21, 255}, {22, 255}, {23, 255}, {24, 255}}),
                 Row(25, {{0, 6},        {1, 1},   {2, 2},  {3, 0},  {4, 255}, {6, 7},     {7, 192}, {8, 168},
                          {9, 0},        {10, 10}, {11, 0}, {12, 1}, {13, 2},  {14, 3},    {15, 4},  {16, 5},
                          {17, " pbx "}, {20, 1},  {21, 0}, {22, 0}, {23, 0},  {24, 32767}})});
    Texts(846);

    // The 848 sheet lists 32 entries: entry 100 (index 99) is none of them.
    AddSheetDraw(SheetInfoDb, 848, QStringLiteral("00"), 1, 33);
    Fields(QStringLiteral("848"), 6, {{0, {"index", 'B'}}});
    // The index counts from 0, so row 0 is entry 1. The rows with index 99, 255 and Null match
    // none of the 32 entries, yet carry ordinary values in their other fields that would be
    // visible if they were printed.
    Rows("848", {{99, 255, 1, 2, Null, 4}, {255, 1, 1, 1, 1, 1}, {0, 2, 10, 0, 0, 1}, {Null, 1, 1, 1, 1, 1}});
    Texts(848);

    Fields(QStringLiteral("8480"), 10, {{0, {"item", 'B'}}, {1, {"index", 'B'}}});
    // One table holds two lists, told apart by item. Item 0 leaves the last two fields Null and
    // item 1 leaves the third and fourth Null, so each list has its own set of columns. The
    // indexes are out of order in both, and item 0 also has a row with index 255.
    Rows("8480", {{0, 2, 3, 0, 10, 0, 0, 3, Null, Null},
                  {0, 0, 1, 0, 10, 0, 0, 1, Null, Null},
                  {0, 255, 1, 0, 1, 1, 1, 1, Null, Null},
                  {0, 1, 255, 0, 10, Null, 0, 2, Null, Null},
                  {1, 3, Null, Null, 1, 2, 3, 4, 5, 6},
                  {1, 0, Null, Null, 0, 0, 0, 0, 0, 0},
                  {1, 1, Null, Null, 10, 11, 12, 13, 14, 15},
                  {1, 2, Null, Null, Null, 255, 0, 0, 0, 0}});
    Texts(8480);

    // 849: the ZUB card's row (enabled) and the ports of the keysets with a number, each by its record:
    // port 1 with a code, port 3 with its fields not set, the others without a record.
    Table(QStringLiteral("849"), {{"port_no", 'I'}, {"code", 'B'}, {"state", 'B'}});
    Rows("849", {{0, 2, 1}, {1, 3, 0}, {3, Null, 255}});
    Texts(849);
    AddLineType(SheetInfoDb, 849, {0});

    EXPECT_TRUE(SameBytes(Golden(QStringLiteral("w840.txt")), Print({840, 841, 842, 845, 846, 848, 849, 8480})));
    // Checked as well as the bytes, because a section that breaks off is reported here while the
    // run goes on to the next one. The joined names make the failure message say which MMCs were
    // cut short.
    EXPECT_TRUE(printfile::FailedMmcs().isEmpty()) << printfile::FailedMmcs().join(QLatin1Char(' ')).toStdString();

    // Without the ZUB row, QOF 3 and list 1 of 8480.
    SystemDb.Execute(QStringLiteral("DELETE FROM 845 WHERE qof_no = 0 or qof_no = 3"));
    SystemDb.Execute(QStringLiteral("DELETE FROM 8480 WHERE item = 1"));
    // This second run prints the tables as the two deletes left them, so it must stay after the
    // comparison with the full set.
    EXPECT_TRUE(SameBytes(Golden(QStringLiteral("w845-missing.txt")), Print({845, 8480})));
}

// A control byte stored in a text prints as the sheet shows it, "\xNN", inside the text's own line:
// neither a line break nor a tab reaches the file.
TEST_F(HighWritersTest, ControlBytesInTextsPrintAsTheSheetShowsThem)
{
    Fields(QStringLiteral("845"), 56, {{0, {"qof_no", 'B'}}});
    // In row 0, fields 2 to 4 are A, a line feed and B, and field 8 is a carriage return. In row
    // 1, fields 20 to 22 are X, a tab and Y.
    Rows("845", {Row(56, {{0, 0}, {2, 'A'}, {3, 10}, {4, 'B'}, {8, 13}}), Row(56, {{0, 1}, {20, 'X'}, {21, 9}, {22, 'Y'}})});
    Texts(8450);
    Texts(8451);
    const QByteArray bytes = Print({845});
    // Builds a whole printed line: one space, the caption padded to 22 columns, a colon and the
    // value. The caption C2 is thus followed by 20 spaces. The line breaks at both ends make a
    // match fail if the value is split over two lines.
    const auto line = [](const char *caption, const char *value) {
        return "\r\n " + QByteArray(caption) + QByteArray(22 - int(qstrlen(caption)), ' ') + ": " + value + "\r\n";
    };
    // The caption C3 must follow at once, which shows that the line feed inside the first text
    // added no extra line. The doubled backslash in the expected value stands for a real backslash
    // in the output.
    EXPECT_TRUE(bytes.contains("( ZUB ) " + line("C2", "A\\x0AB") + " C3")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(line("C3", "\\x0D"))) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(line("C6", "X\\x09Y"))) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains('\t'));
    EXPECT_FALSE(bytes.contains('\n' + QByteArray("B")));
}

// A table that cannot be read as the layout needs ends the section after the lines already
// written, and the run reports the MMC as not written in full.
TEST_F(HighWritersTest, AFailing845SectionKeepsItsLinesAndIsReported)
{
    // With two fields instead of 56, the record is found and its heading can be written, but the
    // fields that hold the texts do not exist.
    Table(QStringLiteral("845"), {{"qof_no", 'B'}, {"a", 'B'}});
    Rows("845", {{0, 1}});
    Texts(845);
    Texts(8450);
    Fields(QStringLiteral("842"), 1);
    const QByteArray bytes = Print({845, 842});
    // The heading for ZUB stays, the broken section is closed with blank lines, and 842 still
    // prints after it. Only the end is compared, so whatever the file starts with does not matter
    // here.
    EXPECT_TRUE(bytes.endsWith("[ N845 ]\r\n( ZUB ) \r\n\r\n\r\n[ N842 ]\r\nT2247\r\n\r\n")) << bytes.toStdString();
    EXPECT_EQ(printfile::FailedMmcs(), QStringList{QStringLiteral("N845")});
}

TEST_F(HighWritersTest, Writer850To899)
{
    SystemModel = 9;
    Fields(QStringLiteral("850"), 56);
    // Field 11 holds 5, which is 00000101 in binary; the cases at the end of the test replace it
    // with 255 and Null. Id 99 in field 10 has no row in card_define.
    Rows("850", {Row(56, {{0, 1},   {1, 2},  {2, 255}, {4, 40},   {5, 0},   {6, 7},    {7, 8},   {8, 4},  {9, 255},
                          {10, 99}, {11, 5}, {12, 0},  {13, 23},  {15, 29}, {16, 255}, {17, 41}, {19, 4}, {20, 1},
                          {22, 4},  {23, 4}, {24, 4},  {25, 255}, {39, 3},  {31, 0},   {44, 129}})});
    Texts(850);
    MoreCaptions(850, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                       38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53});
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    Rows("999", {{1, 4, 29}, {0, 1, 4}, {0, 2, 41}, {2, 0, 34}, {0, 5, 23}, {0, 7, 35}});

    Table(QStringLiteral("851"), {{"entry_no", 'B'}, {"t1", 'T'}, {"t2", 'T'}, {"t3", 'T'}, {"t4", 'T'}, {"t5", 'T'}});
    // The word no marks the texts of the row numbered 255, so they stand out from real ones in the
    // output; table 852 does the same for its Null row. Entry 0 has empty and blank texts, which
    // differ from the Null in entry 1.
    Rows("851", {{1, "Al", Null, " x ", "Dd", "Ee"}, {255, "no", "no", "no", "no", "no"}, {0, "", " ", "", "", ""}});
    Texts(851);
    Table(QStringLiteral("852"), {{"alarm_ring", 'B'}, {"c1", 'B'}, {"c2", 'B'}, {"t3", 'T'}, {"t4", 'T'}});
    Rows("852", {{2, 255, 3, "Three", Null}, {Null, 1, 1, "no", "no"}, {0, Null, 1, Null, "Four"}});
    Texts(852);
    Table(QStringLiteral("853"), {{"port_no", 'I'}, {"x", 'B'}, {"code", 'B'}, {"type", 'B'}});
    // Port 11 has two records with different types, 5 and 2, and the first has a Null code. The
    // other ports are out of order, and one row has no port at all.
    Rows("853", {{8, 0, 1, 0},
                 {1, 0, 0, 0},
                 {4, 0, 1, 0},
                 {2, 0, 255, 0},
                 {32767, 0, 1, 0},
                 {3, 0, 5, 0},
                 {6, 0, 1, 0},
                 {7, 0, 1, 0},
                 {11, 0, Null, 5},
                 {Null, 0, 1, 5},
                 {11, 0, 2, 2}});
    Texts(853);
    MoreCaptions(853, {301});
    Table(QStringLiteral("854"), {{"h", 'B'}, {"m", 'B'}});
    // The first row has single digits in both fields and the last has two digits in each. The rows
    // between them have 255 in one field and Null in the other.
    Rows("854", {{8, 5}, {255, 0}, {23, Null}, {12, 30}});
    Texts(854);
    Fields(QStringLiteral("855"), 1);
    Rows("855", {{1}});
    Table(QStringLiteral("856"), {{"port", 'I'},
                                  {"entry_no", 'B'},
                                  {"m1", 'B'},
                                  {"d1", 'B'},
                                  {"h1", 'B'},
                                  {"n1", 'B'},
                                  {"m2", 'B'},
                                  {"d2", 'B'},
                                  {"h2", 'B'},
                                  {"n2", 'B'}});
    // Entry 1 holds 12, 31, 23 and 59 in its second group, while others go past those values:
    // entry 0 has 13 and 40, entry 2 has 24 and 60. Only ports 380 and 381 have a row in table 724
    // here. The printed number is entry_no plus one, so entry 1 appears as 2.
    Rows("856", {{381, 1, 1, 2, 3, 4, 12, 31, 23, 59},
                 {380, 0, 13, 40, 12, 5, 255, 1, 1, 1},
                 {32767, 3, 1, 1, 1, 1, 1, 1, 1, 1},
                 {4, 2, Null, 0, 24, 60, 0, 255, 0, 0},
                 {9, 4, 255, 1, 1, 1, 1, 1, 0, 0}});
    Texts(856);
    // The 859 sheet's rows 1 to 6.
    AddSheetDraw(SheetInfoDb, 859, QStringLiteral("00"), 1, 7);
    Fields(QStringLiteral("859"), 40);
    Rows("859", {Row(40, {{2, 4},  {3, 255}, {4, 99},   {7, 23},  {9, 29},  {12, 41}, {17, 34}, {18, 35},  {19, 4}, {20, 1},
                          {21, 7}, {22, 10}, {23, 255}, {25, 12}, {26, 0},  {27, 99}, {28, 9},  {29, 255}, {30, 3}, {31, 4},
                          {32, 5}, {33, 6},  {34, 8},   {35, 11}, {36, 12}, {37, 13}, {38, 14}, {39, 15}})});
    Texts(859);
    // These captions run from 23 to 62 in steps of three, unlike the unbroken run given to 850.
    MoreCaptions(859, {23, 26, 29, 32, 35, 38, 41, 44, 47, 50, 53, 56, 59, 62});
    // The 860 sheet's rows 1 to 9; row 9 (the field after the table's last) shows its first code.
    AddSheetDraw(SheetInfoDb, 860, QStringLiteral("00"), 1, 10);
    Fields(QStringLiteral("860"), 8);
    Rows("860", {{1, 255, 2, 3, Null, 4, 255, 9}});
    Texts(860);
    // 8511's record without its second field: row 1 shows the code's text, row 2 its default (item 1).
    Fields(QStringLiteral("8511"), 1);
    Rows("8511", {{2}});
    Texts(8511);

    // This comparison has to come before the updates below, which change tables 850 and 856 and
    // the model.
    EXPECT_TRUE(SameBytes(Golden(QStringLiteral("w850-m9.txt")), Print({850, 851, 852, 853, 854, 855, 856, 859, 860, 8511})));

    // The flag bits of field 11 and a flag on a model that shows them, and the port limit of 856 by
    // model, as its sheet's (none on model 17: every port shows as this program's).
    const struct {
        int model;
        QVariant bits;
        int mmc;
        const char *line;
    } cases[] = {
        {5, 255, 850, "C14                 : 11111111\r\n"},
        {5, Null, 850, "C14                 : 00000000\r\n"},
        {5, Null, 850, "C15                 : T295\r\n"}, // a flag of 0: only 1 is yes, as on the sheet
        {17, Null, 856, "( 1: Orvik )\r\n"},
        {17, Null, 856, "( 2: Orvik )\r\n"},
        {5, Null, 856, "( 2: 581 )\r\n"},
    };
    SystemDb.Execute(QStringLiteral("UPDATE 856 SET port = 214 WHERE entry_no = 0"));
    SystemDb.Execute(QStringLiteral("UPDATE 856 SET port = 215 WHERE entry_no = 1"));
    for (const auto &c : cases) {
        SystemModel = c.model;
        // A null QVariant turns into an empty string, which would leave the statement without a
        // value, so the word Null is written out. There is no WHERE because table 850 has a single
        // row.
        SystemDb.Execute(QStringLiteral("UPDATE 850 SET f11 = ") +
                         (dao::IsNull(c.bits) ? QStringLiteral("Null") : c.bits.toString()));
        // Port 381 has the number 581 in table 724, which gives the expected ( 2: 581 ). The
        // change stays in the table, so entry 1 still has port 381 in the model 17 cases that
        // follow.
        if (c.model == 5)
            SystemDb.Execute(QStringLiteral("UPDATE 856 SET port = 381 WHERE entry_no = 1"));
        const QByteArray bytes = Print({c.mmc});
        EXPECT_TRUE(bytes.contains(c.line)) << c.model << " " << c.line << "\n" << bytes.toStdString();
    }
}

TEST_F(HighWritersTest, WriterOfTheOtherNumbers)
{
    // The writer of the other numbers reads no numbering table.
    SystemDb.Execute(QStringLiteral("DROP TABLE [724]"));
    Fields(QStringLiteral("902"), 9, {{0, {nullptr, 'I'}}, {3, {nullptr, 'I'}}, {8, {nullptr, 'I'}}});
    // The value 9 does not occur in the first row, so anything printed from the second can be
    // recognised at once.
    Rows("902", {{5, Null, 0, 300, 1, 2, 3, 4, 32767}, {9, 9, 9, 9, 9, 9, 9, 9, 9}});
    Texts(902);
    // Tables 990 and 3041 get rows but no captions from this test.
    Fields(QStringLiteral("990"), 1);
    Rows("990", {{1}});
    Fields(QStringLiteral("3041"), 1);
    Rows("3041", {{1}});

    Fields(QStringLiteral("997"), 140, {{0, {"item", 'B'}}, {3, {"index", 'B'}}, {10, {nullptr, 'I'}}, {11, {nullptr, 'I'}}});
    QHash<int, QVariant> first = {{0, 1}, {3, 0}, {4, 0}, {6, 9}, {7, 7}, {8, 3}, {9, 255}, {10, 5}, {11, 32767}, {12, 165}};
    // Fields 12 to 139 form a run of 128 bytes. Field 12 is 165, field 13 is skipped and stays
    // Null, and from there each field holds its offset: field 14 is 2 and field 139 is 127. A byte
    // read from the wrong place therefore shows a wrong number.
    for (int i = 2; i < 128; ++i)
        first.insert(12 + i, i);
    Rows("997", {Row(140, {{0, 1}, {3, 1}}), Row(140, {{0, 1}, {3, 255}, {9, 5}}), Row(140, first),
                 Row(140, {{0, 1}, {3, 2}, {4, 59}, {5, 5}, {6, 23}, {7, 31}, {8, 12}, {9, 26}, {10, 0}, {11, 0}})});
    Texts(997);

    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    Table(QStringLiteral("9991"), {{"port_no", 'I'}, {"device_id", 'B'}, {"cabinet", 'B'}, {"slot", 'B'}, {"port", 'B'}});
    // Ports are listed out of order within a slot, for example 9 before 8 in slot 2. Device 99 has
    // no reference row, and 255 and Null are both present. No case below has a card row with
    // cabinet 1 and slot 9, where ports 20 and 21 sit.
    Rows("9991", {{3, 99, 0, 0, 3},
                  {1, 255, 0, 0, 1},
                  {0, 7, 0, 0, 0},
                  {2, 5, 0, 0, 2},
                  {4, 0, 0, 0, 9},
                  {5, 0, 0, 0, 5},
                  {9, 0, 0, 2, 1},
                  {8, 0, 0, 2, 0},
                  {10, 7, 0, 2, 2},
                  {11, Null, 0, 2, 3},
                  {21, 5, 1, 9, 1},
                  {20, 7, 1, 9, 0},
                  {12, 5, 0, 3, 0}});
    Texts(999);

    // The same 9991 rows are printed for two models with different cards. Among the cards are one
    // with id 255, one with a Null id and one with id 99, which has no definition.
    const struct {
        int model;
        QList<QVariantList> cards;
        QList<int> mmcs;
        const char *golden;
    } cases[] = {
        {12, {}, {902, 990, 997, 3041}, "w900.txt"},
        {17, {{0, 0, 0}, {0, 1, 255}, {0, 2, 1}, {0, 4, 1}}, {999}, "w999-m17.txt"},
        {9, {{1, 11, 3}, {1, 10, 4}, {0, 0, 4}, {0, 3, 99}, {2, 11, Null}}, {999}, "w999-m9.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        SystemModel = c.model;
        // Rows adds to what a table holds, so the cards of the previous case are removed first.
        SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
        Rows(QStringLiteral("999"), c.cards);
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print(c.mmcs)));
        EXPECT_TRUE(printfile::FailedMmcs().isEmpty()) << printfile::FailedMmcs().join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace
