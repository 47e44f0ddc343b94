#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace PL {

struct GraphicsDescription;

/// Draws a draw list with OpenGL ES 3. Its context must be current whenever it is used, and takes
/// the renderer's buffers and textures with it when it goes.
class Renderer {
public:
    Renderer();

    /// Draws over the whole window, by way of a smaller image if `renderSize` is less than the game's frame. With more
    /// than one sample a pixel, the pass to the screen is multisampled, as many as the driver allows.
    void Draw(const DrawList& list, Vec2 windowSize, Vec2 renderSize, int samples = 1);
    Bitmap Capture(const DrawList& list, Vec2 size, int samples = 1);
    static GraphicsDescription DescribeGraphics();

private:
    /// An atlas's first level that the GPU keeps, and its reduced copies one after the other.
    struct DecodedAtlas {
        std::shared_ptr<uint8_t> pixels;
        std::vector<uint8_t> reduced;
    };

    /// What was last drawn into a texture.
    struct DrawnPass {
        Rect shown;
        Color background;
        std::vector<DrawList::Batch> batches;
        std::vector<Quad> quads;
    };

    struct GpuTexture {
        std::weak_ptr<const Texture> source;
        uint32_t version = 0;
        unsigned name = 0;
        unsigned framebuffer = 0;
        std::future<DecodedAtlas> decoded;
        /// How many quarter steps of halving below its full size an atlas is kept at: as small as what is drawn of it
        /// allows.
        int reduction = 0;
        /// The rows that the GPU holds of a texture that is written to.
        int rows = 0;
        DrawnPass drawn;
    };

    struct Program {
        unsigned name = 0;
        int toClip = 0;
        int imageSize = 0;
        int uvScale = 0;
    };

    /// How far below its full size an atlas may be kept at for what is drawn of it.
    using AtlasDrawn = std::pair<const Texture*, int>;

    /// Where a multisampled pass is drawn before it is resolved into its target. Kept from frame to frame, and made
    /// anew only when the size or the count of samples changes.
    struct Multisampled {
        unsigned framebuffer = 0;
        unsigned colour = 0;
        glm::ivec2 size{0};
        int samples = 0;
    };

    /// Does all that comes before the pass to the screen, which is the last.
    void Prepare(const DrawList& list);
    void UploadQuads(std::span<const Quad> quads);
    void DrawToTexture(const DrawList& list, const DrawList::Pass& pass, const Texture& target, int samples = 1);
    /// Whether the texture already holds what the pass would draw, and if not, takes note that it will.
    bool HoldsAlready(GpuTexture& target, const DrawList& list, const DrawList::Pass& pass) const;
    /// Binds the framebuffer that a pass of that size is drawn into: the multisampled one, or `target` itself.
    unsigned MultisampledFor(unsigned target, glm::ivec2 size, int samples);
    void ReleaseMultisampled();
    void DrawPass(const DrawList& list, const DrawList::Pass& pass, bool topRowFirst);
    /// Whether the atlas is decoded anew.
    bool Request(const Texture& texture, int mostReduction, bool shrunk);
    GpuTexture& Register(const Texture& texture);
    GpuTexture& Bind(const Texture& texture);
    /// Makes the texture and binds it, with room for `rows` of a texture that is written to.
    void Allocate(GpuTexture& gpu, const Texture& texture, int rows);
    const Program& ProgramFor(const Material& material);
    void DropDeadTextures();

    std::map<const Texture*, GpuTexture> textures;
    std::map<std::pair<Shading, bool>, Program> programs;
    /// The screen's pass is drawn into it before it goes to the window when it is drawn smaller or multisampled.
    std::shared_ptr<Texture> screenImage;
    Multisampled multisampled;
    int mostSamples = 0;
    size_t indexedQuads = 0;
    /// A member only so that its room is kept from frame to frame.
    std::vector<AtlasDrawn> atlasesDrawn;
    /// Of the pass to the screen in the last frame.
    float drawnWidth = 0;
};

}  // namespace PL
