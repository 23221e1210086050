/*
 * Checks the helpers that turn text into values and back: numbers, lists, JSON, records, Base64,
 * dates, big numbers with unit letters, log lines and enum names. Many tests make a round trip,
 * writing a value and reading it again, and then feed in damaged text to fix what the fallback is.
 * Records pass through a JSON tree first and are then matched to described fields. Warnings and
 * errors are caught by a log capture, whose scope decides which messages a test sees.
 */
#include <gmock/gmock.h>

#include "engine/core/wall_clock.h"
#include "foundation/big_integer_util.h"
#include "foundation/buffered_value.h"
#include "foundation/date_time_text.h"
#include "foundation/enum_util.h"
#include "foundation/log_class_printer.h"
#include "foundation/string_extensions.h"
#include "support/log_capture.h"

namespace Halvora::Util {
namespace {

using testing::ElementsAre;
using Testing::LogCapture;

// The gap makes numbers differ from positions: Asleep is 6, not 2.
enum class Mood { Calm, Angry = 5, Asleep };
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry, Asleep)

struct Row {
    // The defaults are mostly not zero, so a field that decoding resets can be told from one it
    // leaves alone.
    int id = -1;
    std::string Name = "unset";
    float Rate = -1;
    int Count = -1;
    int64_t Ticks = 0;
    bool IsOn = false;
    Mood Feels = Mood::Asleep;
    double Precise = 2.5;
    static inline int Shared = 4;
};
BOOST_DESCRIBE_STRUCT(Row, (), (id, Name, Rate, Count, Ticks, IsOn, Feels, Precise, Shared))

Row Decode(std::string_view json) {
    Row row;
    EXPECT_TRUE(StringExtensions::DecodeTo(JsonNode::Parse(json).value(), row));
    return row;
}

TEST(CollectionExtensions, ParsesWholeNumbersOrFallsBack) {
    for (const auto& [text, expected] : std::map<std::string, int>{
             {" +12 ", 12}, {"-3", -3}, {"12.0", 7}, {"", 7}, {"+-1", 7}, {"1 2", 7}, {"2147483648", 7}}) {
        // Blanks around the number and one sign are accepted. A fraction, an inner blank or
        // 2147483648, one above the largest int, gives the fallback 7.
        EXPECT_EQ(CollectionExtensions::IntValue(text, 7), expected) << text;
    }
    for (const auto& [text, expected] :
         std::map<std::string, float>{{"1.5", 1.5f}, {"-.5e1", -5}, {"1,5", 7}, {"nan", 7}, {"inf", 7}, {"1e99", 7}}) {
        // A decimal comma, nan, inf and 1e99, which is too large for a float, all fall back; -.5e1
        // is a valid -5.
        EXPECT_EQ(CollectionExtensions::FloatValue(text, 7), expected) << text;
    }
    EXPECT_EQ(CollectionExtensions::ByteValue("256", 9), 9);
    EXPECT_TRUE(CollectionExtensions::BoolValue("TRUE", false));
    // An empty or unreadable cell becomes 0 instead of vanishing, so later cells keep their
    // positions.
    EXPECT_THAT(CollectionExtensions::ToIntList("1,x,,4"), ElementsAre(1, 0, 0, 4));
    // Lower-case null stands for no list at all, while "Null" below counts as ordinary text.
    EXPECT_TRUE(CollectionExtensions::ToStringList("null").empty());
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty("Null"));
}

TEST(JsonNode, WritesTheSaveFormAndReadsItBack) {
    const std::string awkward = "a\"b\\\n\t\x01한";
    JsonNode list = JsonNode::Array();
    // Numbers and booleans are stored as text, which is why they appear in quotes below.
    list.Add(12.5f);
    list.Add(false);
    JsonNode node = JsonNode::Object();
    node.Add("text", awkward);
    node.Add("list", list);
    node.Add("none", JsonNode::Array());

    const std::string text = node.ToString();
    // The spacing is part of the format, down to the two blanks in an empty list. The control
    // character 1 is written raw, not escaped, so the reader must accept it too.
    EXPECT_EQ(text, "{\"text\":\"a\\\"b\\\\\\n\\t\x01한\", \"list\":[ \"12.5\", \"false\" ], \"none\":[  ]}");
    EXPECT_EQ(JsonNode::Parse(text).value()["text"].Text(), awkward);
}

TEST(JsonNode, RefusesMalformedText) {
    // Broken structure is refused as a whole: an extra brace, an unclosed string, a malformed
    // number or a stray byte after the end.
    for (const std::string& text : std::vector<std::string>{"", "{}}", R"({"a":"1)", R"({"a":"\ud800)", "[1e400x]",
                                                            "[-]", "[01]", "{\"a\":\"1\"}\xff"}) {
        EXPECT_FALSE(JsonNode::Parse(text)) << text.substr(0, 10);
    }
}

// A value that a strict reader cannot hold costs only itself: the members before and after it read as they were.
TEST(JsonNode, AValueTheReaderCannotHoldCostsOnlyItself) {
    struct Case {
        // The value as it is spelled in the JSON source, followed by the text it must read as and
        // whether that text had to be altered.
        const char* stored;
        const char* text;
        bool isMended;
    };
    // Numbers keep their spelling even beyond the range of a double, so they do not count as
    // mended. In strings a lone surrogate or a bad escape becomes one U+FFFD, and bad UTF-8
    // becomes one for each byte: the four bytes f4 90 80 80 give four. A proper surrogate pair is
    // joined and left unmarked.
    const Case CASES[] = {
        {"1e400", "1e400", false},
        {"-1E+400", "-1E+400", false},
        {"2e308", "2e308", false},
        {"1e-400", "1e-400", false},
        {"1.5e308", "1.5e308", false},
        {R"("\ud800")", "\uFFFD", true},
        {R"("a\udc00b")", "a\uFFFDb", true},
        {R"("\ud800\u0041")", "\uFFFDA", true},
        {R"("\ud83d\ude00")", "\U0001F600", false},
        {R"("\q")", "\uFFFD", true},
        {R"("\u12g4")", "\uFFFD12g4", true},
        {"\"\xff\"", "\uFFFD", true},
        {"\"\xc0\xaf\"", "\uFFFD\uFFFD", true},
        {"\"\xed\xa0\x80\"", "\uFFFD\uFFFD\uFFFD", true},
        {"\"\xf4\x90\x80\x80\"", "\uFFFD\uFFFD\uFFFD\uFFFD", true},
        {"\"\xe2\x82\"", "\uFFFD\uFFFD", true},
        {"\"\xe2\x82\xac\x01\"", "\u20AC\x01", false},
    };
    for (const Case& c : CASES) {
        // Each value is tried as a member and as a list element. The key of that list is itself a
        // lone surrogate, so it is looked up below as U+FFFD. Doubled braces are literal ones to
        // fmt.
        const std::optional<JsonNode> node =
            JsonNode::Parse(fmt::format(R"({{"before":"1", "v":{}, "\udfff":[{}], "after":[2]}})", c.stored, c.stored));
        ASSERT_TRUE(node) << c.stored;
        EXPECT_EQ((*node)["v"].Text(), c.text) << c.stored;
        EXPECT_EQ((*node)["v"].IsMended(), c.isMended) << c.stored;
        EXPECT_EQ((*node)["\uFFFD"].Children().at(0).Text(), c.text) << c.stored;
        EXPECT_EQ((*node)["before"].Text(), "1") << c.stored;
        EXPECT_EQ((*node)["after"].Children().at(0).Text(), "2") << c.stored;
    }
}

// What nests deeper than any record is left out, and the rest reads.
TEST(JsonNode, ReadsAroundWhatNestsTooDeep) {
    // 70 lies just past the limit; 100000 could exhaust the stack of a reader that recursed for
    // each bracket.
    for (const size_t depth : {70, 100000}) {
        const std::optional<JsonNode> node = JsonNode::Parse(R"({"before":"1", "deep":)" + std::string(depth, '[') +
                                                             "\"x\"" + std::string(depth, ']') + R"(, "after":"2"})");
        ASSERT_TRUE(node) << depth;
        EXPECT_EQ((*node)["before"].Text(), "1");
        EXPECT_EQ((*node)["after"].Text(), "2");
        size_t levels = 0;
        // Walks down the lists that were kept. The innermost may be empty, and front() must not be
        // called on it, hence the break.
        for (const JsonNode* level = &(*node)["deep"]; level->IsArray(); level = &level->Children().front()) {
            ++levels;
            if (level->Children().empty()) {
                break;
            }
        }
        // Pins the limit only loosely, to between 61 and 69 levels.
        EXPECT_GT(levels, 60);
        EXPECT_LT(levels, 70);
    }
}

TEST(StringExtensions, DecodesCellsByFieldName) {
    // Cells may be quoted or bare, and the unknown key Other is passed over.
    const Row row =
        Decode(R"({"id":"3", "Rate":0.5, "Name":1.50, "Ticks":639028584000000001, "IsOn":0, "Precise":9, "Other":1})");
    EXPECT_EQ(row.id, 3);
    EXPECT_EQ(row.Rate, 0.5f);
    // The cell's own text is kept, so the trailing zero survives.
    EXPECT_EQ(row.Name, "1.50");
    // A field without a cell is reset to 0 and does not keep its default of -1.
    EXPECT_EQ(row.Count, 0);
    // Too large and odd for a double to hold exactly, so the last digit shows that the value did
    // not pass through one.
    EXPECT_EQ(row.Ticks, 639028584000000001);
    EXPECT_TRUE(row.IsOn);
    // The double field keeps its default although its cell says 9.
    EXPECT_EQ(row.Precise, 2.5);

    EXPECT_EQ(Decode(R"({"Feels":"Angry"})").Feels, Mood::Angry);
    EXPECT_EQ(Decode(R"({"Feels":5})").Feels, Mood::Angry);
    // Names match by exact case. An unknown one gives the zero value Calm, not the default Asleep.
    EXPECT_EQ(Decode(R"({"Feels":"angry"})").Feels, Mood::Calm);

    Row untouched;
    // A node that holds no object is refused, and the record stays as it was.
    EXPECT_FALSE(StringExtensions::DecodeTo(JsonNode(), untouched));
    EXPECT_EQ(untouched.id, -1);
}

TEST(StringExtensions, DescribesARecord) {
    const Row row{.id = 1, .Name = "null"};
    // Name, which holds the text null, and Ticks are missing from the JSON, while the plain
    // description lists them. Enums are written as numbers here and by name there.
    EXPECT_EQ(StringExtensions::EncodeToJsonClass(row).ToString(),
              R"({"id":"1", "Rate":"-1", "Count":"-1", "IsOn":"false", "Feels":"6", "Precise":"2.5", "Shared":"4"})");
    EXPECT_EQ(StringExtensions::Obj2String(row),
              "Row\nid:1\nName:null\nRate:-1\nCount:-1\nTicks:0\nIsOn:False\nFeels:Asleep\nPrecise:2.5\nShared:4\n");
}

TEST(StringExtensions, ConvertsTexts) {
    EXPECT_EQ(StringExtensions::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringExtensions::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringExtensions::ConvertClassString("max_level_count"), "MaxLevelCount");
    // The length counts characters, not bytes: each of these takes three bytes in UTF-8. Text that
    // just fits gets no dots.
    EXPECT_EQ(StringExtensions::Short("가나다라", 3), "가나다...");
    EXPECT_EQ(StringExtensions::Short("abcdef", 6), "abcdef");
    // Escapes are UTF-16 units, so the emoji becomes a surrogate pair.
    EXPECT_EQ(StringExtensions::UTF8("a\n가😀"), R"(a\u000a\uac00\ud83d\ude00)");
    EXPECT_EQ(StringExtensions::Join(std::vector<std::string>{"a", "b"}, ", "), "a, b");
    // The callback sees whole code points and drops one by returning nothing.
    EXPECT_EQ(StringExtensions::ReplaceChar(
                  "a-b가", [](char32_t c) { return c == '-' ? std::nullopt : std::optional(c == 'a' ? U'나' : c); }),
              "나b가");
}

TEST(StringExtensions, Base64IsOfUtf16AndStrict) {
    // Each character takes two bytes, low byte first: 8 characters make 16 bytes and 24 digits
    // with padding.
    EXPECT_EQ(StringExtensions::EncodeToBase64("UserData"), "VQBzAGUAcgBEAGEAdABhAA==");
    EXPECT_EQ(StringExtensions::DecodeFromBase64("YQBi\nAGMA\n"), "abc");
    EXPECT_EQ(StringExtensions::DecodeFromBase64(StringExtensions::EncodeToBase64("é가😀")), "é가😀");
    // In turn: a missing digit, a foreign character, padding in the middle, a single byte that is
    // only half a UTF-16 unit, and padding alone. Line breaks, as above, are tolerated.
    for (const char* damaged : {"YQBiAGM", "YQBi!GMA", "YQ==YQBi", "YQ==", "===="}) {
        EXPECT_FALSE(StringExtensions::DecodeFromBase64(damaged)) << damaged;
    }
}

TEST(DateTimeText, WritesAndReadsDates) {
    const int64_t afternoon = WallClock::ToTicks({2024, 3, 7, 16, 5, 9});
    const int64_t midnight = WallClock::ToTicks({2024, 12, 31, 0, 0, 0});
    EXPECT_EQ(StringExtensions::DateTimeToString(afternoon), "2024/03/07 16:05:09");
    EXPECT_EQ(StringExtensions::ToDateTime("2024/03/07 16:05:09"), afternoon);
    // This format uses a 12-hour clock without leading zeros on month, day and hour; midnight is
    // written as 12 AM.
    for (const auto& [ticks, text] :
         {std::pair(afternoon, "3/7/2024 4:05:09 PM"), std::pair(midnight, "12/31/2024 12:00:00 AM")}) {
        EXPECT_EQ(DateTimeText::Format(ticks, DateTimeText::GENERAL_FORMAT), text);
        EXPECT_EQ(DateTimeText::Parse(text, DateTimeText::GENERAL_FORMAT), ticks);
    }
    // 2023 has no 29 February; the others lack a leading zero, end in a blank or are empty. Each
    // yields 0 ticks.
    for (const char* wrong : {"2023/02/29 00:00:00", "2024/3/07 16:05:09", "2024/03/07 16:05:09 ", ""}) {
        EXPECT_EQ(StringExtensions::ToDateTime(wrong), 0) << wrong;
    }
}

TEST(BigIntegerUtil, WritesThreeDigitsAndAUnit) {
    // Each letter stands for three more zeros: A is 10^3, B is 10^6, Z is 10^78, and AA follows at
    // 10^81.
    const std::pair<BigInteger, const char*> cases[] = {{999, "999"},
                                                        {1000, "1.00A"},
                                                        {12300000, "12.3B"},
                                                        {123000, "123A"},
                                                        {pow(BigInteger(10), 78), "1.00Z"},
                                                        {pow(BigInteger(10), 81), "1.00AA"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(BigIntegerUtil::ToUnitString(value), text);
        // Reading back is exact only because these values have at most three significant digits.
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), value);
    }
    // Surplus digits are cut off, not rounded: 1999 does not become 2.00A.
    EXPECT_EQ(BigIntegerUtil::ToUnitString(1999), "1.99A");
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("0.19A"), 190);
}

TEST(BigIntegerUtil, WarnsOfOtherTexts) {
    for (const std::string text : {"A1", "1234A", "1A2", "1Aa", "-1", "1ZZZZZZZ"}) {
        // A fresh capture in each round, so the one expected warning belongs to this text alone.
        const LogCapture log;
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), 0);
        EXPECT_THAT(log.warnings, ElementsAre("[ParseFromDigitString] Is Not Unit String!\n\nValue: " + text));
    }
    const LogCapture log;
    // A lone point has the form of a unit string but holds no number, so it fails later and with
    // another message.
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("."), 0);
    EXPECT_THAT(log.warnings, ElementsAre("[ParseFromDigitString] Failed to Parse!\n\nValue: ."));
}

TEST(LogClassPrinter, PrefixesEveryLineUnlessDisabled) {
    const LogCapture log;
    LogClassPrinter printer("Quest", "AC4145");
    const FuncLogPrinter& setData = printer.GetFuncPrinter("SetData");
    setData.Begin();
    setData.Call("Other", "{x}");
    setData.Error("bad");
    // Disabling the class printer also silences function printers that were handed out before.
    printer.SetEnable(false);
    setData.Error("silent");

    EXPECT_THAT(log.infos, ElementsAre("[Halvora.Quest.SetData] BEGIN", "[Halvora.Quest.SetData] CALL | Other | {x}"));
    EXPECT_THAT(log.errors, ElementsAre("[Halvora.Quest.SetData] bad"));
    // Asking again for the same name must give the same object, not a copy.
    EXPECT_EQ(&printer.GetFuncPrinter("SetData"), &setData);
    EXPECT_EQ(printer.ColorHex(), "#AC4145");
}

TEST(EnumUtil, DrawsOnlyMembersThatAreNotIgnored) {
    std::set<Mood> drawn;
    // If both members are equally likely, 50 draws miss one of them with a chance of about 2 to
    // the power of -49.
    for (int i = 0; i < 50; ++i) {
        drawn.insert(EnumUtil::GetRandomValueWithIgnoreValue(Mood::Calm));
    }
    EXPECT_THAT(drawn, ElementsAre(Mood::Angry, Mood::Asleep));

    const LogCapture log;
    const Mood all[] = {Mood::Calm, Mood::Angry, Mood::Asleep};
    // With nothing left to draw, the result is the zero value, here Calm, even though it was among
    // the ignored.
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Mood>(all), Mood{});
    EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith("enum: Mood")));
    EXPECT_EQ(EnumUtil::FromNameIgnoringCase<Mood>("aNGRY"), Mood::Angry);
}

TEST(BufferedValue, NoticesOnlyRealChanges) {
    BufferedValue value(3);
    EXPECT_EQ(value.Confirm(), 3);
    // Setting the value already held must not count as a change.
    value.SetValue(3);
    EXPECT_EQ(value.ToString(), "3, False");
    value.SetValue(4);
    EXPECT_EQ(value.ToString(), "4, True");
}

} // namespace
} // namespace Halvora::Util
