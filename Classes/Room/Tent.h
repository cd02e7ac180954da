#pragma once
// The tent on the right of the field, with the bonfire in front of it. Water poured on the fire
// puts it out: the filled watering can in the first run, the filled paint can in the second.
// Beside the fire lie the glue and, in the second run, a bonus piece, each takeable once the fire
// it waits for is out. While the fire burns it crackles every second.
#include <string>
#include "Screen/ObjectLayer.h"

namespace engine { class ParticleSystem; }

class Tent : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Tent* create();
    bool init() override;
    std::string getTypeName() const override { return "Tent"; }
    /// The rule table (the glue and the bonus piece), then the fire and the crackle from the game
    /// state. Running it again starts no second crackle.
    void loadLayer() override;
    /// The crackle: at once, then every second, as actions of the target (stopping them ends it).
    void startSound();

private:
    /// Pours the can on the fire: the watering can (1017) with the first run's timing, the paint
    /// can (1044) with the second's.
    void pour(ItemManager::ItemType can);
    engine::Widget* touch = nullptr;
    engine::Widget* jolo = nullptr;
    engine::Widget* paint = nullptr;
    engine::ParticleSystem* fire = nullptr;
    engine::ParticleSystem* joloParticle = nullptr;
    engine::ParticleSystem* paintParticle = nullptr;
};
