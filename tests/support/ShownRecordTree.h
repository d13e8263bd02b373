#pragma once

#include <QByteArray>
#include <QModelIndex>
#include <QVariant>

class QWidget;

namespace tovren::Quorvel::general {
class GeneralTreeDataModel;
}

namespace tovren::test {

// The record tree a settings view shows on one of its pages, with its rows found by property name
// ("sensorParameters/unbalanceSensorSensitiveness" walks through the header of a nested record) and
// edited as the operator's editors edit them: through the tree's model.
class ShownRecordTree
{
public:
    // The page itself when it is a record tree, else its tree named "valueTreeView".
    explicit ShownRecordTree(QWidget* page);

    Quorvel::general::GeneralTreeDataModel* model() const { return m_pModel; }
    // The value cell of the row; invalid when no row stands for the path.
    QModelIndex valueCell(const QByteArray& path) const;
    bool edit(const QByteArray& path, const QVariant& value) const;
    bool isEdited(const QByteArray& path) const;

private:
    Quorvel::general::GeneralTreeDataModel* m_pModel = nullptr;
};

} // namespace tovren::test
