/*
 * Catches exceptions that escape an event handler and turns each into one trace line with the
 * receiver's name, if it has one, and at most 200 characters of message.
 */
#include "viewer/shell/application_visu.h"

#include <exception>
#include <string>

#include "viewer/base/trace_visu.h"

void ApplicationEvents1Exception(QObject* sender, std::string_view message)
{
    std::string ligne = "Exception";
    if (sender && !sender->objectName().isEmpty())
        ligne += " (" + sender->objectName().toStdString() + ")";
    EcritLog(ligne + " : " + std::string(message.substr(0, 200)), 0);
}

bool ApplicationVisu::notify(QObject* receveur, QEvent* evenement)
{
    try {
        return QApplication::notify(receveur, evenement);
    } catch (const std::exception& e) {
        ApplicationEvents1Exception(receveur, e.what());
    } catch (...) {
        ApplicationEvents1Exception(receveur, "exception inconnue");
    }
    // After an exception the event is reported as not handled, and the loop goes on to the next
    // one.
    return false;
}
