// Quindaro: a footballer's career, week by week.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <chrono>

#include "game/game.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Quindaro");
    QCoreApplication::setOrganizationName("Quindaro");

    // Standard buttons and file dialogs speak Spanish like the game.
    QTranslator qtSpanish;
    if (qtSpanish.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtSpanish);
    }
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
    return QApplication::exec();
}
