#pragma once
// The catalogue is built in steps, one per record file, in load order. A set of steps builds the
// records a command line needs: the programs that explain one line build only those (the table of
// which steps make or complete the records of each name is generated from the full catalogue at
// build time, see tools/catalogue_keys.cpp).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/catalogue/model.h"

namespace quillo {

/// A set of catalogue steps: bit i is step i.
using StepSet = std::uint32_t;
inline constexpr StepSet kAllSteps = ~StepSet{0};

/// The number of steps and each one's name (for the generated table and its messages).
std::size_t catalogueStepCount();
std::string_view catalogueStepName(std::size_t step);

/// The records that these steps make and complete, in the order of the whole catalogue.
QuilloData buildCatalogue(StepSet steps);

/// Builds the whole catalogue and shows the records after each step, in load order (step, every
/// record so far, and the catalogue's other data so far).
void watchCatalogueSteps(
    const std::function<void(std::size_t step, const std::vector<const CommandRecord*>&, const QuilloData&)>& seen);

}  // namespace quillo
