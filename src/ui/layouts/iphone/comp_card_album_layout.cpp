#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// `cardImage` is also the item size of the album's card grid.
Value cardAlbumLayout() {
    return {
        {"cardImage", box(0, 0, 90, 128, "center")},
        {"cardPieceIcon", at(4, -4, "bottomLeft")},
        {"cardPieceText", at(24, -6, "bottomLeft")},
        {"cardsInDeckIcon", at(-4, -4, "bottomRight")},
        {"cardsInDeckText", at(-24, -6, "bottomRight")},
    };
}

}  // namespace ui::layouts::iphone
