/*
 * Resolves slots 1 to 16 to widgets looked up once in the constructor, then forwards each call to
 * the widget of its slot. An out-of-range slot or a missing widget is no error: commands do
 * nothing and queries answer null, false, 0 or -1. Slots (`s`) count from 1 and panes (`voie`)
 * from 0, so pane 0 is slot 1. Publie makes the object and its outputs reachable from outside, and
 * the destructor takes them back before the members are freed.
 */
#include "viewer/shell/voies/surfaces_lecteur.h"

#include <QCheckBox>

#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/source_voie.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/voies/sortie_panneau_voie.h"

namespace {

// The two ticket windows of a pane: its register's window and the one 16 further.
constexpr int EcartFenetresCaisse = 16;

} // namespace

SurfacesLecteur::SurfacesLecteur(QWidget& fenetre, const FormesMode& formes) : fenetre_(fenetre), formes_(formes)
{
    // Value initialisation would leave 0, which reads as "stretched"; -1 marks a panel that has
    // had no aspect yet.
    aspects_.fill(-1);
    // The lookup is not repeated, so a group created after this constructor stays null here.
    // "Image1" lands in index 0 and "Image16" in index 15.
    for (int s = 1; s <= NombreSurfaces; ++s) {
        images_[s - 1] = fenetre.findChild<TImageVoie*>(QString("Image%1").arg(s));
        panneaux_[s - 1] = fenetre.findChild<TQJDirectX2*>(QString("QJDirectXH264_%1").arg(s));
        // The panel paints a picture only while a pane shows its camera on that slot.
        if (panneaux_[s - 1])
            panneaux_[s - 1]->SourceValide = [s](uint64_t source) { return ImageDeLEmplacement(s - 1, source); };
    }
    for (int voie = 0; voie < NombreSurfaces; ++voie)
        sorties_[voie] = std::make_unique<SortiePanneauVoie>(voie, *this);
}

SurfacesLecteur::~SurfacesLecteur()
{
    // An object that was never published must not clear outputs it did not set.
    if (!publie_)
        return;
    // The outputs are freed with the members once this body ends, so the published raw pointers
    // have to go first.
    for (int voie = 0; voie < NombreSurfaces; ++voie)
        PublieSortieVoie(voie, nullptr);
    // Another object may have taken the place since; only this one's own registration is
    // withdrawn.
    if (Surfaces() == this)
        PublieSurfaces(nullptr);
}

void SurfacesLecteur::Publie()
{
    publie_ = true;
    PublieSurfaces(this);
    for (int voie = 0; voie < NombreSurfaces; ++voie)
        PublieSortieVoie(voie, sorties_[voie].get());
}

TImageVoie* SurfacesLecteur::Image(int s) const
{
    return Valide(s) ? images_[s - 1] : nullptr;
}

TQJDirectX2* SurfacesLecteur::Panneau(int s) const
{
    return Valide(s) ? panneaux_[s - 1] : nullptr;
}

int32_t SurfacesLecteur::Aspect(int s) const
{
    return Valide(s) ? aspects_[s - 1] : -1;
}

void SurfacesLecteur::MontreImage(int s, bool visible)
{
    if (TImageVoie* image = Image(s))
        image->setVisible(visible);
}

void SurfacesLecteur::MontrePanneau(int s, bool visible)
{
    if (TQJDirectX2* panneau = Panneau(s))
        panneau->setVisible(visible);
}

bool SurfacesLecteur::ChargeImage(int s, const std::filesystem::path& fichier)
{
    TImageVoie* image = Image(s);
    QImage chargee;
    // Without a widget the file is not even read; when loading fails the picture on screen stays
    // as it was.
    if (!image || !chargee.load(QString::fromStdString(fichier.string())))
        return false;
    image->SetPicture(chargee);
    return true;
}

bool SurfacesLecteur::ChargeImageBmp(int s, const std::vector<uint8_t>& bmp)
{
    TImageVoie* image = Image(s);
    // An empty or undecodable buffer gives a null image, which is refused below without touching
    // the current picture.
    const QImage chargee = QImage::fromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
    if (!image || chargee.isNull())
        return false;
    image->SetPicture(chargee);
    return true;
}

void SurfacesLecteur::FixeAttentePanneau(int s, const std::filesystem::path& fichier)
{
    TQJDirectX2* panneau = Panneau(s);
    QImage attente;
    // With an empty path or an unreadable file the image stays null and is still handed to the
    // panel, replacing the previous one.
    if (!fichier.empty())
        attente.load(QString::fromStdString(fichier.string()));
    if (panneau)
        panneau->FixeAttente(attente);
}

void SurfacesLecteur::CreateGraph(int s)
{
    if (TQJDirectX2* panneau = Panneau(s))
        panneau->CreateGraph();
}

bool SurfacesLecteur::ConstruitGraph(int s, int32_t mode)
{
    TQJDirectX2* panneau = Panneau(s);
    return panneau && panneau->ConstruitGraph(mode);
}

void SurfacesLecteur::Play(int s)
{
    if (TQJDirectX2* panneau = Panneau(s))
        panneau->Play();
}

void SurfacesLecteur::StopGraph(int s)
{
    if (TQJDirectX2* panneau = Panneau(s))
        panneau->StopGraph();
}

void SurfacesLecteur::AspectRatio(int s, int32_t garde)
{
    TQJDirectX2* panneau = Panneau(s);
    if (!panneau)
        return;
    // The panel's argument has the opposite sense of `garde`: 0 (stretched) passes true, 1 (kept)
    // passes false. Aspect() returns `garde` as given, not the inverted value.
    panneau->AspectRatio(garde == 0);
    aspects_[s - 1] = garde;
}

int SurfacesLecteur::Tag(int s)
{
    // Reads only the atomic copy and never the widget, so a thread other than the interface's can
    // call it.
    return Valide(s) ? tags_[s - 1].load() : 0;
}

void SurfacesLecteur::PoseTag(int s, int tag)
{
    TQJDirectX2* panneau = Panneau(s);
    if (!panneau)
        return;
    // The tag is written twice, to the panel and to the atomic that Tag() reads; both must change
    // together. Without a panel neither does.
    panneau->Tag = tag;
    tags_[s - 1] = tag;
}

bool SurfacesLecteur::AjusterCoche()
{
    const auto* ajuster = fenetre_.findChild<QCheckBox*>("CaseAjuster");
    return ajuster && ajuster->isChecked();
}

void SurfacesLecteur::AjusteTaille(int voie)
{
    if (Dimensionne)
        Dimensionne(voie);
}

void SurfacesLecteur::CacheFenetresVoie(int voie)
{
    const FenetresDonnees* donnees = formes_.Donnees;
    if (!donnees || voie < 0 || voie >= NombreSurfaces)
        return;
    // A pane owns two entries of the list: pane 3 hides windows 3 and 19, so the list must hold at
    // least 20.
    const FamillesDonnees& familles = donnees->Familles;
    const auto& caisses = donnees->FenetresCaisses;
    if ((familles.CaissesPresentes || familles.CaissesGenre2) &&
        static_cast<int>(caisses.size()) > voie + EcartFenetresCaisse) {
        caisses[voie]->hide();
        caisses[voie + EcartFenetresCaisse]->hide();
    }
    // The face recognition window is single and goes with pane 0 alone.
    if (voie == 0 && familles.RecoFacePresente && donnees->FenetreRecoFace)
        donnees->FenetreRecoFace->hide();
}

void SurfacesLecteur::OublieImagesPerimees(int s)
{
    if (TQJDirectX2* panneau = Panneau(s))
        panneau->Revalide();
    TImageVoie* image = Image(s);
    // The slot counts from 1 and ImageDeLEmplacement from 0, hence s - 1. A picture whose source
    // no longer belongs to the slot is replaced by a null image.
    if (image && !ImageDeLEmplacement(s - 1, image->SourcePicture()))
        image->SetPicture(QImage());
}
