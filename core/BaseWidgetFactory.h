#pragma once

#include "core/ViewHelpers.h"

#include <QHash>

class QWidget;

namespace tovren::Quorvel {

class BaseWidget;
class GuiController;

// The view factory: which function builds the view of a view id. Filled by one registration per
// creatable view class while the library loads; the first registration of an id wins.
class BaseWidgetFactory
{
public:
    using Creator = BaseWidget* (*)(QWidget* parent, GuiController* controller);

    // Registers View under its id when the library loads: declare one static instance in the view's
    // source file. isRegistered() tells whether this registration won the id.
    template <class View>
    class Registrar
    {
    public:
        explicit Registrar(ViewHelpers::Views id)
            : m_registered(ViewHelpers::baseWidgetFactory().registerCreator(id, &Registrar::create))
        {
        }

        bool isRegistered() const { return m_registered; }

    private:
        static BaseWidget* create(QWidget* parent, GuiController* controller)
        {
            return new View(controller, parent);
        }

        bool m_registered = false;
    };

    // Inserts the creator unless the id already has one (or the creator is null); true when inserted.
    bool registerCreator(ViewHelpers::Views id, Creator creator);

    bool contains(ViewHelpers::Views id) const;
    // Null for an id without a creator.
    Creator creator(ViewHelpers::Views id) const;

private:
    QHash<int, Creator> m_creators;
};

} // namespace tovren::Quorvel
