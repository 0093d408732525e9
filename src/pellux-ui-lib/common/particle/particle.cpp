/*
 * Draws many particles from one shared set of images, made on first use, and picks the frame from
 * a particle's age. createParticle() ties a particle to its Faces, play() notes a sequence and the
 * age it began at, and the size and drawing methods go through shownFrame() to Faces::image().
 * Nothing here advances currentTime; whoever moves the particle must.
 */
#include "pellux-ui-lib/common/particle/particle.h"

#include <algorithm>
#include <cmath>

#include "qvlib/display/autohd.h"

namespace pellux::common::particle {

using platform::display::Image;

std::shared_ptr<Faces> Faces::ofSheet(platform::display::ImageSheetPtr sheet) {
    auto faces = std::make_shared<Faces>();
    faces->images_.resize(sheet ? sheet->frameCount() : 0);
    faces->sheet_ = std::move(sheet);
    return faces;
}

std::shared_ptr<Faces> Faces::ofFile(std::string file) {
    auto faces = std::make_shared<Faces>();
    faces->file_ = std::move(file);
    faces->images_.resize(1);
    return faces;
}

Image* Faces::image(std::size_t frame) {
    if (frame < 1 || frame > images_.size()) return nullptr;
    auto& image = images_[frame - 1];
    if (!image) {
        const auto& images = qvlib::display::AutoHD::getInstance();
        image = sheet_ ? images.newFrameImage(nullptr, sheet_, frame)
                       : std::dynamic_pointer_cast<Image>(images.newPlainImage(nullptr, file_));
    }
    // The particle carries the position, so the shared image stays at the origin. Faces keeps
    // ownership of the returned pointer.
    if (image) image->x = image->y = 0;
    return image.get();
}

ParticlePtr createParticle(const ParticleParams& params) {
    const FacesPtr& faces = params.spriteSheet ? params.spriteSheet : params.imageSheet;
    if (!faces) return nullptr;
    auto particle = std::shared_ptr<Particle>(new Particle());
    particle->faces_ = faces;
    particle->frame_ = params.spriteSheet ? 1 : params.frame;
    if (params.spriteSheet) particle->sequences_ = params.spriteSheetData;
    particle->xScale = particle->yScale = 0.01;
    return particle;
}

void Particle::play(const std::string& sequenceName) {
    const auto it = std::find_if(sequences_.begin(), sequences_.end(),
                                 [&](const SpriteSequence& sequence) { return sequence.name == sequenceName; });
    // Points into sequences_, which must therefore stay unchanged while a sequence plays. An
    // unknown name falls back to the fixed frame_.
    playing_ = it == sequences_.end() ? nullptr : &*it;
    playedFrom_ = currentTime;
}

std::size_t Particle::shownFrame() const {
    if (!playing_) return frame_;
    // The floor of 1 ms avoids a division by zero. With start 1, count 4 and time 1000, 1.3 s
    // after play() the pass is 0.3, the step 1 and the frame 2.
    const double passMs = std::max(1.0, playing_->time);
    const double elapsedMs = (currentTime - playedFrom_) * 1000;
    const double pass = std::fmod(std::max(0.0, elapsedMs), passMs) / passMs;
    const auto step = std::min(playing_->count - 1, static_cast<std::size_t>(pass * static_cast<double>(playing_->count)));
    return playing_->start + step;
}

double Particle::width() const {
    const Image* image = faces_->image(shownFrame());
    return image ? image->width() : 0;
}

double Particle::height() const {
    const Image* image = faces_->image(shownFrame());
    return image ? image->height() : 0;
}

void Particle::render(platform::draw::Backend& backend, const platform::draw::Affine& toPixels, float opacity) const {
    // The image still holds the tint of the last particle drawn with it, so the fill is set anew
    // before each draw.
    Image* image = faces_->image(shownFrame());
    if (!image) return;
    // The colour's alpha fades the picture, which a placeholder shows as well.
    image->fill = {fill.r, fill.g, fill.b, 1};
    image->render(backend, toPixels, opacity * std::clamp(fill.a, 0.0f, 1.0f));
}

}  // namespace pellux::common::particle
