#pragma once
// The viewer's application object: an exception that reaches the message loop is traced and the
// program goes on.
#include <QApplication>
#include <string_view>

// Writes the exception to debug trace 0 (with DEBUG only) and nothing else.
void ApplicationEvents1Exception(QObject* sender, std::string_view message);

class ApplicationVisu : public QApplication {
public:
    ApplicationVisu(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receveur, QEvent* evenement) override;
};
