// MMC 117 and 118: one station at a time from the group selector (stations enabled in tables 611 and
// 612), the same records for both tenants' numbers of a port, member stations stored as ports, and a
// save that rewrites only the rows the sheet shows.
#include "Mmc110Fixture.h"
#include "support/StoredNull.h"

#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/CellSelection.h"
#include "shell/common/LangText.h"

#include <QLabel>
#include <QTimer>

namespace {

class Mmc117Test : public Mmc110Test {
protected:
    void SetUp() override
    {
        Mmc110Test::SetUp();
        CreateOtherTables();
        for (int port : {4, 5}) {
            Insert("611", {port, 1});
            Insert("612", {port, 1});
        }
        Insert("611", {6, 0});
    }
    QStringList Entries()
    {
        QStringList list;
        for (int i = 0; i < ActiveSheet()->cboGroup->count(); ++i)
            list << ActiveSheet()->cboGroup->itemText(i);
        return list;
    }
};

TEST_F(Mmc117Test, MessagesOfAPortAcrossTenants)
{
    Insert("117", {4, 0, 7, "  Hello  "});
    Insert("117", {4, 2, 8, "Third"});
    Insert("117", {4, 15, 9, "Beyond the rows"});
    Insert("117", {5, 0, 1, "Other port"});
    ASSERT_NE(Open(117), nullptr);
    EXPECT_EQ(Entries(), (QStringList{"201", "202"}));
    EXPECT_EQ(Grid().Rows(), 11);
    EXPECT_EQ((QStringList{Grid().TextMatrix(1, 0), Grid().TextMatrix(1, 1), Grid().TextMatrix(2, 1), Grid().TextMatrix(3, 1)}),
              (QStringList{"1", "Hello", "", "Third"}));
    TypeRow(2, 1, "A message of more than sixteen bytes");
    EXPECT_EQ(Grid().TextMatrix(2, 1), "A message of mor");
    Grid().SetTextMatrix(3, 1, QString());
    ASSERT_TRUE(Save(117).Done);
    const QList<QVariantList> rows = Rows(QStringLiteral("SELECT * FROM 117 WHERE port_no = 4 ORDER BY msg_no"));
    ASSERT_EQ(rows.size(), 4) << "the messages left as loaded get no record";
    EXPECT_EQ(rows[0], (QVariantList{4, 0, 7, "  Hello  "})); // untouched, field 2 kept
    EXPECT_EQ(rows[1].mid(1), (QVariantList{1, Null, "A message of mor"}));
    EXPECT_EQ(rows[2], (QVariantList{4, 2, 8, ""}));
    EXPECT_EQ(rows[3], (QVariantList{4, 15, 9, "Beyond the rows"}));
    EXPECT_EQ(Record(117, 5), (QVariantList{0, 1, "Other port"}));
    // Tenant 2 numbers port 4 as 301: the same records.
    Reload(117, 1);
    EXPECT_EQ(Entries(), (QStringList{"301", "302"}));
    EXPECT_EQ(Grid().TextMatrix(2, 1), "A message of mor");
}

// Choosing tenant 2 in the selector lists the stations in tenant 2's numbers, shows that station's
// messages and saves them.
TEST_F(Mmc117Test, TheTenantSelectorListsTheTenantsStations)
{
    Insert("117", {4, 0, 7, "Hello"});
    for (qint16 mmc : {qint16(117), qint16(118)}) {
        ASSERT_NE(Open(mmc), nullptr) << mmc;
        ActiveSheet()->cboTenant->setCurrentIndex(1);
        EXPECT_EQ(Entries(), (QStringList{"301", "302"})) << mmc;
        EXPECT_EQ(ActiveSheet()->cboGroup->currentText(), QStringLiteral("301")) << mmc;
        if (mmc == 117) {
            EXPECT_EQ(Grid().TextMatrix(1, 1), QStringLiteral("Hello"));
        }
        ASSERT_EQ(ActiveSheet()->lblIndex1->text(), QStringLiteral("1")) << mmc;
        const SaveOutcome outcome = Save(mmc, 1);
        EXPECT_TRUE(outcome.Done) << mmc << ": " << outcome.Problems.join(QLatin1Char('|')).toStdString();
        ActiveSheet()->Unload();
    }
}

TEST_F(Mmc117Test, AStationWithoutAPortSavesNothing)
{
    ASSERT_NE(Open(117), nullptr);
    ActiveSheet()->cboGroup->setItemText(0, QStringLiteral("299"));
    Grid().SetTextMatrix(1, 1, QStringLiteral("Lost?"));
    const SaveOutcome outcome = Save(117);
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(outcome.Problems, QStringList{GetLangText(11173).arg("299")});
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM 117")).isEmpty());
}

// The sheets look their station's port up in the numbering (724) when they load and when they save. A
// table they cannot read is named at opening, or by the Save when it went after the sheet read it, and
// the Save is refused in those words alone: no "station without a port" for a station the numbering
// could not tell. The records stay as they were.
TEST_F(Mmc117Test, ATableTheSheetCannotReadIsNamedAndNothingIsWritten)
{
    Insert("117", {4, 0, 7, "Hello"});
    Insert("118", {4, 0, 0, "Group", 5, "five", Null, Null, Null, Null, Null, Null});
    const struct {
        qint16 mmc;
        const char *table;
        bool beforeOpening;
    } cases[] = {{117, "724", true},  {117, "724", false}, {118, "724", true},
                 {118, "724", false}, {117, "117", false}, {118, "118", false}};
    for (const auto &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        SCOPED_TRACE(std::to_string(c.mmc) + ": " + c.table + (c.beforeOpening ? " renamed before opening" : " renamed after"));
        const QString own = QStringLiteral("SELECT * FROM %1 ORDER BY port_no").arg(c.mmc);
        const QList<QVariantList> before = Rows(own);
        if (c.beforeOpening)
            SystemDb.RenameTable(table, table + QStringLiteral("_away"));
        ASSERT_NE(Open(c.mmc), nullptr);
        if (c.beforeOpening) {
            EXPECT_EQ(ActiveSheet()->LoadFailure, FailedLoadText({table}));
        } else {
            ASSERT_FALSE(ActiveSheet()->LoadFailure.has_value());
            SystemDb.RenameTable(table, table + QStringLiteral("_away"));
        }
        if (ActiveSheet()->cboGroup->count() == 0) // as a station typed into the empty Station box
            ActiveSheet()->cboGroup->addItem(QStringLiteral("201"));
        Grid().SetRows(qMax(Grid().Rows(), 4));
        Grid().SetTextMatrix(3, 1, QStringLiteral("Typed"));
        const SaveOutcome outcome = Save(c.mmc);
        EXPECT_FALSE(outcome.Done);
        const QString named = c.beforeOpening ? FailedLoadText({table}) : TablesNotReadText({table});
        ASSERT_EQ(outcome.Problems.size(), 1) << outcome.Problems.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(outcome.Problems.first().startsWith(named)) << outcome.Problems.first().toStdString();
        SystemDb.RenameTable(table + QStringLiteral("_away"), table);
        EXPECT_EQ(Rows(own), before);
        ActiveSheet()->Unload();
    }
}

// A load reads the numbering whole once for the member stations it shows. A numbering whose rows lack
// the second tenant's numbers is not as the program expects: named at opening, also on the first
// tenant's sheet whose numbers it holds, and the Save is refused.
TEST_F(Mmc117Test, ANumberingWithoutTheSecondTenantsNumbersIsNamed)
{
    Insert("118", {4, 0, 0, "Group", 5, "five", Null, Null, Null, Null, Null, Null});
    SystemDb.RenameTable(QStringLiteral("724"), QStringLiteral("724_away"));
    SystemDb.CreateTable(QStringLiteral("724"), {dao::FieldDef(QStringLiteral("port_no"), dao::Integer),
                                                 dao::FieldDef(QStringLiteral("device"), dao::Byte),
                                                 dao::FieldDef(QStringLiteral("tenant1_no"), dao::Text, 5)});
    for (const QVariantList &row : Rows(QStringLiteral("SELECT * FROM 724_away")))
        Insert("724", row.mid(0, 3));
    ASSERT_NE(Open(118), nullptr);
    EXPECT_EQ(ActiveSheet()->LoadFailure, FailedLoadText({QStringLiteral("724")}));
    Grid().SetTextMatrix(2, 3, QStringLiteral("Typed"));
    EXPECT_FALSE(Save(118).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 118")).size(), 1);
}

TEST_F(Mmc117Test, ConferenceGroupsWithMemberStations)
{
    Insert("118", {4, 0, 5, "Sales", 5, "Bob", 32767, "Outside", 99, "Gone", Null, Null});
    Insert("118", {4, 7, 6, "Kept", 32767, Null, 32767, Null, 32767, Null, 32767, Null});
    ASSERT_NE(Open(118), nullptr);
    EXPECT_EQ(Grid().FixedRows(), 2);
    EXPECT_EQ(Grid().Rows(), 7);
    EXPECT_EQ((QStringList{Grid().TextMatrix(2, 0), Grid().TextMatrix(6, 0)}), (QStringList{"1", "5"}));
    auto row = [&](int r) {
        QStringList cells;
        for (int c = 1; c <= 9; ++c)
            cells << Grid().TextMatrix(r, c);
        return cells;
    };
    EXPECT_EQ(row(2), (QStringList{"Sales", "202", "Bob", "", "Outside", "", "Gone", "", ""}));
    EXPECT_EQ(row(3), (QStringList{"", "", "", "", "", "", "", "", ""}));
    // A member station typed that is no station of the tenant is refused when typed.
    bool offered = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *popup = qobject_cast<frmCellSelection *>(w);
            if (popup && popup->isVisible()) {
                timer.stop();
                offered = popup->Entries().contains("200");
                popup->close();
            }
        }
    });
    timer.start();
    TypeRow(3, 2, "299");
    timer.stop();
    EXPECT_TRUE(offered);
    EXPECT_EQ(Grid().TextMatrix(3, 2), "");
    TypeRow(3, 2, "200");
    // Texts longer than their fields are refused at Save, never cut: nothing is written.
    const QString sql = QStringLiteral("SELECT * FROM 118 WHERE port_no = 4 ORDER BY grp_no");
    const QList<QVariantList> before = Rows(sql);
    Grid().SetTextMatrix(3, 1, QStringLiteral("A group name that is long"));
    Grid().SetTextMatrix(3, 3, QStringLiteral("A member text longer than 18"));
    EXPECT_EQ(Save(118).Problems.size(), 2);
    EXPECT_EQ(Rows(sql), before);
    Grid().SetTextMatrix(3, 1, QStringLiteral("A group name tha"));
    Grid().SetTextMatrix(3, 3, QStringLiteral("A member text long"));
    ASSERT_TRUE(Save(118).Done);
    const QList<QVariantList> rows = Rows(QStringLiteral("SELECT * FROM 118 WHERE port_no = 4 ORDER BY grp_no"));
    ASSERT_EQ(rows.size(), 3) << "the groups left as loaded get no record";
    EXPECT_EQ(rows[0], (QVariantList{4, 0, 5, "Sales", 5, "Bob", 32767, "Outside", 99, "Gone", Null, Null}));
    EXPECT_EQ(rows[1].mid(3, 3), (QVariantList{"A group name tha", 6, "A member text long"}));
    // The new record's untouched texts stay Null, as in a record nobody wrote.
    EXPECT_EQ(rows[1].mid(6), (QVariantList{32767, Null, 32767, Null, 32767, Null}));
    EXPECT_EQ(rows[2], (QVariantList{4, 7, 6, "Kept", 32767, Null, 32767, Null, 32767, Null, 32767, Null}));
    // Tenant 2: the same groups, members by their tenant 2 numbers (port 6 has none).
    Reload(118, 1);
    EXPECT_EQ(row(2).mid(0, 3), (QStringList{"Sales", "302", "Bob"}));
    EXPECT_EQ(row(3).mid(0, 2), (QStringList{"A group name tha", ""}));
    // Saving the tenant 2 sheet keeps the member that has no number in tenant 2.
    ASSERT_TRUE(Save(118, 1).Done);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM 118 WHERE port_no = 4 AND grp_no = 1")).first()[4], 6);
}

TEST_F(Mmc117Test, NoEnabledStationGivesAnEmptySheet)
{
    SystemDb.Execute(QStringLiteral("DELETE FROM 612"));
    ASSERT_NE(Open(118), nullptr);
    EXPECT_EQ(Grid().Rows(), Grid().FixedRows());
    EXPECT_TRUE(ActiveSheet()->lblInfo->text().contains("MMC 612"));
}

// A tenant whose numbers the sheet lists none of empties the sheet; a station of the other tenant then
// shows its entries again, on either sheet.
TEST_F(Mmc117Test, AStationAfterATenantWithoutStationsShowsItsEntries)
{
    SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant2_no = NULL"));
    Insert("117", {4, 1, 0, "Second"});
    Insert("118", {4, 0, 0, "Group one", 5, "", 32767, "", 32767, "", 32767, ""});
    for (qint16 mmc : {qint16(117), qint16(118)}) {
        ASSERT_NE(Open(mmc), nullptr) << mmc;
        const int rows = Grid().Rows();
        ActiveSheet()->cboTenant->setCurrentIndex(1);
        EXPECT_EQ(Grid().Rows(), Grid().FixedRows()) << mmc;
        ActiveSheet()->cboTenant->setCurrentIndex(0);
        ASSERT_EQ(Grid().Rows(), rows) << mmc;
        const int first = Grid().FixedRows();
        if (mmc == 117)
            EXPECT_EQ(Grid().TextMatrix(first + 1, 1), QStringLiteral("Second"));
        else
            EXPECT_EQ((QStringList{Grid().TextMatrix(first, 1), Grid().TextMatrix(first, 2)}), (QStringList{"Group one", "202"}));
        ActiveSheet()->Unload();
    }
}

} // namespace
