#include "foundation/scene_tools/particle_end_pos_fixer.h"

#include "engine/render/particle_system.h"

namespace quindle {

REGISTER_COMPONENT(ParticleEndPosFixer);

void ParticleEndPosFixer::Validate() const {
    Require(object()->Get<ParticleSystem>(), "it needs a ParticleSystem on its object");
}

void ParticleEndPosFixer::OnWake() {
    _tgtPs = object()->Get<ParticleSystem>();
    _tgtPs->worldSpace = true;
}

void ParticleEndPosFixer::OnPhysicsStep() {
    if (!_tgtPs || !_tgtPs->IsPlaying()) return;
    const Vec3 end = objEnd ? objEnd->Position() : posEnd;
    for (Particle& particle : _tgtPs->particles()) {
        const float life = particle.startLifetime - timeDelay;
        if (life <= 0) continue;
        const float previousAge = 1 - (particle.remainingLifetime + Time::Delta()) / life;
        if (previousAge <= 0) continue;

        // Undo the last step's pull to find where the particle would be by itself. A full pull leaves no trace of that.
        const float previousPull = ani.Evaluate(previousAge);
        const Vec3 free = previousPull >= 1 ? end : (particle.position - end * previousPull) / (1 - previousPull);
        particle.position = Lerp(free, end, ani.Evaluate(1 - particle.remainingLifetime / life));
        particle.spin = 0;
    }
}

}  // namespace quindle
