/*
 * Gathers helpers over Value trees, texts, time, platform facts and listener registries. Many
 * container helpers go through forEach, which hands over object entries with text keys and array
 * elements with zero-based indices, and calls nothing for a scalar or null, so such input tends to
 * give an empty result instead of a failure. Several are thin layers over one worker such as
 * findSatisfying, arrayFilter, findBest or mergeInto. Failed preconditions go through assertion,
 * which throws in a debug build but returns in a release build, so the code after it has to cope.
 */
#include "qvlib/utils/util.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <stdexcept>

#include "build_flags.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/random.h"

namespace qvlib::utils {

namespace {

using platform::runtime::Runtime;

// A failed framework assertion: raises in a debug build; a release build logs and goes on.
void assertion(bool holds, const std::string& text) {
    if (holds) return;
    if (!build_flags::release) throw std::logic_error(text);
    logging::log().err(text);
}

// Calls fn(key, value) for every entry; keys are texts for objects and indices for arrays.
template <typename F>
void forEach(const Value& map, F&& fn) {
    // There is no early stop, so callers that want only the first match carry a flag of their own.
    // The map must not grow inside fn, as the array branch reads its size afresh each round.
    if (map.is_object()) {
        for (const auto& [key, value] : map.items()) fn(Value(key), value);
    } else if (map.is_array()) {
        for (std::size_t i = 0; i < map.size(); ++i) fn(Value(i), map[i]);
    }
}

// Copies into what is already there: keys that source lacks stay, nested containers are merged,
// and a destination of the other kind is first replaced by an empty one. The filter gets the
// container and the key as text, index 2 being passed as "2"; rejecting a key leaves out its whole
// subtree. Source must be an object or array, which deepcopy checks.
void copyInto(Value& destination, const Value& source, const Util::KeyFilter& keyFilter) {
    if (source.is_object()) {
        if (!destination.is_object()) destination = Value::object();
        for (const auto& [key, value] : source.items()) {
            if (keyFilter && !keyFilter(source, key)) continue;
            if (value.is_structured()) copyInto(destination[key], value, keyFilter);
            else destination[key] = value;
        }
    } else {
        if (!destination.is_array()) destination = Value::array();
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (keyFilter && !keyFilter(source, std::to_string(i))) continue;
            if (i >= destination.size()) destination.push_back(nullptr);
            if (source[i].is_structured()) copyInto(destination[i], source[i], keyFilter);
            else destination[i] = source[i];
        }
    }
}

std::string plainText(const Value& value) { return logging::textForm(value); }

// NaN stands for input that is not a number. Commas become points, so "1,5" reads as 1.5. stod
// stops at the first character it cannot use: "12ab" gives 12, and "1,234.5" turns into "1.234.5"
// and gives 1.234.
double numberFrom(const Value& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nan("");
    std::string text = value.get<std::string>();
    std::replace(text.begin(), text.end(), ',', '.');
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        return std::nan("");
    }
}

const std::string& platformName() { return Runtime::getInstance().system().platformName; }
// With position 0, rfind looks only at the start, so this is a prefix test.
bool modelStartsWithIP() { return Runtime::getInstance().system().model.rfind("iP", 0) == 0; }

std::int64_t now() { return Runtime::getInstance().wallClockSeconds(); }

// The calendar time of `time` in UTC (or local), read back as a local time with daylight
// saving marked off.
std::int64_t asLocalWithoutDst(std::int64_t time, bool utc) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm parts{};
    if (utc) gmtime_r(&t, &parts);
    else localtime_r(&t, &parts);
    // mktime reads the parts in the local zone, and a flag of 0 makes it use the standard offset
    // even in summer. At UTC+1, noon UTC read back this way is 11:00 UTC, 3600 seconds before
    // `time`.
    parts.tm_isdst = 0;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

}  // namespace

// --- copying and comparing ---

Value Util::deepcopy(const Value& source, Value* target, const KeyFilter& keyFilter) {
    // A scalar or null source comes back as it is and leaves target untouched. With a target, the
    // source is merged into it and the return value is a separate copy of the whole result,
    // including what target held before.
    if (!source.is_structured()) return source;
    Value copy;
    Value& destination = target ? *target : copy;
    copyInto(destination, source, keyFilter);
    return destination;
}

// Works on a copy of a, so a and b may be the same value. An a that is not an array counts as
// empty; an object b adds its values without their keys.
Value Util::mergeArray(const Value& a, const Value& b) {
    Value result = a.is_array() ? a : Value::array();
    forEach(b, [&](const Value&, const Value& value) { result.push_back(value); });
    return result;
}

// Looks one level down: an entry of a has to sit in b under the same key with an equal value. Null
// is the only subset of a null b, while a null a passes against {} because there is nothing to
// check.
bool Util::isSubset(const Value& a, const Value& b) {
    if (b.is_null()) return a.is_null();
    bool subset = true;
    forEach(a, [&](const Value& key, const Value& value) {
        if (!subset) return;
        if (b.is_object() && key.is_string()) subset = b.contains(key.get<std::string>()) && b[key.get<std::string>()] == value;
        else if (b.is_array() && key.is_number()) subset = key.get<std::size_t>() < b.size() && b[key.get<std::size_t>()] == value;
        else subset = false;
    });
    return subset;
}

// Compares counts, not positions: the intersection keeps repeats, so equal sizes mean no element
// of a was missing from b. [1, 1] is therefore a subset of [1].
bool Util::isArraySubset(const Value& a, const Value& b) {
    if (a.is_null()) return true;
    return arrayIntersection(a, b).size() == a.size();
}

// Both directions are needed: {x: 1} is a subset of {x: 1, y: 2}, and only the second call notices
// y. The pair also tells null from {}.
bool Util::shallowEqual(const Value& a, const Value& b) { return isSubset(a, b) && isSubset(b, a); }

// --- merging and flattening ---

Value& Util::mergeInto(Value& destination, const Value& source, bool keepExisting, bool overwrite) {
    assertion(destination.is_object(), "destination must be a table");
    if (!destination.is_object()) destination = Value::object();
    forEach(source, [&](const Value& keyValue, const Value& value) {
        const std::string key = plainText(keyValue);
        const bool present = destination.contains(key);
        // Two objects under one key are merged and do not count as a clash. The entry has to be an
        // object before the recursive call, which would otherwise fail its own check. Arrays are
        // not descended into: they are kept or replaced whole.
        if (value.is_object()) {
            if (!present || !destination[key].is_object()) destination[key] = Value::object();
            mergeInto(destination[key], value, keepExisting, overwrite);
            return;
        }
        // With neither flag, an existing key is an error: a debug build throws, leaving the
        // entries handled so far merged, and a release build logs and then replaces the value.
        // keepExisting alone keeps the old value; overwrite replaces it even when keepExisting is
        // set too.
        if (!keepExisting && !overwrite) assertion(!present, "Key " + key + " already exists!");
        if (!(keepExisting && !overwrite && present)) destination[key] = value;
    });
    return destination;
}

// Starts from a fresh object, so a and b stay unchanged; keys they share are settled by mergeInto
// with its default flags.
Value Util::merge(const Value& a, const Value& b) {
    Value result = Value::object();
    mergeInto(result, a);
    mergeInto(result, b);
    return result;
}

// Keys become dotted paths, the path so far travelling down as prefix: {a: {b: 1}, c: 2} gives
// {"a.b": 1, c: 2}. An empty nested container leaves no trace.
Value Util::flatten(const Value& map, const std::string& prefix) {
    Value result = Value::object();
    forEach(map, [&](const Value& keyValue, const Value& value) {
        const std::string key = prefix.empty() ? plainText(keyValue) : prefix + "." + plainText(keyValue);
        if (value.is_structured()) mergeInto(result, flatten(value, key));
        else result[key] = value;
    });
    return result;
}

Value Util::collect(const Value& map, const Transform& fn) {
    Value result = Value::object();
    // The entries of what fn returns are merged in, so a scalar or null from fn adds nothing. The
    // result is rebuilt for each entry, which gets costly on large maps.
    forEach(map, [&](const Value&, const Value& value) { result = merge(result, fn(value)); });
    return result;
}

// Source must not be destination itself: forEach reads the size afresh, so an array appended to
// itself would keep growing. A null source adds nothing.
Value& Util::appendArray(Value& destination, const Value& source) {
    assertion(destination.is_array(), "arg1 must be a table");
    assertion(source.is_null() || source.is_structured(), "arg2 must be a table");
    if (!destination.is_array()) destination = Value::array();
    forEach(source, [&](const Value&, const Value& value) { destination.push_back(value); });
    return destination;
}

// --- searching ---

Value Util::find(const Value& map, const Value& value) {
    // Returns the key, not the entry. Null can mean "not found" because keys are texts or indices,
    // so a hit at index 0 still counts.
    Value found;
    forEach(map, [&](const Value& key, const Value& entry) {
        if (found.is_null() && entry == value) found = key;
    });
    return found;
}

Value Util::findByField(const Value& map, const std::string& field, const Value& value) {
    return findSatisfying(map, [&](const Value& e) { return e.is_object() && e.contains(field) && e[field] == value; });
}

Value Util::findSatisfying(const Value& map, const Predicate& predicate) {
    Value found;
    // A flag of its own is needed because the entry that satisfies predicate may be null. Once
    // set, it also keeps predicate from being called again.
    bool done = false;
    forEach(map, [&](const Value&, const Value& entry) {
        if (!done && predicate(entry)) {
            found = entry;
            done = true;
        }
    });
    return found;
}

bool Util::containsSatisfying(const Value& map, const Predicate& predicate) {
    bool found = false;
    // The order of the operands matters: after a hit, predicate is no longer called.
    forEach(map, [&](const Value&, const Value& entry) { found = found || predicate(entry); });
    return found;
}

bool Util::contains(const Value& map, const Value& value) {
    return containsSatisfying(map, [&](const Value& e) { return e == value; });
}

// Unlike the searches built on forEach, this loop ends at the first hit. An object or null gives
// nullopt.
std::optional<std::size_t> Util::findFirstIndexSatisfying(const Value& list, const Predicate& predicate) {
    if (!list.is_array()) return std::nullopt;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (predicate(list[i])) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> Util::findFirst(const Value& list, const Value& value) {
    return findFirstIndexSatisfying(list, [&](const Value& e) { return e == value; });
}

std::optional<Util::Best> Util::findBest(const Value& map, const std::function<double(const Value&)>& score,
                                         const std::function<bool(double, double)>& better) {
    std::optional<Best> best;
    // The new score has to beat the current one. findMin and findMax pass strict comparisons, so
    // the earlier entry wins a tie: scores 3, 1, 1 give findMin the second entry. An empty map
    // leaves best unset.
    forEach(map, [&](const Value& key, const Value& value) {
        const double s = score(value);
        if (!best || better(s, best->score)) best = Best{value, key, s};
    });
    return best;
}

std::optional<Util::Best> Util::findMin(const Value& map, const std::function<double(const Value&)>& score) {
    return findBest(map, score, std::less<double>());
}

std::optional<Util::Best> Util::findMax(const Value& map, const std::function<double(const Value&)>& score) {
    return findBest(map, score, std::greater<double>());
}

// --- records with operations ---

void Util::Record::set(const std::string& key, Entry entry) {
    // Replacing in place keeps names unique and entries in the order they first came, which
    // decides the key checkFunc reports first.
    for (auto& [name, value] : entries) {
        if (name == key) {
            value = std::move(entry);
            return;
        }
    }
    entries.emplace_back(key, std::move(entry));
}

// The result points into entries, so use it before the record changes; null means there is no such
// name.
const Util::Record::Entry* Util::Record::get(const std::string& key) const {
    for (const auto& [name, value] : entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

Util::Record& Util::globals() { return platform::Singleton<Record>::get(); }

// Searches depth first and returns the bare key of the operation, without the names of the records
// around it. Records must not contain themselves, or the recursion would not end.
std::optional<std::string> Util::checkFunc(const Record& record) {
    for (const auto& [key, entry] : record.entries) {
        if (std::holds_alternative<Record::Operation>(entry)) return key;
        if (const auto* nested = std::get_if<std::shared_ptr<Record>>(&entry); nested && *nested) {
            if (auto found = checkFunc(**nested)) return found;
        }
    }
    return std::nullopt;
}

namespace {

// The kind of a value as the messages of `findfunction` name it.
std::string kindOf(const Value* value) {
    // A missing value and a JSON null share one name, as arrays and objects do at the end.
    if (!value || value->is_null()) return "nil";
    if (value->is_boolean()) return "boolean";
    if (value->is_number()) return "number";
    if (value->is_string()) return "string";
    return "table";
}

}  // namespace

// At most one of record, value and operation is set at a time, and none of them means nil. For
// "a.b" with a record a that holds an operation b, the walk ends with operation set and the error
// text is empty. If a is the number 3 instead, it stops with "looking for 'b' expected table, not
// number".
Util::FoundFunction Util::findfunction(const std::string& path) {
    // One step of the walk: a record, a plain value (a JSON object is a table too), an operation,
    // or nothing (a missing key).
    const Record* record = &globals();
    const Value* value = nullptr;
    const Record::Operation* operation = nullptr;
    const auto kind = [&] { return record ? std::string("table") : operation ? std::string("function") : kindOf(value); };
    for (const std::string& name : split(path, ".")) {
        // "a..b" and ".a.b" thus mean the same as "a.b", and an empty path stays on the root,
        // which is reported as a table.
        if (name.empty()) continue;
        if (record) {
            const Record::Entry* entry = record->get(name);
            record = nullptr;
            value = nullptr;
            operation = nullptr;
            // A missing key is no error yet: a further name or the end of the path turns it into a
            // message about nil.
            if (!entry) continue;
            if (const auto* nested = std::get_if<std::shared_ptr<Record>>(entry)) record = nested->get();
            operation = std::get_if<Record::Operation>(entry);
            value = std::get_if<Value>(entry);
        } else if (value && value->is_object()) {
            const auto it = value->find(name);
            value = it == value->end() ? nullptr : &*it;
        } else if (value && value->is_array()) {
            // Names are not read as indices, so whatever is looked up below an array comes out as
            // nil.
            value = nullptr;
        } else {
            return {nullptr, "looking for '" + name + "' expected table, not " + kind()};
        }
    }
    if (operation) return {*operation, ""};
    return {nullptr, "expected function, not " + kind()};
}

// --- transforming ---

Value Util::map(const Value& map, const Transform& fn) {
    return mapWithKeys(map, [&](const Value&, const Value& value) { return fn(value); });
}

Value Util::mapWithKeys(const Value& map, const std::function<Value(const Value& key, const Value& value)>& fn) {
    // Arrays stay arrays and objects keep their keys; a scalar or null gives an empty object.
    Value result = map.is_array() ? Value::array() : Value::object();
    forEach(map, [&](const Value& key, const Value& value) {
        if (map.is_array()) result.push_back(fn(key, value));
        else result[key.get<std::string>()] = fn(key, value);
    });
    return result;
}

Value Util::arrayMap(const Value& map, const Transform& fn) {
    Value result = Value::array();
    forEach(map, [&](const Value&, const Value& value) { result.push_back(fn(value)); });
    return result;
}

Value Util::arrayFilter(const Value& map, const Predicate& predicate) {
    Value result = Value::array();
    forEach(map, [&](const Value&, const Value& value) {
        if (predicate(value)) result.push_back(value);
    });
    return result;
}

Value Util::filter(const Value& map, const Predicate& predicate) {
    // In an array the kept elements close up, so their indices shift; object entries keep their
    // keys.
    if (map.is_array()) return arrayFilter(map, predicate);
    Value result = Value::object();
    forEach(map, [&](const Value& key, const Value& value) {
        if (predicate(value)) result[key.get<std::string>()] = value;
    });
    return result;
}

// Order and repeats of a survive: [1, 2, 2, 3] without [1] gives [2, 2, 3]. An element of a may be
// compared with the whole of b, so the cost grows with the product of the sizes.
Value Util::arrayDiff(const Value& a, const Value& b) {
    return arrayFilter(a, [&](const Value& v) { return !contains(b, v); });
}

Value Util::arrayIntersection(const Value& a, const Value& b) {
    return arrayFilter(a, [&](const Value& v) { return contains(b, v); });
}

bool Util::doArraysIntersect(const Value& a, const Value& b) { return !arrayIntersection(a, b).empty(); }

Value Util::reverseArray(const Value& list) {
    Value result = Value::array();
    // The test comes before the decrement, so index 0 is still visited and the unsigned counter is
    // not used after it wraps.
    for (std::size_t i = list.size(); i-- > 0;) result.push_back(list[i]);
    return result;
}

Value Util::getUniqueFromSortedArray(const Value& list) {
    Value result = Value::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Only neighbours are compared, hence the need for sorted input: [1, 1, 2] gives [1, 2],
        // but [1, 2, 1] stays as it is.
        if (i == 0 || list[i] != list[i - 1]) result.push_back(list[i]);
    }
    return result;
}

// Each result feeds the next call: adding up [1, 2] from 10 goes 10, 11, 13. Only arrays are
// walked here, whereas fold also takes the values of an object.
Value Util::arrayFold(const Value& list, Value initial, const Folder& fn) {
    if (list.is_array()) {
        for (const Value& element : list) initial = fn(initial, element);
    }
    return initial;
}

Value Util::fold(const Value& map, Value initial, const Folder& fn) {
    forEach(map, [&](const Value&, const Value& value) { initial = fn(initial, value); });
    return initial;
}

double Util::sum(const Value& map, const std::function<double(const Value&)>& fn) {
    double total = 0;
    // Without fn, the values themselves have to be numbers.
    forEach(map, [&](const Value&, const Value& value) { total += fn ? fn(value) : value.get<double>(); });
    return total;
}

std::size_t Util::count(const Value& map) { return map.is_structured() ? map.size() : 0; }
std::size_t Util::mapLength(const Value& map) { return count(map); }

Value Util::makeEnum(const std::vector<std::string>& names) {
    Value result = Value::object();
    // Numbers start at 0, and a repeated name keeps its last position.
    for (std::size_t i = 0; i < names.size(); ++i) result[names[i]] = i;
    return result;
}

std::vector<std::pair<std::size_t, Value>> Util::ripairs(const Value& list) {
    std::vector<std::pair<std::size_t, Value>> steps;
    if (!list.is_array()) return steps;
    for (std::size_t i = list.size(); i-- > 0;) {
        // A null or false ends the walk: [1, null, 2, 3] yields indices 3 and 2 only.
        if (list[i].is_null() || list[i] == false) break;
        steps.emplace_back(i, list[i]);
    }
    return steps;
}

void Util::logCall(const char* when, const std::string& name) { logging::log().debug(when, name); }

// --- randomness ---

std::string Util::generateUUID() {
    static const char digits[] = "0123456789ABCDEF";
    std::string uuid(36, '0');
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        // The hyphens leave groups of 8, 4, 4, 4 and 12 digits. Position 14 opens the third group
        // and holds the version digit, 4 for random identifiers.
        if (i == 8 || i == 13 || i == 18 || i == 23) uuid[i] = '-';
        else if (i == 14) uuid[i] = '4';
        else uuid[i] = digits[randomInt(0, 15)];
    }
    return uuid;
}

Value Util::shuffleArray(const Value& list) {
    Value copy = list;
    shuffleArrayReferenceAware(copy);
    return copy;
}

void Util::shuffleArrayReferenceAware(Value& list) {
    if (!list.is_array()) return;
    // A Fisher-Yates shuffle from the back with positions counted from 1: slot i swaps with a slot
    // from 1 to i. Its own slot has to be in the draw, or orders in which an element stays put
    // could not come up.
    for (std::size_t i = list.size(); i >= 2; --i) {
        const auto j = static_cast<std::size_t>(randomInt(1, static_cast<std::int64_t>(i)));
        std::swap(list[i - 1], list[j - 1]);
    }
}

Value Util::pickRandom(const Value& list) {
    // The empty check has to come first, since the draw below would otherwise run from 0 to -1.
    if (!list.is_array() || list.empty()) return Value();
    return list[static_cast<std::size_t>(randomInt(0, static_cast<std::int64_t>(list.size()) - 1))];
}

// Draws on a grid: 0.5 to 1.5 at precision 10 becomes a whole number from 5 to 15, divided by 10
// again. Swapped bounds are put in order, as randomInt needs; precision must not be 0.
double Util::randomBetweenRationals(double low, double high, double precision) {
    const auto from = static_cast<std::int64_t>(std::llround(low * precision));
    const auto to = static_cast<std::int64_t>(std::llround(high * precision));
    return static_cast<double>(randomInt(std::min(from, to), std::max(from, to))) / precision;
}

// --- texts ---

std::vector<std::string> Util::split(const std::string& text, const std::string& separator) {
    // An empty separator matches without moving start on, so the loop below would not end.
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Neighbouring separators give empty pieces: "a,,b" becomes "a", "" and "b". An empty text
    // gives one empty piece.
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
        pieces.push_back(text.substr(start, at - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Fills lines greedily, with width counted in bytes: at width 7, "one two three" becomes "one two"
// (3 + 1 + 3) and "three". Blanks inside a line are kept as they were, those at a break are
// dropped, and a word longer than width gets an uncut line to itself.
std::vector<std::string> Util::seperate(const std::string& text, std::size_t width) {
    static constexpr const char* blank = " \t\n\r\v\f";
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t wordStart = text.find_first_not_of(blank, pos);
        if (wordStart == std::string::npos) break;
        // For the last word find_first_of gives npos, which min turns into the end of the text.
        const std::size_t wordEnd = std::min(text.find_first_of(blank, wordStart), text.size());
        const std::string blanks = text.substr(pos, wordStart - pos);
        const std::string word = text.substr(wordStart, wordEnd - wordStart);
        if (!lines.empty() && lines.back().size() + blanks.size() + word.size() <= width) {
            lines.back() += blanks + word;
        } else {
            lines.push_back(word);
        }
        pos = wordEnd;
    }
    return lines;
}

std::string Util::join(const Value& map, const std::string& separator) {
    std::string text;
    bool first = true;
    forEach(map, [&](const Value&, const Value& value) {
        if (!first) text += separator;
        text += plainText(value);
        first = false;
    });
    return text;
}

std::string Util::strFirstToUpper(std::string text) {
    // The casts are required: islower and toupper are undefined for negative char values.
    if (!text.empty() && std::islower(static_cast<unsigned char>(text[0]))) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string Util::strReplaceLast(const std::string& text, const std::string& old, const std::string& replacement) {
    // rfind finds an empty text at the end, so without this case an empty `old` would append the
    // replacement.
    const auto at = old.empty() ? std::string::npos : text.rfind(old);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + replacement + text.substr(at + old.size());
}

// Cuts the text into runs of letters and digits and keeps the runs made of digits alone: "12, ab3,
// 4" gives 12 and 4. Signs and points separate like commas, so "1.5" gives 1 and 5, and "-3" gives
// 3.
std::vector<double> Util::splitCommaSeparatedNumberString(const std::string& text) {
    std::vector<double> numbers;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && !std::isalnum(static_cast<unsigned char>(text[pos]))) ++pos;
        std::size_t end = pos;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        if (end > pos) {
            const std::string run = text.substr(pos, end - pos);
            const double number = numberFrom(Value(run));
            // The digit test is needed because numberFrom reads "3ab" as 3; the NaN test drops
            // digit runs too large for a double.
            if (!std::isnan(number) && std::all_of(run.begin(), run.end(), [](unsigned char c) { return std::isdigit(c); })) {
                numbers.push_back(number);
            }
        }
        pos = end;
    }
    return numbers;
}

std::vector<int> Util::getByteArrayFromString(const std::string& text) {
    std::vector<int> bytes;
    // Going through unsigned char gives 0 to 255, where a plain char could come out negative.
    for (unsigned char c : text) bytes.push_back(c);
    return bytes;
}

std::string Util::getStringFromByteArray(const std::vector<int>& bytes) {
    std::string text;
    for (int b : bytes) text.push_back(static_cast<char>(b));
    return text;
}

std::optional<std::array<int, 3>> Util::hex2rgb(const std::string& text) {
    const std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    // Checked before stoi, which throws on text without a leading number. What follows the six
    // digits is ignored; "#FF8000" gives 255, 128, 0.
    if (hex.size() < 6 || !std::all_of(hex.begin(), hex.begin() + 6, [](unsigned char c) { return std::isxdigit(c); })) {
        return std::nullopt;
    }
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) rgb[i] = std::stoi(hex.substr(2 * i, 2), nullptr, 16);
    return rgb;
}

std::string Util::formatTime(double milliseconds) {
    // Rounding to whole seconds comes before the split, so 59,600 ms shows as 00:01:00. 3,725,000
    // ms gives 01:02:05, and hours run on past 24.
    const auto total = static_cast<long long>(std::llround(milliseconds / 1000.0));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return buffer;
}

// --- numbers and geometry ---

double Util::squareDistance(const Value& p, const Value& q) {
    // Both points need numeric x and y. Squares sort the same way as distances, so comparisons can
    // do without the root.
    const double dx = p["x"].get<double>() - q["x"].get<double>();
    const double dy = p["y"].get<double>() - q["y"].get<double>();
    return dx * dx + dy * dy;
}

double Util::distance(const Value& p, const Value& q) { return std::sqrt(squareDistance(p, q)); }
double Util::deg2rad(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Util::rad2deg(double radians) { return radians * 180.0 / std::numbers::pi; }

bool Util::isNaN(const Value& x) {
    // Infinite numbers count as well as NaN. Other values are judged by their text form, which has
    // to match exactly, case included.
    if (x.is_number()) return !std::isfinite(x.get<double>());
    static const char* const forms[] = {"nan", "-nan", "inf", "-inf"};
    const std::string text = plainText(x);
    return std::any_of(std::begin(forms), std::end(forms), [&](const char* form) { return text == form; });
}

double Util::getBargainPercentage(const Value& price1, const Value& amount1, const Value& price2,
                                  const Value& amount2) {
    // Compares amount per price: 150 for 10 is 15 a unit and 50 for 5 is 10, so the ratio is 1.5
    // and the result 50. A price or amount that is not a number makes the result NaN.
    const double ratio = (numberFrom(amount1) / numberFrom(price1)) / (numberFrom(amount2) / numberFrom(price2));
    // A tiny allowance keeps a ratio such as 1.15 × 100 from flooring to 114.
    return std::floor(ratio * 100 + 1e-9) - 100;
}

// --- time and time zone ---

std::int64_t Util::getTimezone() {
    // The clock is read once so that both terms refer to the same second. At UTC+1 the helper
    // returns t - 3600, so the result is 3600, with or without daylight saving.
    const std::int64_t t = now();
    return t - asLocalWithoutDst(t, true);
}

std::string Util::getTimezoneOffsetISO(double seconds) {
    const double hoursExact = seconds / 3600.0;
    const double hours = std::trunc(hoursExact);
    const double fraction = hoursExact - hours;
    // Packs hours and minutes into one decimal number: 19800 seconds are 5.5 hours, 500 + 30 =
    // 530, printed as +0530. Because trunc cuts towards zero, both parts share a sign: -12600
    // gives -300 - 30, printed as -0330.
    const auto value = static_cast<long long>(std::llround(100 * hours + 60 * fraction));
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%+05lld", value);
    return buffer;
}

std::int64_t Util::getTimezoneOffsetSeconds(std::int64_t time) {
    // Both readings ignore daylight saving, so it shows up in the difference: at UTC+1 in summer
    // the result is 7200, where getTimezone gives 3600.
    return asLocalWithoutDst(time, false) - asLocalWithoutDst(time, true);
}

std::int64_t Util::getUTCTime(bool adjust) {
    const std::int64_t utc = now() - getTimezone();
    return adjust ? utc + getTimezoneOffsetSeconds(utc) : utc;
}

std::function<double()> Util::makeDeltaTimer() {
    // The last reading is shared, so copies of the returned function advance one timer between
    // them. The first call measures from here.
    auto last = std::make_shared<double>(Runtime::getInstance().getTimer());
    return [last] {
        const double current = Runtime::getInstance().getTimer();
        const double delta = current - *last;
        *last = current;
        return delta;
    };
}

// --- platform ---

bool Util::isSimulator() { return Runtime::getInstance().system().environment == "simulator" && isDesktop(); }

bool Util::isWindows() { return platformName() == "Windows Phone"; }
// Desktop means none of the three names, so an unknown platform counts as one.
bool Util::isDesktop() {
    const std::string& name = platformName();
    return name != "Android" && name != "iPhone OS" && name != "Windows Phone";
}
// In the simulator the model decides: one starting with "iP" makes isIPhone true, another makes
// this true.
bool Util::isAndroid() { return platformName() == "Android" || (isSimulator() && !modelStartsWithIP()); }
bool Util::isIPhone() { return platformName() == "iPhone OS" || (isSimulator() && modelStartsWithIP()); }

bool Util::isIOS7OrHigher() {
    if (!isIPhone()) return false;
    const std::string& version = Runtime::getInstance().system().platformVersion;
    const auto start = version.find_first_of("0123456789");
    if (start == std::string::npos) return false;
    const auto end = version.find_first_not_of("0123456789", start);
    // Only the first run of digits counts: "7.1.2" gives 7. When the digits reach the end of the
    // text, end is npos and the difference huge; the cut to 9 digits covers that and keeps stoll
    // within range.
    return std::stoll(version.substr(start, std::min<std::size_t>(end - start, 9))) >= 7;
}

std::string Util::getLocale() { return Runtime::getInstance().system().language; }

// --- registries ---

platform::display::HandlerId Util::addEventListenerTo(
    platform::display::DisplayObject& object,
    platform::display::HandlerList<platform::display::TouchEvent>::Handler listener) {
    const auto id = object.addTouchListener(std::move(listener));
    // The name stored with the id tells removeEventListenersFrom which list to ask, so it has to
    // match the call above. Listeners attached straight to the object are not recorded here.
    object.eventListeners.push_back({"touch", id});
    return id;
}

platform::display::HandlerId Util::addEventListenerTo(
    platform::display::DisplayObject& object,
    platform::display::HandlerList<platform::display::TapEvent>::Handler listener) {
    const auto id = object.addTapListener(std::move(listener));
    object.eventListeners.push_back({"tap", id});
    return id;
}

void Util::removeEventListenersFrom(platform::display::DisplayObject& object) {
    for (const auto& [name, id] : object.eventListeners) {
        // A name other than "touch" is taken for a tap listener, so a third kind would need a
        // branch of its own.
        if (name == "touch") object.removeTouchListener(id);
        else object.removeTapListener(id);
    }
}

platform::ListenerId Util::addEventListener(ListenerRegistry& registry,
                                            std::function<void(platform::runtime::AppEvent)> listener) {
    const auto id = Runtime::getInstance().addSystemListener(std::move(listener));
    registry.ids.push_back(id);
    return id;
}

void Util::removeEventListeners(ListenerRegistry& registry) {
    for (const auto id : registry.ids) Runtime::getInstance().removeSystemListener(id);
}

platform::runtime::Lifetime::Id Util::addPerformWithDelay(const TimerRegistry& registry, double delayMs,
                                                          std::function<void()> fn, int iterations) {
    // The registry must be set, as it is used without a check. The timer belongs to it, so
    // removePerformWithDelays stops it along with the others.
    return registry->performWithDelay(delayMs, std::move(fn), iterations);
}

void Util::removePerformWithDelays(const TimerRegistry& registry) { registry->cancelAll(); }

// Ranges include both ends. fn gets true for an index to show and false for one to hide, and the
// returned pair, high first, is what the next call needs as the old range.
std::pair<int, int> Util::changeViewRect(std::optional<int> oldHigh, std::optional<int> oldLow, int newHigh,
                                         int newLow, const std::function<void(int, bool)>& fn) {
    if (!oldHigh || !oldLow) {
        for (int i = newLow; i <= newHigh; ++i) fn(i, true);
    } else if (newHigh < *oldHigh || newLow < *oldLow) {
        // From 5..10 to 3..8, 9 and 10 are hidden and then 3, 4 and 5 shown. Index 5 was in view
        // already, so fn has to accept a repeated true.
        for (int i = newHigh + 1; i <= *oldHigh; ++i) fn(i, false);
        for (int i = newLow; i <= std::min(*oldLow, newHigh); ++i) fn(i, true);
    } else if (*oldHigh < newHigh || *oldLow < newLow) {
        // From 5..10 to 7..12, 5 and 6 are hidden and then 10, 11 and 12 shown, 10 for the second
        // time. When the new range lies wholly above the old one, max starts the showing at
        // newLow.
        for (int i = *oldLow; i <= newLow - 1; ++i) fn(i, false);
        for (int i = std::max(*oldHigh, newLow); i <= newHigh; ++i) fn(i, true);
    } else {
        return {*oldHigh, *oldLow};
    }
    return {newHigh, newLow};
}

}  // namespace qvlib::utils
