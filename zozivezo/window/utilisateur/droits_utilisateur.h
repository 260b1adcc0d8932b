#pragma once
// Rules of the users page without windows: the page's copy of a user's 100 camera rights rows
// (28 bytes each: camera id, then six right flags at bytes 4 to 9), their packed write into the
// record, their comparison with it, and the check run before a user record is saved.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "libs/store/enregistrements/parametres_utilisateur.h"

inline constexpr std::size_t NbLignesDroits = 100;
inline constexpr std::size_t TailleLigneDroits = 28;
inline constexpr std::size_t NbDroitsCamera = 6;
// The viewer reads the login as 20 characters and a NUL, and its log-on takes 20.
inline constexpr int LongueurLoginUtilisateur = 20;

class LignesDroits {
public:
    static constexpr std::size_t Taille = NbLignesDroits * TailleLigneDroits;

    // The record's 100 rows as they stand.
    static LignesDroits De(const ParametresUtilisateur& u);

    int32_t IdCamera(std::size_t ligne) const;
    uint8_t Droit(std::size_t ligne, std::size_t k) const; // k: 0 to 5
    // Row `ligne` becomes (id, droits); its unused bytes are 0.
    void Fixe(std::size_t ligne, int32_t idCamera, const std::array<uint8_t, NbDroitsCamera>& droits);
    void EffaceLigne(std::size_t ligne);
    void Efface();
    // The first row holding `idCamera`, or -1.
    int Cherche(int32_t idCamera) const;

    // The camera id and the six rights of each row equal the record's.
    bool EgalA(const ParametresUtilisateur& u) const;
    // The record's rows cleared, then the rows naming an existing camera written from row 0 on,
    // in page order, each right as 1 or 0: rows of deleted cameras are dropped.
    void RangeDans(ParametresUtilisateur& u) const;

private:
    std::array<uint8_t, Taille> octets_{};
};

struct ControleUtilisateur {
    bool AucunAdministrateur = false; // nobody would be left to administer the system
    bool LoginPris = false;           // another record has exactly this login (case counts)
    bool Accepte() const { return !AucunAdministrateur && !LoginPris; }
};

// The check of the record at `index` of `utilisateurs` before it takes `login` and the
// "Administrer" box; an empty login is accepted.
ControleUtilisateur VerifieUtilisateur(std::span<const ParametresUtilisateur> utilisateurs, int32_t index,
                                       std::string_view login, bool administrer);
