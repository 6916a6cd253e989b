// E-mail addresses, URLs and paths as they stand in running text (jan@example.nl,
// https://www.debian.org/doc/, /usr/share/doc, ~/.config, C:\Windows): found by their shape, so
// that they are read part by part, every sign named, and not as words and sentence ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vocanto {

enum class AddressKind : uint8_t { None, Email, Url, Path };

// A longer run is no address (it is read as the text it is).
constexpr size_t MaxAddressLength = 200;

// The address that starts `text`, and its length without the punctuation after it (the dot
// that ends the sentence); None when it starts none. The caller makes sure it starts where a
// word may start, not inside one.
AddressKind FindAddress(std::string_view text, size_t &length);

} // namespace vocanto
