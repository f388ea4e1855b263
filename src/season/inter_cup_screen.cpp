#include "season/inter_cup_screen.h"

#include <string_view>

#include "career/season_words.h"
#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "game/news_lines.h"
#include "life/health_countdown.h"
#include "life/news.h"
#include "match/match_preparation.h"
#include "match/match_view.h"
#include "platform/text.h"
#include "season/tournament_selection.h"
#include "training/skills.h"

namespace quindaro {

using platform::numText;

namespace {

// The training before a cup match costs the skill as it stands, fitness
// and total alike; the screen shows what is left.
void ChargeTraining(Game& g, platform::Label& shown, Skill skill, int cost)
{
    AddToSkill(g, skill, -cost);
    shown.setCaption(numText(SkillOf(g, skill)));
}

// The club's European place after a won final, by its league's country.
struct CupWinnerPlace {
    std::string_view land;
    EuropeanRun run;
};
constexpr CupWinnerPlace kCupWinnerPlaces[] = {
    {"Alemania", EuropeanRun::UefaCup}, {"Inglaterra", EuropeanRun::UefaCup}, {"Francia", EuropeanRun::UefaCup},
    {"España", EuropeanRun::UefaCup},   {"Italia", EuropeanRun::UefaCup},     {"Holanda", EuropeanRun::UefaCup},
    {"Austria", EuropeanRun::UefaCup},  {"Suiza", EuropeanRun::UefaCup},      {"USA", EuropeanRun::NotQualified},
    {"Argentina", EuropeanRun::NotQualified},
};

}  // namespace

InterCupScreen::InterCupScreen(Game& g)
    : TournamentScreen(g, "uicup", g.career.interCup, {"Cuartos de final", "Semifinal", "Final"}, {0, 1, 2, 35, 36}),
      Label1(*this, "Label1", {0, 3, 4, 5}), Frame1(*this, "Frame1"), eins(*this, "eins", {0}), ein(*this, "ein", {1}),
      fit(*this, "fit"), tot(*this, "tot"), Shape3(*this, "Shape3", {1}), Image2(*this, "Image2"),
      trainingPanel(*this, "trainingPanel")
{
    Command1.onClick = [this] { Command1_Click(); };
    SetTrainingBox({&trainingPanel, &Shape3[1], &Frame1, &eins[0], &ein[1], &fit, &tot, &Label2[35], &Label1[5],
                    &Label1[4], &Label1[0], &Label1[3]});
    SetSkillLabels(fit, tot);
}

void InterCupScreen::design()
{
    using colors::kCaption;
    using colors::kInk;
    using colors::kText;
    TournamentScreen::design();
    setPicture(std::string(pic::kInterCupBack.file));

    // The first round's dashes (Label2 0..2), where the knock-out rows have theirs.
    for (int row = 0; row < kFirstKnockOutRow; ++row) PlaceSidesDash(Label2[row], row);

    // The training line, the button at its right.
    constexpr int kTrainingTop = 408;
    layout::panel(trainingPanel, pic::kInterCupTrainingPanel, 8, kTrainingTop - 8);
    layout::frame(Shape3[1], 16, kTrainingTop, 992, 92);
    layout::label(Label2[35], 32, kTrainingTop + 10, 200, "Entrenamiento", 12, true, kText);
    layout::label(Label1[5], 32, kTrainingTop + 40, 270, "¿Entrenar a máxima intensidad?", 11, false, kInk);
    Frame1.move(300, kTrainingTop + 12, 120, 70);
    Frame1.setTransparent(true);
    eins[0].move(314, kTrainingTop + 24, 96, 22);
    eins[0].setCaption("Sí");
    ein[1].move(314, kTrainingTop + 52, 96, 22);
    ein[1].setCaption("No");
    for (platform::OptionButton* option : {&eins[0], &ein[1]}) {
        option->setFont(platform::Font{"Arial", 11, true});
        option->setForeColor(kInk);
        option->setTransparent(true);
    }
    eins[0].setValue(true);
    layout::label(Label1[4], 456, kTrainingTop + 10, 200, "Habilidades", 12, true, kText);
    layout::label(Label1[0], 456, kTrainingTop + 38, 150, "Estado físico:", 11, false, kInk);
    layout::label(fit, 610, kTrainingTop + 38, 60, "0", 11, true, kInk);
    layout::label(Label1[3], 456, kTrainingTop + 62, 150, "Total:", 11, false, kInk);
    layout::label(tot, 610, kTrainingTop + 62, 60, "0", 11, true, kInk);
    layout::button(Command1, 744, kTrainingTop + 24, 248, 44, "Ir al siguiente partido");

    // The newspaper box under the training line: a club's cup, the paper's
    // own masthead.
    layout::label(Label2[36], 32, 528, 300, kPaperName, 16, true, kCaption, 28);
    layout::label(headline, 32, 566, 820, "", 12, true, kInk, 46);
    headline.setWordWrap(true);
    layout::label(playerLine, 32, 616, 820, "", 12, false, kInk, 46);
    playerLine.setWordWrap(true);
    Image2.move(872, 532, pic::kInterCupPicture.width, pic::kInterCupPicture.height);
    Image2.setPicture(std::string(pic::kInterCupPicture.file));
}

void InterCupScreen::Command1_Click()
{
    if (kept().over) {
        CloseInterCup();
    } else {
        PrepareCupMatch();
    }
}

// The next match of the cup onto the match screen.
void InterCupScreen::PrepareCupMatch()
{
    auto& match = MatchViewOf(g_);
    match.ShowNextWeek(false);

    // the player's place from the club coach's opinion
    const double score = TournamentSelectionScore(g_, g_.career.record.coach);
    auto& lineUp = g_.career.sheet.lineUp;
    lineUp = score >= 5 ? LineUpStatus::LinedUp : LineUpStatus::OnTheBench;
    if (score < 1) lineUp = LineUpStatus::InTheStand;
    g_.showMatchSheet();
    CountDownHealth(g_, Health::Injured);
    CountDownHealth(g_, Health::Suspended);
    // A game counts when the player is still in the team after his injury
    // or suspension.
    if (lineUp == LineUpStatus::LinedUp) {
        auto& record = g_.career.record;
        ++record.games[kEuropeColumn];
        ++record.careerGames[kEuropeColumn];
    }

    match.ShowKickOff(true);
    g_.career.match.periodEnd = 45;

    // Training before the match, for a player of the national squad from
    // fitness 10 up.
    if (g_.career.nationalTeam.squadLevel >= 2 && SkillOf(g_, Skill::Fitness) >= 10) {
        const int cost = eins[0].value() ? 5 : 2;
        ChargeTraining(g_, fit, Skill::Fitness, cost);
        ChargeTraining(g_, tot, Skill::Total, cost);
    }

    TournamentState& cup = kept();
    TakeTournamentMatch(g_, NextMatchKind::InterCup, SheetVenue::ClubCupStadium, cup.nextMatch, cup.sideStrength,
                        row(cup.nextMatch - 1));
    g_.career.week.kind = MatchKind::ClubCup;
    g_.matchForm().show();
    ++cup.nextMatch;
    ShowStanding();
}

// The cup is over: the winner's place, the new season's news, the club's
// record back, and the match screen at matchday 0.
void InterCupScreen::CloseInterCup()
{
    auto& match = MatchViewOf(g_);
    const int last = finalRow();
    // The final reached and not lost; a final not played counts as level.
    const TournamentState::Score finalScore = row(last).score.value_or(TournamentState::Score{});
    if (kept().rowsShown > last && finalScore.own >= finalScore.opponent) {
        for (const auto& place : kCupWinnerPlaces) {
            if (g_.career.league.country == place.land) g_.career.runs.european = place.run;
        }
    }

    StartSeasonNews(g_);

    g_.career.nextMatch.ownSide = g_.career.profile.club;
    match.ShowNextWeek(true);
    g_.career.week.matchday = 0;
    g_.career.cups.seasonStart = CupsState::Start::AfterClubCup;
    match.ShowSeasonStart();

    g_.career.sheet.competition = NextMatchKind::League;
    match.ShowSheet();
    g_.career.nextMatch.ownStrength = StrengthOf(kept().sideStrength);
    // The next tournament starts with the own side in it.
    g_.career.nationalTeam.goesOn = 1;

    // The screen starts afresh with the next cup, and so does the cup.
    kept() = TournamentState{};
    unload();
    ChooseSeasonStart(g_.career);
    g_.matchForm().show();
}

}  // namespace quindaro
