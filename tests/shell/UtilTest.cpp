/*
 * Checks the shell's text helpers and its observed value by calling them directly and comparing
 * with literal results. The translation test depends on an order: Init fills the shared table that
 * Tr and Translate read afterwards. The cipher test sends bytes to text and back, then hands the
 * decoder text that it has to refuse.
 */
#include "shell/Util.h"
#include "shell/LangTranslate.h"
#include "shell/util/ActionVariable.h"
#include "shell/util/Extension.h"

#include <gmock/gmock.h>

TEST(Util, Texts)
{
    // Grouping has an upper limit that differs by helper: eight digits are grouped but nine come
    // back plain from the first, while the second still groups ten and leaves eleven alone.
    // CutOffString counts characters, not bytes, and its three dots count towards the limit of 10.
    const std::pair<std::string, std::string> cases[] = {
        {Util::ConvertCoinsIntToString(999), "999"},
        {Util::ConvertCoinsIntToString(1000), "1.000"},
        {Util::ConvertCoinsIntToString(-100), "-100"},
        {Util::ConvertCoinsIntToString(12345678), "12.345.678"},
        {Util::ConvertCoinsIntToString(123456789), "123456789"},
        {Util::InserThousandInToString("1234567890"), "1.234.567.890"},
        {Util::InserThousandInToString("12345678901"), "12345678901"},
        {Util::CutOffString("", 10), "NA"},
        {Util::CutOffString("èèèèèèèèèè", 10), "èèèèèèèèèè"},
        {Util::CutOffString("èèèèèèèèèèèè", 10), "èèèèèèè..."},
        {Util::FormatTimeGame(3725), "01:02:05"},
        {Util::FormatTimeGame(360000), "100:00:00"},
        {Util::GetChaennelID_Chat("b-2", "A-1"), "A1_b2"},
        {Util::GetChaennelID_Chat("a-1", "B-2"), "a1_B2"},
        {Util::GetChaennelID_Chat("a-b", "AB"), ""},
        {Util::StrDateUTC_FromDateTime(Util::ConvertFromEpochDate(1'709'622'489'900)), "2024-03-05T07:08:09"},
        {Extension::Percent(5), "05%"},
        {Extension::Percent(100), "100%"},
        {Extension::Percent(1234.5), "1,234.5%"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // The trailing 7 leaves no trace in the number, and text without a number gives 0 instead of
    // an exception.
    EXPECT_EQ(Util::ConvertVersionToInt("1..10.0.7"), 1100);
    EXPECT_EQ(Util::ConvertVersionToInt("soon"), 0);
}

TEST(Util, SocialProfile)
{
    using testing::Pair;
    // Unlisted keys are dropped and age_range shrinks to its min as text; an id that is a number
    // instead of a string throws.
    EXPECT_THAT(Util::DeserializeJSONProfile(R"({"id":"7","other":1,"age_range":{"min":21}})"),
                testing::ElementsAre(Pair("age_range", "21"), Pair("id", "7")));
    EXPECT_ANY_THROW(Util::DeserializeJSONProfile(R"({"id":7})"));
}

TEST(Cipher, NamesFilesAndRestoresBytes)
{
    EXPECT_EQ(Util::EncodeFromString("cards"), "81F9B394895DB520");
    std::string bytes;
    // The increment appends length * 37 cut to a char, so the contents start with a zero byte and
    // soon pass 127.
    for (int length = 0; length < 40; bytes += char(length++ * 37)) {
        std::string text = Util::EncodeFromByte(bytes);
        std::ranges::replace(text, '1', ' '); // a blank reads as "1"
        EXPECT_EQ(Util::DecodeToByte(text), bytes);
    }
    // The two texts of A's are valid Base64, for three and eight zero bytes, so they must fail at
    // a later stage than the others.
    for (const char* bad : {"", "=", "not*Base64", "AAAA", "AAAAAAAAAAA="})
        EXPECT_FALSE(Util::DecodeToByte(bad)) << bad;
}

TEST(LangTranslate, ReadsTheTableAndFillsMarkersInOrder)
{
    // The first row of a key wins, a third column is dropped and lines without a bar are ignored.
    // A written backslash-n becomes a line break, and the carriage return stays in the text.
    LangTranslate::Init("A|first|dropped\n\nno bar\nA|second\nB|[%x] and [%x]\\n[%y]\r\n");
    EXPECT_EQ(Tr("A"), "first");
    EXPECT_EQ(Tr("no bar"), "");
    // Markers apply one after another: the first turns both [%x] into [%y], then the second turns
    // the three [%y] into 12.
    EXPECT_EQ(LangTranslate::Translate("B", LangMarker("[%x]", "[%y]"), LangMarker("[%y]", 12)),
              "12 and 12\n12\r");
}

TEST(ActionVariable, RaisesOnlyForAChange)
{
    using Tessavo::General::Utils::ActionVariable;
    engine::Object owner;
    std::vector<int> seen;
    ActionVariable<int> number;
    number.Event.Add(&owner, [&](int) { seen.push_back(number.Value()); });
    // The 0 equals the starting value and the second 5 repeats, so two events remain.
    for (const int value : {0, 5, 5, 6}) number.SetValue(value);
    EXPECT_THAT(seen, testing::ElementsAre(5, 6));

    int raised = 0;
    ActionVariable<std::string> text;
    text.Event.Add(&owner, [&](const std::string&) { ++raised; });
    text.SetValue("");
    text.SetValue("");
    EXPECT_EQ(raised, 1);
}
