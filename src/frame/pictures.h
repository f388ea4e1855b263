#pragma once
// Every picture the game ships, with its pixel size. Screens place their
// pictures from this table and the asset test checks the PNG files against it.

#include <span>
#include <string_view>

namespace quindaro {

struct PictureSpec {
    std::string_view file;  // file name in the program folder
    int width;
    int height;
};

namespace pic {
// start-up screen
inline constexpr PictureSpec kSplash{"start.png", 1024, 768};
inline constexpr PictureSpec kLogo{"start_logo.png", 128, 128};

// message box
inline constexpr PictureSpec kMessageBack{"form17.png", 888, 260};
inline constexpr PictureSpec kMessageIcons[9] = {
    {"form17_1.png", 110, 194}, {"form17_2.png", 148, 194}, {"form17_3.png", 110, 194},
    {"form17_4.png", 104, 194}, {"form17_5.png", 131, 194}, {"form17_6.png", 193, 194},
    {"form17_7.png", 181, 194}, {"form17_8.png", 167, 194}, {"form17_9.png", 100, 194},
};
}  // namespace pic

// All pictures above, for the asset checks.
inline constexpr PictureSpec kAllPictures[] = {
    pic::kSplash,          pic::kLogo,            pic::kMessageBack,
    pic::kMessageIcons[0], pic::kMessageIcons[1], pic::kMessageIcons[2],
    pic::kMessageIcons[3], pic::kMessageIcons[4], pic::kMessageIcons[5],
    pic::kMessageIcons[6], pic::kMessageIcons[7], pic::kMessageIcons[8],
};

inline std::span<const PictureSpec> allPictures() { return kAllPictures; }

}  // namespace quindaro
