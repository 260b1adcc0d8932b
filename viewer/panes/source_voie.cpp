#include "viewer/panes/source_voie.h"

#include <cstring>

#include "viewer/panes/table_voies.h"

namespace {

// FNV-1a, 64 bits.
class Empreinte {
public:
    void Ajoute(const void* donnees, std::size_t taille)
    {
        const auto* octets = static_cast<const uint8_t*>(donnees);
        for (std::size_t i = 0; i < taille; ++i)
            valeur_ = (valeur_ ^ octets[i]) * 0x100000001B3ULL;
    }
    template <class T> void Valeur(const T& v) { Ajoute(&v, sizeof v); }
    template <std::size_t N> void Texte(const char (&texte)[N])
    {
        const std::size_t n = ::strnlen(texte, N);
        Valeur(n);
        Ajoute(texte, n);
    }
    uint64_t Fin() const { return valeur_ != 0 ? valeur_ : 1; }

private:
    uint64_t valeur_ = 0xCBF29CE484222325ULL;
};

} // namespace

uint64_t SourceVoie(const FicheVoie& v)
{
    Empreinte e;
    e.Valeur(v.CleCamera);
    e.Valeur(v.CleGlobale);
    e.Valeur(v.PortEnregistreur);
    e.Valeur(v.CodecDirect);
    e.Valeur(v.FluxJpeg);
    e.Valeur(v.AffichePlan);
    e.Texte(v.NomCamera);
    e.Texte(v.AdresseEnregistreur);
    return e.Fin();
}
