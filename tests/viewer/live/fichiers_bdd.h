#pragma once
// Parameter records for the camera-database tests, built byte by byte at the offsets the
// recorder and the settings program lay them out, and the folders that hold them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/octets_enregistrement.h"

namespace zr8::test {

struct Camera {
    int32_t Id = 1;
    std::string Libelle = "CAM";
    bool Active = true;
    int32_t Codec = 2;
    std::string Adresse = "127.0.0.9";
    int32_t Famille = 0; // installation-wide id
    std::vector<std::string> Presets; // names 1.. (empty strings allowed)
};
std::string RecordCamera(const Camera& c);

struct Enregistreur {
    int32_t Id = 1;
    std::string Adresse = "127.0.0.1";
    std::string Libelle = "ZR8";
    int32_t Port = 6000;
    std::vector<int32_t> Voies; // camera id per channel
};
std::string RecordEnregistreur(const Enregistreur& e);

// One rights row: camera id, live, playback, PTZ, sound.
struct Droit {
    int32_t Camera;
    bool Live, Lecture, Ptz = true, Son = true;
};
std::string RecordUtilisateur(const std::vector<Droit>& droits);

struct Volet {
    int32_t Enregistreur = 0, Camera = 0, Plan = 0;
    std::string LibelleEnregistreur; // multi-site screens
};
struct Ecran {
    std::string Libelle;
    int32_t Mosaique = 5;
    bool HorsCycle = false;
    std::vector<Volet> Volets;
};
// The single-recorder monitoring record (id 1) and the multi-site screen record.
std::string RecordMonitoring(const std::vector<Ecran>& ecrans);
std::string RecordEcranMultiSite(const Ecran& e);

struct Icone {
    int32_t X = 10, Y = 20, Id = 0, Numero = 0;
    std::string Libelle;
};
struct Bouton {
    uint8_t Genre = 1, Preset = 0;
    int32_t Cible = 0;
    std::string Texte = "B";
};
struct Plan {
    int32_t Id = 1;
    std::string Libelle = "PLAN";
    std::string Image = "plan.jpg";
    std::vector<Icone> Cameras, Sorties, Entrees;
    std::vector<Bouton> Boutons;
};
std::string RecordPlan(const Plan& p);
std::string RecordPlanMultiSite(const Plan& p);

std::string RecordPeripherique(int32_t id, const std::string& libelle, int32_t type, const std::string& nom,
                               int32_t cleCamera);
// A cash register (model 0 POS, 1 OMC) or a point (access, measure, face) listing cameras.
std::string RecordCaisse(const std::string& libelle, int32_t code, int32_t modele, const std::vector<int32_t>& cameras,
                         int32_t compte = -1);
std::string RecordPoint(const std::string& libelle, const std::vector<int32_t>& cameras);

// Writes the records one after the other.
void EcritRecords(const std::filesystem::path& fichier, const std::vector<std::string>& records);

} // namespace zr8::test
