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

// Marries the candidate whose name matches this week's private opening. The loop does not stop at
// a match. If no name matches, nothing changes and the proposal stays pending.
void MarryTheProposer(Career& c)
{
    NewsState& news = *c.news;
    for (const PartnerCandidate& candidate : PartnerCandidateTable) {
        if (news.privateOpening != candidate.name) continue;
        auto& life = *c.life;
        life.partner = std::string(candidate.name);
        life.married = true;
        ScoreTheFortune(c);
        c.cycle->maritalStatus = words::kMarriedTo;
        life.mood = MoodOfWord(candidate.mood).value_or(kNoMood);
        life.satisfaction = candidate.satisfaction;
        auto& score = *c.score;
        // The wife score is rounded down before the candidate's points are added; JudgeCareer then
        // re-evaluates the career with the new score.
        score.wife = std::floor(score.wife) + candidate.scorePoints;
        JudgeCareer(score);
        news.proposal = false;
    }
}

}  // namespace quindaro
