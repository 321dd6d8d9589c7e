// The frame's blocks for the writers from 800 up: dotted addresses, bytes in hexadecimal, two-digit and
// plain values, the rows of a range found by number, and searches that find nothing giving the empty
// value instead of whatever row was current.
#include "PrintFixture.h"

#include "print/file/Columns.h"
#include "print/file/WriterFrame.h"

namespace {

TEST_F(PrintFileTest, FrameBlocksForTheLaterWriters)
{
    using namespace printfile;
    Table(QStringLiteral("8201"), {{"entry_no", 'B'}, {"a", 'B'}, {"b", 'B'}, {"c", 'B'}, {"d", 'B'}});
    Rows(QStringLiteral("8201"), {{3, 10, 0, 255, 1}, {0, 192, 168, Null, 7}, {7, 171, 5, 16, 15}});
    Table(QStringLiteral("999"), {{"cabinet_no", 'B'}, {"slot_no", 'B'}, {"card_id", 'B'}});
    Rows(QStringLiteral("999"), {{0, 1, 56}, {0, 2, 57}});

    dao::Recordset mmc = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 8201"), dao::Dynaset);
    QString body;
    {
        WriterFrame w(mmc, 8201, body);
        // Entries of a range, in number order, the missing ones passed over.
        QStringList seen;
        w.ForEachFound(QStringLiteral("entry_no = "), 0, 9, [&](int n) {
            seen.append(
                QStringLiteral("%1:%2|%3|%4").arg(n).arg(DottedAddress(mmc, 1), HexBytes(mmc, 1, 4), TwoDigitsOf(w.Field(4), 1)));
        });
        EXPECT_EQ(seen, QStringList({QStringLiteral("0:|C0A8FF07|08"), QStringLiteral("3:10.0.255.1|0A00FF01|02"),
                                     QStringLiteral("7:171.5.16.15|AB05100F|16")}));

        const struct {
            QVariant value;
            int empty;
            const char *plain;
        } plainCases[] = {{0, 255, "0"}, {255, 255, ""}, {Null, 255, ""}, {32767, 32767, ""}, {255, 32767, "255"}};
        for (const auto &c : plainCases)
            EXPECT_EQ(PlainValue(c.value, c.empty), QString::fromLatin1(c.plain)) << c.value.toString().toStdString();
        EXPECT_EQ(TwoDigits(0), QStringLiteral("00"));
        EXPECT_EQ(TwoDigits(9), QStringLiteral("09"));
        EXPECT_EQ(TwoDigits(10), QStringLiteral("10"));
        EXPECT_EQ(TwoDigitsOf(Null), QString());

        // A search that finds nothing: the empty value, not the field of the row left current.
        ASSERT_TRUE(w.FindRow(QStringLiteral("entry_no = 7")));
        EXPECT_TRUE(dao::IsNull(FoundValue(mmc, QStringLiteral("entry_no = 5"), 1)));
        EXPECT_EQ(FoundValue(mmc, QStringLiteral("entry_no = 3"), 1).toInt(), 10);
        w.OpenCards();
        EXPECT_EQ(w.CardValue(QStringLiteral("cabinet_no = 0 and slot_no = 2"), 2).toInt(), 57);
        EXPECT_TRUE(dao::IsNull(w.CardValue(QStringLiteral("cabinet_no = 1 and slot_no = 2"), 2)));
        // Station number of port p: a port after one that has a row, but without a row of its own.
        EXPECT_EQ(w.StationNumber(3), QStringLiteral("203"));
        EXPECT_EQ(w.StationNumber(9), QString());
        EXPECT_EQ(w.StationNumber(32767), QString());
    }
    // The frame writes out its columns when the MMC's output is complete: a long text widens its column
    // on the lines before it too, and a frame opened inside it for a sub-table leaves that to the first.
    QString out = QStringLiteral("kept\r\n");
    {
        WriterFrame outer(mmc, 8201, out);
        outer.WriteLine(PadTo(QStringLiteral("ab"), 4) + QStringLiteral("|"));
        {
            WriterFrame inner(mmc, 8201, out, false);
            inner.WriteLine(PadTo(QStringLiteral("abcdef"), 4) + QStringLiteral("|"));
        }
        EXPECT_TRUE(columns::HasCells(out));
    }
    EXPECT_EQ(out, QStringLiteral("kept\r\nab     |\r\nabcdef |\r\n"));
    mmc.Close();
}

} // namespace
