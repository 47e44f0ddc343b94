#include "board/skins/skin_settings.h"

#include "base/json.h"
#include "core/asset_provider.h"
#include "core/constants.h"
#include "engine/assets/assets.h"
#include "engine/services/files.h"

namespace PL {
namespace {

/// Lets a loader list the members of its file in place, where it has the assets at hand.
template <class F>
void ReadMembers(std::string_view json, F list) {
    const auto read = [&](const JsonReader& in) {
        JsonFields fields(in);
        list(fields);
    };
    Detail::ReadJsonText(json, {}, read);
}

Picture ReadPicture(JsonFields& f, std::string_view name, Assets& assets) {
    std::string address;
    f(name, address);
    return address.empty() ? Picture() : assets.GetPicture(address);
}

RingSprite LoadRing(Assets& assets, const std::string& art, const std::string& variant) {
    return {.whole = assets.GetPicture(art + "/ring_" + variant),
            .front = assets.GetPicture(art + "/front_" + variant),
            .glow = assets.GetPicture(art + "/glow_white"),
            .outline = assets.GetPicture(art + "/outline_white")};
}

struct LayerRecord : BackgroundLayer {
    std::string address;

    void MapJson(JsonFields& f) {
        f("picture", address);
        f("stretch", stretch);
        f("anchor", anchor);
        f("at", at);
        f("scale", scale);
        f("animation", animation);
        f("period", period);
        f("loop", loop);
    }
};

template <class T>
void AddSkins(AssetCatalogue& catalogue, const PackagedFiles& files, Assets& assets, std::string_view folder) {
    for (const std::string& file : files.List(folder)) {
        const std::string id = file.substr(folder.size(), file.rfind('.') - folder.size());
        catalogue.Add(Constants::skinsAddressPrefix + id,
                      [&files, &assets, file] { return T::Load(assets, files.Read(file)); });
    }
}

}  // namespace

RingsSkinSettings RingsSkinSettings::Load(Assets& assets, std::string_view json) {
    RingsSkinSettings skin;
    std::string art;
    ReadMembers(json, [&](JsonFields& f) {
        f("id", skin.id);
        f("art", art);
        f("applyColor", skin.applyColor);
        f("colors", skin.colors);
        f("shineColors", skin.shineColors);
        f("rotations", skin.rotations);
    });
    for (size_t colorId = 0; colorId < skin.colors.size(); ++colorId) {
        skin.sprites.push_back(LoadRing(assets, art, std::to_string(colorId)));
    }
    skin.questionMaterial = LoadRing(assets, art, "hidden");
    return skin;
}

RingSprite RingsSkinSettings::GetMaterialFor(int colorId) const {
    return colorId >= 0 && colorId < std::ssize(sprites) ? sprites[colorId] : RingSprite{};
}

float RingsSkinSettings::GetRotationFor(int colorId) const {
    return colorId >= 0 && colorId < std::ssize(rotations) ? rotations[colorId] : 0;
}

StickSkinSettings StickSkinSettings::Load(Assets& assets, std::string_view json) {
    StickSkinSettings skin;
    ReadMembers(json, [&](JsonFields& f) {
        f("id", skin.id);
        skin.mainSprite = ReadPicture(f, "mainSprite", assets);
        f("mainSpriteViewType", skin.mainSpriteViewType);
        skin.closedOverlaySprite = ReadPicture(f, "closedOverlaySprite", assets);
        skin.bottomSprite = ReadPicture(f, "bottomSprite", assets);
        skin.capSprite = ReadPicture(f, "capSprite", assets);
        skin.capShineSprite = ReadPicture(f, "capShineSprite", assets);
        f("closingLinePartsWidths", skin.closingLinePartsWidths);
        f("closingLineColor", skin.closingLineColor);
    });
    return skin;
}

BackgroundSkinSettings BackgroundSkinSettings::Load(Assets& assets, std::string_view json) {
    BackgroundSkinSettings skin;
    std::vector<LayerRecord> records;
    ReadMembers(json, [&](JsonFields& f) {
        f("id", skin.id);
        f("style", skin.style);
        f("layers", records);
    });
    for (LayerRecord& record : records) {
        record.picture = assets.GetPicture(record.address);
        skin.layers.push_back(static_cast<const BackgroundLayer&>(record));
    }
    return skin;
}

void AddSkinsToCatalogue(AssetCatalogue& catalogue, const PackagedFiles& files, Assets& assets) {
    AddSkins<RingsSkinSettings>(catalogue, files, assets, "skins/rings/");
    AddSkins<StickSkinSettings>(catalogue, files, assets, "skins/sticks/");
    AddSkins<BackgroundSkinSettings>(catalogue, files, assets, "skins/backgrounds/");
}

}  // namespace PL
