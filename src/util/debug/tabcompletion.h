// A character trie that completes a typed prefix as far as only one continuation exists. Words are
// only paths: no node marks where a word ends, so a word that is a prefix of another completes to
// the longer one when that is its only continuation.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace util::debug::tabcompletion {

class Trie {
public:
    // Adds the words; with a prefix, as many leading characters as it has are dropped from each
    // word first (they are not compared).
    void addWords(const std::vector<std::string>& words, const std::optional<std::string>& prefix = std::nullopt);
    // Prepares the completions; called once, after the last `addWords`.
    void compile();
    // The characters that follow `text` while only one continuation exists (empty when there are
    // several or none); nothing when `text` leaves the trie.
    std::optional<std::string> complete(const std::string& text) const;

private:
    struct Node {
        std::map<char, std::unique_ptr<Node>> children;
        std::size_t size = 0;
        std::optional<char> next;
    };
    static void compileNode(Node& node);
    Node root_;
};

std::shared_ptr<Trie> create();

}  // namespace util::debug::tabcompletion
