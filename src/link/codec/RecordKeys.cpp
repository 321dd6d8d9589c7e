/*
 * Reads from record_key which fields identify a record and which values each may hold, and answers
 * questions about those values. FindRecordKey turns a row that applies to the country, model and
 * version into a RecordKey, using ParseKeyHolds for each field's value text. PortsOfModel gathers
 * a model's ports, which are passed in when values are tested or counted, because a key may name
 * them only as "port". PortSet keeps its ranges sorted and merged, which the counting relies on.
 */
#include "link/codec/RecordKeys.h"

#include "mmc/900/ModelCardRows.h"
#include "platform/runtime/Convert.h"
#include "shell/common/ModelKeys.h"
#include "shell/file/NewFilePlan.h"

#include <QSet>

#include <algorithm>

namespace linkcodec {

namespace {

// A stored whole number, or nothing (Null, a text, a fraction).
std::optional<qint64> WholeNumber(const QVariant &value)
{
    if (dao::IsNull(value))
        return std::nullopt;
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (!ok) {
        // Reached by a text such as "12.0", which does not read as an integer: it gives 12, while
        // "12.5" differs from its whole part and gives nothing.
        const double d = value.toString().trimmed().toDouble(&ok);
        if (!ok || d != double(qint64(d)))
            return std::nullopt;
        return qint64(d);
    }
    return n;
}

QString TextOf(const dao::Recordset &rs, const QString &name)
{
    const QVariant v = rs.Value(name);
    return dao::IsNull(v) ? QString() : v.toString().trimmed();
}

} // namespace

bool PortSet::Contains(qint64 port) const
{
    return std::any_of(spans.begin(), spans.end(),
                       [port](const QPair<int, int> &s) { return port >= s.first && port <= s.second; });
}

void PortSet::Add(int first, int last)
{
    if (last < first)
        return;
    spans.append({first, last});
    std::sort(spans.begin(), spans.end());
    QList<QPair<int, int>> joined;
    for (const auto &s : spans) {
        // Touching ranges merge as well as overlapping ones: 1-5 and 6-8 become 1-8, but 1-5 and
        // 7-8 stay apart. The 64-bit sum cannot overflow at the largest int, and max() keeps 1-10
        // whole when 3-5 lies inside it.
        if (!joined.isEmpty() && qint64(s.first) <= qint64(joined.last().second) + 1)
            joined.last().second = std::max(joined.last().second, s.second);
        else
            joined.append(s);
    }
    spans = joined;
}

bool KeyHolds::Holds(const QVariant &value, const PortSet &ports) const
{
    // Comes before the number check, so a field with "*" accepts even Null or text.
    if (any)
        return true;
    const std::optional<qint64> n = WholeNumber(value);
    return n && Values(ports).Contains(*n);
}

PortSet KeyHolds::Values(const PortSet &ports) const
{
    PortSet values;
    // Empty here means unlimited, not none, so callers check `any` first.
    if (any)
        return values;
    if (this->ports)
        values = ports;
    for (const auto &s : spans)
        values.Add(s.first, s.second);
    return values;
}

qint64 KeyHolds::Count(const PortSet &ports) const
{
    if (any)
        return -1;
    // Values() has merged overlaps, so "1..5,4..8" counts 8 and not 10.
    qint64 count = 0;
    for (const auto &s : Values(ports).spans)
        count += qint64(s.second) - s.first + 1;
    return count;
}

std::optional<int> KeyHolds::FirstNotHeld(const PortSet &ports, int from, int limit) const
{
    if (any)
        return std::nullopt;
    const PortSet values = Values(ports);
    // `from` is tested and `limit` is not: "1..3,5" from 1 with limit 10 gives 4.
    for (int n = from; n < limit; ++n)
        if (!values.Contains(n))
            return n;
    return std::nullopt;
}

std::optional<KeyHolds> ParseKeyHolds(const QString &text)
{
    KeyHolds holds;
    const QStringList terms = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (terms.isEmpty())
        return std::nullopt;
    for (const QString &raw : terms) {
        const QString term = raw.trimmed();
        if (term == QLatin1String("*")) {
            holds.any = true;
            continue;
        }
        if (term == QLatin1String("port")) {
            holds.ports = true;
            continue;
        }
        // For "5..8" the dots are at 1, giving 5 and 8; "7" has none and becomes 7 to 7. A term
        // such as "5.." or "8..5" makes the whole text unreadable.
        const int dots = int(term.indexOf(QLatin1String("..")));
        bool okLow = false, okHigh = false;
        const int low = (dots < 0 ? term : term.left(dots)).toInt(&okLow);
        const int high = dots < 0 ? low : term.mid(dots + 2).toInt(&okHigh);
        if (!okLow || (dots >= 0 && !okHigh) || high < low)
            return std::nullopt;
        holds.spans.append({low, high});
    }
    return holds;
}

qint64 RecordKey::Places(const PortSet &ports) const
{
    if (places)
        return *places;
    qint64 product = 1;
    for (const KeyField &f : fields) {
        const qint64 n = f.holds.Count(ports);
        if (n < 0)
            return -1;
        // Fields with 3 and 4 possible values give 12 places; a field with none gives 0. The cap
        // of 2^40 is applied after each field to hold the running product down.
        product = std::min<qint64>(product * n, qint64(1) << 40);
    }
    return product;
}

std::optional<RecordKey> FindRecordKey(dao::Database &sheetInfo, int table, int country, int model, int version)
{
    if (!sheetInfo.TableExists(QStringLiteral("record_key")))
        return std::nullopt;
    dao::Recordset rs = sheetInfo.OpenRecordset(
        QStringLiteral("SELECT * FROM record_key WHERE mmc_no = ") + QString::number(table), dao::Snapshot);
    std::optional<RecordKey> found;
    bool readable = true;
    // Stops at the first row that applies, so the row order decides between several.
    for (; !rs.EOF() && !found; rs.MoveNext()) {
        if (!RowApplies(TextOf(rs, QStringLiteral("country")), TextOf(rs, QStringLiteral("System")),
                        TextOf(rs, QStringLiteral("Version")), country, model, version))
            continue;
        RecordKey key;
        key.table = table;
        for (int k = 1; k <= 4; ++k) {
            const QString name = TextOf(rs, QStringLiteral("key%1").arg(k));
            if (name.isEmpty())
                continue;
            const std::optional<KeyHolds> holds = ParseKeyHolds(TextOf(rs, QStringLiteral("holds%1").arg(k)));
            // One unreadable text rejects the key, but only after the loop, so that the recordset
            // is closed first. Later rows are not tried in its place.
            if (!holds)
                readable = false;
            key.fields.append({name, holds.value_or(KeyHolds{})});
        }
        if (const std::optional<qint64> free = WholeNumber(rs.Value(QStringLiteral("free"))))
            key.free = int(*free);
        if (const std::optional<qint64> places = WholeNumber(rs.Value(QStringLiteral("places"))))
            key.places = *places;
        key.repeats = TextOf(rs, QStringLiteral("repeats"));
        found = key;
    }
    rs.Close();
    if (!readable)
        return std::nullopt;
    return found;
}

QList<int> RecordKeyTables(dao::Database &sheetInfo)
{
    QList<int> tables;
    QSet<int> seen;
    if (!sheetInfo.TableExists(QStringLiteral("record_key")))
        return tables;
    dao::Recordset rs = sheetInfo.OpenRecordset(QStringLiteral("SELECT * FROM record_key"), dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        const std::optional<qint64> table = WholeNumber(rs.Value(QStringLiteral("mmc_no")));
        // A table with several rows is listed once, at its first appearance.
        if (table && !seen.contains(int(*table))) {
            seen.insert(int(*table));
            tables.append(int(*table));
        }
    }
    rs.Close();
    return tables;
}

PortSet PortsOfModel(dao::Database &sheetInfo, int model)
{
    PortSet ports;
    // The model is cast to quint8 below, where 256 would turn into 0, so values outside 1 to 255
    // end here with no ports.
    if (model <= 0 || model >= 256)
        return ports;
    // The numbering's own ports: its station and trunk groups, block B and the features.
    if (const std::optional<NumberingPorts> numbering = NumberingPortsOf(quint8(model)))
        ports.Add(numbering->groupBase, LastItemPort(quint8(model)));
    for (const cards::PortDefault &port : cards::ModelPorts(model))
        ports.Add(port.port, port.port);
    const quint8 kind = SystemKindOf(quint8(model));
    // Without a kind or the port_info table, the numbering and card ports gathered so far are the
    // answer.
    if (kind == 0 || !sheetInfo.TableExists(QStringLiteral("port_info")))
        return ports;
    dao::Recordset rs = sheetInfo.OpenRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = ") + QString::number(kind), dao::Snapshot);
    for (; !rs.EOF(); rs.MoveNext()) {
        const std::optional<qint64> start = WholeNumber(rs.Value(QStringLiteral("start")));
        const std::optional<qint64> end = WholeNumber(rs.Value(QStringLiteral("end")));
        // Rows reaching outside 0 to 65535 are passed over, and Add ignores one whose end lies
        // before its start.
        if (start && end && *start >= 0 && *end <= 65535)
            ports.Add(int(*start), int(*end));
    }
    rs.Close();
    return ports;
}

} // namespace linkcodec
