#pragma once
// SDL_ttf glyph rasterising for TrueType labels. Installing it initialises
// SDL_ttf (no display needed); fonts are opened once per file and size.
namespace fennel2d {

// Installs the SDL_ttf rasteriser as the engine's FontRasterizer; false
// (logged) when SDL_ttf cannot start.
bool installSdlFontRasterizer();

} // namespace fennel2d
