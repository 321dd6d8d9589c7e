// The card configuration view: slot buttons and port labels of a one-cabinet and a three-cabinet
// model, names by applicability, the ports of models 17 and 18 by port number, a missing table.
#include "CardFixture.h"

#include "mmc/900/CardTables.h"
#include "mmc/900/CardView.h"
#include "sheet/selectors/GroupLists.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CardViewTest : public CardFixture {
protected:
    // Adds the rows the model needs first, because the view takes its cards and ports from the
    // stored tables.
    void Complete(int model)
    {
        SystemModel = quint8(model);
        cards::LoadSlotPortTables(SlotPortFamilyOf(model));
    }
    static QStringList Labels(const cards::frmCard &w)
    {
        QStringList texts;
        for (QLabel *l : w.lblPort)
            texts << l->text();
        return texts;
    }
};

TEST_F(CardViewTest, OneCabinetShowsItsCardsAndThePortsOfTheSlotClicked)
{
    Complete(9);
    cards::frmCard w;
    ASSERT_TRUE(w.Loaded());
    EXPECT_EQ(DialogOpenFlags[1], -1);
    EXPECT_EQ(w.windowTitle(), GetLangText(150));
    EXPECT_EQ(w.cmdSlot[0]->text(), QStringLiteral("BASE"));
    EXPECT_TRUE(w.cmdSlot[0]->isEnabled());
    for (int i = 1; i <= 9; ++i) {
        EXPECT_TRUE(w.cmdSlot[i]->text().isEmpty()) << i;
        EXPECT_FALSE(w.cmdSlot[i]->isEnabled()) << i;
    }
    EXPECT_TRUE(w.picCabinet[1]->isHidden());
    // The view has 32 labels for a slot. Slot 0 of model 9 fills 18 of them: ports 0 to 15 hold
    // device 0, port 16 device 15 and port 17 device 12. The other 14 stay empty.
    QStringList expected;
    for (int p = 0; p < 16; ++p)
        expected << QStringLiteral("Digital Keyset");
    expected << QStringLiteral("External Music") << QStringLiteral("Door Phone");
    for (int p = 18; p < 32; ++p)
        expected << QString();
    EXPECT_EQ(Labels(w), expected);

    // Slot 10 of the view (table slot 9): ports 88-117, 118 (no device) and 119.
    SystemDb.Execute(QStringLiteral("UPDATE 999 SET card_id = 8 WHERE slot_no = 9"));
    SystemDb.Execute(QStringLiteral("UPDATE 9991 SET device_id = 5 WHERE port_no = 88"));
    SystemDb.Execute(QStringLiteral("UPDATE 9991 SET device_id = 200 WHERE port_no = 89")); // no such device
    w.cmdSlot_Click(9);
    const QStringList ports = Labels(w);
    EXPECT_EQ(ports[0], QStringLiteral("Single Line Phone"));
    EXPECT_EQ(ports[1], QString()) << "a device without a reference row shows no name";
    EXPECT_EQ(ports[30], QString());
    // Label i stands for port 88 + i here, so label 31 is port 119, which the loader gave device
    // 34.
    EXPECT_EQ(ports[31], QStringLiteral("System Modem"));
}

TEST_F(CardViewTest, ThreeCabinetsShowTheProcessorsAndTheirOptions)
{
    Complete(6);
    SystemDb.Execute(QStringLiteral("UPDATE 999 SET card_id = 46 WHERE cabinet_no = 0 and slot_no = 8"));
    SystemDb.Execute(QStringLiteral("UPDATE 999 SET card_id = 40 WHERE cabinet_no = 1 and slot_no = 10"));
    // Port 392 is the first port of slot 10 in cabinet 1, the slot given card 40 above. Its name
    // is expected at label 16 once that cabinet's processor is clicked.
    SystemDb.Execute(QStringLiteral("UPDATE 9991 SET device_id = 15 WHERE port_no = 392"));
    cards::frmCard w;
    ASSERT_TRUE(w.Loaded());
    EXPECT_FALSE(w.picCabinet[2]->isHidden());
    // Each cabinet has ten buttons, so 19 and 29 are the last ones of the second and third. The
    // first cabinet has two processors, on buttons 8 and 9.
    for (const auto &[button, caption] : QList<QPair<int, QString>>{{8, "JZW"}, {9, "QVX"}, {19, "XQW"}, {29, "XQW"}}) {
        EXPECT_EQ(w.cmdSlot[button]->text(), caption) << button;
        EXPECT_TRUE(w.cmdSlot[button]->isEnabled()) << button;
    }
    w.cmdSlot_Click(9);
    QStringList ports = Labels(w);
    // Card 46 sits in table slot 8 but is listed under button 9, since that table slot belongs to
    // the second processor.
    EXPECT_EQ(ports.mid(0, 3), (QStringList{"MEM4", "YQU", "YJX"}));
    EXPECT_TRUE(ports.mid(3).join(QString()).isEmpty());
    // Cabinet 2's processor lists its option modules; a MISC module lists its eight ports.
    w.cmdSlot_Click(19);
    ports = Labels(w);
    EXPECT_EQ(ports.mid(0, 3), (QStringList{"", "MISC", ""}));
    EXPECT_EQ(ports[16], QStringLiteral("External Music"));
    EXPECT_EQ(ports[17], QString());
}

TEST_F(CardViewTest, SmallModelsFindTheirPortsByNumberAndAMissingTableIsReported)
{
    Complete(17);
    {
        // The inner block destroys this view before the table is dropped, so the second view is
        // built from nothing but the damaged file.
        cards::frmCard w;
        ASSERT_TRUE(w.Loaded());
        w.cmdSlot_Click(1);
        // The port rows of model 17 hold cabinet 255 and no position, so the ports have to be
        // found by number. Slot 1 has ports 4 to 7, all with device 26; the empty fifth label
        // shows that port 8, which belongs to the next slot, is left out.
        EXPECT_EQ(Labels(w).mid(0, 5),
                  (QStringList{"Keyset 12 Button", "Keyset 12 Button", "Keyset 12 Button", "Keyset 12 Button", ""}));
    }
    SystemDb.Execute(QStringLiteral("DROP TABLE 9991"));
    cards::frmCard w;
    EXPECT_FALSE(w.Loaded());
    // Must be a fatal check, because last() may not be called on an empty list.
    ASSERT_FALSE(scripted().MsgBoxTexts().isEmpty());
    EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(2473));
}

} // namespace
