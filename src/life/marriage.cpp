// The player marries the woman who proposed this week.

#include <cmath>

#include "game/game.h"
#include "game/stored_words.h"
#include "life/partner_candidates.h"
#include "life/private_life.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/score.h"
#include "state/week_cycle.h"
#include "training/career_score.h"

namespace quindaro {

void MarryTheProposer(Game& g)
{
    NewsState& news = *g.career.news;
    for (const PartnerCandidate& c : PartnerCandidateTable) {
        if (news.privateOpening != c.name) continue;
        auto& life = *g.career.life;
        life.partner = std::string(c.name);
        life.married = true;
        ScoreTheFortune(g);
        g.career.cycle->maritalStatus = words::kMarriedTo;
        life.mood = MoodOfWord(c.mood).value_or(kNoMood);
        life.satisfaction = c.satisfaction;
        auto& score = *g.career.score;
        score.wife = std::floor(score.wife) + c.scorePoints;
        JudgeCareer(score);
        news.proposal = false;
    }
}

}  // namespace quindaro
