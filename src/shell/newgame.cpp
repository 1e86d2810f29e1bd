// A new game, save and load: filled in once the record file format lands.
#include "shell/shell.h"

namespace mg {

void CreateNewGame(Game&) {}
void SaveGame(Game&) {}
void LoadSavedGame(Game&) {}

}  // namespace mg
