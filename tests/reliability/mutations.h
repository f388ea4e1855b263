#pragma once
// Damaged copies of a good file, drawn from a seed: cut short, lines
// replaced, doubled or dropped, bytes flipped.

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace reliability {

inline std::string mutate(std::string bytes, std::mt19937_64& rng)
{
    auto lineStart = [&](std::size_t at) {
        const auto nl = bytes.rfind('\n', at);
        return nl == std::string::npos ? std::size_t{0} : nl + 1;
    };
    const auto pick = [&](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(rng() % n); };
    switch (rng() % 7) {
    case 0:  // cut short anywhere
        bytes.resize(pick(bytes.size() + 1));
        break;
    case 1: {  // one line replaced by junk
        const std::string junk[] = {"", "-", "siete", "99999999", "-40000", "1e308", "nan", "\t", "0x1F",
                                    std::string(300, 'x')};
        const auto from = lineStart(pick(bytes.size()));
        auto to = bytes.find('\n', from);
        if (to == std::string::npos) to = bytes.size();
        if (to > from && bytes[to - 1] == '\r') --to;
        bytes.replace(from, to - from, junk[pick(std::size(junk))]);
        break;
    }
    case 2: {  // a line doubled
        const auto from = lineStart(pick(bytes.size()));
        auto to = bytes.find('\n', from);
        to = to == std::string::npos ? bytes.size() : to + 1;
        bytes.insert(from, bytes.substr(from, to - from));
        break;
    }
    case 3: {  // a line dropped
        const auto from = lineStart(pick(bytes.size()));
        auto to = bytes.find('\n', from);
        to = to == std::string::npos ? bytes.size() : to + 1;
        bytes.erase(from, to - from);
        break;
    }
    case 4:  // bytes flipped
        for (int k = 0; k < 6 && !bytes.empty(); ++k) bytes[pick(bytes.size())] = static_cast<char>(rng() % 256);
        break;
    case 5:  // line ends changed
        for (auto& c : bytes) {
            if (c == '\r' && rng() % 2 == 0) c = '\n';
        }
        break;
    default:  // nothing left
        bytes.clear();
        break;
    }
    return bytes;
}

}  // namespace reliability
