// Integer text and the text boundary between the widgets and code page 932.
#include <gtest/gtest.h>

#include <limits>

#include "platform/IntegerText.h"
#include "ui/ErrorReport.h"
#include "ui/TextBoundary.h"

namespace nazorio {
namespace {

// Blanks and tabs may lead, zeros in front do not count, and both ends of the range are themselves
// valid.
TEST(StrToInt, AcceptsBlanksSignAndThe32BitRange) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"0", 0},
        {"15", 15},
        {"007", 7},
        {"  42", 42},
        {"\t 7", 7},
        {"+5", 5},
        {"-5", -5},
        {"  -12", -12},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        const auto value = StrToInt(c.text);
        // Stops the test here, as reading an empty result below would be undefined.
        ASSERT_TRUE(value.has_value()) << "'" << c.text << "'";
        EXPECT_EQ(*value, c.value) << "'" << c.text << "'";
    }
}

// Blanks are refused after the sign or behind the digits, and a number one past either end is
// refused rather than wrapped.
TEST(StrToInt, RejectsEverythingElse) {
    const char* const cases[] = {
        "",     " ",    "+",  "-",   "+-1",        "- 1",         "12a",        "12 ",
        "1 2",  "0x10", "$10", "1e3", "1.0",       "2147483648",  "-2147483649", "99999999999999999999",
        "１２",  // full-width digits
        "\n5",  // a line break is no blank
    };
    for (const char* text : cases) EXPECT_FALSE(StrToInt(text).has_value()) << "'" << text << "'";
}

// A null string is quoted as '', the same message the window shows for an emptied edit box.
TEST(NotAnIntegerError, QuotesTheText) {
    EXPECT_STREQ(NotAnIntegerError(QStringLiteral("12a")).what(), "'12a' は整数ではありません");
    EXPECT_STREQ(NotAnIntegerError(QString()).what(), "'' は整数ではありません");
}

// The two bytes 82 A0 make one character. The literal is split because the A would otherwise be
// read as another hex digit.
TEST(TextBoundary, DecodesCodePage932) { EXPECT_EQ(FromSjis("\x82\xa0" "A"), QStringLiteral("あA")); }

}  // namespace
}  // namespace nazorio
