// The view editor: an empty full-screen view with a one-line console at its top. Elements are
// added from presets or loaded from definition modules, moved with the mouse (each carries a
// marker that drags and selects it) or the arrow keys, changed by the console's commands
// (editor_commands) and printed as definition module text or layout JSON (editor_export).
//
// Every registered element keeps its definition where it came from: a loaded module's records
// stay the editor's copy of that module, so loading it again shows it as last edited.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/input/input.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/common/screenhelper.h"
#include "ui/common/view_factory.h"
#include "util/debug/tabcompletion.h"
#include "util/keyboardutil.h"

namespace ui::screens::debug {

constexpr const char* editorScreenPath = "ui.screens.debug.editor_screen";

// A colour with components from 0 to 255.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;
    bool operator==(const Rgba&) const = default;
};

class EditorScreen;

// A command of the console: it calls `done` once when it has finished, false when it failed.
using CommandDone = std::function<void(bool ok)>;
using Command = std::function<void(CommandDone done, EditorScreen& editor)>;

class EditorScreen : public common::screenhelper::Screen {
public:
    static constexpr Rgba typingColor{255, 255, 255, 255};
    static constexpr Rgba knownColor{0, 255, 0, 255};
    static constexpr Rgba failedColor{255, 0, 0, 255};

    struct Entry {
        std::string name;
        factory::Built elem;
        std::shared_ptr<Value> source;  // the record the definition lies in
        Value::json_pointer at;         // where in it
        bool isChild = false;
        std::weak_ptr<platform::display::Rect> marker;
        Rgba color{255, 0, 0, 60};

        Value& data() const { return (*source)[at]; }
        platform::display::GroupPtr view() const { return elem.getView(); }
    };

    static std::shared_ptr<EditorScreen> create();
    ~EditorScreen() override;

    void enter() override;
    void exit() override;

    // What the commands work with.
    void getParams(const std::string& name, std::function<void(const std::string&)> callback);
    std::size_t addUIElement(const std::string& name, const factory::Built& elem, std::shared_ptr<Value> source,
                             const Value::json_pointer& at, bool keepName, bool isChild);
    common::WidgetMap createFromData(const Value& definition);
    bool isUISelected() const { return selection_.has_value(); }
    platform::display::GroupPtr getSelectedUIElem() const;
    Value& getSelectedUIData() const;
    void enterSelectedUIElem();
    void exitUIElems();
    void centerAll();
    void switchViewmode();
    void switchEditmode();
    // False when the module cannot be loaded or is not a record of records; nothing is built then.
    bool load(const std::string& modulePath);
    void printUIData();
    void printLoaData();
    void clearUiData();

    // The marker operations of the element at `index`.
    void refreshMarker(std::size_t index);
    void changeContainerColor(std::size_t index, Rgba color);
    void disableMoveableContainer(std::size_t index);
    void enableMoveableContainer(std::size_t index);
    // Selects the entry, colours the markers and stores the element's place in its definition.
    void select(std::size_t index);

    const std::vector<Entry>& registry() const { return registry_; }
    std::optional<std::size_t> selection() const { return selection_; }
    int nameCounter() const { return nameCounter_; }
    // A label of the console: what it shows.
    struct ConsoleLine {
        factory::Built elem;
        std::string text;
        Rgba color = typingColor;
        bool shown() const {
            const auto view = elem.getView();
            return view && view->isVisible;
        }
    };
    const ConsoleLine& console(const std::string& label) const;

private:
    void build();
    void nextLine();
    void runLine(const std::string& line);
    void showConsole(const std::string& label, const std::string& text, Rgba color = typingColor);
    void showLabel(const std::string& label, bool shown);
    bool onArrowKey(const platform::input::KeyEvent& event);
    void buildLevel(const std::shared_ptr<Value>& module, const Value::json_pointer& at,
                    const platform::display::GroupPtr& parent, bool isChild);
    void storePosition(const Entry& entry) const;

    std::map<std::string, ConsoleLine> console_;
    std::map<std::string, Command> commands_;
    std::map<std::string, std::shared_ptr<Value>> modules_;  // loaded modules, by path
    std::vector<Entry> registry_;
    std::optional<std::size_t> selection_;
    int nameCounter_ = 0;
    std::shared_ptr<util::debug::tabcompletion::Trie> commandTrie_;
    std::shared_ptr<util::debug::tabcompletion::Trie> fileTrie_;
    std::unique_ptr<util::keyboardutil::LineReader> reader_;
    qvlib::loca::LocaManager::TextLookup savedLookup_;
    platform::runtime::Lifetime lifetime_;
    platform::runtime::Lifetime::Id arrowKeys_ = 0;
    bool entered_ = false;
};

}  // namespace ui::screens::debug
