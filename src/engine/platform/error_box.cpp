/*
 * Shows a message with an OK button in a window of its own, and blocks until the player closes it.
 * The text and the button are drawn once into textures at the screen's real density, which then
 * gives the height of the window. After that a loop waits for events, redraws after each and ends
 * on the one that closes the box. Layout is in window units and is multiplied by `scale` only
 * where pixels are needed. Failures to set it up are thrown as `std::runtime_error`.
 */
#include "engine/platform/error_box.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/platform/ttf_library.h"

namespace PL {
namespace {

// In the window's units, which a dense screen draws with more pixels.
constexpr int boxWidth = 560;
constexpr int margin = 36;
constexpr int textSize = 21;
constexpr int buttonWidth = 180;
constexpr int buttonHeight = 64;
// How far the edge shows below the face. It counts towards the window's height and the area that
// can be clicked.
constexpr int buttonDepth = 6;
constexpr int buttonRadius = 18;
constexpr int labelSize = 26;

constexpr SDL_Color background{0x2b, 0x21, 0x52, 0xff};
constexpr SDL_Color textColor{0xff, 0xff, 0xff, 0xff};
constexpr SDL_Color buttonFace{0x52, 0xc9, 0x3c, 0xff};
constexpr SDL_Color buttonEdge{0x2c, 0x8a, 0x2a, 0xff};

/// A sentence for the player: the messages begin as parts of a longer one, as on standard error.
std::string AsSentence(std::string text) {
    // Only ASCII letters are raised, so the first byte of a longer UTF-8 character is left alone.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    const auto endsWord = [](char last) {
        return (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') || (last >= '0' && last <= '9');
    };
    // "can't open a window" gets a full stop; a text that ends in a bracket or has its own stop
    // stays as it is.
    if (!text.empty() && endsWord(text.back())) {
        text += '.';
    }
    return text;
}

/// Breaks the text into lines no wider than `width` pixels, at spaces, or after a slash of a path that is too long for
/// the line.
std::string BreakLines(const TtfLibrary& ttf, TTF_Font* font, std::string_view text, int width) {
    std::string lines;
    std::string line;
    // Measures the part together with what the line already holds. A failed measurement counts as
    // not fitting, which still ends: the word then goes on an empty line as it is.
    const auto fits = [&](std::string_view part) {
        const std::string candidate = line + std::string(part);
        int lineWidth = 0;
        return ttf.sizeUtf8(font, candidate.c_str(), &lineWidth, nullptr) == 0 && lineWidth <= width;
    };
    const auto endLine = [&] {
        if (line.ends_with(' ')) {
            line.pop_back();
        }
        lines += line + '\n';
        line.clear();
    };
    while (!text.empty()) {
        const std::string_view word = text.substr(0, std::min(text.find(' '), text.size()));
        if (!fits(word)) {
            // Tries the slashes from the last to the first, so as much of the path as possible
            // stays on this line. The cut falls after the slash. A slash at the very start is
            // passed over, since it would leave a line with nothing but itself.
            size_t cut = 0;
            for (size_t slash = word.rfind('/'); slash != std::string_view::npos && slash > 0 && cut == 0;
                 slash = word.rfind('/', slash - 1)) {
                cut = fits(word.substr(0, slash + 1)) ? slash + 1 : 0;
            }
            // With no cut but a line already begun, this adds nothing and only ends the line, and
            // the same word is tried again on an empty one. Each pass thus either takes text away
            // or empties the line, so the loop can't go round for ever.
            if (cut > 0 || !line.empty()) {
                line += word.substr(0, cut);
                text.remove_prefix(cut);
                endLine();
                continue;
            }
            // Too long for a line of its own, with no slash to part it at: the library breaks it where it must.
        }
        line += word;
        text.remove_prefix(word.size());
        // Spaces are taken one at a time, so double ones are kept within a line; `endLine` drops
        // one that would end it.
        if (text.starts_with(' ')) {
            line += ' ';
            text.remove_prefix(1);
        }
    }
    return lines + line;
}

// SDL_ttf reports its errors through SDL's, so the same call gives the reason for both libraries.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Hands the pointer straight on, so that it can stand inside an initialiser. It throws before an
// owner is made; what was built earlier is released by its own owner.
template <class Type>
Type* Checked(Type* made, const char* what) {
    if (made == nullptr) {
        Fail(what);
    }
    return made;
}

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A rounded rectangle with smooth edges, measured in pixels.
SurfacePtr RoundedRectangle(int width, int height, float radius, SDL_Color color) {
    // This format has the bytes in the order red, green, blue, alpha on any machine, as they are
    // written below.
    SurfacePtr surface(
        Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), "no room for the button"),
        SDL_FreeSurface);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // How far the pixel's centre lies outside the rounded edge, for its share of cover.
            const float dx = std::max(std::abs(x + 0.5f - width / 2.0f) - (width / 2.0f - radius), 0.0f);
            const float dy = std::max(std::abs(y + 0.5f - height / 2.0f) - (height / 2.0f - radius), 0.0f);
            // For 180 by 64 with a radius of 18, pixel (5, 5) has dx and dy of 12.5, a distance of
            // 17.68 and a cover of 0.82, so an alpha of 210. Along the straight sides one of the
            // two is 0, and the cover is 1.
            const float cover = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
            // Rows are `pitch` bytes apart, which may be more than four times the width.
            uint8_t* pixel = pixels + y * surface->pitch + x * 4;
            pixel[0] = color.r;
            pixel[1] = color.g;
            pixel[2] = color.b;
            pixel[3] = static_cast<uint8_t>(std::lround(color.a * cover));
        }
    }
    return surface;
}

// Owns the window and all that is drawn in it. The constructor lays everything out and shows it;
// `WaitUntilClosed` then runs it.
class Box {
public:
    Box(const TtfLibrary& ttf, const std::string& title, const std::string& message, const std::string& fontFile)
        : ttf(ttf),
          window(Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, boxWidth,
                                          boxWidth / 2, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI),
                         "can't open a window"),
                 SDL_DestroyWindow),
          renderer(Checked(SDL_CreateRenderer(window.get(), -1, 0), "can't draw in a window"), SDL_DestroyRenderer) {
        // Stays 0 if the size can't be had, and the scale is then 1. An output 1120 pixels wide
        // gives 2.
        int pixels = 0;
        SDL_GetRendererOutputSize(renderer.get(), &pixels, nullptr);
        scale = std::max(static_cast<float>(pixels) / boxWidth, 1.0f);
        // Needs `scale`, and so the renderer. The height of the wrapped text in turn places the
        // button, which is why the window starts hidden and is shown only at its final size.
        words = Texture(Text(AsSentence(message), fontFile, textSize, Pixels(boxWidth - 2 * margin)));
        label = Texture(Text("OK", fontFile, labelSize, 0));
        face = Texture(RoundedRectangle(Pixels(buttonWidth), Pixels(buttonHeight), Pixels(buttonRadius), buttonFace));
        edge = Texture(RoundedRectangle(Pixels(buttonWidth), Pixels(buttonHeight), Pixels(buttonRadius), buttonEdge));

        const int textHeight = static_cast<int>(std::ceil(Size(words).y / scale));
        // Text 50 units high puts the button at 36 + 50 + 36 = 122, and makes the window 122 + 64
        // + 6 + 36 = 228 high.
        button = {(boxWidth - buttonWidth) / 2, margin + textHeight + margin, buttonWidth, buttonHeight};
        SDL_SetWindowSize(window.get(), boxWidth, button.y + buttonHeight + buttonDepth + margin);
        SDL_ShowWindow(window.get());
        SDL_RaiseWindow(window.get());
    }

    void WaitUntilClosed() {
        Draw();
        // An error while waiting gives 0 and ends the box too, rather than spinning.
        for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
            if (IsClosing(event)) {
                return;
            }
            Draw();
        }
    }

private:
    int Pixels(float units) const { return static_cast<int>(std::lround(units * scale)); }

    // `size` is in units but `wrapWidth` in pixels, with 0 for a single line. The font is open
    // only for this call; the surface doesn't need it afterwards.
    SurfacePtr Text(const std::string& words, const std::string& fontFile, int size, int wrapWidth) const {
        const std::unique_ptr<TTF_Font, decltype(ttf.closeFont)> font(
            Checked(ttf.openFont(fontFile.c_str(), Pixels(size)), "the font can't be read"), ttf.closeFont);
        if (wrapWidth == 0) {
            return {Checked(ttf.renderBlended(font.get(), words.c_str(), textColor), "the text can't be drawn"),
                    SDL_FreeSurface};
        }
        // The library would break a long path anywhere; it only parts the lines here.
        const std::string lines = BreakLines(ttf, font.get(), words, wrapWidth);
        return {Checked(ttf.renderBlendedWrapped(font.get(), lines.c_str(), textColor, wrapWidth),
                        "the text can't be drawn"),
                SDL_FreeSurface};
    }

    // The texture has its own copy of the pixels, so the surface may go at once.
    TexturePtr Texture(const SurfacePtr& surface) const {
        return {Checked(SDL_CreateTextureFromSurface(renderer.get(), surface.get()), "no room for the text"),
                SDL_DestroyTexture};
    }

    static SDL_FPoint Size(const TexturePtr& texture) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    /// At its place in units, or centred on it when a centre is given.
    void Put(const TexturePtr& texture, SDL_FPoint at, bool isCentred = false) const {
        const SDL_FPoint size = Size(texture);
        const SDL_FPoint corner = isCentred ? SDL_FPoint{at.x * scale - size.x / 2, at.y * scale - size.y / 2}
                                            : SDL_FPoint{at.x * scale, at.y * scale};
        // Whole pixels, and the texture's own size, keep the text from being blurred by
        // resampling.
        const SDL_FRect place{std::round(corner.x), std::round(corner.y), size.x, size.y};
        SDL_RenderCopyF(renderer.get(), texture.get(), nullptr, &place);
    }

    bool IsOverButton(int x, int y) const {
        const SDL_Point point{x, y};
        // Mouse events come in window units, like `button`, so nothing is scaled here.
        const SDL_Rect area{button.x, button.y, button.w, button.h + buttonDepth};
        return SDL_PointInRect(&point, &area) == SDL_TRUE;
    }

    bool IsClosing(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
            return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
                   event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_SPACE;
        case SDL_MOUSEBUTTONDOWN:
            // A press only arms the button. The box closes on a release over it, so sliding off
            // before letting go cancels.
            isPressed = event.button.button == SDL_BUTTON_LEFT && IsOverButton(event.button.x, event.button.y);
            return false;
        case SDL_MOUSEBUTTONUP: {
            const bool wasPressed = std::exchange(isPressed, false);
            return wasPressed && IsOverButton(event.button.x, event.button.y);
        }
        default:
            return false;
        }
    }

    void Draw() const {
        SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer.get());
        Put(words, {margin, margin});
        // A pressed button sinks onto its edge, as the game's buttons do.
        const float sunk = isPressed ? buttonDepth - 2 : 0;
        Put(edge, {static_cast<float>(button.x), static_cast<float>(button.y + buttonDepth)});
        Put(face, {static_cast<float>(button.x), button.y + sunk});
        Put(label, {button.x + buttonWidth / 2.0f, button.y + sunk + buttonHeight / 2.0f}, true);
        SDL_RenderPresent(renderer.get());
    }

    const TtfLibrary& ttf;
    // The order matters: members are destroyed from the last to the first, so the textures go
    // before their renderer, and that before its window.
    WindowPtr window;
    RendererPtr renderer;
    float scale = 1;
    TexturePtr words{nullptr, SDL_DestroyTexture};
    TexturePtr label{nullptr, SDL_DestroyTexture};
    TexturePtr face{nullptr, SDL_DestroyTexture};
    TexturePtr edge{nullptr, SDL_DestroyTexture};
    SDL_Rect button{};
    bool isPressed = false;
};

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message, const std::string& fontFile) {
    const TtfLibrary& ttf = Ttf();
    if (ttf.init() != 0) {
        Fail("the font library can't start");
    }
    // Made only after `init` has succeeded, so the two calls stay paired, also when the box
    // throws.
    struct Quit {
        const TtfLibrary& ttf;
        ~Quit() { ttf.quit(); }
    } quit{ttf};
    // The box is a temporary, gone at the end of this statement and thus before the font library
    // is shut down.
    Box(ttf, title, message, fontFile).WaitUntilClosed();
}

}  // namespace PL
