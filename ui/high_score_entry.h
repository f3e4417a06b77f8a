#pragma once

// A campaign's score entered among the high scores as the game ends.

// Reads the table again; when the game's score still takes a place there, asks
// for the player's name, enters the score and saves the table, else says that
// other games' scores came first. Then shows the menu screen.
void EnterHighScore();
