// The SDL calls a renderer issued, kept in order so that they can be issued again straight to
// SDL (the benchmarks set our drawing beside that bare replay). Textures are held by pointer:
// a replay is valid only while the renderer that made them still keeps them.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

namespace platform::draw {

struct SdlRecording {
    struct Call {
        enum class Kind { clear, fill, clip, geometry, copy } kind = Kind::geometry;
        SDL_Color color{};               // clear, fill; copy: the tint
        std::optional<SDL_Rect> clip{};  // clip: none lifts it; fill: the box filled
        SDL_Texture* texture = nullptr;  // geometry, copy
        std::vector<SDL_Vertex> vertices{};
        std::vector<int> indices{};
        SDL_Rect from{};  // copy: the texels
        SDL_Rect to{};    // copy: the output pixels
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // copy
        double angle = 0;  // copy: degrees clockwise about the centre of `to`
    };
    std::vector<Call> calls;
};

// Issues the recorded calls to `renderer` in their order (a clear or fill lifts the clip first,
// as the frame's own did; a fill replaces the pixels of its box); presents nothing.
void replay(const SdlRecording& recording, SDL_Renderer* renderer);

}  // namespace platform::draw
