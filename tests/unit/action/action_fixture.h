// A fight already under way: the hero and the monster written to their files, the
// worn items and skill captions on the window, and a strict script of dice for one click.
#pragma once

#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "combat/combat.h"
#include "toolkit/text.h"

namespace actionsupport {

class ActionFixture : public testsupport::GameFixture {
protected:
    void SetUp() override {
        NewGame();
        fresh = Record();
        Reset();
    }

    // The hero and the monster of every test, before the test's own changes.
    void Reset() {
        hero = fresh;
        hero.level = 1;
        hero.hp = 30;
        hero.maxHp = 40;
        hero.sp = 50;
        hero.maxSp = 60;
        hero.hitPercent = 30;
        hero.weaponDamage = 5;
        hero.damageBonus = 0;
        hero.rightHandItem = "";
        hero.bodyItem = "";
        hero.headItem = "";
        hero.leftHandItem = "";
        for (int i : {mg::CombatSkillLevel, mg::SpellcraftLevel, mg::ShieldSkillLevel, mg::ThiefSkillLevel,
                      mg::WeaponClassIndex, mg::AttackCount, mg::ConnectCount, mg::PainInflicted, mg::BestHit})
            hero.counters[i] = 0;
        hero.counters[mg::Gold] = 100;
        monster = mg::MonsterOfNumber(2);   // Goblin: 10 HP, armour 0, evade 2, resist 6
        monster.evade = 0;
        monster.armor = 0;
        monster.resist = 0;
        skills = {"Slash", "", "", "", "", "", "", ""};
        right = body = head = left = "";
        ip = rp = "N";
        g.tmrDAMAGE.setEnabled(false);
        g.tmrENEMY.setEnabled(false);
    }

    // Writes both files and puts the fight on the window in the given mode.
    void Begin(const std::string& mode = "FIGHT") {
        hero.rightHandItem = right;
        hero.bodyItem = body;
        hero.headItem = head;
        hero.leftHandItem = left;
        for (int i = 0; i < 8; ++i) hero.skillButtonNames[i] = skills[i];
        WriteRecord(hero);
        ASSERT_TRUE(mg::WriteMonsterRecord(g, monster));
        g.lblEQ(8).setCaption(right);
        g.lblEQ(9).setCaption(body);
        g.lblEQ(10).setCaption(head);
        g.lblEQ(11).setCaption(left);
        for (int i = 0; i < 8; ++i) g.lblSKILL(i).setCaption(skills[i]);
        g.lblIP.setCaption(ip);
        g.lblRP.setCaption(rp);
        g.lblMODE.setCaption(mode);
        g.tmrDAMAGE.setEnabled(false);   // a new turn: no earlier blow still showing
        g.lblWALK(3).setEnabled(true);
        for (int i = 0; i < 8; ++i) g.lblSKILL(i).setEnabled(true);
        platform.media.clear();
        platform.scripted().asked.clear();
        platform.scripted().reseeds_ = 0;
    }

    // One click of lblSKILL(index) with exactly these rolls: a roll left over or one
    // missing fails the test. Returns the sizes of the dice asked for.
    std::vector<int> Act(int index, const std::vector<int>& rolls) {
        for (int r : rolls) platform.scripted().push(r);
        mg::lblSKILL_Click(g, index);
        EXPECT_EQ(platform.scripted().left(), 0u) << "rolls scripted but not drawn";
        platform.scripted().clear();
        return platform.scripted().asked;
    }

    mg::MonsterRecord Monster() {
        mg::MonsterRecord m;
        EXPECT_TRUE(mg::ReadMonsterRecord(g, m));
        return m;
    }

    // The damage the message reports ("... for N points of damage!"), -1 if none.
    long long Damage() const {
        const std::string w = g.lblWORDS.caption();
        const auto at = w.rfind(" for ");
        if (at == std::string::npos || w.find(" of damage!") == std::string::npos) return -1;
        return tk::ValInt(w.substr(at + 5));
    }

    mg::GameRecord fresh, hero;
    mg::MonsterRecord monster;
    std::vector<std::string> skills;
    std::string right, body, head, left;
    std::string ip = "N", rp = "N";
};

}  // namespace actionsupport
