#pragma once
// Every picture the game ships, with its pixel size. Screens place their
// pictures from this table and the asset test checks the PNG files against it.

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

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

// match screen: background, the same without the score boxes for a week
// without a match, and the cheerleader whose mood follows the score,
// Image1..Image7 (180 high)
inline constexpr PictureSpec kMatchBack{"form2.png", 1024, 768};
inline constexpr PictureSpec kMatchBackNoMatch{"form2_nomatch.png", 1024, 768};
// its panels, each an area with 8 pixels around it for the shadow, drawn
// only while something stands on them: the line-up status, the chance lines
// and the buttons
inline constexpr PictureSpec kMatchRoundPanel{"form2_round.png", 130, 38};
inline constexpr PictureSpec kMatchStatusPanel{"form2_status.png", 440, 56};
inline constexpr PictureSpec kMatchChancePanel{"form2_chance.png", 520, 100};
inline constexpr PictureSpec kMatchButtonPanel{"form2_buttons.png", 520, 90};
inline constexpr PictureSpec kMoodPictures[7] = {
    {"form2_mood1.png", 118, 180}, {"form2_mood2.png", 104, 180}, {"form2_mood3.png", 92, 180},
    {"form2_mood4.png", 200, 180}, {"form2_mood5.png", 163, 180}, {"form2_mood6.png", 150, 180},
    {"form2_mood7.png", 251, 180},
};
// between-periods screen: full-screen background with a card in the middle
inline constexpr PictureSpec kBreakBack{"hz.png", 1024, 768};
// its message's panel, 2 pixels around the area for the edge, drawn only
// while there is a message
inline constexpr PictureSpec kBreakMessagePanel{"hz_message.png", 408, 144};

// backgrounds of the framed screens with the header strip and navigation bar
inline constexpr PictureSpec kTrainingBack{"form1.png", 1024, 768};
inline constexpr PictureSpec kPrivateBack{"form5.png", 1024, 768};
// the stripes under the private card's rows, drawn only under a row that
// holds something
inline constexpr PictureSpec kPrivateRowDark{"form5_row_dark.png", 226, 26};
inline constexpr PictureSpec kPrivateRowLight{"form5_row_light.png", 226, 26};
inline constexpr PictureSpec kScoreBack{"form6.png", 1024, 768};
inline constexpr PictureSpec kPressBack{"form7.png", 1024, 768};
inline constexpr PictureSpec kNewsBack{"erg.png", 1024, 768};
inline constexpr PictureSpec kNationalBack{"national.png", 1024, 768};

// full-screen backgrounds without the navigation bar, with calm panels
// where each screen writes
inline constexpr PictureSpec kChanceBack{"action.png", 1024, 768};
// its panels, 8 pixels around the area for the shadow, drawn only while
// something stands on them: the answers and the texts of the chance
inline constexpr PictureSpec kChoicePanel{"action_choice.png", 476, 74};
inline constexpr PictureSpec kChanceTextsPanel{"action_texts.png", 636, 290};
inline constexpr PictureSpec kSeasonBreakBack{"saison.png", 1024, 768};
inline constexpr PictureSpec kTitleBack{"titel.png", 1024, 768};
inline constexpr PictureSpec kAwardsBack{"form8.png", 1024, 768};
// title screen: the ten league countries' flags in league-country order, the
// marks beside promoted and relegated clubs; awards screen: the award
inline constexpr PictureSpec kLeagueFlags[10] = {
    {"titel_flag0.png", 44, 30}, {"titel_flag1.png", 44, 30}, {"titel_flag2.png", 44, 30},
    {"titel_flag3.png", 44, 30}, {"titel_flag4.png", 44, 30}, {"titel_flag5.png", 44, 30},
    {"titel_flag6.png", 44, 30}, {"titel_flag7.png", 44, 30}, {"titel_flag8.png", 44, 30},
    {"titel_flag9.png", 44, 30},
};
inline constexpr PictureSpec kPromotedMark{"titel_up.png", 16, 16};
inline constexpr PictureSpec kRelegatedMark{"titel_down.png", 16, 16};
inline constexpr PictureSpec kAward{"form8_award.png", 220, 220};
inline constexpr PictureSpec kCasinoBack{"frmcasino.png", 1024, 768};
inline constexpr PictureSpec kShotPracticeBack{"tor.png", 1024, 768};
inline constexpr PictureSpec kShotTarget{"tor_target.png", 96, 96};
inline constexpr PictureSpec kDepotBack{"depot.png", 1024, 768};
inline constexpr PictureSpec kStudioBack{"ferns.png", 1024, 768};
// the journalist in the studio's frame
inline constexpr PictureSpec kJournalist{"ferns_journalist.png", 260, 360};
// the lit frame the journalist stands in
inline constexpr PictureSpec kGuestFrame{"ferns_frame.png", 296, 396};
inline constexpr PictureSpec kPaidActionsBack{"geldpunkt.png", 1024, 768};
// national tournament and international club cup share the board
inline constexpr PictureSpec kTournamentBack{"wm.png", 1024, 768};
// the club cup's own board, with the training line, and the newspaper's picture
inline constexpr PictureSpec kInterCupBack{"uicup.png", 1024, 768};
inline constexpr PictureSpec kInterCupPicture{"uicup_news.png", 120, 96};
inline constexpr PictureSpec kInterCupTrainingPanel{"uicup_training.png", 1008, 108};

// chance screen: the power bar and its frame, the keeper at rest, catching
// the ball at each group of goal zones and holding it, the goal, the miss,
// and the pointer over the goal zones
inline constexpr PictureSpec kBarFrame{"action_barframe.png", 417, 18};
inline constexpr PictureSpec kBar{"action_bar.png", 417, 18};
inline constexpr PictureSpec kKeeperRest{"action_keeper.png", 51, 143};
inline constexpr PictureSpec kKeeperTopLeft{"action_zone01.png", 61, 145};
inline constexpr PictureSpec kKeeperLowLeft{"action_zone2.png", 155, 66};
inline constexpr PictureSpec kKeeperUpLeft{"action_zone34.png", 104, 167};
inline constexpr PictureSpec kKeeperFeetLeft{"action_zone5.png", 60, 80};
inline constexpr PictureSpec kKeeperUpRight{"action_zone67.png", 104, 167};
inline constexpr PictureSpec kKeeperFeetRight{"action_zone8.png", 60, 80};
inline constexpr PictureSpec kKeeperTopRight{"action_zone9.png", 104, 167};
inline constexpr PictureSpec kKeeperMidRight{"action_zone10.png", 65, 140};
inline constexpr PictureSpec kKeeperLowRight{"action_zone11.png", 155, 66};
inline constexpr PictureSpec kGoal{"action_goal.png", 151, 98};
inline constexpr PictureSpec kMiss{"action_miss.png", 35, 100};
inline constexpr PictureSpec kKeeperHolds{"action_holds.png", 103, 145};
inline constexpr PictureSpec kZoneCursor{"action_cursor.png", 32, 32};
// chance screen: the scene beside the texts, the wall of a free kick, the
// bicycle kick under a high ball, the run down the wing
inline constexpr PictureSpec kSceneWall{"action_wall.png", 316, 226};
inline constexpr PictureSpec kSceneBicycleKick{"action_bicycle.png", 316, 226};
inline constexpr PictureSpec kSceneWing{"action_wing.png", 316, 226};

// national team: the coach's attitude, kCoachAttitude[k - 1] is picture k,
// 1 angry .. 5 delighted
inline constexpr PictureSpec kCoachAttitude[5] = {
    {"national_coach1.png", 120, 120}, {"national_coach2.png", 120, 120}, {"national_coach3.png", 120, 120},
    {"national_coach4.png", 120, 120}, {"national_coach5.png", 120, 120},
};
// training: the club coach's verdict, kTrainingCoach[k - 1] is picture k:
// 1 clutching his head, 2 pleased with a clipboard, 3 cheering, 4 shrugging
inline constexpr PictureSpec kTrainingCoach[4] = {
    {"form1_coach1.png", 120, 120}, {"form1_coach2.png", 120, 120},
    {"form1_coach3.png", 120, 120}, {"form1_coach4.png", 120, 120},
};
// private life: kLifePictures[k - 1] is picture k: 1 house, 2 town houses,
// 3 villa, 4 castle, 5 small car, 6 family car, 7 sports car, 8 plane,
// 9 baby, 10..16 the partner from angry to happiest, 17 blank (one pixel),
// 18 watch, 19 jewels
inline constexpr PictureSpec kLifePictures[19] = {
    {"form5_01.png", 160, 160}, {"form5_02.png", 160, 160}, {"form5_03.png", 160, 160}, {"form5_04.png", 160, 160},
    {"form5_05.png", 160, 160}, {"form5_06.png", 160, 160}, {"form5_07.png", 160, 160}, {"form5_08.png", 160, 160},
    {"form5_09.png", 160, 160}, {"form5_10.png", 160, 160}, {"form5_11.png", 160, 160}, {"form5_12.png", 160, 160},
    {"form5_13.png", 160, 160}, {"form5_14.png", 160, 160}, {"form5_15.png", 160, 160}, {"form5_16.png", 160, 160},
    {"form5_17.png", 1, 1},     {"form5_18.png", 160, 160}, {"form5_19.png", 160, 160},
};
// share depot: one small picture per share (web, real estate, finance, cars)
inline constexpr PictureSpec kSharePictures[4] = {
    {"depot_share1.png", 48, 48}, {"depot_share2.png", 48, 48}, {"depot_share3.png", 48, 48}, {"depot_share4.png", 48, 48},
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
    pic::kMatchBack,       pic::kMatchBackNoMatch, pic::kMatchRoundPanel, pic::kMatchStatusPanel, pic::kMatchChancePanel,
    pic::kMatchButtonPanel, pic::kMoodPictures[0], pic::kMoodPictures[1],
    pic::kMoodPictures[2], pic::kMoodPictures[3], pic::kMoodPictures[4],
    pic::kMoodPictures[5], pic::kMoodPictures[6], pic::kBreakBack,     pic::kBreakMessagePanel,
    pic::kTrainingBack,    pic::kPrivateBack,     pic::kPrivateRowDark,  pic::kPrivateRowLight, pic::kScoreBack,
    pic::kPressBack,       pic::kNewsBack,        pic::kNationalBack,
    pic::kCoachAttitude[0], pic::kCoachAttitude[1], pic::kCoachAttitude[2],
    pic::kCoachAttitude[3], pic::kCoachAttitude[4],
    pic::kLifePictures[0],  pic::kLifePictures[1],  pic::kLifePictures[2],  pic::kLifePictures[3],
    pic::kLifePictures[4],  pic::kLifePictures[5],  pic::kLifePictures[6],  pic::kLifePictures[7],
    pic::kLifePictures[8],  pic::kLifePictures[9],  pic::kLifePictures[10], pic::kLifePictures[11],
    pic::kLifePictures[12], pic::kLifePictures[13], pic::kLifePictures[14], pic::kLifePictures[15],
    pic::kLifePictures[16], pic::kLifePictures[17], pic::kLifePictures[18],
    pic::kSharePictures[0], pic::kSharePictures[1], pic::kSharePictures[2], pic::kSharePictures[3],
    pic::kChanceBack,       pic::kChoicePanel,      pic::kChanceTextsPanel, pic::kSeasonBreakBack,  pic::kTitleBack,        pic::kAwardsBack,
    pic::kCasinoBack,       pic::kShotPracticeBack, pic::kShotTarget, pic::kDepotBack,        pic::kStudioBack,
    pic::kJournalist,       pic::kGuestFrame,       pic::kPaidActionsBack,  pic::kTournamentBack,
    pic::kBarFrame,         pic::kBar,              pic::kKeeperRest,       pic::kKeeperTopLeft,
    pic::kKeeperLowLeft,    pic::kKeeperUpLeft,     pic::kKeeperFeetLeft,   pic::kKeeperUpRight,
    pic::kKeeperFeetRight,  pic::kKeeperTopRight,   pic::kKeeperMidRight,   pic::kKeeperLowRight,
    pic::kGoal,             pic::kMiss,             pic::kKeeperHolds,      pic::kZoneCursor,
    pic::kSceneWall,        pic::kSceneBicycleKick, pic::kSceneWing,
    pic::kTrainingCoach[0], pic::kTrainingCoach[1], pic::kTrainingCoach[2], pic::kTrainingCoach[3],
    pic::kLeagueFlags[0], pic::kLeagueFlags[1], pic::kLeagueFlags[2], pic::kLeagueFlags[3], pic::kLeagueFlags[4],
    pic::kLeagueFlags[5], pic::kLeagueFlags[6], pic::kLeagueFlags[7], pic::kLeagueFlags[8], pic::kLeagueFlags[9],
    pic::kPromotedMark, pic::kRelegatedMark, pic::kAward, pic::kInterCupBack, pic::kInterCupPicture,
    pic::kInterCupTrainingPanel,
};

inline std::span<const PictureSpec> allPictures() { return kAllPictures; }

}  // namespace quindaro
