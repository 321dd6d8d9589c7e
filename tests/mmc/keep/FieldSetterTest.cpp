// The setter every saver writes a field with leaves a field that already holds the value alone (its
// bytes stay, and a stored value the field refuses today is no failure), and writes any other value.
#include "KeepFixture.h"
#include "support/StoredNull.h"

#include "mmc/common/RecordRewrite.h"
#include "sheet/dispatch/SheetGroups.h"

#include <optional>

namespace {

struct SetCase {
    const char *name;
    const char *stored; // the record's fields b (byte), n (16-bit), t (text of 4), as SQL
    int field;
    QVariant value;
    bool writes;
    const char *after; // the record once updated
    bool fails = false;
};

const SetCase SetCases[] = {
    {"ByteFieldHoldingMoreThanItTakes", "300, 1, 'abc'", 0, 300, false, "300|1|abc"},
    {"TextLongerThanItsField", "1, 1, 'abcdefg'", 2, QStringLiteral("abcdefg"), false, "1|1|abcdefg"},
    {"NumberGivenAsText", "1, 5, 'abc'", 1, QStringLiteral("5"), false, "1|5|abc"},
    {"TextGivenAsNumber", "1, 5, '7'", 2, 7, false, "1|5|7"},
    {"NullTakesAnEmptyText", "1, 5, NULL", 2, QString(QLatin1String("")), true, "1|5|"},
    {"EmptyTextTakesNull", "1, 5, ''", 2, Null, true, "1|5|<null>"},
    // True is stored as -1: a field holding 1 does not hold it.
    {"TrueIsNotOne", "1, 1, 'abc'", 1, true, true, "1|-1|abc"},
    {"OtherNumber", "7, 1, 'abc'", 0, 8, true, "8|1|abc"},
    {"RefusedValue", "7, 1, 'abc'", 0, 300, false, "7|1|abc", true},
    {"FieldTheRecordLacks", "7, 1, 'abc'", 3, 1, false, "7|1|abc"},
};

class FieldSetterTest : public KeepFixture, public ::testing::WithParamInterface<SetCase> {};

TEST_P(FieldSetterTest, WritesOnlyAValueTheFieldDoesNotHold)
{
    const SetCase &c = GetParam();
    MakeFile(12, QStringLiteral("CREATE TABLE setter (b BYTE, n SMALLINT, t TEXT(4)); INSERT INTO setter VALUES (%1)")
                     .arg(QString::fromLatin1(c.stored)));
    dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM setter"), dao::Dynaset);
    SaveContext save;
    rs.Edit();
    EXPECT_EQ(records::SetField(rs, c.field, c.value), c.writes);
    // Without a value nothing is written.
    EXPECT_FALSE(records::SetField(rs, 0, std::optional<QVariant>()));
    rs.Update();
    rs.Close();
    EXPECT_EQ(save.Failed(), c.fails) << save.Problems().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Query(QStringLiteral("SELECT * FROM setter")), QStringList{QString::fromLatin1(c.after)});
}

INSTANTIATE_TEST_SUITE_P(Values, FieldSetterTest, ::testing::ValuesIn(SetCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
