#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace PL {
namespace {

constexpr float far = 1e9f;

/// The squared distance transform of rows and columns, by the lower envelope of the parabolas rooted at their cells.
class Envelope {
public:
    explicit Envelope(size_t longest) : values(longest), roots(longest), starts(longest + 1) {}

    void Transform(float* line, int count, ptrdiff_t stride) {
        // Plain pointers, because these loops are the whole cost of a new glyph in an unoptimised build.
        float* value = values.data();
        int* root = roots.data();
        float* start = starts.data();
        int last = -1;
        for (int i = 0; i < count; ++i) {
            value[i] = line[i * stride];
            if (value[i] >= far) {
                continue;
            }
            float crossing = -far;
            for (; last >= 0; --last) {
                const int r = root[last];
                crossing = (value[i] - value[r] + static_cast<float>(i * i - r * r)) / static_cast<float>(2 * (i - r));
                if (crossing > start[last]) {
                    break;
                }
            }
            root[++last] = i;
            start[last] = crossing;
        }
        for (int i = 0, k = 0; last >= 0 && i < count; ++i) {
            while (k < last && start[k + 1] < static_cast<float>(i)) {
                ++k;
            }
            line[i * stride] = value[root[k]] + static_cast<float>((i - root[k]) * (i - root[k]));
        }
    }

private:
    std::vector<float> values;
    std::vector<int> roots;
    std::vector<float> starts;
};

/// The squared distance from each pixel to the shape, or to what surrounds it.
std::vector<float> SquaredDistances(const GreyImage& coverage, bool toShape) {
    std::vector<float> grid(coverage.pixels.size());
    std::ranges::transform(coverage.pixels, grid.begin(), [toShape](uint8_t pixel) {
        const int covered = toShape ? pixel : 255 - pixel;
        // A partly covered pixel tells how far the edge lies from its middle.
        const float gap = covered > 127 ? 0 : 0.5f - static_cast<float>(covered) / 255;
        return covered == 0 ? far : gap * gap;
    });
    Envelope envelope(static_cast<size_t>(std::max(coverage.width, coverage.height)));
    for (ptrdiff_t x = 0; x < coverage.width; ++x) {
        envelope.Transform(grid.data() + x, coverage.height, coverage.width);
    }
    for (ptrdiff_t y = 0; y < coverage.height; ++y) {
        envelope.Transform(grid.data() + y * coverage.width, coverage.width, 1);
    }
    return grid;
}

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, float spread) {
    const auto outside = SquaredDistances(coverage, true);
    const auto inside = SquaredDistances(coverage, false);
    const auto depthAt = [&](size_t i) { return std::sqrt(inside[i]) - std::sqrt(outside[i]); };

    GreyImage field{coverage.width / 2, coverage.height / 2, {}};
    field.pixels.reserve(coverage.pixels.size() / 4);
    const auto width = static_cast<size_t>(coverage.width);
    for (size_t row = 0; row < coverage.pixels.size(); row += 2 * width) {
        for (size_t i = row; i < row + width; i += 2) {
            const float depth = (depthAt(i) + depthAt(i + 1) + depthAt(i + width) + depthAt(i + width + 1)) / 8;
            field.pixels.push_back(static_cast<uint8_t>(std::clamp(128 + 127.5f * depth / spread, 0.0f, 255.0f)));
        }
    }
    return field;
}

}  // namespace PL
