/*
 * Starts a career from the setup screen's choice, and readies a new game. StartCareer checks the
 * choice first and writes nothing when it is refused; otherwise it writes the player, league,
 * nation and club into the career, then the signing news, the start strength and the club's place
 * in Europe, and last starts the training and sorts the clubs. StartNewGame asks before dropping a
 * running career, then puts a fresh career in place, resets the setup choice and news, loads the
 * world's leagues and picks the default league.
 */
#include "season/career_start.h"

#include "career/league.h"
#include "career/list_rows.h"
#include "game/fresh_career.h"
#include "game/message_picture.h"
#include "game/rules.h"
#include "life/news.h"
#include "life/private_life.h"
#include "platform/counts.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/record_strength.h"
#include "state/score.h"
#include "state/season_runs.h"
#include "state/setup_choice.h"
#include "state/training.h"
#include "state/world.h"
#include "training/training.h"

namespace quindaro {

// A linear search of kNations; with no nation of that number it gives nullptr, and WritePlayer
// then leaves the player's nation and the national team's strength as they stood.
const Nation* NationByNumber(int number)
{
    for (const auto& n : kNations) {
        if (n.number == number) return &n;
    }
    return nullptr;
}

// A choice with no club picked starts at kUnpickedClubRow.
int StartClubRow(const SetupChoice& choice) { return choice.clubRow.value_or(kUnpickedClubRow); }

// Rows from 0 up to championsLast play the Champions League, the rows after them up to uefaLast
// the UEFA Cup. For "Holanda", rows 0–1 give Champions, 2–3 Uefa, and 4 None. A negative row or an
// unlisted country gives None; USA and Argentina give NotIn.
EuropeanCup EuropeanCupEntry(const std::string& country, int clubRow)
{
    struct Row {
        const char* country;
        int championsLast;  // -1: none
        int uefaLast;
    };
    static constexpr Row kRows[] = {
        {"Alemania", 2, 5}, {"Inglaterra", 2, 6}, {"Francia", 1, 5}, {"España", 2, 6},
        {"Italia", 2, 6},   {"Holanda", 1, 3},    {"Austria", 0, 2}, {"Suiza", 0, 2},
    };
    if (country == "USA" || country == "Argentina") return EuropeanCup::NotIn;
    for (const auto& r : kRows) {
        if (country != r.country) continue;
        if (clubRow >= 0 && clubRow <= r.championsLast) return EuropeanCup::Champions;
        if (clubRow > r.championsLast && clubRow <= r.uefaLast) return EuropeanCup::Uefa;
    }
    return EuropeanCup::None;
}

namespace {

// A name to start with, and every point shared or the player content to
// start without them.
bool ReadyToStart(Rules& r, const SetupChoice& choice)
{
    // An empty name or one of spaces alone finds no other character, so both count as no name.
    if (choice.name.find_first_not_of(' ') == std::string::npos) {
        r.port.tell("Escoge un nombre para tu jugador.", "Falta el nombre", MessagePicture::OnePlayer);
        return false;
    }
    // With points still unshared, the start goes on only as the player's answer to the question
    // decides.
    if (const int left = choice.pointsLeft; left > 0) {
        const std::string question =
            platform::sayCount(std::to_string(left), platform::nouns::kPoint, {"", "Aún te queda un punto", "Aún te quedan #", true}) +
            " por repartir. ¿Quieres comenzar la carrera de todos modos?";
        return r.port.ask(question, "Puntos sin repartir", MessagePicture::OnePlayer, "Repartir", "Comenzar");
    }
    return true;
}

// The player, his league and nation, and his club.
void WritePlayer(Career& c, const SetupChoice& choice)
{
    Career& career = c;
    ProfileState& player = *career.profile;
    const int last = career.world->lastClubRow;

    career.week->matchday = 0;
    SetPlayerAge(c, choice.age);
    player.name = choice.name;

    // The league and the nation chosen: the career holds them from here on
    // (the league's clubs are in its table already, the club list's).
    career.league->country = choice.country;
    career.league->nation = choice.nation;
    career.world->americanNation = choice.american ? 1 : 0;
    if (const Nation* n = NationByNumber(choice.nation)) {
        player.nation = n->text;
        career.nationalTeam->strength = n->strength;
    }
    career.nationalTeam->nation = player.nation;
    career.nationalTeam->competition =
        choice.american ? NationalCompetition::CopaAmericaQualifying : NationalCompetition::EuroQualifying;

    // The row is narrowed to std::int16_t, the league's own field type.
    career.league->clubRow = static_cast<std::int16_t>(StartClubRow(choice));
    const std::string club = RowAt(career.leagueTable->byStrength.names, career.league->clubRow, "clubes por fuerza");
    career.nextMatch->ownSide = club;
    // The season order's strengths are read from the other end of the club rows: with lastClubRow
    // 17, club row 0 takes entry 17.
    career.nextMatch->ownStrength = RecordStrength::Of(
        RowAt(career.leagueTable->seasonOrder.strengths, last - career.league->clubRow, "fuerzas de la temporada"));

    career.record->scorerNames.push_back(choice.name);
    career.record->rankedNames.push_back(choice.name);
    player.club = club;
    // The score page's club line starts with this club alone, between asterisks.
    career.score->clubs = "* " + club + " * ";
}

// The club's place in Europe in its first season.
void EnterEurope(Career& career)
{
    auto& runs = *career.runs;
    switch (EuropeanCupEntry(career.league->country, career.league->clubRow)) {
    case EuropeanCup::Champions:
        runs.european = EuropeanRun::ChampionsLeague;
        runs.championsPoints = 0;
        runs.championsPointsShown = true;
        break;
    case EuropeanCup::Uefa: runs.european = EuropeanRun::UefaCup; break;
    case EuropeanCup::NotIn: runs.european = EuropeanRun::NotQualified; break;
    case EuropeanCup::None: break;
    }
}

}  // namespace

// A refused choice returns before anything is written, so the career stays as it was.
CareerStart StartCareer(Rules& r, const SetupChoice& choice)
{
    if (!ReadyToStart(r, choice)) return CareerStart::Refused;
    WritePlayer(r.career, choice);
    WriteSigningNews(r.career);

    r.setup->startSkills = choice.skills;
    // startTotal reads the start skills just stored, so that line must come first.
    r.career.profile->strength = r.setup->startTotal();

    EnterEurope(r.career);
    // The career's first training week, from the start skills, with its
    // draws: the last step of the start.
    StartTraining(r);
    // The season's page comes up on the new career: its clubs by strength.
    SortClubsByStrength(r.career);
    return CareerStart::Started;
}

void ReadyNewGame(Rules& r)
{
    r.setup->choice = SetupChoice{};
    *r.career.news = NewsBeforeTheSetUp();
}

NewGameChoice AskNewGame(Rules& r)
{
    // A career whose training never started, or one that has an end message, is replaced without
    // asking.
    const bool running = r.career.training->started && r.career.score->endMessage.empty();
    if (!running) return NewGameChoice::Begun;
    const bool keep = r.port.ask("¿Quieres empezar una partida nueva? Perderás lo que no hayas guardado de tu carrera actual.",
                                 "Nueva partida", MessagePicture::OnePlayer, "Empezar", "Seguir jugando");
    return keep ? NewGameChoice::Kept : NewGameChoice::Begun;
}

NewGameChoice StartNewGame(Rules& r)
{
    if (AskNewGame(r) == NewGameChoice::Kept) return NewGameChoice::Kept;
    // The fresh career must be in place before ReadyNewGame writes its news, or that news would go
    // to the career being dropped.
    r.career = FreshCareer();
    ReadyNewGame(r);
    LoadSetUpWorld(r);
    return NewGameChoice::Begun;
}

void LoadSetUpWorld(Rules& r)
{
    LoadWorldLeagues(r);
    // Set after the leagues are loaded and before the default league is chosen; WritePlayer later
    // counts the season order's strength row back from it.
    r.career.world->lastClubRow = 17;
    ChooseDefaultLeague(r);
}

void ChooseDefaultLeague(Rules& r)
{
    SetupChoice& choice = r.setup->choice;
    // Only the country, nation, American flag and club row go back to a default choice's values;
    // the name, age and skills stay as chosen.
    const SetupChoice none;
    choice.country = none.country;
    choice.nation = none.nation;
    choice.american = none.american;
    choice.clubRow.reset();
    LoadDefaultLeague(r);
}

}  // namespace quindaro
