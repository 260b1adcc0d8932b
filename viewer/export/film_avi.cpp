/*
 * Exports one camera's recorded minutes as an AVI film, with a subtitle file beside it. The
 * minutes are read in several passes, because the AVI header needs the picture size and rate
 * before the first picture is written: sound is measured first, then the starting point, the total
 * duration, the picture size and the picture count. The rate is computed from count and duration,
 * and only then is the file created and filled minute by minute, pictures before sound. The passes
 * share their results through the members of one run object, so their order in Execute matters.
 */
#include "viewer/export/film_avi.h"

#include <algorithm>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "libs/codec/zel_mp4_enc.h"
#include "platform/cp1252.h"
#include "viewer/export/corps_minute.h"
#include "viewer/export/images_film.h"
#include "viewer/export/ecrivain_avi.h"

namespace {

constexpr std::size_t ChunkSon = 400;

// The arguments go straight to a C variadic call: strings must be passed as c_str() and 64-bit
// counts cast to match %d. Text beyond 511 characters is cut.
std::string FormateFilmAvi(const char* format, auto... valeurs)
{
    char texte[512];
    std::snprintf(texte, sizeof texte, format, valeurs...);
    return texte;
}

// One AVI export run and what its passes share.
class ExportAvi {
public:
    // Dereferences the camera, so the caller must have ruled out null. The request and context are
    // held by reference and must outlive the run. minutes_ and conversion_ are built from camera_,
    // which therefore has to stay declared before them.
    ExportAvi(const DemandeFilm& d, const ContexteExport& c)
        : d_(d), c_(c), camera_(*d.Camera), minutes_(camera_, c.Acces, [](const std::string&) {}),
          liste_(MinutesDuFilm(d.Periode)), conversion_(camera_.CodecExport)
    {
    }
    int Execute();

private:
    // Always false with sound: the last minute is then kept whole, since the film runs in full
    // minutes as long as its sound.
    bool Derniere(std::size_t i) const { return !son_ && i + 1 == liste_.size(); }
    // The seconds of the last minute after the end second, which is part of the film.
    int SecondesApresFin() const { return 59 - std::clamp(d_.Periode.SecondeFin, 0, 59); }
    std::string Date(std::size_t i) const;
    // Relies on debut_ and amorce_, so PasseDebut has to run before the first call. The later
    // passes all read through here and so see the same bytes.
    std::optional<std::string> Lit(std::size_t i);
    void PasseSon();
    void PasseDebut();
    void SonAmorce(const MinuteFilm& precedente);
    int PasseDuree();
    void PasseTaille();
    void PasseComptage();
    bool EcritImage(const uint8_t* image, std::size_t longueur);
    bool EcritSon(std::size_t i, bool& premierSon);
    void PasseEcriture();
    void SousTitre() const;

    const DemandeFilm& d_;
    const ContexteExport& c_;
    const CameraFilm& camera_;
    MinutesExport minutes_;
    std::vector<MinuteFilm> liste_;
    ImagesPourFilm conversion_;
    bool son_ = false;
    int64_t octetsSon_ = 0, duree_ = 0, images_ = 0, passees_ = 0, cadence_ = 0;
    uint64_t octetsEcrits_ = 0;
    // The first minute is read from debut_, after amorce_ (the previous minute from its last key
    // picture on), which adds amorceMs_ before the start mark, and sonAmorce_ to the sound.
    std::size_t debut_ = 0;
    std::string amorce_, sonAmorce_;
    int64_t amorceMs_ = 0;
    std::optional<Dimensions> taille_;
    EcrivainAvi avi_;
    bool arrete_ = false;
};

std::string ExportAvi::Date(std::size_t i) const
{
    const MinuteFilm& m = liste_[i];
    return FormateFilmAvi("%02d\\%02d\\%04d %02d:%02d", m.Jour, m.Mois, m.Annee, m.Heure, m.Minute);
}

// The minute's body, the first one from where the film starts, the last one without its seconds
// after the end; nothing when the minute cannot be read.
std::optional<std::string> ExportAvi::Lit(std::size_t i)
{
    auto minute = LitCorpsMinute(minutes_, liste_[i], camera_.CodecExport);
    if (!minute)
        return std::nullopt;
    std::string& corps = minute->Corps;
    const uint64_t n = corps.size();
    // Swaps the bytes before the starting point for the lead-in from the previous minute; either
    // may be empty.
    if (i == 0)
        corps.replace(0, std::min<std::size_t>(debut_, n), amorce_);
    if (Derniere(i)) {
        // Time is turned into bytes in proportion, from the size before the lead-in was added.
        // With an end second of 44, 15 seconds go: 1,500,000 bytes of a 6,000,000-byte minute. In
        // a one-minute film both cuts fall on the same body, hence the floor at zero.
        const uint64_t retire = n * static_cast<uint64_t>(SecondesApresFin()) / 60;
        corps.resize(corps.size() > retire ? corps.size() - retire : 0);
    }
    return std::move(corps);
}

void ExportAvi::PasseSon()
{
    for (const MinuteFilm& m : liste_) {
        if (const auto pcm = minutes_.Lit(minutes_.Nom(m, ".pcm")); pcm && !pcm->empty()) {
            // A single minute with sound is enough to switch the whole export to sound timing,
            // which also drops the start and end seconds. Minutes without sound add nothing to the
            // duration.
            son_ = true;
            octetsSon_ += static_cast<int64_t>(pcm->size());
        }
        c_.AvanceJauge();
    }
}

// Where the film starts: at the key picture at or before the start mark (the minute's start with
// sound, where the seconds are not used), in the previous minute when the first one has none
// before the mark; without any, at the mark, the pictures up to the first key after it passed
// over. The pictures before the mark last as long as the first minute's pictures.
void ExportAvi::PasseDebut()
{
    // An unreadable or empty first minute leaves debut_ at 0 and the lead-in empty.
    const auto premiere = LitCorpsMinute(minutes_, liste_[0], camera_.CodecExport);
    if (!premiere || premiere->Corps.empty())
        return;
    const std::string& corps = premiere->Corps;
    const int secondes = son_ ? 0 : std::clamp(d_.Periode.SecondeDeb, 0, 59);
    // Start second 15 in a body of 1,200,000 bytes gives a mark at byte 300,000. With sound the
    // mark is byte 0.
    const std::size_t coupe = corps.size() * static_cast<uint64_t>(secondes) / 60;
    const DecoupeFilm decoupe(camera_.CodecExport);
    const MinuteFilm precedente = MinutePrecedente(liste_[0]);
    debut_ = coupe;
    if (const auto cle = decoupe.DerniereCle(corps, coupe)) {
        debut_ = *cle;
    } else {
        const auto avant = LitCorpsMinute(minutes_, precedente, camera_.CodecExport);
        const auto cleAvant = avant ? decoupe.DerniereCle(avant->Corps, avant->Corps.size()) : std::nullopt;
        // debut_ already holds the mark here, and amorceMs_ stays 0 because nothing before the
        // mark is shown.
        if (!cleAvant)
            return;
        amorce_ = avant->Corps.substr(*cleAvant);
        // The lead-in runs on into the first minute, whose pictures up to the mark depend on it,
        // so that minute is kept from its first byte.
        debut_ = 0;
    }
    int64_t images = 0;
    // Counts the pictures between the starting point and the mark, using a splitter of its own.
    DecoupeFilm(camera_.CodecExport).Minute(amorce_ + corps.substr(debut_, coupe - debut_),
                                            [&images](const uint8_t*, std::size_t) { return ++images, true; });
    const EnteteMinute& e = premiere->Entete;
    // Lead-in time at the minute's average picture length: 30 pictures in a minute of 1,500
    // pictures and 60,000 ms make 1,200 ms.
    amorceMs_ = e.NbImg > 0 ? images * e.Duree / e.NbImg : 0;
    if (son_ && !amorce_.empty())
        SonAmorce(precedente);
}

// The previous minute's last sound over the time before the start mark, silence where it has none.
void ExportAvi::SonAmorce(const MinuteFilm& precedente)
{
    // Eight bytes per millisecond at 8,000 Hz, so 1,200 ms take 9,600 bytes. 0xFF is µ-law
    // silence.
    sonAmorce_.assign(static_cast<std::size_t>(amorceMs_ * 8), '\xFF');
    if (const auto pcm = minutes_.Lit(minutes_.Nom(precedente, ".pcm"))) {
        const std::size_t n = std::min(pcm->size(), sonAmorce_.size());
        // Aligned on the end of the buffer so that the sound runs straight into the first minute;
        // a shorter recording leaves the silence in front.
        sonAmorce_.replace(sonAmorce_.size() - n, n, pcm->substr(pcm->size() - n));
    }
    // PasseDuree derives the film's length from this total, so the lead-in has to be in it.
    octetsSon_ += static_cast<int64_t>(sonAmorce_.size());
}

int ExportAvi::PasseDuree()
{
    if (son_) {
        // Bytes to milliseconds: a full minute of 480,000 bytes gives 60,000 ms.
        duree_ = octetsSon_ / 8;
        return duree_ > 0 ? 0 : -2;
    }
    const auto extension = ExtensionExport(camera_.CodecExport);
    if (!extension)
        return -1;
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        const auto octets = minutes_.Lit(minutes_.Nom(liste_[i], *extension));
        const auto entete = octets ? LitEnteteMinute(*octets) : std::nullopt;
        // A minute without a readable header adds no time, and the film closes up over it.
        if (!entete)
            continue;
        int64_t d = entete->Duree;
        // The first minute counts from the start second plus the lead-in, not from its header.
        // Seconds 15 to 44 of a single minute, with 1,200 ms of lead-in, give 46,200 and then,
        // less 15,000 for the end, 31,200 ms.
        if (i == 0)
            d = 60000 - d_.Periode.SecondeDeb * 1000 + amorceMs_;
        if (Derniere(i))
            d -= SecondesApresFin() * 1000;
        duree_ += d;
    }
    return duree_ > 0 ? 0 : -2;
}

void ExportAvi::PasseTaille()
{
    // Stops at the first minute that yields a size. If none does, the size stays unset, Execute
    // passes zeros and Ouvre refuses them.
    for (std::size_t i = 0; i < liste_.size() && !taille_; ++i) {
        c_.Info(Date(i));
        if (const auto corps = Lit(i))
            taille_ = TaillePremiereImage(camera_.CodecExport, *corps, conversion_.Tampon());
        c_.AvanceJauge();
    }
}

void ExportAvi::PasseComptage()
{
    // One splitter serves all the minutes, since it carries its state from one to the next and
    // must be told of unreadable ones. PasseEcriture repeats the same sequence, so the counts made
    // here match what is written there.
    DecoupeFilm decoupe(camera_.CodecExport);
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        c_.Info(Date(i) + FormateFilmAvi(" (%d)", static_cast<int>(images_)));
        if (const auto corps = Lit(i))
            decoupe.Minute(*corps, [this](const uint8_t*, std::size_t) { return ++images_, true; });
        else
            decoupe.MinuteIllisible();
        c_.Info(Date(i) + FormateFilmAvi(" (%d)", static_cast<int>(images_)));
        c_.AvanceJauge();
    }
    passees_ = decoupe.Passees();
}

// Writes one picture: copied, or re-encoded for an MJPEG camera. False stops the export.
bool ExportAvi::EcritImage(const uint8_t* image, std::size_t longueur)
{
    if (camera_.CodecExport == 1)
        c_.AvanceJauge();
    const auto film = conversion_.Prepare(image, longueur);
    // A picture that cannot be prepared is left out and the export goes on.
    if (!film)
        return true;
    // Tested before writing, so the pictures never exceed the limit. Only picture bytes are
    // counted, not sound or AVI overhead.
    if (octetsEcrits_ + film->longueur > c_.LimiteOctets
        || !avi_.EcritImage(film->octets, static_cast<int32_t>(film->longueur), film->cle)) {
        arrete_ = true;
        return false;
    }
    octetsEcrits_ += film->longueur;
    return true;
}

// Writes the minute's sound in 400-byte chunks, the first minute's after the sound before the
// start mark, the first sound minute less the sound of the pictures passed over.
bool ExportAvi::EcritSon(std::size_t i, bool& premierSon)
{
    auto pcm = minutes_.Lit(minutes_.Nom(liste_[i], ".pcm"));
    // The lead-in is added even when the first minute has no sound file of its own.
    if (i == 0)
        pcm = sonAmorce_ + pcm.value_or("");
    if (!pcm || pcm->empty())
        return true;
    std::size_t p = 0;
    // Drops the sound of the pictures passed over, to keep both streams in step: 10 pictures at a
    // rate of 25000 last 0.4 s, so 10 x 8,000,000 / 25000 = 3,200 bytes are skipped.
    if (premierSon && passees_ > 0)
        p = std::min<std::size_t>(pcm->size(), static_cast<std::size_t>(passees_ * 8000 * 1000 / cadence_));
    premierSon = false;
    for (; p < pcm->size(); p += ChunkSon) {
        // Asked before each chunk, that is every 50 ms of sound, so a stop request does not wait
        // for the end of the minute.
        if (c_.Arret()) {
            arrete_ = true;
            return false;
        }
        const std::size_t n = std::min(ChunkSon, pcm->size() - p);
        if (!avi_.EcritSon(reinterpret_cast<const uint8_t*>(pcm->data()) + p, static_cast<int32_t>(n))) {
            arrete_ = true;
            return false;
        }
        c_.AvanceJauge();
    }
    return true;
}

void ExportAvi::PasseEcriture()
{
    DecoupeFilm decoupe(camera_.CodecExport);
    bool premierSon = true;
    const auto info = [this](std::size_t i) {
        c_.Info(Date(i) + FormateFilmAvi(" (%d / %d)", static_cast<int>(avi_.ImagesEcrites()), static_cast<int>(images_)));
    };
    for (std::size_t i = 0; i < liste_.size() && !arrete_; ++i) {
        if (c_.Arret()) {
            arrete_ = true;
            break;
        }
        info(i);
        if (const auto corps = Lit(i)) {
            // Minute gives back false once the callback has refused a picture; arrete_ is set by
            // then, and the sound of that minute is not written.
            if (!decoupe.Minute(*corps, [&](const uint8_t* image, std::size_t n) {
                    const bool suite = EcritImage(image, n);
                    info(i);
                    return suite;
                }))
                break;
        } else {
            decoupe.MinuteIllisible();
        }
        if (son_ && !EcritSon(i, premierSon))
            break;
        c_.AvanceJauge();
        info(i);
    }
}

void ExportAvi::SousTitre() const
{
    // No subtitle is written when no name can be formed beside the film.
    const std::string nom = NomSortieAnnexe(d_.Chemin, "srt");
    if (nom.empty())
        return;
    std::ofstream srt(nom, std::ios::binary | std::ios::trunc);
    const std::string texte = SousTitreFilm(duree_, d_.Periode);
    srt.write(texte.data(), static_cast<std::streamsize>(texte.size()));
}

// Returns 0 for a complete film, -10 for one stopped by the user, the size limit or a failed
// write, and other negative values when no film could be made. A stopped film is still closed
// properly and keeps its subtitle.
int ExportAvi::Execute()
{
    JournaliseExportFilm(c_.Journal, camera_, d_.Periode);
    // Must come before PasseDebut and PasseDuree, which both choose their method by son_.
    if (d_.Audio)
        PasseSon();
    if (!liste_.empty())
        PasseDebut();
    if (const int r = PasseDuree(); r != 0)
        return r;
    // Reached with sound only: without it, PasseDuree has already returned -1 for a codec that has
    // no extension.
    if (!ExtensionExport(camera_.CodecExport))
        return -3;
    PasseTaille();
    PasseComptage();
    const CadenceFilm cadence = CalculeCadence(images_, passees_, duree_);
    c_.Journal(camera_.NomCamera.substr(0, 20),
               FormateFilmAvi("fr = %.2f img/s   (nb_img = %d (-%d), duree = %d)", cadence.CadenceAvecPassees / 1000.0,
                       static_cast<int>(images_), static_cast<int>(passees_), static_cast<int>(duree_)));
    if (cadence.CadenceAvecPassees == 0)
        return -4;
    // The rate with the passed-over pictures can be positive while this one is zero, when no
    // picture is left to write.
    if (cadence.Cadence == 0)
        return -1;
    // EcritSon divides by this rate, so it must be set, and not zero, before the writing pass.
    cadence_ = cadence.Cadence;
    duree_ = cadence.Duree;
    c_.Info(zr8::ansi("Création de l'AVI"));
    std::error_code e;
    // Done only once the film is known to be feasible: a run that ends earlier leaves an existing
    // file alone. The error code keeps a failed removal from throwing.
    std::filesystem::remove(d_.Chemin, e);
    FormatAvi format;
    format.H264 = camera_.CodecExport == 2;
    format.Largeur = taille_ ? taille_->largeur : 0;
    format.Hauteur = taille_ ? taille_->hauteur : 0;
    format.Cadence = static_cast<int32_t>(std::min<int64_t>(cadence_, INT32_MAX));
    format.Son = son_;
    if (!avi_.Ouvre(d_.Chemin, format))
        return -6;
    const bool encodeur = camera_.CodecExport == 1;
    // The encoder is opened only for the codec whose pictures are re-encoded, with the size found
    // by PasseTaille, and closed before the film is.
    if (encodeur) {
        const ReglageEncodeur r = ReglageCompression(d_.Compression);
        if (ZELMP4_ENC_InitEncoderMPEG4(InstanceEncodeurExport, format.Largeur, format.Hauteur, r.Debit, r.Cadence, 1) != 0)
            return -6;
    }
    PasseEcriture();
    if (encodeur)
        ZELMP4_ENC_Mp4Close(InstanceEncodeurExport);
    if (!avi_.Ferme())
        return -6;
    if (d_.Chemin.size() > 3)
        SousTitre();
    return arrete_ ? -10 : 0;
}

} // namespace

ReglageEncodeur ReglageCompression(int position)
{
    switch (position) {
    case 1: return {131072, 60};
    case 2: return {262144, 60};
    case 3: return {524288, 40};
    case 4: return {2097152, 20};
    case 5: return {4194304, 20};
    // Any position outside 1 to 5, zero and negative values included, gets the highest Debit.
    default: return {8388608, 20};
    }
}

CadenceFilm CalculeCadence(int64_t images, int64_t passees, int64_t duree)
{
    CadenceFilm c;
    if (duree <= 0)
        return c;
    // Pictures per 1,000 seconds from a duration in milliseconds: 1,400 written and 100 passed
    // over in 60,000 ms give 25000, or 25 a second.
    c.CadenceAvecPassees = c.Cadence = (images + passees) * 1000000 / duree;
    c.Duree = duree;
    if (c.Cadence == 0 || passees == 0)
        return c;
    // Takes the time of the passed-over pictures off the film: 100 at 25000 last 4,000 ms, leaving
    // 56,000 ms, and 1,400 pictures over that give 25000 again. With no picture written, rounding
    // can bring the duration to zero or below, hence the test before dividing.
    c.Duree = duree - passees * 1000000 / c.Cadence;
    c.Cadence = c.Duree > 0 ? images * 1000000 / c.Duree : 0;
    return c;
}

std::string SousTitreFilm(int64_t dureeMs, const PeriodeFilm& p)
{
    // In UTF-8: the players that show the film beside it read their subtitles so.
    const std::string debut = FormateFilmAvi("Le %s à %02d:%02d", DateTexteFilm(p.Date).c_str(), p.HeureDeb, p.MinuteDeb);
    // A single cue spans the whole film, with the remaining milliseconds dropped: 3,725,400 ms
    // ends at 01:02:05.
    return FormateFilmAvi("1\r\n00:00:00,000 --> %02d:%02d:%02d,000\r\n<font color=\"yellow\">QuelvoZR8 %.50s</font>\r\n",
                   static_cast<int>(dureeMs / 3600000), static_cast<int>(dureeMs / 60000 % 60),
                   static_cast<int>(dureeMs / 1000 % 60), debut.c_str());
}

int ExportFilmAvi(const DemandeFilm& demande, const ContexteExport& contexte)
{
    // Checked here because the constructor dereferences the camera at once.
    if (demande.Camera == nullptr)
        return -1;
    return ExportAvi(demande, contexte).Execute();
}
