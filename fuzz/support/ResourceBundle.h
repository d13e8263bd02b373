#pragma once

#include <QByteArray>
#include <QString>

namespace tovren::fuzz {

// One file in Qt's binary resource format, built in memory and registered under ":/" while the object
// lives: it hands an input to code that reads its table from a resource bundle, without a file or rcc.
class ResourceBundle
{
public:
    // path is '/'-separated below the root, e.g. "VisualDataFactory/DataLabelValues.txt".
    ResourceBundle(const QString& path, const QByteArray& content);
    ~ResourceBundle();
    ResourceBundle(const ResourceBundle&) = delete;
    ResourceBundle& operator=(const ResourceBundle&) = delete;

    bool isRegistered() const { return m_registered; }

private:
    QByteArray m_bytes;
    bool m_registered = false;
};

} // namespace tovren::fuzz
