#pragma once
// The password fields of a user record: the 21-byte stored password at +39 and the byte at +2877
// that marks it as scrambled (0 in files of older versions, which kept it in clear).
#include <cstdint>

#include "zozivezo/store/enregistrements/parametres_utilisateur.h"

constexpr std::size_t OffsetMotDePasseUtilisateur = 39;
constexpr std::size_t OffsetMotDePasseBrouille = 2877;

inline uint8_t* ChampMotDePasse(ParametresUtilisateur& u)
{
    return u.octets() + OffsetMotDePasseUtilisateur;
}
inline const uint8_t* ChampMotDePasse(const ParametresUtilisateur& u)
{
    return u.octets() + OffsetMotDePasseUtilisateur;
}
inline uint8_t MotDePasseBrouille(const ParametresUtilisateur& u)
{
    return u.octetA(OffsetMotDePasseBrouille);
}
inline void FixeMotDePasseBrouille(ParametresUtilisateur& u, uint8_t v)
{
    u.fixeOctetA(OffsetMotDePasseBrouille, v);
}
