// The writer of MMC 710-719, 7131 and 7141 against expected files composed from their layouts, on
// models 9, 17 and 5 (route counts, classes, the entry and tenant fields of 713 swapped, the group
// ports of 714's members): rows stored out of key order, rows not in use, Null, 255 and 32767.
#include "PrintFixture.h"

namespace {

// Stores one set of rows for the whole range and prints parts of it on three models. The tables do
// not change between the rounds, so differences between the expected files for the same MMC come
// from SystemModel alone.
TEST_F(PrintFileTest, Writer710To719)
{
    // The groups of 714's members: kinds 2 and 3, group 5, on models 9 and 17.
    Rows(QStringLiteral("724"),
         {{187, 0, "587", Null}, {207, 0, "707", Null}, {37, 0, "537", Null}, {53, 0, "553", Null}, {13, 0, " 77", Null}});
    // Adds the captions 21 to 36 and 301 for one MMC, with texts such as C21 that name their own
    // number, so a wrong caption in the output can be traced to its key. The seventeen inserts
    // share one transaction.
    const auto moreCaptions = [](int mmc) {
        SheetInfoDb.BeginTrans();
        for (int k : {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 301})
            Insert(SheetInfoDb, QStringLiteral("mmc_text"),
                   {mmc, k, QStringLiteral("C%1").arg(k), Null, PrintAll47, PrintAll37, PrintAllVersions});
        SheetInfoDb.CommitTrans();
    };

    Table(QStringLiteral("710"), {{"entry_no", 'I'}, {"tenant_no", 'B'}, {"text", 'T'}, {"n", 'B'}, {"m", 'B'}});
    // Entry 0 has no text and 255 in both numbers, while entry 4 has a real 0 in m; the pair keeps
    // zero apart from an unset value.
    Rows("710", {{32767, 0, "x", 1, 1}, {4, 0, " Hi ", 7, 0}, {0, 0, Null, 255, 255}});
    Texts(710);
    Table(QStringLiteral("711"),
          {{"tenant_no", 'B'}, {"week_no", 'B'}, {"time_no", 'B'}, {"hour", 'B'}, {"minute", 'B'}, {"n", 'B'}});
    // The times cover each way of being incomplete in the hour: 255 with minute 0, and Null with
    // minute 5. The row 8, 5 has two one-digit parts, so padding is visible beside 12, 30.
    Rows("711", {{0, 0, 3, 255, 0, 2}, {0, 2, 1, Null, 5, 255}, {0, 0, 1, 12, 30, 255}, {0, 0, 0, 8, 5, 0}});
    Texts(711);
    moreCaptions(711);
    Table(QStringLiteral("712"),
          {{"tenant_no", 'B'}, {"route_no", 'B'}, {"zone_no", 'B'}, {"lcr_class", 'B'}, {"port", 'I'}, {"n", 'B'}});
    // Route 8 has zones 0, 1 and 2, with two classes in zone 0, stored as 2, 0, 0, 1 and with the
    // tenant 1 row in between. This one set of rows serves all three models.
    Rows("712", {{0, 8, 2, 7, 5, 4}, {0, 8, 0, 3, 32767, 255}, {1, 9, 3, 2, 2, Null}, {0, 8, 0, 0, 1, 0}, {0, 8, 1, 1, 9, 1}});
    Texts(712);
    moreCaptions(712);
    Table(QStringLiteral("713"), {{"entry_no", 'I'}, {"tenant_no", 'B'}, {"d", 'B'}, {"i", 'T'}, {"a", 'T'}});
    Rows("713", {{3, 0, 255, " ii ", Null}, {32767, 0, 1, "x", "y"}, {0, 0, 5, Null, " aa "}});
    Texts(713);
    // The layout of models 17 and 18: the tenant first.
    Table(QStringLiteral("7131"), {{"tenant_no", 'B'}, {"entry_no", 'I'}, {"d", 'B'}, {"i", 'T'}, {"a", 'T'}});
    // Here the unused row has Null in entry_no, where 713 uses 32767. The row for entry 0 is the
    // reverse case: its key is good and its three values are Null.
    Rows("7131", {{1, 2, 3, "t", "u"}, {1, Null, 1, "n", "n"}, {1, 0, Null, Null, Null}});
    Texts(7131);
    Table(QStringLiteral("714"),
          {{"entry_no", 'I'}, {"tenant_no", 'B'}, {"a", 'B'},  {"text", 'T'}, {"port", 'I'},  {"v1", 'I'}, {"v2", 'I'},
           {"v3", 'I'},       {"v4", 'I'},        {"v5", 'I'}, {"v6", 'I'},   {"k1", 'B'},    {"k2", 'B'}, {"k3", 'B'},
           {"k4", 'B'},       {"k5", 'B'},        {"k6", 'B'}, {"code", 'B'}, {"text2", 'T'}, {"d", 'B'}});
    // In entry 4 the members v1 to v3 have the same value 5 but the kinds 2, 3 and 4 in k1 to k3,
    // so the kind has to decide what the 5 refers to. After them come v4 1 with kind 0, v5 Null
    // with kind 1, and v6 3 with kind 255. Entry 0 fills the tail the other way round: code 2 and
    // d 9, where entry 4 has 255 and Null.
    Rows("714", {{4, 0, 7, " Name ", 2000, 5, 5, 5, 1, Null, 3, 2, 3, 4, 0, 1, 255, 255, "T18", Null},
                 {32767, 0, 1, "x", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "x", 1},
                 {0, 0, Null, Null, 1, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, 2, Null, 9}});
    Texts(714);
    moreCaptions(714);
    Table(QStringLiteral("7141"), {{"entry_no", 'I'},
                                   {"tenant_no", 'B'},
                                   {"a", 'B'},
                                   {"text", 'T'},
                                   {"p1", 'I'},
                                   {"p2", 'I'},
                                   {"code", 'B'},
                                   {"text2", 'T'}});
    // Both rows belong to tenant 1. Port 13 in p2 is the one whose number was stored above with a
    // leading blank, and the other row has 32767 in p1 beside a real port 4 in p2.
    Rows("7141", {{4, 1, 9, "Ent", 137, 13, Null, " z "}, {0, 1, 255, Null, 32767, 4, 3, Null}});
    Texts(7141);
    Table(QStringLiteral("715"), {{"tenant_no", 'B'}, {"msg_no", 'B'}, {"text", 'T'}});
    // The texts spell the message number plus one, so msg_no 0 is One and 6 is Seven; a row out of
    // place can be read off directly. Message 2 has no text, and 255 is no message number.
    Rows("715", {{0, 6, "Seven"},
                 {0, 255, "x"},
                 {0, 0, " One "},
                 {0, 2, Null},
                 {0, 1, "Two"},
                 {0, 3, "Four"},
                 {0, 5, "Six"},
                 {0, 4, "Five"}});
    Texts(715);
    // Item 1 repeats the same key four times with n at 1, 0, 255 and 32767. Item 3 is keyed by
    // port instead: ports 1 to 11 without 5, stored shuffled, with port_no repeating port. Since
    // 10 and 11 are among them, sorting as text would put them before 2.
    Table(QStringLiteral("716"), {{"tenant_no", 'B'},
                                  {"item_no", 'B'},
                                  {"port", 'I'},
                                  {"n", 'I'},
                                  {"text", 'T'},
                                  {"code", 'B'},
                                  {"entry_data", 'B'},
                                  {"port_no", 'I'}});
    // An entry of 32767 (a 16-bit "not set") is no entry of the sheet and prints nothing.
    Rows("716", {{0, 1, 32767, 1, Null, 3, 2, 0},
                 {0, 1, 32767, 0, "12", Null, 1, 0},
                 {0, 1, 32767, 255, "x", 1, 0, 0},
                 {0, 1, 32767, 32767, "y", 1, 0, 0},
                 {0, 2, 32767, 255, "a", Null, 0, 0},
                 {0, 3, 9, 1, Null, Null, 0, 9},
                 {0, 3, 3, 4, Null, Null, 0, 3},
                 {0, 3, 1, Null, Null, Null, 0, 1},
                 {0, 3, 4, 1, Null, Null, 0, 4},
                 {0, 3, 2, 1, Null, Null, 0, 2},
                 {0, 3, 6, 1, Null, Null, 0, 6},
                 {0, 3, 7, 1, Null, Null, 0, 7},
                 {0, 3, 8, 1, Null, Null, 0, 8},
                 {0, 3, 10, 1, Null, Null, 0, 10},
                 {0, 3, 11, 1, Null, Null, 0, 11},
                 {1, 0, 32767, 2, Null, Null, 0, 0},
                 {1, 2, 32767, 0, "p", Null, 1, 0},
                 {1, 2, 32767, 4, Null, Null, 0, 0}});
    Texts(716);
    Table(QStringLiteral("717"), {{"a", 'T'}, {"b", 'T'}});
    // This table has no key column, so the order of insertion is all that tells the two rows
    // apart.
    Rows("717", {{" ab ", "  "}, {"x", "y"}});
    Texts(717);
    Table(QStringLiteral("718"), {{"entry_no", 'I'}, {"port", 'I'}, {"text", 'T'}, {"tenant_no", 'B'}});
    Rows("718", {{2, 32767, "c", 0}, {0, 1, " a ", 0}, {1, 4, Null, 0}, {32767, 1, "x", 0}});
    Texts(718);
    Table(QStringLiteral("719"), {{"text_no", 'B'}, {"x", 'B'}, {"text", 'T'}});
    // Both rows have 255 as text_no, so the table is not empty and yet has no row with an ordinary
    // key.
    Rows("719", {{255, 1, "a"}, {255, 2, "b"}});
    Texts(719);

    SheetLayouts({{710, 1, 21}, {713, 1, 11}, {7131, 1, 11}, {714, 1, 501}, {715, 1, 31}, {718, 1, 21}, {719, 1, 11}});

    // Model 9 takes every MMC of this test except 7131, which has the layout of another model; 712
    // is in all three lists, 714 and 716 in two.
    const struct {
        int model;
        QList<int> mmcs;
        const char *golden;
    } cases[] = {
        {9, {710, 711, 712, 713, 714, 7141, 715, 716, 717, 718, 719}, "w710-m9.txt"},
        {17, {714, 7131, 716, 712}, "w710-m17.txt"},
        {5, {712}, "w712-m5.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        // Print takes no model argument, so the global has to be set before the call. A failed
        // EXPECT_TRUE does not stop the loop, and the trace tells which expected file it belongs
        // to.
        SystemModel = c.model;
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print(c.mmcs)));
    }
}

} // namespace
