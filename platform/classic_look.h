#pragma once
#include <imgui.h>

#include "dialog_layout/scroll_bar_layout.h"

// The look of a classic desktop dialog drawn with Dear ImGui: a grey face,
// bevelled edges one line wide per bevel, black text. Sizes grow with
// `scale`, which a filled picture makes fractional; lines, arrows and the
// close box's cross stay whole pixels (`line` wide), so they stay crisp.

namespace ClassicColour {
constexpr ImU32 Face = IM_COL32(192, 192, 192, 255);
constexpr ImU32 Light = IM_COL32(223, 223, 223, 255);
constexpr ImU32 Highlight = IM_COL32(255, 255, 255, 255);
constexpr ImU32 Shadow = IM_COL32(128, 128, 128, 255);
constexpr ImU32 DarkShadow = IM_COL32(0, 0, 0, 255);
constexpr ImU32 Text = IM_COL32(0, 0, 0, 255);
constexpr ImU32 Field = IM_COL32(255, 255, 255, 255);
constexpr ImU32 Selection = IM_COL32(0, 0, 128, 255);
constexpr ImU32 SelectionText = IM_COL32(255, 255, 255, 255);
constexpr ImU32 CaptionActive = IM_COL32(0, 0, 128, 255);
constexpr ImU32 CaptionActiveEnd = IM_COL32(16, 132, 208, 255);
constexpr ImU32 CaptionInactive = IM_COL32(128, 128, 128, 255);
constexpr ImU32 CaptionInactiveEnd = IM_COL32(192, 192, 192, 255);
constexpr ImU32 ScrollTrack = IM_COL32(224, 224, 224, 255);
}   // namespace ClassicColour

enum BevelStyle {
    BevelRaised,    // buttons and their kin
    BevelPressed,   // a button held down
    BevelSunken,    // edit fields, lists
    BevelWindow,    // the outer frame of a dialog
};

struct ClassicPainter {
    ImDrawList* list;
    float scale;
    float line;   // whole pixels

    void fill(ImVec2 min, ImVec2 max, ImU32 colour) const;
    // A bevel of two edges inside [min, max); returns the inner rectangle's min offset (2 edges).
    void bevel(ImVec2 min, ImVec2 max, BevelStyle style) const;
    // Shadow line with a highlight line beside it, as group boxes draw their frame.
    void etchedFrame(ImVec2 min, ImVec2 max) const;
    // The dotted rectangle that marks the control with the keyboard focus.
    void focusRectangle(ImVec2 min, ImVec2 max) const;
    // A scroll bar's or a list's arrow, pointing down or up, around `centre`.
    void arrow(ImVec2 centre, bool down, ImU32 colour) const;
    // A vertical scroll bar in [min, max): its track, its two arrow buttons and its thumb.
    void scrollBar(ImVec2 min, ImVec2 max, const ScrollBarLayout& bar) const;
    // Text in which "&x" underlines x; centred in [min, max) when `centred`, else from min.
    void mnemonicText(ImFont* font, ImVec2 min, ImVec2 max, const char* text, bool centred, ImU32 colour) const;
    // The message box's question mark: a white bubble with a blue mark.
    void questionIcon(ImFont* font, ImVec2 min) const;
    // The caption bar with its text and, when `closeBox`, the close box; `closePressed` shows it held.
    void caption(ImFont* font, ImVec2 min, ImVec2 max, const char* text, bool active, bool closeBox,
                 bool closePressed) const;
    // Where caption() puts its close box.
    void closeBoxRect(ImVec2 captionMin, ImVec2 captionMax, ImVec2& min, ImVec2& max) const;
};
