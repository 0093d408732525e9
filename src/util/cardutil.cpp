#include "util/cardutil.h"

#include <string>

namespace util::cardutil {

int getEvolutionLevel(const Value& card) {
    if (!card.is_object()) return 1;
    const auto it = card.find("evolutionLevel");
    if (it == card.end() || !it->is_string()) return 1;
    const std::string& stage = it->get_ref<const std::string&>();
    if (stage.size() == 3 && stage.compare(0, 2, "ES") == 0 && stage[2] >= '1' && stage[2] <= '5') return stage[2] - '0';
    return 1;
}

}  // namespace util::cardutil
