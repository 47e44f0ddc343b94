#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace PL {
namespace {

/// Bounds the search for a batch to join, which would otherwise be quadratic.
constexpr size_t maxBatchesSkipped = 12;

Rect BoundsOf(const Quad& quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {{left, bottom}, {right, top}};
}

/// Unlike an overlap, a shared edge counts.
bool Touch(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

Material::Material(const Texture* texture, Shading shading)
    : texture(texture), version(texture != nullptr ? texture->Version() : 0), shading(shading) {}

void DrawList::Clear() {
    passes.clear();
    batches.clear();
    quads.clear();
    textures.clear();
    unsorted.clear();
    runs.clear();
}

void DrawList::BeginPass(const Texture* target, Vec2 size, Color background, std::optional<Rect> shown) {
    Flush();
    Hold(target);
    passes.push_back({.target = {target, Shading::Plain},
                      .size = size,
                      .shown = shown.value_or(Rect{{0, 0}, size}),
                      .background = background,
                      .firstBatch = static_cast<uint32_t>(batches.size())});
}

void DrawList::Add(const Quad& quad, const Material& material, SortKey key) {
    const Rect bounds = BoundsOf(quad);
    if (runs.empty() || runs.back().key != key || runs.back().material != material ||
        !Touch(runs.back().bounds, bounds)) {
        Hold(material.texture);
        runs.push_back({material, key, bounds, static_cast<uint32_t>(unsorted.size())});
    }
    runs.back().bounds = runs.back().bounds.Union(bounds);
    ++runs.back().quadCount;
    unsorted.push_back(quad);
}

void DrawList::Flush() {
    std::ranges::sort(runs, {},
                      [](const Run& run) { return std::tuple(run.key.order, -run.key.depth, run.firstQuad); });
    chains.clear();
    for (uint32_t index = 0; index < runs.size(); ++index) {
        if (Chain* chain = ChainFor(runs[index])) {
            runs[chain->last].next = index;
            chain->last = index;
            chain->bounds = chain->bounds.Union(runs[index].bounds);
        } else {
            chains.push_back({runs[index].bounds, index, index});
        }
    }
    for (const Chain& chain : chains) {
        Emit(chain);
    }
    runs.clear();
    unsorted.clear();
}

void DrawList::Hold(const Texture* texture) {
    if (texture != nullptr && std::ranges::none_of(textures, [&](const auto& held) { return held.get() == texture; })) {
        textures.push_back(texture->shared_from_this());
    }
}

// A run may join an earlier batch as long as it touches nothing that it would then be drawn under.
// That is what keeps rows of buttons and their labels to two draw calls.
DrawList::Chain* DrawList::ChainFor(const Run& run) {
    for (size_t skipped = 0; skipped < std::min(chains.size(), maxBatchesSkipped); ++skipped) {
        Chain& chain = chains[chains.size() - 1 - skipped];
        if (runs[chain.first].material == run.material) {
            return &chain;
        }
        if (Overlaps(chain, run.bounds)) {
            break;
        }
    }
    return nullptr;
}

bool DrawList::Overlaps(const Chain& chain, const Rect& bounds) const {
    if (!Touch(chain.bounds, bounds)) {
        return false;
    }
    for (uint32_t index = chain.first; index != none; index = runs[index].next) {
        if (Touch(runs[index].bounds, bounds)) {
            return true;
        }
    }
    return false;
}

void DrawList::Emit(const Chain& chain) {
    const auto firstQuad = static_cast<uint32_t>(quads.size());
    for (uint32_t index = chain.first; index != none; index = runs[index].next) {
        const auto first = unsorted.begin() + runs[index].firstQuad;
        quads.insert(quads.end(), first, first + runs[index].quadCount);
    }
    batches.push_back({runs[chain.first].material, firstQuad, static_cast<uint32_t>(quads.size()) - firstQuad});
    ++passes.back().batchCount;
}

void DrawList::Refresh(const Texture& texture) {
    for (Batch& batch : batches) {
        if (batch.material.texture == &texture) {
            batch.material.version = texture.Version();
        }
    }
}

bool DrawList::operator==(const DrawList& other) const {
    return passes == other.passes && batches == other.batches &&
           (quads.empty() || std::memcmp(quads.data(), other.quads.data(), Quads().size_bytes()) == 0);
}

}  // namespace PL
