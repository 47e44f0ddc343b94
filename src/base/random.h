#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace PL {

/// A seeded source of chance that gives the same numbers with every standard library. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` if the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    double Value();
    bool Chance(double probability) { return Value() < probability; }
    /// An independent source, so that one user's draws do not shift another's.
    Random Fork() { return Random(Next()); }

    /// One of the items, of which there must be some.
    template <class Items>
    decltype(auto) Pick(Items&& items) {
        return items[Index(std::size(items))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (size_t count = std::size(items); count > 1; --count) {
            using std::swap;
            swap(items[count - 1], items[Index(count)]);
        }
    }

private:
    size_t Index(size_t count) { return Next() % count; }

    uint64_t state;
};

}  // namespace PL
