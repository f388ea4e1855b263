#pragma once
// Pictures to look at: with QUINDARO_SHOTS set to a folder, a test saves
// what the stage shows there under a name; without it, nothing is written.

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/qt_host.h"
#include "qt/host_probe.h"

inline void SaveShot(const QImage& image, const std::string& name)
{
    if (const char* shots = std::getenv("QUINDARO_SHOTS")) {
        image.save(QString::fromStdString((std::filesystem::path(shots) / name).string()));
    }
}

// The stage as the model stands now; grabbed only when it is wanted.
inline void SaveShot(platform::qt::QtHost& host, const std::string& name)
{
    if (std::getenv("QUINDARO_SHOTS") == nullptr) return;
    host.dispatch([] {});
    SaveShot(HostProbe::stageWidget(host)->grab().toImage(), name);
}
