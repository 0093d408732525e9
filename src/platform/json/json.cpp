/*
 * Turns JSON text into a tree in a single pass, after checking its size. The parser reports what
 * it reads to a builder, which counts the open objects and arrays, can stop the parse by returning
 * false and keeps the reason. The tree moves into the result only after a complete parse, so a
 * caller gets either a value or an error text.
 */
#include "platform/json/json.h"

namespace platform::json {

namespace {

// nlohmann's own tree builder, stopped at the first parse error or at too deep a nesting: the
// depth is counted in the pass that builds the tree, so outside text is read only once.
class LimitedTreeBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    using Builder = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

public:
    LimitedTreeBuilder(nlohmann::json& result, std::size_t maxDepth)
        : Builder(result, /*allow_exceptions=*/false), maxDepth_(maxDepth) {}

    bool start_object(std::size_t elements) { return enter() && Builder::start_object(elements); }
    bool end_object() {
        --depth_;
        return Builder::end_object();
    }
    bool start_array(std::size_t elements) { return enter() && Builder::start_array(elements); }
    bool end_array() {
        --depth_;
        return Builder::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        error_ = "not valid JSON at byte " + std::to_string(position) + ": " + e.what();
        return Builder::parse_error(position, token, e);
    }

    const std::string& error() const { return error_; }

private:
    bool enter() {
        // With maxDepth 2, "[[1]]" passes, while the third bracket of "[[[1]]]" raises the depth
        // to 3 and ends the parse before the base builder adds that array.
        if (++depth_ > maxDepth_) {
            error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        return true;
    }

    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    std::string error_;
};

}  // namespace

ParseResult parse(std::string_view text, const Limits& limits) {
    ParseResult result;
    if (text.size() > limits.maxBytes) {
        result.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    nlohmann::json value;
    LimitedTreeBuilder builder(value, limits.maxDepth);
    // sax_parse is a template on the builder's type, so the methods above are called although the
    // base's are not virtual.
    if (!nlohmann::json::sax_parse(text, &builder) || builder.is_errored()) {
        result.error = builder.error().empty() ? "not valid JSON" : builder.error();
        return result;
    }
    result.value = std::move(value);
    return result;
}

}  // namespace platform::json
