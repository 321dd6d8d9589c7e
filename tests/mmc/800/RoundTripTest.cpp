// Every sheet of the group on a new file: open, edit one cell as the user would, Save, open again, and
// the edit is there; and the numbers without a sheet load and save nothing.
#include "Mmc800Fixture.h"
#include "support/StoredNull.h"

namespace {

// Runs one edit per case through the whole cycle: prepare the records, open the sheet, type into a
// cell, save, load again and compare. Model and version are set before the sheet opens, and the
// same records serve all cases. A new case is one more line in the value list, provided its
// numbers give it a name of its own.
struct Edit {
    qint16 mmc;
    qint16 tenant;
    qint16 group;
    int row;
    int col;
    QString typed;
    // Because empty means "as typed", a case cannot expect a typed text to come back as an empty
    // cell.
    QString shown{}; // after the reload ("" : as typed)
    // Cases are filled by position, so one that sets only the model passes an empty text for the
    // field before it.
    int model = 9;
};

class Mmc800RoundTripTest : public Mmc800Fixture, public ::testing::WithParamInterface<Edit> {};

TEST_P(Mmc800RoundTripTest, AnEditIsThereAfterSaveAndReload)
{
    const Edit e = GetParam();
    SystemModel = e.model;
    ActiveVersion = 302;
    Add("999", {0, 2, 4});  // DLI8: eight ports
    Add("999", {0, 5, 33}); // E1T1
    Add("999", {0, 6, 20}); // PRI30
    Add("999", {0, 3, 48}); // E1T1 of models 1-8
    // Port 119 gets the numbers 199 and 209, and so on up to port 122.
    for (int port = 119; port <= 122; ++port)
        Add("724", {port, 0, QString::number(80 + port), QString::number(90 + port)});
    Add("724", {361, 0, QStringLiteral("361"), Null});
    // Port 20; its second number, 3001, is what the case of MMC 825 types for the second tenant.
    Add("724", {120 - 100, 0, QStringLiteral("2001"), QStringLiteral("3001")});
    Add("9991", {119, 0});
    frmChild *sheet = Open(e.mmc);
    ASSERT_NE(sheet, nullptr);
    // The rows of MMC 802 come from this list, so it is filled before Show loads the sheet again.
    if (e.mmc == 802) {
        MmcEntry a;
        a.mmc_no = 801;
        a.EntryName = QStringLiteral("801 : System Passcode");
        MmcEntry b = a;
        b.mmc_no = 805;
        b.EntryName = QStringLiteral("805 : System Option Record");
        MmcList = {a, b};
    }
    Show(e.mmc, e.tenant, e.group);
    // These two sheets show group 1 in the second grid, so the edit has to go there.
    const bool fxView = (e.mmc == 807 || e.mmc == 8071) && e.group == 1;
    grid::FlexGrid &g = fxView ? Ports() : Grid();
    ASSERT_LT(e.row, g.Rows()) << "the sheet shows too few rows";
    ASSERT_LT(e.col, g.Cols());
    g.SetTextMatrix(e.row, e.col, e.typed);
    const SaveOutcome saved = SaveAs(e.mmc, e.tenant, e.group);
    ASSERT_TRUE(saved.Done) << saved.Problems.join(QLatin1Char('\n')).toStdString();
    // Overwrites the typed text; otherwise a reload that did nothing would still find it in the
    // cell and pass.
    g.SetTextMatrix(e.row, e.col, QStringLiteral("?"));
    Show(e.mmc, e.tenant, e.group);
    EXPECT_EQ((fxView ? Ports() : Grid()).TextMatrix(e.row, e.col), e.shown.isEmpty() ? e.typed : e.shown);
}

// The typed text is not part of the name, so two cases that differ only in it would clash, which
// GoogleTest refuses.
std::string EditName(const ::testing::TestParamInfo<Edit> &info)
{
    const Edit &e = info.param;
    return QStringLiteral("Mmc%1Tenant%2Group%3Model%4Row%5Col%6")
        .arg(e.mmc)
        .arg(e.tenant)
        .arg(e.group)
        .arg(e.model)
        .arg(e.row)
        .arg(e.col)
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EverySheet, Mmc800RoundTripTest,
    ::testing::Values(
        Edit{801, 0, 0, 1, 0, QStringLiteral("4711"), QStringLiteral("****")}, Edit{802, 1, 7, 1, 1, QStringLiteral("Open")},
        Edit{803, 0, 2, 3, 2, QStringLiteral("17")}, Edit{804, 0, 0, 2, 3, QStringLiteral("19200")},
        Edit{804, 0, 0, 1, 8, QStringLiteral("44"), QString(), 13}, Edit{805, 0, 0, 10, 2, QStringLiteral("Automatic")},
        Edit{805, 0, 0, 18, 2, QStringLiteral("Enabled"), QString(), 17}, Edit{805, 0, 0, 66, 2, QStringLiteral("7")},
        Edit{807, 0, 0, 3, 4, QStringLiteral("9")}, Edit{807, 0, 1, 2, 1, QStringLiteral("16")},
        Edit{8071, 0, 0, 5, 14, QStringLiteral("1")}, Edit{8071, 0, 1, 8, 1, QStringLiteral("8")},
        Edit{808, 0, 0, 1, 3, QStringLiteral("Long Line")}, Edit{809, 0, 0, 1, 0, QStringLiteral("Disabled")},
        Edit{810, 0, 0, 0, 1, QStringLiteral("Halted")}, Edit{810, 0, 1, 3, 3, QStringLiteral("Halted")},
        Edit{810, 0, 1, 1, 1, QStringLiteral("Halted"), QString(), 6},
        Edit{811, 0, 0, 1, 0, QStringLiteral("Restart the System"), QStringLiteral("No Action")},
        Edit{812, 0, 0, 1, 0, QStringLiteral("Germany")}, Edit{816, 0, 0, 7, 3, QStringLiteral("Level 9")},
        Edit{820, 0, 0, 1, 1, QStringLiteral("Sales")}, Edit{8201, 0, 0, 1, 4, QStringLiteral("10.0.0.254")},
        Edit{8202, 0, 0, 1, 3, QStringLiteral("Enabled"), QString(), 30}, Edit{821, 0, 0, 1, 2, QStringLiteral("Line 2")},
        Edit{822, 1, 0, 2, 3, QStringLiteral("Data Port")}, Edit{823, 0, 4, 1, 2, QStringLiteral("Not Allowed")},
        Edit{824, 0, 0, 1, 2, QStringLiteral("Lobby")}, Edit{825, 1, 0, 3, 1, QStringLiteral("3001")},
        Edit{826, 0, 0, 4, 2, QStringLiteral("SELF")}, Edit{829, 0, 3, 4, 1, QStringLiteral("10.20.30.40")},
        Edit{829, 0, 0, 15, 1, QStringLiteral("Out of Band")}),
    EditName);

} // namespace
