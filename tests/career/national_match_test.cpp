// Whether a national match is coming, read from the national team's state:
// the page's box says «Próximo partido» only then. The page itself:
// season/national_team_test.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "career/national_team.h"
#include "state/national_team.h"

namespace {

TEST(NationalMatch, DueOnlyWithANamedOpponent)
{
    const struct {
        const char* what;
        std::optional<std::string> opponent;
        bool due;
    } cases[] = {
        {"a new career", std::nullopt, false},
        {"between national matches", "-", false},
        {"an empty line", "", false},
        {"a named opponent", "Italia", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quindaro::NationalTeamState national;
        national.opponent = c.opponent;
        EXPECT_EQ(quindaro::NationalMatchDue(national), c.due);
    }
}

}  // namespace
