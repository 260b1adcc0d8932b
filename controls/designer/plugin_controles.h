/*
 * Declares the plugin object that Qt Designer loads and the descriptor it hands out for each
 * control. Designer asks PluginControlesQJV for its list, then queries each ControleQJV for its
 * texts and has it create widgets.
 */
#pragma once
// Qt Designer plugin of the in-house controls: they appear in the "QJV" group and are
// created in designer mode.
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>

// One descriptor class serves for every control: what differs between them is passed to the
// constructor, the creation itself as a `Fabrique`, so a new control needs no subclass.
class ControleQJV : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    using Fabrique = std::function<QWidget*(QWidget* parent)>;
    ControleQJV(QString nom, QString entete, QString description, bool conteneur,
                Fabrique fabrique, QObject* parent);

    QString name() const override { return FNom; }
    QString group() const override { return QStringLiteral("QJV"); }
    QString toolTip() const override { return FDescription; }
    QString whatsThis() const override { return FDescription; }
    QString includeFile() const override { return FEntete; }
    QIcon icon() const override { return {}; }
    bool isContainer() const override { return FConteneur; }
    QWidget* createWidget(QWidget* parent) override { return FFabrique(parent); }
    bool isInitialized() const override { return FInitialise; }
    // The form editor is not used; the call only records that it happened, which isInitialized
    // then reports.
    void initialize(QDesignerFormEditorInterface*) override { FInitialise = true; }

private:
    QString FNom;
    QString FEntete;
    QString FDescription;
    bool FConteneur;
    Fabrique FFabrique;
    bool FInitialise = false;
};

class PluginControlesQJV : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit PluginControlesQJV(QObject* parent = nullptr);
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return FControles; }

private:
    // Filled once by the constructor. The descriptors belong to the plugin as QObject children, so
    // callers of customWidgets must not delete them.
    QList<QDesignerCustomWidgetInterface*> FControles;
};
