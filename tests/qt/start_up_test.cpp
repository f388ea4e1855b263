// What the program readies before its first frame: pictures decoded beside
// the set-up draw exactly as the host's own loading would, and the sound
// effects come from their module only when a sound is played.

#include <QColor>
#include <QImage>
#include <QLibrary>

#include <filesystem>
#include <string>

#include "platform/qt/audio/sound_effects.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/start_prefetch.h"
#include "qt/host_probe.h"
#include "qt_fixture.h"
#include "support/source_paths.h"

namespace qt_tests {
namespace {

QImage shipped(const std::string& file)
{
    return QImage(QString::fromStdString((std::filesystem::path(testing_support::AssetsDir()) / file).string()));
}

TEST_F(QtHostTest, PicturesReadiedAtStartAreTheShippedOnesAndTheHostDrawsThem)
{
    platform::qt::StartPrefetch prefetch(testing_support::AssetsDir(), {"start.png", "no_such_picture.png", kPicture}, "Arial");
    const auto pictures = prefetch.takePictures();
    // a missing picture is left to the host, which draws nothing for it
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].first, "start.png");
    EXPECT_EQ(pictures[1].first, kPicture);
    for (const auto& [file, image] : pictures) {
        const QImage own = shipped(file);
        ASSERT_FALSE(own.isNull()) << file;
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), own.convertToFormat(QImage::Format_RGB32)) << file;
    }

    // The host draws the picture it was handed, not a second copy of its own.
    QImage marked = pictures[1].second.convertToFormat(QImage::Format_RGB32);
    marked.fill(QColor(0, 200, 0));
    host.adoptPicture(kPicture, marked);
    host.dispatch([this] { panel.Photo.setPicture(kPicture); });
    const QImage stage = HostProbe::stageWidget(host)->grab().toImage();
    EXPECT_EQ(stage.pixel(panel.Photo.left() + 55, panel.Photo.top() + 97), qRgb(0, 200, 0));
}

TEST_F(QtHostTest, SoundEffectsLoadFromTheirModuleOnlyWhenFound)
{
    // The module built beside the program offers its one entry.
    QLibrary module(testing_support::SoundModule());
    EXPECT_NE(module.resolve(platform::qt::kSoundEffectsEntry), nullptr) << module.errorString().toStdString();

    // A program with no module found: a sound is skipped, nothing fails.
    testing_support::TempDir bare;
    platform::qt::QtSound silent(bare.path());
    silent.play(std::filesystem::path(testing_support::AssetsDir()) / "no_such_sound.wav");
    silent.play(std::filesystem::path(testing_support::AssetsDir()) / "start.png");
}

}  // namespace
}  // namespace qt_tests
