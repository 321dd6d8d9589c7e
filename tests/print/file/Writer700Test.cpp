// The writer of MMC 700-709 against expected files composed from their layouts: the class-of-service
// table on three models (its feature list filtered by country and model, the special feature by
// model), named entries with a blank name and a table with a second group of settings, speed-dial
// entries with and without a station, and entry lists whose item count runs on into tenant 2.
#include "PrintFixture.h"

namespace {

// Fills the feature list and one table for each MMC up front, then prints from those same rows on
// several models by changing SystemModel between the Print calls and compares each result with an
// expected file. The last step deletes features the comparisons depend on, so it has to stay
// behind them.
TEST_F(PrintFileTest, Writer700To709)
{
    // The fixed 701 files the row under the MMC whose list it belongs to, the same value the
    // DELETE at the end selects by; the two strings carry one character per country and per model.
    const auto FeatureRow700 = [](int id, const QString &name, const QString &countries, const QString &models) {
        Insert(SheetInfoDb, QStringLiteral("item_info"), {701, id, name, countries, models, Null, PrintAllVersions});
    };
    QString notOn12And31 = PrintAll47;
    // Models count from 1 and string positions from 0, so position 11 is model 12 and position 30
    // is model 31. The marks differ on purpose of coverage: x is neither 0 nor 1, so a check for
    // one digit alone would treat model 31 differently.
    notOn12And31[11] = QLatin1Char('0');
    notOn12And31[30] = QLatin1Char('x');
    QString otherCountry = PrintAll47;
    otherCountry[1] = QLatin1Char('0');
    // The ids go in as 248, 5, 240, 7, 3, so insertion order and id order cannot be confused in
    // the output. Feature 7 is the one held back by country, feature 5 by model.
    FeatureRow700(248, QStringLiteral("Feat248"), PrintAll47, PrintAll47);
    FeatureRow700(5, QStringLiteral(" Five "), PrintAll47, notOn12And31);
    FeatureRow700(240, QStringLiteral("Feat240"), PrintAll47, PrintAll47);
    FeatureRow700(7, QStringLiteral("Seven"), otherCountry, PrintAll47);
    FeatureRow700(3, QStringLiteral("Three"), PrintAll47, PrintAll47);
    Table(QStringLiteral("701"), {{"tenant_no", 'B'}, {"cos_no", 'B'}, {"feat_no", 'I'}, {"value", 'B'}});
    // Class 0 of tenant 0 has two features, 3 with value 2 and 248 with Null, while tenant 1 has
    // its own value 5 for the same class and feature. Mixing up tenants would therefore show as 5
    // in place of 2.
    Rows("701", {{0, 29, 248, 4}, {0, 0, 3, 2}, {1, 0, 3, 5}, {0, 1, 3, 255}, {0, 5, 240, 3}, {0, 6, 3, 1}, {0, 0, 248, Null}});
    Texts(701);

    Table(QStringLiteral("702"),
          {{"entry_no", 'B'}, {"name", 'T'}, {"c1", 'B'}, {"c2", 'B'}, {"c3", 'B'}, {"c4", 'B'}, {"c5", 'B'}, {"c6", 'B'}});
    Rows("702", {{2, " Al ", Null, 255, 0, 1, 1, 1}, {0, "  ", 1, 1, 1, 1, 1, 1}, {1, "Bob", 1, 2, 3, 4, 5, 6}});
    Texts(702);
    Table(QStringLiteral("703"), {{"entry_no", 'B'},
                                  {"name", 'T'},
                                  {"c1", 'B'},
                                  {"c2", 'B'},
                                  {"c3", 'B'},
                                  {"c4", 'B'},
                                  {"c5", 'B'},
                                  {"c6", 'B'},
                                  {"d1", 'B'},
                                  {"d2", 'B'},
                                  {"d3", 'B'},
                                  {"d4", 'B'},
                                  {"d5", 'B'},
                                  {"d6", 'B'}});
    // The second group, d1 to d6, gets 7, 8, Null, 255, 9, 10: the unset values sit in its middle,
    // so a value that slid into a neighbouring column would be noticed.
    Rows("703", {{0, "Wide", 1, 2, 3, 4, 5, 6, 7, 8, Null, 255, 9, 10}});
    Texts(703);
    Table(QStringLiteral("704"), {{"char_no", 'B'},
                                  {"k1", 'B'},
                                  {"k2", 'B'},
                                  {"k3", 'B'},
                                  {"k4", 'B'},
                                  {"k5", 'B'},
                                  {"k6", 'B'},
                                  {"k7", 'B'},
                                  {"k8", 'B'},
                                  {"k9", 'B'},
                                  {"k10", 'B'},
                                  {"k11", 'B'},
                                  {"k12", 'B'}});
    Rows("704", {{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0, Null, 255, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}});
    Texts(704);
    // The rows share port_no 255 and differ in dest, which is 1, 32767, 9 or Null. Their spd_no
    // values 500 to 504 are the first five positions of the list, stored shuffled, and 32767 is a
    // row outside it.
    Table(QStringLiteral("705"), {{"port_no", 'I'}, {"spd_no", 'I'}, {"dest", 'I'}, {"digits", 'T'}, {"name", 'T'}});
    // A list whose size is not set (200 entries from 500).
    Rows("705", {{255, 502, 1, "123", " Ann "},
                 {255, 32767, 1, "9", "skip"},
                 {255, 500, 32767, "123", Null},
                 {255, 501, 1, "  ", "B"},
                 {255, 503, 9, "55", "x"},
                 {255, 504, Null, Null, Null}});
    Texts(705);
    Table(QStringLiteral("707"), {{"entry_no", 'I'}, {"tenant_no", 'B'}, {"code", 'T'}, {"cls", 'B'}});
    Rows("707", {{1, 0, "1234", 255}, {32767, 0, "x", 1}, {0, 0, Null, 4}});
    Texts(707);
    Table(QStringLiteral("708"), {{"entry_no", 'I'}, {"tenant_no", 'B'}, {"text", 'T'}});
    // In order of tenant and entry the rows in use are A, B, C, D and one with Null text. C has
    // entry_no 0 in tenant 1 but is third in that order, which separates a running item count from
    // entry_no plus one.
    Rows("708", {{1, 0, "B"}, {0, 1, "C"}, {32767, 1, "skip"}, {0, 0, " A "}, {2, 1, Null}, {1, 1, "D"}});
    Texts(708);
    Table(QStringLiteral("709"), {{"tenant_no", 'B'}, {"entry_no", 'I'}, {"text", 'T'}});
    Rows("709", {{0, 0, "ab"}});
    Texts(709);
    SheetLayouts({{702, 2, 52}, {703, 2, 52}, {707, 1, 101}, {708, 1, 51}, {709, 1, 11}});
    PortTable("700", "IB");
    Rows("700", {{1, 1}});

    // Model 12 prints the whole set; 17 and 31 repeat 701 because its content depends on the
    // model.
    const struct {
        int model;
        QList<int> mmcs;
        const char *golden;
    } cases[] = {
        {12, {701, 702, 703, 704, 705, 707, 708, 709, 700}, "w700.txt"},
        {17, {701}, "w701-m17.txt"},
        {31, {701}, "w701-m31.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        // SystemModel is shared state that outlives the loop, so it has to be set before Print in
        // each round.
        SystemModel = c.model;
        EXPECT_TRUE(SameBytes(Golden(QString::fromLatin1(c.golden)), Print(c.mmcs)));
    }

    // No feature applies: the table says it has nothing to show.
    SystemModel = 12;
    // What stays is feature 7, whose country string rules it out, so the list still has a row but
    // none that applies. The model is set back to 12 first because the loop leaves it at 31.
    SheetInfoDb.Execute(QStringLiteral("DELETE FROM item_info WHERE mmc_no = 701 AND id <> 7"));
    EXPECT_TRUE(Print({701}).endsWith("[ N701 ]\r\nT2247\r\n\r\n\r\n"));
}

} // namespace
