#pragma once

#include <log4cxx/logger.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

namespace tovren::Application::settings {

// The application core's settings store: values addressed by a group ("Page1/View0", '/'-separated)
// and a key, kept in an INI file. Every value comes back with the type it was stored with; a value
// the file holds damaged is left out with a WARN. Names with a NUL are refused.
class TovrenSettings : public QObject
{
    Q_OBJECT

public:
    explicit TovrenSettings(const QString& fileName, QObject* parent = nullptr);
    // Writes what is pending as sync() does.
    ~TovrenSettings() override;

    static log4cxx::LoggerPtr getLogger();

    QString fileName() const;

    // The default when the key is absent.
    virtual QVariant value(const QString& group, const QString& key,
                           const QVariant& defaultValue = QVariant()) const;
    virtual void setValue(const QString& group, const QString& key, const QVariant& value);
    // With an empty key the group goes with all its subgroups.
    virtual void remove(const QString& group, const QString& key);
    virtual bool contains(const QString& group, const QString& key) const;
    // The direct subgroups, in numeric-aware order ("View2" before "View10").
    virtual QStringList childGroups(const QString& group) const;
    virtual QStringList childKeys(const QString& group) const;
    // Writes pending changes to the file and reads changes made by others; false, with an ERROR
    // naming the file, when the file cannot be written. A new file is readable by its owner alone.
    virtual bool sync();

    // Orders names as people read them: runs of digits, of any script, compare by their number.
    static bool naturalLessThan(const QString& left, const QString& right);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFile(const QString& fileName);

    std::unique_ptr<QSettings> m_pSettings;
    bool m_unsavedChanges = false;
};

} // namespace tovren::Application::settings
