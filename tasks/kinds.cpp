// SPDX-License-Identifier: MIT
#include "tasks/kinds.h"

#include "tasks/kinds/balance.h"
#include "tasks/kinds/burning.h"
#include "tasks/kinds/change_of_state.h"
#include "tasks/kinds/compare.h"
#include "tasks/kinds/heater.h"
#include "tasks/kinds/heating.h"
#include "tasks/kinds/phase_balance.h"
#include "tasks/kinds/power.h"
#include "tasks/kinds/stages.h"
#include "tasks/kinds/two_bodies.h"
#include "tasks/kinds/volume.h"

#include <algorithm>
#include <array>

namespace physics {

namespace {

    // The kinds, one line each, in the order of TaskKind.
    constexpr const KindRow* Registry[] = {
        &HeatingKind,
        &CoolingKind,
        &ChangeKind,
        &VolumeKind,
        &TwoBodiesKind,
        &CompareKind,
        &MixingKind,
        &CalorimeterKind,
        &BurningKind,
        &FuelHeatingKind,
        &EfficiencyKind,
        &PowerKind,
        &MeltingKind,
        &BoilingKind,
        &StagesKind,
        &PhaseBalanceKind,
    };

    // Each kind in the registry's order: the topics' spans of kinds are runs of it.
    const std::array<TaskKind, std::size(Registry)> ordered = [] {
        std::array<TaskKind, std::size(Registry)> kinds {};
        for (std::size_t at = 0; at < std::size(Registry); ++at)
            kinds[at] = Registry[at]->kind;
        return kinds;
    }();

    std::vector<Topic> topics()
    {
        std::vector<Topic> made;
        for (std::size_t first = 0; first < std::size(Registry);) {
            std::size_t last = first + 1;
            while (last < std::size(Registry)
                && Registry[last]->topicOption == Registry[first]->topicOption)
                ++last;
            made.push_back({ Registry[first]->topic, Registry[first]->topicOption,
                std::span<const TaskKind>(ordered).subspan(first, last - first) });
            first = last;
        }
        made.push_back({ "Усе разом", "all", {} });
        return made;
    }

} // namespace

const KindList Kinds { std::span<const KindRow* const>(Registry) };

const KindRow& Describe(TaskKind kind) { return Kinds[std::size_t(kind)]; }

bool BeyondHeating(TaskKind kind) { return Describe(kind).exchange; }

const std::vector<Topic> Topics = topics();

const Topic* FindTopic(std::string_view option)
{
    for (const Topic& topic : Topics)
        if (topic.option == option)
            return &topic;
    return nullptr;
}

bool Covers(const Topic& topic, TaskKind kind)
{
    return topic.kinds.empty()
        || std::find(topic.kinds.begin(), topic.kinds.end(), kind) != topic.kinds.end();
}

std::vector<TaskKind> KindsOf(const Topic& topic)
{
    std::vector<TaskKind> kinds;
    for (const KindRow& row : Kinds)
        if (Covers(topic, row.kind))
            kinds.push_back(row.kind);
    return kinds;
}

} // namespace physics
