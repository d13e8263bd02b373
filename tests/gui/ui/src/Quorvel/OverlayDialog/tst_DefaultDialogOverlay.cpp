#include "gui/ui/src/Middleware/utils/StandardDialogPreparation.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameTitleLabel.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/TestEnvironment.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <functional>

using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OXMAWidgetDialog;
using tovren::Quorvel::OverlayDialog::DefaultDialogOverlay;
using tovren::Quorvel::OverlayDialog::OverlayDialogWidget;

using tovren::test::OverlayHost;

namespace {

// A library dialog that shows a message box of its own while it runs.
class BoxShowingDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    using OXMAWidgetDialog::OXMAWidgetDialog;
    using OXMAWidgetDialog::execDialog;
};

enum class WayOut { Accept, Reject, PageCloses, NoPageFrame, OverlayDeleted };

} // namespace

Q_DECLARE_METATYPE(WayOut)

class TestDefaultDialogOverlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restoredOnEveryWayOut_data();
    void restoredOnEveryWayOut();
    void dialogDeletedWhileRunning();
    void messageBoxAnswersStandardButton_data();
    void messageBoxAnswersStandardButton();
    void messageBoxWithoutIconHasNoFrameSpec();
    void messageBoxButtonsLeaveRoomForTitle_data();
    void messageBoxButtonsLeaveRoomForTitle();
    void libraryDialogBoxRunsNested();
    void fileDialogEscapeRejects();
    void fontDialogKeepsSelection();
    void properties();

private:
    OXMAWidgetContainerFrame* m_pFrame = nullptr;
    QWidget* m_pPage = nullptr;
};

void TestDefaultDialogOverlay::init()
{
    m_pFrame = new OXMAWidgetContainerFrame;
    QVERIFY(OverlayHost::prepareFrame(m_pFrame));
    m_pPage = m_pFrame->getOXMAWidget();
}

void TestDefaultDialogOverlay::cleanup()
{
    delete m_pFrame;
    m_pFrame = nullptr;
    m_pPage = nullptr;
}

void TestDefaultDialogOverlay::restoredOnEveryWayOut_data()
{
    QTest::addColumn<WayOut>("wayOut");
    QTest::addColumn<int>("expected");
    QTest::newRow("accepted") << WayOut::Accept << 1;
    QTest::newRow("rejected") << WayOut::Reject << 0;
    QTest::newRow("page closes") << WayOut::PageCloses << 0;
    QTest::newRow("no page frame") << WayOut::NoPageFrame << 0;
    QTest::newRow("overlay deleted") << WayOut::OverlayDeleted << 0;
}

void TestDefaultDialogOverlay::restoredOnEveryWayOut()
{
    QFETCH(WayOut, wayOut);
    QFETCH(int, expected);
    QWidget outside;
    QWidget* owner = wayOut == WayOut::NoPageFrame ? &outside : m_pPage;
    QDialog dialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowContextHelpButtonHint
                              | Qt::WindowCloseButtonHint);
    dialog.resize(240, 120);
    new QLineEdit(&dialog);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QPointer<DefaultDialogOverlay> overlay = new DefaultDialogOverlay(&dialog, nullptr);
    QSignalSpy accepted(overlay.data(), &DefaultDialogOverlay::accepted);
    QSignalSpy rejected(overlay.data(), &DefaultDialogOverlay::rejected);

    bool childWhileRunning = false;
    Qt::WindowFlags flagsWhileRunning;
    OverlayHost::whileRunning(m_pFrame, [&] {
        childWhileRunning = dialog.parentWidget() == overlay && dialog.isVisible();
        flagsWhileRunning = dialog.windowFlags();
        switch (wayOut) {
        case WayOut::Accept:
            dialog.accept();
            break;
        case WayOut::Reject:
            dialog.reject();
            break;
        case WayOut::PageCloses:
            m_pFrame->closeRequest();
            break;
        case WayOut::OverlayDeleted:
            delete overlay;
            break;
        case WayOut::NoPageFrame:
            break;
        }
    });
    const int answer = overlay->exec();
    QCoreApplication::processEvents();

    QCOMPARE(answer, expected);
    if (wayOut != WayOut::NoPageFrame) {
        QVERIFY(childWhileRunning);
        QCOMPARE(flagsWhileRunning & Qt::WindowType_Mask, Qt::Widget);
        QVERIFY(!(flagsWhileRunning & Qt::WindowContextHelpButtonHint));
    }
    // Back with its owner, exactly as it came, and no longer wired to the overlay.
    QCOMPARE(dialog.parentWidget(), owner);
    QCOMPARE(dialog.windowFlags(), flags);
    if (overlay) {
        QVERIFY(!overlay->parentWidget());
        const int ends = accepted.count() + rejected.count();
        emit dialog.finished(1);
        QCOMPARE(accepted.count() + rejected.count(), ends);
        delete overlay;
    }
    QVERIFY(m_pFrame->findChildren<OverlayDialogWidget*>().isEmpty());
}

void TestDefaultDialogOverlay::dialogDeletedWhileRunning()
{
    QPointer<QDialog> dialog = new QDialog(m_pPage);
    DefaultDialogOverlay overlay(dialog.data(), nullptr);
    OverlayHost::whileRunning(m_pFrame, [&] { delete dialog; });
    QCOMPARE(overlay.exec(), 0);
    QVERIFY(!dialog);
    QVERIFY(!overlay.parentWidget());
    QVERIFY(m_pFrame->findChildren<OverlayDialogWidget*>().isEmpty());
    QVERIFY(m_pFrame->getContainerWidget()->isEnabled());
}

void TestDefaultDialogOverlay::messageBoxAnswersStandardButton_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("Ok") << int(QMessageBox::Ok);
    QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    QTest::newRow("Yes") << int(QMessageBox::Yes);
}

void TestDefaultDialogOverlay::messageBoxAnswersStandardButton()
{
    QFETCH(int, button);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Delete the view"), QStringLiteral("Really?"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes, m_pPage);
    DefaultDialogOverlay overlay(&box);
    QCOMPARE(box.property("frameSpec").toString(), QStringLiteral("Warning"));
    QVERIFY(box.styleSheet().contains(QLatin1String("QPushButton { min-width: 94px; height: 17px; }")));

    QColor frameColour;
    QString title;
    OverlayHost::whileRunning(m_pFrame, [&] {
        if (OverlayDialogWidget* host = OverlayHost::topOverlay(m_pFrame)) {
            frameColour = host->frameWidget()->palette().color(QPalette::Active, QPalette::Window);
            title = host->frameWidget()->frameTitle()->fullText();
        }
        box.button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(overlay.exec(), button);
    QCOMPARE(frameColour, QColor(255, 170, 21));
    QCOMPARE(title, QStringLiteral("Delete the view"));
    QCOMPARE(box.parentWidget(), m_pPage);
}

void TestDefaultDialogOverlay::messageBoxWithoutIconHasNoFrameSpec()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok, m_pPage);
    DefaultDialogOverlay overlay(&box);
    QVERIFY(!box.property("frameSpec").isValid());
}

void TestDefaultDialogOverlay::messageBoxButtonsLeaveRoomForTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("wide title") << "A title much wider than the single button below it, for sure";
    QTest::newRow("narrow title") << "Note";
}

void TestDefaultDialogOverlay::messageBoxButtonsLeaveRoomForTitle()
{
    QFETCH(QString, title);
    auto laidOut = [](QMessageBox& box) {
        box.adjustSize();
        box.layout()->activate();
        return box.findChild<QDialogButtonBox*>();
    };
    QMessageBox plain(QMessageBox::NoIcon, title, QStringLiteral("x"), QMessageBox::Ok, m_pPage);
    tovren::Quorvel::OverlayDialog::adjustMessageBox(&plain);
    // Measured as it is measured in the overlay: a plain child, not a window.
    plain.setParent(m_pPage, plain.windowFlags() & ~Qt::WindowType_Mask);
    const QDialogButtonBox* plainButtons = laidOut(plain);
    const int plainWidth = plainButtons->width();
    const int plainX = plainButtons->x();

    QMessageBox box(QMessageBox::NoIcon, title, QStringLiteral("x"), QMessageBox::Ok, m_pPage);
    DefaultDialogOverlay overlay(&box);
    QVERIFY(overlay.prepareOverlay());
    const QRegularExpressionMatch rule =
        QRegularExpression(QStringLiteral("QDialogButtonBox \\{ min-width: (\\d+)px; \\}$")).match(box.styleSheet());
    const int buttonsWidth = laidOut(box)->width();
    overlay.finishOverlay();

    // The frame's title needs its text and 108 pixels beside it (icon, close button, margins).
    tovren::Quorvel::OverlayDialog::OverlayedDialogContainerFrameTitleLabel label;
    const int needed = 3 * label.margin() + 108 + label.fontMetrics().horizontalAdvance(title);
    QVERIFY(rule.hasMatch());
    QCOMPARE(rule.captured(1).toInt(), std::max(needed - 2 * plainX, plainWidth));
    QVERIFY(buttonsWidth + 2 * plainX >= needed);
    QCOMPARE(box.parentWidget(), m_pPage);
}

void TestDefaultDialogOverlay::libraryDialogBoxRunsNested()
{
    BoxShowingDialog dialog(m_pPage);
    dialog.resize(300, 200);
    auto* defaultButton = new QPushButton(QStringLiteral("OK"), &dialog);
    // Not auto-default: the focus moving to the edit would take the default away before the box.
    defaultButton->setAutoDefault(false);
    defaultButton->setDefault(true);
    auto* edit = new QLineEdit(&dialog);
    edit->move(0, 40);
    auto overlay = std::make_unique<DefaultDialogOverlay>(&dialog);
    QVERIFY(dialog.isOverlaid());

    int boxResult = -1;
    bool hostDisabledDuringBox = false;
    int overlaysDuringBox = 0;
    bool defaultAgain = false;
    bool focusBack = false;
    OverlayHost::whileRunning(m_pFrame, [&] {
        OverlayDialogWidget* host = OverlayHost::topOverlay(m_pFrame);
        edit->setFocus();
        QMessageBox box(QMessageBox::Question, QStringLiteral("Sure?"), QStringLiteral("x"),
                        QMessageBox::Yes | QMessageBox::No, &dialog);
        OverlayHost::whileRunning(m_pFrame, [&] {
            hostDisabledDuringBox = host && !host->isEnabled();
            overlaysDuringBox = m_pFrame->findChildren<OverlayDialogWidget*>().size();
            box.button(QMessageBox::No)->click();
        });
        boxResult = dialog.execDialog(box);
        defaultAgain = defaultButton->isDefault() && host && host->isEnabled();
        focusBack = edit->hasFocus();
        dialog.accept();
    });
    QCOMPARE(overlay->exec(), 1);
    QCOMPARE(boxResult, int(QMessageBox::No));
    QVERIFY(hostDisabledDuringBox);
    QCOMPARE(overlaysDuringBox, 2);
    QVERIFY(defaultAgain);
    QVERIFY(focusBack);
    overlay.reset();
    // Without its overlay the dialog runs its boxes itself again.
    QVERIFY(!dialog.isOverlaid());
}

void TestDefaultDialogOverlay::fileDialogEscapeRejects()
{
    QFileDialog dialog(m_pPage);
    DefaultDialogOverlay overlay(&dialog);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(dialog.testOption(QFileDialog::ReadOnly));
    bool editFocused = false;
    OverlayHost::whileRunning(m_pFrame, [&] {
        QWidget* focus = QApplication::focusWidget();
        editFocused = qobject_cast<QLineEdit*>(focus) != nullptr;
        QTest::keyClick(focus ? focus : &dialog, Qt::Key_Escape);
        // Escape that did not reach the dialog: the run ends accepted instead.
        if (dialog.isVisible())
            static_cast<QDialog&>(dialog).accept();
    });
    QCOMPARE(overlay.exec(), 0);
    QCOMPARE(dialog.result(), 0);
    QVERIFY(editFocused);
}

void TestDefaultDialogOverlay::fontDialogKeepsSelection()
{
    QFontDialog dialog;
    QFont chosen(tovren::test::TestEnvironment::sansFamily(), 20);
    dialog.setCurrentFont(chosen);
    tovren::Quorvel::OverlayDialog::adjustFontDialogFont(&dialog, 5);
    QVERIFY(dialog.font().pointSize() != 5);
    tovren::Quorvel::OverlayDialog::adjustFontDialogFont(&dialog, 11);
    QCOMPARE(dialog.font().pointSize(), 11);
    QCOMPARE(dialog.currentFont().pointSize(), 20);
}

void TestDefaultDialogOverlay::properties()
{
    QDialog dialog(m_pPage);
    DefaultDialogOverlay overlay(&dialog, nullptr);
    QVERIFY(!overlay.setDialogProperty("numblockPos", 3, false));
    QVERIFY(!dialog.property("numblockPos").isValid());
    QVERIFY(overlay.setDialogProperty("numblockPos", 3, true));
    QCOMPARE(overlay.dialogProperty("numblockPos", 5).toInt(), 3);
    // A dynamic property is changed, but the toolkit's setter says false for it.
    QVERIFY(!overlay.setDialogProperty("numblockPos", 7, false));
    QCOMPARE(dialog.property("numblockPos").toInt(), 7);

    DefaultDialogOverlay empty(static_cast<QDialog*>(nullptr), nullptr);
    QVERIFY(!empty.dialogProperty("numblockPos", 5).isValid());
    QCOMPARE(empty.exec(), 0);
}

QUORVEL_TEST_MAIN(TestDefaultDialogOverlay)

#include "tst_DefaultDialogOverlay.moc"
