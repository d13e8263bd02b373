#pragma once

#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"

#include <QLabel>
#include <QPointer>

#include <memory>

namespace tovren::Version {

class OXMAVersionInfoPopupWidgetContainer;
class VersionSettings;

// The version information shown over the page: product, version, build and the links to the logs
// and licences. It owns the soft-key bar while open and keeps the focus on its OK button.
class OXMAVersionInfoPopupWidget : public QLabel, public tovren::Quorvel::menu::IButtonBarCallback
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit OXMAVersionInfoPopupWidget(QWidget* parent = nullptr);
    ~OXMAVersionInfoPopupWidget() override;

    // A container without parent with its pop-up filled from settings; null when the container
    // holds no pop-up. The caller places and owns the container.
    static OXMAVersionInfoPopupWidget* create(VersionSettings* settings, QWidget* page);

    // Reads the settings during the call only: the caller's settings usually die right after it.
    void setVersionSettings(VersionSettings* settings, QWidget* page);
    OXMAVersionInfoPopupWidgetContainer* containerOf() const;

    void setButtonBarMenu(tovren::Quorvel::menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int, MenuAction) override {}
    void onButtonMenuReleased(int, MenuAction) override {}

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void containerClosed(QWidget* container);
    void focusLost();
    void oxmaFunctionKeyPressed(int key, bool repeated);
    void oxmaFunctionKeyReleased(int key, bool repeated);

public slots:
    void activateLink(QString link);
    void regainFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void connectedButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void ok();
    void cancel();

private:
    struct Form;

    void retranslate();
    // The link texts are templates: filled again after each translation from the kept folder.
    void fillLinks();
    bool handleShortcutOverride(QKeyEvent* event);
    void forwardFunctionKeys(bool connect);

    std::unique_ptr<Form> m_pForm;
    bool m_barPrepared = false;
    QPointer<QWidget> m_pPage;
    tovren::Quorvel::menu::IButtonBar* m_pBar = nullptr;
    QString m_installFolder;
    bool m_linksKnown = false;
};

} // namespace tovren::Version
