/*
 * Shows one camera's network settings and writes them back into the caller's ParametresIpCamera,
 * which is held by reference and must outlive the dialog. The constructor builds the fields and
 * calls FormCreate, which loads them; from then on only the two button handlers touch the block.
 * Its Valide field tells the caller whether the values were accepted.
 */
#include "zozivezo/window/d_param_ip_camera.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <cstdlib>

#include "controls/qjv_bouton.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/window/decouverte/trame_change_ip.h"

namespace {

constexpr int LongueurTexte = 20;
// Five characters hold the highest port number, 65535.
constexpr int LongueurPort = 5;

QLineEdit* edit(QWidget* parent, const char* nom, int longueur, bool modifiable)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setMaxLength(longueur);
    e->setEnabled(modifiable);
    return e;
}

TQJBouton* bouton(QWidget* parent, const char* nom, const char* texte)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(QString::fromUtf8(texte));
    b->setFixedSize(75, 25);
    return b;
}

// Cuts the converted text to 20 bytes; the field's own limit counts QString characters, before
// conversion.
std::string texte(const QLineEdit* e) { return zr8::depuisQString(e->text()).substr(0, LongueurTexte); }

} // namespace

TDParamIpCamera::TDParamIpCamera(QWidget* proprietaire, ParametresIpCamera& parametres)
    : QDialog(proprietaire, Qt::Tool), parametres_(parametres)
{
    setObjectName("DParamIpCamera");
    setWindowTitle(QString::fromUtf8("Paramétrage ip d'une caméra"));
    auto* champs = new QFormLayout(this);
    // Of the six fields only EditIP is enabled. The others are for display, though all but the MAC
    // are written back on "Valider".
    EditMac = edit(this, "EditMac", LongueurTexte, false);
    QFont gras = EditMac->font();
    gras.setBold(true);
    EditMac->setFont(gras);
    EditLibelle = edit(this, "EditLibelle", LongueurTexte, false);
    EditIP = edit(this, "EditIP", LongueurTexte, true);
    EditMasque = edit(this, "EditMasque", LongueurTexte, false);
    EditPasserelle = edit(this, "EditPasserelle", LongueurTexte, false);
    EditPort = edit(this, "EditPort", LongueurPort, false);
    champs->addRow(QStringLiteral("Adresse MAC"), EditMac);
    champs->addRow(QString::fromUtf8("Libellé"), EditLibelle);
    champs->addRow(QStringLiteral("Adresse ip"), EditIP);
    champs->addRow(QString::fromUtf8("Masque réseau"), EditMasque);
    champs->addRow(QStringLiteral("Passerelle"), EditPasserelle);
    champs->addRow(QStringLiteral("Port Http"), EditPort);
    auto* boutons = new QHBoxLayout;
    BoutonOK = bouton(this, "BoutonOK", "Valider");
    BoutonFermer = bouton(this, "BoutonFermer", "Annuler");
    boutons->addStretch();
    boutons->addWidget(BoutonOK);
    boutons->addWidget(BoutonFermer);
    champs->addRow(boutons);
    BoutonOK->OnClick = [this](QObject*) { BoutonOKClick(); };
    BoutonFermer->OnClick = [this](QObject*) { BoutonFermerClick(); };
    // Last, because it fills the fields and skins the buttons created above.
    FormCreate();
}

void TDParamIpCamera::FormCreate()
{
    FixeCouleurFond(this, Etat().Look.CouleurFondFormulaire);
    AppliquePolice(this, PoliceFormulaire());
    AppliqueSkinBouton(BoutonOK);
    AppliqueSkinBouton(BoutonFermer);
    // Cleared before the user can act, so closing the window by its frame, which runs neither
    // button handler, still reads as not validated.
    parametres_.Valide = 0;
    EditMac->setText(zr8::versQString(parametres_.Mac));
    EditLibelle->setText(zr8::versQString(parametres_.Libelle));
    EditIP->setText(zr8::versQString(parametres_.AdresseIp));
    EditMasque->setText(zr8::versQString(parametres_.Masque));
    EditPasserelle->setText(zr8::versQString(parametres_.Passerelle));
    EditPort->setText(QString::number(parametres_.PortHttp));
}

void TDParamIpCamera::BoutonOKClick()
{
    parametres_.Valide = 1;
    parametres_.Libelle = texte(EditLibelle);
    parametres_.AdresseIp = texte(EditIP);
    parametres_.Masque = texte(EditMasque);
    parametres_.Passerelle = texte(EditPasserelle);
    // atol yields 0 for a text that doesn't start with a number; "8080" gives 8080.
    parametres_.PortHttp = int32_t(std::atol(texte(EditPort).c_str()));
    accept();
}

void TDParamIpCamera::BoutonFermerClick()
{
    parametres_.Valide = 0;
    reject();
}
