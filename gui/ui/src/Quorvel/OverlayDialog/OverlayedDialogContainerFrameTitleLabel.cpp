/*
 * Shows a title cut to the label's width. The full text is kept apart from the displayed one, and
 * both a new text and a resize lead to shorten(), which starts from the full text, so a label made
 * wider shows more of it again.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameTitleLabel.h"

#include <QFontMetrics>

namespace tovren::Quorvel::OverlayDialog {

OverlayedDialogContainerFrameTitleLabel::OverlayedDialogContainerFrameTitleLabel(QWidget* parent)
    : QLabel(parent)
{
    setupUi();
    // Takes over the placeholder, so that a resize before the first setText() has a text to work
    // on.
    m_fullText = QLabel::text();
}

OverlayedDialogContainerFrameTitleLabel::~OverlayedDialogContainerFrameTitleLabel() = default;

void OverlayedDialogContainerFrameTitleLabel::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OverlayedDialogContainerFrameTitleLabel"));
    resize(108, 24);
    setMinimumSize(QSize(0, 24));
    setMaximumSize(QSize(16777215, 30));
    QPalette palette;
    palette.setBrush(QPalette::Active, QPalette::WindowText, QBrush(Qt::white));
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, QBrush(Qt::white));
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, QBrush(QColor(120, 120, 120)));
    setPalette(palette);
    QFont titleFont;
    titleFont.setPointSize(9);
    titleFont.setBold(true);
    setFont(titleFont);
    setWindowTitle(QStringLiteral("OverlayedDialogContainerFrameTitleLabel"));
    QLabel::setText(QStringLiteral("<< title >>"));
    setIndent(3);
    QMetaObject::connectSlotsByName(this);
}

// Not virtual in QLabel: a call through a QLabel pointer would bypass m_fullText.
void OverlayedDialogContainerFrameTitleLabel::setText(const QString& text)
{
    m_fullText = text;
    shorten();
}

void OverlayedDialogContainerFrameTitleLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    shorten();
}

void OverlayedDialogContainerFrameTitleLabel::shorten()
{
    if (m_fullText.isEmpty())
        return;
    // Without frame and margin, the indent of 3 leaves 197 of a width of 200.
    const int available = width() - 2 * (frameWidth() + margin()) - indent();
    const QFontMetrics metrics(font());
    QString shown = m_fullText;
    if (metrics.horizontalAdvance(shown) > available) {
        shown.clear();
        // Tries the longest beginning first: "Settings" becomes "Setting...", then "Settin...",
        // down to the dots alone. If not even they fit, shown stays empty.
        for (int n = m_fullText.length() - 1; n >= 0; --n) {
            const QString candidate = m_fullText.left(n) + QStringLiteral("...");
            if (metrics.horizontalAdvance(candidate) <= available) {
                shown = candidate;
                break;
            }
        }
        // Dots alone tell the operator nothing.
        if (shown.length() <= 3)
            shown.clear();
    }
    // The qualified call matters: the class's own setText() would overwrite m_fullText with the
    // cut text and call shorten() again.
    if (QLabel::text() != shown)
        QLabel::setText(shown);
}

} // namespace tovren::Quorvel::OverlayDialog
