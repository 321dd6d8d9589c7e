// The value rule of MMC 411 on a small fixture grid: column 2 decides column 3 by the country.
#include "StationSheetFixture.h"

namespace {

// Runs the after-edit rules on a bare two-row grid and checks what a choice in column 2 leaves in
// column 3. The item texts of 411 are replaced by generated ones, so an expected text such as
// "Item 10" names the code it came from. Each case sets the country, writes the choice and calls
// AfterEditCell directly, without the grid's editor.
class Mmc411RuleTest : public StationSheetTest {
protected:
    void SetUp() override
    {
        StationSheetTest::SetUp();
        info.Execute(QStringLiteral("DELETE FROM item_english WHERE mmc_no = 411"));
        // Codes 0, 2, 3 and 4 serve as choices for column 2; 10 and 20 are the results expected in
        // column 3.
        for (int n : {0, 2, 3, 4, 10, 20})
            AddRow(QStringLiteral("item_english"), {{"mmc_no", 411},
                                                    {"text_id", n},
                                                    {"text", QStringLiteral("Item %1").arg(n)},
                                                    {"country", AllCountries},
                                                    {"System", AllModels},
                                                    {"Version", AllVersions}});
        sheet = std::make_unique<frmChild>();
        sheet->txtMmc->setText(QStringLiteral("411"));
        grid::FlexGrid &g = *sheet->grdForm;
        g.SetRows(2);
        g.SetCols(4);
        g.SetFixedRows(1);
        g.SetFixedCols(1);
    }

    void TearDown() override
    {
        sheet->Unload();
        sheet.release(); // the window deletes itself once unloaded
        StationSheetTest::TearDown();
    }

    QString Column3After(int country, const QString &choice)
    {
        CountryCode = quint8(country);
        grid::FlexGrid &g = *sheet->grdForm;
        // A marker text: an empty result then proves that the rule cleared the cell, not that it
        // was blank already.
        g.SetTextMatrix(1, 3, QStringLiteral("before"));
        g.SetTextMatrix(1, 2, choice);
        OldCellText.clear();
        // Preset to accepted, so the check after the call fails if the rule refuses the choice.
        CellEditAccepted = vbTrue;
        qint16 mmc = 411;
        AfterEditCell(*sheet, mmc, 1, 2);
        EXPECT_EQ(CellEditAccepted, vbTrue);
        return g.TextMatrix(1, 3);
    }

    std::unique_ptr<frmChild> sheet;
};

TEST_F(Mmc411RuleTest, ChoiceDecidesColumnThreeByCountry)
{
    struct Case {
        int country;
        const char *choice;
        const char *third;
    };
    // The same choice can differ by country: "Item 2" gives "Item 10" for 1 but "Item 20" for 5.
    const Case cases[] = {
        {1, "Item 0", ""},        {1, "Item 2", "Item 10"}, {1, "Item 3", "Item 10"}, {1, "Item 4", ""},
        {0, "Item 3", "Item 10"}, {5, "Item 0", "Item 10"}, {5, "Item 2", "Item 20"}, {5, "Item 3", "Item 20"},
        {5, "Item 4", ""},        {5, "Other", ""},         {1, "item 2", ""}, // exact comparison
    };
    for (const Case &c : cases)
        EXPECT_EQ(Column3After(c.country, c.choice), c.third) << c.country << " " << c.choice;
}

} // namespace
