#pragma once
// The engine's list: a singly linked list of item pointers (not owned) with one
// built-in cursor shared by every caller. Walking it with first/next moves that
// cursor, so a loop over a list must not call anything that walks the same list.
// Removing the item just returned by first/next is fine: the cursor already
// stands on the following node.

#include <concepts>
#include <memory>
#include <string_view>

template <class T>
class LinkedList;

template <class T>
class ListNode {
public:
    explicit ListNode(T* item) : item_(item) {}
    T* item() const { return item_; }
    ListNode* next() const { return next_.get(); }

private:
    friend class LinkedList<T>;
    T* item_;
    std::unique_ptr<ListNode> next_;
};

template <class T>
class LinkedList {
public:
    using Node = ListNode<T>;

    LinkedList() = default;
    ~LinkedList() { clear(); }
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    // The first item (null when empty); the cursor moves to the second node.
    T* first() {
        cursor_ = head_ ? head_->next() : nullptr;
        return head_ ? head_->item_ : nullptr;
    }

    // The cursor's item, moving the cursor on; null at the end (where it stays).
    T* next() {
        if (!cursor_) return nullptr;
        T* item = cursor_->item_;
        cursor_ = cursor_->next();
        return item;
    }

    void prepend(T* item) {
        auto node = std::make_unique<Node>(item);
        node->next_ = std::move(head_);
        head_ = std::move(node);
        if (!tail_) tail_ = head_.get();
    }

    void append(T* item) {
        auto node = std::make_unique<Node>(item);
        Node* raw = node.get();
        if (tail_)
            tail_->next_ = std::move(node);
        else
            head_ = std::move(node);
        tail_ = raw;
    }

    // Links the item directly behind a node of this list; a null node prepends.
    void insertAfter(Node* node, T* item) {
        if (!node) {
            prepend(item);
            return;
        }
        auto fresh = std::make_unique<Node>(item);
        fresh->next_ = std::move(node->next_);
        node->next_ = std::move(fresh);
        if (tail_ == node) tail_ = node->next();
    }

    Node* headNode() const { return head_.get(); }
    Node* tailNode() const { return tail_; }
    bool empty() const { return !head_; }

    // Position of the first item whose text equals the text exactly, or -1.
    int indexOf(std::string_view text) const
        requires std::convertible_to<const T&, std::string_view>
    {
        int index = 0;
        for (Node* n = head_.get(); n; n = n->next(), ++index)
            if (n->item_ && std::string_view(*n->item_) == text) return index;
        return -1;
    }

    // Unlinks the first node holding this very pointer; the item is not freed.
    // False when the item is not in the list.
    bool remove(const T* item) {
        Node* prev = nullptr;
        for (Node* n = head_.get(); n; prev = n, n = n->next()) {
            if (n->item_ != item) continue;
            if (cursor_ == n) cursor_ = n->next();
            if (tail_ == n) tail_ = prev;
            std::unique_ptr<Node>& link = prev ? prev->next_ : head_;
            std::unique_ptr<Node> doomed = std::move(link);
            link = std::move(doomed->next_);
            return true;
        }
        return false;
    }

    // Frees every node (not the items); iterative so long lists cannot exhaust the stack.
    void clear() {
        while (head_) head_ = std::move(head_->next_);
        tail_ = nullptr;
        cursor_ = nullptr;
    }

private:
    std::unique_ptr<Node> head_;
    Node* tail_ = nullptr;
    Node* cursor_ = nullptr;
};
