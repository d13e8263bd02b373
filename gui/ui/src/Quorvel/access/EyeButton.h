#pragma once

class QToolButton;

namespace tovren::Quorvel::access {

// The eye button beside a password field: an instant, auto-raised button without focus that shows
// the open eye while it is held down, so that the password is readable only for that time.
void setUpEyeButton(QToolButton* button);

// The window icon that marks the access dialogs as administration.
constexpr const char* adminIconPath = ":/OverlayDialogIcons/KTRAdmin.png";

} // namespace tovren::Quorvel::access
