/*
 * Writes a date as ISO text with seven fractional digits, then "Z", the zone's offset, or nothing
 * for an unspecified kind.
 */
#include "remote/saves/json_serializer.h"

namespace PL::RemoteSaves {

std::string JsonSerializer::DateText(DateTime date) const {
    std::string text = date.Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (date.kind != DateTimeKind::Unspecified) {
        text += date.kind == DateTimeKind::Utc ? "Z" : FormatUtcOffset(zone.UtcOffset(date));
    }
    return text;
}

}  // namespace PL::RemoteSaves
