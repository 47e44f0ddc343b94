#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace PL {

/// A stroke through points in the node's own space, shading from one colour to another.
class Line : public Node {
public:
    struct Props {
        std::string name;
        std::vector<Vec3> points;
        float width = 0.03f;
        Color color;
        int order = 0;
        bool active = true;
    };

    Line(Node& parent, Props props);

    std::vector<Vec3> points;
    float width;
    Color startColor;
    Color endColor;

protected:
    void Draw(Painter& painter) override;
};

/// A soft ribbon along the way that the node has just come, narrowing and fading towards its tail.
class Trail : public Node {
public:
    struct Props {
        std::string name;
        float width = 0.3f;
        /// Seconds for which a place stays part of the trail.
        float lifetime = 0.2f;
        Color color;
        int order = 0;
        bool additive = false;
        bool emitting = true;
    };

    Trail(Node& parent, Props props);

    /// Call it after a jump, which would otherwise leave a streak.
    void Clear() { marks.clear(); }

    float width;
    float lifetime;
    Color color;
    bool additive;
    /// When off, what is there still fades out.
    bool emitting;

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(Painter& painter) override;

private:
    struct Mark {
        Vec3 worldPosition;
        double time;
    };

    std::vector<Mark> marks;
};

}  // namespace PL
