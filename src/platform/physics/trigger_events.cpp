// Trigger entries: pairs with a trigger in them that began to touch during a step, told to
// both sides' components once the step is over.
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/scene_object.h"

namespace platform {

void PhysicsWorld::Impl::AfterSubStep(btDynamicsWorld* w, btScalar) {
    static_cast<Impl*>(w->getWorldUserInfo())->CollectOverlaps();
}

bool PhysicsWorld::Impl::Touching(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i)
        if (m.getContactPoint(i).getDistance() <= 0) return true;
    return false;
}

// Pairs with a trigger in them that touch now; the ones new since the last sub-step are entries.
void PhysicsWorld::Impl::CollectOverlaps() {
    std::set<std::pair<uint64_t, uint64_t>> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        auto* ea = static_cast<ColliderEntry*>(a->getUserPointer());
        auto* eb = static_cast<ColliderEntry*>(b->getUserPointer());
        if (!ea || !eb || !Touching(*m)) continue;
        std::pair<uint64_t, uint64_t> key = std::minmax(ea->serial, eb->serial);
        if (now.insert(key).second && !overlapping.count(key)) entered.push_back({ea, eb});
    }
    overlapping.swap(now);
}

void PhysicsWorld::Impl::SendTriggerEntries() {
    sending = std::move(entered);
    entered.clear();
    for (size_t i = 0; i < sending.size(); ++i) {
        Notify(i, true);
        Notify(i, false);
    }
    sending.clear();
}

// Tells every component of one side's object; rechecks after each call, as a handler may
// switch objects off or end the scene.
void PhysicsWorld::Impl::Notify(size_t i, bool firstSide) {
    for (size_t k = 0;; ++k) {
        ColliderEntry* self = firstSide ? sending[i].a : sending[i].b;
        ColliderEntry* other = firstSide ? sending[i].b : sending[i].a;
        if (!self || !other) return;
        SceneObject& o = self->collider->object();
        if (!o.activeInHierarchy() || k >= o.components().size()) return;
        o.components()[k]->OnTriggerEnter(*other->collider);
    }
}

void PhysicsWorld::Impl::Forget(ColliderEntry* e) {
    for (auto* list : {&entered, &sending})
        for (Entered& x : *list) {
            if (x.a == e) x.a = nullptr;
            if (x.b == e) x.b = nullptr;
        }
}

}  // namespace platform
