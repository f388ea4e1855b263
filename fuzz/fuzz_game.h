#pragma once
// A game on the test host whose program folder is a scratch folder the
// fuzzers write their input into.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/game.h"
#include "support/test_host.h"

namespace fuzzing {

class FuzzGame {
public:
    FuzzGame();
    // A fresh game, not yet started, and the bytes as `file` in the
    // program folder.
    quindaro::Game& with(const std::string& file, const std::uint8_t* data, std::size_t size);

private:
    testing_support::TestPlatform platform_;
    std::unique_ptr<quindaro::Game> game_;
};

}  // namespace fuzzing
