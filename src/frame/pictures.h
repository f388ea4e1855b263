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

// career set-up screen: background with the painted nation and league flags
inline constexpr PictureSpec kSetupBack{"formstart.png", 1024, 768};
// flag pictures of the set-up screen's image list: kFlags[k - 1] is picture k,
// the flag of nation number k; picture 6 belongs to no nation
inline constexpr PictureSpec kFlags[13] = {
    {"flag01.png", 40, 30}, {"flag02.png", 40, 30}, {"flag03.png", 40, 30}, {"flag04.png", 40, 30},
    {"flag05.png", 40, 30}, {"flag06.png", 40, 30}, {"flag07.png", 40, 30}, {"flag08.png", 40, 30},
    {"flag09.png", 40, 30}, {"flag10.png", 40, 30}, {"flag11.png", 40, 30}, {"flag12.png", 40, 30},
    {"flag13.png", 40, 30},
};

// main window: background with title and navigation bar, wait-time arrows
inline constexpr PictureSpec kMainBack{"form10.png", 1024, 768};
inline constexpr PictureSpec kArrowUp{"form10_up.png", 20, 20};
inline constexpr PictureSpec kArrowDown{"form10_down.png", 20, 20};
// the navigation bar shared by the framed screens, drawn at 0, 94
inline constexpr PictureSpec kNavBar{"navbar.png", 1024, 60};

// season screen, career record, fixture list
inline constexpr PictureSpec kSeasonBack{"form3.png", 1024, 768};
inline constexpr PictureSpec kCareerBack{"form4.png", 1024, 768};
inline constexpr PictureSpec kFixturesBack{"form11.png", 1024, 768};

// match screen: background and the cheerleader whose mood follows the score,
// Image1..Image7 (180 high)
inline constexpr PictureSpec kMatchBack{"form2.png", 1024, 768};
inline constexpr PictureSpec kMoodPictures[7] = {
    {"form2_mood1.png", 118, 180}, {"form2_mood2.png", 104, 180}, {"form2_mood3.png", 92, 180},
    {"form2_mood4.png", 200, 180}, {"form2_mood5.png", 163, 180}, {"form2_mood6.png", 150, 180},
    {"form2_mood7.png", 251, 180},
};
}  // namespace pic

// All pictures above, for the asset checks.
inline constexpr PictureSpec kAllPictures[] = {
    pic::kSplash,          pic::kLogo,            pic::kMessageBack,
    pic::kMessageIcons[0], pic::kMessageIcons[1], pic::kMessageIcons[2],
    pic::kMessageIcons[3], pic::kMessageIcons[4], pic::kMessageIcons[5],
    pic::kMessageIcons[6], pic::kMessageIcons[7], pic::kMessageIcons[8],
    pic::kSetupBack,       pic::kFlags[0],        pic::kFlags[1],
    pic::kFlags[2],        pic::kFlags[3],        pic::kFlags[4],
    pic::kFlags[5],        pic::kFlags[6],        pic::kFlags[7],
    pic::kFlags[8],        pic::kFlags[9],        pic::kFlags[10],
    pic::kFlags[11],       pic::kFlags[12],       pic::kMainBack,
    pic::kArrowUp,         pic::kArrowDown,       pic::kNavBar,
    pic::kSeasonBack,      pic::kCareerBack,      pic::kFixturesBack,
};

inline std::span<const PictureSpec> allPictures() { return kAllPictures; }

}  // namespace quindaro
