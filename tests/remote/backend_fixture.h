/*
 * Runs an HTTP server beside the game so that tests can read the requests it receives and choose
 * the replies. The server's threads and the test share the recorded requests and the reply under
 * one mutex, and a silent server parks its handlers until teardown.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "remote/remote_fixture.h"
#include "support/loopback.h"

namespace PL {

/// Adds a back end on loopback that records what it is sent and gives every request the same reply.
class BackendFixture : public RemoteFixture {
protected:
    // Not an HTTP status, so it can mark requests that are left unanswered.
    static constexpr int silence = 0;

    BackendFixture() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& reply) {
            Handle(request, reply);
        };
        server.Get(".*", handle).Post(".*", handle);
        site.emplace(server);
    }

    ~BackendFixture() override {
        // The game goes first, while the server still exists. The flag then frees parked handlers,
        // which the server's shutdown would otherwise wait for.
        game.reset();
        released.test_and_set();
        released.notify_all();
    }

    /// `remoteConfig` is the settings member "remote_config".
    RemoteInstaller& LaunchOnline(const std::string& remoteConfig = "{}") {
        return Launch(R"({"backend": {"token": "hush", "url": ")" + site->Url("/v1") + R"("}, "remote_config": )" +
                      remoteConfig + "}");
    }

    void ReplyWith(int status, std::string text = "") {
        const std::lock_guard lock(mutex);
        replyStatus = status;
        replyText = std::move(text);
    }

    std::vector<httplib::Request> Received() {
        const std::lock_guard lock(mutex);
        return received;
    }

    httplib::Request AwaitRequest(size_t index) {
        RunUntil([&] { return Received().size() > index; });
        return Received()[index];
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& reply) {
        std::unique_lock lock(mutex);
        received.push_back(request);
        if (replyStatus == silence) {
            // Parking with the mutex held would block Received and ReplyWith.
            lock.unlock();
            released.wait(false);
            return;
        }
        reply.status = replyStatus;
        reply.set_header("Location", "/moved");
        reply.set_content(replyText, "application/json");
    }

    std::mutex mutex;
    std::atomic_flag released;
    std::vector<httplib::Request> received;
    int replyStatus = 200;
    std::string replyText = "{}";
    httplib::Server server;
    // Last, so that it is destroyed first, before the server and the state the handlers use.
    std::optional<Listening> site;
};

}  // namespace PL
