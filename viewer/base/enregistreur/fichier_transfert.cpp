/*
 * Owns one temporary file through a path and a descriptor. Cree sets both, Ferme drops only the
 * descriptor, and libere closes the file and deletes it. Writing belongs between Cree and Ferme;
 * Garde empties the path so that the destructor has nothing to delete.
 */
#include "viewer/base/enregistreur/fichier_transfert.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/fichier_octets.h"
#include "platform/folders.h"

namespace {

// mkostemps has to be told how many characters follow the XXXXXX.
constexpr int LongueurSuffixe = 4; // ".tmp"

} // namespace

FichierTransfert::~FichierTransfert() { libere(); }

FichierTransfert::FichierTransfert(FichierTransfert&& autre) noexcept
    : chemin_(std::move(autre.chemin_)), fd_(autre.fd_)
{
    // The source must forget the file, or its destructor would delete the one now owned here.
    autre.chemin_.clear();
    autre.fd_ = -1;
}

FichierTransfert& FichierTransfert::operator=(FichierTransfert&& autre) noexcept
{
    // Without this test a self-move would delete the file it is meant to keep.
    if (this != &autre) {
        libere();
        chemin_ = std::move(autre.chemin_);
        fd_ = autre.fd_;
        autre.chemin_.clear();
        autre.fd_ = -1;
    }
    return *this;
}

bool FichierTransfert::Cree(std::string_view famille, int voie, std::string* erreur)
{
    return Cree(std::string(famille) + "_" + std::to_string(voie), erreur);
}

bool FichierTransfert::Cree(std::string_view prefixe, std::string* erreur)
{
    libere();
    const auto dossier = zr8::workFolder(erreur);
    if (!dossier)
        return false;
    std::string modele = (*dossier / (std::string(prefixe) + "-XXXXXX.tmp")).string();
    // Replaces the XXXXXX inside modele itself, so modele holds the real name afterwards.
    fd_ = ::mkostemps(modele.data(), LongueurSuffixe, O_CLOEXEC);
    if (fd_ < 0) {
        if (erreur)
            *erreur = std::strerror(errno);
        return false;
    }
    chemin_ = modele;
    return true;
}

bool FichierTransfert::Ecrit(std::string_view octets) { return zr8::writeAll(fd_, octets); }

void FichierTransfert::Ferme()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::filesystem::path FichierTransfert::Garde()
{
    Ferme();
    std::filesystem::path garde = std::move(chemin_);
    chemin_.clear();
    return garde;
}

void FichierTransfert::libere()
{
    Ferme();
    if (!chemin_.empty()) {
        // With an error code a failed removal does not throw, which would end the program inside
        // the destructor or the noexcept move.
        std::error_code ignore;
        std::filesystem::remove(chemin_, ignore);
    }
    chemin_.clear();
}
