// "JUEGO": the start of the week's match. Holds the player back until the
// week's training is done, then advances the week and shows the match screen.

#include <cstdint>

#include "career/season_calendar.h"
#include "career/season_words.h"
#include "frame/message_box.h"
#include "frame/navigation.h"
#include "game/game.h"
#include "game/news_lines.h"
#include "life/health_countdown.h"
#include "life/money.h"
#include "life/news.h"
#include "life/share_depot.h"
#include "match/match_preparation.h"
#include "match/match_view.h"
#include "platform/text.h"
#include "state/counter_row.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "training/skills.h"
#include "training/training_screen.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::roundHalfEven;
using platform::val;

int LineupRating(double skillTotal, int trainingGain, MatchKind kind, double coach, double nationalCoach)
{
    const long long coachPart = kind == MatchKind::NationalTeam ? roundHalfEven(nationalCoach / 5) : roundHalfEven(coach / 6);
    return static_cast<int>(floorInt(skillTotal / 60) + trainingGain + coachPart);
}

LineUpStatus LineupStatus(int rating)
{
    if (rating < 3) return LineUpStatus::InTheStand;
    if (rating < 8) return LineUpStatus::OnTheBench;
    return LineUpStatus::LinedUp;
}

void PrepareMatchWeek(Game& g)
{
    auto& match = MatchViewOf(g);
    // A week is prepared once; pressing again only brings the match back.
    if (g.career.cycle->prepared) {
        ChooseSeasonStart(g.career);
        g.matchForm().show();
        return;
    }
    // No match before the season's first matchday, nor once its last is
    // reached (a career saved as its season ends): the next press goes on.
    const bool matchToPlay = g.career.week->matchday > 0 && g.career.week->matchday < calendar::LastMatchday(g.career.world->lastClubRow);
    match.ShowKickOff(matchToPlay);
    match.ShowNextWeek(!matchToPlay);

    const TrainingState& training = Training(g);
    if (g.career.life->health != Health::Injured) {
        // Once a week, however often the press is refused.
        if (SkillOf(g, Skill::Fitness) < 50 && !g.career.cycle->fitnessGiven) {
            g.career.cycle->fitnessGiven = true;
            AddToSkill(g, Skill::Fitness, 5);
            AddToSkill(g, Skill::Total, 5);
        }
        if (training.open) {
            ShowMessage(g, "Primero tienes que hacer el entrenamiento de la semana.", "Entrenamiento pendiente", 8);
            auto& screen = *g.trainingScreen;
            screen.ShowHeader();
            screen.show();
            return;
        }
    }
    g.career.cycle->prepared = true;

    UpdateSharePrices(g);

    // The trained values become the skills.
    for (int i = 0; i < kSkillCount; ++i) SetSkill(g, SkillAt(i), training.trained[static_cast<std::size_t>(i)]);
    g.career.profile->strength = SkillOf(g, Skill::Total);

    ClearWeekNews(g);

    // Pay day, the private coach's charge included.
    BookCash(g, g.career.money->salary + static_cast<double>(floorInt(g.career.life->coachCharge)));

    g.career.life->casinoOpen = true;
    g.career.life->paidActionsOpen = true;

    // The match screen's header takes the next match's sides and venue.
    const NextMatchState& next = *g.career.nextMatch;
    MatchSheetState& sheet = *g.career.sheet;
    sheet.venue = SheetVenueOf(next.venue);
    sheet.ownSide = next.ownSide;
    sheet.ownStrength = next.ownStrength;
    sheet.opponent = next.opponent;
    sheet.opponentStrength = next.opponentStrength;

    auto& record = *g.career.record;
    const int rating = LineupRating(training.trained[SkillIndex(Skill::Total)], training.gain, g.career.week->kind, record.coach,
                                    record.nationalCoach);
    sheet.lineUp = LineupStatus(rating);
    match.ShowSheet();

    if (CountDownHealth(g, Health::Injured)) {
        if (SkillOf(g, Skill::Fitness) < 90) {
            AddToSkill(g, Skill::Fitness, 5);
            AddToSkill(g, Skill::Total, 5);
        }
        for (int k = kTrainableSkills - 1; k >= 0; --k) {
            if (SkillOf(g, SkillAt(k)) >= 55) {
                AddToSkill(g, SkillAt(k), -10);
                AddToSkill(g, Skill::Total, -10);
            }
        }
    }
    if (g.career.week->kind == MatchKind::League || g.career.week->kind == MatchKind::Cup) CountDownHealth(g, Health::Suspended);

    // A game counts only when a match is played and the player is in it.
    if (matchToPlay && g.career.sheet->lineUp == LineUpStatus::LinedUp) {
        const auto row = static_cast<std::size_t>(CounterRow(g.career.week->kind));
        ++record.games[row];
        ++record.careerGames[row];
    }

    g.career.match->periodEnd = 45;
    ChooseSeasonStart(g.career);
    g.matchForm().show();
}

}  // namespace quindaro
