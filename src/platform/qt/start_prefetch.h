#pragma once
// What the first screen needs, made ready while the window and the game are
// being set up: its pictures decoded and the font list read, each on a
// thread of its own, so the first frame does not wait for them.

#include <QImage>
#include <QString>

#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform::qt {

class StartPrefetch {
public:
    // Starts decoding `files` of `programDir` and opening the font `family`;
    // the application object must exist.
    StartPrefetch(const std::filesystem::path& programDir, std::vector<std::string> files, const QString& family);
    ~StartPrefetch();  // waits for both threads
    StartPrefetch(const StartPrefetch&) = delete;
    StartPrefetch& operator=(const StartPrefetch&) = delete;

    // Waits for the pictures: those that could be read, by file name.
    std::vector<std::pair<std::string, QImage>> takePictures();

private:
    std::vector<std::pair<std::string, QImage>> pictures_;
    std::thread pictureThread_;
    std::thread fontThread_;
};

}  // namespace platform::qt
