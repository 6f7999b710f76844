/*
 * Changes the list of subscribers, or destroys one of them, from inside a raise. The lambda is
 * subscribed first in both tests, so it acts before the listener's turn comes.
 */
#include "platform/base/Event.h"

#include <gtest/gtest.h>

namespace Orvanel {
namespace {

struct Listener final : Trackable {
    explicit Listener(std::string& heard) : Heard(heard) {}
    void First() { Heard += '1'; }
    void Second() { Heard += '2'; }

    std::string& Heard;
};

TEST(Event, ARaiseReachesExactlyThoseSubscribedWhenItBegan) {
    std::string heard;
    Listener listener(heard);
    Event<> event;
    // The first raise still calls First, which was just removed, but not Second, which was just
    // added. The second raise calls the one Second from before and adds another that has to wait,
    // so the text is "12".
    event.Subscribe([&] {
        event.Unsubscribe(&listener, &Listener::First);
        event.Subscribe(&listener, &Listener::Second);
    });
    event.Subscribe(&listener, &Listener::First);

    event.Raise();
    EXPECT_EQ(heard, "1");
    event.Raise();
    EXPECT_EQ(heard, "12");
}

TEST(Event, ADestroyedReceiverIsNotCalled) {
    std::string heard;
    auto listener = std::make_unique<Listener>(heard);
    const Handle<Listener> handle(*listener);
    Event<> event;
    event.Subscribe([&] { listener.reset(); });
    event.Subscribe(listener.get(), &Listener::First);

    event.Raise();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->First(), std::logic_error);
}

} // namespace
} // namespace Orvanel
