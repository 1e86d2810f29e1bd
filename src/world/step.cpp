// One Walk Forward step. Both maps run the same frame of twelve sections; what
// differs per map (music, lock penalties, shop buttons, the Shoplift refresh, the
// dark zones and the item spots) is data of the map.
#include "world/step.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "game/death.h"
#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "toolkit/text.h"
#include "world/itemspots.h"
#include "world/views.h"

namespace mg {

namespace {

// What a map's step does beyond the common frame.
struct StepMap {
    MapId id;
    const MoveTable& (*moves)();
    std::span<const DarkZone> (*darkZones)();
    bool roomMusic;         // music on entering a room
    bool shopButtons;       // BUY, SELL and GIVE in the shop rooms
    bool shopliftRefresh;   // the Shoplift button and the skill rules after a move
};

constexpr StepMap kUpperStep{MapId::Upper, &UpperMap, &UpperDarkZones, true, true, true};
constexpr StepMap kLowerStep{MapId::Lower, &LowerMap, &LowerDarkZones, false, false, false};

// Music on entering, tested in this order; a later match would replace an earlier one.
struct RoomMusic {
    int room;
    const char* file;
    int count;
};
constexpr RoomMusic kRoomMusic[] = {
    {1004, "birds.wav", 1},
    {46, "Mapmusic.mid", 100},
    {1, "Mapmusic.mid", 100},
    {47, "cavemusic.mid", 100},
};

struct LockPenaltyRow {
    MapId map;
    int room;
    int penalty;
};
constexpr LockPenaltyRow kLockPenalties[] = {
    {MapId::Upper, 136, 15},
    {MapId::Lower, 207, 10},
    {MapId::Lower, 208, 30},
};

// Shop codes that the room alone decides, after the exit lookup's own.
struct ShopRoom {
    int room;
    int code;
};
constexpr ShopRoom kShopRooms[] = {{36, 1}, {25, 1}, {18, 3}};

// Rooms whose skill buttons change after a move into them (Shoplift, Fix).
constexpr int kSkillRooms[] = {2, 36, 25, 31};

struct TrapRow {
    int room;
    TrapDamage damage;
};
constexpr TrapRow kTrapRows[] = {
    {7, {4, 1}},   {29, {6, 1}},  {35, {10, 1}},  {103, {6, 1}}, {110, {6, 1}},
    {120, {5, 2}}, {136, {7, 2}}, {171, {6, 1}},  {172, {6, 1}}, {173, {6, 1}},
    {174, {10, 1}}, {207, {8, 2}}, {208, {15, 2}},
};

constexpr const char* kStepReadFailed = "The game file could not be read, so this step stopped after the move.";
constexpr const char* kStepWriteFailed = "The game file could not be written, so this step stopped after the move.";
constexpr const char* kSpotReadFailed = "The game file could not be read, so nothing lying here is shown.";

const char* DoorSoundFile(int code) {
    switch (code) {
        case 1: return "opendoor.wav";
        case 2: return "doorslam.wav";
        case 3: return "Badmove.wav";
        case 4: return "Badmove2.wav";
        default: return nullptr;
    }
}

int RoomOf(const tk::Control& lblROOM) {
    long long v = tk::ValInt(lblROOM.caption());
    if (v < -1000000 || v > 1000000) return 0;   // no room; keeps the arithmetic small
    return static_cast<int>(v);
}

void WriteViewRegisters(Game& g, const ViewCodes& codes) {
    g.lblN.setCaption(tk::Str(codes.N));
    g.lblS.setCaption(tk::Str(codes.S));
    g.lblW.setCaption(tk::Str(codes.W));
    g.lblE.setCaption(tk::Str(codes.E));
}

void PlayRoomMusic(Game& g, int room) {
    if (!g.mnuMusic.checked()) return;
    for (const RoomMusic& m : kRoomMusic) {
        if (m.room != room) continue;
        g.MM2.setFileName(g.path(m.file));
        g.MM2.setPlayCount(m.count);
    }
}

void ShowShopButtons(Game& g, int code) {
    if (code == 1 || code == 2 || code == 3) {
        g.lblWALK(9).setCaption("BUY");
        g.lblWALK(9).setVisible(true);
    }
    if (code == 1) {
        g.lblWALK(7).setCaption("SELL");
        g.lblWALK(7).setVisible(true);
    }
    if (code == 3) {
        g.lblWALK(7).setCaption("GIVE");
        g.lblWALK(7).setVisible(true);
    }
}

// Section 4. False when the lock held: the step ends.
bool LockRoll(Game& g, const StepMap& m, StepState& s) {
    g.dice().reseed();
    if (s.LockFlag != 1) return true;
    s.Roll = g.dice().roll(100) + LockPenalty(m.id, s.Room) - LockToolBonus(g.lblEQ(11).caption());
    long long locks = tk::ValInt(g.lblSKL.caption());
    s.LocksValue = static_cast<int>(std::clamp<long long>(locks, -1000000, 1000000));
    s.MessageName = g.lblEQ(0).caption();
    if (s.Roll <= s.LocksValue) {
        g.lblWORDS.setCaption(s.MessageName + " opens the locked door!");
        s.Moved = 1;
        s.Room = s.LockTarget;
        s.DoorSound = 3;
        return true;
    }
    g.lblWORDS.setCaption(s.MessageName + " failed to open the locked door.");
    g.playSound("Badmove.wav");
    SpringDoorTrap(g);
    return false;
}

void WalkForward(Game& g, const StepMap& m) {
    // 1. Prologue.
    StepState s;
    s.Facing = g.lblDIR.caption();
    s.Room = RoomOf(g.lblROOM);
    g.lblWALK(9).setVisible(false);
    g.lblWALK(7).setVisible(false);

    // 2. The exit ahead.
    ApplyMoveTable(g, m.moves(), s);

    // 3. Music of the room entered (or bumped in).
    if (m.roomMusic) PlayRoomMusic(g, s.Room);

    // 4. A locked door.
    if (!LockRoll(g, m, s)) return;

    // 5. Door sounds.
    if (const char* sound = DoorSoundFile(s.DoorSound)) g.playSound(sound);
    if (s.DoorSound == 4) g.lblWORDS.setCaption(kSecretWallText);

    // 6. Shop buttons, also after a bump in a shop room.
    if (m.shopButtons) {
        for (const ShopRoom& r : kShopRooms)
            if (s.Room == r.room) s.ShopCode = r.code;
        ShowShopButtons(g, s.ShopCode);
    }

    // 7 and 8. The view codes, and darkness.
    Darkness view = ApplyDarkness(g, s.Room, m.darkZones(), IsLit(g), LookUpViewCodes(s.Room));

    // 9. A bump, or the new position.
    if (s.Moved == 0) {
        g.playSound("punch3.wav");
        return;
    }
    g.picGETITEM.setVisible(false);
    g.lblROOM.setCaption(tk::Str(s.Room));
    g.lblDIR.setCaption(s.Facing);
    WriteViewRegisters(g, view.codes);
    if (s.DoorSound == 0) g.playSound("movesound.wav");

    // 10. The skill buttons of the rooms that change them.
    if (m.shopliftRefresh) {
        if (g.lblSKILL(4).caption() == "Shoplift") g.lblSKILL(4).setEnabled(false);
        for (int room : kSkillRooms) {
            if (s.Room == room) {
                RefreshSkillButtons(g);
                break;
            }
        }
    }

    // 11. A thing lying in the room.
    GameRecord rec;
    if (ShowItemSpot(g, m.id, rec) != ItemSpotOutcome::CountDown) return;

    // 12. Timed effects, and the record written back.
    EffectCountdown(g, rec);
}

void ApplyOverlay(Game& g, OverlayChange change, const RecordValue& sex) {
    switch (change) {
        case OverlayChange::Hide:
            g.picINVIS.setVisible(false);
            break;
        case OverlayChange::ShowMouse:
            g.showPicture(g.picINVIS, "Ratform.bmp");
            g.picINVIS.setVisible(true);
            break;
        case OverlayChange::ShowInvisible:
            g.picINVIS.setVisible(true);
            g.showPicture(g.picINVIS, sex.str() + "invis.bmp");
            break;
    }
}

// An active effect (on-counter exactly 1) loses one step of its working count, which
// never wraps below the 16-bit range. True when it ran out now; it is then switched off.
bool RunsOut(std::int16_t& on, std::int16_t& count) {
    if (on != 1) return false;
    if (count > INT16_MIN) --count;
    if (count > 0) return false;
    on = 0;
    return true;
}


}  // namespace

void WalkForwardUpper(Game& g) { WalkForward(g, kUpperStep); }
void WalkForwardLower(Game& g) { WalkForward(g, kLowerStep); }

int LockPenalty(MapId map, int room) {
    for (const LockPenaltyRow& r : kLockPenalties)
        if (r.map == map && r.room == room) return r.penalty;
    return 0;
}

int LockToolBonus(const std::string& leftHand) {
    if (leftHand == "Skeleton Key") return 10;
    if (leftHand == "Lockpicks") return 25;
    return 0;
}

TrapDamage TrapDamageTable(int room) {
    // No locked door lies above room 270; there the trap would do no harm.
    TrapDamage d = room <= 270 ? TrapDamage{9, 1} : TrapDamage{1, 0};
    for (const TrapRow& r : kTrapRows)
        if (r.room == room) d = r.damage;
    return d;
}

void SpringDoorTrap(Game& g) {
    g.dice().reseed();
    if (g.dice().roll(7) > 2) return;
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    g.playSound("punch3.wav");
    const TrapDamage t = TrapDamageTable(RoomOf(g.lblROOM));
    const int damage = g.dice().roll(t.DieSize) * t.Multiplier;
    rec.hp = HeldSum(rec.hp.num(), -damage);
    g.lblWORDS.setCaption(rec.playerName.str() + " failed to open the locked door        and set off a trap, taking " +
                          tk::Str(damage) + " damage!");
    if (rec.hp.num() <= 0) {
        PlayerDies(g);
        return;
    }
    if (!WriteRecordOrRefuse(g, rec)) return;
    g.lblHP(0).setCaption(tk::Str(rec.hp.num()));
}

ItemSpotOutcome ShowItemSpot(Game& g, MapId map, GameRecord& rec) {
    const int room = RoomOf(g.lblROOM);
    int marker = 0;
    for (const tk::Control* word : {&g.lblRP, &g.lblIP, &g.lblGP, &g.lblPP})
        if (word->caption() == "Y") marker = 1;
    const ItemSpot* spot = FindItemSpot(map, room);
    if (spot) marker = 2;
    if (marker == 0) return ItemSpotOutcome::NothingToDo;

    if (!ReadGameRecord(g.path(kGameFile), rec)) {
        g.lblWORDS.setCaption(kStepReadFailed);
        return ItemSpotOutcome::RecordFailed;
    }
    if (marker == 1) return ItemSpotOutcome::CountDown;
    if (rec.counters[spot->TakenCounter] == 1) return ItemSpotOutcome::SpotDone;
    const auto zones = map == MapId::Upper ? UpperDarkZones() : LowerDarkZones();
    if (ApplyDarkness(room, zones, IsLit(g), {}).dark) return ItemSpotOutcome::CountDown;
    g.picGETITEM.setVisible(true);
    g.showPicture(g.picGETITEM, spot->FloorPicture);
    return ItemSpotOutcome::SpotDone;
}

CountdownResult CountDownEffects(GameRecord& rec, const std::string& ipWord, const std::string& rpWord) {
    CountdownResult r;
    r.ipWord = ipWord;
    r.rpWord = rpWord;
    auto& c = rec.counters;
    std::int16_t mouse = c[MouseFormSteps], invisible = c[InvisibleSteps];
    std::int16_t attack = c[AttackBoostSteps], defence = c[DefenseBoostSteps];

    if (RunsOut(c[AttackBoostOn], attack)) {
        r.attackEnded = true;
        rec.damageBonus = HeldSum(rec.damageBonus.num(), -4);
        rec.hitPercent = HeldSum(rec.hitPercent.num(), -50);
        r.message = "Your attack returns to normal.";
    }
    if (RunsOut(c[DefenseBoostOn], defence)) {
        r.defenceEnded = true;
        rec.armorBonus = HeldSum(rec.armorBonus.num(), -4);
        rec.evadePercent = HeldSum(rec.evadePercent.num(), -25);
        r.message = "Your defense returns to normal.";
    }
    if (RunsOut(c[InvisibleOn], invisible)) {
        r.invisibleEnded = true;
        r.overlay.push_back(OverlayChange::Hide);
        r.ipWord = "N";
        r.message = "You are visible to your enemies again.";
        // Still a mouse: the overlay goes back to the mouse alone.
        if (rpWord == "Y") r.overlay.push_back(OverlayChange::ShowMouse);
    }
    if (RunsOut(c[MouseFormOn], mouse)) {
        r.mouseEnded = true;
        r.rpWord = "N";
        r.message = "You are no longer a mouse.";
    }

    const bool a = r.attackEnded, d = r.defenceEnded, i = r.invisibleEnded;
    if (a && i && !d) r.message = "Your damage returns to normal, and you are also visible again.";
    if (!a && i && d) r.message = "Your defense returns to normal, and you are also visible again.";
    if (a && d && i)
        r.message = "You are visible again, plus both your damage and defense return to normal as all three "
                    "effects wear off.";
    if (a && d && !i) r.message = "Both your damage and defense return to normal.";

    if (r.mouseEnded) {
        if (r.ipWord == "N") r.overlay.push_back(OverlayChange::Hide);
        else if (r.ipWord == "Y") r.overlay.push_back(OverlayChange::ShowInvisible);
    }

    c[AttackBoostSteps] = attack;
    c[DefenseBoostSteps] = defence;
    c[InvisibleSteps] = invisible;
    c[MouseFormSteps] = mouse;
    return r;
}

bool EffectCountdown(Game& g, GameRecord& rec) {
    GameRecord counted = rec;
    const CountdownResult r = CountDownEffects(counted, g.lblIP.caption(), g.lblRP.caption());
    // The record is written before the window shows anything of the countdown, so
    // a record that cannot be written leaves every effect as it stood.
    if (!WriteGameRecord(g.path(kGameFile), counted)) {
        g.lblWORDS.setCaption(kStepWriteFailed);
        return false;
    }
    rec = counted;

    if (r.attackEnded) g.lblPP.setCaption("N");
    if (r.defenceEnded) g.lblGP.setCaption("N");
    if (r.invisibleEnded) g.lblIP.setCaption(r.ipWord);
    if (r.mouseEnded) g.lblRP.setCaption(r.rpWord);
    for (OverlayChange change : r.overlay) ApplyOverlay(g, change, rec.sex);

    g.lbldamage(0).setCaption(tk::Str(rec.damageBonus.num() + rec.weaponDamage.num()));
    g.lbldamage(1).setCaption(tk::Str(rec.bodyArmor.num() + rec.armorBonus.num() + rec.headArmor.num()));

    g.lblPPcount.setCaption(tk::Str(rec.counters[AttackBoostSteps]));
    g.lblGPcount.setCaption(tk::Str(rec.counters[DefenseBoostSteps]));
    g.lblIPcount.setCaption(tk::Str(rec.counters[InvisibleSteps]));
    g.lblRPcount.setCaption(tk::Str(rec.counters[MouseFormSteps]));

    if (!r.message.empty()) g.lblWORDS.setCaption(r.message);
    return true;
}

void RefreshDarkZoneView(Game& g) {
    const int room = RoomOf(g.lblROOM);
    const std::string facing = g.lblDIR.caption();
    const ViewCodes codes = LookUpViewCodes(room);
    g.lblWORDS.setCaption("");
    const bool lit = IsLit(g);
    const Darkness view = ApplyDarkness(g, room, AllDarkZones(), lit, codes);
    bool inZone = false;
    for (const DarkZone& z : AllDarkZones())
        if (z.contains(room)) inZone = true;
    if (inZone && g.lblEQ(11).caption() == "Torch") g.lblWORDS.setCaption("Your torch lights up the darkness.");
    if (inZone && g.lblEQ(10).caption() == "Fire Helmet") g.lblWORDS.setCaption("Your helmet lights up the darkness.");
    if (!inZone) return;

    WriteViewRegisters(g, view.codes);
    g.showPicture(g.picSCREEN, tk::Str(view.codes.ahead(facing)) + ".bmp");
    if (view.dark) return;

    const ItemSpot* spot = FindItemSpot(room);
    if (!spot) return;
    GameRecord rec;
    if (!ReadGameRecord(g.path(kGameFile), rec)) {
        g.lblWORDS.setCaption(kSpotReadFailed);
        return;
    }
    if (rec.counters[spot->TakenCounter] == 1) return;
    g.showPicture(g.picGETITEM, spot->FloorPicture);
    g.picGETITEM.setVisible(true);
}

}  // namespace mg
