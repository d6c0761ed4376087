#include "reading.h"

namespace zv {

int Reading::partOfNode(int node) const {
    if (node < 0 || node >= int(tree.size()))
        return -1;
    while (tree[size_t(node)].parent >= 0)
        node = tree[size_t(node)].parent;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].rootNode == node)
            return int(i);
    }
    return -1;
}

} // namespace zv
