// Fights as far as the command bar needs them: a monster comes, the turns pass
// between the player and the monster, and the player can run away.
#include "combat/combat.h"

#include <algorithm>
#include <vector>

#include "game/game.h"
#include "game/skillbuttons.h"
#include "toolkit/files.h"
#include "toolkit/text.h"

namespace mg {
namespace {

struct MonsterRow {
    int number;
    const char* name;
    int hp, hit, power, armor, evade, resist, exp, gold;
    const char* attack;
    const char* picture;
    const char* roar;
};

constexpr MonsterRow kMonsters[] = {
    {1, "Bat", 4, 60, 4, 0, 10, 2, 3, 2, "Bite", "Bat", "LITTLE"},
    {2, "Goblin", 10, 61, 6, 0, 2, 6, 5, 9, "Slash", "Goblin", "LITTLE"},
    {3, "Skeleton", 12, 65, 8, 0, 4, 14, 8, 5, "Crush", "Skeleton", "MOAN"},
    {4, "Shell Monster", 7, 64, 9, 1, 1, 20, 7, 6, "Bite", "ShellMonster", "LITTLE"},
    {5, "Ant Warrior", 16, 60, 9, 0, 8, 10, 10, 8, "Slash", "GiantAnt", "LITTLE"},
    {6, "Ogre Ant", 32, 70, 13, 1, 16, 15, 22, 17, "Crush", "Antman", "MOAN"},
    {7, "Skeleton Mage", 24, 69, 11, 0, 11, 24, 16, 11, "Punch", "Skeletonmage", "MOAN"},
    {8, "Ogre", 40, 85, 18, 2, 5, 2, 22, 25, "Slash", "Ogre", "MOAN"},
    {9, "Mangy Dog", 17, 60, 12, 0, 10, 6, 14, 10, "Bite", "MangyDog", "LITTLE"},
    {10, "Crooked Guard", 52, 90, 20, 4, 10, 0, 35, 36, "Crush", "Evilguard", "MAN"},
    {11, "Wizard", 40, 60, 16, 3, 10, 30, 46, 50, "Whack", "Wizard", "MAN"},
    {12, "Baby Spider", 20, 60, 10, 0, 13, 0, 10, 1, "Bite", "Babyspider", "LITTLE"},
    {13, "Giant Spider", 80, 90, 23, 5, 20, 0, 75, 100, "Bite", "Spider", "LITTLE"},
    {14, "Wasp Man", 110, 90, 26, 4, 32, 30, 122, 78, "Slash", "Waspman", "MOAN"},
    {15, "Knight", 290, 86, 32, 8, 10, 14, 307, 262, "Slash", "Knight", "MAN"},
    {16, "Cellar Newt", 6, 45, 3, 0, 3, 0, 2, 1, "Bite", "Cellarnewt", "LITTLE"},
    {17, "Fire Bat", 80, 90, 29, 3, 38, 18, 115, 55, "Bite", "Firebat", "LITTLE"},
    {18, "Fire Newt", 100, 88, 33, 5, 16, 22, 109, 61, "Bite", "Firenewt", "LITTLE"},
    {19, "Fire Ogre", 140, 110, 35, 8, 13, 30, 150, 90, "Slash", "FireOgre", "MOAN"},
    {20, "Wyvern", 160, 95, 44, 6, 19, 33, 178, 244, "Bite", "Wyvern", "DRAGON"},
    {21, "Ninja", 150, 130, 33, 10, 45, 10, 169, 99, "Whack", "Ninja", "MAN"},
    {22, "Ghoul", 140, 85, 50, 2, 20, 2, 128, 66, "Bite", "Ghoul", "MOAN"},
    {23, "Ice Wyvern", 300, 100, 60, 15, 20, 36, 356, 500, "Bite", "IceWyvern", "DRAGON"},
    {24, "Gruesome Corpse", 255, 95, 66, 3, 30, 75, 400, 392, "Claw", "TheDead", "MOAN"},
    {25, "Frost Spider", 200, 105, 50, 8, 22, 18, 220, 211, "Bite", "FrostSpider", "LITTLE"},
    {26, "Squasher Footsoldier", 190, 100, 44, 8, 6, 20, 200, 300, "Crush", "Squasher Footsoldier", "MOAN"},
    {97, "Corporal Brickbone", 666, 120, 70, 20, 25, 50, 5000, 2000, "Punch", "CorporalBrickbone", "MOAN"},
    {98, "Squasher Commander", 401, 110, 55, 15, 6, 40, 433, 600, "Slash", "Squasher Commander", "MOAN"},
    {99, "Dragon", 500, 120, 50, 6, 10, 30, 700, 1340, "Bite", "Dragon", "DRAGON"},
    {100, "Goblin King", 100, 100, 30, 2, 20, 25, 200, 400, "Whack", "Goblinking", "LITTLE"},
};

// The boss rooms in the order they are tested: room, beaten flag, MonsterNumber.
struct BossRow {
    int room;
    int killedCounter;
    int number;
};
constexpr BossRow kBosses[] = {
    {273, CorporalBrickboneKilled, 97},
    {234, SquasherCommanderKilled, 98},
    {139, DragonKilled, 99},
    {146, GoblinKingKilled, 100},
};

bool IsBossName(const std::string& name) {
    return name == "Dragon" || name == "Squasher Commander" || name == "Goblin King" ||
           name == "Corporal Brickbone";
}

std::string PlayerNameOf(const GameRecord& rec) { return rec.playerName.str(); }

}  // namespace

// C++ division truncates toward zero, so a nonzero remainder with operands of opposite sign steps
// the quotient down by one: -7 / 2 is -3 in C++, and the step makes it -4; 7 / 2 stays 3. The
// divisor must not be zero.
long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The bound is clamped to the int range the dice take. For n = -3, roll(3) gives 1 to 3 and the
// result is 0 to -2. For n = 0, roll(1) is still drawn, so each call advances the dice by exactly
// one draw.
long long RollUpTo(tk::Dice& dice, long long n) {
    if (n > 0) return dice.roll(static_cast<int>(std::min<long long>(n, 2147483647)));
    if (n == 0) return dice.roll(1);
    return 1 - dice.roll(static_cast<int>(std::min<long long>(-n, 2147483647)));
}

// The game record is read first; when that read fails, MFILE is not read and RefuseMonsterFile is
// not called.
bool ReadFight(Game& g, GameRecord& rec, MonsterRecord& m) {
    if (!ReadRecordOrRefuse(g, rec)) return false;
    if (ReadMonsterRecord(g, m)) return true;
    RefuseMonsterFile(g);
    return false;
}

void RefuseMonsterFile(Game& g) {
    g.lblWORDS.setCaption("The monster's file cannot be used, so nothing was done.");
    g.playSound("badmove3.wav");
}

// The twelve values are expected in the order MonsterFileWrite writes them; the eleventh (index
// 10) is the picture and is kept as plain text.
bool ReadMonsterRecord(Game& g, MonsterRecord& out) {
    std::string bytes;
    if (!tk::ReadWholeFile(g.path(kMonsterFile), bytes)) return false;
    std::vector<RecordValue> v;
    if (!ParseValues(bytes, 12, v)) return false;
    out = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10].str(), v[11]};
    return true;
}

// The values are joined by commas in MonsterRecord's field order, and the line ends in CR LF. The
// picture is wrapped in a RecordValue so that FormatValue can format it like the other fields.
tk::FileWrite MonsterFileWrite(Game& g, const MonsterRecord& m) {
    std::string line;
    for (const RecordValue& v : {m.name, m.hp, m.hit, m.power, m.armor, m.evade, m.resist, m.exp, m.gold, m.attack,
                                 RecordValue(m.picture), m.roar}) {
        if (!line.empty()) line += ',';
        line += FormatValue(v);
    }
    return {g.path(kMonsterFile), line + "\r\n"};
}

// The bytes come from MonsterFileWrite, so this write and a combined write with the record produce
// the same file content.
bool WriteMonsterRecord(Game& g, const MonsterRecord& m) {
    const tk::FileWrite w = MonsterFileWrite(g, m);
    return tk::WriteFileAtomic(w.path, w.bytes);
}

// A number with no row gives a default-constructed record.
MonsterRecord MonsterOfNumber(int number) {
    for (const MonsterRow& r : kMonsters)
        if (r.number == number)
            return {r.name, r.hp, r.hit, r.power, r.armor, r.evade, r.resist, r.exp, r.gold, r.attack, r.picture, r.roar};
    return {};
}

// The Zombie is added by hand because no row of kMonsters carries that name; it appears only when
// a Skeleton rises in StartEncounter.
std::vector<std::string_view> MonsterNames() {
    std::vector<std::string_view> names{"Zombie"};
    for (const MonsterRow& r : kMonsters) names.emplace_back(r.name);
    return names;
}

Encounter StartEncounter(Game& g) {
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return Encounter::Refused;
    const long long room = tk::ValInt(g.lblROOM.caption());

    // The area of the random roll; later tests override earlier ones. No area rolls as
    // the town does.
    int area = 0;
    if (room <= 46) area = 0;
    if (room >= 47 && room <= 122) area = 1;
    if (room >= 123 && room <= 184) area = 2;
    if (room >= 185 && room <= 300) area = 3;
    // Rooms 218 to 270 also fall inside 185 to 300, so this later test moves them to area 5. Room
    // 250, for example, is set to area 3 and then to area 5.
    if (room >= 218 && room <= 270) area = 5;

    int number = 0;
    // An unbeaten boss sets its MonsterNumber and area -1, so none of the area rolls below runs,
    // and it loads the fight music when music is checked. A boss counter of any value other than 0
    // or 1 leaves the room to the random roll.
    for (const BossRow& b : kBosses) {
        if (room != b.room) continue;
        if (rec.counters[b.killedCounter] == 0) {
            number = b.number;
            area = -1;
            if (g.mnuMusic.checked()) g.MM2.setFileName(g.path("fightmusic.mid"));
        }
        if (rec.counters[b.killedCounter] == 1) return Encounter::Quiet;   // a beaten boss's room stays quiet
    }

    tk::Dice& dice = g.dice();
    dice.reseed();
    if (area == 0) {
        // In area 0, a d3 of 1 or 2 gives the Bat or the Goblin, and a 3 becomes the Cellar Newt
        // (16).
        number = dice.roll(3);
        if (number == 3) number = 16;
    }
    if (area == 1) number = dice.roll(6);
    // Area 2 gives MonsterNumbers 5 to 14.
    if (area == 2) number = dice.roll(10) + 4;
    // Area 5 is the Squasher Footsoldier unless a d3 reads 1. In that case the area becomes 3, and
    // the area 3 roll just below replaces the number.
    if (area == 5) {
        number = 26;
        if (dice.roll(3) == 1) area = 3;
    }
    if (area == 3) {
        // Area 3 gives 17 to 22. A Fire Bat (17) becomes the Knight (15) when a d100 reads 70 or
        // more, which is 31 of the 100 values.
        number = dice.roll(6) + 16;
        if (number == 17 && dice.roll(100) >= 70) number = 15;
    }

    MonsterRecord m = MonsterOfNumber(number);
    // Only the Skeleton can rise, on a d100 of 48 or less. The Zombie keeps the Skeleton's evade,
    // resist and roar, and its exp is doubled.
    if (number == 3 && dice.roll(100) <= 48) {   // the Skeleton rises as a Zombie
        m.name = "Zombie";
        m.hp = HeldSum(m.hp.num(), 12);
        m.hit = HeldSum(m.hit.num(), 5);
        m.power = HeldSum(m.power.num(), 1);
        m.armor = 1;
        m.exp = HeldSum(m.exp.num(), m.exp.num());
        m.gold = HeldSum(m.gold.num(), 9);
        m.attack = "Claw";
        m.picture = "Zombie";
    }
    // The Robe of Riches in lblEQ(9) doubles the gold, and this runs after any Zombie change.
    if (g.lblEQ(9).caption() == "Robe of Riches") m.gold = HeldSum(m.gold.num(), m.gold.num());
    // The file is written before anything is shown, so a failed write refuses the click and leaves
    // the screen unchanged.
    if (!WriteMonsterRecord(g, m)) {
        RefuseMonsterFile(g);
        return Encounter::Refused;
    }

    for (int i = 0; i <= 1; ++i) {
        g.lblSPELL(i).setVisible(true);
        g.lblSPELL(i).setCaption("");
    }
    g.playSound(m.roar.str() + "ROAR.wav");
    g.showPicture(g.picSCREEN, m.picture + ".bmp");
    const std::string name = m.name.str();
    std::string words = "Here comes a";
    // Names starting with A or O get "an", as in Ant Warrior or Ogre; every other name gets "a".
    if (!name.empty() && (name[0] == 'A' || name[0] == 'O')) words += "n";
    g.lblWORDS.setCaption(words + " " + name + "!");
    // Every walk button except lblWALK(3) is disabled; RunAway disables that one once it is
    // clicked.
    for (int i = 0; i <= 9; ++i) g.lblWALK(i).setEnabled(false);
    g.lblWALK(3).setEnabled(true);
    g.lblMODE.setCaption("FIGHT");
    RefreshSkillButtons(g);
    return Encounter::Started;
}

void RunAway(Game& g) {
    // Only on the player's own turn: once a blow is struck, or while the monster's side
    // of the turn runs, the fight goes on to its end of the turn first.
    if (g.lblMODE.caption() != "FIGHT" || FightTimerPending(g)) return;
    GameRecord rec;
    MonsterRecord m;
    if (!ReadFight(g, rec, m)) return;
    g.lblWALK(3).setEnabled(false);
    g.dice().reseed();
    const int roll = g.dice().roll(100);
    // The escape succeeds on a d100 of at most EvadePercent + 5 x Level. With 20 and level 3, a
    // roll of 35 or less escapes, 35 chances in 100.
    bool escaped = roll <= rec.evadePercent.num() + 5 * rec.level.num();
    // The boss test comes after the roll, so a boss fight still uses one d100.
    if (IsBossName(m.name.str())) escaped = false;

    // On a failed escape, lblWALK(10) is disabled and the mode becomes WAITING before the skill
    // buttons are refreshed.
    if (!escaped) {
        g.lblWALK(10).setEnabled(false);
        g.lblMODE.setCaption("WAITING");
        g.lblWORDS.setCaption("Couldn't Run!");
        g.playSound("badmove3.wav");
        RefreshSkillButtons(g);
        return;
    }
    // On a successful escape, the mode becomes NO, walk buttons 0 to 10 are enabled again, and
    // lblWALK(10) is then hidden.
    g.lblSPELL(0).setVisible(false);
    g.lblSPELL(1).setVisible(false);
    g.lblWORDS.setCaption(PlayerNameOf(rec) + " ran away from the " + m.name.str());
    g.showPicture(g.picSCREEN, "2.bmp");
    g.lblMODE.setCaption("NO");
    RefreshSkillButtons(g);
    for (int i = 0; i <= 10; ++i) g.lblWALK(i).setEnabled(true);
    g.lblWALK(10).setVisible(false);
}

void tmrDAMAGE_Timer(Game& g) {
    // The timer is switched off at once and re-armed only in the branch below that waits for
    // MFILE, so each blow ends exactly once.
    g.tmrDAMAGE.setEnabled(false);
    const long long room = tk::ValInt(g.lblROOM.caption());
    MonsterRecord m;
    const std::string words = g.lblWORDS.caption();
    // This tells whether an earlier tick already appended the wait sentence. The sentence is added
    // once and cut off again on the first successful read.
    const bool waited = words.ends_with(kBlowWaitsForMonsterFile);
    if (!ReadMonsterRecord(g, m)) {
        // The blow's picture and words stay and the end of the blow is tried again on
        // this timer until the file can be read, so that the fight then goes on as if it
        // had never been missing. The wait is said once, below the blow's words; nothing
        // can be clicked meanwhile, and the end of the blow sets the buttons anew.
        if (!waited) {
            g.lblWORDS.setCaption(words + std::string(kBlowWaitsForMonsterFile));
            g.playSound("badmove3.wav");
        }
        DisableSkillButtons(g);
        g.lblWALK(10).setVisible(false);
        g.tmrDAMAGE.setEnabled(true);
        return;
    }
    if (waited) g.lblWORDS.setCaption(words.substr(0, words.size() - kBlowWaitsForMonsterFile.size()));
    // A monster still standing gets its picture back, and the mode becomes WAITING.
    if (m.hp.num() > 0) {
        g.showPicture(g.picSCREEN, m.picture + ".bmp");
        g.lblMODE.setCaption("WAITING");
        RefreshSkillButtons(g);
        return;
    }
    // The view the player faced when the fight began.
    std::string view;
    // Room 139 also satisfies the first test; the later test overrides it.
    if (room <= 272) view = "2.bmp";
    if (room == 273) view = "1.bmp";
    if (room == 139) view = "202.bmp";
    g.showPicture(g.picSCREEN, view);
    // The skill buttons are refreshed while the mode reads NO; the mode becomes GOLD only
    // afterwards, before tmrENEMY is armed.
    g.lblMODE.setCaption("NO");
    g.lblWALK(10).setVisible(false);
    RefreshSkillButtons(g);
    g.lblMODE.setCaption("GOLD");
    g.tmrENEMY.setEnabled(true);
}

// This hides the hit picture and hands over to tmrSTALL, so the focus countdown runs after the
// picture is gone.
void tmrPLAYERHIT_Timer(Game& g) {
    g.picINVIS.setVisible(false);
    g.tmrPLAYERHIT.setEnabled(false);
    g.tmrSTALL.setEnabled(true);
}

void tmrSTALL_Timer(Game& g) {
    g.tmrSTALL.setEnabled(false);
    g.picINVIS.setVisible(false);
    const std::string left = g.lblEQ(11).caption();
    bool stall = false;
    // The focus stance counts down FOCUS2, FOCUS1, FOCUS, one step per call, and the Guantlet of
    // Attack in lblEQ(11) skips FOCUS1. The stall flag stops a second step within the same call.
    if (g.lblIP.caption() == "FOCUS2" && left == "Guantlet of Attack") {
        g.lblIP.setCaption("FOCUS");
        stall = true;
    }
    if (g.lblIP.caption() == "FOCUS2" && !stall) {
        stall = true;
        g.lblIP.setCaption("FOCUS1");
    }
    if (g.lblIP.caption() == "FOCUS1" && !stall) {
        stall = true;
        g.lblIP.setCaption("FOCUS");
    }
    const std::string name = g.lblNAME(0).caption();
    // While stalling, the skill buttons are disabled and tmrENEMY is armed again, so the monster's
    // side of the turn runs once more before the player's turn.
    if (stall) {
        g.lblWORDS.setCaption(name + " is still concentrating..");
        DisableSkillButtons(g);
        g.tmrENEMY.setEnabled(true);
        return;
    }
    g.lblMODE.setCaption("FIGHT");
    g.lblWORDS.setCaption(name + "'s turn!");
    g.lblWALK(3).setEnabled(true);
    // On reaching FOCUS, the rage line replaces the turn line and lblSPELL(0) is cleared.
    if (g.lblIP.caption() == "FOCUS") {
        g.lblWORDS.setCaption(name + " is full of rage!");
        g.lblSPELL(0).setCaption("");
    }
    RefreshSkillButtons(g);
}

}  // namespace mg
