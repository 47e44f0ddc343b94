#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"

namespace PL {

/// Counts by item id, in the order in which the ids came, so that a stored text stays as it was.
using ItemCounts = std::vector<std::pair<std::string, int>>;

/// The stored record of an inventory.
struct InventoryData {
    /// An empty record for an empty text; nothing for one that can't be read, which is logged.
    static std::optional<InventoryData> TryLoad(std::string_view text);
    /// Every owned id and selection that can still be made out in a damaged text.
    static InventoryData Salvage(std::string_view text);

    bool Contains(std::string_view itemId) const;
    bool TryAdd(const std::string& itemId, bool stackable);
    bool TryRemove(std::string_view itemId, bool stackable);
    /// Empty when the category has no selection.
    std::string GetSelected(std::string_view categoryId) const;
    void Select(const std::string& categoryId, const std::string& itemId);
    void DropUnownedSelections();

    /// Item ids by category name.
    std::vector<std::pair<std::string, std::string>> selectedItems;
    ItemCounts availableItems;
};

/// Also reads the older form, in which the owned items are a plain list of ids.
void ReadJson(const JsonReader& in, InventoryData& data);
void WriteJson(const JsonWriter& out, const InventoryData& data);

/// The stored steps towards items that are earned bit by bit. An id is here only while its item is under way.
struct UnlockProgressData {
    /// Nothing but an empty record comes of a text that is empty or can't be read; the latter is logged.
    static UnlockProgressData Load(std::string_view text);

    int GetProgress(std::string_view itemId) const;
    bool TryAdd(const std::string& itemId, int progress);
    void Remove(std::string_view itemId);

    void MapJson(JsonFields& f) { f("ProgressItems", progressItems); }

    ItemCounts progressItems;
};

}  // namespace PL
