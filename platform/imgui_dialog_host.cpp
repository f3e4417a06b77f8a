#include "platform/imgui_dialog_host.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "dialog_layout/drop_list_layout.h"
#include "dialog_layout/scroll_bar_layout.h"
#include "platform/classic_look.h"
#include "platform/desktop.h"
#include "platform/dialog_fonts.h"
#include "platform/keys.h"
#include "platform/sdl_dialog_keys.h"
#include "platform/sdl_window.h"
#include "platform/window.h"

using namespace ClassicColour;

namespace {
// Kept in OpenDialog::pressed beside control indices, which start at 0, and -1 for nothing
// pressed, so -2 cannot be mistaken for either.
constexpr int CloseBox = -2;

// The dialog font: a sans-serif whose lines are as tall as those of the
// classic 8-point dialog font on a 96-dpi screen (11-pixel letters, 13-pixel lines).
constexpr float DialogFontPixels = 13;
// Latin-1 and the rest of Windows-1252, the characters a name can keep.
const ImWchar GlyphRanges[] = {
    0x0020, 0x00FF, 0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x0178, 0x017D, 0x017E, 0x0192, 0x0192,
    0x02C6, 0x02C6, 0x02DC, 0x02DC, 0x2013, 0x2014, 0x2018, 0x201A, 0x201C, 0x201E, 0x2020, 0x2022,
    0x2026, 0x2026, 0x2030, 0x2030, 0x2039, 0x203A, 0x20AC, 0x20AC, 0x2122, 0x2122, 0,
};

// The dialog font of `style`, read through the game's file layer; Dear
// ImGui's own small font where none could be read (the game itself checks
// the fonts before it opens a dialog).
ImFont* AddFont(DialogFontStyle style, float size) {
    if (ImFont* font = AddDialogFont(style, size, GlyphRanges)) return font;
    ImFontConfig config;
    config.SizePixels = size;
    return ImGui::GetIO().Fonts->AddFontDefault(&config);
}

// The left and top edges belong to the rectangle, the right and bottom do not, so neighbours never
// both claim a point: with spans 0 to 10 and 10 to 20, x = 10 lies in the second only.
bool Inside(ImVec2 point, ImVec2 min, ImVec2 max) {
    return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
}

// When the renderer cannot be queried the answer is false, and the glyphs stay as the atlas has
// them.
bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

// Copies the raw bytes, so T must be plain data without padding; stray padding bytes could make
// two equal frames compare as different.
template <typename T>
void Append(std::vector<char>& out, const T* items, size_t count) {
    const char* bytes = reinterpret_cast<const char*>(items);
    out.insert(out.end(), bytes, bytes + count * sizeof(T));
}

// Everything that decides the pixels of a frame: the vertices, the indices and
// each draw command's clip, texture and range.
void RecordDrawing(const ImDrawData& data, std::vector<char>& out) {
    out.clear();
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& drawList = *data.CmdLists[list];
        Append(out, drawList.VtxBuffer.Data, static_cast<size_t>(drawList.VtxBuffer.Size));
        Append(out, drawList.IdxBuffer.Data, static_cast<size_t>(drawList.IdxBuffer.Size));
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            const unsigned ranges[] = {command.VtxOffset, command.IdxOffset, command.ElemCount};
            Append(out, &command.ClipRect, 1);
            // Only the texture's handle is compared, not its pixels. Whatever changes pixels
            // behind a handle must set redrawNeeded_, as drawFrame does after rebuilding the
            // fonts.
            Append(out, &command.TextureId, 1);
            Append(out, ranges, 3);
        }
    }
}

// Turns "a\r\nb" into "a\nb" in a copy made for drawing; the control's own text keeps its carriage
// returns.
std::string WithoutCarriageReturns(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}
}   // namespace

ImGuiDialogHost::ImGuiDialogHost(SdlWindow& window, const DialogKeys& keys)
    : window_(window), keys_(keys), pictures_(window.renderer()) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = ImVec2(0, 0);
    style.WindowRounding = style.ChildRounding = style.FrameRounding = style.ScrollbarRounding = 0;
    style.WindowBorderSize = style.ChildBorderSize = style.FrameBorderSize = 0;
    style.GrabRounding = 0;
    style.DisabledAlpha = 1;   // an owner under its dialog looks the same, it only takes no input
    ImVec4* colours = style.Colors;
    colours[ImGuiCol_Text] = ImVec4(0, 0, 0, 1);
    colours[ImGuiCol_FrameBg] = colours[ImGuiCol_FrameBgHovered] = colours[ImGuiCol_FrameBgActive] = ImVec4(1, 1, 1, 1);
    colours[ImGuiCol_ChildBg] = ImVec4(1, 1, 1, 1);
    colours[ImGuiCol_TextSelectedBg] = ImVec4(0, 0, 0.5f, 0.35f);
    colours[ImGuiCol_ScrollbarBg] = ImVec4(224 / 255.f, 224 / 255.f, 224 / 255.f, 1);
    colours[ImGuiCol_ScrollbarGrab] = colours[ImGuiCol_ScrollbarGrabHovered] = colours[ImGuiCol_ScrollbarGrabActive] =
        ImVec4(0.75f, 0.75f, 0.75f, 1);
    ImGui_ImplSDL2_InitForSDLRenderer(window_.sdlWindow());
    ImGui_ImplSDLRenderer_Init(window_.renderer());
}

ImGuiDialogHost::~ImGuiDialogHost() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// The dialogs grow with the page's picture: by its whole scale, or by the
// fraction of a filled picture, so a dialog takes the same share of the
// picture as on the game's own 640 x 480 screen.
float ImGuiDialogHost::currentScale() const { return static_cast<float>(window_.pagePicture().eighths) / 8; }

// The glyphs are drawn from an atlas oversampled twice across, each screen
// pixel from one texel. SDL's software renderer takes that texel half a texel
// further right than a GPU does; moved back, the letters come out as they do
// on a GPU, and as they always looked.
void ImGuiDialogHost::sampleGlyphsAsGpuDoes(int atlasWidth) {
    // In an atlas 512 texels wide the shift is 0.5 / 512, about 0.001. It is subtracted from the
    // stored coordinates, so this must run once after each build: before it there are no glyphs,
    // and a second run would shift them again.
    const float halfTexel = 0.5f / static_cast<float>(atlasWidth);
    for (ImFont* font : {font_, boldFont_})
        for (ImFontGlyph& glyph : font->Glyphs) {
            glyph.U0 -= halfTexel;
            glyph.U1 -= halfTexel;
        }
}

void ImGuiDialogHost::rebuildFonts(float scale) {
    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    io.Fonts->Clear();
    const float s = scale;
    // Whole pixels a line, so every line of text starts on a pixel.
    const float fontPixels = std::round(DialogFontPixels * s);
    font_ = AddFont(DialogFontRegular, fontPixels);
    boldFont_ = AddFont(DialogFontBold, fontPixels);
    io.Fonts->Build();
    if (IsSoftwareRenderer(window_.renderer())) sampleGlyphsAsGpuDoes(io.Fonts->TexWidth);
    fontScale_ = scale;
    // Dialog units come from the font itself, as the desktop derives them
    // from its unscaled font; everything grows with the scale from there, in
    // whole pixels, and lines stay whole pixels wide.
    const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const float average = font_->CalcTextSizeA(font_->FontSize, FLT_MAX, 0, alphabet).x / 26;
    metrics_.scale = s;
    metrics_.line = std::max(1.f, std::floor(s));
    metrics_.baseX = std::floor((average / s + 1) / 2) * s;
    metrics_.baseY = DialogFontPixels * s;
    metrics_.frame = std::round(3 * s);
    metrics_.caption = std::round(18 * s);
    metrics_.list = DropListMetrics{std::round(DialogDropListMetrics.fieldHeight * s),
                                    std::round(DialogDropListMetrics.itemHeight * s), metrics_.line,
                                    std::round(DialogDropListMetrics.scrollWidth * s)};
    pictures_.forget();
}

// A horizontal dialog unit is a quarter of baseX, a vertical one an eighth of baseY. With bases 6
// and 13, 50 units across are 75 pixels and 14 units down are 22.75, rounded to 23. Rounding keeps
// edges on whole pixels.
float ImGuiDialogHost::px(int units) const { return std::round(units * metrics_.baseX / 4); }
float ImGuiDialogHost::py(int units) const { return std::round(units * metrics_.baseY / 8); }

bool ImGuiDialogHost::pressKey(OpenDialog& top, DialogKeyPress key) {
    const int focus = top.keys.focus;
    const bool taken = keys_.press(*top.dialog, top.keys, key);
    if (top.keys.focus != focus || key.key == VkTab) top.focusMoved = true;
    return taken;
}

void ImGuiDialogHost::takeEvents(OpenDialog& top) {
    downThisFrame_.clear();
    SDL_Event event;
    while (top.keys.command == 0) {
        if (!deferred_.empty()) {
            event = deferred_.front();
            deferred_.pop_front();
        } else if (!SDL_PollEvent(&event)) {
            return;
        }
        switch (event.type) {
        case SDL_QUIT:
            quitting_ = true;
            forGame_.push_back(event);
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: forGame_.push_back(event); continue;
        case SDL_KEYDOWN: {
            const SDL_Keysym& key = event.key.keysym;
            if (IsFullScreenKey(key)) {
                if (!event.key.repeat) window_.toggleFullScreen();
                continue;
            }
            if (pressKey(top, DialogKeyPressFromSdl(event.key))) continue;
            downThisFrame_.insert(key.scancode);
            ImGui_ImplSDL2_ProcessEvent(&event);
            continue;
        }
        case SDL_CONTROLLERBUTTONDOWN: {
            DialogKeyPress key{VkNone};
            if (DialogKeyPressFromPad(event.cbutton.button, key)) pressKey(top, key);
            continue;
        }
        case SDL_KEYUP:
            // A key pressed and let go within one frame would be lost to the
            // edit field, which looks at the keys once a frame.
            if (downThisFrame_.count(event.key.keysym.scancode)) {
                deferred_.push_front(event);
                return;
            }
            ImGui_ImplSDL2_ProcessEvent(&event);
            continue;
        case SDL_WINDOWEVENT:
            // Shown, exposed, resized, restored: what the window shows may be gone.
            redrawNeeded_ = true;
            ImGui_ImplSDL2_ProcessEvent(&event);
            continue;
        default: ImGui_ImplSDL2_ProcessEvent(&event); continue;
        }
    }
}

void ImGuiDialogHost::runModal(Dialog& dialog) {
    if (open_.empty()) {
        // What was typed before the dialog opened (the menu key itself) is not for it.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_TEXTINPUT);
    }
    open_.push_back(OpenDialog{&dialog, {}});
    redrawNeeded_ = true;
    OpenDialog& open = open_.back();
    keys_.open(dialog, open.keys);
    while (!dialog.ended) {
        if (quitting_) {
            endByQuit(dialog);
            break;
        }
        takeEvents(open);
        drawFrame();
        if (const int command = open.keys.command) {
            open.keys.command = 0;
            open.pressed = -1;
            dialog.command(command);
        }
    }
    open_.pop_back();
    if (!open_.empty()) return;
    deferred_.clear();
    SDL_ShowCursor(SDL_DISABLE);
    // The dialogs drew over the whole window; the game's next page covers them.
    window_.redrawNextPage();
    // What happened to the window meanwhile (a close, a lost renderer, a pad
    // plugged in) is the game's to handle once it is back.
    quitting_ = false;
    for (SDL_Event& event : forGame_) SDL_PushEvent(&event);
    forGame_.clear();
}

// The window is closing: the dialog ends the way it would if the player gave
// in, cancelling where it can and confirming where it must.
void ImGuiDialogHost::endByQuit(Dialog& dialog) {
    // Each command is tried only while the dialog is still open: one that does not end on Cancel
    // is offered OK, then Yes. The dialog's own handling of these commands runs as usual.
    for (int command : {CommandCancel, CommandOk, CommandYes})
        if (!dialog.ended) dialog.command(command);
    // Ends even a dialog that took none of the three, so closing the window cannot hang in its
    // loop.
    dialog.ended = true;
}

void ImGuiDialogHost::drawFrame() {
    const float scale = currentScale();
    if (scale != fontScale_) {
        rebuildFonts(scale);
        redrawNeeded_ = true;
    }
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    mouseTaken_ = false;
    for (size_t level = 0; level < open_.size(); ++level) {
        const bool active = level + 1 == open_.size();
        ImGui::BeginDisabled(!active);
        drawDialog(open_[level], static_cast<int>(level), active);
        ImGui::EndDisabled();
    }
    ImGui::Render();
    // Drawing the window costs far more than laying the dialogs out, so it is
    // drawn only when the frame differs from the one on show (a key, the
    // mouse, a caret blink) or the window may have lost it.
    RecordDrawing(*ImGui::GetDrawData(), drawing_);
    if (redrawNeeded_ || drawing_ != shownDrawing_) {
        SDL_Renderer* renderer = window_.renderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        SDL_RenderPresent(renderer);
        drawing_.swap(shownDrawing_);
        redrawNeeded_ = false;
    }
    window_.waitForTick();
}

void ImGuiDialogHost::drawDialog(OpenDialog& open, int level, bool active) {
    const DialogTemplate& layout = *open.dialog->layout;
    const Metrics& m = metrics_;
    const ImVec2 size(px(layout.width) + 2 * m.frame, py(layout.height) + 2 * m.frame + m.caption);
    ImVec2 at;
    if (layout.centred || level == 0) {
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        at = ImVec2(std::floor((display.x - size.x) / 2), std::floor((display.y - size.y) / 2));
    } else {
        const OpenDialog& owner = open_[level - 1];
        at = ImVec2(owner.clientX + px(layout.x), owner.clientY + py(layout.y));
    }
    open.clientX = at.x + m.frame;
    open.clientY = at.y + m.frame + m.caption;

    ImGui::SetNextWindowPos(at);
    ImGui::SetNextWindowSize(size);
    const std::string name = "##dialog" + std::to_string(level);
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoScrollWithMouse);
    // Owners stay under the dialogs they opened.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::PushFont(font_);
    const ClassicPainter paint{ImGui::GetWindowDrawList(), m.scale, m.line};
    const ImVec2 end(at.x + size.x, at.y + size.y);
    paint.fill(at, end, Face);
    paint.bevel(at, end, BevelWindow);

    const ImVec2 captionMin(at.x + m.frame, at.y + m.frame);
    const ImVec2 captionMax(end.x - m.frame, captionMin.y + m.caption - m.line);
    const ImGuiIO& io = ImGui::GetIO();
    bool closePressed = false;
    if (layout.closeBox && active) {
        ImVec2 boxMin, boxMax;
        paint.closeBoxRect(captionMin, captionMax, boxMin, boxMax);
        const bool over = Inside(io.MousePos, boxMin, boxMax);
        if (over && io.MouseClicked[0] && open.keys.openList < 0) open.pressed = CloseBox;
        closePressed = open.pressed == CloseBox && over && io.MouseDown[0];
        if (open.pressed == CloseBox && io.MouseReleased[0]) {
            if (over) open.keys.command = CommandCancel;
            open.pressed = -1;
        }
    }
    paint.caption(boldFont_, captionMin, captionMax, layout.caption, active, layout.closeBox, closePressed);

    // A click while a list is down goes to the list, or only closes it. The
    // list lies over everything, so it can be drawn first.
    mouseTaken_ = active && open.keys.openList >= 0 && io.MouseClicked[0];
    if (active && open.keys.openList >= 0) drawOpenList(open);
    for (size_t index = 0; index < open.dialog->controls.size(); ++index) {
        const DialogControlTemplate& control = *open.dialog->controls[index].layout;
        const ImVec2 min(open.clientX + px(control.x), open.clientY + py(control.y));
        const ImVec2 max(min.x + px(control.width), min.y + py(control.height));
        drawControl(open, static_cast<int>(index), min, max, active, paint);
    }
    if (active && !io.MouseDown[0] && open.pressed != CloseBox) open.pressed = -1;
    if (active) open.focusMoved = false;
    ImGui::PopFont();
    ImGui::End();
}

// A control as it is drawn this frame: where it lies, and whether it has the
// keyboard and may take a click.
struct ImGuiDialogHost::PlacedControl {
    // Holds references into the stack and to drawDialog's painter, so it is valid only during the
    // drawControl call that builds it.
    OpenDialog& open;
    int index;
    DialogControl& control;
    ImVec2 min, max;
    bool active;      // its dialog is the top one
    bool focused;     // it has the keyboard focus
    bool mouseFree;   // no open list took this frame's click
    const ClassicPainter& paint;

    const DialogControlTemplate& layout() const { return *control.layout; }
    bool clicked(ImVec2 a, ImVec2 b) const {
        const ImGuiIO& io = ImGui::GetIO();
        return mouseFree && io.MouseClicked[0] && Inside(io.MousePos, a, b);
    }
    // The sunken field an edit or a text view lies in; ImGui's next item starts inside its bevel.
    void drawSunkenField() const {
        paint.fill(min, max, Field);
        paint.bevel(min, max, BevelSunken);
        ImGui::SetCursorScreenPos(ImVec2(min.x + 2 * paint.line, min.y + 2 * paint.line));
    }
};

void ImGuiDialogHost::drawControl(OpenDialog& open, int index, ImVec2 min, ImVec2 max, bool active,
                                  const ClassicPainter& paint) {
    DialogControl& control = open.dialog->controls[index];
    const PlacedControl at{
        open, index, control, min, max, active, active && open.keys.focus == index, active && !mouseTaken_, paint};
    switch (control.layout->kind) {
    case ControlButton:
    case ControlDefaultButton: drawButton(at); break;
    case ControlText: drawText(at); break;
    case ControlCentredText: at.paint.mnemonicText(font_, at.min, at.max, at.control.text.c_str(), true, Text); break;
    case ControlGroupBox: drawGroupBox(at); break;
    case ControlPicture: drawPicture(at); break;
    case ControlQuestionIcon: at.paint.questionIcon(boldFont_, at.min); break;
    case ControlEdit: drawEdit(at); break;
    case ControlTextView: drawTextView(at); break;
    case ControlDropDownList: drawDropDownList(at); break;
    }
}

void ImGuiDialogHost::drawButton(const PlacedControl& at) {
    OpenDialog& open = at.open;
    const ClassicPainter& paint = at.paint;
    const float s = metrics_.line;
    const ImGuiIO& io = ImGui::GetIO();
    if (at.clicked(at.min, at.max)) {
        open.pressed = at.index;
        open.keys.focus = at.index;
        open.focusMoved = true;
    }
    const bool over = Inside(io.MousePos, at.min, at.max);
    const bool held = open.pressed == at.index && over && io.MouseDown[0];
    if (open.pressed == at.index && io.MouseReleased[0] && at.active) {
        if (over) open.keys.command = at.layout().id;
        open.pressed = -1;
    }
    const bool isDefault = at.active && keys_.defaultCommand(*open.dialog, open.keys) == at.layout().id;
    ImVec2 a = at.min, b = at.max;
    paint.fill(a, b, Face);
    if (isDefault) {
        paint.fill(a, b, DarkShadow);
        a = ImVec2(a.x + s, a.y + s), b = ImVec2(b.x - s, b.y - s);
        paint.fill(a, b, Face);
    }
    if (held) {
        paint.fill(a, b, DarkShadow);
        paint.fill(ImVec2(a.x + s, a.y + s), ImVec2(b.x - s, b.y - s), Shadow);
        paint.fill(ImVec2(a.x + 2 * s, a.y + 2 * s), ImVec2(b.x - s, b.y - s), Face);
    } else {
        paint.bevel(a, b, BevelRaised);
    }
    const float shift = held ? s : 0;
    paint.mnemonicText(font_, ImVec2(a.x + shift, a.y + shift), ImVec2(b.x + shift, b.y + shift), at.layout().text,
                       true, Text);
    if (at.focused) paint.focusRectangle(ImVec2(a.x + 3 * s, a.y + 3 * s), ImVec2(b.x - 3 * s, b.y - 3 * s));
}

void ImGuiDialogHost::drawText(const PlacedControl& at) {
    // Static text wraps at its words and is cut at its edges.
    const ImVec4 clip(at.min.x, at.min.y, at.max.x, at.max.y);
    at.paint.list->AddText(font_, font_->FontSize, at.min, Text, at.control.text.c_str(), nullptr, at.max.x - at.min.x,
                           &clip);
}

void ImGuiDialogHost::drawGroupBox(const PlacedControl& at) {
    // The frame's top edge lies half a text line below the control's top: 6 pixels for 13-pixel
    // lines.
    at.paint.etchedFrame(ImVec2(at.min.x, at.min.y + std::floor(metrics_.baseY / 2)), at.max);
}

void ImGuiDialogHost::drawPicture(const PlacedControl& at) {
    SDL_Texture* texture = pictures_.at(at.layout().pictureId, metrics_.scale).texture;
    if (!texture) return;
    const ImVec2 max = pictureEnd(at.open, at.index, at.min);
    // A picture covers what lies under it, except an earlier picture, which
    // shows through its face: the About box's name lies over its emblem.
    bool overPicture = false;
    for (int earlier = 0; earlier < at.index; ++earlier) {
        const DialogControlTemplate& other = *at.open.dialog->controls[earlier].layout;
        if (other.kind != ControlPicture) continue;
        const ImVec2 otherMin(at.open.clientX + px(other.x), at.open.clientY + py(other.y));
        const ImVec2 otherMax = pictureEnd(at.open, earlier, otherMin);
        overPicture |= otherMin.x < max.x && at.min.x < otherMax.x && otherMin.y < max.y && at.min.y < otherMax.y;
    }
    if (!overPicture) at.paint.fill(at.min, max, Face);
    at.paint.list->AddImage(texture, at.min, max);
}

ImVec2 ImGuiDialogHost::pictureEnd(const OpenDialog& open, int index, ImVec2 min) {
    const DialogPictures::Shown& shown = pictures_.at(open.dialog->controls[index].layout->pictureId, metrics_.scale);
    return ImVec2(min.x + shown.width, min.y + shown.height);
}

void ImGuiDialogHost::drawEdit(const PlacedControl& at) {
    const ImVec2 min = at.min, max = at.max;
    const float s = metrics_.line;
    at.drawSunkenField();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(2 * s, std::floor((max.y - min.y - 4 * s - font_->FontSize) / 2)));
    ImGui::SetNextItemWidth(max.x - min.x - 4 * s);
    const std::string label = "##edit" + std::to_string(at.layout().id);
    const ImGuiID id = ImGui::GetID(label.c_str());
    if (at.focused && at.open.focusMoved) ImGui::SetKeyboardFocusHere();
    if (!at.focused && ImGui::GetActiveID() == id) ImGui::ClearActiveID();
    ImGui::InputText(label.c_str(), &at.control.text);
    if (ImGui::IsItemActivated()) at.open.keys.focus = at.index;
    ImGui::PopStyleVar();
}

void ImGuiDialogHost::drawTextView(const PlacedControl& at) {
    const ImVec2 min = at.min, max = at.max;
    const float s = metrics_.line;
    at.drawSunkenField();
    // The text scrolls in a child window; its scroll bar, beside it, is the lists' own.
    const ImVec2 barMin(max.x - 2 * s - metrics_.list.scrollWidth, min.y + 2 * s), barMax(max.x - 2 * s, max.y - 2 * s);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2 * s, s));
    const std::string label = "##view" + std::to_string(at.layout().id);
    ImGui::BeginChild(label.c_str(), ImVec2(barMin.x - min.x - 2 * s, barMax.y - barMin.y), false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding);
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(WithoutCarriageReturns(at.control.text).c_str());
    ImGui::PopTextWrapPos();
    OpenDialog& open = at.open;
    const float line = ImGui::GetTextLineHeight();
    if (open.keys.viewScroll != 0) {
        ImGui::SetScrollY(std::clamp(ImGui::GetScrollY() + open.keys.viewScroll * line, 0.f, ImGui::GetScrollMaxY()));
        open.keys.viewScroll = 0;
    }
    if (at.mouseFree && ImGui::GetIO().MouseClicked[0] && ImGui::IsWindowHovered()) open.keys.focus = at.index;
    // The bar shows where the view goes: a scroll set this frame takes effect in the next.
    const ImGuiWindow& view = *ImGui::GetCurrentWindow();
    const float shown = ImGui::GetWindowHeight(), total = ImGui::GetScrollMaxY() + shown;
    const float first = view.ScrollTarget.y != FLT_MAX ? view.ScrollTarget.y : ImGui::GetScrollY();
    ImGui::EndChild();
    ImGui::PopStyleVar();
    const ScrollBarLayout bar =
        LayScrollBar(barMin.y, barMax.y, metrics_.list.scrollWidth, first, shown, total, metrics_.scale);
    const ImGuiIO& io = ImGui::GetIO();
    if (at.clicked(barMin, barMax)) {
        const int step = ScrollBarStep(bar, io.MousePos.y);
        const int pages = step / 2;
        open.keys.viewScroll += pages != 0 ? float(pages * TextViewPageLines) : float(step);
        open.keys.focus = at.index;
        // The thumb follows the mouse from where it was taken.
        if (step == 0) open.thumbGrab = io.MousePos.y - bar.thumbTop;
    }
    if (!io.MouseDown[0]) open.thumbGrab = -1;
    const float travel = bar.downTop - bar.upBottom - (bar.thumbBottom - bar.thumbTop);
    if (open.thumbGrab >= 0 && travel > 0) {
        const float wantedTop = std::clamp(io.MousePos.y - open.thumbGrab, bar.upBottom, bar.upBottom + travel);
        const float wantedFirst = (wantedTop - bar.upBottom) / travel * (total - shown);
        open.keys.viewScroll = (wantedFirst - first) / line;
    }
    at.paint.scrollBar(barMin, barMax, bar);
}

void ImGuiDialogHost::drawDropDownList(const PlacedControl& at) {
    OpenDialog& open = at.open;
    const DialogControl& control = at.control;
    const ClassicPainter& paint = at.paint;
    const ImVec2 min = at.min;
    const float s = metrics_.line;
    const ImVec2 fieldMax(at.max.x, min.y + metrics_.list.fieldHeight);
    if (at.clicked(min, fieldMax)) {
        // A click on the field drops the list or closes it, as F4 does.
        open.keys.focus = at.index;
        open.focusMoved = true;
        keys_.press(*open.dialog, open.keys, DialogKeyPress{VkF4});
    }
    paint.fill(min, fieldMax, Field);
    paint.bevel(min, fieldMax, BevelSunken);
    const ImVec2 buttonMin(fieldMax.x - 2 * s - metrics_.list.scrollWidth, min.y + 2 * s);
    const ImVec2 buttonMax(fieldMax.x - 2 * s, fieldMax.y - 2 * s);
    paint.fill(buttonMin, buttonMax, Face);
    paint.bevel(buttonMin, buttonMax, open.keys.openList == at.index ? BevelPressed : BevelRaised);
    paint.arrow(ImVec2(std::floor((buttonMin.x + buttonMax.x) / 2), std::floor((buttonMin.y + buttonMax.y) / 2)), true,
                Text);
    const ImVec2 textMin(min.x + 3 * s, min.y + 3 * s), textMax(buttonMin.x - s, fieldMax.y - 3 * s);
    const bool highlighted = at.focused && open.keys.openList != at.index;
    if (highlighted) paint.fill(textMin, textMax, Selection);
    if (control.selected >= 0 && control.selected < static_cast<int>(control.items.size()))
        paint.mnemonicText(font_, ImVec2(textMin.x + s, textMin.y), textMax, control.items[control.selected].c_str(),
                           false, highlighted ? SelectionText : Text);
    if (highlighted) paint.focusRectangle(textMin, textMax);
}

void ImGuiDialogHost::drawOpenList(OpenDialog& open) {
    DialogControl& control = open.dialog->controls[open.keys.openList];
    const DialogControlTemplate& layout = *control.layout;
    const Metrics& m = metrics_;
    const float s = m.line;
    const ImGuiIO& io = ImGui::GetIO();
    const int count = static_cast<int>(control.items.size());
    const DropListLayout list = LayDropList(open.clientX + px(layout.x), open.clientY + py(layout.y), px(layout.width),
                                            layout.height, count, m.list);
    const int rows = list.rows;
    const bool scrolls = list.scrolls;
    open.keys.listTop = std::clamp(open.keys.listTop, 0, std::max(0, count - rows));

    const ImVec2 min(list.left, list.top), max(list.right, list.bottom);
    const ImVec2 itemsMax(list.itemsRight, max.y - s);
    const bool over = Inside(io.MousePos, min, max);
    const bool click = io.MouseClicked[0];

    if (over && io.MouseWheel != 0)
        open.keys.listTop =
            std::clamp(open.keys.listTop - static_cast<int>(io.MouseWheel), 0, std::max(0, count - rows));
    if (click && !over) {
        open.keys.openList = -1;
        return;
    }
    const ClassicPainter paint{ImGui::GetForegroundDrawList(), m.scale, m.line};
    paint.fill(min, max, DarkShadow);
    paint.fill(ImVec2(min.x + s, min.y + s), ImVec2(max.x - s, max.y - s), Field);
    for (int row = 0; row < rows && open.keys.listTop + row < count; ++row) {
        const int item = open.keys.listTop + row;
        const ImVec2 a(min.x + s, min.y + s + row * m.list.itemHeight), b(itemsMax.x, a.y + m.list.itemHeight);
        const bool chosen = item == control.selected;
        if (Inside(io.MousePos, a, b) && click) {
            control.selected = item;
            open.keys.openList = -1;
        }
        if (chosen) paint.fill(a, b, Selection);
        paint.mnemonicText(font_, ImVec2(a.x + 2 * s, a.y), b, control.items[item].c_str(), false,
                           chosen ? SelectionText : Text);
    }
    if (!scrolls) return;
    const ImVec2 barMin(itemsMax.x, min.y + s), barMax(max.x - s, max.y - s);
    auto layBar = [&] {
        return LayScrollBar(barMin.y, barMax.y, m.list.scrollWidth, float(open.keys.listTop), float(rows), float(count),
                            m.scale);
    };
    if (click && Inside(io.MousePos, barMin, barMax)) {
        const int step = ScrollBarStep(layBar(), io.MousePos.y);
        open.keys.listTop =
            std::clamp(open.keys.listTop + (std::abs(step) == 2 ? step / 2 * rows : step), 0, count - rows);
    }
    paint.scrollBar(barMin, barMax, layBar());
}
