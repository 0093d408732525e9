/*
 * Walks the JSON of the game model, the promotions and the social requests and turns each picture
 * name that carries a size into one entry, held in a map keyed by path. That map drops duplicates
 * and gives the list its order; a second pass derives the card variants from it. The lookup of
 * painted files at the end shares no state with this and works from the request path alone.
 */
#include "picture_list.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "build_flags.h"
#include "metadata_model.h"
#include "promotion_popups.h"
#include "promotion_samples.h"
#include "social_requests.h"

namespace devbackend {

namespace {

using Json = nlohmann::json;

// Only fills the host part of the names, which the pattern in addPicture skips, so it does not
// show up in the listed paths.
constexpr const char* listHost = "127.0.0.1:0";

// The fields of a naming record that a painter draws from.
Json ownerFields(const Json& record) {
    Json fields = Json::object();
    for (const char* key : {"id", "race", "rarity"})
        if (record.contains(key) && record[key].is_string()) fields[key] = record[key];
    // The first of these that holds a string wins, and it is stored as "name" whichever key it
    // came from.
    for (const char* key : {"longName", "name", "cid"}) {
        if (record.contains(key) && record[key].is_string()) {
            fields["name"] = record[key];
            break;
        }
    }
    return fields;
}

// "remoteAsset://<host>/<path>?w=W&h=H" -> path, W and H.
void addPicture(const std::string& name, const Json& owner, std::map<std::string, Json>& found) {
    static const std::regex pattern(R"(^remoteAsset://[^/]+/([^?]+)\?w=(\d+)&h=(\d+))");
    std::smatch match;
    if (!std::regex_search(name, match, pattern)) return;
    Json entry = ownerFields(owner);
    entry["path"] = match[1].str();
    entry["w"] = std::stoi(match[2].str());
    entry["h"] = std::stoi(match[3].str());
    // emplace keeps the entry already there, so when several records name one picture, the first
    // one visited describes it.
    found.emplace(match[1].str(), std::move(entry));
}

// The client asks for a card's picture also as a thumbnail, a detail strip and in grey ("sw"),
// named by a suffix before the extension.
void addCardVariants(std::map<std::string, Json>& found) {
    struct Variant {
        const char* suffix;
        int w, h;
    };
    // Width 0 keeps the size of the card's own picture.
    const Variant variants[] = {{"_thumb", 0, 0}, {"_thumbsw", 0, 0}, {"sw", 0, 0}, {"_detail", 240, 140}};
    // Gathered apart from `found`: a variant inserted during the loop could be visited in turn and
    // get variants of its own without end.
    std::map<std::string, Json> added;
    for (const auto& [path, entry] : found) {
        if (path.rfind("assets/cards/", 0) != 0) continue;
        const std::size_t dot = path.rfind('.');
        for (const Variant& variant : variants) {
            Json copy = entry;
            // "card_1.png" with "_thumb" becomes "card_1_thumb.png" and its variant "thumb"; "sw"
            // has no underscore to drop.
            copy["path"] = path.substr(0, dot) + variant.suffix + path.substr(dot);
            copy["variant"] = std::string(variant.suffix).erase(0, variant.suffix[0] == '_' ? 1 : 0);
            if (variant.w > 0) copy["w"] = variant.w, copy["h"] = variant.h;
            added.emplace(copy["path"].get<std::string>(), std::move(copy));
        }
    }
    found.merge(added);
}

void collect(const Json& data, std::map<std::string, Json>& found) {
    if (data.is_object()) {
        for (const auto& [key, value] : data.items()) {
            if (value.is_string()) addPicture(value.get<std::string>(), data, found);
            else collect(value, found);
        }
    } else if (data.is_array()) {
        for (const Json& element : data) collect(element, found);
    }
}

}  // namespace

Json pictureList() {
    std::map<std::string, Json> found;
    collect(metadataModel(listHost), found);
    // A throwaway account at time 0 with an empty config: its banners would end at 3600, so they
    // are running and get listed.
    Json account = Json::object();
    collect(promotionsAnswer(account, listHost, 0, Json::object()), found);
    collect(promotionOffer(listHost), found);
    collect(sampleSocialRequests(listHost), found);
    addCardVariants(found);
    Json list = Json::array();
    for (auto& [path, entry] : found) list.push_back(std::move(entry));
    return list;
}

std::optional<std::string> pictureFile(const std::string& requestPath) {
    // Only names with a scale factor match. For "/assets/cards/card_1.png" the result is empty and
    // the caller falls back to its own picture.
    static const std::regex scaled(R"(^/([A-Za-z0-9_./-]+@[0-9]+\.png)$)");
    std::smatch match;
    if (!std::regex_match(requestPath, match, scaled) || match[1].str().find("..") != std::string::npos)
        return std::nullopt;
    std::ifstream in(std::filesystem::path(build_flags::backendPictureDir) / match[1].str(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

}  // namespace devbackend
