#pragma once
// An injury or a suspension counted down by one match.

#include <string_view>

namespace quindaro {

class Game;

// When the player's health reads `status` ("lesionado" or "sancionado") he
// misses the coming match (Form2.aufg := status) and one week of it is over
// in both copies, Form5.verletzt(1) and Form2.ausf; at 0 weeks or below it
// is over: "sano", both copies 0. Returns whether it counted.
bool CountDownHealth(Game& g, std::string_view status);

}  // namespace quindaro
