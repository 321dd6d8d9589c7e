// The frame of the MMC 830 group: which models give MMC 830 and 8301 rows at all, the question of a
// save on line, numbers without a sheet, and the conversions every sheet's saver shares.
#include "Mmc830Fixture.h"
#include "support/StoredNull.h"

#include "mmc/common/RecordRewrite.h"
#include "platform/ui/ScriptedService.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/LangText.h"

#include <gtest/gtest.h>

namespace {

class Mmc830Frame : public Mmc830Fixture {
protected:
    // The cards, and a record of 830 and one of 8301 with an address each and `flag` in the flag field.
    void AddAddressRecords(int flag)
    {
        AddCards();
        QVariantList addresses = Record(17, {192, 168, 0, 10, 255, 255, Null, 0});
        addresses[16] = flag;
        Add("830", addresses);
        QVariantList lan = Record(22, {10, 0, 0, 5});
        lan[16] = flag;
        Add("8301", lan);
    }
};

TEST_F(Mmc830Frame, TheModelAndTheCardTableDecideWhetherTheAddressSheetsHaveRows)
{
    struct Case {
        int model;
        bool card41; // table 999 holds a card 41
        bool record; // the MMC's table holds a record
        bool rows;   // the sheet shows data rows
        bool saveEnabled;
    };
    const QList<Case> cases = {
        {13, false, false, true, true},  // every card of the model counts
        {10, true, true, false, false},  // models 9 to 12: no such settings, nothing can be saved
        {3, false, false, false, false}, // models 1 to 8 look for a card 41
        {3, true, false, true, true},    {20, false, false, false, false}, // other models read the MMC's own table
        {20, false, true, true, true},
    };
    for (const qint16 mmc : {qint16(830), qint16(8301)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("MMC %1, model %2").arg(mmc).arg(c.model).toStdString());
            SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
            SystemDb.Execute(QStringLiteral("DELETE FROM ") + QString::number(mmc));
            SystemModel = qint16(c.model);
            Add("999", {0, 2, c.card41 ? 41 : 31});
            if (c.record)
                Add(QString::number(mmc), Values(4, 10));
            scripted().Clear();
            frmChild *sheet = Open(mmc);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(Grid().Rows() > Grid().FixedRows(), c.rows);
            EXPECT_EQ(sheet->ButtonEnabled(FnSave), c.saveEnabled);
            EXPECT_EQ(scripted().MsgBoxTexts(), c.rows ? QStringList() : QStringList{GetLangText(mmc830::NoDataText)})
                << "one message, the framework's";
        }
    }
}

TEST_F(Mmc830Frame, OnLineTheAddressSheetsAskBeforeWritingAndYesClosesTheLinkAfterSending)
{
    AddCards();
    struct Case {
        qint16 online;
        int answer; // 0: not asked
        QString flag;
        qint16 disconnect;
    };
    const QList<Case> cases = {
        {vbFalse, 0, "0", vbFalse},
        {vbTrue, ui::vbYes, "1", vbTrue},
        {vbTrue, ui::vbNo, "0", vbFalse},
    };
    for (const qint16 mmc : {qint16(830), qint16(8301)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("MMC %1, online %2").arg(mmc).arg(c.online).toStdString());
            ASSERT_NE(Open(mmc), nullptr);
            const QString part = QString::number(10 + int(&c - cases.data())); // each save changes the address
            Grid().SetTextMatrix(1, 1, mmc == 830 ? part : QStringLiteral("10.0.0.") + part);
            DisconnectAfterUpload = vbTrue; // left from an earlier save
            OnlineFlag = c.online;
            scripted().Clear();
            if (c.answer)
                scripted().AnswerMsgBox(c.answer);
            ASSERT_TRUE(Save(mmc).Done) << Problems();
            OnlineFlag = vbFalse;
            EXPECT_EQ(scripted().MsgBoxTexts(), c.answer ? QStringList{GetLangText(2330)} : QStringList());
            EXPECT_EQ(Fields(QStringLiteral("SELECT * FROM ") + QString::number(mmc)).value(16), c.flag);
            EXPECT_EQ(DisconnectAfterUpload, c.disconnect);
        }
    }
}

// A Save with no cell changed writes nothing, not even the flag: a 2 stored by the system stays, and on
// line nothing is asked (there is nothing to send that would change the address).
TEST_F(Mmc830Frame, AnUntouchedAddressSheetWritesNothingAndAsksNothing)
{
    AddAddressRecords(2);
    for (const qint16 mmc : {qint16(830), qint16(8301)}) {
        for (const qint16 online : {vbFalse, vbTrue}) {
            SCOPED_TRACE(QStringLiteral("MMC %1, online %2").arg(mmc).arg(online).toStdString());
            const QStringList before = Tables({"830", "8301"});
            ASSERT_EQ(Fields(QStringLiteral("SELECT * FROM ") + QString::number(mmc)).value(16), "2");
            ASSERT_NE(Open(mmc), nullptr);
            DisconnectAfterUpload = vbTrue; // left from an earlier save
            OnlineFlag = online;
            scripted().Clear();
            ASSERT_TRUE(Save(mmc).Done) << Problems();
            OnlineFlag = vbFalse;
            EXPECT_EQ(scripted().MsgBoxTexts(), QStringList());
            EXPECT_EQ(Tables({"830", "8301"}), before);
            EXPECT_EQ(DisconnectAfterUpload, vbFalse);
        }
    }
}

// Off line nothing is asked, so nothing answers for the flag, which no cell shows: a changed address
// is saved and the flag keeps the system's 255.
TEST_F(Mmc830Frame, OffLineAChangedAddressSheetKeepsTheFlag)
{
    AddAddressRecords(255);
    for (const qint16 mmc : {qint16(830), qint16(8301)}) {
        SCOPED_TRACE(QStringLiteral("MMC %1").arg(mmc).toStdString());
        ASSERT_NE(Open(mmc), nullptr);
        Grid().SetTextMatrix(1, 1, mmc == 830 ? QStringLiteral("11") : QStringLiteral("11.0.0.5"));
        OnlineFlag = vbFalse;
        scripted().Clear();
        ASSERT_TRUE(Save(mmc).Done) << Problems();
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList());
        const QStringList fields = Fields(QStringLiteral("SELECT * FROM ") + QString::number(mmc));
        EXPECT_EQ(fields.value(0), "11");
        EXPECT_EQ(fields.value(16), "255");
    }
}

TEST_F(Mmc830Frame, NumbersWithoutASheetOfTheGroupDoNothing)
{
    AddCards();
    Add("830", Values(17, 7));
    const QStringList before = Tables({"830", "8301", "831", "836"});
    ASSERT_NE(Open(830), nullptr);
    const QString cell = Grid().TextMatrix(1, 1);
    for (qint16 mmc : {qint16(8300), qint16(8376), qint16(8369)}) {
        SheetGroupOf(830).Load(SheetArgs{mmc});
        SheetGroupOf(830).Save(SheetArgs{mmc});
    }
    EXPECT_EQ(Grid().TextMatrix(1, 1), cell);
    EXPECT_EQ(Tables({"830", "8301", "831", "836"}), before);
}

// ---------------------------------------------------------------- the cell conversions

struct Conversion {
    const char *what;
    mmc830::Cell cell;
    QString text;
    std::optional<QVariantList> values; // nothing: refused
};

TEST_F(Mmc830Frame, ACellTextBecomesItsFieldsOrIsRefusedWithAMessage)
{
    using namespace mmc830;
    AddCards();
    ASSERT_NE(Open(8311), nullptr);
    dao::Recordset items = OpenItemRows(8311);
    dao::Recordset defaults = OpenDefaultRows(8311);
    const CellContext cx{Grid(), items, defaults, 0, false};
    Cell version;
    version.kind = Kind::Version;
    Cell noDefault = NumberCell(1, 14, NotSet::Byte, Fill::None(), Fill::DefaultOf(99));
    Cell text8 = TextCell(1, 2, 8);
    const QVariant null;
    const QList<Conversion> cases = {
        {"number", NumberCell(1, 14), "12", QVariantList{12}},
        {"number above its range", NumberCell(1, 14, NotSet::Byte, {}, {}, 0, 254), "255", std::nullopt},
        {"number with a sign", NumberCell(1, 14), "-1", std::nullopt},
        {"number with a letter", NumberCell(1, 14), "1a", std::nullopt},
        {"empty number stores its empty value", NumberCell(1, 14, NotSet::Byte, {}, Fill::Value(255)), "", QVariantList{255}},
        {"empty without a default row", noDefault, "", std::nullopt},
        {"address", AddressCell(1, 2), "10.0.0.254", QVariantList{10, 0, 0, 254}},
        {"address of three parts", AddressCell(1, 2), "10.0.5", std::nullopt},
        {"address part above 255", AddressCell(1, 2), "1.2.3.256", std::nullopt},
        {"emptied address", AddressCell(1, 2), "", QVariantList{null, null, null, null}},
        {"item of the list", CodeCell(1, 17, 10, 10), Item(8311, 12), QVariantList{2}},
        {"item of another list", CodeCell(1, 17, 10, 10), Item(8311, 1), std::nullopt},
        {"unknown text", CodeCell(1, 16, 0, 10), "Warp speed", std::nullopt},
        {"empty item cell stores its first code", CodeCell(1, 16, 0, 10, NotSet::Byte, Fill::ItemOf(0)), "", QVariantList{0}},
        {"version", version, "V2.1", QVariantList{33}},
        {"version, minor of two digits", version, "V1.12", QVariantList{28}},
        {"version beyond a nibble", version, "V16.0", std::nullopt},
        {"version without its V", version, "2.1", std::nullopt},
        {"text of eight bytes", text8, "ABCDEFGH", QVariantList{"ABCDEFGH"}},
        {"text longer than its field", text8, "ABCDEFGHI", std::nullopt},
    };
    for (const Conversion &c : cases) {
        SCOPED_TRACE(c.what);
        Grid().SetTextMatrix(1, 5, c.text);
        SaveContext save;
        const auto values = ValueOf(cx, c.cell, 1, 5);
        EXPECT_EQ(values.has_value(), c.values.has_value());
        EXPECT_EQ(save.Failed(), !c.values.has_value()) << "a refusal fails the save with a message";
        if (values && c.values) {
            for (int i = 0; i < c.values->size(); ++i)
                EXPECT_TRUE(records::SameValue(values->value(i), c.values->at(i))) << i;
        }
    }
    items.Close();
    defaults.Close();
}

} // namespace
