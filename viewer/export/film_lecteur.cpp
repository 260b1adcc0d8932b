/*
 * Writes a film as a blank 8-byte header followed by the minutes' bodies, then goes back to fill
 * in the totals. One Export object serves one run: Execute makes the video pass first, then the
 * date, sound and data outputs. The video pass must come first because it sets coupe_ and durees_,
 * which the later passes use to stay in step with the pictures actually written.
 */
#include "viewer/export/film_lecteur.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "viewer/export/lignes_tickets.h"
#include "libs/recordings/fichiers_annexes.h"

namespace {

// Results are cut at 511 characters. The values go through C varargs, so strings must be passed as
// c_str().
std::string Formate(const char* format, auto... valeurs)
{
    char texte[512];
    std::snprintf(texte, sizeof texte, format, valeurs...);
    return texte;
}

// The caller guarantees 4 bytes from pos. The inner cast stops sign extension of bytes from 0x80
// up; E8 03 00 00 gives 1000.
uint32_t Le32(std::string_view octets, std::size_t pos)
{
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(octets[pos + i])) << (8 * i);
    return v;
}

std::string OctetsLe32(uint32_t v)
{
    std::string o(4, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        o[i] = static_cast<char>(v >> (8 * i));
    return o;
}

// The header of a minute file as stored; nothing when shorter than the header or when its
// count or its duration is 0.
struct EnteteBrute {
    uint32_t NbImg = 0, Duree = 0;
};
std::optional<EnteteBrute> Entete(std::string_view octets)
{
    // The size test stands first so that Le32 never reads past a short file.
    if (octets.size() < 8 || Le32(octets, 0) == 0 || Le32(octets, 4) == 0)
        return std::nullopt;
    return EnteteBrute{Le32(octets, 0), Le32(octets, 4)};
}

// One export run: its log, its minutes and what the passes share.
class Export {
public:
    // The camera is dereferenced here, so it must not be null. log_ is declared before minutes_
    // and so exists before the callback handed to minutes_ can write to it.
    Export(const DemandeFilm& d, const ContexteExport& c)
        : d_(d), c_(c), log_(c.DossierDonnees),
          minutes_(*d.Camera, c.Acces, [this](const std::string& l) { log_.Ecrit(l); }),
          liste_(MinutesDuFilm(d.Periode))
    {
    }
    int Execute();

private:
    int Video(std::ofstream& film);
    bool Entetes(std::ofstream& film);
    void Hdr();
    int Son();
    int Donnees();
    std::optional<uint32_t> DureeMinute(std::size_t i, const std::string& extension);
    void LignesMesures(std::string& sortie, const MinuteFilm& m, uint32_t decalage);

    // References, not copies: the request and the context must outlive the run.
    const DemandeFilm& d_;
    const ContexteExport& c_;
    JournalExport log_;
    MinutesExport minutes_;
    std::vector<MinuteFilm> liste_;
    std::vector<std::optional<uint32_t>> durees_; // Duree of the minutes the video pass read
    // SIZE_MAX means no cut, which makes "i < coupe_" true for the whole list.
    std::size_t coupe_ = SIZE_MAX;                // index of the first minute left out
    std::string dateCoupe_;
    uint32_t nbTotal_ = 0, dureeTotale_ = 0;
};

// Appends each readable minute's body and sums its header totals. A missing file or an invalid
// header leaves that minute's duration empty and the pass goes on; an unknown codec ends it with
// -1.
int Export::Video(std::ofstream& film)
{
    uint64_t ecrits = 0;
    durees_.assign(liste_.size(), std::nullopt);
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        const MinuteFilm& m = liste_[i];
        log_.Ecrit("Etp 4\r\n");
        const auto extension = ExtensionExport(d_.Camera->CodecExport);
        const std::string nomVideo = minutes_.Nom(m, extension.value_or(""));
        bool protege = !c_.Acces.ModeLocal && extension && minutes_.Protegee(m, nomVideo);
        log_.Ecrit("Etp 5\r\n");
        if (!extension) {
            log_.Ecrit("Erreur compression\r\n");
            return -1;
        }
        log_.Ecrit("Etp 6\r\n");
        // Protegee is asked once per minute: before the codec test outside local mode, here in
        // local mode.
        if (c_.Acces.ModeLocal)
            protege = minutes_.Protegee(m, nomVideo);
        auto octets = minutes_.Lit(nomVideo);
        log_.Ecrit(nomVideo + "\r\n");
        if (!octets) {
            log_.Ecrit("Fichier introuvable\r\n");
        } else {
            log_.Ecrit(Formate("longueur = %d\r\n", static_cast<int>(octets->size())));
            if (const auto e = Entete(*octets)) {
                durees_[i] = e->Duree;
                const uint64_t corps = octets->size() - 8;
                // Only bodies count towards the limit, and reaching it exactly is allowed: with
                // 1,999,000,000 bytes written and a limit of 2,000,000,000, a body of 1,000,000
                // fits and one of 1,000,001 is left out with everything after it.
                if (static_cast<double>(corps) + static_cast<double>(ecrits) > static_cast<double>(c_.LimiteOctets)) {
                    coupe_ = i;
                    dateCoupe_ = Formate(zr8::ansi("%02d\\%02d\\%04d à %02dH%02d").c_str(), m.Jour, m.Mois, m.Annee, m.Heure, m.Minute);
                    // A cut is a success: the totals then cover just the minutes written, and
                    // Execute reports it through coupe_.
                    return 0;
                }
                std::string corpsOctets = octets->substr(8);
                // Only the body is passed to Debrouille; the header was read from the stored bytes
                // as they are.
                if (protege)
                    minutes_.Debrouille(corpsOctets);
                film.write(corpsOctets.data(), static_cast<std::streamsize>(corpsOctets.size()));
                ecrits += corps;
                nbTotal_ += e->NbImg;
                dureeTotale_ += e->Duree;
            }
        }
        c_.AvanceJauge();
    }
    return 0;
}

// Writes two doubles, start then end, in the machine's own byte order. A failure here is not
// reported to Execute.
void Export::Hdr()
{
    const std::string nom = NomSortieAnnexe(d_.Chemin, "hdr");
    if (nom.empty())
        return;
    const PeriodeFilm& p = d_.Periode;
    const double dates[2] = {DateHeureFilm(p.Date, p.HeureDeb, p.MinuteDeb),
                             DateHeureFilm(p.Date, p.HeureFin, p.MinuteFin)};
    std::ofstream hdr(nom, std::ios::binary | std::ios::trunc);
    hdr.write(reinterpret_cast<const char*>(dates), sizeof dates);
}

int Export::Son()
{
    const std::string nom = NomSortieAnnexe(d_.Chemin, "pcm");
    std::ofstream pcm(nom, std::ios::binary | std::ios::trunc);
    if (nom.empty() || !pcm)
        return -1;
    // Stops at the cut so that the sound covers no minute the film lacks. A minute without sound
    // adds nothing, not even silence.
    for (std::size_t i = 0; i < liste_.size() && i < coupe_; ++i) {
        if (const auto octets = minutes_.Lit(minutes_.Nom(liste_[i], ".pcm")))
            pcm.write(octets->data(), static_cast<std::streamsize>(octets->size()));
        c_.AvanceJauge();
    }
    return 0;
}

// Before the cut the video pass already knows the duration. From the cut on it kept none for use
// here, so the file is read again.
std::optional<uint32_t> Export::DureeMinute(std::size_t i, const std::string& extension)
{
    if (i < coupe_)
        return durees_[i];
    const auto octets = minutes_.Lit(minutes_.Nom(liste_[i], extension));
    const auto e = octets ? Entete(*octets) : std::nullopt;
    return e ? std::optional<uint32_t>(e->Duree) : std::nullopt;
}

void Export::LignesMesures(std::string& sortie, const MinuteFilm& m, uint32_t decalage)
{
    constexpr std::size_t LongueurMaxLigne = 2000;
    const auto octets = minutes_.Lit(minutes_.Nom(m, ".msr"));
    if (!octets)
        return;
    for (LigneMesure ligne : LitMesures(*octets)) {
        ligne.texte = ligne.texte.substr(0, LongueurMaxLigne - 6);
        // Line ends are stripped after the cut to 1994 characters, so that each line written gets
        // exactly one CR LF.
        while (!ligne.texte.empty() && (ligne.texte.back() == '\r' || ligne.texte.back() == '\n'))
            ligne.texte.pop_back();
        if (ligne.texte.empty())
            continue;
        // Times become relative to the film's start: 1500 in a minute that begins at 60,000 is
        // written as 61500, with the text directly behind it.
        sortie += Formate("%u", static_cast<uint32_t>(ligne.temps) + decalage) + ligne.texte + "\r\n";
    }
}

int Export::Donnees()
{
    const std::string nom = NomSortieAnnexe(d_.Chemin, "msr");
    std::ofstream msr(nom, std::ios::binary | std::ios::trunc);
    if (nom.empty() || !msr)
        return -1;
    const auto extension = ExtensionExport(d_.Camera->CodecExport);
    if (!extension)
        return -1;
    const CameraFilm& camera = *d_.Camera;
    LignesTickets tickets;
    uint32_t decalage = 0;
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        const MinuteFilm& m = liste_[i];
        std::string lignes;
        // Measurements take precedence over tickets and run over the whole period, even past a
        // cut; ticket lines stop at the cut. With both ticket links set, CaisseLiee wins.
        if (camera.MesuresLiees) {
            LignesMesures(lignes, m, decalage);
        } else if ((camera.CaisseLiee || camera.CaisseOmcLiee) && i < coupe_) {
            const auto octets = minutes_.Lit(minutes_.Nom(m, camera.CaisseLiee ? ".cai" : ".omc"));
            if (octets && octets->size() > 31)
                lignes = camera.CaisseLiee ? tickets.Caisse(*octets, decalage)
                                           : tickets.Omc(*octets, static_cast<int>(i),
                                                         [this](const std::string& l) { log_.Ecrit(l); });
        }
        msr.write(lignes.data(), static_cast<std::streamsize>(lignes.size()));
        // Added after the minute's lines, so decalage is the sum of the earlier minutes: after
        // 60,000 and 59,800 ms the third starts at 119,800. An unknown duration adds nothing.
        if (const auto duree = DureeMinute(i, *extension))
            decalage += *duree;
        c_.AvanceJauge();
    }
    return 0;
}

int Export::Execute()
{
    log_.Ecrit("Etp 1\r\n");
    JournaliseExportFilm(c_.Journal, *d_.Camera, d_.Periode);
    log_.Ecrit("Etp 2\r\n");
    std::ofstream film(d_.Chemin, std::ios::binary | std::ios::trunc);
    if (!film) {
        log_.Ecrit("Erreur ouverture 1\r\n");
        return -1;
    }
    // Reserves the header's place; the totals are known only after the video pass.
    film.write("\0\0\0\0\0\0\0\0", 8);
    log_.Ecrit("Etp 3\r\n");
    if (Video(film) != 0)
        return -1;
    film.seekp(0);
    film.write((OctetsLe32(nbTotal_) + OctetsLe32(dureeTotale_)).data(), 8);
    film.close();
    log_.Ecrit(Formate("nb_tot=%d, duree_tot=%d\r\n", static_cast<int32_t>(nbTotal_), static_cast<int32_t>(dureeTotale_)));
    Hdr();
    if (d_.Audio && Son() != 0)
        return -1;
    if (d_.Mesures && Donnees() != 0)
        return -1;
    // Closed before the box is shown, so the log is already complete on disk. The destructor's
    // second Ferme then does nothing.
    log_.Ferme();
    if (coupe_ != SIZE_MAX) {
        zr8::Boite(Formate(zr8::ansi("Le film a été tronqué le %.50s : limite de 2GO atteinte").c_str(), dateCoupe_.c_str()), "quelvoZR8");
    }
    return 0;
}

} // namespace

// Replaces characters, not an extension: "film.avi" with "pcm" gives "film.pcm", but "film" gives
// "fpcm".
std::string NomSortieAnnexe(const std::string& chemin, const char* extension)
{
    return chemin.size() > 3 ? chemin.substr(0, chemin.size() - 3) + extension : std::string();
}

int ExportFilmLecteur(const DemandeFilm& demande, const ContexteExport& contexte)
{
    if (demande.Camera == nullptr)
        return -1;
    return Export(demande, contexte).Execute();
}
