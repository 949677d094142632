#include "engine/core/BlockPool.h"

#include <algorithm>
#include <new>

// Blocks are freed with the unsized operator delete: compilers that leave sized deallocation off by
// default (clang before 19) have no sized form to call, and the heap does not need the size back.
namespace engine {

BlockPool::~BlockPool() {
    for (SizeClass& c : classes_)
        while (FreeBlock* block = c.free) {
            c.free = block->next;
            ::operator delete(block);
        }
}

// Slots fill in order and are never released, so the first unused one proves the size is
// untracked. Null also means that all slots hold other sizes.
BlockPool::SizeClass* BlockPool::ClassOf(std::size_t size, bool claim) {
    for (SizeClass& c : classes_) {
        if (c.size == size) return &c;
        if (c.size == 0) {
            if (!claim) return nullptr;
            c.size = size;
            return &c;
        }
    }
    return nullptr;
}

void* BlockPool::Take(std::size_t size) {
    if (size < sizeof(FreeBlock)) size = sizeof(FreeBlock);
    SizeClass* c = ClassOf(size, true);
    if (!c) return ::operator new(size);
    if (!c->free) {
        // With 4 blocks out and none free, 4 more are made, for 8 in total.
        const std::size_t add = std::max<std::size_t>(2, c->out);
        for (std::size_t i = 0; i < add; ++i) c->free = new (::operator new(size)) FreeBlock{c->free};
    }
    FreeBlock* block = c->free;
    c->free = block->next;
    ++c->out;
    return block;
}

void BlockPool::Give(void* block, std::size_t size) {
    if (!block) return;
    if (size < sizeof(FreeBlock)) size = sizeof(FreeBlock);
    SizeClass* c = ClassOf(size, false);
    if (!c) {
        ::operator delete(block);
        return;
    }
    --c->out;
    c->free = new (block) FreeBlock{c->free};
}

std::size_t BlockPool::kept() const {
    std::size_t n = 0;
    for (const SizeClass& c : classes_)
        for (const FreeBlock* block = c.free; block; block = block->next) ++n;
    return n;
}

}  // namespace engine
