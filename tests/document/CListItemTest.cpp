/*
 * Appends nodes to a linked list and checks the links directly, then by walking them from both
 * ends. Head and tail are sentinels inside the list object: while the list is empty they point at
 * each other, and First and Last give null. Forward and Backward turn a walk into a vector, so a
 * test can compare the order in one expectation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/CListItem.h"

namespace {

struct Node : CListItem {
    explicit Node(int v = 0) : value(v) {}
    int value;
};

std::vector<int> Forward(const CList<Node>& list) {
    std::vector<int> values;
    for (Node* n = list.First(); n != nullptr; n = list.Next(n)) values.push_back(n->value);
    return values;
}

std::vector<int> Backward(const CList<Node>& list) {
    std::vector<int> values;
    for (Node* n = list.Last(); n != nullptr; n = list.Prev(n)) values.push_back(n->value);
    return values;
}

}  // namespace

TEST(CListItemTest, AppendsInOrderAndWalksBothWays) {
    CList<Node> list;
    EXPECT_EQ(&list.tail, list.head.next);
    EXPECT_EQ(&list.head, list.tail.prev);
    EXPECT_EQ(nullptr, list.head.prev);
    EXPECT_EQ(nullptr, list.tail.next);
    EXPECT_EQ(nullptr, list.First());
    EXPECT_EQ(nullptr, list.Last());
    EXPECT_EQ(0, list.count);

    // Append is handed a raw pointer, so the nodes are owned here; unique_ptr keeps each at its
    // address when the vector grows.
    std::vector<std::unique_ptr<Node>> nodes;
    for (int v : {1, 2, 3}) {
        nodes.push_back(std::make_unique<Node>(v));
        list.Append(nodes.back().get());
        EXPECT_EQ(v, list.count);
        EXPECT_EQ(&list.tail, list.Last()->next);
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Forward(list));
    EXPECT_EQ((std::vector<int>{3, 2, 1}), Backward(list));
    EXPECT_EQ(&list.head, list.First()->prev);
    EXPECT_EQ(nullptr, list.head.prev);
    EXPECT_EQ(nullptr, list.tail.next);
}
