// The markup of a soft-key text ("long|short|image", with the line-breaking escapes of translated
// texts): the input is the text as UTF-8. Both texts are laid out at the widths and line counts the
// buttons try, measured as a proportional font would; a layout that succeeds has no line wider than
// its width, and every visible character carries one mark.
#include "fuzz/support/FuzzEnvironment.h"
#include "gui/ui/src/Quorvel/menu/MenuButtonText.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

using tovren::Quorvel::menu::MenuButtonText;
using tovren::fuzz::FuzzEnvironment;

// Control characters take no room, as zero-width marks do in a real font; the rest 3 to 9 pixels.
int measure(const QString& text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() < 0x20 ? 0 : 3 + c.unicode() % 7;
    return width;
}

void layOut(const MenuButtonText& text)
{
    FuzzEnvironment::expect(text.marks().size() == text.text().size(), "every visible character has one mark");
    // From no room at all to a wide button; no line count up to the four of the tall area.
    for (const int width : {0, 8, 40, 75, 110}) {
        for (int maxLines = 0; maxLines <= 4; ++maxLines) {
            QStringList lines;
            if (!text.layoutLines(width, maxLines, measure, &lines))
                continue;
            for (const QString& line : qAsConst(lines))
                FuzzEnvironment::expect(measure(line) <= width, "a laid-out line fits its width");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    MenuButtonText longText;
    MenuButtonText shortText;
    QString imagePath;
    MenuButtonText::parseContentText(content, &longText, &shortText, &imagePath);
    layOut(longText);
    layOut(shortText);
    return 0;
}
