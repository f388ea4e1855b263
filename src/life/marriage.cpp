// The player marries the woman who proposed this week.

#include <cmath>

#include "game/rules.h"
#include "game/stored_words.h"
#include "life/partner_candidates.h"
#include "life/private_life.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/score.h"
#include "state/week_cycle.h"
#include "training/career_score.h"

namespace quindaro {

void MarryTheProposer(Rules& r)
{
    NewsState& news = *r.career.news;
    for (const PartnerCandidate& c : PartnerCandidateTable) {
        if (news.privateOpening != c.name) continue;
        auto& life = *r.career.life;
        life.partner = std::string(c.name);
        life.married = true;
        ScoreTheFortune(r);
        r.career.cycle->maritalStatus = words::kMarriedTo;
        life.mood = MoodOfWord(c.mood).value_or(kNoMood);
        life.satisfaction = c.satisfaction;
        auto& score = *r.career.score;
        score.wife = std::floor(score.wife) + c.scorePoints;
        JudgeCareer(score);
        news.proposal = false;
    }
}

}  // namespace quindaro
