#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasPageRig.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesPageRig.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using namespace tovren::test;

namespace {

enum class Kind { ScrewMasses, Deltas };

// Latin-1 bytes and a lone 0xff, as another program may have written them: not UTF-8.
const QByteArray ForeignName("Sp\xe4ter \xff M8");

std::string bytesOf(const QByteArray& bytes)
{
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

QByteArray bytesOf(const manual_balancing::BoundedName& name)
{
    const std::string text = name.str();
    return QByteArray(text.data(), int(text.size()));
}

// Stored list 2 under the foreign name, and one value of the shown list changed.
void giveForeignName(PreBalancingMassesPageRig& rig)
{
    manual_balancing::storage::ScrewList list = rig.stored(2);
    list.setName(manual_balancing::BoundedName(bytesOf(ForeignName), 20));
    rig.application->storage()->saveScrewList(list);
}

void giveForeignName(PreBalancingDeltasPageRig& rig)
{
    manual_balancing::TestUnbalanceDeltaList list = rig.stored(2);
    list.setName(manual_balancing::BoundedName(bytesOf(ForeignName), 20));
    rig.application->storage()->saveTestUnbalanceDeltaList(list);
}

void changeValue(PreBalancingMassesPageRig& rig)
{
    rig.typeMass(0, 0.3);
}

void changeValue(PreBalancingDeltasPageRig& rig)
{
    rig.type(0, 1, 35u);
}

// Renames the shown list as the operator does, through the name editor; each key carries its
// character, which need not be ASCII.
template <class Rig>
void rename(Rig& rig, const QString& name)
{
    rig.run("renameList");
    QLineEdit* edit = nullptr;
    for (QLineEdit* candidate : rig.selector()->template findChildren<QLineEdit*>()) {
        if (!candidate->isHidden())
            edit = candidate;
    }
    QVERIFY(edit);
    edit->selectAll();
    for (const QChar character : name)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_A, QString(character), Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    flush();
}

// Gives stored list 2 the foreign name, opens it, changes one value, renames it when a name is
// given, and saves: the name the store then holds.
template <class Rig>
QByteArray savedName(Rig& rig, const QString& renamed)
{
    giveForeignName(rig);
    rig.answer();
    rig.choose(2);
    changeValue(rig);
    if (!renamed.isEmpty())
        rename(rig, renamed);
    rig.run("saveList");
    rig.answer();
    return bytesOf(rig.stored(2).name());
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// What the two list pages store as a list's name: the name as the store held it, byte for byte,
// until the operator gives the list another; a name the operator types in UTF-8.
class TestPreBalancingListPageNames : public QObject
{
    Q_OBJECT

private slots:
    void savedName_data();
    void savedName();
};

void TestPreBalancingListPageNames::savedName_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QByteArray>("stored");
    for (Kind kind : {Kind::ScrewMasses, Kind::Deltas}) {
        const QByteArray prefix = kind == Kind::ScrewMasses ? "screw-mass list " : "delta list ";
        QTest::newRow(prefix + "kept") << kind << QString() << ForeignName;
        QTest::newRow(prefix + "renamed")
            << kind << QString::fromUtf8("Sp\xc3\xa4ter M9") << QByteArray("Sp\xc3\xa4ter M9");
        // Twenty characters but 21 bytes: the last character does not fit and goes whole.
        QTest::newRow(prefix + "renamed past the bound")
            << kind << QString::fromUtf8("abcdefghijklmnopqrs\xc3\xa4") << QByteArray("abcdefghijklmnopqrs");
    }
}

void TestPreBalancingListPageNames::savedName()
{
    QFETCH(Kind, kind);
    QFETCH(QString, renamed);
    QFETCH(QByteArray, stored);
    if (kind == Kind::ScrewMasses) {
        PreBalancingMassesPageRig rig;
        QCOMPARE(::savedName(rig, renamed), stored);
        QCOMPARE(rig.stored(2).at(0).getMass(), 0.3);
    } else {
        PreBalancingDeltasPageRig rig;
        QCOMPARE(::savedName(rig, renamed), stored);
        QCOMPARE(rig.stored(2).getRules().front().second, 35u);
    }
}

QUORVEL_TEST_MAIN(TestPreBalancingListPageNames)
#include "tst_PreBalancingListPageNames.moc"
