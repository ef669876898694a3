/*
 * Turns the state found when reading a settings file into the text of a warning, or into an empty
 * string when there is nothing to say, which the home window tests before opening a box.
 */
#include "app/MessagesOptions.h"

#include "platform/IniFile.h"

namespace {
// Ends each start-up message; the import messages leave it out.
constexpr const char* Suite = "\rKinovex démarre avec les options par défaut\r"
                              "et n'écrira rien dans ce fichier.\r";
}

std::string MessageOptionsLocales(TEtatFichier etat, const std::string& chemin)
{
    switch (etat) {
    case TEtatFichier::Illisible:
        return "Le fichier d'options\r" + chemin + "\rne peut pas être lu." + Suite;
    case TEtatFichier::TropGrand:
        return "Le fichier d'options\r" + chemin + "\rest trop grand pour être celui de Kinovex." + Suite;
    case TEtatFichier::Etranger:
        return "Le fichier d'options\r" + chemin + "\rest un lien posé par un autre compte :\rKinovex ne le suit pas." +
               Suite;
    // A plain link passes silently here, whereas MessageImport refuses it.
    case TEtatFichier::Absent:
    case TEtatFichier::Lu:
    case TEtatFichier::Lien:
        break;
    }
    return {};
}

std::string MessageImport(TEtatFichier etat)
{
    switch (etat) {
    case TEtatFichier::Absent:
        return "La disquette ne contient pas\rde fichier Kinovex.ini\r";
    // On the floppy both kinds of link get the same answer, whoever made them.
    case TEtatFichier::Lien:
    case TEtatFichier::Etranger:
        return "Le fichier Kinovex.ini de la disquette\rest un lien : il n'est pas lu.\r";
    case TEtatFichier::Illisible:
        return "Le fichier Kinovex.ini de la disquette\rne peut pas être lu.\r";
    case TEtatFichier::TropGrand:
        return "Le fichier Kinovex.ini de la disquette\rest trop grand pour être un fichier d'options.\r";
    case TEtatFichier::Lu:
        break;
    }
    return {};
}
