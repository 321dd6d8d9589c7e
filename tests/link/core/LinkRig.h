#pragma once
// A link on memory transports with its five timers and a manual clock: the program's ends are
// attached to the link; the tests play the system on the far ends.
#include "link/core/Link.h"
#include "link/core/LinkMessage.h"
#include "link/core/SerialFrame.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "shell/common/Globals.h"
#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

// Opens the language table of a test program folder (GetLangText reads it) and the stored sites.
inline void OpenReferenceDatabases(TestProgramFolder &folder)
{
    LangTableDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\LangTable.mdb")));
    LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"), dao::Dynaset);
    const QString sites = folder.File(QStringLiteral("\\DB_100\\LinkInfo.mdb"));
    if (QFile::exists(sites))
        LinkInfoDb = dao::Database::Open(sites);
}

#include <functional>
#include <memory>

// The system's side of a serial link, byte by byte: answers ENQ with ACK (unless silent), takes
// frames and answers them (ACK, NAK or nothing), and can send its own bytes.
class SerialPeer : public QObject {
public:
    explicit SerialPeer(comm::MemoryTransport *end) : end_(end)
    {
        QObject::connect(end_, &comm::Transport::DataArrived, this, [this](qint64) { Take(); });
    }
    bool answerEnq = true;
    quint8 frameAnswer = olink::ACK;                 // 0: no answer
    int nakFirstFrames = 0;                          // answer NAK to this many frames first
    QList<QByteArray> frames;                        // payloads of the good frames received
    QByteArray controls;                             // control bytes received
    std::function<void(const QByteArray &)> onFrame; // after answering a good frame

    void Send(const QByteArray &bytes) { end_->Write(bytes); }

private:
    void Take()
    {
        const QByteArray in = end_->Read();
        for (char c : in) {
            const quint8 b = quint8(c);
            if (!decoder_.Started() && b != olink::STX) {
                controls.append(c);
                if (b == olink::ENQ && answerEnq)
                    end_->Write(QByteArray(1, char(olink::ACK)));
                continue;
            }
            const auto r = decoder_.Feed(b);
            if (r == olink::FrameDecoder::Result::Incomplete)
                continue;
            const QByteArray payload = decoder_.Payload();
            decoder_.Reset();
            if (r != olink::FrameDecoder::Result::Good)
                continue;
            if (nakFirstFrames > 0) {
                --nakFirstFrames;
                end_->Write(QByteArray(1, char(olink::NAK)));
                continue;
            }
            frames << payload;
            if (frameAnswer)
                end_->Write(QByteArray(1, char(frameAnswer)));
            if (onFrame)
                onFrame(payload);
        }
    }
    comm::MemoryTransport *end_;
    olink::FrameDecoder decoder_;
};

class LinkRigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        CommLogOn = vbFalse;
        OpenReferenceDatabases(folder);
        clock_ = std::make_unique<osclock::ScopedManualClock>();
        (*clock_)->SetRealIdleWait(0);
        auto [a, b] = comm::MakeMemoryPair();
        sio = std::move(a);
        sioPeer = std::move(b);
        auto [c, d] = comm::MakeMemoryPair();
        clt = std::move(c);
        cltPeer = std::move(d);
        sio->Open();
        sioPeer->Open();
        cltPeer->Open();
        tmrSioLink = new osclock::Timer(olink::SioLinkMs, &owner);
        tmrModem = new osclock::Timer(olink::ModemDialMs, &owner);
        tmrMsgWait = new osclock::Timer(olink::MsgWaitMs, &owner);
        tmrLockOut = new osclock::Timer(olink::LockOutMs, &owner);
        tmrAlive = new osclock::Timer(olink::AliveMs, &owner);
        olink::AttachLink(sio.get(), clt.get(), {tmrSioLink, tmrModem, tmrMsgWait, tmrLockOut, tmrAlive});
        peer = std::make_unique<SerialPeer>(sioPeer.get());
    }
    void TearDown() override
    {
        olink::DetachLink();
        peer.reset();
        clock_.reset();
        ResetGlobals();
    }
    qint64 Now() const { return osclock::TickCount(); }

    TestProgramFolder folder;
    QObject owner;
    std::unique_ptr<comm::MemoryTransport> sio, sioPeer, clt, cltPeer;
    osclock::Timer *tmrSioLink = nullptr, *tmrModem = nullptr, *tmrMsgWait = nullptr, *tmrLockOut = nullptr, *tmrAlive = nullptr;
    std::unique_ptr<SerialPeer> peer;
    std::unique_ptr<osclock::ScopedManualClock> clock_;
};
