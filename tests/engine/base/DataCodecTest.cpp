/*
 * Runs a small table through Base64 encoding and back, covering zero, one and two padding
 * characters, empty input and raw bytes.
 */
#include <gtest/gtest.h>

#include "base/DataCodec.h"

using namespace fennel2d;

TEST(DataCodec, Base64EncodesWithPaddingAndReadsBack) {
    struct Case { std::string plain, encoded; };
    // The last entry gives its length because a leading NUL would otherwise end the string.
    const Case cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {std::string("\0\xff\x10", 3), "AP8Q"},
    };
    for (const Case& c : cases) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(c.plain.data());
        EXPECT_EQ(encodeBase64(bytes, c.plain.size()), c.encoded) << c.encoded;
        std::vector<uint8_t> back;
        ASSERT_TRUE(decodeBase64(c.encoded, back)) << c.encoded;
        EXPECT_EQ(std::string(back.begin(), back.end()), c.plain) << c.encoded;
    }
}
