/*
 * Builds the project-wide skin and seasonal objects and wires them together. The skin side picks
 * one source of configured items, feeds it with the defaults into the storage, puts the inventory
 * on top, and lets three providers follow that inventory. Skins and icons are then listed in the
 * asset catalogue. The seasonal side chains events, service, lifecycle and theme, and dresses
 * widgets as the canvas starts them.
 */
#include "economy/skins_installer.h"

#include "board/gameplay_settings.h"
#include "economy/view/seasonal_dressing.h"
#include "engine/engine.h"

namespace PL {
namespace {

// The choice is made once, at construction. A local file that can't be read gives an empty text
// instead of stopping the start-up.
std::unique_ptr<IShopStorageDataProvider> ChooseItemSource(const PackagedFiles& files,
                                                           const IRemoteConfigValues& remote,
                                                           const GameplaySettings& settings, ErrorSink& errors) {
    if (settings.useLocalStore) {
        return std::make_unique<ShopLocalConfigStorageDataProvider>(
            files.TryRead(settings.localStorageAsset).value_or(""));
    }
    return std::make_unique<ShopRemoteConfigStorageDataProvider>(remote, errors);
}

/// An icon lies under its folder as its skin's file lies under its own, so a shelf of the shop loads only its own
/// icons.
void AddIconsToCatalogue(AssetCatalogue& catalogue, const PackagedFiles& files, Assets& assets) {
    constexpr std::string_view folder = "skins/";
    constexpr std::string_view extension = ".json";
    for (const std::string& file : files.List(folder, extension)) {
        // For "skins/rings/gold.json", 21 characters less 6 and 5 leave the 10 of "rings/gold".
        const std::string skin = file.substr(folder.size(), file.size() - folder.size() - extension.size());
        const std::string picture = Constants::iconAddressPrefix + skin;
        if (assets.FindPicture(picture)) {
            // The key drops the folder, so "rings/gold" is listed under "gold"; a name without a
            // slash stays whole, since `npos + 1` is 0. The loader copies `picture`, a local of
            // the loop, but refers to `assets`, which must outlive the catalogue entry.
            catalogue.Add(Constants::iconAddressPrefix + skin.substr(skin.rfind('/') + 1),
                          [&assets, picture] { return assets.GetPicture(picture); });
        }
    }
}

}  // namespace

// The storage receives plain pointers to both item sources, and each provider subscribes to the
// inventory in its constructor, so the members must keep their order in the header.
SkinsInstaller::SkinsInstaller(Engine& engine, IPreferences& preferences, const IRemoteConfigValues& remote,
                               AssetProvider& assetProvider, const GameplaySettings& gameplaySettings)
    : configuredItems(ChooseItemSource(engine.files, remote, gameplaySettings, engine.scheduler)),
      storage({&defaultItems, configuredItems.get()}),
      inventory(preferences, storage, engine.scheduler),
      rings(engine.scheduler, StorageCategory::Rings, inventory, assetProvider, gameplaySettings.customSkinPrefix),
      sticks(engine.scheduler, StorageCategory::Stick, inventory, assetProvider, gameplaySettings.customSkinPrefix),
      backgrounds(engine.scheduler, StorageCategory::Background, inventory, assetProvider,
                  gameplaySettings.customSkinPrefix) {
    AddSkinsToCatalogue(assetProvider.catalogue, engine.files, engine.assets);
    AddIconsToCatalogue(assetProvider.catalogue, engine.files, engine.assets);
}

// The handler captures `this`, so the installer must stay at its address while the connection
// lives.
ReskinInstaller::ReskinInstaller(Engine& engine, const IRemoteConfigValues& remote, const ITimeSource& timeSource)
    : events(remote, timeSource),
      service(engine.settings.Get<ReskinSettings>("reskin").skins),
      lifecycle(events, service),
      theme(lifecycle),
      dressing(
          engine.canvas.themedWidgetStarted.Connect([this](Widget& widget) { DressThemedWidget(widget, service); })) {}

}  // namespace PL
