#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace PL {

/// Hands links to the desktop's opener, one at a time. Links can come in floods, as from later starts that each hand
/// one over, and an opener for each would start as many programs; so while one is still at work, the next link is
/// dropped and the log says so.
class UrlOpener {
public:
    /// False when the link was dropped, or the opener could not be started.
    bool Open(const std::string& url);
    /// Whether the last opener is still at work.
    bool IsBusy() const { return *busy; }

private:
    /// Shared with the thread that waits for the opener to end, which the game does not wait for as it quits.
    std::shared_ptr<std::atomic<bool>> busy = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace PL
