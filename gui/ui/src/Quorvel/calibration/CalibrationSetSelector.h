#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateWidgetInterface.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"

#include <QFrame>

class QFont;
class QLabel;
class QModelIndex;

namespace tovren::Quorvel::general {
class GeneralItemDelegateSpinBox;
class GeneralTreeDataModel;
}

namespace tovren::Quorvel::calibration {

// The labelled number box at the top of a set page. The set number is the first item of the page's
// record tree; the selector shows it, lets the operator type or step it, and writes a changed number
// into the model as an ordinary modified item, so it takes effect only when the page commits.
// It never talks to a device.
class CalibrationSetSelector : public QFrame,
                               public general::GeneralItemViewInterface,
                               public general::GeneralItemDelegateWidgetInterface
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum DESIGNABLE true STORED true)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum DESIGNABLE true STORED true)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep DESIGNABLE true STORED true)

public:
    explicit CalibrationSetSelector(QWidget* parent = nullptr);
    ~CalibrationSetSelector() override;

    int minimum() const;
    void setMinimum(int minimum);
    int maximum() const;
    void setMaximum(int maximum);
    int singleStep() const;
    void setSingleStep(int step);

    // The model of the page's record tree; not owned.
    void setTreeDataModel(general::GeneralTreeDataModel* model) { m_pModel = model; }
    void setSelectionLabelText(const QString& text);
    void setSelectorFont(const QFont& font);
    // Blanks the box; the spin box keeps its value until the next one is set.
    void clearText();

    general::GeneralItemDelegateSpinBox* spinBox() const { return m_pSpinBox; }

    // Item-view interface
    void setItemViewOwner(general::GeneralItemViewOwnerInterface* owner) override;
    general::GeneralItemViewOwnerInterface* itemViewOwner() const override { return m_pOwner; }
    bool hasInputFocus() const override;
    QWidget* itemViewWidget() override { return this; }
    ItemViewType itemViewType() const override { return ITEM_VIEW_PAGE; }

    // Stepping from outside goes straight to the spin box.
    bool connectIncrement(QObject* sender, const char* signal) override;
    bool connectDecrement(QObject* sender, const char* signal) override;
    bool connectIncrementRelease(QObject* sender, const char* signal) override;
    bool connectDecrementRelease(QObject* sender, const char* signal) override;

signals:
    // Connected to the spin box at construction; emitted only by whoever steps the selector.
    void incrementPressTriggered(bool& handled, bool& changed);
    void decrementPressTriggered(bool& handled, bool& changed);
    // The handshake's view side needs it; a number is written the moment it changes, so there is no
    // edit state to report and the selector never emits it.
    void editStateChanged(const QObject* object, int propertyIndex);
    void currentSelected(const QObject* object, int propertyIndex);
    void crementableDataSet(bool atMin, bool atMax);

public slots:
    void readSetNumber();
    void writeSetNumber(int newNumber);

private slots:
    void prepareModuleStateChange(bool enterIdle);
    void requestCrementableData(bool& isCrementable, bool& atMin, bool& atMax);
    void reportCurrentMenuState();

protected:
    void focusInEvent(QFocusEvent* event) override;
    // What the selector follows of the owner it is attached to: here the module states, and the
    // soft-key bar's questions through the handshake. False when that could not all be connected.
    virtual bool connectOwner(general::GeneralItemViewOwnerInterface* owner);

private:
    void buildForm();
    // The value cell of the first top-level item; invalid without a model or such an item.
    QModelIndex setNumberIndex() const;
    // The set-number index for the soft-key bar's questions, which only a shown selector answers.
    QModelIndex menuStateIndex() const;
    // The model's step state of the number; neither soft key may step it when the owner may not
    // switch sets or the number is grayed. False when the model cannot step it.
    bool stepState(const QModelIndex& index, bool& atMin, bool& atMax) const;

    QLabel* m_pLabel = nullptr;
    general::GeneralItemDelegateSpinBox* m_pSpinBox = nullptr;
    general::GeneralTreeDataModel* m_pModel = nullptr;
    general::GeneralItemViewOwnerInterface* m_pOwner = nullptr;
    bool m_attached = false;
    bool m_connected = false;
};

} // namespace tovren::Quorvel::calibration
