#include "link/codec/TableCodec.h"

#include "link/codec/FieldCodec.h"
#include "link/codec/RecordKeys.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "shell/common/Globals.h"
#include "shell/common/FailureText.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QHash>
#include <QSet>

namespace linkcodec {

namespace {

QString g_lastStoreError;

constexpr int MaxReplyRecords = 32767;

// Why a reply was refused; %1 is always the MMC.
constexpr qint16 TextNotWholeRecords = 2314; // %2 bytes, %3 a record, %4 left over
constexpr qint16 TextMorePlaces = 2315;      // %2 records, %3 places
constexpr qint16 TextKeyTwice = 2540;        // %2 the key, in words
constexpr qint16 TextKeyNotHeld = 2541;      // %2 the key field, %3 its value, %4 what it may hold
constexpr qint16 TextThePorts = 2542;        // %1: the model's ports, as spans
constexpr qint16 TextSpan = 2543;            // %1 to %2
constexpr qint16 TextNoValue = 2544;         // a key field without a value
constexpr int DbInfoFirstWidth = 4;
constexpr int DbInfoWidthColumns = 255;

StoreResult Failed(const QString &reason)
{
    StoreResult result;
    result.reason = reason;
    return result;
}

void SetField(dao::Recordset &rs, int field, const QVariant &value)
{
    runtime::SkipOnError([&] { rs.Fields(field).SetValue(value); });
}

QString CharOfByte(quint8 byte)
{
    if (byte == 0xFF)
        return QStringLiteral(" ");
    return runtime::FromAnsi(QByteArray(1, static_cast<char>(byte)));
}

// ---- decoding

void DecodeRuns(const QList<LayoutRun> &runs, const QByteArray &data, dao::Recordset &rs, qint32 base)
{
    for (const LayoutRun &run : runs) {
        const qint32 at = base + run.offset;
        switch (run.kind) {
        case LayoutRun::Bytes: BytesToFields(data, rs, run.firstField, run.count, at); break;
        case LayoutRun::Words: WordsToFields(data, rs, run.firstField, run.count, at); break;
        case LayoutRun::Text:
            if (at < data.size())
                SetField(rs, run.firstField, BytesToText(data, run.width, at));
            break;
        case LayoutRun::Chars:
            for (int i = 0; i < run.count && at + i < data.size(); ++i)
                SetField(rs, run.firstField + i, CharOfByte(static_cast<quint8>(data[at + i])));
            break;
        }
    }
}

qint32 DecodeGeneric(const DbInfoRow &row, int table, int fieldCount, const QByteArray &data, dao::Recordset &rs, qint32 position)
{
    for (int k = 0; k < fieldCount; ++k) {
        const int w = row.Width(k);
        if (w <= 0)
            continue;
        if (w <= 2 && !IsShortTextField(table, k, w)) {
            if (w == 1)
                BytesToFields(data, rs, k, 1, position);
            else
                WordsToFields(data, rs, k, 1, position);
        } else {
            const QString text = BytesToText(data, w, position);
            if (w <= 2 || !text.isEmpty())
                SetField(rs, k, text);
        }
        position += w;
    }
    return position;
}

// The device of every row of table 724: from table 9991 when it lists the port, else from the
// port_info range (a cabinet's slot) of the model's system kind, else from the numbering plan's range
// of the port when that range gives every port one device (type below 200: the station and trunk
// groups, features, service ports), else 255. Without the last step the groups of a downloaded
// numbering had no device, and the group sheets, which list the groups by device, showed none.
void CompleteDevices(dao::Database &db, dao::Database &sheetInfo, quint8 systemModel)
{
    struct Range {
        int start, end;
        QVariant device;
    };
    QList<Range> ranges, planRanges;
    const quint8 kind = SystemKindOf(systemModel);
    const auto read = [&sheetInfo](const QString &sql, QList<Range> &into) {
        runtime::SkipOnError([&] {
            dao::Recordset info = sheetInfo.OpenRecordset(sql);
            for (; !info.EOF(); info.MoveNext())
                into.append({runtime::CLng(info.Value(QStringLiteral("start"))), runtime::CLng(info.Value(QStringLiteral("end"))),
                             info.Value(3)});
            info.Close();
        });
    };
    if (kind != 0) {
        read(QStringLiteral("SELECT * FROM port_info WHERE (syskind = %1 and cabinet < 200)").arg(kind), ranges);
        read(QStringLiteral("SELECT * FROM port_info WHERE (syskind = %1 and cabinet >= 200 and type < 200)").arg(kind),
             planRanges);
    }
    QHash<int, QVariant> cardPorts;
    runtime::SkipOnError([&] {
        dao::Recordset cards = db.OpenRecordset(QStringLiteral("SELECT * FROM 9991 ORDER BY port_no"));
        for (; !cards.EOF(); cards.MoveNext()) {
            const QVariant port = cards.Value(0);
            if (!runtime::IsNull(port) && !cardPorts.contains(runtime::CLng(port)))
                cardPorts.insert(runtime::CLng(port), cards.Value(1));
        }
        cards.Close();
    });

    dao::Recordset numbers = db.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"));
    for (; !numbers.EOF(); numbers.MoveNext()) {
        const int port = runtime::CLng(numbers.Value(0));
        QVariant device = 255;
        const auto inRange = [port](const QList<Range> &list, QVariant &found) {
            for (const Range &range : list) {
                if (range.start <= port && range.end >= port) {
                    found = range.device;
                    return true;
                }
            }
            return false;
        };
        if (cardPorts.contains(port))
            device = cardPorts.value(port);
        else if (!inRange(ranges, device))
            inRange(planRanges, device);
        numbers.Edit();
        SetField(numbers, 1, device);
        numbers.Update();
    }
    numbers.Close();
}

// The words of a key field's value in a message: "10240", or "no value" for Null.
QString ValueWords(const QVariant &value)
{
    if (runtime::IsNull(value))
        return GetLangTextOrEmpty(TextNoValue);
    return runtime::Trim(runtime::CStr(value));
}

// Spans of numbers in words: "0 to 133, 182 to 371", "999".
QString SpanWords(const QList<QPair<int, int>> &spans)
{
    QStringList parts;
    for (const auto &span : spans)
        parts.append(span.first == span.second ? QString::number(span.first)
                                               : GetLangTextOrEmpty(TextSpan).arg(span.first).arg(span.second));
    return parts.join(QStringLiteral(", "));
}

// What a key field may hold, in words: "the ports 0 to 133, 182 to 371, 999", "0 to 49".
QString HoldsWords(const KeyHolds &holds, const PortSet &ports)
{
    QStringList parts;
    if (holds.ports)
        parts.append(GetLangTextOrEmpty(TextThePorts).arg(SpanWords(ports.spans)));
    if (!holds.spans.isEmpty())
        parts.append(SpanWords(holds.spans));
    return parts.join(QStringLiteral(", "));
}

// How a message names a key field: its name without "_no", "port" for port_no.
QString KeyFieldWords(const QString &name)
{
    QString words = name;
    if (words.endsWith(QLatin1String("_no"), Qt::CaseInsensitive))
        words.chop(3);
    return words.replace(QLatin1Char('_'), QLatin1Char(' '));
}

// The index of each key field in the recordset; a field the table lacks is -1.
QList<int> KeyFieldIndexes(const RecordKey &key, dao::Recordset &rs)
{
    QList<int> indexes;
    for (const KeyField &f : key.fields) {
        int at = -1;
        for (int i = 0; i < rs.FieldCount() && at < 0; ++i)
            if (rs.Fields(i).Name().compare(f.name, Qt::CaseInsensitive) == 0)
                at = i;
        indexes.append(at);
    }
    return indexes;
}

// Why the record being added cannot be stored by the table's key (a key the system cannot have, or
// one that came before, remembered in `seen`); empty when it can.
QString KeyRefusal(int table, const RecordKey &key, const QList<int> &indexes, const dao::Recordset &rs, const PortSet &ports,
                   QSet<QString> &seen)
{
    QStringList values, words;
    for (int k = 0; k < key.fields.size(); ++k) {
        const QVariant value = rs.Value(indexes[k]);
        const QString field = KeyFieldWords(key.fields[k].name);
        if (!key.fields[k].holds.Holds(value, ports))
            return GetLangTextOrEmpty(TextKeyNotHeld)
                .arg(table)
                .arg(field, ValueWords(value), HoldsWords(key.fields[k].holds, ports));
        values.append(runtime::IsNull(value) ? QString() : runtime::Trim(runtime::CStr(value)));
        words.append(field + QLatin1Char(' ') + ValueWords(value));
    }
    if (!key.Unique() || key.fields.isEmpty())
        return QString();
    if (key.free && !values.isEmpty() && values.first() == QString::number(*key.free))
        return QString(); // a free record
    const QString joined = values.join(QLatin1Char('\x1f'));
    if (seen.contains(joined))
        return GetLangTextOrEmpty(TextKeyTwice).arg(table).arg(words.join(QStringLiteral(", ")));
    seen.insert(joined);
    return QString();
}

// ---- encoding

QVariant ValueOrNull(const dao::Recordset &rs, int field)
{
    QVariant value;
    runtime::SkipOnError([&] { value = rs.Value(field); });
    return value;
}

void PutByte(QByteArray &tx, qint64 at, quint8 byte)
{
    if (at >= 0 && at < tx.size())
        tx[at] = static_cast<char>(byte);
}

void PutWord(QByteArray &tx, qint64 at, quint16 word)
{
    PutByte(tx, at, static_cast<quint8>(word >> 8));
    PutByte(tx, at + 1, static_cast<quint8>(word & 0xFF));
}

void PutText(QByteArray &tx, qint64 at, const QVariant &value, int width, bool trim)
{
    QString text = trim ? StoredText(value) : StoredTextAsIs(value);
    TextToBytes(tx, text, width, static_cast<qint32>(at));
}

[[noreturn]] void Rethrow(const EncodeError &error, int table, int record, int field)
{
    throw EncodeError(QStringLiteral("MMC %1, record %2, %3: %4")
                          .arg(table)
                          .arg(record + 1)
                          .arg(FieldWords(qint16(table), field), error.Description()));
}

void EncodeRuns(const QList<LayoutRun> &runs, const dao::Recordset &rs, QByteArray &tx, qint64 base, int table, int record)
{
    for (const LayoutRun &run : runs) {
        const qint64 at = base + run.offset;
        int field = run.firstField;
        try {
            switch (run.kind) {
            case LayoutRun::Bytes:
                for (int i = 0; i < run.count; ++i, ++field)
                    PutByte(tx, at + i, EncodeByte(ValueOrNull(rs, field)));
                break;
            case LayoutRun::Words:
                for (int i = 0; i < run.count; ++i, ++field)
                    PutWord(tx, at + 2 * i, EncodeWord(ValueOrNull(rs, field)));
                break;
            case LayoutRun::Text: PutText(tx, at, ValueOrNull(rs, field), run.width, run.trimOnUpload); break;
            case LayoutRun::Chars:
                for (int i = 0; i < run.count; ++i, ++field)
                    PutText(tx, at + i, ValueOrNull(rs, field), 1, false);
                break;
            }
        } catch (const EncodeError &error) {
            Rethrow(error, table, record, field);
        }
    }
}

qint64 EncodeGeneric(const DbInfoRow &row, const dao::Recordset &rs, QByteArray &tx, qint64 position, int record)
{
    const int table = row.mmc_no;
    for (int k = 0; k < row.fields_cnt; ++k) {
        const int w = row.Width(k);
        if (w <= 0)
            continue;
        const QVariant value = ValueOrNull(rs, k);
        try {
            if (w >= 3 || IsShortTextField(table, k, w))
                PutText(tx, position, value, w, true);
            else if (w == 1)
                PutByte(tx, position, EncodeByte(value));
            else
                PutWord(tx, position, EncodeWord(value));
        } catch (const EncodeError &error) {
            Rethrow(error, table, record, k);
        }
        position += w;
    }
    return position;
}

} // namespace

int DbInfoRow::Width(int k) const
{
    if (k < 0 || k >= widths.size() || runtime::IsNull(widths.at(k)))
        return 1;
    return runtime::CLng(widths.at(k));
}

namespace {

struct KeptDbInfoRows {
    int holders = 0;
    QSet<QString> read;                            // databases whose db_info has been read whole
    QHash<QString, std::optional<DbInfoRow>> rows; // by database path and code
    QHash<QString, DbInfoRow> tableRows;           // by database path and table: the first that applies
    QHash<QString, QHash<int, int>> uploadTexts;   // by database path: text number by code
};

KeptDbInfoRows &KeptRows()
{
    static KeptDbInfoRows kept;
    return kept;
}

QString KeptRowKey(const QString &path, int msgId)
{
    return path + QLatin1Char('|') + QString::number(msgId);
}

// The row the recordset stands on when it applies to this system.
std::optional<DbInfoRow> ApplicableDbInfoRow(dao::Recordset &rs, quint8 msgId)
{
    const QString country = StoredText(rs.Value(QStringLiteral("country")));
    const QString system = StoredText(rs.Value(QStringLiteral("System")));
    const QString version = StoredText(rs.Value(QStringLiteral("Version")));
    if (IsItemApplicable(country, system, version) != vbTrue)
        return std::nullopt;
    DbInfoRow row;
    row.msg_id = msgId;
    row.mmc_no = runtime::CInt(rs.Value(1));
    row.fields_cnt = runtime::IsNull(rs.Value(2)) ? 0 : runtime::CByte(rs.Value(2));
    row.record_size = runtime::IsNull(rs.Value(3)) ? 0 : runtime::CLng(rs.Value(3));
    const int last = std::min(rs.FieldCount(), DbInfoFirstWidth + DbInfoWidthColumns);
    for (int i = DbInfoFirstWidth; i < last; ++i)
        row.widths.append(rs.Value(i));
    return row;
}

// Reads db_info whole once (one query instead of one per code) and keeps the first applicable row
// of every code. False when it could not be read.
bool KeepEveryDbInfoRow(dao::Database &sheetInfo)
{
    KeptDbInfoRows &kept = KeptRows();
    const QString path = sheetInfo.Path();
    if (kept.read.contains(path))
        return true;
    try {
        dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM db_info"));
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant code = rs.Value(QStringLiteral("msg_id"));
            if (runtime::IsNull(code))
                continue;
            const int msgId = runtime::CInt(code);
            if (msgId < 0 || msgId > 255)
                continue;
            const QString key = KeptRowKey(path, msgId);
            const std::optional<DbInfoRow> row = ApplicableDbInfoRow(rs, quint8(msgId));
            if (row && !kept.tableRows.contains(KeptRowKey(path, row->mmc_no)))
                kept.tableRows.insert(KeptRowKey(path, row->mmc_no), *row);
            if (kept.rows.value(key))
                continue; // an earlier row of the code applies
            kept.rows.insert(key, row);
        }
        rs.Close();
    } catch (const runtime::RuntimeError &) {
        return false;
    }
    kept.read.insert(path);
    return true;
}

} // namespace

DbInfoRowsKept::DbInfoRowsKept()
{
    ++KeptRows().holders;
}

DbInfoRowsKept::~DbInfoRowsKept()
{
    if (--KeptRows().holders == 0) {
        KeptRows().rows.clear();
        KeptRows().tableRows.clear();
        KeptRows().read.clear();
        KeptRows().uploadTexts.clear();
    }
}

std::optional<DbInfoRow> FindDbInfoRow(dao::Database &sheetInfo, quint8 msgId)
{
    if (KeptRows().holders > 0 && KeepEveryDbInfoRow(sheetInfo))
        return KeptRows().rows.value(KeptRowKey(sheetInfo.Path(), msgId));
    std::optional<DbInfoRow> found;
    runtime::SkipOnError([&] {
        // Only the code's rows: the whole table is some 300 rows of 262 fields.
        const QString criteria = QStringLiteral("msg_id = %1").arg(msgId);
        dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM db_info WHERE ") + criteria);
        for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria)) {
            found = ApplicableDbInfoRow(rs, msgId);
            if (found)
                break;
        }
        rs.Close();
    });
    return found;
}

std::optional<DbInfoRow> FindDbInfoRowOfTable(dao::Database &sheetInfo, int table)
{
    if (KeptRows().holders > 0 && KeepEveryDbInfoRow(sheetInfo)) {
        const auto it = KeptRows().tableRows.constFind(KeptRowKey(sheetInfo.Path(), table));
        if (it == KeptRows().tableRows.constEnd())
            return std::nullopt;
        return *it;
    }
    std::optional<DbInfoRow> found;
    runtime::SkipOnError([&] {
        dao::Recordset rs =
            sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM db_info WHERE mmc_no = ") + QString::number(table));
        for (; !rs.EOF() && !found; rs.MoveNext()) {
            const QVariant code = rs.Value(QStringLiteral("msg_id"));
            found = ApplicableDbInfoRow(rs, quint8(runtime::IsNull(code) ? 0 : runtime::CInt(code)));
        }
        rs.Close();
    });
    return found;
}

const QHash<int, int> *KeptUploadTextNumbers(dao::Database &sheetInfo)
{
    KeptDbInfoRows &kept = KeptRows();
    if (kept.holders == 0)
        return nullptr;
    const QString path = sheetInfo.Path();
    if (const auto it = kept.uploadTexts.constFind(path); it != kept.uploadTexts.constEnd())
        return &it.value();
    QHash<int, int> numbers;
    QSet<int> decided;
    try {
        dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM tree_text"));
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant code = rs.Value(QStringLiteral("msg_id"));
            if (runtime::IsNull(code) || decided.contains(runtime::CInt(code)))
                continue;
            if (IsItemApplicable(StoredText(rs.Value(QStringLiteral("country"))), StoredText(rs.Value(QStringLiteral("System"))),
                                 StoredText(rs.Value(QStringLiteral("Version")))) != vbTrue)
                continue;
            // The first row that applies decides, a text number it cannot give included (0).
            decided.insert(runtime::CInt(code));
            runtime::SkipOnError([&] { numbers.insert(runtime::CInt(code), runtime::CInt(rs.Value(9))); });
        }
        rs.Close();
    } catch (const runtime::RuntimeError &) {
        return nullptr;
    }
    return &kept.uploadTexts.insert(path, numbers).value();
}

bool IsShortTextField(int table, int field, int width)
{
    switch (table) {
    case 219: return width == 2;
    case 420: return width == 2 && field != 0;
    case 726: return (width == 1 && ((field >= 6 && field <= 16) || (field >= 18 && field <= 22))) || (width == 2 && field == 17);
    case 7261:
        return (width == 1 && ((field >= 5 && field <= 15) || (field >= 17 && field <= 21))) || (width == 2 && field == 16);
    case 727: return width == 1 && field == 7;
    default: return false;
    }
}

// A reply without records: the file then holds none either. A table already empty is left alone,
// so the file is not written; one DELETE needs no transaction of its own to be whole or nothing.
static StoreResult EmptyTable(dao::Database &db, int table)
{
    const QString tableName = QString::number(table);
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + tableName);
        const bool empty = rs.EOF();
        rs.Close();
        if (!empty)
            db.Execute(QStringLiteral("DELETE * FROM ") + tableName);
    } catch (const runtime::RuntimeError &error) {
        return Failed(QStringLiteral("Table %1 could not be emptied: %2").arg(table).arg(error.Description()));
    }
    StoreResult result;
    result.ok = true;
    return result;
}

StoreResult DecodeTable(const DbInfoRow &row, const QByteArray &data, qint32 byteCount, dao::Database &db,
                        dao::Database &sheetInfo, qint16 activeVersion, quint8 systemModel)
{
    const int table = row.mmc_no;
    const qint64 length = std::min<qint64>(std::max(byteCount, 0), data.size());
    int fieldCount = row.fields_cnt;
    qint64 recordSize = row.record_size;
    if (table == 20000) {
        fieldCount = static_cast<int>(std::max<qint64>(length - 3, 0));
        recordSize = length;
    }
    if (recordSize <= 0)
        return Failed(QStringLiteral("MMC %1 has no record size in its transfer layout.").arg(table));
    const qint64 records = length / recordSize;
    if (records == 0)
        return Failed(QStringLiteral("The reply for MMC %1 holds no complete record (%2 bytes, %3 a record).")
                          .arg(table)
                          .arg(length)
                          .arg(recordSize));
    // Data that are not whole records were cut or padded on the way: whatever the reply lost or
    // gained, the records after it would be read from the wrong bytes.
    if (length % recordSize != 0)
        return Failed(GetLangTextOrEmpty(TextNotWholeRecords).arg(table).arg(length).arg(recordSize).arg(length % recordSize));
    if (records > MaxReplyRecords)
        return Failed(GetLangTextOrEmpty(TextMorePlaces).arg(table).arg(records).arg(MaxReplyRecords));

    const std::optional<QList<LayoutRun>> fixed =
        FixedLayoutOf(table, LayoutDirection::Download, row.fields_cnt, activeVersion, systemModel);
    const QString tableName = QString::number(table);
    // The table's record key: the records it takes, and the most. The connect reply is one record
    // whatever its length; its records here are counted in the layout's record size.
    std::optional<RecordKey> key;
    PortSet ports;
    try {
        key = FindRecordKey(sheetInfo, table, CountryCode, systemModel, activeVersion);
        if (key)
            ports = PortsOfModel(sheetInfo, systemModel);
    } catch (const runtime::RuntimeError &error) {
        return Failed(QStringLiteral("MMC %1 could not be stored: %2").arg(table).arg(DescribeFailure(error, false)));
    }
    const qint64 replyRecords =
        table == 20000 && row.record_size > 0 ? (length + row.record_size - 1) / row.record_size : records;
    const qint64 places = key ? key->Places(ports) : -1;
    db.BeginTrans();
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + tableName);
        if (places >= 0 && replyRecords > places) {
            rs.Close();
            db.Rollback();
            return Failed(GetLangTextOrEmpty(TextMorePlaces).arg(table).arg(replyRecords).arg(places));
        }
        // A file's table that lacks a key field by its name (a damaged one) takes the records by
        // position, unchecked: its sheets say they cannot read it.
        const QList<int> keyIndexes = key ? KeyFieldIndexes(*key, rs) : QList<int>();
        const bool keyed = key && !keyIndexes.contains(-1);
        if (rs.RecordCount() > 0)
            db.Execute(QStringLiteral("DELETE * FROM ") + tableName);
        qint32 position = 0;
        QSet<QString> seen;
        QString refusal;
        for (qint64 r = 0; r < records && refusal.isEmpty(); ++r) {
            rs.AddNew();
            if (fixed)
                DecodeRuns(*fixed, data, rs, static_cast<qint32>(r * recordSize));
            else
                position = DecodeGeneric(row, table, fieldCount, data, rs, position);
            if (keyed)
                refusal = KeyRefusal(table, *key, keyIndexes, rs, ports, seen);
            if (refusal.isEmpty())
                rs.Update();
            else
                rs.CancelUpdate();
        }
        rs.Close();
        if (!refusal.isEmpty()) {
            db.Rollback();
            return Failed(refusal);
        }
        if (table == 724)
            CompleteDevices(db, sheetInfo, systemModel);
        db.CommitTrans();
    } catch (const runtime::RuntimeError &error) {
        runtime::SkipOnError([&] { db.Rollback(); });
        return Failed(QStringLiteral("MMC %1 could not be stored: %2").arg(table).arg(DescribeFailure(error, false)));
    }
    StoreResult result;
    result.ok = true;
    result.records = static_cast<int>(records);
    return result;
}

bool StoreReceivedTable(quint8 msgId, qint32 byteCount, const QByteArray &data)
{
    g_lastStoreError.clear();
    if (msgId == 0 || msgId == 255)
        return true;
    const std::optional<DbInfoRow> row = FindDbInfoRow(SheetInfoDb, msgId);
    if (!row && byteCount <= 0)
        return true; // nothing came and there is nowhere to keep it
    if (!row) {
        g_lastStoreError = QStringLiteral("No transfer layout applies to message code %1.").arg(msgId);
        return false;
    }
    if (byteCount <= 0 && row->mmc_no != 20000) {
        // A complete reply without records: the system holds none, so neither does the file.
        const StoreResult emptied = EmptyTable(SystemDb, row->mmc_no);
        if (!emptied.ok)
            g_lastStoreError = emptied.reason;
        return emptied.ok;
    }
    const StoreResult result = DecodeTable(*row, data, byteCount, SystemDb, SheetInfoDb, ActiveVersion, SystemModel);
    if (!result.ok)
        g_lastStoreError = result.reason;
    return result.ok;
}

QString LastStoreError()
{
    return g_lastStoreError;
}

void PackTable(const DbInfoRow &row, int recordSize, dao::Recordset &rows, QByteArray &tx, qint16 activeVersion,
               quint8 systemModel)
{
    const std::optional<QList<LayoutRun>> fixed =
        FixedLayoutOf(row.mmc_no, LayoutDirection::Upload, row.fields_cnt, activeVersion, systemModel);
    if (rows.RecordCount() == 0)
        return;
    qint64 position = 0;
    int record = 0;
    for (rows.MoveFirst(); !rows.EOF(); rows.MoveNext(), ++record) {
        if (fixed)
            EncodeRuns(*fixed, rows, tx, qint64(record) * recordSize, row.mmc_no, record);
        else
            position = EncodeGeneric(row, rows, tx, position, record);
    }
}

} // namespace linkcodec
