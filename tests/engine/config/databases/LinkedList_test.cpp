/*
 * Tests the linked list on its own, with local variables as items: it stores pointers and does not
 * delete what they point at. first() and next() share one cursor inside the list, which already
 * stands behind the item just returned, and head and tail must stay right through insertions and
 * removals.
 */
#include "engine/config/databases/LinkedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> items(LinkedList<int>& list) {
    std::vector<int> out;
    for (int* p = list.first(); p; p = list.next()) out.push_back(*p);
    return out;
}

}  // namespace

TEST(LinkedList, EmptyListAndRefill) {
    LinkedList<int> list;
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.next(), nullptr);
    int a = 1, b = 2;
    list.append(&a);
    list.clear();
    EXPECT_EQ(list.first(), nullptr);
    list.append(&b);
    EXPECT_EQ(list.first(), &b);
    // Removing the only item must reset the tail as well, or the next append would link to a node
    // that is gone.
    list.remove(&b);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.tailNode(), nullptr);
    list.append(&a);
    EXPECT_EQ(list.first(), &a);
    EXPECT_EQ(list.next(), nullptr);
}

TEST(LinkedList, InsertAfterPrependAndAppendKeepHeadAndTail) {
    LinkedList<int> list;
    int x = 1, y = 2, z = 3, w = 0, v = 9;
    list.insertAfter(nullptr, &x);
    EXPECT_EQ(list.headNode()->item(), &x);
    EXPECT_EQ(list.tailNode()->item(), &x);
    list.insertAfter(list.tailNode(), &y);
    EXPECT_EQ(list.tailNode()->item(), &y);
    list.append(&z);
    list.prepend(&w);
    list.insertAfter(list.headNode(), &v);
    // The list grows as [1], [1, 2], [1, 2, 3], [0, 1, 2, 3], and then 9 goes in behind the head.
    EXPECT_EQ(items(list), (std::vector<int>{0, 9, 1, 2, 3}));
}

TEST(LinkedList, RemoveByIdentityKeepsTailAndCursor) {
    LinkedList<int> list;
    int a = 1, b = 2, c = 3, stranger = 2;
    list.append(&a);
    list.append(&b);
    list.append(&c);
    EXPECT_FALSE(list.remove(&stranger));  // same value, other object
    EXPECT_EQ(items(list), (std::vector<int>{1, 2, 3}));

    // Removing the item just returned keeps the iteration going.
    std::vector<int> seen;
    for (int* p = list.first(); p; p = list.next()) {
        seen.push_back(*p);
        // This works because next() continues from the successor, which the cursor already holds.
        if (p == &b) list.remove(p);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(items(list), (std::vector<int>{1, 3}));

    // The cursor standing on the removed node moves to its successor.
    list.append(&b);  // [1, 3, 2]
    list.first();     // cursor on 3
    list.remove(&c);
    EXPECT_EQ(list.next(), &b);
    list.remove(&b);  // the tail
    EXPECT_EQ(list.tailNode()->item(), &a);
    // The append shows that the tail moved back to a; a stale tail would lose the 4.
    int d = 4;
    list.append(&d);
    EXPECT_EQ(items(list), (std::vector<int>{1, 4}));
}

TEST(LinkedList, IndexOfComparesTextsExactly) {
    LinkedList<std::string> list;
    std::string upper = "Corn", exact = "corn";
    list.append(&upper);
    list.append(&exact);
    EXPECT_EQ(list.indexOf("corn"), 1);
    EXPECT_EQ(list.indexOf("wheat"), -1);
}

TEST(LinkedList, OneSharedCursor) {
    LinkedList<int> list;
    int v[3] = {1, 2, 3};
    for (int& i : v) list.append(&i);
    list.first();
    EXPECT_EQ(list.next(), &v[1]);
    list.first();  // another walk restarts the cursor
    EXPECT_EQ(list.next(), &v[1]);
    EXPECT_EQ(list.next(), &v[2]);
    EXPECT_EQ(list.next(), nullptr);
    EXPECT_EQ(list.next(), nullptr);
}

TEST(LinkedList, LongListsClearWithoutRecursion) {
    LinkedList<int> list;
    int x = 0;
    // The same pointer may go in many times. Freeing a million nodes by recursion, one call per
    // node, could exhaust the stack.
    for (int i = 0; i < 1'000'000; ++i) list.append(&x);
    list.clear();
    EXPECT_TRUE(list.empty());
}
