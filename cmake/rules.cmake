# The rules and the screens of the game's folders. A rule is compiled with
# QUINDARO_RULE_SOURCE, and then platform/form.h refuses to be included:
# a rule's file cannot name a screen, nor game/game.h, which holds them all.
# It takes the rules' context (game/rules.h) and returns what happened, and
# the screens above show it.
#
# Every .cpp of these folders is a rule, but for the screens' own files and
# the few others on the screens' side.
set(QUINDARO_RULE_FOLDERS career chance life match savegame season training week)

# The files of a screen: its class's members, which show the career and
# send what the player did to a rule.
set(QUINDARO_SCREEN_SOURCES
  career/career_record_screen.cpp
  career/fixture_list_screen.cpp
  career/national_team_screen.cpp
  career/season_screen.cpp
  chance/chance_screen.cpp
  life/casino_screen.cpp
  life/news_page_screen.cpp
  life/paid_actions_screen.cpp
  life/press_screen.cpp
  life/private_life_screen.cpp
  life/share_depot_screen.cpp
  life/tv_studio_screen.cpp
  match/between_periods_screen.cpp
  match/match_screen.cpp
  match/tournament_screen.cpp
  season/awards_screen.cpp
  season/inter_cup_screen.cpp
  season/national_tournament_screen.cpp
  season/season_break_screen.cpp
  season/title_screen.cpp
  training/career_score_screen.cpp
  training/shot_practice_screen.cpp
  training/training_screen.cpp)

# The files on the screens' side that are no screen's class: they open the
# dialogs and the message box, and show the screens anew after a rule.
set(QUINDARO_SCREEN_SIDE_SOURCES
  savegame/save_load.cpp)

# Marks every rule among `sources` (absolute paths under src/).
function(quindaro_mark_rule_sources sources)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH file ${CMAKE_SOURCE_DIR}/src ${source})
    string(REGEX REPLACE "/.*" "" folder ${file})
    if(folder IN_LIST QUINDARO_RULE_FOLDERS AND NOT file IN_LIST QUINDARO_SCREEN_SOURCES
       AND NOT file IN_LIST QUINDARO_SCREEN_SIDE_SOURCES)
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS QUINDARO_RULE_SOURCE)
    endif()
  endforeach()
endfunction()
