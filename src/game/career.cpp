// The career's special members, where every part is complete.

#include "game/career.h"

#include "state/chance.h"
#include "state/counter_column.h"
#include "state/counter_row.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/tournaments.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/world.h"

namespace quindaro {

// These are defaulted here because the header only forward-declares the topic states. Defaulting
// needs each state complete, which the includes above provide.
Career::Career() = default;
Career::Career(const Career&) = default;
Career& Career::operator=(const Career&) = default;
Career::~Career() = default;
// Careers compare equal only when every topic member compares equal, checked in declaration order.
bool Career::operator==(const Career&) const = default;

}  // namespace quindaro
