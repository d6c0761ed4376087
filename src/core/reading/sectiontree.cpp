#include "sectiontree.h"

#include <algorithm>

namespace zv {

SectionTree::SectionTree() : m_entries(size_t(kMaxSectionNodes)) {}

void SectionTree::addRoot(const QString &text, int entryIndex) {
    if (entryIndex >= 0 && entryIndex < kMaxSectionNodes)
        m_entries[size_t(entryIndex)] = {text, -1, -1};
    m_nodes.push_back({text, -1, -1, -1});
}

int SectionTree::parentOf(int level) const {
    if (level == 0)
        return m_nodes.empty() ? -1 : 0;
    // Entries and nodes are in step, so entry nodeCount() is the one being added and never qualifies;
    // starting below it also keeps every parent an existing node.
    for (int j = std::min(nodeCount() - 1, kMaxSectionNodes - 1); j >= 0; --j) {
        if (m_entries[size_t(j)].nodeLevel < level)
            return j;
    }
    return -1; // no entry above it: the node stands at the top level
}

void SectionTree::addSectionNodes(int first, int end) {
    for (int i = std::max(first, 0); i < std::min(end, kMaxSectionNodes); ++i) {
        const SectionNode &entry = m_entries[size_t(i)];
        if (entry.headingText.isEmpty())
            continue;
        const int parent = parentOf(entry.nodeLevel);
        m_nodes.push_back({entry.headingText, entry.nodeLevel, entry.textPos, parent});
    }
}

} // namespace zv
