#include "base/random.h"

namespace PL {

uint64_t Random::Next() {
    // A counter and a bit mixer, so that neighbouring seeds give unrelated numbers.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    const int64_t count = int64_t{max} - min;
    return count <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(Index(static_cast<size_t>(count))));
}

float Random::Range(float min, float max) {
    return min + static_cast<float>(Value() * (max - min));
}

double Random::Value() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

}  // namespace PL
