#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/info/LabelParts.h"
#include "platform/application/Device.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <memory>

namespace Ui {
class CustomLabel;
}

namespace tovren::Quorvel::info {

// A label with a text the operator typed, shown in the current language through the free-text
// translation, beside an optional icon. Text, icon, font, colour, frame and background are the
// operator's choices and are stored with the page; the label shows no device data.
class CustomLabel : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(bool tovrenProperty_iconScaleable READ iconScaleable WRITE setIconScaleable)
    Q_PROPERTY(bool tovrenProperty_iconSeparated READ iconSeparated WRITE setIconSeparated)
    Q_PROPERTY(QFont tovrenProperty_labelFont READ labelFont WRITE setLabelFont)
    Q_PROPERTY(QString tovrenProperty_labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(QByteArray tovrenProperty_labelImage READ labelImage WRITE setLabelImage)
    Q_PROPERTY(QColor tovrenProperty_labelColor READ labelColor WRITE setLabelColor)

public:
    // The action codes of the context menu's own entries.
    enum MenuEntry {
        FONT_ENTRY = 0,
        COLOR_ENTRY = 1,
        ICON_ENTRY = 2,
        CLEAR_ICON_ENTRY = 3,
        SEPARATE_ICON_ENTRY = 5,
        TEXT_ENTRY = 0x8000
    };

    CustomLabel(GuiController* controller, QWidget* parent);
    ~CustomLabel() override;

    // Page contract
    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool getTovrenMenuAvailable() const override { return false; }
    void finalizeLoad(FinalizeMode mode, const QIcon* icon = nullptr) override;
    void adjustFrame(int width, const QColor& colour, int penStyle, int capStyle, int joinStyle) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The label has no soft keys.
    void setButtonBarMenu(menu::IButtonBar*) override {}
    void onButtonMenuPressed(int, menu::CMenuActions::MenuAction) override {}
    void onButtonMenuReleased(int, menu::CMenuActions::MenuAction) override {}

    bool iconScaleable() const { return m_iconScaleable; }
    void setIconScaleable(bool scaleable);
    bool iconSeparated() const { return m_iconSeparated; }
    void setIconSeparated(bool separated);
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont& font);
    // As typed, untranslated.
    QString labelText() const { return m_labelText; }
    void setLabelText(const QString& text);
    QByteArray labelImage() const;
    void setLabelImage(const QByteArray& bytes);
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor& colour);

    QPixmap image() const { return m_image; }
    // The label text in the current language: its free-text translation, else the text as typed.
    QString translatedText() const;

signals:
    void labelColorChanged();
    void labelTextChanged();
    void labelFontChanged();
    void labelIconChanged();

public slots:
    void onLabelTextChanged();
    void onLabelColorChanged();
    void onLabelIconChanged();
    void onLabelFontChanged();
    // Not connected: the label follows no device, it only shows its colour again.
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applyTextColour(const QColor& colour);
    void adjustTextHeight();
    void updateIcon();
    void handleMenuEntry(QAction* chosen);

    std::unique_ptr<Ui::CustomLabel> m_pUi;
    std::unique_ptr<LabelParts> m_pParts;
    QFont m_labelFont;
    QString m_labelText;
    QPixmap m_image;
    QColor m_labelColor = Qt::black;
    QString m_iconFileName;
    bool m_iconScaleable = true;
    bool m_iconSeparated = true;
    // The text part's minimum height in the form; no font makes it smaller.
    int m_textFormMinimumHeight = 0;
};

} // namespace tovren::Quorvel::info
