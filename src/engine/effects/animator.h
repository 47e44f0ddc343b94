#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/ease.h"
#include "engine/scene/node.h"

namespace PL {

template <class T>
struct Keyframe {
    float time;
    T value;
    /// Of the way here from the key before.
    Ease ease = Ease::InOutSine;
};

/// Keyframes for any fields of a node tree, and named moments. With the tree for bones it is a
/// skeletal animation, and with its markers a timeline.
class AnimationClip {
public:
    /// The keys are in order of time. `field` must live as long as the clip.
    template <class T>
    AnimationClip& Track(T& field, std::vector<Keyframe<std::type_identity_t<T>>> keys) {
        length = std::max(length, keys.at(keys.size() - 1).time);
        tracks.emplace_back([&field, from = field, keys = std::move(keys)](float time, float weight) mutable {
            if (weight == 0) {
                from = field;
            }
            field = Lerp(from, ValueAt(keys, time), weight);
        });
        return *this;
    }

    AnimationClip& Marker(float time, std::string name);
    AnimationClip& Loop(bool value = true);

private:
    friend class Animator;

    template <class T>
    static T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
        if (next == keys.begin() || next == keys.end()) {
            return (next == keys.begin() ? keys.front() : keys.back()).value;
        }
        const Keyframe<T>& last = *(next - 1);
        return Lerp(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
    }

    /// A weight of 0 notes the fields' present values; higher ones blend from those to the clip's.
    void Pose(float time, float weight);

    std::vector<std::function<void(float, float)>> tracks;
    std::multimap<float, std::string> markers;
    float length = 0;
    bool loops = false;
};

/// Plays one of its clips at a time. It stands still, and costs nothing, while it is disabled.
class Animator : public Node {
public:
    explicit Animator(Node& parent) : Node(parent) {}

    AnimationClip& AddClip(std::string clipName) { return clips[std::move(clipName)]; }
    /// Throws for an unknown name, like `Play`.
    AnimationClip& GetClip(std::string_view clipName);

    /// Starts the clip from its beginning, blending in from the present pose over `blendSeconds`.
    void Play(std::string_view clipName, float blendSeconds = 0);
    /// Leaves the pose as it is.
    void Stop();
    /// Ends the playing clip at once, as if its time had run out: its last pose, then every marker that it had yet to
    /// reach, in order, then `finished`. A loop goes on from its start.
    void SkipToEnd();

    bool IsPlaying() const { return clip != nullptr; }

    float speed = 1;
    Event<const std::string&> markerReached;
    /// With the clip's name, at its end; for a loop, after every round.
    Event<const std::string&> finished;

protected:
    void OnUpdate() override;

private:
    void Advance(float seconds);
    /// False if a handler has played or stopped a clip.
    bool RaiseMarkers();

    std::map<std::string, AnimationClip, std::less<>> clips;
    AnimationClip* clip = nullptr;
    std::string current;
    float time = 0;
    float blendTime = 0;
    float blendLength = 0;
    size_t markersPassed = 0;
    unsigned run = 0;
};

}  // namespace PL
