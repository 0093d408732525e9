// How the desktop shows the native text fields: over the whole display, each field its box
// (white unless it has no background), its text in its colour and size on one line, scrolled
// so that the caret stays inside the box, the selection behind the text and, in the focused
// field, the caret. A text box shows its lines from the top; its caret goes after the last one.
#pragma once

#include <cstddef>

#include "platform/draw/backend.h"
#include "platform/native/textfield.h"

namespace platform::native {

// Draws every field on screen; `contentToPixels` is the stage's map.
void drawTextFields(draw::Backend& backend, const draw::Affine& contentToPixels);

// The character boundary of the field's text nearest to the content x, as shown on its line.
std::size_t offsetAt(const TextField& field, double contentX);

// A touch that begins at the content point: on a field without the focus it gives the field
// the focus (which selects the whole text), on the focused one it puts the caret there. True
// when a field took the touch.
bool touchTextField(double x, double y);

}  // namespace platform::native
