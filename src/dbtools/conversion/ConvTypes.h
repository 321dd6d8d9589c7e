#pragma once
// What one model conversion run shares between the window, the driver and the converters: the source
// and target databases, the models, the MMC list, the port blocks, the card moves, the check list and
// the progress. The converters are functions of a ConvRun, so they run and are tested without the
// window.
//
// A step that fails calls ConvRun::Fail, which raises ConvFailure naming the MMC and the step; the
// driver then throws the whole target away (it was a temporary copy) and shows what failed.
#include "platform/dao/Dao.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/RuntimeError.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace conversion {

// Every line of the check list ends so, on every platform.
inline const QByteArray CheckListLineEnd = QByteArrayLiteral("\r\n");

// The value of a port field that holds no port.
constexpr qint16 NoPort = 32767;

// One block of consecutive port numbers that keeps its meaning but changes place between two models.
// Old port OldFirstPort + k becomes new port NewFirstPort + k. An entry whose OldLastOffset is below 1
// holds no block. BlockDevice is the device code of the numbering-table (724) rows a converter adds in
// the new range.
struct PortBlock {
    qint16 OldLastOffset = 0;
    qint16 NewLastOffset = 0;
    qint16 OldFirstPort = 0;
    qint16 NewFirstPort = 0;
    quint8 BlockDevice = 0;
};

// The blocks of one model pair, in the order they are applied.
using PortRenumbering = QList<PortBlock>;

// Where the card of one source slot (cabinet 0, slot 8 + k) goes. 255 = no card / not placed.
struct CardMove {
    quint8 cardId = 255;
    quint8 cabinet = 0;
    quint8 slot = 255;
    bool Placed() const { return cabinet != 255 && slot != 255; }
};

// Entry k describes the source's cabinet 0, slot 8 + k (entry 0 is the card of ports 176 to 191).
using CardMoves = std::array<CardMove, 4>;

// One MMC the run copies: its number (also its table's name in both files) and the number of the
// language text that names it.
struct ConvMmcEntry {
    qint16 mmc_no = 0;
    qint16 string_id = 0;
};

// The check list, kept in memory while the run lasts and written whole by the driver at its end (so a
// failed run leaves the earlier list as it was). Texts are stored as ANSI bytes; Line ends with CR LF.
class CheckList {
public:
    void Append(const QString &text) { bytes_ += runtime::ToAnsi(text); }
    void Line(const QString &text = QString())
    {
        Append(text);
        bytes_ += CheckListLineEnd;
    }
    const QByteArray &Bytes() const { return bytes_; }
    bool IsEmpty() const { return bytes_.isEmpty(); }
    void Clear() { bytes_.clear(); }

private:
    QByteArray bytes_;
};

// Raised by ConvRun::Fail: the run stops, the target is discarded, and the message names the MMC and
// the step.
class ConvFailure : public runtime::RuntimeError {
public:
    ConvFailure(qint16 mmc, QString step, const QString &why) : runtime::RuntimeError(0, why), mmc_(mmc), step_(std::move(step))
    {}
    qint16 Mmc() const { return mmc_; }
    const QString &Step() const { return step_; }

private:
    qint16 mmc_;
    QString step_;
};

// One conversion run.
struct ConvRun {
    dao::Database source;    // the source system file; only read
    dao::Database target;    // the target: a working copy of the template, stamped for targetModel
    dao::Database sheetInfo; // the reference database (conv_db, TREE_TEXT, card_define ...)
    int sourceModel = 0;
    int sourceCountry = 0;
    int targetModel = 0;
    QList<ConvMmcEntry> mmcs;       // ascending mmc_no
    PortRenumbering ports;          // filled by each converter with its pair's blocks
    CardMoves cards;                // from the card grid
    CheckList *checkList = nullptr; // where the converters append their groups (may be null: nothing)
    // Called after each MMC with the number done and the number of entries.
    std::function<void(int done, int total)> progress;

    void Progress(int done, int total) const
    {
        if (progress)
            progress(done, total);
    }
    // Fails the run at `step` of MMC `mmc` (0 when the step belongs to no one MMC).
    [[noreturn]] void Fail(qint16 mmc, const QString &step, const QString &why = QString()) const
    {
        throw ConvFailure(mmc, step, why);
    }
};

} // namespace conversion
