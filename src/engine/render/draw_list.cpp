#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <ranges>
#include <tuple>
#include <utility>

namespace PL {
namespace {

/// Bounds the search for a batch to join, which would otherwise be quadratic.
constexpr size_t maxBatchesSkipped = 12;
/// A screen that hides what lies under it does so with one or two fills; more would only cost the search.
constexpr size_t maxCovers = 4;

Rect BoundsOf(const Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (size_t i = 1; i < quad.size(); ++i) {
        const Vec2 at = quad[i].position;
        bounds.min = {std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)};
        bounds.max = {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)};
    }
    return bounds;
}

/// Unlike an overlap, a shared edge counts.
bool Touch(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// What a cover hides: past the edges of the target that it reaches, since nothing is drawn there, and a fill to the
/// edge may leave a sliver of a float outside.
Rect ReachOf(const Rect& cover, const Rect& shown) {
    constexpr float far = std::numeric_limits<float>::infinity();
    return {{cover.min.x <= shown.min.x ? -far : cover.min.x, cover.min.y <= shown.min.y ? -far : cover.min.y},
            {cover.max.x >= shown.max.x ? far : cover.max.x, cover.max.y >= shown.max.y ? far : cover.max.y}};
}

/// Whether the quad replaces every pixel of its bounds: a plain fill of full opacity, square with the target.
bool Covers(const Quad& quad, const Material& material, const Rect& bounds) {
    if (material.texture != nullptr || material.shading != Shading::Plain || bounds.IsEmpty()) {
        return false;
    }
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 at = quad[i].position;
        const Vec2 next = quad[(i + 1) % quad.size()].position;
        const bool onCorner =
            (at.x == bounds.min.x || at.x == bounds.max.x) && (at.y == bounds.min.y || at.y == bounds.max.y);
        if (quad[i].color[3] != UINT8_MAX || !onCorner || (at.x != next.x && at.y != next.y)) {
            return false;
        }
    }
    return true;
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
    hasOpaqueFill = false;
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
    hasOpaqueFill = hasOpaqueFill || (material.texture == nullptr && quad[0].color[3] == UINT8_MAX);
}

void DrawList::Flush() {
    std::ranges::sort(runs, {},
                      [](const Run& run) { return std::tuple(run.key.order, -run.key.depth, run.firstQuad); });
    HideCovered();
    chains.clear();
    for (uint32_t index = 0; index < runs.size(); ++index) {
        if (runs[index].quadCount == runs[index].hiddenCount) {
            continue;
        }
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
    hidden.clear();
}

// A software renderer pays for every pixel that it blends, and a screen such as the shop covers the board and the
// popups under it with an opaque fill, so what lies wholly under one drawn later is left out.
void DrawList::HideCovered() {
    covers.clear();
    if (!std::exchange(hasOpaqueFill, false)) {
        return;
    }
    hidden.assign(unsorted.size(), false);
    for (Run& run : std::views::reverse(runs)) {
        // Only a fill may cover, and only what meets a cover may be hidden.
        const bool mayCover = run.material.texture == nullptr;
        if (IsCovered(run.bounds)) {
            std::fill_n(hidden.begin() + run.firstQuad, run.quadCount, true);
            run.hiddenCount = run.quadCount;
            continue;
        }
        if (!mayCover && std::ranges::none_of(covers, [&](const Rect& cover) { return Touch(cover, run.bounds); })) {
            continue;
        }
        for (uint32_t index = run.firstQuad + run.quadCount; index-- > run.firstQuad;) {
            const Rect bounds = BoundsOf(unsorted[index]);
            if (IsCovered(bounds)) {
                hidden[index] = true;
                ++run.hiddenCount;
            } else if (covers.size() < maxCovers && Covers(unsorted[index], run.material, bounds)) {
                covers.push_back(ReachOf(bounds, passes.back().shown));
            }
        }
    }
    if (!covers.empty()) {
        HideEmittedCovered();
    }
}

/// The same for what the pass's earlier flushes gave, such as the world under the overlay.
void DrawList::HideEmittedCovered() {
    Pass& pass = passes.back();
    const auto batchesBefore = batches.begin() + pass.firstBatch;
    auto kept = quads.begin() + (pass.batchCount == 0 ? quads.size() : batchesBefore->firstQuad);
    auto keptBatch = batchesBefore;
    for (auto batch = batchesBefore; batch != batches.end(); ++batch) {
        const auto first = quads.begin() + batch->firstQuad;
        const auto firstKept = kept;
        kept = std::copy_if(first, first + batch->quadCount, kept,
                            [this](const Quad& quad) { return !IsCovered(BoundsOf(quad)); });
        if (kept != firstKept) {
            *keptBatch++ = {batch->material, static_cast<uint32_t>(firstKept - quads.begin()),
                            static_cast<uint32_t>(kept - firstKept)};
        }
    }
    quads.erase(kept, quads.end());
    batches.erase(keptBatch, batches.end());
    pass.batchCount = static_cast<uint32_t>(batches.size()) - pass.firstBatch;
}

bool DrawList::IsCovered(const Rect& bounds) const {
    return std::ranges::any_of(covers, [&](const Rect& cover) { return Within(bounds, cover); });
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
        const Run& run = runs[index];
        const auto first = unsorted.begin() + run.firstQuad;
        if (run.hiddenCount == 0) {
            quads.insert(quads.end(), first, first + run.quadCount);
            continue;
        }
        for (uint32_t quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad) {
            if (!hidden[quad]) {
                quads.push_back(unsorted[quad]);
            }
        }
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
