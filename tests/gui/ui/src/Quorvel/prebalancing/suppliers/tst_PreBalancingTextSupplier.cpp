/*
 * Checks the display texts that the text supplier's static functions build from the state held by
 * the data supplier, the active button sequence and the default locale. A test creates the
 * suppliers as locals, pushes configuration, state, status and step through the static setters,
 * then asks for a text and compares it. Table rows hold either a callable that yields the text or
 * the inputs as plain ints. Because the functions are static, the text instance has to be alive
 * when they are called; without one they answer with empty values. Log captures opened after the
 * set-up count the assertion warnings that go with a text.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStepOfSteps.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableTranslator.h"
#include "tests/support/TestEnvironment.h"

#include <QLocale>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace manual_balancing;
using tovren::Quorvel::FSMState2;
using tovren::Quorvel::prebalancing::PreBalancingButtonSequence;
using tovren::Quorvel::prebalancing::PreBalancingStateInstructor;
using tovren::Quorvel::prebalancing::PreBalancingStateSelection;
using tovren::Quorvel::prebalancing::PreBalancingStepOfSteps;
using tovren::Quorvel::prebalancing::provider::PreBalancingButtonSequenceProvider;
using tovren::Quorvel::prebalancing::provider::PreBalancingProvidedClassRegistry;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier;
using tovren::test::LogCapture;
using tovren::test::TableTranslator;
using Data = PreBalancingDataSupplier;
using Texts = PreBalancingTextSupplier;
using Provider = PreBalancingButtonSequenceProvider;
using Selection = PreBalancingStateSelection;
using Config = PreBalancingStateInstructor;
using Text = std::function<QVariant()>;

// QTest::addColumn and QFETCH pass values through the meta-type system, so both types have to be
// declared before the first table uses them. The macro specialises a Qt template and therefore
// stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Text)
Q_DECLARE_METATYPE(FSMState2)

namespace {

// Name of the logger the captures listen to; the tests take a warning on it as a reported
// assertion.
const QString kAssertLogger = QStringLiteral("tovren.QtAssert");
// Translation context under which the catalogue entries in languageChange() are filed. It has to
// match the fully qualified class name exactly, as the shortened contexts tried there show.
const QByteArray kContext = "tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier";
// Written with escapes, so that the expectation does not depend on how this file is read.
const QString kFallback = QStringLiteral(u"\u00a1\u00a1\u00a1 Missing instruction string implementation !!!");

// Status flags of a row.
enum StatusFlag {
    // Single bits, so a row can join several conditions with | in one int column: RpmValid |
    // UnbalanceValid is 1 | 2 = 3. A row with 0 has no condition set.
    RpmValid = 1 << 0,
    UnbalanceValid = 1 << 1,
    OutOfLock = 1 << 2,
    TargetReached = 1 << 3,
    Test1TooLight = 1 << 4,
    Test2TooLight = 1 << 5,
    Weights1TooLight = 1 << 6,
    Weights2TooLight = 1 << 7
};

// Unpacks a row's flags into a status record. Flags left out are written as false rather than
// skipped, so the record does not depend on its own defaults. With flags 3 the first two setters
// get a non-zero value and the other six get 0.
ManualBalancingStatus statusWith(int flags, int activePlane = 0)
{
    ManualBalancingStatus status;
    status.setRotationSpeedValid(flags & RpmValid);
    status.setUnbalanceMeasurementValid(flags & UnbalanceValid);
    status.setOutOfLockActive(flags & OutOfLock);
    status.setTargetUnbalanceReached(flags & TargetReached);
    status.setPlane1TestUnbalanceTooLight(flags & Test1TooLight);
    status.setPlane2TestUnbalanceTooLight(flags & Test2TooLight);
    status.setPlane1WeightsTooLight(flags & Weights1TooLight);
    status.setPlane2WeightsTooLight(flags & Weights2TooLight);
    // Counted from 0, unlike the plane numbers in the texts: 0 stands for plane 1 and 1 for plane
    // 2.
    status.setActivePlane(activePlane);
    return status;
}

// The step as the moderator enters it: a blank record first, then the step's.
void enterStep(int selection)
{
    Data::setContainerState(FSMState2());
    // Turns the step number into the full state record, so a table needs just an int for the step.
    // NO_SELECTION takes the same path.
    Data::setContainerState(Selection::selectionToAll(selection));
}

// The class each sequence key is built from.
QByteArray sequenceClass(int key)
{
    // Built once on the first call. The four move-weight keys share one class, so the class name
    // alone does not tell which of them is active; the key passed to the provider does.
    static const QHash<int, QByteArray> classes{
        {Provider::SEQUENCE_CONFIGURATION_TREE, "PreBalancingConfigurationTreeButtonSequence"},
        {Provider::SEQUENCE_SET_WEIGHTS, "PreBalancingSetWeightsButtonSequence"},
        {Provider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, "PreBalancingMoveWeightDegreesButtonSequence"},
        {Provider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, "PreBalancingMoveWeightDegreesButtonSequence"},
        {Provider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, "PreBalancingMoveWeightDegreesButtonSequence"},
        {Provider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, "PreBalancingMoveWeightDegreesButtonSequence"},
        {Provider::SEQUENCE_WAIT_RPM, "PreBalancingWaitRpmButtonSequence"},
        {Provider::SEQUENCE_MEASUREMENT, "PreBalancingMeasurementButtonSequence"},
        {Provider::SEQUENCE_EMPTY, "PreBalancingEmptyButtonSequence"},
        {Provider::SEQUENCE_RPM_STOP_OR_CONFIRM, "PreBalancingRpmStopOrConfirmButtonSequence"},
        {Provider::SEQUENCE_SAVE_AND_EXIT, "PreBalancingSaveAndExitButtonSequence"},
        {Provider::SEQUENCE_SELECT_POSITION, "PreBalancingSelectPositionButtonSequence"},
        {Provider::SEQUENCE_CHANGE_WEIGHT, "PreBalancingChangeWeightButtonSequence"},
    };
    // The name has to be fully qualified, since it is what the creator is registered under. A key
    // that is not in the table yields the bare namespace prefix, because QHash::value() returns an
    // empty array for it, so a new sequence key needs an entry above.
    return "tovren::Quorvel::prebalancing::sequence::" + classes.value(key);
}

// A sequence that a step uses: never released.
class InUseSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    using PreBalancingButtonSequence::PreBalancingButtonSequence;
    // The answer is constant, so the sequence counts as in use whatever state a row sets up.
    bool isReleased() const override { return false; }
};

// The button-sequence provider with the sequence of one key active, as while its step is shown;
// NO_SEQUENCE leaves the provider without an active one.
class ActiveSequence
{
public:
    // Registers a creator for the key's class, then asks the provider for that sequence. The
    // object has to stay alive while texts are read, as both the registration and the provider are
    // its members.
    explicit ActiveSequence(int key)
    {
        // m_provider is constructed before this body runs, so even here a provider exists; it has
        // just not been asked for a sequence, and m_creator stays null.
        if (key == Provider::NO_SEQUENCE)
            return;
        // Registered before the request below, so that the provider finds this creator when it
        // needs the class. The lambda ignores all arguments but the parent, which it hands to the
        // new sequence.
        m_creator = std::make_unique<PreBalancingProvidedClassRegistry::ScopedCreator>(
            sequenceClass(key),
            [](const PreBalancingProvidedClassRegistry::Arguments& a) { return new InUseSequence(a.parent); });
        m_provider.sequence(Provider::Sequence(key));
    }

private:
    // Declared before the provider on purpose: members are destroyed in reverse order, so the
    // provider goes first while the creator is still registered. It is a pointer because it exists
    // for real keys only.
    std::unique_ptr<PreBalancingProvidedClassRegistry::ScopedCreator> m_creator;
    Provider m_provider;
};

// Lists the source file of each captured entry in log order, keeping duplicates. Comparing the
// list checks origin and number at once: two warnings from one file give two elements and fail
// against a list of one.
QStringList assertionFiles(const LogCapture& log)
{
    QStringList files;
    for (const LogCapture::Entry& entry : log.entries())
        files << entry.file;
    return files;
}

} // namespace

// Qt Test finds the private slots by name and calls a slot once per row of the slot with the same
// name plus _data, or once if there is none. Suppliers, counters and sequences are locals of the
// test slots, so they are built anew for each row; the default locale is process-wide and is set
// by the tests that depend on it.
class TestPreBalancingTextSupplier : public QObject
{
    Q_OBJECT

private slots:
    void withoutInstanceEverythingIsEmpty_data();
    void withoutInstanceEverythingIsEmpty();
    void fixedTexts_data();
    void fixedTexts();
    void numberTextGroupsDigitsOfTheLocale();
    void captionsFollowTheEditedPlane_data();
    void captionsFollowTheEditedPlane();
    void instructionText_data();
    void instructionText();
    void errorText_data();
    void errorText();
    void stepTextsAfterTheStepCounterRan();
    void rpmTextsNameTheStep_data();
    void rpmTextsNameTheStep();
    void configurationSetTexts();
    void languageChange();
    void secondInstanceTakesOver();
};

// Stores calls instead of results: the callable runs in the test slot, after the surrounding state
// has been set up. A new text function needs a row here to be covered for the case without an
// instance.
void TestPreBalancingTextSupplier::withoutInstanceEverythingIsEmpty_data()
{
    QTest::addColumn<Text>("text");
    const auto row = [](const char* name, Text text) { QTest::newRow(name) << text; };
    row("planeTitle", [] { return Texts::planeTitle(1); });
    row("instructionText", [] { return Texts::instructionText(); });
    row("errorText", [] { return Texts::errorText(); });
    row("rpmText", [] { return Texts::rpmText(1500); });
    row("degreeText", [] { return Texts::degreeText(90); });
    row("angleText", [] { return Texts::angleText(90.0); });
    row("weightText", [] { return Texts::weightText(1); });
    row("unbalanceTextLeading", [] { return Texts::unbalanceTextLeading(5); });
    row("unbalanceTextTrailing", [] { return Texts::unbalanceTextTrailing(5); });
    row("numberText", [] { return Texts::numberText(2.5); });
    row("unbalanceUnitText", [] { return Texts::unbalanceUnitText(); });
    row("backCaption", [] { return Texts::backCaption(); });
    row("nextCaption", [] { return Texts::nextCaption(); });
    row("nextWithWeightCaption", [] { return Texts::nextWithWeightCaption(); });
    row("changeCaption", [] { return Texts::changeCaption(); });
    row("checkWeightsCaption", [] { return Texts::checkWeightsCaption(); });
    row("rebalancingCaption", [] { return Texts::rebalancingCaption(); });
    row("planeSwitchCaption", [] { return Texts::planeSwitchCaption(); });
    row("cancelCaption", [] { return Texts::cancelCaption(); });
    row("okCaption", [] { return Texts::okCaption(); });
    row("selectScrewCaption", [] { return Texts::selectScrewCaption(); });
    row("nextTabCaption", [] { return Texts::nextTabCaption(); });
    row("setupCaption", [] { return Texts::setupCaption(); });
    row("applyFormerCaption", [] { return Texts::applyFormerCaption(); });
    row("saveAndBackCaption", [] { return Texts::saveAndBackCaption(); });
    row("saveAndExitCaption", [] { return Texts::saveAndExitCaption(); });
    // The last three functions return lists, which the QVariant keeps as StringList; the test
    // branches on that type.
    row("stepTexts", [] { return Texts::stepTexts(); });
    row("rpmTexts", [] { return Texts::rpmTexts(); });
    row("configurationSetTexts", [] { return Texts::configurationSetTexts(); });
}

// Sets up the other inputs of the texts but creates no text supplier, then expects an empty value,
// no warning and an untouched step number.
void TestPreBalancingTextSupplier::withoutInstanceEverythingIsEmpty()
{
    QFETCH(Text, text);
    // Everything the texts read is there, so only the missing instance can empty them.
    Data data;
    // With a live counter, a stepTexts() call that got past the instance check could overwrite the
    // step number set below.
    PreBalancingStepOfSteps counter;
    ActiveSequence sequence(Provider::SEQUENCE_EMPTY);
    Data::setActualConfiguration(Config::eSingleAngle);
    Data::setCycleType(Data::PREBALANCING);
    Data::setAppState(Idle);
    // A marker that no real step has. If it is still there at the end, the counter has not written
    // a number.
    Data::setStepNumber(-7);
    enterStep(Selection::SELECTION_SA_BALANCING_FAILED);

    // Opened after the set-up, so that a warning logged by the setters is not counted against the
    // text.
    LogCapture assertions(kAssertLogger, log4cxx::Level::getWarn());
    const QVariant result = text();
    // A list has to be compared as a list, since toString() on a StringList variant with no
    // element or several gives an empty string and would hide a wrong list such as one with five
    // texts.
    if (result.type() == QVariant::StringList)
        QCOMPARE(result.toStringList(), QStringList());
    else
        QCOMPARE(result.toString(), QString());
    QCOMPARE(assertions.entries().size(), 0);
    // The step counter did not run for the step texts.
    QCOMPARE(Data::stepNumber(), -7);
}

// Covers texts that depend on their argument, the locale and the language but not on the data
// supplier, which is why the test creates none.
void TestPreBalancingTextSupplier::fixedTexts_data()
{
    QTest::addColumn<Text>("text");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, Text text, const QString& expected) {
        QTest::newRow(name) << text << expected;
    };
    // Plane 0 stands for the single-plane case and has a title of its own, while a negative number
    // gives an empty title.
    row("planeTitle 0", [] { return Texts::planeTitle(0); }, QStringLiteral("single plane\nprebalancing"));
    row("planeTitle -1", [] { return Texts::planeTitle(-1); }, QString());
    row("planeTitle 1", [] { return Texts::planeTitle(1); }, QStringLiteral("plane 1"));
    row("planeTitle 2", [] { return Texts::planeTitle(2); }, QStringLiteral("plane 2"));

    // A negative speed means there is nothing to show; 0 is a real speed and keeps its unit.
    row("rpmText -1", [] { return Texts::rpmText(-1); }, QString());
    row("rpmText 0", [] { return Texts::rpmText(0); }, QStringLiteral("0 r/min"));
    row("rpmText 1500", [] { return Texts::rpmText(1500); }, QStringLiteral("1500 r/min"));

    // Whole degrees are wrapped into 0 to 359 in both directions: -30 + 360 = 330, and 725 - 2 *
    // 360 = 5.
    row("degreeText -30", [] { return Texts::degreeText(-30); }, QStringLiteral(u"330\u00b0"));
    row("degreeText 725", [] { return Texts::degreeText(725); }, QStringLiteral(u"5\u00b0"));
    row("degreeText 0", [] { return Texts::degreeText(0); }, QStringLiteral(u"0\u00b0"));
    row("degreeText 359", [] { return Texts::degreeText(359); }, QStringLiteral(u"359\u00b0"));
    // The upper end is exclusive, so a full turn shows as 0 and not as 360.
    row("degreeText 360", [] { return Texts::degreeText(360); }, QStringLiteral(u"0\u00b0"));
    row("degreeText -360", [] { return Texts::degreeText(-360); }, QStringLiteral(u"0\u00b0"));
    // Several turns below zero: -725 + 3 * 360 = 355. Adding 360 once would leave -365.
    row("degreeText -725", [] { return Texts::degreeText(-725); }, QStringLiteral(u"355\u00b0"));
    // The remainder -128 plus 360 gives 232. The smallest int has no positive counterpart, so a
    // wrap that negated its argument first would overflow.
    row("degreeText int min", [] { return Texts::degreeText(std::numeric_limits<int>::min()); },
        QStringLiteral(u"232\u00b0")); // -2147483648 = -5965232 * 360 - 128

    // Unlike degreeText(), a negative angle is not wrapped but gives an empty text.
    row("angleText -0.5", [] { return Texts::angleText(-0.5); }, QString());
    // The fraction is cut off, not rounded: 359.9 shows 359. Rounding would give 360 and wrap to
    // 0.
    row("angleText 359.9", [] { return Texts::angleText(359.9); }, QStringLiteral(u"359\u00b0"));
    row("angleText 0.9", [] { return Texts::angleText(0.9); }, QStringLiteral(u"0\u00b0"));
    row("angleText 360.5", [] { return Texts::angleText(360.5); }, QStringLiteral(u"0\u00b0"));
    row("angleText 725.99", [] { return Texts::angleText(725.99); }, QStringLiteral(u"5\u00b0"));
    // The wrap has to happen before the conversion to int, as the value is one above the largest
    // int. 2147483648 - 5965232 * 360 = 128, and the quarter is cut off.
    row("angleText beyond int", [] { return Texts::angleText(2147483648.0 + 0.25); }, QStringLiteral(u"128\u00b0"));
    // Comparisons with NaN are false, so a plain check for values below zero would let it through
    // to a conversion to int that has no defined result.
    row("angleText NaN", [] { return Texts::angleText(std::nan("")); }, QString());

    row("weightText", [] { return Texts::weightText(2); }, QStringLiteral("weight 2"));
    // The leading form puts one space before the number, the trailing form puts three after it.
    // The spaces are part of the expected text and must not be trimmed.
    row("unbalanceTextLeading", [] { return Texts::unbalanceTextLeading(-12); }, QStringLiteral(" -12"));
    row("unbalanceTextTrailing", [] { return Texts::unbalanceTextTrailing(7); }, QStringLiteral("7   "));

    // Halves round upwards, not away from zero: -2.5 becomes -2 while 2.5 becomes 3. qRound-like
    // handling by magnitude would show -3 here.
    row("numberText -2.5", [] { return Texts::numberText(-2.5); }, QStringLiteral("-2"));
    row("numberText 2.5", [] { return Texts::numberText(2.5); }, QStringLiteral("3"));
    row("numberText 2.4", [] { return Texts::numberText(2.4); }, QStringLiteral("2"));
    row("numberText -2.6", [] { return Texts::numberText(-2.6); }, QStringLiteral("-3"));
    // The result is a plain 0; a double rounded to negative zero must not show up as "-0". The
    // same holds for -0.2 below.
    row("numberText -0.5", [] { return Texts::numberText(-0.5); }, QStringLiteral("0"));
    row("numberText -0.2", [] { return Texts::numberText(-0.2); }, QStringLiteral("0"));
    // The largest double below 0.5. Adding 0.5 to it gives exactly 1.0 in double arithmetic, so
    // rounding by floor(x + 0.5) would show 1.
    row("numberText just below a half", [] { return Texts::numberText(0.49999999999999994); }, QStringLiteral("0"));
    // No digit grouping, because the test sets the C locale.
    row("numberText 1234567", [] { return Texts::numberText(1234567.0); }, QStringLiteral("1234567"));

    row("unbalanceUnitText", [] { return Texts::unbalanceUnitText(); }, QStringLiteral(u"\u00b5m/s"));
    // changeCaption() and applyFormerCaption() are left to captionsFollowTheEditedPlane(), since
    // their wording depends on the configuration and the active plane.
    row("backCaption", [] { return Texts::backCaption(); }, QStringLiteral("back"));
    row("nextCaption", [] { return Texts::nextCaption(); }, QStringLiteral("next"));
    row("nextWithWeightCaption", [] { return Texts::nextWithWeightCaption(); }, QStringLiteral("next\n(with weight)"));
    row("checkWeightsCaption", [] { return Texts::checkWeightsCaption(); }, QStringLiteral("check weights"));
    row("rebalancingCaption", [] { return Texts::rebalancingCaption(); }, QStringLiteral("rebalancing"));
    row("planeSwitchCaption", [] { return Texts::planeSwitchCaption(); }, QStringLiteral("plane 1 / plane 2"));
    row("cancelCaption", [] { return Texts::cancelCaption(); }, QStringLiteral("cancel"));
    row("okCaption", [] { return Texts::okCaption(); }, QStringLiteral("ok"));
    row("selectScrewCaption", [] { return Texts::selectScrewCaption(); }, QStringLiteral("select screw"));
    row("nextTabCaption", [] { return Texts::nextTabCaption(); }, QStringLiteral("next tab"));
    row("setupCaption", [] { return Texts::setupCaption(); }, QStringLiteral("setup"));
    row("saveAndBackCaption", [] { return Texts::saveAndBackCaption(); }, QStringLiteral("save and back"));
    row("saveAndExitCaption", [] { return Texts::saveAndExitCaption(); }, QStringLiteral("save and exit"));
}

void TestPreBalancingTextSupplier::fixedTexts()
{
    QFETCH(Text, text);
    QFETCH(QString, expected);
    // Number texts follow the default locale, so it is pinned here; under a German default the row
    // for 1234567 would come out with dots.
    QLocale::setDefault(QLocale::c());
    // Has to exist before the callable runs, or the rows would compare against empty texts.
    Texts texts;
    QCOMPARE(text().toString(), expected);
}

// Checks that rounding comes before grouping and that the locale is looked up at each call: the
// default changes twice while the same instance lives.
void TestPreBalancingTextSupplier::numberTextGroupsDigitsOfTheLocale()
{
    Texts texts;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Half up again: 1234567.5 becomes 1234568, and the negative value on the next line becomes
    // -1234567.
    QCOMPARE(Texts::numberText(1234567.5), QStringLiteral("1.234.568"));
    QCOMPARE(Texts::numberText(-1234567.5), QStringLiteral("-1.234.567"));
    // The rounding adds a digit: 999.5 becomes 1000, which then needs a separator.
    QCOMPARE(Texts::numberText(999.5), QStringLiteral("1.000"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(Texts::numberText(1234567.5), QStringLiteral("1,234,568"));
    // The default locale belongs to the whole process and would otherwise carry over into the
    // tests that follow.
    QLocale::setDefault(QLocale::c());
}

// The active plane column counts from 0, so the value is one less than the plane named in the row.
// Both captions switch together: a plane balanced by angle speaks of positions, a plane balanced
// by masses of weights.
void TestPreBalancingTextSupplier::captionsFollowTheEditedPlane_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("activePlane");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("applyFormer");
    const QString positions = QStringLiteral("change positions");
    const QString weights = QStringLiteral("change weights");
    const QString formerPositions = QStringLiteral("apply former positions");
    const QString formerWeights = QStringLiteral("apply former weights");
    QTest::newRow("single angle") << int(Config::eSingleAngle) << 0 << positions << formerPositions;
    QTest::newRow("single masses") << int(Config::eSingleMasses) << 0 << weights << formerWeights;
    QTest::newRow("double angle, plane 2") << int(Config::eDoubleAngle) << 1 << positions << formerPositions;
    // Same configuration as the next row; just the active plane differs. Index 0 picks the left
    // side, which has masses, and index 1 the right side, which has an angle.
    QTest::newRow("masses left, angle right, plane 1") << int(Config::eLeftMassesRightAngle) << 0 << weights << formerWeights;
    QTest::newRow("masses left, angle right, plane 2") << int(Config::eLeftMassesRightAngle) << 1 << positions << formerPositions;
    QTest::newRow("angle left, masses right, plane 1") << int(Config::eLeftAngleRightMasses) << 0 << positions << formerPositions;
    QTest::newRow("angle left, masses right, plane 2") << int(Config::eLeftAngleRightMasses) << 1 << weights << formerWeights;
    // Without a configuration the captions take the wording of the masses rows instead of being
    // empty.
    QTest::newRow("not set") << int(Config::eConfigurationNotSet) << 0 << weights << formerWeights;
}

void TestPreBalancingTextSupplier::captionsFollowTheEditedPlane()
{
    QFETCH(int, configuration);
    QFETCH(int, activePlane);
    QFETCH(QString, change);
    QFETCH(QString, applyFormer);
    Data data;
    Texts texts;
    Data::setActualConfiguration(Data::Configuration(configuration));
    // No flags are needed, as the row's active plane is the part of the status under test.
    Data::setManualBalancingStatus(statusWith(0, activePlane));
    QCOMPARE(Texts::changeCaption(), change);
    QCOMPARE(Texts::applyFormerCaption(), applyFormer);
}

void TestPreBalancingTextSupplier::instructionText_data()
{
    // Enumerators are kept as ints, so these columns need no meta-type declaration; the test slot
    // casts the configuration back.
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("activePlane");
    QTest::addColumn<int>("step"); // the step entered, for its activity
    QTest::addColumn<QString>("expected");

    const int none = Selection::NO_SELECTION;
    const QString fallback = kFallback;
    // Streams the values in the order and with the exact types of the columns above. The int
    // parameters also turn the enumerators into ints, which a direct << would not do.
    const auto row = [](const char* name, int sequence, int state, int status, int configuration, int activePlane,
                        int step, const QString& expected) {
        QTest::newRow(name) << sequence << state << status << configuration << activePlane << step << expected;
    };

    const int setWeights = Provider::SEQUENCE_SET_WEIGHTS;
    // In the start state the wording covers the whole configuration: masses on both planes give
    // screws, an angle gives weights, a mix gives both parts. The active plane plays no part in
    // the mixed text.
    row("set weights, start, screws", setWeights, InitialPosition_Idle, 0, Config::eDoubleMasses, 0, none,
        QStringLiteral("apply screws at start positions"));
    row("set weights, start, weights", setWeights, InitialPosition_Idle, 0, Config::eSingleAngle, 0, none,
        QStringLiteral("move weights to start positions"));
    row("set weights, start, mixed", setWeights, InitialPosition_Idle, 0, Config::eLeftAngleRightMasses, 0, none,
        QStringLiteral("move weights to start positions and apply screws at start positions"));
    // In the start state an unset configuration has no wording, so the fallback text is expected.
    row("set weights, start, no configuration", setWeights, InitialPosition_Idle, 0, Config::eConfigurationNotSet, 0,
        none, fallback);
    // Past the start, the edited plane decides. Index 1 of angle left, masses right is the right
    // plane with masses, hence screws; index 0 in the next row is the left plane with an angle,
    // hence weights.
    row("set weights, screws on the edited plane", setWeights, Compensation_SetWeights, 0, Config::eLeftAngleRightMasses, 1,
        none, QStringLiteral("apply screws to given positions - continue with 'next' button or start rotor"));
    row("set weights, weights on the edited plane", setWeights, Compensation_SetWeights, 0, Config::eLeftAngleRightMasses,
        0, none, QStringLiteral("move weights to given positions - continue with 'next' button or start rotor"));
    // Here an unset configuration takes the angle wording instead of the fallback. The captions go
    // the other way and take the masses wording, so the two defaults must not be merged.
    row("set weights, no configuration", setWeights, TestUnbalance_SetWeights, 0, Config::eConfigurationNotSet, 0, none,
        QStringLiteral("move weights to given positions - continue with 'next' button or start rotor"));

    const int confirm = Provider::SEQUENCE_RPM_STOP_OR_CONFIRM;
    row("confirm, screws", confirm, InitialPosition_Idle, 0, Config::eSingleMasses, 0, none,
        QStringLiteral("stop rotor or confirm screw positions"));
    row("confirm, weights", confirm, InitialPosition_Idle, 0, Config::eDoubleAngle, 0, none,
        QStringLiteral("stop rotor or confirm weight positions"));
    row("confirm, mixed", confirm, InitialPosition_Idle, 0, Config::eLeftMassesRightAngle, 0, none,
        QStringLiteral("stop rotor or confirm screw/weight positions"));

    const int waitRpm = Provider::SEQUENCE_WAIT_RPM;
    // The valid speed is looked at before the state: state and configuration equal those of the
    // next row, yet the text with the 'next' hint wins.
    row("wait rpm, valid first", waitRpm, InitialPosition_RPMStart, RpmValid, Config::eSingleAngle, 0, none,
        QStringLiteral("run rotor at wanted balancing rpm - continue with 'next' button"));
    row("wait rpm, start", waitRpm, InitialPosition_RPMStart, 0, Config::eSingleAngle, 0, none,
        QStringLiteral("run rotor at wanted balancing rpm"));
    // "wanted" appears in the initial run only; later runs have to repeat the balancing speed
    // already chosen.
    row("wait rpm, later", waitRpm, TestUnbalance_RPMStart, 0, Config::eSingleAngle, 0, none,
        QStringLiteral("run rotor at balancing rpm"));

    const int measurement = Provider::SEQUENCE_MEASUREMENT;
    // The unbalance is flagged valid as well, so this row fixes the order: the error state is
    // checked first.
    row("measurement, error before valid", measurement, ErrorState, UnbalanceValid, Config::eSingleAngle, 0, none,
        QStringLiteral("measuring unbalance failed"));
    row("measurement, valid", measurement, TestUnbalance_Measurement, UnbalanceValid, Config::eSingleAngle, 0, none,
        QStringLiteral("measuring unbalance done - continue with 'next' button"));
    // A valid speed does not finish a measurement; the text changes with the unbalance flag.
    row("measurement, running", measurement, TestUnbalance_Measurement, RpmValid, Config::eSingleAngle, 0, none,
        QStringLiteral("measuring unbalance"));

    const int empty = Provider::SEQUENCE_EMPTY;
    const QString stop = QStringLiteral("stop rotor");
    // The empty sequence is shared by several states, so the state picks the text. The three stop
    // states lead to one instruction.
    row("empty, test stop", empty, TestUnbalance_RPMStop, 0, Config::eSingleAngle, 0, none, stop);
    row("empty, compensation stop", empty, Compensation_RPMStop, 0, Config::eSingleAngle, 0, none, stop);
    row("empty, rebalancing stop", empty, ReBalancing_RPMStopCheckWeights, 0, Config::eSingleAngle, 0, none, stop);
    // The error state alone does not tell which run failed. The entered step does, so this row and
    // the one for a failed balancing differ in nothing but the step and the expected text.
    row("empty, error while rebalancing", empty, ErrorState, 0, Config::eSingleAngle, 0,
        Selection::SELECTION_SA_REBALANCING_FAILED,
        QStringLiteral("rebalancing can not be done - press cancel and run prebalancing"));
    row("empty, error two planes rebalancing", empty, ErrorState, 0, Config::eLeftMassesRightAngle, 0,
        Selection::SELECTION_MA_REBALANCING_FAILED,
        QStringLiteral("rebalancing can not be done - press cancel and run prebalancing"));
    row("empty, error while balancing", empty, ErrorState, 0, Config::eSingleAngle, 0,
        Selection::SELECTION_SA_BALANCING_FAILED,
        QStringLiteral("an error occured - press cancel and run prebalancing again"));
    // The empty sequence has no text for this state, so it ends in the fallback, which the test
    // ties to one warning.
    row("empty, idle", empty, Idle, 0, Config::eSingleAngle, 0, none, fallback);

    const int saveAndExit = Provider::SEQUENCE_SAVE_AND_EXIT;
    // One too-light flag is enough to outweigh the valid unbalance, even though the state is a
    // measurement and not the error state.
    row("save and exit, errors before valid", saveAndExit, Compensation_Measurement, UnbalanceValid | Weights2TooLight,
        Config::eDoubleAngle, 0, none, QStringLiteral("measuring unbalance failed"));
    row("save and exit, valid", saveAndExit, Compensation_Measurement, UnbalanceValid, Config::eDoubleAngle, 0, none,
        QStringLiteral("manual unbalance finished"));
    row("save and exit, running", saveAndExit, Compensation_Measurement, RpmValid, Config::eDoubleAngle, 0, none,
        QStringLiteral("measuring unbalance"));

    const QString move = QStringLiteral("move weights using the arrow buttons - continue with 'next' button");
    // The four move sequences share this text. Idle, which gives the fallback under the empty
    // sequence, does not matter here.
    row("move weight 1 by 1", Provider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, Idle, 0, Config::eSingleAngle, 0, none, move);
    row("move weight 2 by 1", Provider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, Idle, 0, Config::eSingleAngle, 0, none, move);
    row("move weight 1 by 10", Provider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, Idle, 0, Config::eSingleAngle, 0, none, move);
    row("move weight 2 by 10", Provider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, Idle, 0, Config::eSingleAngle, 0, none, move);
    row("select position", Provider::SEQUENCE_SELECT_POSITION, Idle, 0, Config::eSingleMasses, 0, none,
        QStringLiteral("select screw using the arrow buttons - continue with 'next' button"));
    // A UTF-16 literal with an escape, like the degree and micro signs above, because the
    // plus-minus sign is not ASCII.
    row("change weight", Provider::SEQUENCE_CHANGE_WEIGHT, Idle, 0, Config::eSingleMasses, 0, none,
        QStringLiteral(u"choose screw weight using the \u00b1 buttons - continue with 'next' button"));

    row("no active sequence", Provider::NO_SEQUENCE, Idle, 0, Config::eSingleAngle, 0, none, fallback);
    // A sequence is active here, unlike in the row before, but it has no instruction text, so both
    // rows end in the fallback.
    row("configuration page", Provider::SEQUENCE_CONFIGURATION_TREE, Idle, 0, Config::eSingleAngle, 0,
        Selection::SELECTION_SETTINGS, fallback);
}

void TestPreBalancingTextSupplier::instructionText()
{
    QFETCH(int, sequence);
    QFETCH(int, state);
    QFETCH(int, status);
    QFETCH(int, configuration);
    QFETCH(int, activePlane);
    QFETCH(int, step);
    QFETCH(QString, expected);
    Data data;
    Texts texts;
    ActiveSequence active(sequence);
    // Checks the set-up itself. If the sequence could not be created, the row stops here and does
    // not look like a wrong text later.
    QCOMPARE(int(Provider::activeSequenceKind()), sequence);
    Data::setActualConfiguration(Data::Configuration(configuration));
    Data::setAppState(state);
    Data::setManualBalancingStatus(statusWith(status, activePlane));
    enterStep(step);

    // From here on, the calls above can no longer add entries to the count.
    LogCapture assertions(kAssertLogger, log4cxx::Level::getWarn());
    QCOMPARE(Texts::instructionText(), expected);
    // The fallback has to come with exactly one warning from the supplier's own source file; a
    // proper instruction has to come with none.
    const QStringList warnings = expected == kFallback ? QStringList{"PreBalancingTextSupplier.cpp"} : QStringList();
    QCOMPARE(assertionFiles(assertions), warnings);
}

// The numbered groups follow the order in which causes are expected to win, so many rows set flags
// of a later group as well to prove that the earlier one is taken.
void TestPreBalancingTextSupplier::errorText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("warnings");

    // Two steps of the same double-angle workflow that the test configures, one ordinary and one
    // for a failure. Group 4 applies to the failure step alone.
    const int workflowStep = Selection::SELECTION_DA_WAIT_MEASUREMENT_VALID;
    const int errorStep = Selection::SELECTION_DA_BALANCING_FAILED;
    // The warning count defaults to 0 and no row passes another, so an empty error text is
    // expected to be as silent as a filled one.
    const auto row = [](const char* name, int state, int status, int step, const QString& expected, int warnings = 0) {
        QTest::newRow(name) << state << status << step << expected << warnings;
    };

    // 1. What keeps a measurement from being valid, in each measuring state.
    const QList<QPair<const char*, int>> measuring{{"initial position", InitialPosition_Measurement},
                                                   {"rebalancing", ReBalancing_Measurement},
                                                   {"compensation", Compensation_Measurement},
                                                   {"test unbalance", TestUnbalance_Measurement}};
    // Two rows for each of the four measuring states, eight in total, with the state's name in the
    // row name to keep them apart.
    for (const auto& m : measuring) {
        // The speed is not valid either, as the flag stands alone, so the row also proves that out
        // of lock is reported before the speed.
        QTest::newRow(QByteArray("out of lock before rpm, ") + m.first)
            << m.second << int(OutOfLock) << workflowStep << QStringLiteral("out of lock") << 0;
        // A valid unbalance does not make up for the speed that is not valid.
        QTest::newRow(QByteArray("rpm not valid, ") + m.first)
            << m.second << int(UnbalanceValid) << workflowStep << QStringLiteral("run rotor at balancing rpm") << 0;
    }
    // A cause from group 4 is set and the step is an error step, yet the measuring state's speed
    // message comes first.
    row("measuring, in an error step", TestUnbalance_Measurement, Test1TooLight, errorStep,
        QStringLiteral("run rotor at balancing rpm"));
    // In an ordinary step, out of lock counts during a measurement only; while the rotor stops the
    // text stays empty.
    row("not measuring, out of lock", TestUnbalance_RPMStop, OutOfLock, workflowStep, QString());

    // 2. The compensation run's target.
    row("target not reached", Compensation_Measurement, RpmValid | UnbalanceValid, workflowStep,
        QStringLiteral("target unbalance not reached"));
    row("target reached", Compensation_Measurement, RpmValid | UnbalanceValid | TargetReached, workflowStep, QString());
    // The target can be judged once the unbalance is valid; before that the text stays empty and
    // reports no missed target.
    row("target, measurement not valid", Compensation_Measurement, RpmValid, workflowStep, QString());
    row("target, only in the compensation run", ReBalancing_Measurement, RpmValid | UnbalanceValid, workflowStep,
        QString());
    // Weights that are too light would be a cause in this step, but the missed target is looked at
    // earlier.
    row("target before the error step", Compensation_Measurement, RpmValid | UnbalanceValid | Weights1TooLight,
        errorStep, QStringLiteral("target unbalance not reached"));

    // 3. Nothing else outside an error step.
    row("no error step", ErrorState, Test1TooLight | Weights2TooLight, workflowStep, QString());
    // Without a step the cause is ignored too, so the error state by itself produces no text.
    row("no step", ErrorState, Test1TooLight, Selection::NO_SELECTION, QString());

    // 4. The error step's cause, first that applies.
    row("error step without cause", ErrorState, RpmValid | UnbalanceValid, errorStep,
        QStringLiteral("error has been saved"));
    // Four causes at once: out of lock outranks the test unbalance, which in turn outranks the
    // weights in the rows below.
    row("out of lock first", ErrorState, OutOfLock | Test1TooLight | Test2TooLight | Weights1TooLight, errorStep,
        QStringLiteral("out of lock"));
    // Both planes together have their own text, so that case has to be tested before the single
    // planes; otherwise plane 1 would hide plane 2.
    row("test unbalance, both", ErrorState, Test1TooLight | Test2TooLight | Weights1TooLight, errorStep,
        QStringLiteral("test unbalance too small (both planes)"));
    // Both weight flags are set and still lose against the test unbalance of one plane.
    row("test unbalance, plane 1", ErrorState, Test1TooLight | Weights1TooLight | Weights2TooLight, errorStep,
        QStringLiteral("test unbalance too small (plane 1)"));
    row("test unbalance, plane 2", ErrorState, Test2TooLight | Weights1TooLight, errorStep,
        QStringLiteral("test unbalance too small (plane 2)"));
    row("weights, both", ErrorState, Weights1TooLight | Weights2TooLight, errorStep,
        QStringLiteral("weights are too light on both planes"));
    row("weights, plane 1", ErrorState, Weights1TooLight, errorStep, QStringLiteral("weights are too light on plane 1"));
    row("weights, plane 2", ErrorState, Weights2TooLight, errorStep, QStringLiteral("weights are too light on plane 2"));
    // A single-angle rebalancing step counts as an error step too, although the test configures
    // two planes: the step decides here, not the configuration.
    row("rebalancing error step", ErrorState, Weights2TooLight, Selection::SELECTION_SA_REBALANCING_FAILED,
        QStringLiteral("weights are too light on plane 2"));
}

void TestPreBalancingTextSupplier::errorText()
{
    QFETCH(int, state);
    QFETCH(int, status);
    QFETCH(int, step);
    QFETCH(QString, expected);
    QFETCH(int, warnings);
    Data data;
    Texts texts;
    // Fixed for all rows; the table varies state, flags and step.
    Data::setActualConfiguration(Config::eDoubleAngle);
    Data::setAppState(state);
    Data::setManualBalancingStatus(statusWith(status));
    enterStep(step);

    LogCapture assertions(kAssertLogger, log4cxx::Level::getWarn());
    QCOMPARE(Texts::errorText(), expected);
    QCOMPARE(assertions.entries().size(), warnings);
}

// Shows that stepTexts() makes a living step counter recalculate before it reads number and count,
// and that it still works without a counter.
void TestPreBalancingTextSupplier::stepTextsAfterTheStepCounterRan()
{
    Data data;
    Texts texts;
    // Two planes, the test run of the second plane: the step counter makes it step 11 of 15.
    Data::setActualConfiguration(Config::eDoubleMasses);
    // Cycle type, configuration, active plane and state are set before the counter exists, so its
    // first run finds them complete.
    Data::setCycleType(Data::PREBALANCING);
    Data::setManualBalancingStatus(statusWith(RpmValid, 1));
    Data::setAppState(TestUnbalance_Measurement);
    // Values the counter will not arrive at for this set-up, so the later comparison shows whether
    // it ran.
    Data::setStepNumber(3);
    Data::setStepCount(4);

    // Without the step counter the last values stand.
    QCOMPARE(Texts::stepTexts(), QStringList({QStringLiteral("step 3"), QStringLiteral("4")}));

    // Creating the counter is enough; the next stepTexts() call replaces 3 of 4 by 11 of 15.
    PreBalancingStepOfSteps counter;
    QCOMPARE(Texts::stepTexts(), QStringList({QStringLiteral("step 11"), QStringLiteral("15")}));
    // No counter call stands between the new state and the text, so 14 can only appear if the
    // counter runs again within stepTexts(). The count of 15 stays, as the configuration has not
    // changed.
    Data::setAppState(Compensation_RPMStart);
    QCOMPARE(Texts::stepTexts(), QStringList({QStringLiteral("step 14"), QStringLiteral("15")}));
}

// The label joins the name of the selection and the name of its sequence with a line break.
// Without a recognised step it is the selection name alone, with no second line.
void TestPreBalancingTextSupplier::rpmTextsNameTheStep_data()
{
    QTest::addColumn<FSMState2>("record");
    QTest::addColumn<QString>("label");
    QTest::newRow("workflow step") << Selection::selectionToAll(Selection::SELECTION_SA_WAIT_RPM)
                                   << QStringLiteral("SELECTION_SA_WAIT_RPM\nSEQUENCE_WAIT_RPM");
    QTest::newRow("right flange step") << Selection::selectionToAll(Selection::SELECTION_AM_RIGHT_CHANGE_WEIGHT)
                                       << QStringLiteral("SELECTION_AM_RIGHT_CHANGE_WEIGHT\nSEQUENCE_CHANGE_WEIGHT");
    QTest::newRow("configuration page") << Selection::selectionToAll(Selection::SELECTION_MASSES_TABLES)
                                        << QStringLiteral("SELECTION_MASSES_TABLES\nSEQUENCE_CONFIGURATION_TABLE");
    QTest::newRow("no step") << FSMState2() << QStringLiteral("NO_SELECTION");
    // A valid step's record with the collision mark set. Everything else in it still fits the
    // step, so the label shows that the mark alone stops the record from counting as that step.
    FSMState2 collision = Selection::selectionToAll(Selection::SELECTION_DA_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE);
    collision.collision = 1;
    QTest::newRow("step in collision mode") << collision << QStringLiteral("NO_SELECTION");
}

void TestPreBalancingTextSupplier::rpmTextsNameTheStep()
{
    QFETCH(FSMState2, record);
    QFETCH(QString, label);
    Data data;
    Texts texts;
    // The balancing speed is handed over as a finished text and passed on unchanged, while the
    // actual speed is a number that gets its unit in the supplier.
    Data::setBalancingRpmText(QStringLiteral("1200 r/min"));
    Data::setActualRpm(1187);
    Data::setContainerState(record);
    QCOMPARE(Texts::rpmTexts(), QStringList({QStringLiteral("balancing rpm"), QStringLiteral("1200 r/min"),
                                             QStringLiteral("actual rpm"), QStringLiteral("1187 r/min"), label}));
    // A negative speed empties the text but keeps its place in the list, so readers that go by
    // index still find the label at position 4.
    Data::setActualRpm(-1);
    QCOMPARE(Texts::rpmTexts().at(3), QString());
}

// The five texts are the set's number, its name, the two step texts and the name of the state. The
// order matters, because the list is compared as a whole.
void TestPreBalancingTextSupplier::configurationSetTexts()
{
    Data data;
    Texts texts;
    // Number and count come from this counter; they are not set by hand here. For one angle plane
    // the compensation measurement is the last step, 11 of 11.
    PreBalancingStepOfSteps counter;
    Data::setActualConfiguration(Config::eSingleAngle);
    Data::setCycleType(Data::PREBALANCING);
    Data::setAppState(Compensation_Measurement);
    Data::setSettingsId(4);
    Data::setSettingsName(QStringLiteral("rotor B"));
    QCOMPARE(Texts::configurationSetTexts(),
             QStringList({QStringLiteral("configuration set 4"), QStringLiteral("rotor B"), QStringLiteral("step 11"),
                          QStringLiteral("11"), QStringLiteral("Compensation_Measurement")}));
    // A state without a name of its own gives a readable text, not an empty one.
    Data::setAppState(NoState);
    QCOMPARE(Texts::configurationSetTexts().last(), QStringLiteral("Unknown state"));
}

// Checks which texts go through translation and which do not, and that they are looked up at each
// call: the supplier stays the same while the translator comes and goes.
void TestPreBalancingTextSupplier::languageChange()
{
    QLocale::setDefault(QLocale::c());
    Data data;
    Texts texts;
    // Together with the Idle state this leads to the fallback text, which is needed below to show
    // that it stays untranslated.
    ActiveSequence active(Provider::SEQUENCE_EMPTY);
    Data::setAppState(Idle);
    // There is no step counter in this test, so 2 and 9 stand as set.
    Data::setStepNumber(2);
    Data::setStepCount(9);
    const QStringList english{Texts::planeTitle(0), Texts::degreeText(30), Texts::unbalanceUnitText(),
                              Texts::backCaption(), Texts::stepTexts().join('|')};
    QCOMPARE(english, QStringList({QStringLiteral("single plane\nprebalancing"), QStringLiteral(u"30\u00b0"),
                                   QStringLiteral(u"\u00b5m/s"), QStringLiteral("back"), QStringLiteral("step 2|9")}));

    LogCapture assertions(kAssertLogger, log4cxx::Level::getWarn());
    {
        // Lives in a block of its own, so that its end, and with it the end of the translation,
        // comes before the last checks.
        TableTranslator german;
        // Source texts as the catalogue holds them: UTF-8.
        german.add(kContext, "single plane\nprebalancing", QStringLiteral("eine Ebene\nVorwuchten"));
        // The catalogue key is compared as bytes, so the degree sign has to be given in UTF-8. The
        // number is filled in after translation, which is why the key holds %1 and one entry
        // serves every angle.
        german.add(kContext, QStringLiteral(u"%1\u00b0").toUtf8(), QStringLiteral("%1 Grad"));
        german.add(kContext, QStringLiteral(u"\u00b5m/s").toUtf8(), QStringLiteral(u"\u00b5m/s (de)"));
        german.add(kContext, "step %1", QStringLiteral("Schritt %1"));
        german.add(kContext, "out of lock", QStringLiteral(u"au\u00dfer Tritt"));
        // Only the full class name is the context.
        german.add("PreBalancingTextSupplier", "back", QStringLiteral(u"zur\u00fcck"));
        // Neither shortened context may match, so backCaption() has to stay "back" below although
        // two entries offer another word.
        german.add("supplier::PreBalancingTextSupplier", "back", QStringLiteral(u"zur\u00fcck"));
        // Texts shown in no language stay as they are.
        german.add(kContext, " %1", QStringLiteral("links %1"));
        // Pure number formats: if one of them were passed through translation, its German words
        // would show up in the unbalance or number checks below.
        german.add(kContext, "%1   ", QStringLiteral("%1 rechts"));
        german.add(kContext, "%1", QStringLiteral("Zahl %1"));
        german.add(kContext, "%L1", QStringLiteral("Zahl %L1"));
        german.add(kContext, kFallback.toUtf8(), QStringLiteral("fehlt"));

        QCOMPARE(Texts::planeTitle(0), QStringLiteral("eine Ebene\nVorwuchten"));
        QCOMPARE(Texts::degreeText(30), QStringLiteral("30 Grad"));
        // Same entry as for degreeText(), with the fraction cut off before the number is filled
        // in.
        QCOMPARE(Texts::angleText(30.7), QStringLiteral("30 Grad"));
        QCOMPARE(Texts::unbalanceUnitText(), QStringLiteral(u"\u00b5m/s (de)"));
        QCOMPARE(Texts::backCaption(), QStringLiteral("back"));
        // Just the first element is a translated phrase; the count is a bare number and stays as
        // it is although an entry for "%1" exists.
        QCOMPARE(Texts::stepTexts(), QStringList({QStringLiteral("Schritt 2"), QStringLiteral("9")}));
        QCOMPARE(Texts::unbalanceTextLeading(4), QStringLiteral(" 4"));
        QCOMPARE(Texts::unbalanceTextTrailing(4), QStringLiteral("4   "));
        QCOMPARE(Texts::numberText(4.0), QStringLiteral("4"));
        // Untranslated although an entry exists, and the source of the one warning counted after
        // the block.
        QCOMPARE(Texts::instructionText(), kFallback);

        // The state and the out-of-lock flag select the first error text; both are kept for the
        // check after the block.
        Data::setAppState(ReBalancing_Measurement);
        Data::setManualBalancingStatus(statusWith(OutOfLock));
        QCOMPARE(Texts::errorText(), QStringLiteral(u"au\u00dfer Tritt"));
    }
    QCOMPARE(assertions.entries().size(), 1); // the fallback's

    // The translator gone, the source texts are back.
    QCOMPARE(Texts::errorText(), QStringLiteral("out of lock"));
    QCOMPARE(Texts::planeTitle(0), QStringLiteral("single plane\nprebalancing"));
    // The locale is still C and the supplier still the first one, so the change back is due to the
    // translator alone.
    QCOMPARE(Texts::degreeText(30), QStringLiteral(u"30\u00b0"));
}

// Follows two overlapping instances: the second one warns and takes over, and the first one's end
// must not clear the registration of the second.
void TestPreBalancingTextSupplier::secondInstanceTakesOver()
{
    LogCapture assertions(kAssertLogger, log4cxx::Level::getWarn());
    // Held by pointers so that the older instance can be ended first; plain locals would be
    // destroyed in the reverse order.
    auto first = std::make_unique<Texts>();
    QCOMPARE(assertions.entries().size(), 0);
    auto second = std::make_unique<Texts>();
    // One entry, from the supplier's own source file, caused by the second construction.
    QCOMPARE(assertionFiles(assertions), QStringList{"PreBalancingTextSupplier.cpp"});

    // The end of the older instance leaves the newer one answering.
    first.reset();
    QCOMPARE(Texts::backCaption(), QStringLiteral("back"));
    // With the last instance gone, the texts are empty again, as in
    // withoutInstanceEverythingIsEmpty().
    second.reset();
    QCOMPARE(Texts::backCaption(), QString());
    // Still the one warning from the second construction: ending the instances and asking without
    // one add nothing.
    QCOMPARE(assertions.entries().size(), 1);
}

// The .moc include below belongs after the classes: they are declared with Q_OBJECT in a .cpp, so
// moc's output has to be compiled here, where their definitions are visible.
QUORVEL_TEST_MAIN(TestPreBalancingTextSupplier)
#include "tst_PreBalancingTextSupplier.moc"
