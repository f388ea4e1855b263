// "JUEGO": the start of the week's match. Holds the player back until the
// week's training is done, then advances the week and shows the match screen.

#include <cstdint>

#include "career/season_calendar.h"
#include "career/season_screen.h"
#include "frame/message_box.h"
#include "frame/navigation.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "game/news_lines.h"
#include "game/stored_words.h"
#include "life/health_countdown.h"
#include "life/money.h"
#include "life/news_page.h"
#include "life/private_life_screen.h"
#include "life/share_depot_screen.h"
#include "match/match_screen.h"
#include "platform/text.h"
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

std::string LineupStatus(int rating)
{
    if (rating < 3) return words::kInTheStand;
    if (rating < 8) return words::kOnTheBench;
    return words::kLinedUp;
}

void PrepareMatchWeek(Game& g)
{
    auto& match = *g.Form2;
    // A week is prepared once; pressing again only brings the match back.
    if (match.weekPrepared) {
        match.show();
        return;
    }
    // No match before the season's first matchday, nor once its last is
    // reached (a career saved as its season ends): the next press goes on.
    const bool matchToPlay = g.career.week.matchday > 0 && g.career.week.matchday < calendar::LastMatchday(g.ver.lastTeamIndex);
    match.start.setVisible(matchToPlay);
    match.Command1.setVisible(!matchToPlay);

    auto& training = *g.Form1;
    auto& life = *g.Form5;
    if (life.verletzt[0].caption() != words::kInjured) {
        // Once a week, however often the press is refused.
        if (SkillOf(g, Skill::Fitness) < 50 && !match.weekFitnessGiven) {
            match.weekFitnessGiven = true;
            AddToSkill(g, Skill::Fitness, 5);
            AddToSkill(g, Skill::Total, 5);
        }
        if (training.Command1.enabled()) {
            ShowMessage(g, "¡Deberías entrenar!", "Sin entrenamiento", 8);
            training.ShowHeader();
            training.show();
            return;
        }
    }
    match.weekPrepared = true;

    UpdateSharePrices(g);

    // The trained values become the skills.
    for (int i = 0; i < kSkillCount; ++i) SetSkill(g, SkillAt(i), floorOf(training.nT[i]));
    g.career.profile.strength = SkillOf(g, Skill::Total);

    auto& news = *g.erg;
    news.spaz.setCaption("");
    news.frau.setCaption(kQuietPrivateWeek);
    news.priv.setCaption("");
    news.Command1.hide();
    news.fin.setCaption("No hay noticias");
    news.sportl.setCaption("No hay noticias");

    // Pay day, the private coach's charge included.
    BookCash(g, g.career.money.salary + static_cast<double>(floorInt(life.fitge)));

    life.Command1[0].setEnabled(true);
    life.Command3.setEnabled(true);

    auto& season = *g.Form3;
    match.Label2[4].setCaption(season.Label1[9].caption());
    match.Label2[2].setCaption(season.Label1[2].caption());
    match.Label2[5].setCaption(season.Label1[3].caption());
    match.Label2[3].setCaption(season.Label1[4].caption());
    match.Label2[6].setCaption(season.Label1[8].caption());

    auto& record = g.career.record;
    const int rating = LineupRating(val(training.nT[6].caption()), training.dif, g.career.week.kind, record.coach,
                                    record.nationalCoach);
    match.aufg.setCaption(LineupStatus(rating));

    if (CountDownHealth(g, words::kInjured)) {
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
    if (g.career.week.kind == MatchKind::League || g.career.week.kind == MatchKind::Cup) CountDownHealth(g, words::kSuspended);

    // A game counts only when a match is played and the player is in it.
    if (matchToPlay && match.aufg.caption() == words::kLinedUp) {
        const auto row = static_cast<std::size_t>(CounterRow(g.career.week.kind));
        ++record.games[row];
        ++record.careerGames[row];
    }

    match.halbzeit = 45;
    match.show();
}

}  // namespace quindaro
