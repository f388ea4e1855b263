#pragma once
// The ways a shot is lost, for the shot's rule (chance/shot_resolution_test)
// and the chance screen that marks its skills (chance/chance_screen_test):
// the situation row, the shot, its draws, the skills that pay for it and
// what is written.

#include <vector>

namespace shot_testing {

enum class Kind { Plain, Chip, Normal, Trick };

// The skills by their row on the screens.
inline constexpr int SP = 0, IN = 2, CL = 3, SE = 4;

struct LostShot {
    const char* name;
    int row;
    Kind kind;
    double seconds;
    std::vector<double> draws;
    std::vector<int> skills;  // set to the floor, then one above; all fall together
    int floor;
    std::vector<int> red;     // the skills that count after the shot (in red on the screen)
    bool firstResult, secondResult, verdict;    // the lines written
};

inline const std::vector<LostShot> kLostShots = {
        {"chip held", 0, Kind::Chip, 0.28, {}, {CL}, 10, {CL}, true, false, false},
        {"chip wide", 0, Kind::Chip, 0.25, {0.9}, {CL}, 10, {CL}, true, false, true},
        {"normal shot held", 0, Kind::Normal, 0.25, {0.51}, {CL}, 10, {SP}, true, true, false},
        {"normal shot wide", 0, Kind::Normal, 0.25, {0.1, 0.1}, {SP}, 10, {SP}, true, true, true},
        {"penalty held", 1, Kind::Plain, 0.25, {0.7}, {SE}, 10, {SE}, false, true, false},
        {"penalty wide", 1, Kind::Plain, 0.25, {0.1, 0.1}, {SE}, 10, {SE}, false, true, true},
        {"penalty: keeper fooled, wide", 1, Kind::Trick, 0.25, {0.31, 0.1}, {SE}, 10, {SE}, true, true, true},
        {"free kick into the wall", 2, Kind::Plain, 0.25, {0.1}, {SE}, 10, {SE}, true, false, false},
        {"free kick saved", 2, Kind::Plain, 0.25, {0.11, 0.31}, {SE}, 10, {SE}, true, true, false},
        {"free kick wide", 2, Kind::Plain, 0.25, {0.5, 0.3, 0.1}, {SE}, 10, {SE}, true, true, true},
        {"corner held", 3, Kind::Plain, 0.25, {0.51}, {IN}, 10, {IN}, true, true, false},
        {"corner wide: both fall", 3, Kind::Plain, 0.25, {0.5, 0.1, 0.1}, {IN, SE}, 10, {IN}, true, true, true},
        {"round the keeper: taken", 4, Kind::Plain, 0.25, {0.9, 0.3}, {CL}, 9, {CL}, false, false, true},
        {"round the keeper: wide", 4, Kind::Plain, 0.25, {0.1, 0.9}, {CL}, 9, {CL}, false, false, true},
        {"alone held", 5, Kind::Plain, 0.25, {0.51}, {IN}, 10, {IN}, false, true, false},
        {"alone over", 5, Kind::Plain, 0.25, {0.5, 0.4}, {IN}, 10, {IN}, false, true, true},
        {"cross held", 6, Kind::Plain, 0.25, {0.9}, {IN}, 10, {IN}, true, true, false},
        {"cross grazes", 6, Kind::Plain, 0.25, {0.5, 0.1}, {IN}, 10, {IN}, true, true, true},
        {"forced: the ground", 7, Kind::Plain, 0.29, {0.9}, {SP}, 5, {SP}, true, false, false},
        {"forced: blocked", 7, Kind::Plain, 0.25, {0.3}, {SP}, 10, {SP}, true, true, false},
        {"forced: held", 7, Kind::Plain, 0.25, {0.9, 0.41}, {SP}, 10, {SP}, true, true, false},
        {"forced: wide", 7, Kind::Plain, 0.25, {0.9, 0.1, 0.1}, {SP}, 10, {SP}, true, true, true},
        {"throw-in held", 20, Kind::Plain, 0.25, {0.41}, {IN}, 10, {IN}, true, true, false},
        {"throw-in grazes", 20, Kind::Plain, 0.25, {0.4, 0.1}, {IN}, 10, {IN}, true, true, true},
};

}  // namespace shot_testing
