#pragma once
#include <SDL.h>

#include <deque>
#include <set>
#include <vector>

#include "dialog_layout/drop_list_layout.h"
#include "platform/dialog_host.h"
#include "platform/dialog_keys.h"
#include "platform/dialog_pictures.h"

class SdlWindow;
struct ImFont;
struct ImVec2;
struct ClassicPainter;

// The dialogs on the real window: drawn with Dear ImGui over the black screen,
// laid out from their templates with a sans-serif dialog font of 8 points,
// scaled as the game page is: by its whole factor, or by the fraction of a
// filled picture with the fonts drawn at that size and lines kept whole. Keyboard first, the keys
// decided by `keys` on the game's key codes; the mouse works too.
class ImGuiDialogHost : public DialogHost {
public:
    ImGuiDialogHost(SdlWindow& window, const DialogKeys& keys);
    ~ImGuiDialogHost() override;
    ImGuiDialogHost(const ImGuiDialogHost&) = delete;
    ImGuiDialogHost& operator=(const ImGuiDialogHost&) = delete;

    void runModal(Dialog& dialog) override;

private:
    struct OpenDialog {
        Dialog* dialog;
        DialogKeyboard keys;
        bool focusMoved = true;           // the edit field is to take the keyboard this frame
        int pressed = -1;                 // control under the held mouse button; CloseBox for the close box
        float thumbGrab = -1;             // the text view's thumb held this far below its top, or -1
        float clientX = 0, clientY = 0;   // top left of the client area this frame
    };
    struct Metrics {
        float scale;          // of the page's picture: whole, or a fraction when it is filled
        float line;           // lines' width, whole pixels
        float baseX, baseY;   // a dialog unit's width times 4 and height times 8
        float frame, caption;
        DropListMetrics list;   // also the scroll bars' width
    };

    void rebuildFonts(float scale);
    void sampleGlyphsAsGpuDoes(int atlasWidth);
    float currentScale() const;
    void takeEvents(OpenDialog& top);
    // False when the key is the focused edit field's.
    bool pressKey(OpenDialog& top, DialogKeyPress key);
    void drawFrame();
    void drawDialog(OpenDialog& open, int level, bool active);
    struct PlacedControl;
    void drawControl(OpenDialog& open, int index, ImVec2 min, ImVec2 max, bool active, const ClassicPainter& paint);
    void drawButton(const PlacedControl& at);
    void drawText(const PlacedControl& at);
    void drawGroupBox(const PlacedControl& at);
    void drawPicture(const PlacedControl& at);
    // Where the picture of control `index`, its top left at `min`, ends.
    ImVec2 pictureEnd(const OpenDialog& open, int index, ImVec2 min);
    void drawEdit(const PlacedControl& at);
    void drawTextView(const PlacedControl& at);
    void drawDropDownList(const PlacedControl& at);
    void drawOpenList(OpenDialog& open);
    float px(int units) const;
    float py(int units) const;
    void endByQuit(Dialog& dialog);

    SdlWindow& window_;
    const DialogKeys& keys_;
    std::deque<OpenDialog> open_;
    std::deque<SDL_Event> deferred_;   // events held over to the next frame
    std::set<SDL_Scancode> downThisFrame_;
    std::vector<SDL_Event> forGame_;   // events to hand back when the last dialog closes
    DialogPictures pictures_;          // at the scale of the fonts
    ImFont* font_ = nullptr;
    ImFont* boldFont_ = nullptr;
    float fontScale_ = 0;
    Metrics metrics_{};
    bool quitting_ = false;
    bool mouseTaken_ = false;          // a click this frame already went to the open list
    std::vector<char> drawing_;        // what this frame draws
    std::vector<char> shownDrawing_;   // what the window shows
    bool redrawNeeded_ = true;         // the window is to be drawn whatever it shows
};
