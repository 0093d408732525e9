/*
 * Builds the map from command name to action that the editor's console runs. Small makers wrap
 * what differs between commands into one Command shape, and makeTable fills the map with them. A
 * command gets a done callback and the editor, and reports success or failure through done; a
 * prompting command does so later, when its text has been entered, and the editor reads its next
 * line only after that. The prompted field edits go through change, which keeps the definition,
 * the widget and the marker in step.
 */
#include "ui/screens/debug/editor_commands.h"

#include <charconv>
#include <optional>

#include "factory/component_registry.h"
#include "platform/files/files.h"
#include "qvlib/display/autohd.h"
#include "util/debug/debugutil.h"

namespace ui::screens::debug::editor_commands {

namespace {

// What an add command needs to build one element. The table fills it by position, so the order of
// the members matters.
struct Preset {
    const char* type;
    double width;
    double height;
    Value fields;
    const char* prefix;
};

// Builds the element into the editor's view and registers it under the preset's prefix; false
// when the view factory could build nothing of that type.
bool add(EditorScreen& editor, const Preset& preset, const std::string& type) {
    // A preset without fields holds a null Value, which is replaced by an empty object here. Type
    // and layout are written afterwards and so win over fields of the same name.
    Value definition = preset.fields.is_object() ? preset.fields : Value::object();
    definition["type"] = type;
    definition["layout"] = {{"x", 0}, {"y", 0}, {"width", preset.width}, {"height", preset.height}, {"alignment", "center"}};
    // The definition sits one level down, under the prefix, because createFromData takes a map of
    // names to definitions. The registry entry shares this wrapper and finds the definition again
    // through the pointer, for example "/label".
    auto wrapper = std::make_shared<Value>(Value{{preset.prefix, definition}});
    const factory::Built elem = editor.createFromData(*wrapper)[preset.prefix];
    if (!elem) return false;
    // The first false lets the editor append its counter to the prefix, so several labels get
    // different names; the second marks the element as top-level, which makes the exports write
    // it.
    editor.addUIElement(preset.prefix, elem, wrapper, Value::json_pointer(std::string("/").append(preset.prefix)), false, false);
    return true;
}

// The preset is moved into the closure, so each command owns its data and can run any number of
// times.
Command adding(Preset preset) {
    return [preset = std::move(preset)](CommandDone done, EditorScreen& editor) { done(add(editor, preset, preset.type)); };
}

// The whole text has to be a number: "12.5" gives 12.5, while "12px" stops at the p and gives
// nothing. Empty text, a leading space and a leading plus sign are refused as well.
std::optional<double> number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A command on the selected element; it fails at once while none is selected.
Command onSelected(std::function<void(CommandDone, EditorScreen&)> body) {
    // Done is handed on by move, so from here the body alone has to call it, at once or from a
    // prompt's callback.
    return [body = std::move(body)](CommandDone done, EditorScreen& editor) {
        if (!editor.isUISelected()) return done(false);
        body(std::move(done), editor);
    };
}

// Writes the value into the selected definition at `field` (under `layout` when asked), hands
// it to the widget's update and rebuilds the marker.
void change(EditorScreen& editor, const std::string& field, const Value& value, bool inLayout = false) {
    // Needs a selection, since getSelectedUIData throws without one. The reference leads into the
    // stored definition, so the exports see the new value.
    Value& data = editor.getSelectedUIData();
    if (inLayout) {
        data["layout"][field] = value;
    } else {
        data[field] = value;
    }
    // The update carries the changed field alone and flat: a new width goes out as {"width": 50}
    // even though the definition keeps it under layout.
    if (const auto widget = std::dynamic_pointer_cast<pellux::widgets::Widget>(editor.getSelectedUIElem())) {
        pellux::widgets::WidgetOptions update;
        update.data = {{field, value}};
        widget->update(update);
    }
    // The marker is measured from the view's bounds, so it has to be rebuilt after the widget has
    // taken its new size or content.
    editor.refreshMarker(*editor.selection());
}

// Asks for a number at the prompt and changes the field to it; a text that is no number fails.
Command numberPrompt(const char* prompt, const char* field, bool inLayout) {
    return onSelected([prompt, field, inLayout](CommandDone done, EditorScreen& editor) {
        // The editor is captured by reference. That holds because getParams runs the callback only
        // while it can still lock the screen.
        editor.getParams(prompt, [&editor, done, field, inLayout](const std::string& text) {
            const auto value = number(text);
            if (value) change(editor, field, *value, inLayout);
            done(value.has_value());
        });
    });
}

// Asks for an image below the image folder; accepted when `known` holds for its path.
Command imagePrompt(const char* prompt, const char* field, bool (*known)(const std::string&)) {
    return onSelected([prompt, field, known](CommandDone done, EditorScreen& editor) {
        editor.getParams(prompt, [&editor, done, field, known](const std::string& text) {
            // The stored value is the full path with the folder in front, and the same full path
            // is what the check receives.
            const std::string path = util::debug::debugutil::imageFolder + text;
            const bool ok = known(path);
            // A refused path leaves definition and widget as they were.
            if (ok) change(editor, field, path);
            done(ok);
        });
    });
}

bool indexed(const std::string& path) { return qvlib::display::AutoHD::getInstance().imageExists(path); }

// Looks in the image index first and falls back to a plain file in the resources directory.
// setImage uses this wider check, setIcon the index alone.
bool indexedOrFile(const std::string& path) {
    return indexed(path) || platform::files::Files::getInstance().exists(platform::files::BaseDir::resources, path);
}

// Runs an editor operation that cannot fail.
Command always(void (EditorScreen::*operation)()) {
    // The member function pointer is called on the editor passed at run time, so the table is tied
    // to no particular screen.
    return [operation](CommandDone done, EditorScreen& editor) {
        (editor.*operation)();
        done(true);
    };
}

std::map<std::string, Command> makeTable() {
    // Kept as a named value because it nests a colour record inside the fields of the progress bar
    // preset.
    const Value barColor = {{"barColor", {{"r", 249}, {"g", 249}, {"b", 249}, {"a", 255}}}};
    std::map<std::string, Command> table = {
        {"addLabel", adding({"default_label", 100, 20, {{"txt", "Label"}}, "label"})},
        {"addImage", adding({"default_image", 0, 0, {{"img", "assets/gfx/hud/promotion/rating_guy.jpg"}}, "image"})},
        {"addBackground", adding({"background_image", 0, 0,
                                  {{"img", "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg"}}, "image"})},
        {"addIconButton", adding({"icon_button", 100, 20, Value(), "icon_button"})},
        {"addIconButtonSmall", adding({"small_icon_button", 0, 0, Value(), "icon_button"})},
        {"addImageButton", adding({"image_button", 0, 0, Value(), "image_button"})},
        {"addDefaultButton", adding({"default_button", 0, 0, Value(), "button"})},
        {"addSlice", adding({"default_slice", 100, 20, Value(), "slice"})},
        {"addLargeSlice", adding({"large_slice", 100, 20, Value(), "slice"})},
        {"addProgressBar", adding({"progressbar", 100, 1.75, barColor, "progressbar"})},
        {"addComponent",
         [](CommandDone done, EditorScreen& editor) {
             editor.getParams("component", [&editor, done](const std::string& path) {
                 // The path is looked up before anything is built, so an unknown component fails
                 // without touching the view. The preset's empty type is not used; the entered
                 // path takes its place.
                 const bool known = factory::ComponentRegistry::getInstance().find(path) != nullptr;
                 done(known && add(editor, {"", 0, 0, Value(), "customObject"}, path));
             });
         }},
        {"loadView",
         [](CommandDone done, EditorScreen& editor) {
             editor.getParams("view", [&editor, done](const std::string& path) { done(editor.load(path)); });
         }},
        {"print", always(&EditorScreen::printUIData)},
        {"loa", always(&EditorScreen::printLoaData)},
        {"viewMode", always(&EditorScreen::switchViewmode)},
        {"editMode", always(&EditorScreen::switchEditmode)},
        {"setWidth", numberPrompt("width", "width", true)},
        {"setHeight", numberPrompt("height", "height", true)},
        {"center", onSelected([](CommandDone done, EditorScreen& editor) {
             // Definition and view are both set to zero, since the exports take the place from the
             // view while it exists. The marker needs no rebuild: it lies inside the view and
             // moves with it.
             Value& layout = editor.getSelectedUIData()["layout"];
             layout["x"] = 0;
             layout["y"] = 0;
             if (const auto view = editor.getSelectedUIElem()) view->x = view->y = 0;
             done(true);
         })},
        {"centerAll", always(&EditorScreen::centerAll)},
        {"toBack", onSelected([](CommandDone done, EditorScreen& editor) {
             if (const auto view = editor.getSelectedUIElem()) view->toBack();
             done(true);
         })},
        {"toFront", onSelected([](CommandDone done, EditorScreen& editor) {
             if (const auto view = editor.getSelectedUIElem()) view->toFront();
             done(true);
         })},
        {"setImage", imagePrompt("img", "img", &indexedOrFile)},
        {"setText", onSelected([](CommandDone done, EditorScreen& editor) {
             // Any text is accepted, an empty one too, so the command succeeds once the prompt is
             // answered.
             editor.getParams("text", [&editor, done](const std::string& text) {
                 change(editor, "txt", text);
                 done(true);
             });
         })},
        {"setIcon", imagePrompt("icn", "activeIcn", &indexed)},
        {"setValue", numberPrompt("value", "value", false)},
        {"clear", always(&EditorScreen::clearUiData)},
        {"startComponent", onSelected([](CommandDone done, EditorScreen& editor) {
             editor.enterSelectedUIElem();
             done(true);
         })},
        {"stopComponents", always(&EditorScreen::exitUIElems)},
    };
    return table;
}

}  // namespace

const std::map<std::string, Command>& commandTable() {
    // Built on the first call and shared by later ones; the returned reference stays valid until
    // the program ends.
    static const std::map<std::string, Command> table = makeTable();
    return table;
}

}  // namespace ui::screens::debug::editor_commands
