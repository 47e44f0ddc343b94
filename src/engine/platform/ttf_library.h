#pragma once

#include <SDL_ttf.h>

#include "engine/platform/shared_library.h"

namespace PL {

/// The font library's functions. It brings the shaper and the rasteriser with theirs, and a start that finds all its
/// glyphs made by the build needs none of them; so it is loaded on the paths that need it, the first time one does.
struct TtfLibrary {
    SharedLibrary library{"libSDL2_ttf-2.0.so.0"};
    decltype(&TTF_Init) init = library.Find("TTF_Init");
    decltype(&TTF_Quit) quit = library.Find("TTF_Quit");
    decltype(&TTF_OpenFont) openFont = library.Find("TTF_OpenFont");
    decltype(&TTF_OpenFontRW) openFontRw = library.Find("TTF_OpenFontRW");
    decltype(&TTF_CloseFont) closeFont = library.Find("TTF_CloseFont");
    decltype(&TTF_SetFontHinting) setFontHinting = library.Find("TTF_SetFontHinting");
    decltype(&TTF_FontAscent) fontAscent = library.Find("TTF_FontAscent");
    decltype(&TTF_GlyphIsProvided32) glyphIsProvided = library.Find("TTF_GlyphIsProvided32");
    decltype(&TTF_GlyphMetrics32) glyphMetrics = library.Find("TTF_GlyphMetrics32");
    decltype(&TTF_RenderGlyph32_Shaded) renderGlyphShaded = library.Find("TTF_RenderGlyph32_Shaded");
    decltype(&TTF_RenderUTF8_Blended) renderBlended = library.Find("TTF_RenderUTF8_Blended");
    decltype(&TTF_RenderUTF8_Blended_Wrapped) renderBlendedWrapped = library.Find("TTF_RenderUTF8_Blended_Wrapped");
    decltype(&TTF_SizeUTF8) sizeUtf8 = library.Find("TTF_SizeUTF8");
};

/// Loaded the first time it is asked for, and kept until the end.
inline const TtfLibrary& Ttf() {
    static const TtfLibrary library;
    return library;
}

}  // namespace PL
