// MMC 716: the four views of a tenant, what each stores, and the refusals (PIN 0, a text that is no
// choice, no view).
#include "Mmc700Fixture.h"

namespace {

// Opens 716 in one of its views, edits a single cell and compares the stored record, whose fields
// are tenant, view, port, entry, PIN and setting. The views share one table and are told apart by
// item_no, so a save must touch the rows of its own view alone. Fields a view does not use hold
// 32767, Null or 255.
class Mmc716Test : public Mmc700Test {
protected:
    void SetUp() override
    {
        Mmc700Test::SetUp();
        // Number order is the reverse of port order here: 201 is port 5 and 205 is port 4. Port 6,
        // with device code 7, is not listed in view 3, which has two stations below its heading.
        Exec({"INSERT INTO \"724\" VALUES (4, 0, '205', '301')", "INSERT INTO \"724\" VALUES (5, 0, '201', '302')",
              "INSERT INTO \"724\" VALUES (6, 7, '401', NULL)"});
    }
};

TEST_F(Mmc716Test, EachViewLoadsAndSavesItsOwnRows)
{
    struct Case {
        qint16 view;
        int rows, cols;
        QString firstRowShown; // columns FixedCols .. Cols - 1 of row 1, joined by "|"
        int row, col;
        QString typed;
        QString stored; // the saved row of that grid row
    };
    // In views 1 and 2 the entry is the grid row less one, so row 4 gives 3. In view 3 it is the
    // typed PIN less one: "3" on station 201 is stored as port 5, entry 2.
    const Case cases[] = {
        {0, 2, 2, "Disable", 1, 1, "Enable", "0/0/32767/1/Null/255"},
        {1, 17, 3, "|None", 2, 1, " 1234 ", "0/1/32767/1/1234/0"},
        {1, 17, 3, "|None", 3, 2, "PIN After Code", "0/1/32767/2/Null/2"},
        {2, 5, 2, "", 4, 1, "99", "0/2/32767/3/99/255"},
        {3, 3, 3, "", 1, 2, "3", "0/3/5/2/Null/255"},
    };
    for (const Case &c : cases) {
        Exec({"DELETE FROM \"716\""});
        ASSERT_NE(OpenSheet(716, 0, c.view), nullptr);
        ASSERT_EQ(Grid().Rows(), c.rows) << c.view;
        ASSERT_EQ(Grid().Cols(), c.cols) << c.view;
        QStringList first;
        for (int col = Grid().FixedCols(); col < Grid().Cols(); ++col)
            first << Cell(1, col);
        EXPECT_EQ(first.join('|'), c.firstRowShown) << c.view;
        Type(c.row, c.col, c.typed);
        ASSERT_TRUE(Save(716, 0, c.view).Done) << c.view << Problems(Save(716, 0, c.view)).toStdString();
        const QStringList rows = Rows(QStringLiteral("SELECT * FROM \"716\" WHERE item_no = %1 ORDER BY entry_data").arg(c.view));
        // Only the edited row gets a record: the rows nobody typed stay without one.
        EXPECT_EQ(rows, QStringList{c.stored}) << c.view;
        Reload(716, 0, c.view);
        EXPECT_EQ(Cell(c.row, c.col), c.typed.trimmed()) << c.view;
    }
    EXPECT_EQ(Cell(1, 1), "201") << "the stations sorted by number";
}

TEST_F(Mmc716Test, RefusalsLeaveTheTableAsItWas)
{
    // Records are needed beforehand, so that a refused save that had already deleted something
    // would show.
    Exec({"INSERT INTO \"716\" VALUES (0, 3, 4, 1, NULL, 255)", "INSERT INTO \"716\" VALUES (1, 0, 32767, 1, NULL, 255)"});
    const QStringList before = Table("716");
    struct Case {
        qint16 view;
        int row, col;
        QString typed;
    };
    // PIN 0 would become entry -1, and "Disable" is a choice of view 0 but not of view 1.
    for (const Case &c : {Case{3, 1, 2, "0"}, Case{0, 1, 1, "Sometimes"}, Case{1, 1, 2, "Disable"}}) {
        ASSERT_NE(OpenSheet(716, 0, c.view), nullptr);
        Type(c.row, c.col, c.typed);
        EXPECT_FALSE(Save(716, 0, c.view).Done) << c.view << " " << c.typed.toStdString();
        EXPECT_EQ(Table("716"), before);
    }
    // Opening afresh drops the text refused last, leaving the view number as the reason for the
    // refusal.
    ASSERT_NE(OpenSheet(716, 0, 0), nullptr);
    const SaveOutcome none = Save(716, 0, 5);
    EXPECT_FALSE(none.Done) << "a view outside the list deletes nothing";
    EXPECT_EQ(Table("716"), before);
}

TEST_F(Mmc716Test, ModelsSeventeenAndEighteenHideTheUsePinColumn)
{
    for (int model : {12, 17}) {
        SystemModel = quint8(model);
        ASSERT_NE(OpenSheet(716, 0, 1), nullptr);
        // On model 17 the column only loses its width; it keeps its index and its text.
        EXPECT_EQ(Grid().ColWidth(2) == 0, model == 17);
        EXPECT_EQ(Cell(1, 2), "None");
    }
}

} // namespace
