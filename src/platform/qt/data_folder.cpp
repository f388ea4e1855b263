/*
 * Finds the data and module folders relative to the program's folder, and reports faults before
 * the window opens. The data folder is the program's own when it holds any listed file, else the
 * configured data path. The error goes to standard error and, on a platform with a screen, to a
 * message box.
 */
#include "platform/qt/data_folder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <system_error>

#include "platform/qt/qt_services.h"

namespace platform::qt {

std::filesystem::path dataFolder(const std::filesystem::path& programDir, const std::vector<std::string>& dataFiles)
{
    for (const auto& file : dataFiles) {
        std::error_code ec;
        // The error_code overload does not throw: an unreadable path just counts as absent.
        if (std::filesystem::is_regular_file(programDir / file, ec)) return programDir;
    }
    // An empty `dataFiles` always lands here; lexical normalising folds ".." without touching the
    // disk.
    return (programDir / QUINDARO_DATA_FROM_PROGRAM).lexically_normal();
}

std::vector<std::filesystem::path> moduleFolders(const std::filesystem::path& programDir)
{
    return {programDir, (programDir / QUINDARO_MODULES_FROM_PROGRAM).lexically_normal()};
}

void reportStartError(const std::string& message)
{
    // on the standard error under the program's own name, as commands do
    const std::string program = std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()).filename();
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
    // Flushed before any box opens, so the text is out while the box waits.
    std::fflush(stderr);
    const QString platform = QGuiApplication::platformName();
    // These platforms have no screen to show a box on.
    if (platform == "offscreen" || platform == "minimal") return;
    useSpanishStandardTexts();
    QMessageBox::critical(nullptr, "Quindaro", QString::fromStdString(message));
}

}  // namespace platform::qt
