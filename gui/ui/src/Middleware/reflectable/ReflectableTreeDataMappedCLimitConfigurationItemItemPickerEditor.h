#pragma once

#include "gui/ui/src/Middleware/reflectable/MappedCLimitConfigurationItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditor.h"

namespace tovren::Quorvel::reflectable {

// The in-place editor of a monitoring set's channel-settings header: the operator picks one of the
// limit configurations the channel does not use yet, and saving makes that limit take the channel
// as its signal source. It opens on the extra entry, so that nothing is picked by accident.
class ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor
    : public ReflectableTreeDataItemEditor<MappedCLimitConfigurationItemDelegateItemPicker>
{
    Q_OBJECT

public:
    Q_INVOKABLE ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor(
        tovren::Quorvel::general::GeneralDataClass* data, QWidget* parent, int okEventType, int cancelEventType);
    ~ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor() override;

    bool connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed, QObject* sender,
                    const char* signal) override;

    void retranslateEntries() override;

    // The signal source a limit gets from the channel record it is picked for: AE channels 0 and 1
    // and voltage channels 0 to 3 (as 4 to 7) name their input, every other assignment gives the
    // source that marks a limit without one. False when the record carries no assignment at all.
    static bool signalSourceOf(const QObject* channel, int& source);

signals:
    void dataChanged(const tovren::Quorvel::general::GeneralDataClass* item, bool& closeEditor, bool& handled);

public slots:
    void bulletHit();
    void cancelAll();

protected slots:
    void externalDecrementRelease(bool& handled) override;

protected:
    int rowForUserValue(const QVariant& value) override;
    void generalDataClassAttached() override;
    void cancelEditing() override;
    void dropGeneralDataClass() override;

private slots:
    void startIndexSet(int index);
    void selectedIndexActivate(int index);
    void startUserInput();
    void saveEditorData(bool& done);
    void editorStartClick();
    void destroyGeneralDataClass(QObject* object);

private:
    void refreshTitles();

    int m_currentIndex = -1;
    bool m_startValueSet = false;
};

} // namespace tovren::Quorvel::reflectable
