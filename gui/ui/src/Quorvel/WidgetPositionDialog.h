#pragma once

#include "gui/ui/src/Middleware/utils/SpinBoxValidator.h"
#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <QRect>
#include <QSize>

#include <memory>

namespace tovren::Quorvel {

namespace utils {
class ValidatorSpinBox;
} // namespace utils

class WidgetPositionDialogForm;

// Lets the operator type the position, and for a single resizable view also the size, of the
// views selected in edit mode. It only edits a rectangle; the caller applies it.
class WidgetPositionDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    WidgetPositionDialog(QWidget* parent, const QRect& rect, bool disableSizeChange);
    ~WidgetPositionDialog() override;

    // Couples the height to the width: height = width × ratio, truncated; the height row is then
    // not editable.
    void setProportional(double ratio);
    // The ranges of width and height; the fields show the given rectangle's size again, bounded by
    // the new ranges.
    void setSizeLimits(const QSize& min, const QSize& max);
    // The edited rectangle once the dialog was accepted; until then the one it was given.
    QRect resultRect() const { return m_rect; }

signals:
    void disableSizeChanged(bool disable);
    void positionRectChanged(QRect rect);
    void proportionalChanged(double ratio);
    void widthChanged(QString text);

private slots:
    void disableSizeChange(bool disable);
    void positionRectChange(QRect rect);
    void proportionalSet(double ratio);
    void widthChange(QString text);
    void acceptButton();

private:
    void applyNumber(utils::ValidatorSpinBox* input, int value);
    void fillSize(int width, int height);

    std::unique_ptr<WidgetPositionDialogForm> m_pForm;
    bool m_sizeDisabled = false;
    bool m_proportional = false;
    double m_ratio = 1.0;
    QRect m_rect;
    utils::SpinBoxValidator m_positionValidator;
    utils::SpinBoxValidator m_widthValidator;
    utils::SpinBoxValidator m_heightValidator;
    const QString m_numberFormat = QStringLiteral("%1");
};

} // namespace tovren::Quorvel
