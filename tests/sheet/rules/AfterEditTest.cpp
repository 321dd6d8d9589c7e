// The after-edit rules: the AfterEdit rule table, the range check, the dispatch by MMC and the
// cleared cells, through the sheet window's after-edit handling.
#include "RulesFixture.h"

#include "platform/ui/ScriptedService.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/ItemText.h"

namespace {

QString TooLong(const QString &param, bool blanks)
{
    const QString gap = blanks ? QStringLiteral(" ") : QString();
    return GetLangText(2392) + gap + param + gap + GetLangText(2393) + QStringLiteral("\r\n") + GetLangText(2394);
}

class AfterEditTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        Sheet(300, 6, 6);
        AfterEditRuleProcedures().afterTableRules.insert(300, [this](AfterEditContext &c) { afterTable << c.editedText; });
    }
    QStringList afterTable; // edited texts the rules after the table saw
};

struct KindCase {
    const char *name;
    QString kinds; // KindDigits of the row (column axis)
    QString param; // parameter of position 3 (column 2)
    QString typed;
    QList<int> answers; // message box answers
    QString cell;       // the cell afterwards
    bool accepted;
    QString message; // "" when no message box; else the text asked
};

TEST_F(AfterEditTest, EachKindOfTheRuleTable)
{
    const QString shortMsg = GetLangText(2033) + " 4 " + GetLangText(2034);
    const QList<KindCase> cases = {
        {"range at the maximum", "002", "   1 254", "254", {}, "254", true, ""},
        {"range below the minimum", "002", "   1 254", "0", {}, "old", false, RangeMessageText(1, 254)},
        {"range: a text with letters reads 0", "002", "   1 254", "A7", {}, "old", false, RangeMessageText(1, 254)},
        {"range: a number beyond 32 bits is refused",
         "002",
         "   09999",
         "99999999999",
         {},
         "old",
         false,
         RangeMessageText(0, 9999)},
        {"minimum length too short", "003", "4", "abc", {}, "old", false, shortMsg},
        {"minimum length met", "003", "4", "abcd", {}, "abcd", true, ""},
        {"maximum length, cut", "005", "8", "abcdefghij", {ui::vbYes}, "abcdefgh", true, TooLong("8", true)},
        {"maximum length, refused", "005", "8", "abcdefghij", {ui::vbNo}, "old", false, TooLong("8", true)},
        {"maximum length met", "005", "8", "abcdefgh", {}, "abcdefgh", true, ""},
        {"exact length too short asks nothing", "006", "4", "abc", {}, "old", false, shortMsg},
        {"exact length, cut", "006", "4", "abcde", {ui::vbYes}, "abcd", true, TooLong("4", false)},
        {"exact length, refused", "006", "4", "abcde", {ui::vbNo}, "old", false, TooLong("4", false)},
        {"kind 4 checks nothing", "004", "", "anything", {}, "anything", true, ""},
    };
    for (const KindCase &k : cases) {
        SCOPED_TRACE(k.name);
        SheetInfoDb.Execute(QStringLiteral("DELETE FROM AfterEdit"));
        Rule("AfterEdit", 300, 0, k.kinds, {{3, k.param}});
        scripted().Clear();
        for (int a : k.answers)
            scripted().AnswerMsgBox(a);
        afterTable.clear();
        Edit(2, 2, "old", k.typed);
        EXPECT_EQ(T(2, 2), k.cell);
        EXPECT_EQ(CellEditAccepted, k.accepted ? vbTrue : vbFalse);
        EXPECT_EQ(SheetModified, k.accepted ? vbTrue : vbFalse);
        const QStringList asked = scripted().MsgBoxTexts();
        if (QString(k.message).isEmpty())
            EXPECT_TRUE(asked.isEmpty()) << asked.join('/').toStdString();
        else
            EXPECT_EQ(asked, QStringList{k.message});
        // A refused value reaches no later rule; an accepted one does, with the text that stands.
        if (k.accepted)
            EXPECT_EQ(afterTable.size(), 1);
        else
            EXPECT_TRUE(afterTable.isEmpty());
    }
    // The titles: the range message 2028, the too-short message 2024, the length question the default.
    SheetInfoDb.Execute(QStringLiteral("DELETE FROM AfterEdit"));
    Rule("AfterEdit", 300, 0, "002", {{3, "   1 254"}});
    scripted().Clear();
    Edit(2, 2, "old", "999");
    ASSERT_EQ(scripted().Questions().size(), 1);
    EXPECT_EQ(scripted().Questions()[0].title, GetLangText(2028));
    EXPECT_EQ(scripted().Questions()[0].style, ui::vbCritical);
}

TEST_F(AfterEditTest, CutTextReachesTheRulesAfterTheTable)
{
    Rule("AfterEdit", 300, 0, "005", {{3, "3"}});
    scripted().AnswerMsgBox(ui::vbYes);
    Edit(2, 2, "old", "abcdef");
    EXPECT_EQ(afterTable, QStringList{"abc"});

    SheetInfoDb.Execute(QStringLiteral("DELETE FROM AfterEdit"));
    Rule("AfterEdit", 300, 0, "006", {{3, "3"}});
    afterTable.clear();
    scripted().AnswerMsgBox(ui::vbYes);
    Edit(2, 2, "old", "abcdef");
    EXPECT_EQ(T(2, 2), "abc");
    EXPECT_EQ(afterTable, QStringList{"abcdef"}); // the exact-length cut keeps the uncut edited text
}

TEST_F(AfterEditTest, ChoosingTheRuleRow)
{
    // Row order: a row with 0 at the position and a rejected row are passed over; a row whose digits
    // end before the position has no rule there.
    Rule("AfterEdit", 300, 0, "0", {});                                    // digits end before column 2
    Rule("AfterEdit", 300, 0, "000", {{3, "   09999"}});                   // digit 0 at column 2
    Rule("AfterEdit", 300, 0, "002", {{3, "   0   1"}}, QString(37, '0')); // applies to no model
    Rule("AfterEdit", 300, 0, "002", {{3, "  10  20"}});
    Rule("AfterEdit", 300, 0, "002", {{3, "   0   1"}}); // later applicable row: not used
    Edit(2, 2, "old", "15");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    Edit(2, 2, "old", "9");
    EXPECT_EQ(scripted().MsgBoxTexts().value(0), RangeMessageText(10, 20));

    // A row axis: the position is the row.
    SheetInfoDb.Execute(QStringLiteral("DELETE FROM AfterEdit"));
    Rule("AfterEdit", 300, 1, "0003", {{4, "5"}});
    scripted().Clear();
    Edit(3, 1, "old", "abc");
    EXPECT_EQ(CellEditAccepted, vbFalse);
    Edit(2, 1, "old", "abc");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    EXPECT_EQ(scripted().MsgBoxTexts().size(), 1);
}

TEST_F(AfterEditTest, WithoutARuleOnlyTheCellsAGroupNamesTakeTheRuleAfterTheTable)
{
    Edit(2, 2, "old", "new");
    EXPECT_EQ(CellEditAccepted, vbTrue);
    EXPECT_TRUE(afterTable.isEmpty());

    RegisterGroupEditRules({.groups = {300}, .afterTableCells = {{300, [](qint32, qint32 col) { return col == 3; }}}});
    Edit(2, 3, "old", "named");
    Edit(2, 2, "old", "other");
    Sheet(301, 3, 6); // the cells are the sheet's, not its group's
    AfterEditRuleProcedures().afterTableRules.insert(301, [this](AfterEditContext &c) { afterTable << c.editedText; });
    Edit(2, 3, "old", "other sheet");
    EXPECT_EQ(afterTable, QStringList{"named"});
}

TEST_F(AfterEditTest, RefusalRestoresTheEditedCellNotTheCurrentOne)
{
    Rule("AfterEdit", 300, 0, "00002", {{5, "   0  10"}});
    grid::FlexGrid &g = *sheet->grdForm;
    g.SetTextMatrix(1, 1, "current");
    g.Select(1, 1);
    // As the numbering fill does: the rules run for a row that is not the grid's current cell.
    OldCellText = "7";
    CellEditAccepted = vbTrue;
    g.SetTextMatrix(4, 4, "50");
    qint16 mmc = 300;
    EditRules().AfterEditCell(*sheet, mmc, 4, 4);
    EXPECT_EQ(CellEditAccepted, vbFalse);
    EXPECT_EQ(T(4, 4), "7");
    EXPECT_EQ(T(1, 1), "current");
}

TEST_F(AfterEditTest, RangeCheckBounds)
{
    struct Case {
        qint16 min;
        qint32 max;
        qint32 value;
        bool accepted;
    };
    const Case cases[] = {{0, 254, 254, true}, {0, 254, 255, false}, {0, 254, -1, false},
                          {-5, 5, -5, true},   {5, 3, 4, false},     {5, 3, 5, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        scripted().Clear();
        OldCellText = "old";
        sheet->grdForm->SetTextMatrix(2, 3, "typed");
        CellEditAccepted = vbTrue;
        EditRules().CheckCellRange(*sheet, c.min, c.max, c.value, 2, 3);
        EXPECT_EQ(CellEditAccepted, c.accepted ? vbTrue : vbFalse);
        EXPECT_EQ(T(2, 3), c.accepted ? "typed" : "old");
        EXPECT_EQ(scripted().MsgBoxTexts().size(), c.accepted ? 0 : 1);
    }
    scripted().Clear();
    EditRules().CheckCellRange(*sheet, 0, 254, 255, -1, -1); // the group selector's check: no cell
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2025) + " 0 " + GetLangText(2026) + " 254" + GetLangText(2027)});
}

TEST_F(AfterEditTest, DispatchHandsCellsToTheValueRulesOfTheirMmc)
{
    RegisterGroupRules();
    QList<QPair<qint16, int>> seen; // (mmc, col * 100 + row)
    for (qint16 m : {411, 601, 615, 702, 848, 101})
        AfterEditRuleProcedures().valueRules.insert(
            m, [&seen](AfterEditContext &c) { seen << qMakePair(c.mmc, int(c.col * 100 + c.row)); });
    // A refusing range rule on every MMC shows when a cell reaches the rule table instead.
    for (qint16 m : {411, 601, 615, 702, 848, 724})
        Rule("AfterEdit", m, 1, QString(40, '2'), {});
    struct Case {
        qint16 mmc;
        int row;
        int col;
        bool valueRule;
        bool ruleTable;
    };
    const Case cases[] = {
        {411, 1, 2, true, false},  {411, 1, 3, false, false}, {601, 3, 1, true, false}, {601, 40, 1, true, false},
        {601, 5, 1, false, true},  {615, 1, 1, false, false}, {615, 2, 1, true, false}, {702, 1, 1, true, false},
        {702, 1, 2, false, false}, {848, 1, 3, false, false}, {848, 1, 2, true, false}, {101, 1, 1, true, false},
        {724, 1, 5, false, false}, // a named MMC without a registered procedure passes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 (%2, %3)").arg(c.mmc).arg(c.row).arg(c.col).toStdString());
        Sheet(c.mmc, 45, 6);
        seen.clear();
        scripted().Clear();
        Edit(c.row, c.col, "1", "5");
        EXPECT_EQ(seen.size(), c.valueRule ? 1 : 0);
        EXPECT_EQ(scripted().MsgBoxTexts().size(), c.ruleTable ? 1 : 0);
        EXPECT_EQ(CellEditAccepted, c.ruleTable ? vbFalse : vbTrue);
    }
    // The MMC 845 sheet runs the rules of its sub-sheet, never those of 845.
    Rule("AfterEdit", 845, 0, "22", {});
    Rule("AfterEdit", 8450, 0, "04", {});
    qint16 afterTableMmc = 0;
    AfterEditRuleProcedures().afterTableRules.insert(8450, [&](AfterEditContext &c) { afterTableMmc = c.mmc; });
    Sheet(845, 4, 4);
    sheet->DrawnAsMmc = 8450;
    scripted().Clear();
    Edit(1, 1, "1", "5");
    EXPECT_EQ(afterTableMmc, 8450);
    EXPECT_EQ(CellEditAccepted, vbTrue);
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty());
}

TEST_F(AfterEditTest, ValueRulesGetTheSelectorsAndItemTexts)
{
    RegisterGroupRules();
    Item(222, 3, "Three");
    sheet->cboTenant->addItems({"1", "2"});
    sheet->cboTenant->setCurrentIndex(1);
    qint16 tenant = -1, group = -1;
    QString item;
    AfterEditRuleProcedures().valueRules.insert(222, [&](AfterEditContext &c) {
        tenant = c.tenantIndex;
        group = c.groupIndex;
        item = GetItemText(c.items, 3);
    });
    Sheet(222, 3, 3);
    Edit(1, 1, "a", " b ");
    EXPECT_EQ(tenant, 1);
    EXPECT_EQ(group, 0); // no selection
    EXPECT_EQ(item, "Three");
}

// What a group registers for its sheets in one table: its lists say which sheets and cells put an
// emptied cell back and which cells take their MMC's value rule, its procedures serve its other sheets,
// and a group that registered nothing leaves an emptied cell empty and sends a value to the rule table.
TEST_F(AfterEditTest, AGroupsEditRulesServeItsSheets)
{
    RegisterGroupRules();
    QList<qint16> procedure; // the MMCs the group's cleared-cell procedure saw
    QList<qint16> valueRule; // the MMCs whose value rule ran
    const ValueRule seen = [&valueRule](AfterEditContext &c) { valueRule << c.mmc; };
    RegisterGroupEditRules({.groups = {500, 510},
                            .putBackSheets = {505},
                            .putBackCells = {{506, [](qint32, qint32 col) { return col == 2; }}},
                            .clearedCells = [&procedure](ClearedCell &cell) { procedure << cell.mmc; },
                            .valueRuleSheets = {501},
                            .valueRuleCells = {{502, [](qint32, qint32 col) { return col == 1; }}},
                            .valueRules = {{501, seen}, {502, seen}}});
    ClearedCellRules().Register(850, {});
    ValueStages().Register(850, {});
    // A refusing range rule on every column shows when a value reaches the rule table.
    for (qint16 m : {501, 502, 503, 853})
        Rule("AfterEdit", m, 1, QString(40, '2'), {});
    struct Case {
        qint16 mmc;
        int col;
        QString typed;
        QString after;
        bool toProcedure;
        bool toValueRule;
    };
    const Case cases[] = {
        {505, 3, "", "old", false, false},  {506, 2, "", "old", false, false}, {506, 3, "", "", false, false},
        {504, 1, "", "", true, false},      {852, 1, "", "", false, false},    {501, 3, "5", "5", false, true},
        {502, 1, "5", "5", false, true},    {502, 2, "5", "5", false, false},  {503, 1, "5", "old", false, false},
        {853, 1, "5", "old", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 column %2").arg(c.mmc).arg(c.col).toStdString());
        Sheet(c.mmc, 3, 6);
        procedure.clear();
        valueRule.clear();
        scripted().Clear();
        Edit(1, c.col, "old", c.typed);
        EXPECT_EQ(T(1, c.col), c.after);
        EXPECT_EQ(procedure, c.toProcedure ? QList<qint16>{c.mmc} : QList<qint16>{});
        EXPECT_EQ(valueRule, c.toValueRule ? QList<qint16>{c.mmc} : QList<qint16>{});
        // Only the rule table's range check speaks; a cell put back is put back silently.
        EXPECT_EQ(scripted().MsgBoxTexts().size(), c.typed == "5" && c.after == "old" ? 1 : 0);
    }
}

struct ClearCase {
    const char *name;
    qint16 mmc;
    int col;
    QString newText;
    QMap<int, QString> before; // other cells of row 1
    QMap<int, QString> after;  // expected cells of row 1 (the edited one included)
    bool modified;
};

TEST_F(AfterEditTest, ClearedCells)
{
    RegisterGroupRules();
    Item(102, 0, "None");
    Item(102, 4, "Four");
    const QString noSetting = GetLangText(10000);
    const QList<ClearCase> cases = {
        {"MMC 100: put back silently, not modified", 100, 2, "", {}, {{2, "old"}}, false},
        {"MMC 305: an emptied cell is put back", 305, 2, "", {}, {{2, "old"}}, false},
        {"MMC 305: the no-setting text stays", 305, 2, noSetting, {}, {{2, noSetting}}, true},
        {"MMC 224: blanks only stay", 224, 2, "   ", {}, {{2, "   "}}, true},
        {"MMC 224: empty is put back", 224, 2, "", {}, {{2, "old"}}, false},
        {"MMC 115 column 4 empties 4 to 6",
         115,
         4,
         "",
         {{5, "x"}, {6, "y"}, {7, "z"}},
         {{4, ""}, {5, ""}, {6, ""}, {7, "z"}},
         true},
        {"MMC 115 column 3 is put back", 115, 3, "", {}, {{3, "old"}}, false},
        {"MMC 102 column 4 resets column 2 of code 4", 102, 4, "", {{2, "Four"}}, {{2, "None"}, {4, ""}}, true},
        {"MMC 102 column 4 leaves another code", 102, 4, "", {{2, "Other"}}, {{2, "Other"}, {4, ""}}, true},
        {"MMC 760 column 1 empties 2 to 9", 760, 1, "", {{2, "a"}, {9, "b"}, {10, "c"}}, {{2, ""}, {9, ""}, {10, "c"}}, true},
        {"MMC 513 column 2 with column 1 set", 513, 2, "", {{1, "set"}}, {{2, "old"}}, false},
        {"MMC 513 column 2 with column 1 empty", 513, 2, "", {{1, ""}}, {{2, ""}}, true},
        {"MMC 804 column 6 stays cleared", 804, 6, "", {}, {{6, ""}}, true},
        {"MMC 804 column 5 is put back", 804, 5, "", {}, {{5, "old"}}, false},
        {"MMC 501 has no rule", 501, 3, "", {}, {{3, ""}}, true},
    };
    for (const ClearCase &c : cases) {
        SCOPED_TRACE(c.name);
        Sheet(c.mmc, 4, 12);
        sheet->grdForm->Clear();
        for (auto it = c.before.begin(); it != c.before.end(); ++it)
            sheet->grdForm->SetTextMatrix(1, it.key(), it.value());
        scripted().Clear();
        Edit(1, c.col, "old", c.newText);
        for (auto it = c.after.begin(); it != c.after.end(); ++it)
            EXPECT_EQ(T(1, it.key()), it.value()) << "column " << it.key();
        EXPECT_EQ(SheetModified, c.modified ? vbTrue : vbFalse);
        EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty());
    }
}

TEST_F(AfterEditTest, ClearedCellsUpdateOtherData)
{
    RegisterGroupRules();
    // MMC 217: the former partner's row loses its partner when it names the edited row's station; a
    // row naming another station keeps it.
    grid::FlexGrid &g = Sheet(217, 5, 3);
    g.SetTextMatrix(1, 1, "200");
    g.SetTextMatrix(2, 1, "201");
    g.SetTextMatrix(2, 2, "200");
    g.SetTextMatrix(3, 1, "202");
    g.SetTextMatrix(3, 2, "203");
    Edit(1, 2, "201", "");
    EXPECT_EQ(T(2, 2), "");
    Edit(1, 2, "202", "");
    EXPECT_EQ(T(3, 2), "203");

    // MMC 724: the in-memory number of the row's port goes.
    Mmc724Ports = QList<Mmc724Port>(20);
    Mmc724Ports[12].tenant1_no = "2012";
    Mmc724Ports[12].tenant2_no = "3012";
    Sheet(724, 3, 7);
    sheet->grdForm->SetTextMatrix(1, 0, "12");
    Edit(1, 5, "2012", "");
    EXPECT_EQ(Mmc724Ports[12].tenant1_no, "");
    EXPECT_EQ(Mmc724Ports[12].tenant2_no, "3012");
    EXPECT_EQ(SheetModified, vbTrue);
    Mmc724Ports.clear();
}

} // namespace
