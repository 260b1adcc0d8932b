/*
 * Turns the successive reads of one reply into the bytes to write and decides when that reply is
 * over. Recoit joins each read to the bytes held back before it, cuts off the end marker and
 * passes the rest to accepte, which takes out an announced length and counts the data. Termine
 * must be called once reading stops, or bytes still held back are lost; calling it again adds
 * nothing.
 */
#include "viewer/base/enregistreur/reception_transfert.h"

#include <algorithm>

#include "libs/recordings/fin_transfert.h"
#include "libs/store/enregistrements/octets.h"

namespace {

constexpr std::size_t TailleLongueurAnnoncee = 4;

} // namespace

ReceptionTransfert::ReceptionTransfert(int genre, int64_t longueurAttendue)
    : regle_(RegleFin(genre)), attendue_(longueurAttendue)
{
}

void ReceptionTransfert::Recoit(std::string_view morceau, std::string& aEcrire)
{
    if (finie_)
        return;
    std::string donnees = std::move(retenus_);
    retenus_.clear();
    donnees.append(morceau);
    if (EstFinTransfert(donnees.data(), donnees.size())) {
        donnees.resize(donnees.size() - MarqueurFinTransfert.size());
        finie_ = true;
    } else {
        // The last `debut` bytes may begin the marker, so they wait in retenus_ and the next read
        // is judged together with them.
        const std::size_t debut = DebutMarqueurEnFin(donnees);
        retenus_ = donnees.substr(donnees.size() - debut);
        donnees.resize(donnees.size() - debut);
    }
    accepte(donnees, aEcrire);
    // When the kind's own rule ends the reply, no later read can complete a marker, so Termine
    // releases the held bytes as data.
    if (!finie_ && (regle_ == RegleFinTransfert::PremierMorceau || longueurAtteinte())) {
        finie_ = true;
        Termine(aEcrire);
    }
}

void ReceptionTransfert::Termine(std::string& aEcrire)
{
    const std::string restants = std::move(retenus_);
    retenus_.clear();
    accepte(restants, aEcrire);
    finie_ = true;
}

void ReceptionTransfert::accepte(std::string_view octets, std::string& aEcrire)
{
    if (octets.empty())
        return;
    // Set before the length is taken out, so a reply made of length bytes alone still counts as
    // received.
    recu_ = true;
    if (regle_ == RegleFinTransfert::LongueurAnnoncee && entete_.size() < TailleLongueurAnnoncee) {
        // The length may come in pieces: after 3 bytes, a piece of 5 gives 1 to entete_ and leaves
        // 4 as data.
        const std::size_t pris = std::min(TailleLongueurAnnoncee - entete_.size(), octets.size());
        entete_.append(octets.substr(0, pris));
        octets.remove_prefix(pris);
        if (entete_.size() == TailleLongueurAnnoncee)
            annoncee_ = zr8::lisEntier32(reinterpret_cast<const uint8_t*>(entete_.data()));
    }
    aEcrire.append(octets);
    ecrits_ += int64_t(octets.size());
}

// Held-back bytes count: once the length is reached they are data whatever they look like.
bool ReceptionTransfert::longueurAtteinte() const
{
    const int64_t recus = ecrits_ + int64_t(retenus_.size());
    switch (regle_) {
    case RegleFinTransfert::LongueurAttendue:
        return recus >= attendue_;
    case RegleFinTransfert::LongueurAnnoncee:
        return entete_.size() == TailleLongueurAnnoncee && recus >= annoncee_;
    default:
        return false;
    }
}
