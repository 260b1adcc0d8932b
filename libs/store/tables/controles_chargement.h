#pragma once
// The load-time checks that the loaders run on each record they accept (and on the single record
// they create when its file held none). Each takes the slot index in its table and returns true
// when it corrected the record. An empty check accepts the record as it is.
// The program installs its checks here once, before the whole load:
//     ControlesChargement().Camera = CorrigeCamera;
#include <cstdint>
#include <functional>

using ControleEnregistrement = std::function<bool(int32_t index)>;

struct ControlesParametres {
    ControleEnregistrement Enregistreur;
    ControleEnregistrement Camera;
    ControleEnregistrement Plan;
    ControleEnregistrement Transmetteur;
    ControleEnregistrement Alarme;
    ControleEnregistrement Utilisateur;
    ControleEnregistrement Ferie;
    ControleEnregistrement Destinataire;
    ControleEnregistrement Peripherique;
    ControleEnregistrement Monitoring;
    ControleEnregistrement Caisse;
    ControleEnregistrement Plaque;
    ControleEnregistrement Acces;
    ControleEnregistrement Mesure;
    ControleEnregistrement RecoFace;
    ControleEnregistrement Telecommande;
};

ControlesParametres& ControlesChargement();
