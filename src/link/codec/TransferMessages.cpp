#include "link/codec/TransferMessages.h"

#include "link/codec/TableCodec.h"
#include "link/core/Link.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/WaitWindow.h"

#include <QProgressBar>

namespace linkcodec {

namespace {
QString g_storeFailure;
using runtime::CrLf;
} // namespace

void NoteStoreFailure(const QString &reason)
{
    g_storeFailure = reason;
}

void ClearStoreFailure()
{
    g_storeFailure.clear();
}

void ShowLinkDownMessage()
{
    olink::ReportLinkLost();
}

int MmcOfCode(quint8 code)
{
    const std::optional<DbInfoRow> row = FindDbInfoRow(SheetInfoDb, code);
    return row ? row->mmc_no : code;
}

void ShowRequestFailure()
{
    HideWaitMessage();
    const int reason = olink::ReplyFaultText ? olink::ReplyFaultText : 2309;
    QString text = GetLangText(reason);
    if (reason == olink::TextAnswerUnreadable)
        text = text.arg(MmcOfCode(CurrentCommand));
    // A reply that came but could not be used changed nothing; of a request without an answer that is
    // not known.
    const QString left = GetLangText(olink::TextNothingChanged);
    if (!g_storeFailure.isEmpty())
        olink::TellFailure(GetLangText(TextReplyNotStored), g_storeFailure, left, ui::vbCritical, GetLangText(2308),
                           olink::FailureKind::Other);
    else
        olink::TellFailure(text, QString(), reason == 2309 ? QString() : left, ui::vbCritical, GetLangText(2308),
                           reason == 2309 ? olink::FailureKind::NoAnswer : olink::FailureKind::Other);
    g_storeFailure.clear();
}

void ShowUploadFailure(int textNumber, const QString &detail, const QString &advice, bool noAnswer)
{
    HideWaitMessage();
    olink::TellFailure(GetLangText(textNumber), detail, advice, ui::vbCritical, GetLangText(2301),
                       noAnswer ? olink::FailureKind::NoAnswer : olink::FailureKind::Other);
}

void SetTransferProgress(int value, bool toMax)
{
    if (QProgressBar *bar = olink::LinkProgressBar())
        bar->setValue(toMax ? bar->maximum() : qBound(bar->minimum(), value, bar->maximum()));
}

void StepTransferProgress()
{
    olink::StepLinkProgress(1);
}

void WaitForLanAnswer()
{
    osclock::Timer *timer = olink::Timers().tmrMsgWait;
    if (timer) {
        timer->SetInterval(olink::MsgWaitMs);
        timer->SetEnabled(true);
    }
    ReplyWaitDone = vbFalse;
    LinkState = 1;
    // The reply wait restarts with each arrival; the request's deadline and the wait window's
    // Cancel end it however the system keeps sending.
    const olink::WaitEnd end = olink::WaitFor([] { return ReplyWaitDone == vbTrue; }, timer ? -1 : olink::MsgWaitMs);
    if (timer)
        timer->SetEnabled(false);
    if (end != olink::WaitEnd::Done) {
        // Bytes came but never a whole answer: the system answered with what cannot be read.
        if (end != olink::WaitEnd::Cancelled && LanRxCount > 0)
            olink::ReplyFaultText = olink::TextAnswerUnreadable;
        LinkState = 0;
        LanRxPartial = vbFalse;
        LanRxCount = 0;
        LanRxBuffer.clear();
    }
}

} // namespace linkcodec
