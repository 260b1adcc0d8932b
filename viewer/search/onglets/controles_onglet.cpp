/*
 * Builds the named, positioned controls that the search tabs are made of and carries text between
 * those controls and the search code. The builders go through Place and take their captions as
 * UTF-8 literals, while list rows and box texts travel as Windows-1252 bytes, so Texte, Cp1252 or
 * zr8::ansi converts at the boundary. A tab uses the list helpers in sequence: it reads the
 * selected rows as search criteria, then appends the lines found to its result list.
 */
#include "viewer/search/onglets/controles_onglet.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "viewer/search/onglets/cadre_recherche.h"

namespace {

using zr8::Place;

} // namespace

QGroupBox* BoiteOnglet(QWidget* parent, const char* nom, const char* titre, QRect place)
{
    auto* b = Place<QGroupBox>(parent, nom, place);
    b->setTitle(QString::fromUtf8(titre));
    return b;
}

QLabel* LibelleOnglet(QWidget* parent, const char* nom, const char* texte, QRect place)
{
    auto* l = Place<QLabel>(parent, nom, place);
    l->setText(QString::fromUtf8(texte));
    return l;
}

QCheckBox* CaseOnglet(QWidget* parent, const char* nom, const char* texte, QRect place)
{
    auto* c = Place<QCheckBox>(parent, nom, place);
    c->setText(QString::fromUtf8(texte));
    return c;
}

QRadioButton* RadioOnglet(QWidget* parent, const char* nom, const char* texte, QRect place)
{
    auto* r = Place<QRadioButton>(parent, nom, place);
    r->setText(QString::fromUtf8(texte));
    return r;
}

TQJBouton* BoutonOnglet(QWidget* parent, const char* nom, const char* legende, QRect place)
{
    auto* b = Place<TQJBouton>(parent, nom, place);
    b->SetCaption(QString::fromUtf8(legende));
    return b;
}

QDateEdit* DateOnglet(QWidget* parent, const char* nom, QRect place)
{
    auto* d = Place<QDateEdit>(parent, nom, place);
    d->setDate(QDate::currentDate());
    d->setCalendarPopup(true);
    // The day/month/year order is fixed here, whatever the locale; DateLocaleOnglet sets no format
    // and keeps Qt's own.
    d->setDisplayFormat("dd/MM/yyyy");
    return d;
}

QDateEdit* DateLocaleOnglet(QWidget* parent, const char* nom, QRect place)
{
    auto* d = Place<QDateEdit>(parent, nom, place, QDate::currentDate());
    d->setCalendarPopup(true);
    return d;
}

QLabel* LabelRechercheOnglet(QWidget* parent, const char* nom, QRect place)
{
    auto* l = LibelleOnglet(parent, nom, "Recherche en cours,\nveuillez patienter ...", place);
    // The language table's text is one line: it wraps, to read whole in the frame.
    l->setWordWrap(true);
    // Blue on its own pale ground: it reads whatever the look's background.
    l->setStyleSheet("color: #0000ff; background: #ffffe1; border: 1px solid #0000ff;");
    l->hide();
    return l;
}

void MessageOnglet(const char* texte)
{
    // MessageTitre expects Windows-1252, so the UTF-8 literal is converted first; accented letters
    // would otherwise come out garbled.
    MessageTitre(zr8::ansi(texte), TitreBoitesRecherche);
}

void MessageTitre(const std::string& texte, const std::string& titre)
{
    zr8::Boite(texte, titre);
}

void RemplitListe(QListWidget& liste, const std::vector<std::string>& lignes)
{
    liste.clear();
    for (const std::string& l : lignes)
        liste.addItem(Texte(l));
}

void AjouteLignesResultat(QListWidget& liste, const std::vector<std::string>& lignes)
{
    for (const std::string& ligne : lignes) {
        // Passing the list as parent both appends the item and gives the list its ownership, so
        // nothing here deletes it. Rows already present stay above the new ones.
        auto* item = new QListWidgetItem(Texte(ligne), &liste);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Selection counts here, not the check boxes that result rows carry. With `maximum` 16 and 20 rows
// selected, the loop ends once `r` holds the first 16 from the top; with none selected the result
// is empty, which the tabs test to refuse a search. The cut comes after the conversion because
// `largeur` counts Windows-1252 bytes.
std::vector<std::string> LignesChoisies(const QListWidget& liste, int maximum, std::size_t largeur)
{
    std::vector<std::string> r;
    for (int i = 0; i < liste.count() && static_cast<int>(r.size()) < maximum; ++i)
        if (liste.item(i)->isSelected())
            r.push_back(Cp1252(liste.item(i)->text()).substr(0, largeur));
    return r;
}
