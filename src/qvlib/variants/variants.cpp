#include "qvlib/variants/variants.h"

#include "platform/json/json.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/variants/init.h"

namespace qvlib::variants {

namespace {

using settings::SettingsManager;

using VariantsSlot = platform::Singleton<Variants>;

}  // namespace

Variants& Variants::getInstance() {
    return VariantsSlot::get([] { return new Variants(); });
}

void Variants::resetForTests() { VariantsSlot::reset(); }

Variants::Variants() {
    setHandler("variantsDataHandler", [this](EventDispatcher&, const Value& data) { variantsDataHandler(data); });
}

void Variants::variantsDataHandler(const Value& variants) {
    variantsLog({"Variants::variantsDataHandler", variants});
    deleteAllVariants();
    if (!variants.is_object()) return;
    auto& settings = SettingsManager::getInstance();
    for (const auto& [key, value] : variants.items()) {
        if (value.is_null()) continue;
        variantsLog({"abtestkey | abtestdata      ", key, value});
        settings.setValue(keyPrefix + key, value.dump());
        variantsLog({"Variants::variantsDataHandler written ", settings.getValue(keyPrefix + key)});
    }
}

// The store reads a deleted key as an anchored pattern: every key that begins with "variants".
void Variants::deleteAllVariants() { SettingsManager::getInstance().deleteValue("variants.*"); }

Value Variants::getVariant(const std::string& key, const Value& fallback) const {
    variantsLog({"Variants::getVariant", key});
    const Value stored = SettingsManager::getInstance().getValue(keyPrefix + key, "");
    const std::string text = stored.is_string() ? stored.get<std::string>() : "";
    variantsLog({"Variants::getVariant decoding", text});
    if (text.empty()) return fallback;
    auto decoded = platform::json::parse(text);
    if (!decoded || decoded.value->is_null()) {
        logging::getLogger("VARIANTS").warn(invalidJson, text);
        auto& logger = logging::DebugLogger::getInstance();
        // Reported to the error tracking without raising: the caller gets its default either way.
        if (tracker_ && !logger.isDebugBuild()) logger.verify(false, {invalidJson, text});
        return fallback;
    }
    variantsLog({"Variants::getVariant result", *decoded.value});
    return std::move(*decoded.value);
}

}  // namespace qvlib::variants
