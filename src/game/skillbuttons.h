// The rules that decide which of the eight skill buttons can be clicked, and the
// words and colours of the abilities screen that every subsystem shows.
#pragma once

#include "toolkit/control.h"

namespace mg {

class Game;
struct GameRecord;

// Which skill buttons can be clicked; shows or hides RUN; starts the monster's turn
// while waiting.
void RefreshSkillButtons(Game& g);

// Switches all eight skill buttons off.
void DisableSkillButtons(Game& g);

// True while a step of a fight's turn is still to come on one of the fight timers
// (the blow showing, the monster's turn, its hit showing, the hand-back).
bool FightTimerPending(Game& g);
// Stops all four fight timers: no step of the turn is left to come.
void StopFightTimers(Game& g);

// True while a fight is on: the player's turn, the monster's, or a step of the turn
// still to come on one of the fight timers.
bool FightUnderWay(Game& g);

// The backpack closed on the player's own turn in a fight: looking through it costs the
// turn, and the monster's turn begins. Walking stays shut; RUN goes away until the turn
// comes back.
void ForfeitTurnForBackpack(Game& g);

// The words of the skill levels 0 to 4 ("WUSS" ... "ASSKICKER!").
const char* SkillRankWord(int level);
// The abilities screen's words of the five skill levels of the record.
void ShowSkillRankWords(Game& g, const GameRecord& rec);
// The fore colour of a weapon mastery label.
tk::Color MasteryColor(int mastery);

}  // namespace mg
