// Fights: the monster record, encounters, running away, the player's action and the
// timers that hand the turn between the player and the monster.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/record.h"
#include "toolkit/dice.h"
#include "toolkit/files.h"

namespace mg {

class Game;

// The monster being fought (or the last one fought), kept in "MFILE" as one line of
// twelve values. The picture is a plain text; the others keep the kind the file gives.
struct MonsterRecord {
    RecordValue name, hp, hit, power, armor, evade, resist, exp, gold, attack;
    std::string picture;
    RecordValue roar;
    bool operator==(const MonsterRecord&) const = default;
};

inline constexpr const char* kMonsterFile = "MFILE";

// "MFILE" in the program directory. Reading fails for a missing file or a line that is
// short or malformed; writing replaces the file whole or leaves it as it was.
bool ReadMonsterRecord(Game& g, MonsterRecord& out);
bool WriteMonsterRecord(Game& g, const MonsterRecord& m);
// The monster file as it would be written, for a write of it together with the record.
tk::FileWrite MonsterFileWrite(Game& g, const MonsterRecord& m);
// The refusal when "MFILE" cannot be read or written: a sentence and "badmove3.wav".
void RefuseMonsterFile(Game& g);
// Said below the blow's words while the end of the blow waits for "MFILE" to be read
// again; the blow itself is written and counted.
inline constexpr std::string_view kBlowWaitsForMonsterFile =
    "\r\nThe monster's file cannot be used: the fight waits for it.";
// Reads the game record and the monster of the fight; on failure the refusal is in
// lblWORDS and false comes back.
bool ReadFight(Game& g, GameRecord& rec, MonsterRecord& m);

// The monster of a MonsterNumber (1 to 26, 97 to 100) as the encounter first writes it.
MonsterRecord MonsterOfNumber(int number);
// The name of every monster a fight can bring, the Zombie a Skeleton can rise as included.
std::vector<std::string_view> MonsterNames();

// What became of an encounter: a fight began; nothing happened (the room of a boss
// already beaten); or a file could not be read or written and the click was refused
// with a sentence in lblWORDS.
enum class Encounter { Started, Quiet, Refused };

// Starts a fight with the monster of the room the player stands in.
Encounter StartEncounter(Game& g);

// The RUN button: an escape roll against EvadePercent and Level; bosses cannot be fled.
void RunAway(Game& g);

// Whole-number division rounding toward minus infinity, as Int() does.
long long FloorDiv(long long a, long long b);
// Int(Rnd x n + 1) for any whole n: a roll of 1 to n, 1 for 0, and 1 - n .. 0 for a
// negative n. One roll is drawn in every case.
long long RollUpTo(tk::Dice& dice, long long n);

// The handlers of the skill buttons and of the fight timers.
void lblSKILL_Click(Game& g, int index);
void tmrDAMAGE_Timer(Game& g);
void tmrENEMY_Timer(Game& g);
void tmrPLAYERHIT_Timer(Game& g);
// The player's hit picture over the portrait, for the moment tmrPLAYERHIT lasts.
void ShowPlayerHit(Game& g, const GameRecord& rec);
void tmrSTALL_Timer(Game& g);

}  // namespace mg
