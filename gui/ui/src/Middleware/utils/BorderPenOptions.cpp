/*
 * Describes each pen group in one table and builds, translates, reads and sets its radio buttons
 * from that table. Row n of a table belongs to entry n of the matching radio list, so options must
 * be added in the table alone and the list order left as built. The public methods only pair a
 * table with its list and hand both to the shared helpers. Before setupUi() the lists are empty:
 * the getters then give the first option's code and the setters change nothing.
 */
#include "gui/ui/src/Middleware/utils/BorderPenOptions.h"

#include "gui/ui/src/Middleware/utils/HighlightingGroupBox.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRadioButton>
#include <QVector>

namespace tovren::Quorvel::utils {

namespace {

constexpr int radioIconSide = 32;

// One radio button and the pen code it stands for. The pointers refer to string literals, so they
// need no owner.
struct Option
{
    const char* name;
    const char* iconPath;
    const char* text;
    // The value of the Qt enumeration, not a row number: Qt::SquareCap is 0x10 but stands in row
    // 1.
    int code;
};

struct Group
{
    const char* name;
    QRect place;
    // The source text; QT_TRANSLATE_NOOP only marks it for extraction, and retranslateGroup() does
    // the lookup.
    const char* title;
    // An unknown code checks the first option instead of leaving the choice alone.
    bool unknownChecksFirst;
    QVector<Option> options;
};

// Codes 0 to 5, equal to their rows. Qt::CustomDashLine (6) has no row, so setting it leaves the
// checked option standing.
const Group& lineGroup()
{
    static const Group group{
        "lineBox",
        QRect(10, 10, 241, 281),
        QT_TRANSLATE_NOOP("BorderDialog", " line style:"),
        false,
        {{"noneRadio", ":/labelimg/nopen.ico", QT_TRANSLATE_NOOP("BorderDialog", " no line"), Qt::NoPen},
         {"solidRadio", ":/labelimg/solid.ico", QT_TRANSLATE_NOOP("BorderDialog", " solid line"),
          Qt::SolidLine},
         {"dashRadio", ":/labelimg/dash.ico", QT_TRANSLATE_NOOP("BorderDialog", " dash line"), Qt::DashLine},
         {"dotRadio", ":/labelimg/dot.ico", QT_TRANSLATE_NOOP("BorderDialog", " dot line"), Qt::DotLine},
         {"dashdotRadio", ":/labelimg/dashdot.ico", QT_TRANSLATE_NOOP("BorderDialog", " dash dot line"),
          Qt::DashDotLine},
         {"dashdotdotRadio", ":/labelimg/dashdotdot.ico",
          QT_TRANSLATE_NOOP("BorderDialog", " dash dot dot line"), Qt::DashDotDotLine}}};
    return group;
}

// Codes 0, 0x10 and 0x20. An unknown code such as 5 falls back to the flat cap.
const Group& capGroup()
{
    static const Group group{
        "capBox",
        QRect(280, 10, 241, 161),
        QT_TRANSLATE_NOOP("BorderDialog", " cap style:"),
        true,
        {{"flatRadio", ":/labelimg/flat.ico", QT_TRANSLATE_NOOP("BorderDialog", " flat cap"), Qt::FlatCap},
         {"squareRadio", ":/labelimg/square.ico", QT_TRANSLATE_NOOP("BorderDialog", " square cap"),
          Qt::SquareCap},
         {"roundRadio", ":/labelimg/round.ico", QT_TRANSLATE_NOOP("BorderDialog", " round cap"),
          Qt::RoundCap}}};
    return group;
}

// Codes 0, 0x40 and 0x80; the option shown as bent is Qt::RoundJoin.
const Group& joinGroup()
{
    static const Group group{
        "joinBox",
        QRect(280, 190, 241, 161),
        QT_TRANSLATE_NOOP("BorderDialog", " join style:"),
        true,
        {{"miterRadio", ":/labelimg/miter.ico", QT_TRANSLATE_NOOP("BorderDialog", " miter join"),
          Qt::MiterJoin},
         {"bevelRadio", ":/labelimg/bevel.ico", QT_TRANSLATE_NOOP("BorderDialog", " bevel join"),
          Qt::BevelJoin},
         {"bentRadio", ":/labelimg/bent.ico", QT_TRANSLATE_NOOP("BorderDialog", " bent join"),
          Qt::RoundJoin}}};
    return group;
}

// Starts from the application's default font, so only the weight is decided here; setWeight()
// comes last and has the final word.
QFont fontOfWeight(int weight)
{
    QFont font;
    font.setBold(weight > QFont::Normal);
    font.setWeight(weight);
    return font;
}

// Builds the box and refills the caller's list in table order, the pairing by index that
// isBuilt(), checkedCode() and checkCode() rely on.
HighlightingGroupBox* createGroup(QWidget* dialog, const Group& group, QList<QRadioButton*>& radios)
{
    auto* box = new HighlightingGroupBox(dialog);
    box->setObjectName(QLatin1String(group.name));
    box->setGeometry(group.place);
    box->setFont(fontOfWeight(QFont::Bold));
    box->setFlat(false);
    box->setCheckable(false);
    radios.clear();
    // The last line option, row 5, starts at 20 + 40 * 5 = 220 and ends within the box height of
    // 281. A seventh would start at 260 and, 36 high, run past it, so a longer table needs a
    // taller place.
    for (int row = 0; row < group.options.size(); ++row) {
        const Option& option = group.options[row];
        auto* radio = new QRadioButton(box);
        radio->setObjectName(QLatin1String(option.name));
        // Each option 40 pixels below the one before it.
        radio->setGeometry(QRect(10, 20 + 40 * row, 211, 36));
        // A child inherits its box's bold font unless it sets a weight of its own; without this,
        // unchecked options would look checked.
        radio->setFont(fontOfWeight(QFont::Normal));
        QIcon icon;
        icon.addFile(QLatin1String(option.iconPath), QSize(), QIcon::Normal, QIcon::Off);
        radio->setIcon(icon);
        radio->setIconSize(QSize(radioIconSide, radioIconSide));
        // Radio buttons with the same parent exclude one another, so no button group is needed,
        // and each box keeps its choice apart from the other two.
        radio->setChecked(row == 0);
        radios << radio;
    }
    return box;
}

// The radio buttons are those the group built, one per option.
bool isBuilt(const Group& group, const QList<QRadioButton*>& radios)
{
    if (radios.size() == group.options.size())
        return true;
    QUORVEL_WARN_FAILED_CHECK();
    return false;
}

void retranslateGroup(const char* context, HighlightingGroupBox* box, const Group& group,
                      const QList<QRadioButton*>& radios)
{
    // The box is tested first, so a group not yet set up is passed over without a warning.
    if (!box || !isBuilt(group, radios))
        return;
    box->setTitle(QCoreApplication::translate(context, group.title));
    for (int row = 0; row < group.options.size(); ++row)
        radios[row]->setText(QCoreApplication::translate(context, group.options[row].text));
}

int checkedCode(const Group& group, const QList<QRadioButton*>& radios)
{
    if (!isBuilt(group, radios))
        return group.options.first().code;
    for (int row = 0; row < radios.size(); ++row) {
        if (radios[row]->isChecked())
            return group.options[row].code;
    }
    // With no button checked the first code counts, which is 0 in all three tables: NoPen, FlatCap
    // and MiterJoin.
    return group.options.first().code;
}

// Looks the code up in the table and checks the button of the same row: 0x20 in the cap group
// checks row 2, the round cap.
void checkCode(const Group& group, const QList<QRadioButton*>& radios, int code)
{
    if (!isBuilt(group, radios))
        return;
    for (int row = 0; row < group.options.size(); ++row) {
        if (group.options[row].code == code) {
            // Unchecks the previous option as well, and the toggled signals let a connected dialog
            // renew its bold marking. Checking the option already chosen emits nothing.
            radios[row]->setChecked(true);
            return;
        }
    }
    if (group.unknownChecksFirst)
        radios.first()->setChecked(true);
}

} // namespace

void BorderPenOptions::setupUi(QWidget* dialog)
{
    lineBox = createGroup(dialog, lineGroup(), lineRadios);
    capBox = createGroup(dialog, capGroup(), capRadios);
    joinBox = createGroup(dialog, joinGroup(), joinRadios);

    // The joined list holds 6 + 3 + 3 = 12 buttons, so the loop makes 11 links, two of them
    // leading from one group into the next.
    const QList<QRadioButton*> inTabOrder = lineRadios + capRadios + joinRadios;
    for (int i = 1; i < inTabOrder.size(); ++i)
        QWidget::setTabOrder(inTabOrder[i - 1], inTabOrder[i]);
}

void BorderPenOptions::retranslateUi(const char* context) const
{
    retranslateGroup(context, lineBox, lineGroup(), lineRadios);
    retranslateGroup(context, capBox, capGroup(), capRadios);
    retranslateGroup(context, joinBox, joinGroup(), joinRadios);
}

int BorderPenOptions::lineStyle() const
{
    return checkedCode(lineGroup(), lineRadios);
}

// Const like the other setters, because only the widgets behind the pointers change.
void BorderPenOptions::setLineStyle(int style) const
{
    checkCode(lineGroup(), lineRadios, style);
}

int BorderPenOptions::capStyle() const
{
    return checkedCode(capGroup(), capRadios);
}

void BorderPenOptions::setCapStyle(int style) const
{
    checkCode(capGroup(), capRadios, style);
}

int BorderPenOptions::joinStyle() const
{
    return checkedCode(joinGroup(), joinRadios);
}

void BorderPenOptions::setJoinStyle(int style) const
{
    checkCode(joinGroup(), joinRadios, style);
}

} // namespace tovren::Quorvel::utils
