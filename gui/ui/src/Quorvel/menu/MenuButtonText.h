#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tovren::Quorvel::menu {

// One text of a soft key with its line-breaking escapes resolved: the visible characters and one
// mark per character telling where the text may break on the narrow buttons.
class MenuButtonText
{
public:
    // Marks of a visible character; the two hyphenation bits sit on the character before the point.
    enum Mark {
        MARK_ORDINARY = 0,
        MARK_BREAK_SPACE = 1,   // "\!": the preferred break
        MARK_SPACE = 2,         // a blank, or "\?" (a blank that survives trimming)
        MARK_HYPHEN = 3,        // "-"
        MARK_FIXED_SPACE = 4,   // "\_": never breaks
        MARK_FIXED_HYPHEN = 5,  // "\=": never breaks
        MARK_LAST_RESORT_HYPHENATION = 0x1000, // "\+"
        MARK_HYPHENATION = 0x2000              // "\-"
    };

    // The width of a text in pixels, as the button's font draws it.
    using WidthMeasure = std::function<int(const QString&)>;

    MenuButtonText() = default;

    // Resolves the escapes of one text ("\!", "\?", "\_", "\=", "\\", "\+", "\-").
    static MenuButtonText resolve(const QString& escaped);

    // Splits a soft-key text "long|short|image path" and resolves both texts. The long text and the
    // short text are trimmed first; a short text that is an untranslated key ("..._short_display")
    // counts as none. Returns whether an image part is present.
    static bool parseContentText(const QString& content, MenuButtonText* longText, MenuButtonText* shortText,
                                 QString* imagePath);

    const QString& text() const { return m_text; }
    const QVector<int>& marks() const { return m_marks; }
    bool isEmpty() const { return m_text.isEmpty(); }

    // Lays the text out in lines of at most width pixels: whole when it fits, else at break spaces,
    // hyphenation points, blanks, hyphens and last-resort points in that order of preference. False
    // when the text cannot be broken to fit; stops once more than maxLines lines are made, so the
    // caller checks the count.
    bool layoutLines(int width, int maxLines, const WidthMeasure& measure, QStringList* lines) const;

private:
    struct Segment
    {
        int start = 0;
        int length = 0;
    };

    QString segmentText(const Segment& segment) const;
    QString lineText(const Segment& segment) const;
    bool endsWithHyphenationPoint(const Segment& segment) const;
    QVector<Segment> cutAfter(const Segment& segment, const std::function<bool(int mark)>& isCut) const;
    bool packPieces(const QVector<Segment>& pieces, int width, const WidthMeasure& measure,
                    QVector<Segment>* packed) const;

    QString m_text;
    QVector<int> m_marks;
};

} // namespace tovren::Quorvel::menu
