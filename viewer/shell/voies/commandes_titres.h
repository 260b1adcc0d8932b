#pragma once
// The commands of the panes' title bars: sound on and off, recording start and stop, the PTZ
// panel and the photo, each icon acting on the pane of its number; the opener of the PTZ panel,
// the pane photo (saved in live, shown in the photo window in playback) and the "Maintenance"
// item of the main window's menu.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include "viewer/shell/voies/cmd_ptz.h"

class TLecteurPrincipale;
namespace zr8::bus {
class BusQt;
}

struct OptionsCommandesTitres {
    // The photo saver, given the proposed file name and whether the keypad asked (then the name
    // is used as it stands); true when a photo was written. Empty: the pane's picture is written
    // there as a JPEG. Only a written photo is journalled.
    std::function<bool(const std::string& nom, bool clavier)> SauvePhoto;
};

class CommandesTitres : public QObject {
public:
    CommandesTitres(TLecteurPrincipale& form, OptionsCommandesTitres options = {});

    // The bus whose messages the PTZ panel reads once it exists.
    void Ecoute(zr8::bus::BusQt& bus);
    void CommandeEnregistrementVoie(int voie, bool start);
    void OpenPtz(int voie);
    void PrendPhotoVoie(int voie);
    void Maintenance1Click();
    // The open PTZ panel, or none.
    TCmdPtz* Panneau() const { return panneau_; }

    uint8_t PhotoEnCours = 0; // a live photo is being saved
    uint8_t PhotoClavier = 0; // the keypad asks for the photo: saved, under the given name
    OptionsCommandesTitres Options;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Clic(const QString& racine, int voie);
    void PhotoMagneto(int voie);
    bool SauvePhotoMinimale(const std::string& nom) const;

    TLecteurPrincipale& form_;
    QPointer<TCmdPtz> panneau_;
    zr8::bus::BusQt* bus_ = nullptr;
};
