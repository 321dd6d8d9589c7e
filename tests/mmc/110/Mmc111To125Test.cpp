// The value sheets MMC 111, 114, 119, 120, 121, 122, the alarms of MMC 112 and the group announcement
// sheet MMC 125: what each shows for a missing record and for Null or 255, what a save stores, and the
// texts and numbers a save refuses.
#include "Mmc110Fixture.h"
#include "mmc/110/SheetColumns.h"
#include "support/StoredNull.h"

namespace {

TEST_F(Mmc110Test, ValueSheetsShowDefaultsForMissingAndUnsetValues)
{
    struct Case {
        qint16 mmc;
        QVariantList record4; // port 4's fields 1..; port 5 has a record of 255s, port 6 none
        int from, to;
        QStringList port4, unset, missing;
    };
    const QList<Case> cases = {
        {111, {0}, 2, 2, {"1"}, {"5"}, {"5"}},
        {114,
         {0, 0, 0, 0, 0, 0},
         2,
         7,
         {"1", "1", "1", "1", "1", "1"},
         {"5", "5", "5", "14", "14", "14"},
         {"5", "5", "5", "14", "14", "14"}},
        {119, {1, 0, 1}, 2, 4, {"Allowed", "Denied", "Allowed"}, {"Denied", "Denied", "Denied"}, {"Denied", "Denied", "Denied"}},
        {120,
         {2, 1, 1, 4, 1, 7},
         2,
         7,
         {"Numbers and Names", "Lines", "On", "Triple", "On", "7"},
         {"Numbers", "Stations", "Off", "Normal", "Off", "1"},
         {"Numbers", "Stations", "Off", "Normal", "Off", "1"}},
        {121, {2}, 2, 2, {"German"}, {"English"}, {"English"}},
        {122, {12}, 2, 2, {"12"}, {"3"}, {"3"}},
    };
    for (const Case &c : cases) {
        Insert(QString::number(c.mmc), QVariantList{4} + c.record4);
        QVariantList unset{5};
        for (int i = 0; i < c.record4.size(); ++i)
            unset << 255;
        Insert(QString::number(c.mmc), unset);
        ASSERT_NE(Open(c.mmc), nullptr);
        EXPECT_EQ(Cells(4, c.from, c.to), c.port4) << c.mmc;
        EXPECT_EQ(Cells(5, c.from, c.to), c.unset) << c.mmc;
        EXPECT_EQ(Cells(6, c.from, c.to), c.missing) << c.mmc;
        // An unchanged save keeps the record of 255s and adds no record for port 6, which still shows the defaults.
        ASSERT_TRUE(Save(c.mmc).Done) << c.mmc;
        EXPECT_EQ(Record(c.mmc, 5), unset.mid(1)) << c.mmc;
        Reload(c.mmc);
        EXPECT_EQ(Cells(6, c.from, c.to), c.missing) << c.mmc;
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (int mmc : {111, 114, 120, 121, 122})
        EXPECT_EQ(Record(mmc, 6), QVariantList()) << mmc;
}

TEST_F(Mmc110Test, Mmc121DefaultsToCodeEightInCountry18OnlyForAMissingRecord)
{
    CountryCode = 18;
    Insert("121", {5, Null});
    ASSERT_NE(Open(121), nullptr);
    EXPECT_EQ(Cell(4, 2), "Greek");
    EXPECT_EQ(Cell(5, 2), "English");
}

TEST_F(Mmc110Test, ValueSheetsStoreEditsAndEmptiedCells)
{
    Insert("114", {4, 0, 0, 0, 0, 0, 0});
    Insert("120", {4, 0, 0, 0, 0, 0, 3});
    ASSERT_NE(Open(114), nullptr);
    Type(4, 2, "9"); // above the range of the column: refused when typed
    EXPECT_EQ(Cell(4, 2), "1");
    Type(4, 2, "8");
    SetCell(4, 3, QString());
    SetCell(4, 6, QString());
    ASSERT_TRUE(Save(114).Done);
    EXPECT_EQ(Record(114, 4), (QVariantList{7, 4, 0, 0, 13, 0}));
    Reload(114);
    EXPECT_EQ(Cells(4, 2, 7), (QStringList{"8", "5", "1", "1", "14", "1"}));
    ActiveSheet()->Unload();

    ASSERT_NE(Open(120), nullptr);
    ASSERT_TRUE(Pick(4, 5, "Triple"));
    EXPECT_FALSE(Pick(4, 3, "Triple")); // each column offers its own block only
    SetCell(4, 6, QString());
    SetCell(4, 7, QString());
    ASSERT_TRUE(Save(120).Done);
    EXPECT_EQ(Record(120, 4), (QVariantList{0, 0, 0, 4, 0, 1}));
}

TEST_F(Mmc110Test, ValueSheetsRefuseWhatTheirFieldsCannotHold)
{
    struct Case {
        qint16 mmc;
        int col;
        QString text;
    };
    const Case cases[] = {
        {111, 2, "x"},    {111, 2, "0"},     {111, 2, "9"},     {122, 2, "300"},     {122, 2, "2.5"},
        {120, 3, "Slow"}, {120, 7, "often"}, {119, 2, "Maybe"}, {121, 2, "Klingon"},
    };
    for (const Case &c : cases) {
        Insert(QString::number(c.mmc), {4, 1});
        ASSERT_NE(Open(c.mmc), nullptr);
        const QVariantList before = Record(c.mmc, 4);
        SetCell(4, c.col, c.text);
        const SaveOutcome outcome = Save(c.mmc);
        EXPECT_FALSE(outcome.Done) << c.mmc << " " << c.text.toStdString();
        EXPECT_EQ(outcome.Problems.size(), 1) << c.mmc << " " << c.text.toStdString();
        EXPECT_EQ(Record(c.mmc, 4), before) << c.mmc;
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SystemDb.Execute(QStringLiteral("DELETE FROM [%1]").arg(c.mmc));
    }
}

TEST_F(Mmc110Test, Mmc112AlarmsByModel)
{
    Insert("112", {4, 0, 2, 7, 30, "Wake up"});
    Insert("112", {4, 1, 255, Null, 255, "255"});
    Insert("112", {4, 2, 1, 12, 0, "Lunch"});
    for (qint16 model : {35, 18}) {
        SystemModel = model;
        ASSERT_NE(Open(112), nullptr);
        EXPECT_EQ(Cells(4, 2, 9), (QStringList{"Every Day", "7", "30", "Wake up", "None", "", "", "255"})) << model;
        EXPECT_EQ(Cells(4, 10, 13), model == 35 ? (QStringList{"Once", "12", "0", "Lunch"}) : (QStringList{"", "", "", ""}));
        // A port without records shows the empty alarm everywhere, also in the third alarm's columns.
        EXPECT_EQ(Cells(5, 2, 13), (QStringList{"None", "", "", "", "None", "", "", "", "None", "", "", ""})) << model;
        ActiveSheet()->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_NE(Open(112), nullptr); // model 18: two alarms
    ASSERT_TRUE(Pick(4, 6, "Weekdays"));
    Type(4, 7, "25"); // no such hour
    EXPECT_EQ(Cell(4, 7), "");
    Type(4, 7, "6");
    SetCell(4, 4, QString());
    const QString sql112 = QStringLiteral("SELECT * FROM 112 WHERE port_no = 4 ORDER BY alarm_no");
    const QList<QVariantList> stored112 = Rows(sql112);
    SetCell(4, 5, QStringLiteral("Twenty characters!!!")); // longer than its field: refused, never cut
    EXPECT_FALSE(Save(112).Done);
    EXPECT_EQ(Rows(sql112), stored112);
    SetCell(4, 5, QStringLiteral("Twenty character"));
    ASSERT_TRUE(Save(112).Done);
    const QList<QVariantList> rows = Rows(QStringLiteral("SELECT * FROM 112 WHERE port_no = 4 ORDER BY alarm_no"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QVariantList{4, 0, 2, 7, Null, "Twenty character"}));
    EXPECT_EQ(rows[1], (QVariantList{4, 1, 3, 6, 255, "255"}));
    EXPECT_EQ(rows[2], (QVariantList{4, 2, 1, 12, 0, "Lunch"}));
    // A port without records whose row was left as loaded gets none.
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM 112 WHERE port_no = 5")).isEmpty());
}

TEST_F(Mmc110Test, Mmc125ListsThePortsThatHeadTable303Once)
{
    CreateOtherTables();
    for (const QVariantList &r : QList<QVariantList>{{6, 1}, {4, 1}, {4, 2}, {7, 1}, {8, 1}, {5, 1}})
        Insert("303", r);
    Insert("125", {4, 1, 3, " Sales ", Null});
    ASSERT_NE(Open(125), nullptr);
    // Ports 4 to 7 have a tenant 1 number (port 4 heads two records), port 8 has none.
    ASSERT_EQ(Grid().Rows() - Grid().FixedRows(), 4);
    EXPECT_EQ(Grid().TextMatrix(Grid().FixedRows(), 1), "200");
    EXPECT_EQ(Cells(4, 1, 5), (QStringList{"201", "On", "Announcement", "Sales", ""}));
    EXPECT_EQ(Cells(6, 1, 5), (QStringList{"200", "Off", "Busy Tone", "", ""}));
    const QVariantList stored125 = Record(125, 4);
    SetCell(4, 4, QStringLiteral("A name much longer than sixteen")); // refused, never cut
    EXPECT_FALSE(Save(125).Done);
    EXPECT_EQ(Record(125, 4), stored125);
    SetCell(4, 4, QStringLiteral("A name much long"));
    SetCell(4, 5, QStringLiteral("   "));
    ASSERT_TRUE(Pick(5, 3, "Music"));
    ASSERT_TRUE(Save(125).Done);
    EXPECT_EQ(Record(125, 4), (QVariantList{1, 3, "A name much long", Null}));
    EXPECT_EQ(Record(125, 5), (QVariantList{0, 2, Null, Null}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 125 WHERE port_no = 4")).size(), 1);
    EXPECT_TRUE(Record(125, 8).isEmpty());
    // Tenant 2 lists the ports with a tenant 2 number only.
    Reload(125, 1);
    EXPECT_EQ(Grid().Rows() - Grid().FixedRows(), 2);
    EXPECT_EQ(Cell(4, 1), "301");
}

// A value column reads a text through its form's converter: a text longer than its field, or with a
// character the system cannot store, is refused by the saver itself and never cut.
TEST_F(Mmc110Test, ValueColumnsRefuseTextsTheirFieldCannotHold)
{
    CreateOtherTables();
    Insert("303", {4, 1});
    ASSERT_NE(Open(125), nullptr);
    const fieldcells::Cell column = fieldcells::TextCell(4, 3, 16);
    dao::Recordset noItems;
    const QList<QPair<QString, std::optional<QVariant>>> cases = {
        {QStringLiteral("A name much long"), QVariant(QStringLiteral("A name much long"))},
        {QStringLiteral("A name much longer"), std::nullopt},
        {QStringLiteral("Name \u6F22"), std::nullopt},
    };
    for (const auto &[text, stored] : cases) {
        mmc110::SaveProblems problems;
        EXPECT_EQ(mmc110::ValueToStore(noItems, column, text, Grid(), Grid().FixedRows(), problems), stored)
            << text.toStdString();
    }
}

TEST_F(Mmc110Test, Mmc125WithoutTable303HasNoRows)
{
    ASSERT_NE(Open(125), nullptr);
    EXPECT_EQ(Grid().Rows(), Grid().FixedRows());
}

} // namespace
