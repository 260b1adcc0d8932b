/*
 * Names the analysis pictures, writes them as BMP files and keeps one motion snapshot per capture.
 * EcritImageBmp puts the header into the caller's buffer, then hands the bytes to RemplaceFichier.
 * InstantaneCapture remembers its last path, so that a new label or its destruction removes that
 * file.
 */
#include "zozivezo/analysis/fichiers_analyse.h"

#include <cstdio>
#include <string>

#include "libs/codec/entete_bmp.h"
#include "platform/folders.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "libs/store/fichier_atomique.h"

namespace {
constexpr std::size_t LongueurNomInstantane = 30;
}

std::optional<std::filesystem::path> FichierInstantane(const std::filesystem::path& dossier,
                                                       std::string_view libelle)
{
    const std::string nom = "__" + std::string(libelle.substr(0, LongueurNomInstantane));
    const auto fichier = zr8::fileNameFromLabel(nom, ".bmp");
    if (!fichier)
        return std::nullopt;
    return zr8::entryOnDisk(dossier, *fichier);
}

std::filesystem::path FichierImageObjets(const std::filesystem::path& repDonnees, int32_t indexCamera)
{
    char nom[24];
    // Slot 0 gives "001.bmp", slot 11 "012.bmp".
    std::snprintf(nom, sizeof nom, "%.03d.bmp", indexCamera + 1);
    return repDonnees / nom;
}

bool EcritImageBmp(const std::filesystem::path& fichier, uint8_t* image, int32_t longueur, int32_t h, int32_t w)
{
    if (!image || longueur < TailleEnteteBmp)
        return false;
    // The header overwrites the start of the caller's buffer, which stays changed even when the
    // write fails.
    EcritEnteteBmp(image, h, w);
    try {
        return RemplaceFichier(fichier, std::string(reinterpret_cast<const char*>(image), std::size_t(longueur)));
    } catch (...) {
        return false;
    }
}

InstantaneCapture::~InstantaneCapture() { efface(); }

bool InstantaneCapture::Ecrit(std::string_view libelle, uint8_t* image, int32_t longueur, int32_t h, int32_t w)
{
    const auto dossier = zr8::workFolder();
    const auto fichier = dossier ? FichierInstantane(*dossier, libelle) : std::nullopt;
    // A label that makes no file name gives nullopt, which differs from any path, so the old
    // snapshot goes then too.
    if (fichier != fichier_)
        efface();
    if (!fichier)
        return false;
    // Stored before the write, so that efface also covers a failed one.
    fichier_ = *fichier;
    return EcritImageBmp(fichier_, image, longueur, h, w);
}

void InstantaneCapture::efface()
{
    if (fichier_.empty())
        return;
    std::error_code ignore;
    std::filesystem::remove(fichier_, ignore);
    fichier_.clear();
}
