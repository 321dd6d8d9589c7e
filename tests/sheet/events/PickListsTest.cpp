// The drop-down lists offered when a sheet cell's editor opens.
#include "SheetFixture.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

namespace {

// Checks which drop-down list grdForm_BeforeEdit leaves on the grid when a cell's editor opens.
// The tests replace the reference rows they depend on with their own, build a sheet, fill the
// cells a list depends on and ask ListOf for the result. The lists come from fixed choices by
// sheet and cell, from the BeforeEdit rule table through the SetCellComboList hook, or from the
// feature names in item_info. The rows must be in the database before ListOf is called.
class PickListsTest : public SheetFixture {
protected:
    QString ListOf(int row, int col)
    {
        bool cancel = false;
        // A leftover list stands in the grid first, so an empty result proves that the handler
        // cleared it rather than left it alone.
        sheet->grdForm->SetComboList(QStringLiteral("stale"));
        grdForm_BeforeEdit(*sheet, row, col, cancel);
        EXPECT_FALSE(cancel);
        return sheet->grdForm->ComboList();
    }
    // The item texts of the MMC are these alone (the reference rows of the MMC are set aside).
    void Items(qint16 mmc, std::initializer_list<std::pair<int, const char *>> items)
    {
        SheetInfoDb.Execute(QStringLiteral("DELETE FROM item_english WHERE mmc_no = ") + QString::number(mmc));
        for (const auto &[id, text] : items)
            Item(mmc, qint16(id), QString::fromLatin1(text));
    }
    // The names go under MMC 7223, although the sheet that offers them is 722.
    void FeatureRow(int id, const QString &name, const QString &countries = AllCountries)
    {
        AddRow(SheetInfoDb, QStringLiteral("item_info"), {7223, id, name, countries, AllModels, Null, AllVersions});
    }
    // kinds holds one digit per position, counted from 1, and 0 means no list there. With axis 0
    // the position is the column plus one, with axis 1 the row plus one.
    void BeforeEditRow(qint16 mmc, int axis, const QString &kinds, const QString &countries = AllCountries)
    {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM BeforeEdit"));
        rs.AddNew();
        rs.SetValue(0, mmc);
        rs.SetValue(1, axis);
        rs.SetValue(2, kinds);
        rs.SetValue(QStringLiteral("country"), countries);
        rs.SetValue(QStringLiteral("System"), AllModels);
        rs.SetValue(QStringLiteral("Version"), AllVersions);
        rs.Update();
    }
};

TEST_F(PickListsTest, FixedListsByMmcAndCell)
{
    Items(805, {{0, "Off"}, {1, "One"}, {3, "Three"}});
    // The reference is used again after the later Sheet calls, so it has to stay the grid that
    // ListOf asks.
    grid::FlexGrid &g = Sheet(805, 80, 3);
    EXPECT_EQ(ListOf(0, 1), QString()) << "a fixed cell has no list";
    // Id 2 has no text and simply drops out of the list.
    EXPECT_EQ(ListOf(10, 1), QStringLiteral("Off|One|Three"));
    EXPECT_EQ(ListOf(70, 1), QString());
    EXPECT_EQ(ListOf(74, 1), QStringLiteral("Off|One|Three"));

    SheetInfoDb.Execute(QStringLiteral("DELETE FROM item_english WHERE mmc_no = 411")); // only the rows below
    Items(411, {{0, "Zero"}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "Four"}, {10, "X"}, {11, "Y"}, {12, "Z"}});
    Sheet(411, 4, 5);
    // Column 2 offers the texts 0 to 4. What column 3 offers depends on the text chosen in column
    // 2: A opens the texts 10 to 12, Four opens none.
    EXPECT_EQ(ListOf(1, 2), QStringLiteral("Zero|A|B|C|Four"));
    g.SetTextMatrix(1, 2, QStringLiteral("Four"));
    EXPECT_EQ(ListOf(1, 3), QString());
    g.SetTextMatrix(1, 2, QStringLiteral("A"));
    EXPECT_EQ(ListOf(1, 3), QStringLiteral("X|Y|Z"));

    Sheet(7531, 4, 4);
    // The blanks around the text must not keep it from being recognised as None.
    g.SetTextMatrix(1, 3, QStringLiteral(" None ")); // a record without flags takes one
    EXPECT_EQ(ListOf(1, 3), QStringLiteral("None|No|Yes"));
    g.SetTextMatrix(1, 3, QStringLiteral("Yes"));
    EXPECT_EQ(ListOf(1, 3), QStringLiteral("No|Yes"));
    for (int col : {0, 1}) { // the cabinet and the slot take typed numbers
        g.SetTextMatrix(1, col, QStringLiteral("3"));
        EXPECT_EQ(ListOf(1, col), QString()) << col;
    }

    Items(823, {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {10, "off"}, {11, "on"}});
    Sheet(823, 4, 3);
    // The port in column 0 picks the list: 49 gives plain digits, 50 the texts 0 to 3 and 47 the
    // texts 10 and 11.
    const std::pair<const char *, const char *> rows823[] = {{"49", "0|1|2|3"}, {"50", "a|b|c|d"}, {"47", "off|on"}};
    for (const auto &[port, list] : rows823) {
        g.SetTextMatrix(1, 0, QString::fromLatin1(port));
        EXPECT_EQ(ListOf(1, 2), QString::fromLatin1(list)) << port;
    }

    Items(
        701,
        {{0, "No"}, {1, "Yes"}, {10, "L0"}, {11, "L1"}, {12, "L2"}, {13, "L3"}, {14, "L4"}, {15, "L5"}, {16, "L6"}, {17, "L7"}});
    SystemModel = 31;
    Sheet(701, 4, 3);
    g.SetTextMatrix(1, 0, QStringLiteral("248"));
    // Port 248 takes the eight texts 10 to 17, while port 240 on the same model takes texts 0 and
    // 1.
    EXPECT_EQ(ListOf(1, 2), QStringLiteral("L0|L1|L2|L3|L4|L5|L6|L7"));
    g.SetTextMatrix(1, 0, QStringLiteral("240"));
    EXPECT_EQ(ListOf(1, 2), QStringLiteral("No|Yes"));
}

TEST_F(PickListsTest, RuleTableTakesTheFirstApplicableRowWithAKindAtThePosition)
{
    // A country mask of zeros alone, so the row that carries it applies nowhere.
    const QString never = QString(47, QLatin1Char('0'));
    SheetInfoDb.Execute(QStringLiteral("DELETE FROM BeforeEdit WHERE mmc_no = 105")); // only the rows below
    // It comes first and has a kind at every position asked below, so it would win each time if
    // its country mask were ignored.
    BeforeEditRow(105, 0, QStringLiteral("3333"), never);                             // does not apply
    BeforeEditRow(105, 0, QStringLiteral("0300"));                                    // kind 0 at column 2: skipped there
    BeforeEditRow(105, 0, QStringLiteral("0020"));
    QList<std::tuple<qint16, int, int, int, QString>> calls;
    EditRules().SetCellComboList = [&](frmChild &s, qint16 mmc, dao::Recordset &rule, qint32 row, qint32 col, quint8 position) {
        // Field 2 is the kinds string, which tells the rows apart and so shows which rule was
        // picked.
        calls.append({mmc, row, col, position, rule.Value(2).toString()});
        s.grdForm->SetComboList(QStringLiteral("built"));
    };
    Sheet(105, 4, 5);
    EXPECT_EQ(ListOf(1, 1), QStringLiteral("built"));
    EXPECT_EQ(ListOf(1, 2), QStringLiteral("built"));
    // Both applicable rows have 0 as their fourth digit, so the hook is not called and the stale
    // list is cleared.
    EXPECT_EQ(ListOf(1, 3), QString());
    ASSERT_EQ(calls.size(), 2);
    // The position handed over counts from 1: column 1 is position 2, the digit 3 in 0300.
    EXPECT_EQ(calls[0], std::make_tuple(qint16(105), 1, 1, 2, QStringLiteral("0300")));
    EXPECT_EQ(calls[1], std::make_tuple(qint16(105), 1, 2, 3, QStringLiteral("0020")));

    // The MMC 845 sheet asks under its sub-sheet number; MMC 837 rows below 25 reach the table too.
    BeforeEditRow(8451, 1, QStringLiteral("01"));
    Sheet(845, 4, 3);
    sheet->DrawnAsMmc = 8451;
    EXPECT_EQ(ListOf(1, 1), QStringLiteral("built"));
    EXPECT_EQ(std::get<0>(calls.last()), 8451);
    BeforeEditRow(837, 1, QStringLiteral("0001"));
    Sheet(837, 30, 3);
    // Row 3 is position 4 on axis 1, the last digit of 0001. Row 27 gets no list.
    EXPECT_EQ(ListOf(3, 1), QStringLiteral("built"));
    EXPECT_EQ(ListOf(27, 1), QString());
}

TEST_F(PickListsTest, FeatureOptionsOfKeySheets)
{
    // Only the key codes below, not those of the reference rows.
    SheetInfoDb.Execute(QStringLiteral("DELETE FROM item_info WHERE mmc_no = 7223"));
    FeatureRow(11, QStringLiteral("Call Park"));
    FeatureRow(401, QStringLiteral("Park 1"));
    FeatureRow(402, QStringLiteral("Park 2"));
    FeatureRow(16, QStringLiteral("Speed Dial"));
    FeatureRow(5, QStringLiteral("Bob's line"));
    grid::FlexGrid &g = Sheet(722, 4, 3);
    // The feature named in column 1 decides the options of column 2: feature 11 finds its options
    // under the ids 401 and 402.
    g.SetTextMatrix(1, 1, QStringLiteral("Call Park"));
    g.Select(1, 2);
    // Editable drop-downs (a typed text stays, to be checked after the edit); option 400 has no row.
    EXPECT_EQ(ListOf(1, 2), QStringLiteral("|Park 1|Park 2"));
    g.SetTextMatrix(1, 1, QStringLiteral("Speed Dial"));
    // No option rows were added for this feature; its three choices are fixed texts.
    EXPECT_EQ(ListOf(1, 2), QStringLiteral("|PERS|STN|SYS"));
    g.SetTextMatrix(1, 1, QStringLiteral("Bob's line")); // a quote in the name is searched as it stands
    EXPECT_EQ(ListOf(1, 2), QString());
    EXPECT_EQ(ListOf(1, 1), QString());
}

} // namespace
