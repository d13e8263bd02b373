#pragma once

#include <Qt>

class QObject;

namespace tovren::Quorvel::general {

class GeneralTreeDataModel;

// What an item view wires on an editor bound to one of its items: the model and column it edits,
// and the view's signals that act on it. Every sender connected is cut when the edit ends.
class GeneralDataConnectInterface
{
public:
    virtual ~GeneralDataConnectInterface() = default;

    // The editor itself.
    virtual QObject* object() = 0;
    virtual GeneralTreeDataModel* model() const = 0;
    virtual void setModel(GeneralTreeDataModel* model) = 0;
    virtual int column() const = 0;
    virtual void setColumn(int column) = 0;
    // Makes the signal of sender act on the editor as the key would; false when the editor has no
    // use for that key.
    virtual bool connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed, QObject* sender,
                            const char* signal) = 0;
    virtual bool connectEditorStartClick(QObject* sender, const char* signal) = 0;
    virtual bool connectSaveEditorData(QObject* sender, const char* signal) = 0;
    // Connects the editor's report of a changed value to the receiver's member.
    virtual bool connectDataChanged(QObject* receiver, const char* member) = 0;
};

} // namespace tovren::Quorvel::general
