// Quindaro: a footballer's career, week by week.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

#include <chrono>

#include "frame/pictures.h"
#include "game/game.h"
#include "platform/qt/data_folder.h"
#include "platform/qt/first_frame.h"
#include "platform/qt/map_requests.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/start_prefetch.h"
#include "top/data_files.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Every window shown reaches the screen, even while a window manager starts.
    platform::qt::MapRequests mapRequests;
    QCoreApplication::setApplicationName("Quindaro");
    QCoreApplication::setOrganizationName("Quindaro");

    QGuiApplication::setDesktopFileName("io.github.quindaro.Quindaro");

    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Verdana", "DejaVu Sans");

    // Without its data the game does not start: one message, nothing written.
    const std::filesystem::path dataDir =
        platform::qt::dataFolder(QCoreApplication::applicationDirPath().toStdString(), quindaro::requiredDataFiles());
    if (const auto missing = quindaro::missingDataFiles(dataDir); !missing.empty()) {
        platform::qt::reportStartError(quindaro::missingDataMessage(dataDir, missing));
        return 1;
    }
    // The first screen's pictures and fonts are made ready while the window
    // and the game are set up.
    platform::qt::StartPrefetch prefetch(
        dataDir, {std::string(quindaro::pic::kSplash.file), std::string(quindaro::pic::kLogo.file)}, "Arial");
    const QString userPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userPath);

    platform::qt::QtHost host(dataDir);
    platform::SystemClock clock;
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    platform::SystemRandom random(clock, seed);
    platform::qt::QtSound sound(QCoreApplication::applicationDirPath().toStdString());
    platform::qt::QtDisplay display(host);
    platform::qt::QtFileDialog fileDialog(host);
    platform::SystemFileCalls files;
    const platform::Services services{clock,      random, sound, display, fileDialog, host, dataDir,
                                      userPath.toStdString(), platform::qt::decimalSeparatorOf(QLocale::system()),
                                      files};

    quindaro::Game game(services);
    host.attach(game.stage());
    host.showWindow();
    host.dispatch([&] { game.begin(); });
    // Pictures are first needed when the stage is painted.
    for (auto& [file, image] : prefetch.takePictures()) host.adoptPicture(file, std::move(image));
    if (host.ended()) return 1;
    // The start-up benchmark: report the first drawn screen and end.
    if (platform::qt::firstFrameWatched()) {
        host.afterFirstFrame([] { QCoreApplication::exit(platform::qt::reportFirstFrame() ? 0 : 1); });
    }
    return QApplication::exec();
}
