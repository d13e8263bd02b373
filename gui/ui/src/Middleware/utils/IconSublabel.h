#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace tovren::Quorvel::utils {

// The icon part of the label views and the preview of the icon selection: shows one pixmap, at its
// own size or fitted to the part, and remembers the file it came from.
class IconSublabel : public QLabel
{
    Q_OBJECT

public:
    explicit IconSublabel(QWidget* parent = nullptr);
    ~IconSublabel() override;

    // Stores the pixmap and shows it, unless the next refresh is to be skipped.
    void setPixmap(const QPixmap& pixmap);
    QPixmap* pixmapPointer() { return &m_pixmap; }
    const QPixmap* pixmapPointer() const { return &m_pixmap; }

    void setScaled(bool scaled);
    bool isScaled() const { return m_scaled; }

    // The next pixmap or scaling change is stored without being shown; a resize shows it later.
    void setSkipNextRefresh(bool skip) { m_skipNext = skip; }

    QString iconName() const { return m_iconName; }
    void setIconName(const QString& name) { m_iconName = name; }

    // Loads the file as the new pixmap; on success its name becomes the icon name. A file that
    // cannot be read as an image changes nothing.
    bool loadPixmap(const QString& fileName, const char* format, Qt::ImageConversionFlags flags);

    void refreshPixmap();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    // Shows the stored pixmap once, unless skipping was asked for.
    void showStoredPixmap();

    bool m_scaled = false;
    bool m_refreshForced = false;
    bool m_skipNext = false;
    QPixmap m_pixmap;
    QString m_iconName;
};

} // namespace tovren::Quorvel::utils
