// MMC 701: the feature pages and classes of each model, the defaults of a missing record, the
// all-classes view, and refused settings.
#include "Mmc700Fixture.h"

#include <algorithm>

namespace {

// Drives sheet 701 through the shared fixture: a test picks a class and a page with Reload, types
// into column 2, saves, and compares the stored cos_data through SQL. The class goes in as the
// tenant argument, and page 0 is the feature list. Both helpers read the feature ids in column 0
// of the page loaded last, so OpenSheet or Reload has to come before them. Opening the sheet on an
// empty table already stores default records, so a test that needs a missing record deletes it
// after OpenSheet.
class Mmc701Test : public Mmc700Test {
protected:
    QList<int> Features()
    {
        QList<int> ids;
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            ids << Cell(r, 0).toInt();
        // Sorting makes first() the lowest id of the page, whatever order the grid shows its rows
        // in.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    int RowOf(int feature)
    {
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
            if (Cell(r, 0).toInt() == feature)
                return r;
        // -1 tells that the loaded page does not list the feature.
        return -1;
    }
};

TEST_F(Mmc701Test, PagesAndClassesFollowTheModel)
{
    struct Case {
        int model;
        int classes;
        QList<QList<int>> pages; // the first id of each page 1 to 4 and its count
    };
    const Case cases[] = {
        {12, 30, {{100, 4}, {150, 4}, {200, 3}, {240, 1}}},
        {17, 4, {{50, 4}, {83, 4}, {103, 3}, {240, 1}}},
        {20, 10, {{100, 4}, {150, 4}, {200, 3}, {240, 1}}},
        {33, 30, {{100, 4}, {180, 4}, {230, 3}, {248, 1}}},
    };
    for (const Case &c : cases) {
        SystemModel = quint8(c.model);
        // The table is emptied for each model because the feature ids differ, and the 24 records
        // counted below have to come from this opening.
        Exec({"DELETE FROM \"701\""});
        ASSERT_NE(OpenSheet(701), nullptr);
        // The extra entry is "All", which follows the classes: 30 classes take indexes 0 to 29 and
        // "All" is 30.
        EXPECT_EQ(ActiveSheet()->cboTenant->count(), c.classes + 1) << c.model;
        EXPECT_EQ(ActiveSheet()->cboGroup->count(), 5);
        EXPECT_EQ(Features().size(), 12) << "features page, model " << c.model;
        EXPECT_EQ(Rows("SELECT * FROM \"701\" WHERE cos_no = 0").size(), 12 + 4 + 4 + 3 + 1) << "defaults of model " << c.model;
        for (int page = 1; page <= 4; ++page) {
            Reload(701, 0, qint16(page));
            const QList<int> ids = Features();
            ASSERT_EQ(ids.size(), c.pages[page - 1][1]) << c.model << " page " << page;
            EXPECT_EQ(ids.first(), c.pages[page - 1][0]) << c.model << " page " << page;
        }
        Reload(701, 0, 7);
        EXPECT_EQ(Features(), QList<int>{c.pages[3][0]}) << "a page beyond the list shows the toll type";
        // Classes count from 0, so the four classes of model 17 end at 3. Toll types count from 0
        // as well: A is 0 and H is 7.
        Reload(701, qint16(c.classes - 1), 4);
        EXPECT_EQ(Cell(1, 2), "Toll Class H") << "the last class defaults to toll type 7, model " << c.model;
    }
}

TEST_F(Mmc701Test, MissingRecordsAndBlankCellsTakeTheClassDefault)
{
    SystemModel = 20; // ten classes: the last is class 9
    ASSERT_NE(OpenSheet(701), nullptr);
    Exec({"DELETE FROM \"701\" WHERE feat_no = 240 OR feat_no = 5"});
    for (int cos : {0, 9}) {
        Reload(701, qint16(cos), 4);
        EXPECT_EQ(Cell(1, 2), cos == 9 ? "Toll Class H" : "Toll Class A");
        Type(1, 2, QString());
        ASSERT_TRUE(Save(701, qint16(cos), 4).Done);
    }
    // A blank cell is stored as the default of its class. Just two records come back, since
    // neither a reload nor the save of one class recreates what was deleted for the others.
    EXPECT_EQ(Rows("SELECT cos_no, cos_data FROM \"701\" WHERE feat_no = 240 ORDER BY cos_no"), (QStringList{"0/0", "9/7"}));
    Reload(701, 3, 0);
    EXPECT_EQ(Cell(RowOf(5), 2), "Allowed");
    Type(RowOf(5), 2, QString());
    ASSERT_TRUE(Save(701, 3, 0).Done);
    EXPECT_EQ(Rows("SELECT cos_data FROM \"701\" WHERE cos_no = 3 AND feat_no = 5"), QStringList{"1"});
}

TEST_F(Mmc701Test, AllClassesWritesOnlyTheEditedRowsToEveryClass)
{
    ASSERT_NE(OpenSheet(701), nullptr);
    // With class 4 differing from the default, a save that also wrote unedited rows would change
    // the table and be noticed.
    Exec({"UPDATE \"701\" SET cos_data = 0 WHERE cos_no = 4 AND feat_no = 6"});
    const QStringList before = Table("701");
    Reload(701, 30, 0); // "All"
    EXPECT_EQ(Cell(RowOf(6), 2), "Allowed");
    ASSERT_TRUE(Save(701, 30, 0).Done);
    EXPECT_EQ(Table("701"), before) << "an unchanged save changes no class";

    Type(RowOf(3), 2, QStringLiteral("Denied"));
    ASSERT_TRUE(Save(701, 30, 0).Done);
    EXPECT_EQ(Rows("SELECT DISTINCT cos_data FROM \"701\" WHERE feat_no = 3"), QStringList{"0"});
    EXPECT_EQ(Rows("SELECT cos_data FROM \"701\" WHERE cos_no = 4 AND feat_no = 6"), QStringList{"0"}) << "other rows stay";
    // DISTINCT alone would also pass if some classes had no record, so the count checks that all
    // 30 are there.
    EXPECT_EQ(Rows("SELECT * FROM \"701\" WHERE feat_no = 3").size(), 30);
}

TEST_F(Mmc701Test, ATextThatIsNoSettingOfTheRowIsRefused)
{
    ASSERT_NE(OpenSheet(701), nullptr);
    const QStringList before = Table("701");
    struct Case {
        qint16 page;
        QString typed;
    };
    // "Toll Class B" and "Allowed" are real settings, but of the other kind of row, so a text has
    // to be judged by the feature of its row and not against one common list.
    for (const Case &c : {Case{0, "Toll Class B"}, Case{0, "Maybe"}, Case{4, "Allowed"}, Case{4, "Class Z"}}) {
        Reload(701, 2, c.page);
        Type(1, 2, c.typed);
        const SaveOutcome o = Save(701, 2, c.page);
        EXPECT_FALSE(o.Done) << c.typed.toStdString();
        EXPECT_TRUE(Problems(o).contains(c.typed)) << Problems(o).toStdString();
        EXPECT_EQ(Table("701"), before);
    }
    Reload(701, 2, 4);
    Type(1, 2, QStringLiteral("Toll Class C"));
    ASSERT_TRUE(Save(701, 2, 4).Done);
    EXPECT_EQ(Rows("SELECT cos_data FROM \"701\" WHERE cos_no = 2 AND feat_no = 240"), QStringList{"2"});
}

} // namespace
