#include <csignal>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/services/engine_log.h"
#include "sdk/notifications/delivery.h"

namespace {

volatile std::sig_atomic_t isStopped = 0;

/// The service manager ends a delivery whose notification the game cancelled; the notification must go with it.
void StopOnTermination() {
    struct sigaction action{};
    action.sa_handler = [](int) { isStopped = 1; };
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the wait for the bus must wake up to see it.
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string digits;
    CLI::App command("Shows one of Ringlet's notifications, and opens the game when it is clicked", "ringlet-notify");
    command.add_option("--request", digits, "The notification, as the game wrote it")->required();
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return command.exit(error);
    }
    const auto request = PL::DeliveryRequest::Decode(digits);
    if (!request) {
        PL::EngineLog::Error("ringlet-notify: the request is not one that the game wrote");
        return EXIT_FAILURE;
    }
    StopOnTermination();
    return PL::DeliverNotification(*request, [] { return isStopped != 0; });
}
