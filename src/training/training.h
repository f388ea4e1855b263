#pragma once
// The week's training as rules see it: the tables of the points, the run and
// the coach's verdict, and the state (Career::training) with the screen
// that shows it. Include this, not the training screen, to read or change
// the week's training.

#include <string_view>

#include "state/training.h"

namespace quindaro {

struct Career;
struct Rules;

// Condition points of a week by the fitness: the first row whose bound the
// fitness does not pass.
struct ConditionPointsRow {
    double fitnessUpTo;
    int points;
};
inline constexpr ConditionPointsRow ConditionPointsTable[] = {
    {20, 2}, {30, 3}, {40, 4}, {50, 5}, {70, 6}, {90, 7},
};
inline constexpr int kTopConditionPoints = 8;  // fitness above 90
int ConditionPoints(double fitness);

// The fitness factor k by the points spent 0..10; more than 10 points give
// -10. The run changes fitness by Int(r * k).
inline constexpr int FitnessChangeTable[11] = {10, 8, 6, 4, 2, 1, -1, -3, -4, -6, -8};
inline constexpr int kHardestFitnessChange = -10;
int FitnessFactor(int pointsSpent);

// The coach's verdict on the gain of a training run: the first row whose
// least gain is reached.
struct TrainingVerdictRow {
    int leastGain;
    int picture;  // of the training screen's coach pictures
    std::string_view comment;
    int coachRatingChange;
};
inline constexpr int kNoLeastGain = -32768;
inline constexpr TrainingVerdictRow TrainingVerdictTable[] = {
    {5, 3, "¡Así me gusta! ¡Gran entrenamiento!", +1},
    {3, 2, "Buen entrenamiento, ¡sigue así!", 0},
    {1, 4, "Mal entrenamiento, chaval.", 0},
    {kNoLeastGain, 1, "No puede ser. ¿De verdad quieres jugar en nuestro equipo?", -1},
};
const TrainingVerdictRow& TrainingVerdict(int gain);

inline constexpr std::string_view kAwaitingTraining = "¡A ver qué tal rindes en el entrenamiento!";

// The career's first week, once a career: the set-up's start skills become
// the skills, the week's points start from its fitness and the first-week
// bonus, and one run without points closes the week (its draws, the
// coach's verdict). A step of the career's start (StartCareer), and of a
// save made before it (CaptureCareer), whose file holds a begun week; a
// loaded career's week is the file's, begun, and nothing else starts it.
void StartTraining(Rules& r);

// The week's training as it stands.
TrainingState& Training(Career& c);

// The spin buttons' maxima when the screen shows the training: as they
// stand, 5 each for a new week, or from the allotment (SpinMaxima).
enum class SpinRange { Kept, Fresh, Counted };

// The week's training closed: no run, no allotment (an injury).
void CloseTraining(Career& c);

// What the player does on the training screen: points allotted to a
// trainable skill 0..4, and the allotment counted (CountAllotment); the
// answer to «¿Te tiras en el área?».
void AllotPoints(TrainingState& t, int skill, int points);
void AnswerDive(TrainingState& t, bool dives);
// The allotment counted: what the run trains by, the points still free;
// any point left opens every allotment again.
void CountAllotment(TrainingState& t);
// The week's points fell below the allotment: the allotments are lowered,
// last skill first, until they fit, and counted again.
void FitAllotment(TrainingState& t);
// Every point of the week is allotted.
bool AllPointsSpent(const TrainingState& t);
// The week's training run: each skill's gain drawn from its points, the
// fitness moved by the points spent, the coach's verdict and its effect on
// his rating. The trained values wait for the week's match.
void RunTraining(Rules& r);

// A trained value moved by `by` (a gain or a loss that the week's match,
// which makes the trained values the skills, must not undo).
void AddToTrained(Career& c, Skill s, long long by);

}  // namespace quindaro
