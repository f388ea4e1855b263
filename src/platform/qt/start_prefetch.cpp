/*
 * Gets the first screen's pictures and font ready on two threads started in the constructor. One
 * thread decodes each listed file under programDir into pictures_, and the other loads the font
 * list and opens one face. takePictures joins the picture thread before handing pictures_ over, so
 * the list is only read once its writer has finished. The destructor joins whichever threads are
 * still joinable.
 */
#include "platform/qt/start_prefetch.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

namespace platform::qt {

StartPrefetch::StartPrefetch(const std::filesystem::path& programDir, std::vector<std::string> files,
                             const QString& family)
{
    // programDir is copied and files is moved into the thread, so the caller's arguments need not
    // outlive the constructor.
    pictureThread_ = std::thread([this, programDir, files = std::move(files)] {
        for (const auto& file : files) {
            QImage image(QString::fromStdString((programDir / file).string()));
            // Files that cannot be read are left out. Each kept picture is paired with its name as
            // given, not with the full path.
            if (!image.isNull()) pictures_.emplace_back(file, std::move(image));
        }
    });
    // The font list is read once for the whole program; the first text
    // drawn then only opens its face.
    fontThread_ = std::thread([family] {
        // The result is thrown away; the call is made only so the list gets loaded.
        QFontDatabase::families();
        QFont font(family);
        font.setPixelSize(16);
        // Measuring a sample word makes the face actually open, at the 16-pixel size.
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Quindaro"));
    });
}

StartPrefetch::~StartPrefetch()
{
    if (pictureThread_.joinable()) pictureThread_.join();
    if (fontThread_.joinable()) fontThread_.join();
}

std::vector<std::pair<std::string, QImage>> StartPrefetch::takePictures()
{
    if (pictureThread_.joinable()) pictureThread_.join();
    return std::exchange(pictures_, {});
}

}  // namespace platform::qt
