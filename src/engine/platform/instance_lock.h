#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace PL {

/// Keeps a data folder to one process. The first to come holds it until it ends, however it ends, even if the folder is
/// deleted under it; a later one can hand it a link, over a socket in the folder that only this user can reach.
class InstanceLock {
public:
    /// Makes the folder if need be. Throws std::system_error where it can't be written.
    explicit InstanceLock(const std::string& dataDirectory);

    /// The longest link that is handed over: far beyond any link that an application or a page makes, and a single
    /// datagram that the first process reads at once.
    static constexpr size_t maxLinkBytes = 8192;

    bool IsFirst() const { return isFirst; }
    /// From a later process to the first. The link may be empty. False if the first did not take it. Throws
    /// std::length_error for a link longer than `maxLinkBytes`, before anything is sent.
    bool Send(std::string_view link) const;
    /// The next link that a later process has sent. Never blocks. One that is too long is dropped whole.
    std::optional<std::string> Receive() const;
    /// What wakes a sleeping loop for a link: `wake` is called when one waits to be received, until this dies.
    /// Give it again after `Renew`.
    class Watch;
    /// Takes the folder that stands at the path now, once the one that was taken has been deleted and made again, so
    /// that no later process takes the new one. False if one has taken it already. Throws as the constructor does.
    bool Renew();

private:
    struct Descriptor {
        explicit Descriptor(int number) : number(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        void Reset(int other);

        int number;
    };

    void Listen() const;

    std::string dataDirectory;
    Descriptor folder;
    Descriptor channel;
    /// Negative where another process of this user holds the path.
    Descriptor path;
    bool isFirst;
};

class InstanceLock::Watch {
public:
    Watch(const InstanceLock& lock, std::function<void()> wake);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();

private:
    void Run(int channel) const;

    std::function<void()> wake;
    Descriptor stop;
    std::thread thread;
};

}  // namespace PL
