// The port grid of the card configuration sheet: what a port's cell offers by model, card and row,
// and the device chosen for a port.
#include "CardCopies.h"
#include "support/StoredNull.h"

#include "mmc/900/CardPortGrid.h"
#include "sheet/dispatch/PortGrid.h"

#include <gtest/gtest.h>

namespace {

class CardPortGridTest : public CardCopiesTest {
protected:
    void SetUp() override
    {
        CardCopiesTest::SetUp();
        cards::RegisterCardPortGrid();
        EmptyCopies(255);
    }

    static void AddDevice(int id, const QString &name, int kind, const QString &system = AllModels)
    {
        AddRow(SheetInfoDb, QStringLiteral("device_define"), {id, name, kind, AllCountries, system, Null, AllVersions});
    }

    grid::FlexGrid &Ports() { return *sheet->grdToll; }

    // The card sheet's port grid of one slot: 1 fixed row, 3 columns of which 2 fixed, `ports` rows.
    void ShowSlot(quint8 card, int ports = 8)
    {
        sheet->txtMmc->setText(QStringLiteral("999"));
        sheet->cboGroup->clear();
        sheet->cboGroup->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        sheet->cboGroup->setCurrentIndex(1);
        sheet->CardSlotIndex = 4;
        SlotCards[1][4] = card;
        Ports().SetCols(3);
        Ports().SetRows(ports + 1);
        Ports().SetFixedRows(1);
        Ports().SetFixedCols(2);
        for (int r = 1; r <= ports; ++r) {
            Ports().SetTextMatrix(r, 0, QString::number(100 + r));
            Ports().SetTextMatrix(r, 1, QStringLiteral("P%1").arg(r));
        }
    }

    // Clicks the device cell of a row and returns its editability and list.
    std::pair<int, QString> Offer(int row)
    {
        Ports().SetEditable(1);
        Ports().SimulateClick(row, 2);
        const int editable = Ports().Editable();
        bool cancel = false;
        Ports().SetRow(row);
        Ports().BeforeEdit(row, 2, cancel);
        return {editable, Ports().ComboList()};
    }
};

TEST_F(CardPortGridTest, CardSheetRulesByModelAndCard)
{
    AddDevice(1, QStringLiteral("SLT"), 1);
    AddDevice(2, QStringLiteral("AA"), 0);
    AddDevice(3, QStringLiteral("Modem"), 1, QString(37, QLatin1Char('0'))); // applies to no model
    AddDevice(4, QStringLiteral("DPH"), 1);
    const QString devices = QStringLiteral("None|SLT|DPH");

    struct Case {
        int model, card, row, editable;
        QString list;
    };
    const Case cases[] = {
        {12, 13, 1, 0, QString()},
        {12, 13, 3, 2, devices},
        {3, 5, 8, 2, QStringLiteral("AA|MOH")},
        {3, 5, 7, 0, QString()},
        {3, 0, 2, 2, devices},
        {3, 24, 1, 2, QStringLiteral("MOLDU|MOH")},
        {3, 52, 1, 0, QStringLiteral("MOLDU|MOH")},
        {31, 99, 1, 0, QString()},
        {9, 42, 4, 2, QStringLiteral("AA|MOH")},
        {9, 3, 5, 0, QString()},
        {17, 1, 2, 2, devices},
        {18, 0, 2, 0, QString()},
        {21, 38, 4, 2, QStringLiteral("AA|MOH")},
        {21, 0, 1, 2, QStringLiteral("KADU|Vusk-400|Plover-36K")},
        {25, 0, 1, 1, QString()}, // no rules for the model: Editable is left as it was
    };
    for (const Case &c : cases) {
        SystemModel = quint8(c.model);
        ActiveVersion = 210;
        ShowSlot(quint8(c.card));
        const auto [editable, list] = Offer(c.row);
        EXPECT_EQ(editable, c.editable) << c.model << "/" << c.card << "/" << c.row;
        EXPECT_EQ(list, c.list) << c.model << "/" << c.card << "/" << c.row;
    }
    SystemModel = 21;
    ActiveVersion = 211;
    ShowSlot(32);
    EXPECT_EQ(Offer(1).second, QStringLiteral("KADU|Vusk-400|Plover-36K|Vemo 28D|Vemo 18D|Vemo 8D"));
}

TEST_F(CardPortGridTest, AChosenDeviceGoesIntoPortDevices)
{
    SystemModel = 3;
    AddDevice(40, QStringLiteral("AA"), 0, QString(37, QLatin1Char('0')));
    AddDevice(41, QStringLiteral("AA"), 0);
    AddDevice(42, QStringLiteral("AA"), 2, QString(37, QLatin1Char('0')));
    AddDevice(50, QStringLiteral("O'Neil"), 1);
    ShowSlot(5);

    Ports().SimulateClick(8, 2);
    Ports().SetTextMatrix(8, 2, QStringLiteral("AA"));
    Ports().AfterEdit(8, 2);
    EXPECT_EQ(PortDevices[108], 41);
    EXPECT_EQ(SheetModified, vbTrue);
    EXPECT_EQ(CellEditAccepted, vbTrue);

    Ports().SimulateClick(8, 2);
    Ports().SetTextMatrix(8, 2, QStringLiteral("None"));
    Ports().AfterEdit(8, 2);
    EXPECT_EQ(PortDevices[108], 255);

    // A name with a quote is looked up as it stands; an unknown name leaves the entry as it was.
    Ports().SimulateClick(3, 2);
    Ports().SetTextMatrix(3, 2, QStringLiteral("O'Neil"));
    Ports().AfterEdit(3, 2);
    EXPECT_EQ(PortDevices[103], 50);
    Ports().SimulateClick(3, 2);
    Ports().SetTextMatrix(3, 2, QStringLiteral("Unknown"));
    Ports().AfterEdit(3, 2);
    EXPECT_EQ(PortDevices[103], 50);

    // Typing is refused; only Enter passes.
    int key = 'A';
    grdToll_KeyPressEdit(*sheet, 3, key);
    EXPECT_EQ(key, 0);
    key = 13;
    grdToll_KeyPressEdit(*sheet, 3, key);
    EXPECT_EQ(key, 13);

    // An unchanged cell marks nothing.
    SheetModified = vbFalse;
    Ports().SimulateClick(3, 2);
    Ports().AfterEdit(3, 2);
    EXPECT_EQ(SheetModified, vbFalse);
}

} // namespace
