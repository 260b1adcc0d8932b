/*
 * Turns search result lines into film exports: either a request for the film dialog, or one AVI
 * made of all the ticked minutes. The AVI takes three passes: the first drops unusable lines and
 * fixes the codec, the second adds up pictures and durations for the header, the third writes.
 * FilmZone carries the state across them, and fin_, once set, stops the writing and becomes the
 * outcome. The caller's tick vector is changed to show which lines were kept.
 */
#include "viewer/search/export_resultats.h"

#include <filesystem>

#include "libs/codec/zel_mp4_enc.h"
#include "platform/cp1252.h"
#include "viewer/export/corps_minute.h"
#include "viewer/export/images_film.h"
#include "viewer/export/ecrivain_avi.h"
#include "viewer/search/ligne_resultat.h"

namespace ch = std::chrono;

namespace {

constexpr int32_t DebitZone = 8388608;
constexpr int32_t CadenceCleZone = 20;

// Reads fixed columns: day at 0, month at 3 and year at 6 of the date, hour at 0 and minute at 3
// of the time.
MinuteFilm MinuteDeLigne(const LigneResultat& l)
{
    return {NombreA(l.Date, 0, 2), NombreA(l.Date, 3, 2), NombreA(l.Date, 6, 4), NombreA(l.Heure, 0, 2),
            NombreA(l.Heure, 3, 2)};
}

// A ticked line that the first sweep kept.
struct LigneExportee {
    // Position in the caller's vectors, needed to clear the right tick if the line is dropped
    // after the sweep.
    std::size_t index = 0;
    CameraFilm camera;
    MinuteFilm minute;
};

// The zone film: its lines, its writer and its outcome.
class FilmZone {
public:
    FilmZone(const ContexteZone& c) : c_(c) {}
    IssueZone Execute(const std::vector<std::string>& lignes, std::vector<bool>& cochees, const std::string& chemin);

private:
    // Called once per pass for a kept line, up to three times in all, so that only one minute's
    // pictures are held at a time.
    std::optional<CorpsMinute> Lit(const LigneExportee& l)
    {
        MinutesExport minutes(l.camera, c_.Acces, [](const std::string&) {});
        return LitCorpsMinute(minutes, l.minute, l.camera.CodecExport);
    }
    void PremierBalayage(const std::vector<std::string>& lignes, std::vector<bool>& cochees);
    bool Ecrit(const uint8_t* image, std::size_t longueur);

    // Held by reference: the context must outlive the film.
    const ContexteZone& c_;
    std::vector<LigneExportee> lignes_;
    int32_t codec_ = 0;
    std::optional<ImagesPourFilm> images_; // once the codec is known
    EcrivainAvi avi_;
    uint64_t ecrits_ = 0;
    std::optional<IssueZone> fin_;
};

void FilmZone::PremierBalayage(const std::vector<std::string>& lignes, std::vector<bool>& cochees)
{
    // A ticked line stays only if it parses, its camera is known, its codec can be exported and
    // its minute can be read. Otherwise its tick is cleared.
    for (std::size_t i = 0; i < lignes.size() && i < cochees.size(); ++i) {
        if (!cochees[i])
            continue;
        const auto ligne = AnalyseLigneResultat(lignes[i]);
        auto camera = ligne ? c_.Camera(ligne->Camera) : std::nullopt;
        LigneExportee l;
        if (camera && ExtensionExport(camera->CodecExport)) {
            l = {i, std::move(*camera), MinuteDeLigne(*ligne)};
            if (Lit(l)) {
                lignes_.push_back(std::move(l));
                continue;
            }
        }
        cochees[i] = false;
    }
    // images_ stays empty in this case; Execute then finds no duration and returns Vide before
    // using it.
    if (lignes_.empty())
        return;
    // One film has one codec, and the last kept line decides it. Lines with codecs 1, 2, 2 give a
    // film in 2, and the first line is dropped and unticked.
    codec_ = lignes_.back().camera.CodecExport;
    images_.emplace(codec_);
    std::erase_if(lignes_, [&](const LigneExportee& l) {
        if (l.camera.CodecExport == codec_)
            return false;
        cochees[l.index] = false;
        return true;
    });
}

// Writes one picture of the line's minute; false ends the export.
bool FilmZone::Ecrit(const uint8_t* image, std::size_t longueur)
{
    const auto film = images_->Prepare(image, longueur);
    // A picture that Prepare gives nothing for is skipped and the export goes on.
    if (!film)
        return true;
    // Tested before writing, so the picture bytes never pass the limit: with a limit of 1000 and
    // 900 written, a picture of 100 fits and one of 101 cuts the film.
    if (ecrits_ + film->longueur > c_.LimiteOctets) {
        fin_ = IssueZone::Coupe;
        return false;
    }
    if (!avi_.EcritImage(film->octets, static_cast<int32_t>(film->longueur), film->cle)) {
        fin_ = IssueZone::EchecEcriture;
        return false;
    }
    ecrits_ += film->longueur;
    return true;
}

IssueZone FilmZone::Execute(const std::vector<std::string>& lignes, std::vector<bool>& cochees, const std::string& chemin)
{
    PremierBalayage(lignes, cochees);
    uint64_t images = 0, duree = 0;
    std::optional<Dimensions> taille;
    for (const LigneExportee& l : lignes_) {
        const auto minute = Lit(l);
        if (!minute)
            continue;
        images += minute->Entete.NbImg;
        duree += minute->Entete.Duree;
        // Taken from the first minute that yields a size; later minutes are tried only while none
        // has.
        if (!taille)
            taille = TaillePremiereImage(codec_, minute->Corps, images_->Tampon());
    }
    // Also protects the division by duree below.
    if (duree == 0 || images == 0)
        return IssueZone::Vide;
    FormatAvi format;
    format.H264 = codec_ == 2;
    format.Largeur = taille ? taille->largeur : 0;
    format.Hauteur = taille ? taille->hauteur : 0;
    // A whole-number division: 1500 pictures over a total Duree of 60000 give 25000. The cap keeps
    // the value within int32_t.
    format.Cadence = static_cast<int32_t>(std::min<uint64_t>(images * 1000000 / duree, INT32_MAX));
    std::error_code e;
    std::filesystem::remove(chemin, e);
    if (!avi_.Ouvre(chemin, format))
        return IssueZone::NonCree;
    const bool encodeur = codec_ == 1;
    // Only codec 1 goes through the encoder. It is opened after the sizes are known and before the
    // first picture is prepared.
    if (encodeur && ZELMP4_ENC_InitEncoderMPEG4(InstanceEncodeurExport, format.Largeur, format.Hauteur, DebitZone,
                                                CadenceCleZone, 1) != 0)
        return IssueZone::NonCree;
    for (const LigneExportee& l : lignes_) {
        // A cut or a write error in one minute must also stop the following ones.
        if (fin_)
            break;
        // Each minute on its own: the pictures from its first key picture, nothing carried.
        DecoupeFilm decoupe(codec_);
        // Ecrit's false return tells the cutter to stop within the minute.
        if (const auto minute = Lit(l))
            decoupe.Minute(minute->Corps, [this](const uint8_t* image, std::size_t n) { return Ecrit(image, n); });
    }
    if (encodeur)
        ZELMP4_ENC_Mp4Close(InstanceEncodeurExport);
    // Ferme stands first in the test so that it runs in every case; its failure does not replace
    // an outcome already set, such as Coupe.
    if (!avi_.Ferme() && !fin_)
        fin_ = IssueZone::EchecEcriture;
    return fin_.value_or(IssueZone::Cree);
}

} // namespace

std::optional<DemandeExportFilm> DemandeDeLigne(const std::string& texte, const std::vector<std::string>& cameras)
{
    const auto ligne = AnalyseLigneResultat(texte);
    if (!ligne)
        return std::nullopt;
    const MinuteFilm m = MinuteDeLigne(*ligne);
    DemandeExportFilm d;
    d.DateExport = ch::year{m.Annee} / ch::month{static_cast<unsigned>(m.Mois)} / ch::day{static_cast<unsigned>(m.Jour)};
    d.HeureDebutExport = d.HeureFinExport = m.Heure;
    d.MinuteDebutExport = d.MinuteFinExport = m.Minute;
    d.SecondeDebutExport = 0;
    // The line stands for its whole minute, so the request runs from second 0 to 59 of it.
    d.SecondeFinExport = 59;
    // The label must match exactly. When none does, the request is still returned, with
    // CameraExport left at its default.
    for (const std::string& libelle : cameras)
        if (libelle == ligne->Camera) {
            // "Nord:Entrée" becomes camera "Entrée" of site "Nord"; a label without a colon has an
            // empty site.
            const auto deuxPoints = libelle.find(':');
            d.CameraExport = deuxPoints == std::string::npos
                                 ? CameraPreselection{libelle, ""}
                                 : CameraPreselection{libelle.substr(deuxPoints + 1), libelle.substr(0, deuxPoints)};
            break;
        }
    return d;
}

std::string NomFilmZone(const std::string& choisi)
{
    // Cut before the extension is added, so a long name cannot lose it.
    return AvecExtension(choisi.substr(0, 300), ".avi");
}

IssueZone ExporteSelectionZone(const std::vector<std::string>& lignes, std::vector<bool>& cochees,
                               const std::string& chemin, const ContexteZone& contexte)
{
    // A new FilmZone for each export, so no byte count or outcome carries over from the last one.
    return FilmZone(contexte).Execute(lignes, cochees, chemin);
}

std::string MessageZone(IssueZone issue)
{
    switch (issue) {
    case IssueZone::Cree: return zr8::ansi("Le film a été créé");
    case IssueZone::Coupe: return zr8::ansi("Sélection trop longue : le film a été coupé");
    case IssueZone::Vide: return zr8::ansi("Aucune minute enregistrée dans la sélection : pas de film créé");
    case IssueZone::NonCree: return zr8::ansi("Le film n'a pas pu être créé");
    case IssueZone::EchecEcriture: return zr8::ansi("Erreur d'écriture : le film est incomplet");
    }
    return {};
}
