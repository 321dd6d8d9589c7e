#include "SimTables.h"

#include "link/codec/FixedLayouts.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/RuntimeError.h"

#include <QSet>

namespace sim {

namespace {

const QString kRawTable = QStringLiteral("sim_raw");

// Width-1 and width-2 fields that the generic layout carries as short texts, by table and field.
bool IsShortText(int mmcNo, int field, int width)
{
    if (width == 2) {
        switch (mmcNo) {
        case 219: return true;
        case 420: return field != 0;
        case 726: return field == 17;
        case 7261: return field == 16;
        default: return false;
        }
    }
    if (width == 1) {
        switch (mmcNo) {
        case 726: return (field >= 6 && field <= 16) || (field >= 18 && field <= 22);
        case 7261: return (field >= 5 && field <= 15) || (field >= 17 && field <= 21);
        case 727: return field == 7;
        default: return false;
        }
    }
    return false;
}

QByteArray TextBytes(const QVariant &value, int width)
{
    const QString text = value.isValid() ? value.toString().trimmed() : QString();
    QByteArray bytes = runtime::ToAnsi(text).left(width);
    bytes.append(QByteArray(width - bytes.size(), ' '));
    return bytes;
}

QVariant TextValue(const QByteArray &bytes)
{
    QByteArray b = bytes;
    for (auto &c : b)
        if (quint8(c) == 0xFF)
            c = ' ';
    const QString text = runtime::FromAnsi(b).trimmed();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString TableName(int mmcNo) { return QString::number(mmcNo); }

// A made system has two tenants, indexes 0 and 1.
constexpr int kFactoryTenants = 2;

// How the factory records of a table are keyed: one per port of the numbering (first field port_no)
// or one per tenant (a tenant_no field, numbers only), where that is the table's only key. A table with
// a second key (a key, timer, entry, message or rate number) gets none: one record per port or tenant
// would leave that key unset, which no system sends. Nor does a tenant table with texts: an unset text
// reads as "no text", where the sheet's own default is the factory one.
// A table kept as bytes (its layout written out by hand) whose fields name no key at all and hold
// numbers only is one record of settings, and gets that record. (Among the tables kept as rows, the
// field names do not tell one record from a list keyed by type or time: those stay empty.) A table
// whose first field is a numbered key of a known range (the classes of service) gets a record for
// each number of the range.
struct FactoryKey {
    enum Kind { None, Port, Tenant, Single, Numbered } kind = None;
    int field = 0;
    int count = 0; // Numbered: keys 0 .. count - 1 in `field`
};

int NumberedKeyCount(const QString &name)
{
    if (name.compare(QLatin1String("cos_no"), Qt::CaseInsensitive) == 0)
        return 30;
    return 0;
}

bool IsSecondKey(const QString &name)
{
    static const QStringList names = {QStringLiteral("index"), QStringLiteral("rate"), QStringLiteral("item"),
                                      QStringLiteral("entry"), QStringLiteral("keyset")};
    return name.endsWith(QLatin1String("_no"), Qt::CaseInsensitive) || names.contains(name.toLower());
}

FactoryKey KeyOf(dao::Recordset &rs, bool keptAsBytes)
{
    const auto named = [](const QString &name, const char *want) {
        return name.compare(QLatin1String(want), Qt::CaseInsensitive) == 0;
    };
    const bool byPort = named(rs.Fields(0).Name(), "port_no");
    int tenantField = -1;
    bool secondKey = false, text = false;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const QString name = rs.Fields(i).Name();
        if (named(name, "tenant_no"))
            tenantField = i;
        else if (i > 0 && IsSecondKey(name))
            secondKey = true;
        text = text || (i > 0 && (rs.Fields(i).Type() == dao::Text || rs.Fields(i).Type() == dao::Memo));
    }
    FactoryKey key;
    if (secondKey)
        return key;
    const QString first = rs.Fields(0).Name();
    if (!byPort && tenantField < 0 && NumberedKeyCount(first) > 0) {
        key.kind = FactoryKey::Numbered;
        key.count = NumberedKeyCount(first);
        return key;
    }
    if (keptAsBytes && !byPort && tenantField < 0 && !text && !IsSecondKey(first) &&
        rs.Fields(0).Type() != dao::Text && rs.Fields(0).Type() != dao::Memo) {
        key.kind = FactoryKey::Single;
        return key;
    }
    if (tenantField >= 0) {
        // A port and a tenant (a port's setting per tenant, or the operator port of a tenant): no
        // single key orders the table.
        if (!text && !byPort) {
            key.kind = FactoryKey::Tenant;
            key.field = tenantField;
        }
    } else if (byPort) {
        key.kind = FactoryKey::Port;
    }
    return key;
}

// A port bit-mask table kept as bytes: the port, then mask bytes only. Its row for port 2000 lists
// the ports that exist, one bit each (bit j of mask byte i for port 8 (i - 1) + j).
bool IsPortMaskTable(dao::Recordset &rs)
{
    if (rs.FieldCount() < 2 || rs.Fields(0).Name().compare(QLatin1String("port_no"), Qt::CaseInsensitive) != 0)
        return false;
    for (int i = 1; i < rs.FieldCount(); ++i)
        if (!rs.Fields(i).Name().startsWith(QLatin1String("mask"), Qt::CaseInsensitive))
            return false;
    return true;
}
constexpr int kPortListRow = 2000;

// The bytes of the current record of rs by a layout written out by hand: the runs put each field
// where the program reads it (byte: Null 255; word: Null or 32767 FF FF; text: padded with spaces;
// character: Null 255). Bytes no run names are 0, as the program sends them.
QByteArray EncodeByRuns(const QList<linkcodec::LayoutRun> &runs, dao::Recordset &rs, int recordSize)
{
    QByteArray record(std::max(recordSize, int(linkcodec::LayoutLength(runs))), '\0');
    const auto value = [&rs](int field) { return field < rs.FieldCount() ? rs.Value(field) : QVariant(); };
    const auto number = [](const QVariant &v, int none, int limit) {
        if (dao::IsNull(v))
            return none;
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok && n >= 0 && n < limit ? n : none;
    };
    for (const linkcodec::LayoutRun &run : runs) {
        for (int i = 0; i < run.count; ++i) {
            const QVariant v = value(run.firstField + i);
            switch (run.kind) {
            case linkcodec::LayoutRun::Bytes:
                record[run.offset + i] = char(number(v, 255, 256));
                break;
            case linkcodec::LayoutRun::Words: {
                const int n = number(v, 0xFFFF, 32767);
                record[run.offset + 2 * i] = char(n >> 8);
                record[run.offset + 2 * i + 1] = char(n & 0xFF);
                break;
            }
            case linkcodec::LayoutRun::Text:
                record.replace(run.offset, run.width, TextBytes(v, run.width));
                break;
            case linkcodec::LayoutRun::Chars: {
                const QByteArray c = dao::IsNull(v) ? QByteArray() : runtime::ToAnsi(v.toString()).left(1);
                record[run.offset + i] = c.isEmpty() ? char(0xFF) : c.at(0);
                break;
            }
            }
        }
    }
    return recordSize > 0 ? record.left(recordSize) : record;
}

} // namespace

SimTables::SimTables(dao::Database systemDb, dao::Database sheetInfo, Identity identity)
    : systemDb_(std::move(systemDb)), sheetInfo_(std::move(sheetInfo)), identity_(identity)
{
}

bool SimTables::Applies(const dao::Recordset &rs) const
{
    const QString country = rs.Value(QStringLiteral("country")).toString().trimmed();
    const QString system = rs.Value(QStringLiteral("System")).toString().trimmed();
    const QString version = rs.Value(QStringLiteral("Version")).toString().trimmed();
    const int c = identity_.country;
    const int m = identity_.model - 1;
    if (c < 0 || c >= country.size() || country.at(c) != QLatin1Char('1'))
        return false;
    if (m < 0 || m >= system.size() || system.at(m) != QLatin1Char('1'))
        return false;
    const int low = version.left(5).toInt();
    const int high = version.mid(5, 5).toInt();
    return low <= identity_.version && identity_.version <= high;
}

std::optional<TransferLayout> SimTables::Layout(int msgId) const
{
    if (!sheetInfo_.IsOpen() || !sheetInfo_.TableExists(QStringLiteral("db_info")))
        return std::nullopt;
    dao::Database db = sheetInfo_;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM db_info WHERE msg_id = ") + dao::SqlNumber(msgId), dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        if (!Applies(rs))
            continue;
        TransferLayout layout;
        layout.msgId = msgId;
        layout.mmcNo = rs.Value(1).toInt();
        layout.fieldsCnt = rs.Value(2).toInt();
        layout.recordSize = rs.Value(3).toInt();
        for (int k = 0; k < layout.fieldsCnt; ++k) {
            const QVariant w = 4 + k < rs.FieldCount() ? rs.Value(4 + k) : QVariant();
            layout.widths.append(w.isValid() ? w.toInt() : 1);
        }
        return layout;
    }
    return std::nullopt;
}

bool SimTables::HasHandWrittenLayout(int mmcNo, int version, int model)
{
    // Table 724 is not among them: its record (port word, two 4-byte numbers) is what the generic
    // layout of its db_info row gives, so the system keeps it as rows like any other table.
    if (mmcNo == 724)
        return false;
    for (const auto direction : {linkcodec::LayoutDirection::Download, linkcodec::LayoutDirection::Upload})
        if (linkcodec::FixedLayoutOf(mmcNo, direction, 1, qint16(version), quint8(model)))
            return true;
    return false;
}

bool SimTables::FillFactoryRecords(QString *error)
{
    if (!sheetInfo_.IsOpen() || !sheetInfo_.TableExists(QStringLiteral("db_info")))
        return true;
    try {
        QList<int> ports;
        {
            dao::Recordset numbering = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 724"), dao::Snapshot);
            // The ports of stations and trunks: devices from 100 on are groups, features and the like.
            for (; !numbering.EOF(); numbering.MoveNext()) {
                const QVariant port = numbering.Value(0), device = numbering.Value(1);
                if (!dao::IsNull(port) && !ports.contains(port.toInt()) && !dao::IsNull(device) && device.toInt() < 100)
                    ports.append(port.toInt());
            }
        }
        QList<int> codes;
        {
            dao::Database info = sheetInfo_;
            dao::Recordset rs = info.OpenRecordset(QStringLiteral("SELECT * FROM db_info"), dao::Snapshot);
            for (; !rs.EOF(); rs.MoveNext())
                if (!codes.contains(rs.Value(0).toInt()))
                    codes.append(rs.Value(0).toInt());
        }
        // Tables that hold the numbering, the configuration and the boards themselves, not settings
        // (written on their own), and the tenants' passcodes, which a made system does not invent.
        static const QSet<int> notSettings = {201, 724, 727, 999, 9991, 20000};
        QSet<int> done;
        systemDb_.BeginTrans();
        for (int code : codes) {
            const std::optional<TransferLayout> layout = Layout(code);
            if (!layout || notSettings.contains(layout->mmcNo) || done.contains(layout->mmcNo) ||
                !systemDb_.TableExists(TableName(layout->mmcNo)))
                continue;
            done.insert(layout->mmcNo);
            // A table kept as bytes gets the bytes of its rows: the template's, or else the factory
            // records, which are written for that only and leave the rows as they were.
            const bool raw = UsesRaw(*layout);
            if (raw && HasRawTable(layout->mmcNo))
                continue;
            dao::Recordset rs = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM ") + TableName(layout->mmcNo));
            if (rs.FieldCount() == 0)
                continue;
            const bool added = rs.EOF();
            if (added)
                AddFactoryRecords(rs, ports, raw);
            if (!raw)
                continue;
            SetRawTable(layout->mmcNo, EncodeRows(*layout, TableName(layout->mmcNo)));
            if (added)
                systemDb_.Execute(QStringLiteral("DELETE * FROM ") + TableName(layout->mmcNo));
        }
        systemDb_.CommitTrans();
        return true;
    } catch (const runtime::RuntimeError &e) {
        if (systemDb_.TransactionLevel() > 0)
            systemDb_.Rollback();
        if (error)
            *error = QStringLiteral("cannot write the factory settings: ") + e.Description();
        return false;
    }
}

void SimTables::AddFactoryRecords(dao::Recordset &rs, const QList<int> &ports, bool keptAsBytes)
{
    const FactoryKey key = KeyOf(rs, keptAsBytes);
    if (key.kind == FactoryKey::Single) {
        rs.AddNew();
        rs.Update();
    } else if (key.kind == FactoryKey::Numbered) {
        for (int n = 0; n < key.count; ++n) {
            rs.AddNew();
            rs.SetValue(key.field, n);
            rs.Update();
        }
    }
    if (key.kind == FactoryKey::Port) {
        for (int port : ports) {
            rs.AddNew();
            rs.SetValue(0, port);
            rs.Update();
        }
        if (keptAsBytes && IsPortMaskTable(rs)) {
            QMap<int, int> bytes; // mask field -> its bits
            for (int port : ports)
                if (1 + port / 8 < rs.FieldCount())
                    bytes[1 + port / 8] |= 1 << (port % 8);
            rs.AddNew();
            rs.SetValue(0, kPortListRow);
            for (int field = 1; field < rs.FieldCount(); ++field)
                rs.SetValue(field, bytes.value(field));
            rs.Update();
        }
    } else if (key.kind == FactoryKey::Tenant) {
        for (int tenant = 0; tenant < kFactoryTenants; ++tenant) {
            rs.AddNew();
            rs.SetValue(key.field, tenant);
            rs.Update();
        }
    }
}

QByteArray SimTables::EncodeRows(const TransferLayout &layout, const QString &table) const
{
    const std::optional<QList<linkcodec::LayoutRun>> runs =
        linkcodec::FixedLayoutOf(layout.mmcNo, linkcodec::LayoutDirection::Download, layout.fieldsCnt,
                                 qint16(identity_.version), quint8(identity_.model));
    if (!runs)
        return EncodeRecords(layout, table);
    dao::Database db = systemDb_;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table, dao::Snapshot);
    QByteArray out;
    for (; !rs.EOF(); rs.MoveNext())
        out.append(EncodeByRuns(*runs, rs, layout.recordSize));
    return out;
}

bool SimTables::UsesRaw(const TransferLayout &layout) const
{
    return HasHandWrittenLayout(layout.mmcNo, identity_.version, identity_.model) ||
           !systemDb_.TableExists(TableName(layout.mmcNo));
}

bool SimTables::HasTable(const TransferLayout &layout) const
{
    if (systemDb_.TableExists(TableName(layout.mmcNo)))
        return true;
    return HasRawTable(layout.mmcNo);
}

void SimTables::AlterNextReplies(int mmcNo, int count)
{
    alterReplies_[mmcNo] = count;
}

QByteArray SimTables::Encode(const TransferLayout &layout) const
{
    QByteArray out = EncodeStored(layout);
    if (alterReplies_.value(layout.mmcNo) > 0) {
        --alterReplies_[layout.mmcNo];
        const int at = layout.recordSize > 0 ? layout.recordSize - 1 : 0;
        if (at < out.size())
            out[at] = char(out[at] ^ 0x01);
    }
    return out;
}

QByteArray SimTables::EncodeStored(const TransferLayout &layout) const
{
    if (UsesRaw(layout))
        return RawTable(layout.mmcNo);
    return EncodeRecords(layout, TableName(layout.mmcNo));
}

QByteArray SimTables::EncodeRecords(const TransferLayout &layout, const QString &table) const
{
    dao::Database db = systemDb_;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table, dao::Snapshot);
    QByteArray out;
    for (; !rs.EOF(); rs.MoveNext()) {
        QByteArray record;
        for (int k = 0; k < layout.fieldsCnt; ++k) {
            const int w = layout.widths.at(k);
            if (w <= 0)
                continue;
            const QVariant v = k < rs.FieldCount() ? rs.Value(k) : QVariant();
            if (w >= 3 || IsShortText(layout.mmcNo, k, w)) {
                record.append(TextBytes(v, w));
            } else if (w == 1) {
                const int n = v.isValid() ? v.toInt() : 255;
                record.append(char(n >= 0 && n <= 255 ? n : 255));
            } else {
                const int n = v.isValid() ? v.toInt() : 32767;
                if (n < 0 || n >= 32767) {
                    record.append(char(0xFF));
                    record.append(char(0xFF));
                } else {
                    record.append(char(n >> 8));
                    record.append(char(n & 0xFF));
                }
            }
        }
        if (layout.recordSize > 0) {
            record = record.left(layout.recordSize);
            record.append(QByteArray(layout.recordSize - record.size(), char(0xFF)));
        }
        out.append(record);
    }
    return out;
}

bool SimTables::Store(const TransferLayout &layout, const QByteArray &data)
{
    if (UsesRaw(layout)) {
        SetRawTable(layout.mmcNo, MergeKeptRows(layout, data));
        return true;
    }
    if (layout.recordSize <= 0)
        return false;
    const int records = int(data.size() / layout.recordSize);
    const QString table = TableName(layout.mmcNo);
    systemDb_.BeginTrans();
    try {
        systemDb_.Execute(QStringLiteral("DELETE * FROM ") + table);
        dao::Recordset rs = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        const int fieldCount = rs.FieldCount();
        for (int r = 0; r < records; ++r) {
            int pos = r * layout.recordSize;
            rs.AddNew();
            for (int k = 0; k < layout.fieldsCnt; ++k) {
                const int w = layout.widths.at(k);
                if (w <= 0)
                    continue;
                if (pos + w > data.size())
                    break;
                QVariant value;
                if (w >= 3 || IsShortText(layout.mmcNo, k, w)) {
                    value = TextValue(data.mid(pos, w));
                } else if (w == 1) {
                    value = int(quint8(data.at(pos)));
                } else {
                    const int high = std::min<int>(quint8(data.at(pos)), 127);
                    value = high * 256 + quint8(data.at(pos + 1));
                }
                pos += w;
                if (k >= fieldCount)
                    continue;
                try {
                    rs.SetValue(k, value);
                } catch (const runtime::RuntimeError &) {
                    // a value the field refuses stays Null, as the program does
                }
            }
            rs.Update();
        }
        systemDb_.CommitTrans();
    } catch (const runtime::RuntimeError &) {
        systemDb_.Rollback();
        return false;
    }
    return true;
}

QByteArray SimTables::MergeKeptRows(const TransferLayout &layout, const QByteArray &data) const
{
    // The port-list tables: an upload replaces the records of the ports it carries; the others,
    // among them record 2000 (the ports the system has), which the program never sends, stay.
    const int size = layout.recordSize;
    if ((layout.mmcNo != 304 && layout.mmcNo != 314 && layout.mmcNo != 433) || size < 2 ||
        data.size() % size != 0)
        return data;
    const QByteArray before = RawTable(layout.mmcNo);
    QSet<QByteArray> sent;
    for (int pos = 0; pos + size <= data.size(); pos += size)
        sent.insert(data.mid(pos, 2));
    QByteArray merged;
    for (int pos = 0; pos + size <= before.size(); pos += size)
        if (!sent.contains(before.mid(pos, 2)))
            merged.append(before.mid(pos, size));
    // The kept records go after the uploaded ones, where the system lists record 2000.
    return data + merged;
}

bool SimTables::HasRawTable(int mmcNo) const
{
    if (!systemDb_.TableExists(kRawTable))
        return false;
    dao::Database db = systemDb_;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM sim_raw WHERE mmc_no = ") + dao::SqlNumber(mmcNo), dao::Snapshot);
    return !rs.EOF();
}

QByteArray SimTables::RawTable(int mmcNo) const
{
    if (!systemDb_.TableExists(kRawTable))
        return QByteArray();
    dao::Database db = systemDb_;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM sim_raw WHERE mmc_no = ") + dao::SqlNumber(mmcNo), dao::Snapshot);
    if (rs.EOF())
        return QByteArray();
    return QByteArray::fromHex(rs.Value(1).toString().toLatin1());
}

void SimTables::SetRawTable(int mmcNo, const QByteArray &data)
{
    if (!systemDb_.TableExists(kRawTable))
        systemDb_.CreateTable(kRawTable, {dao::FieldDef(QStringLiteral("mmc_no"), dao::Long),
                                          dao::FieldDef(QStringLiteral("data"), dao::Memo)});
    systemDb_.Execute(QStringLiteral("DELETE * FROM sim_raw WHERE mmc_no = ") + dao::SqlNumber(mmcNo));
    dao::Recordset rs = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM sim_raw"));
    rs.AddNew();
    rs.SetValue(0, mmcNo);
    rs.SetValue(1, QString::fromLatin1(data.toHex()));
    rs.Update();
}

} // namespace sim
