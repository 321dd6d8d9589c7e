#include "SimTables.h"

#include "SimFactory.h"

#include "link/codec/FixedLayouts.h"
#include "link/codec/RecordKeys.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/RuntimeError.h"
#include "shell/common/ModelKeys.h"

#include <QDateTime>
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

QString TableName(int mmcNo)
{
    return QString::number(mmcNo);
}

// The bytes that carry field k (`width` bytes) of a record on the link: texts padded with blanks, bytes
// 255 and words FFFF for Null and values out of their range.
QByteArray FieldBytes(int mmcNo, int k, int width, const QVariant &v)
{
    if (width >= 3 || IsShortText(mmcNo, k, width))
        return TextBytes(v, width);
    if (width == 1) {
        const int n = v.isValid() ? v.toInt() : 255;
        return QByteArray(1, char(n >= 0 && n <= 255 ? n : 255));
    }
    const int n = v.isValid() ? v.toInt() : 32767;
    if (n < 0 || n >= 32767)
        return QByteArray(2, char(0xFF));
    QByteArray word;
    word.append(char(n >> 8));
    word.append(char(n & 0xFF));
    return word;
}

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
    if (keptAsBytes && !byPort && tenantField < 0 && !text && !IsSecondKey(first) && rs.Fields(0).Type() != dao::Text &&
        rs.Fields(0).Type() != dao::Memo) {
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
            case linkcodec::LayoutRun::Bytes: record[run.offset + i] = char(number(v, 255, 256)); break;
            case linkcodec::LayoutRun::Words: {
                const int n = number(v, 0xFFFF, 32767);
                record[run.offset + 2 * i] = char(n >> 8);
                record[run.offset + 2 * i + 1] = char(n & 0xFF);
                break;
            }
            case linkcodec::LayoutRun::Text: record.replace(run.offset, run.width, TextBytes(v, run.width)); break;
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

bool RowAppliesTo(const dao::Recordset &rs, const Identity &identity)
{
    const auto text = [&rs](const char *field) { return rs.Value(QLatin1String(field)).toString().trimmed(); };
    return RowApplies(text("country"), text("System"), text("Version"), identity.country, identity.model, identity.version);
}

SimTables::SimTables(dao::Database systemDb, dao::Database sheetInfo, Identity identity)
    : systemDb_(std::move(systemDb)), sheetInfo_(std::move(sheetInfo)), identity_(identity)
{}

bool SimTables::Applies(const dao::Recordset &rs) const
{
    return RowAppliesTo(rs, identity_);
}

std::optional<TransferLayout> SimTables::Layout(int msgId) const
{
    if (!sheetInfo_.IsOpen() || !sheetInfo_.TableExists(QStringLiteral("db_info")))
        return std::nullopt;
    dao::Database db = sheetInfo_;
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM db_info WHERE msg_id = ") + dao::SqlNumber(msgId), dao::Snapshot);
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

// What a made system's factory records are built from.
struct SimTables::Factory {
    QMap<int, int> ports;               // the numbering's station and trunk ports and their devices
    QList<int> stationGroups;           // ports of the station groups (device 102), in port order
    QList<int> trunkGroups;             // ports of the trunk groups (device 103)
    QList<QPair<int, int>> cards;       // (cabinet, slot) of every fitted card
    QMap<QPair<int, int>, int> cardIds; // (cabinet, slot) -> the fitted card's type (card_id)
    QMap<int, QList<QVariant>> places;  // port -> cabinet, slot and number on the card (table 9991)
};

namespace {

// Tables of the trunks alone, which have no line types of their own: the trunk list and the trunk
// overview.
const QSet<int> kTrunkTables = {407, 409};
// Port tables without line types whose sheets list every station and trunk port: the overviews.
const QSet<int> kEveryPortTables = {108, 1081, 3141};
// The port table whose sheet lists its ports only on a system with a card of type 38.
constexpr int kCard38PortTable = 436;
// The port allotments of MMC 609, which models 9 to 12 have none of (their sheet lists no port).
constexpr int kCardAllotmentTable = 609;
bool HasCardAllotments(int m)
{
    return !(m >= 9 && m <= 12);
}

// The card tables whose sheets list the cards of chosen types (card_id), by the model's card family
// (models 1-8 and 30-37; models 9-16): a system keeps settings for the cards of those types alone.
// The other tables keyed by cabinet and slot (lists of positions) keep a record per fitted card, and
// so does every table on the other models, whose sheets list the table's own records.
struct CardTypes {
    int table;
    QList<int> family1, family2;
};
const CardTypes kCardTypes[] = {
    {424, {13, 18, 21, 47, 49, 51}, {16, 17, 20, 22, 34, 35, 36, 37, 38}},
    {429, {18, 47, 48, 49, 50, 51}, {33, 34, 35, 36, 37, 38}},
    {431, {48, 49}, {35, 36}},
    {736, {5}, {3, 42}},
    {737, {5}, {3, 42}},
    {751, {20, 45}, {24, 25}},
    {808, {48}, {33}},
    {821, {18, 47, 48, 49, 50, 51}, {20, 34, 35, 36, 37, 38}},
    {831, {31, 46}, {31, 32}},
    {836, {31, 46}, {31, 32}},
    {8311, {53, 54, 56, 57}, {31, 32}},
};

// Whether a card of type `card` carries the settings of card table `table` on model `m`.
bool CarriesTable(int table, int card, int m)
{
    const bool family1 = (m >= 1 && m <= 8) || (m >= 30 && m <= 37);
    const bool family2 = m >= 9 && m <= 16;
    for (const CardTypes &t : kCardTypes)
        if (t.table == table)
            return family1 ? t.family1.contains(card) : family2 ? t.family2.contains(card) : true;
    return true;
}
// One record per tenant naming the tenant's (operator) station: the first station.
const QSet<int> kTenantStationTables = {203, 420};
// A record per port of each tenant.
const QSet<int> kPortTenantTables = {735, 741};
// One record of settings.
const QSet<int> kSingleRecordTables = {504, 505, 511, 745, 756, 757, 801, 809,  811, 812,
                                       816, 825, 830, 835, 859, 860, 902, 8301, 8511};
// Station lists: a new system has none.
const QSet<int> kListTables = {303};
// Devices of trunk ports.
bool IsTrunkDevice(int device)
{
    return device == 7 || device == 9 || device == 24;
}
constexpr int kStationGroupDevice = 102;
constexpr int kTrunkGroupDevice = 103;

// The port of trunk group 0 in the numbering, by model; -1 for models without trunk groups there.
int TrunkGroupPortBase(int m)
{
    return (m >= 1 && m <= 4)     ? 326
           : (m >= 5 && m <= 8)   ? 978
           : (m >= 9 && m <= 16)  ? 202
           : (m == 17 || m == 18) ? 48
           : (m >= 19 && m <= 21) ? 49
           : (m >= 30 && m <= 33) ? 712
           : (m >= 34 && m <= 37) ? 1592
                                  : -1;
}

bool FieldNamed(dao::Recordset &rs, int field, const char *name)
{
    return field < rs.FieldCount() && rs.Fields(field).Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

int FieldIndex(dao::Recordset &rs, const char *name)
{
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (FieldNamed(rs, i, name))
            return i;
    return -1;
}

} // namespace

void SimTables::AddFactoryFeatureCodes()
{
    // The feature codes of the numbering: every applicable MMC 724 item at the item port base of the
    // model plus its id, device 104, with its factory number.
    if (!systemDb_.TableExists(QStringLiteral("724")) ||
        !systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE device = 104"), dao::Snapshot).EOF())
        return;
    dao::Database info = sheetInfo_;
    const QMap<int, QVariant> numbers = FactoryFeatureNumbers(info, identity_);
    dao::Recordset numbering = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
    for (auto it = numbers.begin(); it != numbers.end(); ++it) {
        if (!systemDb_
                 .OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = ") + dao::SqlNumber(it.key()), dao::Snapshot)
                 .EOF())
            continue;
        numbering.AddNew();
        numbering.SetValue(0, it.key());
        numbering.SetValue(1, 104);
        numbering.SetValue(2, it.value());
        numbering.Update();
    }
}

QList<int> SimTables::LineTypes(int mmcNo) const
{
    QList<int> devices;
    if (!sheetInfo_.TableExists(QStringLiteral("LineType")))
        return devices;
    dao::Database db = sheetInfo_;
    // The sheet of 614 lists its ports in two groups, each with a row of its own (6140, 6141).
    const QList<int> rows = mmcNo == 614 ? QList<int>{6140, 6141} : QList<int>{mmcNo};
    for (const int row : rows) {
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM LineType WHERE mmc_no = ") + dao::SqlNumber(row), dao::Snapshot);
        for (; !rs.EOF(); rs.MoveNext()) {
            if (!Applies(rs))
                continue;
            const int count = rs.Value(1).toInt();
            for (int i = 0; i < count && 2 + i < rs.FieldCount(); ++i)
                if (!dao::IsNull(rs.Value(2 + i)))
                    devices.append(rs.Value(2 + i).toInt());
            break;
        }
    }
    return devices;
}

bool SimTables::FillFactoryRecords(QString *error)
{
    if (!sheetInfo_.IsOpen() || !sheetInfo_.TableExists(QStringLiteral("db_info")))
        return true;
    try {
        AddFactoryFeatureCodes();
        Factory f;
        {
            dao::Recordset numbering =
                systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"), dao::Snapshot);
            // Stations and trunks have devices below 100; from 100 on are groups, features and the like.
            // A group is one of the system's when it has a number: the numbering holds a port for every
            // group the model can have.
            for (; !numbering.EOF(); numbering.MoveNext()) {
                const QVariant port = numbering.Value(0), device = numbering.Value(1);
                if (dao::IsNull(port) || dao::IsNull(device))
                    continue;
                const bool numbered = !numbering.Value(2).toString().trimmed().isEmpty();
                if (device.toInt() < 100 && !f.ports.contains(port.toInt()))
                    f.ports.insert(port.toInt(), device.toInt());
                else if (device.toInt() == kStationGroupDevice && numbered)
                    f.stationGroups.append(port.toInt());
                else if (device.toInt() == kTrunkGroupDevice && numbered)
                    f.trunkGroups.append(port.toInt());
            }
        }
        if (systemDb_.TableExists(QStringLiteral("999"))) {
            if (systemDb_.TableExists(QStringLiteral("9991"))) {
                dao::Recordset ports = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 9991"), dao::Snapshot);
                for (; !ports.EOF(); ports.MoveNext())
                    if (ports.FieldCount() > 4 && !dao::IsNull(ports.Value(0)))
                        f.places.insert(ports.Value(0).toInt(), {ports.Value(2), ports.Value(3), ports.Value(4)});
            }
            dao::Recordset cards =
                systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 999 ORDER BY cabinet_no, slot_no"), dao::Snapshot);
            for (; !cards.EOF(); cards.MoveNext()) {
                if (dao::IsNull(cards.Value(2)) || cards.Value(2).toInt() == 255)
                    continue;
                const QPair<int, int> at(cards.Value(0).toInt(), cards.Value(1).toInt());
                f.cards.append(at);
                f.cardIds.insert(at, cards.Value(2).toInt());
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
        // (written on their own).
        static const QSet<int> notSettings = {724, 727, 999, 9991, 20000};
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
                AddFactoryRecords(rs, layout->mmcNo, f, raw);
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

void SimTables::AddFactoryRecords(dao::Recordset &rs, int mmcNo, const Factory &f, bool keptAsBytes)
{
    // Fields whose factory value is not "unset": the item code the system starts with.
    static const QMap<int, QMap<int, int>> factoryValues = {{746, {{1, 0}}}, {749, {{1, 0}}}};
    const QMap<int, int> values = factoryValues.value(mmcNo);
    const auto add = [&rs, &values](const QList<QPair<int, QVariant>> &fields) {
        rs.AddNew();
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key() < rs.FieldCount())
                rs.SetValue(it.key(), it.value());
        for (const auto &field : fields)
            if (field.first >= 0 && field.first < rs.FieldCount())
                rs.SetValue(field.first, field.second);
        rs.Update();
    };
    const int tenantField = FieldIndex(rs, "tenant_no");
    QList<int> stations;
    for (auto it = f.ports.begin(); it != f.ports.end(); ++it)
        if (!IsTrunkDevice(it.value()))
            stations.append(it.key());

    if (kListTables.contains(mmcNo))
        return;
    if (kSingleRecordTables.contains(mmcNo)) {
        QList<QPair<int, QVariant>> fields;
        if (mmcNo == 812)
            fields.append({0, identity_.country});
        else if (mmcNo == 801)
            fields.append({0, passcode_});
        else if (mmcNo == 902) {
            // The nine timers at their defaults: 0 seconds, the last 5.
            for (int field = 0; field < 8; ++field)
                fields.append({field, 0});
            fields.append({8, 5});
        } else if (mmcNo == 505) {
            const QDateTime now = QDateTime::currentDateTime();
            fields = {{0, now.date().year() - 2000},   {1, now.date().month()}, {2, now.date().day()},
                      {3, now.date().dayOfWeek() % 7}, {4, now.time().hour()},  {5, now.time().minute()}};
        }
        add(fields);
        return;
    }
    if (mmcNo == 201) {
        for (int tenant = 0; tenant < kFactoryTenants; ++tenant)
            add({{0, tenant}, {1, passcode_}});
        return;
    }
    if (kTenantStationTables.contains(mmcNo) && tenantField > 0) {
        for (int tenant = 0; tenant < kFactoryTenants; ++tenant)
            add({{0, stations.isEmpty() ? QVariant() : QVariant(stations.first())}, {tenantField, tenant}});
        return;
    }
    if (mmcNo == 601) {
        for (int i = 0; i < f.stationGroups.size(); ++i)
            add({{0, 0}, {1, i}});
        return;
    }
    if (mmcNo == 603) {
        // The trunk groups of the numbering, numbered from the model's group port; the first holds
        // every trunk of the factory set (fields 2 on, in port order), hunting sequential (field 101,
        // code 0). Members after the last are unset and go out as 32767.
        const int base = TrunkGroupPortBase(identity_.model);
        const QList<int> lineTypes = LineTypes(603);
        QList<QPair<int, QVariant>> members;
        for (auto it = f.ports.begin(); it != f.ports.end() && members.size() < 99; ++it)
            if (lineTypes.isEmpty() ? IsTrunkDevice(it.value()) : lineTypes.contains(it.value()))
                members.append({2 + members.size(), it.key()});
        for (int port : f.trunkGroups) {
            if (base < 0 || port - base < 0 || port - base > 254)
                continue;
            QList<QPair<int, QVariant>> fields{{0, 0}, {1, port - base}, {101, 0}};
            if (port == f.trunkGroups.first())
                fields += members;
            add(fields);
        }
        return;
    }
    if (mmcNo == 501) {
        // The timers of each tenant: every applicable timer of MMC 501 at its factory value (field 5).
        dao::Database info = sheetInfo_;
        QList<QPair<int, QVariant>> timers;
        dao::Recordset items = info.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 501"), dao::Snapshot);
        for (; !items.EOF(); items.MoveNext()) {
            if (!Applies(items))
                continue;
            bool ok = false;
            const int value = items.Value(5).toString().trimmed().toInt(&ok);
            timers.append({items.Value(1).toInt(), ok ? QVariant(value) : QVariant()});
        }
        for (int tenant = 0; tenant < kFactoryTenants; ++tenant)
            for (const auto &timer : timers)
                add({{0, tenant}, {1, timer.first}, {2, timer.second}});
        return;
    }
    if (mmcNo == 210) {
        // Each tenant's items at their default in this country: the digit of field 5 at the country.
        dao::Database info = sheetInfo_;
        QList<QPair<int, int>> items; // item, code
        dao::Recordset rows = info.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 210"), dao::Snapshot);
        for (; !rows.EOF(); rows.MoveNext()) {
            const int id = rows.Value(1).toInt();
            bool seen = false;
            for (const auto &item : items)
                seen = seen || item.first == id;
            if (!Applies(rows) || seen)
                continue;
            items.append({id, rows.Value(5).toString().mid(identity_.country, 1).toInt()});
        }
        for (int tenant = 0; tenant < kFactoryTenants; ++tenant)
            for (const auto &item : items)
                add({{0, tenant}, {1, item.first}, {2, item.second}});
        return;
    }
    if (mmcNo == 506 || mmcNo == 510) {
        // A record per tone (506) or ring (510) at the defaults of its item row (field 5): 506 a kind
        // digit and four values of three digits, 510 four values of two digits.
        const int first = mmcNo == 506 ? 1 : 0, width = mmcNo == 506 ? 3 : 2;
        dao::Database info = sheetInfo_;
        QSet<int> ids;
        dao::Recordset items =
            info.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = ") + dao::SqlNumber(mmcNo), dao::Snapshot);
        for (; !items.EOF(); items.MoveNext()) {
            const int id = items.Value(1).toInt();
            if (!Applies(items) || ids.contains(id))
                continue;
            ids.insert(id);
            const QString defaults = items.Value(5).toString().trimmed();
            QList<QPair<int, QVariant>> fields{{0, id}};
            if (first == 1)
                fields.append({1, defaults.left(1).toInt()});
            for (int k = 0; k < 4; ++k)
                fields.append({1 + first + k, defaults.mid(first + k * width, width).toInt()});
            add(fields);
        }
        return;
    }
    if (mmcNo == 701) {
        // Every applicable feature in every class: 1, the marker feature 0 but 7 in the last class.
        const int m = identity_.model;
        const int lastClass = (m == 17 || m == 18) ? 3 : (m >= 19 && m <= 29) ? 9 : 29;
        const int marker = (m >= 30 && m <= 37) ? 248 : 240;
        QList<int> features;
        dao::Database info = sheetInfo_;
        dao::Recordset items = info.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 701"), dao::Snapshot);
        for (; !items.EOF(); items.MoveNext())
            if (Applies(items))
                features.append(items.Value(1).toInt());
        for (int c = 0; c <= lastClass; ++c)
            for (int feature : features)
                add({{0, 0}, {1, c}, {2, feature}, {3, feature != marker ? 1 : (c == lastClass ? 7 : 0)}});
        return;
    }
    if (FieldNamed(rs, 0, "cabinet_no") && FieldNamed(rs, 1, "slot_no")) {
        bool secondKey = false;
        for (int i = 2; i < rs.FieldCount(); ++i)
            secondKey = secondKey || IsSecondKey(rs.Fields(i).Name());
        if (secondKey)
            return;
        for (const auto &card : f.cards)
            if (CarriesTable(mmcNo, f.cardIds.value(card), identity_.model))
                add({{0, card.first}, {1, card.second}});
        return;
    }
    if (kPortTenantTables.contains(mmcNo) && tenantField > 0) {
        const QList<int> lineTypes = LineTypes(mmcNo);
        for (int tenant = 0; tenant < kFactoryTenants; ++tenant)
            for (auto it = f.ports.begin(); it != f.ports.end(); ++it)
                if (lineTypes.isEmpty() || lineTypes.contains(it.value()))
                    add({{0, it.key()}, {tenantField, tenant}});
        return;
    }

    const FactoryKey key = KeyOf(rs, keptAsBytes);
    if (key.kind == FactoryKey::Single) {
        add({});
    } else if (key.kind == FactoryKey::Numbered) {
        for (int n = 0; n < key.count; ++n)
            add({{key.field, n}});
    } else if (key.kind == FactoryKey::Port) {
        // The ports the table's sheet lists: those of its line types; for a table without line types
        // the trunks of the trunk tables and every port of the overviews. The other tables without
        // line types list ports by rules of their own (the heads of station lists, the ports of a
        // MISC card, trunk pairs, the ports whose kind was changed) that no factory port meets.
        const QList<int> lineTypes = LineTypes(mmcNo);
        const bool card38 = std::any_of(f.cardIds.cbegin(), f.cardIds.cend(), [](int card) { return card == 38; });
        QList<int> ports;
        for (auto it = f.ports.begin(); it != f.ports.end(); ++it) {
            const bool listed = kTrunkTables.contains(mmcNo)       ? IsTrunkDevice(it.value())
                                : kEveryPortTables.contains(mmcNo) ? true
                                : mmcNo == kCard38PortTable        ? card38 && lineTypes.contains(it.value())
                                : mmcNo == kCardAllotmentTable
                                    ? HasCardAllotments(identity_.model) && lineTypes.contains(it.value())
                                    : lineTypes.contains(it.value());
            if (listed)
                ports.append(it.key());
        }
        // The overviews (108, 1081, 409) report each port's device as the system knows it, where the
        // port sits (cabinet, slot and number on the card, from the card configuration) and its
        // tenant, the first for every factory station and trunk.
        const bool deviceField = FieldNamed(rs, 1, "device");
        const bool placeFields = mmcNo == 108 || mmcNo == 1081 || mmcNo == 409;
        for (int port : ports) {
            QList<QPair<int, QVariant>> fields{{0, port}};
            if (deviceField)
                fields.append({1, f.ports.value(port)});
            if (placeFields) {
                const QList<QVariant> place = f.places.value(port);
                for (int i = 0; i < place.size(); ++i)
                    fields.append({2 + i, place.at(i)});
                fields.append({5, 0});
            }
            add(fields);
        }
        if (keptAsBytes && IsPortMaskTable(rs)) {
            QMap<int, int> bytes; // mask field -> its bits
            for (auto it = f.ports.begin(); it != f.ports.end(); ++it)
                if (1 + it.key() / 8 < rs.FieldCount())
                    bytes[1 + it.key() / 8] |= 1 << (it.key() % 8);
            QList<QPair<int, QVariant>> fields{{0, kPortListRow}};
            for (int field = 1; field < rs.FieldCount(); ++field)
                fields.append({field, bytes.value(field)});
            add(fields);
        }
    } else if (key.kind == FactoryKey::Tenant) {
        for (int tenant = 0; tenant < kFactoryTenants; ++tenant)
            add({{key.field, tenant}});
    }
}

QByteArray SimTables::EncodeRows(const TransferLayout &layout, const QString &table) const
{
    const std::optional<QList<linkcodec::LayoutRun>> runs = linkcodec::FixedLayoutOf(
        layout.mmcNo, linkcodec::LayoutDirection::Download, layout.fieldsCnt, qint16(identity_.version), quint8(identity_.model));
    if (!runs)
        return EncodeRecords(layout, table);
    dao::Database db = systemDb_;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table, dao::Snapshot);
    QByteArray out;
    for (; !rs.EOF(); rs.MoveNext())
        out.append(EncodeByRuns(*runs, rs, layout.recordSize));
    return out;
}

QByteArray SimTables::EncodeTableRows(const TransferLayout &layout) const
{
    return EncodeRows(layout, TableName(layout.mmcNo));
}

std::optional<QPair<int, int>> SimTables::NumberPlace(const TransferLayout &layout, int field) const
{
    const std::optional<QList<linkcodec::LayoutRun>> runs = linkcodec::FixedLayoutOf(
        layout.mmcNo, linkcodec::LayoutDirection::Download, layout.fieldsCnt, qint16(identity_.version), quint8(identity_.model));
    if (runs) {
        for (const linkcodec::LayoutRun &run : *runs) {
            if (field < run.firstField || field >= run.firstField + run.count)
                continue;
            if (run.kind == linkcodec::LayoutRun::Bytes)
                return QPair<int, int>{run.offset + field - run.firstField, 1};
            if (run.kind == linkcodec::LayoutRun::Words)
                return QPair<int, int>{run.offset + 2 * (field - run.firstField), 2};
            return std::nullopt;
        }
        return std::nullopt;
    }
    int offset = 0;
    for (int k = 0; k < layout.fieldsCnt && k < layout.widths.size(); ++k) {
        const int w = layout.widths.at(k);
        if (k == field)
            return (w == 1 || w == 2) && !IsShortText(layout.mmcNo, k, w) ? std::optional(QPair<int, int>{offset, w})
                                                                          : std::nullopt;
        offset += std::max(w, 0);
    }
    return std::nullopt;
}

QByteArray SimTables::WithRecordAgain(const TransferLayout &layout, const QByteArray &data) const
{
    if (layout.recordSize <= 0 || data.size() < layout.recordSize)
        return data;
    return data + data.left(layout.recordSize);
}

QByteArray SimTables::WithForeignKey(const TransferLayout &layout, const QByteArray &data, int keyField) const
{
    if (layout.recordSize <= 0)
        return data;
    dao::Database sheetInfo = sheetInfo_;
    const std::optional<linkcodec::RecordKey> key =
        linkcodec::FindRecordKey(sheetInfo, layout.mmcNo, identity_.country, identity_.model, identity_.version);
    if (!key)
        return data;
    const linkcodec::PortSet ports = linkcodec::PortsOfModel(sheetInfo, identity_.model);
    const QList<dao::FieldDef> fields = systemDb_.TableFields(TableName(layout.mmcNo));
    QByteArray record = data.size() >= layout.recordSize ? data.left(layout.recordSize) : QByteArray(layout.recordSize, '\0');
    for (int k = 0; k < key->fields.size(); ++k) {
        if (keyField >= 0 && k != keyField)
            continue;
        int field = -1;
        for (int i = 0; i < fields.size() && field < 0; ++i)
            if (fields.at(i).name.compare(key->fields.at(k).name, Qt::CaseInsensitive) == 0)
                field = i;
        const std::optional<QPair<int, int>> place = field < 0 ? std::nullopt : NumberPlace(layout, field);
        if (!place || place->first + place->second > record.size())
            continue;
        const std::optional<int> foreign = key->fields.at(k).holds.FirstNotHeld(ports, 0, place->second == 1 ? 256 : 32768);
        if (!foreign)
            continue;
        if (place->second == 1) {
            record[place->first] = char(*foreign);
        } else {
            record[place->first] = char(*foreign >> 8);
            record[place->first + 1] = char(*foreign & 0xFF);
        }
        return data + record;
    }
    return data;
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
            if (w > 0)
                record.append(FieldBytes(layout.mmcNo, k, w, k < rs.FieldCount() ? rs.Value(k) : QVariant()));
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
    // An upload that is not whole records of the layout (shorter than one, or with a piece of one left
    // over) was packed by another layout: the system refuses it and keeps the table as it was.
    if (layout.recordSize <= 0 || data.isEmpty() || data.size() % layout.recordSize != 0)
        return false;
    const int records = int(data.size() / layout.recordSize);
    const QString table = TableName(layout.mmcNo);
    systemDb_.BeginTrans();
    try {
        dao::Recordset rs = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
        const int fieldCount = rs.FieldCount();
        const bool keysetTable = FieldIndex(rs, "keyset") == 0;
        // The fields that tell whose record it is: the port (first field), the tenant, the key set, the
        // card's cabinet and slot. An upload replaces the records of the keys it carries; the system's
        // other records stay. A list (303, 407) and a table without such a field are replaced whole.
        QList<int> keyFields;
        if (layout.mmcNo != 303 && layout.mmcNo != 407) {
            if (FieldNamed(rs, 0, "port_no"))
                keyFields.append(0);
            for (const char *name : {"tenant_no", "keyset", "cabinet_no", "slot_no"})
                if (FieldIndex(rs, name) >= 0)
                    keyFields.append(FieldIndex(rs, name));
        }
        // Each record as it came: its values, and the bytes of each field.
        QList<QList<QVariant>> decoded;
        QList<QList<QByteArray>> sentBytes;
        for (int r = 0; r < records; ++r) {
            int pos = r * layout.recordSize;
            QList<QVariant> row(std::max(fieldCount, layout.fieldsCnt));
            QList<QByteArray> bytes(layout.fieldsCnt);
            for (int k = 0; k < layout.fieldsCnt; ++k) {
                const int w = layout.widths.at(k);
                if (w <= 0)
                    continue;
                if (pos + w > data.size())
                    break;
                bytes[k] = data.mid(pos, w);
                if (w >= 3 || IsShortText(layout.mmcNo, k, w)) {
                    row[k] = TextValue(bytes[k]);
                } else if (w == 1) {
                    row[k] = int(quint8(data.at(pos)));
                } else {
                    const int high = std::min<int>(quint8(data.at(pos)), 127);
                    row[k] = high * 256 + quint8(data.at(pos + 1));
                }
                pos += w;
            }
            decoded.append(row);
            sentBytes.append(bytes);
        }
        const auto carried = [&layout](int k) { return k < layout.fieldsCnt && layout.widths.at(k) > 0; };
        // The key of a record as the link carries it (Null and 32767 are one key there).
        const auto keyOf = [&](const QList<QVariant> &row) {
            QByteArray key;
            for (int field : keyFields)
                key += carried(field) ? FieldBytes(layout.mmcNo, field, layout.widths.at(field), row.value(field)).toHex()
                                      : row.value(field).toString().toLatin1();
            return QString::fromLatin1(key);
        };
        // The records of the keys the upload carries, as the system holds them (a table without key
        // fields: every record).
        struct Held {
            QVariant mark;
            QList<QVariant> values;
            bool taken = false;
        };
        QSet<QString> sent;
        for (const QList<QVariant> &row : decoded)
            sent.insert(keyOf(row));
        QMap<QString, QList<Held>> held;
        for (; !rs.EOF(); rs.MoveNext()) {
            QList<QVariant> row;
            for (int i = 0; i < fieldCount; ++i)
                row.append(dao::IsNull(rs.Value(i)) ? QVariant() : rs.Value(i));
            if (keyFields.isEmpty() || sent.contains(keyOf(row)))
                held[keyOf(row)].append({rs.Bookmark(), row});
        }
        // What the link cannot tell from what the system holds (Null and 32767 or 255, a text and the
        // same text padded) stays as held. Each record that came is matched to a held record of its
        // key: one it equals on the link first, else the next one in order.
        const auto sameOnTheLink = [&](const Held &h, int r, int k) {
            return FieldBytes(layout.mmcNo, k, layout.widths.at(k), h.values.value(k)) == sentBytes[r][k];
        };
        QList<Held *> match(records, nullptr);
        for (int r = 0; r < records; ++r)
            for (Held &h : held[keyOf(decoded[r])]) {
                bool same = !h.taken;
                for (int k = 0; k < layout.fieldsCnt && same; ++k)
                    same = !carried(k) || sameOnTheLink(h, r, k);
                if (same) {
                    h.taken = true;
                    match[r] = &h;
                    break;
                }
            }
        for (int r = 0; r < records; ++r)
            for (Held &h : held[keyOf(decoded[r])])
                if (!match[r] && !h.taken) {
                    h.taken = true;
                    match[r] = &h;
                }
        const auto set = [&rs](int k, const QVariant &value) {
            try {
                rs.SetValue(k, value);
            } catch (const runtime::RuntimeError &) {
                // a value the field refuses stays as it was (Null in a new record), as the program does
            }
        };
        if (!keyFields.isEmpty()) {
            // A record of a key stays where it is and changes in the fields whose bytes changed; the
            // records of a key the upload no longer carries go, a record it adds joins the end. Fields
            // the link does not carry (width 0) keep what the system holds: the device of a numbering
            // port (724) is the card configuration's, not the program's.
            for (int r = 0; r < records; ++r) {
                const QList<Held> &ofKey = held[keyOf(decoded[r])];
                if (match[r]) {
                    QList<int> changed;
                    for (int k = 0; k < fieldCount; ++k)
                        if (carried(k) && !sameOnTheLink(*match[r], r, k))
                            changed.append(k);
                    if (changed.isEmpty())
                        continue;
                    rs.SetBookmark(match[r]->mark);
                    rs.Edit();
                    for (int k : changed)
                        set(k, decoded[r].at(k));
                } else {
                    rs.AddNew();
                    for (int k = 0; k < fieldCount; ++k) {
                        const QVariant value = carried(k)        ? decoded[r].at(k)
                                               : ofKey.isEmpty() ? QVariant()
                                                                 : ofKey.first().values.value(k);
                        if (value.isValid())
                            set(k, value);
                    }
                }
                rs.Update();
            }
            for (auto it = held.cbegin(); it != held.cend(); ++it)
                for (const Held &h : it.value())
                    if (!h.taken) {
                        rs.SetBookmark(h.mark);
                        rs.Delete();
                    }
        } else {
            // A list is stored again whole, in the order it came.
            systemDb_.Execute(QStringLiteral("DELETE * FROM ") + table);
            rs = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
            for (int r = 0; r < records; ++r) {
                rs.AddNew();
                for (int k = 0; k < fieldCount; ++k) {
                    const QVariant value = !carried(k)                                  ? QVariant()
                                           : match[r] && sameOnTheLink(*match[r], r, k) ? match[r]->values.value(k)
                                                                                        : decoded[r].at(k);
                    if (value.isValid())
                        set(k, value);
                }
                rs.Update();
            }
        }
        rs.Close();
        if (layout.mmcNo == 723 && keysetTable) {
            QSet<int> keysets;
            for (const QList<QVariant> &row : decoded)
                if (row.value(0).isValid())
                    keysets.insert(row.value(0).toInt());
            CopyKeysetsToStations(keysets);
        }
        systemDb_.CommitTrans();
    } catch (const runtime::RuntimeError &) {
        systemDb_.Rollback();
        return false;
    }
    return true;
}

void SimTables::CopyKeysetsToStations(const QSet<int> &keysets)
{
    // The key sets' telephone types: item_info rows of MMC 7223 from id 320 on, field 5 the key count
    // (characters 1-3) and the device (characters 4-6). A key set of device 26, 39, 49 or 50 goes to
    // the stations of that device; any other to the stations of every device with that many keys.
    if (!systemDb_.TableExists(QStringLiteral("722")))
        return;
    dao::Database info = sheetInfo_;
    for (int keyset : keysets) {
        dao::Recordset item = info.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223 AND id = ") +
                                                     dao::SqlNumber(320 + keyset),
                                                 dao::Snapshot);
        for (; !item.EOF() && !Applies(item); item.MoveNext()) {
        }
        if (item.EOF())
            continue;
        const QString data = item.Value(5).toString();
        const int keyCount = data.mid(0, 3).toInt();
        const int device = data.mid(3, 3).toInt();
        QList<int> devices;
        if (device == 26 || device == 39 || device == 49 || device == 50) {
            devices.append(device);
        } else {
            dao::Recordset types = info.OpenRecordset(QStringLiteral("SELECT * FROM device_define WHERE port = ") +
                                                          dao::SqlNumber(keyCount) + QStringLiteral(" ORDER BY device_id"),
                                                      dao::Snapshot);
            for (; !types.EOF(); types.MoveNext())
                if (Applies(types))
                    devices.append(types.Value(0).toInt());
        }
        QList<QList<QVariant>> keys;
        dao::Recordset rows =
            systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 723 WHERE keyset = ") + dao::SqlNumber(keyset), dao::Snapshot);
        for (; !rows.EOF(); rows.MoveNext())
            keys.append({rows.Value(1), rows.Value(2), rows.Value(3)});
        if (keys.isEmpty())
            continue; // no keys: the stations keep theirs
        for (int d : devices) {
            dao::Recordset stations = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE device = ") +
                                                                  dao::SqlNumber(d) + QStringLiteral(" ORDER BY port_no"),
                                                              dao::Snapshot);
            for (; !stations.EOF(); stations.MoveNext()) {
                const int port = stations.Value(0).toInt();
                systemDb_.Execute(QStringLiteral("DELETE * FROM 722 WHERE port_no = ") + dao::SqlNumber(port));
                dao::Recordset station = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM 722"));
                for (const QList<QVariant> &key : keys) {
                    // The key code and the extra value change places between 723 and 722.
                    station.AddNew();
                    station.SetValue(0, port);
                    station.SetValue(1, key.at(0));
                    station.SetValue(2, key.at(2));
                    station.SetValue(3, key.at(1));
                    station.Update();
                }
            }
        }
    }
}

QByteArray SimTables::MergeKeptRows(const TransferLayout &layout, const QByteArray &data) const
{
    // The port-list tables: an upload replaces the records of the ports it carries; the others,
    // among them record 2000 (the ports the system has), which the program never sends, stay.
    const int size = layout.recordSize;
    if ((layout.mmcNo != 304 && layout.mmcNo != 314 && layout.mmcNo != 433) || size < 2 || data.size() % size != 0)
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
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM sim_raw WHERE mmc_no = ") + dao::SqlNumber(mmcNo), dao::Snapshot);
    return !rs.EOF();
}

QByteArray SimTables::RawTable(int mmcNo) const
{
    if (!systemDb_.TableExists(kRawTable))
        return QByteArray();
    dao::Database db = systemDb_;
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM sim_raw WHERE mmc_no = ") + dao::SqlNumber(mmcNo), dao::Snapshot);
    if (rs.EOF())
        return QByteArray();
    return QByteArray::fromHex(rs.Value(1).toString().toLatin1());
}

void SimTables::SetRawTable(int mmcNo, const QByteArray &data)
{
    if (!systemDb_.TableExists(kRawTable))
        systemDb_.CreateTable(
            kRawTable, {dao::FieldDef(QStringLiteral("mmc_no"), dao::Long), dao::FieldDef(QStringLiteral("data"), dao::Memo)});
    systemDb_.Execute(QStringLiteral("DELETE * FROM sim_raw WHERE mmc_no = ") + dao::SqlNumber(mmcNo));
    dao::Recordset rs = systemDb_.OpenRecordset(QStringLiteral("SELECT * FROM sim_raw"));
    rs.AddNew();
    rs.SetValue(0, mmcNo);
    rs.SetValue(1, QString::fromLatin1(data.toHex()));
    rs.Update();
}

} // namespace sim
