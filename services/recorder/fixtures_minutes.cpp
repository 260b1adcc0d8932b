#include "services/recorder/fixtures_minutes.h"

#include "platform/fichier_octets.h"
#include "platform/numbers.h"
#include "services/recorder/minute_en_cours.h"
#include "libs/recordings/fichiers_annexes.h"
#include "libs/recordings/protection_minutes.h"
#include "libs/recordings/fichier_minute.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

std::optional<MinuteFixture> LitMinute(const std::string& mot)
{
    using G = MinuteFixture::Genre;
    if (mot == "F")
        return MinuteFixture{G::Pleine, 60000};
    if (mot == "C")
        return MinuteFixture{G::Coupee, 60000};
    if (mot == "-")
        return MinuteFixture{G::Absente, 0};
    const auto ms = mot.size() > 1 && mot[0] == 'P' ? zr8::parseInt32(mot.substr(1)) : std::nullopt;
    if (!ms || *ms <= 0 || *ms > 60000)
        return std::nullopt;
    return MinuteFixture{G::Partielle, static_cast<uint32_t>(*ms)};
}

// The pictures of the looped stream, each minute starting at a key picture.
class Lecteur {
public:
    explicit Lecteur(const MediaCamera& media) : media_(media) { AvanceACle(); }
    std::string_view Suivante()
    {
        const auto& i = media_.images[index_];
        index_ = (index_ + 1) % media_.images.size();
        return std::string_view(media_.octets).substr(i.debut, i.taille);
    }
    void Place(std::size_t image) { index_ = image % media_.images.size(); }
    void AvanceACle()
    {
        while (!media_.images[index_].cle)
            index_ = (index_ + 1) % media_.images.size();
    }

private:
    const MediaCamera& media_;
    std::size_t index_ = 0;
};

std::string Formate(const char* format, auto... valeurs)
{
    char texte[256];
    std::snprintf(texte, sizeof texte, format, valeurs...);
    return texte;
}

// An OMC register record of 959 bytes of register 1: its date and time as yyyymmddhhmmss at 25
// (A, the second, at 37), B (ms, 6 characters at 39), the register code (int32 at 56), the kind
// (int32 at 141) and the operation text from 145.
std::string RecordOmc(const DescriptionFixture& d, int minute, int seconde, int32_t genre, const std::string& texte)
{
    std::string r(TailleRecordOmc, '\0');
    const std::string& j = d.date; // dd-mm-yyyy
    const std::string jour = j.size() >= 10 ? j.substr(6, 4) + j.substr(3, 2) + j.substr(0, 2) : "00000000";
    r.replace(25, 20, jour + Formate("%02d%02d%02d%06d", d.heure % 100, minute % 60, seconde % 60, 0));
    r.replace(56, 4, OctetsLe32(1));
    r.replace(141, 4, OctetsLe32(static_cast<uint32_t>(genre)));
    r.replace(145, texte.size(), texte);
    return r;
}

// Motion points of a 640 x 480 analysis: at the minute's event second the four corners of the
// minute's rectangle, at the next second its centre.
std::string LignesCrd(const DescriptionFixture& d, int minute, int seconde)
{
    if (d.zonesCrd.empty())
        return {};
    const auto& z = d.zonesCrd[static_cast<std::size_t>(minute) % d.zonesCrd.size()];
    return Formate("%d;4;480;640;%d;%d;%d;%d;%d;%d;%d;%d;\r\n", seconde, z[0], z[1], z[2], z[1], z[0], z[3], z[2],
                   z[3]) +
           Formate("%d;1;480;640;%d;%d;\r\n", std::min(seconde + 1, 59), (z[0] + z[2]) / 2, (z[1] + z[3]) / 2);
}

constexpr const char* PlaqueFixture = "AB123CD";
constexpr const char* VisageFixture = "DUPONT";

// A JPEG picture with a comment segment holding `texte` right after its start marker.
std::string AvecCommentaire(std::string_view jpeg, const std::string& texte)
{
    if (jpeg.size() < 2)
        return std::string(jpeg);
    const std::size_t n = texte.size() + 2;
    std::string segment = "\xFF\xFE";
    segment += static_cast<char>((n >> 8) & 0xFF);
    segment += static_cast<char>(n & 0xFF);
    return std::string(jpeg.substr(0, 2)) + segment + texte + std::string(jpeg.substr(2));
}

// The millisecond of the minute's event (its readings, tickets and access events): the middle of
// the recorded part, which a timed stream places at the minute's end.
uint32_t MsEvenement(const DescriptionFixture& d, uint32_t dureeMs)
{
    return d.fluxHoraire ? 60000 - dureeMs / 2 : dureeMs / 2;
}

// The JPEG pictures of a minute: its thumbnail (".jpg") and the pictures of its readings. From
// the thumbnails' stream when there is one (a picture a second from second 0 of the hour), else
// the minute's first picture of an MJPEG stream; none otherwise.
struct ImagesJpeg {
    const MediaCamera* vignettes = nullptr;
    std::string premiere; // the minute's first picture, MJPEG streams only
    std::string_view A(int seconde) const // the picture at that second of the hour
    {
        if (!vignettes)
            return premiere;
        const auto& i = vignettes->images[static_cast<std::size_t>(seconde) % vignettes->images.size()];
        return std::string_view(vignettes->octets).substr(i.debut, i.taille);
    }
};

// The pictures of the minute's readings: the picture at the reading's second with the reading in
// its comment, named after the minute's files "…-HH-MMHH_MM_SS.jpg" for the plate and
// "…-HH-MM-SS.jpg" for the face.
bool EcritImagesLectures(const DescriptionFixture& d, int minute, uint32_t dureeMs, const ImagesJpeg& jpeg,
                         const std::filesystem::path& racineDisques, std::string& erreur)
{
    if (d.codec != CodecFlux::Mjpeg && !jpeg.vignettes)
        return true;
    const int seconde = static_cast<int>(MsEvenement(d, dureeMs) / 1000);
    const auto a = [&](const char* ext) {
        return std::find(d.annexes.begin(), d.annexes.end(), ext) != d.annexes.end();
    };
    const std::pair<bool, std::pair<std::string, const char*>> images[] = {
        {a("plq"), {Formate("%02d_%02d_%02d.jpg", d.heure, minute, seconde), PlaqueFixture}},
        {a("rcf"), {Formate("-%02d.jpg", seconde), VisageFixture}},
    };
    for (const auto& [voulue, image] : images) {
        if (!voulue)
            continue;
        const auto chemin = CheminMinuteLocal(d.racine, d.date, d.heure, minute, image.first, racineDisques);
        if (!chemin || !EcritFichierEntier(*chemin, AvecCommentaire(jpeg.A(minute * 60 + seconde), image.second), erreur))
            return false;
    }
    return true;
}

// The side file of that extension for a minute recorded over dureeMs: a density or count
// (".mvt", ".cdp"), a detection line (".obj"), a plate line with its second at characters 17
// and 18 and the plate after a TAB, a face line (second;field;name;), measures (a first field,
// the line number and the text, ';'-ended), an access-control event of "Porte A", a ticket line of
// register 1 (".cai"), a whole ticket (".str"), two OMC records of register 1 (a header and a
// footer), the event's second as two ASCII digits (".dct"), the minute's first picture (".jpg")
// and motion points (".crd").
std::string Annexe(const std::string& extension, const DescriptionFixture& d, int minute, uint32_t dureeMs,
                   std::string_view premiereImage)
{
    const int seconde = static_cast<int>(MsEvenement(d, dureeMs) / 1000);
    if (extension == "mvt" || extension == "cdp")
        return OctetsLe32(static_cast<uint32_t>(10 + minute % 50));
    if (extension == "obj")
        return Formate("%03d;objet;\n", seconde);
    if (extension == "plq")
        return Formate("%.10s %02d:%02d:%02d\t%s\n", d.date.c_str(), d.heure, minute, seconde, PlaqueFixture);
    if (extension == "rcf")
        return Formate("%03d;0;%s;\n", seconde, VisageFixture);
    if (extension == "msr")
        return Formate("%06d 1;1;21.5 C;\n%06d 1;2;22.0 C;\n", 1000, MsEvenement(d, dureeMs));
    if (extension == "axc")
        return Formate("%06d %s;Code 1234;Ouverte;\r\n", MsEvenement(d, dureeMs), PorteFixture);
    if (extension == "cai")
        return Formate("%06d%06d%06d%13s1PAIN 1.20\r\nTOTAL 1.20", MsEvenement(d, dureeMs), 20 + 21, 1, "");
    if (extension == "str") {
        const std::string ticket = "CAISSE 1;VENTE;;PAIN 1.20\r\nTOTAL 1.20\r\n;";
        return Formate("%06d%06d", MsEvenement(d, dureeMs), static_cast<int>(ticket.size())) + ticket;
    }
    if (extension == "dct")
        return Formate("%02d", seconde);
    if (extension == "jpg")
        return std::string(premiereImage);
    if (extension == "crd")
        return LignesCrd(d, minute, seconde);
    if (extension == "omc")
        return RecordOmc(d, minute, seconde, 2, "PAIN\t1.20") + RecordOmc(d, minute, seconde + 1, 4, "TOTAL\t1.20");
    return {};
}

// A protected minute: its body shifted in place and its ".mdp" beside it.
bool Protege(const std::filesystem::path& video, const std::string& motDePasse, std::string& erreur)
{
    auto octets = zr8::readFileBytes(video);
    if (!octets || octets->size() < TailleEnteteMinute) {
        erreur = "cannot read " + video.string();
        return false;
    }
    BrouilleVideo(reinterpret_cast<uint8_t*>(octets->data()) + TailleEnteteMinute, octets->size() - TailleEnteteMinute);
    std::filesystem::path annexe = video;
    annexe.replace_extension(".mdp");
    return EcritFichierEntier(video, *octets, erreur) &&
           EcritFichierEntier(annexe, BrouilleProtection(video.string(), motDePasse), erreur);
}

bool EcritVideo(Lecteur& lecteur, const MinuteFixture& m, int imagesSeconde, const std::filesystem::path& fichier,
                std::string& premiere, std::string& erreur)
{
    auto minute = MinuteEnCours::Ouvre(fichier, erreur);
    if (!minute)
        return false;
    lecteur.AvanceACle();
    const auto images = static_cast<uint32_t>(uint64_t{m.dureeMs} * static_cast<uint32_t>(imagesSeconde) / 1000);
    for (uint32_t i = 0; i < images; ++i) {
        auto image = lecteur.Suivante();
        if (m.genre == MinuteFixture::Genre::Coupee && i + 1 == images)
            image = image.substr(0, image.size() / 2);
        if (i == 0)
            premiere = image;
        if (!minute->Ajoute(image, 1)) {
            erreur = "cannot write " + fichier.string();
            minute->Abandonne();
            return false;
        }
    }
    return minute->Ferme(m.dureeMs, erreur);
}

// The stream's picture at the time the minute's recording starts, for a stream that starts at
// second 0 of the hour.
std::size_t ImageDebutMinute(const MinuteFixture& m, int minute, int imagesSeconde)
{
    const uint64_t debutMs = uint64_t(minute) * 60000 + (60000 - std::min<uint32_t>(m.dureeMs, 60000));
    return static_cast<std::size_t>(debutMs * static_cast<uint32_t>(imagesSeconde) / 1000);
}

const char* ExtensionVideo(CodecFlux codec)
{
    return ExtensionMinute(static_cast<CodecEnregistre>(codec));
}

std::optional<MediaCamera> LitMedia(const std::filesystem::path& fichier, CodecFlux codec, std::string& erreur)
{
    auto octets = zr8::readFileBytes(fichier);
    if (!octets) {
        erreur = "cannot read " + fichier.string();
        return std::nullopt;
    }
    return DecoupeMedia(std::move(*octets), codec, erreur);
}

// A minute's video file, protected when asked, its side files and its reading pictures.
bool EcritMinute(const DescriptionFixture& d, Lecteur& lecteur, const MinuteFixture& m, int minute, ImagesJpeg& jpeg,
                 const std::filesystem::path& racineDisques, std::string& erreur)
{
    auto chemin = [&](const std::string& extension) {
        return CheminMinuteLocal(d.racine, d.date, d.heure, minute, extension, racineDisques);
    };
    const auto video = chemin(ExtensionVideo(d.codec));
    if (!video) {
        erreur = "storage root outside the drives: " + d.racine;
        return false;
    }
    if (!EcritVideo(lecteur, m, d.imagesSeconde, *video, jpeg.premiere, erreur))
        return false;
    if (!d.motDePasse.empty() && !Protege(*video, d.motDePasse, erreur))
        return false;
    const std::string vignette(jpeg.A(static_cast<int>(ImageDebutMinute(m, minute, 1))));
    for (const auto& annexe : d.annexes)
        if (!EcritFichierEntier(*chemin("." + annexe), Annexe(annexe, d, minute, m.dureeMs, vignette), erreur))
            return false;
    return EcritImagesLectures(d, minute, m.dureeMs, jpeg, racineDisques, erreur);
}

} // namespace

std::optional<std::vector<MinuteFixture>> LitMinutesFixture(const std::string& texte)
{
    std::vector<MinuteFixture> minutes;
    std::istringstream mots(texte);
    for (std::string mot; std::getline(mots, mot, ',');) {
        const auto etoile = mot.find('*');
        const auto fois = etoile == std::string::npos ? std::optional<int32_t>(1) : zr8::parseInt32(mot.substr(etoile + 1));
        const auto minute = LitMinute(mot.substr(0, etoile));
        if (!minute || !fois || *fois < 1 || minutes.size() + static_cast<std::size_t>(*fois) > 60)
            return std::nullopt;
        minutes.insert(minutes.end(), static_cast<std::size_t>(*fois), *minute);
    }
    if (minutes.empty())
        return std::nullopt;
    return minutes;
}

bool EcritFixture(const DescriptionFixture& d, const std::filesystem::path& racineDisques, std::string& erreur)
{
    const auto media = LitMedia(d.flux, d.codec, erreur);
    if (!media)
        return false;
    std::optional<MediaCamera> vignettes;
    if (!d.vignettes.empty() && !(vignettes = LitMedia(d.vignettes, CodecFlux::Mjpeg, erreur)))
        return false;
    std::string son;
    if (!d.son.empty()) {
        const auto s = zr8::readFileBytes(d.son);
        if (!s) {
            erreur = "cannot read " + d.son.string();
            return false;
        }
        son = *s;
    }
    const bool jpg = std::find(d.annexes.begin(), d.annexes.end(), "jpg") != d.annexes.end();
    if (jpg && d.codec != CodecFlux::Mjpeg && !vignettes) {
        erreur = "a .jpg side file needs an MJPEG stream or thumbnails";
        return false;
    }
    Lecteur lecteur(*media);
    uint64_t positionSon = 0;
    for (std::size_t i = 0; i < d.minutes.size(); ++i) {
        const auto& m = d.minutes[i];
        const int minute = d.premiereMinute + static_cast<int>(i);
        if (m.genre == MinuteFixture::Genre::Absente)
            continue;
        if (d.fluxHoraire)
            lecteur.Place(ImageDebutMinute(m, minute, d.imagesSeconde));
        ImagesJpeg jpeg{vignettes ? &*vignettes : nullptr, {}};
        if (!EcritMinute(d, lecteur, m, minute, jpeg, racineDisques, erreur))
            return false;
        if (!son.empty() && !EcritFichierEntier(*CheminMinuteLocal(d.racine, d.date, d.heure, minute, ".pcm", racineDisques),
                                                SonBoucle(son, positionSon, m.dureeMs * 8u), erreur))
            return false;
        positionSon += m.dureeMs * 8u;
    }
    return true;
}
