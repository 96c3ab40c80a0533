/*
 * Checks reading and writing of XML property lists: text is parsed into a ValueMap or ValueVector,
 * a map is written back to text, and a file is loaded by a name resolved over the search paths.
 * Parsing is all or nothing, so any error empties the output and logs a line with the caller's
 * name for the input. The parse tests work on strings alone; the last test goes through FileUtils
 * and a temporary folder.
 */
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/Plist.h"

using namespace fennel2d;
using fennel2d_test::WritableFolder;

namespace {

// Wraps a body in the usual header and root element, so that a case differs from a valid document
// only in its body.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

TEST(Plist, ReadsEveryKindOfValue) {
    // The raw string keeps blanks and line breaks as typed, which matters for the padded integer,
    // the two-line data and the string with outer spaces.
    const std::string xml = plist(R"(<dict>
    <key>frames</key>
    <dict>
        <key>ball_01.png</key>
        <dict>
            <key>frame</key><string>{{2,2},{60,60}}</string>
            <key>rotated</key><false/>
            <key>trimmed</key><true/>
        </dict>
    </dict>
    <key>count</key><integer> -12 </integer>
    <key>huge</key><integer>9999999999</integer>
    <key>speed</key><real>0.125</real>
    <key>list</key><array><integer>1</integer><string>two</string><array/></array>
    <key>blob</key><data>
        aGVs
        bG8=
    </data>
    <key>when</key><date>2014-05-01T10:00:00Z</date>
    <key>escaped</key><string>a &lt;b&gt; &amp; "c"</string>
    <key>spaced</key><string>  keep  </string>
    <key>empty</key><string/>
</dict>)");
    LogCapture logs;
    ValueMap m;
    // The failure message shows the first log line, and the check for an empty list keeps it from
    // indexing into nothing.
    ASSERT_TRUE(parsePlistDictionary(xml, "sample.plist", m)) << (logs.lines().empty() ? "" : logs.lines()[0]);
    EXPECT_TRUE(logs.lines().empty());

    const ValueMap& frame = m["frames"].asValueMap().at("ball_01.png").asValueMap();
    EXPECT_EQ(frame.at("frame").asString(), "{{2,2},{60,60}}");
    EXPECT_EQ(frame.at("rotated").getType(), Value::Type::BOOLEAN);
    EXPECT_FALSE(frame.at("rotated").asBool());
    EXPECT_TRUE(frame.at("trimmed").asBool());
    EXPECT_EQ(m["count"].getType(), Value::Type::INTEGER);
    EXPECT_EQ(m["count"].asInt(), -12);
    // 9999999999 does not fit a 32-bit int, whose largest value is 2147483647, so it is read as a
    // double, which holds it exactly.
    EXPECT_EQ(m["huge"].asDouble(), 9999999999.0);
    EXPECT_EQ(m["speed"].asDouble(), 0.125);
    const ValueVector& list = m["list"].asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_EQ(list[2].getType(), Value::Type::VECTOR);
    // Data stays base64 text and is not decoded. Only the white space goes: aGVs and bG8= join to
    // aGVsbG8=.
    EXPECT_EQ(m["blob"].asString(), "aGVsbG8=");
    EXPECT_EQ(m["when"].asString(), "2014-05-01T10:00:00Z");
    EXPECT_EQ(m["escaped"].asString(), "a <b> & \"c\"");
    // Blanks around a number are ignored, as for count above, but inside a string they belong to
    // the value.
    EXPECT_EQ(m["spaced"].asString(), "  keep  ");
    EXPECT_EQ(m["empty"].getType(), Value::Type::STRING);
    EXPECT_EQ(m["empty"].asString(), "");
}

TEST(Plist, DamagedInputLogsItsNameAndReasonAndYieldsNothing) {
    std::string deep;
    for (int i = 0; i < 2000; ++i) deep += "<array>";
    struct Case {
        const char* name;
        std::string xml;
    } cases[] = {
        {"empty", ""},
        {"garbage", "\x01\x02 not xml"},
        {"cut off", plist("<dict><key>a</key><string>b</str")},
        {"array root", plist("<array/>")},
        {"string root", "<string>x</string>"},
        {"empty plist", "<plist></plist>"},
        {"two roots", plist("<dict/><dict/>")},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"value without key", plist("<dict><string>a</string></dict>")},
        {"two keys", plist("<dict><key>a</key><key>b</key><string>c</string></dict>")},
        {"unknown element", plist("<dict><key>a</key><float>1</float></dict>")},
        {"bad integer", plist("<dict><key>a</key><integer>12x</integer></dict>")},
        {"two signs", plist("<dict><key>a</key><integer>+-5</integer></dict>")},
        {"empty integer", plist("<dict><key>a</key><integer/></dict>")},
        {"bad real", plist("<dict><key>a</key><real>fast</real></dict>")},
        {"element in string", plist("<dict><key>a</key><string>x<b/>y</string></dict>")},
        {"bad deep inside", plist("<dict><key>a</key><array><dict><key>b</key><integer>q</integer></dict></array></dict>")},
        {"nested too deep", plist("<dict><key>a</key>" + deep + "</dict>")},
    };
    for (const auto& c : cases) {
        LogCapture logs;
        // Starts with an entry in it, so an empty map afterwards proves that a failed parse clears
        // the output instead of leaving old or half-read values.
        ValueMap out{{"stale", Value(1)}};
        EXPECT_FALSE(parsePlistDictionary(c.xml, "texts.plist", out)) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
        // An ASSERT, because the next checks index the first line.
        ASSERT_EQ(logs.lines().size(), 1u) << c.name;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. The size check after it demands that a reason follows.
        EXPECT_EQ(logs.lines()[0].rfind("[Plist] texts.plist: ", 0), 0u) << logs.lines()[0];
        EXPECT_GT(logs.lines()[0].size(), std::string("[Plist] texts.plist: ").size()) << c.name;
    }
}

TEST(Plist, ArraysParseAndRejectOtherRoots) {
    ValueVector out;
    ASSERT_TRUE(parsePlistArray(plist("<array><integer>3</integer><dict><key>k</key><true/></dict></array>"), "a", out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].asInt(), 3);
    EXPECT_TRUE(out[1].asValueMap().at("k").asBool());

    LogCapture logs;
    // The same vector still holds the two elements from above, so the failure has to empty it as
    // well.
    EXPECT_FALSE(parsePlistArray(plist("<dict/>"), "a", out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(logs.containsSubstring("[Plist] a: "));
}

TEST(Plist, WrittenDictionaryReadsBackTheSame) {
    // Mixed types in one array, with a map inside, so the writer has to recurse through both kinds
    // of container.
    ValueVector list{Value(1), Value("x"), Value(ValueMap{{"inner", Value(false)}})};
    // Values that are easily lost in text form: the smallest int, doubles that need up to 17
    // significant digits, markup characters in a key and a value, and outer blanks. XML parsers
    // turn a bare \r\n into \n, so the writer must escape the carriage return.
    ValueMap original{
        {"int", Value(INT_MIN)},
        {"real", Value(0.1)},
        {"third", Value(1.0 / 3.0)},
        {"yes", Value(true)},
        {"text", Value(std::string("<&> \"quotes\" 'apos'\r\nnext\tline  "))},
        {"empty", Value("")},
        {"key <&>", Value("v")},
        {"list", Value(list)},
        {"nested", Value(ValueMap{{"deeper", Value(ValueMap{{"n", Value(5)}})}})},
    };
    ValueMap back;
    ASSERT_TRUE(parsePlistDictionary(writePlistDictionary(original), "written", back));
    // Equal sizes, together with finding each original key below, rule out extra or merged keys.
    ASSERT_EQ(back.size(), original.size());
    for (const auto& kv : original) {
        SCOPED_TRACE(kv.first);
        const Value& got = back.at(kv.first);
        // The type is compared too, since a boolean and the string "true" could otherwise look
        // alike as text.
        EXPECT_EQ(got.getType(), kv.second.getType());
        EXPECT_EQ(got.asString(), kv.second.asString());
    }
    // Exact equality on purpose: a writer that rounded to fewer digits would fail here.
    EXPECT_EQ(back["real"].asDouble(), 0.1);
    EXPECT_EQ(back["third"].asDouble(), 1.0 / 3.0);
    EXPECT_FALSE(back["list"].asValueVector()[2].asValueMap().at("inner").asBool());
    EXPECT_EQ(back["nested"].asValueMap().at("deeper").asValueMap().at("n").asInt(), 5);
}

// The folder's destructor also destroys the FileUtils instance, so the search path set here does
// not reach later tests.
TEST(Plist, FileIsFoundOverTheSearchPaths) {
    WritableFolder assets;
    assets.write("fonts/text_en.plist", plist("<dict><key>test</key><string>hello</string></dict>"));
    // Ends after the key, with neither a value nor the closing dict tag.
    assets.write("fonts/broken.plist", plist("<dict><key>test</key>"));
    FileUtils::getInstance()->setSearchPaths({assets.path()});

    EXPECT_EQ(getValueMapFromFile("fonts/text_en.plist").at("test").asString(), "hello");
    LogCapture logs;
    // A missing file and a broken one both give an empty map. The log tells them apart, and it
    // uses the relative name the caller passed.
    EXPECT_TRUE(getValueMapFromFile("fonts/missing.plist").empty());
    EXPECT_TRUE(logs.containsSubstring("fonts/missing.plist"));
    EXPECT_TRUE(getValueMapFromFile("fonts/broken.plist").empty());
    EXPECT_TRUE(logs.containsSubstring("[Plist] fonts/broken.plist: "));
}

} // namespace
