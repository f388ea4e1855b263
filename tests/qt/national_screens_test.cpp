// The national-team screen and the tournament screen drawn on the real
// host: the contacts' captions fit their buttons, the coach's texts fit
// their boxes, and a tournament in its knock-out rounds looks finished.
// With QUINDARO_SHOTS set to a folder, the pictures are saved there.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <string>

#include "career/national_team.h"
#include "career/national_team_screen.h"
#include "career/season_screen.h"
#include "frame/message_box.h"
#include "game/match_words.h"
#include "match/match_screen.h"
#include "match/tournament_booking.h"
#include "platform/qt/widgets.h"
#include "qt/host_probe.h"
#include "qt_game.h"
#include "season/national_tournament_screen.h"
#include "season/tournament_presses.h"
#include "season/title_screen.h"
#include "shots.h"
#include "state/national_team.h"
#include "state/record.h"
#include "support/game_rig.h"
#include "support/game_sheet.h"

namespace {

int wrappedHeight(const platform::Control& control, const std::string& text)
{
    const QFontMetrics metrics(platform::qt::toQFont(control.font()));
    return metrics
        .boundingRect(QRect(0, 0, control.width(), 10000), Qt::TextWordWrap, QString::fromStdString(text))
        .height();
}

int lineWidth(const platform::Control& control, const std::string& text)
{
    return QFontMetrics(platform::qt::toQFont(control.font())).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace

TEST_F(QtGame, NationalScreenTextsFit)
{
    startCareerDirectly();
    host.dispatch([&] {
        g.career.record->nationalCoach = 7;
        testing_support::NavIcon(*g.seasonScreen, 6).click();
        g.nationalTeamScreen->Command1[2].click();
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    auto& national = g.nationalTeamScreen.object();
    ASSERT_EQ(g.stage().activeForm(), &national);
    SaveShot(host, "national-contact.png");
    for (int i = 0; i < 3; ++i) {
        const auto& button = national.Command1[i];
        EXPECT_LE(lineWidth(button, button.caption()) + 16, button.width()) << button.caption();
    }
    const char* answers[] = {
        "El seleccionador escucha el consejo de tu entrenador y te sigue de cerca.",
        "Al seleccionador le disgusta que uses la prensa para decir esas cosas.",
    };
    for (const char* text : answers) EXPECT_LE(wrappedHeight(national.coachAnswer, text), national.coachAnswer.height()) << text;
    const char* opinions[] = {
        "El seleccionador te considera un jugador del montón en la liga.",
        "El seleccionador apenas te tiene en cuenta.",
    };
    for (const char* text : opinions) {
        EXPECT_LE(wrappedHeight(national.coachOpinion, text), national.coachOpinion.height()) << text;
    }
    EXPECT_LE(wrappedHeight(national.nextOpponent[0], "No hay partido esta semana"), national.nextOpponent[0].height());

    // A next match: the rival with the longest name, and its strength with its word.
    host.dispatch([&] {
        g.career.nationalTeam->opponent = "San Cristóbal y Nieves";
        g.career.nationalTeam->opponentStrength = "63";
        national.ShowNationalTeam();
    });
    EXPECT_LE(wrappedHeight(national.nextOpponent[0], "San Cristóbal y Nieves"), national.nextOpponent[0].height());
    EXPECT_EQ(national.nextOpponent[1].shownText(), "Fuerza: 63");
    SaveShot(host, "national-match.png");
}

// In a tournament's season the box under the next match holds a friendly,
// the qualification's points and the tournament ahead; each tournament's
// line, the nation going or not, fits its box on one line.
TEST_F(QtGame, TheNationalPageInATournamentsSeason)
{
    startCareerDirectly();
    auto& national = *g.career.nationalTeam;
    host.dispatch([&] {
        national.competition = quindaro::NationalCompetition::EuroCup;
        national.qualification = quindaro::Qualification::Qualified;
        national.endedQualifierPoints = 9;
        national.match = quindaro::NationalMatch::Friendly;
        national.opponent = "San Cristóbal y Nieves";
        national.opponentStrength = "63";
        testing_support::NavIcon(*g.seasonScreen, 6).click();
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    auto& page = g.nationalTeamScreen.object();
    ASSERT_EQ(g.stage().activeForm(), &page);
    EXPECT_EQ(page.qualificationPoints.shownText(), "9");
    EXPECT_EQ(page.tournamentAhead.shownText(), "La selección jugará la Eurocopa.");
    SaveShot(host, "national-tournament-season.png");
    // Under the points line, inside the box.
    EXPECT_GE(page.tournamentAhead.top(), page.qualificationPoints.top() + page.qualificationPoints.height());
    using quindaro::NationalCompetition;
    using quindaro::Qualification;
    for (const auto competition : {NationalCompetition::EuroCup, NationalCompetition::CopaAmerica, NationalCompetition::WorldCup}) {
        for (const auto verdict : {Qualification::Qualified, Qualification::NotQualified, Qualification::Pending}) {
            national.competition = competition;
            national.qualification = verdict;
            const std::string ahead = quindaro::NationalOutlookOf(national, 0).ahead;
            EXPECT_LE(lineWidth(page.tournamentAhead, ahead), page.tournamentAhead.width()) << ahead;
        }
    }
}

// The season screen's next match names its competition whole, on one line
// and clear of the matchday beside it, whichever competition it is.
TEST_F(QtGame, TheSeasonScreenNamesEveryCompetitionWhole)
{
    startCareerDirectly();
    const auto& season = g.seasonScreen.object();
    const auto& heading = season.Label1[6];
    EXPECT_LE(heading.left() + heading.width(), season.Label1[7].left());
    for (const auto& kind : quindaro::kNextMatchKindWords) {
        EXPECT_LE(lineWidth(heading, kind.word), heading.width()) << kind.word;
    }
    EXPECT_LE(lineWidth(heading, quindaro::kQualifierMatchShown), heading.width());
}

TEST_F(QtGame, TournamentScreenInTheKnockOutRounds)
{
    startCareerDirectly();
    // The verdict after the group closes with its "Continuar".
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto& box = g.messageBox.object();
        if (box.isVisible()) QTest::mouseClick(widget(box.Label3), Qt::LeftButton);
    });
    closer.start(50);
    modalsExpected = kEveryModal;
    host.dispatch([&] {
        g.career.nationalTeam->qualification = quindaro::Qualification::Qualified;
        g.career.record->season = 5;
        g.career.nationalTeam->squadLevel = 3;
        g.titleScreen->show();
        quindaro::ShowSummer(g, quindaro::EnterNationalTournament(g.rules()));
        // Three group matches and the last sixteen played and booked.
        const int scores[4][2] = {{2, 1}, {1, 1}, {3, 0}, {2, 1}};
        for (const auto& s : scores) {
            g.nationalTournamentScreen->Command1.click();
            testing_support::SetScore(g, s[0], s[1]);
            quindaro::MatchViewOf(g).ShowTournament(quindaro::BookTournamentMatch(
                g.career, g.random(), quindaro::Tournament::National, quindaro::MatchEnd::FullTime));
        }
    });
    closer.stop();
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
    auto& wm = g.nationalTournamentScreen.object();
    ASSERT_EQ(g.stage().activeForm(), &wm);
    EXPECT_TRUE(wm.ownSides[4].visible());
    EXPECT_EQ(wm.nextMatchNumber.caption(), "5");
    SaveShot(host, "wm-knockout.png");
    EXPECT_LE(wrappedHeight(wm.headline, wm.headline.caption()), wm.headline.height()) << wm.headline.caption();
    EXPECT_LE(wrappedHeight(wm.playerLine, wm.playerLine.caption()), wm.playerLine.height()) << wm.playerLine.caption();
}
