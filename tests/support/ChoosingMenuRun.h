#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

namespace tovren::test {

// Stands in for the operator at every context menu the library runs through MenuRunner while it
// lives: records the menu's entries as "text=data" and the style sheet of the menu's parent, does
// what the test says meanwhile (while the menu would run its own loop), then chooses the entry with
// that action data, or none.
class ChoosingMenuRun
{
public:
    explicit ChoosingMenuRun(int choice = -1, std::function<void()> meanwhile = {});
    ~ChoosingMenuRun();
    ChoosingMenuRun(const ChoosingMenuRun&) = delete;
    ChoosingMenuRun& operator=(const ChoosingMenuRun&) = delete;

    int runs = 0;
    QPoint globalPos;
    QString styleSheet;
    QStringList entries;
};

} // namespace tovren::test
