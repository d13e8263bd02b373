#pragma once

#include <QFrame>
#include <QModelIndex>
#include <QPixmap>

#include <memory>

namespace Ui {
class PreBalancingMetaDataSelector;
}

namespace tovren::Quorvel::prebalancing::models {
class PreBalancingMetaDataListModel;
}

namespace tovren::Quorvel::prebalancing::element::part {

// The line at the top of the list pages with which the operator chooses the stored list the page
// edits: a label, a picker of the stored lists' names that also edits the shown list's name, and an
// icon telling whether the rows and the name are modified. It follows the supplier's catalogue of
// the chosen kind and tells the page which list is current, including the moment a list the page
// has just added or copied becomes current.
class PreBalancingMetaDataSelector : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool editIsModified READ editIsModified WRITE setEditIsModified NOTIFY editIsModifiedChanged)
    Q_PROPERTY(int currentId READ currentId)
    Q_PROPERTY(QString currentName READ currentName)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int maxCount READ maxCount)
    Q_PROPERTY(QString editText READ editText NOTIFY editTextChanged)
    Q_PROPERTY(META_DATA_MODEL metaDataModel READ metaDataModel WRITE setMetaDataModel NOTIFY metaDataModelChanged)

public:
    enum META_DATA_MODEL { MDM_NONE = 0, MDM_SCREWS = 1, MDM_DELTAS = 2 };
    Q_ENUM(META_DATA_MODEL)

    explicit PreBalancingMetaDataSelector(QWidget* parent = nullptr);
    ~PreBalancingMetaDataSelector() override;

    bool editIsModified() const { return m_editIsModified; }
    void setEditIsModified(bool modified);
    int currentId() const { return m_currentId; }
    QString currentName() const { return m_currentName; }
    int count() const;
    int maxCount() const { return 10; }
    QString editText() const;
    META_DATA_MODEL metaDataModel() const { return m_metaDataModel; }
    // Follows the supplier's catalogue of that kind from now on; MDM_NONE empties the picker.
    void setMetaDataModel(META_DATA_MODEL model);

    // Bit 0: the shown rows differ from the stored list (then no other list may be picked); bit 1:
    // the list's name was edited.
    void setModifiedState(int state);
    int modifiedState() const { return m_modifiedState; }

    void selectRow(int row);
    bool selectId(int id);
    bool hasId(int id) const;
    bool hasName(const QString& name) const;

    void setLabelText(const QString& text);
    // The picker gets the font at normal weight.
    void setLabelFont(const QFont& font);
    void setPickerFocus(Qt::FocusReason reason);
    bool hasFocusWidget() const;
    void installEventFilters(QObject* filter);

    // A list the page has just added or copied: when the next catalogue holds it, it becomes
    // current and is reported once with the matching signal. Ids not above 1 are never taken.
    int newListId = -1;
    int copiedListId = -1;

signals:
    void metaDataIdChanged(int id);
    void metaDataIdSetToNewList(int id);
    void metaDataIdSetToCopiedList(int id);
    void editIsModifiedChanged();
    void editTextChanged(QString text);
    void edit();
    void moveFocusOff(bool down);
    void focusSet();
    void metaDataModelChanged();

public slots:
    void updatePicker();
    void editListName();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void changeModelListsMetaDatas();
    void changeModelData();
    void changeData(QModelIndex first, QModelIndex last);
    void changeCurrentIndex(int idx);
    void onPopupWidgetCreated();
    void setEditedText(QString text, bool modified);

private:
    void disconnectCatalogues();
    // The row's (id, name); false when the row holds no valid data.
    bool rowPair(int row, int& id, QString& name) const;

    std::unique_ptr<Ui::PreBalancingMetaDataSelector> m_pUi;
    models::PreBalancingMetaDataListModel* m_pModel = nullptr;
    bool m_editIsModified = false;
    // selectRow is setting the picker's value, and that value has been reported.
    bool m_settingRow = false;
    bool m_settingReported = false;
    int m_currentRow = -1;
    int m_currentId = -1;
    QString m_currentName;
    QPixmap m_statePixmaps[4];
    int m_modifiedState = 0;
    META_DATA_MODEL m_metaDataModel = MDM_NONE;
};

} // namespace tovren::Quorvel::prebalancing::element::part
