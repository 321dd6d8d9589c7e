// The network cell forms both ways: what a stored value shows as, and what a cell text stores (or that
// it is refused, so that a save can fail visibly instead of storing something else).
#include "mmc/common/NetworkCells.h"
#include "support/StoredNull.h"

#include <gtest/gtest.h>

#include <QByteArray>

using namespace netcells;

namespace {

// text -> stored bytes (empty: refused), and stored bytes -> text where the form round-trips.
struct Case {
    // Picks the branch in both Parse and Show. A name neither knows gives an empty list and an
    // empty text.
    const char *form;
    // One element per byte for addresses, words, longs and characters, but a single number for the
    // bit and version forms.
    QVariantList stored;
    QString shown;         // what the stored bytes show as ("-" when not tested that way)
    QString typed;         // a text the user may leave in the cell
    QVariantList expected; // what it stores; empty: refused
};

QVariantList Bytes(std::initializer_list<int> v)
{
    QVariantList l;
    for (int b : v)
        l << b;
    return l;
}

// Runs the parser the form names and flattens its result to a list. A refused text adds nothing,
// so the empty list means refusal and cannot be mistaken for a stored 0.
QVariantList Parse(const char *form, const QString &text)
{
    const QString f = QString::fromLatin1(form);
    QVariantList out;
    // The parsers return containers of different types. The cast to int gives one kind of list
    // element for all of them.
    auto add = [&](const auto &opt) {
        if (opt)
            for (auto b : *opt)
                out << int(b);
    };
    if (f == "address")
        add(ParseAddress(text));
    else if (f == "hardware")
        add(ParseHardware(text));
    else if (f == "bits7") {
        // Eight places with the highest bit leftmost: 5 shows as 00000101, and a lone "1" stores
        // 128 because missing places on the right count as 0.
        if (auto v = ParseBits(text, 8, true))
            out << *v;
    } else if (f == "bits0") {
        // Fifteen places with bit 0 leftmost, the reverse of bits7: "001" stores 4.
        if (auto v = ParseBits(text, 15, false))
            out << *v;
    } else if (f == "hexversion") {
        if (auto v = ParseHexVersion(text))
            out << *v;
    } else if (f == "decversion") {
        if (auto v = ParseDecimalVersion(text))
            out << *v;
    } else if (f == "word")
        add(SplitWord(text));
    else if (f == "long")
        add(SplitLong(text));
    else if (f == "characters") {
        // A plain char may be signed. Without the cast to quint8, the code 0xE9 could come out as
        // -23 instead of 233.
        if (auto v = CharacterCodes(text, 6))
            for (char c : *v)
                out << int(quint8(c));
    }
    return out;
}

// The opposite way to Parse. The single elements are read with value(), which gives an invalid
// QVariant for a short list where an index would run past its end.
QString Show(const char *form, const QVariantList &stored)
{
    const QString f = QString::fromLatin1(form);
    if (f == "address")
        return AddressText(stored);
    if (f == "hardware")
        return HardwareText(stored);
    if (f == "bits7")
        return BitText(stored.value(0), 8, true);
    if (f == "bits0")
        return BitText(stored.value(0), 15, false);
    if (f == "hexversion")
        return HexVersionText(stored.value(0).toInt());
    if (f == "decversion")
        return DecimalVersionText(stored.value(0).toInt());
    // High byte first, with Null counted as 0: 200 and 1 give 200 * 256 + 1 = 51201, and Null and
    // 35 give 35.
    if (f == "word")
        return QString::number(WordValue(stored.value(0), stored.value(1)));
    // Four bytes, highest first: Null, Null, 1, 5 gives 256 + 5 = 261.
    if (f == "long")
        return QString::number(LongValue(stored));
    if (f == "characters")
        return CharacterText(stored);
    return QString();
}

const QList<Case> &Cases()
{
    // In a row, typed need not be the text of stored; the two directions are checked apart.
    // Several rows sit on a limit: 255 and 256 in an address, 65535 and 65536 in a word,
    // 4294967295 and 4294967296 in a long. "V1.23" stores 0x123 in the hex form but 123 in the
    // decimal one, and "V1.2" means 1.02 in both. Short character texts are filled with spaces to
    // six codes, and longer ones are trimmed and cut to six.
    static const QList<Case> cases = {
        {"address", Bytes({192, 168, 0, 10}), "192.168.0.10", " 192.168.0.10 ", Bytes({192, 168, 0, 10})},
        {"address", QVariantList{10, 0, Null, 5}, "", "10.1.2", {}},
        {"address", Bytes({10, 0, 0, 255}), "10.0.0.255", "10.0.0.256", {}},
        {"address", Bytes({1, 2, 3, 4}), "1.2.3.4", "192168000010", {}},
        {"address", Bytes({1, 2, 3, 4}), "-", "1.2.3.-4", {}},
        {"hardware", QVariantList{0, 21, 255, Null, 10, 171}, "0015FFFF0AAB", "001a2B3c4D5e",
         Bytes({0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E})},
        {"hardware", Bytes({0, 0x12, 0, 0, 0, 0}), "001200000000", "0012", Bytes({0, 0x12, 0, 0, 0, 0})},
        {"hardware", Bytes({255, 255, 255, 255, 255, 255}), "FFFFFFFFFFFF", "FFFFFFFFFFFF",
         Bytes({255, 255, 255, 255, 255, 255})},
        {"hardware", Bytes({1}), "-", "00G000000000", {}},
        {"hardware", Bytes({1}), "-", "0011223344556", {}},
        {"bits7", Bytes({5}), "00000101", "10100000", Bytes({160})},
        {"bits7", QVariantList{Null}, "00000000", "1", Bytes({128})},
        {"bits7", Bytes({128}), "10000000", "00000001", Bytes({1})},
        {"bits7", Bytes({255}), "11111111", "00000002", {}},
        {"bits7", Bytes({1}), "-", "000000001", {}},
        {"bits0", Bytes({5}), "101000000000000", "001", Bytes({4})},
        {"hexversion", Bytes({0x123}), "V1.23", "V1.23", Bytes({0x123})},
        {"hexversion", Bytes({5}), "V0.05", "V0.05", Bytes({5})},
        {"hexversion", Bytes({0x23}), "V0.23", "V10.05", Bytes({0x1005})},
        {"hexversion", Bytes({0x2105}), "V21.05", "V1.2", Bytes({0x102})},
        {"hexversion", Bytes({0}), "V0.00", "Disconnect", {}},
        {"hexversion", Bytes({0}), "-", "V1.234", {}},
        {"hexversion", Bytes({0}), "-", "V1.A3", {}},
        {"decversion", Bytes({305}), "V3.05", "V1.23", Bytes({123})},
        {"decversion", Bytes({312}), "V3.12", "V1.2", Bytes({102})},
        {"decversion", Bytes({0}), "-", "1.23", {}},
        {"word", QVariantList{200, 1}, "51201", "65535", Bytes({255, 255})},
        {"word", QVariantList{Null, 35}, "35", "6000", Bytes({23, 112})},
        {"word", Bytes({0, 0}), "-", "65536", {}},
        {"long", Bytes({1, 0, 0, 0}), "16777216", "4294967295", Bytes({255, 255, 255, 255})},
        {"long", QVariantList{Null, Null, 1, 5}, "261", "16909060", Bytes({1, 2, 3, 4})},
        {"long", Bytes({0, 0, 0, 0}), "-", "4294967296", {}},
        {"long", Bytes({0, 0, 0, 0}), "-", "-1", {}},
        {"characters", QVariantList{32, 65, Null, 32, 66, 32}, "A B", "AB", Bytes({65, 66, 32, 32, 32, 32})},
        {"characters", Bytes({65, 66, 67, 68, 69, 70}), "ABCDEF", " ABCDEFGH ", Bytes({65, 66, 67, 68, 69, 70})},
        {"characters", Bytes({0xE9, 32, 32, 32, 32, 32}), QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("\xE4\xB8\x80"), {}},
    };
    return cases;
}

TEST(NetworkCellsTest, EveryFormShowsAndStoresAsTheSystemHoldsIt)
{
    for (const Case &c : Cases()) {
        // Names the form and the typed text in a failure, since all cases run in one test.
        const QString what = QStringLiteral("%1 '%2'").arg(QLatin1String(c.form), c.typed);
        // The marker is "-" and not an empty string, because an empty text is a real expectation:
        // an address with a Null byte shows as blank.
        if (c.shown != QLatin1String("-")) {
            EXPECT_EQ(Show(c.form, c.stored), c.shown) << what.toStdString();
        }
        EXPECT_EQ(Parse(c.form, c.typed), c.expected) << what.toStdString();
    }
}

} // namespace
