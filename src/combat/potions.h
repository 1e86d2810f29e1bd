// The skills that are procedures of their own: drinking the potion in the left hand,
// mending a broken item at the anvil, and turning invisible. The skill buttons hand
// these captions over before any fight rule runs.
#pragma once

namespace mg {

class Game;

void DrinkPotion(Game& g);
void FixBrokenItem(Game& g);
void VanishSkill(Game& g);

}  // namespace mg
