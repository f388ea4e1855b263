#pragma once
// The studio's interview: three questions, each with two answers that move
// the ratings, then six shots at the wall; the visit's progress is the
// session's (Session::studioVisit).

#include <optional>
#include <string>

#include "game/shot_power.h"
#include "life/press.h"

namespace quindaro {

struct Career;
struct Rules;
struct Session;

// What an interview question names: the player, his club and age, and the
// ratings that choose between two wordings.
struct InterviewFacts {
    std::string name, club, age;
    long long fans = 0, nationalCoach = 0, coach = 0;
    bool americas = false;  // the club plays in a league of the Americas
};
struct InterviewQuestion {
    std::string question, first, second;  // the question and its two answers
};
// Question q (0 to 15; any other number reads as 15).
InterviewQuestion AskInterviewQuestion(int q, const InterviewFacts& facts);

// The question put in round 0..2 of an interview: a fresh draw picks it
// from question 5 × round on. Being asked about the national team (11, 14)
// pleases its coach, after the question is worded.
struct PutQuestion {
    int number = 0;
    InterviewQuestion words;
};
PutQuestion PutInterviewQuestion(Rules& r, int round);

// The player's answer, 0 the first or 1 the second: the press prefers the
// second; a fresh draw says whether the fans and the coach take notice,
// the first pleasing them and the second not, and the national coach likes
// the second.
void AnswerInterview(Rules& r, int answer);

// The interview puts three questions; the wall takes three shots at its
// lower target, then three at its upper.
inline constexpr int kInterviewQuestions = 3;
inline constexpr int kShotsPerWallTarget = 3;
inline constexpr int kWallShots = 2 * kShotsPerWallTarget;
enum class WallTarget { Lower, Upper, None };

// What the studio lets the player press, as its visit stands
// (Session::studioVisit).
struct StudioOpen {
    bool answers = false;  // the two answers: until the third is given
    bool wall = false;     // the wall set up and «Salir del estudio» shown: after the third answer
    WallTarget target = WallTarget::None;  // the wall's target that takes the next shot
    bool leave = false;    // «Salir del estudio» takes a press: once the wall has judged
};
StudioOpen WhatTheStudioOpens(const Session& s);

// The press page's television button: the invitation (AcceptTvInvitation),
// and for a player invited a fresh visit to the studio, its interview's
// first question put.
struct TvVisit {
    TvInvitation invitation = TvInvitation::Invited;
    PutQuestion firstQuestion;  // when invited
    StudioOpen studio;          // when invited: the answers open
};
TvVisit GoOnTelevision(Rules& r);

// An answer given in the studio, 0 the first or 1 the second: it moves the
// ratings (AnswerInterview) and puts the next question while fewer than
// three are answered; the third ends the interview and sets up the wall.
// Once the interview is over an answer changes nothing.
struct StudioAnswer {
    std::optional<PutQuestion> next;  // the next question
    bool ended = false;               // this answer was the third
    StudioOpen open;
};
StudioAnswer AnswerInTheStudio(Rules& r, int answer);

// What the wall says after a shot.
struct WallVerdict {
    WallTarget next = WallTarget::Lower;  // the target open for the next shot
    bool judged = false;   // the sixth shot is in: the ratings have moved
    bool praised = false;  // judged with more than two hits
};
// After a shot at the wall, counted in `shots`: the target open next, and
// at the sixth the verdict, the ratings moving by how many hit.
WallVerdict JudgeWallShots(Career& c, const ShotCount& shots);

// A shot at the wall's `target` released at `power`: when that target is
// open, counted as a hit or not (ShootAtTheTarget) and judged
// (JudgeWallShots), a hit cheered with its sound; a shot at a target not
// open is not taken.
struct WallShot {
    bool taken = false;
    bool hit = false;
    ShotCount count;  // the wall's shots so far
    WallVerdict verdict;
    StudioOpen open;
};
WallShot ShootAtTheWall(Rules& r, WallTarget target, int power);

// «Salir del estudio»: once the wall has judged, the visit ends; true when
// the player left.
bool LeaveTheStudio(Session& s);

}  // namespace quindaro
