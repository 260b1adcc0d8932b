#pragma once
// One file of the recorder's configuration fetched into a local folder: a size query, the
// transfer of that many bytes, then the local copy replaced in one rename. Used by the site
// data download dialogs.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "viewer/base/enregistreur/transfert_magneto.h"

// The recorder asked and how the download shows its progress.
struct LienTelechargement {
    std::string hote;
    int32_t port = 0;
    ReglagesTransfert reglages;
    std::function<void()> avance; // one progress step per file
    // Hosted camera list only: the log-on typed, sent in clear as the recorder expects.
    std::string login, motDePasse;
};

enum class IssueFichier {
    Rapatrie, // the local copy holds the recorder's file
    Absent,   // the recorder has no such file: the local copy was removed
    Echec,    // no answer or no room: the local copy is as it was
    // Hosted files (kind 12) only: the recorder answered the size query but refused the file
    // (the log-on refused, or nothing of it granted); the local copy is as it was.
    Refuse,
};

// The size the recorder announces for `chemin` (the third int32 of its answer); nothing when
// the query got no answer.
std::optional<int32_t> TailleFichierDistant(const LienTelechargement& lien, const std::string& chemin);

// Fetches `chemin` into `fichier` (a work file of its own): Rapatrie, Absent (size below 1),
// Echec or (kind 12) Refuse. One progress step either way.
IssueFichier RecoitFichier(const LienTelechargement& lien, const std::string& chemin, int genre, FichierTransfert& fichier);

// Fetches `chemin` into `destination` (its folder made when missing). `genre` is the transfer
// kind of the file itself: TransfertLongueur, or TransfertHeberge for the hosted camera list.
// "plaques_v1.dat" is replaced under its lock file, as its other writers do.
IssueFichier RapatrieFichier(const LienTelechargement& lien, const std::string& chemin,
                             const std::filesystem::path& destination, int genre = TransfertLongueur);
