#pragma once
#include <SDL.h>

#include <map>

// The pictures built into the game as the dialogs show them, made on first
// use for one scale: at a whole scale the renderer repeats each pixel, and
// filled, a picture is scaled as the page around it is. The dialogs' face
// colour in a picture lets what lies under it show.
class DialogPictures {
public:
    struct Shown {
        SDL_Texture* texture;   // nullptr when the game holds no such picture
        float width, height;    // as drawn
    };

    explicit DialogPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~DialogPictures() { forget(); }
    DialogPictures(const DialogPictures&) = delete;
    DialogPictures& operator=(const DialogPictures&) = delete;

    const Shown& at(int id, float scale);
    // Lets the textures go (before the scale changes).
    void forget();

private:
    SDL_Renderer* renderer_;
    std::map<int, Shown> shown_;
};
