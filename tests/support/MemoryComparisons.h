#pragma once

// Counts the calls to memcmp that this thread makes while one of these is
// alive. Texts of one length are told apart by memcmp, so a search through
// keys of one length shows its cost as a number, without a clock.
class MemoryComparisons {
public:
    MemoryComparisons();
    ~MemoryComparisons();
    MemoryComparisons(const MemoryComparisons&) = delete;
    MemoryComparisons& operator=(const MemoryComparisons&) = delete;

    long count() const;
};
