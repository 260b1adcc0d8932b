#include "libs/camera/protocoles/rtp/depaquetage_h264.h"

#include <algorithm>

namespace {

constexpr uint8_t BitDebutFragment = 0x80;
constexpr uint8_t BitFinFragment = 0x40;
constexpr uint8_t MasqueType = 0x1F;
constexpr uint8_t MasqueNri = 0x60;
constexpr uint8_t TypeIdr = 5;
constexpr uint8_t TypeStapA = 24;
constexpr uint8_t TypeFuA = 28;
constexpr uint8_t DernierTypeUnite = 23;
constexpr uint8_t BitInterdit = 0x80;
constexpr uint8_t MasqueEnteteIndicateur = 0xE0; // F and NRI bits of a fragment's indicator
constexpr uint8_t EnteteNonIdr = 0x41;

bool EstSps(uint8_t a) { return a == 0x67 || a == 0x27; }
bool EstPps(uint8_t a) { return a == 0x68 || a == 0x28; }
bool EstIndicateurFragment(uint8_t a) { return a == 0x7C || a == 0x5C || a == 0x3C; }
// A NAL unit of type 5 (IDR slice), forbidden bit clear.
bool EstIdr(uint8_t a) { return (a & BitInterdit) == 0 && (a & MasqueType) == TypeIdr; }
bool EstAgregat(uint8_t a) { return (a & BitInterdit) == 0 && (a & MasqueType) == TypeStapA; }
// RFC 6184 by the type alone: an FU-A of any NRI, a single NAL unit of type 1 to 23.
bool EstFuA(uint8_t a) { return (a & BitInterdit) == 0 && (a & MasqueType) == TypeFuA; }
bool EstUnite(uint8_t a)
{
    const uint8_t type = a & MasqueType;
    return (a & BitInterdit) == 0 && type >= 1 && type <= DernierTypeUnite;
}

// The bytes of the maker's own framing: 0x10 0x0F, 0x09 0x0F.
bool EstCadreFabricant(const uint8_t* p, int32_t n)
{
    return n >= 2 && p[1] == 0x0F && (p[0] == 0x10 || p[0] == 0x09);
}

// The maker's framing that is read: 0x09 0x0F only on the interleaved connection.
bool EstEncapsule(const ContexteH264& c, const uint8_t* p, int32_t n)
{
    return EstCadreFabricant(p, n) && (p[0] == 0x10 || c.lecteur == LecteurRtp::Entrelace);
}

// Single NAL units taken as the first slice of a picture (by their first two bytes).
bool EstPremiereTranche(LecteurRtp lecteur, const uint8_t* p, int32_t n)
{
    const uint8_t a = p[0];
    if (a == 0x9A || a == 0x9B)
        return true;
    if (n < 2)
        return false;
    const uint8_t b = p[1];
    const bool b9 = b == 0x9A || b == 0x9B;
    const bool bE = b >= 0xE0 && b <= 0xE2;
    const bool entrelace = lecteur == LecteurRtp::Entrelace;
    const bool udp = lecteur == LecteurRtp::Udp;
    switch (a) {
    case 0x41:
        return b9 || ((entrelace || udp) && bE) || (entrelace && b == 0x00);
    case 0x21:
        return entrelace && b9;
    case 0x61:
        return b9 || bE;
    default:
        return false;
    }
}

bool AjouteOctetsBloc(const BlocH264& bloc, int32_t retrait, SortieLecture& sortie)
{
    const int32_t n = bloc.Longueur() - retrait;
    return n <= 0 || sortie.Ajoute(bloc.octets.data(), n);
}

class Depaqueteur {
public:
    Depaqueteur(ContexteH264& c, SortieLecture& sortie) : c_(c), sortie_(sortie) {}

    RegleH264 Applique(const uint8_t* p, int32_t n)
    {
        if (EstEncapsule(c_, p, n))
            return Encapsule(p, n);
        if (EstFuA(p[0]))
            return Fragment(p, n);
        if (EstAgregat(p[0]))
            return Agregat(p, n);
        return UniteSimple(p, n);
    }

    bool Reussi() const { return reussi_; }

private:
    void Ajoute(const uint8_t* d, int32_t n) { reussi_ = reussi_ && sortie_.Ajoute(d, n); }
    void Ajoute(std::initializer_list<uint8_t> octets) { reussi_ = reussi_ && sortie_.Ajoute(octets); }
    void AjouteBloc(const BlocH264& bloc, int32_t retrait) { reussi_ = reussi_ && AjouteOctetsBloc(bloc, retrait, sortie_); }

    bool ParametresDuFlux(const BlocH264& bloc) const
    {
        return bloc.Longueur() == 0 || (c_.lecteur == LecteurRtp::Entrelace && c_.rtsp2400);
    }

    // SPS, PPS, IDR slices and first slices: the units that may travel alone or aggregated.
    RegleH264 UniteSimple(const uint8_t* p, int32_t n)
    {
        if (EstSps(p[0])) {
            if (ParametresDuFlux(c_.blocs.sps))
                StockeSps(c_.blocs.sps, p, std::min(n, MaxOctetsSpsFlux));
            return RegleH264::Sps;
        }
        if (EstPps(p[0])) {
            if (ParametresDuFlux(c_.blocs.pps))
                StockePps(c_.blocs.pps, p, std::min(n, MaxOctetsPpsFlux));
            return RegleH264::Pps;
        }
        if (EstPremiereTranche(c_.lecteur, p, n)) {
            Ajoute(CodeDebut, 4);
            Ajoute(p, n);
            return RegleH264::Unite;
        }
        if (EstIdr(p[0])) {
            // The parameter sets go in front of the picture's first slice only.
            if (n >= 2 && (p[1] & 0x80) != 0) {
                AjouteBloc(c_.blocs.sps, 0);
                AjouteBloc(c_.blocs.pps, FinBlocPps);
            }
            Ajoute(CodeDebut, 4);
            Ajoute(p, n);
            return RegleH264::Unite;
        }
        if (EstUnite(p[0]) && !EstCadreFabricant(p, n)) {
            // Any other unit as standard encoders send it (the later slices of a picture, SEI,
            // delimiters): behind its start code, nothing in front. The maker's framing that a
            // reader does not read stays out.
            Ajoute(CodeDebut, 4);
            Ajoute(p, n);
            return RegleH264::Unite;
        }
        return RegleH264::Aucune;
    }

    RegleH264 Encapsule(const uint8_t* p, int32_t n)
    {
        for (int32_t i = 0; i + 2 < n; ++i) {
            if (EstIndicateurFragment(p[i]) && (p[i + 1] == 0x45 || p[i + 1] == 0x41)) {
                Ajoute(p + i + 2, n - i - 2);
                break;
            }
        }
        return RegleH264::Encapsule;
    }

    RegleH264 Fragment(const uint8_t* p, int32_t n)
    {
        if (n < 2)
            return RegleH264::Aucune;
        const uint8_t fu = p[1];
        const bool idr = fu == 0x85 || (fu == 0x87 && c_.lecteur != LecteurRtp::Evenement);
        // An IDR slice that is not the first of its picture (first_mb_in_slice above 0, so its
        // first bit is 0): parameter sets in front of it would start a new picture, so it is
        // taken as any other unit below.
        const bool trancheSuivante = fu == 0x85 && n >= 3 && (p[2] & 0x80) == 0;
        EtatH264& etat = c_.etat;
        if (EstIndicateurFragment(p[0]) && (idr || fu == 0x80 || fu == 0x81) && !trancheSuivante) {
            if (idr)
                DebutIdr(p[0]);
            else
                Ajoute({0, 0, 0, 1, EnteteNonIdr});
            Ajoute(p + 2, n - 2);
            etat.uniteFragmentee = true;
            return RegleH264::Fragment;
        }
        if ((fu & BitDebutFragment) != 0) {
            // The first fragment of any other unit: its header rebuilt from the indicator's F
            // and NRI bits and the fragment header's type (non-reference pictures have NRI 0).
            Ajoute({0, 0, 0, 1, static_cast<uint8_t>((p[0] & MasqueEnteteIndicateur) | (fu & MasqueType))});
            Ajoute(p + 2, n - 2);
            etat.uniteFragmentee = (fu & BitFinFragment) == 0;
            return RegleH264::Fragment;
        }
        if (!etat.uniteFragmentee) {
            // A fragment whose first one was lost: gluing it to the previous unit would corrupt
            // that unit.
            return RegleH264::Aucune;
        }
        Ajoute(p + 2, n - 2);
        if ((fu & BitFinFragment) != 0)
            etat.uniteFragmentee = false;
        return RegleH264::Fragment;
    }

    // SPS, PPS (whose block ends with the IDR slice's start code and header); without a PPS,
    // the start code and the NAL header rebuilt from the fragment's indicator.
    void DebutIdr(uint8_t indicateur)
    {
        AjouteBloc(c_.blocs.sps, 0);
        if (c_.blocs.pps.Longueur() > 0)
            AjouteBloc(c_.blocs.pps, 0);
        else
            Ajoute({0, 0, 0, 1, static_cast<uint8_t>((indicateur & MasqueNri) | TypeIdr)});
    }

    // STAP-A: 16-bit sizes, each followed by one NAL unit.
    RegleH264 Agregat(const uint8_t* p, int32_t n)
    {
        bool image = false;
        for (int32_t i = 1; i + 2 <= n;) {
            const int32_t taille = p[i] << 8 | p[i + 1];
            i += 2;
            if (taille == 0 || taille > n - i)
                break;
            image = RegleDonneImage(UniteSimple(p + i, taille)) || image;
            i += taille;
        }
        return image ? RegleH264::Agregat : RegleH264::Aucune;
    }

    ContexteH264& c_;
    SortieLecture& sortie_;
    bool reussi_ = true;
};

// A packet lost or out of order ends the fragmented unit it belonged to.
void SuitSequence(EtatH264& etat, uint16_t sequence)
{
    if (etat.sequenceConnue && sequence != etat.sequenceSuivante)
        etat.uniteFragmentee = false;
    etat.sequenceConnue = true;
    etat.sequenceSuivante = static_cast<uint16_t>(sequence + 1);
}

} // namespace

bool RegleDonneImage(RegleH264 regle)
{
    return regle == RegleH264::Fragment || regle == RegleH264::Unite || regle == RegleH264::Agregat;
}

RegleH264 DepaquetiseH264(ContexteH264& c, const uint8_t* p, int32_t n, const EnteteRtp& entete, SortieLecture& sortie)
{
    SuitSequence(c.etat, entete.sequence);
    RegleH264 regle = RegleH264::Aucune;
    if (n > 0) {
        const int32_t avant = sortie.Longueur();
        Depaqueteur d(c, sortie);
        regle = d.Applique(p, n);
        if (!d.Reussi()) {
            sortie.RetourA(avant);
            c.etat.uniteFragmentee = false;
            regle = RegleH264::Aucune;
        }
    }
    // The marker closes the picture, and with it any unit left open.
    if (entete.marqueur)
        c.etat.uniteFragmentee = false;
    return regle;
}
