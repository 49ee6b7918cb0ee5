// The language of the interface: the translations of the layouts' texts, and the font that is tried first.
#pragma once

#include <string>
#include <string_view>

namespace quindle::ui::Strings {

// Takes <resources><string original="English text">translation</string>...</resources>: one entry serves every use
// of a text, in all packages, and texts on screen follow. An empty source means English. A source that cannot be
// read is logged and changes nothing.
bool SetSource(std::string_view xml);
// The text itself when it has no entry.
std::string Translate(std::string_view english);
bool Has(std::string_view english);

// "th" puts the Thai font first; any other name is the game's rounded font. Missing letters come from other fonts.
void SetDefaultFont(std::string_view name);
const std::string& DefaultFont();
// A tag such as "ja" or "zh-tw", which picks the regional shapes of Han characters.
void SetLanguage(std::string_view tag);
const std::string& Language();

// Changes whenever any of the above does.
int Version();

}  // namespace quindle::ui::Strings
