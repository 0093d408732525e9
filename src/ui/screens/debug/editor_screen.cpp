/*
 * Runs the view editor: a keyboard console that executes commands, and a registry of the elements
 * being edited, each with a coloured marker for dragging and selecting. Entering installs the
 * editor's hooks and starts reading a line; runLine looks it up and runs the command, and the
 * command's done callback starts the next line. Each registry entry points into a shared
 * definition document, so moves, edits and exports work on the same data. Indexes into the
 * registry identify elements, in the selection and in the marker listeners.
 */
#include "ui/screens/debug/editor_screen.h"

#include <algorithm>
#include <cctype>

#include "game/hudmanager.h"
#include "platform/display/stage.h"
#include "qvimage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/screens/debug/def_editor.h"
#include "ui/screens/debug/editor_commands.h"
#include "ui/screens/debug/editor_export.h"
#include "util/debug/debugutil.h"
#include "util/util.h"

namespace ui::screens::debug {

namespace {

using platform::display::GroupPtr;
using platform::display::Point;

// Components run from 0 to 255, and the low alpha lets the element show through its marker.
constexpr Rgba selectedMarker{0, 255, 0, 60};
constexpr Rgba otherMarker{255, 0, 0, 30};
// The middle of the 320 x 480 design surface.
constexpr Point surfaceCentre{160, 240};

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("EDITOR"); }

std::string lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Value colorValue(Rgba color) { return {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}; }

// The display takes components from 0 to 1, hence the division by 255.
void paint(platform::display::Rect& rect, Rgba color) {
    rect.setFillColor(static_cast<float>(color.r / 255), static_cast<float>(color.g / 255),
                      static_cast<float>(color.b / 255), static_cast<float>(color.a / 255));
}

// The step of an arrow key, by the code the running platform gives it.
std::optional<Point> arrowStep(int code) {
    const bool windows = platform::input::windowsKeyCodes();
    // One unit per step. The y axis grows downwards, so "down" adds 1 to y.
    const std::pair<const char*, Point> arrows[] = {{"left", {-1, 0}}, {"right", {1, 0}}, {"down", {0, 1}}, {"up", {0, -1}}};
    for (const auto& [name, step] : arrows) {
        if (code == platform::input::nativeKeyCode(name, windows)) return step;
    }
    return std::nullopt;
}

// The module names the parameter prompt completes with: definition modules and components.
std::vector<std::string> moduleNames() {
    return util::debug::debugutil::getCodeFiles(
        {common::DefinitionRegistry::getInstance().names(), factory::ComponentRegistry::getInstance().paths()});
}

}  // namespace

// The screen has to be owned by a shared_ptr before enter() runs, since the console and the
// markers call shared_from_this().
std::shared_ptr<EditorScreen> EditorScreen::create() {
    auto screen = std::make_shared<EditorScreen>();
    screen->build();
    return screen;
}

// Undoes the global hooks if the screen is destroyed while active. exit() takes no
// shared_from_this(), which would throw at this point.
EditorScreen::~EditorScreen() { exit(); }

void EditorScreen::build() {
    for (auto& [label, built] : common::ViewFactory::getInstance().createFrom(def_editor::moduleName, getView())) {
        console_[label].elem = built;
    }
    // The captions are also recorded here, so console() can report them even for a label that got
    // no widget.
    const Value console = def_editor::definition();
    for (const auto& [label, entry] : console.items()) {
        console_[label].text = qvlib::stringField(entry, "txt");
    }
    showLabel("param_label", false);
    // Keys are stored in lower case, and runLine lowers the typed line the same way, so "addlabel"
    // finds addLabel.
    for (const auto& [name, command] : editor_commands::commandTable()) commands_[lower(name)] = command;
}

void EditorScreen::enter() {
    // Without this guard a second call would save the editor's own lookup as the one to restore on
    // exit.
    if (entered_) return;
    entered_ = true;
    qvlib::logging::log().msg("[EDITOR] is Activated ...");
    qvimage::QvImage::getInstance().setEditorMode();
    game::HudManager::getInstance().hideHud();
    // While the editor is active, texts resolve to their keys, so the author sees what a
    // definition holds. The previous lookup is kept for exit().
    savedLookup_ = qvlib::loca::LocaManager::getInstance().setTextLookup(
        [](const std::string& key, const Value&) { return key; });

    // Both word tries are built before nextLine(), which passes the command trie to the reader.
    // All words go in before compile().
    commandTrie_ = util::debug::tabcompletion::create();
    std::vector<std::string> names;
    for (const auto& [name, command] : commands_) names.push_back(name);
    commandTrie_->addWords(names);
    commandTrie_->compile();
    fileTrie_ = util::debug::tabcompletion::create();
    fileTrie_->addWords(moduleNames());
    fileTrie_->addWords(util::debug::debugutil::getImageFiles(), util::debug::debugutil::imageFolder);
    fileTrie_->compile();

    common::ViewFactory::getInstance().setEditorMode(true);
    nextLine();
    // The interceptor holds the screen weakly; a strong pointer in the global input would keep the
    // screen alive and its destructor from running.
    const std::weak_ptr<EditorScreen> weak = std::static_pointer_cast<EditorScreen>(shared_from_this());
    auto& input = platform::input::Input::getInstance();
    const auto listener = input.addKeyInterceptor([weak](const platform::input::KeyEvent& event) {
        const auto editor = weak.lock();
        return editor && editor->onArrowKey(event);
    });
    // Ties the removal of the interceptor to this screen; exit() triggers it by cancelling the
    // handle.
    arrowKeys_ = lifetime_.hold([listener] { platform::input::Input::getInstance().removeKeyInterceptor(listener); });
}

void EditorScreen::exit() {
    if (!entered_) return;
    entered_ = false;
    // Reverses what enter() installed: the text lookup, the key interceptor, the line reader and
    // the factory's editor mode. The HUD is not shown again here.
    qvlib::loca::LocaManager::getInstance().setTextLookup(std::move(savedLookup_));
    lifetime_.cancel(arrowKeys_);
    reader_.reset();
    common::ViewFactory::getInstance().setEditorMode(false);
}

// Console

void EditorScreen::nextLine() {
    // Elements added since the last line would otherwise lie over the console.
    for (const auto& [name, label] : console_) {
        if (const auto view = label.elem.getView()) view->toFront();
    }
    const std::weak_ptr<EditorScreen> weak = std::static_pointer_cast<EditorScreen>(shared_from_this());
    // Assigning the new reader gives up the previous one. The callbacks hold the screen weakly, so
    // a line arriving after its end is dropped.
    reader_ = util::keyboardutil::readInput(
        [weak](const std::string& line) {
            if (const auto editor = weak.lock()) editor->runLine(line);
        },
        [weak](const std::string& line) {
            if (const auto editor = weak.lock()) editor->showConsole("cmd_value", line);
        },
        commandTrie_);
}

void EditorScreen::runLine(const std::string& line) {
    const auto command = commands_.find(lower(line));
    if (command == commands_.end()) {
        // An unknown line stays visible in the failure colour, and reading starts again at once
        // because no done callback will follow.
        showConsole("cmd_value", line, failedColor);
        nextLine();
        return;
    }
    showConsole("cmd_value", line, knownColor);
    const std::weak_ptr<EditorScreen> weak = std::static_pointer_cast<EditorScreen>(shared_from_this());
    // The flag is shared by all copies of the done callback, so only the first call counts. A
    // second one would replace the reader of a line already being typed.
    auto called = std::make_shared<bool>(false);
    command->second(
        [weak, line, called](bool ok) {
            const auto editor = weak.lock();
            if (*called || !editor) return;
            *called = true;
            if (!ok) editor->showConsole("cmd_value", line, failedColor);
            // The command may have left the editor, or may finish after exit(); then no new reader
            // is started.
            if (editor->entered_) editor->nextLine();
        },
        *this);
}

void EditorScreen::getParams(const std::string& name, std::function<void(const std::string&)> callback) {
    showConsole("param_label", name + ":");
    // Clears the value of the previous prompt before the labels are shown.
    showConsole("param_value", "");
    showLabel("param_label", true);
    showLabel("param_value", true);
    const std::weak_ptr<EditorScreen> weak = std::static_pointer_cast<EditorScreen>(shared_from_this());
    // Takes the place of the command reader until the command calls done and nextLine() installs
    // that one again. It completes with module and image names instead of commands.
    reader_ = util::keyboardutil::readInput(
        [weak, callback = std::move(callback)](const std::string& line) {
            const auto editor = weak.lock();
            if (!editor) return;
            editor->showLabel("param_label", false);
            editor->showLabel("param_value", false);
            // Runs last, with the prompt already hidden, because the callback may open another
            // prompt or start the next line.
            callback(line);
        },
        [weak](const std::string& line) {
            if (const auto editor = weak.lock()) editor->showConsole("param_value", line);
        },
        fileTrie_);
}

void EditorScreen::showConsole(const std::string& label, const std::string& text, Rgba color) {
    // Text and colour are recorded before the widget is looked for, so console() reports them even
    // when nothing is drawn.
    ConsoleLine& line = console_[label];
    line.text = text;
    line.color = color;
    const auto widget = line.elem.getWidget();
    if (!widget) return;
    pellux::widgets::WidgetOptions change;
    change.data = {{"txt", text}, {"txtColor", colorValue(color)}};
    widget->update(change);
}

void EditorScreen::showLabel(const std::string& label, bool shown) {
    if (const auto view = console_[label].elem.getView()) view->isVisible = shown;
}

const EditorScreen::ConsoleLine& EditorScreen::console(const std::string& label) const {
    // An unknown label yields this shared empty line; a const method cannot insert one, and the
    // reference must outlive the call.
    static const ConsoleLine none;
    const auto found = console_.find(label);
    return found == console_.end() ? none : found->second;
}

// Registry and markers

std::size_t EditorScreen::addUIElement(const std::string& name, const factory::Built& elem,
                                       std::shared_ptr<Value> source, const Value::json_pointer& at, bool keepName,
                                       bool isChild) {
    // The counter also advances for kept names and is not reset by clearUiData(), so a suffix is
    // not handed out twice. When it goes from 2 to 3, "label" is registered as "label_3".
    ++nameCounter_;
    Entry entry;
    entry.name = keepName ? name : name + "_" + std::to_string(nameCounter_);
    entry.elem = elem;
    entry.source = std::move(source);
    entry.at = at;
    entry.isChild = isChild;
    registry_.push_back(std::move(entry));
    // The entry must be in the registry first, since the marker is built from its index.
    refreshMarker(registry_.size() - 1);
    return registry_.size() - 1;
}

common::WidgetMap EditorScreen::createFromData(const Value& definition) {
    return common::ViewFactory::getInstance().createFromData(definition, getView());
}

void EditorScreen::refreshMarker(std::size_t index) {
    Entry& entry = registry_.at(index);
    const GroupPtr view = entry.view();
    // The old marker goes before the bounds are read, so the new box is not measured around it. It
    // is removed even if the view is gone.
    if (const auto old = entry.marker.lock()) old->removeSelf();
    if (!view) return;
    // The marker is placed inside the view, so the bounds in content coordinates are turned back
    // into the view's own. It then follows moves and scaling by itself.
    const auto box = view->contentTransform().inverse().mapBounds(view->contentBounds());
    const auto marker = platform::display::newRect(view.get(), box.xMin, box.yMin, box.width(), box.height());
    paint(*marker, entry.color);
    marker->toFront();
    entry.marker = marker;
    const std::weak_ptr<EditorScreen> weak = std::static_pointer_cast<EditorScreen>(shared_from_this());
    // The view holds the marker and the marker its listener; a strong pointer here would close a
    // ring and keep all three alive.
    const std::weak_ptr<platform::display::Group> dragged = view;
    // Shared state of this marker's listener: where inside the element the drag took hold, empty
    // while no drag runs.
    auto grip = std::make_shared<std::optional<Point>>();
    marker->addTouchListener([weak, dragged, grip, index](const platform::display::TouchEvent& event) {
        const auto object = dragged.lock();
        const auto editor = weak.lock();
        if (!object || !editor || !event.target || !event.target->isVisible) return false;
        auto* parent = object->parent();
        // The element's x and y are relative to its parent, so the touch is converted to the same
        // coordinates before the two are compared.
        const Point touch = parent ? parent->contentToLocal({event.x, event.y}) : Point{event.x, event.y};
        switch (event.phase) {
            // Keeping the distance to the touch stops the element from jumping under the finger:
            // touched at 110 with x at 100 the grip is 10, and a move to 130 puts x at 120.
            case platform::display::TouchPhase::began:
                *grip = Point{touch.x - object->x, touch.y - object->y};
                platform::display::Stage::getInstance().setFocus(event.target, event.id);
                break;
            case platform::display::TouchPhase::moved:
                // A move without a grip belongs to a touch that did not begin on this marker.
                if (!*grip) break;
                object->x = touch.x - (*grip)->x;
                object->y = touch.y - (*grip)->y;
                break;
            case platform::display::TouchPhase::ended:
                grip->reset();
                platform::display::Stage::getInstance().setFocus(nullptr, event.id);
                // Selecting also stores the position, so this is where the result of a drag
                // reaches the definition.
                editor->select(index);
                break;
            case platform::display::TouchPhase::cancelled:
                break;
        }
        return true;
    });
}

// The colour is kept in the entry as well, so a marker rebuilt later is painted the same.
void EditorScreen::changeContainerColor(std::size_t index, Rgba color) {
    Entry& entry = registry_.at(index);
    entry.color = color;
    if (const auto marker = entry.marker.lock()) paint(*marker, color);
}

// A hidden marker also ignores touches, because its listener returns false when the target is not
// visible.
void EditorScreen::disableMoveableContainer(std::size_t index) {
    if (const auto marker = registry_.at(index).marker.lock()) marker->isVisible = false;
}

void EditorScreen::enableMoveableContainer(std::size_t index) {
    if (const auto marker = registry_.at(index).marker.lock()) marker->isVisible = true;
}

void EditorScreen::select(std::size_t index) {
    // A marker's listener can outlast its entry; after clearUiData() its index may lie past the
    // end.
    if (index >= registry_.size()) return;
    selection_ = index;
    for (std::size_t i = 0; i < registry_.size(); ++i) changeContainerColor(i, i == index ? selectedMarker : otherMarker);
    storePosition(registry_[index]);
}

// Const for the screen, but it writes into the shared definition document. A missing layout is
// created, and one that is neither object nor null is left as it is.
void EditorScreen::storePosition(const Entry& entry) const {
    const GroupPtr view = entry.view();
    Value& layout = entry.data()["layout"];
    if (!view || !(layout.is_object() || layout.is_null())) return;
    layout["x"] = view->x;
    layout["y"] = view->y;
}

bool EditorScreen::onArrowKey(const platform::input::KeyEvent& event) {
    const auto step = arrowStep(event.nativeKeyCode);
    if (!step) return false;
    // Arrow keys are claimed in every phase, even with nothing selected, but the move happens on
    // release. One press therefore moves one unit, however long the key is held.
    if (event.phase != "up" || !selection_) return true;
    const Entry& entry = registry_.at(*selection_);
    if (const GroupPtr view = entry.view()) {
        view->x += step->x;
        view->y += step->y;
        storePosition(entry);
    }
    return true;
}

platform::display::GroupPtr EditorScreen::getSelectedUIElem() const {
    return selection_ ? registry_.at(*selection_).view() : nullptr;
}

// Throws when nothing is selected; the commands check isUISelected() beforehand.
Value& EditorScreen::getSelectedUIData() const { return registry_.at(selection_.value()).data(); }

void EditorScreen::enterSelectedUIElem() {
    if (!selection_) return;
    // The marker is hidden first, so it does not catch the touches meant for the running element.
    disableMoveableContainer(*selection_);
    if (const auto& enter = registry_[*selection_].elem.enter) enter();
}

void EditorScreen::exitUIElems() {
    // Shows all markers again, including the one hidden by enterSelectedUIElem().
    switchEditmode();
    // A copy: an element's exit may change the registry.
    std::vector<std::function<void()>> exits;
    for (const Entry& entry : registry_) {
        if (entry.elem.exit) exits.push_back(entry.elem.exit);
    }
    for (const auto& exit : exits) exit();
}

void EditorScreen::switchViewmode() {
    for (std::size_t i = 0; i < registry_.size(); ++i) disableMoveableContainer(i);
}

void EditorScreen::switchEditmode() {
    for (std::size_t i = 0; i < registry_.size(); ++i) enableMoveableContainer(i);
}

void EditorScreen::centerAll() {
    // Stays empty until the first view is found, so an empty registry or one without views moves
    // nothing.
    std::optional<platform::display::Bounds> all;
    for (const Entry& entry : registry_) {
        if (const GroupPtr view = entry.view()) all = all ? all->united(view->contentBounds()) : view->contentBounds();
    }
    if (!all) return;
    const Point centre{(all->xMin + all->xMax) / 2, (all->yMin + all->yMax) / 2};
    // One offset for all elements keeps their arrangement. Bounds from 0 to 100 across and 0 to
    // 200 down have their centre at (50, 100) and give an offset of (110, 140).
    const Point offset{surfaceCentre.x - centre.x, surfaceCentre.y - centre.y};
    logger().debug("centre", centre.x, centre.y, "offset", offset.x, offset.y);
    for (const Entry& entry : registry_) {
        const GroupPtr view = entry.view();
        // Children are skipped because they move with their parent; shifting them too would apply
        // the offset twice.
        if (entry.isChild || !view || !view->parent()) continue;
        auto* parent = view->parent();
        // The offset is measured in content coordinates, while x and y belong to the parent. Going
        // there and back keeps the shift right under a scaled or moved parent.
        const Point origin = parent->localToContent({view->x, view->y});
        const Point moved = parent->contentToLocal({origin.x + offset.x, origin.y + offset.y});
        view->x = moved.x;
        view->y = moved.y;
        storePosition(entry);
    }
}

// Loading

bool EditorScreen::load(const std::string& modulePath) {
    // Inserts an empty slot for a new path. A module loaded before is reused with the edits made
    // since, and elements from both loads share its definitions.
    auto& module = modules_[modulePath];
    if (!module) {
        const Value* definition = common::DefinitionRegistry::getInstance().find(modulePath);
        // Every member has to be an object, since each is built as an element. An empty module
        // passes and builds nothing.
        const bool records = definition && definition->is_object() &&
                             std::all_of(definition->begin(), definition->end(), [](const Value& v) { return v.is_object(); });
        if (!records) {
            // Removes the slot created above, so a later try looks the module up again. The
            // reference is dead from here on, hence the immediate return.
            modules_.erase(modulePath);
            return false;
        }
        // A copy, so edits do not reach the registered definition.
        module = std::make_shared<Value>(*definition);
    }
    buildLevel(module, Value::json_pointer(), getView(), false);
    return true;
}

// Builds one level of a definition document and calls itself for the children, with the pointer
// extended by the key and "children". A parent is thus registered before its children.
void EditorScreen::buildLevel(const std::shared_ptr<Value>& module, const Value::json_pointer& at,
                              const GroupPtr& parent, bool isChild) {
    std::vector<std::pair<double, GroupPtr>> stacked;
    for (const auto& [key, definition] : (*module)[at].items()) {
        if (!definition.is_object()) continue;
        common::WidgetMap built =
            common::ViewFactory::getInstance().createFromData({{key, definition}}, parent, true);
        const factory::Built elem = built[key];
        const GroupPtr view = elem.getView();
        // An element without a view is not registered, and its children are skipped with it, as
        // they would have no parent to sit in.
        if (!view) continue;
        // The name is kept because parents refer to their children by it, and the exports search
        // the registry for it.
        addUIElement(key, elem, module, at / key, true, isChild);
        if (const Value& children = qvlib::member(definition, "children"); children.is_object()) {
            buildLevel(module, at / key / "children", view, true);
        }
        stacked.emplace_back(qvlib::numberField(definition, "zOrder").value_or(0), view);
    }
    // Bringing the views to the front in rising order leaves the highest on top. With zOrder 2,
    // none and 1 the missing one counts as 0, giving 0, 1, 2; equal values keep the order in which
    // they were built.
    std::stable_sort(stacked.begin(), stacked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [zOrder, view] : stacked) view->toFront();
}

void EditorScreen::clearUiData() {
    for (const Entry& entry : registry_) util::safeRemoveObject(entry.view());
    // The loaded modules stay in modules_, so a later load brings back the edited version.
    registry_.clear();
    // The selection is an index, so it has to go along with the entries it points into.
    selection_.reset();
}

// Exports

void EditorScreen::printUIData() { qvlib::logging::log().msg(editor_export::moduleText(registry_)); }

// Leaves the definitions unchanged, unlike the module export, which also stores positions and
// drops id defaults.
void EditorScreen::printLoaData() { qvlib::logging::log().msg(editor_export::loaJson(registry_)); }

}  // namespace ui::screens::debug
