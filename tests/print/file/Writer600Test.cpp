// The writer of MMC 600-609 against expected files composed from their layouts. The fixtures add to
// the numbering table the rows of the groups (at the model's group port bases), a station stored with
// a leading blank and a port 0, and store their rows out of key order with Null, 255 and 32767 among
// them.
#include "PrintFixture.h"

namespace {

// A table of named columns ('I' 16-bit, 'B' byte, 'T' text), for the wide group tables.
void WideTable600(const QString &name, const QList<QPair<QString, char>> &columns)
{
    QList<dao::FieldDef> fields;
    for (const auto &[column, kind] : columns)
        fields.append(dao::FieldDef(column, kind == 'I' ? dao::Integer : kind == 'B' ? dao::Byte : dao::Text));
    SystemDb.CreateTable(name, fields);
}

// `count` columns named prefix1, prefix2, ... of one kind.
QList<QPair<QString, char>> Columns600(const QString &prefix, int count, char kind)
{
    QList<QPair<QString, char>> columns;
    for (int i = 1; i <= count; ++i)
        columns.append({prefix + QString::number(i), kind});
    return columns;
}

// A row of `count` Nulls with the values given at their field indexes.
QVariantList Row600(int count, const QList<QPair<int, QVariant>> &values)
{
    QVariantList row(count);
    for (const auto &[field, value] : values)
        row[field] = value;
    return row;
}

class Writer600Test : public PrintFileTest {
protected:
    void SetUp() override
    {
        PrintFileTest::SetUp();
        Rows(QStringLiteral("724"), {{13, 0, " 77", Null},
                                     {14, 0, "214", Null},
                                     {16, 0, "216", Null},
                                     {15, 0, "215", Null},
                                     {0, 0, "200", Null},
                                     // the station groups (device 102) of 601 on model 12 (182 + group)
                                     {184, 102, Null, "502"},
                                     {183, 102, "501", Null},
                                     {185, 102, "503", "  "},
                                     // the groups of 603 (device 103) on model 12 (202 + group)
                                     {203, 103, "701", Null},
                                     // 6011 (32 + group) and 6031 (48 + group) on every model; 6011 and
                                     // 6031 also list the groups above as groups of their own (151 to
                                     // 153, 155), which have no record
                                     {33, 102, "601", "602"},
                                     {50, 103, "802", "902"}});

        Table(QStringLiteral("600"),
              {{"m1", 'I'}, {"m2", 'I'}, {"m3", 'I'}, {"m4", 'I'}, {"m5", 'I'}, {"m6", 'I'}, {"tenant_no", 'B'}});
        Rows("600", {{1, 32767, Null, 3, 9, 12, 1}, {2, 4, 10, 5, Null, 1, 0}});
        Texts(600);

        QList<QPair<QString, char>> columns601 = {{"tenant_no", 'B'}, {"grp_no", 'B'}, {"type", 'B'}, {"f3", 'B'},
                                                  {"f4", 'B'},        {"f5", 'B'},     {"f6", 'I'}};
        columns601 += Columns600(QStringLiteral("m"), 48, 'I');
        columns601 += {{"name", 'T'}, {"f56", 'B'}, {"f57", 'B'}, {"f58", 'B'}};
        WideTable600(QStringLiteral("601"), columns601);
        QVariantList sales = Row600(59, {{0, 0},
                                         {1, 3},
                                         {2, 2},
                                         {3, 1},
                                         {4, Null},
                                         {5, 255},
                                         {6, 32767},
                                         {7, 1},
                                         {8, 32767},
                                         {9, 9},
                                         {10, 10},
                                         {11, 2},
                                         {12, 3},
                                         {13, 13},
                                         {55, " Sales "},
                                         {56, 7},
                                         {57, Null},
                                         {58, 3}});
        for (int f = 39; f <= 54; ++f) // members 33 to 48: beyond the 32 of model 12
            sales[f] = 1;
        Rows("601",
             {sales, Row600(59, {{0, 0}, {1, 2}, {2, 1}}), // a station only in tenant 2
              Row600(59,
                     {{0, 0}, {1, 1}, {2, Null}, {3, 255}, {4, 4}, {5, 5}, {6, 4}, {55, "  "}, {56, 255}, {57, 1}, {58, 255}})});
        Texts(601);
        // The defaults of the 601 sheet's rows 3 to 6: what a group shows where nothing is stored.
        SheetInfoDb.CreateTable(QStringLiteral("default_english"),
                                {dao::FieldDef("mmc_no", dao::Integer), dao::FieldDef("mmc_field_index", dao::Integer),
                                 dao::FieldDef("mmc_field_other", dao::Integer), dao::FieldDef("default_text", dao::Text),
                                 dao::FieldDef("default_value", dao::Integer), dao::FieldDef("country", dao::Text, 64),
                                 dao::FieldDef("System", dao::Text, 64), dao::FieldDef("Version", dao::Text, 10),
                                 dao::FieldDef("option", dao::Integer)});
        for (int row = 3; row <= 6; ++row)
            Insert(SheetInfoDb, QStringLiteral("default_english"),
                   {601, row, 1, QStringLiteral("D%1").arg(row), Null, PrintAll47, PrintAll37, PrintAllVersions, Null});

        QList<QPair<QString, char>> columns6011 = {{"tenant_no", 'B'}, {"grp_no", 'B'}, {"f2", 'B'}, {"f3", 'B'},
                                                   {"f4", 'B'},        {"f5", 'B'},     {"f6", 'I'}};
        columns6011 += Columns600(QStringLiteral("m"), 8, 'I');
        columns6011 += {{"name", 'T'}};
        WideTable600(QStringLiteral("6011"), columns6011);
        Rows("6011", {Row600(16, {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 1}, {7, 1}, {8, 12}, {15, "Desk"}})});
        Texts(6011);

        QList<QPair<QString, char>> columns603 = {{"tenant_no", 'B'}, {"group_no", 'B'}};
        columns603 += Columns600(QStringLiteral("m"), 99, 'I');
        columns603 += {{"code", 'B'}};
        WideTable600(QStringLiteral("603"), columns603);
        Rows("603", {Row600(102, {{0, 0}, {1, 5}, {2, 1}}), // no 724 row at 202 + 5
                     Row600(102, {{0, 0}, {1, 1}, {2, 1}, {100, 2}, {101, 3}})});
        Texts(603);

        QList<QPair<QString, char>> columns6031 = {{"tenant_no", 'B'}, {"group_no", 'B'}};
        columns6031 += Columns600(QStringLiteral("m"), 4, 'I');
        columns6031 += {{"code", 'B'}};
        WideTable600(QStringLiteral("6031"), columns6031);
        Rows("6031", {Row600(7, {{0, 0}, {1, 2}, {2, 3}, {3, Null}, {4, 9}, {5, 10}, {6, Null}})});
        Texts(6031);

        Table(QStringLiteral("606"), {{"port_no", 'I'}, {"value", 'B'}});
        Rows("606", {{3, 1},
                     {1, 255},
                     {999, 5},
                     {2, Null},
                     {4, 2},
                     {5, 3},
                     {9, 4},
                     {6, 6},
                     {7, 7},
                     {8, 8},
                     {10, 9},
                     {11, 10},
                     {12, 11},
                     {13, 12},
                     {14, 13},
                     {15, 14},
                     {16, 0}});
        Texts(606);
        Insert(SheetInfoDb, QStringLiteral("mmc_text"),
               {606, 301, QStringLiteral("C301"), Null, PrintAll47, PrintAll37, PrintAllVersions});
        Table(QStringLiteral("608"), {{"port_no", 'I'}, {"value", 'B'}});
        Rows("608", {{1, 255}, {0, 3}, {999, 4}, {2, 25}});
        Texts(608);
        PortTable("602", "IB");
        Rows("602", {{1, 1}});
        // The ports of the 606 and 608 sheets: those of device type 0.
        AddLineType(SheetInfoDb, 606, {0});
        AddLineType(SheetInfoDb, 608, {0});
    }
};

TEST_F(Writer600Test, StationsGroupsAndPortValuesOnModel12)
{
    EXPECT_TRUE(SameBytes(Golden("w600.txt"), Print({600, 601, 6011, 603, 6031, 606, 608, 602})));
}

TEST_F(Writer600Test, PortValuesOf609AsItsSheetListsThem)
{
    // Model 13 with a card: the sheet lists the ports of its line type (device 5: 203 and 216), each
    // by its first record, "0" where a port has none or its value is not set, even with no record at
    // all; port 14 is of another device and prints nothing. Model 12 has no such values.
    Rows(QStringLiteral("724"), {{16, 5, "216", Null}});
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 5 WHERE port_no = 3"));
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    Rows("999", {{1, 2, 3}});
    Table(QStringLiteral("609"), {{"port_no", 'I'}, {"value", 'I'}});
    Texts(609);
    AddLineType(SheetInfoDb, 609, {5});
    const struct {
        int model;
        QList<QVariantList> records;
        const char *golden;
    } cases[] = {
        {13, {}, "w609-none.txt"},
        {13, {{14, 4}, {16, 255}, {3, 7}, {3, 8}}, "w609.txt"},
        {12, {{3, 7}}, "w609-m12.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        SystemModel = c.model;
        SystemDb.Execute(QStringLiteral("DELETE FROM 609"));
        Rows("609", c.records);
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print({609})));
    }
}

TEST_F(Writer600Test, MembersAndGroupsByModel)
{
    // The group rows of models 17 (601 at 32, 603 at 48) and 5 (601 at 928, 603 at 978: none). Group 0
    // of model 17, which its 601 sheet does not show, has a number too.
    Rows(QStringLiteral("724"),
         {{49, 103, "749", Null}, {929, 102, "929", Null}, {931, 102, "931", Null}, {32, 102, "600", Null}});
    const struct {
        int model;
        const char *golden;
    } cases[] = {
        {17, "w600-m17.txt"},
        {5, "w600-m5.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        SystemModel = c.model;
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print({600, 601, 603})));
    }
}

TEST_F(Writer600Test, ZonesAndGroupRecordByModel)
{
    Rows(QStringLiteral("724"), {{40, 0, "640", Null}});
    QList<QPair<QString, char>> columns604 = {{"tenant_no", 'B'}, {"zone_no", 'B'}};
    columns604 += Columns600(QStringLiteral("m"), 99, 'I');
    WideTable600(QStringLiteral("604"), columns604);
    Rows("604", {Row600(101, {{0, 0}, {1, 4}, {2, 1}, {8, 3}}), Row600(101, {{0, 1}, {1, 1}, {2, 1}, {3, 2}}),
                 Row600(101, {{0, 0}, {1, 0}, {2, 9}, {3, 2}, {5, 32767}, {13, 10}, {14, 13}})});
    Texts(604);
    QList<QPair<QString, char>> columns605 = {{"tenant_no", 'B'}, {"zone_no", 'B'}};
    columns605 += Columns600(QStringLiteral("m"), 8, 'I');
    WideTable600(QStringLiteral("605"), columns605);
    Rows("605", {Row600(10, {{0, 0}, {1, 6}, {2, 1}, {5, 2}, {6, 9}, {9, 10}}),
                 Row600(10, {{0, 0}, {1, 5}, {2, 3}, {3, Null}, {4, 1}})});
    Texts(605);
    QList<QPair<QString, char>> columns6000 = {{"tenant_no", 'B'}, {"grp_no", 'B'}, {"f2", 'B'}, {"f3", 'B'},
                                               {"f4", 'B'},        {"f5", 'B'},     {"f6", 'I'}};
    columns6000 += Columns600(QStringLiteral("m"), 16, 'I');
    WideTable600(QStringLiteral("6000"), columns6000);
    Rows("6000",
         {Row600(23, {{0, 0}, {1, 1}, {3, 2}, {4, 255}, {5, Null}, {6, 13}, {7, 1}, {8, 9}, {9, 4}, {10, 32767}, {22, 10}}),
          Row600(23, {{0, 0}, {1, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}})}); // a later row of the same tenant: not printed
    Texts(6000);

    const struct {
        int model;
        QList<int> mmcs;
        const char *golden;
    } cases[] = {
        {12, {604, 605, 6000}, "w604-m12.txt"},
        {18, {604}, "w604-m18.txt"},
        {20, {604}, "w604-m20.txt"},
        {25, {605}, "w605-m25.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        SystemModel = c.model;
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print(c.mmcs)));
    }
}

TEST_F(Writer600Test, GroupRecordsOf607)
{
    Rows(QStringLiteral("724"), {{187, 0, "505", Null}});
    QList<QPair<QString, char>> columns607 = {{"tenant_no", 'B'}, {"grp_no", 'B'}};
    for (int f = 2; f <= 21; ++f)
        columns607.append({QStringLiteral("f%1").arg(f), f == 13 ? 'I' : 'B'});
    WideTable600(QStringLiteral("607"), columns607);
    Rows("607",
         {Row600(22, {{0, 0},
                      {1, 3},
                      {2, 0},
                      {4, 5},
                      {5, 255},
                      {6, 9},
                      {7, 6},
                      {9, 3},
                      {10, 4},
                      {11, 255},
                      {12, 1},
                      {13, 2000},
                      {14, 2},
                      {15, 9},
                      {16, 5},
                      {18, 255},
                      {19, 30},
                      {20, 3}}),
          Row600(22, {{0, 0}, {1, 2}, {2, 1}}), // a station only in tenant 2
          Row600(22, {{0, 0}, {1, 5}, {6, 2}, {7, 1}, {13, 4}}), Row600(22, {{0, 0}, {1, 4}, {2, 1}}), // no 724 row at 182 + 4
          Row600(22, {{0, 0},
                      {1, 1},
                      {2, 255},
                      {3, 1},
                      {5, 6},
                      {6, 3},
                      {7, 2},
                      {8, 7},
                      {9, 255},
                      {11, 0},
                      {12, 255},
                      {13, 32767},
                      {15, 7},
                      {16, 255},
                      {17, 4},
                      {18, 255},
                      {19, 255},
                      {21, 5}})});
    // The groups the sheet lists: those of type 2 (3 is one already; 2 is not), 6 without a record.
    Rows("601", {Row600(59, {{0, 0}, {1, 5}, {2, 2}}), Row600(59, {{0, 0}, {1, 4}, {2, 2}}), Row600(59, {{0, 0}, {1, 1}, {2, 2}}),
                 Row600(59, {{0, 0}, {1, 6}, {2, 2}})});
    Rows(QStringLiteral("724"), {{188, 0, "506", Null}});
    Texts(607);
    SheetInfoDb.BeginTrans();
    for (int k = 21; k <= 45; ++k)
        Insert(SheetInfoDb, QStringLiteral("mmc_text"),
               {607, k, QStringLiteral("C%1").arg(k), Null, PrintAll47, PrintAll37, PrintAllVersions});
    SheetInfoDb.CommitTrans();

    EXPECT_TRUE(SameBytes(Golden("w607.txt"), Print({607})));
}

} // namespace
