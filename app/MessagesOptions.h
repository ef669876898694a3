#pragma once
// What the home window tells the user of a settings file it could not take:
// the user's own at start-up, or the copy on the floppy at import. A "\r"
// breaks the line, as in every warning box.
#include <cstdint>
#include <string>

enum class TEtatFichier : uint8_t;

// Empty when the file was read, or was not there.
std::string MessageOptionsLocales(TEtatFichier etat, const std::string& chemin);
// Empty when the copy was read whole.
std::string MessageImport(TEtatFichier etat);
