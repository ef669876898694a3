#pragma once
// Text-line resources: long texts stored as lines in the Western code page,
// each ended by CR LF, the list closed by a line "FIN".
#include <string>
#include <string_view>
#include <vector>

// Longest line kept; the characters beyond are dropped.
inline constexpr std::size_t LongueurLigneMax = 255;

// The lines before "FIN" (exact, case-sensitive), decoded to UTF-8. A text
// without "FIN" ends at its last byte; a last line without CR LF still counts.
std::vector<std::string> LitLignes(std::string_view octets);

// Windows-1252 to UTF-8 (the five undefined codes map to U+FFFD).
std::string Cp1252VersUtf8(std::string_view octets);
