#pragma once
// The table codec: a table's records as a flat run of bytes on the link, by the layout of the
// message code's db_info row (reference table of SheetInfo.mdb) or by a fixed layout
// (FixedLayouts.h). StoreReceivedTable decodes a complete reply into the table of the system
// database; PackTable encodes a table's rows into the upload buffer.
#include "link/codec/FixedLayouts.h"
#include "platform/dao/Dao.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace linkcodec {

// A row of db_info: the transfer layout of one message code.
struct DbInfoRow {
    quint8 msg_id = 0;      // 0: the message code
    qint16 mmc_no = 0;      // 1: the table the code carries; 20000 for the connect reply
    quint8 fields_cnt = 0;  // 2: fields per record
    qint32 record_size = 0; // 3: bytes per record
    QList<QVariant> widths; // 4 + k: the link width of field k as stored (Null allowed)

    // The width of field k: 1 byte, 2 word, 3 or more text, 0 not carried; a Null width or one the
    // row does not have counts as 1.
    int Width(int k) const;
};

// The first row of db_info, in the table's order, whose msg_id is msgId and whose trimmed country,
// System and Version pass IsItemApplicable; nullopt when there is none.
std::optional<DbInfoRow> FindDbInfoRow(dao::Database &sheetInfo, quint8 msgId);

// The first row of db_info, in the table's order, whose mmc_no is `table` and which applies as above;
// nullopt when there is none.
std::optional<DbInfoRow> FindDbInfoRowOfTable(dao::Database &sheetInfo, int table);

// While one of these lives, FindDbInfoRow and FindDbInfoRowOfTable read db_info whole once for each
// database and answer from memory (KeptUploadTextNumbers likewise tree_text): a whole-database
// transfer looks a code up for every message, and neither the reference data nor the system's model,
// country and version change while it runs.
class DbInfoRowsKept {
public:
    DbInfoRowsKept();
    ~DbInfoRowsKept();
    DbInfoRowsKept(const DbInfoRowsKept &) = delete;
    DbInfoRowsKept &operator=(const DbInfoRowsKept &) = delete;
};

// While a DbInfoRowsKept lives: the wait-window text number of an upload by message code (field 9 of
// the first applicable tree_text row of the code; a code without one is missing), read whole once per
// database. nullptr otherwise, or when tree_text cannot be read: the caller then asks per code.
const QHash<int, int> *KeptUploadTextNumbers(dao::Database &sheetInfo);

// Whether the generic layout carries field k of `table` as a short text instead of a number (tables
// 219, 420, 726, 7261, and 727 field 7).
bool IsShortTextField(int table, int field, int width);

// The outcome of storing a reply. `ok` false leaves the table as it was; `reason` then says why.
struct StoreResult {
    bool ok = false;
    int records = 0;
    QString reason;
};

// Decodes the first byteCount bytes of `data` by `row` into the table row.mmc_no of `db`, replacing
// its rows, all in one transaction. The table is left unchanged, and the result fails naming the MMC,
// when the data are not whole records (bytes left over after the last one), hold no record, more
// records than a reply may carry (32767), or when they do not keep to the table's record key
// (record_key of `sheetInfo`, RecordKeys.h, for CountryCode, systemModel and activeVersion): more
// records than the table has places, a record whose key field holds what this system cannot have
// (a port beyond the model's last port, an entry beyond the table's), or a key that comes twice; or
// when writing a row fails. A table without a key row is stored as it came. A value a field refuses
// leaves that field (and the rest of its run) Null, as before.
// For table 20000 the field count is byteCount - 3 and the record size byteCount.
// Table 724 gets the device of each port afterwards, from table 9991 of `db` or port_info of
// `sheetInfo` by `systemModel`.
StoreResult DecodeTable(const DbInfoRow &row, const QByteArray &data, qint32 byteCount, dao::Database &db,
                        dao::Database &sheetInfo, qint16 activeVersion, quint8 systemModel);

// StoreReceivedTable(message code, byte count, data): decodes the reply data (the link's RxData)
// into its table of SystemDb by the applicable db_info row of SheetInfoDb and the shell's
// ActiveVersion and SystemModel. Codes 0 and 255 store nothing and succeed. False (table unchanged)
// when no db_info row applies or DecodeTable fails.
bool StoreReceivedTable(quint8 msgId, qint32 byteCount, const QByteArray &data);
// The reason of the last StoreReceivedTable that failed.
QString LastStoreError();

// Encodes every row of `rows` (from its first row, in its order) into `tx`, which must hold
// record size x rows bytes, all 0: by the fixed upload layout of row.mmc_no (record r at r x record
// size) or else by the generic layout (position running on from field to field and row to row).
// Raises EncodeError for a value that cannot be sent; tx is then incomplete and must not be sent.
void PackTable(const DbInfoRow &row, int recordSize, dao::Recordset &rows, QByteArray &tx, qint16 activeVersion,
               quint8 systemModel);

} // namespace linkcodec
