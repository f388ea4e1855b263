#pragma once
// The questions worded by the ratings, as the interview's rule puts them
// and the studio's screen shows them: 7 by the fans' rating, 11 by the
// national coach's; asking 11 or 14 raises the national coach's by one.

namespace interview_cases {

struct QuestionByRating {
    int question;
    const char* fabo;
    const char* nabo;
    const char* opening;  // the question starts with this
    const char* naboAfter;
};
inline constexpr const char* kFavourite = "Eres uno de los jugadores favoritos de los aficionados d";
inline constexpr const char* kUnknown = "Se dice que no eres muy popular entre los aficionados. ¿Es cierto?";
inline constexpr const char* kPraised = "El seleccionador habla muy bien de ti.";
inline constexpr const char* kIgnored = "El seleccionador no cuenta contigo.";
inline constexpr const char* kRumours = "Se dice que no tienes mucho interés en la selección. ¿Es cierto?";
inline constexpr const char* kForecast = "¿Cómo ves el futuro de la selección en los próximos años?";
inline constexpr QuestionByRating kQuestionsByRating[] = {
    {7, "5", "0", kFavourite, "0"},  {7, "4", "0", kUnknown, "0"},   {7, "6", "0", kFavourite, "0"},
    {11, "20", "5", kPraised, "6"},  {11, "20", "4", kIgnored, "5"}, {14, "20", "0", kRumours, "1"},
    {13, "20", "0", kForecast, "0"},
};

}  // namespace interview_cases
