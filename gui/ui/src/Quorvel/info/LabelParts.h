#pragma once

#include "core/BaseWidget.h"

#include <QByteArray>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QAction;
class QIcon;
class QMenu;

namespace tovren::Quorvel {
class DeviceConnectionManager;
class GuiController;
} // namespace tovren::Quorvel

namespace tovren::Quorvel::utils {
class IconSublabel;
class SpaceSublabel;
} // namespace tovren::Quorvel::utils

namespace tovren::Quorvel::info {

// The icon, gap and text parts that the data label and the custom label set side by side, and what
// both labels do with them alike: the minimum size the parts need, their layout, the frame that grows
// the view, the look of the drag preview and of a freshly dropped label, and showing the icon.
class LabelParts
{
public:
    // What a label too narrow for its text part does besides the warning.
    enum class TooNarrow { Warn, BeepAndWarn };

    // The label picture's stored bytes: PNG, or JPG for a deep picture whose PNG exceeds this.
    static constexpr int imageBytesLimit = 490000;
    // What a label asks of the page: its size when dropped, and the least it can do with.
    static constexpr QSize sizeHint{180, 60};
    static constexpr QSize minimumSizeHint{120, 30};

    // The parts are the view's children; the form's minimum sizes are taken here, once, so that later
    // changes of the icon and gap parts do not move the rule.
    LabelParts(BaseWidget* view, utils::IconSublabel* icon, utils::SpaceSublabel* space, QWidget* text,
               TooNarrow tooNarrow);

    // Width: the text part's current minimum, the gap, the icon part's form minimum and the frame on
    // both sides; height: the taller of the icon and the text part's minimum, and the frame.
    QSize minimumSize(int frameWidth) const;
    // Makes that the view's minimum size; once laid out, lays the parts out again (true then).
    bool applyMinimumSize();

    // The icon a square of the inner height, the text part the rest; a text part that would get less
    // than its minimum keeps its minimum and the icon part gives way.
    void layout();
    // After finalizeLoad: the first resize lays the parts out, later ones only when the size changed.
    void resized(const QSize& size);
    bool firstResizeDone() const { return m_firstResizeDone; }
    QSize laidOutSize() const { return m_laidOutSize; }

    // The frame settings through the base; a change of width keeps the minimum size rule and, once
    // laid out, grows the view by the change on every side with its top-left corner kept.
    void adjustFrame(int width, const QColor& colour, int penStyle, int capStyle, int joinStyle);
    // The look finalizeLoad gives: a preview is drawn faded without style sheet, a preview and a
    // drop get a 1-pixel dashed frame. The label colour is faded in place; true when it changed.
    bool finalizeLook(BaseWidget::FinalizeMode mode, QColor& labelColour);
    // A resize event of the view's current size, from no size, so that the parts get laid out.
    void sendResize();
    // The catalogue icon for the preview: at the icon part's size, at half opacity; null without one.
    QPixmap previewIcon(const QIcon* icon) const;
    // One redisplay of the icon part with the image and scaling; the strip line only beside an image.
    void showIcon(const QPixmap& image, bool scaled, bool separated);
    void setIconScaled(bool scaled);
    void setStripLineVisible(bool separated, const QPixmap& image);

    quint64 deviceId() const;
    void setDeviceId(quint64 deviceId);

    static QColor faded(const QColor& colour);
    static QByteArray imageBytes(const QPixmap& image);
    static QPixmap imageFromBytes(const QByteArray& bytes);

    // A context-menu entry of the labels, its action code in the data.
    static QAction* addEntry(QMenu* menu, const QString& iconPath, const QString& text, int data, bool enabled);

private:
    BaseWidget* m_pView = nullptr;
    utils::IconSublabel* m_pIcon = nullptr;
    utils::SpaceSublabel* m_pSpace = nullptr;
    QWidget* m_pText = nullptr;
    TooNarrow m_tooNarrow = TooNarrow::Warn;
    // From the form: each part at its minimum size, side by side from the left edge.
    QRect m_iconRect;
    QRect m_spaceRect;
    QRect m_textRect;
    QRect m_viewRect;
    QSize m_laidOutSize;
    bool m_firstResizeDone = false;
};

} // namespace tovren::Quorvel::info
