#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/math.h"

namespace PL {

struct Device;
class ICrashReporter;
class Strings;

namespace DeviceUtils {

bool IsTablet(const Device& device);
bool IsElongatedPhone(const Device& device);

}  // namespace DeviceUtils

/// Languages by position, and texts that come with their data. Texts by key are `Strings`' own business.
namespace LocalizationUtils {

/// From texts by language code: the selected language's, or else the default language's, which must be there.
std::optional<std::string> GetLocalization(const Strings& strings,
                                           const std::optional<std::map<std::string, std::string>>& data);
int GetCurrentLanguageIndex(const Strings& strings);
/// The index wraps round at both ends.
void SetLanguage(Strings& strings, int index);

}  // namespace LocalizationUtils

namespace MathUtils {

/// Rounded down. In whole numbers, as 29.0 / 100 * 100 falls short of 29.
constexpr int GetIntPercent(int value, int max) {
    const int64_t hundredfold = int64_t{value} * 100;
    return static_cast<int>(hundredfold / max - (hundredfold % max < 0 ? 1 : 0));
}

}  // namespace MathUtils

namespace Vector3Extensions {

inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

}  // namespace Vector3Extensions

namespace MyVectors {

inline Vec3 SetY(Vec3 v, float y) {
    return Vector3Extensions::WithY(v, y);
}

inline Vec3 SetZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

inline Vec3 OffsetY(Vec3 v, float dy) {
    return SetY(v, v.y + dy);
}

/// `min` wins when the limits cross.
inline Vec2 ClampY(Vec2 v, float min, float max) {
    return {v.x, std::max(std::min(v.y, max), min)};
}

}  // namespace MyVectors

namespace Collections {

/// Gives `source` back, so that calls can be chained.
template <class Items, class Action>
Items& ForEach(Items& source, Action action) {
    std::ranges::for_each(source, action);
    return source;
}

}  // namespace Collections

namespace ReflectionUtility {

/// Reads a field, public or not, by the name that the record's `MapJson` gives it. Throws JsonError if there is no
/// such field or it can't be read as a `T`.
template <class T, class Record>
T GetFieldValue(std::string_view fieldName, const Record& target) {
    T value{};
    Detail::ReadJsonText(ToJson(target), {}, [&](const JsonReader& record) {
        if (!record.WithMember(fieldName, [&value](const JsonReader& field) { ReadJson(field, value); })) {
            throw JsonError("no such field", std::string(fieldName));
        }
    });
    return value;
}

}  // namespace ReflectionUtility

namespace EnumUtils {

/// In ascending order.
template <class E>
std::vector<E> GetValues() {
    std::vector<E> values(enumerators<E>.size());
    std::ranges::transform(enumerators<E>, values.begin(), &Enumerator<E>::value);
    return values;
}

}  // namespace EnumUtils

namespace CryptUtils {

/// 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);
/// 32 lower-case hexadecimal digits, for a peer that speaks nothing stronger.
std::string Md5(std::string_view bytes);
/// A random GUID in upper case, from the system's strong source, as a key that nobody may guess.
std::string NewStrongGuid();

/// A digest of the value's JSON text.
template <class T>
std::string CalculateHash(const T& target) {
    return Sha256(ToJson(target));
}

}  // namespace CryptUtils

namespace CrashlyticsUtils {

void DropActionBreadCrumb(ICrashReporter& reporter, std::string_view className, std::string_view methodName,
                          int64_t auctionId, std::string_view generalData);

}  // namespace CrashlyticsUtils

}  // namespace PL
