// The rules that give weapons, worn items, stances and monster classes their effect
// on a connecting blow, and the growth of weapon mastery.
#include "combat/action.h"
#include "game/game.h"
#include "toolkit/text.h"

namespace mg {

void ApplyWeaponEffects(PlayerAction&, EffectScene& s) {
    s.g.lblMP(0).setCaption(s.rec.sp.str());
    s.g.lblHP(0).setCaption(s.rec.hp.str());
}
void ApplyElementStep(PlayerAction&, EffectScene&) {}
void ApplyNightSaber(PlayerAction&, EffectScene&) {}
void GrowWeaponMastery(PlayerAction&, EffectScene&) {}

}  // namespace mg
