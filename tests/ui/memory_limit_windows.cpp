// SPDX-License-Identifier: MIT
// The limit is a job object's on the memory the process commits. A process stays in its job:
// at the end the limit is lifted, not the job left.
#include "memory_limit.h"

#include <windows.h>

#include <psapi.h>

struct MemoryLimit::State {
    HANDLE job = nullptr;
    bool set = false;
    bool unheld = false;
    const char* why = "no job object could be made";
};

MemoryLimit::MemoryLimit(std::size_t growth)
    : state_(std::make_unique<State>())
{
    PROCESS_MEMORY_COUNTERS_EX counters {};
    counters.cb = sizeof counters;
    state_->job = CreateJobObjectW(nullptr, nullptr);
    if (!state_->job
        || !GetProcessMemoryInfo(GetCurrentProcess(),
            reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters))
        return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit {};
    limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limit.ProcessMemoryLimit = counters.PrivateUsage + growth;
    if (!SetInformationJobObject(
            state_->job, JobObjectExtendedLimitInformation, &limit, sizeof limit)
        || !AssignProcessToJobObject(state_->job, GetCurrentProcess())) {
        state_->why = "the job's memory limit could not be set";
        return;
    }
    // A limit the system does not hold to is none: more than it allows must fail to commit.
    if (void* more
        = VirtualAlloc(nullptr, growth + (16u << 20), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
        VirtualFree(more, 0, MEM_RELEASE);
        state_->unheld = true;
        state_->why
            = "the system does not hold the process to its job's memory limit (Wine does not)";
        return;
    }
    state_->set = true;
}

MemoryLimit::~MemoryLimit()
{
    if (!state_->job)
        return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION none {};
    SetInformationJobObject(state_->job, JobObjectExtendedLimitInformation, &none, sizeof none);
    CloseHandle(state_->job);
}

bool MemoryLimit::set() const { return state_->set; }

const char* MemoryLimit::why() const { return state_->set ? "" : state_->why; }

bool MemoryLimit::unheld() const { return state_->unheld; }
