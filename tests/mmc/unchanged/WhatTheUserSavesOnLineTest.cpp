// The save net on line: the simulated system holds a file of unusual values (the factory numbering and
// card configuration, every other table filled by the generator with what a system can hold: each
// record keeps to its table's record key, or the download refuses the table), the program opens sheets on line
// as the tree opens them and saves them. A Save without an edit leaves the system's tables as they
// were (nothing is sent); a Save of one edited station key changes that key only, on the system and
// in the scratch database, whatever the link cannot tell apart (Null, 255, 32767, padded texts) in
// the records it sends back. A change taken back after a Save is sent too.
#include "link/codec/Transfer.h"
#include "simulator/SimConfigTables.h"
#include "support/SimLoopback.h"

namespace {

class OnlineNetTest : public UnusualFilesTest, protected SimLoopback {
protected:
    void SetUp() override
    {
        UnusualFilesTest::SetUp();
        if (HasFatalFailure())
            return;
        const NetCase &c = GetParam();
        // The system holds the file with the card configuration of a factory-fresh system (which gives
        // the ports of its numbering their devices on line); the program works on a fresh scratch
        // database.
        SystemDb.Close();
        UnusualFill fill;
        fill.keysOf = QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb");
        fill.keysModel = c.model;
        FillEveryTable(file_, fill);
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.toUtf8().constData(), &db), SQLITE_OK);
        RunSql(db, QStringLiteral(R"(DELETE FROM "999"; DELETE FROM "9991")"));
        for (const QString &sql : StationKeys)
            RunSql(db, sql);
        sqlite3_close(db);
        QString error;
        ASSERT_TRUE(sim::FillFactoryConfiguration(file_, QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb"),
                                                  {CountryCode, c.model, ActiveVersion}, &error))
            << error.toStdString();
        const QString db100 = folder.Db100();
        const QString work = db100 + QStringLiteral("/workdb.mdb");
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), work));
        QFile(work).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SystemDb = dao::Database::Open(work);
        work_ = work;
        StartLoopback(db100, false, 100, sim::Identity{1, c.model, ActiveVersion}, file_);
        if (HasFatalFailure())
            return;
        linkcodec::RegisterTransferServices();
        OnlineFlag = vbTrue;
        OldProtocol = vbFalse;
        ProtocolUndecided = vbFalse;
        // What the log-in fetches: the cards, the numbering and the system's options.
        for (quint8 code : {quint8(144), quint8(145), quint8(118), quint8(163), quint8(18), quint8(130)}) {
            linkcodec::RequestFromSystem(code, 255, QString());
            ASSERT_EQ(LinkState, 1) << int(code) << ": " << linkcodec::LastStoreError().toStdString();
        }
        LangIndex = 0;
        SetLanguageTables(0);
    }
    void TearDown() override
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OnlineFlag = vbFalse;
        StopLoopback();
        UnusualFilesTest::TearDown();
    }

    void Save(frmChild *sheet)
    {
        scripted().Clear();
        quint8 save = FnSave;
        sheet->ExcutetbrChildFunction(save);
        EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty()) << scripted().MsgBoxTexts().join(QLatin1Char('|')).toStdString();
    }
    // A copy of the system's database as it is now.
    Snapshot SystemNow() { return Take(pbx->SystemDbPath(), file_ + QStringLiteral(".system%1").arg(++copies_)); }
    void Close(frmChild *sheet)
    {
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString work_;
    int copies_ = 0;
};

// The sheets whose unchanged Saves wrote on line before: stored as shown, kept by position, rewritten
// from a downloaded table.
TEST_P(OnlineNetTest, UnchangedSavesLeaveTheSystemAsItWas)
{
    for (qint16 mmc : {112, 117, 407, 615, 722, 724, 848}) {
        SCOPED_TRACE(mmc);
        const Snapshot system = SystemNow();
        frmChild *sheet = Open(mmc);
        ASSERT_NE(sheet, nullptr);
        const Snapshot opened = Take(work_, work_ + QStringLiteral(".opened"));
        Save(sheet);
        Save(sheet);
        const QStringList onSystem = Differences(system, SystemNow(), {});
        EXPECT_TRUE(onSystem.isEmpty()) << "on the system:\n" << onSystem.join(QLatin1Char('\n')).toStdString();
        const QStringList inWork = Differences(opened, Take(work_, work_ + QStringLiteral(".saved")), {});
        EXPECT_TRUE(inWork.isEmpty()) << "in the scratch database:\n" << inWork.join(QLatin1Char('\n')).toStdString();
        Close(sheet);
    }
}

// One key of the first station is edited and saved: the system's table 722 and the scratch database
// differ from before in that key's record only; the station's key beyond its rows and the other
// stations' keys stay as they were, Null included.
TEST_P(OnlineNetTest, AStationSaveChangesItsEditedKeyOnly)
{
    // What the saver sends is tested, not the key rules: these refuse a typed feature that another key
    // of the station shows (text 2038) unless it takes an extra value.
    AfterEditRuleProcedures().valueRules.remove(722);
    frmChild *sheet = Open(722);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int from = OtherFeatureRow(g);
    ASSERT_GT(from, 0) << "no key of the first station shows a feature by name";
    const Snapshot system = SystemNow();
    const Snapshot work = Take(work_, work_ + QStringLiteral(".opened"));
    g.SimulateEdit(g.FixedRows(), 1, g.TextMatrix(from, 1));
    g.SimulateEdit(g.FixedRows(), 2, QString());
    Save(sheet);
    ASSERT_FALSE(pbx->Stored().isEmpty()) << "the edit was not sent";
    const Snapshot systemAfter = SystemNow();
    const Snapshot workAfter = Take(work_, work_ + QStringLiteral(".saved"));
    const QString keys = QStringLiteral("722");
    for (const auto &[where, before, after] :
         {std::tuple{"on the system", &system, &systemAfter}, std::tuple{"in the scratch database", &work, &workAfter}}) {
        const QStringList others = Differences(*before, *after, {}, {keys});
        EXPECT_TRUE(others.isEmpty()) << where << ":\n" << others.join(QLatin1Char('\n')).toStdString();
        int added = 0;
        const QStringList lost = LostRows(before->Rows(keys), after->Rows(keys), &added);
        EXPECT_EQ(lost.size(), 1) << where << ": " << lost.join(QLatin1Char('|')).left(600).toStdString();
        EXPECT_EQ(added, 1) << where;
    }
}

// A change taken back after an on-line Save is sent too: the group selectors that are settings of their
// sheets and a card of the card configuration, each changed, saved, changed back and saved again (the
// roads of ChangeBackTest), on the system and in the scratch database.
TEST_P(OnlineNetTest, AChangeTakenBackIsSentToo)
{
    RegisterSheetRulesAndGroups();
    // 512 stores its plan only beside a complete entry; 606 takes system blocks only within what the
    // stations' blocks leave of the system's limit. On the system and in the scratch database alike.
    for (const QString &file : {pbx->SystemDbPath(), work_}) {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
        RunSql(db, QStringLiteral(R"(DELETE FROM "512" WHERE tenant_no = 0; INSERT INTO "512" VALUES (0, 0, 1, 1);
                                     UPDATE "606" SET blocks = 1 WHERE port_no NOT IN (999, 9999))"));
        sqlite3_close(db);
    }
    for (qint16 mmc : {512, 606, 816, 847, 999}) {
        SCOPED_TRACE(mmc);
        frmChild *sheet = Open(mmc);
        ASSERT_NE(sheet, nullptr);
        const int other = OtherSetting(*sheet);
        ASSERT_TRUE(mmc == 999 || other >= 0) << "the selector is no setting of the sheet";
        bool taken = false;
        const QStringList problems = TakeRoad(
            *sheet, scripted(), mmc == 999 ? CellRoad(*sheet, scripted()) : SelectorRoad(*sheet, scripted(), other),
            [&](const QString &moment) {
                return QList<QPair<QString, Snapshot>>{
                    {QStringLiteral("on the system"), SystemNow()},
                    {QStringLiteral("in the scratch database"), Take(work_, work_ + QLatin1Char('.') + moment)}};
            },
            [&] {
                for (frmChild *open : OpenSheets())
                    Close(open);
                return sheet = Open(mmc);
            },
            &taken);
        EXPECT_TRUE(taken) << "no change that the Save takes";
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        if (sheet)
            Close(sheet);
    }
}

INSTANTIATE_TEST_SUITE_P(OnLine, OnlineNetTest,
                         ::testing::Values(NetCase{0, 0, 0, 9, 0, FileKind::FromSystem},
                                           NetCase{0, 0, 0, 13, 0, FileKind::FromSystem}),
                         NetCaseName);

} // namespace
