// The timed effects as the window shows them: the registers that hold "Y" while an
// effect lasts, and the overlay over the portrait.
#pragma once

namespace mg {

class Game;
struct GameRecord;

// Shows every timed effect that the record has on: its word "Y" and its steps left,
// and the overlay of invisibility, mouse form or both. Effects that are off are left
// as the window has them.
void ShowTimedEffects(Game& g, const GameRecord& r);

}  // namespace mg
