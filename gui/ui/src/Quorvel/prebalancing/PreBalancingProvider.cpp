/*
 * Finds a key's row in a provider's table, the lookup that createCached() starts from.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvider.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingProvider::PreBalancingProvider(QObject* parent)
    : QObject(parent)
{
}

PreBalancingProvider::~PreBalancingProvider() = default;

// Scans in table order, so the first of two rows with one key wins.
const PreBalancingProvider::ProvidedClass* PreBalancingProvider::providedClass(const QVector<ProvidedClass>& table,
                                                                              int key)
{
    for (const ProvidedClass& row : table) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

} // namespace tovren::Quorvel::prebalancing
