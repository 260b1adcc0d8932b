/*
 * Edits the look of a register's ticket: opacity, font and colours of three sections, display time
 * and mode. The caller sets NumeroProprietes before building the dialog, which loads that
 * register's file over its built-in defaults. Clicks on the section labels go through the event
 * filter to replaceable selectors, and their results appear on the labels and groups as a preview.
 * Validation writes the values to one register or to all sixteen and refreshes the open ticket
 * windows. ResultatProprietes then tells the caller how the dialog ended.
 */
#include "viewer/shell/donnees/d_prop_ticket_omc.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QVBoxLayout>

#include "controls/qjv_bouton.h"
#include "platform/numbers.h"
#include "platform/qt/texte_qt.h"
#include "viewer/shell/donnees/d_caisses_omc.h"
#include "viewer/shell/donnees/proprietes_omc.h"
#include "viewer/base/etat_visualisateur.h"
#include "controls/tcolor.h"

// 0 after a validation, -1 after a cancel or a close by the frame. It is global, so it outlives
// the dialog and must be read before another one is built.
int32_t ResultatProprietes = 0;
// Copied into Numero when the dialog is constructed; a later change does not affect an open
// dialog.
int32_t NumeroProprietes = 0;

namespace {

constexpr int32_t CouleurDialogue = 0xDFDFDF;
constexpr int NombreRegistres = 16;

// Packs a colour with red in the low byte, the order the property files and versQColor work with.
// Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023, or 0x0080FF.
int32_t Windows(const QColor& c)
{
    return c.red() | c.green() << 8 | c.blue() << 16;
}

void ColoreDPropTicketOmc(QWidget* controle, QPalette::ColorRole role, int32_t bgr)
{
    QPalette palette = controle->palette();
    palette.setColor(role, zr8::versQColor(bgr));
    controle->setPalette(palette);
}

SelecteursOMC Defauts()
{
    SelecteursOMC s;
    // Qt's font dialog has no colour: the font colour is asked next.
    s.Police = [](QFont& police, int32_t& couleur, QWidget* parent) {
        bool ok = false;
        const QFont choisie = QFontDialog::getFont(&ok, police, parent);
        if (!ok)
            return false;
        police = choisie;
        const QColor c = QColorDialog::getColor(zr8::versQColor(couleur), parent);
        // Cancelling only the colour step keeps the old colour, but the font already chosen still
        // counts, hence the true below.
        if (c.isValid())
            couleur = Windows(c);
        return true;
    };
    s.Couleur = [](int32_t& couleur, QWidget* parent) {
        const QColor c = QColorDialog::getColor(zr8::versQColor(couleur), parent);
        if (!c.isValid())
            return false;
        couleur = Windows(c);
        return true;
    };
    s.Execute = [](TDPropTicketOMC& dialogue) { dialogue.exec(); };
    return s;
}

} // namespace

// The set is built at the first call and then shared by every dialog, so a replaced selector stays
// in force until ReinitialiseSelecteursOMC.
SelecteursOMC& SelecteursProprietesOMC()
{
    static SelecteursOMC selecteurs = Defauts();
    return selecteurs;
}

void ReinitialiseSelecteursOMC()
{
    SelecteursProprietesOMC() = Defauts();
}

// Turns section 1 to 3 into array index 0 to 2. A number outside goes to the nearest end: 0 gives
// 0 and 7 gives 2, so the arrays are never overrun.
std::size_t TDPropTicketOMC::Index(int section)
{
    return static_cast<std::size_t>(std::clamp(section, 1, 3) - 1);
}

// Builds one section's group and hands its two clickable labels back through the reference
// parameters. They are plain labels without a click signal, so this dialog filters their events
// and eventFilter recognises them by pointer.
QGroupBox* TDPropTicketOMC::Section(const char* nom, const char* titre, QLabel*& police, const char* nomPolice,
                                     QLabel*& fond, const char* nomFond)
{
    auto* groupe = new QGroupBox(QString::fromUtf8(titre), this);
    groupe->setObjectName(nom);
    // Without this a child widget does not paint its Window colour, and FixeCouleurFond would show
    // nothing.
    groupe->setAutoFillBackground(true);
    police = new QLabel(QString::fromUtf8("Police de caractères"), groupe);
    police->setObjectName(nomPolice);
    fond = new QLabel("Couleur de fond", groupe);
    fond->setObjectName(nomFond);
    for (QLabel* l : {police, fond})
        l->setCursor(Qt::PointingHandCursor);
    auto* pile = new QVBoxLayout(groupe);
    pile->addWidget(police);
    pile->addWidget(fond);
    QFont design(QStringLiteral("Tahoma"));
    design.setPointSize(10);
    police->setFont(design);
    police->installEventFilter(this);
    fond->installEventFilter(this);
    return groupe;
}

TDPropTicketOMC::TDPropTicketOMC(QWidget* proprietaire) : QDialog(proprietaire), Numero(NumeroProprietes)
{
    setObjectName("DPropTicketOMC");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    ColoreDPropTicketOmc(this, QPalette::Window, CouleurDialogue);
    resize(447, 533);
    setWindowTitle(QString::fromUtf8("Propriétés Caisse N°%1").arg(Numero));

    GroupBox1 = new QGroupBox(QString::fromUtf8("Opacité "), this);
    GroupBox1->setObjectName("GroupBox1");
    Opacite = new QSlider(Qt::Horizontal, GroupBox1);
    Opacite->setObjectName("Opacite");
    Opacite->setRange(50, 250);
    Opacite->setSingleStep(50);
    Opacite->setPageStep(50);
    Opacite->setTickInterval(50);
    Opacite->setTickPosition(QSlider::TicksBelow);
    // The step of 50 binds only the keys and page clicks; setValue accepts any value in the range,
    // so 120 stays 120 and one step up gives 170.
    Opacite->setValue(120);
    Opacite->setToolTip("seuil");
    (new QVBoxLayout(GroupBox1))->addWidget(Opacite);

    CouleurEntete = Section("CouleurEntete", "Entête ", PoliceEntete, "PoliceEntete", Label1, "Label1");
    CouleurDetail = Section("CouleurDetail", "Detail ", PoliceDetail, "PoliceDetail", Label3, "Label3");
    CouleurPied = Section("CouleurPied", "Pied ", PolicePied, "PolicePied", Label4, "Label4");
    // The sections must exist before this loop, since both setters recolour their widgets. Black
    // on the dialog's grey remains for a register whose file cannot be read.
    for (int s = SectionEntete; s <= SectionPied; ++s) {
        FixeCouleurPolice(s, 0);
        FixeCouleurFond(s, CouleurDialogue);
    }

    GroupBox5 = new QGroupBox("Autres ", this);
    GroupBox5->setObjectName("GroupBox5");
    TempsAffichage = new QLineEdit("1", GroupBox5);
    TempsAffichage->setObjectName("TempsAffichage");
    TempsAffichage->setMaxLength(2);
    ModeAffichage = new QComboBox(GroupBox5);
    ModeAffichage->setObjectName("ModeAffichage");
    ModeAffichage->addItems({"Automatique", "Manuel", "Toujours visible"});
    ModeAffichage->setCurrentIndex(AffichageManuel);
    auto* autres = new QGridLayout(GroupBox5);
    autres->addWidget(new QLabel("Temps d'affichage (en minutes)", GroupBox5), 0, 0);
    autres->addWidget(TempsAffichage, 0, 1);
    autres->addWidget(new QLabel("Mode d'affichage", GroupBox5), 1, 0);
    autres->addWidget(ModeAffichage, 1, 1);

    QJBouton1 = new TQJBouton(this);
    QJBouton1->setObjectName("QJBouton1");
    QJBouton1->SetCaption("Valider pour ce ticket");
    QJBouton3 = new TQJBouton(this);
    QJBouton3->setObjectName("QJBouton3");
    QJBouton3->SetCaption("Valider pour tous les tickets");
    QJBouton2 = new TQJBouton(this);
    QJBouton2->setObjectName("QJBouton2");
    QJBouton2->SetCaption("Annuler");
    QJBouton1->OnClick = [this](QObject*) { QJBouton1Click(); };
    QJBouton3->OnClick = [this](QObject*) { QJBouton3Click(); };
    QJBouton2->OnClick = [this](QObject*) { QJBouton2Click(); };
    for (TQJBouton* b : {QJBouton1, QJBouton3, QJBouton2})
        b->setMinimumSize(200, 26);

    auto* pile = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, CouleurEntete, CouleurDetail, CouleurPied, GroupBox5,
                                                      QJBouton1, QJBouton3, QJBouton2})
        pile->addWidget(w);

    // Closing the dialog by its frame counts as cancelling: an earlier validation must not
    // make this one clear the ticket and rewrite the file.
    ResultatProprietes = -1;
    // Comes last because it overwrites the defaults set above and needs every control in place.
    ChargeProprietesOMC(Numero);
}

// The order header, body, footer must match Index, and also the arrays in Groupe and eventFilter.
QLabel* TDPropTicketOMC::Police(int section) const
{
    QLabel* const labels[] = {PoliceEntete, PoliceDetail, PolicePied};
    return labels[Index(section)];
}

QGroupBox* TDPropTicketOMC::Groupe(int section) const
{
    QGroupBox* const groupes[] = {CouleurEntete, CouleurDetail, CouleurPied};
    return groupes[Index(section)];
}

// The stored number and the palette change together, so what is saved equals what the label shows.
void TDPropTicketOMC::FixeCouleurPolice(int section, int32_t couleur)
{
    couleursPolice_[Index(section)] = couleur;
    if (QLabel* l = Police(section))
        ColoreDPropTicketOmc(l, QPalette::WindowText, couleur);
}

void TDPropTicketOMC::FixeCouleurFond(int section, int32_t couleur)
{
    couleursFond_[Index(section)] = couleur;
    if (QGroupBox* g = Groupe(section))
        ColoreDPropTicketOmc(g, QPalette::Window, couleur);
}

void TDPropTicketOMC::ChargeProprietesOMC(int n)
{
    const auto p = LitFichierProprietesOMC(CheminProprietesOMC(Visu().Dossiers.DossierDonnees, n));
    // With no readable file the controls keep their present values.
    if (!p)
        return;
    // The slider clamps to 50 to 250: a stored 20 shows as 50, and a validation then writes 50.
    Opacite->setValue(p->Opacite());
    for (int s = SectionEntete; s <= SectionPied; ++s) {
        const StyleSectionOMC style = p->Section(s);
        QFont police = Police(s)->font();
        police.setFamily(zr8::versQString(style.NomPolice));
        // Qt refuses point sizes of zero or less, so the label's own size is kept for those.
        if (style.TaillePolice > 0)
            police.setPointSize(style.TaillePolice);
        // Styles are added to the label's font, never removed. The constructor leaves that font
        // plain, so after its load the label has just the styles of the file.
        police.setBold(police.bold() || style.Gras);
        police.setItalic(police.italic() || style.Italique);
        police.setUnderline(police.underline() || style.Souligne);
        police.setStrikeOut(police.strikeOut() || style.Barre);
        Police(s)->setFont(police);
        FixeCouleurPolice(s, style.CouleurPolice);
        FixeCouleurFond(s, style.CouleurFond);
    }
    TempsAffichage->setText(QString::number(p->TempsAffichage()));
    ModeAffichage->setCurrentIndex(p->ModeAffichage());
}

void TDPropTicketOMC::EcritProprietesOMC(int n)
{
    const auto fichier = CheminProprietesOMC(Visu().Dossiers.DossierDonnees, n);
    ProprietesTicketOMC p;
    // This place is used only if the register has no readable file. Otherwise the record read
    // below replaces it whole, which carries over the stored geometry that the dialog does not
    // edit.
    p.FixeGeometrie(0, 0, 500, 150);
    if (const auto lu = LitFichierProprietesOMC(fichier))
        p = *lu;
    p.FixeOpacite(Opacite->value());
    for (int s = SectionEntete; s <= SectionPied; ++s) {
        const QFont police = Police(s)->font();
        StyleSectionOMC style;
        style.CouleurPolice = CouleurPolice(s);
        style.NomPolice = zr8::depuisQString(police.family());
        style.TaillePolice = police.pointSize();
        style.Gras = police.bold();
        style.Italique = police.italic();
        style.Souligne = police.underline();
        style.Barre = police.strikeOut();
        style.CouleurFond = CouleurFond(s);
        p.FixeSection(s, style);
    }
    p.FixeTempsAffichage(zr8::atol32(zr8::depuisQString(TempsAffichage->text())));
    p.FixeModeAffichage(ModeAffichage->currentIndex());
    // If the write fails, the open windows keep their old properties and so do not run ahead of
    // the file.
    if (!EcritFichierProprietesOMC(fichier, p))
        return;
    // Windows already open hold their own copy in Proprietes, so those of register n receive the
    // new record here.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TDCaissesOMC*>(w); f && f->NumeroTexte() == n)
            f->Proprietes = p;
}

void TDPropTicketOMC::QJBouton1Click()
{
    EcritProprietesOMC(Numero);
    ResultatProprietes = 0;
    close();
}

void TDPropTicketOMC::QJBouton3Click()
{
    // Each register's file is read again before it is written, so all sixteen take on the same
    // look while each keeps its own window place.
    for (int m = 1; m <= NombreRegistres; ++m)
        EcritProprietesOMC(m);
    ResultatProprietes = 0;
    close();
}

void TDPropTicketOMC::QJBouton2Click()
{
    ResultatProprietes = -1;
    close();
}

// The selector works on copies of the font and colour. An empty selector or a refused choice
// therefore leaves the label as it was, and an accepted one is only a preview until a validation
// button writes it.
void TDPropTicketOMC::PoliceClick(int section)
{
    QFont police = Police(section)->font();
    int32_t couleur = CouleurPolice(section);
    const auto& choix = SelecteursProprietesOMC().Police;
    if (!choix || !choix(police, couleur, this))
        return;
    Police(section)->setFont(police);
    FixeCouleurPolice(section, couleur);
}

void TDPropTicketOMC::FondClick(int section)
{
    int32_t couleur = CouleurFond(section);
    const auto& choix = SelecteursProprietesOMC().Couleur;
    if (choix && choix(couleur, this))
        FixeCouleurFond(section, couleur);
}

bool TDPropTicketOMC::eventFilter(QObject* objet, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (int s = SectionEntete; s <= SectionPied; ++s) {
            // Label1, Label3 and Label4 are the background labels of sections 1, 2 and 3, in the
            // order Index expects.
            QLabel* const fonds[] = {Label1, Label3, Label4};
            if (objet == Police(s))
                PoliceClick(s);
            else if (objet == fonds[Index(s)])
                FondClick(s);
        }
    // The release is not consumed: after the selector closes, the event still takes its normal
    // course to the label.
    return QDialog::eventFilter(objet, event);
}
