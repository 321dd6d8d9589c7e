#pragma once
// The text writers of MMC 100-719 (see WriterFrame.h for what they share). Each takes the MMC's
// recordset (with or without records; moved, left open) and number, and
// appends the MMC's lines to `body`; a number without a branch appends nothing.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace fieldcells {
struct Cell;
}

namespace printfile {

void PrintFileDataOfMmc_100(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 100-109, 1021, 1022, 1031
void PrintFileDataOfMmc_110(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 110-119, 1101, 1151
void PrintFileDataOfMmc_120(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 120-199
void PrintFileDataOfMmc_200(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 200-209, 2021
void PrintFileDataOfMmc_210(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 210-299, 2101
void PrintFileDataOfMmc_300(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 300-309
void PrintFileDataOfMmc_310(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 310-399
void PrintFileDataOfMmc_400(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 400-409
void PrintFileDataOfMmc_410(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 410-419
void PrintFileDataOfMmc_420(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 420-499, 4251, 4261
void PrintFileDataOfMmc_500(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 500-599
void PrintFileDataOfMmc_600(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 600-609, 6000, 6011, 6031
void PrintFileDataOfMmc_610(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 610-699
void PrintFileDataOfMmc_700(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 700-709, 7091, 7092
void PrintFileDataOfMmc_710(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 710-719, 7131, 7141
void PrintFileDataOfMmc_720(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 720-729, 7261
void PrintFileDataOfMmc_730(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 730-739
void PrintFileDataOfMmc_740(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 740-749
void PrintFileDataOfMmc_750(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 750-799
void PrintFileDataOfMmc_800(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 800-819, 8071
void PrintFileDataOfMmc_820(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 820-829, 8201, 8202
void PrintFileDataOfMmc_830(dao::Recordset &mmc, qint16 mmcNo, QString &body);  // 830-839, 8301
void PrintFileDataOfMmc_8311(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 8311, 8321, 8341, 8351, 8361

class WriterFrame;
// The field of the frame's current row that a cell of a 110-group sheet (mmc/110/SheetColumns.h)
// describes, as that cell shows it; a text as a printout shows it (TrimmedText): 110-125.
QString ShownCell110(WriterFrame &w, const fieldcells::Cell &cell);

// The keys of each numbered station (a port of table 724 with a device and a station number), in port
// order, as the 722 sheet shows them: the 722 section and the Key Programming report.
void StationKeys722(WriterFrame &w);

// The groups the sheet of the frame's MMC lists (601 and 6011: the station groups; 603 and 6031), per
// tenant, each by its first record or, without one, as the sheet shows it: the section of the MMC and
// the Station Groups report.
void ListedGroups600(WriterFrame &w);

// The rows the SIP sheet of item `item` of table 837 (MMC 8370 + item) shows, a line each: the row's
// caption of the frame's MMC beside its text (837's section and the sections of 8370 to 8374).
void SipItemRows(WriterFrame &w, int item);

// The number of a high and a low byte field, unsigned (0 to 65535); a Null half counts 0. Nothing
// when both are Null.
std::optional<int> ByteWord(const QVariant &high, const QVariant &low);

// The cards the card sheet of the frame's MMC lists (831, 8311, 836: mmc830::OpenCards), in its
// order: for each card with a record, that record (its first) is current in the frame's recordset
// while `card` runs. A record of no listed card is not printed, as its sheet does not show it.
void ForEachListedCard(WriterFrame &w, const std::function<void()> &card);

} // namespace printfile
