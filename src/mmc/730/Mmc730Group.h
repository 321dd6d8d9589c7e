#pragma once
// The sheets of MMC 730 to 799, 7511 and 7531: entry lists, plans, card and port settings, flags.
// Three loaders and three savers (730-739, 740-749, 750-799 with 7511 and 7531), each routing the
// MMC number to its branch; the load and save dispatchers call them (RegisterMmc730Group hands them
// over). A number without a branch loads and writes nothing.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

void SetDataOfMmc_730(qint16 &mmc, qint16 &index1, qint16 &index2);
void SaveDataOfMmc_730(qint16 &mmc, qint16 &index1, qint16 &index2);
void SetDataOfMmc_740(qint16 &mmc, qint16 &index1, qint16 &index2);
void SaveDataOfMmc_740(qint16 &mmc, qint16 &index1, qint16 &index2);
void SetDataOfMmc_750(qint16 &mmc, qint16 &index1, qint16 &index2);
void SaveDataOfMmc_750(qint16 &mmc, qint16 &index1, qint16 &index2);

// Registers the three loaders and savers above with the sheet dispatchers.
void RegisterMmc730Group();

namespace mmc730 {
void Load730(qint16 index1);
void Save730(qint16 index1);
void Load731();
void Save731();
void Load732(qint16 index1, qint16 index2);
// What the Target column of the 732 sheet shows for an entry's kind and target in tenant `tenant`
// (a station number, a group's number, "Pnn", or the letter of a kind without a number). The print
// file shows it alike.
QString TargetText732(const QVariant &kind, const QVariant &target, qint16 tenant);
void Save732(qint16 index1, qint16 index2);
void Load733(qint16 index1);
void Save733(qint16 index1);
void Load734(qint16 index1);
void Save734(qint16 index1);
void Load735(qint16 index1);
void Save735(qint16 index1);
void Load736();
void Save736();
void Load737();
void Save737();

void Load740();
void Save740();
void Load741(qint16 index1);
void Save741(qint16 index1);
void Load743(qint16 index1);
void Save743(qint16 index1);
// What a coded cell of the 741, 743 or 744 sheet shows for a stored code, with the MMC's item texts:
// its item text, the stored number for a code without one, the column's default (code 1 on 741,
// code 0 on 743 and 744) when it is not set. The print file shows it alike.
QString CodeText740(qint16 mmc, dao::Recordset &items, const QVariant &stored);
// What the 747 sheet shows for a tenant's stored number: the number, 80 when it is not set or the
// tenant has no record (an invalid `stored`). The print file shows it alike.
QString Text747(const QVariant &stored);
void Load744(qint16 index1);
void Save744(qint16 index1);
void Load745();
void Save745();
void Load746(qint16 index1);
void Save746(qint16 index1);
void Load747(qint16 index1);
void Save747(qint16 index1);
void Load748(qint16 mmc, qint16 index1);  // 748 and 749
void Save748(qint16 mmc);

void Load750();
void Save750();
void Load751();
void Save751();
void Load752(qint16 mmc);  // 752 and 753
void Save752(qint16 mmc);
void Load754();
void Load755();
void Load756();
void Save756();
void Load757();
void Save757();
void Load760(qint16 index1);
void Save760(qint16 index1);
void Load761(qint16 index1);
void Save761(qint16 index1);
void Load762();
void Save762();
void Load765();
void Save765();
void Load7511(qint16 index1);
void Save7511();
void Load7531();
void Save7531();

// The rate of MMC 761 as the sheet shows it: whole part, a point and two decimals (1205 "12.05");
// the number itself on country 13; "" for 32767 (none).
QString RateText(qint32 stored, quint8 country);
// The stored rate of a cell text: the decimal number times 100 ("12.5" 1250, "12.05" 1205), the
// number itself on country 13; nothing when the text is no rate that fits 0 to 32766.
std::optional<qint32> RateValue(const QString &text, quint8 country);
} // namespace mmc730
