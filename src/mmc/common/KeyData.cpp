/*
 * Translates the value stored with a key code into the text shown for it, and typed text back into
 * the value. Text and Value both ask RuleOf what the value means for the code and the current
 * model, so the two directions have to be changed together. The item rows and the port rows are
 * opened on first use, kept for the life of the lookup object and closed by its destructor.
 */
#include "mmc/common/KeyData.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"

#include <cmath>

namespace {

// Port values are port numbers, while Group and BlockB values count from the first port of their
// block. Digit is a number in which 10 shows as "*".
enum class KeyRule { SubFeature, Port, Group, BlockB, Digit, Number };

bool SmallModel()
{
    return SystemModel == 17 || SystemModel == 18;
}

KeyRule RuleOf(int code)
{
    if (code == 11 || code == 16)
        return KeyRule::SubFeature;
    if (In(code, {17, 22, 55, 87, 92, 97, 99, 121, 200, 201}))
        return KeyRule::Port;
    if (code == 27 || code == 36)
        return KeyRule::Digit;
    // From here to code 86 the meaning depends on the model: code 70 is a port on models 17 and 18
    // and a plain number elsewhere, while code 73 is the reverse. The same stored value can
    // therefore show differently after a change of model.
    if (code == 70 || code == 82)
        return SmallModel() ? KeyRule::Port : KeyRule::Number;
    if (In(code, {73, 74, 85}))
        return SmallModel() ? KeyRule::Number : KeyRule::Port;
    if (code == 81)
        return SmallModel() ? KeyRule::Group : KeyRule::Number;
    if (code == 86)
        return SmallModel() ? KeyRule::Number : KeyRule::Group;
    if (code == 202)
        return KeyRule::Group;
    if (code == 203)
        return KeyRule::BlockB;
    // A code without a rule of its own shows its value as a plain number.
    return KeyRule::Number;
}

// The sub-features of a code are the MMC 7223 ids offset .. offset + 19.
constexpr int SubFeatureCount = 20;
int SubFeatureOffset(int code)
{
    // RuleOf sends only codes 11 and 16 here, so 420 belongs to 16. Value 3 is id 403 for code 11
    // and id 423 for code 16.
    return code == 11 ? 400 : 420;
}

// First port and number of ports of the block of a block rule; {0, 0} for a model without one.
struct Block {
    int first = 0;
    int size = 0;
};
Block BlockOf(KeyRule rule)
{
    const int group = GroupPortBase();
    const int blockB = BlockBPortBase();
    const int feature = FeaturePortBase();
    // A base of 0 means the model lacks that block, and one missing base rules out both blocks.
    // Otherwise a block ends where the next begins: with bases 100 and 120, the group block is
    // {100, 20}.
    if (group == 0 || blockB == 0 || feature == 0)
        return {};
    return rule == KeyRule::Group ? Block{group, blockB - group} : Block{blockB, feature - blockB};
}

bool Applicable(dao::Recordset &rs)
{
    // The fields come from the current row, so callers must have checked NoMatch first.
    const auto text = [&rs](const char *name) {
        const QVariant v = rs.Value(QString::fromLatin1(name));
        return StoredText(v);
    };
    return IsItemApplicable(text("country"), text("System"), text("Version")) == vbTrue;
}

// The whole number a text is (digits, a minus sign before them; "" is 0); nothing for any other text, so
// that "abc", "#", "12abc" or "1e3" are refused instead of read as the number they begin with, and
// nothing beyond 16 bits.
std::optional<qint16> NumberOf(const QString &text)
{
    if (text.isEmpty())
        return qint16(0); // an empty cell keeps meaning 0, as it always has
    const QString t = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    // A minus sign alone is not a number.
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    const double v = runtime::RoundHalfEven(runtime::Val(text));
    // The range is checked while the value is still a double, so "40000" is refused and not
    // wrapped into a negative number.
    if (!std::isfinite(v) || v < -32768 || v > 32767)
        return std::nullopt;
    return qint16(v);
}

} // namespace

KeyDataLookup::~KeyDataLookup()
{
    // An error on closing is swallowed, because an exception leaving a destructor would end the
    // program.
    try {
        items_.Close();
        ports_.Close();
    } catch (const runtime::RuntimeError &) {
    }
}

dao::Recordset &KeyDataLookup::Items()
{
    if (!itemsTried_) {
        // The flag is set before the open, so a failed open is not repeated for each key. Callers
        // have to check IsOpen on what they get.
        itemsTried_ = true;
        items_ = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 7223"), dao::Dynaset);
    }
    return items_;
}

dao::Recordset &KeyDataLookup::Ports()
{
    if (!portsTried_) {
        portsTried_ = true;
        ports_ = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    }
    return ports_;
}

QString KeyDataLookup::NumberOfPort(qint32 port)
{
    // `port` is 32 bits wide so that a block's first port plus a stored value cannot overflow. A
    // sum such as 32767 + 100 is turned away here and shows as empty.
    if (port < -32768 || port > 32767)
        return QString();
    dao::Recordset &rs = Ports();
    if (!rs.IsOpen())
        return QString();
    rs.FindFirst(QStringLiteral("port_no = ") + QString::number(port));
    if (rs.NoMatch())
        return QString();
    const QVariant number = rs.Value(2);
    return StoredTextAsIs(number);
}

std::optional<qint16> KeyDataLookup::PortOfNumber(const QString &number)
{
    if (number.isEmpty())
        return std::nullopt;
    dao::Recordset &rs = Ports();
    if (!rs.IsOpen())
        return std::nullopt;
    // Both directions use the first tenant's numbers, here by name and in NumberOfPort as field 2.
    // If several rows hold the number, the first match wins.
    rs.FindFirst(QStringLiteral("tenant1_no = ") + dao::SqlString(number));
    if (rs.NoMatch())
        return std::nullopt;
    return runtime::CInt(rs.Value(0));
}

QString KeyDataLookup::Text(quint8 keyCode, qint16 value)
{
    const KeyRule rule = RuleOf(keyCode);
    switch (rule) {
    case KeyRule::SubFeature: {
        dao::Recordset &rs = Items();
        if (!rs.IsOpen())
            return QString();
        const QString criteria = QStringLiteral("id = ") + QString::number(value + SubFeatureOffset(keyCode));
        // Several rows can share an id for different countries, systems or versions; the first one
        // that applies here gives the text.
        for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria)) {
            if (Applicable(rs))
                return dao::IsNull(rs.Value(2)) ? QString() : runtime::Trim(rs.Value(2).toString());
        }
        return QString();
    }
    case KeyRule::Port: return NumberOfPort(value);
    case KeyRule::Group:
    case KeyRule::BlockB: {
        const Block block = BlockOf(rule);
        // Without a block there is no port to look up, so the stored number itself is shown.
        if (block.size == 0)
            return QString::number(value);
        return NumberOfPort(qint32(value) + block.first);
    }
    case KeyRule::Digit: return value == 10 ? QStringLiteral("*") : QString::number(value);
    case KeyRule::Number: break;
    }
    return QString::number(value);
}

std::optional<qint16> KeyDataLookup::Value(quint8 keyCode, const QString &typed)
{
    const QString text = runtime::Trim(typed);
    const KeyRule rule = RuleOf(keyCode);
    switch (rule) {
    case KeyRule::SubFeature: {
        if (text.isEmpty())
            return std::nullopt;
        dao::Recordset &rs = Items();
        if (!rs.IsOpen())
            return std::nullopt;
        const int offset = SubFeatureOffset(keyCode);
        // The id range keeps a name from matching among the other code's sub-features. For code
        // 16, a match with id 423 gives 3.
        const QString criteria = QStringLiteral("name = ") + dao::SqlString(text) + QStringLiteral(" and id >= ") +
                                 QString::number(offset) + QStringLiteral(" and id < ") +
                                 QString::number(offset + SubFeatureCount);
        for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria)) {
            if (Applicable(rs))
                return qint16(runtime::CInt(rs.Value(1)) - offset);
        }
        return std::nullopt;
    }
    case KeyRule::Port: return PortOfNumber(text);
    case KeyRule::Group:
    case KeyRule::BlockB: {
        const Block block = BlockOf(rule);
        if (block.size == 0)
            return std::nullopt;
        const std::optional<qint16> port = PortOfNumber(text);
        // A known station outside the block is refused too. With a block of {100, 20}, port 119
        // gives 19 and port 120 gives nothing.
        if (!port || *port < block.first || *port >= block.first + block.size)
            return std::nullopt;
        return qint16(*port - block.first);
    }
    case KeyRule::Digit:
        // The star has to be handled before NumberOf, which refuses any text that is not a whole
        // number.
        if (text == QLatin1String("*"))
            return qint16(10);
        return NumberOf(text);
    case KeyRule::Number: break;
    }
    return NumberOf(text);
}
