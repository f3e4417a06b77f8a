#pragma once

// A campaign's score entered among the high scores as the game ends.

// Asks for the player's name, inserts the game's score into the table, saves
// the table and shows the menu screen.
void EnterHighScore();
