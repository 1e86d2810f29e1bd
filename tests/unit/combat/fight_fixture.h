// A new game in the middle of a fight: the player's numbers set plainly, a monster of
// the encounter table in "MFILE", and the monster's turn run on scripted dice.
#pragma once

#include <initializer_list>
#include <string>

#include "../support/game_fixture.h"
#include "combat/combat.h"
#include "toolkit/files.h"

namespace fightsupport {

class FightFixture : public testsupport::GameFixture {
protected:
    void SetUp() override {
        NewGame("Ash");
        mg::GameRecord r = Record();
        r.hp = 10000;
        r.maxHp = 10000;
        r.sp = 5;
        r.maxSp = 20;
        r.level = 1;
        r.evadePercent = 0;
        r.resistPercent = 0;
        r.bodyArmor = 0;
        r.armorBonus = 0;
        r.headArmor = 0;
        WriteRecord(r);
        Place(100, "E");
        g.lblMODE.setCaption("WAITING");
        platform.media.clear();
    }

    // The monster of a MonsterNumber, with changes, as the fight's monster.
    template <class F>
    void Monster(int number, F&& change) {
        mg::MonsterRecord m = mg::MonsterOfNumber(number);
        change(m);
        ASSERT_TRUE(mg::WriteMonsterRecord(g, m));
    }
    void Monster(int number) {
        Monster(number, [](mg::MonsterRecord&) {});
    }
    mg::MonsterRecord MonsterNow() {
        mg::MonsterRecord m;
        EXPECT_TRUE(mg::ReadMonsterRecord(g, m));
        return m;
    }

    template <class F>
    void Player(F&& change) {
        mg::GameRecord r = Record();
        change(r);
        WriteRecord(r);
    }

    // One monster's turn on exactly these rolls: a roll left over fails the test, and
    // so does a roll nobody scripted.
    void Turn(std::initializer_list<int> rolls) {
        platform.scripted().clear();
        platform.scripted().push(rolls);
        mg::tmrENEMY_Timer(g);
        EXPECT_EQ(platform.scripted().left(), 0u) << "rolls left unused";
    }

    long long Hp() { return Record().hp.num(); }
    std::string FileBytes(const std::string& name) const {
        std::string bytes;
        tk::ReadWholeFile(dir.file(name), bytes);
        return bytes;
    }
    std::string Words() const { return g.lblWORDS.caption(); }
};

}  // namespace fightsupport
