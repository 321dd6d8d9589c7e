// The writer of MMC 610-699 against an expected file composed from its layouts: rows stored out of key
// order, ports without a station number or a numbering row, a station stored with a leading blank,
// values of Null, 255 and 32767, a 615 group without some of its parts.
#include "PrintFixture.h"

namespace {

TEST_F(PrintFileTest, Writer610To699)
{
    Rows(QStringLiteral("724"), {{13, 0, " 77", Null}});
    Table(QStringLiteral("610"), {{"tenant_no", 'B'}, {"entry_no", 'B'}, {"text", 'T'}, {"num", 'B'}});
    Rows("610", {{0, 9, Null, 0}, {0, 8, " Nine ", 255}, {0, 60, "Out", 1}, {0, 49, "  ", 7}, {0, 0, "First", 12}});
    Texts(610);
    PortTable("611", "IB");
    Rows("611", {{3, 1}, {4, 2}, {1, 255}, {2, Null}, {13, 5}, {6, 3}, {10, 4}});
    Texts(611);
    PortTable("614", "II");
    Rows("614", {{1, 0}, {2, 32767}, {3, 4}, {4, 1}, {6, Null}, {7, 9}, {8, 10}, {10, 11}});
    Texts(614);
    PortTable("616", "II");
    Rows("616", {{1, 9}, {3, 2}, {2, 32767}, {4, 1}});
    Texts(616);
    QList<dao::FieldDef> fields615 = {
        dao::FieldDef(QStringLiteral("group_no"), dao::Byte), dao::FieldDef(QStringLiteral("seq_no"), dao::Byte),
        dao::FieldDef(QStringLiteral("code"), dao::Byte), dao::FieldDef(QStringLiteral("members"), dao::Byte)};
    for (int k = 1; k <= 32; ++k)
        fields615.append(dao::FieldDef(QStringLiteral("m%1").arg(k), dao::Integer));
    SystemDb.CreateTable(QStringLiteral("615"), fields615);
    const auto part = [](int group, int seq, const QVariant &code, const QList<QPair<int, int>> &members) {
        QVariantList row(36);
        row[0] = group;
        row[1] = seq;
        row[2] = code;
        for (const auto &[slot, port] : members)
            row[slot + 3] = port;
        return row;
    };
    Rows("615", {part(1, 7, 9, {{1, 10}}), part(1, 1, 9, {{1, 13}}),
                 part(3, 2, 4, {{1, 1}}), // a group without its first part: nothing of it is read
                 part(1, 0, 2, {{1, 1}, {2, 5}, {3, 4}, {4, 9}, {5, 32767}, {17, 1}})});
    Texts(615);
    PortTable("613", "IB");
    Rows("613", {{1, 1}});
    PortTable("650", "IB");
    Rows("650", {{1, 1}});

    EXPECT_TRUE(SameBytes(Golden("w610.txt"), Print({610, 611, 614, 616, 615, 613, 650})));
}

} // namespace
