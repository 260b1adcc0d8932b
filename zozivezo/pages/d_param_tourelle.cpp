/*
 * Edits a camera turret's address, port, login and password in a small dialog. The constructor
 * builds the controls and ends with FormCreate, which clears Modifie and shows the current values.
 * Only ButtonOkClick copies the fields back, after they pass the check, and sets Modifie to 1;
 * that flag tells an accepted edit from an abandoned one.
 */
#include "zozivezo/pages/d_param_tourelle.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "controls/shell/saisies_cp1252.h"
#include "controls/bouton_dialogue.h"
#include "controls/qjv_bouton.h"
#include "controls/saisie_port.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/etat_programme.h"

namespace {

// Each length serves both as the field's typing limit and as the cut made when Ok stores the text,
// so the two stay equal.
constexpr int LongueurAdresse = 40;
constexpr int LongueurTexte = 20;
QLineEdit* edit(QWidget* parent, const char* nom, int longueur)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setMaxLength(longueur);
    return e;
}

// setMaxLength counts the characters of the QString, whereas this cut applies to the converted
// text, so the result is never longer than `longueur` bytes.
std::string texte(const QLineEdit* e, int longueur) { return zr8::depuisQString(e->text()).substr(0, std::size_t(longueur)); }

} // namespace

TDParamTourelle::TDParamTourelle(QWidget* proprietaire, ParametresTourelleCamera& parametres)
    : QDialog(proprietaire, Qt::Tool), parametres_(parametres)
{
    setObjectName("DParamTourelle");
    setWindowTitle(QString::fromUtf8("Paramétrage de la tourelle"));
    auto* champs = new QFormLayout(this);
    EditAdresseIp = edit(this, "EditAdresseIp", LongueurAdresse);
    SpinHttpPort = new QSpinBox(this);
    SpinHttpPort->setObjectName("SpinHttpPort");
    SpinHttpPort->setRange(zr8::PortMin, zr8::PortMax); // a port, as every port field of the program
    SpinHttpPort->findChild<QLineEdit*>()->setReadOnly(true); // changed through its arrows only
    EditUser = edit(this, "EditUser", LongueurTexte);
    EditMdp = edit(this, "EditMdp", LongueurTexte);
    EditMdp->setEchoMode(QLineEdit::Password);
    champs->addRow(QStringLiteral("Adresse IP"), EditAdresseIp);
    champs->addRow(QStringLiteral("Port Http"), SpinHttpPort);
    champs->addRow(QStringLiteral("Login"), EditUser);
    champs->addRow(QStringLiteral("Mot de passe"), EditMdp);
    auto* boutons = new QHBoxLayout;
    ButtonOk = zr8::BoutonDialogue(this, "ButtonOk", QString::fromUtf8("Ok"));
    ButtonCancel = zr8::BoutonDialogue(this, "ButtonCancel", QString::fromUtf8("Annuler"));
    boutons->addStretch();
    boutons->addWidget(ButtonOk);
    boutons->addWidget(ButtonCancel);
    champs->addRow(boutons);
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonCancel->OnClick = [this](QObject*) { ButtonCancelClick(); };
    // Has to stay last: FormCreate fills the fields and skins the buttons created above.
    FormCreate();
}

void TDParamTourelle::FormCreate()
{
    FixeCouleurFond(this, Etat().Look.CouleurFondFormulaire);
    AppliquePolice(this, PoliceFormulaire());
    AppliqueSkinBouton(ButtonOk);
    AppliqueSkinBouton(ButtonCancel);
    // Cleared on opening too, because Escape and the window's close button lead to reject()
    // without going through ButtonCancelClick.
    parametres_.Modifie = 0;
    EditAdresseIp->setText(zr8::versQString(parametres_.Adresse));
    EditUser->setText(zr8::versQString(parametres_.Login));
    EditMdp->setText(zr8::versQString(parametres_.MotDePasse));
    // QSpinBox brings a value outside its range to the nearest bound, so a port below PortMin
    // shows as PortMin, and Ok then stores that.
    SpinHttpPort->setValue(parametres_.Port);
}

void TDParamTourelle::ButtonOkClick()
{
    // The values reach the camera record at the page's save: what it could not hold is refused here.
    if (!zr8::SaisiesEnregistrables(*this, windowTitle()))
        return;
    parametres_.Modifie = 1;
    parametres_.Adresse = texte(EditAdresseIp, LongueurAdresse);
    parametres_.Login = texte(EditUser, LongueurTexte);
    parametres_.MotDePasse = texte(EditMdp, LongueurTexte);
    parametres_.Port = int32_t(SpinHttpPort->value());
    accept();
}

// The fields are simply not copied, so parametres_ keeps the address, login, password and port it
// had on opening.
void TDParamTourelle::ButtonCancelClick()
{
    parametres_.Modifie = 0;
    reject();
}
