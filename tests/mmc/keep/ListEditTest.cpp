// The list sheets of MMC 702 to 719 and 303: an edit of one row (or column, zone and class, view) is written
// into that row's record only. A second record of the same entry, entries the sheet does not show, the
// other tenant, route or view and the entries after an emptied one stay as stored (the list is not
// closed up), and no other table changes.
#include "KeepFixture.h"

namespace {

// One scenario: the records a list starts with, a single cell edit, and the whole table expected
// after the save. Rows are filled by position, so a new field belongs at the end with a default,
// as the view has.
struct ListEdit {
    const char *name;
    qint16 mmc;
    // Run by MakeFile inside one transaction on a fresh copy of the template, so it may hold
    // several statements and fill other tables the sheet needs, as the 303 case does with 724.
    const char *sql; // the file's records of the list
    // Grid coordinates, header rows included: in 707 row 2 is entry 1, because row 0 is the
    // header.
    int row, col;
    // This is the text as the sheet shows it, not the stored value: "C" is stored as 3 in 704, "5"
    // as 4 in 712, "Enable" as 1 in 716 and "204" as port 7 in 303.
    const char *typed; // "\b": Backspace empties the cell
    // A record the edit creates is expected last, even when its number is lower than a stored one:
    // in 702 the new 1|Beta follows 500|Far.
    QStringList after; // the whole table after the Save, in storage order
    // 0 leaves the selector as the sheet opened it; the 712 case chooses 2 and reaches the records
    // with 2 in their second field.
    int group = 0;     // the view chosen in the group selector
};

// The stored rows are deliberately awkward: repeated keys, far positions, other tenants or views.
// In the first case two records share entry 1; typing 3333 in row 2 changes 2222, the earlier one,
// while 2299, 900 and the T2 record must come back untouched.
const ListEdit ListEdits[] = {
    {"Mmc707EditsTheFirstRecordOfItsEntry",
     707,
     R"(INSERT INTO "707" VALUES (0, 0, '1111', 0), (1, 0, '2222', 1), (1, 0, '2299', 4), (900, 0, '9999', 2), (0, 1, 'T2', 3))",
     2,
     1,
     "3333",
     {"0|0|1111|0", "1|0|3333|1", "1|0|2299|4", "900|0|9999|2", "0|1|T2|3"}},
    {"Mmc707EmptiedCodeRemovesItsEntryOnly",
     707,
     R"(INSERT INTO "707" VALUES (0, 0, '1111', 0), (1, 0, '2222', 1), (1, 0, '2299', 4), (900, 0, '9999', 2), (0, 1, 'T2', 3))",
     1,
     1,
     "\b",
     {"1|0|2222|1", "1|0|2299|4", "900|0|9999|2", "0|1|T2|3"}},
    {"Mmc702AddsTheEntryOfItsRowAfterARepeatedOne",
     702,
     R"(INSERT INTO "702" VALUES (0, 'Alpha', 1, 1, 1, 1, 1, 1), (0, 'Again', 2, 2, 2, 2, 2, 2), (500, 'Far', 0, 0, 0, 0, 0, 0))",
     3,
     1,
     "Beta",
     {"0|Alpha|1|1|1|1|1|1", "0|Again|2|2|2|2|2|2", "500|Far|0|0|0|0|0|0", "1|Beta|0|0|0|0|0|0"}},
    {"Mmc708WritesOnlyTheEditedPosition",
     708,
     R"(INSERT INTO "708" VALUES (0, 0, '11'), (0, 0, '12'), (3, 0, '44'), (99, 0, 'X'))",
     3,
     1,
     "33",
     {"0|0|11", "0|0|12", "3|0|44", "99|0|X", "2|0|33"}},
    {"Mmc709EditsTheFirstRecordOfItsEntry",
     709,
     R"(INSERT INTO "709" VALUES (0, 0, 'ab'), (0, 0, 'cd'), (0, 300, 'ef'))",
     1,
     1,
     "12",
     {"0|0|12", "0|0|cd", "0|300|ef"}},
    {"Mmc710WritesOnlyTheEditedNumber",
     710,
     R"(INSERT INTO "710" VALUES (0, 0, '012', 3, 4), (0, 0, '013', 5, 6), (400, 0, 'x', 1, 1))",
     1,
     2,
     "7",
     {"0|0|012|7|4", "0|0|013|5|6", "400|0|x|1|1"}},
    {"Mmc713WritesOnlyTheEditedText",
     713,
     R"(INSERT INTO "713" VALUES (0, 0, 5, 'a', 'b'), (0, 0, 6, 'c', 'd'), (300, 0, 1, 'e', 'f'))",
     1,
     2,
     "*12#",
     {"0|0|5|*12#|b", "0|0|6|c|d", "300|0|1|e|f"}},
    {"Mmc718KeepsTheFieldsItDoesNotShow",
     718,
     R"(INSERT INTO "718" VALUES (0, 32767, 'ab', 0, 9), (0, 32767, 'cd', 0, 8), (200, 32767, 'zz', 0, 7))",
     1,
     2,
     "xy",
     {"0|32767|xy|0|9", "0|32767|cd|0|8", "200|32767|zz|0|7"}},
    {"Mmc719KeepsPositionsBeyondTheSheet",
     719,
     R"(INSERT INTO "719" VALUES (0, 7, 'One'), (0, 8, 'Dup'), (50, 1, 'Far'))",
     1,
     1,
     "Uno",
     {"0|7|Uno", "0|8|Dup", "50|1|Far"}},
    {"Mmc704EditsTheFirstRecordOfItsPress",
     704,
     R"(INSERT INTO "704" VALUES (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), (0, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, NULL), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1), (7, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5))",
     2,
     1,
     "C",
     {"0|1|3|3|4|5|6|7|8|9|10|11|12", "0|26|26|26|26|26|26|26|26|26|26|26|<null>", "1|1|1|1|1|1|1|1|1|1|1|1|1",
      "7|5|5|5|5|5|5|5|5|5|5|5|5"}},
    {"Mmc705KeepsTheEntriesBeyondItsList",
     705,
     R"(INSERT INTO "705" VALUES (3, 500, 32767, '111', 'A'), (3, 500, 32767, '999', 'Dup'), (3, 502, 32767, '333', 'C'), (3, 750, 32767, '7', 'Far'))",
     3,
     1,
     "Cee",
     {"3|500|32767|111|A", "3|500|32767|999|Dup", "3|502|32767|333|Cee", "3|750|32767|7|Far"}},
    {"Mmc712WritesOnlyTheEditedZoneAndClass",
     712,
     R"(INSERT INTO "712" VALUES (0, 2, 0, 0, 9, 255), (0, 2, 0, 0, 4, 1), (0, 2, 0, 1, 32767, 3), (0, 2, 99, 0, 5, 5), (0, 1, 0, 1, 4, 0), (1, 2, 0, 1, 4, 0))",
     3,
     4,
     "5",
     {"0|2|0|0|9|255", "0|2|0|0|4|1", "0|2|0|1|32767|4", "0|2|99|0|5|5", "0|1|0|1|4|0", "1|2|0|1|4|0"},
     2},
    {"Mmc716OptionEditsTheFirstRecordOfItsView",
     716,
     R"(INSERT INTO "716" VALUES (0, 0, 32767, 0, NULL, 255), (0, 0, 32767, 0, 'x', 7), (0, 1, 32767, 0, '11', 0), (1, 0, 32767, 0, NULL, 255))",
     1,
     1,
     "Enable",
     {"0|0|32767|1|<null>|255", "0|0|32767|0|x|7", "0|1|32767|0|11|0", "1|0|32767|0|<null>|255"}},
    {"Mmc716CodeEditsTheFirstRecordOfItsEntry",
     716,
     R"(INSERT INTO "716" VALUES (0, 1, 32767, 0, '11', 0), (0, 1, 32767, 0, '12', 1), (0, 1, 32767, 1, '22', 0), (0, 1, 32767, 30, 'far', 0), (0, 0, 32767, 1, NULL, 255), (1, 1, 32767, 1, 'T2', 0))",
     2,
     1,
     "77",
     {"0|1|32767|0|11|0", "0|1|32767|0|12|1", "0|1|32767|1|77|0", "0|1|32767|30|far|0", "0|0|32767|1|<null>|255",
      "1|1|32767|1|T2|0"},
     1},
    {"Mmc715WritesOnlyTheEditedMessage",
     715,
     R"(INSERT INTO "715" VALUES (0, 0, 'Back'), (0, 0, 'Dup'), (0, 1, 'Old'), (0, 1, 'Old2'), (0, 30, 'Far'), (1, 1, 'T2'))",
     2,
     1,
     "Hello",
     {"0|0|Back", "0|0|Dup", "0|1|Hello", "0|1|Old2", "0|30|Far", "1|1|T2"}},
    // A list typed below the stored ones joins the end; an emptied list before it keeps its place.
    {"Mmc303AddsATypedListAfterTheStoredOnes",
     303,
     R"(INSERT INTO "724" VALUES (4, 0, '201', NULL), (5, 0, '202', NULL), (6, 0, '203', NULL), (7, 0, '204', NULL);
        INSERT INTO "303" VALUES (4, 5, 32767, 32767, 32767), (32767, 32767, 32767, 32767, 32767), (6, NULL, 32767, 32767, 32767))",
     4,
     0,
     "204",
     {"4|5|32767|32767|32767", "32767|32767|32767|32767|32767", "6|<null>|32767|32767|32767", "7|32767|32767|32767|32767"}},
    {"Mmc717KeepsFurtherRecords",
     717,
     R"(INSERT INTO "717" VALUES ('a', 'b', 'c'), ('x', 'y', 'z'))",
     1,
     1,
     "New",
     {"New|b|c", "x|y|z"}},
};

// KeepFixture already brings the test base class, so only the parameter interface is added here.
class ListEditTest : public KeepFixture, public ::testing::WithParamInterface<ListEdit> {};

TEST_P(ListEditTest, AnEditReachesItsOwnRecordOnly)
{
    const ListEdit &c = GetParam();
    // Each case starts from its own new copy of the file, so nothing saved by one case reaches the
    // next.
    MakeFile(12, QString::fromLatin1(c.sql));
    const QString table = QString::number(c.mmc);
    // Taken after the case's records are in but before the sheet opens, so a write made merely by
    // opening it would show up as a difference too.
    const QStringList before = Dump();
    frmChild *sheet = OpenSheet(c.mmc, 0, c.group);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    // The text goes through the grid's editing instead of SetTextMatrix, and Modified is not set
    // by hand here. A refused edit ends the test, since the comparisons below would then say
    // nothing about saving.
    ASSERT_TRUE(g.SimulateEdit(c.row, c.col, QString::fromLatin1(c.typed)));
    // Cleared after the edit so that the messages checked below come from the save alone.
    scripted().Clear();
    PressSave(sheet);
    const QStringList messages = scripted().MsgBoxTexts();
    EXPECT_EQ(messages.join(QLatin1Char('\n')).toStdString(), "");

    // The query has no ORDER BY and the rows are compared as one text, so a lost, added, changed
    // or reordered record fails the case.
    EXPECT_EQ(Query(QStringLiteral("SELECT * FROM ") + table).join(QLatin1Char('\n')).toStdString(),
              c.after.join(QLatin1Char('\n')).toStdString());
    QStringList others;
    // The table name is looked for after a two-character lead. The colon ends the name, so a table
    // whose name merely begins with the same digits still counts as another table.
    for (const QString &d : TableDifferences(before, Dump()))
        if (!d.mid(2).startsWith(table + QLatin1Char(':')))
            others << d;
    EXPECT_EQ(others.join(QLatin1Char('\n')).toStdString(), "");
}

// The case name becomes part of the test's name, so it must be unique and contain only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Lists, ListEditTest, ::testing::ValuesIn(ListEdits),
                         [](const ::testing::TestParamInfo<ListEdit> &info) { return std::string(info.param.name); });

} // namespace
