// The news page's marriage button: each candidate's marriage, the sound,
// and a press without a proposal.

#include <gtest/gtest.h>

#include "life/news.h"
#include "life/news_page_screen.h"
#include "life/partner_candidates.h"
#include "life/private_life_screen.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/score.h"
#include "state/week_cycle.h"
#include "week_rig.h"

using week_testing::Career;

namespace {

// Fills the news state with a proposal from the given name and raises the proposal flag, then
// shows the news page, so a later click on Command1 answers that proposal.
void Propose(Career& t, const std::string& name)
{
    auto& news = quindaro::News(t.g.career);
    news.privateOpening = name;
    news.privateNews = "¡Quiere casarse contigo!";
    news.proposal = true;
    t.g.newsPage->show();
    quindaro::ShowNews(t.g);
}

// For each entry of the candidate table, accepting the proposal sets the mood text, satisfaction
// and picture, and adds to a wife score of 10: candidate 0 adds 50 (60) and candidate 4 adds 100
// (110).
TEST(Marriage, EachCandidateMarriesWithHerMoodPictureAndPoints)
{
    struct Case {
        int candidate;
        const char* mood;
        int satisfaction;
        const char* picture;
        // Expected wife score after the marriage, starting from the 10 set below.
        int points;  // from 10
    } cases[] = {
        {0, "insatisfecha", 1, "form5_11.png", 60}, {1, "contenta", 3, "form5_12.png", 70},
        {2, "feliz", 5, "form5_14.png", 80},        {3, "normal", 2, "form5_11.png", 100},
        {4, "enfadada", 0, "form5_10.png", 110},
    };
    for (const Case& c : cases) {
        Career t(6, 2);
        auto& g = t.g;
        const std::string name(quindaro::PartnerCandidateTable[static_cast<std::size_t>(c.candidate)].name);
        g.career.score->wife = 10;
        Propose(t, name);
        // The recorded sounds are cleared after the page is shown, so only sounds from the click
        // are compared.
        t.rig.platform.sound.played.clear();
        g.newsPage->Command1.click();
        auto& life = *g.privateLifeScreen;
        life.show();
        EXPECT_EQ(life.Label1[16].caption(), "Esposa: " + name);
        EXPECT_EQ(life.Label1[11].caption(), "Casado");
        // The marital status must read "Casado con" both here and after every other check.
        EXPECT_EQ(g.career.cycle->maritalStatus, "Casado con");
        EXPECT_EQ(g.career.life->partner, name);
        EXPECT_TRUE(g.career.life->married);
        EXPECT_EQ(g.career.cycle->maritalStatus, "Casado con");
        EXPECT_EQ(life.partnerMood.caption(), c.mood) << name;
        EXPECT_EQ(g.career.life->satisfaction, c.satisfaction) << name;
        EXPECT_EQ(life.Picture1[2].picture(), c.picture) << name;
        EXPECT_EQ(g.career.score->wife, c.points) << name;
        // Marrying clears the proposal flag.
        EXPECT_FALSE(g.career.news->proposal) << name;
        EXPECT_EQ(t.rig.platform.sound.played, std::vector<std::string>{"21.wav"}) << name;
    }
}

// When the proposal's name is not a candidate name, the click leaves the marriage, the score and
// the proposal flag as they were; only the sound plays, and only while sounds are on.
TEST(Marriage, PressWithoutAProposalOnlyPlaysTheSound)
{
    struct Case {
        const char* frau;
        int soundaus;
        std::vector<std::string> played;
    } cases[] = {
        {"Semana tranquila en lo personal.", 0, {"21.wav"}},
        {"Semana tranquila en lo personal.", 1, {}},
        {"sofía vidal", 0, {"21.wav"}},  // letter case counts
    };
    for (const Case& c : cases) {
        Career t(6, 2);
        auto& g = t.g;
        g.settings.soundsOff = c.soundaus != 0;
        g.career.score->wife = 10;
        // Whatever marital state the rig starts with must survive the click.
        const bool married = g.career.life->married;
        Propose(t, c.frau);
        t.rig.platform.sound.played.clear();
        g.newsPage->Command1.click();
        EXPECT_EQ(g.career.life->married, married) << c.frau;
        EXPECT_EQ(g.career.score->wife, 10) << c.frau;
        EXPECT_TRUE(g.career.news->proposal) << c.frau;
        EXPECT_EQ(t.rig.platform.sound.played, c.played) << c.frau;
    }
}

// With sounds off, the marriage still goes through, but nothing is played.
TEST(Marriage, SoundsOffMarriesSilently)
{
    Career t(6, 2);
    auto& g = t.g;
    g.settings.soundsOff = true;
    Propose(t, std::string(quindaro::PartnerCandidateTable[2].name));
    t.rig.platform.sound.played.clear();
    g.newsPage->Command1.click();
    EXPECT_TRUE(g.career.life->married);
    EXPECT_TRUE(t.rig.platform.sound.played.empty());
}

}  // namespace
