/*
 * Tests the version pop-up on its own, on a page with a recording button bar, and on a page with a
 * real MenuBar. Most tests get the pop-up from makePopup, whose result owns the container; those
 * going through the page look it up below the page's window and leave its deletion to the pop-up's
 * own closing. Closing is observed through the containerClosed signal, and where a bar is
 * involved, through the content and owner the bar has afterwards.
 */
#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidget.h"
#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidgetContainer.h"
#include "gui/ui/src/Middleware/Version/VersionSettings.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::menu::IButtonBarCallback;
using tovren::test::PageFixture;

// Lets languageShortcut carry the access level in a test data column.
Q_DECLARE_METATYPE(tovren::Application::RightsManager::AccessLevel)
using tovren::test::TestViews;
using tovren::Version::OXMAVersionInfoPopupWidget;
using tovren::Version::OXMAVersionInfoPopupWidgetContainer;
using tovren::Version::VersionSettings;

namespace {

// Settings as the page's short-lived manager hands them over.
class FixedVersionSettings : public VersionSettings
{
public:
    // A null version leaves its entry out of the map altogether, which is how the "absent" row is
    // made. The folder is always entered, even when it is empty.
    FixedVersionSettings(const QString& semanticVersion, const QString& installFolder)
    {
        if (!semanticVersion.isNull())
            m_entries.insert(VER_SEMANTIC_VERSION, semanticVersion);
        m_entries.insert(APP_INSTALL_DIRECTORY, installFolder);
    }
    QMap<CommonStrings, QString> commonStrings() const override { return m_entries; }

private:
    QMap<CommonStrings, QString> m_entries;
};

// Owns the container of a pop-up made by create().
std::unique_ptr<OXMAVersionInfoPopupWidgetContainer> makePopup(const QString& semanticVersion,
                                                               const QString& folder, QWidget* page = nullptr)
{
    // The settings die when this function returns, so a pop-up from here has to live on what it
    // took during create(). When create() gives null, the returned pointer is empty.
    FixedVersionSettings settings(semanticVersion, folder);
    OXMAVersionInfoPopupWidget* popup = OXMAVersionInfoPopupWidget::create(&settings, page);
    return std::unique_ptr<OXMAVersionInfoPopupWidgetContainer>(popup ? popup->containerOf() : nullptr);
}

// Reads the links from the label's raw markup, so entities such as &amp; are still in the result.
// A capture ends at the next double quote, so a quote inside a folder name would cut the link
// short unless it is encoded.
QStringList hrefs(const QLabel* label)
{
    QStringList links;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(label->text());
    while (it.hasNext())
        links << it.next().captured(1);
    return links;
}

// The pop-up must have a QLabel with this object name, as the result is used directly.
QString labelText(const QWidget* popup, const char* name)
{
    return popup->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

// The version pop-up: what it shows, where its links lead, its keys and its soft keys.
class TestOXMAVersionInfoPopupWidget : public QObject
{
    Q_OBJECT

private slots:
    void shownVersion_data()
    {
        QTest::addColumn<QString>("semanticVersion");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        // The part before the plus sign is the version, pre-release tag included. Behind it,
        // b.417.20220310.1405 gives build 417, the date 2022-03-10 and the time 14:05.
        QTest::newRow("pre-release") << "3.2.1-beta.2+b.417.20220310.1405" << "3.2.1-beta.2" << "417 [2022-03-10 14:05]";
        QTest::newRow("release") << "1.0.0+b.0.20261227.2059" << "1.0.0" << "0 [2026-12-27 20:59]";
        // QString() is null and not merely empty, so the settings have no version entry. The
        // version falls back to 0.0.0 and the build line keeps its bare frame.
        QTest::newRow("absent") << QString() << "0.0.0" << " []";
    }

    void shownVersion()
    {
        QFETCH(QString, semanticVersion);
        QFETCH(QString, version);
        QFETCH(QString, build);
        const auto container = makePopup(semanticVersion, QStringLiteral("/opt/oxma"));
        QVERIFY(container);
        QCOMPARE(labelText(container->popupWidget(), "versionLabel"), version);
        QCOMPARE(labelText(container->popupWidget(), "buildLabel"), build);
    }

    void links_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("logs"); // as the label's HTML carries it
        QTest::addColumn<QString>("localRoot"); // the folder the links open, as a local path
        QTest::newRow("Linux path") << "/opt/oxma" << "file:///opt/oxma/logs/" << "/opt/oxma";
        QTest::newRow("blanks") << "/opt/my station" << "file:///opt/my%20station/logs/" << "/opt/my station";
        // Left as they are, '#' would start a URL fragment and '%' an escape sequence, and the
        // link would lead to another folder.
        QTest::newRow("'#' and '%'") << "/opt/a#1 100%" << "file:///opt/a%231%20100%25/logs/" << "/opt/a#1 100%";
        // Two encodings meet here: the quote is encoded for the URL as %22, while '&' may stay in
        // a URL path and is escaped for the HTML as &amp;.
        QTest::newRow("HTML special") << "/opt/a&b\"c" << "file:///opt/a&amp;b%22c/logs/" << "/opt/a&b\"c";
        // Backslashes turn into slashes, and the drive letter follows the third slash of the URL.
        QTest::newRow("Windows folder") << "C:\\Program Files\\Station" << "file:///C:/Program%20Files/Station/logs/"
                                        << "C:/Program Files/Station";
        QTest::newRow("empty") << "" << "file:///logs/" << "";
    }

    void links()
    {
        QFETCH(QString, folder);
        QFETCH(QString, logs);
        QFETCH(QString, localRoot);
        const auto container = makePopup(QStringLiteral("1.0.0"), folder);
        const QLabel* logsLabel = container->popupWidget()->findChild<QLabel*>(QStringLiteral("logsLabel"));
        const QLabel* licenseLabel = container->popupWidget()->findChild<QLabel*>(QStringLiteral("licenseLabel"));
        QCOMPARE(hrefs(logsLabel), QStringList{logs});

        // The label hands out the attribute unescaped; the desktop gets the URL of each file.
        QStringList opened;
        // The one link of the logs label comes first and the three of the license label follow,
        // which fixes the order of the expected list below.
        for (const QString& href : hrefs(logsLabel) + hrefs(licenseLabel)) {
            // A rich text document parses the link as HTML and so undoes the entities: a&amp;b
            // becomes a&b. The first fragment of the first block is the anchor's text, whose
            // format holds the address.
            QTextDocument document;
            document.setHtml(QStringLiteral("<a href=\"%1\">x</a>").arg(href));
            const QString attribute = document.begin().begin().fragment().charFormat().anchorHref();
            // toLocalFile() undoes the percent encoding, so "my%20station" is compared as "my
            // station".
            opened << QUrl(attribute).toLocalFile();
        }
        const QString root = localRoot.startsWith(QLatin1Char('/')) || localRoot.isEmpty()
            ? localRoot
            : QLatin1Char('/') + localRoot;
        QCOMPARE(opened, (QStringList{root + "/logs/", root + "/license/license.txt",
                                      root + "/license/third party/info about third party software and licenses.txt",
                                      root + "/license/"}));
    }

    void linksSurviveLanguageChange()
    {
        const auto container = makePopup(QStringLiteral("1.0.0"), QStringLiteral("/opt/oxma"));
        // The settings are long gone when the language changes, so the pop-up must put the folder
        // into the new texts from what it kept itself. sendEvent() delivers at once, so the label
        // can be read right after it.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(container->popupWidget(), &change);
        QCOMPARE(hrefs(container->popupWidget()->findChild<QLabel*>(QStringLiteral("logsLabel"))),
                 QStringList{QStringLiteral("file:///opt/oxma/logs/")});
    }

    void closingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        // Enter on the number pad arrives with the keypad modifier, which must not keep it from
        // closing.
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        // Space is the usual key to click a focused push button, so this row depends on OK having
        // the focus.
        QTest::newRow("Space clicks OK") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false;
        QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Alt+L") << int(Qt::Key_L) << int(Qt::AltModifier) << false;
        QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
    }

    void closingKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        const auto container = makePopup(QStringLiteral("1.0.0"), QString());
        container->resize(600, 400);
        container->show();
        // Keyboard focus needs a window that is really on screen, so the test waits for it before
        // it asks for the focus widget.
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
        OXMAVersionInfoPopupWidget* popup = container->popupWidget();
        QPushButton* ok = popup->findChild<QPushButton*>(QStringLiteral("okButton"));
        // Focus given to the pop-up is expected to land on OK, and the check below makes sure of
        // it before a key is sent there.
        popup->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), ok);
        QSignalSpy closed(popup, &OXMAVersionInfoPopupWidget::containerClosed);

        QTest::keyClick(ok, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(closed.count(), closes ? 1 : 0);
        // The signal carries the container as a plain QWidget pointer, so the expected value is
        // cast to the same type.
        if (closes)
            QCOMPARE(closed.at(0).at(0).value<QWidget*>(), static_cast<QWidget*>(container.get()));
        // This holds for Tab and Backtab too: neither may move the focus away from OK.
        QCOMPARE(QApplication::focusWidget(), ok);
    }

    // Ctrl has to be held, Shift may be added, and the level counts as well: an observer changes
    // nothing with the same keys that work for an operator.
    void languageShortcut_data()
    {
        QTest::addColumn<tovren::Application::RightsManager::AccessLevel>("level");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("changes");
        QTest::newRow("Ctrl+L, operator") << tovren::Application::RightsManager::OPERATOR << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+L, operator")
            << tovren::Application::RightsManager::OPERATOR << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+L, observer") << tovren::Application::RightsManager::OBSERVER << int(Qt::ControlModifier) << false;
        QTest::newRow("Shift+L, operator") << tovren::Application::RightsManager::OPERATOR << int(Qt::ShiftModifier) << false;
    }

    void languageShortcut()
    {
        QFETCH(tovren::Application::RightsManager::AccessLevel, level);
        QFETCH(int, modifiers);
        QFETCH(bool, changes);
        PageFixture f(level);
        // With two languages on offer the shortcut has another one to go to, so a change shows up
        // in the translation id.
        f.fake.application()->setAvailableTranslationIds({QStringLiteral("en"), QStringLiteral("de")});
        const QString before = f.fake.application()->translationId();
        // Declared after the fixture, the container is destroyed before it, while the page still
        // exists.
        const auto container = makePopup(QStringLiteral("1.0.0"), QString(), f.page);
        QTest::keyClick(container->popupWidget()->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::Key_L,
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.fake.application()->translationId() != before, changes);
    }

    void softKeysAndFunctionKeys()
    {
        PageFixture f;
        f.start();
        // A selected view gives the bar somewhere to return to once the pop-up has closed.
        f.page->addBaseWidget(ViewHelpers::Views(TestViews::MENU_VIEW))->setGeometry(10, 10, 120, 60);
        f.page->selectFirstSuitableWidget();
        FixedVersionSettings settings(QStringLiteral("1.0.0"), QStringLiteral("/opt/oxma"));
        // The slot is called by name, so the argument type has to be spelled in full as in its
        // declaration; on a mismatch invokeMethod returns false and the check fails. In the same
        // thread the call is direct, so the settings on the stack outlive it.
        QVERIFY(QMetaObject::invokeMethod(f.page, "displayOXMAVersionInfo",
                                          Q_ARG(tovren::Version::VersionSettings*, &settings)));
        auto* popup = f.page->window()->findChild<OXMAVersionInfoPopupWidget*>();
        QVERIFY(popup);
        // The bar knows its owner as an IButtonBarCallback. The cast selects that base of the
        // pop-up, whose address may differ from that of the widget.
        QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(popup));
        QVERIFY(f.bar.isLocked());
        QCOMPARE(f.bar.button(0).text, QStringLiteral("OK"));
        QCOMPARE(f.bar.button(0).clickReceiver.data(), static_cast<QObject*>(popup));
        QVERIFY(f.bar.button(0).clickSlot.contains("connectedButtonClicked"));
        // Buttons 1 to 6 must be blank and disabled, so nothing of the view's menu can be reached
        // while the pop-up has the bar.
        for (int button = 1; button < 7; ++button)
            QVERIFY(f.bar.button(button).disabled && f.bar.button(button).text.isEmpty());
        // The last button still carries the page's exit action, but disabled.
        QCOMPARE(f.bar.button(7).clickedAction.data(), f.page->appExitAction());
        QVERIFY(f.bar.button(7).disabled);

        // Function keys on the pop-up itself reach the page's bar; with Ctrl the pop-up ignores them.
        QTest::keyClick(popup, Qt::Key_F3);
        QTest::keyClick(popup, Qt::Key_F4, Qt::ControlModifier);
        // F1 belongs to button 0, so F3 is recorded as button 2. A press passed on for Ctrl+F4
        // would make a second entry.
        const auto presses = f.bar.callsOf(QStringLiteral("pressFunctionKey"));
        QCOMPARE(presses.size(), 1);
        QCOMPARE(presses.at(0).button, 2);

        // The OK soft key closes: the bar goes back to the view, the container is deleted later.
        QPointer<OXMAVersionInfoPopupWidgetContainer> container = popup->containerOf();
        QVERIFY(QMetaObject::invokeMethod(popup, "connectedButtonClicked",
                                          Q_ARG(tovren::Quorvel::menu::CMenuActions::MenuAction, CMenuActions::eMenuOK)));
        QVERIFY(f.bar.owner() != static_cast<IButtonBarCallback*>(popup));
        QVERIFY(!f.bar.isLocked());
        // Until this delivers the pending deletion, the container still exists, and the pop-up
        // pointer used above is still valid. Afterwards the QPointer has turned null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!container);
    }

    // From the root menu: the fixed menu comes back when the pop-up closes.
    void fromTheRootMenu()
    {
        using tovren::Quorvel::menu::MenuBar;
        using tovren::Quorvel::menu::content::FixedMenuBarContent;
        PageFixture f;
        // A real bar takes the place of the fixture's recording one, since the test is about the
        // fixed content the bar shows before, during and after the pop-up.
        MenuBar bar(nullptr, true);
        bar.init(tovren::Quorvel::menu::IButtonBar::MenuButtons(8));
        bar.initFunctionKeyRepresentation();
        bar.resize(1000, 60);
        bar.show();
        f.page->setMenuBar(&bar);
        // Leaving through the exit button brings up the root menu, the state to which the pop-up
        // must lead back.
        f.page->defaultButtonExitClicked();
        QVERIFY(bar.isFixedContent(FixedMenuBarContent::ROOT_MENU));

        f.page->fixedMenuRequestDispatch(FixedMenuBarContent::FIX_VERSION_INFO_REQUEST);
        auto* popup = f.page->window()->findChild<OXMAVersionInfoPopupWidget*>();
        QVERIFY(popup);
        QCOMPARE(bar.button(0)->longText(), QStringLiteral("OK"));
        QVERIFY(bar.isButtonDisabled(1));
        QSignalSpy closed(popup, &OXMAVersionInfoPopupWidget::containerClosed);
        // The soft keys take no function key while a modifier is held; QtTest leaves the application's
        // modifier state at the last key it sent, which in earlier tests held Ctrl.
        QWidget scratch;
        QTest::keyClick(&scratch, Qt::Key_A);
        // F1 stands for button 0, which holds OK at this point. Press and release together make
        // one click, so the signal must come exactly once.
        f.page->pressFunctionKey(Qt::Key_F1, false);
        f.page->releaseFunctionKey(Qt::Key_F1, false);
        QCOMPARE(closed.count(), 1);
        QVERIFY(bar.isFixedContent(FixedMenuBarContent::ROOT_MENU));
        // The fixed content alone does not show that the buttons were refilled, so the label is
        // checked too.
        QVERIFY(bar.button(0)->longText() != QStringLiteral("OK"));
        // The bar was declared after the fixture and dies first; the page must let go of it before
        // that.
        f.page->setMenuBar(nullptr);
    }

    // The pop-up offers OK alone, so another action must leave it open and be reported by exactly
    // one warning.
    void otherSoftKeyActionWarns()
    {
        const auto container = makePopup(QStringLiteral("1.0.0"), QString());
        QSignalSpy closed(container->popupWidget(), &OXMAVersionInfoPopupWidget::containerClosed);
        // The capture starts after the pop-up has been made, so messages from its creation are not
        // counted.
        tovren::test::LogCapture capture(QStringLiteral("tovren.QtAssert"));
        QVERIFY(QMetaObject::invokeMethod(container->popupWidget(), "connectedButtonClicked",
                                          Q_ARG(tovren::Quorvel::menu::CMenuActions::MenuAction, CMenuActions::eMenuUp)));
        QCOMPARE(closed.count(), 0);
        QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), 1);
    }
};

QUORVEL_TEST_MAIN(TestOXMAVersionInfoPopupWidget)
#include "tst_OXMAVersionInfoPopupWidget.moc"
