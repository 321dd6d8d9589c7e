#pragma once
// Shared pieces of the request and upload procedures: their messages, the progress bar and the LAN
// answer wait. Internal to link/codec.
#include <QString>

namespace linkcodec {

// Language texts of the transfer's own failures.
inline constexpr int TextReplyNotStored = 2311; // a reply that cannot be stored
inline constexpr int TextValueNotSent = 2312;   // a value that cannot be sent
inline constexpr int TextNoLayout = 2313;       // no transfer layout for an upload
// What an upload that stopped before its first message left, said by its own box only (TellFailure's
// advice): a holder says what its work left.
inline constexpr int TextNothingSent = 2551;
// Why a reply was refused; %1 is always the MMC.
inline constexpr int TextBlockEndsInRecord = 2317; // %2 the block, %3 its data bytes, %4 a record
inline constexpr int TextOutOfSequence = 2318;     // %2 the block, %3 the block expected
inline constexpr int TextOtherMmc = 2319;          // the data of MMC %1 came instead of MMC %2's
inline constexpr int TextNoLastBlock = 2373;
inline constexpr int TextBlockTooLong = 2374; // %2 the block, %3 its data bytes, %4 at most

// The MMC whose table a message code carries, as the user knows it (by its transfer layout); the
// code itself when no layout applies.
int MmcOfCode(quint8 code);

// The reason a reply was not stored, kept until the request shows its failure.
void NoteStoreFailure(const QString &reason);
void ClearStoreFailure();

// Text 2227, CR LF, text 9191; exclamation; title 2228 (after HideWaitMessage). While on line it
// first ends the on-line mode (DisconnectFromSystem, without the log-off message).
void ShowLinkDownMessage();
// The failure of a request: the stored reply's reason (text 2311) when there is one, else the reply's
// fault (olink::ReplyFaultText) or text 2309; then, for a reply that came, text 2550 (nothing was
// changed); critical; title 2308 (after HideWaitMessage). A FailureHold keeps it instead, without
// text 2550 (olink::TellFailure).
void ShowRequestFailure();
// A failure of an upload with the given text number, detail and advice (what the user may do, which a
// FailureHold leaves out); critical; title 2301. `noAnswer`: the system did not answer, so it may
// have taken the data and only its answer was lost.
void ShowUploadFailure(int textNumber, const QString &detail = QString(), const QString &advice = QString(),
                       bool noAnswer = false);

// The progress bar of the transaction: the wait window's while it is shown. `toMax` sets it to its
// maximum, else to value (percent).
void SetTransferProgress(int value, bool toMax);
// Moves it on by a tenth, up to its maximum.
void StepTransferProgress();

// Enables tmrMsgWait (15 s), clears ReplyWaitDone, sets LinkState 1 and yields until the socket
// event or the timer sets ReplyWaitDone. Without an attached timer the wait ends after 15 s with
// LinkState 0.
void WaitForLanAnswer();

} // namespace linkcodec
