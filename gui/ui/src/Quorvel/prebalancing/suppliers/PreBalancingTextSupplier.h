#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tovren::Quorvel::prebalancing::supplier {

// Every visible text of the pre-balancing screens: plane titles, the instruction and error lines of
// the current step, button captions, header and footer lines and small number formats. Reached only
// through statics, which read the data supplier and answer an empty text (or list) while no instance
// exists. The translation context is the full class name; the texts are built anew on every call, so
// a language change shows with the next one. GUI thread only.
class PreBalancingTextSupplier : public QObject
{
    Q_OBJECT

public:
    // Becomes the instance; a second one warns and takes over.
    explicit PreBalancingTextSupplier(QObject* parent = nullptr);
    ~PreBalancingTextSupplier() override;

    // Empty for a negative plane; plane 0 is the one plane of a single-plane balancing.
    static QString planeTitle(int plane);
    // What the operator does in the current step; a fixed fallback (and a WARN) for a step without one.
    static QString instructionText();
    // Why the current step went wrong or what keeps the measurement from being valid; empty when
    // nothing does.
    static QString errorText();

    // Empty below 0.
    static QString rpmText(int rpm);
    // The angle brought into 0..359.
    static QString degreeText(int angle);
    // Empty below 0; else the whole degrees, the fraction cut off (359.9 shows 359).
    static QString angleText(double angle);
    static QString weightText(int n);
    static QString unbalanceTextLeading(int value);
    static QString unbalanceTextTrailing(int value);
    // Rounded to the nearest integer, halves upward (-2.5 shows -2), with the locale's digit grouping.
    static QString numberText(double value);
    static QString unbalanceUnitText();

    static QString backCaption();
    static QString nextCaption();
    static QString nextWithWeightCaption();
    // Positions for a plane of angle weights, weights for a plane of screws.
    static QString changeCaption();
    static QString checkWeightsCaption();
    static QString rebalancingCaption();
    static QString planeSwitchCaption();
    static QString cancelCaption();
    static QString okCaption();
    static QString selectScrewCaption();
    static QString nextTabCaption();
    static QString setupCaption();
    // Positions for a plane of angle weights, weights for a plane of screws.
    static QString applyFormerCaption();
    static QString saveAndBackCaption();
    static QString saveAndExitCaption();

    // "step M" and "N", after the step counter recomputed both.
    static QStringList stepTexts();
    // Balancing rpm label and value, actual rpm label and value, and the name of the current step.
    static QStringList rpmTexts();
    // The settings in use by number and name, the two step texts and the engine's state.
    static QStringList configurationSetTexts();

private:
    static bool hasInstance();
    // The step's name and, for a step of the tables, the name of its button sequence below it.
    static QString stepLabel();
};

} // namespace tovren::Quorvel::prebalancing::supplier
