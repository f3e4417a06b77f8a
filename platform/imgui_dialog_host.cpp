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
#include "platform/classic_look.h"
#include "platform/dialog_fonts.h"
#include "platform/sdl_window.h"
#include "platform/window.h"
#include "resources/builtin_pictures.h"

using namespace ClassicColour;

namespace {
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

bool IsTabStop(DialogControlKind kind) {
    return kind == ControlButton || kind == ControlDefaultButton || kind == ControlEdit || kind == ControlTextView ||
           kind == ControlDropDownList;
}
bool IsButton(DialogControlKind kind) { return kind == ControlButton || kind == ControlDefaultButton; }

bool Inside(ImVec2 point, ImVec2 min, ImVec2 max) {
    return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
}

// The letter after "&" in a button's text, lower case; 0 for none.
char Mnemonic(const char* text) {
    for (const char* c = text; *c; ++c)
        if (*c == '&' && c[1] && c[1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(c[1])));
    return 0;
}

// A game controller in a dialog: A confirms, B and Back cancel, the d-pad
// walks the controls sideways and moves in lists up and down.
bool KeyForPadButton(int button, SDL_Keysym& key) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: key.sym = SDLK_RETURN; return true;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: key.sym = SDLK_ESCAPE; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: key.sym = SDLK_UP; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key.sym = SDLK_DOWN; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key.sym = SDLK_TAB, key.mod = KMOD_LSHIFT; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key.sym = SDLK_TAB; return true;
    default: return false;
    }
}

bool PressesAButton(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE ||
           (key >= SDLK_a && key <= SDLK_z);
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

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
            Append(out, &command.TextureId, 1);
            Append(out, ranges, 3);
        }
    }
}

std::string WithoutCarriageReturns(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}
}   // namespace

ImGuiDialogHost::ImGuiDialogHost(SdlWindow& window) : window_(window) {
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
    for (auto& [id, texture] : pictures_)
        if (texture) SDL_DestroyTexture(texture);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

int ImGuiDialogHost::currentScale() const {
    int width = PageWidth, height = PageHeight;
    SDL_GetRendererOutputSize(window_.renderer(), &width, &height);
    return std::max(1, std::min(width / PageWidth, height / PageHeight));
}

// The glyphs are drawn from an atlas oversampled twice across, each screen
// pixel from one texel. SDL's software renderer takes that texel half a texel
// further right than a GPU does; moved back, the letters come out as they do
// on a GPU, and as they always looked.
void ImGuiDialogHost::sampleGlyphsAsGpuDoes(int atlasWidth) {
    const float halfTexel = 0.5f / static_cast<float>(atlasWidth);
    for (ImFont* font : {font_, boldFont_})
        for (ImFontGlyph& glyph : font->Glyphs) {
            glyph.U0 -= halfTexel;
            glyph.U1 -= halfTexel;
        }
}

void ImGuiDialogHost::rebuildFonts(int scale) {
    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    io.Fonts->Clear();
    const float s = static_cast<float>(scale);
    font_ = AddFont(DialogFontRegular, DialogFontPixels * s);
    boldFont_ = AddFont(DialogFontBold, DialogFontPixels * s);
    io.Fonts->Build();
    if (IsSoftwareRenderer(window_.renderer())) sampleGlyphsAsGpuDoes(io.Fonts->TexWidth);
    fontScale_ = scale;
    // Dialog units come from the font itself, as the desktop derives them.
    const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const float average = font_->CalcTextSizeA(font_->FontSize, FLT_MAX, 0, alphabet).x / 26;
    metrics_.scale = s;
    metrics_.baseX = std::floor((average + 1) / 2);
    metrics_.baseY = std::round(font_->FontSize);
    metrics_.frame = 3 * s;
    metrics_.caption = 18 * s;
    metrics_.fieldHeight = metrics_.baseY + 8 * s;
    metrics_.itemHeight = metrics_.baseY;
    metrics_.scrollWidth = 16 * s;
    ImGui::GetStyle().ScrollbarSize = metrics_.scrollWidth;
}

float ImGuiDialogHost::px(int units) const { return std::round(units * metrics_.baseX / 4); }
float ImGuiDialogHost::py(int units) const { return std::round(units * metrics_.baseY / 8); }

SDL_Texture* ImGuiDialogHost::picture(int id) {
    auto found = pictures_.find(id);
    if (found != pictures_.end()) return found->second;
    SDL_Texture* texture = nullptr;
    if (const BuiltinPicture* bitmap = FindBuiltinPicture(id)) {
        SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromConstMem(bitmap->bytes, static_cast<int>(bitmap->size)), 1);
        if (surface) {
            texture = SDL_CreateTextureFromSurface(window_.renderer(), surface);
            SDL_FreeSurface(surface);
        }
    }
    pictures_[id] = texture;
    return texture;
}

void ImGuiDialogHost::moveFocus(OpenDialog& open, int step) {
    const int count = static_cast<int>(open.dialog->controls.size());
    for (int tries = 0, at = open.focus; tries < count; ++tries) {
        at = (at + step + count) % count;
        if (IsTabStop(open.dialog->controls[at].layout->kind)) {
            open.focus = at;
            open.focusMoved = true;
            return;
        }
    }
}

int ImGuiDialogHost::defaultCommand(const OpenDialog& open) const {
    if (open.focus >= 0 && IsButton(open.dialog->controls[open.focus].layout->kind))
        return open.dialog->controls[open.focus].layout->id;
    for (const DialogControl& control : open.dialog->controls)
        if (control.layout->kind == ControlDefaultButton) return control.layout->id;
    return CommandOk;
}

bool ImGuiDialogHost::handleKey(OpenDialog& top, const SDL_Keysym& key) {
    DialogControl* focused = top.focus >= 0 ? &top.dialog->controls[top.focus] : nullptr;
    const DialogControlKind kind = focused ? focused->layout->kind : ControlText;
    switch (key.sym) {
    case SDLK_TAB:
        top.openList = -1;
        moveFocus(top, (key.mod & KMOD_SHIFT) ? -1 : 1);
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (top.openList >= 0)
            top.openList = -1;
        else
            top.command = defaultCommand(top);
        return true;
    case SDLK_ESCAPE:
        if (top.openList >= 0)
            top.openList = -1;
        else
            top.command = CommandCancel;
        return true;
    case SDLK_SPACE:
        if (!IsButton(kind)) return false;
        top.command = focused->layout->id;
        return true;
    case SDLK_F4:
        if (kind != ControlDropDownList) return true;
        top.openList = top.openList >= 0 ? -1 : top.focus;
        return true;
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_HOME:
    case SDLK_END:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN: {
        const bool forward =
            key.sym == SDLK_DOWN || key.sym == SDLK_RIGHT || key.sym == SDLK_END || key.sym == SDLK_PAGEDOWN;
        if (kind == ControlDropDownList) {
            if ((key.mod & KMOD_ALT) && (key.sym == SDLK_DOWN || key.sym == SDLK_UP)) {
                top.openList = top.openList >= 0 ? -1 : top.focus;
                return true;
            }
            const int last = static_cast<int>(focused->items.size()) - 1;
            int& selected = focused->selected;
            if (key.sym == SDLK_HOME || key.sym == SDLK_END)
                selected = forward ? last : 0;
            else
                selected = std::clamp(selected + (forward ? 1 : -1), 0, std::max(last, 0));
            return true;
        }
        if (kind == ControlTextView) {
            const bool page = key.sym == SDLK_PAGEUP || key.sym == SDLK_PAGEDOWN;
            const bool end = key.sym == SDLK_HOME || key.sym == SDLK_END;
            top.viewScroll += (forward ? 1.f : -1.f) * (end ? 1e6f : page ? 6.f : 1.f);
            return true;
        }
        // Left, right, Home and End move the caret of an edit field.
        return key.sym == SDLK_UP || key.sym == SDLK_DOWN || key.sym == SDLK_PAGEUP || key.sym == SDLK_PAGEDOWN;
    }
    default: break;
    }
    if (kind == ControlEdit || key.sym < SDLK_a || key.sym > SDLK_z) return false;
    for (const DialogControl& control : top.dialog->controls)
        if (IsButton(control.layout->kind) && Mnemonic(control.layout->text) == static_cast<char>(key.sym)) {
            top.command = control.layout->id;
            return true;
        }
    return false;
}

void ImGuiDialogHost::takeEvents(OpenDialog& top) {
    downThisFrame_.clear();
    SDL_Event event;
    while (top.command == 0) {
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
            if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT)) {
                if (!event.key.repeat) window_.toggleFullScreen();
                continue;
            }
            // A held key walks on through the controls, but presses no
            // button again: a long Enter must not run on into the next dialog.
            if (event.key.repeat && PressesAButton(key.sym)) continue;
            if (handleKey(top, key)) continue;
            downThisFrame_.insert(key.scancode);
            ImGui_ImplSDL2_ProcessEvent(&event);
            continue;
        }
        case SDL_CONTROLLERBUTTONDOWN: {
            SDL_Keysym key{};
            if (KeyForPadButton(event.cbutton.button, key)) handleKey(top, key);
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
    open_.push_back(OpenDialog{&dialog});
    redrawNeeded_ = true;
    OpenDialog& open = open_.back();
    moveFocus(open, 1);
    while (!dialog.ended) {
        if (quitting_) {
            endByQuit(dialog);
            break;
        }
        takeEvents(open);
        drawFrame();
        if (const int command = open.command) {
            open.command = 0;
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
    for (int command : {CommandCancel, CommandOk, CommandYes})
        if (!dialog.ended) dialog.command(command);
    dialog.ended = true;
}

void ImGuiDialogHost::drawFrame() {
    const int scale = currentScale();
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
    const ClassicPainter paint{ImGui::GetWindowDrawList(), m.scale};
    const ImVec2 end(at.x + size.x, at.y + size.y);
    paint.fill(at, end, Face);
    paint.bevel(at, end, BevelWindow);

    const ImVec2 captionMin(at.x + m.frame, at.y + m.frame);
    const ImVec2 captionMax(end.x - m.frame, captionMin.y + m.caption - m.scale);
    const ImGuiIO& io = ImGui::GetIO();
    bool closePressed = false;
    if (layout.closeBox && active) {
        ImVec2 boxMin, boxMax;
        ClassicPainter::closeBoxRect(captionMin, captionMax, m.scale, boxMin, boxMax);
        const bool over = Inside(io.MousePos, boxMin, boxMax);
        if (over && io.MouseClicked[0] && open.openList < 0) open.pressed = CloseBox;
        closePressed = open.pressed == CloseBox && over && io.MouseDown[0];
        if (open.pressed == CloseBox && io.MouseReleased[0]) {
            if (over) open.command = CommandCancel;
            open.pressed = -1;
        }
    }
    paint.caption(boldFont_, captionMin, captionMax, layout.caption, active, layout.closeBox, closePressed);

    // A click while a list is down goes to the list, or only closes it. The
    // list lies over everything, so it can be drawn first.
    mouseTaken_ = active && open.openList >= 0 && io.MouseClicked[0];
    if (active && open.openList >= 0) drawOpenList(open);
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
    void drawSunkenField(float scale) const {
        paint.fill(min, max, Field);
        paint.bevel(min, max, BevelSunken);
        ImGui::SetCursorScreenPos(ImVec2(min.x + 2 * scale, min.y + 2 * scale));
    }
};

void ImGuiDialogHost::drawControl(OpenDialog& open, int index, ImVec2 min, ImVec2 max, bool active,
                                  const ClassicPainter& paint) {
    DialogControl& control = open.dialog->controls[index];
    const PlacedControl at{
        open, index, control, min, max, active, active && open.focus == index, active && !mouseTaken_, paint};
    switch (control.layout->kind) {
    case ControlButton:
    case ControlDefaultButton: drawButton(at); break;
    case ControlText: drawText(at); break;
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
    const float s = metrics_.scale;
    const ImGuiIO& io = ImGui::GetIO();
    if (at.clicked(at.min, at.max)) {
        open.pressed = at.index;
        open.focus = at.index;
        open.focusMoved = true;
    }
    const bool over = Inside(io.MousePos, at.min, at.max);
    const bool held = open.pressed == at.index && over && io.MouseDown[0];
    if (open.pressed == at.index && io.MouseReleased[0] && at.active) {
        if (over) open.command = at.layout().id;
        open.pressed = -1;
    }
    const bool isDefault = at.active && defaultCommand(open) == at.layout().id;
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
    at.paint.etchedFrame(ImVec2(at.min.x, at.min.y + std::floor(metrics_.baseY / 2)), at.max);
}

void ImGuiDialogHost::drawPicture(const PlacedControl& at) {
    SDL_Texture* texture = picture(at.layout().pictureId);
    if (!texture) return;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const float s = metrics_.scale;
    at.paint.list->AddImage(texture, at.min, ImVec2(at.min.x + width * s, at.min.y + height * s));
}

void ImGuiDialogHost::drawEdit(const PlacedControl& at) {
    const ImVec2 min = at.min, max = at.max;
    const float s = metrics_.scale;
    at.drawSunkenField(s);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(2 * s, std::floor((max.y - min.y - 4 * s - font_->FontSize) / 2)));
    ImGui::SetNextItemWidth(max.x - min.x - 4 * s);
    const std::string label = "##edit" + std::to_string(at.layout().id);
    const ImGuiID id = ImGui::GetID(label.c_str());
    if (at.focused && at.open.focusMoved) ImGui::SetKeyboardFocusHere();
    if (!at.focused && ImGui::GetActiveID() == id) ImGui::ClearActiveID();
    ImGui::InputText(label.c_str(), &at.control.text);
    if (ImGui::IsItemActivated()) at.open.focus = at.index;
    ImGui::PopStyleVar();
}

void ImGuiDialogHost::drawTextView(const PlacedControl& at) {
    const ImVec2 min = at.min, max = at.max;
    const float s = metrics_.scale;
    at.drawSunkenField(s);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2 * s, s));
    const std::string label = "##view" + std::to_string(at.layout().id);
    ImGui::BeginChild(label.c_str(), ImVec2(max.x - min.x - 4 * s, max.y - min.y - 4 * s), false,
                      ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding);
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(WithoutCarriageReturns(at.control.text).c_str());
    ImGui::PopTextWrapPos();
    OpenDialog& open = at.open;
    if (open.viewScroll != 0) {
        ImGui::SetScrollY(std::clamp(ImGui::GetScrollY() + open.viewScroll * ImGui::GetTextLineHeight(), 0.f,
                                     ImGui::GetScrollMaxY()));
        open.viewScroll = 0;
    }
    if (at.mouseFree && ImGui::GetIO().MouseClicked[0] && ImGui::IsWindowHovered()) open.focus = at.index;
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

void ImGuiDialogHost::drawDropDownList(const PlacedControl& at) {
    OpenDialog& open = at.open;
    const DialogControl& control = at.control;
    const ClassicPainter& paint = at.paint;
    const ImVec2 min = at.min;
    const float s = metrics_.scale;
    const ImVec2 fieldMax(at.max.x, min.y + metrics_.fieldHeight);
    if (at.clicked(min, fieldMax)) {
        open.focus = at.index;
        open.focusMoved = true;
        open.openList = open.openList == at.index ? -1 : at.index;
        if (open.openList == at.index) open.listTop = std::max(0, control.selected);
    }
    paint.fill(min, fieldMax, Field);
    paint.bevel(min, fieldMax, BevelSunken);
    const ImVec2 buttonMin(fieldMax.x - 2 * s - metrics_.scrollWidth, min.y + 2 * s);
    const ImVec2 buttonMax(fieldMax.x - 2 * s, fieldMax.y - 2 * s);
    paint.fill(buttonMin, buttonMax, Face);
    paint.bevel(buttonMin, buttonMax, open.openList == at.index ? BevelPressed : BevelRaised);
    paint.downArrow(ImVec2(std::floor((buttonMin.x + buttonMax.x) / 2), std::floor((buttonMin.y + buttonMax.y) / 2)),
                    Text);
    const ImVec2 textMin(min.x + 3 * s, min.y + 3 * s), textMax(buttonMin.x - s, fieldMax.y - 3 * s);
    const bool highlighted = at.focused && open.openList != at.index;
    if (highlighted) paint.fill(textMin, textMax, Selection);
    if (control.selected >= 0 && control.selected < static_cast<int>(control.items.size()))
        paint.mnemonicText(font_, ImVec2(textMin.x + s, textMin.y), textMax, control.items[control.selected].c_str(),
                           false, highlighted ? SelectionText : Text);
    if (highlighted) paint.focusRectangle(textMin, textMax);
}

void ImGuiDialogHost::drawOpenList(OpenDialog& open) {
    DialogControl& control = open.dialog->controls[open.openList];
    const DialogControlTemplate& layout = *control.layout;
    const Metrics& m = metrics_;
    const float s = m.scale;
    const ImGuiIO& io = ImGui::GetIO();
    const int count = static_cast<int>(control.items.size());
    const float unscaledHeight = std::round(static_cast<float>(layout.height) * m.baseY / s / 8);
    const DropListLayout list =
        LayDropList(open.clientX + px(layout.x), open.clientY + py(layout.y), px(layout.width), unscaledHeight, count,
                    {m.fieldHeight / s, m.itemHeight / s, 1, m.scrollWidth / s}, s);
    const int rows = list.rows;
    const bool scrolls = list.scrolls;
    open.listTop = std::clamp(open.listTop, 0, std::max(0, count - rows));

    const ImVec2 min(list.left, list.top), max(list.right, list.bottom);
    const ImVec2 itemsMax(list.itemsRight, max.y - s);
    const bool over = Inside(io.MousePos, min, max);
    const bool click = io.MouseClicked[0];

    if (over && io.MouseWheel != 0)
        open.listTop = std::clamp(open.listTop - static_cast<int>(io.MouseWheel), 0, std::max(0, count - rows));
    if (click && !over) {
        open.openList = -1;
        return;
    }
    const ClassicPainter paint{ImGui::GetForegroundDrawList(), s};
    paint.fill(min, max, DarkShadow);
    paint.fill(ImVec2(min.x + s, min.y + s), ImVec2(max.x - s, max.y - s), Field);
    for (int row = 0; row < rows && open.listTop + row < count; ++row) {
        const int item = open.listTop + row;
        const ImVec2 a(min.x + s, min.y + s + row * m.itemHeight), b(itemsMax.x, a.y + m.itemHeight);
        const bool chosen = item == control.selected;
        if (Inside(io.MousePos, a, b) && click) {
            control.selected = item;
            open.openList = -1;
        }
        if (chosen) paint.fill(a, b, Selection);
        paint.mnemonicText(font_, ImVec2(a.x + 2 * s, a.y), b, control.items[item].c_str(), false,
                           chosen ? SelectionText : Text);
    }
    if (!scrolls) return;
    const ImVec2 barMin(itemsMax.x, min.y + s), barMax(max.x - s, max.y - s);
    const float arrow = std::min(m.scrollWidth, (barMax.y - barMin.y) / 3);
    const ImVec2 upMax(barMax.x, barMin.y + arrow), downMin(barMin.x, barMax.y - arrow);
    paint.fill(barMin, barMax, ScrollTrack);
    if (click && Inside(io.MousePos, barMin, upMax)) open.listTop = std::max(0, open.listTop - 1);
    if (click && Inside(io.MousePos, downMin, barMax)) open.listTop = std::min(count - rows, open.listTop + 1);
    paint.fill(barMin, upMax, Face);
    paint.bevel(barMin, upMax, BevelRaised);
    paint.upArrow(ImVec2(std::floor((barMin.x + barMax.x) / 2), std::floor(barMin.y + arrow / 2)), Text);
    paint.fill(downMin, barMax, Face);
    paint.bevel(downMin, barMax, BevelRaised);
    paint.downArrow(ImVec2(std::floor((barMin.x + barMax.x) / 2), std::floor(barMax.y - arrow / 2)), Text);
    const float track = downMin.y - upMax.y;
    const float thumb = std::max(8 * s, track * rows / count);
    const float thumbTop = upMax.y + (track - thumb) * open.listTop / std::max(1, count - rows);
    paint.fill(ImVec2(barMin.x, thumbTop), ImVec2(barMax.x, thumbTop + thumb), Face);
    paint.bevel(ImVec2(barMin.x, thumbTop), ImVec2(barMax.x, thumbTop + thumb), BevelRaised);
}
