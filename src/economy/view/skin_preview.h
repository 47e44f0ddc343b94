#pragma once

#include <memory>
#include <vector>

#include "engine/scene/camera.h"

namespace PL {

class ColumnViewFactory;
class DefaultColumnView;

/// Draws the preview layer into a square texture with a clear background. The texture is made once, large enough for
/// the share of the screen that the shop gives it.
class SkinPreviewCamera final : public Camera {
public:
    explicit SkinPreviewCamera(Node& parent);

    Picture RenderTexture() const { return Picture::Of(target); }
};

/// A solved column in the selected ring and stick skins, for the shop to show. It is the board's own column view, so
/// the two can never differ.
class SkinPreviewRenderer final : public Node {
public:
    /// `colorIds` are the rings, from the bottom.
    SkinPreviewRenderer(Node& parent, ColumnViewFactory& factory, std::vector<int> colorIds);

    Picture RenderTexture() const { return previewCamera.RenderTexture(); }
    /// The first call builds the column, which is ready a frame later.
    void Enable();
    void Disable();

private:
    void OnEnable() override;
    Task<> Build();
    void UpdateView();
    void SetCup();

    ColumnViewFactory& factory;
    std::vector<int> colorIds;
    SkinPreviewCamera& previewCamera;
    Node& content;
    DefaultColumnView* view = nullptr;
};

}  // namespace PL
