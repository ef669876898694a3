#pragma once
// The one way the program writes a file: the settings, the export to a
// medium, a picture, a table, a graph, a PDF. A new file beside the target,
// written unbuffered and checked at every step, synced, then renamed over the
// target's name: a failure, a crash or a SIGKILL at any moment leaves the old
// file whole, or the new one. A symbolic link at the name is replaced, never
// followed, unless the writer asks for it (the user's own link at the
// settings file). Anything else at the name (a FIFO, a folder, a device) is
// refused before anything opens it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Which symbolic link at the file's name is followed.
enum class TLiens : uint8_t {
    Suivis,          // any
    DuProprietaire,  // only one this user owns: in a folder others may write, a
                     // link of theirs could aim the save at any file of the user's
    Jamais,          // none: a link is not read, and a save replaces the link itself
};

// Why a write was refused, as the user is told.
enum class TRaison : uint8_t {
    DisquePlein,          // « le disque est plein »
    DossierLectureSeule,  // « le dossier est en lecture seule »
    Interdit,             // « vous n'avez pas le droit d'écrire ici »
    PasUnFichier,         // « ce nom n'est pas un fichier ordinaire »
    DossierAbsent,        // « le dossier n'existe pas »
    FichierLectureSeule,  // « le fichier est en lecture seule »
    Illisible,            // « le fichier présent n'a pas pu être lu » (its lines would be lost)
    LienEtranger,         // « ce nom est un lien d'un autre compte »
    Incomplet,            // « le fichier n'a pas pu être composé » (the writer gave up)
    Systeme,              // « erreur du système (EIO) » and the like
};

// The reason in words, without a capital or a full stop; `erreur` is the
// system's error number, named for Systeme.
std::string TexteRaison(TRaison raison, int erreur = 0);

// The reason a system error number stands for, in the folder `dossier`.
TRaison RaisonDe(int erreur, const std::string& dossier);

// A write refused: "Ne peut écrire dans <file> :\r<reason>."
class EEcriture : public std::runtime_error {
public:
    EEcriture(const std::string& fichier, TRaison raison, int erreur = 0);
    const std::string& Fichier() const { return fichier_; }
    TRaison Raison() const { return raison_; }

private:
    std::string fichier_;
    TRaison raison_;
};

// What stands at a name a save would take, as the save dialog tells it.
enum class TNature : uint8_t { Rien, Fichier, Lien, Autre };
TNature NatureDe(const std::string& chemin);

struct TOptionsEcriture {
    TLiens liens = TLiens::Jamais;
    // In a folder the user cannot write, a writable file is rewritten in place:
    // the one save that a crash can leave half-done (the settings file's).
    bool surPlace = false;
};

// One save of one file. The constructor checks the name, removes the
// leftovers of killed saves into that folder and opens the new file; Ecrit
// adds bytes; Termine puts the file in place. A save not ended by Termine
// (an exception, a writer giving up) leaves the old file and no new one.
// Everything that fails throws EEcriture.
class TEcriture {
public:
    explicit TEcriture(std::string chemin, TOptionsEcriture options = {});
    ~TEcriture();
    TEcriture(const TEcriture&) = delete;
    TEcriture& operator=(const TEcriture&) = delete;

    void Ecrit(const void* octets, std::size_t taille);
    void Ecrit(std::string_view octets) { Ecrit(octets.data(), octets.size()); }
    void Termine();

    const std::string& Chemin() const { return chemin_; }  // as the caller named it

private:
    [[noreturn]] void Echoue(TRaison raison, int erreur = 0);

    std::string chemin_;
    std::string cible_;       // the name replaced: through a link followed, its target
    std::string temporaire_;  // empty when the file is rewritten in place
    int fd_ = -1;
};

// A whole file at once.
void EcritOctets(const std::string& chemin, std::string_view octets, TOptionsEcriture options = {});

// Removes what saves of the file at `chemin` left behind when their process died
// between the temporary file and its rename (a crash, a SIGKILL, a power cut):
// only names of the writer's own form, ".<name>.<pid>-<n>.tmp", in the folder of
// the file the save replaces; only plain files of this user; only when the process
// they name no longer runs (or is this one, which is not saving while it calls this).
// Anything else stays; a link is followed as `liens` says. Gives the number removed.
int RetireTemporairesOrphelins(const std::string& chemin, TLiens liens = TLiens::Suivis);
