// The tables of MMC 730 to 765, 7511 and 7531 uploaded to the simulated system by their transfer
// layouts, read back and compared: every one comes back the same.
#include "TransferRig.h"

#include "platform/grid/FlexGrid.h"
#include "transfer/TransferRun.h"

#include <QRegularExpression>

namespace {

// Puts one set of rows for each table into the user's file and lists the tables in TransferList in
// the same order. It then lets the load form upload them and read them back, and judges the run by
// the text of the form's result grid. SetUp adds the card and port rows first, on top of what the
// rig prepares.
class Mmc730VerifyTest : public TransferRig {
protected:
    void SetUp() override
    {
        TransferRig::SetUp();
        // A failed ASSERT in the rig's SetUp returns only from that function, so the failure has
        // to be checked here before the file is used.
        if (HasFatalFailure())
            return;
        dao::Database db = UserFile();
        ASSERT_TRUE(sim::SetCardTable(db, {{0, 0, 1}, {0, 1, 2}, {0, 2, 255}}));
        AddRows(db, 9991, {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, {16, 5, 0, 1, 0}});
    }
};

TEST_F(Mmc730VerifyTest, EveryTableOfTheGroupReadsBackTheSame)
{
    struct Table {
        int msg, mmc;
        QList<QList<QVariant>> rows;
    };
    QList<QVariant> plan{0, 1};
    // Fills fields 2 to 26 with k % 7, so field 8 holds 1 and field 13 holds 6. Fields 11 and 12
    // are set apart as 2 and 300, the latter too large for one byte.
    for (int k = 2; k <= 26; ++k)
        plan << (k == 12 ? 300 : k == 11 ? 2 : k % 7);
    QList<QVariant> record750{"Head Office", "Branch"};
    for (int k = 2; k <= 22; ++k)
        record750 << k;
    const QList<Table> tables = {
        {156, 730, {{0, 0, "1234", 4}, {1, 0, "*90", 255}}},
        {157, 731, {{0, 2}, {1, 0}}},
        {158, 732, {{0, 3, 0, "12", 6, 8}, {1, 0, 1, "9999", 2, 32767}}},
        {159, 733, {plan}},
        {160, 734, {{0, 0, 0, 1, 2, 3, 255}}},
        {161, 735, {{4, 0, 9}, {300, 1, 255}}},
        {162, 736, {{0, 3, 2}}},
        {164, 737, {{0, 3, 5, 7}}},
        {165, 740, {{1}}},
        {166, 741, {{64, 0, 2}}},
        {167, 743, {{0, 1, 32767, 3}}},
        {168, 744, {{0, 1, 0, 1, 0, 0, 1}}},
        {169, 745, {{17}}},
        {170, 746, {{1, 2}}},
        {171, 747, {{0, 80}}},
        {172, 748, {{0, 12}}},
        {174, 749, {{0, 300}}},
        {82, 750, {record750}},
        {175, 751, {{0, 5, 1, 1}}},
        {244, 7511, {{64, 0, 1, 9}}},
        {176, 752, {{0, 3}}},
        {177, 753, {{0, 4}}},
        {245, 7531, {{0, 3, 5, 0, 1, 5}}},
        {178, 754, {{1, 2}}},
        {179, 755, {{"101000011111000010101010"}}},
        {180, 756, {{1}}},
        {182, 757, {{1, 0, 1, 1, 0, 1, 1, 1, 0, 1}}},
        {183, 760, {{0, 3, 0, "Lobby", 1, 0, 1, 0, 1, 0, 1, 0}}},
        {184, 761, {{0, 1, 0, 1205, "VAT"}}},
        {185, 762, {{0, 4, 15}}},
        {186, 765, {{0, "Welcome", 1, 2}}},
    };
    dao::Database db = UserFile();
    TransferList.clear();
    for (const Table &t : tables) {
        AddRows(db, t.mmc, t.rows);
        // The entry's name is the bare number, because the grid shows that name and the results
        // are picked out by it below.
        TransferList.append(Entry(t.msg, t.mmc, QString::number(t.mmc)));
    }
    TransferKind = 1;
    VerifyAfterUpload = vbTrue;
    frmLoad *form = LoadForm();
    form->show();
    form->UploadAndVerify();
    QStringList results;
    for (int r = 1; r < form->grdMMC->Rows(); ++r)
        results << form->grdMMC->TextMatrix(r, 0) + QLatin1Char(' ') + form->grdMMC->TextMatrix(r, 1);
    // The run sends 899 before 750 on its own; the tables of the group follow the list.
    QStringList ours;
    // The anchor and the trailing space keep numbers with a common start apart: "^751 " takes "751
    // Same" but not "7511 Same".
    for (const Table &t : tables)
        ours += results.filter(QRegularExpression(QStringLiteral("^%1 ").arg(t.mmc)));
    ASSERT_EQ(ours.size(), int(tables.size())) << results.join(QLatin1Char(',')).toStdString();
    // "Not Same" also ends with "Same", so the second test is what catches a difference.
    for (const QString &line : ours)
        EXPECT_TRUE(line.endsWith(QStringLiteral("Same")) && !line.endsWith(QStringLiteral("Not Same"))) << line.toStdString();
}

} // namespace
