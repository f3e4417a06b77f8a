#pragma once
#include <SDL.h>

#include <deque>
#include <map>

#include "platform/window.h"

// Game controllers as keys: the d-pad and the left stick are the arrow keys,
// Start is P, Back is Esc, A is the pad's confirm key (Y in a game, 1 in the
// menu), X is 2. Pads plugged in while the game runs are picked up.
class GamepadInput {
public:
    GamepadInput();
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Turns one SDL event into key events; false when the event is not a pad's.
    bool translate(const SDL_Event& sdlEvent, std::deque<Event>& events);

private:
    struct Stick {
        int horizontal = 0, vertical = 0;   // -1, 0 or +1 as the stick leans
    };
    void open(int deviceIndex);
    void close(SDL_JoystickID id);

    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_JoystickID, Stick> sticks_;
};

// The key a pad button stands for; VkNone for buttons the game does not use.
int VirtualKeyFromPadButton(int button);
// Where a stick axis leans after a new reading, with a dead zone and some
// hysteresis so a stick resting near the edge does not chatter.
int StickLean(int previous, int value);
