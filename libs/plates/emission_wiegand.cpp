/*
 * Sends a number to the Wiegand address and port set on a camera and returns one line of text for
 * the outcome, success or failure. The address, then the port, are checked before anything is
 * sent, and the first failure decides the message.
 */
#include "libs/plates/emission_wiegand.h"

#include <optional>

#include "libs/store/wiegand.h"
#include "platform/cp1252.h"

namespace {

constexpr std::size_t LongueurLibelle = 20;
constexpr uint32_t ValeursSur16Bits = 65536;

std::string nonEmis(const std::string& debut, const std::string& raison)
{
    return debut + zr8::ansi("non émis, ") + raison + zr8::ansi(" (page « Lecture de Plaque » de la caméra)");
}

} // namespace

std::string EmetWiegandCamera(const ParametresCamera& camera, uint32_t numero)
{
    const std::string debut = camera.Libelle().substr(0, LongueurLibelle) + ": ";
    const std::string adresse = camera.AdresseWiegand();
    const int32_t port = camera.PortWiegand();
    const std::optional<std::string> cible = AdresseCibleWiegand(adresse);
    if (!cible)
        return nonEmis(debut, adresse.empty() ? zr8::ansi("adresse Wiegand vide")
                                              : zr8::ansi("adresse Wiegand « ") + adresse + zr8::ansi(" » invalide"));
    if (port <= 0 || port > 65535)
        return nonEmis(debut, "port Wiegand " + std::to_string(port) + zr8::ansi(" hors de 1 à 65535"));
    if (!EmetWiegand(*cible, port, numero))
        return debut + zr8::ansi("non émis, le système refuse l'envoi");
    // UDP acknowledges nothing, so this line means that EmetWiegand returned true, not that the
    // number arrived.
    std::string ligne = debut + zr8::ansi("émis, numéro ") + std::to_string(numero);
    // For example, 70000 is followed by its low 16 bits, 4464.
    if (numero >= ValeursSur16Bits)
        ligne += " (" + std::to_string(numero % ValeursSur16Bits) + " sur 16 bits)";
    ligne += " vers " + *cible + ":" + std::to_string(port) + " (UDP)";
    // The setting does not stop this send; it only adds a note to the line.
    if (camera.WiegandPlaques() == 0)
        ligne += zr8::ansi(" ; case « Wiegand » décochée : ses plaques lues ne sont pas émises");
    return ligne;
}

std::string TexteAucuneCameraWiegand() { return zr8::ansi("Aucune caméra dans la liste : rien n'est émis"); }
