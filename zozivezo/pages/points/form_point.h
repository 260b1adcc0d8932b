#pragma once
// The page of a point of the site linked to up to 10 cameras: an access control, a measurement
// point or a face-recognition point. A label bound to the record (loaded in lower case, compared
// without regard to case) and the shared camera list; a camera sits on at most 10 points of each
// table.
#include <QLabel>
#include <QLineEdit>

#include "zozivezo/pages/cameras/fiche_cameras.h"
#include "zozivezo/pages/points/table_points.h"

class FichePointCameras : public FicheCameras {
public:
    static constexpr int MaxPointsParCamera = 10;

    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    QLabel* LabelNotaBene;

    void ButtonSelectClick();
    bool ButtonSupprClick() { return cameras_->RetireCamera(); }

protected:
    // `titre` and `notaBene` are the design texts (UTF-8); an empty note is hidden.
    FichePointCameras(ClasseFiche classe, QWidget* proprietaire, TablePoints table, const char* titre,
                      const char* notaBene);
    // Run by the derived page once its own controls and bindings exist.
    void Termine();
    // The page's code when it has one, for the save check.
    virtual std::optional<int32_t> CodeSaisi() const { return std::nullopt; }
    // Where the page's own controls go, above the label.
    QLayout* ChampsPage() const { return champs_; }

    bool VerifiePoint();

    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifiePoint(); }

private:
    void construitControles(const char* notaBene);
    void construitBoutons();

    TablePoints table_;
    QLayout* champs_ = nullptr;
};
