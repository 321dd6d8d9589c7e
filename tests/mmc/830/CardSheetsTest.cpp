// MMC 831, 8311 and 836: a row (836: a column) per IP card of the model, the card's record found by
// cabinet and slot; what each field shows, what an edit stores, and the fields no cell shows kept.
#include "Mmc830Fixture.h"
#include "support/StoredNull.h"

#include "print/file/PrintFile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class CardSheets : public Mmc830Fixture {
protected:
    void SetUp() override
    {
        Mmc830Fixture::SetUp();
        AddCards();
    }
};

TEST_F(CardSheets, TheModelChoosesTheCardsThatGetALine)
{
    struct Case {
        int model;
        qint16 mmc;
        QStringList shown; // column 1 of the rows (836: row 1 of the columns): the slot as 999 names it
    };
    Add("999", {1, 1, 56});
    const QList<Case> cases = {
        {13, 831, {"MISC", "Uni-Slot3", "BASE"}}, // cards 31 and 32
        {3, 831, {"3", "4", "1"}},                // cards 31 and 46
        {3, 8311, {"2"}},                         // cards 53, 54, 56, 57
        {13, 836, {"MISC", "Uni-Slot3", "BASE"}},
        {33, 836, {"3", "4", "1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("MMC %1, model %2").arg(c.mmc).arg(c.model).toStdString());
        SystemModel = qint16(c.model);
        ASSERT_NE(Open(c.mmc), nullptr);
        QStringList shown;
        if (c.mmc == 836)
            shown = Row(Grid(), 1).mid(1);
        else
            shown = Column(Grid(), 1);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(CardSheets, Mmc831ShowsEachFieldAndStoresTheVersionItShows)
{
    // Card at cabinet 0, slot 2: every kind of field; the card at slot 5 has no record.
    QVariantList r = Record(33, {0, 2, 192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, Null, 255, 7, 9, 33});
    for (int f = 18; f <= 30; ++f)
        r[f] = f;
    r[31] = 255;
    r[32] = 1;
    Add("831", r);
    Add("831", Record(33, {5, 5, 1})); // a record of a slot without a card stays
    ASSERT_NE(Open(831), nullptr);
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Row(Grid(), 1), (QStringList{"1", "MISC", "192", "168", "0", "10", "255", "255", "255", "0", "192", "168", "0", "",
                                           "0", "7", "", Item(831, 1), "V2.1"}));
    EXPECT_EQ(Row(Grid(), 2),
              (QStringList{"1", "Uni-Slot3", "", "", "", "", "", "", "", "", "", "", "", "", "0", "0", "", Item(831, 0), ""}))
        << "a card without a record";

    Grid().SetTextMatrix(1, 18, QStringLiteral("V3.12"));
    Grid().SetTextMatrix(1, 3, QStringLiteral("169"));
    Grid().SetTextMatrix(2, 2, QStringLiteral("10"));
    ASSERT_TRUE(Save(831).Done) << Problems();
    const QStringList savedRow = Row(Grid(), 2);
    QStringList expected = {"0", "2",   "192", "169", "0",    "10",  "255", "255", "255",
                            "0", "192", "168", "0",   "Null", "255", "7",   "9",   "60"};
    for (int f = 18; f <= 30; ++f)
        expected << QString::number(f);
    expected << "255"
             << "1";
    EXPECT_EQ(Fields("SELECT * FROM 831 WHERE cabinet_no = 0 AND slot_no = 2"), expected)
        << "the version goes back into field 17; fields 16 and 18 to 30 are kept";
    EXPECT_EQ(One("SELECT * FROM 831 WHERE cabinet_no = 0 AND slot_no = 5").split('/').mid(2, 17).join('/'),
              QStringLiteral("10/0/0/0/0/0/0/0/0/0/0/0/0/0/Null/255/Null"))
        << "a new card's record: empty numbers store 0";
    EXPECT_EQ(Count("831"), 3) << "the card left as loaded gets no record";
    ASSERT_NE(Open(831), nullptr);
    EXPECT_EQ(Grid().TextMatrix(1, 18), QStringLiteral("V3.12"));
    EXPECT_EQ(savedRow, Row(Grid(), 2)) << "after the Save the new card's row shows what was stored, as it does loaded again";
}

TEST_F(CardSheets, Mmc8311RoundTripsItsVersionAndHidesTheCodecFromVersion200)
{
    SystemModel = 3;
    Add("999", {0, 7, 56});
    Add("999", {0, 8, 53});
    const QVariantList r = Record(22, {0, 7, 10, 1, 1, 5, 255, 255, 255, 0, 10, 1, Null, 5, 255, 0xAC, 2, 3, 8, 8, 4, 4});
    Add("8311", r);
    QVariantList r53 = r;
    r53[1] = 8;
    Add("8311", r53);
    struct Case {
        qint16 version;
        int codecWidth; // 0: hidden
    };
    for (const Case &c : QList<Case>{{199, 1500}, {200, 0}}) {
        ActiveVersion = c.version;
        ASSERT_NE(Open(8311), nullptr);
        EXPECT_EQ(Grid().ColWidth(7) == 0, c.codecWidth == 0) << c.version;
    }
    EXPECT_EQ(Row(Grid(), 1).mid(2),
              (QStringList{"10.1.1.5", "255.255.255.0", "", "", "V10.12", Item(8311, 2), Item(8311, 13), "8.8.4.4"}));
    EXPECT_EQ(Row(Grid(), 2).mid(6, 1), QStringList{""}) << "card 53 reports no version";

    Grid().SetTextMatrix(1, 6, QStringLiteral("V1.15"));
    Grid().SetTextMatrix(1, 8, Item(8311, 11));
    Grid().SetTextMatrix(1, 4, QStringLiteral("10.1.1.1"));
    ASSERT_TRUE(Save(8311).Done) << Problems();
    EXPECT_EQ(One("SELECT * FROM 8311 WHERE slot_no = 7"),
              QStringLiteral("0/7/10/1/1/5/255/255/255/0/10/1/1/1/255/31/2/1/8/8/4/4"));
    EXPECT_EQ(Fields("SELECT * FROM 8311 WHERE slot_no = 8").value(15), QStringLiteral("172")) << "the hidden version is kept";
    ASSERT_NE(Open(8311), nullptr);
    EXPECT_EQ(Grid().TextMatrix(1, 6), QStringLiteral("V1.15"));
}

TEST_F(CardSheets, Mmc836ShowsACardPerColumnWithItsRowsByVersion)
{
    // Three cards of model 13: slot 2 with a record of every kind, slot 5 and cabinet 1 without.
    QVariantList r = Record(22, {0, 2, 1, 1, 10, 0, 0, 1, "  gk  ", "   ", Null, 300, 10, 0, Null, 2, 0, 255, 7, 8, 1, 255});
    Add("836", r);
    struct Case {
        qint16 version;
        bool row8Hidden;
        QString row12; // of the card with a record
    };
    const QList<Case> cases = {
        {107, false, ""}, {108, false, Item(836, 1)}, {120, false, Item(836, 1)}, {121, true, Item(836, 1)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        ActiveVersion = c.version;
        ASSERT_NE(Open(836), nullptr);
        ASSERT_EQ(Grid().Cols(), 4);
        EXPECT_EQ(Grid().ColWidth(1), 2000);
        EXPECT_EQ(Grid().RowHeight(8) == 0, c.row8Hidden);
        for (int row : {9, 10, 11})
            EXPECT_EQ(Grid().RowHeight(row), 0) << row;
        EXPECT_EQ(Grid().TextMatrix(12, 1), c.row12);
        EXPECT_EQ(Column(Grid(), 2, 0), (QStringList{"1", "Uni-Slot3", Item(836, 0), Item(836, 2), "", "", "", "", "", "",
                                                     Item(836, 4), Item(836, 6), Item(836, 0), Item(836, 0)}))
            << "a card without a record";
    }
    EXPECT_EQ(Column(Grid(), 1, 0), (QStringList{"1", "MISC", Item(836, 1), Item(836, 3), "10.0.0.1", "gk", "", "", "300", "",
                                                 Item(836, 4), Item(836, 6), Item(836, 1), Item(836, 0)}));

    Grid().SetTextMatrix(4, 1, QStringLiteral("10.0.0.254"));
    Grid().SetTextMatrix(8, 1, QString());
    Grid().SetTextMatrix(5, 3, QStringLiteral("Gatekeeper"));
    ASSERT_TRUE(Save(836).Done) << Problems();
    EXPECT_EQ(One("SELECT * FROM 836 WHERE slot_no = 2"),
              QStringLiteral("0/2/1/1/10/0/0/254/  gk  /   /Null/32767/10/0/Null/2/0/255/7/8/1/255"))
        << "only the edited cells changed; fields 18 and 19 are kept";
    EXPECT_EQ(Fields("SELECT * FROM 836 WHERE cabinet_no = 1").mid(0, 9),
              (QStringList{"1", "0", "0", "0", "Null", "Null", "Null", "Null", "Gatekeeper"}));
    EXPECT_EQ(Count("836"), 2) << "the card left as loaded (slot 5) gets no record";
}

TEST_F(CardSheets, ACodeOutsideItsCellsCodesShowsAndPrintsAsItsNumber)
{
    // A coded cell of a card sheet offers the codes of its own list; a stored code beyond them (one whose
    // item text another cell's list shows) shows as its number, and the print file prints what the sheet
    // shows, not that text.
    struct Case {
        qint16 mmc;
        int model, slot, card; // card: a card of the slot to add (0: the model's own)
        int field;
        int row, col; // the sheet's cell of the field
        int base;     // the item code of stored value 0
        int code;     // stored: beyond the cell's codes, its item text another cell's
    };
    const QList<Case> cases = {
        {836, 13, 2, 0, 2, 2, 1, 0, 2},    // codes 0 and 1; item 2 is row 3's first
        {836, 13, 2, 0, 3, 3, 1, 2, 2},    // items 2 and 3; item 4 is row 10's first
        {836, 13, 2, 0, 20, 12, 1, 0, 2},  // a row from version 1.08
        {8311, 3, 7, 56, 16, 1, 7, 0, 10}, // items 0 to 9; item 10 is column 8's first
    };
    const auto occurrences = [](const QString &body, const QString &text) {
        return body.count(QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(text))));
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("MMC %1 field %2").arg(c.mmc).arg(c.field).toStdString());
        SystemModel = qint16(c.model);
        ActiveVersion = 199;
        SystemDb.Execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
        if (c.card != 0)
            Add("999", {0, c.slot, c.card});
        // The other coded fields hold codes whose texts are none of the case's.
        QVariantList r = Record(22, {0, c.slot});
        if (c.mmc == 836) {
            r[2] = 0, r[3] = 1, r[16] = 1, r[17] = 0, r[20] = 0, r[21] = 0;
        } else {
            r[16] = 0, r[17] = 1;
        }
        const QString other = Item(c.mmc, qint16(c.base + c.code));
        ASSERT_FALSE(other.trimmed().isEmpty());
        r[c.field] = 0;
        Add(QString::number(c.mmc), r);
        const qsizetype listed = occurrences(printfile::MmcBody(c.mmc), other.trimmed());
        SystemDb.Execute(QStringLiteral("UPDATE %1 SET %2 = %3")
                             .arg(c.mmc)
                             .arg(SystemDb.TableFields(QString::number(c.mmc))[c.field].name)
                             .arg(c.code));
        ASSERT_NE(Open(c.mmc), nullptr);
        EXPECT_EQ(Grid().TextMatrix(c.row, c.col), QString::number(c.code));
        const QString body = printfile::MmcBody(c.mmc);
        EXPECT_TRUE(body.contains(QRegularExpression(QStringLiteral(": %1( |\r|$)").arg(c.code)))) << body.toStdString();
        EXPECT_EQ(occurrences(body, other.trimmed()), listed) << body.toStdString();
    }
}

} // namespace
