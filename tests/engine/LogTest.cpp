/*
 * Checks how a log line is made fit to show: an observer catches what writeLog() passes on, and
 * the tests compare its text and tag.
 */
#include "engine/core/Log.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::string_literals;

namespace {

/// What the log makes of a line with this tag and text.
LogLine written(const std::string& tag, const std::string& text)
{
    LogLine heard;
    // The observer refers to a local variable, so it is removed again before the function returns.
    setLogObserver([&](const LogLine& line) { heard = line; });
    writeLog({LogPriority::Debug, tag, text});
    setLogObserver({});
    return heard;
}

TEST(Log, WritesControlCharactersAndWhatIsNotUtf8AsEscapes)
{
    // Readable text stays, including a backslash. The invalid bytes cover an overlong form, a
    // surrogate, a value above U+10FFFF and a sequence cut short, and are escaped one by one. The
    // s suffix keeps the text after the nul, and the split literal stops \x9B from absorbing the
    // 2.
    const std::pair<std::string, std::string> cases[] = {
        {"süß 🌭 — 热狗 \\n", "süß 🌭 — 热狗 \\n"},
        {"one\n[sizzle] two\r\tthree", R"(one\n[sizzle] two\r\tthree)"},
        {"\x1b[2J\x1b]0;title\x07", R"(\x1b[2J\x1b]0;title\x07)"},
        {"nul \0 and del \x7f"s, R"(nul \x00 and del \x7f)"},
        {"c1 \xC2\x9B"
         "2J \xC2\x85 but \xC2\xA0 stays",
         "c1 \\u009b2J \\u0085 but \xC2\xA0 stays"},
        {"\xFF \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", R"(\xff \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80)"},
        {"cut off \xE2\x82", R"(cut off \xe2\x82)"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(written("tag", text).text, shown);
    EXPECT_EQ(written("a\nb", "").tag, R"(a\nb)");
}

} // namespace
