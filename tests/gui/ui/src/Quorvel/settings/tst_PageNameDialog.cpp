/*
 * Drives a PageNameDialog as a user would and checks the name it hands back and how its title
 * follows a language change. Each data row gives the typed text and the name expected after Ok.
 * The second test switches a translator on and off while the dialog is open and reads the title
 * after each switch.
 */
#include "gui/ui/src/Quorvel/settings/PageNameDialog.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/TestEnvironment.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using tovren::Quorvel::settings::PageNameDialog;
using tovren::test::CapitalsTranslator;

class TestPageNameDialog : public QObject
{
    Q_OBJECT

private slots:
    void acceptsAnyNameUpTo64Characters_data();
    void acceptsAnyNameUpTo64Characters();
    void languageChangeGivesBackTheFormTitle();
};

void TestPageNameDialog::acceptsAnyNameUpTo64Characters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("accepted");
    const QString longest(64, QLatin1Char('n'));
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks kept") << "  Rotor 2 " << "  Rotor 2 ";
    QTest::newRow("64 characters") << longest << longest;
    // Typing past the limit is dropped, not refused: 64 times n followed by x gives back the 64 n,
    // and the dialog is still accepted.
    QTest::newRow("65 characters") << longest + QLatin1Char('x') << longest;
}

void TestPageNameDialog::acceptsAnyNameUpTo64Characters()
{
    QFETCH(QString, typed);
    QFETCH(QString, accepted);
    PageNameDialog dialog(nullptr);
    dialog.setName(QStringLiteral("before"));
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    QCOMPARE(edit->text(), QStringLiteral("before"));
    edit->clear();
    QTest::keyClicks(edit, typed);

    // click() does nothing on a disabled button, so the empty row also proves that Ok stays
    // enabled without a name.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.name(), accepted);
}

void TestPageNameDialog::languageChangeGivesBackTheFormTitle()
{
    CapitalsTranslator translator("PageNameDialog");
    PageNameDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("page name"));
    // The page titles the dialog with the page's number.
    dialog.setWindowTitle(QStringLiteral("page name 3"));
    dialog.setName(QStringLiteral("Rotor"));
    dialog.show();

    translator.switchTo(true);
    // The switch replaces "page name 3" with the translated form title, so the page's number is
    // lost, while the name stays.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("PAGE NAME"));
    QCOMPARE(dialog.name(), QStringLiteral("Rotor"));
    translator.switchTo(false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("page name"));
}

QUORVEL_TEST_MAIN(TestPageNameDialog)
#include "tst_PageNameDialog.moc"
