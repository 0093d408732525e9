/*
 * Shows a scrollable sheet of sample texts for each given font, to judge by eye which scripts the
 * font can draw. create() builds a hidden white container that owns the component, and update()
 * then fills the list with a heading and all samples per font and inserts its content into that
 * container. show() and hide() only switch the finished view. While filling, the glyphs a font
 * lacks are counted and logged once per font. Removing the container ends the list through a
 * removal hook.
 */
#include "pellux-ui-lib/components/comp_fonttest.h"

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "platform/draw/fonts.h"
#include "qvlib/logging/logger.h"

namespace pellux::components {

namespace {

const Value black = {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 255}};
const Value white = {{"r", 255}, {"g", 255}, {"b", 255}, {"a", 255}};

// The characters from `first` to `last`, each followed by a blank.
std::string sheet(char32_t first, char32_t last) {
    std::string text;
    for (char32_t c = first; c <= last; ++c) {
        // The code point is written as UTF-8 by hand: two bytes below 0x800, otherwise three. The
        // range must therefore stay within 0x80 to 0xFFFF. For 0xE9 the lead byte is 0xC0 | 3 =
        // 0xC3 and the last byte 0x80 | 0x29 = 0xA9.
        if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        text += static_cast<char>(0x80 | (c & 0x3F));
        // The blanks give a line-breaking label places to wrap; none follows the last character.
        if (c != last) text += ' ';
    }
    return text;
}

}  // namespace

const std::array<CompFonttest::Sample, 34>& CompFonttest::samples() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The array size is part of the type: adding a sample means raising 34 here and in the
    // header, and a size left too large would add empty samples.
    static const std::array<Sample, 34> list = {{
        {"loca_test_head_EN", "English"},
        {"loca_test_body_EN", "The quick brown fox jumps over the lazy dog. 0123456789 !?&@#%()"},
        {"loca_test_head_FR", "Français"},
        {"loca_test_body_FR", "Portez ce vieux whisky au juge blond qui fume. Ça, là, où, été, Noël, cœur, « merci » !"},
        {"loca_test_head_DE", "Deutsch"},
        {"loca_test_body_DE", "Victor jagt zwölf Boxkämpfer quer über den großen Sylter Deich. Äpfel, Öl, Übermut."},
        {"loca_test_head_IT", "Italiano"},
        {"loca_test_body_IT", "Quel vituperabile xenofobo zelante assaggia il whisky ed esclama: alleluja! Perché, città, più."},
        {"loca_test_head_ES", "Español"},
        {"loca_test_body_ES", "El veloz murciélago hindú comía feliz cardillo y kiwi. ¿Qué? ¡Sí! Año, niño, pingüino."},
        {"loca_test_head_PT", "Português"},
        {"loca_test_body_PT", "À noite, vovô Kowalsky vê o ímã cair no pé do pinguim queixoso e vovó põe açúcar no chá."},
        {"loca_test_head_TR", "Türkçe"},
        {"loca_test_body_TR_1", "Pijamalı hasta yağız şoföre çabucak güvendi. İstanbul, ılık, Ğ, Ş, Ç, Ö, Ü."},
        {"loca_test_head_RU", "Русский"},
        {"loca_test_body_RU", "Съешь же ещё этих мягких французских булок, да выпей чаю. Ёжик, щука, эхо!"},
        {"loca_test_head_JA", "日本語"},
        {"loca_test_body_JA", "いろはにほへと ちりぬるを わかよたれそ つねならむ。カタカナ、漢字、「かぎかっこ」！"},
        {"loca_test_head_KO", "한국어"},
        {"loca_test_body_KO", "다람쥐 헌 쳇바퀴에 타고파. 키스의 고유조건은 입술끼리 만나야 하고 특별한 기술은 필요치 않다."},
        {"loca_test_head_TH", "ภาษาไทย"},
        {"loca_test_body_TH", "เป็นมนุษย์สุดประเสริฐเลิศคุณค่า กว่าบรรดาฝูงสัตว์เดรัจฉาน ๑๒๓"},
        {"loca_test_head_CH-Sim", "简体中文"},
        {"loca_test_body_CH-Sim", "我能吞下玻璃而不伤身体。天地玄黄，宇宙洪荒。“你好”，世界！"},
        {"loca_test_head_CH-Tra", "繁體中文"},
        {"loca_test_body_CH-Tra", "我能吞下玻璃而不傷身體。天地玄黃，宇宙洪荒。「你好」，世界！"},
        {"loca_test_uni_latin1_1", sheet(0xA1, 0xBF)},
        {"loca_test_uni_latin1_2", sheet(0xC0, 0xFF)},
        {"loca_test_uni_latinA_1", sheet(0x100, 0x13F)},
        {"loca_test_uni_latinA_2", sheet(0x140, 0x17F)},
        {"loca_test_uni_latinB1", sheet(0x180, 0x1BF)},
        {"loca_test_uni_latinB2", sheet(0x1C0, 0x1FF)},
        {"loca_test_uni_latinB3", sheet(0x200, 0x227)},
        {"loca_test_uni_latinB4", sheet(0x228, 0x24F)},
    }};
    return list;
}

std::shared_ptr<CompFonttest> CompFonttest::create() {
    const auto group = widgets::createContainer(parts::options(
        {{"layout", "fonttest.parent"}, {"renderer", "pellux-ui-lib.renderer.rectrenderer"}, {"color", white}}, nullptr));
    if (!group) return nullptr;
    // The page stays out of sight until show() is called, so it can be filled first.
    group->isVisible = false;
    // The group keeps the component alive, so the component lasts as long as its view does, even
    // if the caller drops the returned pointer.
    auto component = group->own(std::make_shared<CompFonttest>());
    component->group_ = group;
    component->list_ = widgets::listview::CreateListView();
    // The list holds the group as its touch area until it ends; removing the group ends it.
    group->addRemovalHook([weak = std::weak_ptr<CompFonttest>(component)] {
        // The hook holds a weak pointer, so it does not prolong the component's life and does
        // nothing once the component is gone.
        if (const auto self = weak.lock()) self->exit();
    });
    return component;
}

void CompFonttest::update(const std::optional<std::vector<std::string>>& fonts) {
    const auto view = group();
    // After the view has gone there is nothing to fill, and the call ends without an error.
    if (!view || !list_) return;
    list_->init({.stayAtPosition = true, .touchGrp = view});
    list_->push_back(nullptr, {.height = topSpace});
    // Without a font list only the top and bottom spaces are pushed, which leaves an empty page.
    for (const auto& font : fonts.value_or(std::vector<std::string>{})) addFont(font);
    list_->push_back(nullptr, {.height = bottomSpace});
    if (const auto content = list_->getGrp()) view->insert(content);
}

// The list stands each entry with its top centre at its holder's origin; the entry's layout gives
// its size and reference point.
void CompFonttest::push(const widgets::WidgetPtr& entry) {
    // An entry that could not be created arrives as null; only the position reset is skipped, and
    // the list is still given it.
    if (entry) entry->x = entry->y = 0;
    list_->push_back(entry);
}

void CompFonttest::addFont(const std::string& font) {
    // The heading passes no font of its own, so the name is not requested in the font under test,
    // which might lack the letters.
    push(widgets::createLabel(parts::options(
        {{"layout", "fonttest.fontName"}, {"txt", font}, {"txtColor", black}, {"fontSize", 14.95}}, group())));
    const std::string file = platform::draw::resolveFontFile(font);
    std::size_t missing = 0;
    for (const Sample& sample : samples()) {
        addSample(sample, font);
        // The counts are summed over the samples, so a glyph that is missing in two of them is
        // counted for both.
        missing += platform::draw::missingGlyphs(file, sample.value);
    }
    list_->push_back(nullptr, {.height = fontSpace});
    // insert reports true only for a name not yet in the set, so filling the page again does not
    // repeat the warning. A font with nothing missing is not recorded, because the first test
    // fails before the insert.
    if (missing > 0 && reported_.insert(font).second)
        qvlib::logging::getLogger("FONTTEST").warn("font " + font + " lacks " + std::to_string(missing) +
                                                   " glyphs of the samples; they show as boxes");
}

void CompFonttest::addSample(const Sample& sample, const std::string& font) {
    const auto element = widgets::createContainer(parts::options(
        {{"layout", "fonttest.elemParent"}, {"renderer", "pellux-ui-lib.renderer.rectrenderer"}, {"color", white}},
        group()));
    if (element) {
        widgets::createLabel(parts::options(
            {{"layout", "fonttest.elemKey"}, {"txt", sample.key}, {"txtColor", black}, {"fontSize", 12.95}}, element));
        // Only the value label gets the tested font; the key label above goes without one.
        widgets::createLabel(parts::options({{"layout", "fonttest.elemValue"},
                                             {"renderer", "pellux-ui-lib.renderer.textfieldlabelrenderer"},
                                             {"txt", sample.value},
                                             {"font", font},
                                             {"txtColor", black},
                                             {"fontSize", 10.45}},
                                            element));
    }
    // The element is pushed once both labels are in it. A container that could not be made has no
    // labels, but its place and the space after it are still pushed.
    push(element);
    list_->push_back(nullptr, {.height = sampleSpace});
}

void CompFonttest::show() {
    if (const auto view = group()) {
        view->isVisible = true;
        view->toFront();
    }
}

void CompFonttest::hide() {
    // The list and its entries stay as they are, so a later show() needs no new update().
    if (const auto view = group()) view->isVisible = false;
}

void CompFonttest::toFront() {
    if (const auto view = group()) view->toFront();
}

void CompFonttest::exit() {
    // Only the list is ended. The group is left alone, because this also runs from the group's own
    // removal.
    if (list_) list_->exit();
}

}  // namespace pellux::components
