#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/scope.h"
#include "base/time_zone.h"

namespace PL {

class Journal;
class Widget;

/// The screen on which the player writes to support.
class ISupportDesk {
public:
    virtual ~ISupportDesk() = default;

    /// Goes with the next ticket unseen, in place of any earlier value of the field.
    virtual void AddInvisibleCustomField(int64_t id, std::string text) = 0;
    virtual void OpenSupport(const std::string& initialText) = 0;
    virtual bool IsOpen() const = 0;
};

/// Sends nothing, and says so: a ticket becomes a file under `support/` in the data folder, for the player to pass on.
class LocalSupportDesk final : public ISupportDesk {
public:
    LocalSupportDesk(Widget& parent, Journal& journal, const WallClock& clock, std::string dataDirectory);
    LocalSupportDesk(const LocalSupportDesk&) = delete;
    LocalSupportDesk& operator=(const LocalSupportDesk&) = delete;
    ~LocalSupportDesk() override;

    void AddInvisibleCustomField(int64_t id, std::string text) override;
    void OpenSupport(const std::string& initialText) override;
    bool IsOpen() const override { return static_cast<bool>(screen); }

private:
    /// The path of the file, unless it could not be written.
    std::optional<std::string> SaveTicket(const std::string& message);

    Widget& parent;
    Journal& journal;
    const WallClock& clock;
    std::string dataDirectory;
    std::map<int64_t, std::string> fields;
    Handle<Widget> screen;
};

}  // namespace PL
