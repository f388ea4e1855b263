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

# The platform's files a rule uses: texts and numbers, names, the services'
# plain calls and a held button's time. The screen model (the forms, the
# controls, their stacking and the queue that fires the controls' timers)
# is the screens'.
set(QUINDARO_RULE_PLATFORM_SOURCES
  platform/counts.cpp
  platform/hold.cpp
  platform/names.cpp
  platform/services.cpp
  platform/text.cpp)
foreach(file IN LISTS QUINDARO_RULE_PLATFORM_SOURCES)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/${file})
    message(FATAL_ERROR "cmake/rules.cmake lists ${file} among the rules' platform files, but it is not there")
  endif()
endforeach()

# Splits `sources` (absolute paths under src/) into the rules' library,
# `rules`: every rule (marked as one), the career's own files (game/) and
# the platform's files above; and the rest, `screens`: the screens, their
# frame, the top and the screen model, which link the rules.
function(quindaro_split_sources sources rules screens)
  set(rule_files "")
  set(screen_files "")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH file ${CMAKE_SOURCE_DIR}/src ${source})
    string(REGEX REPLACE "/.*" "" folder ${file})
    if(folder IN_LIST QUINDARO_RULE_FOLDERS AND NOT file IN_LIST QUINDARO_SCREEN_SOURCES
       AND NOT file IN_LIST QUINDARO_SCREEN_SIDE_SOURCES)
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS QUINDARO_RULE_SOURCE)
      list(APPEND rule_files ${source})
    elseif(folder STREQUAL "game" OR file IN_LIST QUINDARO_RULE_PLATFORM_SOURCES)
      list(APPEND rule_files ${source})
    else()
      list(APPEND screen_files ${source})
    endif()
  endforeach()
  set(${rules} ${rule_files} PARENT_SCOPE)
  set(${screens} ${screen_files} PARENT_SCOPE)
endfunction()
