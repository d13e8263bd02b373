/*
 * Builds a grey row of three rulers in code: a bold name, a white value field and a narrow unit
 * field, followed by a spacer. The constructor runs setupForm, which creates the rulers as
 * children of the row, nests the layouts and ends with retranslateForm for the first texts. The
 * two helpers for the inset layout and the style sheet keep the fields alike except for colours
 * and side.
 */
#include "gui/ui/src/Middleware/controls/DirectValueIndicator.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tovren::Quorvel::controls {

namespace {

// The value and the unit stand 2 pixels inside the row's height, so the name's grey shows above
// and below them.
QVBoxLayout* createInsetLayout(const QString& name)
{
    auto* layout = new QVBoxLayout();
    layout->setObjectName(name);
    layout->setSpacing(0);
    // At the row's least height of 19 pixels this leaves 15 for the field.
    layout->setContentsMargins(0, 2, 0, 2);
    return layout;
}

QString labelStyleSheet(const char* background, const char* text, const char* side)
{
    // The qproperty- prefix makes the style sheet write the ruler's Qt property "side", so the
    // side is set when the style is applied and not by a call. The three arguments are filled in
    // together, so none of them is searched for markers of another.
    return QStringLiteral("QLabel {\n"
                          "background-color: %1;\n"
                          "color: %2;\n"
                          "border: none;\n"
                          "qproperty-side: %3; }")
        .arg(QLatin1String(background), QLatin1String(text), QLatin1String(side));
}

QFont segoeFont(int pointSize)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(pointSize);
    return font;
}

} // namespace

DirectValueIndicator::DirectValueIndicator(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setupForm();
}

DirectValueIndicator::~DirectValueIndicator() = default;

void DirectValueIndicator::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DirectValueIndicator"));
    resize(400, 19);
    setMinimumSize(0, 19);
    setAutoFillBackground(true);
    // The rule also reaches the QFrame descendants of the row; the rulers carry sheets of their
    // own, which win over this one.
    setStyleSheet(QStringLiteral("QFrame { background-color: rgb(134, 134, 134); }"));

    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent: horizontalLayout takes it over in addLayout below, as
    // contentLayout does with the value and unit layouts.
    contentLayout = new QHBoxLayout();
    contentLayout->setObjectName(QStringLiteral("contentLayout"));
    contentLayout->setSpacing(4);

    indicatorLabel = new SimpleRuler(this);
    indicatorLabel->setObjectName(QStringLiteral("indicatorLabel"));
    indicatorLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // With the fixed 134 and 25 pixels of the value and the unit and two gaps of 4, the contents
    // need 184 + 167 = 351 pixels and can grow to 334 + 167 = 501.
    indicatorLabel->setMinimumWidth(184);
    indicatorLabel->setMaximumWidth(334);
    QFont boldFont = segoeFont(10);
    boldFont.setWeight(QFont::Bold);
    indicatorLabel->setFont(boldFont);
    indicatorLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    indicatorLabel->setIndent(5);
    indicatorLabel->setStyleSheet(labelStyleSheet("rgb(134, 134, 134)", "white", "AT_FOOTER_LEFT_SIDE"));
    contentLayout->addWidget(indicatorLabel, 100);

    valueLayout = createInsetLayout(QStringLiteral("valueLayout"));
    valueLabel = new SimpleRuler(this);
    valueLabel->setObjectName(QStringLiteral("valueLabel"));
    valueLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    valueLabel->setMinimumWidth(134);
    valueLabel->setMaximumWidth(134);
    valueLabel->setFont(segoeFont(9));
    valueLabel->setMouseTracking(true);
    valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    valueLabel->setIndent(5);
    valueLabel->setStyleSheet(labelStyleSheet("white", "black", "AT_HEADER_LEFT_MIDDLE_SIDE"));
    valueLayout->addWidget(valueLabel);
    contentLayout->addLayout(valueLayout);

    unitLayout = createInsetLayout(QStringLiteral("unitLayout"));
    unitLabel = new SimpleRuler(this);
    unitLabel->setObjectName(QStringLiteral("unitLabel"));
    unitLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    unitLabel->setMinimumWidth(25);
    unitLabel->setMaximumWidth(25);
    unitLabel->setFont(segoeFont(9));
    unitLabel->setMouseTracking(false);
    unitLabel->setIndent(0);
    unitLabel->setAlignment(Qt::AlignCenter);
    unitLabel->setStyleSheet(labelStyleSheet("rgb(242, 242, 242)", "black", "AT_FOOTER_MIDDLE_SIDE"));
    unitLayout->addWidget(unitLabel);
    contentLayout->addLayout(unitLayout);

    horizontalLayout->addLayout(contentLayout, 100);
    // Takes up the width beyond what the rulers can use, so they stay together at the left of a
    // wide row. The layout owns the item once it is added.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);

    retranslateForm();
}

// The unit gets no text here. The rulers are public, so running this again would overwrite a name
// or value that has been set from outside.
void DirectValueIndicator::retranslateForm()
{
    setWindowTitle(tr("Direct Value Indicator"));
    indicatorLabel->setText(tr("Indicator"));
    valueLabel->setText(tr("Value"));
}

} // namespace tovren::Quorvel::controls
