#pragma once

#include <QString>

#include <functional>

namespace tovren::Quorvel::prebalancing::element {

// The naming rules of new and copied stored lists: names are kept in UTF-8 and bounded by their
// bytes there, and a new name is the first of a numbered pattern that no stored list has.
class PreBalancingListNaming
{
public:
    // The bound of the names of both kinds of list.
    static constexpr int MaxNameBytes = 20;
    // A pattern's number takes up to two bytes more.
    static constexpr int MaxPatternBytes = 18;
    // The shortening of a copied name stops here and takes the bare pattern instead.
    static constexpr int MinShortenedBytes = 5;

    enum FreeName { Found, TooLong, NoNumber };

    static int nameBytes(const QString& text);
    static bool fitsPattern(const QString& pattern) { return nameBytes(pattern) <= MaxPatternBytes; }
    // The pattern of a copy's name: the name with " " and the copy text ("copy %1") after it, the
    // name shortened by whole characters to fit, or the copy text alone once the name would fall
    // to MinShortenedBytes. False when even that does not fit.
    static bool copyPattern(const QString& name, const QString& copyText, QString& pattern);
    // The first name the pattern gives with 1, 2, ... for its "%1" that is not taken. TooLong when a
    // name grows beyond MaxNameBytes before one is free; NoNumber when a pattern without "%1"
    // gives a taken name.
    static FreeName freeName(const QString& pattern, const std::function<bool(const QString&)>& taken,
                             QString& name);
};

} // namespace tovren::Quorvel::prebalancing::element
