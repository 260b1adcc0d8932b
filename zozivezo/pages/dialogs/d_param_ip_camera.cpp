/*
 * Runs a modal dialog that is fed by, and answers through, the shared block
 * Etat().ParametresIpCamera. Creation builds the widgets, clears the block's Valide flag and fills
 * the fields; validating writes the fields back and sets the flag. The caller learns the outcome
 * from that flag, not from the dialog's result code. The block must be filled before the dialog
 * object is created, since the constructor is what reads it.
 */
#include "zozivezo/pages/dialogs/d_param_ip_camera.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "controls/bouton_dialogue.h"
#include "controls/qjv_bouton.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/textes.h"

namespace {

constexpr int LongueurTexte = 20;
constexpr int LongueurPort = 5;

// A disabled edit still shows its text and can still be read, which is how the unmodifiable fields
// come back on validation.
QLineEdit* edit(QWidget* parent, const char* nom, int longueur, bool modifiable)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setMaxLength(longueur);
    e->setEnabled(modifiable);
    return e;
}

// "%.20s" of the edit's text.
std::string texte(const QLineEdit* e) { return zr8::depuisQString(e->text()).substr(0, LongueurTexte); }

} // namespace

TDParamIpCamera::TDParamIpCamera(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    construit();
    // Must follow construit, which creates the edits and buttons used here.
    FormCreate();
}

void TDParamIpCamera::construit()
{
    setObjectName("DParamIpCamera");
    setWindowTitle(QString::fromUtf8("Paramétrage ip d'une caméra"));
    auto* champs = new QFormLayout(this);
    EditMac = edit(this, "EditMac", LongueurTexte, false);
    EditLibelle = edit(this, "EditLibelle", LongueurTexte, false);
    EditIP = edit(this, "EditIP", LongueurTexte, true);
    EditMasque = edit(this, "EditMasque", LongueurTexte, false);
    EditPasserelle = edit(this, "EditPasserelle", LongueurTexte, false);
    EditPort = edit(this, "EditPort", LongueurPort, false);
    auto* labelMac = new QLabel(QStringLiteral("Adresse MAC"), this);
    QFont gras = labelMac->font();
    gras.setBold(true);
    labelMac->setFont(gras);
    champs->addRow(labelMac, EditMac);
    champs->addRow(QString::fromUtf8("Libellé"), EditLibelle);
    champs->addRow(QStringLiteral("Adresse ip"), EditIP);
    champs->addRow(QString::fromUtf8("Masque réseau"), EditMasque);
    champs->addRow(QStringLiteral("Passerelle"), EditPasserelle);
    champs->addRow(QStringLiteral("Port Http"), EditPort);
    BoutonFermer = zr8::BoutonDialogue(this, "BoutonFermer", QString::fromUtf8("Annuler"));
    BoutonOK = zr8::BoutonDialogue(this, "BoutonOK", QString::fromUtf8("Valider"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BoutonFermer);
    boutons->addWidget(BoutonOK);
    champs->addRow(boutons);
    BoutonFermer->OnClick = [this](QObject*) { BoutonFermerClick(); };
    BoutonOK->OnClick = [this](QObject*) { BoutonOKClick(); };
}

void TDParamIpCamera::FormCreate()
{
    FixeCouleurFond(this, Etat().Look.CouleurFondFormulaire);
    AppliquePolice(this, PoliceFormulaire());
    AppliqueSkinBouton(BoutonOK);
    AppliqueSkinBouton(BoutonFermer);
    ParametresIpCameraBloc& p = Etat().ParametresIpCamera;
    // Cleared before the user can act, so closing by the title bar, which runs neither button
    // handler, counts as a refusal.
    p.Valide = 0;
    EditMac->setText(zr8::versQString(p.Mac));
    EditLibelle->setText(zr8::versQString(p.Libelle));
    EditIP->setText(zr8::versQString(p.AdresseIp));
    EditMasque->setText(zr8::versQString(p.Masque));
    EditPasserelle->setText(zr8::versQString(p.Passerelle));
    EditPort->setText(QString::number(p.PortHttp));
}

// Placed before the base handler runs. An owner centred at (960, 540) and a 300 by 200 dialog,
// whose rect().center() is (149, 99), give the position (811, 441). Without a parent no position
// is set here.
void TDParamIpCamera::showEvent(QShowEvent* event)
{
    // Centred on its owner's window.
    if (const QWidget* proprietaire = parentWidget())
        move(proprietaire->window()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TDParamIpCamera::BoutonOKClick()
{
    ParametresIpCameraBloc& p = Etat().ParametresIpCamera;
    p.Valide = 1;
    // Every field but the MAC goes back, though only the IP address can be edited, so a label of
    // more than 20 characters in the block comes back shortened.
    p.Libelle = texte(EditLibelle);
    p.AdresseIp = texte(EditIP);
    p.Masque = texte(EditMasque);
    p.Passerelle = texte(EditPasserelle);
    p.PortHttp = TexteEnEntier(texte(EditPort));
    accept();
}

void TDParamIpCamera::BoutonFermerClick()
{
    Etat().ParametresIpCamera.Valide = 0;
    reject();
}

bool DemandeParametresIpCamera(QWidget* proprietaire)
{
    TDParamIpCamera dialogue(proprietaire);
    ExecuteModal(ClasseFiche::TDParamIpCamera, dialogue);
    // The flag lives in the shared state and so outlasts the dialog, which is destroyed on return.
    return Etat().ParametresIpCamera.Valide == 1;
}
