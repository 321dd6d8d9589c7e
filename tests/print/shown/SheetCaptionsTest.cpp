// A sheet names what it shows by its captions: a column that lists the trunks is headed "Trunk" on
// every trunk sheet (as on 400 to 419), not "Station".
#include "print/shown/ShownFixture.h"

namespace {

class SheetCaptionsTest : public ShownFixture {};

TEST_F(SheetCaptionsTest, AColumnOfTrunksIsHeadedTrunk)
{
    // The trunks of the factory numbering.
    QSet<QString> trunks;
    for (int n = 701; n <= 708; ++n)
        trunks.insert(QString::number(n));
    int columnsOfTrunks = 0;
    for (const MmcEntry &entry : MmcList) {
        if (entry.mmc_no < 400 || entry.mmc_no > 499 || !HasSheetLoader(entry.mmc_no))
            continue;
        frmChild *sheet = Open(entry.mmc_no);
        if (!sheet)
            continue;
        const grid::FlexGrid &g = *sheet->grdForm;
        for (int c = 0; c < g.Cols(); ++c) {
            int listed = 0;
            bool allTrunks = g.Rows() > g.FixedRows();
            for (int r = g.FixedRows(); r < g.Rows() && allTrunks; ++r) {
                allTrunks = trunks.contains(g.TextMatrix(r, c).trimmed());
                ++listed;
            }
            if (!allTrunks || listed < 2)
                continue;
            ++columnsOfTrunks;
            QStringList captions;
            for (int r = 0; r < g.FixedRows(); ++r)
                captions << g.TextMatrix(r, c).trimmed();
            EXPECT_TRUE(captions.contains(QStringLiteral("Trunk")))
                << entry.mmc_no << ", column " << c << ": " << captions.join(QLatin1Char('|')).toStdString();
        }
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(columnsOfTrunks, 10);
}

} // namespace
