// Writes the small captions of a contact sheet.
#pragma once

#include "engine/render/image.h"

namespace quindle::view {

// One line of white on a dark strip along the bottom of the picture. Without any font, only the strip.
void WriteCaption(Image& picture, std::string_view text);

}  // namespace quindle::view
