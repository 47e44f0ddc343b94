#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/reskin/reskin_service.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace PL {

class Image;
class Label;
class Sprite;

/// Changes one element to what a skin holds under its id, and back. The look to return to is the one that the element
/// has when the component is made. The element must live as long as the component's handler.
class BaseReskin {
public:
    explicit BaseReskin(std::string id) : id(std::move(id)) {}
    virtual ~BaseReskin() = default;

    void ApplySkin(const Skin& skin);
    void ResetSkin() { SetOriginal(); }
    virtual void SetOriginal() = 0;

protected:
    virtual void ApplyImageSkin(const ImageSkinData& /*data*/) {}
    virtual void ApplyAudioSkin(const std::string& /*audioKey*/) {}
    virtual void ApplyPrefabSkin(const std::string& /*templateName*/) {}
    virtual void ApplyTranslatableSkin(const std::string& /*localizationKey*/) {}
    virtual void ApplyColorSkin(const Color& /*color*/) {}
    virtual void ApplySkeletonSkin(const std::string& /*skinName*/) {}
    virtual void ApplySpriteRendererSkin(const SpriteRendererSkinData& /*data*/) {}

private:
    std::string id;
};

/// How an image or a sprite looks, as far as a skin can change both.
struct PictureLook {
    Picture picture;
    Vec3 scale;
    Vec3 rotation;
    Color color;
    bool isActive;
};

/// Dresses an image on the canvas. A skin's local position is the one thing that stays afterwards.
class ImageReskin final : public BaseReskin {
public:
    ImageReskin(std::string id, Image& targetImage);

    void SetOriginal() override;

private:
    void ApplyImageSkin(const ImageSkinData& data) override;

    Image& targetImage;
    PictureLook original;
    Vec2 originalPosition;
    Vec2 originalSize;
    std::optional<ImageSkinData> applied;
};

/// Dresses a sprite in the world.
class SpriteRendererReskin final : public BaseReskin {
public:
    SpriteRendererReskin(std::string id, Sprite& targetSprite);

    void SetOriginal() override;

private:
    void ApplySpriteRendererSkin(const SpriteRendererSkinData& data) override;

    Sprite& targetSprite;
    PictureLook original;
    Vec3 originalPosition;
    std::optional<SpriteRendererSkinData> applied;
};

/// Changes one colour of an element.
class ColorReskin : public BaseReskin {
public:
    ColorReskin(std::string id, Color& target) : BaseReskin(std::move(id)), target(target), original(target) {}

    void SetOriginal() final { target = original; }

private:
    void ApplyColorSkin(const Color& color) final { target = color; }

    Color& target;
    Color original;
};

class TextReskin final : public ColorReskin {
public:
    TextReskin(std::string id, Label& text);
};

class FontOutlineReskin final : public ColorReskin {
public:
    FontOutlineReskin(std::string id, Label& text);
};

/// The objects that a skin may name, each built under the parent it is given.
using ReskinTemplates = std::map<std::string, std::function<Node&(Node& parent)>, std::less<>>;

/// Puts another object in a node's place.
class PrefabReskin final : public BaseReskin {
public:
    PrefabReskin(std::string id, Node& target, ReskinTemplates templates)
        : BaseReskin(std::move(id)), target(target), templates(std::move(templates)) {}

    void SetOriginal() override;

private:
    void ApplyPrefabSkin(const std::string& templateName) override;

    Node& target;
    ReskinTemplates templates;
    Handle<Node> instance;
};

/// Changes the outfit of an animated figure. The outfits are the children of `skins`, of which one shows at a time.
class SkeletonSkinReskin final : public BaseReskin {
public:
    SkeletonSkinReskin(std::string id, Node& skins);

    void SetOriginal() override { Wear(originalSkinName); }

private:
    void ApplySkeletonSkin(const std::string& skinName) override;
    void Wear(const std::string& skinName);

    Node& skins;
    std::string originalSkinName;
};

/// Keeps its components in step with the active skin while it is enabled. It goes under the element that it dresses.
class ReskinHandler final : public Node {
public:
    ReskinHandler(Node& parent, const IReskinService& reskinService) : Node(parent), reskinService(reskinService) {}

    template <class T, class... Args>
    ReskinHandler& With(std::string id, Args&&... args) {
        reskinables.push_back(std::make_unique<T>(std::move(id), std::forward<Args>(args)...));
        if (skin) {
            reskinables.back()->ApplySkin(*skin);
        }
        return *this;
    }

    void ApplySkin(const Skin& value);
    void ResetSkin();

private:
    void OnEnable() override;
    void OnSkinChanged();

    const IReskinService& reskinService;
    std::vector<std::unique_ptr<BaseReskin>> reskinables;
    /// The one that the components wear.
    const Skin* skin = nullptr;
};

}  // namespace PL
