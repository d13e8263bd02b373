#include "gui/ui/src/Middleware/controls/PopUpWidgetContainer.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QBoxLayout>
#include <QColor>
#include <QLabel>
#include <QResizeEvent>
#include <QSpacerItem>

namespace tovren::Quorvel::controls {

namespace {

// The page shows through, a little blued, around the pop-up.
const QColor defaultTint(87, 141, 240, 60);

} // namespace

PopUpWidgetContainer::PopUpWidgetContainer(const QMetaObject* popupMetaObject, QWidget* parent)
    : QWidget(parent)
    , m_pPopupMetaObject(popupMetaObject)
{
    setupForm();
}

PopUpWidgetContainer::~PopUpWidgetContainer() = default;

void PopUpWidgetContainer::setupForm()
{
    setObjectName(QStringLiteral("PopUpWidgetContainer"));
    resize(449, 461);
    if (!m_pPopupMetaObject) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    QObject* created = m_pPopupMetaObject->newInstance(Q_ARG(QWidget*, this));
    m_pPopup = qobject_cast<QLabel*>(created);
    if (!m_pPopup) {
        QUORVEL_WARN_FAILED_CHECK_MSG("the pop-up cannot be made or is no label");
        delete created;
        return;
    }
    m_pPopup->setObjectName(QString::fromLatin1(m_pPopupMetaObject->className()));
    QSize minimum = m_pPopup->minimumSizeHint();
    if (minimum.width() < 1)
        minimum.setWidth(240);
    if (minimum.height() < 1)
        minimum.setHeight(100);
    m_pPopup->setMinimumSize(minimum);
    m_pPopup->setAlignment(Qt::AlignCenter);

    QColor tint = defaultTint;
    const QVariant background = m_pPopup->property("containerBackground");
    if (background.isValid() && background.value<QColor>().isValid())
        tint = background.value<QColor>();
    QPalette palette = this->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base, QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
        palette.setBrush(group, QPalette::Window, QBrush(tint, Qt::SolidPattern));
    }
    setPalette(palette);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(10);
    setFont(font);
    setMouseTracking(false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(QStringLiteral("PopUp Widget Container"));
    setAutoFillBackground(true);

    // Spacers that outgrow the pop-up ten to one keep it in the middle at the size its owner fixed.
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(5, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    row->addLayout(column);
    row->addItem(new QSpacerItem(5, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    column->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    column->addWidget(m_pPopup);
    column->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    column->setStretch(0, 10);
    column->setStretch(1, 1);
    column->setStretch(2, 10);
    row->setStretch(0, 1);
    row->setStretch(1, 1);
    row->setStretch(2, 1);
    column->invalidate();
    row->invalidate();
    hide();
}

void PopUpWidgetContainer::underlayResized(QResizeEvent* event)
{
    if (!event) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    resize(event->size());
}

} // namespace tovren::Quorvel::controls
