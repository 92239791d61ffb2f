// Windows-1252, the character set of every text in the store, the data file and the host buffer,
// and its conversion to and from UTF-8 (source literals, terminals, toolkits).
#pragma once

#include <string>
#include <string_view>

// UTF-8 to Windows-1252. A character that Windows-1252 cannot hold becomes "?"; malformed UTF-8
// bytes are taken as Windows-1252 bytes themselves.
std::string Cp1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five byte values that Windows-1252 leaves undefined are mapped to
// the control characters of the same number, so that no byte is lost.
std::string Utf8(std::string_view cp1252);
