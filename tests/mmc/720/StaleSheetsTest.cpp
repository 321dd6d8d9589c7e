// Two key sheets open at once: a key set's Save (MMC 723) gives its keys to the stations, whose sheet
// (MMC 722) then shows what the file holds when the user comes back to it, and never writes its old
// view over them; and the key set's Save asks before it replaces keys a station holds of its own.
#include "Mmc720Fixture.h"

#include "support/TableDump.h"

#include <QApplication>

namespace {

class StaleKeySheetsTest : public Mmc720Test {
protected:
    void SetUp() override
    {
        Mmc720Test::SetUp();
        SystemDb.BeginTrans();
        Port(0, 0, "201");
        Port(4, 0, "205");
        Port(6, 49, "207");
        // Key set 0 (24 keys, the type of 201 and 205): key 1 = station 205; both stations hold its copy.
        AddFileRow(QStringLiteral("723"), {0, 0, 4, 17});
        KeyOf(0, 0, 17, 4);
        KeyOf(4, 0, 17, 4);
        SystemDb.CommitTrans();
    }
    static void KeyOf(int port, int key, const QVariant &code, const QVariant &value)
    {
        AddFileRow(QStringLiteral("722"), {port, key, code, value});
    }
    static QStringList StationKeys(int port)
    {
        return Rows(QStringLiteral("SELECT * FROM 722 WHERE port_no = %1 ORDER BY key_no").arg(port));
    }
    QStringList File() const { return DumpTables(SystemDb.Path()); }
    static QStringList RowOf(frmChild *sheet, int r)
    {
        return {sheet->grdForm->TextMatrix(r, 0), sheet->grdForm->TextMatrix(r, 1), sheet->grdForm->TextMatrix(r, 2)};
    }
    // The user types into a sheet: it has edits.
    static void Type(frmChild *sheet, int r, int c, const char *text)
    {
        ActivateSheet(sheet);
        sheet->grdForm->SetTextMatrix(r, c, QString::fromLatin1(text));
        sheet->Modified = vbTrue;
    }
    SaveOutcome SaveSheet(frmChild *sheet)
    {
        ActivateSheet(sheet);
        qint16 mmc = sheet->MmcNumber(), tenant = sheet->TenantIndex(), group = sheet->GroupIndex();
        return SaveForEachMMC(mmc, tenant, group);
    }
    // The user brings the sheet's window to the front again.
    static void ComeBackTo(frmChild *sheet)
    {
        ActivateSheet(sheet);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(sheet, &activate);
        QCoreApplication::processEvents();
    }
};

TEST_F(StaleKeySheetsTest, AStationSheetShowsTheKeysAKeySetSaveGaveItWhenTheUserComesBack)
{
    frmChild *stations = Open(722); // station 201
    ASSERT_NE(stations, nullptr);
    ASSERT_EQ(RowOf(stations, 4), (QStringList{"4", "", ""}));
    frmChild *keysets = Open(723); // key set 0
    ASSERT_NE(keysets, nullptr);
    Type(keysets, 4, 1, "HOLD");
    scripted().Clear();
    ASSERT_TRUE(SaveSheet(keysets).Done);
    ASSERT_EQ(StationKeys(0), (QStringList{"0/0/17/4", "0/3/6/32767"}));

    ComeBackTo(stations);
    EXPECT_EQ(RowOf(stations, 4), (QStringList{"4", "HOLD", ""})) << "the sheet shows what the file holds";
    EXPECT_EQ(stations->cboGroup->currentText(), QStringLiteral("201"));
    EXPECT_EQ(stations->Modified, vbFalse);
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << "a sheet without edits is not asked about";

    Type(stations, 2, 1, "CONF");
    const SaveOutcome outcome = SaveSheet(stations);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(StationKeys(0), (QStringList{"0/0/17/4", "0/1/3/32767", "0/3/6/32767"}));
    EXPECT_EQ(RowOf(stations, 4), (QStringList{"4", "HOLD", ""}));
}

// 201's sheet changes key 1's feature; the key set's Save meanwhile changes key 1's station (its extra
// value). Whatever the user answers, the station sheet's old view of the extra value is never written.
TEST_F(StaleKeySheetsTest, ASheetWithEditsIsAskedAndItsSaveWritesOnlyWhatTheUserChanged)
{
    struct Case {
        int answer;
        QStringList shownAfter;   // key 1 of 201 once the user has answered
        QStringList storedAfter;  // 201's keys in the file once it has answered, and saved on Cancel
        bool modifiedAfterAnswer; // the sheet still has edits after the answer
    };
    const Case cases[] = {
        {ui::vbYes, {"1", "BUSYLAMP", "207"}, {"0/0/92/6"}, false},
        {ui::vbNo, {"1", "STN", "207"}, {"0/0/17/6"}, false},
        {ui::vbCancel, {"1", "BUSYLAMP", "205"}, {"0/0/92/6"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        for (frmChild *s : OpenSheets())
            s->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SystemDb.Execute(QStringLiteral("UPDATE 723 SET key_data = 4 WHERE keyset = 0"));
        SystemDb.Execute(QStringLiteral("UPDATE 722 SET key_code = 17, key_data = 4 WHERE port_no = 0 OR port_no = 4"));
        frmChild *stations = Open(722);
        frmChild *keysets = Open(723);
        ASSERT_TRUE(stations && keysets);
        Type(stations, 1, 1, "BUSYLAMP"); // of station 205 still
        Type(keysets, 1, 2, "207");
        scripted().Clear();
        ASSERT_TRUE(SaveSheet(keysets).Done);
        ASSERT_EQ(StationKeys(0), QStringList{"0/0/17/6"});
        const QStringList afterKeySet = File();

        scripted().AnswerMsgBox(c.answer);
        ComeBackTo(stations);
        EXPECT_EQ(scripted().MsgBoxTexts().size(), 1);
        EXPECT_TRUE(scripted().MsgBoxTexts().value(0).contains(QStringLiteral("723")));
        EXPECT_EQ(RowOf(stations, 1), c.shownAfter);
        EXPECT_EQ(stations->Modified == vbTrue, c.modifiedAfterAnswer);
        if (c.answer == ui::vbCancel) {
            EXPECT_EQ(File(), afterKeySet);
            scripted().Clear();
            const SaveOutcome outcome = SaveSheet(stations);
            ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
        }
        EXPECT_EQ(StationKeys(0), c.storedAfter);
        QStringList changed = TableDifferences(afterKeySet, File());
        changed.removeIf([](const QString &line) { return line.mid(2).startsWith(QStringLiteral("722:")); });
        EXPECT_EQ(changed, QStringList()) << "only the station's key record changes";
        EXPECT_EQ(StationKeys(4), QStringList{"4/0/17/6"});
    }
}

TEST_F(StaleKeySheetsTest, AKeySetSaveOverAStationsOwnKeysAsksNamingIt)
{
    SystemDb.BeginTrans();
    KeyOf(0, 1, 3, 32767); // 201 has a key of its own; 205 holds the key set's copy
    // 203 and 206 have none of their own: 206 no key at all, 203 a key without a feature.
    Port(2, 0, "203");
    Port(5, 0, "206");
    KeyOf(2, 5, 255, 32767);
    SystemDb.CommitTrans();
    frmChild *keysets = Open(723);
    ASSERT_NE(keysets, nullptr);
    Type(keysets, 2, 1, "HOLD");
    const QStringList before = File();

    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbNo);
    SaveOutcome outcome = SaveSheet(keysets);
    EXPECT_FALSE(outcome.Done);
    EXPECT_TRUE(outcome.Cancelled);
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1) << "asked, and nothing else said";
    const QString question = scripted().MsgBoxTexts().first();
    EXPECT_TRUE(question.contains(QStringLiteral("201"))) << question.toStdString();
    for (const char *station : {"203", "205", "206"})
        EXPECT_FALSE(question.contains(QLatin1String(station))) << station << ": " << question.toStdString();
    EXPECT_EQ(File(), before) << "No writes nothing";
    EXPECT_EQ(RowOf(keysets, 2), (QStringList{"2", "HOLD", ""}));
    EXPECT_EQ(keysets->Modified, vbTrue);

    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbYes);
    outcome = SaveSheet(keysets);
    ASSERT_TRUE(outcome.Done) << Problems(outcome).toStdString();
    EXPECT_EQ(StationKeys(0), (QStringList{"0/0/17/4", "0/1/6/32767"}));
    EXPECT_EQ(StationKeys(4), (QStringList{"4/0/17/4", "4/1/6/32767"}));
    EXPECT_EQ(StationKeys(5), (QStringList{"5/0/17/4", "5/1/6/32767"}));
}

} // namespace
