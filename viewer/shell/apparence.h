#pragma once
// The viewer's look: the values of "visualisateur.lck" in DONNEES (colours as Windows colour
// values 0x00BBGGRR), with the defaults the main window sets before it first reads the file.
#include <cstdint>
#include <filesystem>
#include <string>

struct Apparence {
    int32_t CouleurTitres = 0x482400;
    int32_t CouleurFond = 0x333333;
    std::string NomApplication = "quelvoZR8";
    std::string FichierLogo;
    int32_t CouleurBandeau = 0x482400;
    int32_t CouleurAlarme = 0x0000FF;
    int32_t CouleurBoutonDe = 0x482400;
    int32_t CouleurBoutonA = 0x482400;
    int32_t CouleurSurvolDe = 0xD77800;
    int32_t CouleurSurvolA = 0xD77800;
    int32_t CouleurZozivezo = 0xFFF2E8;
    int32_t CouleurZozivezoGroupes = 0x333333;
    int32_t TaillePolice = 10;
    int32_t AugmentationBandeauMagneto = 0;
    int32_t MontrerCameraSelectionnee = 0;
    int32_t CouleurPolice = 0xFFFFFF;
    std::string NomPolice = "Tahoma";
    int32_t CouleurPoliceZozivezo = 0xFFFFFF;
    int32_t ColonneLangue = 0;
};

Apparence& LookVisu();

// Lines 1 to 10 and 12 to 19 of "visualisateur.lck" of `donnees` over `look` (numbers read
// as decimal, texts cut to 100 characters); lines the file lacks keep their value.
void LitFichierApparence(const std::filesystem::path& donnees, Apparence& look);
