// MMC 845 (the ZUB card 8450 and the base stations 8451) and MMC 846: every form on load, records a
// save adds for units and ports without one, texts cut to their run, and values refused that their
// fields cannot hold.
#include "Mmc840Fixture.h"
#include "support/StoredNull.h"

#include "print/file/PrintFile.h"
#include "print/preview/PreviewDispatch.h"
#include "print/preview/PreviewSource.h"
#include "sheet/events/CellEvents.h"

#include <gtest/gtest.h>

namespace {

class Mmc845And846Test : public Mmc840Fixture {
protected:
    QStringList Values845()
    {
        QStringList v;
        for (int r = 1; r < Grid().Rows(); ++r)
            v << Grid().TextMatrix(r, 1);
        return v;
    }
    static QString Unit(int n) { return QStringLiteral("SELECT * FROM 845 WHERE qof_no = %1").arg(n); }
};

TEST_F(Mmc845And846Test, ZubCardAndBaseStationsShowTheirRecordsOrDefaults)
{
    Open(845);
    EXPECT_EQ(Values845(), (QStringList{"", "", Item(8450, 1), "", "", "", "", "", Item(8450, 40), Item(8450, 40), Item(8450, 40),
                                        Item(8450, 40), "000000000000000"}));
    for (int r : {3, 4, 8, 13})
        EXPECT_EQ(Grid().RowHeight(r), 0) << r;

    QVariantList zub = Values(56);
    zub[0] = 0;
    zub[1] = 42;
    const QVariantList name = {32, 65, Null, 32, 66, 32}; // " A" + " B ": a blank between letters stays
    for (int i = 0; i < 6; ++i)
        zub[2 + i] = name[i];
    zub[13] = 255;
    for (int i : {30, 31, 32, 33})
        zub[i] = QVariantList{10, 0, Null, 1}[i - 30];
    for (int i : {52, 53, 54, 55})
        zub[i] = 7;
    zub[48] = 1; // group 1 on, for voice: the system's code 1
    zub[49] = 255;
    zub[47] = 5;
    zub[46] = 64;
    Add("845", zub);
    Open(845);
    Reload(845, 0);
    const QStringList shown = Values845();
    EXPECT_EQ((QStringList{shown[0], shown[2], shown[4], shown[6], shown[8], shown[9], shown[12]}),
              (QStringList{"A B", Item(8450, 1), "", "7.7.7.7", Item(8450, 21), Item(8450, 40), "101000000000001"}));

    QVariantList station = Values(56);
    station[0] = 3;
    for (int i = 2; i <= 13; ++i)
        station[i] = i;
    const QVariantList mac = {0, 1, 171, 255, Null, 16};
    for (int i = 0; i < 6; ++i)
        station[14 + i] = mac[i];
    station[20] = 'X';
    station[40] = 14;
    Add("845", station);
    Reload(845, 3);
    EXPECT_EQ(Values845(), (QStringList{"2.3.4.5", "6.7.8.9", "10.11.12.13", "0001ABFFFF10", "X", "14"}));
    const QString before = Record(Unit(3));
    ASSERT_TRUE(Save(845, 3).Done) << Problems();
    EXPECT_EQ(Record(Unit(3)), before);
}

// A base station group holds the system's code of its setting (0 off, 1 on for voice, 2 on for voice
// and data): the sheet shows it, its list offers it, a choice stores it, and the print file shows it,
// all with the same shipped texts.
TEST_F(Mmc845And846Test, TheGroupSettingsMeanTheSameInTheSheetItsListAndThePrint)
{
    QVariantList zub = Values(56, 0);
    zub[48] = 0;
    zub[49] = 1;
    zub[50] = 2;
    zub[51] = 255;
    Add("845", zub);
    const QStringList texts = {Item(8450, 20), Item(8450, 21), Item(8450, 22)};
    ASSERT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), 3) << texts.join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(texts.contains(QString()));

    Open(845);
    EXPECT_EQ((QStringList{Grid().TextMatrix(9, 1), Grid().TextMatrix(10, 1), Grid().TextMatrix(11, 1)}), texts);
    EXPECT_EQ(Grid().TextMatrix(12, 1), Item(8450, 40)) << "a group not set";
    bool cancel = false;
    grdForm_BeforeEdit(*ActiveSheet(), 12, 1, cancel);
    EXPECT_EQ(Grid().ComboList(), QStringLiteral("|") + texts.join(QLatin1Char('|')));

    // The print's line of each group: its caption, then the text (a group not set prints as code 0).
    const QStringList lines = printfile::MmcBody(845).split(QStringLiteral("\r\n"));
    for (int g = 0; g < 4; ++g) {
        const QString caption = QStringLiteral(" ") + Grid().TextMatrix(9 + g, 0);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(caption); });
        ASSERT_NE(line, lines.end()) << caption.toStdString();
        EXPECT_TRUE(line->endsWith(QStringLiteral(": ") + texts[g < 3 ? g : 0])) << line->toStdString();
    }

    Grid().SetTextMatrix(12, 1, texts[1]);
    ASSERT_TRUE(Save(845, 0).Done) << Problems();
    EXPECT_EQ(Record(Unit(0)).split('/').mid(48, 4), (QStringList{"0", "1", "2", "1"}));
}

TEST_F(Mmc845And846Test, SavingAUnitWritesOnlyItsRecordAndKeepsEveryTextInItsRun)
{
    QVariantList zub = Values(56, 0);
    zub[1] = 42;
    zub[46] = 3;
    zub[47] = 4;
    Add("845", zub);
    Open(845);
    Grid().SetTextMatrix(1, 1, QStringLiteral(" ABCDEFGH ")); // longer than six: refused, never cut
    Grid().SetTextMatrix(10, 1, QString());
    Grid().SetTextMatrix(11, 1, Item(8450, 22));
    const QString stored = Record(Unit(0));
    EXPECT_FALSE(Save(845, 0).Done);
    EXPECT_EQ(Record(Unit(0)), stored);
    Grid().SetTextMatrix(1, 1, QStringLiteral(" ABCDEF "));
    ASSERT_TRUE(Save(845, 0).Done) << Problems();
    const QStringList f = Record(Unit(0)).split('/');
    EXPECT_EQ(f.mid(1, 8), (QStringList{"42", "65", "66", "67", "68", "69", "70", "0"})) << "six, nothing spills into row 2";
    EXPECT_EQ(f.mid(46, 6), (QStringList{"3", "4", "0", "255", "2", "0"}));

    Reload(845, 0);
    EXPECT_EQ((QStringList{Grid().TextMatrix(1, 1), Grid().TextMatrix(10, 1), Grid().TextMatrix(11, 1)}),
              (QStringList{"ABCDEF", Item(8450, 40), Item(8450, 22)}))
        << "an emptied group stores 255, which shows as the group's default";
    Grid().SetTextMatrix(1, 1, QString::fromUtf8("\xD0\x96"));
    EXPECT_FALSE(Save(845, 0).Done) << "a character that is not one byte of the code page";

    // A base station without a record gets none from a Save without an edit; an edit makes it.
    Reload(845, 5);
    ASSERT_TRUE(Save(845, 5).Done) << Problems();
    EXPECT_EQ(Record(Unit(5)), QString());
    Reload(845, 5);
    Grid().SetTextMatrix(2, 1, QStringLiteral("192.168.0.10"));
    Grid().SetTextMatrix(4, 1, QStringLiteral("0A1"));
    Grid().SetTextMatrix(6, 1, QStringLiteral("15"));
    EXPECT_FALSE(Save(845, 5).Done) << "15 means none; the cell takes 0 to 14";
    Grid().SetTextMatrix(6, 1, QStringLiteral("0"));
    ASSERT_TRUE(Save(845, 5).Done) << Problems();
    EXPECT_EQ(Rows(Unit(5)).size(), 1);
    EXPECT_EQ(Record(Unit(5)).split('/').mid(6, 14),
              (QStringList{"192", "168", "0", "10", "Null", "Null", "Null", "Null", "10", "16", "0", "0", "0", "0"}));
    EXPECT_EQ(Field(Unit(5), 40), QStringLiteral("0"));
    EXPECT_EQ(Record(Unit(0)).split('/').value(1), QStringLiteral("42")) << "the other units stay as they are";
}

// A control byte stored in a text shows as a visible escape on one line; the text keeps its bytes
// on an unchanged Save and on a Save of another cell, and an edit that keeps the escape stores the byte.
TEST_F(Mmc845And846Test, ControlBytesInATextShowAsEscapesAndStayAsStored)
{
    QVariantList zub = Values(56, 0);
    const QVariantList name = {65, 10, 66, 32, 32, 32};
    for (int i = 0; i < 6; ++i)
        zub[2 + i] = name[i];
    Add("845", zub);
    QVariantList station = Values(56);
    station[0] = 3;
    station[20] = 'X';
    station[21] = 9;
    station[22] = 'Y';
    Add("845", station);

    Open(845);
    EXPECT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("A\\x0AB"));
    // The preview prints the text as the sheet shows it, on one line.
    const QString preview = preview::PreviewBody(preview::PreviewInputOf(*ActiveSheet())).join(QLatin1Char('|'));
    EXPECT_TRUE(preview.contains(QStringLiteral(": A\\x0AB|"))) << preview.toStdString();
    EXPECT_FALSE(preview.contains(QLatin1Char('\n')));
    const QString card = Record(Unit(0));
    ASSERT_TRUE(Save(845, 0).Done) << Problems();
    EXPECT_EQ(Record(Unit(0)), card);
    ASSERT_TRUE(Grid().SimulateEdit(2, 1, QStringLiteral("CD")));
    ASSERT_TRUE(Save(845, 0).Done) << Problems();
    QStringList f = Record(Unit(0)).split('/');
    EXPECT_EQ(f.mid(2, 11), (QStringList{"65", "10", "66", "32", "32", "32", "67", "68", "32", "32", "32"}));

    Grid().SetTextMatrix(1, 1, QStringLiteral("Z\\x0AB"));
    ASSERT_TRUE(Save(845, 0).Done) << Problems();
    f = Record(Unit(0)).split('/');
    EXPECT_EQ(f.mid(2, 3), (QStringList{"90", "10", "66"}));

    Reload(845, 3);
    EXPECT_EQ(Grid().TextMatrix(5, 1), QStringLiteral("X\\x09Y"));
    const QString base = Record(Unit(3));
    ASSERT_TRUE(Save(845, 3).Done) << Problems();
    EXPECT_EQ(Record(Unit(3)), base);
}

// The print file shows each unit as its sheet shows it: a text trimmed of its blanks with its 0 and
// Null bytes left out, a 255 byte as its character or number, an address with a Null byte empty, and a
// base station without a record empty, whatever the unit printed before it holds.
TEST_F(Mmc845And846Test, ThePrintShowsEachUnitAsItsSheetShowsIt)
{
    const auto put = [](QVariantList &record, int first, const QVariantList &values) {
        for (int i = 0; i < values.size(); ++i)
            record[first + i] = values[i];
    };
    QVariantList zub = Values(56, 0);
    put(zub, 2, {32, 65, 0, 66, 32, 255}); // " A" 0 "B " 255
    put(zub, 8, {Null, 0, 32, 67, 32});    // blanks around "C"
    put(zub, 30, {255, 255, 255, 255});
    put(zub, 34, {10, Null, 0, 1});
    Add("845", zub);
    QVariantList first = Values(56);
    first[0] = 1;
    put(first, 2, {10, 0, 0, 255});
    put(first, 14, {0, 255, Null, 171, 1, 2});
    put(first, 20, {32, 32, 'Q', 0, 'F', 32, 255, 32});
    first[40] = 5;
    Add("845", first);
    QVariantList third = Values(56, 32); // a name of blanks only
    third[0] = 3;
    third[40] = Null;
    Add("845", third);

    const QStringList lines = printfile::MmcBody(845).split(QStringLiteral("\r\n"));
    Open(845);
    for (qint16 unit : {0, 1, 2, 3}) {
        Reload(845, unit);
        const QString heading = unit == 0 ? QStringLiteral("( ZUB ) ") : QStringLiteral("( QOF%1 ) ").arg(unit);
        const qsizetype at = lines.indexOf(heading);
        ASSERT_GE(at, 0) << heading.toStdString();
        QStringList block;
        for (qsizetype i = at + 1; i < lines.size() && !lines[i].startsWith(QLatin1Char('(')); ++i)
            block << lines[i];
        for (int r = 1; r < Grid().Rows(); ++r) {
            if (Grid().RowHeight(r) == 0)
                continue;
            const QString caption = QStringLiteral(" ") + Grid().TextMatrix(r, 0);
            const auto line = std::find_if(block.cbegin(), block.cend(), [&](const QString &l) { return l.startsWith(caption); });
            ASSERT_NE(line, block.cend()) << heading.toStdString() << caption.toStdString();
            EXPECT_EQ(line->mid(line->indexOf(QStringLiteral(": "), caption.size()) + 2), Grid().TextMatrix(r, 1))
                << heading.toStdString() << "row " << r;
        }
    }
}

TEST_F(Mmc845And846Test, Mmc846ShowsEachFormAndRefusesWhatItsFieldsCannotHold)
{
    QVariantList r = Values(25);
    const QVariantList head = {30, 1,  255,  0,   255,      Null, 0,     10, 0, 0, 1, 0, 1,
                               2,  26, Null, 171, " host ", Null, "reg", 1,  0, 0, 0, 2};
    for (int i = 0; i < head.size(); ++i)
        r[i] = head[i];
    Add("846", r);
    Open(846);
    ASSERT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"30", "230", Item(846, 1), Item(846, 10), "1", "", Item(846, 0), "0", "10.0.0.1",
                                           "0001021AFFAB", "host", "", "reg", "16777216", None()}));
    EXPECT_EQ(Row(Grid(), 2),
              (QStringList{"31", "231", Item(846, 0), Item(846, 10), "", "", Item(846, 0), "", "", "", "", "", "", "", None()}));
    const QString before = Record(QStringLiteral("SELECT * FROM 846 WHERE port_no = 30"));
    ASSERT_TRUE(Save(846).Done) << Problems();
    EXPECT_EQ(Record(QStringLiteral("SELECT * FROM 846 WHERE port_no = 30")), before);
    EXPECT_EQ(Record(QStringLiteral("SELECT * FROM 846 WHERE port_no = 31")), QString())
        << "a port without a record that was left as loaded gets none";

    const QList<std::pair<int, QString>> refused = {
        {4, "0"}, {5, "256"}, {7, "255"}, {13, "4294967296"}, {14, Item(846, 1)}, {2, "Nonsense"}, {10, "ThisTextIsTooLong"}};
    for (const auto &[col, text] : refused) {
        const QString old = Grid().TextMatrix(1, col);
        Grid().SetTextMatrix(1, col, text);
        EXPECT_FALSE(Save(846).Done) << col << " " << text.toStdString();
        Grid().SetTextMatrix(1, col, old);
    }
    EXPECT_EQ(Record(QStringLiteral("SELECT * FROM 846 WHERE port_no = 30")), before);
    Grid().SetTextMatrix(1, 13, QStringLiteral("4294967295"));
    Grid().SetTextMatrix(1, 14, Item(846, 21));
    Grid().SetTextMatrix(1, 4, QString());
    Grid().SetTextMatrix(1, 3, Item(846, 11));
    ASSERT_TRUE(Save(846).Done) << Problems();
    const QStringList f = Record(QStringLiteral("SELECT * FROM 846 WHERE port_no = 30")).split('/');
    EXPECT_EQ((QStringList{f[2], f[3], f[20], f[21], f[22], f[23], f[24]}),
              (QStringList{"1", "255", "255", "255", "255", "255", "1"}));
    Open(846);
    EXPECT_EQ((QStringList{Grid().TextMatrix(1, 3), Grid().TextMatrix(1, 4), Grid().TextMatrix(1, 13), Grid().TextMatrix(1, 14)}),
              (QStringList{Item(846, 11), "", "4294967295", Item(846, 21)}));
}

} // namespace
