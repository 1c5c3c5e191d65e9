#pragma once

namespace lk {

/// The base of what a panel is opened with: the things it shows and the callbacks through which it reports.
struct APanelData {};

}  // namespace lk
