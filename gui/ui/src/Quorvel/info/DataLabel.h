#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/info/LabelParts.h"
#include "platform/application/Device.h"
#include "translation/ValueItemDescriptor.h"

#include <log4cxx/logger.h>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <memory>
#include <optional>

namespace Ui {
class DataLabel;
}

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel::translation {
class DataLabelValues;
}

namespace tovren::Quorvel::info {

// A small label with one live value of the bound device (unbalance or rotation speed of a plane, the
// active set) or the number of the page it stands on, with its unit beside an optional icon. Value,
// icon, font, colour and frame are the operator's choices and are stored with the page.
class DataLabel : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(bool tovrenProperty_iconScaleable READ iconScaleable WRITE setIconScaleable)
    Q_PROPERTY(bool tovrenProperty_defaultIcon READ defaultIcon WRITE setDefaultIcon)
    Q_PROPERTY(bool tovrenProperty_iconSeparated READ iconSeparated WRITE setIconSeparated)
    Q_PROPERTY(QFont tovrenProperty_labelFont READ labelFont WRITE setLabelFont)
    Q_PROPERTY(QString tovrenProperty_labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(QByteArray tovrenProperty_labelImage READ labelImage WRITE setLabelImage)
    Q_PROPERTY(QColor tovrenProperty_labelColor READ labelColor WRITE setLabelColor)
    Q_PROPERTY(int tovrenProperty_selectedValueIndex READ selectedValueIndex WRITE setSelectedValueIndex)
    Q_PROPERTY(QString tovrenProperty_suffixText READ suffixText WRITE setSuffixText)

public:
    using ValueItemId = translation::ValueItemDescriptor::ValueItemId;

    // The action codes of the context menu's own entries; a value entry carries ValueEntry | id.
    enum MenuEntry {
        FONT_ENTRY = 0,
        COLOR_ENTRY = 1,
        ICON_ENTRY = 2,
        CLEAR_ICON_ENTRY = 3,
        DEFAULT_ICONS_ENTRY = 4,
        SEPARATE_ICON_ENTRY = 5,
        VALUE_ENTRY = 0x8000
    };

    DataLabel(GuiController* controller, QWidget* parent);
    ~DataLabel() override;

    static log4cxx::LoggerPtr getLogger();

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
    bool defaultIcon() const { return m_defaultIcon; }
    void setDefaultIcon(bool useDefault) { m_defaultIcon = useDefault; }
    bool iconSeparated() const { return m_iconSeparated; }
    void setIconSeparated(bool separated);
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont& font);
    // Always the text last shown as value.
    QString labelText() const { return m_labelText; }
    void setLabelText(const QString& text);
    QByteArray labelImage() const;
    void setLabelImage(const QByteArray& bytes);
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor& colour);
    int selectedValueIndex() const { return int(m_selectedId); }
    // An id without a row in the data-label table is ignored.
    void setSelectedValueIndex(int id);
    QString suffixText() const;
    void setSuffixText(const QString& text);

    QPixmap image() const { return m_image; }

signals:
    void labelColorChanged();
    void labelTextChanged();
    void labelFontChanged();
    void labelIconChanged();
    void changedValueItemIdOrLabelText();

public slots:
    void onLabelTextChanged();
    void onLabelColorChanged();
    void onLabelIconChanged();
    void onLabelFontChanged();
    void onItemMinSizeChange();
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);
    void onSetChanged();
    void onRotationSpeedValueChanged();
    void onUnbalanceValueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    void setLabelItemColor(const QColor& colour);
    void setItemMasks(const QString& valueMask, const QString& unitMask);
    void writeValueToLabel(int value);
    // The hook for a value range of the sensor; the label shows what the device reports.
    int filteredValueWithRespectToSensorRange(int value) const { return value; }
    void doResize();
    void updateItem();
    void updateItem(ValueItemId id);
    void updateIcon();
    void switchSelectedValueItemSelector(ValueItemId id);
    void internalSetupUi();
    void firstResize();
    void liveResize(QResizeEvent* event);
    void internalResizeEvent(QResizeEvent* event);

private:
    // The value item a stored or chosen number names, when the data-label table has a row for it.
    std::optional<ValueItemId> rowId(int id) const;
    void applyTextColour();
    void connectBalancing(bool connecting);
    void handleMenuEntry(QAction* chosen);

    std::unique_ptr<Ui::DataLabel> m_pUi;
    std::unique_ptr<LabelParts> m_pParts;
    tovren::Application::BalancingApplication* m_pBalancing = nullptr;
    QFont m_labelFont;
    QString m_labelText;
    QPixmap m_image;
    QColor m_labelColor = Qt::black;
    QString m_iconFileName;
    bool m_iconScaleable = true;
    bool m_defaultIcon = true;
    bool m_iconSeparated = true;
    translation::DataLabelValues* m_pValues = nullptr;
    ValueItemId m_selectedId = translation::ValueItemDescriptor::VALUE_ITEM_NONE;
};

} // namespace tovren::Quorvel::info
