#pragma once
// The points-of-sale tab "PageLeo": one to sixteen registers, a period of days and up to three
// filters (an operation, a seller, a free text); each matching ticket is one result line, and a
// double click shows the register's camera in the four-pane playback at the ticket's second less
// two, with the register's ticket windows. Playback is left for the user to start.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "viewer/search/onglets/onglet_resultats.h"
#include "viewer/search/tickets_caisse.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class TQJBouton;

class OngletCaisses : public QWidget, public OngletResultats {
public:
    explicit OngletCaisses(QWidget* parent = nullptr);

    // The lists, read at the dialog's creation from the program folder and the sites' files.
    void ChargeOperationsCaisse();
    void ChargeVendeursCaisse();
    void ChargeListeCaisses();

    void RechercheCaisses(); // "Lancer la recherche"
    void ListeResLDblClick();
    void AfficheResultatMagneto() override;
    QListWidget* ListeResultats() const override { return ListeResL; }
    int& IndexResultat() override { return IndexResultatL; }
    // "Recherche" and the filters in use.
    std::string TitreImpression() const;

    QCheckBox *FlafCaisseOperation, *FlafCaisseVendeur, *FlafCaisseLibre;
    QComboBox *ListeOperations, *ListeVendeurs;
    QLineEdit* FiltreLibre;
    QListWidget* ListeCaisses;
    QDateEdit *DateDebL, *DateFinL;
    QListWidget* ListeResL;
    TQJBouton *BoutonOKL, *BoutonImpSelL, *BoutonImpToutL;
    QLabel* LabelRechercheL;
    std::vector<OperationCaisse> Operations; // entry i is line i of ListeOperations
    int IndexResultatL = -1;

    // Set by the dialog: hides it after a double click.
    std::function<void()> CacheDialogue;
    // Set with the main window: shows the ticket windows `code` and `code` + 16.
    std::function<void(int code)> MontreFenetresCaisse;

private:
    void Construit();
    void Connecte();
    bool Filtres(std::optional<OperationCaisse>& operation, std::optional<std::string>& vendeur,
                 std::optional<std::string>& libre) const;
};
