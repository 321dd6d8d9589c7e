// The extra value of a programmed key as text and back, by key code and model.
#include "Mmc720Fixture.h"
#include "support/StoredNull.h"

#include "mmc/common/KeyData.h"

#include <optional>

namespace {

class KeyDataTest : public Mmc720Test {
protected:
    void SetUp() override
    {
        Mmc720Test::SetUp();
        SystemDb.BeginTrans();
        Port(5, 0, "205");
        Port(6, 0, Null); // a station without a tenant-1 number
        Port(10, 0, "210");
        Port(32, 101, "332");
        Port(49, 101, "349");
        Port(185, 101, "520");
        SystemDb.CommitTrans();
    }
};

struct Case {
    int model;
    int code;
    int value;        // the stored value
    const char *text; // what it shows
};

TEST_F(KeyDataTest, StoredValuesShowByTheRuleOfTheirCodeAndModel)
{
    const Case cases[] = {
        {9, 27, 10, "*"},    {9, 36, 7, "7"},    {9, 255, -5, "-5"}, {9, 202, 3, "520"}, {9, 203, 0, ""},
        {20, 203, 0, "349"}, {9, 81, 3, "3"},    {17, 81, 0, "332"}, {9, 86, 3, "520"},  {17, 86, 3, "3"},
        {9, 70, 5, "5"},     {18, 70, 5, "205"}, {9, 73, 5, "205"},  {18, 73, 5, "5"},   {9, 11, 2, "NOANS"},
        {9, 16, 2, "SYS"},   {9, 11, 19, ""},    {9, 17, 10, "210"}, {9, 17, 6, ""},     {9, 17, 999, ""},
    };
    KeyDataLookup shared; // one look-up for a whole sheet gives the same texts
    for (const Case &c : cases) {
        SystemModel = quint8(c.model);
        KeyDataLookup once;
        EXPECT_EQ(once.Text(quint8(c.code), qint16(c.value)), QString::fromLatin1(c.text))
            << "model " << c.model << ", code " << c.code << ", value " << c.value;
        EXPECT_EQ(shared.Text(quint8(c.code), qint16(c.value)), QString::fromLatin1(c.text));
    }
}

TEST_F(KeyDataTest, TypedTextsStoreOnlyWhatTheirRuleAllows)
{
    struct TextCase {
        int model;
        int code;
        const char *text;
        std::optional<int> value; // nothing: refused
    };
    const TextCase cases[] = {
        {9, 27, "*", 10},
        {9, 27, "7", 7},
        {9, 27, "", 0},
        {9, 255, "12", 12},
        {9, 255, "-5", -5},
        {9, 5, "40000", std::nullopt},
        // Only a whole number is one: no text is read as the number it begins with.
        {9, 5, "12abc", std::nullopt},
        {9, 5, "2.5", std::nullopt},
        {9, 5, "abc", std::nullopt},
        {9, 5, "#", std::nullopt},
        {9, 5, "1e3", std::nullopt},
        {9, 27, "abc", std::nullopt},
        {9, 27, "#", std::nullopt},
        {9, 27, "1e3", std::nullopt},
        {9, 202, "520", 3},
        {9, 202, "210", std::nullopt}, // a port outside the group block
        {20, 203, "349", 0},
        {17, 81, "332", 0},
        {9, 81, "7", 7},
        {9, 17, "210", 10},
        {9, 17, "999", std::nullopt},
        {9, 17, "2'1", std::nullopt},
        {18, 70, "205", 5},
        {9, 70, "205", 205},
        {9, 11, "noans", 2},
        {9, 16, "SYS", 2},
        {9, 11, "DSS", std::nullopt}, // the name of a key code, not of a choice of code 11
        {9, 11, "SYS", std::nullopt}, // a choice of code 16
        {9, 11, "NOTHING", std::nullopt},
    };
    for (const TextCase &c : cases) {
        SystemModel = quint8(c.model);
        KeyDataLookup lookup;
        const std::optional<qint16> got = lookup.Value(quint8(c.code), QString::fromLatin1(c.text));
        const std::optional<qint16> want = c.value ? std::optional<qint16>(qint16(*c.value)) : std::nullopt;
        EXPECT_EQ(got, want) << "model " << c.model << ", code " << c.code << ", text " << c.text;
    }
}

} // namespace
