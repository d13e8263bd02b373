#pragma once

namespace tovren::Application::settings {

class TovrenSettings;

// Tells a first start by its store: the first-start layout goes only into a store in which no
// page was ever saved, so a file that holds pages, under whatever numbers, keeps what it has.
class FirstStart
{
public:
    FirstStart() = delete;

    // True when the store has no page group ("Page" and a number) at its top.
    static bool isFreshStore(const TovrenSettings& store);
};

} // namespace tovren::Application::settings
