#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainer.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameCloseButton.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameTitleLabel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OverlayDialog::OverlayDialogWidget;
using tovren::Quorvel::OverlayDialog::OverlayedDialog;
using tovren::Quorvel::OverlayDialog::OverlayedDialogContainerFrameTitleLabel;

using tovren::test::OverlayHost;

namespace {

// An overlay dialog that can ask its host for a nested run, as the border and icon dialogs do, and
// records what its host tells it.
class NestingDialog : public OverlayedDialog
{
    Q_OBJECT

public:
    explicit NestingDialog(QWidget* parent, QSize size = QSize(200, 100))
        : OverlayedDialog(parent)
    {
        resize(size);
        edit = new QLineEdit(this);
        hide();
    }

    bool doConnect(bool connect) override
    {
        OverlayDialogWidget* host = hostOverlay();
        if (!host)
            return false;
        if (connect && !m_connected) {
            QObject::connect(this, &NestingDialog::accepted, host, &OverlayDialogWidget::accept);
            QObject::connect(this, &NestingDialog::rejected, host, &OverlayDialogWidget::reject);
            QObject::connect(this, &NestingDialog::needDialog, host, &OverlayDialogWidget::dialogRequest);
            QObject::connect(host, &OverlayDialogWidget::requestPause, this, &NestingDialog::pauseForRequest);
            QObject::connect(host, &OverlayDialogWidget::resultDialog, this, &NestingDialog::dialogResult);
        } else if (!connect && m_connected) {
            disconnect(this, &NestingDialog::accepted, host, &OverlayDialogWidget::accept);
            disconnect(this, &NestingDialog::rejected, host, &OverlayDialogWidget::reject);
            disconnect(this, &NestingDialog::needDialog, host, &OverlayDialogWidget::dialogRequest);
            disconnect(host, &OverlayDialogWidget::requestPause, this, &NestingDialog::pauseForRequest);
            disconnect(host, &OverlayDialogWidget::resultDialog, this, &NestingDialog::dialogResult);
        }
        m_connected = connect;
        return true;
    }

    void setDialogActive(bool active) override
    {
        activeCalls << active;
        OverlayedDialog::setDialogActive(active);
    }

    void finish(int result)
    {
        m_result = result;
        if (result == 1)
            emit accepted();
        else
            emit rejected();
    }
    void requestNested(OverlayedDialog* nested, int id) { emit needDialog(nested, id); }

    QLineEdit* edit = nullptr;
    bool allowPause = true;
    int acceptCount = 0;
    int rejectCount = 0;
    QList<int> pausedIds;
    QList<int> resultIds;
    QList<bool> activeCalls;

public slots:
    void acceptButton()
    {
        ++acceptCount;
        finish(1);
    }
    void rejectButton() override
    {
        ++rejectCount;
        finish(0);
    }
    void pauseForRequest(int id, bool& pause)
    {
        pausedIds << id;
        pause = allowPause;
    }
    void dialogResult(int id) { resultIds << id; }

signals:
    void accepted();
    void rejected();
    void needDialog(tovren::Quorvel::OverlayDialog::OverlayedDialog* dialog, int id);
};

enum class InnerEnding { Accept, Reject, PageCloses };
enum class Deletion { Running, NestedWhileRunning, OuterWhilePaused };

} // namespace

Q_DECLARE_METATYPE(InnerEnding)
Q_DECLARE_METATYPE(Deletion)

class TestOverlayDialogWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void nestedRequest_data();
    void nestedRequest();
    void requestWithoutPauseIsIgnored();
    void deletedWhileRunning_data();
    void deletedWhileRunning();
    void placement_data();
    void placement();
    void scrollingFollowsBar();
    void frameColourBySpec_data();
    void frameColourBySpec();
    void keysReachButtons_data();
    void keysReachButtons();
    void closeButtonRejects();
    void titleShortening_data();
    void titleShortening();

private:
    OXMAWidgetContainerFrame* m_pFrame = nullptr;
    QWidget* m_pPage = nullptr;
};

void TestOverlayDialogWidget::init()
{
    m_pFrame = new OXMAWidgetContainerFrame;
    QVERIFY(OverlayHost::prepareFrame(m_pFrame));
    m_pPage = m_pFrame->getOXMAWidget();
}

void TestOverlayDialogWidget::cleanup()
{
    delete m_pFrame;
    m_pFrame = nullptr;
    m_pPage = nullptr;
}

void TestOverlayDialogWidget::form()
{
    OverlayDialogWidget overlay(m_pFrame);
    QCOMPARE(overlay.objectName(), QStringLiteral("OverlayDialogWidget"));
    QCOMPARE(overlay.size(), QSize(414, 321));
    QVERIFY(overlay.isHidden());
    QCOMPARE(overlay.palette().color(QPalette::Active, QPalette::Window), QColor(87, 141, 240, 60));
    QVERIFY(OverlayDialogWidget::relayoutEventType() >= QEvent::User);
    QCOMPARE(overlay.frameWidget()->geometry(), QRect(29, 29, 351, 261));
    QCOMPARE(overlay.frameWidget()->containerMargins(), QMargins(2, 28, 2, 1));
    QCOMPARE(overlay.frameWidget()->containerWidget()->vertScrollBarDesignWidth(), 16);
    QCOMPARE(overlay.frameWidget()->containerWidget()->horzScrollBarDesignHeight(), 16);
}

void TestOverlayDialogWidget::nestedRequest_data()
{
    QTest::addColumn<InnerEnding>("ending");
    QTest::addColumn<int>("innerResult");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<int>>("resultIds");
    QTest::addColumn<QList<bool>>("activeCalls");
    QTest::newRow("inner accepted") << InnerEnding::Accept << 1 << QStringList{"-1", "1", "0"}
                                    << QList<int>{815} << QList<bool>{false, true};
    QTest::newRow("inner rejected") << InnerEnding::Reject << 0 << QStringList{"-1", "0", "0"}
                                    << QList<int>{815} << QList<bool>{false, true};
    // The page closing ends the nested run; the paused run below it is not resumed.
    QTest::newRow("page closes") << InnerEnding::PageCloses << 0 << QStringList{"-1", "-10"}
                                 << QList<int>{} << QList<bool>{false};
}

void TestOverlayDialogWidget::nestedRequest()
{
    QFETCH(InnerEnding, ending);
    QFETCH(int, innerResult);
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, resultIds);
    QFETCH(QList<bool>, activeCalls);

    auto* outer = new NestingDialog(m_pPage);
    auto* inner = new NestingDialog(m_pPage);
    QSignalSpy enabling(m_pFrame, &OXMAWidgetContainerFrame::enableChildren);
    const auto capture = OverlayHost::captureLoopCodes();
    const int levelOutside = OverlayHost::loopLevel();

    int overlaysDuringInner = 0;
    bool outerHiddenDuringInner = false;
    int levelAfterClose = -1;
    OverlayHost::whileRunning(m_pFrame, [&] {
        outer->requestNested(inner, 815);
        OverlayHost::whileRunning(m_pFrame, [&] {
            const QList<OverlayDialogWidget*> overlays = m_pFrame->findChildren<OverlayDialogWidget*>();
            overlaysDuringInner = overlays.size();
            outerHiddenDuringInner = outer->hostOverlay() && !outer->hostOverlay()->isVisible()
                                     && inner->isVisible();
            switch (ending) {
            case InnerEnding::Accept:
                inner->finish(1);
                break;
            case InnerEnding::Reject:
                inner->finish(0);
                break;
            case InnerEnding::PageCloses:
                m_pFrame->closeRequest();
                // Fires in whatever loop is left running, if any.
                OverlayHost::whileRunning(m_pFrame, [&levelAfterClose] { levelAfterClose = OverlayHost::loopLevel(); });
                break;
            }
            // Back in the resumed outer run, if it resumes.
            OverlayHost::whileRunning(outer, [outer] {
                if (outer->hostOverlay())
                    outer->finish(0);
            });
        });
    });

    QCOMPARE(outer->exec(), 0);
    QCOMPARE(overlaysDuringInner, 2);
    QVERIFY(outerHiddenDuringInner);
    QCOMPARE(inner->result(), innerResult);
    QCOMPARE(outer->pausedIds, QList<int>{815});
    QCOMPARE(outer->resultIds, resultIds);
    QCOMPARE(outer->activeCalls, activeCalls);
    QCOMPARE(OverlayHost::loopCodes(*capture), codes);
    // The page was disabled once for both runs and enabled once at the end.
    QCOMPARE(enabling.count(), 2);
    QCOMPARE(enabling.at(0).at(0).toBool(), false);
    QCOMPARE(enabling.at(1).at(0).toBool(), true);
    QVERIFY(m_pFrame->getContainerWidget()->isEnabled());
    QVERIFY(m_pFrame->findChildren<OverlayDialogWidget*>().isEmpty());
    QCOMPARE(outer->parentWidget(), m_pPage);
    QCOMPARE(inner->parentWidget(), m_pPage);
    if (ending == InnerEnding::PageCloses) {
        QCoreApplication::processEvents();
        QCOMPARE(levelAfterClose, levelOutside);
    }
}

void TestOverlayDialogWidget::requestWithoutPauseIsIgnored()
{
    auto* outer = new NestingDialog(m_pPage);
    auto* inner = new NestingDialog(m_pPage);
    outer->allowPause = false;
    const auto capture = OverlayHost::captureLoopCodes();
    OverlayHost::whileRunning(m_pFrame, [&] {
        outer->requestNested(inner, 4711);
        outer->finish(1);
    });
    QCOMPARE(outer->exec(), 1);
    QCOMPARE(outer->pausedIds, QList<int>{4711});
    QVERIFY(outer->resultIds.isEmpty());
    QCOMPARE(OverlayHost::loopCodes(*capture), QStringList{"1"});
    QVERIFY(inner->isHidden());
}

void TestOverlayDialogWidget::deletedWhileRunning_data()
{
    QTest::addColumn<Deletion>("deletion");
    QTest::addColumn<int>("overlaysLeftWhileOuterRuns");
    QTest::newRow("running dialog") << Deletion::Running << 0;
    QTest::newRow("nested dialog") << Deletion::NestedWhileRunning << 1;
    QTest::newRow("paused dialog") << Deletion::OuterWhilePaused << 0;
}

void TestOverlayDialogWidget::deletedWhileRunning()
{
    QFETCH(Deletion, deletion);
    QPointer<NestingDialog> outer = new NestingDialog(m_pPage);
    QPointer<NestingDialog> inner = new NestingDialog(m_pPage);

    int answer = -1;
    OverlayHost::whileRunning(m_pFrame, [&] {
        if (deletion == Deletion::Running) {
            delete outer;
            return;
        }
        outer->requestNested(inner, 1);
        OverlayHost::whileRunning(m_pFrame, [&] {
            if (deletion == Deletion::NestedWhileRunning) {
                delete inner;
                OverlayHost::whileRunning(m_pFrame, [&] { outer->finish(1); });
            } else {
                delete outer;
                inner->finish(1);
            }
        });
    });
    answer = outer->exec();

    // The run ends and leaves nothing behind; a deleted dialog answers nothing of its own.
    QCOMPARE(answer, deletion == Deletion::NestedWhileRunning ? 1 : 0);
    QVERIFY(m_pFrame->findChildren<OverlayDialogWidget*>().isEmpty());
    QVERIFY(m_pFrame->getContainerWidget()->isEnabled());
    if (outer)
        QCOMPARE(outer->parentWidget(), m_pPage);
    if (inner)
        QCOMPARE(inner->parentWidget(), m_pPage);
}

void TestOverlayDialogWidget::placement_data()
{
    QTest::addColumn<QSize>("dialogSize");
    QTest::addColumn<QVariant>("numblockPos");
    QTest::addColumn<QRect>("frameGeometry");
    QTest::addColumn<bool>("vertBar");
    QTest::addColumn<bool>("horzBar");
    // Page frame 802 x 538: room for a dialog of 735 x 449 between the margins.
    const QSize small(200, 100);
    QTest::newRow("centre") << small << QVariant(5) << QRect(296, 203, 204, 129) << false << false;
    QTest::newRow("no property") << small << QVariant() << QRect(296, 203, 204, 129) << false << false;
    QTest::newRow("0 centres") << small << QVariant(0) << QRect(296, 203, 204, 129) << false << false;
    QTest::newRow("10 centres") << small << QVariant(10) << QRect(296, 203, 204, 129) << false << false;
    QTest::newRow("7 top left") << small << QVariant(7) << QRect(29, 29, 204, 129) << false << false;
    QTest::newRow("3 bottom right") << small << QVariant(3) << QRect(564, 378, 204, 129) << false << false;
    QTest::newRow("8 top centre") << small << QVariant(8) << QRect(296, 29, 204, 129) << false << false;
    QTest::newRow("4 middle left") << small << QVariant(4) << QRect(29, 203, 204, 129) << false << false;
    QTest::newRow("larger both ways") << QSize(1000, 600) << QVariant(5) << QRect(29, 29, 739, 478) << true << true;
    QTest::newRow("tall, narrow enough") << QSize(700, 500) << QVariant(5) << QRect(38, 29, 720, 478) << true << false;
    QTest::newRow("tall, bar does not fit") << QSize(725, 500) << QVariant(5) << QRect(29, 29, 739, 478) << true << true;
    QTest::newRow("wide only") << QSize(800, 100) << QVariant(5) << QRect(29, 195, 739, 145) << false << true;
}

void TestOverlayDialogWidget::placement()
{
    QFETCH(QSize, dialogSize);
    QFETCH(QVariant, numblockPos);
    QFETCH(QRect, frameGeometry);
    QFETCH(bool, vertBar);
    QFETCH(bool, horzBar);
    auto* dialog = new NestingDialog(m_pPage, dialogSize);
    if (numblockPos.isValid())
        QVERIFY(dialog->setDialogProperty("numblockPos", numblockPos, true));

    QRect seenGeometry;
    bool seenVert = !vertBar;
    bool seenHorz = !horzBar;
    OverlayHost::whileRunning(m_pFrame, [&] {
        OverlayDialogWidget* overlay = OverlayHost::topOverlay(m_pFrame);
        if (overlay) {
            seenGeometry = overlay->frameWidget()->geometry();
            seenVert = overlay->frameWidget()->containerWidget()->vertScrollBar()->isVisible();
            seenHorz = overlay->frameWidget()->containerWidget()->horzScrollBar()->isVisible();
        }
        dialog->finish(1);
    });
    QCOMPARE(dialog->exec(), 1);
    QCOMPARE(seenGeometry, frameGeometry);
    QCOMPARE(seenVert, vertBar);
    QCOMPARE(seenHorz, horzBar);
}

void TestOverlayDialogWidget::scrollingFollowsBar()
{
    auto* dialog = new NestingDialog(m_pPage, QSize(700, 500));
    int yScrolled = 0;
    int yAfterGrowing = -1;
    QSize sizeAfterGrowing;
    bool barAfterGrowing = true;
    OverlayHost::whileRunning(m_pFrame, [&] {
        auto* container = OverlayHost::topOverlay(m_pFrame)->frameWidget()->containerWidget();
        container->vertScrollBar()->setValue(30);
        yScrolled = dialog->y();
        m_pFrame->resize(802, 700);
        yAfterGrowing = dialog->y();
        sizeAfterGrowing = dialog->size();
        barAfterGrowing = container->vertScrollBar()->isVisible();
        dialog->finish(0);
    });
    QCOMPARE(dialog->exec(), 0);
    QCOMPARE(yScrolled, -30);
    QVERIFY(!barAfterGrowing);
    QCOMPARE(yAfterGrowing, 0);
    QCOMPARE(sizeAfterGrowing, QSize(700, 500));
}

void TestOverlayDialogWidget::frameColourBySpec_data()
{
    QTest::addColumn<QVariant>("frameSpec");
    QTest::addColumn<QColor>("colour");
    const QColor grey(134, 134, 134);
    QTest::newRow("admin") << QVariant("admin") << QColor(242, 204, 0);
    QTest::newRow("Warning, any case") << QVariant("Warning") << QColor(255, 170, 21);
    QTest::newRow("CRITICAL") << QVariant("CRITICAL") << QColor(247, 64, 2);
    QTest::newRow("information") << QVariant("information") << QColor(75, 110, 226);
    QTest::newRow("Question") << QVariant("Question") << QColor(119, 119, 255);
    QTest::newRow("public") << QVariant("public") << QColor(76, 236, 136);
    QTest::newRow("regular") << QVariant("regular") << grey;
    QTest::newRow("empty") << QVariant("") << grey;
    QTest::newRow("no property") << QVariant() << grey;
}

void TestOverlayDialogWidget::frameColourBySpec()
{
    QFETCH(QVariant, frameSpec);
    QFETCH(QColor, colour);
    auto* dialog = new NestingDialog(m_pPage);
    if (frameSpec.isValid())
        dialog->setProperty("frameSpec", frameSpec);
    QColor seen;
    OverlayHost::whileRunning(m_pFrame, [&] {
        if (OverlayDialogWidget* overlay = OverlayHost::topOverlay(m_pFrame))
            seen = overlay->frameWidget()->palette().color(QPalette::Active, QPalette::Window);
        dialog->finish(1);
    });
    QCOMPARE(dialog->exec(), 1);
    QCOMPARE(seen, colour);
}

void TestOverlayDialogWidget::keysReachButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("Escape rejects") << int(Qt::Key_Escape) << 0;
    QTest::newRow("Return accepts") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter accepts") << int(Qt::Key_Enter) << 1;
}

void TestOverlayDialogWidget::keysReachButtons()
{
    QFETCH(int, key);
    QFETCH(int, expected);
    auto* dialog = new NestingDialog(m_pPage);
    dialog->edit->setText(QStringLiteral("typed"));
    bool editHadFocus = false;
    OverlayHost::whileRunning(m_pFrame, [&] {
        editHadFocus = dialog->edit->hasFocus();
        QTest::keyClick(dialog->edit, Qt::Key(key));
        // A key that reached neither button ends the run with a result of its own.
        if (dialog->acceptCount + dialog->rejectCount == 0)
            dialog->finish(-5);
    });
    QCOMPARE(dialog->exec(), expected);
    QVERIFY(editHadFocus);
    QCOMPARE(dialog->acceptCount + dialog->rejectCount, 1);
    QCOMPARE(dialog->edit->text(), QStringLiteral("typed"));
}

void TestOverlayDialogWidget::closeButtonRejects()
{
    auto* dialog = new NestingDialog(m_pPage);
    std::unique_ptr<QSignalSpy> closed;
    OverlayHost::whileRunning(m_pFrame, [&] {
        auto* frame = OverlayHost::topOverlay(m_pFrame)->frameWidget();
        closed = std::make_unique<QSignalSpy>(frame, &tovren::Quorvel::OverlayDialog::OverlayedDialogContainerFrame::frameClosed);
        frame->closeButtonWidget()->click();
        if (dialog->rejectCount == 0)
            dialog->finish(1);
    });
    QCOMPARE(dialog->exec(), 0);
    QCOMPARE(closed->count(), 1);
    QCOMPARE(dialog->rejectCount, 1);
}

void TestOverlayDialogWidget::titleShortening_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("empty");
    QTest::newRow("fits") << "Border" << 300 << true << false;
    QTest::newRow("too long") << "A title far too long for the narrow label" << 120 << false << false;
    QTest::newRow("no room for a character") << "Border" << 12 << false << true;
}

void TestOverlayDialogWidget::titleShortening()
{
    QFETCH(QString, title);
    QFETCH(int, width);
    QFETCH(bool, whole);
    QFETCH(bool, empty);
    OverlayedDialogContainerFrameTitleLabel label;
    QCOMPARE(label.text(), QStringLiteral("<< title >>"));
    label.setText(QString());
    QCOMPARE(label.text(), QStringLiteral("<< title >>"));
    label.resize(width, 24);
    label.setText(title);
    if (whole) {
        QCOMPARE(label.text(), title);
    } else if (empty) {
        QCOMPARE(label.text(), QString());
    } else {
        QVERIFY(label.text().endsWith(QLatin1String("...")));
        QVERIFY(title.startsWith(label.text().chopped(3)));
        const int available = width - 2 * (label.frameWidth() + label.margin()) - label.indent();
        QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <= available);
    }
    QCOMPARE(label.fullText(), title);
}

QUORVEL_TEST_MAIN(TestOverlayDialogWidget)

#include "tst_OverlayDialogWidget.moc"
