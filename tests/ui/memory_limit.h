// SPDX-License-Identifier: MIT
// Holding the test's own process to a little more memory than it has, so that an allocation
// larger than that fails however much memory the machine has.
#pragma once

#include <cstddef>
#include <memory>

class MemoryLimit {
public:
    // While it lives, the process may take no more than `growth` bytes beyond what it holds now.
    explicit MemoryLimit(std::size_t growth);
    ~MemoryLimit();
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
    // Whether the process is held to the limit; where not, why.
    bool set() const;
    const char* why() const;
    // The limit was set, but the system does not hold the process to it (Wine).
    bool unheld() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
