/*
 * Tests the fixture list screen, which lays the player's league matches out in kSlots numbered
 * slots. arrange sets the last club row, the season order and the player's club. Form_Activate
 * then fills each slot's matchday number, own side, opponent and Label2 cell, putting the opponent
 * on the left for away matches. FixtureVenue must agree with that layout. The tests cover leagues
 * of 10, 18 and 20 clubs, a size that shows nothing, a rebuild, Command1 unloading the form, and
 * Esc.
 */
#include <gtest/gtest.h>

#include <map>

#include "career/fixture_list_screen.h"
#include "career/league_rig.h"
#include "career/season_screen.h"
#include "frame/screen_frame.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/world.h"

using career_testing::LeagueRig;
using quindaro::FixtureListScreen;

namespace {

std::string club(int k) { return "Club " + std::to_string(k); }

// A league of n + 1 clubs in season order, the player's club at index p.
void arrange(quindaro::Game& g, int n, int p)
{
    // lastClubRow is the last index, so n gives n + 1 clubs.
    g.career.world->lastClubRow = static_cast<std::int16_t>(n);
    g.career.leagueTable->seasonOrder.names.clear();
    for (int k = 0; k <= n; ++k) g.career.leagueTable->seasonOrder.names.push_back(club(k));
    // A negative p gives a club name that the season order does not hold.
    g.career.profile->club = p >= 0 ? club(p) : "Sin Club";
}

bool slotShown(FixtureListScreen& f, int i)
{
    // A slot counts as shown only when all four of its cells are visible.
    return f.matchdayNumbers[i].visible() && f.ownSides[i].visible() && f.opponents[i].visible() && f.Label2[i].visible();
}

}  // namespace

TEST(FixtureList, LayoutsAndVenues)
{
    struct Case {
        int n, p;
        int matches, rounds;
        std::vector<std::pair<int, int>> numberSlots;  // match number -> its slot
        std::vector<int> hidden;
    } cases[] = {
        {9, 4, 36, 4, {{1, 0}, {18, 17}, {19, 20}, {36, 37}}, {18, 19, 38, 39}},
        {17, 17, 34, 2, {{1, 0}, {17, 16}, {18, 20}, {34, 36}}, {17, 18, 19, 37, 38, 39}},
        {19, 0, 38, 2, {{1, 0}, {19, 18}, {20, 20}, {38, 38}}, {19, 39}},
    };
    for (const auto& c : cases) {
        LeagueRig r;
        auto& g = r.g();
        arrange(g, c.n, c.p);
        g.fixtureListScreen->Form_Activate();
        auto& f = g.fixtureListScreen.object();
        // Form_Activate builds the slots without showing the form.
        EXPECT_FALSE(f.isVisible());  // built hidden for the news page

        for (const auto& [number, slot] : c.numberSlots) {
            EXPECT_EQ(f.matchdayNumbers[slot].caption(), std::to_string(number)) << c.n << " slot " << slot;
        }
        for (int slot : c.hidden) EXPECT_FALSE(f.matchdayNumbers[slot].visible() || f.opponents[slot].visible()) << c.n << " " << slot;

        // every match once; every other club once per round; venues balanced
        std::map<std::string, int> home, away;
        for (int m = 1; m <= c.matches; ++m) {
            int found = 0;
            for (int i = 0; i < FixtureListScreen::kSlots; ++i) {
                // Every match number must sit in exactly one visible slot.
                if (f.matchdayNumbers[i].visible() && f.matchdayNumbers[i].caption() == std::to_string(m)) {
                    ++found;
                    EXPECT_TRUE(slotShown(f, i));
                    EXPECT_EQ(f.ownSides[i].caption(), club(c.p));
                    const auto venue = quindaro::FixtureVenue(g.career, m);
                    ASSERT_TRUE(venue.has_value());
                    // The venue must agree with the layout: away wherever opponentOnLeft(i) holds.
                    EXPECT_EQ(*venue,
                              FixtureListScreen::opponentOnLeft(i) ? quindaro::Venue::Away : quindaro::Venue::Home);
                    // the left cell is the home side
                    const bool oppLeft = f.opponents[i].left() < f.ownSides[i].left();
                    EXPECT_EQ(oppLeft, FixtureListScreen::opponentOnLeft(i)) << i;
                    // Home and away are counted from the cells' actual positions, not from
                    // opponentOnLeft.
                    ++(oppLeft ? away : home)[f.opponents[i].caption()];
                }
            }
            EXPECT_EQ(found, 1) << c.n << " match " << m;
        }
        EXPECT_EQ(int(home.size()), c.n) << c.n;
        for (int k = 0; k <= c.n; ++k) {
            if (k == c.p) continue;
            // Each other club is met rounds / 2 times at home and as often away; ten clubs over
            // four rounds gives two each.
            EXPECT_EQ(home[club(k)], c.rounds / 2) << c.n << " " << club(k);
            EXPECT_EQ(away[club(k)], c.rounds / 2) << c.n << " " << club(k);
        }
        // A match number past the last has no venue.
        EXPECT_FALSE(quindaro::FixtureVenue(g.career, c.matches + 1).has_value());
    }
}

TEST(FixtureList, RoundOrderSkipsThePlayersClub)
{
    LeagueRig r;
    auto& g = r.g();
    // With the player first, slots 0 to 18 hold clubs 1 to 19 in order; match 1 is away and match
    // 2 at home.
    arrange(g, 19, 0);
    auto& f = *g.fixtureListScreen;
    f.Form_Activate();
    for (int j = 0; j < 19; ++j) {
        EXPECT_EQ(f.opponents[j].caption(), club(j + 1));
        EXPECT_EQ(f.matchdayNumbers[j].caption(), std::to_string(j + 1));
    }
    EXPECT_EQ(*quindaro::FixtureVenue(g.career, 1), quindaro::Venue::Away);
    EXPECT_EQ(*quindaro::FixtureVenue(g.career, 2), quindaro::Venue::Home);

    // With the player last of 18, both halves list clubs 0 to 16, and the second half starts at
    // slot 20 with match 18.
    arrange(g, 17, 17);
    f.Form_Activate();
    for (int j = 0; j < 17; ++j) {
        EXPECT_EQ(f.opponents[j].caption(), club(j));
        EXPECT_EQ(f.opponents[20 + j].caption(), club(j));
        EXPECT_EQ(f.matchdayNumbers[20 + j].caption(), std::to_string(18 + j));
    }
}

TEST(FixtureList, ClubNameComesFromTheCareer)
{
    LeagueRig r;
    auto& g = r.g();
    arrange(g, 9, 3);
    // The header names another club, so the skip must follow the profile's club rather than the
    // header.
    g.seasonScreen->screenFrame().playerClub.setCaption(club(5));  // a stale copy
    auto& f = *g.fixtureListScreen;
    f.Form_Activate();
    for (int i = 0; i < 9; ++i) EXPECT_NE(f.opponents[i].caption(), club(3)) << i;
    // With club 3 skipped, slot 5 holds club 6.
    EXPECT_EQ(f.opponents[5].caption(), club(6));

    // a club the season order does not hold: nothing skipped, the last club missing
    arrange(g, 9, -1);
    f.Form_Activate();
    for (int j = 0; j < 9; ++j) EXPECT_EQ(f.opponents[j].caption(), club(j));
    // The own side still shows the profile's name even though no club matches it.
    EXPECT_EQ(f.ownSides[0].caption(), "Sin Club");
}

TEST(FixtureList, OtherLeagueSizeShowsNothing)
{
    LeagueRig r;
    auto& g = r.g();
    // Sixteen clubs fit none of the layouts: no slot number is shown, while Label2[40] is.
    arrange(g, 15, 2);
    g.fixtureListScreen->Form_Activate();
    for (int i = 0; i < FixtureListScreen::kSlots; ++i) EXPECT_FALSE(g.fixtureListScreen->matchdayNumbers[i].visible()) << i;
    EXPECT_TRUE(g.fixtureListScreen->Label2[40].visible());
}

TEST(FixtureList, BuildTwiceSameAndContinueDiscards)
{
    LeagueRig r;
    auto& g = r.g();
    arrange(g, 17, 6);
    auto& f = *g.fixtureListScreen;
    f.Form_Activate();
    // Joins each slot's number, opponent and shown flag into one string, so that two builds can be
    // compared whole.
    auto texts = [&] {
        std::vector<std::string> t;
        for (int i = 0; i < FixtureListScreen::kSlots; ++i) {
            t.push_back(f.matchdayNumbers[i].caption() + "|" + f.opponents[i].caption() + "|" + (slotShown(f, i) ? "1" : "0"));
        }
        return t;
    };
    const auto hiddenBuild = texts();
    f.show();  // opened from the season screen after the news page built it
    // Showing after the hidden build must leave every slot as it was.
    EXPECT_EQ(texts(), hiddenBuild);

    f.Command1.click();
    // After Command1 the form is no longer loaded, and its controls read their design captions
    // again.
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.matchdayNumbers[0].caption(), "0");  // next use starts from the design state
    EXPECT_EQ(f.opponents[0].caption(), "Equipo");
}

TEST(FixtureList, EscAsksTheQuitQuestion)
{
    LeagueRig r;
    auto& g = r.g();
    arrange(g, 9, 0);
    g.fixtureListScreen->show();
    // 27 is the Esc key code; it must raise one quit question, and another key must add no
    // message.
    g.fixtureListScreen->keyPress(27);
    ASSERT_EQ(r.rig.messages.size(), 1u);
    EXPECT_TRUE(r.rig.messages[0].quitButtons);
    EXPECT_EQ(r.rig.messages[0].text, "¿Salir del juego?");
    g.fixtureListScreen->keyPress('a');
    EXPECT_EQ(r.rig.messages.size(), 1u);
}
