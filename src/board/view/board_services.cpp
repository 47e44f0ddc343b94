#include "board/view/board_services.h"

#include "engine/scene/node.h"

namespace PL {

ItemViewBase* ItemTransferService::TakeFirst() {
    if (items.empty()) {
        return nullptr;
    }
    ItemViewBase* first = items.front();
    items.pop_front();
    return first;
}

Node* ExtraColumnTarget::ColumnTarget() const {
    return target.Get();
}

void ExtraColumnTarget::SetColumnTarget(Node& column) {
    target = column;
    extraColumnTargetChanged.Raise(column);
}

}  // namespace PL
