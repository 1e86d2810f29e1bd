// Potions, Fix and Vanish. Filled in with the potions; until then the buttons do nothing.
#include "combat/potions.h"

namespace mg {

void DrinkPotion(Game&) {}
void FixBrokenItem(Game&) {}
void VanishSkill(Game&) {}

}  // namespace mg
