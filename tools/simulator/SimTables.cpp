#include "SimTables.h"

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
struct FactoryKey {
    enum Kind { None, Port, Tenant } kind = None;
    int field = 0;
};

bool IsSecondKey(const QString &name)
{
    static const QStringList names = {QStringLiteral("index"), QStringLiteral("rate"), QStringLiteral("item"),
                                      QStringLiteral("entry"), QStringLiteral("keyset")};
    return name.endsWith(QLatin1String("_no"), Qt::CaseInsensitive) || names.contains(name.toLower());
}

FactoryKey KeyOf(dao::Recordset &rs)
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

bool SimTables::HasHandWrittenLayout(int mmcNo)
{
    // Table 724 is not among them: its record (port word, two 4-byte numbers) is what the generic
    // layout of its db_info row gives, so the system keeps it as rows like any other table.
    static const QSet<int> tables = {304, 314, 433, 3041, 601, 6000, 603, 604, 758, 805,
                                     823, 837, 845, 850, 840, 841, 899, 990, 997, 8351, 8361};
    return tables.contains(mmcNo);
}

bool SimTables::FillFactoryRecords(QString *error)
{
    if (!sheetInfo_.IsOpen() || !sheetInfo_.TableExists(QStringLiteral("db_info")))
        return true;
    try {
        QList<int> ports;
        {
            dao::Recordset numbering = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 724"), dao::Snapshot);
            for (; !numbering.EOF(); numbering.MoveNext())
                if (!dao::IsNull(numbering.Value(0)) && !ports.contains(numbering.Value(0).toInt()))
                    ports.append(numbering.Value(0).toInt());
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
            if (!layout || UsesRaw(*layout) || notSettings.contains(layout->mmcNo) || done.contains(layout->mmcNo))
                continue;
            done.insert(layout->mmcNo);
            dao::Recordset rs = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM ") + TableName(layout->mmcNo));
            if (!rs.EOF() || rs.FieldCount() == 0)
                continue;
            const FactoryKey key = KeyOf(rs);
            if (key.kind == FactoryKey::Port) {
                for (int port : ports) {
                    rs.AddNew();
                    rs.SetValue(0, port);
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

bool SimTables::UsesRaw(const TransferLayout &layout) const
{
    if (layout.mmcNo == 834)
        return identity_.version >= 206;
    return HasHandWrittenLayout(layout.mmcNo) || !systemDb_.TableExists(TableName(layout.mmcNo));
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
    dao::Database db = systemDb_;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + TableName(layout.mmcNo),
                                         dao::Snapshot);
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
        SetRawTable(layout.mmcNo, data);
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
