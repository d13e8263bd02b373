/*
 * Sets up a label without text and accepts press, release and move events without calling QLabel's
 * handlers; an accepted mouse event is not offered to the parent widget.
 */
#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"

#include <QMouseEvent>

namespace tovren::Quorvel::controls {

DummyFocusLabel::DummyFocusLabel(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
    setupForm();
}

DummyFocusLabel::~DummyFocusLabel() = default;

void DummyFocusLabel::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DummyFocusLabel"));
    resize(96, 13);
    setWindowTitle(QString());
    setText(QString());
}

void DummyFocusLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void DummyFocusLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

// With mouse tracking off, moves arrive only while a button is held.
void DummyFocusLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace tovren::Quorvel::controls
