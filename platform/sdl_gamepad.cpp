/*
 * Turns controller events into the key events of a keyboard. Device events open and close pads,
 * kept by instance id together with the last lean of their left stick. Buttons map straight to
 * keys, while a stick motion is compared with the stored lean, so only a change of direction
 * produces events.
 */
#include "platform/sdl_gamepad.h"

#include "platform/keys.h"

namespace {
constexpr int LeanPress = 16000;     // of 32767: the stick counts as pushed
constexpr int LeanRelease = 10000;   // and as let go again below this
}   // namespace

int VirtualKeyFromPadButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return VkLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return VkRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return VkUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return VkDown;
    case SDL_CONTROLLER_BUTTON_START: return VkP;
    case SDL_CONTROLLER_BUTTON_BACK: return VkEscape;
    case SDL_CONTROLLER_BUTTON_A: return VkPadConfirm;
    case SDL_CONTROLLER_BUTTON_X: return Vk2;
    default: return VkNone;
    }
}

// Gives -1, 0 or 1 for one axis. The lower release threshold holds only for the side already
// leaned to, so a stick trembling around one threshold doesn't send a stream of presses. At 12000
// a previous 1 stays 1, a previous 0 stays 0, and a previous -1 becomes 0.
int StickLean(int previous, int value) {
    const int threshold = previous != 0 ? LeanRelease : LeanPress;
    if (value >= threshold && (previous >= 0 || value >= LeanPress)) return 1;
    if (value <= -threshold && (previous <= 0 || value <= -LeanPress)) return -1;
    return 0;
}

GamepadInput::GamepadInput() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    // Pads already connected arrive as device-added events too.
    SDL_GameControllerEventState(SDL_ENABLE);
}

GamepadInput::~GamepadInput() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadInput::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL counts the opens of a pad, so a repeated one is given back here and the stored handle
    // stays valid.
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[id] = pad;
    sticks_[id] = Stick{};
}

void GamepadInput::close(SDL_JoystickID id) {
    auto found = pads_.find(id);
    if (found == pads_.end()) return;
    SDL_GameControllerClose(found->second);
    pads_.erase(found);
    sticks_.erase(id);
}

// True means the event was a controller's and is used up, even when no key came of it; false
// leaves it to the caller.
bool GamepadInput::translate(const SDL_Event& sdlEvent, std::deque<Event>& events) {
    switch (sdlEvent.type) {
    // SDL gives a device index in `which` when a pad is added, but an instance id when it is
    // removed.
    case SDL_CONTROLLERDEVICEADDED: open(sdlEvent.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: close(sdlEvent.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const int key = VirtualKeyFromPadButton(sdlEvent.cbutton.button);
        if (key != VkNone)
            events.push_back(Event{sdlEvent.type == SDL_CONTROLLERBUTTONDOWN ? EventKeyDown : EventKeyUp, key, false});
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const int axis = sdlEvent.caxis.axis;
        if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
        Stick& stick = sticks_[sdlEvent.caxis.which];
        const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
        int& lean = horizontal ? stick.horizontal : stick.vertical;
        const int now = StickLean(lean, sdlEvent.caxis.value);
        if (now == lean) return true;
        const int lowKey = horizontal ? VkLeft : VkUp, highKey = horizontal ? VkRight : VkDown;
        // The old direction is released before the new one is pressed: a jump from -20000 to 20000
        // on the horizontal axis gives VkLeft up, then VkRight down.
        if (lean != 0) events.push_back(Event{EventKeyUp, lean < 0 ? lowKey : highKey, false});
        if (now != 0) events.push_back(Event{EventKeyDown, now < 0 ? lowKey : highKey, false});
        lean = now;
        return true;
    }
    default: return false;
    }
}
