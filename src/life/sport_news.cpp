// The sport line of the week and the suspension after five yellow cards.

#include <cmath>

#include "career/season_calendar.h"
#include "career/list_rows.h"
#include "game/rules.h"
#include "game/stored_words.h"
#include "life/news.h"
#include "life/weekly_events.h"
#include "platform/counts.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/skill.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;

namespace {

// Extra conditions a row needs besides its x, tested by SportWeek::holds. SecondDrawOne and
// BoycottDraw read the same second draw of the week.
enum class When {
    Always,
    MidSeasonPlayed,  // available, played, not the first or the turning matchday
    SecondDrawOne,
    AgeUpTo22,
    AgeFrom23,
    AvailablePlayed,
    PlayedManyGames,  // played, more than 28 games this season
    Played,
    AgeFrom26,
    Available,
    NewCoachMatchdays,  // the calendar's new-coach matchdays
    BoycottDraw,        // a second draw, lifted by 0.2, rounds to 0
};

// What Apply does once a row is chosen. The injuries, Cold and Suspension put the player out for
// weeks; the other effects change training, the fans, the coach, a skill or the press.
enum class Effect {
    None,
    LongInjury,   // weeks by the skill total / 300
    ShortInjury,  // weeks by the skill total / 200
    Cold,
    Suspension,
    TrainingBonus,
    FansDown,
    FansAndCoachUp,
    GoalInstinct,
    FitnessDown,
    NewCoach,
    PressBoycott,
};

// What goes between the two texts; the weeks go with their noun, the
// following weeks with the words that agree with their count, a club with
// its article (the other club «el …», the own «del …»).
enum class Insert { None, Weeks, FollowingMatches, OtherClub, OwnClub };

// A suspension for foul play lasts this many weeks.
constexpr int kSuspensionWeeks = 2;

// A row fires when the week's roll equals x and `when` holds; its sport line is before + the
// insert + after.
struct SportRow {
    int x;
    When when;
    const char* before;
    Insert insert;
    const char* after;
    Effect effect;
};

// Shared by rows 0 and 5; the inserted weeks and the ")" close its parenthesis.
constexpr const char* kInjured =
    "Después del partido notas que estás lesionado. (De baja: ";

// For each x the first row whose condition holds applies; no row, no news.
constexpr SportRow kSportNewsTable[] = {
    {0, When::MidSeasonPlayed, kInjured, Insert::Weeks, ")", Effect::LongInjury},
    {1, When::MidSeasonPlayed,
     "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te "
     "perderás ",
     Insert::FollowingMatches, ".",
     Effect::Suspension},
    {2, When::SecondDrawOne,
     "Caes bien en el vestuario y eso te ayuda a rendir en los entrenamientos. (Bonificación de entrenamiento +1)",
     Insert::None, "", Effect::TrainingBonus},
    {2, When::Always,
     "Tienes una agradable conversación con un aficionado. Tu motivación aumenta. (Bonificación de entrenamiento +1)",
     Insert::None, "", Effect::TrainingBonus},
    {3, When::Always, "En una entrevista muestras simpatía por ", Insert::OtherClub,
     ". Tus aficionados se preguntan por qué.", Effect::FansDown},
    {4, When::AgeUpTo22,
     "Un periódico te señala como la gran esperanza para el Mundial. Tu motivación aumenta. (Bonificación de "
     "entrenamiento +1)",
     Insert::None, "", Effect::TrainingBonus},
    {4, When::AgeFrom23,
     "Apareces entre los máximos goleadores de la liga. Tu motivación aumenta. (Bonificación de "
     "entrenamiento +1)",
     Insert::None, "", Effect::TrainingBonus},
    {5, When::AvailablePlayed, kInjured, Insert::Weeks, ")", Effect::ShortInjury},
    {6, When::SecondDrawOne,
     "El cerebro de tu equipo lee tus desmarques a la perfección: eso aumenta tus ocasiones de gol.",
     Insert::None, "", Effect::GoalInstinct},
    {6, When::Always, "Te entiendes muy bien con los extremos. Eso aumenta tus ocasiones de gol.",
     Insert::None, "", Effect::GoalInstinct},
    {7, When::PlayedManyGames, "Te sientes muy cansado. Ojalá se acabe pronto la temporada.",
     Insert::None, "", Effect::FitnessDown},
    {7, When::Played,
     "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu estado físico se "
     "resiente.",
     Insert::None, "", Effect::FitnessDown},
    {8, When::Played,
     "Lo has dado todo. Notarás este partido en las piernas durante los próximos días.",
     Insert::None, "", Effect::FitnessDown},
    {9, When::AgeUpTo22, "El capitán de tu equipo te acoge bajo su ala. (Bonificación de entrenamiento +1)",
     Insert::None, "", Effect::TrainingBonus},
    {9, When::AgeFrom26, "El vestuario te reconoce como un líder. (Bonificación de entrenamiento +1)", Insert::None,
     "", Effect::TrainingBonus},
    {9, When::Always, "El vestuario te reconoce como un jugador importante. (Bonificación de entrenamiento +1)", Insert::None,
     "", Effect::TrainingBonus},
    {10, When::Played, "En una entrevista dices que ya te sientes parte ",
     Insert::OwnClub, ". Es justo lo que tu entrenador y tu afición querían oír.", Effect::FansAndCoachUp},
    {34, When::Available, "Un fuerte resfriado te manda a la cama. (De baja: ", Insert::Weeks, ")",
     Effect::Cold},
    {35, When::NewCoachMatchdays,
     "Tu equipo tiene un entrenador nuevo. Primero tenéis que conoceros.", Insert::None, "",
     Effect::NewCoach},
    {35, When::BoycottDraw,
     "Las críticas de la prensa sensacionalista te sacan de quicio. No harás más declaraciones a la prensa hasta "
     "el próximo parón de la temporada.",
     Insert::None, "", Effect::PressBoycott},
};

// Built once per RollSportNews call, so the second draw is taken at most once in a week, and only
// if a tested row needs it.
class SportWeek {
public:
    explicit SportWeek(Rules& r) : r_(r) {}

    bool holds(When when)
    {
        switch (when) {
        case When::Always: return true;
        // MidSeasonPlayed needs a matchday strictly after the start of round 0 and not equal to
        // the start of round 1.
        case When::MidSeasonPlayed:
            return available() && played() && r_.career.week->matchday > calendar::RoundStart(r_.career.world->lastClubRow, 0) &&
                   r_.career.week->matchday != calendar::RoundStart(r_.career.world->lastClubRow, 1);
        // With half-even rounding only draws above 0.5 round to 1; exactly 0.5 rounds to 0.
        case When::SecondDrawOne: return roundHalfEven(second()) == 1;
        case When::AgeUpTo22: return age() <= 22;
        case When::AgeFrom23: return age() >= 23;
        case When::AvailablePlayed: return available() && played();
        case When::PlayedManyGames: return played() && seasonGames() > 28;
        case When::Played: return played();
        case When::AgeFrom26: return age() >= 26;
        case When::Available: return available();
        case When::NewCoachMatchdays:
            return r_.career.week->matchday >= calendar::kNewCoachFirstMatchday && r_.career.week->matchday <= calendar::kNewCoachLastMatchday;
        // Holds for draws up to about 0.3, since 0.3 + 0.2 = 0.5 rounds to 0 half-even. Row 35
        // tests NewCoachMatchdays first.
        case When::BoycottDraw: return roundHalfEven(second() + 0.2) == 0;
        }
        // Reached only by a value outside the enumerators.
        return false;
    }

    // Weeks out of a row, by its effect.
    long long weeks(Effect effect)
    {
        const double total = SkillOf(r_.career, Skill::Total);
        switch (effect) {
        // Skill total 900 gives 900/300 = 3, then 4 weeks; a long injury is one week more than the
        // rounded quotient.
        case Effect::LongInjury: return roundHalfEven(total / 300) + 1;
        case Effect::ShortInjury: {
            // Skill total 900 gives 4.5, which rounds half-even to 4; total 50 gives 0.25, then 0,
            // which is raised to 1.
            const long long w = roundHalfEven(total / 200);
            return w < 1 ? 1 : w;
        }
        case Effect::Suspension: return kSuspensionWeeks;
        // Cold and every effect without weeks get 1; the value only matters for the Weeks and
        // FollowingMatches inserts and the absence effects.
        default: return 1;
        }
    }

    // The club the player praises: the one the matchday points at in the
    // strength order, never his own.
    std::string otherClub()
    {
        const int last = r_.career.world->lastClubRow;
        // Matchday 17 with last row 18 gives 0.94, which rounds to 1. With no club rows (last 0),
        // k stays 0.
        int k = last > 0 ? static_cast<int>(roundHalfEven(static_cast<double>(r_.career.week->matchday) / last)) : 0;
        // If the pointed row is the player's own club, the next row is used, or the previous one
        // at the last row.
        if (entry(k) == r_.career.profile->club) k = k < last ? k + 1 : k - 1;
        return entry(k);
    }

private:
    bool played() { return r_.career.sheet->lineUp == LineUpStatus::LinedUp; }
    bool available() { return r_.career.cycle->weeksOut < 1; }
    // An unknown age counts as 0, so AgeUpTo22 holds and AgeFrom23 and AgeFrom26 do not.
    double age() { return r_.career.profile->age.value_or(0); }
    double seasonGames()
    {
        const auto& games = r_.career.record->games;
        // The three game counters of the record are added for the season total that
        // PlayedManyGames compares with 28.
        return static_cast<double>(games[0]) + games[1] + games[2];
    }
    double second()
    {
        // The draw is lazy: rows that never test it leave the generator untouched.
        if (!drawn_) {
            second_ = r_.random.next();
            drawn_ = true;
        }
        return second_;
    }
    std::string entry(int k) { return RowOrEmpty(r_.career.leagueTable->byStrength.names, k); }

    Rules& r_;
    bool drawn_ = false;
    double second_ = 0;
};

// Marks the life state injured with the same weeks that Apply has already put in the cycle, then
// closes the week's training.
void Injure(Career& c, long long w)
{
    // The weeks and the row's text are already set.
    auto& life = *c.life;
    life.health = Health::Injured;
    life.weeksOut = static_cast<std::int16_t>(w);
    CloseTraining(c);
}

// bonusPoints is set to 1, not added to, while the week's and the free points each gain one. A
// quiet week in RollSportNews sets it back to 0.
void TrainingBonus(Career& c)
{
    TrainingState& t = Training(c);
    t.bonusPoints = 1;
    t.weekPoints += 1;
    t.freePoints += 1;
}

// The caller evaluates the cap before the call: instinct gains 5 only below 95 (94 becomes 99),
// and fitness loses 5 only above 15.
void SkillStep(Career& c, Skill skill, int n, bool holds)
{
    if (!holds) return;
    AddToSkill(c, skill, n);
}

void Apply(Career& c, SportWeek& week, const SportRow& row)
{
    auto write = [&c](const std::string& text) {
        News(c).sport = text;
    };
    // w is computed for every row, even rows whose insert and effect ignore it.
    const long long w = week.weeks(row.effect);
    std::string middle;
    switch (row.insert) {
    case Insert::None: break;
    // For example, 3 weeks become the count with the week noun.
    case Insert::Weeks: middle = platform::counted(w, platform::nouns::kWeek); break;
    case Insert::FollowingMatches:
        // A suspension always gives 2, in the plural form of kFollowingMatches.
        middle = platform::sayCount(numText(w), platform::nouns::kMatch, kFollowingMatches);
        break;
    case Insert::OtherClub: middle = platform::clubNamed(week.otherClub()); break;
    case Insert::OwnClub: middle = platform::clubNamed(c.profile->club, platform::ClubCase::Of); break;
    }
    const std::string text = std::string(row.before) + middle + row.after;
    auto& life = *c.life;
    auto& record = *c.record;
    switch (row.effect) {
    case Effect::LongInjury:
    case Effect::ShortInjury:
    case Effect::Cold:
        // The weeks are set before the line is written.
        c.cycle->weeksOut = static_cast<std::int16_t>(w);
        write(text);
        Injure(c, w);
        return;
    // Unlike the injuries, the line is written before the weeks are set, and training is not
    // closed.
    case Effect::Suspension:
        write(text);
        c.cycle->weeksOut = static_cast<std::int16_t>(w);
        life.health = Health::Suspended;
        life.weeksOut = static_cast<std::int16_t>(w);
        return;
    default: break;
    }
    // All remaining effects write the line first and then change the career.
    write(text);
    switch (row.effect) {
    case Effect::TrainingBonus: TrainingBonus(c); break;
    case Effect::FansDown: record.fans -= 1; break;
    case Effect::FansAndCoachUp:
        record.fans += 1;
        record.coach += 1;
        break;
    case Effect::GoalInstinct: SkillStep(c, Skill::Instinct, 5, SkillOf(c, Skill::Instinct) < 95); break;
    case Effect::FitnessDown: SkillStep(c, Skill::Fitness, -5, SkillOf(c, Skill::Fitness) > 15); break;
    // The coach value is set to 1 outright, not lowered by a step.
    case Effect::NewCoach: record.coach = 1; break;
    case Effect::PressBoycott:
        // Statement 0, leaving the national team, stays open.
        for (std::size_t k = 1; k <= 5; ++k) c.press->open[k] = false;
        break;
    default: break;
    }
}

}  // namespace

// One entry per table row, in table order. The views point into string literals, so they stay
// valid.
std::vector<NewsRowTexts> SportNewsTexts()
{
    std::vector<NewsRowTexts> out;
    for (const auto& row : kSportNewsTable) out.push_back({row.before, row.after});
    return out;
}

// x = round(draw × 35) gives 0 to 35; a draw of 0.1 gives 3.5, which rounds half-even to 4. Values
// 11 to 33 make a quiet week; only 0–10, 34 and 35 can bring news.
void RollSportNews(Rules& r)
{
    // Cleared first, so a quiet week, or an x whose rows all fail, leaves no sport line;
    // ApplyYellowCardSuspension may still append to it afterwards.
    News(r.career).sport.reset();
    const long long x = roundHalfEven(r.random.next() * 35);
    if (x >= 11 && x <= 33) {
        // A quiet week: no bonus either.
        Training(r.career).bonusPoints = 0;
        return;
    }
    SportWeek week(r);
    // Rows with the same x are tried in table order and only the first that holds applies. An x
    // whose rows all fail returns without touching bonusPoints (x 8 when not played).
    for (const auto& row : kSportNewsTable) {
        if (row.x != x || !week.holds(row.when)) continue;
        Apply(r.career, week, row);
        return;
    }
}

// Acts only at exactly five cards, in a league or cup week, and not if the player was newly
// suspended in the sheet.
void ApplyYellowCardSuspension(Career& c)
{
    auto& life = *c.life;
    if (life.yellowCards != 5) return;
    if (c.week->kind != MatchKind::League && c.week->kind != MatchKind::Cup) return;
    if (c.sheet->lineUp == LineUpStatus::NewlySuspended) return;
    auto& sport = News(c).sport;
    // The yellow-card sentence follows any sport line already written this week, after a space.
    sport = sport ? *sport + " " + kYellowCardsOut : std::string(kYellowCardsOut);
    // The cards are cleared even when the player is already out; the one-week suspension is set
    // only if no weeks out are pending.
    life.yellowCards = 0;
    if (c.cycle->weeksOut == 0) {
        c.sheet->lineUp = LineUpStatus::Suspended;
        life.health = Health::Suspended;
        c.cycle->weeksOut = 1;
        life.weeksOut = 1;
    }
}

}  // namespace quindaro
