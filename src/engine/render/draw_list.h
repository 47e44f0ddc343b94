#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/math.h"
#include "engine/render/texture.h"

namespace PL {

/// What is done to a texture's colours, and what a vertex's `effect` means for it.
enum class Shading : uint8_t {
    Plain,
    /// x: 0 is full colour, 1 is grey.
    Grey,
    /// A bright band where x is between -1 and 1; y is its strength.
    Shine,
    /// x: 0 is whole, 1 is gone.
    Dissolve,
    /// The texture holds distances: x is the value at the edge, y blurs it by that much either way.
    DistanceField,
};

struct Vertex {
    /// Pixels from the bottom left of the target.
    Vec2 position{0};
    Vec2 uv{0};
    Vec2 effect{0};
    /// Premultiplied, so an alpha of 0 adds light.
    std::array<uint8_t, 4> color;
};

using Quad = std::array<Vertex, 4>;

/// All that forces a new draw call. Without a texture, quads are filled with their colour.
struct Material {
    Material() = default;
    Material(const Texture* texture, Shading shading);

    bool operator==(const Material&) const = default;

    const Texture* texture = nullptr;
    uint32_t version = 0;
    Shading shading = Shading::Plain;
};

/// Lower orders are drawn first; within an order the farthest is, and then the first added.
struct SortKey {
    int order = 0;
    float depth = 0;

    bool operator==(const SortKey&) const = default;
};

/// One frame as plain data: sorted quads, grouped into as few draw calls as their overlaps allow, without those that an
/// opaque fill drawn later hides. It keeps its textures alive. Its buffers are reused, so filling it again allocates
/// nothing.
class DrawList {
public:
    /// One draw call.
    struct Batch {
        Material material;
        uint32_t firstQuad = 0;
        uint32_t quadCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// The drawing into one target: a texture, or the screen when there is none.
    struct Pass {
        Material target;
        Vec2 size{0};
        /// The part of the pass's space that the target shows: more than `size` for a window around the game's frame.
        Rect shown;
        Color background;
        uint32_t firstBatch = 0;
        uint32_t batchCount = 0;

        bool operator==(const Pass&) const = default;
    };

    void Clear();
    /// Without `shown`, the target shows just `size`.
    void BeginPass(const Texture* target, Vec2 size, Color background, std::optional<Rect> shown = {});
    void Add(const Quad& quad, const Material& material, SortKey key);
    /// Sorts and batches the quads added so far. Later ones are drawn over them, whatever their keys.
    void Flush();
    /// Takes the present version of a texture that was written after its quads were added.
    void Refresh(const Texture& texture);

    std::span<const Pass> Passes() const { return passes; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Quad> Quads() const { return quads; }

    /// Whether both give the same image.
    bool operator==(const DrawList& other) const;

private:
    static constexpr uint32_t none = UINT32_MAX;

    /// Quads that were added in a row with one material and key.
    struct Run {
        Material material;
        SortKey key;
        Rect bounds;
        uint32_t firstQuad = 0;
        uint32_t quadCount = 0;
        /// Of its quads, those that a later one covers.
        uint32_t hiddenCount = 0;
        uint32_t next = none;
    };

    /// A batch in the making: a chain of runs.
    struct Chain {
        Rect bounds;
        uint32_t first = 0;
        uint32_t last = 0;
    };

    void Hold(const Texture* texture);
    void HideCovered();
    void HideEmittedCovered();
    bool IsCovered(const Rect& bounds) const;
    Chain* ChainFor(const Run& run);
    bool Overlaps(const Chain& chain, const Rect& bounds) const;
    void Emit(const Chain& chain);

    std::vector<Pass> passes;
    std::vector<Batch> batches;
    std::vector<Quad> quads;
    std::vector<std::shared_ptr<const Texture>> textures;

    std::vector<Quad> unsorted;
    std::vector<Run> runs;
    std::vector<Chain> chains;
    /// By quad of `unsorted`.
    std::vector<bool> hidden;
    std::vector<Rect> covers;
    bool hasOpaqueFill = false;
};

}  // namespace PL
