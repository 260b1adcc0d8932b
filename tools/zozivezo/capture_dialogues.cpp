#include "tools/zozivezo/capture_dialogues.h"

#include <QLineEdit>
#include <QSpinBox>

#include "zozivezo/pages/dialogs/d_param_ip_camera.h"
#include "zozivezo/pages/dialogs/form_dupliquer.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/form_a_propos_de.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/form_skin_gen.h"

namespace {

QWidget* montre(QWidget* dialogue)
{
    dialogue->show();
    return dialogue;
}

} // namespace

// Three copies asked for.
QWidget* VueDuplication(TFormReglage& fenetre)
{
    auto* dialogue = new TFormDupliquer(&fenetre);
    dialogue->UpDownDuplicata->setValue(3);
    return montre(dialogue);
}

// The demo's first camera as the discovery would hand it over, a new address being typed.
QWidget* VueIpCamera(TFormReglage& fenetre)
{
    ParametresIpCameraBloc& b = Etat().ParametresIpCamera;
    const TablesParametres& t = Tables();
    b = ParametresIpCameraBloc{};
    b.Mac = "00:40:8C:1A:2B:3C";
    b.Libelle = t.NbCameras > 0 ? t.ParametresCameras[0].Libelle() : "CAM1";
    b.AdresseIp = "192.168.1.64";
    b.Masque = "255.255.255.0";
    b.Passerelle = "192.168.1.254";
    b.PortHttp = 80;
    return montre(new TDParamIpCamera(&fenetre));
}

QWidget* VueAPropos(TFormReglage& fenetre) { return montre(new TFormAProposDe(&fenetre)); }

// The editor after "Couleurs Usine": the factory colours and the demo's texture (nothing saved).
QWidget* VueSkin(TFormReglage& fenetre)
{
    auto* editeur = new TFormSkinGen(&fenetre);
    fenetre.AppliqueLibelles();
    editeur->BtnResetClick();
    return montre(editeur);
}
