/*
 * Pictures the quit question and the log-on dialog. For the question, a message service that takes
 * a picture stands in for the program's own while the save request runs, and answers cancel each
 * time. The log-on dialog is built and pictured directly, without running its loop.
 */
#include "tools/zozivezo/capture_questions.h"

#include <QApplication>
#include <cstdio>

#include "libs/store/questions.h"
#include "platform/message_service.h"
#include "tests/support/verif_ecran/verif_capture.h"
#include "zozivezo/skin/form_login.h"
#include "zozivezo/skin/form_message.h"
#include "zozivezo/skin/service_messages_skin.h"
#include "zozivezo/window/logique/sauvegarde_reglages.h"

namespace {

// Pictures the first question in the program's skinned dialog, then answers every box "Annuler".
class QuestionPhotographiee final : public zr8::MessageService {
public:
    explicit QuestionPhotographiee(std::filesystem::path fichier) : fichier_(std::move(fichier)) {}

    int affiche(const zr8::DemandeMessage& demande) override
    {
        if (!prise_) {
            // Set before the picture is taken, so that a question raised meanwhile is answered but
            // not pictured in turn.
            prise_ = true;
            TFormMessage dialogue(QApplication::activeWindow());
            PrepareQuestion(dialogue, demande);
            ok_ = zr8::test::SauveFenetreVerifiee(dialogue, fichier_);
        }
        return ChoixAnnuler;
    }

    // False too when no question was asked, since `ok_` alone cannot tell that from a failed save.
    bool Ok() const { return prise_ && ok_; }

private:
    std::filesystem::path fichier_;
    bool prise_ = false;
    bool ok_ = false;
};

} // namespace

bool PrendQuestionQuitter(const std::filesystem::path& fichier)
{
    QuestionPhotographiee service(fichier);
    zr8::MessageService& avant = zr8::messageService();
    zr8::setMessageService(&service);
    DemandeSauvegarde({});
    // `service` is a local object: the former service must be back before it is destroyed.
    zr8::setMessageService(&avant);
    if (!service.Ok())
        std::fprintf(stderr, "%s: no question pictured\n", fichier.filename().c_str());
    return service.Ok();
}

bool PrendConnexion(const std::filesystem::path& fichier)
{
    TFormLogin dialogue(QApplication::activeWindow());
    return zr8::test::SauveFenetreVerifiee(dialogue, fichier);
}
