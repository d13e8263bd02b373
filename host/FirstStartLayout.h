#pragma once

#include <log4cxx/logger.h>

#include <QList>
#include <QObject>

namespace tovren::Application::settings {
class TovrenSettings;
}

namespace tovren::Quorvel {
class GuiController;
class OXMAWidget;
} // namespace tovren::Quorvel

namespace tovren::Oxma {

// The page a first start gets: page 1, named, with one connection-state view per simulated device,
// each bound to its device, and both devices connected by hand as soon as the device search finds
// them, so that the next start connects them again. Everything goes through the library, which
// owns the stored format.
class FirstStartLayout : public QObject
{
    Q_OBJECT

public:
    // True when the store has no page at all: only then is the layout given.
    static bool isWanted(const tovren::Application::settings::TovrenSettings& store);
    // Names page 1 in the store; must run before the page first loads, which reads the name.
    static void namePage(tovren::Application::settings::TovrenSettings& store);

    // Places the views on the loaded page, saves it, and follows the device search until both
    // devices are connected.
    FirstStartLayout(Quorvel::OXMAWidget* page, QObject* parent = nullptr);
    ~FirstStartLayout() override;

    static log4cxx::LoggerPtr getLogger();

private slots:
    void connectFoundDevices();

private:
    void placeViews(Quorvel::OXMAWidget* page);

    Quorvel::GuiController* m_pController = nullptr;
    // The devices the search has not brought yet.
    QList<quint32> m_pending;
};

} // namespace tovren::Oxma
