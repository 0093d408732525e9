// The particle: a display object that carries its own motion, size, rotation and colour state,
// drawn as a frame of an image sheet, a sprite playing one of its sequences, or an image file.
// The pictures are shared by the particles of one effect (`Faces`), so a birth builds no image.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pellux-ui-lib/common/particle/color.h"
#include "platform/display/image.h"

namespace pellux::common::particle {

// The pictures of one effect: one image per frame of an image sheet, or the one image of a file.
class Faces {
public:
    static std::shared_ptr<Faces> ofSheet(platform::display::ImageSheetPtr sheet);
    static std::shared_ptr<Faces> ofFile(std::string file);

    const platform::display::ImageSheetPtr& sheet() const { return sheet_; }
    // Frames are numbered from 1; an image file has the one frame 1.
    std::size_t frameCount() const { return images_.size(); }
    // The image of a frame, made on first use; nullptr for a frame that does not exist.
    platform::display::Image* image(std::size_t frame);

private:
    platform::display::ImageSheetPtr sheet_;
    std::string file_;
    std::vector<std::shared_ptr<platform::display::Image>> images_;
};
using FacesPtr = std::shared_ptr<Faces>;

// A named run of a sprite's frames: `count` frames from `start` (from 1), one pass in `time` ms.
struct SpriteSequence {
    std::string name;
    std::size_t start = 1;
    std::size_t count = 1;
    double time = 1000;
};

// A sprite over every frame of `spriteSheet` with the sequences `spriteSheetData`, else an image
// of frame `frame` of `imageSheet`.
struct ParticleParams {
    FacesPtr spriteSheet;
    std::vector<SpriteSequence> spriteSheetData;
    FacesPtr imageSheet;
    std::size_t frame = 1;
};

class Particle : public platform::display::DisplayObject {
public:
    // A particle drawn at scale 1 is taken to be this many points wide.
    static constexpr double size = 32;

    Color colorArgb;
    Color colorArgbDelta;
    double startX = 0;
    double startY = 0;
    double velocityX = 0;
    double velocityY = 0;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double emitRadius = 0;
    double emitRadiusDelta = 0;
    double emitAngleRad = 0;
    double emitAngleDeltaRad = 0;
    double rotationDelta = 0;
    double scaleDelta = 0;
    double currentTime = 0;
    double totalTime = 0;
    std::string blendMode = "normal";

    // A sprite plays the named sequence from the particle's present age on; an image ignores it.
    void play(const std::string& sequenceName);
    // The sheet frame shown now (1 for an image file).
    std::size_t shownFrame() const;

    double width() const override;
    double height() const override;
    void render(platform::draw::Backend& backend, const platform::draw::Affine& toPixels, float opacity) const override;

private:
    friend std::shared_ptr<Particle> createParticle(const ParticleParams& params);
    Particle() : DisplayObject(platform::display::ReferencePoint::Center) {}

    FacesPtr faces_;
    std::size_t frame_ = 1;
    std::vector<SpriteSequence> sequences_;
    const SpriteSequence* playing_ = nullptr;
    double playedFrom_ = 0;
};
using ParticlePtr = std::shared_ptr<Particle>;

// A new particle at x and y scale 0.01; nullptr when the params name no pictures.
ParticlePtr createParticle(const ParticleParams& params);

}  // namespace pellux::common::particle
