#pragma once
// The sheets of MMC 500 to 599: one loader and one saver for 500-509 and one pair for 510-599, each
// routing the MMC number to its branch; 509 and 516-599 have no sheet and do nothing.
// RegisterMmc500Group hands both pairs to the sheet dispatchers.
//
// index1 is the tenant (0 the first, 1 the second) of the sheets kept per tenant (500, 501, 507,
// 508, 512, 513, 514) and the tenant whose station numbers 502 and 503 list; index2 is never read.
#include <QString>
#include <QtGlobal>

void SetDataOfMmc_500(qint16 &mmc, qint16 &index1, qint16 &index2);
void SaveDataOfMmc_500(qint16 &mmc, qint16 &index1, qint16 &index2);
void SetDataOfMmc_510(qint16 &mmc, qint16 &index1, qint16 &index2);
void SaveDataOfMmc_510(qint16 &mmc, qint16 &index1, qint16 &index2);

void RegisterMmc500Group();

namespace mmc500 {
void Load500(qint16 index1);
void Save500(qint16 index1);
void Load501(qint16 index1);
void Save501(qint16 index1);
void LoadPortValues(qint16 mmc, qint16 index1);   // 502, 503
void SavePortValues(qint16 mmc, qint16 index1);
void Load504();
void Save504();
void Load505();
void Save505();
void Load506();
void Save506();
void Load507(qint16 index1);
void Save507(qint16 index1);
void Load508(qint16 index1);
void Save508(qint16 index1);

void Load510();
void Save510();
void Load511();
// What the 511 sheet shows for its interval and length not set.
inline const QString Default511 = QStringLiteral("10");
void Save511();
void Load512(qint16 index1);
void Save512(qint16 index1);
void Load513(qint16 index1);
void Save513(qint16 index1);
void Load514(qint16 index1);
void Save514(qint16 index1);
void Load515();
void Save515();
} // namespace mmc500
