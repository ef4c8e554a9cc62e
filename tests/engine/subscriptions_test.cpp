/*
 * Checks that handlers added to an event go away in time, whichever of subscriber and event is
 * destroyed first, and that an event stays usable when its handlers change it or throw during a
 * raise. Listener subscribes through the record it inherits from Component, which takes its
 * handlers off the events when the component goes; an event that dies first drops out of the
 * record. Destroy only marks a component, and the following Step frees it, so tests look at both
 * moments. Handlers write into a log that shows who was called and in what order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/engine.hpp"
#include "engine/event.hpp"
#include "engine/ref.hpp"

namespace {

class Producer : public engine::Component {
 public:
  using Component::Component;
  // A member of the component, so it dies with the producer while listeners may still be
  // subscribed.
  engine::Event<int> Changed;
};

class Listener : public engine::Component {
 public:
  Listener(engine::GameObject& owner, std::vector<int>& log) : Component(owner), _log(log) {}
  void Listen(Producer& producer) {
    _subscriptions.Add<&Listener::OnChanged>(producer.Changed, this);
  }
  void ListenTwice(engine::Event<int>& first, engine::Event<int>& second) {
    _subscriptions.Add<&Listener::OnChanged>(first, this);
    _subscriptions.Add<&Listener::OnChanged>(second, this);
  }
  bool HasSubscriptions() const { return !_subscriptions.Empty(); }
  void OnChanged(int value) { _log.push_back(value); }

 private:
  std::vector<int>& _log;
};

class SubscriptionsTest : public ::testing::Test {
 protected:
  // Has to be declared first: the initializers of producer and listener below call it.
  engine::Engine engine;
  std::vector<int> log;
  Producer& producer = *engine.CreateGameObject("producer").AddComponent<Producer>();
  Listener& listener = *engine.CreateGameObject("listener").AddComponent<Listener>(log);
};

TEST_F(SubscriptionsTest, DestroyedSubscriberIsNeverCalledAndItsHandlersGo) {
  listener.Listen(producer);
  producer.Changed.Invoke(1);
  engine.Destroy(&listener);
  // Destroyed but still in memory until the frame ends: already silent.
  producer.Changed.Invoke(2);
  // The handler is still in the list here and is merely not called; the step below removes it.
  EXPECT_EQ(producer.Changed.Count(), 1u);
  engine.Step(1.0f / 60);
  producer.Changed.Invoke(3);
  EXPECT_EQ(log, (std::vector<int>{1}));
  EXPECT_EQ(producer.Changed.Count(), 0u);
}

TEST_F(SubscriptionsTest, ProducerDestroyedFirstLeavesTheSubscriberNothingToRemove) {
  // Turns false once the listener is gone, which the plain reference could not tell.
  engine::Ref<Listener> listenerRef = &listener;
  listener.Listen(producer);
  engine.Destroy(&producer);
  engine.Step(1.0f / 60);  // the producer and its event are gone from memory
  EXPECT_FALSE(listener.HasSubscriptions());
  engine.Destroy(&listener);
  engine.Step(1.0f / 60);  // would touch the dead event if the record still named it
  EXPECT_FALSE(listenerRef);
}

TEST_F(SubscriptionsTest, OneEventOfSeveralGoingFirstLeavesTheOthersSubscribed) {
  // Held by pointer so that the test can end this event's life while the listener and the other
  // event live on.
  auto second = std::make_unique<engine::Event<int>>();
  listener.ListenTwice(producer.Changed, *second);
  second.reset();
  EXPECT_TRUE(listener.HasSubscriptions());
  producer.Changed.Invoke(4);
  EXPECT_EQ(log, (std::vector<int>{4}));
  engine.Destroy(&listener);
  engine.Step(1.0f / 60);
  EXPECT_EQ(producer.Changed.Count(), 0u);
}

TEST(SubscriptionRecordTest, ClearRemovesOnlyTheRecordsOwnHandlers) {
  engine::Event<int> event;
  std::vector<int> log;
  auto handler = engine::Delegate<int>::FromCallable([&](int v) { log.push_back(v); });
  event.Add(handler);
  {
    engine::Subscriptions record;
    record.Add(event, handler);  // the same handler, added through the record
    event.Invoke(1);
    // Equal handlers are not merged: one copy was added directly and one through the record, so
    // value 1 is logged twice. When the record goes out of scope it takes one copy with it, and
    // value 2 is logged once.
    EXPECT_EQ(event.Count(), 2u);
  }
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<int>{1, 1, 2}));
}

TEST(SubscriptionRecordTest, PartsOwnRemoveStillTakesTheHandlerByObjectAndMember) {
  engine::Engine engine;
  std::vector<int> log;
  Listener& listener = *engine.CreateGameObject("listener").AddComponent<Listener>(log);
  engine::Event<int> event;
  // Puts the same object and member on one event twice, so a single Remove must leave one copy and
  // 5 is logged once.
  listener.ListenTwice(event, event);
  event.Remove<&Listener::OnChanged>(&listener);  // the last copy goes
  event.Invoke(5);
  EXPECT_EQ(log, (std::vector<int>{5}));
}

struct Counter {
  std::vector<int>* log;
  int id;
  void Hit() { log->push_back(id); }
};

// Replaced lists are kept for reuse; one still being walked by an outer raise must not be
// overwritten by what a nested raise changes.
TEST(EventStorageTest, NestedRaisesKeepTheListTheyBeganWith) {
  engine::Event<> event;
  std::vector<int> log;
  Counter a{&log, 1}, b{&log, 2}, c{&log, 3};
  int depth = 0;
  auto reentrant = engine::Delegate<>::FromCallable([&] {
    log.push_back(0);
    // Only the first call changes the event. The nested raise calls this handler again with depth
    // at 1, and without this check it would recurse without end.
    if (depth++ == 0) {
      event.Remove<&Counter::Hit>(&b);
      event.Invoke();  // sees the list without b
      event.Add<&Counter::Hit>(&c);
      // The event now holds this handler and c, while the outer raise still walks its first list:
      // this handler, a, b.
      event.Remove<&Counter::Hit>(&a);
    }
  });
  event.Add(reentrant);
  event.Add<&Counter::Hit>(&a);
  event.Add<&Counter::Hit>(&b);
  event.Invoke();
  // outer: 0, [nested: 0, 1], then the outer list's a and b
  EXPECT_EQ(log, (std::vector<int>{0, 0, 1, 1, 2}));
  log.clear();
  for (int i = 0; i < 50; ++i) {  // churn the reused storage
    event.Add<&Counter::Hit>(&a);
    event.Remove<&Counter::Hit>(&a);
  }
  // depth is 2 by now, so the handler only logs 0 and changes nothing; c then logs 3. Neither a
  // nor b may come back from a reused list.
  event.Invoke();
  EXPECT_EQ(log, (std::vector<int>{0, 3}));
}

TEST(EventStorageTest, HandlerThatThrowsEndsTheRaiseAndTheEventGoesOn) {
  engine::Event<> event;
  std::vector<int> log;
  Counter a{&log, 1};
  auto thrower = engine::Delegate<>::FromCallable([&] {
    // The raise in progress keeps the list it began with, which still has a. So the empty log
    // below is due to the throw and not to this removal.
    event.Remove<&Counter::Hit>(&a);
    throw std::runtime_error("handler failed");
  });
  event.Add(thrower);
  event.Add<&Counter::Hit>(&a);
  EXPECT_THROW(event.Invoke(), std::runtime_error);
  EXPECT_TRUE(log.empty()) << "the handlers after the failing one are skipped";
  event.Remove(thrower);
  event.Add<&Counter::Hit>(&a);
  // The throw must not leave the event in the middle of a raise: removing, adding and raising work
  // as before, and a, added once, logs a single 1.
  event.Invoke();
  EXPECT_EQ(log, (std::vector<int>{1}));
}

}  // namespace
