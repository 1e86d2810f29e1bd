// The portrait layer of every wearable item, from a few painters and the
// item's name: its kind picks the painter, words in the name pick the colours
// (Black, Silver, Fire, Ice, Blood, Indigo, Holy, Runed, Oaken, Copper ...).
#include <map>
#include <string>

#include "figures.h"
#include "names.h"
#include "pictures_internal.h"
#include "portrait.h"
#include "things.h"

namespace assetgen {

namespace {

// A case-sensitive substring test, so "Bow" also matches "CrossBow"; KindOf catches that name in
// its map before this test runs.
bool Has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

struct Colours {
    Rgb metal = Hex(0xc0c4cc), handle = Hex(0x5a3a22), guard = Hex(0x9a7a3a), glow{};
    // A glowStrength of 0 means no glow; the painters check for a value above 0 before drawing
    // glow.
    float glowStrength = 0;
};

// The colours an item's name calls for.
Colours ColoursOf(const std::string& n) {
    // The word tests run in order and each match overwrites only the fields it sets. For example,
    // "BlackFireSword" takes Fire's metal, guard and glow but keeps Black's handle.
    Colours c;
    auto glow = [&](Rgb g, float s) { c.glow = g, c.glowStrength = s; };
    // Only names that start with "C" and contain one of these words, as in "CDagger", "Chatchet"
    // or "CshortSword", get this metal and guard; "CrossBow" starts with C but contains none of
    // them.
    if (n.rfind("C", 0) == 0 && (Has(n, "Dagger") || Has(n, "hatchet") || Has(n, "Mace") || Has(n, "shortSword") ||
                                 Has(n, "shield") || Has(n, "Armor") || Has(n, "Helmet")))
        c.metal = Hex(0xc87840), c.guard = Hex(0xa05a2a);
    if (Has(n, "Black") || Has(n, "Night") || Has(n, "Shadow")) c.metal = Hex(0x3a3a48), c.handle = Hex(0x1a1a20), c.guard = Hex(0x4a3a6a), glow(Hex(0x8040c0), 0.25f);
    if (Has(n, "Silver")) c.metal = Hex(0xe8ecf4), c.guard = Hex(0xb8bcc8), glow(Hex(0xffffff), 0.15f);
    if (Has(n, "Fire") || Has(n, "Burning")) c.metal = Hex(0xe06020), c.guard = Hex(0xb03010), glow(Hex(0xff6010), 0.45f);
    if (Has(n, "Ice") || Has(n, "Frozen") || Has(n, "Snow") || Has(n, "Freeze") || Has(n, "frost")) c.metal = Hex(0xb8e4ff), c.guard = Hex(0x6aa0d0), glow(Hex(0x80d0ff), 0.4f);
    if (Has(n, "Blood") || Has(n, "Devil") || Has(n, "Demon") || Has(n, "Terror")) c.metal = Hex(0xa82020), c.handle = Hex(0x2a0e0e), c.guard = Hex(0x4a1010), glow(Hex(0xff2020), 0.3f);
    if (Has(n, "Indigo")) c.metal = Hex(0x4a38c0), c.guard = Hex(0x30208a), glow(Hex(0x6040ff), 0.3f);
    if (Has(n, "Holy") || Has(n, "Temple") || Has(n, "God") || Has(n, "Excalibur")) c.metal = Hex(0xf0f0f8), c.guard = Hex(0xe0b840), glow(Hex(0xfff0a0), 0.4f);
    if (Has(n, "Runed") || Has(n, "Thorns") || Has(n, "Insane")) c.metal = Hex(0x8a96a0), c.guard = Hex(0x50c0d0), glow(Hex(0x40e0ff), 0.35f);
    if (Has(n, "Oaken") || Has(n, "Tree") || Has(n, "Forest") || Has(n, "Greenwood")) c.handle = Hex(0x5a4a2a), c.metal = Hex(0x6a8a3a);
    // Gold changes only the metal, so a glow set by an earlier word stays.
    if (Has(n, "Gold")) c.metal = Hex(0xf0c040);
    if (Has(n, "Poison") || Has(n, "Spider") || Has(n, "Zombie") || Has(n, "Ghoul") || Has(n, "Tombstone")) c.metal = Hex(0x7a9a5a), glow(Hex(0x60ff40), 0.25f);
    if (Has(n, "Sand") || Has(n, "Arid")) c.metal = Hex(0xd8c088), c.handle = Hex(0xb89a60);
    // The glow is always set; the metal changes only for "Azure" and otherwise keeps its current
    // value. "Skillpotion" and "StarWand" get the second glow colour here.
    if (Has(n, "Azure") || Has(n, "Atomizer") || Has(n, "ElZappo") || Has(n, "Star") || Has(n, "Wonder") || Has(n, "Magic") || Has(n, "Skill"))
        glow(Has(n, "Azure") ? Hex(0x3080ff) : Hex(0x60e0ff), 0.45f), c.metal = Has(n, "Azure") ? Hex(0x50a0ff) : c.metal;
    if (Has(n, "Lion") || Has(n, "Dragonslayer") || Has(n, "SettingSun") || Has(n, "Knight")) c.guard = Hex(0xe0b040);
    if (Has(n, "Bug") || Has(n, "Insect")) c.metal = Hex(0x8ab040), c.handle = Hex(0x3a2a18), glow(Hex(0x80ff40), 0.2f);
    if (Has(n, "Mud")) c.metal = Hex(0x6a5a3a);
    // Goblin is tested last, so its metal and handle override every earlier match.
    if (Has(n, "Goblin")) c.metal = Hex(0x9a8a6a), c.handle = Hex(0x4a3a1a);
    return c;
}

// An exact-name lookup comes first, then the substring fallbacks in order; everything else,
// "Katana" for example, is a sword.
Weapon KindOf(const std::string& n) {
    // Built once, on the first call; keys must match the full item name.
    static const std::map<std::string, Weapon> k = {
        {"Hatchet", Weapon::Axe}, {"Chatchet", Weapon::Axe}, {"DemonHatchet", Weapon::Axe}, {"BlackHandAxe", Weapon::Axe},
        {"BattleAxe", Weapon::Axe}, {"TreeAxe", Weapon::Axe}, {"FireAxe", Weapon::Axe}, {"PoleAxe", Weapon::Halberd},
        {"OakenGiantaxe", Weapon::BigAxe}, {"SilverDefenderAxe", Weapon::BigAxe}, {"RunedBattleaxe", Weapon::BigAxe},
        {"AzureDeath", Weapon::BigAxe}, {"CrossBow", Weapon::Crossbow}, {"FrozenGreatsword", Weapon::Greatsword},
        {"Greatsword", Weapon::Greatsword}, {"RunedGreatsword", Weapon::Greatsword}, {"Dragonslayer", Weapon::Greatsword},
        {"Excalibur", Weapon::Greatsword}, {"Insectivorious", Weapon::Greatsword}, {"BerzerkerSword", Weapon::Greatsword},
        {"Dagger", Weapon::Dagger}, {"CDagger", Weapon::Dagger}, {"Roguesword", Weapon::Dagger}, {"PoisonDagger", Weapon::Dagger},
        {"BlackDagger", Weapon::Dagger}, {"Snowdirk", Weapon::Dagger}, {"Devilblade", Weapon::Dagger},
        {"OakenClub", Weapon::Club}, {"BurningClub", Weapon::Club}, {"GhoulClub", Weapon::Club}, {"Mace", Weapon::Mace},
        {"CMace", Weapon::Mace}, {"ZombieMace", Weapon::Mace}, {"Flail", Weapon::Flail}, {"TombstoneFlail", Weapon::Flail},
        {"Pike", Weapon::Spear}, {"TemplePike", Weapon::Spear}, {"MagicHalberd", Weapon::Halberd}, {"Evader", Weapon::Halberd},
        {"Lance", Weapon::Lance}, {"RunedLance", Weapon::Lance}, {"ShadowLance", Weapon::Lance}, {"GoblinKingsRod", Weapon::Rod},
        {"FreezeRod", Weapon::Rod}, {"IndigoRod", Weapon::Rod}, {"StarWand", Weapon::Rod}};
    if (auto it = k.find(n); it != k.end()) return it->second;
    // Case-sensitive, so only a capital "Bow" in the name matches.
    if (Has(n, "Bow")) return Weapon::Bow;
    if (Has(n, "Hammer") || Has(n, "Smasher")) return Weapon::Hammer;
    if (Has(n, "Staff")) return Weapon::Staff;
    return Weapon::Sword;
}

// The right arm holding a weapon upright, the hand over its grip.
Canvas RightHand(const std::string& n) {
    // The arm is painted first, then the weapon over it, then the hand last so the fingers cover
    // the grip.
    return PortraitLayer(kRightArmRect, {[&](Canvas& k) {
        PaintBareArm(k, false);
        Colours col = ColoursOf(n);
        WeaponLook w;
        w.kind = KindOf(n);
        w.metal = col.metal, w.handle = col.handle, w.guard = col.guard, w.glow = col.glow, w.glowStrength = col.glowStrength;
        // Curve and wave are set only for these exact names, whatever kind KindOf returns.
        w.curved = n == "Katana" || n == "NightSaber";
        w.wavy = n == "Insectivorious" || n == "TerrorBlade";
        Pt h = HandPoint(false);
        // top is the y of the weapon's tip, so a smaller value is higher; a dagger ends at 27 and
        // a greatsword at 3. Bows and crossbows use their own end points, so top is not used for
        // them.
        float top = 4;
        switch (w.kind) {
            case Weapon::Dagger: top = 27; break;
            // The short-sword names stop at 16 instead of 9, giving a shorter blade.
            case Weapon::Sword: top = n == "ShortSword" || n == "CshortSword" || n == "BlackShortSword" || n == "WizardBlade" ? 16 : 9; break;
            case Weapon::Greatsword: top = 3; break;
            case Weapon::Rod: top = n == "StarWand" ? 26 : 18; break;
            case Weapon::Mace: case Weapon::Club: case Weapon::Flail: top = 20; break;
            case Weapon::Axe: case Weapon::Hammer: top = 17; break;
            default: top = 3; break;
        }
        // Most weapons start 3 below the hand; polearms and big axes start at 58 so the shaft
        // reaches down past the hand.
        float bottom = h.y + 3;
        if (w.kind == Weapon::Staff || w.kind == Weapon::Spear || w.kind == Weapon::Halberd || w.kind == Weapon::Lance || w.kind == Weapon::BigAxe)
            bottom = 58;
        if (w.kind == Weapon::Bow) {
            w.girth = 0.5f;
            // The bow is drawn upright at the hand's x (plus 0.5) from 56 up to 12, ignoring top
            // and bottom.
            DrawWeapon(k, w, {S(h.x + 0.5f), S(56)}, {S(h.x + 0.5f), S(12)});
        } else if (w.kind == Weapon::Crossbow) {
            w.girth = 0.45f;
            // The crossbow runs from 4 below the hand up to 20.
            DrawWeapon(k, w, {S(h.x), S(h.y + 4)}, {S(h.x), S(20)});
        } else {
            // Heads point out, away from the body.
            w.girth = w.kind == Weapon::Axe || w.kind == Weapon::BigAxe || w.kind == Weapon::Halberd ? -0.55f : 0.6f;
            // Hammer, mace and flail override the 0.6 from the line above with 0.5.
            if (w.kind == Weapon::Hammer || w.kind == Weapon::Mace || w.kind == Weapon::Flail) w.girth = 0.5f;
            // The tip is 0.4 right of the base, so the weapon leans slightly.
            DrawWeapon(k, w, {S(h.x), S(bottom)}, {S(h.x + 0.4f), S(top)});
        }
        PaintHand(k, false);
    }});
}

// The left arm with what it holds: shields, gauntlets, potions, tools, the hawk.
Canvas LeftHand(const std::string& n) {
    return PortraitLayer(kLeftArmRect, {[&](Canvas& k) {
        Colours col = ColoursOf(n);
        Pt h = HandPoint(true);
        // Any name containing "Guantlet", or exactly "LeatherGlove", takes the armoured branch.
        bool armoured = Has(n, "Guantlet") || n == "LeatherGlove";
        PaintBareArm(k, true);
        if (armoured) {
            // LeatherGlove gets its own colour, names with "Black" a dark one, and every other
            // gauntlet a third.
            Rgb g = n == "LeatherGlove" ? Hex(0x7a5030) : (Has(n, "Black") ? Hex(0x3a3a48) : Hex(0xb8a060));
            Taper(k, S(37.6f), S(33), S(38.0f), S(41.5f), S(3.6f), S(3.3f), Lit(g, S(36), S(40)));
            FillCircle(k, S(h.x), S(h.y), S(2.4f), Lit(g, S(h.x - 2), S(h.x + 2)));
            // Only metal gauntlets get the two plate lines, at rows 35 and 38.
            if (n != "LeatherGlove") for (float y : {35.0f, 38.0f}) Line(k, S(36), S(y), S(40), S(y), S(0.4f), g * 0.5f);
            // Returns early: the filled circle above stands in for the hand, so PaintHand and the
            // ring code are skipped.
            return;
        }
        // "hield" matches both "Shield" and the lower-case "Cshield"; ShieldRing is excluded so it
        // falls through to the ring code.
        if (Has(n, "hield") && n != "ShieldRing") {
            // Emblem 2 is the default; the tests below run in order and the last match wins, so a
            // name with both "Holy" and "Skull" gets 3.
            int emblem = 2;
            bool round = n == "RoundShield" || n == "ThiefShield" || n == "Cshield" || n == "MagnetShield";
            if (Has(n, "Holy") || Has(n, "Knight")) emblem = 1;
            if (Has(n, "Skull")) emblem = 3;
            if (Has(n, "Lion")) emblem = 4;
            if (Has(n, "Moon")) emblem = 5;
            // Face and rim come from the name's colours unless an exact name below replaces them;
            // MagnetShield is set by two lines and the second wins.
            Rgb face = col.metal * 0.8f, rim = col.guard;
            if (n == "RoundShield") face = Hex(0x8a5a30), rim = Hex(0x9a9ea8);
            if (n == "ThiefShield") face = Hex(0x3a4a3a), rim = Hex(0x6a6a5a);
            if (n == "IronShield" || n == "MagnetShield") face = Hex(0x7a7e88), rim = Hex(0x4a4e58);
            if (n == "MagnetShield") face = Hex(0xa03030), rim = Hex(0xc0c4cc);
            if (n == "KnightShield") face = Hex(0x2a4a9a), rim = Hex(0xe0c060);
            if (n == "LionShield") face = Hex(0xa02a20);
            if (n == "SkullShield") face = Hex(0x2a2a2a), rim = Hex(0x8a8a8a);
            if (n == "ShieldofRisingMoon") face = Hex(0x1a2a5a), rim = Hex(0xd0c080);
            if (n == "HolyShield") face = Hex(0xf0f0f8), rim = Hex(0xe0b840);
            // The glow is painted before the shield, so it shows only around the shield's edge.
            if (col.glowStrength > 0) Glow(k, S(41.5f), S(38), S(9), S(12), col.glow, col.glowStrength * 0.8f);
            // Round shields are 12.5 tall instead of 16 and add 10 to the emblem number, so
            // "Cshield" passes 12.
            DrawShield(k, S(41.5f), S(37), S(11.5f), S(round ? 12.5f : 16), face, rim, emblem + (round ? 10 : 0));
            return;
        }
        static const std::map<std::string, Rgb> potions = {
            {"BlackWater", Hex(0x202020)}, {"Bluewater", Hex(0x2050e0)}, {"GoldWater", Hex(0xe0b020)}, {"GreenWater", Hex(0x20b030)},
            {"Megapotion", Hex(0x7a4a20)}, {"Purplewater", Hex(0x9030c0)}, {"RedWater", Hex(0xd02020)}, {"Skillpotion", Hex(0x30a0ff)},
            {"Whitewater", Hex(0xf0f0f0)}};
        // Only one held object is drawn: potions by exact name, then the named tools. Any other
        // left-hand name draws none but still gets the hand and, if named, the ring.
        if (auto it = potions.find(n); it != potions.end()) {
            DrawPotion(k, S(h.x), S(h.y - 3.5f), S(8), it->second);
        } else if (n == "Torch") {
            Line(k, S(h.x), S(h.y + 4), S(h.x + 0.5f), S(h.y - 12), S(1.5f), Lit(Hex(0x6a4424), S(h.x - 1), S(h.x + 1)));
            // The glow and flame sit 15 above the hand, just above the handle's top end at 12
            // above.
            Glow(k, S(h.x + 0.5f), S(h.y - 15), S(7), S(8), Hex(0xffa040), 0.7f);
            FillEllipse(k, S(h.x + 0.5f), S(h.y - 15), S(1.8f), S(3.5f), Hex(0xffd060));
            FillEllipse(k, S(h.x + 0.5f), S(h.y - 14.3f), S(0.9f), S(1.8f), Hex(0xfff8d0));
        } else if (n == "Compass") {
            FillCircle(k, S(h.x), S(h.y - 2), S(2.8f), Hex(0xc8a040));
            FillCircle(k, S(h.x), S(h.y - 2), S(2.1f), Hex(0xf0ecd8));
            Line(k, S(h.x), S(h.y - 3.6f), S(h.x), S(h.y - 2), S(0.5f), Hex(0xc02020));
        } else if (n == "Key") {
            StrokeSdf(k, S(h.x - 3), S(h.y - 12), S(h.x + 3), S(h.y - 6), [&](float x, float y) { return SdCircle(x, y, S(h.x), S(h.y - 9), S(1.6f)); }, S(0.7f), Hex(0xc8a040));
            Line(k, S(h.x), S(h.y - 7.5f), S(h.x), S(h.y + 3), S(0.7f), Hex(0xc8a040));
            Line(k, S(h.x), S(h.y + 2), S(h.x + 1.5f), S(h.y + 2), S(0.6f), Hex(0xc8a040));
        } else if (n == "Lockpicks") {
            // Each pick's base is offset by only 0.3 of its tip offset, so the three fan out
            // upward.
            for (float d : {-0.8f, 0.0f, 0.8f}) Line(k, S(h.x + d * 0.3f), S(h.y + 2), S(h.x + d), S(h.y - 8), S(0.4f), Hex(0xc0c4cc));
        } else if (n == "MagicOrb") {
            Glow(k, S(h.x), S(h.y - 4), S(7), S(7), Hex(0x80a0ff), 0.7f);
            // The orb's shading blends along the diagonal across a 7-unit span, from its top left
            // to its bottom right.
            FillCircle(k, S(h.x), S(h.y - 4), S(3.2f), [&](float x, float y) { return Mix(Hex(0xe0f0ff), Hex(0x4060d0), Clamp01((x - S(h.x - 3) + y - S(h.y - 7)) / S(7))); });
        } else if (n == "Hawk") {
            // A hawk perched on the wrist.
            float bx = h.x - 0.5f, by = h.y - 8;
            FillEllipse(k, S(bx), S(by), S(3.2f), S(5), Lit(Hex(0x8a5a30), S(bx - 3), S(bx + 3)));
            FillEllipse(k, S(bx), S(by + 1.5f), S(2), S(3), Hex(0xe0d0b0));
            FillCircle(k, S(bx + 0.3f), S(by - 5.5f), S(2.2f), Lit(Hex(0x6a4424), S(bx - 2), S(bx + 2)));
            FillPoly(k, {{S(bx - 1.8f), S(by - 5.6f)}, {S(bx - 3.6f), S(by - 4.6f)}, {S(bx - 1.6f), S(by - 4.4f)}}, Hex(0xe0b040));
            FillCircle(k, S(bx - 0.6f), S(by - 6), S(0.5f), Hex(0x101010));
            FillPoly(k, {{S(bx - 1), S(by + 4)}, {S(bx + 2), S(by + 4)}, {S(bx + 1.5f), S(by + 9)}, {S(bx - 0.5f), S(by + 9)}}, Hex(0x6a4424));
        }
        // The hand is painted after the held object so the fingers overlap it.
        PaintHand(k, true);
        // Any name containing "Ring" gets the ring; ShieldRing gets a different gem colour from
        // the rest.
        if (Has(n, "Ring")) {
            Rgb gem = n == "ShieldRing" ? Hex(0x40ff80) : Hex(0x40d0ff);
            FillCircle(k, S(h.x - 0.8f), S(h.y + 0.5f), S(0.9f), Hex(0xe0b040));
            FillCircle(k, S(h.x - 0.8f), S(h.y + 0.5f), S(0.55f), gem);
            Glow(k, S(h.x - 0.8f), S(h.y + 0.5f), S(3), S(3), gem, 0.6f);
        }
    }});
}

// Body items -----------------------------------------------------------------

enum class Wear { Clothes, Robe, Leather, Vest, Mail, Plate };

struct BodyLook {
    Wear wear;
    Rgb main, trim, legs;
};

BodyLook BodyOf(const std::string& n) {
    Colours c = ColoursOf(n);
    // Plate is the default, using the name's metal and guard. The branches are tried in order, so
    // "Robe" beats the rest, and "LeatherVest" would count as Leather, not Vest.
    BodyLook b{Wear::Plate, c.metal, c.guard, Hex(0x4a4a50)};
    if (Has(n, "Robe")) {
        b.wear = Wear::Robe;
        // The nested choice takes the first matching word, so "DarkWizardRobe" gets the Dark
        // colour.
        b.main = Has(n, "Dark") ? Hex(0x2a2430) : Has(n, "Green") ? Hex(0x2a6a34) : Has(n, "Mage") ? Hex(0x8a2a2a)
               : Has(n, "Wizard") ? Hex(0x2a3a8a) : Has(n, "Holy") ? Hex(0xf0ecd8) : Has(n, "Riches") ? Hex(0x7a2a8a) : Hex(0x8a7a60);
        // Holy, Riches and Wizard robes get gold trim; others a 70% darker main.
        b.trim = Has(n, "Holy") || Has(n, "Riches") || Has(n, "Wizard") ? Hex(0xe0b840) : b.main * 0.7f;
    } else if (Has(n, "Clothes") || Has(n, "Suit")) {
        b.wear = Wear::Clothes;
        b.main = Has(n, "Travel") ? Hex(0x6a5a3a) : Has(n, "Rugged") ? Hex(0x5a4a32) : Has(n, "Camo") ? Hex(0x4a5a2a)
               : Has(n, "Thief") ? Hex(0x2e3a30) : Hex(0x1e1e24);
        b.trim = b.main * 0.6f;
        b.legs = Has(n, "Ninja") ? Hex(0x1e1e24) : Has(n, "Camo") ? Hex(0x3a4a22) : Hex(0x4a3a2a);
    } else if (Has(n, "Leather")) {
        b.wear = Wear::Leather;
        b.main = Has(n, "Torn") ? Hex(0x5a4028) : Hex(0x8a5a34);
        b.trim = Hex(0x3a2616);
        b.legs = Hex(0x4a3a2a);
    } else if (Has(n, "Vest")) {
        b.wear = Wear::Vest;
        b.main = Hex(0xd8e0e8);
        b.trim = Hex(0x8a9aa8);
        b.legs = Hex(0x4a3a2a);
    } else if (Has(n, "Mail")) {
        b.wear = Wear::Mail;
        // Mail keeps the default legs from the initializer, since this branch does not set them.
        b.main = Has(n, "Indigo") ? Hex(0x5a4ac0) : Has(n, "Ring") ? Hex(0x8a8a84) : Hex(0xa8acb4);
        b.trim = Hex(0x5a3a22);
    } else {
        // In the plate branch the later tests override earlier ones, and the legs are derived from
        // the final main colour at 75%.
        if (Has(n, "Prince")) b.main = Hex(0xe0c050), b.trim = Hex(0xa02040);
        if (Has(n, "Lion")) b.main = Hex(0xc8a050), b.trim = Hex(0x8a5a20);
        if (Has(n, "Knight")) b.main = Hex(0xb8bcc8), b.trim = Hex(0x2a4a9a);
        if (Has(n, "Berzerker")) b.main = Hex(0x8a3a2a), b.trim = Hex(0x4a4a50);
        if (Has(n, "Plate")) b.main = Hex(0xb0b4bc);
        if (n == "BlackArmor") b.main = Hex(0x2e2e38);
        b.legs = b.main * 0.75f;
    }
    return b;
}

// Paint order is neck, then legs and boots or the robe's hem, glow, torso, details by kind, and
// finally belt and buckle on top.
void PaintBodyItem(Canvas& c, const std::string& n, bool female) {
    BodyLook b = BodyOf(n);
    Colours col = ColoursOf(n);
    PaintNeck(c, female);
    // Plate boots are the armour colour darkened; every other kind has leather boots.
    Rgb boots = b.wear == Wear::Plate ? b.main * 0.7f : Hex(0x3a2618);
    // Legs and boots, or the hem of a robe.
    if (b.wear == Wear::Robe) {
        // Boot tips at rows 51–54 first, then the robe widens from row 30 down to row 52 over
        // them; a trim strip and a centre fold follow.
        for (float x : {20.5f, 28.5f}) FillRect(c, S(x - 2.8f), S(51), S(x + 2.8f), S(54), Lit(boots, S(x - 3), S(x + 3)), 1, S(0.8f));
        FillPoly(c, {{S(15.5f), S(30)}, {S(33.5f), S(30)}, {S(34.8f), S(52)}, {S(14.2f), S(52)}}, Lit(b.main, S(14), S(35), S(30), S(52)));
        FillRect(c, S(14.2f), S(50.5f), S(34.8f), S(52), b.trim);
        Line(c, S(24.5f), S(38), S(24.5f), S(51), S(0.6f), b.main * 0.6f, 0.8f);
    } else if (female && (b.wear == Wear::Clothes || b.wear == Wear::Leather || b.wear == Wear::Vest)) {
        for (float x : {21.2f, 27.8f}) {
            FillRect(c, S(x - 2.3f), S(44), S(x + 2.3f), S(50.5f), Lit(b.legs, S(x - 2), S(x + 2)));
            FillRect(c, S(x - 2.7f), S(49.5f), S(x + 2.7f), S(54), Lit(boots, S(x - 3), S(x + 3)), 1, S(0.8f));
        }
        // The skirt trapezoid spans rows 35–46.5 and covers the tops of the legs, which start at
        // 44.
        FillPoly(c, {{S(17.5f), S(35)}, {S(31.5f), S(35)}, {S(34), S(46.5f)}, {S(15), S(46.5f)}}, Lit(b.main * 0.9f, S(15), S(34)));
    } else {
        for (float x : {20.3f, 28.7f}) {
            // Legs run from row 36 down to 50.5; boots start at 49 and overlap them. Plate adds a
            // knee cap at row 43.
            FillRect(c, S(x - 2.9f), S(36), S(x + 2.9f), S(50.5f), Lit(b.legs, S(x - 3), S(x + 3)));
            FillRect(c, S(x - 3.2f), S(49), S(x + 3.2f), S(54), Lit(boots, S(x - 3), S(x + 3)), 1, S(0.8f));
            if (b.wear == Wear::Plate) FillCircle(c, S(x), S(43), S(1.8f), Lit(b.main, S(x - 2), S(x + 2)));
        }
    }
    // Torso.
    auto torso = [&](float x, float y) {
        float sh = SdBox(x, y, S(14.0f), S(22.2f), S(35.0f), S(30), S(2.4f));
        // The waist tapers inward to its bottom at row 38: 12.6 wide for women (18.2–30.8) and
        // 14.2 for men (17.4–31.6).
        float waist = SdPolygon(x, y, {{S(14.6f), S(26)}, {S(34.4f), S(26)}, {S(female ? 30.8f : 31.6f), S(38)}, {S(female ? 18.2f : 17.4f), S(38)}});
        return std::min(sh, waist);
    };
    // (Nothing of the body may reach column 35, which the left arm shares.)
    if (col.glowStrength > 0 && b.wear != Wear::Robe) Glow(c, S(24.5f), S(30), S(10), S(10), col.glow, col.glowStrength * 0.6f);
    FillSdf(c, S(14), S(21), S(35), S(40), torso, [&](float x, float y) {
        Rgb base = Lit(b.main, S(14), S(35), S(22), S(38))(x, y);
        if (b.wear == Wear::Mail) {
            // Rings of mail.
            float u = x / S(1.2f), v = y / S(1.0f);
            // The absolute sine repeats every unit of u, so the π/2 shift on odd rows moves them
            // half a ring sideways; brightness then ranges from 0.75 to 1.2.
            float ring = std::fabs(std::sin(u * 3.14159f + (static_cast<int>(v) % 2) * 1.57f) * std::sin(v * 3.14159f));
            base = base * (0.75f + 0.45f * ring);
        }
        // Plate discards the lit base and shades the metal across the torso's width, from x 14 to
        // 35.
        if (b.wear == Wear::Plate) base = MetalShade(b.main, Clamp01((x - S(14)) / S(21)));
        if (b.wear == Wear::Leather) base = base * (0.85f + 0.3f * Noise(x * 0.3f, y * 0.3f, 5));
        // Camo is applied to any kind whose name contains it; the narrow 0.45–0.55 step gives
        // patches with sharp edges.
        if (Has(n, "Camo")) base = Mix(base, Hex(0x2a3a18), Smooth(0.45f, 0.55f, Noise(x * 0.15f, y * 0.15f, 7)));
        return base;
    });
    // Details by kind.
    if (b.wear == Wear::Plate) {
        Line(c, S(24.5f), S(24), S(24.5f), S(36), S(0.5f), b.main * 0.5f, 0.8f);
        for (float x : {16.0f, 33.0f}) FillEllipse(c, S(x), S(24), S(2.0f), S(2.2f), Lit(b.trim, S(x - 2), S(x + 2)));
        if (Has(n, "Thorns")) for (float y : {26.0f, 30.0f, 34.0f}) Line(c, S(18), S(y), S(31), S(y), S(0.5f), Hex(0x50d0e0), 0.8f);
        if (Has(n, "Holy") || Has(n, "Prince")) {
            Line(c, S(24.5f), S(25), S(24.5f), S(33), S(1.2f), b.trim);
            Line(c, S(21.5f), S(28), S(27.5f), S(28), S(1.2f), b.trim);
        }
        if (Has(n, "Lion")) FillCircle(c, S(24.5f), S(29), S(2.4f), Hex(0xe0b050));
    } else if (b.wear == Wear::Robe) {
        // A skin-coloured V at the collar, edged by two trim lines.
        FillPoly(c, {{S(22), S(22.2f)}, {S(27), S(22.2f)}, {S(24.5f), S(27)}}, Hex(0xe0aa80) * 0.85f);
        Line(c, S(22), S(22.5f), S(24.5f), S(28), S(0.8f), b.trim);
        Line(c, S(27), S(22.5f), S(24.5f), S(28), S(0.8f), b.trim);
    } else if (b.wear == Wear::Vest) {
        FillRect(c, S(23.6f), S(23), S(25.4f), S(36), b.trim);
    } else if (Has(n, "Torn")) {
        // Three short slashes, each 4 to the right and 3 lower than the last; this only runs for
        // names that are not plate, robe or vest.
        for (int i = 0; i < 3; ++i) Line(c, S(19 + i * 4), S(28 + i * 3), S(21 + i * 4), S(31 + i * 3), S(0.6f), Hex(0x2a1a0e));
    } else if (Has(n, "Ninja")) {
        FillRect(c, S(14.5f), S(34.5f), S(34.5f), S(36.5f), Hex(0xa02020));
    }
    // Every kind gets the belt and the buckle, which is centred at x 24.5.
    FillRect(c, S(17.4f), S(35), S(31.6f), S(37.4f), b.wear == Wear::Plate ? b.trim * 0.8f : Hex(0x3a2616));
    FillRect(c, S(23.4f), S(34.8f), S(25.6f), S(37.6f), Hex(0xd0a840));
}

// Head items -----------------------------------------------------------------

void PaintHeadItem(Canvas& c, const std::string& n, bool female) {
    Colours col = ColoursOf(n);
    // The bare head goes down first; every item is painted over it.
    PaintDefaultHead(c, female);
    // The ellipse is centred on the cap's bottom row and cut off below it by the second term,
    // leaving only the upper dome; metal caps are shaded across x 18–31 instead of lit.
    auto cap = [&](Rgb m, float bottom, bool metal) {
        FillSdf(c, S(17), S(0), S(32), S(bottom + 1), [&](float x, float y) {
            return std::max(SdEllipse(x, y, S(24.5f), S(bottom), S(6.6f), S(bottom - 0.5f)), y - S(bottom));
        }, metal ? Shader([=](float x, float) { return MetalShade(m, Clamp01((x - S(18)) / S(13))); }) : Lit(m, S(18), S(31)));
    };
    // A bar 2 × half wide and 1.6 tall, centred at row y.
    auto brim = [&](Rgb m, float y, float half) { FillRect(c, S(24.5f - half), S(y - 0.8f), S(24.5f + half), S(y + 0.8f), Lit(m, S(17), S(32)), 1, S(0.5f)); };
    Rgb metal = col.metal;
    if (n == "Cap" || n == "GreenCap" || n == "RedCap" || n == "ThiefHat") {
        Rgb m = n == "GreenCap" ? Hex(0x2a7a30) : n == "RedCap" ? Hex(0xb02a20) : n == "ThiefHat" ? Hex(0x2e3a30) : Hex(0x6a5040);
        cap(m, 6.5f, false);
        brim(m * 0.8f, 6.3f, n == "ThiefHat" ? 7.4f : 6.4f);
        if (n == "ThiefHat") Line(c, S(28), S(4), S(31), S(0.5f), S(0.7f), Hex(0xd0d0c0));
    } else if (n == "Headband") {
        FillRect(c, S(18.6f), S(5.6f), S(30.4f), S(7.2f), Hex(0xb02020));
        Line(c, S(29.5f), S(6.5f), S(31.5f), S(11), S(0.9f), Hex(0xb02020));
    } else if (n == "SkillShades") {
        for (float x : {22.0f, 27.0f}) FillRect(c, S(x - 1.9f), S(9), S(x + 1.9f), S(11.2f), Hex(0x101018), 1, S(0.5f));
        Line(c, S(23.5f), S(9.6f), S(25.5f), S(9.6f), S(0.4f), Hex(0x606060));
    } else if (n == "CamoMask" || n == "NinjaMask") {
        Rgb m = n == "NinjaMask" ? Hex(0x1e1e24) : Hex(0x4a5a2a);
        cap(m, 9, false);
        FillRect(c, S(19.2f), S(11.5f), S(29.8f), S(16), Lit(m, S(19), S(30)), 1, S(1));
        // The strip between the mask's top and lower part is skin coloured: the eye slit.
        FillRect(c, S(19.4f), S(9.2f), S(29.6f), S(11.2f), Hex(0xe0aa80));
    } else if (n == "Hood" || n == "DarkHood") {
        Rgb m = n == "DarkHood" ? Hex(0x24202a) : Hex(0x6a5a40);
        FillSdf(c, S(17), S(0), S(32), S(20), [&](float x, float y) {
            float outer = SdEllipse(x, y, S(24.5f), S(9), S(7.6f), S(9));
            float face = SdEllipse(x, y, S(24.5f), S(11), S(4.6f), S(5.6f));
            // The outer ellipse minus the face ellipse leaves the face opening.
            return std::max(outer, -face);
        }, Lit(m, S(17), S(32)));
        FillEllipse(c, S(24.5f), S(7), S(4.8f), S(1.6f), m * 0.5f, 0.8f);
    } else if (n == "ChainCoif" || n == "ringcoif") {
        FillSdf(c, S(17), S(0), S(32), S(20), [&](float x, float y) {
            float outer = SdEllipse(x, y, S(24.5f), S(9.5f), S(7.2f), S(9.5f));
            float face = SdEllipse(x, y, S(24.5f), S(11.5f), S(4.4f), S(5.2f));
            return std::max(outer, -face);
        }, [&](float x, float y) {
            float ring = std::fabs(std::sin(x / S(1) * 3.14f) * std::sin(y / S(0.9f) * 3.14f));
            return MetalShade(n == "ringcoif" ? Hex(0x8a8a84) : Hex(0xa8acb4), Clamp01((x - S(17)) / S(15))) * (0.75f + 0.4f * ring);
        });
    } else if (n == "MageHat" || n == "WizardCap" || n == "HolyHat") {
        Rgb m = n == "MageHat" ? Hex(0x8a2a2a) : n == "WizardCap" ? Hex(0x2a3a8a) : Hex(0xf0ecd8);
        float tip = n == "HolyHat" ? 0.0f : -2.0f;
        // The top point sits at x 24.5 and row 0.5 for HolyHat, and at x 27.5 and row 0 for the
        // others, so their points lean right.
        FillPoly(c, {{S(18.6f), S(6.5f)}, {S(30.4f), S(6.5f)}, {S(26 + (n == "HolyHat" ? -1.5f : 1.5f)), S(tip < 0 ? 0 : 0.5f)}, {S(23), S(0)}}, Lit(m, S(18), S(31)));
        brim(m * 0.85f, 6.6f, n == "HolyHat" ? 6 : 7.4f);
        if (n != "MageHat") Line(c, S(20), S(5.2f), S(29), S(5.2f), S(0.7f), Hex(0xe0b840));
    } else if (Has(n, "Crown")) {
        Rgb m = n == "BlackCrown" ? Hex(0x3a3a48) : Hex(0xf0c040);
        FillPoly(c, {{S(18.8f), S(6.5f)}, {S(18.8f), S(1.5f)}, {S(21), S(4)}, {S(22.6f), S(0.5f)}, {S(24.5f), S(3.5f)}, {S(26.4f), S(0.5f)}, {S(28), S(4)}, {S(30.2f), S(1.5f)}, {S(30.2f), S(6.5f)}},
                 [&](float x, float) { return MetalShade(m, Clamp01((x - S(18.8f)) / S(11.4f))); });
        FillCircle(c, S(24.5f), S(5), S(0.9f), n == "BlackCrown" ? Hex(0x8040c0) : Hex(0xc02030));
        if (n == "BlackCrown") Glow(c, S(24.5f), S(4), S(6), S(4), Hex(0x8040c0), 0.4f);
    } else if (Has(n, "Princ")) {
        Rgb m = Hex(0xf0c040);
        if (n == "PrincessHelmet") {
            FillPoly(c, {{S(19.5f), S(5.5f)}, {S(24.5f), S(1)}, {S(29.5f), S(5.5f)}, {S(29.5f), S(6.8f)}, {S(19.5f), S(6.8f)}}, [&](float x, float) { return MetalShade(m, Clamp01((x - S(19.5f)) / S(10))); });
            FillCircle(c, S(24.5f), S(4.2f), S(0.9f), Hex(0x40a0ff));
        } else {
            cap(m, 7.2f, true);
            FillRect(c, S(18), S(6.2f), S(31), S(7.8f), Hex(0xa02040));
            FillCircle(c, S(24.5f), S(3.5f), S(1), Hex(0xc02030));
        }
    } else {
        // Helmets: a metal cap; closed ones cover the face.
        bool closed = n == "KnightHelm" || n == "BlackDragonHelm" || n == "PlateHelmet" || n == "InsaneHelmet" || n == "MudHelmet";
        // Exact helmet names replace the metal from the name's colours.
        if (n == "Helmet") metal = Hex(0x9a9ea8);
        if (n == "VikingHelm") metal = Hex(0x8a8e98);
        if (n == "BerzerkerHelmet") metal = Hex(0x7a4a3a);
        if (n == "PlateHelmet" || n == "KnightHelm") metal = Hex(0xb8bcc8);
        if (n == "mhelmet") metal = Hex(0xd8e4ee);
        if (n == "Lionhelm2") metal = Hex(0xc8a050);
        if (n == "BlackDragonHelm") metal = Hex(0x2e2e38);
        // The glow is painted before the helmet so it shows only around it.
        if (col.glowStrength > 0) Glow(c, S(24.5f), S(6), S(9), S(7), col.glow, col.glowStrength * 0.7f);
        if (closed) {
            FillSdf(c, S(17), S(0), S(32), S(19), [&](float x, float y) { return SdBox(x, y, S(18.2f), S(1.2f), S(30.8f), S(17.5f), S(3.5f)); },
                    [&](float x, float) { return MetalShade(metal, Clamp01((x - S(18)) / S(13))); });
            // A dark eye slit across rows 8.8–10.4, then a centre ridge and four holes in a 2 × 2
            // grid below it.
            FillRect(c, S(19.6f), S(8.8f), S(29.4f), S(10.4f), Hex(0x0c0a0a));
            Line(c, S(24.5f), S(11.5f), S(24.5f), S(16.5f), S(0.5f), metal * 0.4f);
            for (float y : {12.5f, 14.5f}) for (float x : {22.0f, 27.0f}) FillCircle(c, S(x), S(y), S(0.35f), Hex(0x0c0a0a));
            // Three spikes whose points reach just above the canvas top.
            if (n == "InsaneHelmet") for (float x : {19.5f, 24.5f, 29.5f}) FillPoly(c, {{S(x - 1), S(2)}, {S(x + 1), S(2)}, {S(x), S(-0.5f)}}, Hex(0x50d0e0));
        } else {
            cap(metal, 7.6f, true);
            brim(metal * 0.75f, 7.4f, 6.8f);
            Line(c, S(24.5f), S(7), S(24.5f), S(12.5f), S(1.0f), metal * 0.8f);
            // Only these open helmets get cheek guards, one on each side.
            if (n == "CHelmet" || n == "ihelmet" || n == "IceHelmet" || n == "FireHelmet") {
                for (float x : {19.3f, 29.7f}) FillRect(c, S(x - 0.9f), S(7.5f), S(x + 0.9f), S(13.5f), Lit(metal, S(x - 1), S(x + 1)));
            }
        }
        if (n == "VikingHelm" || n == "BerzerkerHelmet" || n == "BlackDragonHelm") {
            // s = -1 and s = 1 draw the left and right horns, each leaning outward as it rises.
            for (float s : {-1.0f, 1.0f})
                Taper(c, S(24.5f + s * 6), S(5), S(24.5f + s * 7.6f), S(0.3f), S(1.8f), S(0.5f), n == "BlackDragonHelm" ? Shader(Lit(Hex(0x5a2a6a), S(17), S(32))) : Shader(Lit(Hex(0xe8e0c8), S(17), S(32))));
        }
        if (n == "Lionhelm2") FillEllipse(c, S(24.5f), S(1.5f), S(3), S(1.3f), Hex(0xb03020));
        if (n == "FireHelmet") {
            Glow(c, S(24.5f), S(1.5f), S(5), S(3), Hex(0xff8020), 0.8f);
            FillPoly(c, {{S(22.5f), S(2.2f)}, {S(24.5f), S(-0.5f)}, {S(26.5f), S(2.2f)}}, Hex(0xffc040));
        }
        if (n == "HolyHelmet") {
            Line(c, S(21), S(3.5f), S(28), S(3.5f), S(0.7f), Hex(0xe0b840));
            Line(c, S(24.5f), S(1.5f), S(24.5f), S(6), S(0.7f), Hex(0xe0b840));
        }
    }
}

}  // namespace

// Right-hand names are tried first, then left-hand names, then body and head names after the sex
// letter is handled; a name matching none gives a 1 × 1 canvas.
Canvas DrawItemPicture(const std::string& file) {
    for (const std::string& n : RightHandPictures())
        if (file == n) {
            // These three right-hand names are drawn by the portrait drawer instead.
            if (file == "LFallenSouls" || file == "linunchuck" || file == "lnunchuck") return DrawPortraitPicture(file);
            return RightHand(file);
        }
    for (const std::string& n : LeftHandPictures())
        if (file == n) return LeftHand(file);
    // Body and head items: the sex letter, then the name.
    bool female = file[0] == 'F';
    // Sexless names are kept whole; others lose their first letter, so "FLeatherArmor" becomes
    // "LeatherArmor", drawn female.
    std::string base = SexlessPicture(file) ? file : file.substr(1);
    for (const std::string& n : BodyPictures())
        if (base == n) return PortraitLayer(kBodyRect, {[&](Canvas& k) { PaintBodyItem(k, base, female || base == "PrincessArmor"); }});
    for (const std::string& n : HeadPictures())
        if (base == n) {
            bool f = female || base == "PrincessHelmet";
            Canvas c = PortraitLayer(kHeadRect, {[&](Canvas& k) { PaintHeadItem(k, base, f); }});
            // These are the same closed helmets as in PaintHeadItem; they hide the face, so no
            // face details are added.
            bool covered = base == "KnightHelm" || base == "BlackDragonHelm" || base == "PlateHelmet" || base == "InsaneHelmet" ||
                           base == "MudHelmet";
            // The last argument is false only for SkillShades.
            if (!covered) PaintFaceDetails(c, f, base != "SkillShades");
            return c;
        }
    return Canvas(1, 1);
}

}  // namespace assetgen
