#include "ReportFixture.h"

namespace {

class StationReportTest : public ReportTest {};

TEST_F(StationReportTest, ExtensionListPacksFourStationsALineAndSkipsPortsWithoutNumber)
{
    Table(QStringLiteral("104"), {"port_no", "name"}, "IT");
    struct Case {
        QList<QVariantList> rows;
        QStringList lines;
    };
    const auto entry = [](const char *label, const char *name, int width) {
        return QString::fromLatin1(label) + Col(QString::fromLatin1(name), width);
    };
    const auto fourStations = [&](int width) {
        return entry("( 201) ", "Alice", width) + entry("( 202) ", "", width) + entry("( 203) ", "Carol", width) +
               entry("(2004) ", "Dave", width);
    };
    const Case cases[] = {
        // Four entries: one line of 88 characters and nothing after it. Port 4 (Null number) and port 5
        // (blank number) leave no gap; a Null name is fifteen blanks.
        {{{0, "Alice"}, {4, "Ghost"}, {1, Nul}, {5, "Blank"}, {2, " Carol "}, {3, "Dave"}}, {fourStations(15)}},
        // Five entries: the fifth on a line of its own; a name longer than its column widens the column
        // on every line (it ends its line, so it needs no blank after it).
        {{{0, "Alice"}, {1, Nul}, {2, "Carol"}, {3, "Dave"}, {6, "Bartholomew-Smithson"}},
         {fourStations(20), entry("( 206) ", "Bartholomew-Smithson", 20)}},
        // The same name in the middle of a line: one blank keeps it from the next entry.
        {{{0, "Bartholomew-Smithson"}, {1, Nul}, {2, "Carol"}, {3, "Dave"}},
         {entry("( 201) ", "Bartholomew-Smithson", 21) + entry("( 202) ", "", 21) + entry("( 203) ", "Carol", 21) +
          entry("(2004) ", "Dave", 21)}},
        // Only ports without station numbers: no lines at all.
        {{{4, "Ghost"}, {9, "No row"}}, {}},
    };
    for (const Case &c : cases) {
        SystemDb.Execute(QStringLiteral("DELETE * FROM 104"));
        Rows(QStringLiteral("104"), c.rows);
        EXPECT_TRUE(SameLines(c.lines, Report(104)));
    }
    SystemDb.Execute(QStringLiteral("DELETE * FROM 104"));
    EXPECT_TRUE(SameLines({QStringLiteral("No data")}, Report(104)));
}

TEST_F(StationReportTest, ExtensionDetailsShowTypeAndTheSixValuesPlusOne)
{
    Texts(100);
    Table(QStringLiteral("100"), {"port_no", "f1"}, "IB");
    Table(QStringLiteral("301"), {"port_no"}, "IBBBBBB");
    const auto line = [](const char *label, const char *type, const QStringList &values) {
        QString text = QString::fromLatin1(label) + QStringLiteral("C2 : ") + Col(QString::fromLatin1(type), 17);
        for (const QString &v : values)
            text += Col(v, 9);
        return text;
    };
    const QStringList unset = {"RP1:01", "RP2:01", "RP3:01", "RP4:01", "RP5:01", "RP6:01"};

    // Both empty: the one line of text 2247.
    EXPECT_TRUE(SameLines({QStringLiteral("No data")}, Report(100)));

    // 301 only: its ports, each with the type of code 0.
    Rows(QStringLiteral("301"), {{2, 0, 0, 0, 0, 0, 0}, {0, 8, 9, 255, 0, Nul, 1}});
    EXPECT_TRUE(SameLines(
        {line("( 201) ", "I0", {"RP1:09", "RP2:10", "RP3:01", "RP4:01", "RP5:01", "RP6:02"}), line("( 203) ", "I0", unset)},
        Report(100)));

    // 100 has rows: its ports only, in port order; 255 is code 0; a port without a 301 row has no values.
    Rows(QStringLiteral("100"), {{1, 255}, {4, 2}, {0, 3}});
    EXPECT_TRUE(SameLines(
        {line("( 201) ", "I3", {"RP1:09", "RP2:10", "RP3:01", "RP4:01", "RP5:01", "RP6:02"}), line("( 202) ", "I0", unset)},
        Report(100)));

    // A file without table 301 reads it as empty.
    SystemDb.DropTable(QStringLiteral("301"));
    EXPECT_TRUE(SameLines({line("( 201) ", "I3", unset), line("( 202) ", "I0", unset)}, Report(100)));
}

TEST_F(StationReportTest, KeyProgrammingListsEachStationsKeysThreeALine)
{
    Table(QStringLiteral("722"), {"port_no", "key_no", "f2", "f3"}, "IBBI");
    // Feature 5 has two applicable rows (the first names it, as on the key sheet); feature 6 none for
    // this model and 27 none at all (their codes show, as on the sheet).
    const QString notModel9 = QString(8, QLatin1Char('1')) + QLatin1Char('0') + QString(28, QLatin1Char('1'));
    Insert(SheetInfoDb, QStringLiteral("item_info"), {7223, 5, "Hold", all47, all37, Nul, allVersions});
    Insert(SheetInfoDb, QStringLiteral("item_info"), {7223, 6, "Conf", all47, notModel9, Nul, allVersions});
    Insert(SheetInfoDb, QStringLiteral("item_info"), {7223, 5, "Hold Call", all47, all37, Nul, allVersions});
    // The key sheet lists the stations of device 1, telephones of ten keys.
    AddLineType(SheetInfoDb, 722, {1});
    SheetInfoDb.CreateTable(QStringLiteral("device_define"),
                            {dao::FieldDef("device_id", dao::Byte), dao::FieldDef("name", dao::Text, 50),
                             dao::FieldDef("kind", dao::Byte), dao::FieldDef("country", dao::Text, 64),
                             dao::FieldDef("System", dao::Text, 64), dao::FieldDef("port", dao::Byte),
                             dao::FieldDef("Version", dao::Text, 10)});
    Insert(SheetInfoDb, QStringLiteral("device_define"), {1, "Phone", 1, all47, all37, 10, allVersions});
    Rows(QStringLiteral("722"), {
                                    {1, 0, 5, 1},
                                    {1, 1, 5, 2},
                                    {1, 2, 5, 3}, // three keys
                                    {0, 9, 6, Nul},
                                    {0, 0, 5, 12},
                                    {0, 1, 27, 10}, // four keys, stored out of order
                                    {0, 2, 255, 4},
                                    {0, 3, 5, 32767}, //
                                    {3, 0, 255, 1},
                                    {3, 1, Nul, 1}, // none programmed
                                    {8, 0, 5, 1},   // device 255
                                    {4, 0, 5, 1},   // no station number
                                });
    const auto key = [](const char *number, const char *name, const char *data) {
        return QString::fromLatin1(number) + QStringLiteral("(") + Col(QString::fromLatin1(name), 11) +
               Col(QString::fromLatin1(data), 7) + QStringLiteral(")") + Blanks(5);
    };
    EXPECT_TRUE(SameLines({QStringLiteral("( 201) "),
                           QStringLiteral(" ") + key("01", "Hold", "12") + key("02", "27", "*") + key("04", "Hold", ""),
                           QStringLiteral(" ") + key("10", "6", ""), QStringLiteral("( 202) "),
                           QStringLiteral(" ") + key("01", "Hold", "1") + key("02", "Hold", "2") + key("03", "Hold", "3"),
                           QStringLiteral(" "), QStringLiteral("(2004) "), QStringLiteral(" ")},
                          Report(722)));
}

TEST_F(StationReportTest, TrunkListShowsTheTextsOf404And405)
{
    Table(QStringLiteral("404"), {"port_no", "f1"}, "IT");
    Table(QStringLiteral("405"), {"port_no", "f1"}, "IT");
    // Each text beside the caption of the column of the sheet that shows it (caption 2 of 404 and of 405).
    Texts(404);
    Texts(405);
    const auto line = [](const char *label, const QString &first, const char *second, int width = 20) {
        return QString::fromLatin1(label) + QStringLiteral("C2 : ") + Col(first, width) + QStringLiteral("C2 : ") +
               QString::fromLatin1(second);
    };
    EXPECT_TRUE(SameLines({QStringLiteral("No data")}, Report(404)));

    Rows(QStringLiteral("405"), {{7, "555-7000"}, {0, " 555-1000 "}});
    EXPECT_TRUE(SameLines({line("( 201) ", QString(), "555-1000"), line("( 207) ", QString(), "555-7000")}, Report(404)));

    // With rows in 404, ports only in 405 are left out; a long first text widens its column on every line.
    Rows(QStringLiteral("404"), {{1, "Trunk A"}, {0, "CO line"}, {6, Nul}, {4, "No station"}, {2, "A name of 25 characters.."}});
    EXPECT_TRUE(
        SameLines({line("( 201) ", QStringLiteral("CO line"), "555-1000", 26), line("( 202) ", QStringLiteral("Trunk A"), "", 26),
                   line("( 203) ", QStringLiteral("A name of 25 characters.."), "", 26), line("( 206) ", QString(), "", 26)},
                  Report(404)));
}

TEST_F(StationReportTest, PickupGroupsShowTheGroupPlusOneSixALine)
{
    Table(QStringLiteral("302"), {"port_no", "f1"}, "II");
    Rows(QStringLiteral("302"), {{0, 0}, {1, 9}, {4, 1}, {2, 32767}, {3, Nul}, {6, 2}, {5, 3}, {7, 4}, {9, 5}, {0, 5}});
    const auto entry = [](const char *label, const char *group) {
        return QString::fromLatin1(label) + Col(QString::fromLatin1(group), 7);
    };
    // Port 0's second record is not listed: the 302 sheet shows its first.
    EXPECT_TRUE(SameLines({entry("( 201) ", "1") + entry("( 202) ", "10") + entry("( 203) ", "None") + entry("(2004) ", "None") +
                           entry("( 206) ", "3") + entry("( 207) ", "5")},
                          Report(302)));
}

TEST_F(StationReportTest, SystemSpeedDialTakesTheSystemRowByModel)
{
    Texts(606);
    AddLineType(SheetInfoDb, 606, {1});
    Table(QStringLiteral("606"), {"port_no", "f1"}, "II");
    // Ports 1 and 2 hold no value (a downloaded file's 32767, a byte's 255): the sheet shows one block
    // for a port of a device below 100, so one prints; the system row is not listed. Every value reads
    // as the sheet shows it, in blocks.
    Rows(QStringLiteral("606"), {{0, 3}, {999, 20}, {1, 32767}, {5, 2}, {2, 255}, {9999, 4}});
    const auto entry = [](const char *label, const char *value) {
        return QString::fromLatin1(label) + Col(QString::fromLatin1(value), 5);
    };
    const struct {
        int model;
        QStringList lines;
    } cases[] = {
        {9,
         {QStringLiteral("C301 = 20"),
          entry("( 201) ", "3") + entry("( 202) ", "1") + entry("( 203) ", "1") + entry("(9999) ", "4")}},
        {30,
         {QStringLiteral("C301 = 4"),
          entry("( 201) ", "3") + entry("( 999) ", "20") + entry("( 202) ", "1") + entry("( 203) ", "1")}},
    };
    for (const auto &c : cases) {
        SystemModel = quint8(c.model);
        EXPECT_TRUE(SameLines(c.lines, Report(606))) << c.model;
    }
    // Without a system row, or with 32767 in it, the system has the 20 blocks its sheet shows; 255 is
    // a number of blocks.
    SystemModel = 9;
    SystemDb.Execute(QStringLiteral("UPDATE 606 SET f1 = 32767 WHERE port_no = 999"));
    EXPECT_EQ(Report(606).value(0), QStringLiteral("C301 = 20"));
    SystemDb.Execute(QStringLiteral("UPDATE 606 SET f1 = 255 WHERE port_no = 999"));
    EXPECT_EQ(Report(606).value(0), QStringLiteral("C301 = 255"));
    SystemDb.Execute(QStringLiteral("DELETE * FROM 606 WHERE port_no = 999"));
    EXPECT_EQ(Report(606).value(0), QStringLiteral("C301 = 20"));
}

} // namespace
