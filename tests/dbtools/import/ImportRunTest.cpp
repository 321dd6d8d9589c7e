#include "dbtools/import/ImportFixture.h"

#include "sheet/rules/CellRules.h"
#include "shell/common/LangText.h"
#include "support/StoredNull.h"

#include <QRegularExpression>

namespace {

using dbimport::AnswerNo;
using dbimport::AnswerNoToAll;
using dbimport::AnswerYes;
using dbimport::AnswerYesToAll;
using dbimport::NotMapped;

using ImportRunTest = ImportFixture;

} // namespace

// Every MMC of the list has its field rows with a caption from the reference rows; a missing caption
// row would show an empty field.
TEST_F(ImportRunTest, FieldRowsOfEveryMmcHaveCaptionsAndRequiredFields)
{
    struct {
        qint16 mmc;
        int rows;
        QList<int> required; // 1-based field rows
    } const cases[] = {
        {104, 2, {1, 2}}, {404, 2, {1, 2}}, {405, 2, {1, 2}}, {105, 5, {1, 2, 5}}, {705, 4, {1, 4}},
        {707, 2, {1}},    {708, 1, {1}},    {728, 2, {1}},    {714, 12, {1, 2}},
    };
    for (const auto &c : cases) {
        const QList<dbimport::ImportField> fields = dbimport::ImportFields(c.mmc);
        ASSERT_EQ(fields.size(), c.rows) << c.mmc;
        for (int r = 0; r < fields.size(); ++r) {
            EXPECT_FALSE(fields[r].caption.isEmpty()) << "MMC " << c.mmc << " field row " << r + 1;
            EXPECT_EQ(fields[r].required, c.required.contains(r + 1)) << "MMC " << c.mmc << " field row " << r + 1;
        }
    }
    const QList<dbimport::ImportField> did = dbimport::ImportFields(714);
    EXPECT_TRUE(did[1].caption.endsWith(QLatin1Char('1')) && did[6].caption.endsWith(QLatin1Char('6')));
    EXPECT_EQ(did[1].caption.chopped(1), did[6].caption.chopped(1));
    EXPECT_EQ(dbimport::ImportFields(105)[0].caption, GetLangText(8001));
    EXPECT_TRUE(dbimport::ImportFields(100).isEmpty());
}

// MMC 104: the rows of the sheet, each with the reason it is written or passed over.
TEST_F(ImportRunTest, PortTextsAddFillAskAndSkip)
{
    Rows(QStringLiteral("104"), {Row({1, "Old"}), Row({2, " "}), Row({3, "Keep"}), Row({99, "Other"})});
    const FileSnapshot before = Snapshot();
    answers = {AnswerYes};
    const dbimport::ImportResult result = Import(104,
                                                 {
                                                     {" 201 ", "Front desk", "x"}, // new row for port 0
                                                     {"202", "New", ""},           // differs: asked, Yes
                                                     {"203", "Reception d", ""},   // stored blank: filled
                                                     {"204", "Keep", ""},          // same text: overwritten, no question
                                                     {"0201", "Leading zero", ""}, // "0201" is not "201"
                                                     {"301", "Tenant two", ""},    // only tenant 2 has 301
                                                     {"701", "Trunk", ""},         // a trunk: 104 does not serve it
                                                     {"12abc", "Not a number", ""},
                                                     {"", "No key", ""},
                                                     {"999", "Nobody", ""},
                                                 },
                                                 {0, 1});
    ASSERT_TRUE(result.committed) << result.problem.toStdString();
    EXPECT_EQ(asked, QStringList({QStringLiteral("Station : 202")}));
    EXPECT_EQ(
        TableOf(QStringLiteral("104"), QStringLiteral(" ORDER BY port_no")),
        TableRows({Row({0, "Front desk"}), Row({1, "New"}), Row({2, "Reception d"}), Row({3, "Keep"}), Row({99, "Other"})}));
    ExpectOthersUnchanged(before, {QStringLiteral("104")});
}

// The answers: No keeps the row and the next one asks again; All holds for the rest of the run only;
// a stored empty text is filled even after No to all.
TEST_F(ImportRunTest, AnswersHoldForOneRowOrTheRestOfTheRun)
{
    Rows(QStringLiteral("404"), {Row({5, "A"}), Row({6, "B"})});
    const QList<QStringList> sheet{{"701", "X"}, {"702", "Y"}};
    struct {
        std::deque<dbimport::OverwriteAnswer> answers;
        int questions;
        const char *five, *six;
    } const cases[] = {
        {{AnswerNo, AnswerNo}, 2, "A", "B"},
        {{AnswerNo, AnswerYes}, 2, "A", "Y"},
        {{AnswerYesToAll}, 1, "X", "Y"},
        {{AnswerNoToAll}, 1, "A", "B"},
    };
    for (const auto &c : cases) {
        SystemDb.Execute(QStringLiteral("UPDATE 404 SET name = 'A' WHERE port_no = 5"));
        SystemDb.Execute(QStringLiteral("UPDATE 404 SET name = 'B' WHERE port_no = 6"));
        answers = c.answers;
        asked.clear();
        ASSERT_TRUE(Import(404, sheet, {0, 1}).committed);
        EXPECT_EQ(asked.size(), c.questions);
        EXPECT_EQ(TableOf(QStringLiteral("404"), QStringLiteral(" ORDER BY port_no")),
                  TableRows({Row({5, c.five}), Row({6, c.six})}));
    }
    // No to all still fills an empty stored text.
    SystemDb.Execute(QStringLiteral("UPDATE 404 SET name = Null WHERE port_no = 6"));
    answers = {AnswerNoToAll};
    asked.clear();
    ASSERT_TRUE(Import(404, sheet, {0, 1}).committed);
    EXPECT_EQ(TableOf(QStringLiteral("404"), QStringLiteral(" ORDER BY port_no")), TableRows({Row({5, "A"}), Row({6, "Y"})}));
}

// MMC 105: entries per station from table 606, new rows, an unmapped name kept, the line port.
TEST_F(ImportRunTest, StationSpeedDialFollowsBlocksAndLines)
{
    Rows(QStringLiteral("606"), {Row({1, 3}), Row({2, 255})});
    Rows(QStringLiteral("105"), {Row({1, 30, 4, "Stored", 5, "111"})});
    const FileSnapshot before = Snapshot();
    const QList<QStringList> sheet{
        // station, entry, line, number
        {"201", "9", "701", "0123"}, // no 606 row: 0..9, a new row counts 10
        {"201", "10", "", "1"},      // beyond 9
        {"202", "29", "223", "2"},   // three blocks: 0..29; the fixed port 223 on model 12
        {"202", "30", "", "3"},      // beyond 29
        {"202", " 5 ", "202", "4"},  // a station is no line
        {"203", "0", "9", "5"},      // 255 blocks: ten; a line access code is a line
        {"202", "4", "", "111"},     // stored entry, same number: no question; no name column: name kept
    };
    ASSERT_TRUE(Import(105, sheet, {0, 1, NotMapped, 2, 3}).committed);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(TableOf(QStringLiteral("105"), QStringLiteral(" ORDER BY port_no, spd_no")),
              TableRows({
                  Row({0, 10, 9, Null, 5, "0123"}),
                  Row({1, 30, 4, "Stored", 32767, "111"}),
                  Row({1, 30, 5, Null, 32767, "4"}),
                  Row({1, 30, 29, Null, 223, "2"}),
                  Row({2, 10, 0, Null, 300, "5"}),
              }));
    ExpectOthersUnchanged(before, {QStringLiteral("105")});
}

// MMC 705: the list size as its sheet takes it, speed-dial numbers from 500.
TEST_F(ImportRunTest, SystemSpeedDialListSizeAndBounds)
{
    struct {
        QList<QVariantList> blocks; // 606 rows
        const char *inside, *outside;
        int size;
    } const cases[] = {
        {{}, "699", "700", 200},
        {{Row({999, 5})}, "549", "550", 50},
        {{Row({999, 255})}, "699", "700", 200},
        {{Row({999, 0})}, nullptr, "500", 0},
    };
    for (const auto &c : cases) {
        SystemDb.Execute(QStringLiteral("DELETE * FROM 606"));
        SystemDb.Execute(QStringLiteral("DELETE * FROM 705"));
        Rows(QStringLiteral("606"), c.blocks);
        QList<QStringList> sheet{{"499", "Low", "", "1"}, {c.outside, "High", "", "2"}};
        if (c.inside)
            sheet << QStringList{c.inside, "Name of fif", "701", "012345678901234567890123"};
        ASSERT_TRUE(Import(705, sheet, {0, 1, 2, 3}).committed);
        const TableRows expected =
            c.inside ? TableRows{Row({c.size, QString(c.inside).toInt(), 5, "012345678901234567890123", "Name of fif"})}
                     : TableRows{};
        EXPECT_EQ(TableOf(QStringLiteral("705")), expected) << c.size;
    }
    // With stored entries their size counts; an entry without a stored number is overwritten unasked.
    SystemDb.Execute(QStringLiteral("DELETE * FROM 705"));
    Rows(QStringLiteral("705"), {Row({20, 519, 32767, Null, "Kept"}), Row({20, 510, 32767, "555", "Same"})});
    asked.clear();
    answers = {AnswerNo};
    ASSERT_TRUE(Import(705, {{"519", "", "", "7"}, {"520", "", "", "8"}, {"510", "", "", "556"}}, {0, NotMapped, NotMapped, 3})
                    .committed);
    EXPECT_EQ(asked, QStringList({QStringLiteral("Entry : 510")}));
    EXPECT_EQ(TableOf(QStringLiteral("705"), QStringLiteral(" ORDER BY spd_no")),
              TableRows({Row({20, 510, 32767, "555", "Same"}), Row({20, 519, 32767, "7", "Kept"})}));
}

// MMC 707 and 708: codes as their sheets store them, classes, one question per tenant list, the other
// tenant untouched, numbering in code order, and a second import updating instead of adding.
TEST_F(ImportRunTest, CodesOfOneTenant)
{
    Rows(QStringLiteral("707"), {Row({0, 0, "5555", 3}), Row({0, 1, "9999", 1}), Row({1, 1, "1111", 2})});
    const FileSnapshot before = Snapshot();
    const QList<QStringList> sheet{
        {"123", ""},                                        // short: stored whole
        {"1234567890", "1"},                                // ten: its whole width
        {"2000", "30"},      {"2001", " 7 "}, {"2002", ""}, // empty: class 1
        {"abc", "5"},                                       // no number: passed over
    };
    answers = {AnswerYes};
    ASSERT_TRUE(Import(707, sheet, {0, 1}, 1).committed);
    EXPECT_EQ(asked, QStringList({QStringLiteral("<list>")}));
    const TableRows expected{Row({0, 0, "5555", 3}),  Row({0, 1, "123", 0}),  Row({1, 1, "1234567890", 0}),
                             Row({2, 1, "2000", 29}), Row({3, 1, "2001", 6}), Row({4, 1, "2002", 0})};
    EXPECT_EQ(TableOf(QStringLiteral("707"), QStringLiteral(" ORDER BY tenant_no, entry_no")), expected);
    ExpectOthersUnchanged(before, {QStringLiteral("707")});

    // Again, answering No: the codes are found, nothing is added.
    answers = {AnswerNo};
    ASSERT_TRUE(Import(707, sheet, {0, 1}, 1).committed);
    EXPECT_EQ(TableOf(QStringLiteral("707"), QStringLiteral(" ORDER BY tenant_no, entry_no")), expected);

    ASSERT_TRUE(Import(708, {{"123456789012"}, {"12"}, {"3"}}, {0}).committed);
    EXPECT_EQ(TableOf(QStringLiteral("708"), QStringLiteral(" ORDER BY entry_no")),
              TableRows({Row({0, 0, "12"}), Row({1, 0, "123456789012"}), Row({2, 0, "3"})}));
}

// More entries than the model's list takes stop the run; nothing is written.
TEST_F(ImportRunTest, TooManyEntriesChangeNothing)
{
    Rows(QStringLiteral("707"), {Row({0, 0, "4444", 0})});
    QList<QStringList> sheet;
    for (int i = 0; i < 250; ++i)
        sheet << QStringList{QString::number(5000 + i)};
    const FileSnapshot before = Snapshot();
    answers = {AnswerNo};
    const dbimport::ImportResult result = Import(707, sheet, {0, NotMapped});
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(
        dbimport::ImportFailureText(result, lastRequest),
        QStringLiteral("The list of MMC 707 takes 250 entries; after the import it would hold 251.\nNothing was imported: the "
                       "tables are as they were."));
    ExpectOthersUnchanged(before, {});
    answers = {AnswerYes}; // 250 fit once the stored code is gone
    EXPECT_TRUE(Import(707, sheet, {0, NotMapped}).committed);
    EXPECT_EQ(TableOf(QStringLiteral("707")).size(), 250);
}

// MMC 714: kinds and values as the DID sheet stores them, the other fields, keys.
TEST_F(ImportRunTest, DidTranslationStoresWhatTheSheetStores)
{
    Rows(QStringLiteral("714"), {Row({0, 0, 1, "777", 32767, 1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 1, 0, "Tenant one", 10, 1})});
    const FileSnapshot before = Snapshot();
    // key, dest 1-6, name, ring plan, separate destination, digits to delete, call count
    const QList<QStringList> sheet{
        {"*12#", "500", "800", "b", "d", "301", "9", "Name longer", "distinct ring", "TONE", " 12 ", ""},
        {"12A4", "201", "", "", "", "", "", "", "", "", "", ""},                 // not a DID key
        {"12 34", "201", "", "", "", "", "", "", "", "", "", ""},                // inner blank
        {"1234567890123456", "402", "", "", "", "", "", "", "", "401", "", "7"}, // sixteen: the whole width
    };
    answers = {AnswerNo}; // tenant 2 has no list: no question
    ASSERT_TRUE(Import(714, sheet, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1).committed);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(
        TableOf(QStringLiteral("714"), QStringLiteral(" ORDER BY tenant_no, entry_no")),
        TableRows({
            before.value(QStringLiteral("714")).first(),
            // model 12: station group 190 - 182 = 8, trunk group 210 - 202 = 8
            Row({0, 1, 12, "*12#", 2000, 8, 8, 32767, 32767, 0, 300, 2, 3, 4, 8, 1, 5, 1, "Name longer", 10, 1}),
            Row({1, 1, 0, "1234567890123456", 400, 401, 32767, 32767, 32767, 32767, 32767, 10, 0, 0, 0, 0, 0, 0, Null, 7, 1}),
        }));
    ExpectOthersUnchanged(before, {QStringLiteral("714")});

    // The same key again, with No: the entry is updated, not added.
    answers = {AnswerNo};
    ASSERT_TRUE(Import(714, {{"1234567890123456", "301"}}, {0, 1}, 1).committed);
    const TableRows after = TableOf(QStringLiteral("714"), QStringLiteral(" WHERE tenant_no = 1 ORDER BY entry_no"));
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[1].mid(3, 4), Row({"1234567890123456", 400, 0, 32767}));
    EXPECT_EQ(after[1][11], 1); // a station: kind 1
}

// Values the sheets would refuse stop the run at their cell; the file stays as it was.
TEST_F(ImportRunTest, RefusedValuesNameTheCellAndChangeNothing)
{
    Rows(QStringLiteral("714"), {Row({0, 0, 1, "777", 32767, 1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 1, 0, "Tenant one", 10, 1})});
    Rows(QStringLiteral("606"), {Row({1, 30})});
    Rows(QStringLiteral("104"), {Row({0, "Before"})});
    Rows(QStringLiteral("105"), {Row({0, 10, 0, "Stored", 32767, "0123"})});
    Rows(QStringLiteral("707"), {Row({0, 0, "5555", 3})});
    struct {
        qint16 mmc;
        QList<QStringList> sheet;
        QList<int> columns;
        int row, column;
    } const cases[] = {
        // a destination no port carries in the tenant
        {714, {{"100", "201"}, {"101", "201"}, {"102", "555"}}, {0, 1}, 3, 2},
        // a ring plan that is no choice of the column
        {714, {{"100", "201", "Station"}}, {0, 1, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, 2}, 1, 3},
        // digits to delete outside 0..254
        {714,
         {{"100", "201", "", "300"}},
         {0, 1, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, 3},
         1,
         4},
        // a line number no port carries
        {105, {{"201", "1", "", "", "0"}, {"201", "2", "", "'; DROP TABLE 104 --", "0"}}, {0, 1, 2, 3, 4}, 2, 4},
        // 30 blocks give 300 entries: more than the table's count field holds
        {105, {{"201", "1", "", "", "0"}, {"202", "1", "", "", "0"}}, {0, 1, 2, 3, 4}, 2, 0},
        // texts and codes longer than their field, or with a character the code page lacks: refused
        // whole, as typing refuses them, never cut
        {104, {{"202", "Front"}, {"201", "Reception desk"}}, {0, 1}, 2, 2},
        {104, {{"201", "\uD55C\uAD6D"}}, {0, 1}, 1, 2},
        {105, {{"201", "1", "Name of twelve", "", "0"}}, {0, 1, 2, 3, 4}, 1, 3},
        {705, {{"500", "", "", "0123456789012345678901234"}}, {0, 1, 2, 3}, 1, 4},
        {707, {{"12345678901"}}, {0, NotMapped}, 1, 1},
        {708, {{"1234567890123"}}, {0}, 1, 1},
        {714, {{"12345678901234567", "201"}}, {0, 1}, 1, 1},
        {714, {{"100", "201", "", "", "", "", "", "Twelve bytes"}}, {0, 1, 2, 3, 4, 5, 6, 7}, 1, 8},
        {728, {{"123456789012345", ""}}, {0, 1}, 1, 1},
        {728, {{"5", "Seventeen letters"}}, {0, 1}, 1, 2},
        // a number column holding other than a whole number of its range, read as a key cell is read:
        // the speed-dial number of 105 (the stored entry 0 of station 201 stays), the class of 707,
        // the digits to delete and the call count of 714
        {105, {{"201", "1", "", "", "0"}, {"201", "abc", "", "", "0"}}, {0, 1, 2, 3, 4}, 2, 2},
        {105, {{"201", "", "", "", "0"}}, {0, 1, 2, 3, 4}, 1, 2},
        {105, {{"201", "5x", "", "", "0"}}, {0, 1, 2, 3, 4}, 1, 2},
        {105, {{"201", "1.5", "", "", "0"}}, {0, 1, 2, 3, 4}, 1, 2},
        {707, {{"1234", "1"}, {"2345", "abc"}}, {0, 1}, 2, 2},
        {707, {{"1234", "31"}}, {0, 1}, 1, 2},
        {707, {{"1234", "0"}}, {0, 1}, 1, 2},
        {707, {{"1234", "2.5"}}, {0, 1}, 1, 2},
        {714,
         {{"100", "201", "abc"}},
         {0, 1, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, 2},
         1,
         3},
        {714,
         {{"100", "201", "2x"}},
         {0, 1, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, 2},
         1,
         3},
        {714,
         {{"100", "201", "", "x"}},
         {0, 1, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, 2, 3},
         1,
         4},
        {714,
         {{"100", "201", "", "12abc"}},
         {0, 1, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, 2, 3},
         1,
         4},
        {714,
         {{"100", "201", "", "-1"}},
         {0, 1, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, NotMapped, 2, 3},
         1,
         4},
    };
    for (const auto &c : cases) {
        const FileSnapshot before = Snapshot();
        answers = {AnswerYes};
        const dbimport::ImportResult result = Import(c.mmc, c.sheet, c.columns);
        EXPECT_FALSE(result.committed) << c.mmc << " row " << c.row;
        EXPECT_EQ(result.sheetRow, c.row) << result.problem.toStdString();
        EXPECT_EQ(result.column, c.column) << result.problem.toStdString();
        // The worksheet cell as the spreadsheet names it: preview row 1 is worksheet row 2 (A2:...).
        const QString where = c.column > 0 ? QStringLiteral("cell %1%2:").arg(QChar(u'A' + c.column - 1)).arg(c.row + 1)
                                           : QStringLiteral("row %1:").arg(c.row + 1);
        EXPECT_TRUE(dbimport::ImportFailureText(result, lastRequest).startsWith(QStringLiteral("Worksheet \"Names\", ") + where))
            << dbimport::ImportFailureText(result, lastRequest).toStdString();
        ExpectOthersUnchanged(before, {});
    }
}

// A number to dial (105, 705) and the trunk's telephone number (405) take what the cell of their sheet
// takes typed: 105 digits and its dial characters, 705 digits, # and *, 405 any text. Anything else
// (a spreadsheet's date, an exponent, a sign, a fraction, an error text) is refused by its cell,
// saying what the cell takes; nothing is written.
TEST_F(ImportRunTest, ADialNumberTakesWhatItsSheetsCellTakes)
{
    Rows(QStringLiteral("105"), {Row({0, 10, 0, "Stored", 32767, "0123"})});
    const QString dial105 = QStringLiteral("digits and # * P F C p f c [ ]");
    for (const char *number : {"#N/A", "2026-12-15", "1e3", "0x1F", "-1", "12.5"}) {
        const FileSnapshot before = Snapshot();
        const dbimport::ImportResult result =
            Import(105, {{"201", "1", "", "", "555"}, {"202", "1", "", "", number}}, {0, 1, 2, 3, 4});
        EXPECT_FALSE(result.committed) << number;
        const QString text = QString::fromLatin1(number);
        const qsizetype bad = text.indexOf(QRegularExpression(QStringLiteral("[^0-9#*PFCpfc\\[\\]]")));
        EXPECT_EQ(
            dbimport::ImportFailureText(result, lastRequest),
            QStringLiteral("Worksheet \"Names\", cell E3: \"%1\" holds \"%2\", which this column's cell on the sheet of MMC 105 "
                           "does not take: it takes %3.\nNothing was imported: the tables are as they were.")
                .arg(text, text.at(bad), dial105));
        ExpectOthersUnchanged(before, {});
    }
    const FileSnapshot before705 = Snapshot();
    const dbimport::ImportResult refused705 = Import(705, {{"500", "", "", "12P"}}, {0, 1, 2, 3});
    EXPECT_FALSE(refused705.committed);
    EXPECT_TRUE(
        dbimport::ImportFailureText(refused705, lastRequest)
            .startsWith(QStringLiteral("Worksheet \"Names\", cell D2: \"12P\" holds \"P\", which this column's cell on the "
                                       "sheet of MMC 705 does not take: it takes digits, # and *.")))
        << dbimport::ImportFailureText(refused705, lastRequest).toStdString();
    ExpectOthersUnchanged(before705, {});

    // What the cells take is written; the prompt names station and entry on lines of their own.
    answers = {AnswerYes};
    ASSERT_TRUE(Import(105, {{"201", "0", "", "", "*12#P[3]F"}}, {0, 1, 2, 3, 4}).committed);
    EXPECT_EQ(asked, QStringList({GetLangText(8001) + QStringLiteral(" : 201\nEntry : 0")}));
    ASSERT_TRUE(Import(705, {{"500", "", "", "*#0"}}, {0, 1, 2, 3}).committed);
    ASSERT_TRUE(Import(405, {{"701", "#N/A 12.5"}}, {0, 1}).committed);
    EXPECT_EQ(TableOf(QStringLiteral("105")), TableRows({Row({0, 10, 0, Null, 32767, "*12#P[3]F"})}));
    EXPECT_EQ(TableOf(QStringLiteral("705")).value(0).value(3), QStringLiteral("*#0"));
    EXPECT_EQ(TableOf(QStringLiteral("405")), TableRows({Row({5, "#N/A 12.5"})}));
}

// A cell whose text went on past what any cell of the sheets takes (the preview holds its beginning)
// is refused wherever a field takes it, naming the cell, never stored cut; as a key it is no key.
TEST_F(ImportRunTest, ATextLongerThanAnyCellTakesIsRefusedWhereAFieldTakesIt)
{
    const QString cut = QStringLiteral("Front desk of the main b") + QChar(0x2026);
    cutCells = {{1, 1}, {2, 0}};
    const FileSnapshot before = Snapshot();
    const dbimport::ImportResult result = Import(104, {{"201", "Desk"}, {"202", cut}, {cut, "Kitchen"}}, {0, 1});
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(dbimport::ImportFailureText(result, lastRequest),
              QStringLiteral("Worksheet \"Names\", cell B3: \"Front desk of the main b%1\" goes on: the workbook's cell holds "
                             "more than any cell of the sheet of MMC 104 takes.\nNothing was imported: the tables are as they "
                             "were.")
                  .arg(QChar(0x2026)));
    ExpectOthersUnchanged(before, {});
    cutCells = {{1, 0}};
    const dbimport::ImportResult keyed = Import(104, {{"201", "Desk"}, {cut, "Kitchen"}}, {0, 1});
    ASSERT_TRUE(keyed.committed) << keyed.problem.toStdString();
    EXPECT_EQ(keyed.skipped.size(), 1);
}

// A cell that holds an error value of the workbook (a formula that failed) is refused wherever a field
// takes it, a key or a text any sheet cell would take; in a column no field takes it is not read.
TEST_F(ImportRunTest, AnErrorValueIsRefusedWhereAFieldTakesIt)
{
    const QList<QStringList> sheet{{"701", "City", "#N/A"}, {"702", "#N/A", ""}};
    errorCells = {{0, 2}};
    ASSERT_TRUE(Import(404, sheet, {0, 1}).committed) << "column 3 is not read";
    errorCells = {{0, 2}, {1, 1}};
    const FileSnapshot before = Snapshot();
    for (const QList<int> &columns : {QList<int>{0, 2}, QList<int>{1, 0}}) {
        const dbimport::ImportResult result = Import(405, sheet, columns);
        EXPECT_FALSE(result.committed);
        EXPECT_TRUE(
            dbimport::ImportFailureText(result, lastRequest)
                .contains(QStringLiteral(": \"#N/A\" is an error value of the workbook (a formula that failed), not a value.")))
            << dbimport::ImportFailureText(result, lastRequest).toStdString();
        ExpectOthersUnchanged(before, {});
    }
}

// The end message says how many of the rows written changed what the file held (a row rewritten with
// its stored values is written, not changed), and how many entries of a replaced list went.
TEST_F(ImportRunTest, TheEndMessageCountsWhatChanged)
{
    Rows(QStringLiteral("104"), {Row({0, "Front desk"}), Row({1, "Kitchen"})});
    Rows(QStringLiteral("707"), {Row({0, 0, "1111", 0}), Row({1, 0, "2222", 4})});
    const QString finished = GetLangText(2181) + QLatin1Char('\n');
    struct {
        qint16 mmc;
        QList<QStringList> sheet;
        std::deque<dbimport::OverwriteAnswer> answers;
        QString text;
    } const runs[] = {
        {104, {{"201", "Front desk"}, {"202", "Lobby"}, {"203", "Stock"}}, {AnswerYes}, finished + "3 rows written (2 changed)."},
        {104,
         {{"201", "Front desk"}, {"202", "Lobby"}, {"203", "Stock"}, {"", ""}},
         {},
         finished + "3 rows written (none changed), "
                    "1 row skipped:\n- 1 row: the key cell is empty or not a number (A5)"},
        // the list replaced: 1111 written as it was, 3333 new, 2222 gone
        {707,
         {{"1111", ""}, {"3333", "2"}},
         {AnswerYes},
         finished + "2 rows written (1 changed).\n"
                    "1 entry of the stored list that the workbook does not hold was removed, as answered."},
        {707, {{"1111", "1"}, {"3333", "2"}}, {AnswerNo}, finished + "2 rows written (none changed)."},
    };
    for (const auto &r : runs) {
        answers = r.answers;
        const dbimport::ImportResult result = Import(r.mmc, r.sheet, {0, 1});
        ASSERT_TRUE(result.committed) << result.problem.toStdString();
        EXPECT_EQ(dbimport::ImportEndText(result, lastRequest).toStdString(), r.text.toStdString());
    }
    EXPECT_EQ(TableOf(QStringLiteral("707"), QStringLiteral(" ORDER BY entry_no")),
              TableRows({Row({0, 0, "1111", 0}), Row({1, 0, "3333", 1})}));
}

// A text that comes back from a workbook trimmed (the sheets and the export show texts trimmed) keeps
// the stored one with its blanks: nothing changes, and the end message says so.
TEST_F(ImportRunTest, ATextEqualButForBlanksAroundItKeepsTheStoredOne)
{
    Rows(QStringLiteral("104"), {Row({0, " Pad "})});
    Rows(QStringLiteral("105"), {Row({0, 10, 0, " Home ", 32767, " 0123 "})});
    Rows(QStringLiteral("728"), {Row({0, "41", "Forty-one "})});
    const FileSnapshot before = Snapshot();
    answers = {AnswerNo};
    for (const dbimport::ImportResult &result :
         {Import(104, {{"201", "Pad"}}, {0, 1}), Import(105, {{"201", "0", "Home", "", "0123"}}, {0, 1, 2, 3, 4}),
          Import(728, {{"41", "Forty-one"}}, {0, 1})}) {
        ASSERT_TRUE(result.committed) << result.problem.toStdString();
        EXPECT_EQ(result.changed, 0);
    }
    EXPECT_TRUE(asked.size() == 1 && asked[0] == QStringLiteral("<list>")) << asked.join(QLatin1Char('|')).toStdString();
    ExpectOthersUnchanged(before, {});
}

// MMC 728: numeric keys, one question for the whole list, numbering in text order.
TEST_F(ImportRunTest, ClipTranslationKeysAndOrder)
{
    Rows(QStringLiteral("728"), {Row({0, "55", "Old"})});
    const FileSnapshot before = Snapshot();
    answers = {AnswerYes};
    ASSERT_TRUE(
        Import(728, {{" 2 ", "Two"}, {"10", "Ten and a very l"}, {"abc", "Letters"}, {"12345678901234", ""}}, {0, 1}).committed);
    EXPECT_EQ(asked, QStringList({QStringLiteral("<list>")}));
    EXPECT_EQ(TableOf(QStringLiteral("728"), QStringLiteral(" ORDER BY entry_no")),
              TableRows({Row({0, "10", "Ten and a very l"}), Row({1, "12345678901234", Null}), Row({2, "2", "Two"})}));
    ExpectOthersUnchanged(before, {QStringLiteral("728")});
}

// Every cell a field takes holds what the cell of the MMC's sheet that the field fills takes typed,
// one rule for the keys, the numbers, the lines and the numbers to dial of every sheet the import
// fills. The fields are those of each MMC's field map (ImportFields, with the sheet column each
// fills) whose sheet column takes less than any text (its KeyPressEdit rule; a column the sheet shows
// and the user does not type takes the digits it shows): "1e3", "1E2", "+3" and "3.0" are refused
// naming the cell, nothing written (707 and 708 stored "1e3" as 1000 and "1E2" as 100 while 728
// refused them). Digits are kept as they stand ("0012").
TEST_F(ImportRunTest, EveryKeyAndNumberCellTakesWhatItsSheetsCellTakes)
{
    // A row of each MMC that it writes, a cell for each of its fields.
    const QHash<qint16, QStringList> rows = {
        {104, {"201", "Desk"}},
        {404, {"701", "City"}},
        {405, {"701", "5551234"}},
        {105, {"201", "1", "Name", "", "123"}},
        {705, {"500", "Name", "", "123"}},
        {707, {"1234", "2"}},
        {708, {"1234"}},
        {714, {"100", "201", "", "", "", "", "", "", "", "", "3", "4"}},
        {728, {"5", "Name"}},
    };
    const auto mapOf = [](const QList<dbimport::ImportField> &fields, int tested) {
        QList<int> columns;
        for (int f = 0; f < fields.size(); ++f)
            columns << (fields[f].required || f == tested ? f : NotMapped);
        return columns;
    };
    for (const qint16 mmc : dbimport::ImportMmcs()) {
        const QList<dbimport::ImportField> fields = dbimport::ImportFields(mmc);
        ASSERT_EQ(rows.value(mmc).size(), fields.size()) << mmc;
        for (int field = 0; field < fields.size(); ++field) {
            if (KeyRuleKind(mmc, 1, fields[field].sheetCol) == 1)
                continue; // any text: a name, a ring plan
            answers = {AnswerYes};
            ASSERT_TRUE(Import(mmc, {rows.value(mmc)}, mapOf(fields, field)).committed)
                << mmc << " field " << field << " refused its own row: " << lastRequest.captions.value(field).toStdString();
            for (const char *value : {"1e3", "1E2", "+3", "3.0"}) {
                SCOPED_TRACE(std::to_string(mmc) + " field " + std::to_string(field) + " " + value);
                QStringList row = rows.value(mmc);
                row[field] = QLatin1String(value);
                const FileSnapshot before = Snapshot();
                answers = {AnswerYes};
                const dbimport::ImportResult result = Import(mmc, {row}, mapOf(fields, field));
                EXPECT_FALSE(result.committed);
                EXPECT_EQ(result.column, field + 1) << result.problem.toStdString();
                ExpectOthersUnchanged(before, {});
            }
        }
    }

    answers = {AnswerYes};
    for (const qint16 mmc : {707, 708, 728}) {
        ASSERT_TRUE(Import(mmc, {{"3", "A"}, {" 0012 ", "E"}}, {0, NotMapped}).committed) << mmc;
        EXPECT_EQ(TableOf(QString::number(mmc), QStringLiteral(" ORDER BY entry_no")).value(0).value(mmc == 728 ? 1 : 2),
                  QStringLiteral("0012"))
            << mmc;
    }
}
