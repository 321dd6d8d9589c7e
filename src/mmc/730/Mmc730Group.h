#pragma once
// The sheets of MMC 730 to 799, 7511 and 7531: entry lists, plans, card and port settings, flags.
// Three tables (730-739, 740-749, 750-799 with 7511 and 7531), each naming a sheet once with its
// loader and saver; the load and save dispatchers call them (RegisterMmc730Group hands them over). A
// number without a row loads and writes nothing.
#include "platform/dao/Dao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <utility>

// Registers the three tables with the sheet dispatchers.
void RegisterMmc730Group();

struct AfterEditContext;
struct ListKindRule;

namespace mmc730 {
// What the group registers with the after-edit rules for its sheets (AfterEdit730.cpp); called by
// RegisterMmc730Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules730.cpp); called by
// RegisterMmc730Group.
void RegisterCellRules();
// MMC 732 and 733 (Destinations730.cpp): the destination entries and their type cells; 732's short
// code cut to four characters and unique, 733's range checks.
void DestinationCells732(AfterEditContext &context);
void DestinationCells733(AfterEditContext &context);
// The list kinds 732 and 733 of their destinations, by number, which the cell rules register.
QList<std::pair<qint16, ListKindRule>> DestinationKinds730();
} // namespace mmc730

namespace mmc730 {
void Load730(qint16 index1);
// What the 730 sheet shows of an entry's stored name and number: the name and the number one-based,
// both empty for an entry without a name. The print file shows them alike.
QPair<QString, QString> EntryTexts730(const QVariant &name, const QVariant &number);
void Save730(qint16 index1);
void Load731(dao::Recordset &items);
void Save731(dao::Recordset &items);
void Load732(qint16 index1, qint16 index2, dao::Recordset &items);
// What the Target column of the 732 sheet shows for an entry's kind and target in tenant `tenant`
// (a station number, a group's number, "Pnn", or the letter of a kind without a number). The print
// file shows it alike.
QString TargetText732(const QVariant &kind, const QVariant &target, qint16 tenant);
void Save732(qint16 index1, qint16 index2, dao::Recordset &items);
void Load733(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
// What a target cell of the 733 sheet shows for a step's stored kind and target in tenant `tenant`:
// nothing for a target not set, else as the 732 sheet's Target column. The print file shows it alike.
QString DestinationText733(const QVariant &kind, const QVariant &target, qint16 tenant);
void Save733(qint16 index1, dao::Recordset &items);
void Load734(qint16 index1);
void Save734(qint16 index1);
void Load735(qint16 index1);
void Save735(qint16 index1);
// The cards the 736 or 737 sheet lists, in its order: each card's cabinet and slot as stored (737
// every card of the model's card type, 736 those whose test port is a music port). The print file
// prints the same cards.
QList<QPair<QVariant, QVariant>> CardsOf736(qint16 mmc);
// What a level cell of the 737 sheet shows for a stored level (`found` false: the card has no
// record), with the MMC's item texts. The print file shows it alike.
QString LevelText737(dao::Recordset &items, const QVariant &stored, bool found);
void Load736();
void Save736();
void Load737(dao::Recordset &items);
void Save737(dao::Recordset &items);

void Load740(dao::Recordset &items);
void Save740(dao::Recordset &items);
void Load741(qint16 index1, dao::Recordset &items);
void Save741(qint16 index1, dao::Recordset &items);
void Load743(qint16 index1, dao::Recordset &items);
void Save743(qint16 index1, dao::Recordset &items);
// What a coded cell of the 741, 743, 744 or 749 sheet shows for a stored code, with the MMC's item
// texts: its item text, the stored number for a code without one, the column's default (code 1 on
// 741, code 0 on 743 and 744) when it is not set; on 749 (a 16-bit field) nothing for Null and
// 32767, code 0 for 255. The print file shows it alike.
QString CodeText740(qint16 mmc, dao::Recordset &items, const QVariant &stored);
// What the 747 sheet shows for a tenant's stored number: the number, 80 when it is not set or the
// tenant has no record (an invalid `stored`). The print file shows it alike.
QString Text747(const QVariant &stored);
// What the 746 sheet shows for a tenant's stored code (`found`: the tenant has a record): its item
// text, the stored number for a code without one, nothing for Null or 32767; item text 0 for a tenant
// without a record, whose value can then be set. The print file shows it alike.
QString Text746(dao::Recordset &items, bool found, const QVariant &stored);
void Load744(qint16 index1, dao::Recordset &items);
void Save744(qint16 index1, dao::Recordset &items);
void Load745();
void Save745();
void Load746(qint16 index1, dao::Recordset &items);
void Save746(qint16 index1, dao::Recordset &items);
void Load747(qint16 index1);
void Save747(qint16 index1);
void Load748(qint16 mmc, qint16 index1, dao::Recordset &items); // 748 and 749
void Save748(qint16 mmc, dao::Recordset &items);

void Load750();
// What the 750 sheet's code column (column 2, which holds no field) shows in each data row: "000" while
// the table holds no record, else nothing. The preview and the print file show it alike.
QString Code750(bool tableHasRecord);
void Save750();
void Load751(dao::Recordset &items, dao::Recordset &defaults);
void Save751(dao::Recordset &items);
void Load752(qint16 mmc, dao::Recordset &items); // 752 and 753
void Save752(qint16 mmc, dao::Recordset &items);
void Load754(dao::Recordset &items);
void Load755();
void Load756(dao::Recordset &items);
void Save756(dao::Recordset &items);
void Load757(dao::Recordset &items);
void Save757(dao::Recordset &items);
void Load760(qint16 index1, dao::Recordset &items);
// What the 760 sheet shows of an entry's stored name (trimmed); an entry without one shows empty
// cells only. The print file shows it alike.
QString NameText760(const QVariant &stored);
void Save760(qint16 index1, dao::Recordset &items);
void Load761(qint16 index1, dao::Recordset &items);
// What the 761 sheet shows in the row of an entry's stored record (nullptr: the entry has none): the
// kind ("%" when not set), the rate and the name, with the MMC's item texts. The print file shows
// them alike.
QStringList Texts761(const dao::Recordset *record, dao::Recordset &items);
void Save761(qint16 index1, dao::Recordset &items);
void Load762();
// What the 762 sheet shows for an entry's stored value: the number, 100 when it is not set or the
// entry has no record (an invalid `stored`). The print file shows it alike.
QString Text762(const QVariant &stored);
void Save762();
void Load765();
void Save765();
void Load7511(qint16 index1, dao::Recordset &items);
void Save7511(dao::Recordset &items);
void Load7531();
void Save7531();

// The rate of MMC 761 as the sheet shows it: whole part, a point and two decimals (1205 "12.05");
// the number itself on country 13; "" for 32767 (none).
QString RateText(qint32 stored, quint8 country);
// The stored rate of a cell text: the decimal number times 100 ("12.5" 1250, "12.05" 1205), the
// number itself on country 13; nothing when the text is no rate that fits 0 to 32766.
std::optional<qint32> RateValue(const QString &text, quint8 country);
} // namespace mmc730
