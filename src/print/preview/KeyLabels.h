#pragma once
// The key labels of the MMC 722 and 723 sheets: the texts of the paper strips laid under a telephone's
// programmable keys, kept per station port in stn_key and per key set in sys_key of the system database
// (key_no 0 up: the label of key row key_no + 1; key_no 100-103: the four telephone numbers), and the
// page on which they are printed, every text at a fixed place in millimetres.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace keylabels {

// The text preceded by floor((width - n) / 2) blanks, n the length of the trimmed text; the trimmed text
// is what is centred, so centring a centred text again does not move it. A text wider than the field
// gets no blanks.
QString Centred(const QString &text, int width);

inline constexpr int StoredLabelWidth = 15; // labels and status texts as the window loads them
inline constexpr int EditedLabelWidth = 11; // a label as the user typed it
inline constexpr int MaxLabelLength = 11;
inline constexpr int FirstNumberKey = 100;

// Whose labels: a station's port (MMC 722) or a key set (MMC 723).
struct LabelOwner {
    bool station = true;
    int number = 0; // port_no or keyset
};

// MMC 722: the port of the station whose number for the tenant (tenantIndex 0 or 1) is `station`, from
// table 724; nothing when no row has it. MMC 723: key set `groupIndex`.
std::optional<LabelOwner> FindLabelOwner(dao::Database &db, qint16 mmc, int tenantIndex, const QString &station, int groupIndex);

struct LabelSet {
    QStringList labels;  // key rows 1 .. n, trimmed; "" for none
    QStringList numbers; // the four telephone numbers, trimmed; "" for none
    bool stored = false; // the owner had label rows
};

// The labels of keyRows keys and the four numbers of an owner.
LabelSet ReadLabels(dao::Database &db, const LabelOwner &owner, int keyRows);
// Stores them: each label as its trimmed text, each number as its trimmed text or Null when blank;
// rows of other keys are kept. One transaction.
void WriteLabels(dao::Database &db, const LabelOwner &owner, const LabelSet &set);

// ---- the printed page
struct PlacedText {
    int x = 0, y = 0; // millimetres from the top left of the printable area, top left of the text
    double points = 0;
    QString text;
};

// Rounds to the nearest whole number, an exact half to the even neighbour.
int NearestMm(double mm);

// The geometry of the 45-row page (8 lines of five keys, twice, and a block of eight): chosen so that
// every text fits A4 and none overlaps another.
inline constexpr int UpperBlockX = 60;   // mm right of the left margin
inline constexpr int UpperBlockY = 15;   // mm below the top margin
inline constexpr int UpperLineStep = 11; // mm between lines of five keys
inline constexpr int LowerBlockX = 4;
inline constexpr int LowerBlockY = 95;

// Every text of one page: the four numbers, then the keys in print order. top and left are the
// margins in whole millimetres (negative allowed); labels are key rows 1 .. rows - 1.
QList<PlacedText> LabelPage(int top, int left, int rows, const QStringList &numbers, const QStringList &labels);

} // namespace keylabels
