/*
 * Turns skin files into settings that hold their pictures. The JSON is read into a record that
 * pairs a skin with the addresses of its art; the skin's Load then swaps the addresses for
 * pictures and returns the skin alone. AddSkinsToCatalogue only lists the files and registers a
 * loader for each, so parsing happens when a loader is called.
 */
#include "board/skins/skin_settings.h"

#include "base/json.h"
#include "core/asset_provider.h"
#include "core/constants.h"
#include "engine/assets/assets.h"
#include "engine/services/files.h"

namespace PL {
namespace {

// The glow and the outline have no variant in their names, so all rings of a skin ask for the same
// two pictures.
RingSprite LoadRing(Assets& assets, const std::string& art, const std::string& variant) {
    return {.whole = assets.GetPicture(art + "/ring_" + variant),
            .front = assets.GetPicture(art + "/front_" + variant),
            .glow = assets.GetPicture(art + "/glow_white"),
            .outline = assets.GetPicture(art + "/outline_white")};
}

// The files name pictures by address, so each is read into a record that adds those to its skin.
struct RingsRecord {
    RingsSkinSettings skin;
    std::string art;

    void MapJson(JsonFields& f) {
        f("id", skin.id);
        f("art", art);
        f("applyColor", skin.applyColor);
        f("colors", skin.colors);
        f("shineColors", skin.shineColors);
        f("rotations", skin.rotations);
    }
};

struct StickRecord {
    StickSkinSettings skin;
    std::string main;
    std::string closedOverlay;
    std::string bottom;
    std::string cap;
    std::string capShine;

    void MapJson(JsonFields& f) {
        f("id", skin.id);
        f("mainSprite", main);
        f("mainSpriteViewType", skin.mainSpriteViewType);
        f("closedOverlaySprite", closedOverlay);
        f("bottomSprite", bottom);
        f("capSprite", cap);
        f("capShineSprite", capShine);
        f("closingLinePartsWidths", skin.closingLinePartsWidths);
        f("closingLineColor", skin.closingLineColor);
    }
};

// Derives from the layer so that the JSON fills the layer's own fields, with only the address kept
// beside them.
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

struct BackgroundRecord {
    BackgroundSkinSettings skin;
    std::vector<LayerRecord> layers;

    void MapJson(JsonFields& f) {
        f("id", skin.id);
        f("style", skin.style);
        f("layers", layers);
    }
};

template <class T>
void AddSkins(AssetCatalogue& catalogue, const PackagedFiles& files, Assets& assets, std::string_view folder) {
    for (const std::string& file : files.List(folder)) {
        // Cuts off the folder and the extension: in "skins/rings/gold.json" the folder takes 12
        // characters and the last dot is at 16, which leaves the 4 characters "gold".
        const std::string id = file.substr(folder.size(), file.rfind('.') - folder.size());
        // The kinds share one address prefix, so files of the same name in two folders would get
        // the same address. The loader copies the file name, as the loop's string may be gone when
        // it runs, but refers to `files` and `assets`, which must outlive it.
        catalogue.Add(Constants::skinsAddressPrefix + id,
                      [&files, &assets, file] { return T::Load(assets, files.Read(file)); });
    }
}

}  // namespace

RingsSkinSettings RingsSkinSettings::Load(Assets& assets, std::string_view json) {
    auto [skin, art] = FromJson<RingsRecord>(json);
    // The length of `colors` decides how many rings are loaded: five colours ask for ring_0 to
    // ring_4. A colour added to a skin therefore needs its pictures too.
    for (size_t colorId = 0; colorId < skin.colors.size(); ++colorId) {
        skin.sprites.push_back(LoadRing(assets, art, std::to_string(colorId)));
    }
    skin.questionMaterial = LoadRing(assets, art, "hidden");
    return skin;
}

RingSprite RingsSkinSettings::GetMaterialFor(int colorId) const {
    return colorId >= 0 && colorId < std::ssize(sprites) ? sprites[colorId] : RingSprite{};
}

// The list may be shorter than the palette: with three rotations, id 3 stands at 0.
float RingsSkinSettings::GetRotationFor(int colorId) const {
    return colorId >= 0 && colorId < std::ssize(rotations) ? rotations[colorId] : 0;
}

StickSkinSettings StickSkinSettings::Load(Assets& assets, std::string_view json) {
    const auto record = FromJson<StickRecord>(json);
    const auto load = [&](const std::string& address) { return PictureRef(address).Resolve(assets); };
    StickSkinSettings skin = record.skin;
    skin.mainSprite = load(record.main);
    skin.closedOverlaySprite = load(record.closedOverlay);
    skin.bottomSprite = load(record.bottom);
    skin.capSprite = load(record.cap);
    skin.capShineSprite = load(record.capShine);
    return skin;
}

BackgroundSkinSettings BackgroundSkinSettings::Load(Assets& assets, std::string_view json) {
    auto [skin, records] = FromJson<BackgroundRecord>(json);
    for (LayerRecord& record : records) {
        record.picture = assets.GetPicture(record.address);
        // Copies just the layer part of the record, in file order, which is the drawing order from
        // back to front.
        skin.layers.push_back(static_cast<const BackgroundLayer&>(record));
    }
    return skin;
}

void AddSkinsToCatalogue(AssetCatalogue& catalogue, const PackagedFiles& files, Assets& assets) {
    // The closing slash is part of the folder's text, because AddSkins cuts exactly that length to
    // get the id.
    AddSkins<RingsSkinSettings>(catalogue, files, assets, "skins/rings/");
    AddSkins<StickSkinSettings>(catalogue, files, assets, "skins/sticks/");
    AddSkins<BackgroundSkinSettings>(catalogue, files, assets, "skins/backgrounds/");
}

}  // namespace PL
