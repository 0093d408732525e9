/*
 * Answers requests for layouts and records what the client did with them. The stored layouts are
 * built once from small JSON helpers and are only read after that. Acknowledgements go into the
 * account, and a configured layout is taken out of the configuration as it is turned into a
 * message, so a second call finds nothing to send.
 */
#include "loa_routes.h"

#include "command_support.h"
#include "messages.h"

namespace devbackend {

using Json = nlohmann::json;

namespace {

// A size left out goes into the layout as zero, as for the panel's "Continue" button.
Json centred(double x, double y, double width = 0, double height = 0) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

// The fixed `zOrder` of 6 is higher than the 1 of the picture and the frame that hold these
// labels.
Json label(const std::string& text, const Json& layout, double fontSize) {
    return {{"type", "default_label"}, {"txt", text}, {"layout", layout}, {"fontSize", fontSize}, {"zOrder", 6}};
}

// A banner: a picture with a countdown label, that opens a web address when tapped.
Json bannerLayout() {
    return {{"id", "testloa"},
            {"layout",
             {{"img",
               {{"type", "default_image"},
                {"img", "assets/gfx/hud/promotion/rating_guy.jpg"},
                {"layout", centred(0, -40, 200, 200)},
                {"zOrder", 1},
                {"children", {{"timeoutLbl", label("00.00.00", centred(0, 80, 120, 20), 12)}}}}}}},
            {"actions", {{"img", {{"actions", Json::array({{{"action", "openURL"}, {"url", "https://example.net/"}}})}}}}}};
}

// A result panel: an opaque frame with a header, two counts and a button that closes nothing.
Json resultPanelLayout() {
    return {{"id", "resultpanel"},
            {"layout",
             {{"border",
               {{"type", "default_slice"},
                {"layout", centred(0, 10, 260, 220)},
                {"color", {{"r", 24}, {"g", 34}, {"b", 66}, {"a", 255}}},
                {"zOrder", 1},
                {"children",
                 {{"vicotryLabel", label("Victory: 3", centred(-60, -60, 100, 24), 14)},
                  {"defeatLabel", label("Defeat: 3", centred(60, -60, 100, 24), 14)},
                  {"coinLabel", label("+24000", centred(0, 0, 160, 30), 18)}}}}},
              {"continueBtn", {{"type", "default_button"}, {"txt", "Continue"}, {"layout", centred(0, 150)}, {"zOrder", 2}}}}},
            {"actions", Json::object()}};
}

}  // namespace

// Each key repeats the `id` inside its layout, so a name from the list can be used in "loa/<name>"
// and gives the layout of that id. A new layout needs the same text in both places.
const Json& storedLayouts() {
    static const Json layouts = {{"testloa", bannerLayout()}, {"resultpanel", resultPanelLayout()}};
    return layouts;
}

std::optional<Json> loaCommand(const std::string& path, const Json& body, Json& account) {
    if (path == "loa") {
        Json names = Json::array();
        // The JSON object keeps its keys sorted, so the list gives "resultpanel" before "testloa",
        // whatever the order in the initialiser.
        for (const auto& [name, layout] : storedLayouts().items()) names.push_back(name);
        return Json::array({message("debugLoaDefinitionList", {{"list", names}})});
    }
    if (const auto name = pathId(path, "loa/", "")) {
        const Json& layouts = storedLayouts();
        // Tested first because at() throws for a key that does not exist; an unknown name thus
        // becomes an ordinary answer with an error text.
        if (!layouts.contains(*name)) return Json::array({message("debugLoaDefinition", {{"error", "Unknown layout: " + *name}})});
        return Json::array({message("debugLoaDefinition", {{"loa", layouts.at(*name)}})});
    }
    const std::string prefix = "user/me/loaAck/";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Other paths give nothing, which leaves them to the caller, while an empty id after the
    // prefix is refused.
    if (path.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string id = path.substr(prefix.size());
    if (id.empty()) return refused("an acknowledgement without a layout id");
    // Indexing creates a null entry when the account has none; the next line turns that, or any
    // other value that is no array, into an empty list.
    Json& acks = account["loaAcks"];
    if (!acks.is_array()) acks = Json::array();
    // Acknowledgements are appended in order of arrival, and a repeated one is kept again. Without
    // an `actionId` in the body, null is stored.
    acks.push_back({{"id", id}, {"actionId", body.value("actionId", Json())}});
    return success();
}

std::optional<Json> takeConfiguredLayout(Json& config) {
    if (!config.is_object() || !config.contains("loa")) return std::nullopt;
    // The value is moved out before its key is erased, and the erase comes before the type check.
    // An entry that is no object is therefore dropped too and does not come up again with the next
    // call.
    Json fields = std::move(config["loa"]);
    config.erase("loa");
    if (!fields.is_object()) return std::nullopt;
    return message("loa", std::move(fields));
}

}  // namespace devbackend
