#pragma once

#include "tests/support/DialogEnding.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace tovren::test {

// What the operator does while an icon selection runs, one step after the other; the endings are
// those of DialogEnding.
enum class IconStep {
    Ok = int(DialogEnding::Ok),
    Cancel = int(DialogEnding::Cancel),
    Escape = int(DialogEnding::Escape),
    CloseWindow = int(DialogEnding::CloseWindow),
    LoadChosenFile, // opens the file dialog and opens the row's file in it
    LoadCancelled,  // opens the file dialog and cancels it
    UncheckScale,
};

} // namespace tovren::test

Q_DECLARE_METATYPE(tovren::test::IconStep)

namespace tovren::test {

// A picture of the given size, in one colour.
inline QPixmap filledPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::darkGreen);
    return pixmap;
}

// The dialog's child of that class and name; null when there is none.
template <typename Widget>
Widget* child(const QWidget* dialog, const char* name)
{
    return dialog->findChild<Widget*>(QLatin1String(name));
}

// The scenarios of the two icon selections, the modal one and the one run inside the page, each
// typed on the rig of one. The rig runs the dialog (whenUsable, openNested and gaveUp, as
// ModalDialogRun and OverlayDialogRun do), notes what the steps saw of each file dialog
// (preselectedFilters, fileDialogCaptions) and says what differs: the dialog it holds (dialog),
// the names of its picture and scaling (picture, isScaled, setScaled), and what only that dialog
// notes while the file dialog runs and checks around a run (whileFileDialogRuns, beforeRun,
// checkAfterRun).
template <class Rig>
class IconSelectDialogScenarios
{
public:
    using Dialog = typename Rig::Dialog;

    IconSelectDialogScenarios() = delete;

    static QString pngFilter() { return QStringLiteral("Portable Network Graphics File (*.png)"); }
    static QString jpegFilter() { return QStringLiteral("Joint Photographic Experts Group File (*.jpeg *.jpg)"); }

    // What the widget base takes from a finished dialog: the picture, its name and the scaling,
    // only after an accepted run with a picture.
    struct Choice
    {
        QSize size;
        QString name;
        bool scalable = true;
    };

    static Choice takenChoice(const Dialog& dialog, int result, const Choice& before)
    {
        const QPixmap* pixmap = Rig::picture(dialog);
        if (result != 1 || !pixmap || pixmap->isNull())
            return before;
        return Choice{pixmap->size(), dialog.iconName(), Rig::isScaled(dialog)};
    }

    // The files the runs load: two pictures and a text that pretends to be one.
    static void writeFiles(const QTemporaryDir& folder)
    {
        QVERIFY(folder.isValid());
        QVERIFY(filledPixmap(30, 20).save(folder.filePath(QStringLiteral("picture.png"))));
        QVERIFY(filledPixmap(40, 10).save(folder.filePath(QStringLiteral("photo.jpg"))));
        QFile text(folder.filePath(QStringLiteral("notes.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no picture");
    }

    // The preview grows with the dialog, the size label moves down, the controls on the right
    // move right and the buttons move down and grow.
    static void resizeMovesControls()
    {
        Dialog dialog;
        const QStringList names{QStringLiteral("iconLabel"),  QStringLiteral("sizeLabel"),
                                QStringLiteral("nameLabel"),  QStringLiteral("nameEdit"),
                                QStringLiteral("loadButton"), QStringLiteral("scaleCheck"),
                                QStringLiteral("buttonBox")};
        QHash<QString, QRect> before;
        for (const QString& name : names)
            before[name] = dialog.template findChild<QWidget*>(name)->geometry();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.resize(dialog.size() + QSize(100, 40));

        const auto moved = [&](const char* name) {
            return dialog.template findChild<QWidget*>(QLatin1String(name))->geometry();
        };
        QCOMPARE(moved("iconLabel"), before[QStringLiteral("iconLabel")].adjusted(0, 0, 100, 40));
        QCOMPARE(moved("sizeLabel"), before[QStringLiteral("sizeLabel")].translated(0, 40));
        for (const char* name : {"nameLabel", "nameEdit", "loadButton", "scaleCheck"})
            QCOMPARE(moved(name), before[QLatin1String(name)].translated(100, 0));
        QCOMPARE(moved("buttonBox"), before[QStringLiteral("buttonBox")].adjusted(0, 40, 100, 40));
    }

    // The columns and the rows both dialogs run; each side adds its own rows.
    static void runReturnsChoice_data(const QTemporaryDir& folder)
    {
        QTest::addColumn<QList<IconStep>>("steps");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<QSize>("takenSize");
        QTest::addColumn<QString>("takenName");
        QTest::addColumn<bool>("takenScalable");
        QTest::addColumn<QString>("nameShown");
        QTest::addColumn<QString>("sizeShown");
        const QString picture = folder.filePath(QStringLiteral("picture.png"));
        const QString before = QStringLiteral(":/before");
        QTest::newRow("picture chosen, scaling off")
            << QList<IconStep>{IconStep::LoadChosenFile, IconStep::UncheckScale, IconStep::Ok} << picture << 1
            << QSize(30, 20) << picture << false << "picture.png" << "( 30 x 20 )";
        QTest::newRow("file that is no picture")
            << QList<IconStep>{IconStep::LoadChosenFile, IconStep::Ok} << folder.filePath(QStringLiteral("notes.png"))
            << 1 << QSize(12, 12) << before << true << "" << "( 12 x 12 )";
        QTest::newRow("file dialog cancelled")
            << QList<IconStep>{IconStep::LoadCancelled, IconStep::Ok} << picture << 1 << QSize(12, 12) << before
            << true << "" << "( 12 x 12 )";
        addEndedAfterAChoice("Cancel", IconStep::Cancel, picture);
    }

    // A row that loads the picture, unchecks the scaling and ends the run without accepting it.
    static void addEndedAfterAChoice(const char* name, IconStep ending, const QString& picture)
    {
        QTest::newRow(qPrintable(QStringLiteral("%1 after a choice").arg(QLatin1String(name))))
            << QList<IconStep>{IconStep::LoadChosenFile, IconStep::UncheckScale, ending} << picture << 0
            << QSize(12, 12) << QStringLiteral(":/before") << true << "picture.png" << "( 30 x 20 )";
    }

    // Runs the rig's dialog, which holds a 12 x 12 picture, through the row's steps and compares
    // what the widget base takes from it and what it shows afterwards.
    static void runReturnsChoice(Rig& rig)
    {
        QFETCH(QList<IconStep>, steps);
        QFETCH(QString, file);
        QFETCH(int, result);
        QFETCH(QSize, takenSize);
        QFETCH(QString, takenName);
        QFETCH(bool, takenScalable);
        QFETCH(QString, nameShown);
        QFETCH(QString, sizeShown);
        const Choice before{QSize(12, 12), QStringLiteral(":/before"), true};
        Dialog* dialog = rig.dialog;
        Rig::setScaled(*dialog, before.scalable);
        dialog->setIcon(filledPixmap(12, 12), before.name);
        rig.beforeRun();

        perform(rig, dialog, steps, file);
        const int answer = dialog->exec();

        QVERIFY2(!rig.gaveUp(), "a step found no dialog to act on");
        QCOMPARE(answer, result);
        const Choice taken = takenChoice(*dialog, answer, before);
        QCOMPARE(taken.size, takenSize);
        QCOMPARE(taken.name, takenName);
        QCOMPARE(taken.scalable, takenScalable);
        QCOMPARE(child<QLineEdit>(dialog, "nameEdit")->text(), nameShown);
        QCOMPARE(child<QLabel>(dialog, "sizeLabel")->text(), sizeShown);
        // The file dialog is gone afterwards.
        QVERIFY(dialog->template findChildren<QFileDialog*>().isEmpty());
        rig.checkAfterRun();
    }

    // Performs the steps on the dialog, each once it can be used again; a file dialog opens the
    // file given, with the filter chosen first when one is given.
    static void perform(Rig& rig, Dialog* dialog, QList<IconStep> steps, const QString& file,
                        const QString& filter = QString())
    {
        if (steps.isEmpty())
            return;
        const IconStep step = steps.takeFirst();
        rig.whenUsable(dialog, [&rig, dialog, step, steps, file, filter]() {
            auto* loadButton = child<QPushButton>(dialog, "loadButton");
            switch (step) {
            case IconStep::LoadChosenFile:
            case IconStep::LoadCancelled: {
                const bool open = step == IconStep::LoadChosenFile;
                rig.template openNested<QFileDialog>(dialog, loadButton, [&rig, dialog, open, file,
                                                                          filter](QFileDialog* fileDialog) {
                    rig.preselectedFilters << fileDialog->selectedNameFilter();
                    rig.fileDialogCaptions << fileDialog->windowTitle();
                    rig.whileFileDialogRuns(dialog);
                    if (!filter.isEmpty())
                        fileDialog->selectNameFilter(filter);
                    if (open) {
                        // Typed into the file name field, which holds the focus: the dialog's own
                        // selection does not replace a focused field's text.
                        fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
                        // What the Open button does, without waiting for it to be enabled.
                        QMetaObject::invokeMethod(fileDialog, "accept");
                    } else {
                        fileDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
                    }
                });
                break;
            }
            case IconStep::UncheckScale:
                child<QCheckBox>(dialog, "scaleCheck")->click();
                break;
            default:
                endDialog(dialog, DialogEnding(int(step)), loadButton);
                break;
            }
            perform(rig, dialog, steps, file, filter);
        });
    }
};

} // namespace tovren::test
