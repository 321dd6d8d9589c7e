#pragma once
// A simulated telephone system started from the program folder's reference databases, with the
// program's link attached to it over a pseudo-terminal (serial) or loopback TCP, on a manual clock.
// For tests whose executable links the simulator library (test_link_*, test_simulator*,
// test_transfer_*).
#include "link/codec/TableCodec.h"
#include "link/core/Link.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "shell/common/Globals.h"

#include "simulator/PbxSimulator.h"

#include <QFile>
#include <QHostAddress>
#include <QObject>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

class SimLoopback {
protected:
    // Starts the system and attaches the link (CurrentLinkKind 0 serial, 2 LAN). The manual clock moves
    // on after idleWaitMs of real quiet. A failure is a fatal test failure. `identity`: the system's
    // country, model and version; `holds`: a database file whose copy the system holds (empty: the
    // template's).
    void StartLoopback(const QString &db100, bool serial, int idleWaitMs, const sim::Identity &identity = {},
                       const QString &holds = QString())
    {
        clock = std::make_unique<osclock::ScopedManualClock>();
        (*clock)->SetRealIdleWait(idleWaitMs);
        for (auto *t : {&tmrSioLink, &tmrModem, &tmrMsgWait, &tmrLockOut, &tmrAlive})
            *t = new osclock::Timer(0, &owner);
        tmrSioLink->SetInterval(olink::SioLinkMs);
        tmrMsgWait->SetInterval(olink::MsgWaitMs);

        sim::SimConfig config;
        config.templateDb = holds.isEmpty() ? db100 + QStringLiteral("/daruzez.mdb") : holds;
        config.sheetInfoDb = db100 + QStringLiteral("/SheetInfo.mdb");
        config.identity = identity;
        pbx = std::make_unique<sim::PbxSimulator>(config);
        QString error;
        ASSERT_TRUE(pbx->Start(&error)) << error.toStdString();

        const olink::LinkTimers timers{tmrSioLink, tmrModem, tmrMsgWait, tmrLockOut, tmrAlive};
        if (serial) {
            ASSERT_TRUE(pbx->OpenPty(false, &error)) << error.toStdString();
            auto port = std::make_unique<comm::SerialTransport>();
            comm::Endpoint where;
            where.device = pbx->PtyPath();
            where.settings = QStringLiteral("19200,n,8,1");
            ASSERT_TRUE(port->Open(where)) << port->ErrorText().toStdString();
            transport = std::move(port);
            olink::AttachLink(transport.get(), nullptr, timers);
            CurrentLinkKind = 0;
        } else {
            ASSERT_TRUE(pbx->ListenTcp(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
            auto socket = std::make_unique<comm::TcpTransport>();
            comm::TcpTransport *raw = socket.get();
            transport = std::move(socket);
            olink::AttachLink(nullptr, raw, timers);
            comm::Endpoint where;
            where.host = QStringLiteral("127.0.0.1");
            where.port = pbx->TcpPort();
            ASSERT_TRUE(raw->Open(where));
            ASSERT_EQ(osclock::WaitUntil([raw] { return raw->State() == comm::TransportState::Connected; }, 5000),
                      osclock::WaitResult::Done);
            osclock::DoEvents();
            CurrentLinkKind = 2;
        }
    }

    // The program's side of an on-line session on model `model`: globals reset, the reference databases
    // of db100 open, a fresh workdb.mdb copied from the template as SystemDb, on line with the new
    // protocol. A failure is a fatal test failure.
    void OpenOnlineSide(const QString &db100, quint8 model = 12)
    {
        ResetGlobals();
        CommLogOn = vbFalse;
        LangTableDb = dao::Database::Open(db100 + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        SheetInfoDb = dao::Database::Open(db100 + QStringLiteral("/SheetInfo.mdb"));
        const QString work = db100 + QStringLiteral("/workdb.mdb");
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), work));
        SystemDb = dao::Database::Open(work);
        CountryCode = 1;
        SystemModel = model;
        ActiveVersion = 303;
        OldProtocol = vbFalse;
        ProtocolUndecided = vbFalse;
        OnlineFlag = vbTrue;
    }
    // Every code the program can ask the system for (its db_info row in SheetInfoDb applies), one
    // entry per table, in the order of the codes: the choice of a download of everything.
    static QList<MmcEntry> EveryTransferEntry()
    {
        QSet<int> codes;
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext())
            codes.insert(rs.Value(0).toInt());
        QList<int> sorted(codes.begin(), codes.end());
        std::sort(sorted.begin(), sorted.end());
        QSet<int> tables;
        QList<MmcEntry> entries;
        for (int code : sorted) {
            const auto row = linkcodec::FindDbInfoRow(SheetInfoDb, quint8(code));
            if (code == 0 || code == 254 || !row || tables.contains(row->mmc_no))
                continue;
            tables.insert(row->mmc_no);
            MmcEntry e;
            e.msg_id = quint8(code);
            e.mmc_no = qint16(row->mmc_no);
            e.mmc_group = 1;
            e.EntryName = QString::number(row->mmc_no);
            entries.append(e);
        }
        return entries;
    }

    // Stops the system and closes what OpenOnlineSide opened.
    void CloseOnlineSide()
    {
        StopLoopback();
        SystemDb.Close();
        SheetInfoDb.Close();
        LangTexts.Close();
        LangTableDb.Close();
        ResetGlobals();
    }

    // Detaches the link and stops the system and the manual clock.
    void StopLoopback()
    {
        olink::DetachLink();
        if (transport)
            transport->Close();
        transport.reset();
        pbx.reset();
        clock.reset();
    }

    QObject owner;
    std::unique_ptr<osclock::ScopedManualClock> clock;
    osclock::Timer *tmrSioLink = nullptr, *tmrModem = nullptr, *tmrMsgWait = nullptr, *tmrLockOut = nullptr, *tmrAlive = nullptr;
    std::unique_ptr<sim::PbxSimulator> pbx;
    std::unique_ptr<comm::Transport> transport;
};
