#pragma once
// The text writers of MMC 840 and up (see WriterFrame.h for what they share). Each takes the MMC's
// recordset (with or without records; left open) and number, and appends the
// MMC's lines to `body`; a number without a layout appends nothing.
#include "platform/dao/Dao.h"

#include <QString>

namespace printfile {

void PrintFileDataOfMmc_840(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 840-849, 8480
void PrintFileDataOfMmc_850(dao::Recordset &mmc, qint16 mmcNo, QString &body); // 850-899, 8511
// Every number that no other range takes; reads no numbering table and does not move the MMC's table.
void PrintFileDataOfMmc_900(dao::Recordset &mmc, qint16 mmcNo, QString &body);

} // namespace printfile
