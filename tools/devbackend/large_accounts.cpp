/*
 * Grows test data by cycling through the card templates the model already has: one function deals
 * them out as new cards, the other appends renamed copies of them to the model.
 */
#include "large_accounts.h"

#include <string>
#include <vector>

#include "card_routes.h"
#include "command_support.h"

namespace devbackend {

using Json = nlohmann::json;

void growCollection(Json& account, std::size_t cards) {
    ensureStarterCollection(account);
    std::vector<std::string> templates;
    for (const Json& tmpl : model().at("card_templates")) {
        const std::string stage = tmpl.value("evolutionLevel", "");
        if (stage == "ES1" || stage == "ES2") templates.push_back(tmpl.at("id").get<std::string>());
    }
    // The modulo below would divide by zero without a template to pick.
    if (templates.empty()) return;
    for (std::size_t next = 0; account["cards"].size() < cards; ++next) addNewCard(account, templates[next % templates.size()]);
}

Json grownModel(Json model, double megabytes) {
    Json& templates = model["card_templates"];
    if (!templates.is_array() || templates.empty()) return model;
    const double target = megabytes * 1e6;
    double size = static_cast<double>(model.dump().size());
    // A snapshot keeps the cycle on the real templates: the array itself grows in the loop, and a
    // push_back may move its elements.
    const Json originals = templates;
    for (std::size_t copy = 0; size < target; ++copy) {
        Json grown = originals[copy % originals.size()];
        grown["id"] = "grown" + std::to_string(copy + 1);
        // Adding the entry's own text plus one byte for its comma keeps the running size close
        // without dumping the whole model on each turn.
        size += static_cast<double>(grown.dump().size()) + 1;
        templates.push_back(std::move(grown));
    }
    return model;
}

}  // namespace devbackend
