/*
 * Completion works in three steps that must keep their order: `addWords` lays the words down as
 * paths, `compile` notes in each node its only child, and `complete` follows those notes. Before
 * `compile` no node has a `next`, so completions stay empty.
 */
#include "util/debug/tabcompletion.h"

namespace util::debug::tabcompletion {

std::shared_ptr<Trie> create() { return std::make_shared<Trie>(); }

void Trie::addWords(const std::vector<std::string>& words, const std::optional<std::string>& prefix) {
    const std::size_t skip = prefix ? prefix->size() : 0;
    for (const std::string& word : words) {
        Node* node = &root_;
        // With the prefix "src/" the word "src/util" enters as "util"; a word no longer than the
        // prefix adds nothing.
        for (std::size_t i = skip; i < word.size(); ++i) {
            auto& child = node->children[word[i]];
            if (!child) child = std::make_unique<Node>();
            node = child.get();
        }
    }
}

void Trie::compileNode(Node& node) {
    node.size = node.children.size();
    node.next = node.size == 1 ? std::optional<char>(node.children.begin()->first) : std::nullopt;
    for (auto& [character, child] : node.children) compileNode(*child);
}

void Trie::compile() { compileNode(root_); }

std::optional<std::string> Trie::complete(const std::string& text) const {
    const Node* node = &root_;
    for (const char c : text) {
        const auto found = node->children.find(c);
        if (found == node->children.end()) return std::nullopt;
        node = found->second.get();
    }
    // With "abc" and "abd" stored, "a" yields "b": the node after it has two children and no
    // `next`.
    std::string completion;
    while (node->next) {
        completion += *node->next;
        node = node->children.at(*node->next).get();
    }
    return completion;
}

}  // namespace util::debug::tabcompletion
