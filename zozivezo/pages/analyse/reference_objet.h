#pragma once
// The objects page's reference picture files: "<label>.ref", which the analysis writes and
// reads, and "<label>.bak", the kept picture while a new one is neither saved nor cancelled.
#include <filesystem>
#include <optional>
#include <string_view>

struct FichiersReferenceObjet {
    std::filesystem::path Reference;
    std::filesystem::path Sauvegarde;
};

// The two files of a camera label (its first 20 characters) in the data folder; nullopt for a
// label that makes no file name.
std::optional<FichiersReferenceObjet> FichiersReferenceDe(const std::filesystem::path& repDonnees,
                                                          std::string_view libelle);

// Before a new picture is taken: without a backup yet, the reference is copied to it; in every
// case the reference file is removed, so that the page waits for the analysis's new one.
// Throws std::filesystem::filesystem_error when the copy fails (nothing is removed then).
void SauvegardeReference(const FichiersReferenceObjet& f);

// Puts the backup back over the reference and removes it; false, and the files as they were,
// when there is no backup or the copy fails.
bool RestaureReference(const FichiersReferenceObjet& f);

// Removes the backup: the reference picture is now the kept one.
void OublieSauvegarde(const FichiersReferenceObjet& f);
