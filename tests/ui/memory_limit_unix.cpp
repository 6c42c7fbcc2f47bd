// SPDX-License-Identifier: MIT
// The limit is on the address space (RLIMIT_AS), from what /proc says the process has mapped.
#include "memory_limit.h"

#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

// Lowers the process's soft address-space limit to its present size plus the growth, and keeps the
// earlier limits so that the destructor can restore them.
struct MemoryLimit::State {
    rlimit saved {};
    bool set = false;
};

MemoryLimit::MemoryLimit(std::size_t growth)
    : state_(std::make_unique<State>())
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    if (!statm || getrlimit(RLIMIT_AS, &state_->saved) != 0)
        return;
    rlimit limit = state_->saved;
    // statm counts in pages: 1000 pages of 4096 bytes and a growth of 1048576 give 5144576 bytes.
    limit.rlim_cur = pages * rlim_t(sysconf(_SC_PAGESIZE)) + growth;
    // setrlimit refuses a soft limit above the hard one, so a finite hard limit caps it.
    if (state_->saved.rlim_max != RLIM_INFINITY && limit.rlim_cur > state_->saved.rlim_max)
        limit.rlim_cur = state_->saved.rlim_max;
    state_->set = setrlimit(RLIMIT_AS, &limit) == 0;
}

MemoryLimit::~MemoryLimit()
{
    // The hard limit was never lowered, so the saved soft limit can be raised back without
    // privileges.
    if (state_->set)
        setrlimit(RLIMIT_AS, &state_->saved);
}

bool MemoryLimit::set() const { return state_->set; }

const char* MemoryLimit::why() const
{
    return state_->set ? "" : "the address space could not be limited (setrlimit)";
}

bool MemoryLimit::unheld() const { return false; }
