#pragma once
// The main window's pane surfaces as the pane switch, the logo and the decode threads use them:
// the 16 pictures and video panels found by name once the pane groups exist, the tags kept
// where the decode threads can read them, and one video-panel output per pane published for
// the decode threads while this object lives.
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "viewer/panes/panneau/surfaces_voies.h"

class TImageVoie;
class TQJDirectX2;
class QCheckBox;
struct FormesMode;

class SurfacesLecteur : public SurfacesVoies {
public:
    // `fenetre` holds the pane groups and "CaseAjuster"; `formes` the event windows (read at
    // each use: they are created after the main window).
    SurfacesLecteur(QWidget& fenetre, const FormesMode& formes);
    ~SurfacesLecteur() override;
    // Publishes these surfaces and the panels' outputs; the destructor withdraws them.
    void Publie();

    // The pane sizing of the mosaic layout; nothing while none is given.
    std::function<void(int voie)> Dimensionne;

    TImageVoie* Image(int s) const;
    TQJDirectX2* Panneau(int s) const;
    // The aspect last given to the panel of slot s (1 kept, 0 stretched), -1 none yet.
    int32_t Aspect(int s) const;

    bool ImageExiste(int s) override { return Image(s) != nullptr; }
    bool PanneauExiste(int s) override { return Panneau(s) != nullptr; }
    void MontreImage(int s, bool visible) override;
    void MontrePanneau(int s, bool visible) override;
    bool ChargeImage(int s, const std::filesystem::path& fichier) override;
    bool ChargeImageBmp(int s, const std::vector<uint8_t>& bmp) override;
    void FixeAttentePanneau(int s, const std::filesystem::path& fichier) override;
    void CreateGraph(int s) override;
    bool ConstruitGraph(int s, int32_t mode) override;
    void Play(int s) override;
    void StopGraph(int s) override;
    void AspectRatio(int s, int32_t garde) override;
    int Tag(int s) override;
    void PoseTag(int s, int tag) override;
    bool AjusterCoche() override;
    void AjusteTaille(int voie) override;
    void CacheFenetresVoie(int voie) override;
    void OublieImagesPerimees(int s) override;

private:
    static constexpr int NombreSurfaces = 16;
    static bool Valide(int s) { return s >= 1 && s <= NombreSurfaces; }

    QWidget& fenetre_;
    const FormesMode& formes_;
    std::array<TImageVoie*, NombreSurfaces> images_{};
    std::array<TQJDirectX2*, NombreSurfaces> panneaux_{};
    std::array<std::atomic<int>, NombreSurfaces> tags_{};
    std::array<int32_t, NombreSurfaces> aspects_{};
    std::array<std::unique_ptr<SortiePanneau>, NombreSurfaces> sorties_;
    bool publie_ = false;
};
