#pragma once
// The career record: popularity, games and goals, the league's scorers.

#include <array>
#include <string>
#include <vector>

namespace quindaro {

// The career record: popularity, the season, games and goals, the league's
// scorers.
struct CareerRecordState {
    static constexpr int kScorers = 13;  // twelve of the league file, then the player

    // Popularity with the fans, the coach, the national coach and the
    // press, whole points; brought back into -20..20 after every match.
    int fans = 1;
    int coach = 2;
    int nationalCoach = 1;
    int press = 1;
    int season = 1;  // the season number, from 1
    // Games and goals by CompetitionColumn, >= 0: this season's and the
    // whole career's.
    std::array<int, 4> games{}, careerGames{}, goals{}, careerGoals{};
    // The league's scorers: names and goals in the league file's order
    // (the player last), and the same ranked by goals, highest first. A
    // row past a list's end reads as empty.
    std::vector<std::string> scorerNames;
    std::vector<int> scorerGoals = std::vector<int>(kScorers, 0);
    std::vector<int> rankedGoals = std::vector<int>(kScorers, 0);
    std::vector<std::string> rankedNames;
    bool operator==(const CareerRecordState&) const = default;
};

}  // namespace quindaro
