#pragma once
// A career whose pages tell more than its saved lines, and what a load
// shows of it: the page file's test and its fuzzer start from it.

#include <cerrno>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "life/news.h"
#include "match/match_end.h"
#include "platform/text.h"
#include "savegame/career_state.h"
#include "savegame/saved_game.h"
#include "savegame/shown_pages.h"
#include "state/cups.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "support/match_sheet.h"
#include "support/rules_rig.h"
#include "week/weekly_cycle.h"

namespace savegame_test {

using testing_support::RulesRig;

// A cup tie won 2-1, the player lined up as `m` says.
inline void CupTie(quindaro::Career& c, quindaro::MatchEnd end, const testing_support::WeekMatch& m = {"2", "1", "titular", 0, 3})
{
    testing_support::SetWeekMatch(c, m, "UD Marisal", "Real Almadrén");
    c.week->matchday = 6;
    c.week->kind = quindaro::MatchKind::Cup;
    c.cups->cupRound = 2;
    quindaro::ReportCupMatch(c, end);
}

// Won in extra time: the page tells «en la prórroga».
inline void CupTieInExtraTime(quindaro::Career& c) { CupTie(c, quindaro::MatchEnd::ExtraTime); }

// A league match the player came on in at half-time and had no chance in.
inline void SubstituteWithoutAChance(quindaro::Career& c)
{
    testing_support::SetWeekMatch(c, {"1", "0", "titular", 0, 0, "3", 45});
    quindaro::ReportLeagueMatch(c);
}

// The qualification's points kept from the season's turn.
inline void TournamentsSummer(quindaro::Career& c) { c.nationalTeam->endedQualifierPoints = 12; }

// What the pages show: the headline, the lead, the qualification's points.
struct Shown {
    std::string headline, lead;
    std::optional<int> points;
    bool operator==(const Shown&) const = default;
};
inline Shown ShownOf(const quindaro::Career& c)
{
    const quindaro::NewsState& news = *c.news;
    return {quindaro::ShownHeadline(news), quindaro::ShownLine(news.lead, news.toldLead), c.nationalTeam->endedQualifierPoints};
}
inline void PrintTo(const Shown& s, std::ostream* out)
{
    *out << "«" << s.headline << "» «" << s.lead << "» " << (s.points ? std::to_string(*s.points) : "no points");
}

// The page file as the writer writes it.
inline std::string FileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) bytes += platform::utf8ToCp1252(line) + "\r\n";
    return bytes;
}

// A disk with no room for a file whose bytes open with `head` (a save's
// "KWP\r\n", a page file's "KWP paginas"): the writes of any other go in.
inline std::function<ssize_t(int, const void*, std::size_t)> NoRoomFor(std::string head)
{
    return [head = std::move(head)](int fd, const void* data, std::size_t size) -> ssize_t {
        if (std::string_view(static_cast<const char*>(data), size).starts_with(head)) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size);
    };
}

// A career whose pages tell more than its lines, and a loaded one beside
// it that shows the saved lines: what a page file's load starts from.
struct TwoPages {
    RulesRig told;
    std::vector<std::string> savedLines, pageLines;
    TwoPages()
    {
        told.startCareer();
        CupTie(told.career, quindaro::MatchEnd::ExtraTime, {"2", "1", "titular", 0, 0, "3", 45});
        TournamentsSummer(told.career);
        savedLines = quindaro::SavedGameLines(quindaro::CaptureCareer(told.rules()));
        pageLines = quindaro::ShownPagesLines(told.career, savedLines);
    }
    // What a load shows with `pageFile` beside `saved`.
    Shown loaded(const std::string& pageFile, const std::vector<std::string>& saved) const
    {
        RulesRig loaded;
        loaded.startCareer();
        *loaded.career.news = *told.career.news;
        loaded.career.news->toldHeadline = {};
        loaded.career.news->toldLead = {};
        quindaro::TakeShownPages(loaded.career, pageFile, saved);
        return ShownOf(loaded.career);
    }
    Shown untold() const { return loaded("", savedLines); }
};

}  // namespace savegame_test
