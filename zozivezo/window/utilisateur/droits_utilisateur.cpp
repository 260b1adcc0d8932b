/*
 * Works on a byte copy of a user's camera rights rows: De takes the copy, the row methods read and
 * change it in place, EgalA compares it with a record and RangeDans packs it into one. Until
 * RangeDans runs, the record keeps its old rows. VerifieUtilisateur stands apart and only reads
 * the user table.
 */
#include "zozivezo/window/utilisateur/droits_utilisateur.h"

#include <cstring>

#include "libs/store/enregistrements/octets.h"
#include "libs/store/tables/recherche.h"

namespace {

constexpr std::size_t DebutDroits = ParametresUtilisateur::ChampDroitsCameras.offset;
constexpr std::size_t DecalageDroits = ParametresUtilisateur::DecalageDroits;

} // namespace

// De and RangeDans copy the whole block with one memcpy, so row size and total must match the
// record's layout.
static_assert(ParametresUtilisateur::ChampDroitsCameras.tailleEntree == TailleLigneDroits);
static_assert(DebutDroits + LignesDroits::Taille <= ParametresUtilisateur::Taille);

LignesDroits LignesDroits::De(const ParametresUtilisateur& u)
{
    LignesDroits l;
    std::memcpy(l.octets_.data(), u.octets() + DebutDroits, Taille);
    return l;
}

int32_t LignesDroits::IdCamera(std::size_t ligne) const { return zr8::lisEntier32(&octets_.at(ligne * TailleLigneDroits)); }

uint8_t LignesDroits::Droit(std::size_t ligne, std::size_t k) const
{
    // Row 2, right 3 is byte 2 * 28 + 4 + 3 = 63. at() checks the whole block, not the row, so k
    // must stay below 6.
    return octets_.at(ligne * TailleLigneDroits + DecalageDroits + k);
}

void LignesDroits::Fixe(std::size_t ligne, int32_t idCamera, const std::array<uint8_t, NbDroitsCamera>& droits)
{
    EffaceLigne(ligne);
    uint8_t* p = &octets_.at(ligne * TailleLigneDroits);
    zr8::ecritEntier32(p, idCamera);
    std::memcpy(p + DecalageDroits, droits.data(), droits.size());
}

void LignesDroits::EffaceLigne(std::size_t ligne)
{
    std::memset(&octets_.at(ligne * TailleLigneDroits), 0, TailleLigneDroits);
}

void LignesDroits::Efface() { octets_.fill(0); }

int LignesDroits::Cherche(int32_t idCamera) const
{
    // Cleared rows hold id 0, so searching for 0 gives the first free row.
    for (std::size_t r = 0; r < NbLignesDroits; ++r)
        if (IdCamera(r) == idCamera)
            return int(r);
    return -1;
}

bool LignesDroits::EgalA(const ParametresUtilisateur& u) const
{
    const LignesDroits stockees = De(u);
    for (std::size_t r = 0; r < NbLignesDroits; ++r) {
        const std::size_t debut = r * TailleLigneDroits;
        // Only the first 10 bytes of each row count; a difference in the other 18 is no change.
        if (std::memcmp(&octets_[debut], &stockees.octets_[debut], DecalageDroits + NbDroitsCamera) != 0)
            return false;
    }
    return true;
}

void LignesDroits::RangeDans(ParametresUtilisateur& u) const
{
    LignesDroits rangees;
    std::size_t k = 0;
    for (std::size_t r = 0; r < NbLignesDroits; ++r) {
        const int32_t id = IdCamera(r);
        if (id <= 0 || ChercheCamera(id) < 0)
            continue;
        std::array<uint8_t, NbDroitsCamera> droits{};
        for (std::size_t d = 0; d < NbDroitsCamera; ++d)
            droits[d] = Droit(r, d) != 0 ? 1 : 0;
        // k advances only for kept rows: with row 1 dropped, rows 0 and 2 land in 0 and 1.
        rangees.Fixe(k++, id, droits);
    }
    std::memcpy(u.octets() + DebutDroits, rangees.octets_.data(), Taille);
}

ControleUtilisateur VerifieUtilisateur(std::span<const ParametresUtilisateur> utilisateurs, int32_t index,
                                       std::string_view login, bool administrer)
{
    ControleUtilisateur c;
    bool autreAdministrateur = false;
    for (std::size_t i = 0; i < utilisateurs.size(); ++i) {
        // The record being saved is skipped because its stored login and right are about to be
        // replaced.
        if (int32_t(i) == index)
            continue;
        const ParametresUtilisateur& u = utilisateurs[i];
        if (u.Login() == login)
            c.LoginPris = true;
        if (u.DroitAdministrer() == 1)
            autreAdministrateur = true;
    }
    c.AucunAdministrateur = !administrer && !autreAdministrateur;
    return c;
}
