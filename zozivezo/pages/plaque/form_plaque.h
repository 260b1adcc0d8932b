#pragma once
// TFormPlaque, the known plate page ("SETUP" node of a plate): the plate text, its Wiegand
// number (proposed for a new plate from its load, never typed), the cameras that may read it, and "Emettre",
// which sends the number to the Wiegand target of each of those cameras. The plate text goes
// through the frame's binding; the number and the camera list are the page's own.
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "zozivezo/pages/cameras/fiche_cameras.h"

class RegistreFiches;
struct ParametresPlaque;

class TFormPlaque final : public FicheCameras {
public:
    explicit TFormPlaque(QWidget* proprietaire);

    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    QLabel* Label1;
    QLineEdit* EditWiegand;
    TQJBouton* BoutonEmettre;
    TQJBouton* BoutonGenerer;

    bool VerifiePlaque();
    // The next free Wiegand number for this page's plate.
    uint32_t ProchainNumeroWiegand() const;
    void AjouteCameras();
    bool RetireCamera() { return cameras_->RetireCamera(); }
    void BoutonEmettreClick();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifiePlaque(); }

private:
    void construitControles();
    void construitBoutons();
    void majusculesSaisies();
    // What the edit shows unchanged: the stored number, or for a plate without one (0) the
    // number proposed at the load, which its first save stores and "Emettre" sends meanwhile.
    // Opening such a plate and leaving it untouched stores nothing.
    uint32_t numeroAttendu(const ParametresPlaque& p) const;
    uint32_t numeroPropose_ = 0;
    // The number in the edit; nothing when its text is no number in range.
    std::optional<uint32_t> numeroAffiche() const;
    // Shows the refusal box when the edit holds no number in range.
    bool refuseNumero() const;
};

void EnregistrePagePlaque(RegistreFiches& hote);
