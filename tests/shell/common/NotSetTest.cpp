// What a stored value that means "not set" is, for each kind of field.
#include "shell/common/NotSet.h"
#include "support/StoredNull.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Puts one table of stored values through six tests for "not set", then tries IsNullOrNumber,
// whose marker the caller supplies. Null is unset for all of them, and the other rows show where
// they part: 0 is unset only for IsNotSetOrZero, and 32767 only for IsNotSetWord.
TEST(NotSet, EachKindOfFieldHasItsOwnNone)
{
    struct Case {
        const char *what;
        QVariant value;
        // The expected answers, in the order of the checks in the loop.
        bool byte, word, orZero, orNoNumber, text, blankText;
    };
    // clang-format off
    const Case cases[] = {
        //  what              value                         byte   word   orZero orNoNr text   blank
        {"Null",              Null,                   true,  true,  true,  true,  true,  true},
        {"0",                 QVariant(0),                  false, false, true,  false, false, false},
        {"255",               QVariant(255),                true,  false, true,  true,  false, false},
        {"255.0",             QVariant(255.0),              true,  false, true,  true,  false, false},
        {"the text 255",      QVariant(QStringLiteral("255")), true, false, true, true, false, false},
        {"255.5",             QVariant(255.5),              false, false, false, true,  false, false},
        {"32767",             QVariant(32767),              false, true,  false, false, false, false},
        {"77",                QVariant(77),                 false, false, false, false, false, false},
        {"a word",            QVariant(QStringLiteral("abc")), false, false, false, true, false, false},
        {"blanks",            QVariant(QStringLiteral("   ")), false, false, false, true, true, true},
        {"an empty text",     QVariant(QString()),          false, false, false, true,  true,  true},
        {"a tab and a line end", QVariant(QStringLiteral("\t\r\n")), false, false, false, true, true, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The marker 255 is recognised by value, also as 255.0 or as the text "255"; 255.5 is not
        // rounded or cut to it.
        EXPECT_EQ(IsNotSetByte(c.value), c.byte);
        EXPECT_EQ(IsNotSetWord(c.value), c.word);
        EXPECT_EQ(IsNotSetOrZero(c.value), c.orZero);
        // 255 and anything that is not a whole number count here, so 255.5 and "abc" are unset
        // while 0 and 77 are not.
        EXPECT_EQ(IsNotSetOrNoNumber(c.value), c.orNoNumber);
        EXPECT_EQ(IsNotSetText(c.value), c.text);
        // Only spaces make a text blank here, whereas IsNotSetText also accepts a tab and a line
        // end.
        EXPECT_EQ(IsBlankText(c.value), c.blankText);
    }
    EXPECT_TRUE(IsNullOrNumber(Null, 2000));
    EXPECT_TRUE(IsNullOrNumber(QVariant(2000), 2000));
    // With 2000 as the marker, 255 is an ordinary value.
    EXPECT_FALSE(IsNullOrNumber(QVariant(255), 2000));
}

} // namespace
