#include "translation/VisualDataFactory.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <memory>

using tovren::Quorvel::translation::VisualDataFactory;

namespace {

// Which bundle carries a picture: the library itself, or the external resource file that the
// application keeps beside its program.
enum class Bundle { Library, External };

struct Picture
{
    QString path;
    QSize size;
    Bundle bundle = Bundle::Library;
};

// The list the build renders the pictures from; its lines are "resource path  WxH  bundle".
QString pictureList()
{
    return QFINDTESTDATA("../../resources/icons.txt");
}

QList<Picture> readPictureList(QStringList* problems)
{
    QList<Picture> pictures;
    QFile file(pictureList());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problems->append(QStringLiteral("resources/icons.txt cannot be read"));
        return pictures;
    }
    static const QRegularExpression entry(
        QStringLiteral("^(:/\\S+\\.[a-z]+)\\s+([0-9]+)x([0-9]+)\\s+(library|external)$"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) {
            problems->append(line);
            continue;
        }
        pictures.append({match.captured(1), QSize(match.captured(2).toInt(), match.captured(3).toInt()),
                         match.captured(4) == QLatin1String("library") ? Bundle::Library : Bundle::External});
    }
    return pictures;
}

// A picture that renders to nothing would make a blank button as surely as a missing one.
bool hasInk(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Bundle)

class TestResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureLoads_data();
    void pictureLoads();
    void namedPictureIsListed_data();
    void namedPictureIsListed();

private:
    QList<Picture> m_pictures;
};

void TestResourcePaths::initTestCase()
{
    QStringList problems;
    m_pictures = readPictureList(&problems);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("unreadable lines: ") + problems.join(QStringLiteral(" | "))));
    QVERIFY(!m_pictures.isEmpty());
}

void TestResourcePaths::pictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Bundle>("bundle");
    for (const Picture& picture : qAsConst(m_pictures))
        QTest::newRow(qPrintable(picture.path)) << picture.path << picture.size << picture.bundle;
}

void TestResourcePaths::pictureLoads()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(Bundle, bundle);

    // An external picture is there once the bundle the build writes beside the executables is
    // registered, as the program registers the one beside it; a library picture needs nothing.
    std::unique_ptr<VisualDataFactory> factory;
    if (bundle == Bundle::External) {
        factory = std::make_unique<VisualDataFactory>(QCoreApplication::applicationDirPath());
        QVERIFY(factory->isResourceRegistered());
    }

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QVERIFY2(hasInk(image), qPrintable(path));
}

void TestResourcePaths::namedPictureIsListed_data()
{
    QTest::addColumn<QString>("path");

    // Every picture the library's sources and its data-label table name by resource path.
    QDir root = QFileInfo(pictureList()).dir();
    QVERIFY(root.cdUp());
    static const QRegularExpression named(
        QStringLiteral(":/[A-Za-z0-9_./-]+\\.(png|ico|svg|jpg|jpeg|bmp|gif)\\b"));
    QSet<QString> seen;
    const QStringList folders = {QStringLiteral("core"), QStringLiteral("gui"), QStringLiteral("translation"),
                                 QStringLiteral("resources/StaticVisualDataFactory")};
    for (const QString& folder : folders) {
        QVERIFY2(root.exists(folder), qPrintable(folder));
        QDirIterator files(root.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QRegularExpressionMatchIterator matches = named.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) {
                const QString path = matches.next().captured(0);
                if (!seen.contains(path)) {
                    seen.insert(path);
                    QTest::newRow(qPrintable(path)) << path;
                }
            }
        }
    }
    QVERIFY(!seen.isEmpty());
}

void TestResourcePaths::namedPictureIsListed()
{
    QFETCH(QString, path);
    const bool listed = std::any_of(m_pictures.cbegin(), m_pictures.cend(),
                                    [&path](const Picture& picture) { return picture.path == path; });
    QVERIFY2(listed, qPrintable(path + QStringLiteral(" is named but not in resources/icons.txt")));
}

QUORVEL_TEST_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
