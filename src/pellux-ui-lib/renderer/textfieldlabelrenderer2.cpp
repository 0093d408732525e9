/*
 * Draws a label as separate line objects, rebuilt from scratch whenever a call carries one of the
 * redraw fields. update passes such a call to redraw, which clears the old objects, checks the box
 * and lets drawText fetch the broken lines and font size from the fit cache and place them. Values
 * come from the call first and the creation options second. Placement, offset, rotation and
 * visibility are applied on every update, redraw or not.
 */
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"

#include "pellux-ui-lib/common/textfit.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"

namespace pellux::renderer {

const TextfieldLabelRenderer2 textfieldlabelrenderer2;

namespace {

constexpr const char* boxError = "textfieldlabelrenderer2: textfield width and height must be values greater than 0!";
// One of these in a call triggers a redraw. `shadowColor`, `shadowOffset` and `noLineBreaks` are
// read during a redraw but do not start one by themselves.
constexpr const char* redrawFields[] = {
    "txt",         "font",    "fontSize", "txtColor", "txtAlignHorizontal", "txtAlignVertical",
    "lineSpacing", "fitText", "fitStep",  "debugRect"};

// The options of one redraw: the call's value of a field, else the creation's.
class Effective {
public:
    // Holds references only, so both option sets must outlive the object; redraw keeps it on the
    // stack for a single pass.
    Effective(const WidgetOptions& call, const WidgetOptions& creation) : call_(call), creation_(creation) {}
    // The null value is static so that the returned reference stays valid when neither side has
    // the field. A call's value is not stored here: a redraw without that field goes back to the
    // creation's value.
    const Value& operator[](const char* field) const {
        static const Value none;
        if (call_.has(field)) return call_.data[field];
        if (creation_.has(field)) return creation_.data[field];
        return none;
    }
    bool has(const char* field) const { return call_.has(field) || creation_.has(field); }
    std::optional<double> number(const char* field) const {
        return (*this)[field].is_number() ? std::optional((*this)[field].get<double>()) : std::nullopt;
    }
    std::optional<std::string> string(const char* field) const {
        return (*this)[field].is_string() ? std::optional((*this)[field].get<std::string>()) : std::nullopt;
    }

private:
    const WidgetOptions& call_;
    const WidgetOptions& creation_;
};

// Missing channels count as 0 and a missing alpha as 255, so a colour with only r = 255 gives
// opaque red.
void setColor(platform::display::DisplayObject& text, const Value& color) {
    qvlib::display::setTextColor(text, numberField(color, "r").value_or(0), numberField(color, "g").value_or(0),
                                 numberField(color, "b").value_or(0), numberField(color, "a").value_or(255));
}

// A value that is neither string nor number gives an empty text.
std::string textOf(const Value& txt) {
    if (txt.is_string()) return txt.get<std::string>();
    if (txt.is_number()) return qvlib::logging::textForm(txt);
    return "";
}

// A step of 0 or below is logged and replaced by 1, so the fit request carries a positive step.
double fitStepOf(const Effective& options) {
    const double step = options.number("fitStep").value_or(1);
    if (step > 0) return step;
    qvlib::logging::log().err("textfieldlabelrenderer2: fitStep must be above 0, using 1; given", step);
    return 1;
}

void clearText(Widget& widget) {
    widget.renderer.removeList("txtFields");
    widget.renderer.removePart("dbgRect");
}

// Lays out and inserts the lines (each after its shadow copy) of one redraw.
void drawText(Widget& widget, const Effective& options, const common::TextBox& box) {
    common::FitRequest request;
    request.text = textOf(options["txt"]);
    request.box = box;
    request.font = options.string("font");
    request.fontSize = options.number("fontSize");
    request.lineSpacing = options.number("lineSpacing");
    request.fitText = options.has("fitText");
    // The step is checked only when fitting is asked for; otherwise a bad `fitStep` is neither
    // used nor logged.
    request.fitStep = request.fitText ? fitStepOf(options) : 1;
    request.noLineBreaks = options["noLineBreaks"] == Value(true);
    const common::FitResult fitted = common::TextFitCache::getInstance().fit(request);

    const std::string font = request.font.value_or("");
    const double spacing = request.lineSpacing.value_or(0);
    const std::string horizontal = options.string("txtAlignHorizontal").value_or("left");
    const std::string vertical = options.string("txtAlignVertical").value_or("top");
    const Value& shadowColor = options["shadowColor"];
    const Value& offset = options["shadowOffset"];
    const double shadowX = numberField(offset, "x").value_or(0.5);
    const double shadowY = numberField(offset, "y").value_or(0.5);

    struct Placed {
        std::shared_ptr<platform::display::Text> text;
        double left, top;
    };
    // Lines wait here with tops counted from 0, because vertical alignment needs the height of the
    // whole block, known only after the last line.
    std::vector<Placed> placed;
    double y = 0;
    double blockHeight = 0;
    const auto make = [&](const std::string& line, const Value& color, const common::TextExtent& extent, double left,
                          double top) {
        platform::display::TextOptions textOptions;
        textOptions.text = line;
        textOptions.font = font;
        textOptions.fontSize = fitted.fontSize;
        auto text = platform::display::newText(nullptr, textOptions);
        setColor(*text, color);
        // Text objects are positioned by their centre, hence half the extent is added to the left
        // and top edges.
        placed.push_back({text, left + extent.width / 2, top + extent.height / 2});
    };
    for (const auto& line : fitted.lines) {
        const common::TextExtent extent = common::textMetrics().measure(line, font, fitted.fontSize);
        // A line that would cross the lower edge is dropped together with all lines after it. In a
        // box 50 high, lines of 20 with spacing 5 start at 0 and 25; a third would end at 70 and
        // is left out.
        if (y + extent.height > box.height) break;
        double left = 0;
        if (horizontal == "center")
            left = (box.width - extent.width) / 2;
        else if (horizontal == "right")
            left = box.width - extent.width;
        // Shifts from the box's left edge to its middle, the widget's origin. In a box of 200 a
        // right-aligned line of 80 gets 120, then 20, and so ends at the right edge, 100.
        left -= box.width / 2;
        // The shadow is made first so that it is inserted first and lies beneath its line.
        if (shadowColor.is_object()) make(line, shadowColor, extent, left + shadowX, y + shadowY);
        make(line, options["txtColor"], extent, left, y);
        // Measured before the spacing is added, so none trails the last line: two lines of 20 with
        // spacing 5 make a block of 45, not 50.
        blockHeight = y + extent.height;
        y += extent.height + spacing;
    }

    // A block of 45 in a box of 100 starts at -50 for "top", -22.5 for "center" and 5 for
    // "bottom".
    double top = -box.height / 2;
    if (vertical == "center")
        top += (box.height - blockHeight) / 2;
    else if (vertical == "bottom")
        top += box.height - blockHeight;
    auto& fields = widget.renderer.lists["txtFields"];
    for (auto& [text, centreX, centreY] : placed) {
        text->x = centreX;
        text->y = centreY + top;
        widget.insert(text);
        fields.push_back(text);
    }
}

void redraw(Widget& widget, const WidgetOptions& call) {
    const common::TextBox box{numberField(widget.layoutData, "width").value_or(0),
                              numberField(widget.layoutData, "height").value_or(0)};
    // Comes before the size check, so a redraw that throws leaves the widget without its old
    // lines.
    clearText(widget);
    if (!(box.width > 0 && box.height > 0)) throw widgets::WidgetError(boxError);
    const Effective options(call, *widget.initOptions);
    // Created ahead of the lines, so the rectangle lies behind them.
    if (options.has("debugRect")) {
        auto rect = platform::display::newRect(&widget, -box.width / 2, -box.height / 2, box.width, box.height);
        qvlib::display::setFillColor(*rect, 255, 0, 0, 100);
        widget.renderer.parts["dbgRect"] = rect;
    }
    drawText(widget, options, box);
}

}  // namespace

void TextfieldLabelRenderer2::init(Widget& widget, WidgetOptions& options) const {
    widget.layoutData = readLayout(options, false);
    const Value* layoutData = &widget.layoutData;
    widget.widthFunction = [layoutData] { return numberField(*layoutData, "width"); };
    widget.heightFunction = [layoutData] { return numberField(*layoutData, "height"); };
    widget.renderer = {};
    update(widget, options);
}

void TextfieldLabelRenderer2::update(Widget& widget, const WidgetOptions& call) const {
    // One matching field is enough, since redraw reads all the values it needs itself; the break
    // avoids drawing twice.
    for (const char* field : redrawFields) {
        if (!call.has(field)) continue;
        redraw(widget, call);
        break;
    }
    placeWidget(widget, call, false);
    applyIterationOffset(widget, call);
    if (const auto rotation = numberField(widget.layoutData, "rotation")) widget.rotation = *rotation;
    applyVisibility(widget, call);
}

}  // namespace pellux::renderer
