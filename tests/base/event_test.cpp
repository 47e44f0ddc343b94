/*
 * Pins down how handlers behave when they change, destroy or fail the event that is calling them,
 * and where their errors go. Raise calls the handlers in order; inside Scheduler::Guard an error
 * goes to that scheduler's errorCaught, and outside it is thrown to the raiser. Reply, a single
 * callback, is held to the same rule.
 */
#include "base/event.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "base/reply.h"
#include "base/scheduler.h"
#include "base/task.h"

namespace PL {
namespace {

TEST(Event, RaiseRunsOnASnapshotInSubscriptionOrder) {
    Event<int> event;
    std::string calls;
    Connections late;
    Connection removed;
    // The first raise adds "1" and "."; the disconnected handler is skipped at once, but the one
    // just connected waits for the next raise. That raise adds "2", "." and "+", while the handler
    // it connects in turn does not run.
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
    // Forty characters are too many for the string's inner buffer, so reading them after the
    // disconnection shows that the captured state lives until the handler returns. The nested
    // raise reaches the killer, which destroys the event, and 'a' comes after 'k'.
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

TEST(Event, EveryHandlerRunsAndEachErrorIsReportedWhereTheWorkRuns) {
    Scheduler scheduler;
    std::string notes;
    const Connection onError =
        scheduler.errorCaught.Connect([&](const std::exception_ptr& error) { notes += Describe(error) + ";"; });
    Event<int> event;
    const Connection first =
        event.Connect([&](int value) { throw std::runtime_error("first " + std::to_string(value)); });
    const Connection middle = event.Connect([&] { notes += "middle;"; });
    const Connection last = event.Connect([&] { throw std::logic_error("last"); });

    scheduler.Guard([&] {
        event.Raise(1);
        notes += "raiser;";
    });
    EXPECT_EQ(notes, "first 1;middle;last;raiser;");

    // Outside the work of a loop nobody takes the errors, so the first leaves once every handler has run.
    notes.clear();
    // The type tells which error left: the first handler throws runtime_error and the last one
    // logic_error.
    EXPECT_THROW(event.Raise(2), std::runtime_error);
    EXPECT_EQ(notes, "middle;");
}

TEST(Event, ReportsToTheInnermostWorkOnly) {
    std::string notes;
    auto outer = std::make_unique<Scheduler>();
    const Connection outerErrors = outer->errorCaught.Connect([&] { notes += "outer;"; });
    Event<> event;
    const Connection thrower = event.Connect([] { throw std::runtime_error("no"); });

    outer->Guard([&] {
        Scheduler inner;
        const Connection innerErrors = inner.errorCaught.Connect([&] { notes += "inner;"; });
        inner.Guard([&] { event.Raise(); });
        // The inner guard has ended, so the outer scheduler receives errors again although the
        // inner one still exists.
        event.Raise();
    });
    // A game that has gone leaves nothing behind for the next one.
    outer.reset();
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(notes, "inner;outer;");
}

TEST(Reply, FollowsTheRuleOfAHandler) {
    Scheduler scheduler;
    std::string notes;
    const Connection onError =
        scheduler.errorCaught.Connect([&](const std::exception_ptr& error) { notes += Describe(error) + ";"; });
    const Reply<int> reply = [&](int value) {
        notes += "handler;";
        throw std::runtime_error("answer " + std::to_string(value));
    };

    scheduler.Guard([&] {
        reply(1);
        notes += "answerer;";
    });
    EXPECT_EQ(notes, "handler;answer 1;answerer;");

    notes.clear();
    EXPECT_THROW(reply(2), std::runtime_error);
    EXPECT_EQ(notes, "handler;");
    const Reply<int> empty = nullptr;
    EXPECT_FALSE(empty);
    // Calling an empty reply does nothing, where an empty std::function would throw.
    empty(3);
}

}  // namespace
}  // namespace PL
