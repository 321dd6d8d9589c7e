// The look-up rules: feature names and extra values of the key sheets, timers, destinations,
// address rows, station group columns and the number list.
#include "AfterFixture.h"
#include "support/StoredNull.h"

#include <QComboBox>

namespace {

// Makes single cell edits on a sheet and checks what is left behind: the edited cell, the cells
// that depend on it, the message shown and whether the edit was accepted. SetUp stores the feature
// names that the key sheet tests look up, and each test then lays out its own sheet, fills the
// rows an edit depends on and edits. Popups and message boxes are answered by the test itself, so
// an answer must be queued before the edit that asks for it. Messages pile up until the script is
// cleared, which is why some checks clear first and others read the message at index 1.
class LookupTest : public AfterFixture {
protected:
    void SetUp() override
    {
        AfterFixture::SetUp();
        for (const auto &[id, name] : QList<QPair<int, QString>>{{1, "CALL"},
                                                                 {17, "CAMP"},
                                                                 {73, "PAGE"},
                                                                 {2, "Mixed"},
                                                                 {10, "SPEED"},
                                                                 {39, "PARK"},
                                                                 {23, "LINE"},
                                                                 {11, "SETK"},
                                                                 {400, "SET A"}})
            Feature(id, name);
        // A mask of 37 zeros offers this feature to no model, so even its full name must count as
        // unknown.
        Feature(5, "NOTHERE", QString(37, '0'));
    }
    // The rows are stored under 7223, yet the tests look them up from sheets 722 and 723 alike.
    void Feature(int id, const QString &name, const QString &models = AllModels)
    {
        AddRow(SheetInfoDb, "item_info", {7223, id, name, AllCountries, models, Null, AllVersions});
    }
    // A key sheet of `keys` keys numbered from 1.
    void Keys(qint16 mmc, int keys)
    {
        // One row more than there are keys, because row 0 is the heading; key r therefore sits in
        // row r.
        NewSheet(mmc, keys + 1, 3);
        for (int r = 1; r <= keys; ++r)
            Fill(r, {QString::number(r)});
    }
};

TEST_F(LookupTest, FeatureNames)
{
    Keys(722, 5);
    Fill(1, {"1", "PAGE", "9"});
    Edit(1, 1, "PAGE", "call"); // a complete name, in any letter case
    EXPECT_EQ(T(1, 1), "CALL");
    EXPECT_EQ(T(1, 2), ""); // a new feature drops the old extra value
    EXPECT_EQ(SheetModified, vbTrue);

    struct Case {
        QString typed;
        QStringList offered;
    };
    const QStringList every = {"CALL", "CAMP", "LINE", "Mixed", "PAGE", "PARK", "SETK", "SPEED"};
    // A part of a name narrows the list, while text that matches nothing, including text with a
    // blank or a quote, offers the whole list. "mixed" still opens the popup with its one match,
    // unlike "call" above, which is taken at once. SET A is stored as a feature but is not
    // offered.
    const QList<Case> cases = {{"CA", {"CALL", "CAMP"}}, {"?", every},       {"A B", every},
                               {"O'B", every},           {"notHere", every}, {"mixed", {"Mixed"}}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        WithPopup([&] { Edit(2, 1, "old", k.typed); }, [](frmCellSelection &p) { p.reject(); });
        EXPECT_EQ(popupEntries, k.offered);
        EXPECT_EQ(T(2, 1), "old");
        EXPECT_EQ(CellEditAccepted, vbFalse);
    }
    Fill(2, {"2", "CAMP", "7"});
    WithPopup([&] { Edit(2, 1, "CAMP", "CA"); }, [](frmCellSelection &p) { Pick(p, "CAMP"); });
    EXPECT_EQ(T(2, 1), "CAMP");
    EXPECT_EQ(T(2, 2), "7"); // the same feature keeps its extra value
    EXPECT_EQ(CellEditAccepted, vbTrue);
}

TEST_F(LookupTest, OneKeyPerFeatureUnlessItTakesAnExtraValue)
{
    Keys(723, 4);
    Fill(1, {"1", "CALL"});
    Fill(2, {"2", "CAMP"});
    Fill(3, {"3", "PAGE"});
    struct Case {
        int model;
        QString typed;
        bool accepted;
    };
    // Rows 1 to 3 already hold the three names, so each case is a duplicate. Whether it is allowed
    // depends on the model: PAGE may repeat on model 12 but not on 17, and CALL is refused on 12.
    for (const Case &k :
         QList<Case>{{12, "CALL", false}, {12, "CAMP", true}, {12, "PAGE", true}, {17, "PAGE", false}, {17, "CAMP", true}}) {
        SCOPED_TRACE((QString::number(k.model) + k.typed).toStdString());
        SystemModel = quint8(k.model);
        scripted().Clear();
        Edit(4, 1, "", k.typed);
        EXPECT_EQ(CellEditAccepted, k.accepted ? vbTrue : vbFalse);
        EXPECT_EQ(T(4, 1), k.accepted ? k.typed : "");
        EXPECT_EQ(Message(), k.accepted ? QString() : GetLangText(2038));
        // Row 4 is emptied so that a name accepted in one case, such as PAGE on 12, is not still
        // there when the next one expects a blank cell.
        sheet->grdForm->SetTextMatrix(4, 1, "");
    }
}

TEST_F(LookupTest, ExtraValues)
{
    const QString twoRanges =
        GetLangText(2025) + " 0 " + GetLangText(2026) + " 49 ," + " 500 " + GetLangText(2026) + " 999" + GetLangText(2027);
    struct Case {
        int model;
        QString feature;
        QString typed;
        QString cell;
        QString message;
    };
    // The values sit on the edges of the ranges: 49 and 500 are in, 50 falls in the gap, and 49.5
    // belongs to neither range. The limit of LINE follows the model, so 50 passes on 6 but exceeds
    // the 20 of model 10.
    const QList<Case> cases = {
        {12, "PARK", "49", "49", ""},
        {12, "PARK", "500", "500", ""},
        {12, "PARK", "50", "old", twoRanges},
        {12, "PARK", "49.5", "old", twoRanges},
        {12, "SPEED", "24", "24", ""},
        {12, "SPEED", "25", "old", RangeMessageText(1, 24)},
        {6, "LINE", "50", "50", ""},
        {10, "LINE", "50", "old", RangeMessageText(1, 20)},
        {12, "CALL", "5", "", ""}, // a feature without an extra value
        {12, "", "5", "", ""},
    };
    Keys(722, 24);
    for (const Case &k : cases) {
        SCOPED_TRACE((k.feature + " " + k.typed).toStdString());
        SystemModel = quint8(k.model);
        Fill(3, {"3", k.feature});
        scripted().Clear();
        Edit(3, 2, "old", k.typed);
        EXPECT_EQ(T(3, 2), k.cell);
        EXPECT_EQ(Message(), k.message);
    }
    SystemModel = 12;
    Fill(5, {"5", "SETK", "SET A"});
    Fill(6, {"6", "SETK", ""});
    Edit(6, 2, "", "SET A"); // the same key set twice: the second key is emptied
    EXPECT_EQ(T(6, 1), "");
    EXPECT_EQ(T(6, 2), "");
    EXPECT_EQ(Message(), GetLangText(2038));
    Fill(7, {"7", "SPEED", "4"});
    Fill(8, {"8", "SPEED", ""});
    // Unlike the SETK clash above, a repeated SPEED value costs the key nothing: it keeps its
    // feature and goes back to the old value 2.
    Edit(8, 2, "2", "4");
    EXPECT_EQ(T(8, 1), "SPEED");
    EXPECT_EQ(T(8, 2), "2");
    EXPECT_EQ(CellEditAccepted, vbFalse);
}

TEST_F(LookupTest, TimerRanges)
{
    struct Case {
        int model;
        QString timer;
        QString typed;
        bool accepted;
    };
    // The same timer and value can pass on one model and fail on another, as 75 with 100 does on
    // 10 and 5. Timer 4.5 takes 0 where timer 4 does not, so the timer number must not be cut to a
    // whole one. The last value is too large for a 32-bit integer and must be refused like any
    // other value out of range.
    const QList<Case> cases = {
        {10, "75", "100", true}, {5, "75", "100", false}, {17, "2", "0", false},          {10, "2", "0", true},
        {31, "73", "120", true}, {20, "73", "0", false},  {3, "90", "250", true},         {3, "90", "251", false},
        {3, "4.5", "0", true},   {3, "4", "0", false},    {3, "4", "99999999999", false},
    };
    NewSheet(501, 3, 3);
    for (const Case &k : cases) {
        SCOPED_TRACE((QString::number(k.model) + "/" + k.timer + "/" + k.typed).toStdString());
        SystemModel = quint8(k.model);
        Fill(1, {k.timer});
        Edit(1, 2, "1", k.typed);
        EXPECT_EQ(CellEditAccepted, k.accepted ? vbTrue : vbFalse);
    }
}

TEST_F(LookupTest, Destinations)
{
    Item(607, 6, "Program");
    Item(732, 6, "Program");
    Item(732, 9, "Keyset");
    Item(732, 1, "Single");
    NewSheet(607, 3, 20);
    Fill(1, {"1", "", "", "", "", "", "type", "", "", "", "", "", "", "", "", "15", "16"});
    // The destination is put in capitals and padded to two digits, and its type goes into the
    // column on its left.
    Edit(1, 7, "", "p7");
    EXPECT_EQ(T(1, 7), "P07");
    EXPECT_EQ(T(1, 6), "Program");
    Fill(1, {"1", "", "", "", "", "", "type"});
    // "P" alone does not settle on one destination, so the popup opens; rejecting it must leave
    // both the destination and its type as they were.
    WithPopup([&] { Edit(1, 7, "old", "P"); }, [](frmCellSelection &p) { p.reject(); });
    EXPECT_EQ(popupEntries.size(), 12);
    EXPECT_EQ(T(1, 7), "old");
    EXPECT_EQ(T(1, 6), "type");
    EXPECT_EQ(CellEditAccepted, vbFalse);
    Edit(1, 14, "", "x");
    EXPECT_EQ(T(1, 15), "");
    EXPECT_EQ(T(1, 16), "");
    Edit(1, 2, "", "65");
    EXPECT_EQ(Message(), RangeMessageText(1, 64));

    NewSheet(732, 10, 4);
    Edit(1, 3, "", "c");
    EXPECT_EQ(T(1, 2), "C");
    EXPECT_EQ(T(1, 3), "C");
    // A station number: the type follows the device of its port in the tenant shown.
    LineType(732, {101});
    // One port with two numbers, 201 in the first tenant and 301 in the second. Index 1 of the
    // tenant box selects the second, so only 301 may be found.
    Port(1, 101, "201", "301");
    sheet->cboTenant->addItems({"1", "2"});
    sheet->cboTenant->setCurrentIndex(1);
    Fill(2, {"2", "", "old type"});
    WithPopup([&] { Edit(2, 3, "", "30"); }, [](frmCellSelection &p) { Pick(p, "301"); });
    EXPECT_TRUE(popupEntries.contains("301") && !popupEntries.contains("201")); // the numbers of the tenant shown
    EXPECT_EQ(T(2, 3), "301");
    EXPECT_EQ(T(2, 2), "Keyset");
    Edit(3, 3, "", "301"); // a number of the tenant typed in full needs no popup
    EXPECT_EQ(T(3, 2), "Keyset");

    Fill(5, {"5", "ABC"});
    scripted().Clear();
    Edit(8, 1, "", "ABC");
    EXPECT_EQ(Message(), GetLangText(2038) + GetLangText(2395) + "5");
    scripted().Clear();
    // Yes agrees to cutting the code to four characters; the question comes up during the edit, so
    // the answer is queued first.
    scripted().AnswerMsgBox(ui::vbYes);
    Edit(8, 1, "", "ABCDE");
    EXPECT_EQ(Message(), GetLangText(2392) + " (4) " + GetLangText(2393) + "\r\n" + GetLangText(2394));
    EXPECT_EQ(T(8, 1), "ABCD");
    // The code is unique once cut: "WXYZQ" cut to "WXYZ" clashes with row 6 and is refused.
    Fill(6, {"6", "WXYZ"});
    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbYes);
    Edit(9, 1, "", "WXYZQ");
    // Message 0 is the question about cutting, so the refusal is the second message.
    EXPECT_EQ(Message(1), GetLangText(2038) + GetLangText(2395) + "6");
    EXPECT_EQ(T(9, 1), "");
    EXPECT_EQ(CellEditAccepted, vbFalse);

    NewSheet(733, 3, 21);
    Fill(1, {"1", "", "", "", "", "", "", "", "", "", "", "", "", "old", "P01"});
    // A change in column 13 empties the destination beside it, which was entered for the old
    // value.
    Edit(1, 13, "old", "new");
    EXPECT_EQ(T(1, 14), "");
}

TEST_F(LookupTest, AddressRows)
{
    Rule("AfterEdit", 8451, 1, "44444", {});
    Rule("AfterEdit", 841, 1, QString(12, '4'), {});
    NewSheet(8451, 6, 3);
    // Twelve digits are read as four groups of three and lose their leading zeros: 111 011 001 111
    // becomes 111.11.1.111.
    Edit(1, 1, "", "111011001111");
    EXPECT_EQ(T(1, 1), "111.11.1.111");
    Edit(2, 1, "", "000000000000");
    EXPECT_EQ(T(2, 1), "0.0.0.0");
    Edit(4, 1, "", "abc");
    EXPECT_EQ(T(4, 1), "abc");
    // The first group, 300, is above 255, the most an address part can hold, so the old text
    // returns.
    Edit(3, 1, "old", "300001001001");
    EXPECT_EQ(T(3, 1), "old");

    NewSheet(841, 12, 3);
    // The same entry in row 11 is kept at version 206 and refused at 205, which pins the version
    // where the rule changes.
    ActiveVersion = 206;
    Edit(11, 1, "", "1");
    EXPECT_EQ(T(11, 1), "1");
    ActiveVersion = 205;
    Edit(11, 1, "old", "1");
    EXPECT_EQ(T(11, 1), "old");
}

TEST_F(LookupTest, StationGroupColumns)
{
    for (const auto &[id, text] : QList<QPair<int, QString>>{{0, "Plain"}, {3, "Ring"}, {4, "Hunt"}, {10, "Auto"}})
        Item(6011, qint16(id), text);
    LineType(6010, {8});
    Port(1, 8, "201");
    Port(2, 8, "202");
    NewSheet(6011, 14, 3);
    Fill(3, {"", "Plain", "Plain"});
    // The text is one character over the limit of 11: Yes keeps the first 11, No brings back the
    // old text.
    scripted().AnswerMsgBox(ui::vbYes);
    Edit(2, 1, "old", "123456789012");
    EXPECT_EQ(T(2, 1), "12345678901");
    scripted().AnswerMsgBox(ui::vbNo);
    Edit(2, 1, "old", "123456789012");
    EXPECT_EQ(T(2, 1), "old");
    // Choosing Hunt in row 3 also fills row 4, so one edit changes two cells.
    Edit(3, 1, "Plain", "Hunt");
    EXPECT_EQ(T(4, 1), "Auto");
    Fill(3, {"", "Plain"});
    Edit(5, 1, "", "251");
    EXPECT_EQ(T(5, 1), "");

    // A station may stand only once within a column: 201 in row 12 blocks it in row 9 of column 1,
    // but not in column 2, which is another group.
    sheet->grdForm->SetTextMatrix(12, 1, "201");
    scripted().Clear();
    Edit(9, 1, "", "201");
    EXPECT_EQ(Message(), GetLangText(2038));
    EXPECT_EQ(T(9, 1), "");
    Edit(9, 2, "", "201");
    EXPECT_EQ(CellEditAccepted, vbTrue);
}

TEST_F(LookupTest, NumberList)
{
    AnyRule(7141);
    NewSheet(7141, 8, 7);
    for (int r = 1; r <= 7; ++r)
        Fill(r, {QString::number(r)});
    Fill(1, {"1", "100"});
    Edit(1, 1, "", "100"); // the first row has nothing above it
    EXPECT_EQ(T(1, 1), "100");
    // Row 2 is the first free row, so a number typed in row 6 moves up there and the list keeps no
    // gaps.
    Edit(6, 1, "", "4444");
    EXPECT_EQ(T(2, 1), "4444");
    EXPECT_EQ(T(6, 1), "");
    scripted().Clear();
    Edit(5, 1, "", "100");
    EXPECT_EQ(Message(), GetLangText(2038) + GetLangText(2395) + "1");
    Edit(2, 6, "", "5");
    // The duplicate's message was not cleared and still holds index 0, so the range message is at
    // index 1.
    EXPECT_EQ(Message(1), RangeMessageText(0, 4));
    Edit(2, 6, "", "4");
    EXPECT_EQ(CellEditAccepted, vbTrue);
}

} // namespace
