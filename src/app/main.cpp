// Quindaro: a footballer's career, week by week.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QStandardPaths>

#include <chrono>

#include "game/game.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Quindaro");
    QCoreApplication::setOrganizationName("Quindaro");

    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Verdana", "DejaVu Sans");

    const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
    const QString userPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userPath);

    platform::qt::QtHost host(programDir);
    platform::SystemClock clock;
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    platform::SystemRandom random(clock, seed);
    platform::qt::QtSound sound;
    platform::qt::QtDisplay display(host);
    platform::qt::QtFileDialog fileDialog(host);
    const platform::Services services{clock,      random, sound, display, fileDialog, host, programDir,
                                      userPath.toStdString(), platform::qt::decimalSeparatorOf(QLocale::system())};

    quindaro::Game game(services);
    host.attach(game.stage());
    host.showWindow();
    host.dispatch([&] { game.begin(); });
    if (host.ended()) return 1;
    // The start-up benchmark: end as soon as the first screen is drawn.
    if (qEnvironmentVariableIsSet("QUINDARO_EXIT_AFTER_FIRST_FRAME")) host.afterFirstFrame([] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
