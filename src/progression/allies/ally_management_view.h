/*
 * Gives the ally screen a component type of its own, while its behaviour comes from the shared
 * management view.
 */
#pragma once

#include "progression/cards/management_view.h"

namespace Tavrel::ForAlly {

using AllyManagementView_Base = Cards::ManagementView;

// The ally screen.
class AllyManagementView final : public AllyManagementView_Base {
    DECLARE_COMPONENT(AllyManagementView, AllyManagementView_Base)
};

} // namespace Tavrel::ForAlly

namespace Tavrel {
using ForAlly::AllyManagementView;
} // namespace Tavrel
