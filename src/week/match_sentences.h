#pragma once
// The player's lines in every match report of the week: a sentence by his
// line-up status and a sentence by his goals and chances. The league paper
// words them its own way; the cup, European and national papers share one
// wording.

#include <string>

namespace quindaro {

class Game;

enum class ReportWording { League, Shared };

struct PlayerStatusLine {
    bool found = false;        // the status is one of the known ones
    std::string text;          // name and sentence; empty when not found
    bool goalsFollow = true;   // the goals line follows
};

// The status line of the match just played (Form2.aufg).
PlayerStatusLine PlayerStatusSentences(Game& g, ReportWording wording);

struct MatchGoalsLine {
    std::string text;         // name and sentence
    std::string scorerList;   // the league's scorer-list sentence
};

// The goals line by the player's goals and chances in the match.
MatchGoalsLine MatchGoalsSentences(Game& g, ReportWording wording);

// The player's two lines of a cup, European or national report on the news
// page: the status line, and the goals line where the status lets it follow
// (else the goals line is empty).
void WriteSharedPlayerLines(Game& g);

// The result headline's pieces: before + own + middle + opponent + con +
// own goals + " : " + opponent goals + after.
struct ResultHeadline {
    long long lowest, highest;  // goal difference own minus opponent
    const char* before;
    const char* middle;
    const char* con;
    const char* after;
};

// The first headline whose range holds the match's goal difference.
std::string MatchHeadline(Game& g, const ResultHeadline* rows, int count);

}  // namespace quindaro
