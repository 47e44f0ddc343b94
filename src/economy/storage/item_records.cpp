/*
 * Reads, changes and writes the stored records of owned items, selections and unlock progress.
 * Text goes through the JSON readers into small vectors of pairs, which are searched linearly and
 * keep their order. An inventory text that fails to parse is reported to the caller, who can then
 * turn to `Salvage`, while unreadable progress simply starts empty.
 */
#include "economy/storage/item_records.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <regex>

#include "base/text.h"
#include "core/dev_log.h"

namespace PL {
namespace {

// Both names are part of the stored format, and `Salvage` also searches the raw text for the
// second.
constexpr char selectedItemsName[] = "SelectedItems";
constexpr char availableItemsName[] = "AvailableItems";

// The pointer leads into the vector, so it's good only until an entry is added or erased.
template <class Entries>
auto* Find(Entries& entries, std::string_view key) {
    const auto found = std::ranges::find_if(entries, [key](const auto& entry) { return entry.first == key; });
    return found != entries.end() ? &found->second : nullptr;
}

void Erase(ItemCounts& counts, std::string_view key) {
    std::erase_if(counts, [key](const auto& entry) { return entry.first == key; });
}

/// Saturates, since the count may come from a damaged record.
void Increase(ItemCounts& counts, const std::string& key, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped: 2147483647 plus 1 stays 2147483647 rather than
    // overflowing.
    if (int* count = Find(counts, key)) {
        *count = static_cast<int>(std::clamp<int64_t>(int64_t{*count} + amount, Limits::min(), Limits::max()));
    } else {
        counts.emplace_back(key, amount);
    }
}

template <class Record>
Record LoadRecord(std::string_view text) {
    try {
        // A blank text, or a parsed optional without a value, gives the default record and isn't
        // an error.
        return IsBlank(text) ? Record() : FromJson<std::optional<Record>>(text).value_or(Record());
    } catch (const JsonError& error) {
        DevLog::LogException(error);
        return {};
    }
}

void ReadOwnedItems(const JsonReader& in, InventoryData& data) {
    if (in.IsArray()) {
        // The older list has no counts, so each id gets 1, and a repeated id is still counted
        // once.
        in.ForEachItem([&data](const JsonReader& id) { data.TryAdd(id.String(), false); });
    } else {
        ReadJson(in, data.availableItems);
    }
}

}  // namespace

std::optional<InventoryData> InventoryData::TryLoad(std::string_view text) {
    try {
        return IsBlank(text) ? InventoryData() : FromJson<std::optional<InventoryData>>(text).value_or(InventoryData());
    } catch (const JsonError& error) {
        DevLog::LogException(error);
        return std::nullopt;
    }
}

// A damaged byte spoils only the pair that it falls in: a selection is a name and a quoted id, an owned item a
// quoted id and its count, or, in the older form, a quoted id in the list of the available items.
InventoryData InventoryData::Salvage(std::string_view text) {
    static const std::regex selection(R"re("(\w+)"\s*:\s*"([\w.-]+)")re");
    // At most nine digits keep `std::stoi` within the range of an int.
    static const std::regex count(R"re("([\w.-]+)"\s*:\s*(\d{1,9})\b)re");
    static const std::regex listed(R"re("([\w.-]+)"\s*[,\]])re");
    InventoryData data;
    const std::string all(text);
    // If the name is itself damaged, this is `npos`, the largest value, and every selection found
    // passes the position test below.
    const size_t available = all.find(availableItemsName);
    for (std::sregex_iterator match(all.begin(), all.end(), selection), end; match != end; ++match) {
        if (static_cast<size_t>(match->position()) < available) {
            data.Select(match->str(1), match->str(2));
        }
    }
    for (std::sregex_iterator match(all.begin(), all.end(), count), end; match != end; ++match) {
        // The first count found for an id wins. A stored 0 is raised to 1, as presence in the list
        // is what counts as owning.
        if (!data.Contains(match->str(1))) {
            Increase(data.availableItems, match->str(1), std::max(std::stoi(match->str(2)), 1));
        }
    }
    if (available != std::string::npos) {
        // In `["a","b"]` the comma marks "a" and the bracket marks "b". Ids followed by a colon
        // don't match, and those already counted keep their count.
        for (std::sregex_iterator match(all.begin() + static_cast<ptrdiff_t>(available), all.end(), listed), end;
             match != end; ++match) {
            data.TryAdd(match->str(1), false);
        }
    }
    return data;
}

bool InventoryData::Contains(std::string_view itemId) const {
    return Find(availableItems, itemId) != nullptr;
}

bool InventoryData::TryAdd(const std::string& itemId, bool stackable) {
    if (itemId.empty()) {
        DevLog::Error("An item without an id can't be owned");
        return false;
    }
    if (stackable || !Contains(itemId)) {
        Increase(availableItems, itemId, 1);
    }
    // True means that the item is owned now, not that it was added: a second add to a
    // non-stackable record changes nothing and still succeeds.
    return true;
}

bool InventoryData::TryRemove(std::string_view itemId, bool stackable) {
    int* count = Find(availableItems, itemId);
    if (stackable && !count) {
        DevLog::Error("Item {} is not owned", itemId);
        return false;
    }
    // `count` can't be null here, because a stackable miss has returned above. A stack of 3
    // becomes 2, while a stack of 1 is erased, so no zero count stays behind. Without stacking,
    // the entry goes whatever its count, and a missing id also succeeds.
    if (stackable && *count > 1) {
        --*count;
    } else {
        Erase(availableItems, itemId);
    }
    return true;
}

void InventoryData::DropUnownedSelections() {
    // Ids unlocked by default must be added first, as `InventoryServiceBase::Configure` does, or
    // their selections would be dropped too.
    std::erase_if(selectedItems, [this](const auto& entry) { return !Contains(entry.second); });
}

std::string InventoryData::GetSelected(std::string_view categoryId) const {
    const std::string* itemId = Find(selectedItems, categoryId);
    return itemId ? *itemId : "";
}

void InventoryData::Select(const std::string& categoryId, const std::string& itemId) {
    // Replaces the id in place, so a category has one selection and keeps its position.
    if (std::string* selected = Find(selectedItems, categoryId)) {
        *selected = itemId;
    } else {
        selectedItems.emplace_back(categoryId, itemId);
    }
}

void ReadJson(const JsonReader& in, InventoryData& data) {
    const bool isComplete = in.IsObject() && in.WithMember(selectedItemsName, [&data](const JsonReader& member) {
        ReadJson(member, data.selectedItems);
    }) && in.WithMember(availableItemsName, [&data](const JsonReader& member) { ReadOwnedItems(member, data); });
    // The exception makes `TryLoad` return nothing, which sends the inventory to `Salvage`.
    if (!isComplete) {
        throw JsonError("expected an object with the selected and the available items");
    }
}

// Selections must be written first, since `Salvage` accepts only those that stand before the
// available items.
void WriteJson(const JsonWriter& out, const InventoryData& data) {
    out.BeginObject();
    WriteJson(out.AddMember(selectedItemsName), data.selectedItems);
    WriteJson(out.AddMember(availableItemsName), data.availableItems);
}

UnlockProgressData UnlockProgressData::Load(std::string_view text) {
    return LoadRecord<UnlockProgressData>(text);
}

int UnlockProgressData::GetProgress(std::string_view itemId) const {
    const int* progress = Find(progressItems, itemId);
    return progress ? *progress : 0;
}

bool UnlockProgressData::TryAdd(const std::string& itemId, int progress) {
    if (itemId.empty()) {
        DevLog::Error("ItemId can not be null or empty");
        return false;
    }
    // Adds to the stored steps: 2 on top of 3 gives 5, and a new id starts at the given amount.
    Increase(progressItems, itemId, progress);
    return true;
}

void UnlockProgressData::Remove(std::string_view itemId) {
    Erase(progressItems, itemId);
}

}  // namespace PL
