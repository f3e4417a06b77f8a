#pragma once

// The game's key codes (the numbering of the keyboard of the game's original system).
enum VirtualKey : int {
    VkNone = 0,
    VkTab = 0x09,
    VkReturn = 0x0D,
    VkPause = 0x13,
    VkEscape = 0x1B,
    VkSpace = 0x20,
    VkPageUp = 0x21,
    VkPageDown = 0x22,
    VkEnd = 0x23,
    VkHome = 0x24,
    VkLeft = 0x25,
    VkUp = 0x26,
    VkRight = 0x27,
    VkDown = 0x28,
    Vk1 = 0x31,
    Vk2 = 0x32,
    Vk3 = 0x33,
    Vk4 = 0x34,
    Vk5 = 0x35,
    VkA = 0x41,   // the letters run from A to Z
    VkM = 0x4D,
    VkP = 0x50,
    VkS = 0x53,
    VkY = 0x59,
    VkZ = 0x5A,
    VkNumpad2 = 0x62,
    VkNumpad4 = 0x64,
    VkNumpad6 = 0x66,
    VkNumpad8 = 0x68,
    VkF1 = 0x70,
    VkF2 = 0x71,
    VkF3 = 0x72,
    VkF4 = 0x73,
    VkF5 = 0x74,
    VkF12 = 0x7B,
    VkPadConfirm = 0xFE,   // a game controller's A button: Y in a game, 1 in the menu
    VkOther = 0xFF,        // any key the game has no use for
};
