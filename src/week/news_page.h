#pragma once
// The weekly news page: the week's report and the private, sport and
// finance news.

#include "frame/screen_frame.h"

namespace quindaro {

class NewsPage : public FramedScreen {
public:
    explicit NewsPage(Game& g);

    platform::ControlArray<platform::Label> Label2;  // magazine title, section captions
    platform::Label ueber;   // headline
    platform::Label spa;     // first lead line
    platform::Label spaz;    // second lead line
    platform::Label frau;    // marriage candidate, or "Nada ocurre"
    platform::Label priv;    // private news
    platform::Label sportl;  // sports news
    platform::Label fin;     // finance news
    platform::CommandButton Command1;  // "Contrayendo matrimonio"

protected:
    void design() override;
    void Form_Activate() override;
};

}  // namespace quindaro
