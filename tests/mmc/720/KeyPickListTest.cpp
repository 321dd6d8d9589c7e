// Programming keys as a user does: the feature typed into its cell, the extra value typed into the
// next one, a pick list when the value is not one the feature takes, then Save; and Delete on a key.
#include "Mmc720Fixture.h"
#include "support/StoredNull.h"

#include "sheet/rules/after/AfterTableRules.h"
#include "support/PickListAnswer.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

namespace {

class KeyPickListTest : public Mmc720Test {
protected:
    void SetUp() override
    {
        Mmc720Test::SetUp();
        RegisterAfterTableRules();
        SystemDb.BeginTrans();
        Port(0, 0, "201", "301");
        Port(1, 26, "202", "302");
        Port(2, 5, "203", "303");
        Port(4, 39, "205", "305");
        Port(64, 7, "701");
        Port(65, 7, Null);     // a line without a number
        Port(182, 102, "500"); // station groups 0 and 1
        Port(183, 102, "501");
        Port(184, 102, Null);
        Port(202, 103, "800"); // block B: trunk group 0
        SystemDb.CommitTrans();
    }

    static void Key(int port, int key, const QVariant &code, const QVariant &value)
    {
        AddFileRow(QStringLiteral("722"), {port, key, code, value});
    }
    static QStringList KeysOf(int port)
    {
        return Rows(QStringLiteral("SELECT * FROM 722 WHERE port_no = %1 ORDER BY key_no").arg(port));
    }

    // Types `keys` into cell (row, col) of the shown sheet as the keyboard gives them (a capital and
    // "?" with Shift held), the first at the grid, the others where the focus then is, and ends with
    // Enter. When the pick list pops up, its entries are kept and `choice` is chosen with Enter ("" the
    // entry it shows marked). The entries, or "(no list)".
    QStringList UserTypes(int row, int col, const QString &keys, const QString &choice = QString())
    {
        Grid().Select(row, col);
        Grid().View()->setFocus();
        return AnswerPickList(
            [&] {
                for (const QChar ch : keys) {
                    const bool shifted = ch.isUpper() || ch == QLatin1Char('?');
                    QTest::keyClick(QApplication::focusWidget(), ch.toLatin1(), shifted ? Qt::ShiftModifier : Qt::NoModifier);
                }
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            },
            PickWithEnter(choice));
    }

    // Types `typed` into cell (row, col) through the editor. When the pick list pops up, its entries
    // are kept and `choice` is chosen with Enter ("" closes it with Escape).
    QStringList Type(int row, int col, const QString &typed, const QString &choice = QString())
    {
        return AnswerPickList(
            [&] { EXPECT_TRUE(Grid().SimulateEdit(row, col, typed)) << "cell " << row << "," << col << " takes no editor"; },
            PickWithEnter(choice, choice.isEmpty()));
    }
};

TEST_F(KeyPickListTest, EveryFeatureWithAListOffersItAndWhatItOffersSaves)
{
    struct Case {
        const char *feature;
        const char *typed;   // into the extra value
        QStringList offered; // the pick list; "(no list)" when the typed value stands
        const char *choice;
        const char *stored; // the key row after the save
    };
    const QString none = QStringLiteral("(no list)");
    const Case cases[] = {
        {"STN", "205", {none}, "", "0/0/17/4"},
        {"STN", "9", {"201", "202", "203", "205"}, "203", "0/0/17/2"},
        {"INTERCOM", "7", {"201", "202", "203", "205"}, "202", "0/0/121/1"},
        {"DSSB", "205", {none}, "", "0/0/200/4"},
        {"MONITOR", "1", {"201", "202", "203", "205"}, "201", "0/0/85/0"},
        {"POOL", "1", {"201", "202", "203", "205", "701"}, "701", "0/0/87/64"},
        {"BUSYLAMP", "701", {none}, "", "0/0/92/64"},
        {"GRPB", "203", {"500", "501"}, "501", "0/0/202/1"},
        {"GRPB", "500", {none}, "", "0/0/202/0"},
        {"UCD", "2", {"500", "501"}, "500", "0/0/86/0"},
        {"BLOCKB", "5", {"800"}, "800", "0/0/203/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.feature) + " " + c.typed);
        SystemDb.Execute(QStringLiteral("DELETE * FROM 722"));
        ASSERT_NE(OpenSheet(722), nullptr);
        EXPECT_EQ(Type(1, 1, QString::fromLatin1(c.feature)), QStringList{none});
        ASSERT_EQ(Grid().TextMatrix(1, 1), QString::fromLatin1(c.feature));
        EXPECT_EQ(Type(1, 2, QString::fromLatin1(c.typed), QString::fromLatin1(c.choice)), c.offered);
        const SaveOutcome outcome = Save(722, 0, 0);
        ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
        EXPECT_EQ(KeysOf(0), QStringList{QString::fromLatin1(c.stored)});
    }
}

TEST_F(KeyPickListTest, TheKeySheetsListTenantOneNumbersWhateverTenantTheyShow)
{
    ASSERT_NE(OpenSheet(722), nullptr);
    ActiveSheet()->cboTenant->setCurrentIndex(1);
    Reload(722, 1, 0); // station 301, port 0
    ASSERT_EQ(ActiveSheet()->cboGroup->currentText(), QStringLiteral("301"));
    Type(1, 1, QStringLiteral("STN"));
    EXPECT_EQ(Type(1, 2, QStringLiteral("302"), QStringLiteral("202")), (QStringList{"201", "202", "203", "205"}));
    const SaveOutcome outcome = Save(722, 1, 0);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(KeysOf(0), QStringList{"0/0/17/1"});
}

TEST_F(KeyPickListTest, AStoredCodeWithoutANameKeepsWorkingWhenOnlyItsValueIsEdited)
{
    Key(0, 0, 250, 5);
    Key(0, 1, 17, 4);
    ASSERT_NE(OpenSheet(722), nullptr);
    ASSERT_EQ(Row(1), (QStringList{"1", "250", "5"}));
    EXPECT_EQ(Type(1, 2, QStringLiteral("12")), QStringList{"(no list)"});
    EXPECT_EQ(Grid().TextMatrix(1, 2), QStringLiteral("12"));
    const SaveOutcome outcome = Save(722, 0, 0);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(KeysOf(0), (QStringList{"0/0/250/12", "0/1/17/4"}));
}

TEST_F(KeyPickListTest, DeleteEmptiesAKeyCellWithoutOpeningAnEditor)
{
    Key(0, 0, 17, 4);
    Key(0, 1, 11, 2);
    ASSERT_NE(OpenSheet(722), nullptr);
    grid::FlexGrid &g = Grid();

    // The station of an STN key: the key needs one, so the value stays while the feature does.
    g.Select(1, 2);
    g.SimulateKey(46, 0, QStringLiteral("\x7f"));
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(Row(1), (QStringList{"1", "STN", "205"}));

    g.Select(2, 1); // the feature: its extra value goes with it
    g.SimulateKey(46, 0, QStringLiteral("\x7f"));
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(Row(2), (QStringList{"2", "", ""}));
    EXPECT_EQ(ActiveSheet()->Modified, vbTrue);

    const SaveOutcome outcome = Save(722, 0, 0);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(KeysOf(0), (QStringList{"0/0/17/4", "0/1/255/32767"}));
}

// Cut on a feature cell empties its extra value on screen too, as what is stored then holds.
TEST_F(KeyPickListTest, CutOfAFeatureTakesItsExtraValueWithIt)
{
    Key(0, 1, 11, 2);
    ASSERT_NE(OpenSheet(722), nullptr);
    grid::FlexGrid &g = Grid();
    g.Select(2, 1);
    ActiveSheet()->ExcutetbrChildFunction(FnCut);
    EXPECT_EQ(Row(2), (QStringList{"2", "", ""}));
    const SaveOutcome outcome = Save(722, 0, 0);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(KeysOf(0), QStringList{"0/1/255/32767"});
}

// Typed key by key into the shown sheet, in any letters, as the keyboard gives them: each feature and
// each choice of a FWD or DIR key stands as typed; "?" and the first letters of a feature offer the
// list, whose Enter takes the entry it shows marked.
TEST_F(KeyPickListTest, FeaturesAndChoicesTypedInAnyLettersAreStoredAsTyped)
{
    struct Case {
        const char *feature;
        const char *choice; // taken from the list the feature offers; "" the entry it shows marked
        const char *extra;  // typed into the extra value; "" nothing
        const char *stored; // the key after the save
    };
    const Case cases[] = {
        {"fwd", "", "busyna", "0/0/11/3"}, {"FWD", "", "BUSYNA", "0/0/11/3"}, {"Fwd", "", "noans", "0/0/11/2"},
        {"fwd", "", "follow", "0/0/11/4"}, {"fwd", "", "cancel", "0/0/11/5"}, {"dir", "", "Sys", "0/0/16/2"},
        {"mu", "", "", "0/0/7/32767"},    // a list of one entry: MUTE
        {"?", "HOLD", "", "0/0/6/32767"}, // every feature
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.feature) + " " + c.extra);
        SystemDb.Execute(QStringLiteral("DELETE * FROM 722"));
        frmChild *sheet = OpenSheet(722);
        ASSERT_NE(sheet, nullptr);
        sheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        const QStringList offered = UserTypes(1, 1, QString::fromLatin1(c.feature), QString::fromLatin1(c.choice));
        if (QByteArray(c.feature) == "mu")
            EXPECT_EQ(offered, QStringList{"MUTE"});
        else if (QByteArray(c.feature) == "?")
            EXPECT_GT(offered.size(), 30);
        else
            EXPECT_EQ(offered, QStringList{"(no list)"});
        if (*c.extra) {
            EXPECT_EQ(UserTypes(1, 2, QString::fromLatin1(c.extra)), QStringList{"(no list)"});
        }
        const SaveOutcome outcome = Save(722, 0, 0);
        ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
        EXPECT_EQ(KeysOf(0), QStringList{QString::fromLatin1(c.stored)});
    }
}

} // namespace
