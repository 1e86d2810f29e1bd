// The skills that are procedures of their own: drinking the potion in the left hand,
// mending a broken item at the anvil, and turning invisible. The skill buttons hand
// these captions over before any fight rule runs.
#pragma once

#include <string_view>
#include <vector>

namespace mg {

class Game;

void DrinkPotion(Game& g);
void FixBrokenItem(Game& g);
void VanishSkill(Game& g);

// The broken items the anvil mends: every broken item that loot or a room hands out.
std::vector<std::string_view> BrokenItemNames();

}  // namespace mg
