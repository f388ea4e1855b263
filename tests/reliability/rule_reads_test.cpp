// A read cannot write. Rules holds references, so a function handed
// `const Rules&` could still change the career or draw a number: a read
// takes the const career or a const topic of it, a rule that changes the
// career takes the career, and only a rule that draws, waits, reads files
// or asks the player takes Rules. No function under src/ takes the rules
// read-only.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/source_files.h"

namespace {

// The lines of `text` where a parameter is the rules read-only: `const
// Rules&`, `Rules const&` or a pointer to them, named or not.
std::vector<int> ReadOnlyRulesParameters(const std::string& text)
{
    static const std::regex parameter(
        R"([(,]\s*(const\s+(quindaro::)?Rules|(quindaro::)?Rules\s+const)\s*[&*])");
    const std::string code = testing_support::CodeOnly(text);
    std::vector<int> lines;
    for (std::sregex_iterator m(code.begin(), code.end(), parameter), e; m != e; ++m) {
        lines.push_back(static_cast<int>(std::count(code.begin(), code.begin() + m->position(1), '\n')) + 1);
    }
    return lines;
}

TEST(RuleReads, TheCheckSeesTheRulesTakenReadOnly)
{
    struct Case {
        const char* code;
        bool readOnly;
    };
    const Case cases[] = {
        {"int SkillOf(const Rules& r, Skill s);", true},
        {"int SkillOf(const Rules&, Skill s);", true},
        {"bool Shown(Skill s,\n            const quindaro::Rules &r);", true},
        {"void Show(Rules const& r) {}", true},
        {"auto shown = [](const Rules* r) { return r->career.week->matchday; };", true},
        {"int SkillOf(const Career& c, Skill s);", false},
        {"void SetSkill(Rules& r, Skill s, long long value);", false},
        {"WeekPlayed PlayWeek(Rules& r);", false},
        {"void Shown(const RulesRig& rig);", false},
        {"// a read takes `const Career&`, never (const Rules& r)", false},
        {"const char* why = \"(const Rules& r)\";", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!ReadOnlyRulesParameters(c.code).empty(), c.readOnly) << c.code;
    EXPECT_EQ(ReadOnlyRulesParameters("/* a\n note */\nint SkillOf(\n    const Rules& r, Skill s);"), std::vector<int>{4});
}

TEST(RuleReads, NoFunctionTakesTheRulesReadOnly)
{
    const std::map<std::string, std::string> sources = testing_support::GameSources();
    ASSERT_GT(sources.size(), 100u) << "the game's sources were not found";
    for (const auto& [path, text] : sources) {
        for (int line : ReadOnlyRulesParameters(text)) {
            ADD_FAILURE() << path << ":" << line
                          << " takes the rules read-only, which still reach the career and the draws: "
                             "take the const career or the topic it reads";
        }
    }
}

}  // namespace
