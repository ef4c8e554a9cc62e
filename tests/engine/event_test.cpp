/*
 * Checks how an event tells its handlers apart, counts them and calls them. Handlers write to a
 * list in the order they run, so comparing it with the expected numbers shows both who was called
 * and when.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/event.hpp"

namespace {

// OnValue logs id * 100 + v, so an entry names its listener, while Other logs -v, which tells the
// second member apart.
struct Listener {
  std::vector<int>* log;
  int id;
  void OnValue(int v) { log->push_back(id * 100 + v); }
  void Other(int v) { log->push_back(-v); }
};

TEST(EventTest, HandlerIsIdentifiedByObjectAndMember) {
  std::vector<int> log;
  Listener a{&log, 1};
  Listener b{&log, 2};
  engine::Event<int> event;
  event.Add<&Listener::OnValue>(&a);
  event.Add<&Listener::OnValue>(&b);
  event.Add<&Listener::Other>(&a);
  // A freshly made handler for a's OnValue removes a's subscription only.
  event.Remove(engine::Delegate<int>::Bind<&Listener::OnValue>(&a));
  event.Invoke(5);
  // b gives 2 * 100 + 5 = 205, then a's Other gives -5; a 105 in front would mean the removal had
  // missed.
  EXPECT_EQ(log, (std::vector<int>{205, -5}));
}

TEST(EventTest, DoubleSubscriptionCallsTwiceAndOneRemovalLeavesOne) {
  std::vector<int> log;
  Listener a{&log, 1};
  engine::Event<int> event;
  event.Add<&Listener::OnValue>(&a);
  event.Add<&Listener::OnValue>(&a);
  event.Invoke(1);
  EXPECT_EQ(log.size(), 2u);
  event.Remove<&Listener::OnValue>(&a);
  event.Invoke(2);
  // Two entries from the first raise plus one from the second.
  EXPECT_EQ(log.size(), 3u);
  event.Remove<&Listener::OnValue>(&a);
  event.Remove<&Listener::OnValue>(&a);  // not there any more: nothing changes
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, RaiseCallsTheListAsItStoodWhenTheRaiseBegan) {
  engine::Event<> event;
  std::vector<int> order;
  engine::Delegate<> second = engine::Delegate<>::FromCallable([&] { order.push_back(2); });
  engine::Delegate<> added = engine::Delegate<>::FromCallable([&] { order.push_back(3); });
  // Changes the list from inside the raise: 2 is still called although removed, and 3 has to wait
  // for the next raise.
  engine::Delegate<> first = engine::Delegate<>::FromCallable([&] {
    order.push_back(1);
    event.Remove(second);
    event.Add(added);
  });
  event.Add(first);
  event.Add(second);
  event.Invoke();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  order.clear();
  event.Invoke();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

}  // namespace
