// The marriage button of the news page: the player marries the woman who
// proposed this week.

#include <cmath>

#include "frame/sound_service.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "game/stored_words.h"
#include "life/news_page.h"
#include "life/partner_candidates.h"
#include "life/private_life.h"
#include "training/career_score.h"

namespace quindaro {

void NewsPage::erg_Command1_Click()
{
    RequestSound(g_, 21);
    NewsState& news = g_.career.news;
    // Every candidate whose name equals this week's proposer is married in turn; if none matches,
    // only the sound and the refreshed news page happen.
    for (const PartnerCandidate& c : PartnerCandidateTable) {
        if (news.privateOpening != c.name) continue;
        auto& life = g_.career.life;
        life.partner = std::string(c.name);
        life.married = true;
        ScoreTheFortune(g_);
        g_.career.cycle.maritalStatus = words::kMarriedTo;
        life.mood = MoodOfWord(c.mood).value_or(kNoMood);
        life.satisfaction = c.satisfaction;
        auto& score = g_.career.score;
        // The wife score drops its fraction before the candidate's points are added: 2.7 with 5
        // points gives 7.
        score.wife = std::floor(score.wife) + c.scorePoints;
        JudgeCareer(score);
        news.proposal = false;
    }
    ShowNews();
}

}  // namespace quindaro
