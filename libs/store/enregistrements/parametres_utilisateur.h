#pragma once
// User record of "utilisateurs_v1.dat".
#include "libs/store/enregistrements/liste.h"

struct ParametresUtilisateur : zr8::Enregistrement<7873> {
    // A camera-rights row: the camera id (0 = free row), then four right flags, one byte each.
    static constexpr std::size_t DecalageDroits = 4, NbDroitsLigne = 4;

    ZR8_ENTIER(Id, 4)
    ZR8_TEXTE(Login, 8, 22) // up to 21 characters
    // 21 bytes, scrambled unless MotDePasseBrouille is 0 (older files); never a C string.
    ZR8_BLOC(MotDePasse, 39, 21)
    ZR8_OCTET(DroitQuitter, 70)
    ZR8_OCTET(DroitAdministrer, 71) // needed to log on to the settings program
    ZR8_OCTET(DroitInterfaceWeb, 72)
    ZR8_LISTE(DroitsCameras, 73, 28, 100, 0) // no count
    ZR8_OCTET(MontrerAlarmes, 2873)
    ZR8_OCTET(MasquerCommandes, 2874)
    ZR8_OCTET(VerrouillerMosaiques, 2875) // only the predefined screens in monitoring
    ZR8_OCTET(Historique, 2876)
    ZR8_OCTET(MotDePasseBrouille, 2877)
    ZR8_OCTET(LoginAutomatique, 2882)
    ZR8_OCTET(MultiSites, 2883)
    ZR8_OCTET(GestionPlanning, 2884) // the weekly access schedule is in use
    ZR8_BLOC(Planning, 2885, 672)    // 7 days x 96 quarter-hours, 1 = the user may work
    ZR8_OCTET(AdministrerPlaques, 3557)
};
ZR8_TAILLE_ENREGISTREMENT(ParametresUtilisateur, 7873);
