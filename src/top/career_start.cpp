#include "career/league.h"
#include "career/league_files.h"
#include "career/list_rows.h"
#include "career/season_screen.h"
#include "career/season_words.h"
#include "frame/framed_screen.h"
#include "frame/message_box.h"
#include "frame/question.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "life/news.h"
#include "life/news_page_screen.h"
#include "life/private_life.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season_runs.h"
#include "state/setup_choice.h"
#include "state/world.h"
#include "top/career_setup.h"
#include "training/training.h"

namespace quindaro {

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

void LoadSetUpLeagues(Game& g)
{
    LoadWorldLeagues(g.rules());
    g.career.world->lastClubRow = 17;
    ChooseDefaultLeague(g);
}

void ChooseDefaultLeague(Game& g)
{
    SetupChoice& choice = g.setup->choice;
    const SetupChoice none;
    choice.country = none.country;
    choice.nation = none.nation;
    choice.american = none.american;
    choice.clubRow.reset();
    LoadDefaultLeague(g.rules());
}

void ChooseLeague(Game& g, int flag)
{
    SetupChoice& choice = g.setup->choice;
    choice.country = std::string(kLeagueCountries[static_cast<std::size_t>(flag)].text);
    choice.clubRow.reset();
    LoadLeague(g.rules(), choice.country);
}

void ChooseNation(Game& g, int flag)
{
    const Nation& n = kNations[static_cast<std::size_t>(flag)];
    g.setup->choice.nation = n.number;
    g.setup->choice.american = n.american != 0;
}

void BeginNewGame(Game& g)
{
    g.startFreshCareer();
    g.setup->choice = SetupChoice{};
    g.settings.waitAfterChance = 1;  // the sound switch stays as it is
    *g.career.news = NewsBeforeTheSetUp();
}

void StartCareer(Game& g, const SetupChoice& choice)
{
    if (choice.name.find_first_not_of(' ') == std::string::npos) {
        ShowMessage(g, "Escoge un nombre para tu jugador.", "Falta el nombre", MessagePicture::OnePlayer);
        return;
    }
    if (const int left = choice.pointsLeft; left > 0) {
        const std::string question =
            platform::sayCount(std::to_string(left), platform::nouns::kPoint, {"", "Aún te queda un punto", "Aún te quedan #", true}) +
            " por repartir. ¿Quieres comenzar la carrera de todos modos?";
        if (!AskQuestion(g, question, "Puntos sin repartir", MessagePicture::OnePlayer, "Repartir", "Comenzar")) return;
    }
    ProfileState& player = *g.career.profile;
    const int last = g.career.world->lastClubRow;

    g.career.week->matchday = 0;
    SetPlayerAge(g.rules(), choice.age);
    player.name = choice.name;

    // The league and the nation chosen: the career holds them from here on
    // (the league's clubs are in its table already, the club list's).
    g.career.league->country = choice.country;
    g.career.league->nation = choice.nation;
    g.career.world->americanNation = choice.american ? 1 : 0;
    if (const Nation* n = NationByNumber(choice.nation)) {
        player.nation = n->text;
        g.career.nationalTeam->strength = n->strength;
    }
    g.career.nationalTeam->nation = player.nation;
    g.career.nationalTeam->competition =
        choice.american ? NationalCompetition::CopaAmericaQualifying : NationalCompetition::EuroQualifying;

    // No club picked: the tenth of the league's list.
    g.career.league->clubRow = choice.clubRow.value_or(9);
    const std::string club = RowAt(g.career.leagueTable->byStrength.names, g.career.league->clubRow, "clubes por fuerza");
    g.career.nextMatch->ownSide = club;
    g.career.nextMatch->ownStrength = RecordStrength::Of(
        RowAt(g.career.leagueTable->seasonOrder.strengths, last - g.career.league->clubRow, "fuerzas de la temporada"));

    g.career.record->scorerNames.push_back(choice.name);
    g.career.record->rankedNames.push_back(choice.name);
    player.club = club;
    g.career.score->clubs = "* " + club + " * ";
    WriteSigningNews(g.rules());
    ShowNews(g);

    g.setup->startSkills = choice.skills;
    player.strength = g.setup->startTotal();

    g.mainFrame().ShowHeader();
    auto& season = *g.seasonScreen;
    season.ShowHeader();
    season.show();

    auto& runs = *g.career.runs;
    switch (EuropeanCupEntry(g.career.league->country, g.career.league->clubRow)) {
    case EuropeanCup::Champions:
        runs.european = EuropeanRun::ChampionsLeague;
        runs.championsPoints = 0;
        runs.championsPointsShown = true;
        break;
    case EuropeanCup::Uefa: runs.european = EuropeanRun::UefaCup; break;
    case EuropeanCup::NotIn: runs.european = EuropeanRun::NotQualified; break;
    case EuropeanCup::None: break;
    }
    // The career's first training week, from the start skills, with its
    // draws: the last step of the start.
    StartTraining(g.rules());
}

}  // namespace quindaro
