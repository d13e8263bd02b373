/*
 * Builds the default mass list on the first call and returns a reference to that one list
 * afterwards.
 */
#include "manual_balancing/DefaultScrewMasses.h"

namespace manual_balancing {

const std::vector<double>& defaultScrewMasses()
{
    static const std::vector<double> masses = {0.34, 0.39, 0.43, 0.46, 0.48, 0.54, 0.58,
                                               0.61, 0.64, 0.68, 0.72, 0.76, 0.78, 1.0};
    return masses;
}

} // namespace manual_balancing
