// Editability, combo lists and the key filter of the cells.
#include "RulesFixture.h"
#include "support/StoredNull.h"

#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/CellRules.h"
#include "support/EditorKeys.h"

#include <QKeyEvent>
#include <QTableView>
#include <QTest>

namespace {

// Checks the three decisions a sheet makes about a cell before its text changes: whether it may be
// edited, which list its editor offers and which typed keys it takes. A test lays out a grid with
// Sheet, adds rows to the KeyPressEdit or BeforeEdit table with Rule and fills the neighbouring
// cells a decision reads. It then asks through EditableAt, ListAt or Key, which call the rules
// directly and hand back the grid's state or the filtered key. The last two tests instead type
// through the grid's own editor, where the old text or a selection is replaced.
class CellRulesTest : public RulesFixture {
protected:
    // Editable after entering cell (row, col) holding `text`.
    int EditableAt(qint16 mmc, int row, int col)
    {
        // Results read as 2 for editable, 0 for locked and 1 for no decision. Without this reset
        // the answer for the previous cell would pass for the answer to this one.
        sheet->grdForm->SetEditable(1); // a value no rule writes: shows "left as it was"
        OldCellText = runtime::Trim(T(row, col));
        EditRules().DecideCellEditable(*sheet, mmc, row, col);
        return sheet->grdForm->Editable();
    }

    // The ComboList the sheet window sets when the editor of (row, col) opens.
    QString ListAt(int row, int col)
    {
        bool cancel = false;
        // Calls the handler without opening an editor, so `cancel` only satisfies the signature
        // and the list is read straight from the grid.
        grdForm_BeforeEdit(*sheet, row, col, cancel);
        return sheet->grdForm->ComboList();
    }

    // A key typed into the open editor of (row, col) holding `editorText`; the key after the filter.
    int Key(int row, int col, const QString &editorText, QChar key)
    {
        grid::FlexGrid &g = *sheet->grdForm;
        g.Select(row, col);
        g.SetEditable(2);
        const auto beforeEdit = g.BeforeEdit;
        // With the handler connected, EditCell could put a list on the cell; it is taken off only
        // while the editor opens and put back before the key is filtered.
        g.BeforeEdit = nullptr;
        g.SetComboList(QString());
        g.EditCell();
        g.BeforeEdit = beforeEdit;
        g.SetEditText(editorText);
        // The filter gets the key by reference and refuses it by setting it to 0, so any other
        // result means the key was accepted.
        int k = key.unicode();
        grdForm_KeyPressEdit(*sheet, row, col, k);
        g.CancelEdit();
        return k;
    }
};

TEST_F(CellRulesTest, EditableByKeyPressEditDefault)
{
    Sheet(300, 4, 12);
    // Must run before a row is added: it is the one check here that expects the 1 set by
    // EditableAt to survive.
    EXPECT_EQ(EditableAt(300, 1, 2), 1) << "no applicable row leaves Editable as it was";
    Rule("KeyPressEdit", 300, 0, "0123456789", {}, QString(37, '0')); // applies to no model
    // The digit at the column's index decides: column 0 has digit 0 and is locked, columns 1 to 9
    // have another digit and are editable. Column 11 lies past the ten digits and is locked as
    // well.
    Rule("KeyPressEdit", 300, 0, "0123456789", {});
    EXPECT_EQ(EditableAt(300, 1, 0), 0);
    for (int col = 1; col <= 9; ++col)
        EXPECT_EQ(EditableAt(300, 1, col), 2) << col;
    EXPECT_EQ(EditableAt(300, 1, 11), 0) << "beyond the digits";
}

TEST_F(CellRulesTest, EditableByTheRulesOfTheMmc)
{
    // `g` stays in use after the later Sheet calls, which lay out the window's same grid again for
    // another MMC.
    grid::FlexGrid &g = Sheet(724, 4, 8);
    g.SetTextMatrix(1, 1, "31");
    g.SetTextMatrix(2, 1, "30");
    EXPECT_EQ(EditableAt(724, 1, 5), 0);
    EXPECT_EQ(EditableAt(724, 2, 6), 2);
    EXPECT_EQ(EditableAt(724, 2, 3), 0);

    Sheet(1151, 4, 8);
    g.SetTextMatrix(1, 2, "15");
    g.SetTextMatrix(2, 2, "16");
    EXPECT_EQ(EditableAt(1151, 1, 3), 0);
    EXPECT_EQ(EditableAt(1151, 2, 3), 2);

    Sheet(426, 4, 10);
    // Row 1 holds "32" in column 3, which opens column 5 and locks column 7. Row 2 has nothing
    // there, and its column 7 is open.
    g.SetTextMatrix(1, 3, "32");
    EXPECT_EQ(EditableAt(426, 1, 5), 2);
    EXPECT_EQ(EditableAt(426, 1, 7), 0);
    EXPECT_EQ(EditableAt(426, 2, 7), 2);
    EXPECT_EQ(EditableAt(426, 2, 6), 0);

    Sheet(7531, 3, 3); // a flag of a record without flags ("None") takes a flag too
    g.SetTextMatrix(1, 1, GetLangText(10000));
    EXPECT_EQ(EditableAt(7531, 1, 1), 2);
    EXPECT_EQ(EditableAt(7531, 2, 1), 2);

    Item(853, 5, "Eight");
    Sheet(853, 20, 3);
    sheet->cboGroup->addItems({"Four", "Eight"});
    // "Eight" is selected, so every eighth row from 1 is open: 1, 9 and 17. Row 5, which a step of
    // four would open, has to stay locked.
    sheet->cboGroup->setCurrentIndex(1);
    for (int row : {1, 9, 17})
        EXPECT_EQ(EditableAt(853, row, 1), 2) << row;
    for (int row : {2, 5, 8})
        EXPECT_EQ(EditableAt(853, row, 1), 0) << row;

    Sheet(804, 3, 4);
    g.SetTextMatrix(1, 1, "Orvik");
    // Digit 1 in all columns makes the table allow the edit, so the 0 expected for link kind 0 can
    // only come from the MMC's own rule.
    Rule("KeyPressEdit", 804, 0, "1111", {});
    OnlineFlag = vbTrue;
    CurrentLinkKind = 0;
    EXPECT_EQ(EditableAt(804, 1, 2), 0);
    CurrentLinkKind = 2;
    EXPECT_EQ(EditableAt(804, 1, 2), 2);
}

TEST_F(CellRulesTest, EditableByTheStoredDataOfAnotherCell)
{
    // MMC 306 column 3: the device of the station named in column 2 (a name with a quote is found).
    Port(5, 8, "20'1");
    // Device 8 opens column 3 and device 2 locks it. The "999" in row 3 belongs to no port and
    // locks it too.
    Port(6, 2, "202");
    grid::FlexGrid &g = Sheet(306, 4, 5);
    g.SetTextMatrix(1, 2, "20'1");
    g.SetTextMatrix(2, 2, "202");
    g.SetTextMatrix(3, 2, "999");
    EXPECT_EQ(EditableAt(306, 1, 3), 2);
    EXPECT_EQ(EditableAt(306, 2, 3), 0);
    EXPECT_EQ(EditableAt(306, 3, 3), 0);

    // MMC 722 column 2: the feature in column 1 decides by its code.
    AddRow(SheetInfoDb, "item_info", {7223, 8, "Call'Back", AllCountries, AllModels, "", AllVersions});
    AddRow(SheetInfoDb, "item_info", {7223, 70, "Camp", AllCountries, AllModels, "", AllVersions});
    Sheet(722, 4, 3);
    Rule("KeyPressEdit", 722, 0, "111", {});
    g.SetTextMatrix(1, 1, "Call'Back");
    g.SetTextMatrix(2, 1, "Camp");
    g.SetTextMatrix(3, 1, "Unknown");
    EXPECT_EQ(EditableAt(722, 1, 2), 2);
    EXPECT_EQ(EditableAt(722, 2, 2), 0);
    // Only the model changes between the two checks of row 2, so code 70 is locked or open by
    // model alone.
    SystemModel = 17;
    EXPECT_EQ(EditableAt(722, 2, 2), 2);
    EXPECT_EQ(EditableAt(722, 3, 2), 2) << "an unknown name keeps the default";
}

TEST_F(CellRulesTest, ComboListsFromBeforeEdit)
{
    // Code 3 has no text on purpose, to leave a gap inside the range 0 to 5 listed for column 2.
    for (int i : {0, 1, 2, 4, 5})
        Item(300, i, QStringLiteral("T%1").arg(i));
    Sheet(300, 4, 8);
    Rule("BeforeEdit", 300, 0, "0000", {{2, "001003"}}); // digit 0: passed over
    // Parameters are keyed by position, which is the column plus 1. Column 1 has digit 3 and
    // "001004", three digits each for first and last, giving the numbers 1 to 4. Column 2 has
    // digit 2 and "000005", giving the item texts of codes 0 to 5.
    Rule("BeforeEdit", 300, 0, "03200", {{2, "001004"}, {3, "000005"}});
    EXPECT_EQ(ListAt(1, 1), "|1|2|3|4");
    EXPECT_EQ(ListAt(1, 2), "|T0|T1|T2|T4|T5") << "empty item texts are left out";
    EXPECT_EQ(ListAt(1, 4), "") << "no row has a list there";

    Sheet(505, 4, 3, 1, 0);
    // Both columns have digit 3, yet column 0 of this MMC lists its numbers with 2000 added: 1 to
    // 3 become 2001 to 2003.
    Rule("BeforeEdit", 505, 0, "33", {{1, "001003"}, {2, "001002"}});
    EXPECT_EQ(ListAt(1, 0), "|2001|2002|2003");
    EXPECT_EQ(ListAt(1, 1), "|1|2");

    // Station numbers of a LineType row, after the MMC's initial entries.
    {
        dao::Recordset rs = SheetInfoDb.OpenRecordset("SELECT * FROM LineType");
        rs.AddNew();
        rs.SetValue(0, 900);
        rs.SetValue(1, 2);
        rs.SetValue(2, 8);
        rs.SetValue(3, 9);
        rs.SetValue("country", AllCountries);
        rs.SetValue("System", AllModels);
        rs.SetValue("Version", AllVersions);
        // In DAO the row begun by AddNew is stored only by Update; without it parameter "900"
        // would find no row.
        rs.Update();
    }
    Port(1, 8, "201", "301");
    Port(2, 9, "202", Null);
    Port(3, 8, " ", "303");
    // Of the four ports, this one has a blank first number and port 2 a Null second one; each is
    // left out of the list concerned. Port 4 has device 7, which the LineType row does not name,
    // so it appears in neither.
    Port(4, 7, "204", "304");
    Sheet(308, 4, 3);
    Rule("BeforeEdit", 308, 0, "01", {{2, "900"}});
    EXPECT_EQ(ListAt(1, 1), GetLangText(10000) + "|201|202");
    Sheet(310, 4, 3);
    Rule("BeforeEdit", 310, 0, "01", {{2, "900"}});
    sheet->cboTenant->addItems({"1", "2"});
    // The second tenant is selected, so the list takes the ports' second numbers, 301 and 303.
    sheet->cboTenant->setCurrentIndex(1);
    EXPECT_EQ(ListAt(1, 1), "|301|303");
}

TEST_F(CellRulesTest, ComboListsOfParticularMmcs)
{
    // MMC 115: the month names after "/", else a plain editor, whatever the row says.
    grid::FlexGrid &g = Sheet(115, 3, 9);
    // Taken by itself this row would give column 5 the list of 1 and 2, so the expected results
    // show that the MMC's rule goes first.
    Rule("BeforeEdit", 115, 0, "333333", {{6, "001002"}});
    g.SetTextMatrix(1, 4, "/");
    EXPECT_EQ(ListAt(1, 5), "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec");
    EXPECT_EQ(ListAt(2, 5), "");

    // MMC 601 row 3 by row 0 of the column.
    for (int i = 0; i <= 6; ++i)
        Item(601, i, QStringLiteral("I%1").arg(i));
    Sheet(601, 12, 3);
    // Axis 1 counts the digits by row, so the digit 1 for row 3 covers both columns checked.
    Rule("BeforeEdit", 601, 1, "00011", {});
    g.SetTextMatrix(0, 1, "0");
    g.SetTextMatrix(0, 2, "3");
    EXPECT_EQ(ListAt(3, 1), "I0|I5");
    EXPECT_EQ(ListAt(3, 2), "I0|I1|I2|I3|I4|I5|I6");

    // MMC 999 column 1: the card types a slot may hold (model 12: none for slot 0).
    SystemModel = 12;
    AddRow(SheetInfoDb, "card_define", {1, "CARD-A", 8, AllCountries, AllModels, 0, AllVersions, 2, 0, 1});
    AddRow(SheetInfoDb, "card_define", {2, "CARD-B", 8, AllCountries, AllModels, 0, AllVersions, 2, 0, 2});
    // Shares its last value, 1, with CARD-A but applies to no model. It would turn up in row 2 if
    // the model were not checked.
    AddRow(SheetInfoDb, "card_define", {3, "CARD-C", 8, AllCountries, QString(37, '0'), 0, AllVersions, 2, 0, 1});
    Sheet(999, 13, 3);
    Rule("BeforeEdit", 999, 0, "011", {});
    EXPECT_EQ(ListAt(1, 1), "");
    EXPECT_EQ(ListAt(2, 1), GetLangText(10000) + "|CARD-A");
    EXPECT_EQ(ListAt(3, 1), GetLangText(10000) + "|CARD-B");
}

// The cell under test is the one of the last digit in `kinds`, and `maximum` is the parameter of
// that position.
struct KeyCase {
    const char *name;
    qint16 mmc;
    QString kinds;
    int maximum;
    QString editor;
    QChar key;
    bool accepted;
    QString left = QString(); // text of the cell to the left
};

TEST_F(CellRulesTest, KeyFilter)
{
    // Kind 2 takes digits, kind 3 also # and * but no letters or blanks, and kind 1 anything. Kind
    // 4 leaves the choice to the MMC and passes everything where the MMC has no set of its own.
    // Kind 0 ignores even the maximum.
    const QList<KeyCase> cases = {
        {"digits below the maximum", 300, "02", 4, "123", '4', true},
        {"the maximum reached", 300, "02", 4, "1234", '5', false},
        {"a letter in a digits cell", 300, "02", 4, "", 'a', false},
        {"Ctrl+V in a digits cell", 300, "02", 4, "", QChar(22), false},
        {"kind 3 #", 300, "03", 9, "", '#', true},
        {"kind 3 *", 300, "03", 9, "1", '*', true},
        {"kind 3 letter", 300, "03", 9, "", 'A', false},
        {"kind 3 blank", 300, "03", 9, "", ' ', false},
        {"kind 1 anything", 300, "01", 9, "", '%', true},
        {"kind 0: no filter, no limit", 300, "00", 1, "12345", 'x', true},
        {"MMC 840 hex letter", 840, "04", 9, "", 'f', true},
        {"MMC 840 upper hex", 840, "04", 9, "", 'C', true},
        {"MMC 840 g", 840, "04", 9, "", 'g', false},
        {"MMC 840 #", 840, "04", 9, "", '#', false},
        {"MMC 835 digit 1", 835, "04", 9, "", '1', true},
        {"MMC 835 digit 5", 835, "04", 9, "", '5', false},
        {"MMC 835 letter", 835, "04", 9, "", 'q', true},
        {"kind 4 of an unlisted MMC", 301, "04", 9, "", '!', true},
        {"MMC 722 * after Page", 722, "002", 9, "", '*', true, "Page"},
        {"MMC 722 second *", 722, "002", 9, "*", '*', false, "Page"},
        {"MMC 722 * after a digit", 722, "002", 9, "1", '*', false, "Page"},
        {"MMC 722 * after a feature", 722, "002", 9, "", '*', false, "Feature"},
    };
    for (const KeyCase &k : cases) {
        SCOPED_TRACE(k.name);
        // Many cases share MMC 300, and a row left by an earlier case could be picked in place of
        // this one's.
        SheetInfoDb.Execute("DELETE FROM KeyPressEdit");
        QMap<int, QVariant> params;
        // For kinds "002" the size is 3: the maximum goes to position 3, the key to column 2 and
        // `left` to column 1.
        params.insert(k.kinds.size(), k.maximum);
        Rule("KeyPressEdit", k.mmc, 0, k.kinds, params);
        Sheet(k.mmc, 3, k.kinds.size() + 1);
        sheet->grdForm->SetTextMatrix(1, k.kinds.size() - 2, k.left);
        const int col = k.kinds.size() - 1;
        EXPECT_EQ(Key(1, col, k.editor, k.key) != 0, k.accepted);
    }
    // No applicable row: every key is refused.
    SheetInfoDb.Execute("DELETE FROM KeyPressEdit");
    Sheet(300, 3, 3);
    EXPECT_EQ(Key(1, 1, "", '1'), 0);
    // A Null maximum never refuses for length.
    Rule("KeyPressEdit", 300, 0, "02", {});
    EXPECT_NE(Key(1, 1, "123456789012", '1'), 0);
}

TEST_F(CellRulesTest, KeyFilterCountsBytesOfTheCodePage)
{
    Rule("KeyPressEdit", 300, 0, "01", {{2, 3}});
    Sheet(300, 3, 3);
    const QString hangul = QString(QChar(0xD55C));
    ASSERT_TRUE(runtime::SetAnsiCodePage("CP949"));
    // The hangul syllable takes two bytes in CP949, so 1 + 2 reaches the maximum of 3. Alone it
    // leaves one byte free, and the next check accepts the key.
    EXPECT_EQ(Key(1, 1, "a" + hangul, 'b'), 0) << "a and one double-byte character fill 3 bytes";
    EXPECT_NE(Key(1, 1, hangul, 'b'), 0);
    ASSERT_TRUE(runtime::SetAnsiCodePage("CP1252"));
    EXPECT_NE(Key(1, 1, "a" + hangul, 'b'), 0) << "a character outside CP1252 is one byte ('?')";
    EXPECT_EQ(Key(1, 1, QStringLiteral("a\u00e9c"), 'b'), 0);
}

TEST_F(CellRulesTest, TheFirstKeyTypesOverACellAtItsMaximum)
{
    Rule("KeyPressEdit", 300, 0, "02", {{2, 4}});
    grid::FlexGrid &g = Sheet(300, 3, 3);
    g.SetTextMatrix(1, 1, "1234");
    g.Select(1, 1);
    g.SetEditable(2);
    g.BeforeEdit = nullptr;
    // Sends keys typed through the grid to the filter, which Key calls by hand after setting the
    // editor text itself.
    g.KeyPressEdit = [this](int row, int col, int &key) { grdForm_KeyPressEdit(*sheet, row, col, key); };
    g.EditCell();
    EXPECT_TRUE(g.TypeEditKey('9')) << "the key replaces the old text";
    EXPECT_EQ(g.EditText(), QStringLiteral("9"));
    // Brings the text to "9876", four characters, so the fifth key is refused although the first
    // was taken over a full cell.
    g.TypeEditText(QStringLiteral("876"));
    EXPECT_FALSE(g.TypeEditKey('5')) << "the new text is at its maximum";
    EXPECT_EQ(g.EditText(), QStringLiteral("9876"));
    g.CancelEdit();
}

// In the editor widget a key takes the place of the selected part: the byte limit counts the text as
// it will be, not the text before the selection is replaced.
TEST_F(CellRulesTest, AKeyTypedOverASelectionIsCountedWithTheSelectionReplaced)
{
    Rule("KeyPressEdit", 300, 0, "01", {{2, 6}});
    grid::FlexGrid &g = Sheet(300, 3, 3);
    g.SetEditable(2);
    sheet->resize(400, 300);
    sheet->show();
    // The test works on the selection of the real editor widget, so the window has to be on screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
    const QString hangul = QString(QChar(0xD55C));
    // The limit is 6 bytes, counted as old text minus selection plus key. Two selected in "abcdef"
    // gives 6 - 2 + 1 = 5, accepted; a bare cursor gives 7, refused. The syllable over one
    // selected letter gives 6 - 1 + 2 = 7, so the text stays unchanged.
    const struct {
        const char *name;
        QString text;
        int start, length; // the selection (a cursor at `start` when 0 long)
        QString key;
        QString kept;
    } cases[] = {
        {"two selected of a full cell", "abcdef", 2, 2, "x", "abxef"},
        {"one selected of a full cell", "abcdef", 5, 1, "x", "abcdex"},
        {"the cursor in a full cell", "abcdef", 3, 0, "x", "abcdef"},
        {"two bytes over two selected", "abcd" + hangul, 2, 2, hangul, "ab" + hangul + hangul},
        {"two bytes over one selected", "abcd" + hangul, 3, 1, hangul, "abcd" + hangul},
    };
    ASSERT_TRUE(runtime::SetAnsiCodePage("CP949"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g.SetTextMatrix(1, 1, c.text);
        g.Select(1, 1);
        g.EditCell();
        EXPECT_EQ(KeyOverEditorSelection(g, c.start, c.length, c.key), c.kept);
        EXPECT_EQ(g.EditText(), c.kept);
        // The editor must be closed before the next case writes its own text to the same cell.
        CloseCellEditor(g);
    }
    // The code page outlives the grid and window, so CP949 is not left set for whatever runs next.
    ASSERT_TRUE(runtime::SetAnsiCodePage("CP1252"));
}

} // namespace
