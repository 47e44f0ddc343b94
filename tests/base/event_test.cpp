#include "base/event.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace PL {
namespace {

TEST(Event, RaiseRunsOnASnapshotInSubscriptionOrder) {
    Event<int> event;
    std::string calls;
    Connections late;
    Connection removed;
    const Connection first = event.Connect([&](int value) {
        calls += std::to_string(value);
        removed.Disconnect();
        late += event.Connect([&] { calls += "+"; });
    });
    removed = event.Connect([&] { calls += "removed"; });
    const Connection last = event.Connect([&] { calls += "."; });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, "1.2.+");
}

TEST(Event, HandlerMayDestroyTheEmitterOrItsOwnConnection) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    Connection self;
    self = event->Connect([&, captured = std::string(40, 'a')] {
        self.Disconnect();
        event->Raise();
        calls += captured.front();
    });
    const Connection killer = event->Connect([&] {
        calls += 'k';
        event.reset();
    });
    const Connection skipped = event->Connect([&] { calls += "skipped"; });

    event->Raise();
    EXPECT_EQ(calls, "ka");
    EXPECT_FALSE(skipped.IsConnected());
}

TEST(Event, StillWorksAfterAHandlerThrew) {
    Event<> event;
    Connection thrower = event.Connect([] { throw std::runtime_error("no"); });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    thrower.Disconnect();
    EXPECT_FALSE(event.HasHandlers());
    EXPECT_NO_THROW(event.Raise());
}

}  // namespace
}  // namespace PL
