/*
 * Plays sounds through Qt one at a time: each file's QSoundEffect is built on its first play and
 * kept, keyed by path, and starting any sound stops the previous one. The exported factory returns
 * null when no audio output exists.
 */
#include "platform/qt/audio/sound_effects.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>
#include <string>

namespace platform::qt {
namespace {

class QtSoundEffects : public SoundEffects {
public:
    void play(const std::filesystem::path& file) override
    {
        if (playing_) playing_->stop();  // a new sound cuts the old one
        // Keying by path string lets a repeated file reuse its loaded effect.
        auto& effect = effects_[file.string()];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        }
        playing_ = effect.get();
        effect->play();
    }

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    // Points into effects_, which never erases entries, so it stays valid.
    QSoundEffect* playing_ = nullptr;
};

}  // namespace
}  // namespace platform::qt

extern "C" __attribute__((visibility("default"))) platform::qt::SoundEffects* quindaro_sound_effects()
{
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    return new platform::qt::QtSoundEffects;
}
