#pragma once

#include <QString>

namespace tovren::test {

// Points the search path "images" at the host's rendered image folder, as the host program does at
// start, so that views load the installation's pictures. The folder is handed in by the test's build.
void useHostImages(const QString& folder);

} // namespace tovren::test

// The folder of the host's pictures in this build tree; defined for every test of the widget library.
#define QUORVEL_USE_HOST_IMAGES() ::tovren::test::useHostImages(QStringLiteral(QUORVEL_HOST_IMAGES_DIR))
