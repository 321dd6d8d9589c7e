/*
 * Prepares the state that transfer tests share and offers helpers to fill tables and to read what
 * the simulated system received. SetUp makes two copies of daruzez.mdb, one as the scratch
 * database and one as the user's file, and opens the latter as SystemDb. A test then fills either
 * side, sets TransferList and TransferKind, and starts a run. A run that ends on line leaves the
 * global SystemDb on the scratch database, so tests reopen the user's file before the next one.
 */
#pragma once
// A program on line with a simulated telephone system over loopback TCP: the program folder with its
// reference databases and workdb.mdb, a user's file in DB_USER (DbPath), and the link's services.
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/dao/Dao.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "support/QtApp.h"
#include "support/SimLoopback.h"
#include "support/TestProgramFolder.h"
#include "transfer/TransferState.h"
#include "transfer/frmLoad.h"

#include "simulator/PbxSimulator.h"
#include "simulator/SimConfigTables.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

class TransferRig : public ::testing::Test, protected SimLoopback {
protected:
    TransferRig() = default;
    explicit TransferRig(const TestProgramFolder::Options &options) : folder(options) {}
    void SetUp() override
    {
        EnsureQApplication();
        // Globals outlive a test within the same process, so each test starts and ends by
        // resetting them.
        ResetGlobals();
        FillDialogForms();
        CommLogOn = vbFalse;
        const QString db100 = folder.Db100();
        LangTableDb = dao::Database::Open(db100 + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        SheetInfoDb = dao::Database::Open(db100 + QStringLiteral("/SheetInfo.mdb"));
        // QFile::copy does not overwrite an existing file, so a leftover copy has to go first.
        QFile::remove(db100 + QStringLiteral("/workdb.mdb"));
        ASSERT_TRUE(QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), db100 + QStringLiteral("/workdb.mdb")));
        DbPath = folder.DbUser() + QStringLiteral("/user.zvk");
        ASSERT_TRUE(QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), DbPath));
        SystemDb = dao::Database::Open(DbPath);
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 303;
        UserMode = 0;
        OldProtocol = vbFalse;
        ProtocolUndecided = vbFalse;
        OnlineFlag = vbTrue;

        StartLoopback(db100, false, 100); // loopback replies can lag on a busy machine
        // A fatal failure inside StartLoopback returns only from there; without this check the
        // setup would go on without a link.
        if (HasFatalFailure())
            return;
        linkcodec::RegisterTransferServices();
    }

    // GoogleTest calls this even when SetUp failed partway. The form goes first, while the link
    // and the databases it may use are still there, and the recordset closes before its database.
    void TearDown() override
    {
        UnloadLoadForm();
        StopLoopback();
        SystemDb.Close();
        SheetInfoDb.Close();
        LangTexts.Close();
        LangTableDb.Close();
        ResetGlobals();
    }

    // A chosen TransferList entry.
    static MmcEntry Entry(int msgId, int mmcNo, const QString &name, int group = 1)
    {
        MmcEntry e;
        // The code is narrowed to 8 bits and the MMC number to 16 signed bits, so 245 and 7531
        // fit, but a code above 255 would wrap.
        e.msg_id = quint8(msgId);
        e.mmc_no = qint16(mmcNo);
        e.mmc_group = quint8(group);
        e.EntryName = name;
        return e;
    }

    // Appends rows by field position: {5, 1, 0} sets fields 0, 1 and 2, and later fields are not
    // set. Rows already in the table stay.
    static void AddRows(dao::Database &db, int table, const QList<QList<QVariant>> &rows)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(table));
        db.BeginTrans();
        for (const auto &row : rows) {
            rs.AddNew();
            for (int i = 0; i < row.size(); ++i)
                rs.SetValue(i, row[i]);
            rs.Update();
        }
        db.CommitTrans();
        rs.Close();
    }
    static int RowCount(dao::Database &db, int table)
    {
        return db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::number(table)).RecordCount();
    }
    // Uses SystemDb while it is open on the user's file, and opens the file by its path when a run
    // has moved SystemDb elsewhere.
    dao::Database UserFile() { return SystemDb.IsOpen() && SystemDb.Path() == DbPath ? SystemDb : dao::Database::Open(DbPath); }
    QByteArray UserFileHash() const
    {
        QFile f(DbPath);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    // The codes and markers of the upload messages the system took in, one entry per table.
    QList<QPair<int, int>> UploadedTables() const
    {
        QList<QPair<int, int>> out;
        // In an upload of four tables the markers read 242, 243, 243, 244: first, middle ones,
        // last.
        for (const sim::StoredTable &t : pbx->Stored())
            out.append({t.msgId, t.marker});
        return out;
    }
    // The codes the system was asked for (requests only), in order.
    QList<int> RequestedCodes() const
    {
        QList<int> out;
        // The size is tested first so that bytes 3 and 7 exist. The casts matter because a plain
        // char may be signed, and 240 would then compare as -16.
        for (const QByteArray &m : pbx->Received())
            if (m.size() >= 8 && quint8(m[3]) == 240 && quint8(m[7]) == 239 && quint8(m[1]) != 254 && quint8(m[1]) != 255)
                out.append(quint8(m[1]));
        return out;
    }
    // Connects the link to the system again after a run that lost it.
    void ReconnectLink()
    {
        comm::Endpoint where;
        where.host = QStringLiteral("127.0.0.1");
        where.port = pbx->TcpPort();
        auto *raw = static_cast<comm::TcpTransport *>(transport.get());
        raw->Close();
        ASSERT_TRUE(raw->Open(where));
        // Open only starts the connection, so the helper waits up to five seconds for the
        // connected state before a test goes on.
        ASSERT_EQ(osclock::WaitUntil([raw] { return raw->State() == comm::TransportState::Connected; }, 5000),
                  osclock::WaitResult::Done);
    }
    QString WorkDbPath() const { return folder.Db100() + QStringLiteral("/workdb.mdb"); }
    QStringList MsgBoxes() { return folder.scripted().MsgBoxTexts(); }

    TestProgramFolder folder;
};
