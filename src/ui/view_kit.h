#pragma once

namespace PL {

class IFeedbackService;
class IOnDemandRendering;
class ISoundService;

/// What views play through as they answer the player: the sounds, the haptics, and the rendering that keeps frames
/// coming while something moves. Every installer of views is given all three together.
struct ViewKit {
    ISoundService& sound;
    IFeedbackService& feedback;
    IOnDemandRendering& rendering;
};

}  // namespace PL
