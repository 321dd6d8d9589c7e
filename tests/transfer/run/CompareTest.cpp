// The card and port comparison before an upload: the system's configuration as the program fetched
// it from the simulated system into workdb.mdb, against the user's file.
#include "TransferRig.h"

#include "support/CloseWays.h"

#include "platform/grid/FlexGrid.h"
#include "shell/common/LangText.h"
#include "shell/file/FileDialog.h"
#include "transfer/frmCompare.h"
#include "support/StoredNull.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

class CompareTest : public TransferRig {
protected:
    void SetUp() override
    {
        TransferRig::SetUp();
        if (HasFatalFailure())
            return;
        TransferKind = 1;
        previous = SetModalHandler([this](QDialog *d) { shown.append(d->objectName()); });
    }
    void TearDown() override
    {
        SetModalHandler(previous);
        TransferRig::TearDown();
    }
    // The system's configuration, fetched on line into workdb.mdb; the file's written directly.
    void Configure(const QList<sim::CardSlot> &sysCards, const QList<sim::PortDevice> &sysPorts,
                   const QList<sim::CardSlot> &fileCards, const QList<sim::PortDevice> &filePorts)
    {
        ASSERT_TRUE(sim::SetCardTable(pbx->SystemDb(), sysCards));
        ASSERT_TRUE(sim::SetPortTable(pbx->SystemDb(), sysPorts));
        SystemDb = dao::Database::Open(WorkDbPath());
        linkcodec::RequestFromSystem(144, 255, QString());
        ASSERT_EQ(LinkState, 1);
        linkcodec::RequestFromSystem(145, 255, QString());
        ASSERT_EQ(LinkState, 1);
        SystemDb = dao::Database::Open(DbPath);
        ASSERT_TRUE(sim::SetCardTable(SystemDb, fileCards));
        ASSERT_TRUE(sim::SetPortTable(SystemDb, filePorts));
    }
    static QString DeviceName(int id)
    {
        dao::Recordset rs =
            SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM device_define WHERE device_id = ") + QString::number(id));
        EXPECT_FALSE(rs.EOF());
        return rs.EOF() ? QString() : rs.Value(1).toString();
    }
    static QStringList Row(grid::FlexGrid *g, int r) { return {g->TextMatrix(r, 0), g->TextMatrix(r, 1), g->TextMatrix(r, 2)}; }

    QStringList shown;
    std::function<void(QDialog *)> previous;
    const QList<sim::CardSlot> cards{{0, 0, 1}, {0, 1, 2}, {0, 2, 255}};
    const QList<sim::PortDevice> ports{{0, 0}, {1, 0}, {16, 5}};
};

TEST_F(CompareTest, NothingDiffersPassesStraightToTheItemSelection)
{
    Configure(cards, ports, cards, ports);
    EXPECT_EQ(ShowCompareDialog(), nullptr);
    EXPECT_EQ(shown, QStringList{"frmSelectItem"});
    EXPECT_EQ(DialogOpenFlags[2], 0);
}

TEST_F(CompareTest, ListsDifferingSlotsAndPorts)
{
    // Cards without a definition show their number (names: CardsShowTheNameOfTheirDefinition).
    SheetInfoDb.Execute(QStringLiteral("DELETE FROM card_define"));
    // A slot and a port are named as the card sheet names them (model 12): table slot 4 is the sheet's
    // row "Uni-Slot2", port 17 of the base card its port 18; a port whose row does not say where it
    // sits keeps its number in the system.
    Configure(cards + QList<sim::CardSlot>{{0, 3, 255}, {0, 4, 5}}, ports,
              {{0, 0, 3}, {0, 1, 2}, {0, 2, 4}, {0, 3, 255}, {0, 4, 6}}, {{0, 0}, {1, 99}, {16, 5}, {17, 5, 0, 0, 17}});
    frmCompare *dialog = ShowCompareDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(DialogOpenFlags[2], vbTrue);
    const QString none = GetLangText(10000);
    ASSERT_EQ(dialog->grdCard->Rows(), 5);
    EXPECT_EQ(Row(dialog->grdCard, 2), (QStringList{"BASE", "1", "3"}));
    EXPECT_EQ(Row(dialog->grdCard, 3), (QStringList{"MISC", none, "4"}));
    EXPECT_EQ(Row(dialog->grdCard, 4), (QStringList{"Uni-Slot2", "5", "6"}));
    // A file port the system lacks is listed with nothing on the system's side.
    ASSERT_EQ(dialog->grdPort->Rows(), 4);
    EXPECT_EQ(Row(dialog->grdPort, 2), (QStringList{"1", DeviceName(0), "99"})); // 99: no definition
    EXPECT_EQ(Row(dialog->grdPort, 3), (QStringList{"BASE Port 18", none, DeviceName(5)}));
    dialog->cmdButton[0]->click();
    EXPECT_EQ(shown, QStringList{"frmSelectItem"});
    EXPECT_EQ(TransferKind, 1);
}

// Cards show the name of the definition that applies to the system; a card without one (or whose
// definition has no name) shows its number.
TEST_F(CompareTest, CardsShowTheNameOfTheirDefinition)
{
    {
        dao::Database info = dao::Database::Open(SheetInfoDb.Path());
        info.Execute(QStringLiteral("DELETE * FROM card_define"));
        struct Def {
            int id;
            QVariant name;
            QString system;
        };
        const QString all(37, QLatin1Char('1')), none(37, QLatin1Char('0'));
        for (const Def &d : {Def{1, QStringLiteral("Keyset Card"), all}, Def{3, QStringLiteral("Other Model"), none},
                             Def{3, QStringLiteral("Trunk Card"), all}, Def{4, Null, all}}) {
            dao::Recordset rs = info.OpenRecordset(QStringLiteral("SELECT * FROM card_define"));
            rs.AddNew();
            rs.SetValue(QStringLiteral("card_id"), d.id);
            rs.SetValue(QStringLiteral("name"), d.name);
            rs.SetValue(QStringLiteral("country"), QString(47, QLatin1Char('1')));
            rs.SetValue(QStringLiteral("System"), d.system);
            rs.SetValue(QStringLiteral("Version"), QStringLiteral("0000099999"));
            rs.SetValue(QStringLiteral("syskind"), CardKind());
            rs.Update();
        }
    }
    Configure(cards, ports, {{0, 0, 3}, {0, 1, 4}, {0, 2, 6}}, ports);
    frmCompare *dialog = ShowCompareDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->grdCard->Rows(), 5);
    const QString none = GetLangText(10000);
    EXPECT_EQ(Row(dialog->grdCard, 2), (QStringList{"BASE", "Keyset Card", "Trunk Card"}));
    EXPECT_EQ(Row(dialog->grdCard, 3), (QStringList{"O.NEK", "2", "4"}));
    EXPECT_EQ(Row(dialog->grdCard, 4), (QStringList{"MISC", none, "6"}));
    dialog->cmdButton[1]->click();
}

TEST_F(CompareTest, DifferentSlotCountsKeepTheDialogOpen)
{
    Configure(cards, ports, {{0, 0, 1}, {0, 1, 2}}, ports);
    frmCompare *dialog = ShowCompareDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->grdCard->Rows(), 38);
    EXPECT_EQ(dialog->grdPort->Rows(), 2);
    dialog->cmdButton[1]->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(TransferKind, 0);
    EXPECT_EQ(QFileInfo(SystemDb.Path()).canonicalFilePath(), QFileInfo(WorkDbPath()).canonicalFilePath());
}

// Closed by its title-bar X (or by the end of the link) or by Escape, the comparison abandons the
// upload as its Close does: the item selection does not follow, and the user's file does not stay the
// open database of the on-line program.
TEST_F(CompareTest, ClosedAnyWayItAbandonsTheUploadAsClose)
{
    Configure(cards, ports, {{0, 0, 3}, {0, 1, 2}, {0, 2, 255}}, ports);
    for (const CloseWay way : EveryCloseWay) {
        SCOPED_TRACE(CloseWayName(way));
        SystemDb = dao::Database::Open(DbPath);
        TransferKind = 1;
        QPointer<frmCompare> dialog = ShowCompareDialog();
        ASSERT_NE(dialog, nullptr);
        CloseThisWay(dialog, way, dialog->cmdButton[1]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
        EXPECT_EQ(DialogOpenFlags[2], 0);
        EXPECT_EQ(TransferKind, 0);
        EXPECT_EQ(QFileInfo(SystemDb.Path()).canonicalFilePath(), QFileInfo(WorkDbPath()).canonicalFilePath());
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(CompareTest, UnreadableConfigurationIsReportedNotPassed)
{
    Configure(cards, ports, cards, {}); // the file has no port table rows
    frmCompare *dialog = ShowCompareDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(dialog->Compared());
    EXPECT_EQ(dialog->Label1[1]->text(), GetLangText(9146));
    EXPECT_EQ(dialog->Label1[2]->text(), GetLangText(9147));
    EXPECT_FALSE(dialog->cmdButton[0]->isEnabled());
    EXPECT_TRUE(dialog->cmdButton[1]->isEnabled());
    dialog->cmdButton[1]->click();
    EXPECT_EQ(TransferKind, 0);
}

} // namespace
