#pragma once

#include <QLabel>

namespace tovren::Quorvel::OverlayDialog {

// The title bar's text: the dialog's whole title when it fits, else its beginning with "...".
class OverlayedDialogContainerFrameTitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit OverlayedDialogContainerFrameTitleLabel(QWidget* parent = nullptr);
    ~OverlayedDialogContainerFrameTitleLabel() override;

    // Hides QLabel::setText: the label shows only the part of the text that fits.
    void setText(const QString& text);
    QString fullText() const { return m_fullText; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    void shorten();

    QString m_fullText;
};

} // namespace tovren::Quorvel::OverlayDialog
