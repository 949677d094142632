#pragma once
// The entries of a level list, in display order: rows of three levels, then the cross-promotion footer.
#include <memory>
#include <vector>

namespace game {

struct Data {
    virtual ~Data() = default;
};

// One row of levels; idRow is 1 for the first row.
struct RowData : Data {
    explicit RowData(int row) : idRow(row) {}
    int idRow;
};

struct FooterData : Data {};

using ListEntries = std::vector<std::unique_ptr<Data>>;

}  // namespace game
