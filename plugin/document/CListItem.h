// Intrusive doubly linked lists: the node base of every collection of the import model and of
// the scene objects, and the list itself with a head and a tail sentinel.
#pragma once

#include <cstdint>

class CListItem {
  public:
    CListItem() : prev(nullptr), next(nullptr) {}
    virtual ~CListItem() {}

    CListItem(const CListItem&) = delete;
    CListItem& operator=(const CListItem&) = delete;

    CListItem* prev;  // towards the head; null only on the head sentinel
    CListItem* next;  // towards the tail; null only on the tail sentinel
};

// A list of Node (a CListItem) between two sentinels of the same type. The list does not own
// its nodes: its owner destroys them in the order it needs. Nodes are only ever appended, so
// the order is the order of appending.
template <class Node>
class CList {
  public:
    CList() : count(0) {
        head.next = &tail;
        tail.prev = &head;
    }

    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    // Puts node between the last node and the tail.
    void Append(Node* node) {
        CListItem* last = tail.prev;
        node->prev = last;
        node->next = &tail;
        last->next = node;
        tail.prev = node;
        ++count;
    }

    // Walking in either direction; null past the end.
    Node* First() const { return Real(head.next); }
    Node* Last() const { return Real(tail.prev); }
    static Node* Next(const Node* node) { return Real(node->next); }
    static Node* Prev(const Node* node) { return Real(node->prev); }

    Node head;
    Node tail;
    int64_t count;

  private:
    // A sentinel is the node with a null link on its outer side.
    static Node* Real(CListItem* item) {
        return item->next != nullptr && item->prev != nullptr ? static_cast<Node*>(item) : nullptr;
    }
};
