/*
 * Issues recorded drawing calls to an SDL renderer in the order they were recorded. The order
 * matters because the clip set by one call stays in force for those after it, until another clip,
 * a clear or a fill changes it. Textures are borrowed, so they must still exist when the recording
 * is replayed.
 */
#include "platform/draw/sdl_recording.h"

namespace platform::draw {

void replay(const SdlRecording& recording, SDL_Renderer* renderer) {
    for (const auto& call : recording.calls) {
        using Kind = SdlRecording::Call::Kind;
        switch (call.kind) {
        case Kind::clear:
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, call.color.a);
            SDL_RenderClear(renderer);
            break;
        case Kind::fill:
            // A fill carries its rectangle in the clip field, which must therefore be set; the
            // renderer's own clip is lifted first so that it cannot cut the fill.
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, call.color.a);
            // Without blending the colour replaces what is there, alpha included; blending is then
            // switched back on for later draws.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, &*call.clip);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            break;
        case Kind::clip:
            SDL_RenderSetClipRect(renderer, call.clip ? &*call.clip : nullptr);
            break;
        case Kind::geometry:
            SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                               call.indices.data(), static_cast<int>(call.indices.size()));
            break;
        case Kind::copy:
            SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
            SDL_SetTextureAlphaMod(call.texture, call.color.a);
            SDL_SetTextureBlendMode(call.texture, call.blend);
            if (call.angle == 0) {
                SDL_RenderCopy(renderer, call.texture, &call.from, &call.to);
            } else {
                // The null centre turns the picture about the middle of its target rectangle.
                SDL_RenderCopyEx(renderer, call.texture, &call.from, &call.to, call.angle, nullptr, SDL_FLIP_NONE);
            }
            // The blend mode stays with the texture, so a call's special mode would otherwise
            // carry over to later draws of it.
            SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_BLEND);
            break;
        }
    }
}

}  // namespace platform::draw
