/*
 * Stores the newest extra column before announcing it, so listeners already find it through
 * ColumnTarget.
 */
#include "board/view/board_services.h"

#include "engine/scene/node.h"

namespace PL {

Node* ExtraColumnTarget::ColumnTarget() const {
    return target.Get();
}

void ExtraColumnTarget::SetColumnTarget(Node& column) {
    target = column;
    extraColumnTargetChanged.Raise(column);
}

}  // namespace PL
