#pragma once
// The text writers of MMC 100-599 (see WriterFrame.h for what they share). Each takes the MMC's
// recordset (not empty; moved, left open) and number, and appends the MMC's lines to `body`; a number
// without a branch appends nothing.
#include "platform/dao/Dao.h"

#include <QString>

#include <optional>

namespace printfile {

void PrintFileDataOfMmc_100(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 100-109, 1021, 1022, 1031
void PrintFileDataOfMmc_110(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 110-119, 1101, 1151
void PrintFileDataOfMmc_120(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 120-199
void PrintFileDataOfMmc_200(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 200-209, 2021
void PrintFileDataOfMmc_210(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 210-299, 2101
void PrintFileDataOfMmc_300(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 300-309
void PrintFileDataOfMmc_310(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 310-399
void PrintFileDataOfMmc_400(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 400-409
void PrintFileDataOfMmc_600(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 600-609, 6000, 6011, 6031
void PrintFileDataOfMmc_610(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 610-699
void PrintFileDataOfMmc_700(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 700-709, 7091, 7092
void PrintFileDataOfMmc_710(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 710-719, 7131, 7141
void PrintFileDataOfMmc_720(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 720-729, 7261
void PrintFileDataOfMmc_730(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 730-739
void PrintFileDataOfMmc_740(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 740-749
void PrintFileDataOfMmc_750(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 750-799
void PrintFileDataOfMmc_800(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 800-819, 8071
void PrintFileDataOfMmc_820(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 820-829, 8201, 8202

// The port of table 724 at which the rows of the station groups (of 601 and 607) begin, or with
// groups603 those of the groups of 603; none on a model without groups. Group g has the row of port
// g + base, its station number is the group's number.
std::optional<int> GroupPortBaseOf(int model, bool groups603);

} // namespace printfile
