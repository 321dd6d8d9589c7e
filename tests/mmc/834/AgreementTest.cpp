// Loader and saver agree: a record holding every kind of value (Null, 255, 32767, codes without an
// item text, addresses, texts with blanks) is loaded and saved unchanged, and every field is found as
// it was, on each sheet, page and version layout.
#include "Mmc834Fixture.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

namespace {

// A record of `types` ('b' byte, 's' 16-bit, 't' text), each field taking the next value of its kind.
QVariantList Unusual(const QString &types, int seed = 0)
{
    // The lists have coprime or differing lengths (7 bytes, 4 words, 4 texts), so neighbouring
    // fields of one kind get different values and a loader or saver that swaps two of them is
    // likely to show up in the comparison.
    const QVariantList bytes = {Null, 255, 99, 0, 1, 7, 254};
    const QVariantList words = {32767, Null, 300, 0};
    const QVariantList texts = {" t ", Null, "   ", "ab"};
    QVariantList r;
    for (int i = 0; i < types.size(); ++i) {
        // The index is the field's position plus the seed, not a count of its kind: for "bbttsbb"
        // with seed 0 the first text is texts[2], three blanks, and the word is words[0], 32767.
        // Another seed gives the rows of a list different contents.
        const int k = i + seed;
        switch (types.at(i).toLatin1()) {
        case 's': r << words[k % words.size()]; break;
        case 't': r << texts[k % texts.size()]; break;
        default: r << bytes[k % bytes.size()]; break;
        }
    }
    return r;
}

// Expands runs of a letter, so {2, 'b'}, {1, 't'} becomes "bbt". The string's length is the number
// of fields in the record.
QString Types(const QList<std::pair<int, char>> &runs)
{
    QString t;
    for (const auto &[n, c] : runs)
        t += QString(n, QLatin1Char(c));
    return t;
}

// One sheet opened on one system. Group 0 keeps the page or item the sheet opens on; another value
// is chosen by hand and also passed to the save.
struct Case {
    qint16 mmc;
    qint16 model;
    qint16 version;
    qint16 group;
    QString table;
};

class AgreementTest : public Mmc834Fixture, public ::testing::WithParamInterface<Case> {
protected:
    void StoreAll()
    {
        // The runs must add up to the table's field count: 49 here, then 22, 41 and 44. Field 24
        // of the 834 record becomes words[24 % 4] = 32767, while the only 724 row is numbered 99,
        // so a station without a record must survive too.
        const QString t834 = Types({{2, 'b'}, {1, 't'}, {6, 'b'}, {1, 't'}, {4, 'b'}, {4, 's'}, {6, 'b'}, {1, 's'}, {24, 'b'}});
        const QString t8341 = Types({{1, 't'}, {6, 'b'}, {1, 't'}, {14, 'b'}});
        const QString t8351 = Types({{10, 'b'}, {3, 's'}, {14, 'b'}, {4, 's'}, {10, 'b'}});
        const QString t8361 = Types({{8, 'b'}, {1, 't'}, {4, 'b'}, {2, 't'}, {1, 's'}, {28, 'b'}});
        QList<QPair<QString, QVariantList>> rows = {
            {"834", Unusual(t834)},   {"724", {99, 58, "201", "301"}},
            {"8341", Unusual(t8341)}, {"835", Unusual(QString(20, 'b'))},
            {"8361", Unusual(t8361)},
        };
        // Table 8351 in the layout of the version.
        rows << QPair<QString, QVariantList>{"8351",
                                             Unusual(ActiveVersion < 203 ? Types({{10, 'b'}, {3, 's'}, {17, 'b'}}) : t8351)};
        for (int item : {0, 1, 2, 3}) {
            // The item number serves as the seed, then replaces the first field, which is the key
            // the sheets look the record up by.
            QVariantList r = Unusual(QString(66, 'b'), item);
            r[0] = item;
            rows << QPair<QString, QVariantList>{"837", r};
        }
        for (int entry : {0, 1, 2, 5}) {
            QVariantList r = Unusual(QString(6, 'b'), entry);
            r[0] = entry;
            rows << QPair<QString, QVariantList>{"838", r};
        }
        for (int n = 0; n < 16; ++n) {
            QVariantList r = Unusual(QStringLiteral("bbttsbb"), n);
            r[0] = n;
            rows << QPair<QString, QVariantList>{"839", r};
        }
        Store(rows);
    }
};

TEST_P(AgreementTest, AnUnchangedSaveKeepsEveryField)
{
    const Case c = GetParam();
    // These replace the 13 and 213 of SetUp and must come before StoreAll, which picks the
    // 30-field or the 41-field layout of table 8351 by the version.
    SystemModel = c.model;
    ActiveVersion = c.version;
    StoreAll();
    const QString sql = QStringLiteral("SELECT * FROM ") + c.table;
    const QStringList before = Rows(sql);
    ASSERT_NE(Open(c.mmc), nullptr);
    if (c.group != 0)
        Choose(c.group);
    // Without a data row the save would have nothing to write and the comparison below would pass
    // for no reason.
    ASSERT_GT(Grid().Rows(), Grid().FixedRows());
    ASSERT_TRUE(Save(c.mmc, c.group).Done) << Problems();
    EXPECT_EQ(Rows(sql), before);
}

// Test names must be unique and hold only letters, digits and underscores, hence the four numbers
// joined by words, such as Mmc8351Model13Version203Group1.
std::string Name(const ::testing::TestParamInfo<Case> &info)
{
    const Case &c = info.param;
    return QStringLiteral("Mmc%1Model%2Version%3Group%4").arg(c.mmc).arg(c.model).arg(c.version).arg(c.group).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, AgreementTest,
    ::testing::Values(Case{834, 13, 213, 0, "834"}, Case{834, 10, 120, 0, "834"}, Case{8341, 31, 199, 0, "8341"},
                      Case{835, 13, 107, 0, "835"}, Case{835, 13, 206, 0, "835"}, Case{8351, 13, 202, 0, "8351"},
                      Case{8351, 13, 203, 1, "8351"}, Case{8351, 13, 213, 0, "8351"}, Case{8351, 13, 213, 1, "8351"},
                      Case{8351, 13, 213, 2, "8351"}, Case{8361, 13, 213, 0, "8361"}, Case{837, 13, 213, 0, "837"},
                      Case{8370, 31, 213, 0, "837"}, Case{8372, 31, 213, 2, "837"}, Case{8373, 31, 213, 3, "837"},
                      Case{838, 31, 213, 0, "838"}, Case{839, 13, 213, 0, "839"}),
    Name);

} // namespace
