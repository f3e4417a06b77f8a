#pragma once

// One game frame: motion, the cell step, composition, the message board, the flip.
void GameFrame();
// Rebuilds the game screen after the application was switched away from and
// back; false when there is no level-picture surface to load into.
bool RestoreGameScreen();
