/*
 * Advances a clock through the chosen clip, poses the tracked fields and raises events. `OnUpdate`
 * and `SkipToEnd` both feed `Advance`, which poses first, then raises markers, then `finished`.
 * Since handlers may call `Play` or `Stop` in the middle of that, both of these bump `run`, and a
 * step whose number has changed leaves off.
 */
#include "engine/effects/animator.h"

#include <stdexcept>

namespace PL {

AnimationClip& AnimationClip::Marker(float time, std::string name) {
    // A marker beyond the last key lengthens the clip, so that it is still reached.
    length = std::max(length, time);
    markers.emplace(time, std::move(name));
    return *this;
}

AnimationClip& AnimationClip::Loop(bool value) {
    loops = value;
    return *this;
}

void AnimationClip::Pose(float time, float weight) {
    for (const auto& track : tracks) {
        track(time, weight);
    }
}

AnimationClip& Animator::GetClip(std::string_view clipName) {
    const auto entry = clips.find(clipName);
    if (entry == clips.end()) {
        throw std::out_of_range("No clip is named " + std::string(clipName));
    }
    return entry->second;
}

void Animator::Play(std::string_view clipName, float blendSeconds) {
    clip = &GetClip(clipName);
    current = clipName;
    time = blendTime = 0;
    blendLength = blendSeconds;
    markersPassed = 0;
    ++run;
    // Weight 0 makes every track note its present value to blend from. Without a blend, weight 1
    // shows the first pose at once.
    clip->Pose(0, blendSeconds > 0 ? 0 : 1);
}

void Animator::Stop() {
    clip = nullptr;
    ++run;
}

void Animator::SkipToEnd() {
    if (clip != nullptr) {
        blendTime = blendLength;
        Advance(std::max(clip->length - time, 0.0f));
    }
}

void Animator::OnUpdate() {
    if (clip != nullptr) {
        // The blend does not scale with `speed`, so a slowed clip still blends in over the seconds
        // asked for.
        blendTime += scheduler.DeltaTime();
        Advance(scheduler.DeltaTime() * speed);
    }
}

void Animator::Advance(float seconds) {
    time += seconds;
    const bool ended = time >= clip->length;
    // A clip that ends before its blend does still shows its last pose in full; a loop goes on
    // blending into its next round.
    const bool blending = blendTime < blendLength && (clip->loops || !ended);
    const float shown = ended && clip->loops && clip->length > 0 ? std::fmod(time, clip->length) : time;
    clip->Pose(shown, blending ? blendTime / blendLength : 1);
    if (!RaiseMarkers() || !ended) {
        return;
    }
    time = shown;
    markersPassed = 0;
    // Stopping comes before `finished`, or it would undo a `Play` from the handler.
    if (!clip->loops) {
        Stop();
    }
    // A copy, since a handler may well play the next clip.
    finished.Raise(std::string(current));
}

bool Animator::RaiseMarkers() {
    const unsigned thisRun = run;
    auto marker = std::next(clip->markers.begin(), static_cast<ptrdiff_t>(markersPassed));
    for (; run == thisRun && marker != clip->markers.end() && marker->first <= time; ++marker) {
        // Counted before the event, since a handler that calls `Play` resets the count to 0.
        ++markersPassed;
        markerReached.Raise(marker->second);
    }
    return run == thisRun;
}

}  // namespace PL
