/*
 * Constant data only. PopularityEvent finds a row of kPopularityRows by the exact roll value, then
 * plays its sound, shows its message and adds its rating steps. The Notice pairs and loose strings
 * serve the other incidents, which the incident code chooses by roll value.
 */
#pragma once
// The incidents' messages, titles and pictures: what the message box tells
// of each incident of a minute (match/incidents.cpp).

#include <optional>

#include "game/message_picture.h"
#include "game/sound_cue.h"

namespace quindaro::incident {

// Message-box pictures.
inline constexpr MessagePicture kRedCardLooksDown = MessagePicture::RedCardLooksDown;
// Shown when the player is fouled yet sent off (roll 2994), and for a second yellow at any roll
// except 2941, which uses kRedCardLooksDown.
inline constexpr MessagePicture kRedCardProtests = MessagePicture::RedCardProtest;
inline constexpr MessagePicture kYellowCard = MessagePicture::YellowCard;
// Shared by the hard foul, the injury and the lost ball at roll 2989.
inline constexpr MessagePicture kSetback = MessagePicture::TwoPlayers;
inline constexpr MessagePicture kTackle = MessagePicture::Tackle;
inline constexpr MessagePicture kInformation = MessagePicture::ThreePlayers;

// Shared by rows 2990 and 2989, which differ only in their picture.
inline constexpr const char* kLostBall =
    "Regateas a tres rivales en tu propio campo y luego pierdes el balón. El rival marca; el entrenador y la "
    "afición se enfadan.";

// x is the exact roll value. The rows cover 2988 to 2993, the roll table's popularity range, so
// every such roll finds one row. coach and fans are added to the record's ratings; opponentScores
// gives the opponent a goal.
struct PopularityRow {
    int x;
    // When empty, the incident plays no sound.
    std::optional<SoundCue> sound;
    const char* title;
    const char* text;
    MessagePicture picture;
    int coach, fans;  // rating steps
    bool opponentScores;
};

// Example: roll 2990 plays boos, shows the lost ball with kInformation, takes one step off both
// the coach and the fans, and adds a goal for the opponent.
inline constexpr PopularityRow kPopularityRows[] = {
    {2993, SoundCue::CrowdCheer, "Entrada limpia", "Haces una entrada limpia al rival en tu propia área. La afición te aplaude.", kTackle, 0, 1,
     false},
    {2992, SoundCue::CrowdCheer, "Luchador",
     "Pierdes el balón, pero no te rindes: te levantas y vas de nuevo a por él. La afición lo celebra "
     "contigo.",
     kTackle, 0, 1, false},
    {2991, std::nullopt, "Jugador de equipo", "Eres un gran jugador de equipo. El entrenador se da cuenta.", kTackle, 1, 0, false},
    {2990, SoundCue::CrowdBoos, "Pérdida de balón", kLostBall, kInformation, -1, -1, true},
    {2989, SoundCue::CrowdBoos, "Pérdida de balón", kLostBall, kSetback, -1, -1, true},
    {2988, SoundCue::CrowdBoos, "Indisciplina táctica",
     "Te pasas el partido metido en el área, aunque te tocaba jugar por la banda. El entrenador se enfada.", kInformation, -1, 0,
     false},
};

// The messages of the other incidents: text and title.
struct Notice {
    // Text comes before title, in the order TellIncident takes them.
    const char* text;
    const char* title;
};
inline constexpr Notice kHardFoul{"Te hacen una falta dura, pero te levantas. ¡Has tenido suerte!", "Falta dura"};
inline constexpr Notice kInjured{"Te has lesionado.", "Lesión"};
inline constexpr Notice kFouledButSentOff{
    "Te hacen una falta en el área, pero el árbitro cree que te has tirado y te saca la tarjeta roja.", "Simulación"};
inline constexpr Notice kDiveSentOff{"Te dejas caer en el área y el árbitro te saca la tarjeta roja por tirarte.",
                                     "Simulación"};
inline constexpr Notice kDivePenalty{"Te dejas caer en el área y el árbitro pita penalti.", "Simulación"};
// No title of its own: Card uses kProtestTitle for rolls up to 9, and kFoulTitle otherwise.
inline constexpr const char* kSecondYellow =
    "Ves la segunda amarilla y te expulsan. No podrás jugar el siguiente partido.";
inline constexpr const char* kYellowForProtest = "Te sacan la tarjeta amarilla por protestar.";
inline constexpr const char* kYellowForFoul = "Te sacan la tarjeta amarilla por cometer una falta.";
inline constexpr const char* kProtestTitle = "Protesta";
inline constexpr const char* kFoulTitle = "Falta";

}  // namespace quindaro::incident
