// "None" where a cell's own list offers it is a setting like the list's other entries: picked after
// another entry was saved, it stays in the cell, the Save stores its code and the sheet opened again
// shows it. A cell whose "none" is an empty cell (the trunk value of 434, a name of 8321, the address
// of 841) is emptied the same way.
#include "KeepFixture.h"

#include "sheet/window/SheetClipboard.h"

namespace {

struct NoneChoice {
    const char *name;
    qint16 mmc;
    const char *sql; // what the file holds besides the template
    int row, col;
    const char *other; // the entry saved first
    const char *none;  // what the sheet shows for no setting
    const char *query; // the record of the setting
    int field;         // and its field
    QString stored;    // after the second Save
};

const NoneChoice NoneChoices[] = {
    {"Mmc414AnswerSignal", 414, R"(INSERT INTO "724" VALUES (40, 7, '701', NULL))", 1, 2, "Polarity reversal", "None",
     R"(SELECT * FROM 414 WHERE port_no = 40)", 1, "0"},
    {"Mmc704DialKeyCode", 704, "", 2, 1, "C", "None", R"(SELECT * FROM 704 WHERE char_no = 0)", 2, "0"},
    {"Mmc834Row19", 834, "", 19, 1, "Dial-up", "None", R"(SELECT * FROM 834)", 21, "0"},
    {"Mmc834Row20", 834, "", 20, 1, "Send", "None", R"(SELECT * FROM 834)", 22, "0"},
    {"Mmc434TrunkValue", 434, R"(INSERT INTO "724" VALUES (40, 7, '701', NULL))", 1, 2, "5", "",
     R"(SELECT * FROM 434 WHERE port_no = 40)", 1, "255"},
    // Texts and addresses whose none is an empty cell, stored as Null.
    {"Mmc8321Name", 8321, "", 1, 1, "Abc", "", R"(SELECT * FROM 8321 WHERE in_out = 0 AND table_no = 0)", 2, "<null>"},
    {"Mmc841Address", 841, "", 21, 2, "10.1.2.3", "", R"(SELECT * FROM 841)", 10, "<null>"},
};

class NoneChoiceTest : public KeepFixture, public ::testing::WithParamInterface<NoneChoice> {};

TEST_P(NoneChoiceTest, NoneAfterAnotherEntryIsSavedAndShownAgain)
{
    const NoneChoice &c = GetParam();
    MakeFile(12, QString::fromLatin1(c.sql));
    const QString none = QString::fromLatin1(c.none);
    frmChild *sheet = OpenSheet(c.mmc);
    ASSERT_NE(sheet, nullptr);
    for (const char *value : {c.other, c.none}) {
        SCOPED_TRACE(value);
        const QString text = value == c.none ? none : QString::fromLatin1(value);
        // Picked from the cell's list (or typed) through its editor.
        EXPECT_TRUE(PasteIntoCell(*sheet->grdForm, c.row, c.col, text));
        EXPECT_EQ(runtime::Trim(sheet->grdForm->TextMatrix(c.row, c.col)), text);
        scripted().Clear();
        PressSave(sheet);
        EXPECT_EQ(scripted().MsgBoxTexts().join(QLatin1Char('\n')).toStdString(), "");
    }
    const QStringList records = Query(QString::fromLatin1(c.query));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().split(QLatin1Char('|')).value(c.field), c.stored);
    sheet->Unload();
    sheet = OpenSheet(c.mmc);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(runtime::Trim(sheet->grdForm->TextMatrix(c.row, c.col)), none);
}

INSTANTIATE_TEST_SUITE_P(Lists, NoneChoiceTest, ::testing::ValuesIn(NoneChoices),
                         [](const ::testing::TestParamInfo<NoneChoice> &info) { return std::string(info.param.name); });

} // namespace
