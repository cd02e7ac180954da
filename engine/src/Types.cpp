/*
 * Defines the shared constants for points, sizes and colours; byte channels reach 255 and float
 * channels 1, and the colours with alpha are opaque.
 */
#include "engine/Types.h"

namespace engine {

const Vec2 Vec2::ZERO{0, 0};
const Size Size::ZERO{0, 0};

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::GRAY{128, 128, 128};
const Color3B Color3B::RED{255, 0, 0};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};

const Color4F Color4F::WHITE{1, 1, 1, 1};
const Color4F Color4F::BLACK{0, 0, 0, 1};

}  // namespace engine
